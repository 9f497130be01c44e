/*
 * Answers rate and publication questions from KURSY and WCZYTANE. KursWAL and BylaPublikacja reuse
 * prepared statements inside a scope on the read transaction, which is committed after the cursor
 * is closed; the other queries go through readScalar.
 */
#include "rates/KursyNbp.h"

#include "core/SqlLiterals.h"
#include "db/DbSession.h"
#include "db/TransactionScope.h"

using namespace core;

namespace rates {

KursyNbp::KursyNbp(db::DbSession &sesja)
    : m_sesja(sesja),
      m_qKursWal(sesja.trRead, QStringLiteral("select KURS\nfrom KURSY\nwhere KOD_WAL=:KodWal and DATA=:Data")),
      m_qPublik(sesja.trRead, QStringLiteral("SELECT COUNT(*) AS Licznik\nFROM Wczytane\nWHERE DATA_PUBL=:Data_Publ"))
{
}

Currency KursyNbp::KursWAL(Date Data, const QString &KodWal)
{
    db::TransactionScope scope(m_sesja.trRead);
    m_qKursWal.setParameter(QStringLiteral("KodWal"), KodWal);
    m_qKursWal.setParameter(QStringLiteral("Data"), Data);
    m_qKursWal.execute();
    // When no row is found, the result is a default Currency rather than an error.
    const Currency kurs = m_qKursWal.fetch() ? m_qKursWal.value(0).asCurrency() : Currency();
    m_qKursWal.close();
    scope.commit();
    return kurs;
}

Date KursyNbp::OstatniaPubl()
{
    return m_sesja.readScalar({QStringLiteral("SELECT MAX(DATA_PUBL) AS MaxData"), QStringLiteral("FROM Wczytane")}).asDate();
}

Date KursyNbp::MinDataPubl()
{
    return m_sesja.readScalar({QStringLiteral("SELECT MIN(DATA_PUBL) AS MinData"), QStringLiteral("FROM Wczytane")}).asDate();
}

bool KursyNbp::BylaPublikacja(Date d)
{
    db::TransactionScope scope(m_sesja.trRead);
    m_qPublik.setParameter(QStringLiteral("Data_Publ"), d);
    m_qPublik.execute();
    const bool found = m_qPublik.fetch() && m_qPublik.value(0).asInt64() > 0;
    m_qPublik.close();
    scope.commit();
    return found;
}

// One query gives what probing day by day back to the earliest imported
// table gives: no day before the earliest table has a publication.
Date KursyNbp::DataPop(Date d)
{
    if (d.isNull())
        return Date();
    // The comparison is strict: for a Monday d, with tables published on the Friday before and on
    // that Monday, the Friday is returned. An empty result gives no date.
    return m_sesja
        .readScalar({QStringLiteral("SELECT MAX(DATA_PUBL)"), QStringLiteral("FROM Wczytane"),
                     QStringLiteral("WHERE DATA_PUBL < ") + sqlDate(d)})
        .asDate();
}

Date KursyNbp::OstatniDzienKursu(const QString &KodWal, Date przed)
{
    if (przed.isNull())
        return Date();
    // This looks at the currency's own rates, not at publications, so a day whose table lacks that
    // currency is passed over.
    return m_sesja
        .readScalar({QStringLiteral("SELECT MAX(DATA)"), QStringLiteral("FROM KURSY"),
                     QStringLiteral("WHERE KOD_WAL = ") + sqlStr(KodWal) + QStringLiteral(" AND DATA < ") + sqlDate(przed)})
        .asDate();
}

} // namespace rates
