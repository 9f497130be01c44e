#pragma once

#include "core/Currency.h"
#include "db/Dataset.h"
#include "settlements/PolaRozliczenia.h"
#include "settlements/RoznicaKursowa.h"

#include <QString>

namespace core {
class MessageSink;
}
namespace rates {
class ZrodloKursow;
}

namespace settlements {

// The rules of the loan repayment dialog: the PLN amount, the difference
// against the loan's rate, the checks of "Zapisz" and the row written
// through the settlement list's statements.
class SplataKredytu
{
public:
    static core::Currency Przelicz(core::Currency kwota, core::Currency kurs);
    // The repayment valued at its rate against the loan's rate (the one rule
    // of RoznicaKursowa: the repayment at its rate minus at the loan's rate).
    static RoznicaKursowa WyliczRoznice(const PolaRozliczenia &p);
    // The columns of a repayment that follow the rates: NETTO_PLN, and
    // NETTO_PLUS and NETTO_MINUS with 0 (not NULL) in the other one.
    static db::Dataset::Record KolumnyRoznicy(const RoznicaKursowa &r);

    // The warning of the first failing check, or an empty text.
    static QString Sprawdz(const PolaRozliczenia &p);
    // A repayment has no rate day: the question of the invoice dialog when
    // the typed rate differs from the rate of the last table before the
    // repayment (none when no table holds the currency's rate).
    static QString PytanieOKurs(const PolaRozliczenia &p, rates::ZrodloKursow &kursy);
    // The checks, then the question: false when nothing may be written.
    static bool Zatwierdz(const PolaRozliczenia &p, rates::ZrodloKursow &kursy, core::MessageSink &komunikaty);

    // A new repayment: every column of the list's insert; the VAT columns,
    // the rate day and the deposit stay NULL, the other sign's column is 0.
    static db::Dataset::Record Wiersz(const PolaRozliczenia &p, int newRozliczId);
    // A correction: what changes in the list's row (the rate day set to NULL).
    static db::Dataset::Record Zmiany(const PolaRozliczenia &p);

    // "Spłata kredytu - Nowy wpis", "Spłata kredytu - Poprawa danych".
    static QString Tytul(bool nowy);
};

} // namespace settlements
