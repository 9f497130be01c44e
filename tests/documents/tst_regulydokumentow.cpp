/*
 * Checks the rules of the document entry dialogs with no database or windows: amount conversions
 * in Faktura, OperacjaBankowa and Kredyt, the checks and the rate question of ZapisDokumentu, the
 * SQL text each kind writes, the dialog titles and the rate proposal of rates::PropozycjaKursu.
 * Rates come from StaleKursy, a fixed set of tables added per test, and messages go to
 * RecordingMessages, which records them and gives scripted answers. Each check table starts from
 * one correct sale and changes one field per row, so a row's name tells which rule failed first.
 * Raw currency values have four decimal places, so c(45000) is 4.5.
 */
#include "core/Kwoty.h"
#include "documents/Faktura.h"
#include "documents/Kredyt.h"
#include "documents/OperacjaBankowa.h"
#include "documents/ZapisDokumentu.h"
#include "rates/PropozycjaKursu.h"
#include "support/RecordingMessages.h"
#include "support/StaleKursy.h"

#include <QTest>

using namespace core;
using namespace documents;

// Registered so QTest::addColumn can hold these types in data tables.
Q_DECLARE_METATYPE(core::Currency)
Q_DECLARE_METATYPE(core::Date)
Q_DECLARE_METATYPE(documents::PolaDokumentu)

namespace {

// Raw value in ten-thousandths: c(12345600) is 1234.56.
Currency c(qint64 raw)
{
    return Currency::fromRaw(raw);
}

Date d(int y, int m, int day)
{
    return Date::fromYmd(y, m, day);
}

// A correct sale: every check passes.
PolaDokumentu sprzedaz()
{
    PolaDokumentu p;
    p.firmaId = 1;
    p.operacja = toSprzedaz;
    p.kodWal = QStringLiteral("EUR");
    p.kontrahent = QStringLiteral("ABC");
    p.nrDokum = QStringLiteral("FV 1");
    p.dataDokumentu = d(2020, 3, 5);
    p.dataKursu = d(2020, 3, 4);
    p.netto = Currency::fromUnits(1000);
    p.kurs = c(45000);
    return p;
}

// A copy of the correct sale with only the kind changed, so every other field still passes.
PolaDokumentu operacja(TOperacja o)
{
    PolaDokumentu p = sprzedaz();
    p.operacja = o;
    return p;
}

} // namespace

// The rules of the entry dialogs, without a database or windows.
class TestRegulyDokumentow : public QObject
{
    Q_OBJECT

private slots:
    void przeliczFaktury_data();
    void przeliczFaktury();
    void przeliczJednejKwoty_data();
    void przeliczJednejKwoty();
    void sprawdzenia_data();
    void sprawdzenia();
    void pytanieOKurs_data();
    void pytanieOKurs();
    void zatwierdzenieZPytaniem();
    void wstawienieFaktury();
    void poprawaFaktury();
    void wstawieniePoprawaOperacjiBankowej();
    void wierszKredytu();
    void tytuly();
    void propozycjaKursu_data();
    void propozycjaKursu();
};

void TestRegulyDokumentow::przeliczFaktury_data()
{
    QTest::addColumn<Currency>("netto");
    QTest::addColumn<Currency>("vat");
    QTest::addColumn<Currency>("kurs");
    QTest::addColumn<Currency>("bruttoWal");
    QTest::addColumn<Currency>("nettoPln");
    QTest::addColumn<Currency>("vatPln");
    QTest::addColumn<Currency>("bruttoPln");
    // Gross 1234.56 + 283.95 = 1518.51; net PLN 1234.56 × 4.3215 = 5335.15104 → 5335.15; VAT PLN
    // 283.95 × 4.3215 = 1227.089925 → 1227.09; gross PLN 6562.24 is the sum of those two.
    QTest::newRow("1234.56 + 283.95 at 4.3215") << c(12345600) << c(2839500) << c(43215) << c(15185100) << c(53351500)
                                                << c(12270900) << c(65622400);
    // 10.01 × 0.5 = 5.005, rounded up to 5.01.
    QTest::newRow("10.01 at 0.5: the half rounds up") << c(100100) << c(0) << c(5000) << c(100100) << c(50100) << c(0)
                                                      << c(50100);
    // A negative net converts to a negative PLN value with the same rounding.
    QTest::newRow("-100 at 4") << c(-1000000) << c(0) << c(40000) << c(-1000000) << c(-4000000) << c(0) << c(-4000000);
}

