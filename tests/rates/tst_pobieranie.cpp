/*
 * Drives the downloader end to end: it fetches a directory of table file names over HTTPS from a
 * local test server, picks the entries to import, downloads each table and stores it through the
 * database session. It reports through messages the tests read back from RecordingMessages and
 * through its own signals. Each test starts with a fresh recorder, temporary database, connected
 * session and listening server, and download() builds a downloader aimed at that server. The tests
 * pin down which entries are fetched, that each table is stored on its own so a failure keeps the
 * earlier ones, and how each failure is reported.
 */
#include "core/AppError.h"
#include "core/ConversionError.h"
#include "core/MessageSink.h"
#include "db/DbSession.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "rates/KursyNbp.h"
#include "rates/PobieranieKursow.h"
#include "support/NbpTables.h"
#include "support/RecordingMessages.h"
#include "support/TempDatabase.h"
#include "support/TestHttpsServer.h"

#include <QTest>
#include <memory>

using namespace core;
using namespace db;
using namespace rates;

namespace {

const QString Data = QStringLiteral(DYFERON_TEST_DATA);
// Directory path the downloader requests when no archive year is set.
const QString Dir = QStringLiteral("/dane/kursy/xml/dir.txt");
// Five working days of January 2024: 1 January is a holiday and the 6th and 7th fall on a weekend,
// so the fifth table is dated Monday the 8th.
const QList<QDate> Days = {QDate(2024, 1, 2), QDate(2024, 1, 3), QDate(2024, 1, 4), QDate(2024, 1, 5), QDate(2024, 1, 8)};

QString tablePath(const QString &name)
{
    return QStringLiteral("/dane/kursy/xml/") + name + QStringLiteral(".xml");
}

} // namespace

class TestPobieranie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newYearImported();
    void secondRunFindsNothing();
    void onlyNewAverageTablesFetched();
    void tableOfKnownRatesRecordedWithoutAddition();
    void refusedTableStopsTheRun();
    void directoryLineEnds_data();
    void directoryLineEnds();
    void unknownCertificateAuthorityRefused();
    void timeOutReported();
    void unreadableTableStopsWithItsError();
    void entryWithLettersForDateStops();
    void directoryUnavailable();
    void archiveBefore2018FetchesOnlyDirectory();
    void laterRunOfSameSessionReportsEarlierAdditions();

private:
    // Serves the five January tables (and their directory, with extra entries).
    QStringList serveYear();
    std::unique_ptr<PobieranieKursow> download(const QString &caFile = {});
    QString one(const QString &sql);

    std::unique_ptr<RecordingMessages> m_messages;
    std::unique_ptr<TempDatabase> m_db;
    std::unique_ptr<db::DbSession> m_dm;
    std::unique_ptr<TestHttpsServer> m_server;
};

void TestPobieranie::init()
{
    m_messages = std::make_unique<RecordingMessages>();
    m_db = std::make_unique<TempDatabase>();
    m_dm = std::make_unique<db::DbSession>();
    m_dm->Polacz(m_db->name(), TempDatabase::User, TempDatabase::Password);
    m_server = std::make_unique<TestHttpsServer>(Data + QStringLiteral("/test-server.pem"), Data + QStringLiteral("/test-server.key"));
    QVERIFY(m_server->isListening());
}

void TestPobieranie::cleanup()
{
    m_server.reset();
    m_dm.reset();
    m_db.reset();
    m_messages.reset();
}

QString TestPobieranie::one(const QString &sql)
{
    return m_db->one(sql);
}

std::unique_ptr<PobieranieKursow> TestPobieranie::download(const QString &caFile)
{
    NbpKonfig k;
    k.serwer = QStringLiteral("127.0.0.1");
    k.port = m_server->port();
    // An empty argument selects test-ca.pem from the test data directory, under which the test
    // server's certificate is accepted.
    k.ca = caFile.isEmpty() ? Data + QStringLiteral("/test-ca.pem") : caFile;
    auto p = std::make_unique<PobieranieKursow>(*m_dm, k, MessageSink::program());
    // Two seconds per request keeps a hanging server from stalling a test for long;
    // timeOutReported shortens it further.
    p->setTimeout(2000);
    return p;
}

