#pragma once

#include <QString>

class Tdm;

// The logged-in user's own password change. The passwords are taken as typed:
// blanks belong to the password.
class ZmianaHasla
{
public:
    // The warning of the first failed check, or an empty text once the digest
    // is stored (or when the user's row no longer exists: nothing changes).
    static QString Zmien(Tdm &dm, const QString &haslo, const QString &hasloPowtorne);

    static constexpr int MaxDlugosc = 20;
};