void TestRegulyDokumentow::przeliczFaktury()
{
    QFETCH(Currency, netto);
    QFETCH(Currency, vat);
    QFETCH(Currency, kurs);
    const Faktura::Kwoty k = Faktura::Przelicz(netto, vat, kurs);
    QTEST(k.bruttoWal, "bruttoWal");
    QTEST(k.nettoPln, "nettoPln");
    QTEST(k.vatPln, "vatPln");
    QTEST(k.bruttoPln, "bruttoPln");
}

void TestRegulyDokumentow::przeliczJednejKwoty_data()
{
    QTest::addColumn<int>("operacja");
    QTest::addColumn<Currency>("kwota");
    QTest::addColumn<Currency>("kurs");
    QTest::addColumn<Currency>("pln");
    // 12.50 × 4.3215 = 54.01875, rounded to 54.02.
    QTest::newRow("commission 12.50 at 4.3215") << int(toProwizja) << c(125000) << c(43215) << c(540200);
    QTest::newRow("loan 50 000 CHF at 4.1234") << int(toKredyt) << c(500000000) << c(41234) << c(2061700000);
    QTest::newRow("loan 333.33 EUR at 4.3217: 1440.552261 down") << int(toKredyt) << c(3333300) << c(43217) << c(14405500);
}

void TestRegulyDokumentow::przeliczJednejKwoty()
{
    QFETCH(int, operacja);
    QFETCH(Currency, kwota);
    QFETCH(Currency, kurs);
    QFETCH(Currency, pln);
    // Loans use Kredyt::Przelicz, every other kind OperacjaBankowa::Przelicz.
    QCOMPARE(operacja == toKredyt ? Kredyt::Przelicz(kwota, kurs) : OperacjaBankowa::Przelicz(kwota, kurs), pln);
}

void TestRegulyDokumentow::sprawdzenia_data()
{
    QTest::addColumn<PolaDokumentu>("pola");
    QTest::addColumn<QString>("ostrzezenie");
    const QString zaWczesna = QStringLiteral("Data dokumentu nie może być wcześniejsza niż 01-01-2018 r.");
    PolaDokumentu p = sprzedaz();
    // Each later row changes p further, so the numbered rows show the order of the checks: a
    // failing earlier check hides a later one.
    QTest::newRow("sale: correct") << p << "";
    // A number of spaces only counts as not given.
    p.nrDokum = QStringLiteral("   ");
    p.dataDokumentu = Date();
    QTest::newRow("sale: 1 number blank (before the empty date)") << p << "Numer dokumentu nie podany.";
    p.nrDokum = QStringLiteral("FV 1");
    QTest::newRow("sale: 2 no date") << p << "Data dokumentu nie podana.";
    p.dataDokumentu = d(2017, 12, 31);
    p.netto = Currency();
    // 31-12-2017 is refused; the loan rows below accept 01-01-2018.
    QTest::newRow("sale: 3 31-12-2017 (before the zero net)") << p << zaWczesna;
    p.dataDokumentu = d(2020, 3, 5);
    QTest::newRow("sale: 4 zero net") << p << "Kwota netto transakcji walutowej nie podana.";
    p.netto = c(-10000);
    p.dataKursu = d(2020, 3, 6);
    // A negative net passes for a sale, and a rate day after the document date is refused.
    QTest::newRow("sale: 5 rate day after the date, a negative net accepted") << p
                                                                              << "Data kursu EUR jest późniejsza od daty transakcji.";
    p.dataKursu = d(2020, 3, 5);
    p.kurs = Currency();
    // A rate day equal to the document date passes.
    QTest::newRow("sale: 6 no rate, the rate day on the date accepted") << p << "Kurs nie podany.";
    p.kurs = c(45000);
    // The contractor may have 50 characters; the message names the count typed.
    p.kontrahent = QString(51, QLatin1Char('k'));
    QTest::newRow("sale: a contractor of 51 characters") << p
                                                         << "Nazwa kontrahenta może mieć najwyżej 50 znaków (wpisano 51).";
    p.kontrahent = QString(50, QLatin1Char('k'));
    p.nrDokum = QString(41, QLatin1Char('n'));
    QTest::newRow("sale: a number of 41 characters") << p << "Numer dokumentu może mieć najwyżej 40 znaków (wpisano 41).";
    // A character the database cannot store is named in the message.
    p.nrDokum = QStringLiteral("FV ☺");
    QTest::newRow("sale: a character outside the code page")
        << p << "Numer dokumentu zawiera znak „☺”, którego program nie może zapisać w bazie danych.";

    PolaDokumentu b = operacja(toWyplata);
    b.nrDokum.clear();
    // A withdrawal needs no document number.
    QTest::newRow("withdrawal: correct, the number may stay empty") << b << "";
    b.dataDokumentu = d(2017, 12, 31);
    b.netto = c(-50000);
    QTest::newRow("withdrawal: 1 date before 2018") << b << zaWczesna;
    b.dataDokumentu = d(2020, 3, 5);
    // Unlike a sale, a withdrawal refuses a negative amount.
    QTest::newRow("withdrawal: 2 amount -5") << b << "Kwota transakcji walutowej jest ujemna.";
    b.netto = Currency();
    QTest::newRow("withdrawal: 3 amount 0") << b << "Kwota transakcji walutowej nie podana.";
    b.netto = c(50000);
    b.dataKursu = d(2020, 3, 6);
    QTest::newRow("withdrawal: 4 rate day after the date") << b << "Data kursu EUR jest późniejsza od daty transakcji.";
    b.dataKursu = Date();
    b.kurs = Currency();
    QTest::newRow("withdrawal: 5 no rate") << b << "Kurs nie podany.";

    PolaDokumentu k = operacja(toKredyt);
    // A loan's rate day is not checked, even years after the document.
    k.dataKursu = d(2030, 1, 1); // a loan has no rate day: nothing checks it
    QTest::newRow("loan: correct") << k << "";
    k.dataDokumentu = d(2017, 12, 31);
    QTest::newRow("loan: 1 date before 2018") << k << zaWczesna;
    k.dataDokumentu = d(2018, 1, 1);
    k.netto = c(-10000);
    // A loan words its messages for a loan.
    QTest::newRow("loan: 2 amount -1, 01-01-2018 accepted") << k << "Kwota kredytu jest ujemna.";
    k.netto = Currency();
    QTest::newRow("loan: 3 amount 0") << k << "Kwota kredytu nie podana.";
    k.netto = c(10000);
    k.kurs = Currency();
    QTest::newRow("loan: 4 rate 0") << k << "Kurs nie podany.";
    k.kurs = c(10000);
    k.kontrahent = QString(51, QLatin1Char('b'));
    // The same 50-character limit, worded for a lender.
    QTest::newRow("loan: a lender of 51 characters") << k << "Nazwa pożyczkodawcy może mieć najwyżej 50 znaków (wpisano 51).";
}