QStringList TestPobieranie::serveYear()
{
    QStringList names;
    for (int i = 0; i < Days.size(); ++i) {
        const QString name = NbpTables::fileName(i + 1, Days[i]);
        names.append(name);
        // Table numbers are zero-padded to three digits, so index 0 gives 001/A/NBP/2024, and each
        // table's rates vary with its index.
        m_server->serve(tablePath(name), NbpTables::table(QStringLiteral("%1/A/NBP/2024").arg(i + 1, 3, 10, QLatin1Char('0')),
                                                          Days[i], NbpTables::usualRates(i)));
    }
    QStringList dir = names;
    // Entries of other table letters are mixed in but never served, so the directory reads first,
    // c entry, second, h entry, then the other three; the count of six requests in newYearImported
    // shows they are skipped.
    dir.insert(1, NbpTables::fileName(1, Days[0], QLatin1Char('c')));
    dir.insert(3, NbpTables::fileName(1, Days[1], QLatin1Char('h')));
    m_server->serve(Dir, NbpTables::directory(dir));
    return names;
}

void TestPobieranie::newYearImported()
{
    const QStringList names = serveYear();
    auto p = download();
    QStringList lines;
    int lastDone = -1, lastTotal = -1;
    connect(p.get(), &PobieranieKursow::tabelaWczytana, this, [&](const QString &l) { lines.append(l); });
    // Progress arrives as done and total; only the last pair is kept.
    connect(p.get(), &PobieranieKursow::postep, this, [&](int done, int total) {
        lastDone = done;
        lastTotal = total;
    });
    QVERIFY(p->WczytajKursy());
    QCOMPARE(m_messages->lines(), QStringList{QStringLiteral("Informacja: Wczytywanie kursów zakończone!")});
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.first(), QStringLiteral("001/A/NBP/2024 z 02-01-2024"));
    QCOMPARE(p->WczytaneTabele(), lines);
    // The final progress is 5 of 5, so entries of other tables do not count toward the total.
    QCOMPARE(lastDone, 5);
    QCOMPARE(lastTotal, 5);
    QVERIFY(p->BylDopis());
    QVERIFY(p->MoznaZamknac());
    // Five tables of four rates each.
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringLiteral("20"));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM WCZYTANE")), QStringLiteral("5"));
    QCOMPARE(one(QStringLiteral("SELECT DATA_PUBL FROM WCZYTANE WHERE PLIK_XML = '%1'").arg(names[4])),
             QStringLiteral("2024-01-08"));
    QCOMPARE(KursyNbp(*m_dm).OstatniaPubl(), Date::fromYmd(2024, 1, 8));
    // Only the directory and the five average-rate tables were asked for.
    QCOMPARE(m_server->requests().size(), 6);
    QCOMPARE(m_server->requests().first(), Dir);
}

void TestPobieranie::secondRunFindsNothing()
{
    serveYear();
    QVERIFY(download()->WczytajKursy());
    m_server->clearRequests();
    m_messages->clear();
    auto p = download();
    QVERIFY(p->WczytajKursy());
    // The second run reads only the directory, since all five tables are already recorded in
    // WCZYTANE.
    QCOMPARE(m_server->requests(), QStringList{Dir});
    QCOMPARE(m_messages->lines(),
             QStringList{QStringLiteral("Informacja: Operacja zakończona - nie znaleziono nowszych danych.")});
    QVERIFY(!p->BylDopis());
}

void TestPobieranie::onlyNewAverageTablesFetched()
{
    const QString good = NbpTables::fileName(7, QDate(2024, 1, 10));
    m_server->serve(tablePath(good), NbpTables::table(QStringLiteral("007/A/NBP/2024"), QDate(2024, 1, 10), NbpTables::usualRates()));
    // Shows the entry filter: only lower-case a entries of exactly eleven characters dated 2018 or
    // later are fetched, surrounding blanks are trimmed, and a repeated name is fetched once.
    const QStringList dir = {
        QStringLiteral("A007z240110"),                       // capital A
        QStringLiteral("b007z240110"),                       // another table
        QStringLiteral("a007z24011"),                        // ten characters
        QStringLiteral("a007z2401100"),                      // twelve
        NbpTables::fileName(250, QDate(2017, 12, 29)),       // before 2018
        QStringLiteral("  ") + good + QStringLiteral("\t"),  // blanks around
        good,                                                // twice
    };
    m_server->serve(Dir, NbpTables::directory(dir));
    QVERIFY(download()->WczytajKursy());
    QCOMPARE(m_server->requests(), (QStringList{Dir, tablePath(good)}));
}

