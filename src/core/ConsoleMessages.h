#pragma once

#include "core/MessageSink.h"

namespace core {

// Messages of a command-line tool: printed on standard error; a question is
// answered with its default answer, since nobody is there to choose.
class ConsoleMessages : public MessageSink
{
public:
    bool show(MessageKind kind, const QString &text) override;
};

} // namespace core