void TestRegulyDokumentow::sprawdzenia()
{
    QFETCH(PolaDokumentu, pola);
    QTEST(ZapisDokumentu::Sprawdz(pola), "ostrzezenie");
}

void TestRegulyDokumentow::pytanieOKurs_data()
{
    QTest::addColumn<PolaDokumentu>("pola");
    QTest::addColumn<QString>("pytanie");
    // Messages break lines with '\r'.
    const QString rozny = QStringLiteral("Kurs NBP dla EUR z dnia 04-03-2020 r. jest inny niż podany.\rKontynuować mimo to?");
    PolaDokumentu p = sprzedaz();
    p.kurs = c(43215);
    // The rate typed equals the 04-03-2020 table rate, so there is no question.
    QTest::newRow("sale: the table's rate") << p << "";
    p.kurs = c(43300);
    QTest::newRow("sale: 4.33 typed, the table has 4.3215") << p << rozny;
    p.dataKursu = d(2020, 3, 3);
    // No table on 03-03-2020, so the table rate counts as 0 and differs from the rate typed.
    QTest::newRow("sale: a day without a table counts as 0") << p
                                                             << "Kurs NBP dla EUR z dnia 03-03-2020 r. jest inny niż podany.\r"
                                                                "Kontynuować mimo to?";
    p.dataKursu = Date();
    // A sale with no rate day is not compared.
    QTest::newRow("sale: no rate day, no comparison") << p << "";
    PolaDokumentu b = operacja(toProwizja);
    b.kurs = c(43215);
    QTest::newRow("commission: the table's rate") << b << "";
    b.dataKursu = Date();
    b.kurs = c(43000);
    // A commission is compared even without a rate day; the date in the message is then empty.
    QTest::newRow("commission: no rate day, always asked")
        << b << "Kurs NBP dla EUR z dnia  r. jest inny niż podany.\rKontynuować mimo to?";
    PolaDokumentu k = operacja(toKredyt);
    // A loan is never compared with a table.
    QTest::newRow("loan: never asked") << k << "";
}

