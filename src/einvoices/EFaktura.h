#pragma once

#include "core/Currency.h"
#include "core/Date.h"

#include <QList>
#include <QString>
#include <optional>

namespace einvoices {

// What one structured e-invoice (schema FA(3) or FA(2)) says that the entry
// of a foreign-currency invoice needs: the two parties, the invoice's kind,
// currency, number and dates, its net and VAT totals in the invoice currency
// and the rates it states itself.
struct EFaktura
{
    QString schemat;          // "FA(3)" or "FA(2)"
    QString nipSprzedawcy;    // Podmiot1/DaneIdentyfikacyjne/NIP
    QString nazwaSprzedawcy;  // Podmiot1/DaneIdentyfikacyjne/Nazwa, blanks simplified
    QString nipNabywcy;       // Podmiot2/DaneIdentyfikacyjne/NIP, empty for a buyer without one
    QString nazwaNabywcy;     // Podmiot2/DaneIdentyfikacyjne/Nazwa, blanks simplified
    QString rodzaj;           // Fa/RodzajFaktury: VAT, KOR, ZAL, ROZ, UPR, KOR_ZAL, KOR_ROZ
    QString kodWaluty;        // Fa/KodWaluty, upper case
    QString numer;            // Fa/P_2
    core::Date dataWystawienia; // Fa/P_1
    core::Date dataDostawy;   // Fa/P_6, no date when absent
    core::Currency netto;     // the sum of the Fa/P_13_x present, in the invoice currency
    core::Currency vat;       // the sum of the Fa/P_14_1 ... P_14_5 present, in the invoice currency
    std::optional<core::Currency> kursWalutyZ; // Fa/KursWalutyZ, to four decimals
    QList<core::Currency> kursyWierszy;        // Fa/FaWiersz/KursWaluty of each line stating one
    int wiersze = 0;          // Fa/FaWiersz lines

    // The document's date: the day of delivery when the invoice gives one,
    // else the day of issue.
    core::Date dataDokumentu() const { return dataDostawy.isNull() ? dataWystawienia : dataDostawy; }
    // The one rate the invoice states: KursWalutyZ, else the rate every line
    // states alike; none when it states none or its lines differ.
    std::optional<core::Currency> kurs() const;
    // Lines state rates, but not one rate for all of them.
    bool kursyWierszyRozne() const;
};

} // namespace einvoices
