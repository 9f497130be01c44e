/*
 * Tests SumyRozliczen against a fresh TestSession built for each test function, with the
 * calculator constructed on that session's sesja(). Settlements are inserted straight into ROZLICZ
 * with SQL, and the tests then compare settled, partial and open sums. They also check the totals
 * written back to TRANS and the loading of a TTransakcja through the calculator. A second test
 * forces the sums to overflow NUMERIC(18,4). It checks that the read failure reaches callers as a
 * -1 marker or a db::Error, and that the marker never lands in TRANS.
 */
#include "core/TTransakcja.h"
#include "db/DbError.h"
#include "settlements/SumyRozliczen.h"
#include "support/TestSession.h"

#include <QTest>
#include <memory>

using namespace core;
using namespace settlements;

namespace {

// Shorthand for the test's calendar dates, built through Date::fromYmd.
Date d(int y, int m, int day)
{
    return Date::fromYmd(y, m, day);
}

} // namespace

// What a document is settled by, what is still open of it and its settled totals.
class TestSumyRozliczen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void settlementSums();
    void settledTotalsNeverStoreFailureMarker();
    void transakcjaWczytaj();

private:
    std::unique_ptr<TestSession> m_s;
    std::unique_ptr<SumyRozliczen> m_sumy;
};

void TestSumyRozliczen::init()
{
    m_s = std::make_unique<TestSession>();
    // Built after the session because it is constructed from the session's sesja().
    m_sumy = std::make_unique<SumyRozliczen>(m_s->sesja());
}

void TestSumyRozliczen::cleanup()
{
    // Released in reverse order of construction, so the calculator goes before the session it was
    // built from.
    m_sumy.reset();
    m_s.reset();
}

void TestSumyRozliczen::settlementSums()
{
    // A sales document with netto 100 and VAT 23; the returned TRANS_ID ties every settlement
    // below to it.
    const int doc = m_s->addDocument(QStringLiteral("S"), "100", "23");
    auto settle = [&](int id, const char *netto, const char *vat) {
        m_s->exec(QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, DATA_ROZL, KOD_OPER, KOD_WAL, NETTO_WAL, "
                            "VAT_WAL, KURS, PRZEL, ZAKS) VALUES (%1, %2, %3, '2024-04-01', 'S', 'EUR', %4, %5, 4.4, 1, 'N')")
                 .arg(id)
                 .arg(m_s->firmaId())
                 .arg(doc)
                 .arg(QLatin1String(netto), QLatin1String(vat)));
    };
    // With no settlement yet the settled sum is an empty pair and the whole netto of 100 is still
    // open.
    QCOMPARE(m_sumy->RozliczonaSuma(doc), TPara());
    QCOMPARE(m_sumy->MaxNettoRozlicz(doc), Currency::fromUnits(100));
    settle(900001, "60", "10");
    settle(900002, "70.5", "20");
    // Netto 60 + 70.5 = 130.5, which in raw units of four decimals is 1305000; VAT 10 + 20 = 30.
    QCOMPARE(m_sumy->RozliczonaSuma(doc), (TPara{Currency::fromRaw(1305000), Currency::fromUnits(30)}));
    // The sum over every settlement except the one named: leaving out 900002 leaves only 900001's
    // 60/10.
    QCOMPARE(m_sumy->SumaCzesciowa(doc, 900002), (TPara{Currency::fromUnits(60), Currency::fromUnits(10)}));
    // The document's own amounts, not the settled ones.
    QCOMPARE(m_sumy->SumaDoRozlicz(doc), (TPara{Currency::fromUnits(100), Currency::fromUnits(23)}));
    // Over-settled: nothing is open, never a negative amount.
    QCOMPARE(m_sumy->MaxNettoRozlicz(doc), Currency());
    // VAT settled 30 exceeds the document's 23, so the open VAT is clamped to zero as well.
    QCOMPARE(m_sumy->MaxVatRozlicz(doc), Currency());
    // A document that does not exist gives zero amounts rather than an error.
    QCOMPARE(m_sumy->MaxNettoRozlicz(424242), Currency());
    QCOMPARE(m_sumy->SumaDoRozlicz(424242), TPara());
    // Stores the settled sums in TRANS.NETTO_ROZL and VAT_ROZL; the query below reads them back
    // with four decimals.
    m_sumy->AktualKwoteRozl(doc);
    QCOMPARE(m_s->one(QStringLiteral("SELECT NETTO_ROZL || '/' || VAT_ROZL FROM TRANS WHERE TRANS_ID = %1").arg(doc)),
             QStringLiteral("130.5000/30.0000"));
    // The table-wide count of 0 holds because this test's document is the only one settled.
    m_sumy->UsunRozlicz(doc);
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM ROZLICZ")), QStringLiteral("0"));
    // With its settlements gone the full netto is open again.
    QCOMPARE(m_sumy->MaxNettoRozlicz(doc), Currency::fromUnits(100));
}