void TestRegulyDokumentow::pytanieOKurs()
{
    QFETCH(PolaDokumentu, pola);
    // Only one EUR table, 4.3215 on 04-03-2020, the base sale's rate day.
    StaleKursy kursy;
    kursy.dodaj(d(2020, 3, 4), QStringLiteral("EUR"), c(43215));
    QTEST(ZapisDokumentu::Pytanie(pola, kursy), "pytanie");
}

void TestRegulyDokumentow::zatwierdzenieZPytaniem()
{
    StaleKursy kursy;
    RecordingMessages komunikaty;
    PolaDokumentu p = sprzedaz();
    p.nrDokum.clear();
    // A failing check is shown with the "Uwaga: " prefix and refuses before any question.
    QVERIFY(!ZapisDokumentu::Zatwierdz(p, kursy, komunikaty));
    QCOMPARE(komunikaty.lines(), QStringList{QStringLiteral("Uwaga: Numer dokumentu nie podany.")});
    komunikaty.clear();
    p = sprzedaz();
    // The empty StaleKursy makes the sale's rate differ from the table, so a question is asked and
    // its scripted answer decides the result.
    komunikaty.answerNext(false);
    QVERIFY(!ZapisDokumentu::Zatwierdz(p, kursy, komunikaty));
    komunikaty.answerNext(true);
    QVERIFY(ZapisDokumentu::Zatwierdz(p, kursy, komunikaty));
    // Two questions after the clear, one per call, of the consent kind.
    QCOMPARE(komunikaty.messages().size(), 2);
    QCOMPARE(komunikaty.messages().first().kind, MessageKind::Zgoda);
}

void TestRegulyDokumentow::wstawienieFaktury()
{
    PolaDokumentu p = sprzedaz();
    // A sale with no VAT leaves VAT_WAL and VAT_PLN out of the columns; amounts are written
    // without trailing zeros and the statement ends with ';'.
    QCOMPARE(Faktura::sqlDopiszTrans(p, 1234),
             QStringLiteral("INSERT INTO TRANS(TRANS_ID,FIRMA_ID,KOD_OPER,KOD_WAL,KONTRAHENT,NR_DOKUM,NETTO_WAL,DATA_TRANS,"
                            "DATA_KURS,KURS,PRZEL,NETTO_PLN,NETTO_ROZL,VAT_ROZL,ROZLICZONE,NIE_LICZ_ROZN) "
                            "VALUES(1234,1,'S','EUR','ABC','FV 1',1000,'2020-03-05','2020-03-04',4.5,1,4500,0,0,'N','N');"));
    p.operacja = toZakupy;
    // The apostrophe is doubled in the SQL text.
    p.kontrahent = QStringLiteral("O'Neil");
    p.vat = c(2300000);
    p.dataKursu = Date();
    // With VAT 230 at 4.5 the VAT PLN is 1035; an empty rate day leaves DATA_KURS out.
    QCOMPARE(Faktura::sqlDopiszTrans(p, 77),
             QStringLiteral("INSERT INTO TRANS(TRANS_ID,FIRMA_ID,KOD_OPER,KOD_WAL,KONTRAHENT,NR_DOKUM,NETTO_WAL,VAT_WAL,"
                            "DATA_TRANS,KURS,PRZEL,NETTO_PLN,VAT_PLN,NETTO_ROZL,VAT_ROZL,ROZLICZONE,NIE_LICZ_ROZN) "
                            "VALUES(77,1,'Z','EUR','O''Neil','FV 1',1000,230,'2020-03-05',4.5,1,4500,1035,0,0,'N','N');"));
}

