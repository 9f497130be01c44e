#pragma once

#include "db/Dataset.h"
#include "db/Transaction.h"

#include <QString>

namespace db {
class DbSession;
}

namespace app {

// The companies as the company windows show and edit them, and the small
// lookups of a company the other windows make.
class KartotekaFirm
{
public:
    explicit KartotekaFirm(db::DbSession &sesja);

    // Restarts trFirmy and opens the companies in Polish alphabetical order;
    // false when that fails (nothing shown).
    bool Otworz_Firmy();
    // Otworz_Firmy, then positioned on the company.
    void Reopen_Firmy(int Firma_Id);

    // The company's name without surrounding blanks; empty when there is no
    // such company or it cannot be read.
    QString NazwaFirmyWgId(int FirmaId);
    // Whether at least one company exists (false when it cannot be read).
    bool jestFirma();
    // Whether the company's last posting can be undone (DOST_COFNIJ "T").
    bool MoznaCofnacKsiegowanie(int Firma_Id);

    db::Transaction trFirmy;
    db::Dataset Firmy;    // FIRMY by name

private:
    db::DbSession &m_sesja;
};

} // namespace app
