#pragma once

#include "settlements/PolaRozliczenia.h"

namespace db {
class DbSession;
class Transaction;
}

namespace settlements {

class ListaRozliczen;

// Writing settlements: each change and the document's settled totals go in
// one transaction, so the totals never lag behind the settlements.
class ZapisRozliczenia
{
public:
    // A settlement of an invoice, new (with its deposit when the dialog makes
    // one) or corrected (with its deposit when the dialog rewrites it). Its id.
    static int Zapisz(db::DbSession &sesja, const PolaRozliczenia &p);
    // The statements of that save, the totals last (unless the caller
    // stores the totals itself); new ids as given.
    static QStringList Instrukcje(const PolaRozliczenia &p, int newRozliczId, int newWplataTransId, bool zSumami = true);
    // After a correction of the document, in the transaction that made it:
    // the PLN values and the differences of its unposted settlements (or
    // repayments) against its rate as it is now, and its settled totals.
    // Posted settlements stay as they were posted; the deposits made with
    // settlements are valued at the payment's rate and do not change.
    static void PrzeliczPoPoprawieDokumentu(db::Transaction &t, int transId);
    // Deletes an invoice's settlement; its deposit stays an ordinary deposit.
    static void Usun(db::DbSession &sesja, int rozliczId, int transId);

    // A loan repayment through the list's row statements; the list is on the
    // repayment afterwards. Its id.
    static int ZapiszSplate(db::DbSession &sesja, ListaRozliczen &lista, const PolaRozliczenia &p);
    // Deletes the list's current repayment.
    static void UsunSplate(ListaRozliczen &lista);

    // "Pozycja jest zaksięgowana - nie można jej modyfikować."
    static QString Zaksiegowana();
    // "Usunąć zaznaczoną pozycję z wykazu?"
    static QString PytanieUsun();
};

} // namespace settlements
