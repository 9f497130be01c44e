#pragma once

#include "core/Currency.h"
#include "documents/PolaDokumentu.h"

#include <QString>

namespace rates {
class ZrodloKursow;
}

namespace documents {

// The rules of the bank-operation dialog (commission, interest, deposit,
// withdrawal, loan interest): the PLN amount, the checks of "&Zapisz", the
// question about the rate and the statements.
class OperacjaBankowa
{
public:
    static core::Currency Przelicz(core::Currency kwota, core::Currency kurs);

    // The warning of the first check that fails, or an empty text.
    static QString Sprawdz(const PolaDokumentu &p);
    // The question when the typed rate differs from the table's rate of the
    // rate day; with no rate day the table has none, so it is always asked.
    static QString Pytanie(const PolaDokumentu &p, rates::ZrodloKursow &kursy);

    static QString sqlDopiszTrans(const PolaDokumentu &p, int newTransId);
    static QString sqlModyfTrans(const PolaDokumentu &p);

    // "Nowy dokument - Wypłata", ..., "Poprawa".
    static QString Tytul(const PolaDokumentu &p);
    // Whether the kind has the box "exclude from differences" (withdrawals).
    static bool MaPoleNieLicz(core::TOperacja operacja) { return operacja == core::toWyplata; }
};

} // namespace documents
