#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Transaction;
}

namespace app {

// A company's foreign-currency accounts (RACH_WAL) as they are stored, and
// what keeps one of them from being removed: the company's documents and bank
// operations (TRANS), settlements (ROZLICZ) and account lots (KONTO) in its
// currency. Posted differences (RR, SP) do not hold an account: they are the
// record of past postings and are printed without regard to the accounts.
class RachunkiFirmy
{
public:
    // The rows of the company in one currency.
    struct Uzycie
    {
        int dokumenty = 0;
        int rozliczenia = 0;
        int partieKonta = 0;
        bool puste() const { return dokumenty == 0 && rozliczenia == 0 && partieKonta == 0; }
    };

    // The codes of the company's accounts, read in the (active) transaction.
    static QStringList Kody(db::Transaction &t, int firmaId);
    // What the company has in the currency, read in the (active) transaction.
    static Uzycie Sprawdz(db::Transaction &t, int firmaId, const QString &kod);

    // Why the account cannot be removed; empty when nothing holds it.
    static QString Przeszkoda(const QString &kod, const Uzycie &uzycie);
    // The question asked before empty accounts are removed.
    static QString PytanieOUsuniecie(const QStringList &kody);
};

} // namespace app
