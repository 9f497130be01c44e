/*
 * Tests Tdm, the data module: how DataModuleCreate reacts to a missing, incomplete or unreachable
 * configuration, creation of the first FIRMY row, id drawing with NextId, the all-or-nothing
 * ExecuteSQLs, opening datasets with OpenQry and OpenTbl, and Zamknij committing open work. Each
 * test writes a Dyferon.ini into a fresh temporary directory, and start() pairs it with a fresh
 * TempDatabase. Messages the module shows are captured by RecordingMessages and compared line by
 * line. Stored data is checked through TempDatabase::one, outside the module's transactions, so
 * those checks see only committed rows.
 */
#include "core/SqlLiterals.h"
#include "core/TGlobal.h"
#include "db/Dataset.h"
#include "db/DbError.h"
#include "db/Konfig.h"
#include "db/Tdm.h"
#include "support/FbTestServer.h"
#include "support/RecordingMessages.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <set>

using namespace core;
using namespace db;

using db::Statement;
using db::Transaction;


namespace {

// Writes the configuration file that DataModuleCreate reads from dir. QVERIFY returns from this
// helper only, so a failed open is recorded but does not by itself stop the calling test.
void writeIni(const QString &dir, const QByteArray &content)
{
    QFile f(dir + QStringLiteral("/Dyferon.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

class TestDataModule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingConfigurationFile();
    void emptyDatabaseName_data();
    void emptyDatabaseName();
    void failedConnection();
    void serverCredentialsFromConfiguration();
    void firstCompanyCreatedOnce();
    void nextIdConsecutiveAndNeverShared();
    void executeSqlsKeepsNeitherOnFailure();
    void executeSqlAcceptsTrailingSemicolon();
    void committingClosesDatasets();
    void closingCommitsOpenTransactions();

private:
    bool start(); // a module on a fresh database
    void exec(const QString &sql);
    QString one(const QString &sql);

    std::unique_ptr<TempDatabase> m_db;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Tdm> m_dm;
    std::unique_ptr<RecordingMessages> m_messages;
};

void TestDataModule::init()
{
    // A fresh recorder per test, so lines() and messages() hold only this test's output.
    m_messages = std::make_unique<RecordingMessages>();
    m_dir = std::make_unique<QTemporaryDir>();
    // Clears the global current company, which a successful first DataModuleCreate fills in (see
    // firstCompanyCreatedOnce), so one test's company does not leak into the next.
    Global.ZerujFirma();
}

void TestDataModule::cleanup()
{
    // The module goes first, while the database it was opened on still exists.
    m_dm.reset();
    m_db.reset();
    m_messages.reset();
}

bool TestDataModule::start()
{
    // A new TempDatabase per call. The ini names it under [Baza] Plik, the least configuration
    // DataModuleCreate accepts in these tests.
    m_db = std::make_unique<TempDatabase>();
    writeIni(m_dir->path(), "[Baza]\nPlik=" + m_db->name().toUtf8() + "\n");
    m_dm = std::make_unique<Tdm>();
    return m_dm->DataModuleCreate(m_dir->path());
}

void TestDataModule::exec(const QString &sql)
{
    m_dm->ExecuteSQL(sql);
}

// Reads through TempDatabase rather than the module, so rows in the module's uncommitted
// transactions are not visible; closingCommitsOpenTransactions relies on that.
QString TestDataModule::one(const QString &sql)
{
    return m_db->one(sql);
}

void TestDataModule::missingConfigurationFile()
{
    Tdm module;
    // No Dyferon.ini was written into the fresh directory, so creation must fail with exactly one
    // error line naming the full expected path, and no connection may be left open.
    QVERIFY(!module.DataModuleCreate(m_dir->path()));
    QCOMPARE(m_messages->lines(),
             QStringList{QStringLiteral("Błąd: Brak pliku konfiguracyjnego: \r") + m_dir->path() + QStringLiteral("/Dyferon.ini")});
    QVERIFY(!module.Database().isOpen());
}

void TestDataModule::emptyDatabaseName_data()
{
    // Three ways for [Baza] Plik to yield no file name: an empty value, the key absent, and the
    // key present only under another section. Each must give the same single error.
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("empty value") << QByteArray("[Baza]\nPlik=\n");
    QTest::newRow("no key") << QByteArray("[Baza]\nInny=x\n");
    QTest::newRow("key in another section") << QByteArray("[NBP]\nPlik=/tmp/x.fdb\n");
}

void TestDataModule::emptyDatabaseName()
{
    QFETCH(QByteArray, ini);
    writeIni(m_dir->path(), ini);
    Tdm module;
    QVERIFY(!module.DataModuleCreate(m_dir->path()));
    QCOMPARE(m_messages->lines(),
             QStringList{QStringLiteral("Błąd: Nie określono nazwy pliku bazy danych\rw pliku konfiguracyjnym")});
}

void TestDataModule::failedConnection()
{
    const QString missing = m_dir->path() + QStringLiteral("/brak/dyferon.fdb");
    // The path points into a subdirectory that does not exist. The ini also uses CRLF line ends
    // and spaces around '=', and these must still parse to the full path, which the message then
    // repeats.
    writeIni(m_dir->path(), "[Baza]\r\nPlik = " + missing.toUtf8() + "\r\n");
    Tdm module;
    QVERIFY(!module.DataModuleCreate(m_dir->path()));
    QCOMPARE(m_messages->messages().size(), 1);
    const QString text = m_messages->messages().first().text;
    QCOMPARE(m_messages->messages().first().kind, MessageKind::Blad);
    // Only the start of the message and one later hint are checked, so the text between them may
    // vary.
    QVERIFY2(text.startsWith(QStringLiteral("Nie udało się połączyć z bazą: \r") + missing + QStringLiteral("\r\r"
             "Najczęstsze przyczyny to:\r1. Nie został uruchomiony serwer baz danych Firebird.\r")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("2. Błędna ścieżka określona w pliku konfiguracyjnym\r   Dyferon.ini.")));
}

void TestDataModule::serverCredentialsFromConfiguration()
{
    // A separate server is used because the credentials must really be checked here; if it is not
    // running, the test fails with the server's own error text.
    FbTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    m_db = std::make_unique<TempDatabase>(server.prefix());
    // Without Haslo the program's own password is tried: the server refuses it.
    writeIni(m_dir->path(), "[Baza]\nPlik=" + m_db->name().toUtf8() + "\n");
    {
        Tdm module;
        QVERIFY(!module.DataModuleCreate(m_dir->path()));
        QVERIFY(m_messages->texts().value(0).contains(QStringLiteral("nie przyjął nazwy użytkownika lub hasła")));
    }
    // Uzytkownik and Haslo now supply the credentials, so creation succeeds with no message, and
    // the current company reads back as Firma.
    writeIni(m_dir->path(), "[Baza]\nPlik=" + m_db->name().toUtf8() + "\nUzytkownik=sysdba\nHaslo=" +
                                FbTestServer::password().toUtf8() + "\n");
    m_messages->clear();
    Tdm module;
    QVERIFY(module.DataModuleCreate(m_dir->path()));
    QVERIFY(m_messages->messages().isEmpty());
    QCOMPARE(module.readScalar({QStringLiteral("SELECT TRIM(NAZWA) FROM FIRMY WHERE FIRMA_ID = %1").arg(Global.aktFirmaId())})
                 .asString(),
             QStringLiteral("Firma"));
    // module outlives m_db in this scope, so Zamknij ends its use of the database before
    // m_db.reset() removes it.
    module.Zamknij();
    m_db.reset();
}

void TestDataModule::firstCompanyCreatedOnce()
{
    QVERIFY(start());
    // One expression joins count, name and DOST_COFNIJ, so a single compare checks that exactly
    // one company was made, with the expected name and flag N.
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) || ':' || MIN(TRIM(NAZWA)) || ':' || MIN(DOST_COFNIJ) FROM FIRMY")),
             QStringLiteral("1:Firma:N"));
    QCOMPARE(Global.aktFirmaNzw(), QStringLiteral("Firma"));
    QCOMPARE(QString::number(Global.aktFirmaId()), one(QStringLiteral("SELECT FIRMA_ID FROM FIRMY")));
    // A second module on the same database must not add the company again. With a company already
    // present, the global current company stays at 0 after ZerujFirma.
    m_dm.reset();
    Global.ZerujFirma();
    m_dm = std::make_unique<Tdm>();
    QVERIFY(m_dm->DataModuleCreate(m_dir->path()));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM FIRMY")), QStringLiteral("1"));
    QCOMPARE(Global.aktFirmaId(), 0);
}

void TestDataModule::nextIdConsecutiveAndNeverShared()
{
    QVERIFY(start());
    const int first = m_dm->NextId();
    QCOMPARE(m_dm->NextId(), first + 1);
    // After two draws, GENER already holds first + 2 when read from outside the module, so each
    // NextId is committed at once.
    QCOMPARE(one(QStringLiteral("SELECT NEXT_ID FROM GENER")), QString::number(first + 2));

    std::vector<int> a, b;
    // Each thread uses its own Tdm whose connection is opened directly, without DataModuleCreate,
    // so the draws compete through separate connections.
    auto draw = [this](std::vector<int> &out) {
        Tdm other;
        db::Connection &c = other.Database();
        c.open(m_db->name(), TempDatabase::User, TempDatabase::Password);
        for (int i = 0; i < 200; ++i)
            out.push_back(other.NextId());
    };
    QThread *ta = QThread::create(draw, std::ref(a));
    QThread *tb = QThread::create(draw, std::ref(b));
    ta->start();
    tb->start();
    for (int i = 0; i < 200; ++i)
        a.push_back(m_dm->NextId());
    QVERIFY(ta->wait(120000) && tb->wait(120000));
    delete ta;
    delete tb;
    std::set<int> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    // The set drops duplicates; equal sizes mean no id was handed out twice.
    QCOMPARE(all.size(), a.size() + b.size());
}

void TestDataModule::executeSqlsKeepsNeitherOnFailure()
{
    QVERIFY(start());
    // Both rows use the same columns. bad sets KURS to NULL, which the NOT NULL on KURSY.KURS
    // refuses.
    const QString good = sqlInsert(QStringLiteral("KURSY"), QStringLiteral("KURS_ID,DATA,KOD_WAL,PRZEL,KURS"),
                                   QStringLiteral("10,'2024-01-02','EUR',1,4.3"));
    const QString bad = sqlInsert(QStringLiteral("KURSY"), QStringLiteral("KURS_ID,DATA,KOD_WAL,PRZEL,KURS"),
                                  QStringLiteral("11,'2024-01-02','USD',1,NULL"));
    // good runs first and succeeds, then bad fails. The count of 0 and the inactive trWrite show
    // that good was undone and the write transaction ended.
    QVERIFY_THROWS_EXCEPTION(db::Error, m_dm->ExecuteSQLs(good, bad));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringLiteral("0"));
    QVERIFY(!m_dm->trWrite.isActive());
    // The first failing: the second never runs.
    QVERIFY_THROWS_EXCEPTION(db::Error, m_dm->ExecuteSQLs(bad, good));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringLiteral("0"));
    // When both succeed they share the outcome: the update sees the row just inserted, and KURS
    // reads back as 4.4000, in the NUMERIC(18,4) scale.
    m_dm->ExecuteSQLs(good, QStringLiteral("UPDATE KURSY SET KURS = 4.4 WHERE KURS_ID = 10"));
    QCOMPARE(one(QStringLiteral("SELECT KURS FROM KURSY")), QStringLiteral("4.4000"));
}

