#pragma once

#include "core/Currency.h"
#include "db/Dataset.h"
#include "documents/PolaDokumentu.h"

#include <QString>

namespace documents {

// The rules of the loan dialog: the PLN amount, the checks of "&Zapisz" and
// the row written through the documents list's insert and update statements.
class Kredyt
{
public:
    static core::Currency Przelicz(core::Currency kwota, core::Currency kurs);

    // The warning of the first check that fails, or an empty text.
    static QString Sprawdz(const PolaDokumentu &p);

    // A new loan: TRANS_ID, FIRMA_ID, KOD_OPER "K", KOD_WAL, the lender,
    // the number, DATA_TRANS, KURS, PRZEL 1, NETTO_WAL, NETTO_PLN; the other
    // columns of the list's insert stay NULL.
    static db::Dataset::Record Wiersz(const PolaDokumentu &p, int newTransId);
    // A correction: what changes in the list's row.
    static db::Dataset::Record Zmiany(const PolaDokumentu &p);

    // "Nowy kredyt", "Poprawa".
    static QString Tytul(const PolaDokumentu &p) { return p.nowy ? QStringLiteral("Nowy kredyt") : QStringLiteral("Poprawa"); }
};

} // namespace documents
