/*
 * Each dialog asks MessageSink::current() at the moment of the call, so installing a sink
 * redirects all six. The yes/no dialogs return the sink's answer.
 */
#include "core/Komunikaty.h"

#include "core/MessageSink.h"

namespace core {

void Uwaga(const QString &text)
{
    MessageSink::current().show(MessageKind::Uwaga, text);
}

void Info(const QString &text)
{
    MessageSink::current().show(MessageKind::Info, text);
}

void Blad(const QString &text)
{
    MessageSink::current().show(MessageKind::Blad, text);
}

bool Zgoda(const QString &text)
{
    return MessageSink::current().show(MessageKind::Zgoda, text);
}

bool ZgodaDefNO(const QString &text)
{
    return MessageSink::current().show(MessageKind::ZgodaDefNO, text);
}

bool ZgodaOst(const QString &text)
{
    return MessageSink::current().show(MessageKind::ZgodaOst, text);
}

} // namespace core
