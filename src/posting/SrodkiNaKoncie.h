#pragma once

#include "core/Currency.h"

#include <QString>

namespace db {
class Transaction;
}

namespace posting {

// Whether the company's foreign-currency account can cover the outflows of a
// currency that wait to be posted: one balance test without dates, by five
// sums read in the run's transaction.
class SrodkiNaKoncie
{
public:
    struct Sumy
    {
        core::Currency stanKonta;   // DOST_WAL of the lots
        core::Currency kwotaPlus;   // deposits and interest waiting
        core::Currency kwotaMinus;  // withdrawals, commission and loan interest waiting
        core::Currency zakupy;      // unposted purchase payments from the account
        core::Currency kredyty;     // unposted loan repayments
    };

    static Sumy Wyznacz(db::Transaction &t, int firmaId, const QString &kodWal);
    // KwotaMinus + purchases + loans not above StanKonta + KwotaPlus.
    static bool WystarczySrodkowNaKoncie(db::Transaction &t, int firmaId, const QString &kodWal);
    // "Brak wystarczającej ilości środków na koncie. Waluta: <code>"
    static QString Brak(const QString &kodWal);
};

} // namespace posting
