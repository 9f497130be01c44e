/*
 * Checks two summary computations against a database that FirmaTestowa builds for each test:
 * balances per currency and monthly PLN totals of one document kind. Account rows go in as short
 * text lines through wpisz, and sales go in as direct TRANS inserts. Every case also adds rows of
 * another company or another kind, which must not show in the result. The linie helpers turn
 * result rows into text through sqlCurr, so that a whole result compares as one string list.
 */
#include "core/SqlLiterals.h"
#include "reports/PodsumowanieKont.h"
#include "reports/PodsumowanieMiesiecy.h"
#include "support/FirmaTestowa.h"

#include <QTest>
#include <memory>

using namespace core;
using namespace reports;

namespace {

// One line per currency: its code, then the NaKoncie, NaKonto and ZKonta amounts, so "USD 0 250 0"
// is 250 under NaKonto only.
QStringList linie(const std::vector<PodsumowanieKont::Wiersz> &r)
{
    QStringList out;
    for (const auto &w : r)
        out.append(QStringLiteral("%1 %2 %3 %4").arg(w.Kod_WAL, sqlCurr(w.NaKoncie), sqlCurr(w.NaKonto), sqlCurr(w.ZKonta)));
    return out;
}

// One "year month amount" line per row, with the month unpadded, as in "2024 3 11".
QStringList linie(const std::vector<PodsumowanieMiesiecy::Wiersz> &r)
{
    QStringList out;
    for (const auto &w : r)
        out.append(QStringLiteral("%1 %2 %3").arg(w.Rok).arg(w.Mies).arg(sqlCurr(w.KwotaPLN)));
    return out;
}

} // namespace

// The summaries of the documents workspace, on a real database.
class TestPodsumowania : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void konta_data();
    void konta();
    void miesiace_data();
    void miesiace();

private:
    std::unique_ptr<FirmaTestowa> m_f;
};

void TestPodsumowania::init()
{
    // Each test gets its own FirmaTestowa, and cleanup drops it before the next init.
    m_f = std::make_unique<FirmaTestowa>();
}

void TestPodsumowania::cleanup()
{
    m_f.reset();
}

void TestPodsumowania::konta_data()
{
    QTest::addColumn<QStringList>("dane");
    QTest::addColumn<QStringList>("wynik");
    QTest::newRow("nothing") << QStringList{} << QStringList{};
    QTest::newRow("pending USD deposit without lots") << QStringList{"+:USD WB/1 250 2024-03-02 3.9 2024-03-01"}
                                                      << QStringList{"USD 0 250 0"};
    QTest::newRow("lots without pending operations") << QStringList{"L 2024-03-01 4 100", "L 2024-03-02 4 50.25"}
                                                     << QStringList{"EUR 150.25 0 0"};
    // Currencies with an account balance come first in code order (CHF, USD), then the currencies
    // found only in pending rows (EUR, GBP).
    QTest::newRow("balances in code order, then the later currencies")
        << QStringList{"L 2024-03-01 4 10 USD", "L 2024-03-01 4 20 CHF", "-:GBP W/1 5 2024-03-02 5 -",
                       "O:EUR D/1 7 2024-03-02 4 -", "+:USD D/2 3 2024-03-02 4 -"}
        << QStringList{"CHF 20 0 0", "USD 10 3 0", "EUR 0 7 0", "GBP 0 0 5"};
    // The outflow is 1 + 2 + 3 + 1000 = 1006: the loan counts its whole 1000 and its R row adds
    // nothing.
    QTest::newRow("every kind of outflow, a loan in full")
        << QStringList{"- W/1 1 2024-03-02 4 -", "P P/1 2 2024-03-02 4 -", "% O/1 3 2024-03-02 4 -",
                       "K KR/1 1000 0 2024-01-15 4 2024-01-12", "R KR/1 S/1 100 0 2024-03-10 4.3 2024-03-09"}
        << QStringList{"EUR 0 0 1006"};
    QTest::newRow("purchase payments by their rate days")
        << QStringList{"Z FZ/1 500 0 2024-03-01 4.2 2024-03-01", "R FZ/1 P/1 40 9 2024-03-10 4.3 2024-03-01",
                       "R FZ/1 P/2 30 0 2024-03-10 4.3 2024-02-28", "R FZ/1 P/3 20 0 2024-03-10 4.3 -",
                       "R FZ/1 P/4 10 0 2024-03-10 4.3 2024-03-05 T", "Z FZ/2 500 0 2024-03-01 4.2 -",
                       "R FZ/2 P/5 15 0 2024-03-10 4.3 2024-03-09", "S FV/1 500 0 2024-03-01 4.2 2024-03-01",
                       "R FV/1 W/1 100 0 2024-03-10 4.3 2024-03-09", "R FZ/1 P/6 5 0 2024-03-12 4.3 2024-03-11"}
        << QStringList{"EUR 0 0 45"};
}

