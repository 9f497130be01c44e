#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Operacja.h"
#include "db/Dataset.h"
#include "settlements/RoznicaKursowa.h"

#include <QString>
#include <vector>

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

    // The row of an unposted settlement of the document `dokument`.
    static WierszRoboczy zRozliczenia(const db::Dataset::Record &rozlicz, const db::Dataset::Record &dokument);
    // The row of a bank operation (P, O, +, - or %).
    static WierszRoboczy zOperacji(const db::Dataset::Record &trans);

    // The settlement difference of a sale or purchase: its amounts valued at
    // the document's rate (A) and at the payment's (B), by the one rule of
    // settlements.
    settlements::RoznicaKursowa Roznica() const;

    bool zRozliczenia() const { return rozliczId != 0; }
    // The day the money moves: the payment's for a settlement, the
    // operation's for a bank operation.
    core::Date dzienRuchu() const { return dataB.isNull() ? dataA : dataB; }

    // The order of the run's pass: the day the money moves, then ORD (what
    // comes into the account before what goes out), TRANS_ID and ROZLICZ_ID.
    // No two rows of a run tie: a settlement's ROZLICZ_ID is its own, and a
    // bank operation (ROZLICZ_ID 0) is the only row of its TRANS_ID.
    static bool Przed(const WierszRoboczy &a, const WierszRoboczy &b);
    static void Uporzadkuj(std::vector<WierszRoboczy> &wiersze);
};

} // namespace posting