void TestRegulyDokumentow::poprawaFaktury()
{
    PolaDokumentu p = sprzedaz();
    p.nowy = false;
    p.transId = 55;
    p.vat = c(2300000);
    // The update sets a fixed column list, without kind or currency, and has no ';'.
    QCOMPARE(Faktura::sqlModyfTrans(p),
             QStringLiteral("UPDATE TRANS SET KONTRAHENT = 'ABC',NR_DOKUM = 'FV 1',NETTO_WAL = 1000,VAT_WAL = 230,"
                            "DATA_TRANS = '2020-03-05',DATA_KURS = '2020-03-04',KURS = 4.5,PRZEL = 1,NETTO_PLN = 4500,"
                            "VAT_PLN = 1035 WHERE TRANS_ID = 55"));
    // The VAT emptied and no rate day: written as NULL.
    p.vat = Currency();
    p.dataKursu = Date();
    QCOMPARE(Faktura::sqlModyfTrans(p),
             QStringLiteral("UPDATE TRANS SET KONTRAHENT = 'ABC',NR_DOKUM = 'FV 1',NETTO_WAL = 1000,VAT_WAL = NULL,"
                            "DATA_TRANS = '2020-03-05',DATA_KURS = NULL,KURS = 4.5,PRZEL = 1,NETTO_PLN = 4500,"
                            "VAT_PLN = NULL WHERE TRANS_ID = 55"));
}

// A bank operation always lists every column, writing NULL where a value is missing.
void TestRegulyDokumentow::wstawieniePoprawaOperacjiBankowej()
{
    PolaDokumentu p = operacja(toWyplata);
    p.nrDokum.clear();
    p.netto = c(125000);
    p.kurs = c(43215);
    p.nieLiczRoznic = true;
    // NETTO_PLN 12.5 × 4.3215 = 54.01875 → 54.02; the excluded flag is written 'T', the empty
    // number as ''.
    QCOMPARE(OperacjaBankowa::sqlDopiszTrans(p, 900),
             QStringLiteral("INSERT INTO TRANS(TRANS_ID,FIRMA_ID,KOD_OPER,KOD_WAL,KONTRAHENT,NR_DOKUM,NETTO_WAL,VAT_WAL,"
                            "DATA_TRANS,DATA_KURS,KURS,PRZEL,NETTO_PLN,VAT_PLN,NETTO_ROZL,VAT_ROZL,ROZLICZONE,NIE_LICZ_ROZN) "
                            "VALUES(900,1,'-','EUR','ABC','',12.5,NULL,'2020-03-05','2020-03-04',4.3215,1,54.02,NULL,NULL,NULL,"
                            "'N','T');"));
    p.nowy = false;
    p.transId = 900;
    p.nieLiczRoznic = false;
    p.dataKursu = Date();
    // The bank update also writes NIE_LICZ_ROZN, here 'N'.
    QCOMPARE(OperacjaBankowa::sqlModyfTrans(p),
             QStringLiteral("UPDATE TRANS SET KONTRAHENT = 'ABC',NR_DOKUM = '',NETTO_WAL = 12.5,VAT_WAL = NULL,"
                            "DATA_TRANS = '2020-03-05',DATA_KURS = NULL,KURS = 4.3215,PRZEL = 1,NIE_LICZ_ROZN = 'N',"
                            "NETTO_PLN = 54.02,VAT_PLN = NULL WHERE TRANS_ID = 900"));
}

void TestRegulyDokumentow::wierszKredytu()
{
    PolaDokumentu p = operacja(toKredyt);
    p.kodWal = QStringLiteral("CHF");
    p.netto = Currency::fromUnits(50000);
    p.kurs = c(41234);
    const db::Dataset::Record r = Kredyt::Wiersz(p, 31);
    QCOMPARE(r.value(QStringLiteral("TRANS_ID")).asInt(), 31);
    QCOMPARE(r.value(QStringLiteral("KOD_OPER")).asString(), QStringLiteral("K"));
    QCOMPARE(r.value(QStringLiteral("KOD_WAL")).asString(), QStringLiteral("CHF"));
    // 50000 × 4.1234 = 206170.
    QCOMPARE(r.value(QStringLiteral("NETTO_PLN")).asCurrency(), Currency::fromUnits(206170));
    QCOMPARE(r.value(QStringLiteral("PRZEL")).asInt(), 1);
    // Nothing else: the list's insert leaves VAT, the rate day, the settled
    // amounts and the flags NULL.
    QCOMPARE(r.size(), 11);
    // The correction fields leave out the currency, so a loan keeps its first currency.
    QVERIFY(!Kredyt::Zmiany(p).contains(QStringLiteral("KOD_WAL")));
}

