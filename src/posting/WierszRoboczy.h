#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Operacja.h"
#include "db/Dataset.h"

#include <QString>

namespace posting {

// One item of a posting run: an unposted settlement (side A the document as
// booked, side B the payment) or a bank operation (side A only). Values copied
// from the database arrive as the run copies them: an empty amount as 0, an
// empty date as no date.
struct WierszRoboczy
{
    int transId = 0;
    int rozliczId = 0; // 0 for a bank operation
    QString ord;
    QString kontrahent;
    core::TOperacja operacja = core::toSprzedaz;
    QString kodOper;
    QString kodWal;
    QString nrDokumFakt;
    QString nrDokumRozl;
    core::Currency netto;
    core::Currency vat;
    core::Date dataA, dataKursuA;
    core::Currency kursA;
    core::Date dataB, dataKursuB;
    core::Currency kursB;
    core::Date dataWpr;
    QString nieLiczRozn;
    // The settlement difference of a sale or purchase: the four PLN values
    // and the four differences (of each pair one is 0).
    core::Currency nettoPlnA, nettoPlnB, vatPlnA, vatPlnB;
    core::Currency nettoPlus, nettoMinus, vatPlus, vatMinus;

    // The row of an unposted settlement of the document `dokument`.
    static WierszRoboczy zRozliczenia(const db::Dataset::Record &rozlicz, const db::Dataset::Record &dokument);
    // The row of a bank operation (P, O, +, - or %).
    static WierszRoboczy zOperacji(const db::Dataset::Record &trans);

    // The settlement difference of a sale or purchase, value at the payment
    // against value at the document: for a sale B minus A, for a purchase A
    // minus B; a favourable difference in PLUS, an unfavourable one in MINUS.
    void PrzeliczRoznice();

    bool zRozliczenia() const { return rozliczId != 0; }
    // The day the money moves: the payment's for a settlement, the
    // operation's for a bank operation. The pass goes in this order.
    core::Date dzienRuchu() const { return zRozliczenia() ? dataB : dataA; }
};

} // namespace posting
