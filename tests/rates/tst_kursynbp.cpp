/*
 * Checks the read side of stored rates: a currency's rate on one exact day from KURSY, and
 * publication dates taken from the WCZYTANE record of imported files. Each test gets a fresh
 * session from TestSession, fills the tables with direct inserts, and reads through one KursyNbp
 * built on that session.
 */
#include "rates/KursyNbp.h"
#include "support/TestSession.h"

#include <QTest>
#include <memory>

using namespace core;
using namespace rates;

Q_DECLARE_METATYPE(Date)

namespace {

Date d(int y, int m, int day)
{
    return Date::fromYmd(y, m, day);
}

} // namespace

// The stored rates and the calendar of imported tables.
class TestKursyNbp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void kursWalExactDayOnly();
    void dataPop_data();
    void dataPop();
    void dataPopWithoutTables();

private:
    std::unique_ptr<TestSession> m_s;
    std::unique_ptr<KursyNbp> m_kursy;
};

void TestKursyNbp::init()
{
    m_s = std::make_unique<TestSession>();
    m_kursy = std::make_unique<KursyNbp>(m_s->sesja());
}

void TestKursyNbp::cleanup()
{
    // The reader goes before the session it was built on.
    m_kursy.reset();
    m_s.reset();
}

void TestKursyNbp::kursWalExactDayOnly()
{
    m_s->exec(QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (1, '2024-03-01', 'EUR', 1, 4.3215)"));
    m_s->exec(QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (2, '2024-03-01', 'HUF', 100, 1.1034)"));
    // raw() is the stored rate times ten thousand: 4.3215 gives 43215, and HUF's 1.1034 gives
    // 11034 regardless of its PRZEL of 100.
    QCOMPARE(m_kursy->KursWAL(d(2024, 3, 1), QStringLiteral("EUR")).raw(), 43215);
    QCOMPARE(m_kursy->KursWAL(d(2024, 3, 1), QStringLiteral("HUF")).raw(), 11034);
    // There is no fallback to an earlier day: a day without a row, or an unknown currency, gives a
    // default Currency.
    QCOMPARE(m_kursy->KursWAL(d(2024, 3, 2), QStringLiteral("EUR")), Currency());
    QCOMPARE(m_kursy->KursWAL(d(2024, 3, 1), QStringLiteral("USD")), Currency());
}

void TestKursyNbp::dataPop_data()
{
    QTest::addColumn<Date>("date");
    QTest::addColumn<Date>("rateDay");
    // Tables on Friday 2024-03-01 (the earliest) and Monday 2024-03-04.
    QTest::newRow("Tuesday gets Monday") << d(2024, 3, 5) << d(2024, 3, 4);
    QTest::newRow("Monday gets Friday") << d(2024, 3, 4) << d(2024, 3, 1);
    QTest::newRow("Sunday gets Friday") << d(2024, 3, 3) << d(2024, 3, 1);
    QTest::newRow("Saturday, the day after the earliest, gets it") << d(2024, 3, 2) << d(2024, 3, 1);
    // DataPop needs a table published strictly before the date, so the earliest publication day
    // itself finds none.
    QTest::newRow("the earliest day gets none") << d(2024, 3, 1) << Date();
    QTest::newRow("before the earliest gets none") << d(2024, 2, 20) << Date();
    QTest::newRow("long after gets the latest") << d(2025, 1, 1) << d(2024, 3, 4);
}

void TestKursyNbp::dataPop()
{
    QFETCH(Date, date);
    QFETCH(Date, rateDay);
    // Inserted out of date order so the results cannot depend on insertion order; only WCZYTANE is
    // filled, so these dates come from the file records, not from KURSY.
    m_s->exec(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2024-03-04', 'a044z240304')"));
    m_s->exec(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2024-03-01', 'a043z240301')"));
    QCOMPARE(m_kursy->DataPop(date), rateDay);
    QCOMPARE(m_kursy->MinDataPubl(), d(2024, 3, 1));
    QCOMPARE(m_kursy->OstatniaPubl(), d(2024, 3, 4));
    QVERIFY(m_kursy->BylaPublikacja(d(2024, 3, 4)));
    QVERIFY(!m_kursy->BylaPublikacja(d(2024, 3, 2)));
}

void TestKursyNbp::dataPopWithoutTables()
{
    // With no records, every date query gives a null Date.
    QCOMPARE(m_kursy->DataPop(d(2024, 3, 5)), Date());
    QCOMPARE(m_kursy->OstatniaPubl(), Date());
    QCOMPARE(m_kursy->MinDataPubl(), Date());
}

QTEST_GUILESS_MAIN(TestKursyNbp)
#include "tst_kursynbp.moc"
