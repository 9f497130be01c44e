/*
 * Runs the command-line tool as a child process against a temporary database and an HTTPS test
 * server held in this process, then checks its output, exit code and what it stored. Each test
 * writes an INI file naming the database, the server's port and the CA file, serves tables and
 * their year directory, and starts the tool with that file. Stored results are read back through a
 * fresh connection in a read-only committed transaction.
 */
#include "db/Statement.h"
#include "db/Transaction.h"
#include "support/NbpTables.h"
#include "support/TempDatabase.h"
#include "support/TestHttpsServer.h"

#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace db;

namespace {

// Test data directory holding the CA, server certificate and key files, taken from a compile-time
// macro.
const QString Data = QStringLiteral(DYFERON_TEST_DATA);

// A configuration naming the database and the test server with its CA.
QString writeIni(const QString &path, const TempDatabase &database, const TestHttpsServer &server)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("[Baza]\nPlik=%1\n[NBP]\nSerwer=127.0.0.1\nPort=%2\nCA=%3/test-ca.pem\n")
                .arg(database.name())
                .arg(server.port())
                .arg(Data)
                .toUtf8());
    return path;
}

} // namespace

// dyferon-admin import-rates: the nightly import without a window. The
// server lives in this process, so the tool runs while this event loop turns.
class TestImportRates : public QObject
{
    Q_OBJECT

private slots:
    void importsAndReports();
    void failureIsNonZero();
    void requestToEndStopsBetweenTables();

private:
    struct Run
    {
        // Stays -1 unless the tool ended normally by itself, so a timeout or crash never looks
        // like a real exit code.
        int code = -1;
        QString out, err;
    };
    Run run(const QStringList &arguments);
};

TestImportRates::Run TestImportRates::run(const QStringList &arguments)
{
    QProcess p;
    QEventLoop loop;
    // Quitting the loop on finish, or after 60 seconds below, keeps the in-process server
    // answering while the tool runs yet bounds the wait.
    connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    p.start(QStringLiteral(DYFERON_ADMIN_PATH), arguments);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    Run r;
    // The exit code counts only for a normal exit; a tool still running after the timeout, or one
    // killed by a signal, yields -1.
    r.code = p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    // A tool still running when the wait ran out is killed so it does not outlive the test.
    if (p.state() != QProcess::NotRunning)
        p.kill();
    return r;
}

void TestImportRates::importsAndReports()
{
    TempDatabase database;
    TestHttpsServer server(Data + QStringLiteral("/test-server.pem"), Data + QStringLiteral("/test-server.key"));
    QStringList names;
    for (int i = 1; i <= 2; ++i) {
        const QDate day(2023, 3, i + 1);
        // Two tables, numbers 41 and 42, published on 2 and 3 March 2023; their names go into the
        // year directory served below.
        names.append(NbpTables::fileName(i + 40, day));
        server.serve(QStringLiteral("/dane/kursy/xml/") + names.last() + QStringLiteral(".xml"),
                     NbpTables::table(QStringLiteral("0%1/A/NBP/2023").arg(i + 40), day, NbpTables::usualRates(i), i == 2));
    }
    // With --year 2023 the tool reads this year-specific directory file.
    server.serve(QStringLiteral("/dane/kursy/xml/dir2023.txt"), NbpTables::directory(names));
    QTemporaryDir dir;
    const QString ini = writeIni(dir.filePath(QStringLiteral("nocny.ini")), database, server);

    Run r = run({QStringLiteral("import-rates"), QStringLiteral("--config"), ini, QStringLiteral("--year"), QStringLiteral("2023")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // Each stored table prints its number and date on its own line, followed by the completion
    // message.
    QCOMPARE(r.out, QStringLiteral("041/A/NBP/2023 z 02-03-2023\n042/A/NBP/2023 z 03-03-2023\nWczytywanie kursów zakończone!\n"));
    // A second run over the same data finds both tables already recorded, prints only the
    // no-new-data message and still exits with 0.
    r = run({QStringLiteral("import-rates"), QStringLiteral("--config"), ini, QStringLiteral("--year"), QStringLiteral("2023")});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("Operacja zakończona - nie znaleziono nowszych danych.\n"));

    auto c = database.connect();
    db::Transaction t(*c, db::TransactionOptions::readOnlyCommitted());
    t.start();
    db::Statement s(t, QStringLiteral("SELECT COUNT(*) FROM KURSY"));
    s.execute();
    QVERIFY(s.fetch());
    // Two tables of four rates each.
    QCOMPARE(s.value(0).asInt(), 8);
    s.close();
    t.commit();
}

void TestImportRates::failureIsNonZero()
{
    TempDatabase database;
    TestHttpsServer server(Data + QStringLiteral("/test-server.pem"), Data + QStringLiteral("/test-server.key"));
    QTemporaryDir dir;
    const QString ini = writeIni(dir.filePath(QStringLiteral("Dyferon.ini")), database, server);
    // No directory on the server.
    Run r = run({QStringLiteral("import-rates"), QStringLiteral("--config"), ini});
    // A failed directory download exits with 1, writes the error to standard error and prints
    // nothing to standard output.
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("Nie udało się pobrać danych!")), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    // No configuration at all.
    r = run({QStringLiteral("import-rates"), QStringLiteral("--config"), dir.filePath(QStringLiteral("brak.ini"))});
    // A missing configuration file also ends with exit code 1.
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("Brak pliku konfiguracyjnego")), qPrintable(r.err));
}

