#include "DbError.h"
#include "FbTestServer.h"
#include "Konfig.h"
#include "RecordingMessages.h"
#include "SqlLiterals.h"
#include "Tdm.h"
#include "TempDatabase.h"
#include "TGlobal.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <set>

using db::Statement;
using db::Transaction;

Q_DECLARE_METATYPE(Date)

namespace {

void writeIni(const QString &dir, const QByteArray &content)
{
    QFile f(dir + QStringLiteral("/Dyferon.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

Date d(int y, int m, int day)
{
    return Date::fromYmd(y, m, day);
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
    void kursWalExactDayOnly();
    void dataPop_data();
    void dataPop();
    void dataPopWithoutTables();
    void nextIdConsecutiveAndNeverShared();
    void executeSqlsKeepsNeitherOnFailure();
    void executeSqlAcceptsTrailingSemicolon();
    void settlementSums();
    void settledTotalsNeverStoreFailureMarker();
    void calculatedTexts();
    void operatorNamesIgnoreCaseAndBlanks();
    void companyLookups();
    void transListEditsThroughUpdateStatements();
    void committingClosesDatasets();
    void closingCommitsOpenTransactions();
    void transakcjaWczytaj();

private:
    bool start(); // a module on a fresh database
    void exec(const QString &sql);
    QString one(const QString &sql);
    int addDocument(const QString &kod, const char *netto, const char *vat = "0");

    std::unique_ptr<TempDatabase> m_db;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Tdm> m_dm;
    std::unique_ptr<RecordingMessages> m_messages;
};

void TestDataModule::init()
{
    m_messages = std::make_unique<RecordingMessages>();
    m_dir = std::make_unique<QTemporaryDir>();
    Global.ZerujFirma();
}

void TestDataModule::cleanup()
{
    m_dm.reset();
    m_db.reset();
    m_messages.reset();
}

bool TestDataModule::start()
{
    m_db = std::make_unique<TempDatabase>();
    writeIni(m_dir->path(), "[Baza]\nPlik=" + m_db->name().toUtf8() + "\n");
    m_dm = std::make_unique<Tdm>();
    return m_dm->DataModuleCreate(m_dir->path());
}

void TestDataModule::exec(const QString &sql)
{
    m_dm->ExecuteSQL(sql);
}

QString TestDataModule::one(const QString &sql)
{
    return m_db->one(sql);
}

int TestDataModule::addDocument(const QString &kod, const char *netto, const char *vat)
{
    const int id = m_dm->NextId();
    exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, VAT_WAL, "
                        "DATA_TRANS, KURS, PRZEL) VALUES (%1, %2, 'Kontrahent', '%3', 'FV %1', 'EUR', %4, %5, "
                        "'2024-03-01', 4.3, 1)")
             .arg(id)
             .arg(Global.aktFirmaId())
             .arg(kod, QLatin1String(netto), QLatin1String(vat)));
    return id;
}

void TestDataModule::missingConfigurationFile()
{
    Tdm module;
    QVERIFY(!module.DataModuleCreate(m_dir->path()));
    QCOMPARE(m_messages->lines(),
             QStringList{QStringLiteral("Błąd: Brak pliku konfiguracyjnego: \r") + m_dir->path() + QStringLiteral("/Dyferon.ini")});
    QVERIFY(!module.Database().isOpen());
}

void TestDataModule::emptyDatabaseName_data()
{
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
    writeIni(m_dir->path(), "[Baza]\r\nPlik = " + missing.toUtf8() + "\r\n");
    Tdm module;
    QVERIFY(!module.DataModuleCreate(m_dir->path()));
    QCOMPARE(m_messages->messages().size(), 1);
    const QString text = m_messages->messages().first().text;
    QCOMPARE(m_messages->messages().first().kind, MessageKind::Blad);
    QVERIFY2(text.startsWith(QStringLiteral("Nie udało się połączyć z bazą: \r") + missing + QStringLiteral("\r\r"
             "Najczęstsze przyczyny to:\r1. Nie został uruchomiony serwer baz danych Firebird.\r")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("2. Błędna ścieżka określona w pliku konfiguracyjnym\r   Dyferon.ini.")));
}

void TestDataModule::serverCredentialsFromConfiguration()
{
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
    writeIni(m_dir->path(), "[Baza]\nPlik=" + m_db->name().toUtf8() + "\nUzytkownik=sysdba\nHaslo=" +
                                FbTestServer::password().toUtf8() + "\n");
    m_messages->clear();
    Tdm module;
    QVERIFY(module.DataModuleCreate(m_dir->path()));
    QVERIFY(m_messages->messages().isEmpty());
    QCOMPARE(module.NazwaFirmyWgId(Global.aktFirmaId()), QStringLiteral("Firma"));
    module.Zamknij();
    m_db.reset();
}

void TestDataModule::firstCompanyCreatedOnce()
{
    QVERIFY(start());
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) || ':' || MIN(TRIM(NAZWA)) || ':' || MIN(DOST_COFNIJ) FROM FIRMY")),
             QStringLiteral("1:Firma:N"));
    QCOMPARE(Global.aktFirmaNzw(), QStringLiteral("Firma"));
    QCOMPARE(QString::number(Global.aktFirmaId()), one(QStringLiteral("SELECT FIRMA_ID FROM FIRMY")));
    QCOMPARE(m_dm->Firmy.recordCount(), 1);
    QVERIFY(m_dm->Rach_WAL.isActive());
    m_dm.reset();
    Global.ZerujFirma();
    m_dm = std::make_unique<Tdm>();
    QVERIFY(m_dm->DataModuleCreate(m_dir->path()));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM FIRMY")), QStringLiteral("1"));
    QCOMPARE(Global.aktFirmaId(), 0);
}

