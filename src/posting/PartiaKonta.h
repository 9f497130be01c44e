#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "db/Dataset.h"

#include <QString>

namespace posting {

// One deposit lot of the foreign-currency account during a run: loaded from
// KONTO or born in the run from a deposit, interest or a purchase refund.
struct PartiaKonta
{
    QString kodWal;
    core::Date dataTrans;
    core::Date dataKursu;
    core::Currency kwota; // the deposited amount of a lot born in the run
    core::Currency kurs;
    core::Currency dost;  // still available, decreased by the run's outflows
    int kontoWpisId = 0;  // the KONTO lot it was loaded from; 0 for a new one
    // Among lots of one currency and day: loaded ones by their KONTO id,
    // then new ones in the order of the run.
    int kolejnosc = 0;
    db::Dataset::Record konto; // the KONTO row as loaded
};

} // namespace posting