void TestPobieranie::tableOfKnownRatesRecordedWithoutAddition()
{
    const QString first = NbpTables::fileName(1, Days[0]);
    // A different file name for the same day and the same rates.
    const QString again = QStringLiteral("a901z240102");
    const QByteArray table = NbpTables::table(QStringLiteral("001/A/NBP/2024"), Days[0], NbpTables::usualRates());
    m_server->serve(tablePath(first), table);
    m_server->serve(Dir, NbpTables::directory({first}));
    QVERIFY(download()->WczytajKursy());
    m_server->serve(tablePath(again), table);
    m_server->serve(Dir, NbpTables::directory({first, again}));
    m_messages->clear();
    auto p = download();
    QVERIFY(p->WczytajKursy());
    // The second table is still listed and recorded in WCZYTANE, yet it adds no rates, so BylDopis
    // stays false and the no-new-data message is given.
    QVERIFY(!p->BylDopis());
    QCOMPARE(p->WczytaneTabele().size(), 1);
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM WCZYTANE WHERE PLIK_XML = '%1'").arg(again)), QStringLiteral("1"));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringLiteral("4"));
    QCOMPARE(m_messages->texts(), QStringList{QStringLiteral("Operacja zakończona - nie znaleziono nowszych danych.")});
}

void TestPobieranie::refusedTableStopsTheRun()
{
    const QStringList names = serveYear();
    // The third table is no longer on the server, so its download is refused.
    m_server->remove(tablePath(names[2]));
    auto p = download();
    QVERIFY(!p->WczytajKursy());
    QCOMPARE(m_messages->messages().size(), 1);
    QCOMPARE(m_messages->messages().first().kind, MessageKind::Blad);
    QVERIFY2(m_messages->texts().first().startsWith(QStringLiteral("Nie udało się pobrać pliku.")),
             qPrintable(m_messages->texts().first()));
    // Tables before the failure stay stored: two records and eight rates.
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM WCZYTANE")), QStringLiteral("2"));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringLiteral("8"));
    QVERIFY(p->MoznaZamknac());
    // The rest was never looked at.
    QCOMPARE(m_server->count(tablePath(names[3])), 0);

    // The next run starts with the third table.
    serveYear();
    m_server->clearRequests();
    m_messages->clear();
    QVERIFY(download()->WczytajKursy());
    // Request 0 is the directory; request 1 being the third table shows the run resumes where the
    // last one stopped.
    QCOMPARE(m_server->requests().value(1), tablePath(names[2]));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM WCZYTANE")), QStringLiteral("5"));
}

void TestPobieranie::directoryLineEnds_data()
{
    QTest::addColumn<QString>("lineEnd");
    QTest::addColumn<bool>("bom");
    QTest::newRow("byte-order mark and CR LF") << "\r\n" << true;
    QTest::newRow("LF") << "\n" << false;
    QTest::newRow("CR alone") << "\r" << false;
}

void TestPobieranie::directoryLineEnds()
{
    QFETCH(QString, lineEnd);
    QFETCH(bool, bom);
    const QStringList names = serveYear();
    // The directory is replaced by just the five names, joined by the given line end and
    // optionally preceded by a UTF-8 byte-order mark.
    m_server->serve(Dir, (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + names.join(lineEnd).toLatin1());
    QVERIFY(download()->WczytajKursy());
    QCOMPARE(m_messages->texts().value(0), PobieranieKursow::KoniecDopisano);
    // A single fetch of the first table shows that neither the mark nor a stray line-end character
    // ended up in its name.
    QCOMPARE(m_server->count(tablePath(names[0])), 1);
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM WCZYTANE")), QStringLiteral("5"));
}

void TestPobieranie::unknownCertificateAuthorityRefused()
{
    serveYear();
    m_server.reset();
    // The replacement server presents a certificate the configured test CA does not accept, so the
    // very first request fails.
    m_server = std::make_unique<TestHttpsServer>(Data + QStringLiteral("/obcy-server.pem"), Data + QStringLiteral("/obcy-server.key"));
    serveYear();
    auto p = download();
    QVERIFY(!p->WczytajKursy());
    QCOMPARE(m_messages->messages().size(), 1);
    QCOMPARE(m_messages->messages().first().kind, MessageKind::Blad);
    // The message starts with the general text and two CR characters, followed by the detail.
    QVERIFY2(m_messages->texts().first().startsWith(QStringLiteral("Nie udało się pobrać danych!\r\r")),
             qPrintable(m_messages->texts().first()));
    QVERIFY(m_messages->texts().first().contains(QStringLiteral("certyfikatu")));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringLiteral("0"));
}

