#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "core/TTransakcja.h"

#include <QString>

namespace settlements {

// What a settlement dialog gathered, with the document it settles: a payment
// of an invoice, or a repayment of a loan (no VAT, no rate day, no deposit).
struct PolaRozliczenia
{
    bool nowy = true;         // a new settlement (else a correction of rozliczId)
    int rozliczId = 0;
    core::TTransakcja dokument;
    QString nrDokum;          // as typed
    core::Date dataZaplaty;
    core::Currency netto;
    core::Currency vat;
    core::Date dataKursu;
    core::Currency kurs;
    // The deposit box: ticked (and shown); the deposit of a corrected
    // settlement (0 when it has none).
    bool wplata = false;
    int wplataTransId = 0;
};

} // namespace settlements
