/*
 * Tests the importer that turns one rate table into rows of KURSY and records imported file names
 * in WCZYTANE. Each test gets a fresh temporary database, a session connected to it and one
 * started transaction, and builds the importer on that session and transaction. Everything a test
 * imports therefore stays pending until rows() or the test itself commits. Reads go through the
 * temporary database's own connection, which sees only committed data, and that is how the tests
 * tell stored work from pending work.
 */
#include "core/AppError.h"
#include "db/DbSession.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "rates/ImportKursow.h"
#include "rates/KursyNbp.h"
#include "support/NbpTables.h"
#include "support/TempDatabase.h"

#include <QTest>
#include <memory>

using namespace core;
using namespace db;
using namespace rates;

class TestImportKursow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ratesStoredAsPublished();
    void sameTableTwiceStoresOnce();
    void tableOfKnownRatesAddsNothing();
    void firstOfTwoPositionsWins();
    void tableStoredWholeWithItsRecordOrNotAtAll();
    void unreadableTableStoresNothing();
    void fileRecordedOnce();

private:
    QStringList rows(const QString &sql);

    std::unique_ptr<TempDatabase> m_db;
    std::unique_ptr<db::DbSession> m_dm;
    std::unique_ptr<db::Transaction> m_t;
    std::unique_ptr<ImportKursow> m_import;
};

void TestImportKursow::init()
{
    // Each step needs the one before: the session connects to this database by name, the
    // transaction runs on the session's database, and the importer is built on both.
    m_db = std::make_unique<TempDatabase>();
    m_dm = std::make_unique<db::DbSession>();
    m_dm->Polacz(m_db->name(), TempDatabase::User, TempDatabase::Password);
    m_t = std::make_unique<db::Transaction>(m_dm->Database());
    m_t->start();
    m_import = std::make_unique<ImportKursow>(*m_dm, *m_t);
}

void TestImportKursow::cleanup()
{
    // Torn down in reverse of creation, so the importer and transaction are gone before the
    // session and database they were built on.
    m_import.reset();
    m_t.reset();
    m_dm.reset();
    m_db.reset();
}

// What is stored once the import's transaction is committed.
QStringList TestImportKursow::rows(const QString &sql)
{
    // Commit retaining makes pending rows visible to the other connection while keeping the
    // transaction open for later steps; after an explicit commit or rollback it is inactive and is
    // left alone.
    if (m_t->isActive())
        m_t->commitRetaining();
    return m_db->column(sql);
}

void TestImportKursow::ratesStoredAsPublished()
{
    // The table's rates differ in their last decimal by the argument: usualRates(7) gives EUR
    // 4.2607, while usualRates(1) below gives 4.2601.
    const QByteArray xml = NbpTables::table(QStringLiteral("002/A/NBP/2024"), QDate(2024, 1, 3), NbpTables::usualRates(7));
    // The call returns the table number and its publication date in day-month-year form, here
    // 03-01-2024.
    QCOMPARE(m_import->DopiszKursy(xml, QStringLiteral("a002z240103")), QStringLiteral("002/A/NBP/2024 z 03-01-2024"));
    QVERIFY(m_import->BylDopis);
    QCOMPARE(rows(QStringLiteral("SELECT KOD_WAL || ' ' || PRZEL || ' ' || KURS || ' ' || DATA FROM KURSY ORDER BY KOD_WAL")),
             (QStringList{"EUR 1 4.2607 2024-01-03", "HUF 100 1.1407 2024-01-03", "IDR 10000 2.5407 2024-01-03",
                          "USD 1 3.9107 2024-01-03"}));
    // Every key came from the one generator.
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM KURSY WHERE KURS_ID < (SELECT NEXT_ID FROM GENER)")), QStringList{"4"});
    // The stored rate reads back raw as 11407, which is KURS 1.1407 times ten thousand; the PRZEL
    // of 100 stays in its own column and is not applied.
    QCOMPARE(KursyNbp(*m_dm).KursWAL(Date::fromYmd(2024, 1, 3), QStringLiteral("HUF")).raw(), 11407);
}

void TestImportKursow::sameTableTwiceStoresOnce()
{
    const QByteArray xml = NbpTables::table(QStringLiteral("002/A/NBP/2024"), QDate(2024, 1, 3), NbpTables::usualRates());
    m_import->DopiszKursy(xml, QStringLiteral("a002z240103"));
    // Cleared so the assertion below sees only what the repeated import does.
    m_import->BylDopis = false;
    m_import->DopiszKursy(xml, QStringLiteral("a002z240103"));
    QVERIFY(!m_import->BylDopis);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringList{"4"});
}

