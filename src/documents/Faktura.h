#pragma once

#include "core/Currency.h"
#include "core/Kwoty.h"
#include "documents/PolaDokumentu.h"

#include <QString>

namespace rates {
class ZrodloKursow;
}

namespace documents {

// The rules of the sale and purchase invoice dialog: the PLN amounts, the
// checks of "&Zapisz" in their order, the question about a rate that differs
// from the table, and the statements that store the document.
class Faktura
{
public:
    using Kwoty = core::KwotyPLN;

    static Kwoty Przelicz(core::Currency netto, core::Currency vat, core::Currency kurs)
    {
        return core::PrzeliczKwoty(netto, vat, kurs);
    }

    // The warning of the first check that fails, or an empty text.
    static QString Sprawdz(const PolaDokumentu &p);
    // With a rate day: the question when the typed rate differs from the
    // table's rate of that day (a missing one counts as 0); else empty.
    static QString Pytanie(const PolaDokumentu &p, rates::ZrodloKursow &kursy);

    // INSERT INTO TRANS(...) VALUES(...); of a new document: an empty amount
    // and no rate day are left out.
    static QString sqlDopiszTrans(const PolaDokumentu &p, int newTransId);
    // UPDATE TRANS SET ... of a correction: empty amounts and no rate day as NULL.
    static QString sqlModyfTrans(const PolaDokumentu &p);

    // The window's caption: "Nowy dokument - sprzedaż", "... - zakup", "Poprawa".
    static QString Tytul(const PolaDokumentu &p);
};

} // namespace documents