void TestDataModule::kursWalExactDayOnly()
{
    QVERIFY(start());
    exec(QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (1, '2024-03-01', 'EUR', 1, 4.3215)"));
    exec(QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (2, '2024-03-01', 'HUF', 100, 1.1034)"));
    QCOMPARE(m_dm->KursWAL(d(2024, 3, 1), QStringLiteral("EUR")).raw(), 43215);
    QCOMPARE(KursWAL(d(2024, 3, 1), QStringLiteral("HUF")).raw(), 11034);
    QCOMPARE(m_dm->KursWAL(d(2024, 3, 2), QStringLiteral("EUR")), Currency());
    QCOMPARE(m_dm->KursWAL(d(2024, 3, 1), QStringLiteral("USD")), Currency());
}

void TestDataModule::dataPop_data()
{
    QTest::addColumn<Date>("date");
    QTest::addColumn<Date>("rateDay");
    // Tables on Friday 2024-03-01 (the earliest) and Monday 2024-03-04.
    QTest::newRow("Tuesday gets Monday") << d(2024, 3, 5) << d(2024, 3, 4);
    QTest::newRow("Monday gets Friday") << d(2024, 3, 4) << d(2024, 3, 1);
    QTest::newRow("Sunday gets Friday") << d(2024, 3, 3) << d(2024, 3, 1);
    QTest::newRow("Saturday, the day after the earliest, gets it") << d(2024, 3, 2) << d(2024, 3, 1);
    QTest::newRow("the earliest day gets none") << d(2024, 3, 1) << Date();
    QTest::newRow("before the earliest gets none") << d(2024, 2, 20) << Date();
    QTest::newRow("long after gets the latest") << d(2025, 1, 1) << d(2024, 3, 4);
}

void TestDataModule::dataPop()
{
    QFETCH(Date, date);
    QFETCH(Date, rateDay);
    QVERIFY(start());
    exec(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2024-03-04', 'a044z240304')"));
    exec(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2024-03-01', 'a043z240301')"));
    QCOMPARE(m_dm->DataPop(date), rateDay);
    QCOMPARE(DataPop(date), rateDay);
    QCOMPARE(m_dm->MinDataPubl(), d(2024, 3, 1));
    QCOMPARE(m_dm->OstatniaPubl(), d(2024, 3, 4));
    QVERIFY(m_dm->BylaPublikacja(d(2024, 3, 4)));
    QVERIFY(!m_dm->BylaPublikacja(d(2024, 3, 2)));
}

void TestDataModule::dataPopWithoutTables()
{
    QVERIFY(start());
    QCOMPARE(m_dm->DataPop(d(2024, 3, 5)), Date());
    QCOMPARE(m_dm->OstatniaPubl(), Date());
    QCOMPARE(m_dm->MinDataPubl(), Date());
}

void TestDataModule::nextIdConsecutiveAndNeverShared()
{
    QVERIFY(start());
    const int first = m_dm->NextId();
    QCOMPARE(m_dm->NextId(), first + 1);
    QCOMPARE(one(QStringLiteral("SELECT NEXT_ID FROM GENER")), QString::number(first + 2));

    std::vector<int> a, b;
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
    QCOMPARE(all.size(), a.size() + b.size());
}

void TestDataModule::executeSqlsKeepsNeitherOnFailure()
{
    QVERIFY(start());
    const QString good = sqlInsert(QStringLiteral("KURSY"), QStringLiteral("KURS_ID,DATA,KOD_WAL,PRZEL,KURS"),
                                   QStringLiteral("10,'2024-01-02','EUR',1,4.3"));
    const QString bad = sqlInsert(QStringLiteral("KURSY"), QStringLiteral("KURS_ID,DATA,KOD_WAL,PRZEL,KURS"),
                                  QStringLiteral("11,'2024-01-02','USD',1,NULL"));
    QVERIFY_THROWS_EXCEPTION(db::Error, m_dm->ExecuteSQLs(good, bad));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringLiteral("0"));
    QVERIFY(!m_dm->trWrite.isActive());
    // The first failing: the second never runs.
    QVERIFY_THROWS_EXCEPTION(db::Error, m_dm->ExecuteSQLs(bad, good));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringLiteral("0"));
    m_dm->ExecuteSQLs(good, QStringLiteral("UPDATE KURSY SET KURS = 4.4 WHERE KURS_ID = 10"));
    QCOMPARE(one(QStringLiteral("SELECT KURS FROM KURSY")), QStringLiteral("4.4000"));
}

void TestDataModule::executeSqlAcceptsTrailingSemicolon()
{
    QVERIFY(start());
    ExecuteSQL(sqlInsert(QStringLiteral("WCZYTANE"), QStringLiteral("DATA_PUBL,PLIK_XML"),
                         sqlDate(d(2024, 1, 2)) + QLatin1Char(',') + sqlStr(QStringLiteral("a001z240102"))));
    QCOMPARE(one(QStringLiteral("SELECT PLIK_XML FROM WCZYTANE")), QStringLiteral("a001z240102"));
    // A statement that fails leaves nothing and the error reaches the caller.
    QVERIFY_THROWS_EXCEPTION(db::Error, ExecuteSQL(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) "
                                                                  "VALUES ('2024-01-03', 'a001z240102');")));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM WCZYTANE")), QStringLiteral("1"));
}

