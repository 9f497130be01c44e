#include "MessageSink.h"

#include "ConsoleMessages.h"

namespace {
MessageSink *installed = nullptr;
}

MessageSink &MessageSink::current()
{
    static ConsoleMessages console;
    return installed ? *installed : console;
}

void MessageSink::install(MessageSink *sink)
{
    installed = sink;
}
