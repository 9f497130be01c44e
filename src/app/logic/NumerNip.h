#pragma once

#include <QString>

namespace app {

// The Polish tax number (NIP) of a company: ten digits, the last a check
// digit (the first nine weighted 6 5 7 2 3 4 5 6 7, summed, modulo 11).
// Stored as the ten digits alone; typed with dashes or blanks as the user
// likes, or with the prefix "PL" of the EU VAT number.
class NumerNip
{
public:
    struct Wynik
    {
        QString nip;        // the ten digits, empty when none was typed
        QString ostrzezenie; // why the typed text is refused, empty when it is not
    };

    static Wynik Sprawdz(const QString &tekst);
    // As it is usually written: "123-456-32-18"; any other text as it is.
    static QString Format(const QString &nip);
};

} // namespace app
