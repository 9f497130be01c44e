#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Operacja.h"

#include <QString>

namespace documents {

// What an entry dialog of a document gathered (an invoice, a bank operation,
// a loan): the values as the fields show them, amounts and rates with their
// four decimals, no date as Date(). A field the dialog does not have stays
// empty.
struct PolaDokumentu
{
    bool nowy = true;     // a new document (else a correction of transId)
    int transId = 0;
    int firmaId = 0;
    core::TOperacja operacja = core::toSprzedaz;
    QString kodWal;
    QString kontrahent;   // as typed
    QString nrDokum;      // as typed
    core::Date dataDokumentu;
    core::Date dataKursu;
    core::Currency netto; // the amount of a bank operation or a loan
    core::Currency vat;
    core::Currency kurs;
    bool nieLiczRoznic = false; // a withdrawal excluded from cash differences

    // The columns hold 50 and 40 characters of the code page WIN1250: a text
    // that does not fit is refused here, before anything is written. The
    // warning, or an empty text.
    QString sprawdzTeksty() const;

    static constexpr int MaxKontrahent = 50;
    static constexpr int MaxNrDokum = 40;
};

} // namespace documents
