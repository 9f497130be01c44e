// The rate check of a month of 10 000 documents and bank operations and
// 10 000 settlements (one in fifty with a wrong rate or rate day), with the
// tables of four currencies on the working days of three months. Prints the
// seconds of the check (reading the rows and the rates, and the rules) and
// the findings.
//
//   bench_check_rates [documents] [settlements]
#include "core/SqlLiterals.h"
#include "db/Connection.h"
#include "db/DbSession.h"
#include "db/SchemaScript.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "rates/KalendarzNbp.h"
#include "reports/KontrolaKursow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace core;

namespace {

// Four currency codes; a document's currency is picked with index i % 4.
const char *const Waluty[] = {"EUR", "USD", "GBP", "CHF"};
// Eight operation codes, picked with index i % 8; rows with "K" get an empty rate date below.
const char *const Rodzaje[] = {"S", "Z", "P", "O", "+", "-", "%", "K"};

// A made-up rate that depends only on the day and the currency, so the rows and the KURSY table
// agree unless a row is spoiled on purpose. For currency 2 the raw value is 40000 + d.days() %
// 997.
Currency kurs(Date d, int waluta)
{
    return Currency::fromRaw(30000 + 5000 * waluta + d.days() % 997);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int dokumenty = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 10000;
    const int rozliczenia = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 10000;
    QTemporaryDir dir;
    // The schema is applied through a plain connection that is closed before the session used for
    // loading and for the check opens the file.
    const QString baza = dir.filePath(QStringLiteral("kontrola.fdb"));
    {
        db::Connection c;
        c.create(baza, QStringLiteral("SYSDBA"), QString(), db::Connection::CreateOptions{true, 8192});
        db::SchemaScript::apply(c);
        c.close();
    }
    db::DbSession dm;
    dm.Polacz(baza, QStringLiteral("SYSDBA"), QString());
    // The checked month: March 2024, which Sprawdz is asked for below.
    const Date pocz = Date::fromYmd(2024, 3, 1), konc = Date::fromYmd(2024, 3, 31);
    {
        db::Transaction t(dm.Database(), db::TransactionOptions::writer());
        t.start();
        db::Statement(t, QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (1, 'Firma', 'N')")).execute();
        db::Statement wczytane(t, QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES (:Data, :Plik)"));
        db::Statement kursy(t, QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (:Id, :Data, :Wal, 1, :Kurs)"));
        int id = 1;
        // Tables are written from 60 days before March 1 to 30 days after March 31, on working
        // days only as KalendarzNbp defines them. This way every "last working day before" a March
        // date has a table. Each day gets one WCZYTANE row and four KURSY rows with consecutive
        // ids starting at 1.
        for (Date d = pocz - 60; d <= konc + 30; ++d) {
            if (!rates::KalendarzNbp::DzienRoboczy(d))
                continue;
            wczytane.setParameter(QStringLiteral("Data"), d);
            wczytane.setParameter(QStringLiteral("Plik"), QStringLiteral("a%1").arg(d.days()));
            wczytane.execute();
            for (int w = 0; w < 4; ++w) {
                kursy.setParameter(QStringLiteral("Id"), id++);
                kursy.setParameter(QStringLiteral("Data"), d);
                kursy.setParameter(QStringLiteral("Wal"), QString::fromLatin1(Waluty[w]));
                kursy.setParameter(QStringLiteral("Kurs"), kurs(d, w));
                kursy.execute();
            }
        }
        db::Statement trans(t, QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, "
                                              "NETTO_WAL, DATA_TRANS, DATA_KURS, KURS, PRZEL) VALUES (:Id, 1, :Kontrahent, :Kod, "
                                              ":Nr, :Wal, 100, :Data, :DataKursu, :Kurs, 1)"));
        // Document ids start at 100000, and the settlements refer to them as pierwszy + nr.
        const int pierwszy = 100000;
        for (int i = 0; i < dokumenty; ++i) {
            // Documents are spread over March 1 to 31 by i % 31.
            const Date data = pocz + i % 31;
            const int w = i % 4;
            const QString kod = QLatin1String(Rodzaje[i % 8]);
            // The rate day is the last working day before the document, except when i % 50 == 7 (i
            // = 7, 57, 107, ...), where it is one day earlier, which makes a wrong rate day.
            const Date dzien = rates::KalendarzNbp::OstatniRoboczyPrzed(data) - (i % 50 == 7 ? 1 : 0);
            trans.setParameter(QStringLiteral("Id"), pierwszy + i);
            trans.setParameter(QStringLiteral("Kontrahent"), QStringLiteral("Kontrahent %1").arg(i % 300));
            trans.setParameter(QStringLiteral("Kod"), kod);
            trans.setParameter(QStringLiteral("Nr"), QStringLiteral("DOK %1/03/2024").arg(i + 1));
            trans.setParameter(QStringLiteral("Wal"), QString::fromLatin1(Waluty[w]));
            trans.setParameter(QStringLiteral("Data"), data);
            // "K" rows carry an empty Date as their rate date; the others carry the day picked
            // above.
            trans.setParameter(QStringLiteral("DataKursu"), kod == QLatin1String("K") ? Date() : dzien);
            // The rate matches that day's table, except when i % 50 == 3, where it is one raw unit
            // higher, which makes a wrong rate.
            trans.setParameter(QStringLiteral("Kurs"), kurs(dzien, w) + Currency::fromRaw(i % 50 == 3 ? 1 : 0));
            trans.execute();
        }
        db::Statement rozlicz(t, QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, NR_DOKUM, DATA_ROZL, "
                                                "KOD_OPER, KOD_WAL, NETTO_WAL, DATA_KURS, KURS, PRZEL, ZAKS) VALUES (:Id, 1, "
                                                ":Trans, :Nr, :Data, :Kod, :Wal, 10, :DataKursu, :Kurs, 1, :Zaks)"));
        for (int i = 0; i < rozliczenia; ++i) {
            // The sales, purchases and loans among the documents.
            const int dok = (i / 3) * 8 + (i % 3 == 2 ? 6 : i % 3);
            // Wraps dok into the document range, and std::max keeps the modulus at 1 when there
            // are no documents. With the default 10000, which is a multiple of 8, wrapping keeps
            // dok % 8 and so keeps the code.
            const int nr = dok % std::max(1, dokumenty);
            // nr % 4 and nr % 8 repeat the currency and the code that document nr got in the loop
            // above.
            const int w = nr % 4;
            const QString kod = QLatin1String(Rodzaje[nr % 8]);
            const Date data = pocz + (nr + i) % 31;
            // The rate day moves one day later when i % 50 == 11, which makes a wrong rate day.
            const Date dzien = rates::KalendarzNbp::OstatniRoboczyPrzed(data) + (i % 50 == 11 ? 1 : 0);
            rozlicz.setParameter(QStringLiteral("Id"), 500000 + i);
            rozlicz.setParameter(QStringLiteral("Trans"), pierwszy + nr);
            rozlicz.setParameter(QStringLiteral("Nr"), QStringLiteral("WB %1").arg(i + 1));
            rozlicz.setParameter(QStringLiteral("Data"), data);
            rozlicz.setParameter(QStringLiteral("Kod"), kod);
            rozlicz.setParameter(QStringLiteral("Wal"), QString::fromLatin1(Waluty[w]));
            rozlicz.setParameter(QStringLiteral("DataKursu"), kod == QLatin1String("K") ? Date() : dzien);
            // The rate always comes from the correct working day, so in the spoiled rows only the
            // rate date is wrong.
            rozlicz.setParameter(QStringLiteral("Kurs"), kurs(rates::KalendarzNbp::OstatniRoboczyPrzed(data), w));
            // Every tenth settlement (i % 10 == 0) gets ZAKS 'T'.
            rozlicz.setParameter(QStringLiteral("Zaks"), i % 10 == 0 ? QStringLiteral("T") : QStringLiteral("N"));
            rozlicz.execute();
        }
        // All tables, documents and settlements are committed in one transaction before any timing
        // starts.
        t.commit();
    }
    // The time printed is the fastest of three runs; the findings printed come from the last run.
    double najlepszy = 1e9;
    reports::KontrolaKursow::Wynik wynik;
    for (int proba = 0; proba < 3; ++proba) {
        QElapsedTimer zegar;
        zegar.start();
        // Checks company 1 for March 2024, the month the rows were made for.
        wynik = reports::KontrolaKursow::Sprawdz(dm, 1, 2024, 3);
        najlepszy = std::min(najlepszy, zegar.nsecsElapsed() / 1e9);
    }
    std::printf("rate check of %d rows (%d documents, %d settlements), %zu findings: %.3f s (best of 3)\n",
                wynik.sprawdzone, dokumenty, rozliczenia, wynik.uchybienia.size(), najlepszy);
    dm.Zamknij();
    return 0;
}