void TestImportKursow::tableOfKnownRatesAddsNothing()
{
    m_import->DopiszKursy(NbpTables::table(QStringLiteral("002/A/NBP/2024"), QDate(2024, 1, 3), NbpTables::usualRates(1)),
                          QStringLiteral("a002z240103"));
    // Another table of the same day with other rates: the first one stays.
    ImportKursow second(*m_dm, *m_t);
    // A second importer on the same transaction has its own BylDopis, so the check below reflects
    // this import alone.
    second.DopiszKursy(NbpTables::table(QStringLiteral("002/A/NBP/2024"), QDate(2024, 1, 3), NbpTables::usualRates(5)),
                       QStringLiteral("a002z240103"));
    QVERIFY(!second.BylDopis);
    QCOMPARE(rows(QStringLiteral("SELECT KURS FROM KURSY WHERE KOD_WAL = 'EUR'")), QStringList{"4.2601"});
}

void TestImportKursow::firstOfTwoPositionsWins()
{
    QList<NbpTables::Rate> rates = NbpTables::usualRates(1);
    // A second EUR position with another rate follows the usual ones in the same table; only the
    // earlier position's 4.2601 may be stored.
    rates.append({QStringLiteral("euro"), 1, QStringLiteral("EUR"), QStringLiteral("9,9999")});
    m_import->DopiszKursy(NbpTables::table(QStringLiteral("003/A/NBP/2024"), QDate(2024, 1, 4), rates),
                          QStringLiteral("a003z240104"));
    QCOMPARE(rows(QStringLiteral("SELECT KURS FROM KURSY WHERE KOD_WAL = 'EUR'")), QStringList{"4.2601"});
}

void TestImportKursow::tableStoredWholeWithItsRecordOrNotAtAll()
{
    const QByteArray table = NbpTables::table(QStringLiteral("002/A/NBP/2024"), QDate(2024, 1, 3), NbpTables::usualRates());
    m_import->DopiszKursy(table, QStringLiteral("a002z240103"));
    // The file is recorded inside the same transaction as its rates, so both stand or fall
    // together.
    m_import->AktualWczytane(QStringLiteral("a002z240103"), Date::fromYmd(2024, 1, 3));
    // Nothing of the table is seen before its transaction ends...
    QCOMPARE(m_db->column(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringList{"0"});
    // ...an interrupted table leaves neither its rates nor its record...
    m_t->rollback();
    QCOMPARE(m_db->column(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringList{"0"});
    QCOMPARE(m_db->column(QStringLiteral("SELECT COUNT(*) FROM WCZYTANE")), QStringList{"0"});
    // ...and a committed one leaves both.
    m_t->start();
    m_import->DopiszKursy(table, QStringLiteral("a002z240103"));
    m_import->AktualWczytane(QStringLiteral("a002z240103"), Date::fromYmd(2024, 1, 3));
    m_t->commit();
    // After the explicit commit the transaction is inactive, so rows() reads without committing
    // again.
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringList{"4"});
    QCOMPARE(rows(QStringLiteral("SELECT PLIK_XML FROM WCZYTANE")), QStringList{"a002z240103"});
}

void TestImportKursow::unreadableTableStoresNothing()
{
    QByteArray xml = NbpTables::table(QStringLiteral("002/A/NBP/2024"), QDate(2024, 1, 3), NbpTables::usualRates());
    // One rate of an otherwise valid table gets a separator the parser cannot read.
    xml.replace("<kurs_sredni>1,1400</kurs_sredni>", "<kurs_sredni>1;14</kurs_sredni>");
    // The import throws AppError and, as the checks below show, leaves no rate behind and the flag
    // unset.
    QVERIFY_THROWS_EXCEPTION(AppError, m_import->DopiszKursy(xml, QStringLiteral("a002z240103")));
    QVERIFY(!m_import->BylDopis);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringList{"0"});
}

void TestImportKursow::fileRecordedOnce()
{
    QVERIFY(!m_import->WczytanoPlik(QStringLiteral("a002z240103")));
    m_import->AktualWczytane(QStringLiteral("a002z240103"), Date::fromYmd(2024, 1, 3));
    // Recording the same file twice still leaves a single WCZYTANE row, as the final query shows.
    m_import->AktualWczytane(QStringLiteral("a002z240103"), Date::fromYmd(2024, 1, 3));
    QVERIFY(m_import->WczytanoPlik(QStringLiteral("a002z240103")));
    // Lookup is by the exact name: the same name with a trailing quote character is simply not
    // found.
    QVERIFY(!m_import->WczytanoPlik(QStringLiteral("a002z240103'")));
    QCOMPARE(rows(QStringLiteral("SELECT DATA_PUBL || ' ' || PLIK_XML FROM WCZYTANE")), QStringList{"2024-01-03 a002z240103"});
}

QTEST_GUILESS_MAIN(TestImportKursow)
#include "tst_importkursow.moc"

