#pragma once

#include <QString>

class Dataset;

// The login check: the user name must match a row of OPERATOR exactly (letter
// case counts) and the digest of the password its HASLO.
class Logowanie
{
public:
    // The warning for the first failed check, or an empty text when the user
    // is admitted; App_Operator then holds the name. Name and password are
    // taken without surrounding blanks.
    static QString Sprawdz(const Dataset &operatorzy, const QString &nazwa, const QString &haslo);
};
