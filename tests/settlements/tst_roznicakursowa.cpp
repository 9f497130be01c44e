/*
 * Checks RoznicaKursowa against a table of worked examples. Each row gives an operation, net and
 * VAT in currency, the document rate A and the payment rate B. The four PLN values and the four
 * difference columns are formatted with sqlCurr and compared as one space-joined string. The
 * difference is B − A in PLN, each value rounded to the grosz before subtracting. A sale or loan
 * puts a gain on the PLUS side, a purchase mirrors it, and a bank operation has none.
 */
#include "core/SqlLiterals.h"
#include "core/Wpisy.h"
#include "settlements/RoznicaKursowa.h"

#include <QTest>

using namespace core;
using namespace settlements;

namespace {

// Turns a row's text into a Currency through WpisanaKwota with 4 as its second argument, for
// amounts and rates alike.
Currency k(const QString &tekst)
{
    return WpisanaKwota(tekst, 4);
}

} // namespace

// The one rule of a settlement's PLN values and exchange differences, on
// worked examples.
class TestRoznicaKursowa : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
};

void TestRoznicaKursowa::workedExamples_data()
{
    QTest::addColumn<int>("operacja");
    QTest::addColumn<QString>("netto");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("kursDokumentu");
    QTest::addColumn<QString>("kursZaplaty");
    // Net PLN at A and B, VAT PLN at A and B | NETTO_PLUS NETTO_MINUS VAT_PLUS VAT_MINUS.
    QTest::addColumn<QString>("wynik");
    // 230 × 4,3215 = 993,945 rounds up to 993,95, and 230 × 4,33 = 995,90, so VAT_PLUS is 1,95.
    // The net gain is 4330 − 4321,5 = 8,5.
    QTest::newRow("sale paid at a higher rate, the VAT's half grosz up")
        << int(toSprzedaz) << "1000" << "230" << "4.3215" << "4.33" << "4321.5 4330 993.95 995.9 | 8.5 0 1.95 0";
    QTest::newRow("purchase paid at a higher rate")
        << int(toZakupy) << "1000" << "230" << "4.3215" << "4.33" << "4321.5 4330 993.95 995.9 | 0 8.5 0 1.95";
    QTest::newRow("sale paid at a lower rate, no VAT")
        << int(toSprzedaz) << "100" << "0" << "4" << "3.9" << "400 390 0 0 | 0 10 0 0";
    QTest::newRow("purchase paid at a lower rate")
        << int(toZakupy) << "100" << "0" << "4" << "3.9" << "400 390 0 0 | 10 0 0 0";
    QTest::newRow("equal rates: a difference of 0 is PLUS")
        << int(toZakupy) << "1234.5" << "283.94" << "4.3215" << "4.3215" << "5334.89 5334.89 1227.05 1227.05 | 0 0 0 0";
    // Negative amounts turn the sides: B − A = −410 − (−400) = −10, so a sale records it as minus.
    QTest::newRow("sale correction (negative amounts)")
        << int(toSprzedaz) << "-100" << "-23" << "4" << "4.1" << "-400 -410 -92 -94.3 | 0 10 0 2.3";
    QTest::newRow("purchase correction (negative amounts)")
        << int(toZakupy) << "-100" << "-23" << "4" << "4.1" << "-400 -410 -92 -94.3 | 10 0 2.3 0";
    // Net and VAT each pick their side by the sign of their own difference.
    QTest::newRow("net and VAT of opposite signs")
        << int(toSprzedaz) << "100" << "-23" << "4" << "4.1" << "400 410 -92 -94.3 | 10 0 0 2.3";
    QTest::newRow("half grosz: 6.18495 down, 6.18525 up")
        << int(toSprzedaz) << "1.5" << "0" << "4.1233" << "4.1235" << "6.18 6.19 0 0 | 0.01 0 0 0";
    QTest::newRow("half grosz of a negative amount: away from zero")
        << int(toSprzedaz) << "-1.5" << "0" << "4.1233" << "4.1235" << "-6.18 -6.19 0 0 | 0 0.01 0 0";
    QTest::newRow("each value rounded before subtracting (0.0002 apart)")
        << int(toZakupy) << "1" << "1" << "4.1249" << "4.1251" << "4.12 4.13 4.12 4.13 | 0 0.01 0 0.01";
    // 10,01 × 0,4995 = 4,999995 rounds to 5, and 10,01 × 0,5 = 5,005 rounds up to 5,01.
    QTest::newRow("half grosz at the rate 0.5: 5.005 up, 4.999995 down")
        << int(toSprzedaz) << "10.01" << "0" << "0.4995" << "0.5" << "5 5.01 0 0 | 0.01 0 0 0";
    QTest::newRow("loan repaid at a higher rate counts as a sale")
        << int(toKredyt) << "500" << "0" << "4" << "4.2" << "2000 2100 0 0 | 100 0 0 0";
    QTest::newRow("loan repaid at a lower rate")
        << int(toKredyt) << "500" << "0" << "4" << "3.9" << "2000 1950 0 0 | 0 50 0 0";
    QTest::newRow("a bank operation has no difference")
        << int(toProwizja) << "100" << "0" << "4" << "4.1" << "400 410 0 0 | 0 0 0 0";
}

void TestRoznicaKursowa::workedExamples()
{
    QFETCH(int, operacja);
    QFETCH(QString, netto);
    QFETCH(QString, vat);
    QFETCH(QString, kursDokumentu);
    QFETCH(QString, kursZaplaty);
    // The operation is kept as int in the data table and cast back here.
    const RoznicaKursowa r(static_cast<TOperacja>(operacja), k(netto), k(vat), k(kursDokumentu), k(kursZaplaty));
    const QString wynik = QStringList{sqlCurr(r.nettoPlnA()), sqlCurr(r.nettoPlnB()), sqlCurr(r.vatPlnA()),
                                      sqlCurr(r.vatPlnB()), QStringLiteral("|"), sqlCurr(r.nettoPlus()),
                                      sqlCurr(r.nettoMinus()), sqlCurr(r.vatPlus()), sqlCurr(r.vatMinus())}
                              .join(QLatin1Char(' '));
    QTEST(wynik, "wynik");
    // The signed differences are the pairs taken together; of each pair one is 0.
    QCOMPARE(r.netto(), r.nettoPlus() - r.nettoMinus());
    // With equal rates both sides are 0, which this check allows.
    QVERIFY(r.nettoPlus().isZero() || r.nettoMinus().isZero());
    QVERIFY(r.vatPlus().isZero() || r.vatMinus().isZero());
}

QTEST_GUILESS_MAIN(TestRoznicaKursowa)
#include "tst_roznicakursowa.moc"
