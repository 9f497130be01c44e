/*
 * Answers rate questions for an import from one period of tables, read at construction in a single
 * reader transaction. A date the period does not cover, or a lookup there that finds nothing,
 * falls back to rates::KursyNbp, which asks the database.
 */
#include "einvoices/KursyFaktur.h"

#include "core/Daty.h"
#include "db/DbSession.h"
#include "db/Transaction.h"
#include "db/TransactionScope.h"

using namespace core;

namespace einvoices {

KursyFaktur::KursyFaktur(db::DbSession &sesja, Date od, Date doDnia) : m_baza(sesja)
{
    // A null or reversed period loads nothing, so m_wczytane stays false and every question goes
    // to the database.
    if (od.isNull() || doDnia.isNull() || doDnia < od)
        return;
    // No table is older than the first date a document may have.
    const Date poczatek = std::max(od - DniPrzed, DataTransMin() - DniPrzed);
    if (doDnia < poczatek)
        return;
    db::Transaction t(sesja.Database(), db::TransactionOptions::reader());
    db::TransactionScope scope(t);
    m_okres.Wczytaj(t, poczatek, doDnia);
    scope.commit();
    m_wczytane = true;
}

Currency KursyFaktur::KursWAL(Date Data, const QString &KodWal)
{
    return m_wczytane && m_okres.WOkresie(Data) ? m_okres.KursWAL(Data, KodWal) : m_baza.KursWAL(Data, KodWal);
}

Date KursyFaktur::DataPop(Date d)
{
    // Memory is used only when the whole span before `d` lies in the period; a null answer from it
    // still falls back to the database, which reaches older tables.
    if (znaPrzed(d)) {
        const Date dzien = m_okres.DataPop(d);
        if (!dzien.isNull())
            return dzien;
    }
    return m_baza.DataPop(d);
}

Date KursyFaktur::OstatniDzienKursu(const QString &KodWal, Date przed)
{
    if (znaPrzed(przed)) {
        const Date dzien = m_okres.OstatniDzienKursu(KodWal, przed);
        if (!dzien.isNull())
            return dzien;
    }
    return m_baza.OstatniDzienKursu(KodWal, przed);
}

} // namespace einvoices
