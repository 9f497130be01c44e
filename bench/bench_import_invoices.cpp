// The e-invoices of a year in one ZIP archive (5 000 by default: sales and
// purchases in EUR, USD and CHF, some at the invoice's own rate, corrections,
// invoices in PLN and advance invoices) entered into a new database with
// forced writes on. Prints the seconds of reading the archive, of the check
// the review window makes, of storing them (reading included: what the
// command does) and of reading them again (nothing new).
//
//   bench_import_invoices [invoices]
#include "db/Connection.h"
#include "db/DbSession.h"
#include "db/SchemaScript.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "einvoices/ImportEFaktur.h"
#include "einvoices/PlikiEFaktur.h"
#include "support/EFakturyTestowe.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using einvoices::ImportEFaktur;

namespace {

// Three currencies, used both for the rate tables and for the invoices by i % 3.
const char *Waluty[] = {"EUR", "USD", "CHF"};
// The company's NIP, stored in FIRMY and put as the buyer's NIP on purchase invoices.
const QString NipFirmy = QStringLiteral("1234563218");

QString newDatabase(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("efaktury.fdb"));
    db::Connection c;
    c.create(path, QStringLiteral("SYSDBA"), QString(), db::Connection::CreateOptions{true, 8192});
    db::SchemaScript::apply(c);
    c.close();
    return path;
}