void TestRegulyDokumentow::tytuly()
{
    PolaDokumentu p = sprzedaz();
    QCOMPARE(Faktura::Tytul(p), QStringLiteral("Nowy dokument - sprzedaż"));
    p.operacja = toZakupy;
    QCOMPARE(Faktura::Tytul(p), QStringLiteral("Nowy dokument - zakup"));
    p.operacja = toWyplata;
    QCOMPARE(OperacjaBankowa::Tytul(p), QStringLiteral("Nowy dokument - Wypłata"));
    p.operacja = toOdsetkiKR;
    QCOMPARE(OperacjaBankowa::Tytul(p), QStringLiteral("Nowy dokument - Odsetki od kredytu"));
    // The loan title does not depend on the kind, even for interest on a loan.
    QCOMPARE(Kredyt::Tytul(p), QStringLiteral("Nowy kredyt"));
    p.nowy = false;
    // Every corrected document gets the same title.
    QCOMPARE(Faktura::Tytul(p), QStringLiteral("Poprawa"));
    QCOMPARE(OperacjaBankowa::Tytul(p), QStringLiteral("Poprawa"));
    QCOMPARE(Kredyt::Tytul(p), QStringLiteral("Poprawa"));
}

void TestRegulyDokumentow::propozycjaKursu_data()
{
    QTest::addColumn<Date>("dataDokumentu");
    QTest::addColumn<QString>("ostrzezenie");
    QTest::addColumn<Date>("dataKursu");
    QTest::addColumn<Currency>("kurs");
    // Tables on Thursday 05-03-2020 and Friday 06-03-2020, none over the weekend.
    QTest::newRow("Monday 09-03-2020 gets Friday") << d(2020, 3, 9) << "" << d(2020, 3, 6) << c(43100);
    QTest::newRow("Sunday gets Friday") << d(2020, 3, 8) << "" << d(2020, 3, 6) << c(43100);
    QTest::newRow("a day with a table gets the previous one") << d(2020, 3, 6) << "" << d(2020, 3, 5) << c(43000);
    // A table 7 days before the date is still proposed; at 8 days only the warning is returned,
    // with no date or rate.
    QTest::newRow("a table 7 days old is proposed") << d(2020, 3, 13) << "" << d(2020, 3, 6) << c(43100);
    const QString pobierz = QStringLiteral("\rNależy pobrać aktualne kursy walut (\u201ePobierz aktualne kursy walut\u201d "
                                           "w oknie głównym).");
    QTest::newRow("8 days old is not: the newest rate held named")
        << d(2020, 3, 14)
        << "Brak aktualnego kursu NBP dla EUR: najnowszy kurs EUR w bazie sprzed dnia 14-03-2020 r. jest z dnia "
           "06-03-2020 r." + pobierz
        << Date() << Currency();
    QTest::newRow("a year old: the document of 10-06-2025")
        << d(2025, 6, 10)
        << "Brak aktualnego kursu NBP dla EUR: najnowszy kurs EUR w bazie sprzed dnia 10-06-2025 r. jest z dnia "
           "06-03-2020 r." + pobierz
        << Date() << Currency();
    // 05-03-2020 has no earlier table, and the USD table is ignored for EUR.
    QTest::newRow("no table before the date")
        << d(2020, 3, 5) << "Brak aktualnego kursu NBP dla EUR: w bazie nie ma kursu EUR sprzed dnia 05-03-2020 r." + pobierz
        << Date() << Currency();
    // Before 2018 or with no date, the proposal gives the same message as the document check.
    QTest::newRow("31-12-2017 refused") << d(2017, 12, 31) << "Data dokumentu nie może być wcześniejsza niż 01-01-2018 r."
                                        << Date() << Currency();
    QTest::newRow("no date refused") << Date() << "Data dokumentu nie może być wcześniejsza niż 01-01-2018 r." << Date()
                                     << Currency();
}

void TestRegulyDokumentow::propozycjaKursu()
{
    QFETCH(Date, dataDokumentu);
    StaleKursy kursy;
    kursy.dodaj(d(2020, 3, 5), QStringLiteral("EUR"), c(43000));
    kursy.dodaj(d(2020, 3, 6), QStringLiteral("EUR"), c(43100));
    // A USD table on the same day, so the proposal has to pick by currency.
    kursy.dodaj(d(2020, 3, 6), QStringLiteral("USD"), c(39000));
    const rates::PropozycjaKursu p = rates::PropozycjaKursu::Dokumentu(kursy, dataDokumentu, QStringLiteral("EUR"));
    QTEST(p.ostrzezenie, "ostrzezenie");
    QTEST(p.dataKursu, "dataKursu");
    QTEST(p.kurs, "kurs");
}

QTEST_GUILESS_MAIN(TestRegulyDokumentow)
#include "tst_regulydokumentow.moc"