void TestSumyRozliczen::settledTotalsNeverStoreFailureMarker()
{
    // A document with netto 100, whose stored totals are set by hand below.
    const int doc = m_s->addDocument(QStringLiteral("S"), "100");
    // Known stored totals, so the test can check that a failed update leaves them as they were.
    m_s->exec(QStringLiteral("UPDATE TRANS SET NETTO_ROZL = 12, VAT_ROZL = 3 WHERE TRANS_ID = %1").arg(doc));
    // Two settlements whose sum overflows NUMERIC(18,4): the sums cannot be read.
    for (int i = 1; i <= 2; ++i)
        m_s->exec(QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, DATA_ROZL, KOD_OPER, KOD_WAL, NETTO_WAL, "
                            "KURS, PRZEL, ZAKS) VALUES (%1, %2, %3, '2024-04-01', 'S', 'EUR', 900000000000000, 4.4, 1, 'N')")
                 .arg(800000 + i)
                 .arg(m_s->firmaId())
                 .arg(doc));
    // A failed sum read comes back as the pair -1/-1, not as an amount.
    QCOMPARE(m_sumy->RozliczonaSuma(doc), (TPara{Currency::fromUnits(-1), Currency::fromUnits(-1)}));
    // The partial sum with settlement id 0, which excludes nothing, fails the same way.
    QCOMPARE(m_sumy->SumaCzesciowa(doc, 0), (TPara{Currency::fromUnits(-1), Currency::fromUnits(-1)}));
    // The update refuses the -1 marker and throws, so TRANS keeps 12/3.
    QVERIFY_THROWS_EXCEPTION(db::Error, m_sumy->AktualKwoteRozl(doc));
    // A failed read is an error, never an amount to settle up to.
    QVERIFY_THROWS_EXCEPTION(db::Error, m_sumy->MaxNettoRozlicz(doc));
    // Open VAT throws just like open netto, rather than deriving a limit from the marker.
    QVERIFY_THROWS_EXCEPTION(db::Error, m_sumy->MaxVatRozlicz(doc));
    QCOMPARE(m_s->one(QStringLiteral("SELECT NETTO_ROZL || '/' || VAT_ROZL FROM TRANS WHERE TRANS_ID = %1").arg(doc)),
             QStringLiteral("12.0000/3.0000"));
}

void TestSumyRozliczen::transakcjaWczytaj()
{
    // Kind "%" with netto 12.5; the contractor, number, date and currency checked below come from
    // addDocument.
    const int doc = m_s->addDocument(QStringLiteral("%"), "12.5");
    TTransakcja t;
    t.Wczytaj(doc, *m_sumy);
    QCOMPARE(t.TransId(), doc);
    // The kind code "%" is read back as the operation toOdsetkiKR.
    QCOMPARE(t.Operacja(), toOdsetkiKR);
    QCOMPARE(t.Kontrahent(), QStringLiteral("Kontrahent"));
    QCOMPARE(t.NrDokum(), QStringLiteral("FV %1").arg(doc));
    // 12.5 in raw units of four decimals is 125000.
    QCOMPARE(t.NettoWAL(), Currency::fromRaw(125000));
    QCOMPARE(t.DataTrans(), d(2024, 3, 1));
    QCOMPARE(t.KodWAL(), QStringLiteral("EUR"));
    // Wczytaj must not leave the calculator's transaction running.
    QVERIFY(!m_sumy->trTransakcja.isActive());
    // A missing id still sets TransId to the id asked for, while the amounts stay zero.
    t.Wczytaj(doc + 999, *m_sumy);
    QCOMPARE(t.TransId(), doc + 999);
    QCOMPARE(t.NettoWAL(), Currency());
}

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestSumyRozliczen)
#include "tst_sumyrozliczen.moc"
