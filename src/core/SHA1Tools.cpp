/*
 * Hashes a password for storage: its code page 1250 bytes (lossy, cut to 255), then SHA-1 as
 * upper-case hex.
 */
#include "core/SHA1Tools.h"

#include "core/Win1250.h"

#include <QCryptographicHash>

namespace core {

QString SHA1Digest(const QString &password)
{
    const QByteArray bytes = Win1250::encodeLossy(password).left(255);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()).toUpper();
}

} // namespace core