void TestDataModule::executeSqlAcceptsTrailingSemicolon()
{
    QVERIFY(start());
    // Built with the sqlInsert, sqlDate and sqlStr helpers, unlike the hand-written statement
    // below that ends in a semicolon.
    m_dm->ExecuteSQL(sqlInsert(QStringLiteral("WCZYTANE"), QStringLiteral("DATA_PUBL,PLIK_XML"),
                         sqlDate(Date::fromYmd(2024, 1, 2)) + QLatin1Char(',') + sqlStr(QStringLiteral("a001z240102"))));
    QCOMPARE(one(QStringLiteral("SELECT PLIK_XML FROM WCZYTANE")), QStringLiteral("a001z240102"));
    // A statement that fails leaves nothing and the error reaches the caller.
    QVERIFY_THROWS_EXCEPTION(db::Error, m_dm->ExecuteSQL(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) "
                                                                        "VALUES ('2024-01-03', 'a001z240102');")));
    // The second insert repeats PLIK_XML a001z240102, which the unique index WCZYTANE_PLIK_XML
    // refuses, so the count stays 1.
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM WCZYTANE")), QStringLiteral("1"));
}

void TestDataModule::committingClosesDatasets()
{
    QVERIFY(start());
    // Two transactions: qKonto alone on trKonto, while qKontoRap and qSP share trKontoRap.
    db::Transaction trKonto(m_dm->Database(), db::TransactionOptions::listReader());
    db::Transaction trKontoRap(m_dm->Database(), db::TransactionOptions::listReader());
    Dataset qKonto(trKonto, QStringLiteral("qKonto"));
    Dataset qKontoRap(trKontoRap, QStringLiteral("qKontoRap"));
    Dataset qSP(trKontoRap, QStringLiteral("qSP"));
    qKonto.setSql({QStringLiteral("select * from KONTO where FIRMA_ID=:Firma_Id")});
    qKontoRap.setSql({QStringLiteral("SELECT WPIS_ID FROM Konto WHERE Firma_Id=:Firma_Id")});
    qSP.setSql({QStringLiteral("select * from SP where Firma_Id=:Firma_Id")});
    qKonto.setParam(QStringLiteral("Firma_Id"), Global.aktFirmaId());
    qKontoRap.setParam(QStringLiteral("Firma_Id"), Global.aktFirmaId());
    QVERIFY(m_dm->OpenQry(qKonto, QStringLiteral("Konto")));
    QVERIFY(m_dm->OpenQry(qKontoRap, QStringLiteral("Konto")));
    // Closing qKonto must not touch qKontoRap, which runs in another transaction.
    m_dm->CloseIBQuery(qKonto);
    QVERIFY(!qKonto.isActive());
    QVERIFY(qKontoRap.isActive());
    // OpenTbl on a dataset that is already open still reports true.
    QVERIFY(m_dm->OpenTbl(qKontoRap, QStringLiteral("Konto")));
    // A query that cannot be opened: the information box, and false.
    qSP.setParam(QStringLiteral("Firma_Id"), QStringLiteral("nie liczba"));
    QVERIFY(!m_dm->OpenQry(qSP, QStringLiteral("SP")));
    QCOMPARE(m_messages->lines(), QStringList{QStringLiteral("Informacja: Nie udało się otworzyć bazy SP.")});
}

