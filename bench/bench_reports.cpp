// The month's general report of settlement differences with 5 000 rows
// (some 500 pages) laid out and written as a PDF file. Prints the seconds of
// the layout and of the PDF, and the pages.
//
//   bench_reports [rows]
#include "db/Connection.h"
#include "db/DbSession.h"
#include "db/SchemaScript.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "documents/ListyDokumentow.h"
#include "reports/RaportyRoznic.h"
#include "reports/ZapisPdf.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The offscreen platform lets the benchmark run without a display, and a platform already
    // chosen in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A non-numeric argument gives 0 from toInt, so the report is then built over no rows.
    const int wiersze = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 5000;
    // The database and the PDF both live in this temporary directory, which is removed with them
    // when dir goes out of scope.
    QTemporaryDir dir;
    const QString baza = dir.filePath(QStringLiteral("raporty.fdb"));
    {
        db::Connection c;
        // The database is created, given its schema and closed before the session opens it.
        c.create(baza, QStringLiteral("SYSDBA"), QString(), db::Connection::CreateOptions{true, 8192});
        db::SchemaScript::apply(c);
        c.close();
    }
    db::DbSession dm;
    dm.Polacz(baza, QStringLiteral("SYSDBA"), QString());
    {
        db::Transaction t(dm.Database(), db::TransactionOptions::writer());
        t.start();
        db::Statement rr(t, QStringLiteral(
                                "INSERT INTO RR (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, "
                                "VAT_WAL, DATA_TRANS_A, DATA_TRANS_B, KURS_A, KURS_B, NETTO_PLN_A, NETTO_PLN_B, VAT_PLN_A, "
                                "VAT_PLN_B, NETTO_PLUS, NETTO_MINUS, VAT_PLUS, VAT_MINUS) VALUES (:Id, 1, :Id, :Kontrahent, 'S', "
                                ":Nr, 'EUR', 1234.5, 283.94, '2024-02-10', :Data, 4.3215, 4.3310, 5334.89, 5346.62, 1227.05, "
                                "1229.75, 11.73, NULL, 2.70, NULL)"));
        // Every row shares the same amounts, currency and first date, so only the id, the
        // counterparty, the number and the second date vary.
        for (int i = 0; i < wiersze; ++i) {
            rr.setParameter(QStringLiteral("Id"), i + 1);
            // Names repeat every 300 rows (i % 300), so 5 000 rows share 300 counterparties.
            rr.setParameter(QStringLiteral("Kontrahent"), QStringLiteral("Zakład Usługowy „Kontrahent” nr %1").arg(i % 300));
            rr.setParameter(QStringLiteral("Nr"), QStringLiteral("FV %1/03/2024").arg(i + 1));
            // The day runs 1 to 31 and is always valid for March: row 40 gives 1 + 40 % 31 = day
            // 10.
            rr.setParameter(QStringLiteral("Data"), core::Date::fromYmd(2024, 3, 1 + i % 31));
            rr.execute();
        }
        t.commit();
    }
    documents::ListyDokumentow listy(dm);
    // The list is opened for company 1 and March 2024, the company id and month the rows were
    // inserted with.
    listy.OtworzRR(1, 2024, 3);
    QElapsedTimer zegar;
    zegar.start();
    const reports::DokumentRaportu d = reports::RaportyRoznic::RR_GeneralReport(listy.qRR, QStringLiteral("Firma"));
    // Only the layout is timed here; nanoseconds over 1e9 give seconds.
    const double uklad = zegar.nsecsElapsed() / 1e9;
    zegar.restart();
    const QString pdf = dir.filePath(QStringLiteral("rr.pdf"));
    reports::ZapisPdf::zapisz(d, pdf);
    const double zapis = zegar.nsecsElapsed() / 1e9;
    // The row count comes from the opened list, not from the argument, so it shows the rows the
    // report actually read.
    std::printf("general RR report, %d rows, %zu pages: %.2f s (layout %.2f s, PDF %.2f s, %.1f MB)\n", listy.qRR.recordCount(),
                d.strony.size(), uklad + zapis, uklad, zapis, QFileInfo(pdf).size() / 1e6);
    // The list is closed before the session that it reads through.
    listy.Zamknij();
    dm.Zamknij();
    return 0;
}