// The company with its NIP and accounts, and the rate tables of 2026.
void przygotuj(db::DbSession &dm)
{
    // Same setup as a single transaction: the company with its NIP, an account per currency, and
    // three KURSY rows plus one WCZYTANE row per weekday of 2026 from January 2, with KURSY ids
    // from 1000. NEXT_ID is then raised to 100000.
    db::Transaction t(dm.Database(), db::TransactionOptions::writer());
    t.start();
    db::Statement(t, QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, NIP, DOST_COFNIJ) VALUES (1, 'Firma', '%1', 'N')")
                         .arg(NipFirmy))
        .execute();
    for (const char *w : Waluty)
        db::Statement(t, QStringLiteral("INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (1, '%1')").arg(QLatin1String(w)))
            .execute();
    db::Statement kurs(t, QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (:Id, :Data, :Wal, 1, :Kurs)"));
    db::Statement wczytane(t, QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES (:Data, :Plik)"));
    int id = 1000;
    for (QDate dzien(2026, 1, 2); dzien.year() == 2026; dzien = dzien.addDays(1)) {
        if (dzien.dayOfWeek() > 5)
            continue;
        for (int w = 0; w < 3; ++w) {
            kurs.setParameter(QStringLiteral("Id"), id++);
            kurs.setParameter(QStringLiteral("Data"), core::Date::fromQDate(dzien));
            kurs.setParameter(QStringLiteral("Wal"), QString::fromLatin1(Waluty[w]));
            kurs.setParameter(QStringLiteral("Kurs"), core::Currency::fromRaw(40000 + w * 3000 + dzien.dayOfYear() * 3));
            kurs.execute();
        }
        wczytane.setParameter(QStringLiteral("Data"), core::Date::fromQDate(dzien));
        wczytane.setParameter(QStringLiteral("Plik"), dzien.toString(QStringLiteral("'a'yyMMdd")));
        wczytane.execute();
    }
    db::Statement(t, QStringLiteral("UPDATE GENER SET NEXT_ID = 100000")).execute();
    t.commit();
}

// The archive, with the invoices in folders by month.
bool archiwum(const QString &sciezka, int ile)
{
    // Invoice i is dated January 12, 2026 plus i % 330 days, and every third one (i % 3 == 0) gets
    // p6 set to the day before. Each i % 4 == 1 is a purchase from a fixed seller to the company.
    // The other invoices are sales whose buyer NIP is set only for odd i. For example, i = 5 is a
    // purchase and i = 2 is a sale with no buyer NIP.
    QList<QPair<QString, QByteArray>> czlonki;
    for (int i = 0; i < ile; ++i) {
        EFakturyTestowe::Faktura f;
        const QDate data = QDate(2026, 1, 12).addDays(i % 330);
        f.p1 = data.toString(Qt::ISODate);
        if (i % 3 == 0)
            f.p6 = data.addDays(-1).toString(Qt::ISODate);
        f.waluta = QLatin1String(Waluty[i % 3]);
        const bool zakup = i % 4 == 1;
        const QString kontrahent = QStringLiteral("Kontrahent %1 Sp. z o.o.").arg(i % 211);
        if (zakup) {
            f.nipSprzedawcy = QStringLiteral("7770001111");
            f.nazwaSprzedawcy = kontrahent;
            f.nipNabywcy = NipFirmy;
            f.nazwaNabywcy = QStringLiteral("Firma");
        } else {
            f.nipNabywcy = i % 2 ? QStringLiteral("5261040828") : QString();
            f.nazwaNabywcy = kontrahent;
        }
        f.numer = QStringLiteral("%1/%2/2026").arg(zakup ? "FZ" : "FV").arg(i);
        // The net amount has two decimals, for example i = 123 gives "223.23".
        const QString netto = QStringLiteral("%1.%2").arg(100 + i % 9000).arg(i % 100, 2, 10, QLatin1Char('0'));
        f.kwoty = {{QStringLiteral("P_13_1"), netto}, {QStringLiteral("P_14_1"), QStringLiteral("23.00")}};
        // One invoice in ten (i % 10 == 3) carries its own rate.
        if (i % 10 == 3)
            f.kursWalutyZ = QStringLiteral("4.%1").arg(1000 + i % 8000);
        // Corrections (i % 25 == 7) replace the amounts with negative ones. The PLN (i % 50 == 11)
        // and advance (i % 50 == 13) overrides never fall on the same i as a correction, because i
        // % 25 == 7 means i % 50 is 7 or 32.
        if (i % 25 == 7) {
            f.rodzaj = QStringLiteral("KOR");
            f.kwoty = {{QStringLiteral("P_13_1"), QStringLiteral("-50.00")}, {QStringLiteral("P_14_1"), QStringLiteral("-11.50")}};
        }
        if (i % 50 == 11)
            f.waluta = QStringLiteral("PLN");
        if (i % 50 == 13)
            f.rodzaj = QStringLiteral("ZAL");
        // The member path holds the month and the index, for example i = 40, dated February 21,
        // becomes "2026/02/40.xml".
        czlonki.append({QStringLiteral("2026/%1/%2.xml").arg(data.month(), 2, 10, QLatin1Char('0')).arg(i), EFakturyTestowe::Xml(f)});
    }
    return EFakturyTestowe::Zip(sciezka, czlonki);
}

double sekundy(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int ile = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 5000;
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("efaktury.zip"));
    // Without the archive there is nothing to measure, so the run stops with status 1.
    if (!archiwum(zip, ile)) {
        std::fprintf(stderr, "the archive could not be written\n");
        return 1;
    }
    db::DbSession dm;
    dm.Polacz(newDatabase(dir), QStringLiteral("SYSDBA"), QString());
    przygotuj(dm);
    ImportEFaktur import(dm);
    std::printf("e-invoices: %d in a ZIP archive of %.1f MB, forced writes on\n", ile,
                QFileInfo(zip).size() / (1024.0 * 1024.0));

    QElapsedTimer t;
    t.start();
    // Reads the archive alone, with no database work, for the first timing.
    const einvoices::PlikiEFaktur::Wynik pliki = einvoices::PlikiEFaktur::Wczytaj({zip});
    std::printf("  reading the archive: %.2f s (%zu files)\n", sekundy(t), pliki.pliki.size());

    t.restart();
    // The review pass reads and checks the archive and calls Importuj with its last argument true;
    // both calls share one timing, which the label reports as storing nothing.
    ImportEFaktur::Wynik przeglad = import.Wczytaj(1, {zip});
    import.Importuj(1, przeglad, true);
    std::printf("  the review (read and checked, nothing stored): %.2f s\n", sekundy(t));

    t.restart();
    // odczyt is taken after Wczytaj alone. zapis (below) is measured from the same restart, so it
    // includes the reading.
    ImportEFaktur::Wynik wynik = import.Wczytaj(1, {zip});
    const double odczyt = sekundy(t);
    import.Importuj(1, wynik, false);
    const double zapis = sekundy(t);
    // On failure, only the items in state Blad are printed, with their file and description.
    if (!wynik.zapisano) {
        for (const ImportEFaktur::Pozycja &p : wynik.pozycje)
            if (p.stan == ImportEFaktur::Stan::Blad)
                std::fprintf(stderr, "%s: %s\n", qPrintable(p.plik), qPrintable(p.opis));
        return 1;
    }
    std::printf("  stored (read, checked and committed; the goal: 3 s for 5 000): %.2f s (%.2f s of it reading the "
                "files and the rates), %.0f invoices/s\n",
                zapis, odczyt, wynik.liczba(ImportEFaktur::Stan::Wpisana) / zapis);
    std::printf("  %s\n", qPrintable(wynik.Podsumowanie()));

    t.restart();
    // Imports the same archive once more into the same database and prints how many items come out
    // Wpisana.
    ImportEFaktur::Wynik znowu = import.Wczytaj(1, {zip});
    import.Importuj(1, znowu, false);
    std::printf("  read again: %.2f s, %d stored\n", sekundy(t), znowu.liczba(ImportEFaktur::Stan::Wpisana));
    dm.Zamknij();
    return 0;
}
