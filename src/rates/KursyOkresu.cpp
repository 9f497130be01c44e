/*
 * Loads a period's publication days and rates into memory with SQL run in the caller's
 * transaction, then answers rate lookups from memory alone. Wczytaj resets the period, the day
 * list and the rates, reads the distinct publication days in order and then the rates of the same
 * range. WczytajDni adds rates of further days in batches and leaves the day list and the period
 * bounds alone. DataPop, OstatniDzienKursu and BylaPublikacja rely on m_dni staying ascending.
 */
#include "rates/KursyOkresu.h"

#include "core/SqlLiterals.h"
#include "db/Statement.h"

#include <algorithm>

using namespace core;

namespace rates {

namespace {

// Firebird takes at most 1 500 values in one IN list.
constexpr int PorcjaDni = 500;

} // namespace

void KursyOkresu::Wczytaj(db::Transaction &t, Date od, Date doDnia)
{
    m_od = od;
    m_do = doDnia;
    // Both are cleared, so rates added earlier by WczytajDni are dropped as well.
    m_dni.clear();
    m_kursy.clear();
    // The date literals go straight into the SQL text, and the same inclusive range filters both
    // tables.
    const QString okres = QStringLiteral(" BETWEEN ") + sqlDate(od) + QStringLiteral(" AND ") + sqlDate(doDnia);
    db::Statement s(t,
                    QStringLiteral("SELECT DISTINCT DATA_PUBL FROM WCZYTANE WHERE DATA_PUBL") + okres +
                        QStringLiteral(" ORDER BY DATA_PUBL"),
                    db::Statement::Parameters::None);
    s.execute();
    // ORDER BY keeps m_dni ascending, which lower_bound and binary_search below need.
    while (s.fetch())
        m_dni.push_back(s.value(0).asDate());
    s.close();
    dodajKursy(t, QStringLiteral("DATA") + okres);
}

void KursyOkresu::WczytajDni(db::Transaction &t, const QList<Date> &dni)
{
    // For example, 1 200 days give batches of 500, 500 and 200, with std::min capping the last
    // one.
    for (qsizetype i = 0; i < dni.size(); i += PorcjaDni) {
        QStringList lista;
        for (qsizetype j = i; j < std::min(dni.size(), i + PorcjaDni); ++j)
            lista.append(sqlDate(dni[j]));
        dodajKursy(t, QStringLiteral("DATA IN (") + lista.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
}

void KursyOkresu::dodajKursy(db::Transaction &t, const QString &warunek)
{
    db::Statement s(t, QStringLiteral("SELECT DATA, KOD_WAL, KURS FROM KURSY WHERE ") + warunek,
                    db::Statement::Parameters::None);
    s.execute();
    while (s.fetch())
        m_kursy.insert({s.value(0).asDate().days(), s.value(1).asString().trimmed()}, s.value(2).asCurrency());
    s.close();
}

Currency KursyOkresu::KursWAL(Date Data, const QString &KodWal)
{
    return m_kursy.value({Data.days(), KodWal});
}

Date KursyOkresu::DataPop(Date d)
{
    // lower_bound finds the first day not before d, so the day before it is the latest one
    // strictly earlier: with days 2, 4 and 5, d = 5 gives 4.
    const auto it = std::lower_bound(m_dni.begin(), m_dni.end(), d);
    return it == m_dni.begin() ? Date() : *(it - 1);
}

Date KursyOkresu::OstatniDzienKursu(const QString &KodWal, Date przed)
{
    // Only days in m_dni are tried, so rates added by WczytajDni on other days are not found here.
    for (auto it = std::lower_bound(m_dni.begin(), m_dni.end(), przed); it != m_dni.begin();) {
        --it;
        if (m_kursy.contains({it->days(), KodWal}))
            return *it;
    }
    return Date();
}

bool KursyOkresu::BylaPublikacja(Date d) const
{
    return std::binary_search(m_dni.begin(), m_dni.end(), d);
}

} // namespace rates