void TestDataModule::settlementSums()
{
    QVERIFY(start());
    const int doc = addDocument(QStringLiteral("S"), "100", "23");
    auto settle = [&](int id, const char *netto, const char *vat) {
        exec(QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, DATA_ROZL, KOD_OPER, KOD_WAL, NETTO_WAL, "
                            "VAT_WAL, KURS, PRZEL, ZAKS) VALUES (%1, %2, %3, '2024-04-01', 'S', 'EUR', %4, %5, 4.4, 1, 'N')")
                 .arg(id)
                 .arg(Global.aktFirmaId())
                 .arg(doc)
                 .arg(QLatin1String(netto), QLatin1String(vat)));
    };
    QCOMPARE(m_dm->RozliczonaSuma(doc), TPara());
    QCOMPARE(m_dm->MaxNettoRozlicz(doc), Currency::fromUnits(100));
    settle(900001, "60", "10");
    settle(900002, "70.5", "20");
    QCOMPARE(m_dm->RozliczonaSuma(doc), (TPara{Currency::fromRaw(1305000), Currency::fromUnits(30)}));
    QCOMPARE(m_dm->SumaCzesciowa(doc, 900002), (TPara{Currency::fromUnits(60), Currency::fromUnits(10)}));
    QCOMPARE(m_dm->SumaDoRozlicz(doc), (TPara{Currency::fromUnits(100), Currency::fromUnits(23)}));
    // Over-settled: nothing is open, never a negative amount.
    QCOMPARE(m_dm->MaxNettoRozlicz(doc), Currency());
    QCOMPARE(m_dm->MaxVatRozlicz(doc), Currency());
    QCOMPARE(m_dm->MaxNettoRozlicz(424242), Currency());
    QCOMPARE(m_dm->SumaDoRozlicz(424242), TPara());
    m_dm->AktualKwoteRozl(doc);
    QCOMPARE(one(QStringLiteral("SELECT NETTO_ROZL || '/' || VAT_ROZL FROM TRANS WHERE TRANS_ID = %1").arg(doc)),
             QStringLiteral("130.5000/30.0000"));
    m_dm->UsunRozlicz(doc);
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM ROZLICZ")), QStringLiteral("0"));
    QCOMPARE(m_dm->MaxNettoRozlicz(doc), Currency::fromUnits(100));
}

