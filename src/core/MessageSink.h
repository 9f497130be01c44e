#pragma once

#include "core/MessageStyle.h"

#include <QString>

namespace core {

// Where the message dialogs go: message boxes in the program, standard error
// in command-line tools, a recorder in tests. Texts use "\r" as line break.
class MessageSink
{
public:
    virtual ~MessageSink() = default;

    // Shows the message and waits for the answer: for a yes/no kind true when
    // Yes was chosen; true for the others.
    virtual bool show(MessageKind kind, const QString &text) = 0;

    // The six dialogs on this sink.
    void Uwaga(const QString &text) { show(MessageKind::Uwaga, text); }
    void Info(const QString &text) { show(MessageKind::Info, text); }
    void Blad(const QString &text) { show(MessageKind::Blad, text); }
    bool Zgoda(const QString &text) { return show(MessageKind::Zgoda, text); }
    bool ZgodaDefNO(const QString &text) { return show(MessageKind::ZgodaDefNO, text); }
    bool ZgodaOst(const QString &text) { return show(MessageKind::ZgodaOst, text); }

    // The sink in use; standard error until another is installed.
    static MessageSink &current();
    // A sink that passes every message on to the one in use at that moment:
    // what windows hand to the logic they call.
    static MessageSink &program();
    // Installs a sink (not owned); nullptr returns to standard error.
    static void install(MessageSink *sink);
};

} // namespace core
