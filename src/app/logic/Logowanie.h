#pragma once

#include <QString>

namespace db {
class DbSession;
}

namespace app {

// The login check: the user name must match a row of OPERATOR exactly (letter
// case counts) and the digest of the password its HASLO.
class Logowanie
{
public:
    // The warning for the first failed check, or an empty text when the user
    // is admitted (under the name without its surrounding blanks). Name and
    // password are taken without surrounding blanks; the users are read as
    // they are committed now.
    static QString Sprawdz(db::DbSession &sesja, const QString &nazwa, const QString &haslo);
};

} // namespace app
