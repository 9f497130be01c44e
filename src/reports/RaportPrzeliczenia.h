#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "reports/DokumentRaportu.h"

#include <QString>
#include <vector>

namespace reports {

// The PLN value printout: for each chosen transaction a small ruled table of
// its document date and number, its net amount in the currency, the rate's
// publication day, the rate and the PLN value. A block is never split.
class RaportPrzeliczenia
{
public:
    struct Pozycja
    {
        core::Date dataDokumentu;
        QString nrDokum;
        QString kodWal;
        core::Currency netto;
        core::Date dataKursu; // none: the cell stays empty
        core::Currency kurs;
        core::Currency nettoPln;
    };

    static DokumentRaportu frxFaktury(const std::vector<Pozycja> &pozycje);
};

} // namespace reports
