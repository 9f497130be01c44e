#pragma once

#include "core/Currency.h"

#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace reports {

// Where a company's foreign-currency accounts stand: per currency the posted
// balance of the lots and what the entered, not yet posted operations will
// add to it and take from it.
class PodsumowanieKont
{
public:
    struct Wiersz
    {
        QString Kod_WAL;
        core::Currency NaKoncie; // remaining amounts of the lots
        core::Currency NaKonto;  // pending deposits and interest
        core::Currency ZKonta;   // pending withdrawals, commissions, loan interest, loans and purchase payments
    };

    // The currencies of the lots first, in code order, then those met only
    // in the pending operations, in the order the queries return them. One
    // read transaction: the figures are one moment's.
    static std::vector<Wiersz> Wyznacz(db::DbSession &sesja, int firmaId);
};

} // namespace reports
