/*
 * Holds the rules of the loan dialog. Sprawdz validates the fields, and Wiersz and Zmiany give the
 * column values that the documents list's parameterised insert and update statements write. Unlike
 * Faktura, no SQL text is built here.
 */
#include "documents/Kredyt.h"

#include "core/Daty.h"
#include "core/Kwoty.h"
#include "rates/PropozycjaKursu.h"

using namespace core;

namespace documents {

Currency Kredyt::Przelicz(Currency kwota, Currency kurs)
{
    return KwotaPLN(kwota, kurs);
}

QString Kredyt::Sprawdz(const PolaDokumentu &p)
{
    // The date is checked first. A negative amount is reported before a zero one, so each gets its
    // own message.
    if (p.dataDokumentu < DataTransMin())
        return rates::PropozycjaKursu::DataZaWczesna();
    if (p.netto < Currency())
        return QStringLiteral("Kwota kredytu jest ujemna.");
    if (p.netto.isZero())
        return QStringLiteral("Kwota kredytu nie podana.");
    if (p.kurs <= Currency())
        return QStringLiteral("Kurs nie podany.");
    return p.sprawdzTeksty();
}

db::Dataset::Record Kredyt::Wiersz(const PolaDokumentu &p, int newTransId)
{
    // Wiersz extends Zmiany, so a new loan and a correction write the same values for the shared
    // columns.
    db::Dataset::Record r = Zmiany(p);
    r.insert(QStringLiteral("TRANS_ID"), newTransId);
    r.insert(QStringLiteral("FIRMA_ID"), p.firmaId);
    // The operation code is always the loan's, whatever p.operacja holds.
    r.insert(QStringLiteral("KOD_OPER"), KodOper[toKredyt]);
    r.insert(QStringLiteral("KOD_WAL"), p.kodWal);
    return r;
}

db::Dataset::Record Kredyt::Zmiany(const PolaDokumentu &p)
{
    // No VAT or rate-date columns are set, so the update binds nothing for them here.
    return {{QStringLiteral("KONTRAHENT"), p.kontrahent},
            {QStringLiteral("NR_DOKUM"), p.nrDokum},
            {QStringLiteral("DATA_TRANS"), p.dataDokumentu},
            {QStringLiteral("KURS"), p.kurs},
            {QStringLiteral("PRZEL"), 1},
            {QStringLiteral("NETTO_WAL"), p.netto},
            {QStringLiteral("NETTO_PLN"), Przelicz(p.netto, p.kurs)}};
}

} // namespace documents
