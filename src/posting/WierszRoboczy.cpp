/*
 * Builds run items from database records and orders them for the pass. zRozliczenia takes fields
 * from both the settlement record and its document's record, while zOperacji reads a single TRANS
 * record. Both trim the text fields and take ORD from OrdOper by the operation decoded from
 * KOD_OPER, so the sort order depends on that table.
 */
#include "posting/WierszRoboczy.h"

#include <algorithm>
#include <tuple>

using namespace core;

namespace posting {

namespace {

// Reads a field from the record by its Latin-1 name.
db::Value pole(const db::Dataset::Record &r, const char *nazwa)
{
    return r.value(QLatin1String(nazwa));
}

} // namespace

WierszRoboczy WierszRoboczy::zRozliczenia(const db::Dataset::Record &r, const db::Dataset::Record &d)
{
    WierszRoboczy w;
    w.transId = pole(r, "TRANS_ID").asInt();
    w.rozliczId = pole(r, "ROZLICZ_ID").asInt();
    w.kodOper = pole(r, "KOD_OPER").asString().trimmed();
    w.operacja = KodNaOper(w.kodOper);
    w.ord = OrdOper[w.operacja];
    // The counterparty and the invoice number come from the document record d. The payment's
    // document number, the amounts and side B come from the settlement record r.
    w.kontrahent = pole(d, "KONTRAHENT").asString().trimmed();
    w.kodWal = pole(r, "KOD_WAL").asString().trimmed();
    w.nrDokumFakt = pole(d, "NR_DOKUM").asString().trimmed();
    w.nrDokumRozl = pole(r, "NR_DOKUM").asString().trimmed();
    w.netto = pole(r, "NETTO_WAL").asCurrency();
    // A loan repayment has no VAT and no rate date of its own.
    const bool kredyt = w.operacja == toKredyt;
    if (!kredyt)
        w.vat = pole(r, "VAT_WAL").asCurrency();
    w.dataA = pole(d, "DATA_TRANS").asDate();
    w.dataKursuA = pole(d, "DATA_KURS").asDate();
    w.kursA = pole(d, "KURS").asCurrency();
    // The payment day becomes dataB, which dzienRuchu prefers over the document's day.
    w.dataB = pole(r, "DATA_ROZL").asDate();
    if (!kredyt)
        w.dataKursuB = pole(r, "DATA_KURS").asDate();
    w.kursB = pole(r, "KURS").asCurrency();
    w.dataWpr = pole(r, "DATA_WPR").asDate();
    return w;
}

// A bank operation leaves rozliczId at 0, so zRozliczenia() is false, and it leaves vat and all of
// side B unset.
WierszRoboczy WierszRoboczy::zOperacji(const db::Dataset::Record &t)
{
    WierszRoboczy w;
    w.transId = pole(t, "TRANS_ID").asInt();
    w.kodOper = pole(t, "KOD_OPER").asString().trimmed();
    w.operacja = KodNaOper(w.kodOper);
    w.ord = OrdOper[w.operacja];
    w.kontrahent = pole(t, "KONTRAHENT").asString().trimmed();
    w.kodWal = pole(t, "KOD_WAL").asString().trimmed();
    w.nrDokumFakt = pole(t, "NR_DOKUM").asString().trimmed();
    w.netto = pole(t, "NETTO_WAL").asCurrency();
    w.dataA = pole(t, "DATA_TRANS").asDate();
    w.dataKursuA = pole(t, "DATA_KURS").asDate();
    w.kursA = pole(t, "KURS").asCurrency();
    w.dataWpr = pole(t, "DATA_WPR").asDate();
    w.nieLiczRozn = pole(t, "NIE_LICZ_ROZN").asString().trimmed();
    return w;
}

settlements::RoznicaKursowa WierszRoboczy::Roznica() const
{
    return settlements::RoznicaKursowa(operacja, netto, vat, kursA, kursB);
}

// Compares the tuples lexicographically: first the day, then ORD as text, then TRANS_ID, then
// ROZLICZ_ID. For example, two items on the same day with equal ORD go in TRANS_ID order, 5 before
// 7.
bool WierszRoboczy::Przed(const WierszRoboczy &a, const WierszRoboczy &b)
{
    return std::forward_as_tuple(a.dzienRuchu(), a.ord, a.transId, a.rozliczId)
        < std::forward_as_tuple(b.dzienRuchu(), b.ord, b.transId, b.rozliczId);
}

void WierszRoboczy::Uporzadkuj(std::vector<WierszRoboczy> &wiersze)
{
    // std::sort is not stable. The order is fully determined only because no two items tie on all
    // four keys.
    std::sort(wiersze.begin(), wiersze.end(), &WierszRoboczy::Przed);
}

} // namespace posting
