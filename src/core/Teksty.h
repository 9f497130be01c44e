#pragma once

#include <QString>

namespace core {

// s without leading and trailing blanks and control characters, upper-cased
// (Polish letters too).
QString lsTrimUP(const QString &s);

// Whether the user name is the administrator's, "KIEROWNIKPLUS", in any
// letter case and with any blanks around it.
bool IsAdmin(const QString &Oper);

} // namespace core
