#pragma once

#include <QString>

namespace core {

// s without leading and trailing blanks and control characters, upper-cased
// (Polish letters too).
QString lsTrimUP(const QString &s);

// Whether the user name is the administrator's, "KIEROWNIKPLUS", in any
// letter case and with any blanks around it.
bool IsAdmin(const QString &Oper);

// Whether a typed text fits its column: at most `max` characters, each one
// the code page WIN1250 of the database holds. The warning naming the field
// ("Numer dokumentu może mieć najwyżej 40 znaków (wpisano 41)."), or an
// empty text.
QString SprawdzTekstKolumny(const QString &tekst, const QString &pole, int max);

} // namespace core