void TestDataModule::closingCommitsOpenTransactions()
{
    QVERIFY(start());
    const int firma = Global.aktFirmaId();
    // A writer transaction on the module's own connection, started and left uncommitted after the
    // append.
    db::Transaction trRach_Wal(m_dm->Database(), db::TransactionOptions::writer());
    Dataset rachunki(trRach_Wal, QStringLiteral("Rach_WAL"));
    rachunki.setSql({QStringLiteral("SELECT FIRMA_ID, KOD_WAL FROM RACH_WAL")});
    rachunki.setUpdateSql(QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (:FIRMA_ID, :KOD_WAL)"), {}, {});
    trRach_Wal.start();
    rachunki.open();
    rachunki.appendRecord({{"FIRMA_ID", firma}, {"KOD_WAL", "CHF"}});
    QVERIFY(trRach_Wal.isActive());
    // A count of 0 from outside confirms that the appended row is still uncommitted before
    // Zamknij.
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM RACH_WAL")), QStringLiteral("0"));
    m_dm->Zamknij();
    // After Zamknij the row is committed and visible under its company id.
    QCOMPARE(one(QStringLiteral("SELECT KOD_WAL FROM RACH_WAL WHERE FIRMA_ID = %1").arg(firma)), QStringLiteral("CHF"));
}

QTEST_GUILESS_MAIN(TestDataModule)
#include "tst_datamodule.moc"

