#pragma once

#include "rates/ZrodloKursow.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <vector>

namespace db {
class Transaction;
}

namespace rates {

// The stored central-bank rates of a period, read at once in the caller's
// transaction: the days on which an imported table was published (WCZYTANE)
// and every rate of those days (KURSY). Work that looks up many dates of a
// month asks memory, not the database.
class KursyOkresu : public ZrodloKursow
{
public:
    // The tables published from `od` to `doDnia`, both included.
    void Wczytaj(db::Transaction &t, core::Date od, core::Date doDnia);
    // The rates of single days besides (days far from the period).
    void WczytajDni(db::Transaction &t, const QList<core::Date> &dni);

    core::Date od() const { return m_od; }
    core::Date doDnia() const { return m_do; }
    bool WOkresie(core::Date d) const { return d >= m_od && d <= m_do; }

    // The rate of the currency on exactly that day, 0 when none was read.
    core::Currency KursWAL(core::Date Data, const QString &KodWal) override;
    // The latest day before d with a table of the period; no date when the
    // period holds none (an earlier table is not looked for).
    core::Date DataPop(core::Date d) override;
    // The latest day before `przed` with a rate of the currency in the period.
    core::Date OstatniDzienKursu(const QString &KodWal, core::Date przed) override;
    bool BylaPublikacja(core::Date d) const;

private:
    void dodajKursy(db::Transaction &t, const QString &warunek);

    core::Date m_od, m_do;
    std::vector<core::Date> m_dni; // ascending
    QHash<QPair<qint32, QString>, core::Currency> m_kursy;
};

} // namespace rates