void TestPobieranie::timeOutReported()
{
    const QStringList names = serveYear();
    m_server->hang(tablePath(names[1]));
    auto p = download();
    // Shorter than the default two seconds, so the hang is reported within a second.
    p->setTimeout(1000);
    QVERIFY(!p->WczytajKursy());
    QCOMPARE(m_messages->messages().size(), 1);
    QVERIFY2(m_messages->texts().first().startsWith(QStringLiteral("Nie udało się pobrać pliku.\r\r")),
             qPrintable(m_messages->texts().first()));
    QVERIFY(m_messages->texts().first().contains(QStringLiteral("nie odpowiedział")));
    // The first table, fetched before the hang, remains recorded.
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM WCZYTANE")), QStringLiteral("1"));
}

void TestPobieranie::unreadableTableStopsWithItsError()
{
    const QStringList names = serveYear();
    // A table cut off mid-element, which cannot be parsed.
    m_server->serve(tablePath(names[1]), QByteArray("<tabela_kursow><data_publikacji>2024-01-03</data_publikacji><pozycja>"));
    auto p = download();
    try {
        p->WczytajKursy();
        QFAIL("the run went on");
    } catch (const AppError &e) {
        // The AppError's text starts with the file name of the table that failed.
        QVERIFY2(e.message().startsWith(QStringLiteral("Tabela kursów %1 nie została wczytana").arg(names[1])),
                 qPrintable(e.message()));
    }
    // No final message; the table before stays, nothing of the broken one.
    QVERIFY(m_messages->messages().isEmpty());
    QVERIFY(p->MoznaZamknac());
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringLiteral("4"));
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM WCZYTANE")), QStringLiteral("1"));
}

void TestPobieranie::entryWithLettersForDateStops()
{
    const QStringList names = serveYear();
    m_server->serve(Dir, NbpTables::directory({names[0], QStringLiteral("a002z24ab03"), names[1]}));
    auto p = download();
    // A date part with letters throws ConversionError out of the run, after the first entry has
    // already been stored.
    QVERIFY_THROWS_EXCEPTION(ConversionError, p->WczytajKursy());
    QVERIFY(m_messages->messages().isEmpty());
    QCOMPARE(one(QStringLiteral("SELECT COUNT(*) FROM WCZYTANE")), QStringLiteral("1"));
    QVERIFY(p->MoznaZamknac());
}

void TestPobieranie::directoryUnavailable()
{
    auto p = download();
    QVERIFY(!p->WczytajKursy());
    QCOMPARE(m_messages->messages().size(), 1);
    QVERIFY(m_messages->texts().first().startsWith(QStringLiteral("Nie udało się pobrać danych!")));
    // Nothing is served, so the directory request gets 404, and that status appears in the
    // message.
    QVERIFY2(m_messages->texts().first().contains(QStringLiteral("404")), qPrintable(m_messages->texts().first()));
}

void TestPobieranie::archiveBefore2018FetchesOnlyDirectory()
{
    const QString archive = QStringLiteral("/dane/kursy/xml/dir2017.txt");
    m_server->serve(archive, NbpTables::directory({NbpTables::fileName(1, QDate(2017, 1, 2)),
                                                    NbpTables::fileName(250, QDate(2017, 12, 29))}));
    auto p = download();
    // Archiwum switches to that year's own directory file; all its entries are dated before 2018,
    // so none is fetched.
    p->Archiwum(2017);
    QCOMPARE(p->NazwaPlikuDir(), archive);
    QVERIFY(p->WczytajKursy());
    QCOMPARE(m_server->requests(), QStringList{archive});
    QCOMPARE(m_messages->texts(), QStringList{QStringLiteral("Operacja zakończona - nie znaleziono nowszych danych.")});
}

void TestPobieranie::laterRunOfSameSessionReportsEarlierAdditions()
{
    serveYear();
    auto p = download();
    QVERIFY(p->WczytajKursy());
    // A second run on the same object finds nothing new yet repeats the completion message,
    // because the first run's additions still count for this session.
    QVERIFY(p->WczytajKursy());
    QCOMPARE(m_messages->texts(), (QStringList{QStringLiteral("Wczytywanie kursów zakończone!"),
                                               QStringLiteral("Wczytywanie kursów zakończone!")}));
    // A new session starts afresh.
    p->Execute();
    m_messages->clear();
    // After Execute() the earlier additions no longer count, so the same run now reports nothing
    // new.
    QVERIFY(p->WczytajKursy());
    QCOMPARE(m_messages->texts(), QStringList{QStringLiteral("Operacja zakończona - nie znaleziono nowszych danych.")});
}

QTEST_GUILESS_MAIN(TestPobieranie)
#include "tst_pobieranie.moc"

