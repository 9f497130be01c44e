#pragma once

#include <QString>

namespace db {
class DbSession;
}

namespace app {

// A user's own password change, after the current password. The new
// password is stored without surrounding blanks, as the login reads it.
class ZmianaHasla
{
public:
    // The warning of the first failed check, or an empty text once the digest
    // is stored and committed (or when the user's row no longer exists:
    // nothing changes). The current password must be the user's: its digest
    // as typed, or without surrounding blanks as the login takes it, equal to
    // the stored one. It is checked and the new digest stored in one
    // transaction.
    static QString Zmien(db::DbSession &sesja, const QString &uzytkownik, const QString &obecne, const QString &haslo,
                         const QString &hasloPowtorne);

    static constexpr int MaxDlugosc = 20;
};

} // namespace app
