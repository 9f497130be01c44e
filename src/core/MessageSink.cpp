/*
 * The sink in use is the installed one, or else a console sink made on first use. program()
 * returns a sink that looks the current sink up again on every message, so anything holding it
 * follows later installs.
 */
#include "core/MessageSink.h"

#include "core/ConsoleMessages.h"

namespace core {

namespace {
MessageSink *installed = nullptr;

class Forwarding : public MessageSink
{
public:
    bool show(MessageKind kind, const QString &text) override { return MessageSink::current().show(kind, text); }
};

} // namespace

MessageSink &MessageSink::current()
{
    static ConsoleMessages console;
    return installed ? *installed : console;
}

MessageSink &MessageSink::program()
{
    static Forwarding forwarding;
    return forwarding;
}

void MessageSink::install(MessageSink *sink)
{
    installed = sink;
}

} // namespace core