void TestPodsumowania::konta()
{
    QFETCH(QStringList, dane);
    m_f->wpisz(dane);
    // Another company's rows never count.
    m_f->wpisz({"L 2024-03-01 4 999 PLN", "+:EUR X/1 999 2024-03-02 4 -"}, m_f->s().addCompany(QStringLiteral("Inna")));
    // Wyznacz runs twice on the same data and must give the same lines, so a first call leaves
    // nothing behind that changes a second.
    const QStringList raz = linie(PodsumowanieKont::Wyznacz(m_f->s().sesja(), m_f->firmaId()));
    QTEST(raz, "wynik");
    QCOMPARE(linie(PodsumowanieKont::Wyznacz(m_f->s().sesja(), m_f->firmaId())), raz);
}

void TestPodsumowania::miesiace_data()
{
    QTest::addColumn<QStringList>("dokumenty"); // "date PLN" of sales, PLN "-" for none
    QTest::addColumn<QStringList>("wynik");
    QTest::newRow("no documents") << QStringList{} << QStringList{};
    // Months come out in ascending order whatever the insert order, and March sums 10 + 1 = 11.
    QTest::newRow("January and March only") << QStringList{"2024-03-05 10", "2024-01-31 20", "2024-03-01 1"}
                                            << QStringList{"2024 1 20", "2024 3 11"};
    // 100.10 + 200.25 must print exactly as 300.35.
    QTest::newRow("100.10 and 200.25") << QStringList{"2024-05-02 100.10", "2024-05-30 200.25"}
                                       << QStringList{"2024 5 300.35"};
    // A sale with a NULL PLN amount still makes its month, with a total of 0.
    QTest::newRow("no PLN amount") << QStringList{"2024-05-02 -"} << QStringList{"2024 5 0"};
    QTest::newRow("December then January") << QStringList{"2024-01-03 5", "2023-12-28 7"}
                                           << QStringList{"2023 12 7", "2024 1 5"};
}

void TestPodsumowania::miesiace()
{
    QFETCH(QStringList, dokumenty);
    // Ids start at 5000 and increase with each insert, so every TRANS_ID in a test is distinct.
    int id = 5000;
    // A PLN text of "-" is written as SQL NULL, and any other text goes into the statement as it
    // is.
    auto dopisz = [&](int firma, const char *kod, const QString &data, const QString &pln) {
        m_f->s().exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, "
                                     "DATA_TRANS, KURS, PRZEL, NETTO_PLN) VALUES (%1, %2, '%3', 'D', 'EUR', 1, '%4', 4, 1, %5)")
                          .arg(id++)
                          .arg(firma)
                          .arg(QLatin1String(kod), data, pln == QLatin1String("-") ? QStringLiteral("NULL") : pln));
    };
    for (const QString &d : dokumenty)
        dopisz(m_f->firmaId(), "S", d.section(' ', 0, 0), d.section(' ', 1));
    // Other kinds and other companies never count.
    dopisz(m_f->firmaId(), "Z", QStringLiteral("2024-05-02"), QStringLiteral("1000"));
    dopisz(m_f->s().addCompany(QStringLiteral("Inna")), "S", QStringLiteral("2024-05-02"), QStringLiteral("1000"));
    // Only kind "S" of the tested company is asked for, so the 'Z' row and the other company's
    // sale of 1000 must stay out.
    QTEST(linie(PodsumowanieMiesiecy::Wyznacz(m_f->s().sesja(), m_f->firmaId(), QStringLiteral("S"))), "wynik");
}

QTEST_GUILESS_MAIN(TestPodsumowania)
#include "tst_podsumowania.moc"
