#pragma once

#include "core/Currency.h"
#include "core/Date.h"

#include <QString>

namespace posting {

// A cash difference waiting to be written to SP: one consumed part of a lot
// by an outflow subject to differences. WPL is the lot, WYP the outflow.
struct WpisSP
{
    int wpisId = 0;
    QString kodOper;
    QString kodWal;
    QString kontrahent;
    QString nrDokumWpl;
    QString nrDokumWyp;
    core::Currency kwotaWal;
    core::Date dataWpl, dataKursuWpl;
    core::Currency kursWpl;
    core::Date dataWyp, dataKursuWyp;
    core::Currency kursWyp;
    core::Currency kwotaPlnWpl, kwotaPlnWyp;
    core::Currency roznPlus, roznMinus;
    int orgDocId = 0;
};

} // namespace posting
