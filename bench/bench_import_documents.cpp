// The batch entry of a file of 10 000 lines (sales, purchases, bank
// operations, loans, settlements and repayments of them, half with the
// central bank's proposed rate) into a new database with forced writes on.
// Prints the seconds and the lines per second.
//
//   bench_import_documents [lines]
#include "db/Connection.h"
#include "db/DbSession.h"
#include "db/SchemaScript.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "entry/ImportDokumentow.h"
#include "rates/KursyNbp.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Three currencies, indexed the same way in the rate tables and in the file lines.
const char *Waluty[] = {"EUR", "USD", "CHF"};

QString newDatabase(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("import.fdb"));
    db::Connection c;
    c.create(path, QStringLiteral("SYSDBA"), QString(), db::Connection::CreateOptions{true, 8192});
    db::SchemaScript::apply(c);
    c.close();
    return path;
}

// The company with its accounts, and a year of rate tables.
void przygotuj(db::DbSession &dm)
{
    // One transaction holds the company, an account row per currency, and three KURSY rows plus
    // one WCZYTANE row for every weekday of 2024 from January 2. Weekends are skipped by
    // dayOfWeek() > 5, while holidays are not skipped. KURSY ids start at 1000.
    db::Transaction t(dm.Database(), db::TransactionOptions::writer());
    t.start();
    db::Statement(t, QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (1, 'Firma', 'N')")).execute();
    for (const char *w : Waluty)
        db::Statement(t, QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (1, '%1')").arg(QLatin1String(w)))
            .execute();
    db::Statement kurs(t, QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (:Id, :Data, :Wal, 1, :Kurs)"));
    db::Statement wczytane(t, QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES (:Data, :Plik)"));
    int id = 1000;
    for (QDate dzien(2024, 1, 2); dzien.year() == 2024; dzien = dzien.addDays(1)) {
        if (dzien.dayOfWeek() > 5)
            continue;
        for (int w = 0; w < 3; ++w) {
            kurs.setParameter(QStringLiteral("Id"), id++);
            kurs.setParameter(QStringLiteral("Data"), core::Date::fromQDate(dzien));
            kurs.setParameter(QStringLiteral("Wal"), QString::fromLatin1(Waluty[w]));
            // For example, USD (w = 1) on January 2 (day 2 of the year) gets raw 40000 + 3000 + 6
            // = 43006.
            kurs.setParameter(QStringLiteral("Kurs"), core::Currency::fromRaw(40000 + w * 3000 + dzien.dayOfYear() * 3));
            kurs.execute();
        }
        wczytane.setParameter(QStringLiteral("Data"), core::Date::fromQDate(dzien));
        // The file name is a literal 'a' followed by yyMMdd, for example a240102.
        wczytane.setParameter(QStringLiteral("Plik"), dzien.toString(QStringLiteral("'a'yyMMdd")));
        wczytane.execute();
    }
    // Sets the stored NEXT_ID to 100000, above the KURSY ids from 1000 written in this
    // transaction.
    db::Statement(t, QStringLiteral("UPDATE GENER SET NEXT_ID = 100000")).execute();
    t.commit();
}

// Builds a semicolon-separated file whose header names the twelve columns. The loop runs until the
// list holds more than linie data lines. Cases 0 to 4 add two lines at once, so the list can
// overshoot and is cut back to the header plus linie lines. For linie = 1: i = 0 adds a sale and
// its settlement, and the settlement is dropped.
QByteArray plik(int linie)
{
    QStringList w{QStringLiteral("rodzaj;waluta;kontrahent;numer;data;netto;vat;kurs;data_kursu;dokument;wplata;bez_roznic")};
    const char *bankowe[] = {"P", "O", "+", "-", "%"};
    int i = 0;
    while (w.size() <= linie) {
        // Dates cycle over 300 days from January 10.
        const QDate data = QDate(2024, 1, 10).addDays(i % 300);
        // Document dates use dd-MM-yyyy and payment dates use yyyy-MM-dd, so both formats occur in
        // one file.
        const QString dzien = data.toString(QStringLiteral("dd-MM-yyyy"));
        const QString zaplata = data.addDays(12).toString(QStringLiteral("yyyy-MM-dd"));
        const QString wal = QLatin1String(Waluty[i % 3]);
        // Half of the lines take the proposal (an empty rate).
        const bool proponowany = i % 2 == 0;
        // The rate uses a decimal comma, for example i = 1 gives "4,1001"; the even lines leave it
        // empty.
        const QString kurs = proponowany ? QString() : QStringLiteral("4,%1").arg(1000 + i % 9000);
        switch (i % 10) {
        // For i % 10 from 0 to 3, a sale (even i) or a purchase (odd i), then an "R" line naming
        // it in the dokument column. Only every third "R" line (i % 3 == 0) fills the netto column
        // with 400,00.
        case 0: case 1: case 2: case 3: {
            const QString nr = QStringLiteral("F/%1").arg(i);
            w.append(QStringLiteral("%1;%2;Kontrahent %3;%4;%5;1 000,00;230,00;%6;;;;")
                         .arg(i % 2 ? "Z" : "S", wal).arg(i % 97).arg(nr, dzien, kurs));
            w.append(QStringLiteral("R;;;WB/%1;%2;%3;;%4;;%5;;").arg(i).arg(zaplata, i % 3 ? QString() : QStringLiteral("400,00"),
                                                                        kurs, nr));
            break;
        }
        // For i % 10 == 4, a loan of 10000 at a fixed 4,2 and an "R" repayment of 1000 at 4,25.
        // The proposal flag plays no part here.
        case 4: {
            const QString nr = QStringLiteral("UK/%1").arg(i);
            w.append(QStringLiteral("K;%1;Bank;%2;%3;10000;;4,2;;;;").arg(wal, nr, dzien));
            w.append(QStringLiteral("R;;;SP/%1;%2;1000;;4,25;;%3;;").arg(i).arg(zaplata, nr));
            break;
        }
        // For i % 10 from 5 to 9, i % 5 runs from 0 to 4, so each bank code appears once in ten
        // lines. Only "-" lines put N in the last column.
        default:
            w.append(QStringLiteral("%1;%2;Bank;B/%3;%4;125,50;;%5;;;;%6")
                         .arg(QLatin1String(bankowe[i % 5]), wal)
                         .arg(i)
                         .arg(dzien, kurs, QLatin1String(bankowe[i % 5]) == QLatin1String("-") ? QStringLiteral("N") : QString()));
            break;
        }
        ++i;
    }
    // The lines are joined with '\n' and encoded as UTF-8, the bytes Importuj receives.
    return w.mid(0, linie + 1).join(QLatin1Char('\n')).toUtf8();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int linie = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    db::DbSession dm;
    dm.Polacz(newDatabase(dir), QStringLiteral("SYSDBA"), QString());
    przygotuj(dm);
    const QByteArray dane = plik(linie);
    // The rate source given to the importer for the lines that take the proposed rate.
    rates::KursyNbp kursy(dm);
    entry::ImportDokumentow import(dm, kursy);
    QElapsedTimer timer;
    timer.start();
    // Only Importuj is timed; building the file and the database setup happen before the timer
    // starts.
    const entry::ImportDokumentow::Wynik wynik = import.Importuj(1, dane, false);
    const double sekundy = timer.nsecsElapsed() / 1e9;
    if (!wynik.zapisano) {
        std::fprintf(stderr, "the file was refused:\n%s\n", qPrintable(wynik.bledy.join(QLatin1Char('\n'))));
        return 1;
    }
    std::printf("batch entry, forced writes on: %d lines (%d entered) in %.2f s, %.0f lines/s\n", linie, wynik.wiersze,
                sekundy, wynik.wiersze / sekundy);
    // Prints the per-kind counts, skipping kinds with no entered lines.
    for (const auto &[rodzaj, ile] : wynik.liczby)
        if (ile > 0)
            std::printf("  %s: %d\n", qPrintable(rodzaj), ile);
    dm.Zamknij();
    return 0;
}
