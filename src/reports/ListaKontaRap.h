#pragma once

#include "db/Dataset.h"
#include "db/Transaction.h"

namespace db {
class DbSession;
}

namespace reports {

// The account lots of one company by currency, then deposit date: the data
// of the account report.
class ListaKontaRap
{
public:
    explicit ListaKontaRap(db::DbSession &sesja);

    // The company's lots as committed now.
    void Otworz(int firmaId);

    db::Transaction trKontoRap;
    db::Dataset qKontoRap;
};

} // namespace reports
