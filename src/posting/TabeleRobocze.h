#pragma once

#include "db/Statement.h"
#include "posting/PartiaKonta.h"
#include "posting/WierszRoboczy.h"

#include <vector>

namespace db {
class Transaction;
}

namespace posting {

// The run's work tables TMP_TRANS (its items) and TMP_KONTO (the account's
// lots). Both are global temporary tables: each connection sees only its own
// rows, so runs of two programs never meet in them.
class TabeleRobocze
{
public:
    explicit TabeleRobocze(db::Transaction &t);

    void ZerujTmpTrans();
    void ZerujTmpKonto();

    void Dopisz(const WierszRoboczy &w);
    // The items in the order of the pass: the day the money moves (the
    // payment's for a settlement, the operation's for a bank operation), then
    // ORD, TRANS_ID and ROZLICZ_ID; no two items tie.
    std::vector<WierszRoboczy> Wiersze();

    // Stores a lot as it stands after the run's pass.
    void DopiszPartie(const PartiaKonta &p);

private:
    db::Transaction &m_t;
    db::Statement m_dopiszWiersz;
    db::Statement m_dopiszPartie;
};

} // namespace posting
