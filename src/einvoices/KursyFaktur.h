#pragma once

#include "rates/KursyNbp.h"
#include "rates/KursyOkresu.h"
#include "rates/ZrodloKursow.h"

namespace db {
class DbSession;
}

namespace einvoices {

// The stored central-bank rates, as rates::KursyNbp answers them, for the
// invoices of an import: the tables of their dates, and of the days before
// the earliest that a rate proposal reaches, are read at once; what lies
// outside (a date far from the others, a table older than the period) is
// asked of the database one by one.
class KursyFaktur : public rates::ZrodloKursow
{
public:
    // The period from `od` to `doDnia`; no dates: everything asked one by one.
    KursyFaktur(db::DbSession &sesja, core::Date od, core::Date doDnia);

    core::Currency KursWAL(core::Date Data, const QString &KodWal) override;
    core::Date DataPop(core::Date d) override;
    core::Date OstatniDzienKursu(const QString &KodWal, core::Date przed) override;

    // Days before the earliest date that are read with the period: more
    // than the oldest table a proposal takes.
    static constexpr int DniPrzed = 10;

private:
    // Everything before `d` down to the period's start is in memory.
    bool znaPrzed(core::Date d) const { return m_wczytane && d > m_okres.od() && d - 1 <= m_okres.doDnia(); }

    rates::KursyNbp m_baza;
    rates::KursyOkresu m_okres;
    bool m_wczytane = false;
};

} // namespace einvoices
