// A posting run of one company on a new database with forced writes on:
// 10 000 unposted settlements of 5 000 sales and purchases (about half of the
// documents settled in full, some refunds), 2 000 bank operations of every
// kind and 1 000 account lots in three currencies. Prints the seconds of the
// run and of the un-posting, and the same for twice the data.
//
//   bench_post [scale]
#include "core/Kwoty.h"
#include "db/Connection.h"
#include "db/DbSession.h"
#include "db/SchemaScript.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "posting/Ksiegowanie.h"
#include "posting/Odksiegowanie.h"
#include "support/RecordingMessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

using namespace core;

namespace {

// Three currencies; lots, documents and bank operations pick one by i % 3.
const QString Waluty[] = {QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("CHF")};

QString newDatabase(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    db::Connection c;
    c.create(path, QStringLiteral("SYSDBA"), QString(), db::Connection::CreateOptions{true, 8192});
    db::SchemaScript::apply(c);
    c.close();
    return path;
}

// A random whole number in [od, doKwoty), because bounded(n) returns a value from 0 to n - 1. Its
// raw value is that number times 100; for example, od = 100 and doKwoty = 2000 give 100 to 1999.
Currency kwota(QRandomGenerator &r, int od, int doKwoty)
{
    return Currency::fromRaw((od + static_cast<qint64>(r.bounded(doKwoty - od))) * 100);
}

// A raw rate from 38000 to 45999.
Currency kurs(QRandomGenerator &r)
{
    return Currency::fromRaw(38000 + r.bounded(8000));
}

// The company's data, in one transaction; ids from one generator step.
void wypelnij(db::DbSession &dm, int skala)
{
    // A fixed seed, so every call (each attempt's database and each scale) draws the same
    // sequence, and the scale-2 data begins with the same draws as scale 1.
    QRandomGenerator r(20241212);
    const int lots = 1000 * skala, dokumenty = 5000 * skala, bankowe = 2000 * skala;
    // Reserves one block of ids and uses the returned value as the first. Each document takes
    // three ids (itself and two settlements), and 10 are spare. At scale 1 this is 1000 + 15000 +
    // 2000 + 10 = 18010.
    int id = dm.NextIds(lots + dokumenty * 3 + bankowe + 10);
    db::Transaction t(dm.Database(), db::TransactionOptions::writer());
    t.start();
    db::Statement(t, QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (1, 'Firma', 'N')")).execute();
    // Account lots whose available amount (DOST_WAL) equals the whole amount, with the rate date
    // equal to the lot date. Lot dates spread over 360 days from January 2, 2023; for example, lot
    // 500 of 1000 falls on day 180.
    db::Statement lot(t, QStringLiteral("INSERT INTO KONTO (WPIS_ID, FIRMA_ID, DATA_TRANS, KOD_WAL, DATA_KURS, KWOTA_WAL, "
                                        "PRZEL, KURS, DOST_WAL) VALUES (:Id, 1, :Data, :Wal, :Data, :Kwota, 1, :Kurs, :Kwota)"));
    const QDate poczatek(2023, 1, 2);
    for (int i = 0; i < lots; ++i) {
        lot.setParameter(QStringLiteral("Id"), id++);
        lot.setParameter(QStringLiteral("Data"), Date::fromQDate(poczatek.addDays(i * 360 / lots)));
        lot.setParameter(QStringLiteral("Wal"), Waluty[i % 3]);
        lot.setParameter(QStringLiteral("Kwota"), kwota(r, 20000, 40000));
        lot.setParameter(QStringLiteral("Kurs"), kurs(r));
        lot.execute();
    }
    db::Statement trans(t, QStringLiteral(
                               "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, "
                               "VAT_WAL, DATA_TRANS, DATA_KURS, KURS, PRZEL, NETTO_ROZL, ROZLICZONE, NIE_LICZ_ROZN) VALUES "
                               "(:Id, 1, :Kontrahent, :Kod, :Nr, :Wal, :Netto, :Vat, :Data, :DataKursu, :Kurs, 1, :Rozl, "
                               "'N', :NieLicz)"));
    db::Statement rozlicz(t, QStringLiteral(
                                 "INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, NR_DOKUM, DATA_ROZL, KOD_OPER, KOD_WAL, "
                                 "NETTO_WAL, VAT_WAL, DATA_KURS, KURS, PRZEL, ZAKS) VALUES (:Id, 1, :Trans, :Nr, :Data, :Kod, "
                                 ":Wal, :Netto, :Vat, :DataKursu, :Kurs, 1, 'N')"));
    const QDate rok(2024, 1, 2);
    for (int i = 0; i < dokumenty; ++i) {
        const bool sprzedaz = i % 2 == 0;
        const QString wal = Waluty[i % 3];
        // Documents spread over 300 days from January 2, 2024.
        const QDate data = rok.addDays(i * 300 / dokumenty);
        const Currency netto = kwota(r, 100, 2000);
        const Currency vat = i % 4 < 2 ? Currency() : kwota(r, 10, 300);
        const int transId = id++;
        // About half settled in full; a few settlements are refunds.
        const bool calosc = r.bounded(2) == 0;
        // pierwsza is half the net amount, rounded down to a multiple of 100 raw. For a net of raw
        // 150100, pierwsza is 75000. In a full settlement druga is 76100, so the two add up to the
        // net. Otherwise druga is 37500, leaving the document partly settled.
        const Currency pierwsza = Currency::fromRaw(netto.raw() / 200 * 100);
        const Currency druga = calosc ? netto - pierwsza : Currency::fromRaw(pierwsza.raw() / 2);
        trans.setParameter(QStringLiteral("Id"), transId);
        trans.setParameter(QStringLiteral("Kontrahent"), QStringLiteral("Kontrahent %1").arg(i % 97));
        trans.setParameter(QStringLiteral("Kod"), sprzedaz ? QStringLiteral("S") : QStringLiteral("Z"));
        trans.setParameter(QStringLiteral("Nr"), QStringLiteral("F/%1/2024").arg(i));
        trans.setParameter(QStringLiteral("Wal"), wal);
        trans.setParameter(QStringLiteral("Netto"), netto);
        trans.setParameter(QStringLiteral("Vat"), vat);
        trans.setParameter(QStringLiteral("Data"), Date::fromQDate(data));
        trans.setParameter(QStringLiteral("DataKursu"), Date::fromQDate(data.addDays(-1)));
        trans.setParameter(QStringLiteral("Kurs"), kurs(r));
        // NETTO_ROZL is set to pierwsza + druga, computed before the loop below picks each
        // settlement's amount.
        trans.setParameter(QStringLiteral("Rozl"), pierwsza + druga);
        trans.setParameter(QStringLiteral("NieLicz"), QStringLiteral("N"));
        trans.execute();
        // Two settlements per document. The second one of each document with i % 50 == 7 is a
        // refund of minus a tenth of pierwsza, and VAT goes only on a second settlement that is
        // not a refund.
        for (int k = 0; k < 2; ++k) {
            const bool zwrot = k == 1 && i % 50 == 7;
            const Currency n = zwrot ? -Currency::fromRaw(pierwsza.raw() / 10) : (k == 0 ? pierwsza : druga);
            // The first settlement falls 10 to 29 days after the document, and the second 25 to 44
            // days after.
            const QDate dataRozl = data.addDays(10 + k * 15 + r.bounded(20));
            rozlicz.setParameter(QStringLiteral("Id"), id++);
            rozlicz.setParameter(QStringLiteral("Trans"), transId);
            rozlicz.setParameter(QStringLiteral("Nr"), QStringLiteral("WB/%1/%2").arg(i).arg(k));
            rozlicz.setParameter(QStringLiteral("Data"), Date::fromQDate(dataRozl));
            rozlicz.setParameter(QStringLiteral("Kod"), sprzedaz ? QStringLiteral("S") : QStringLiteral("Z"));
            rozlicz.setParameter(QStringLiteral("Wal"), wal);
            rozlicz.setParameter(QStringLiteral("Netto"), n);
            rozlicz.setParameter(QStringLiteral("Vat"), k == 1 && !zwrot ? vat : Currency());
            rozlicz.setParameter(QStringLiteral("DataKursu"), Date::fromQDate(dataRozl.addDays(-1)));
            rozlicz.setParameter(QStringLiteral("Kurs"), kurs(r));
            rozlicz.execute();
        }
    }
    // Bank operations reuse the TRANS statement with an empty VAT and NETTO_ROZL. Their codes
    // cycle through the five kinds by i % 5, and every seventh (i % 7 == 3) gets NIE_LICZ_ROZN
    // 'T'.
    const QString kody[] = {QStringLiteral("P"), QStringLiteral("O"), QStringLiteral("+"), QStringLiteral("-"),
                            QStringLiteral("%")};
    for (int i = 0; i < bankowe; ++i) {
        const QDate data = rok.addDays(i * 300 / bankowe);
        trans.setParameter(QStringLiteral("Id"), id++);
        trans.setParameter(QStringLiteral("Kontrahent"), QStringLiteral("Bank"));
        trans.setParameter(QStringLiteral("Kod"), kody[i % 5]);
        trans.setParameter(QStringLiteral("Nr"), QStringLiteral("WB/%1").arg(i));
        trans.setParameter(QStringLiteral("Wal"), Waluty[i % 3]);
        trans.setParameter(QStringLiteral("Netto"), kwota(r, 10, 1000));
        trans.setParameter(QStringLiteral("Vat"), db::Value());
        trans.setParameter(QStringLiteral("Data"), Date::fromQDate(data));
        trans.setParameter(QStringLiteral("DataKursu"), Date::fromQDate(data.addDays(-1)));
        trans.setParameter(QStringLiteral("Kurs"), kurs(r));
        trans.setParameter(QStringLiteral("Rozl"), db::Value());
        trans.setParameter(QStringLiteral("NieLicz"), i % 7 == 3 ? QStringLiteral("T") : QStringLiteral("N"));
        trans.execute();
    }
    // Everything is committed once, before any run is timed.
    t.commit();
}

// One scale's results: the best run and un-posting times, the RR and SP counts and undo statements
// of the last run, and the step timings of the fastest run.
struct Pomiar
{
    double ksiegowanie = 0;
    double odksiegowanie = 0;
    // Counts read after each run and overwritten, so the last run's values are kept.
    int rr = 0, sp = 0, cofnij = 0;
    QStringList kroki; // the seconds of each step of the run, by its report line
};

Pomiar zmierz(const QTemporaryDir &dir, int skala)
{
    db::DbSession dm;
    dm.Polacz(newDatabase(dir, QStringLiteral("post%1.fdb").arg(skala)), QStringLiteral("SYSDBA"), QString());
    wypelnij(dm, skala);
    RecordingMessages komunikaty;
    Pomiar p;
    p.ksiegowanie = p.odksiegowanie = 1e9;
    // Three runs, each reverted: the un-posting leaves exactly the data of
    // the first run, and the best of three damps the machine's noise.
    for (int proba = 0; proba < 3; ++proba) {
        // Each attempt gets its own timer, its own Ksiegowanie and its own step list.
        QElapsedTimer timer;
        posting::Ksiegowanie k(dm, komunikaty);
        double poprzedni = 0;
        QString krok;
        QStringList kroki;
        // Each report line closes the step named by the previous line, recording the time since
        // that line. The step after the last line is never recorded. For example, lines "A" at 0.5
        // s and "B" at 1.7 s give "A: 1.20 s".
        k.setNaLinie([&](const QString &linia) {
            const double teraz = timer.nsecsElapsed() / 1e9;
            if (!krok.isEmpty())
                kroki.append(QStringLiteral("    %1: %2 s").arg(krok).arg(teraz - poprzedni, 0, 'f', 2));
            krok = linia;
            poprzedni = teraz;
        });
        timer.start();
        if (!k.Ksieguj(1).zakonczone()) {
            std::fprintf(stderr, "the run stopped: %s\n", qPrintable(komunikaty.texts().join(QLatin1Char('\n'))));
            std::exit(1);
        }
        const double ksiegowanie = timer.nsecsElapsed() / 1e9;
        // Step timings are kept only from the fastest run, so they match the time printed.
        if (ksiegowanie < p.ksiegowanie) {
            p.ksiegowanie = ksiegowanie;
            p.kroki = kroki;
        }
        p.rr = dm.readScalar({QStringLiteral("select count(*) from RR")}).asInt();
        p.sp = dm.readScalar({QStringLiteral("select count(*) from SP")}).asInt();
        // The undo statements are counted by the "\r\n\r\n" separators in CofnijSQL.
        p.cofnij = static_cast<int>(k.CofnijSQL().count(QStringLiteral("\r\n\r\n")));
        posting::Odksiegowanie o(dm, komunikaty);
        timer.restart();
        // Only a result of Zakonczone counts; anything else stops the program, because the next
        // attempt needs the data restored.
        if (o.Odksieguj(1, false) != posting::Odksiegowanie::Wynik::Zakonczone) {
            std::fprintf(stderr, "the un-posting failed: %s\n", qPrintable(komunikaty.texts().join(QLatin1Char('\n'))));
            std::exit(1);
        }
        p.odksiegowanie = std::min(p.odksiegowanie, timer.nsecsElapsed() / 1e9);
        // An RR table that is still not empty would mean the next attempt starts on different
        // data, so the program stops.
        if (dm.readScalar({QStringLiteral("select count(*) from RR")}).asInt() != 0) {
            std::fprintf(stderr, "the un-posting left RR rows\n");
            std::exit(1);
        }
    }
    dm.Zamknij();
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int skala = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1;
    QTemporaryDir dir;
    // Each scale builds its own file (post1.fdb, post2.fdb, ...) in the same temporary directory.
    const Pomiar raz = zmierz(dir, skala);
    const Pomiar dwa = zmierz(dir, skala * 2);
    std::printf("posting run, forced writes on\n");
    // Each tuple carries a copy of a Pomiar with its label and scale, which the printout uses to
    // show the sizes.
    for (const auto &[nazwa, p, s] : {std::tuple{"base", raz, skala}, std::tuple{"twice", dwa, skala * 2}}) {
        std::printf("%s data (%d settlements, %d bank operations, %d lots): RR %d, SP %d, undo statements %d\n", nazwa,
                    10000 * s, 2000 * s, 1000 * s, p.rr, p.sp, p.cofnij);
        std::printf("  run: %.2f s, un-posting: %.2f s (best of three)\n", p.ksiegowanie, p.odksiegowanie);
        for (const QString &k : p.kroki)
            std::printf("%s\n", qPrintable(k));
    }
    // Ratios of twice the data to the base, where 2.00 would mean the time grows linearly with the
    // data.
    std::printf("twice the data: run %.2fx, un-posting %.2fx the time\n", dwa.ksiegowanie / raz.ksiegowanie,
                dwa.odksiegowanie / raz.odksiegowanie);
    return 0;
}
