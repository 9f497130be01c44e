#pragma once

#include "core/MessageSink.h"

namespace core {

// The message dialogs of the windowed program: application-modal message
// boxes with the caption, icon, buttons and default answer of each kind.
class QtMessageBoxes : public MessageSink
{
public:
    bool show(MessageKind kind, const QString &text) override;
};

} // namespace core
