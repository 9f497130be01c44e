#pragma once

#include "MessageStyle.h"

#include <QString>

// Where the message dialogs go: message boxes in the program, standard error
// in command-line tools, a recorder in tests. Texts use "\r" as line break.
class MessageSink
{
public:
    virtual ~MessageSink() = default;

    // Shows the message and waits for the answer: for a yes/no kind true when
    // Yes was chosen; true for the others.
    virtual bool show(MessageKind kind, const QString &text) = 0;

    // The sink in use; standard error until another is installed.
    static MessageSink &current();
    // Installs a sink (not owned); nullptr returns to standard error.
    static void install(MessageSink *sink);
};