void TestDataModule::settledTotalsNeverStoreFailureMarker()
{
    QVERIFY(start());
    const int doc = addDocument(QStringLiteral("S"), "100");
    exec(QStringLiteral("UPDATE TRANS SET NETTO_ROZL = 12, VAT_ROZL = 3 WHERE TRANS_ID = %1").arg(doc));
    // Two settlements whose sum overflows NUMERIC(18,4): the sums cannot be read.
    for (int i = 1; i <= 2; ++i)
        exec(QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, DATA_ROZL, KOD_OPER, KOD_WAL, NETTO_WAL, "
                            "KURS, PRZEL, ZAKS) VALUES (%1, %2, %3, '2024-04-01', 'S', 'EUR', 900000000000000, 4.4, 1, 'N')")
                 .arg(800000 + i)
                 .arg(Global.aktFirmaId())
                 .arg(doc));
    QCOMPARE(m_dm->RozliczonaSuma(doc), (TPara{Currency::fromUnits(-1), Currency::fromUnits(-1)}));
    QCOMPARE(m_dm->SumaCzesciowa(doc, 0), (TPara{Currency::fromUnits(-1), Currency::fromUnits(-1)}));
    QVERIFY_THROWS_EXCEPTION(db::Error, m_dm->AktualKwoteRozl(doc));
    QCOMPARE(one(QStringLiteral("SELECT NETTO_ROZL || '/' || VAT_ROZL FROM TRANS WHERE TRANS_ID = %1").arg(doc)),
             QStringLiteral("12.0000/3.0000"));
}

void TestDataModule::calculatedTexts()
{
    QVERIFY(start());
    const int big = addDocument(QStringLiteral("Z"), "12345678.9");
    const int small = addDocument(QStringLiteral("Z"), "1234.5");
    exec(QStringLiteral("UPDATE TRANS SET NETTO_ROZL = 1234.5, VAT_WAL = 10, VAT_ROZL = 4, DATA_KURS = '2024-02-29' "
                        "WHERE TRANS_ID = %1").arg(small));
    m_dm->Otworz_qTrans(Global.aktFirmaId(), toZakupy);
    Dataset &q = m_dm->qTrans;
    QVERIFY(q.isActive());
    QVERIFY(q.locate(QStringLiteral("TRANS_ID"), big));
    QCOMPARE(q.field(QStringLiteral("Netto_WAL_Str")).asString(), QStringLiteral("12\u00a0345\u00a0678,90 EU"));
    QCOMPARE(q.field(QStringLiteral("Netto_Nieroz_Str")).asString(), QStringLiteral("12\u00a0345\u00a0678,90 EU"));
    QCOMPARE(q.field(QStringLiteral("Data_Kurs_Str")).asString(), QString());
    QVERIFY(q.locate(QStringLiteral("TRANS_ID"), small));
    QCOMPARE(q.field(QStringLiteral("Netto_WAL_Str")).asString(), QStringLiteral("1\u00a0234,50 EUR"));
    QCOMPARE(q.field(QStringLiteral("Netto_Nieroz")).asCurrency(), Currency());
    QCOMPARE(q.field(QStringLiteral("Netto_Nieroz_Str")).asString(), QString());
    QCOMPARE(q.field(QStringLiteral("VAT_Nieroz")).asCurrency(), Currency::fromUnits(6));
    QCOMPARE(q.field(QStringLiteral("Data_Kurs_Str")).asString(), QStringLiteral("29-02-2024"));
    QCOMPARE(q.displayText(q.currentRow(), QStringLiteral("KURS")), QStringLiteral("4,3000"));
    QCOMPARE(q.displayText(q.currentRow(), QStringLiteral("NETTO_PLN")), QString());

    exec(QStringLiteral("INSERT INTO RR (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KOD_OPER, KOD_WAL, NETTO_WAL, VAT_WAL, DATA_TRANS_A, "
                        "DATA_TRANS_B, KURS_A, KURS_B, NETTO_PLUS) VALUES (77, %1, %2, 'S', 'USD', 1000, 230, '2024-01-02', "
                        "'2024-03-10', 4.2, 4.3, 100)").arg(Global.aktFirmaId()).arg(big));
    m_dm->qRR.setParam(QStringLiteral("Firma_Id"), Global.aktFirmaId());
    m_dm->qRR.setParam(QStringLiteral("Data_Pocz"), d(2024, 3, 1));
    m_dm->qRR.setParam(QStringLiteral("Data_Konc"), d(2024, 3, 31));
    QVERIFY(m_dm->OpenQry(m_dm->qRR, QStringLiteral("RR")));
    QCOMPARE(m_dm->qRR.recordCount(), 1);
    QCOMPARE(m_dm->qRR.field(QStringLiteral("Brutto_WAL_Str")).asString(), QStringLiteral("1\u00a0230,00 USD"));
    QCOMPARE(m_dm->qRR.field(QStringLiteral("Transakcja")).asString(), QStringLiteral("Sprzedaż"));
    QCOMPARE(m_dm->qRR.displayText(0, QStringLiteral("NETTO_PLUS")), QStringLiteral("100,00"));
    QCOMPARE(m_dm->qRR.displayText(0, QStringLiteral("NETTO_MINUS")), QString());
    QCOMPARE(m_dm->qRR.displayText(0, QStringLiteral("DATA_TRANS_B")), QStringLiteral("10-03-2024"));
}

