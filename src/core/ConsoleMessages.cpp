#include "ConsoleMessages.h"

#include <cstdio>

bool ConsoleMessages::show(MessageKind kind, const QString &text)
{
    const MessageStyle style = MessageStyle::of(kind);
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s: %s\n", style.caption.toUtf8().constData(), line.toUtf8().constData());
    return style.defaultYes;
}
