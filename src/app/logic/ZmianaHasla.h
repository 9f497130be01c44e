#pragma once

#include <QString>

namespace db {
class DbSession;
}

namespace app {

// A user's own password change. The passwords are taken as typed: blanks
// belong to the password.
class ZmianaHasla
{
public:
    // The warning of the first failed check, or an empty text once the digest
    // is stored and committed (or when the user's row no longer exists:
    // nothing changes).
    static QString Zmien(db::DbSession &sesja, const QString &uzytkownik, const QString &haslo,
                         const QString &hasloPowtorne);

    static constexpr int MaxDlugosc = 20;
};

} // namespace app