void TestDataModule::operatorNamesIgnoreCaseAndBlanks()
{
    QVERIFY(start());
    exec(QStringLiteral("INSERT INTO OPERATOR (OPER_ID, NAZWA, HASLO) VALUES (501, 'Łucja Żak', 'X')"));
    exec(QStringLiteral("INSERT INTO OPERATOR (OPER_ID, NAZWA, HASLO) VALUES (502, 'Jan', 'X')"));
    QVERIFY(!m_dm->NowyOperatorOK(QStringLiteral("  łucja żak ")));
    QVERIFY(!m_dm->NowyOperatorOK(QStringLiteral("JAN")));
    QVERIFY(m_dm->NowyOperatorOK(QStringLiteral("Lucja Zak")));
    QVERIFY(m_dm->NowyOperatorOK(QStringLiteral("O'Neil")));
    // The main transaction is a snapshot: it sees the users once it starts again.
    m_dm->Transaction.commit();
    m_dm->Transaction.start();
    QVERIFY(m_dm->EditOperatorOK(QStringLiteral("ŁUCJA ŻAK"), 501));
    QVERIFY(!m_dm->EditOperatorOK(QStringLiteral("ŁUCJA ŻAK"), 502));
}

void TestDataModule::companyLookups()
{
    QVERIFY(start());
    const int id = Global.aktFirmaId();
    QCOMPARE(m_dm->NazwaFirmyWgId(id), QStringLiteral("Firma"));
    QCOMPARE(m_dm->NazwaFirmyWgId(id + 1000), QString());
    QVERIFY(m_dm->jestFirma());
    QVERIFY(!m_dm->MoznaCofnacKsiegowanie(id));
    exec(QStringLiteral("UPDATE FIRMY SET DOST_COFNIJ = 'T' WHERE FIRMA_ID = %1").arg(id));
    QVERIFY(m_dm->MoznaCofnacKsiegowanie(id));
    exec(QStringLiteral("DELETE FROM FIRMY"));
    QVERIFY(!m_dm->jestFirma());
    QVERIFY(!m_dm->MoznaCofnacKsiegowanie(id));
}

