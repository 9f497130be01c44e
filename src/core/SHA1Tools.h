#pragma once

#include <QString>

namespace core {

// The password digest stored in OPERATOR.HASLO: SHA-1 of the password's bytes
// in code page 1250 (at most 255 bytes; a longer text is cut), written as 40
// hexadecimal digits with upper-case letters. No salt, no user name.
QString SHA1Digest(const QString &password);

} // namespace core
