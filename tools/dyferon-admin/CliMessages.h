#pragma once

#include "core/MessageSink.h"

#include <QTextStream>

// Messages of dyferon-admin: information on standard output, warnings and
// errors on standard error; questions get their default answer. Installed
// while it lives.
class CliMessages : public core::MessageSink
{
public:
    CliMessages(QTextStream &out, QTextStream &err);
    ~CliMessages() override;

    bool show(core::MessageKind kind, const QString &text) override;

private:
    QTextStream &m_out;
    QTextStream &m_err;
};