void TestDataModule::transListEditsThroughUpdateStatements()
{
    QVERIFY(start());
    const int firma = Global.aktFirmaId();
    const int older = addDocument(QStringLiteral("S"), "10");
    m_dm->Otworz_qTrans(firma, toSprzedaz);
    Dataset &q = m_dm->qTrans;
    const int id = m_dm->NextId();
    q.appendRecord({{"TRANS_ID", id}, {"FIRMA_ID", firma}, {"KONTRAHENT", QStringLiteral("Żuraw")}, {"KOD_OPER", "S"},
                    {"NR_DOKUM", "FV 2"}, {"KOD_WAL", "EUR"}, {"NETTO_WAL", Currency::fromUnits(50)},
                    {"DATA_TRANS", d(2024, 5, 6)}, {"KURS", Currency::fromRaw(43000)}, {"PRZEL", 1},
                    {"ROZLICZONE", "N"}});
    QCOMPARE(q.currentRow(), 1);
    // Re-read after the insert: the database's default entry date came back.
    QCOMPARE(q.field(QStringLiteral("DATA_WPR")).asDate(), Date::fromQDate(QDate::currentDate()));
    q.modifyRecord(q.currentRow(), {{"NETTO_WAL", Currency::fromUnits(55)}, {"KOD_WAL", "USD"}});
    QCOMPARE(q.field(QStringLiteral("Netto_WAL_Str")).asString(), QStringLiteral("55,00 EUR"));
    m_dm->trTrans.commitRetaining();
    QCOMPARE(one(QStringLiteral("SELECT KONTRAHENT || NETTO_WAL || KOD_WAL FROM TRANS WHERE TRANS_ID = %1").arg(id)),
             QStringLiteral("Żuraw                                             55.0000EUR"));
    // Reopened positioned on a key; re-read in place keeps the row.
    m_dm->Reopen_qTrans(firma, toSprzedaz, older);
    QCOMPARE(q.field(QStringLiteral("TRANS_ID")).asInt(), older);
    exec(QStringLiteral("UPDATE TRANS SET DATA_TRANS = '2025-01-01' WHERE TRANS_ID = %1").arg(older));
    q.refresh();
    QCOMPARE(q.currentRow(), 1);
    QCOMPARE(q.field(QStringLiteral("TRANS_ID")).asInt(), older);
    q.deleteRecord(q.currentRow());
    QCOMPARE(q.recordCount(), 1);
    QCOMPARE(q.currentRow(), 0);
    m_dm->trTrans.commit();
    QVERIFY(!q.isActive());
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM TRANS")), QStringLiteral("1"));
}

void TestDataModule::committingClosesDatasets()
{
    QVERIFY(start());
    m_dm->qKonto.setParam(QStringLiteral("Firma_Id"), Global.aktFirmaId());
    m_dm->qKontoRap.setParam(QStringLiteral("Firma_Id"), Global.aktFirmaId());
    QVERIFY(m_dm->OpenQry(m_dm->qKonto, QStringLiteral("Konto")));
    QVERIFY(m_dm->OpenQry(m_dm->qKontoRap, QStringLiteral("Konto")));
    m_dm->CloseIBQuery(m_dm->qKonto);
    QVERIFY(!m_dm->qKonto.isActive());
    QVERIFY(m_dm->qKontoRap.isActive());
    QVERIFY(m_dm->OpenTbl(m_dm->qKontoRap, QStringLiteral("Konto")));
    // A query that cannot be opened: the information box, and false.
    m_dm->qSP.setParam(QStringLiteral("Firma_Id"), QStringLiteral("nie liczba"));
    QVERIFY(!m_dm->OpenQry(m_dm->qSP, QStringLiteral("SP")));
    QCOMPARE(m_messages->lines(), QStringList{QStringLiteral("Informacja: Nie udało się otworzyć bazy SP.")});
}

void TestDataModule::closingCommitsOpenTransactions()
{
    QVERIFY(start());
    const int firma = Global.aktFirmaId();
    m_dm->Rach_WAL.appendRecord({{"FIRMA_ID", firma}, {"KOD_WAL", "CHF"}});
    QVERIFY(m_dm->trRach_Wal.isActive());
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM RACH_WAL")), QStringLiteral("0"));
    m_dm->Zamknij();
    QCOMPARE(one(QStringLiteral("SELECT KOD_WAL FROM RACH_WAL WHERE FIRMA_ID = %1").arg(firma)), QStringLiteral("CHF"));
}

void TestDataModule::transakcjaWczytaj()
{
    QVERIFY(start());
    const int doc = addDocument(QStringLiteral("%"), "12.5");
    TTransakcja t;
    t.Wczytaj(doc, *m_dm);
    QCOMPARE(t.TransId(), doc);
    QCOMPARE(t.Operacja(), toOdsetkiKR);
    QCOMPARE(t.Kontrahent(), QStringLiteral("Kontrahent"));
    QCOMPARE(t.NrDokum(), QStringLiteral("FV %1").arg(doc));
    QCOMPARE(t.NettoWAL(), Currency::fromRaw(125000));
    QCOMPARE(t.DataTrans(), d(2024, 3, 1));
    QCOMPARE(t.KodWAL(), QStringLiteral("EUR"));
    QVERIFY(!m_dm->trTransakcja.isActive());
    t.Wczytaj(doc + 999, *m_dm);
    QCOMPARE(t.TransId(), doc + 999);
    QCOMPARE(t.NettoWAL(), Currency());
}

QTEST_GUILESS_MAIN(TestDataModule)
#include "tst_datamodule.moc"