void TestImportRates::requestToEndStopsBetweenTables()
{
    TempDatabase database;
    TestHttpsServer server(Data + QStringLiteral("/test-server.pem"), Data + QStringLiteral("/test-server.key"));
    QStringList names;
    for (int i = 1; i <= 3; ++i) {
        const QDate day(2023, 3, i + 1);
        names.append(NbpTables::fileName(i + 40, day));
        server.serve(QStringLiteral("/dane/kursy/xml/") + names.last() + QStringLiteral(".xml"),
                     NbpTables::table(QStringLiteral("0%1/A/NBP/2023").arg(i + 40), day, NbpTables::usualRates(i)));
    }
    // The second table never comes: the tool is told to end while it waits.
    const QString second = QStringLiteral("/dane/kursy/xml/") + names[1] + QStringLiteral(".xml");
    // The server accepts the request for the second table but never answers it, holding the tool
    // mid-download.
    server.hang(second);
    server.serve(QStringLiteral("/dane/kursy/xml/dir2023.txt"), NbpTables::directory(names));
    QTemporaryDir dir;
    const QString ini = writeIni(dir.filePath(QStringLiteral("nocny.ini")), database, server);

    QProcess p;
    QEventLoop loop;
    connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    // Every 20 ms, once the second table has been requested and the tool is still running, it gets
    // SIGTERM; the timer then stops so the signal is sent only once.
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (server.count(second) > 0 && p.state() == QProcess::Running) {
            ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
            poll.stop();
        }
    });
    poll.start(20);
    p.start(QStringLiteral(DYFERON_ADMIN_PATH),
            {QStringLiteral("import-rates"), QStringLiteral("--config"), ini, QStringLiteral("--year"), QStringLiteral("2023")});
    // Upper bound so a tool that ignores the signal cannot hang the test.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    QCOMPARE(p.state(), QProcess::NotRunning);
    // NormalExit with code 1 shows the tool handled SIGTERM and ended by itself rather than being
    // killed by it.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("Pobieranie kursów przerwane: program kończy pracę.")), qPrintable(err));
    // Only the first table, finished before the signal, was reported.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("041/A/NBP/2023 z 02-03-2023\n"));
    // The first table is stored whole, the interrupted one not at all.
    auto c = database.connect();
    db::Transaction t(*c, db::TransactionOptions::readOnlyCommitted());
    t.start();
    // RDB$DATABASE is Firebird's one-row system table, so both counts come back in a single row.
    db::Statement s(t, QStringLiteral("SELECT (SELECT COUNT(*) FROM KURSY), (SELECT COUNT(*) FROM WCZYTANE) FROM RDB$DATABASE"));
    s.execute();
    QVERIFY(s.fetch());
    QCOMPARE(s.value(0).asInt(), 4);
    QCOMPARE(s.value(1).asInt(), 1);
    s.close();
    t.commit();
}

QTEST_GUILESS_MAIN(TestImportRates)
#include "tst_importrates.moc"

