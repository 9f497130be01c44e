#pragma once

#include <QByteArray>
#include <QString>

namespace core {

// Code page 1250 (Central European), the character set of the database
// connection and of password digests.
class Win1250
{
public:
    // Every character as its byte; a character the code page has no byte for
    // raises ConversionError naming it, never a silently changed letter.
    static QByteArray encode(const QString &text);
    // As encode, but a character without a byte becomes '?', as the system's
    // ANSI conversion does.
    static QByteArray encodeLossy(const QString &text);
    static QString decode(const QByteArray &bytes);
    static QString decode(const char *bytes, qsizetype length);

    // The first character of text that cannot be encoded, or a null QChar.
    static QChar firstUnencodable(const QString &text);
};

} // namespace core
