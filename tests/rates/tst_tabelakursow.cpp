/*
 * Checks TabelaKursow::Wczytaj, which turns an XML rate table into a TabelaKursow holding a
 * number, a date and a list of positions. Some documents come from NbpTables in the shape and
 * encoding the test support produces. Others are written inline to show which elements the parser
 * reads, how each position gets its date and which inputs it refuses. Every refusal must surface
 * as an AppError whose message names the table by the second argument given to Wczytaj and then
 * states the reason.
 */
#include "core/AppError.h"
#include "rates/TabelaKursow.h"
#include "support/NbpTables.h"

#include <QTest>

using namespace core;
using namespace rates;

class TestTabelaKursow : public QObject
{
    Q_OBJECT

private slots:
    void readsTheBanksFormat_data();
    void readsTheBanksFormat();
    void otherElementsChangeNothing();
    void datesFollowTheDocument();
    void refused_data();
    void refused();
};

void TestTabelaKursow::readsTheBanksFormat_data()
{
    // Each row feeds the same generated document once without and once with the document type
    // line, so the parser must accept both forms.
    QTest::addColumn<bool>("doctype");
    QTest::newRow("as served") << false;
    QTest::newRow("with the document type line") << true;
}

void TestTabelaKursow::readsTheBanksFormat()
{
    QFETCH(bool, doctype);
    const QByteArray xml = NbpTables::table(QStringLiteral("001/A/NBP/2024"), QDate(2024, 1, 2), NbpTables::usualRates(),
                                            doctype);
    // The generator's own output is checked first, so a failure here points at NbpTables before
    // any parsing; the header declares ISO-8859-2, not UTF-8.
    QVERIFY(xml.contains("encoding=\"ISO-8859-2\""));
    QCOMPARE(xml.contains("abch.dtd"), doctype);
    const TabelaKursow t = TabelaKursow::Wczytaj(xml, QStringLiteral("a001z240102"));
    QCOMPARE(t.numer, QStringLiteral("001/A/NBP/2024"));
    QCOMPARE(t.data, Date::fromYmd(2024, 1, 2));
    QCOMPARE(t.pozycje.size(), 4);
    QCOMPARE(t.pozycje[0].kod, QStringLiteral("EUR"));
    // Rates are held in ten-thousandths, so raw 42600 is 4.2600.
    QCOMPARE(t.pozycje[0].kurs.raw(), 42600);
    QCOMPARE(t.pozycje[2].kod, QStringLiteral("HUF"));
    // The multiplier is read separately from the rate: HUF keeps 100 beside raw 11400, and the
    // fourth position has 10000.
    QCOMPARE(t.pozycje[2].przelicznik, 100);
    QCOMPARE(t.pozycje[2].kurs.raw(), 11400);
    QCOMPARE(t.pozycje[3].przelicznik, 10000);
    // Every position carries the publication date, here the date passed to NbpTables::table.
    QCOMPARE(t.pozycje[3].data, Date::fromYmd(2024, 1, 2));
}

void TestTabelaKursow::otherElementsChangeNothing()
{
    // The unknown elements inne and uwagi are skipped, and the rate may come before the currency
    // code inside a position. The upper-case POZYCJA element is not taken as a position, so only
    // CHF is read.
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><tabela_kursow><inne>x</inne>"
                           "<numer_tabeli>5</numer_tabeli><data_publikacji>2024-03-01</data_publikacji>"
                           "<pozycja><kurs_sredni>4,1</kurs_sredni><uwagi>y</uwagi><kod_waluty>CHF</kod_waluty>"
                           "<przelicznik>1</przelicznik></pozycja><POZYCJA><kod_waluty>XXX</kod_waluty></POZYCJA>"
                           "</tabela_kursow>";
    const TabelaKursow t = TabelaKursow::Wczytaj(xml, QStringLiteral("a"));
    QCOMPARE(t.pozycje.size(), 1);
    QCOMPARE(t.pozycje[0].kod, QStringLiteral("CHF"));
    // The comma decimal "4,1" becomes raw 41000, scaled to four decimal places.
    QCOMPARE(t.pozycje[0].kurs.raw(), 41000);
}

void TestTabelaKursow::datesFollowTheDocument()
{
    // Two publication dates, each followed by a position. A position takes the last date seen
    // before it in document order, not the first date and not the final one.
    const QByteArray xml = "<tabela_kursow><data_publikacji>2024-03-01</data_publikacji>"
                           "<pozycja><kod_waluty>EUR</kod_waluty><kurs_sredni>4,3</kurs_sredni><przelicznik>1</przelicznik></pozycja>"
                           "<data_publikacji>2024-03-04</data_publikacji>"
                           "<pozycja><kod_waluty>EUR</kod_waluty><kurs_sredni>4,4</kurs_sredni><przelicznik>1</przelicznik></pozycja>"
                           "</tabela_kursow>";
    const TabelaKursow t = TabelaKursow::Wczytaj(xml, QStringLiteral("a"));
    QCOMPARE(t.pozycje[0].data, Date::fromYmd(2024, 3, 1));
    QCOMPARE(t.pozycje[1].data, Date::fromYmd(2024, 3, 4));
}

