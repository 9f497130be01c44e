#pragma once

#include "core/Currency.h"
#include "db/Dataset.h"
#include "settlements/PolaRozliczenia.h"

#include <QString>

namespace core {
class MessageSink;
}

namespace settlements {

// The rules of the loan repayment dialog: the PLN amount, the difference
// against the loan's rate, the checks of "Zapisz" and the row written
// through the settlement list's statements.
class SplataKredytu
{
public:
    static core::Currency Przelicz(core::Currency kwota, core::Currency kurs);
    // The repayment valued at its rate minus at the loan's rate, each rounded.
    static core::Currency WyliczRoznice(const PolaRozliczenia &p);

    // The warning of the first failing check, or an empty text.
    static QString Sprawdz(const PolaRozliczenia &p);
    static bool Zatwierdz(const PolaRozliczenia &p, core::MessageSink &komunikaty);

    // A new repayment: every column of the list's insert; the VAT columns,
    // the rate day and the deposit stay NULL, the other sign's column is 0.
    static db::Dataset::Record Wiersz(const PolaRozliczenia &p, int newRozliczId);
    // A correction: what changes in the list's row (the rate day set to NULL).
    static db::Dataset::Record Zmiany(const PolaRozliczenia &p);

    // "Spłata kredytu - Nowy wpis", "Spłata kredytu - Poprawa danych".
    static QString Tytul(bool nowy);
};

} // namespace settlements
