/*
 * Prints each message as "caption: text" on standard error and answers with the kind's default.
 */
#include "core/ConsoleMessages.h"

#include <cstdio>

namespace core {

bool ConsoleMessages::show(MessageKind kind, const QString &text)
{
    const MessageStyle style = MessageStyle::of(kind);
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s: %s\n", style.caption.toUtf8().constData(), line.toUtf8().constData());
    // So Zgoda answers true, and ZgodaDefNO and ZgodaOst answer false.
    return style.defaultYes;
}

} // namespace core
