/*
 * Sends core messages to the console while an instance lives: construction installs it as the
 * message sink and destruction uninstalls it.
 */
#include "CliMessages.h"

using namespace core;

CliMessages::CliMessages(QTextStream &out, QTextStream &err) : m_out(out), m_err(err)
{
    MessageSink::install(this);
}

CliMessages::~CliMessages()
{
    MessageSink::install(nullptr);
}

bool CliMessages::show(MessageKind kind, const QString &text)
{
    const MessageStyle style = MessageStyle::of(kind);
    QString line = text;
    // Carriage returns become newlines, so text split with '\r' prints as separate lines.
    line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (kind == MessageKind::Info) {
        m_out << line << "\n";
        m_out.flush();
    } else {
        m_err << style.caption << ": " << line << "\n";
        m_err.flush();
    }
    // Nothing is asked; every kind returns its style's default answer.
    return style.defaultYes;
}
