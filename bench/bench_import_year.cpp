// A year of the central bank's average-rate tables (250 tables of 35
// currencies) downloaded from a local HTTPS server into a new database with
// forced writes on, as the program stores real data. Prints the seconds the
// year takes and the tables per second, and where the time goes.
//
//   bench_import_year [tables] [currencies]
#include "core/MessageSink.h"
#include "db/Connection.h"
#include "db/DbSession.h"
#include "db/SchemaScript.h"
#include "db/Transaction.h"
#include "rates/ImportKursow.h"
#include "rates/NbpClient.h"
#include "rates/PobieranieKursow.h"
#include "rates/TabelaKursow.h"
#include "support/NbpTables.h"
#include "support/RecordingMessages.h"
#include "support/TestHttpsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace db;
using namespace rates;

namespace {

// The test-data folder holding the server certificate and key and the CA file.
const QString Data = QStringLiteral(DYFERON_TEST_DATA);

// Builds the rates of one table. Currency c gets a three-letter code of 'A' + c / 26, 'A' + c % 26
// and 'X', for example c = 27 gives "BBX". Its second field is 100 for every fifth currency and 1
// otherwise. Its value has a decimal comma, for example c = 3 on day 2 gives "4,1107" (1 + 3 = 4,
// and 1000 + (74 + 33) % 9000 = 1107).
QList<NbpTables::Rate> kursyTabeli(int currencies, int day)
{
    QList<NbpTables::Rate> out;
    for (int c = 0; c < currencies; ++c) {
        const QString code = QString(QChar(u'A' + c / 26)) + QChar(u'A' + c % 26) + QChar(u'X');
        out.append({QStringLiteral("waluta %1").arg(c), c % 5 == 0 ? 100 : 1, code,
                    QStringLiteral("%1,%2").arg(1 + c % 7).arg(1000 + (day * 37 + c * 11) % 9000)});
    }
    return out;
}

QString newDatabase(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    db::Connection c;
    c.create(path, QStringLiteral("SYSDBA"), QString(), db::Connection::CreateOptions{true, 8192});
    db::SchemaScript::apply(c);
    c.close();
    return path;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int tables = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 250;
    const int currencies = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 35;
    // The recorded texts are read after the download; the first must equal KoniecDopisano for the
    // run to count as successful.
    RecordingMessages messages;

    TestHttpsServer server(Data + QStringLiteral("/test-server.pem"), Data + QStringLiteral("/test-server.key"));
    QStringList names;
    QList<QByteArray> documents;
    QDate day(2024, 1, 2);
    // Table i (numbered from 1) falls on the next weekday from January 2, 2024, skipping Saturdays
    // and Sundays. Its number is zero-padded to three digits (i = 7 gives "007/A/NBP/2024"), and
    // it is served under its file name at /dane/kursy/xml/.
    for (int i = 1; i <= tables; ++i) {
        while (day.dayOfWeek() > 5)
            day = day.addDays(1);
        names.append(NbpTables::fileName(i, day));
        documents.append(NbpTables::table(QStringLiteral("%1/A/NBP/2024").arg(i, 3, 10, QLatin1Char('0')), day, kursyTabeli(currencies, i)));
        server.serve(QStringLiteral("/dane/kursy/xml/") + names.last() + QStringLiteral(".xml"), documents.last());
        day = day.addDays(1);
    }
    // The directory listing names every served table, which lets the download find them.
    server.serve(QStringLiteral("/dane/kursy/xml/dir.txt"), NbpTables::directory(names, true));
    QTemporaryDir dir;

    // The whole download, as the window runs it.
    db::DbSession dm;
    dm.Polacz(newDatabase(dir, QStringLiteral("rok.fdb")), QStringLiteral("SYSDBA"), QString());
    // Points the client at the local server and trusts the test CA, so the real download path runs
    // unchanged.
    NbpKonfig konfig;
    konfig.serwer = QStringLiteral("127.0.0.1");
    konfig.port = server.port();
    konfig.ca = Data + QStringLiteral("/test-ca.pem");
    PobieranieKursow pobieranie(dm, konfig, core::MessageSink::program());
    QElapsedTimer timer;
    timer.start();
    const bool ok = pobieranie.WczytajKursy();
    const double year = timer.nsecsElapsed() / 1e9;
    if (!ok || messages.texts().value(0) != PobieranieKursow::KoniecDopisano) {
        std::fprintf(stderr, "the download failed: %s\n", qPrintable(messages.texts().join(QLatin1Char('\n'))));
        return 1;
    }

    // Where the time goes: the same year fetched only, read only, stored only.
    NbpClient client(konfig);
    timer.restart();
    // Fetching alone: one request per table, in order, with no parsing or storing.
    for (const QString &n : names)
        client.get(QStringLiteral("/dane/kursy/xml/") + n + QStringLiteral(".xml"));
    const double fetch = timer.nsecsElapsed() / 1e9;
    timer.restart();
    // Parsing alone, from the documents already held in memory, so no network time is included.
    for (int i = 0; i < documents.size(); ++i)
        TabelaKursow::Wczytaj(documents[i], names[i]);
    const double parse = timer.nsecsElapsed() / 1e9;

    db::DbSession dm2;
    // A second, empty database, so the storing time does not depend on rows left by the full
    // download.
    dm2.Polacz(newDatabase(dir, QStringLiteral("zapis.fdb")), QStringLiteral("SYSDBA"), QString());
    timer.restart();
    // The cost of one NextId is averaged over 2000 calls.
    for (int i = 0; i < 2000; ++i)
        dm2.NextId();
    const double perId = timer.nsecsElapsed() / 1e9 / 2000;
    // All tables are stored in this single transaction and committed once, which separates the
    // cost of writing rates from the cost of committing.
    db::Transaction t(dm2.Database());
    t.start();
    ImportKursow import(dm2, t);
    timer.restart();
    for (int i = 0; i < documents.size(); ++i)
        import.DopiszKursy(documents[i], names[i]);
    const double store = timer.nsecsElapsed() / 1e9;
    t.commit();

    // The floor the per-table durability costs: one small write committed per table.
    timer.restart();
    // The same transaction object is reused, with one start and commit per table. The update
    // writes the same value back, so only the cost of a commit with forced writes remains.
    for (int i = 0; i < tables; ++i) {
        t.start();
        db::Statement(t, QStringLiteral("UPDATE GENER SET NEXT_ID = NEXT_ID"), db::Statement::Parameters::None).execute();
        t.commit();
    }
    const double commits = timer.nsecsElapsed() / 1e9;

    const int rows = tables * currencies;
    std::printf("tables: %d, currencies: %d, rates: %d (forced writes on)\n", tables, currencies, rows);
    std::printf("year download: %.2f s per year, %.1f tables/s\n", year, tables / year);
    std::printf("  fetching only: %.2f s\n", fetch);
    std::printf("  reading XML only: %.2f s\n", parse);
    std::printf("  storing only, in one transaction: %.2f s (%.3f ms per rate)\n", store, store * 1000 / rows);
    std::printf("  one commit per table only: %.2f s (%.2f ms each)\n", commits, commits * 1000 / tables);
    std::printf("  NextId alone: %.2f ms\n", perId * 1000);
    return 0;
}