void TestTabelaKursow::refused_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("reason");
    // Starts with a valid date, so the later rows fail only on the position they add.
    const QByteArray head = "<tabela_kursow><data_publikacji>2024-03-01</data_publikacji>";
    // The document stops inside an open element, so the XML reader rejects it before any content
    // is checked.
    QTest::newRow("not XML") << QByteArray("<tabela_kursow><pozycja>") << "błąd w dokumencie XML";
    // A position with no date before it is refused, even though a date follows later.
    QTest::newRow("position before the date")
        << QByteArray("<tabela_kursow><pozycja><kod_waluty>EUR</kod_waluty><kurs_sredni>4,3</kurs_sredni>"
                      "<przelicznik>1</przelicznik></pozycja><data_publikacji>2024-03-01</data_publikacji></tabela_kursow>")
        << "przed datą publikacji";
    // Month and day without leading zeros are refused, and the message quotes the text as found.
    QTest::newRow("unreadable date") << QByteArray("<tabela_kursow><data_publikacji>2024-3-1</data_publikacji></tabela_kursow>")
                                     << "nieczytelna data publikacji „2024-3-1”";
    QTest::newRow("no currency code")
        << head + "<pozycja><kurs_sredni>4,3</kurs_sredni><przelicznik>1</przelicznik></pozycja></tabela_kursow>"
        << "pozycja bez kodu waluty";
    // A missing kurs_sredni element counts as an empty string, so the number error quotes „”.
    QTest::newRow("no rate") << head + "<pozycja><kod_waluty>EUR</kod_waluty><przelicznik>1</przelicznik></pozycja></tabela_kursow>"
                             << "kurs średni waluty EUR: „” nie jest poprawną liczbą";
    QTest::newRow("rate not a number")
        << head + "<pozycja><kod_waluty>EUR</kod_waluty><kurs_sredni>cztery</kurs_sredni><przelicznik>1</przelicznik>"
                  "</pozycja></tabela_kursow>"
        << "„cztery” nie jest poprawną liczbą";
    // A rate must be above zero. Both 0,0000 and a negative value are refused, with the currency
    // code in the message.
    QTest::newRow("zero rate")
        << head + "<pozycja><kod_waluty>EUR</kod_waluty><kurs_sredni>0,0000</kurs_sredni><przelicznik>1</przelicznik>"
                  "</pozycja></tabela_kursow>"
        << "kurs średni waluty EUR: „0,0000” nie jest kursem większym od zera.";
    QTest::newRow("negative rate")
        << head + "<pozycja><kod_waluty>USD</kod_waluty><kurs_sredni>-3,7000</kurs_sredni><przelicznik>1</przelicznik>"
                  "</pozycja></tabela_kursow>"
        << "kurs średni waluty USD: „-3,7000” nie jest kursem większym od zera.";
    QTest::newRow("no multiplier") << head + "<pozycja><kod_waluty>EUR</kod_waluty><kurs_sredni>4,3</kurs_sredni></pozycja></tabela_kursow>"
                                   << "przelicznik waluty EUR";
    // The multiplier must parse as a whole number; "1,5" fails that check and is not rounded.
    QTest::newRow("multiplier with decimals")
        << head + "<pozycja><kod_waluty>EUR</kod_waluty><kurs_sredni>4,3</kurs_sredni><przelicznik>1,5</przelicznik>"
                  "</pozycja></tabela_kursow>"
        << "„1,5” nie jest poprawną liczbą całkowitą";
}

void TestTabelaKursow::refused()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, reason);
    try {
        TabelaKursow::Wczytaj(xml, QStringLiteral("a012z240301"));
        QFAIL("accepted");
    } catch (const AppError &e) {
        // The prefix ends in a carriage return, after which the reason follows; a012z240301 is
        // exactly the second argument given to Wczytaj.
        QVERIFY2(e.message().startsWith(QStringLiteral("Tabela kursów a012z240301 nie została wczytana:\r")),
                 qPrintable(e.message()));
        QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
    }
}

// No QApplication object is created, so the parser runs here without one.
QTEST_APPLESS_MAIN(TestTabelaKursow)
#include "tst_tabelakursow.moc"

