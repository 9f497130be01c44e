/*
 * Tests the fixed tables and small helpers of the core vocabulary: operation and currency tables,
 * month names, date text, dates parsed from table file names, user-name normalisation, the Global
 * current firm and month, loading a TTransakcja from a row source, SQL literal builders and SHA1
 * password digests. Most slots are data-driven. FixedSource stands in for the database row source,
 * so TTransakcja::Wczytaj runs on a set row or on none. globalState relies on Global still holding
 * its start values when that slot runs.
 */
#include "core/Clock.h"
#include "core/ConversionError.h"
#include "core/Daty.h"
#include "core/Operacja.h"
#include "core/SHA1Tools.h"
#include "core/SqlLiterals.h"
#include "core/Teksty.h"
#include "core/TGlobal.h"
#include "core/TTransakcja.h"
#include "core/Waluta.h"

#include <QLocale>
#include <QTest>

using namespace core;

Q_DECLARE_METATYPE(Currency)

namespace {

// Gives back the same optional row whatever id is asked for; an empty optional stands for a row
// that was not found.
class FixedSource : public TTransakcja::Zrodlo
{
public:
    std::optional<TTransakcja::Wiersz> row;
    std::optional<TTransakcja::Wiersz> WczytajWiersz(int) override { return row; }
};

} // namespace

class TestVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void operationTables();
    void kodNaOper_data();
    void kodNaOper();
    void kodNaOperRefusesUnknownLetter();
    void currencyTables();
    void monthNames();
    void dataNaStr();
    void textNaDate_data();
    void textNaDate();
    void tableFileNames_data();
    void tableFileNames();
    void tableFileNameWithLettersRaises();
    void lsTrimUpAndIsAdmin_data();
    void lsTrimUpAndIsAdmin();
    void globalState();
    void transakcjaLoadsTrimmedFields();
    void transakcjaWithoutRowKeepsOnlyId();
    void sqlStr_data();
    void sqlStr();
    void sqlDate();
    void sqlCurr_data();
    void sqlCurr();
    void sqlBool_data();
    void sqlBool();
    void sqlInsert();
    void sha1Digest_data();
    void sha1Digest();
};

void TestVocabulary::operationTables()
{
    // Joined in enum order, the one-character codes give this string, so KodOper[i] is the code of
    // operation i.
    QCOMPARE(QStringList(std::begin(KodOper), std::end(KodOper)).join(QString()), QStringLiteral("SZPO+-K%"));
    QCOMPARE(QStringList(std::begin(OrdOper), std::end(OrdOper)).join(QString()), QStringLiteral("ABBAABBB"));
    QCOMPARE(NazwaOper[toOdsetkiKR], QStringLiteral("Odsetki od kredytu"));
    QCOMPARE(OpisOper[toOdsetki], QStringLiteral("Doliczone przez bank odsetki od posiadanych śródków walutowych"));
    // toOdsetkiKR is the last of the eight operations.
    QCOMPARE(int(toOdsetkiKR), 7);
    // The current operation starts as toSprzedaz.
    QCOMPARE(AktOperacja, toSprzedaz);
}

void TestVocabulary::kodNaOper_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("kind");
    // One row per code, named after it, so KodNaOper must exactly reverse KodOper.
    for (int i = 0; i < LiczbaOperacji; ++i)
        QTest::newRow(qPrintable(KodOper[i])) << KodOper[i] << i;
}

void TestVocabulary::kodNaOper()
{
    QFETCH(QString, code);
    QFETCH(int, kind);
    QCOMPARE(int(KodNaOper(code)), kind);
}

void TestVocabulary::kodNaOperRefusesUnknownLetter()
{
    // Lower case "s" is refused although "S" is a code, so matching is case-sensitive; an empty
    // string is refused too.
    QVERIFY_THROWS_EXCEPTION(ConversionError, KodNaOper(QStringLiteral("s")));
    QVERIFY_THROWS_EXCEPTION(ConversionError, KodNaOper(QStringLiteral("X")));
    QVERIFY_THROWS_EXCEPTION(ConversionError, KodNaOper(QString()));
}

void TestVocabulary::currencyTables()
{
    // The enumerator twCHE gives the code "CHF".
    QCOMPARE(KodWaluty[twCHE], QStringLiteral("CHF"));
    QCOMPARE(KodWaluty[twTHB], QStringLiteral("THB"));
    // twTHB is index 27, the last of the 28 codes in the joined list below.
    QCOMPARE(int(twTHB), 27);
    QCOMPARE(OpisWaluty(twEUR), QStringLiteral("EUR - euro"));
    QCOMPARE(OpisWaluty(twZAR), QStringLiteral("ZAR - rand (Republika Południowej Afryki)"));
    QCOMPARE(QStringList(std::begin(KodWaluty), std::end(KodWaluty)).join(QLatin1Char(' ')),
             QStringLiteral("EUR USD GBP CHF CZK RUB CAD AUD NZD SGD HKD UAH DKK NOK SEK HRK RON BGN TRY LTL ILS PHP MXN "
                            "ZAR BRL MYR CNY THB"));
}

void TestVocabulary::monthNames()
{
    // Miesiac is zero-based: index 0 is January and 11 is December.
    QCOMPARE(Miesiac[0], QStringLiteral("Styczeń"));
    QCOMPARE(Miesiac[9], QStringLiteral("Październik"));
    QCOMPARE(Miesiac[11], QStringLiteral("Grudzień"));
}

void TestVocabulary::dataNaStr()
{
    // An empty Date formats as an empty string; other dates come out as dd-MM-yyyy.
    QCOMPARE(DataNaStr(Date()), QString());
    QCOMPARE(DataNaStr(Date::fromYmd(2021, 3, 5)), QStringLiteral("05-03-2021"));
    QCOMPARE(DataTransMin(), Date::fromYmd(2018, 1, 1));
}

void TestVocabulary::textNaDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // TextNaDate takes exactly ten characters, year-month-day with any separator; an impossible
    // day, a two-digit year, an extra blank, a letter or a sign all give an empty Date.
    QTest::newRow("iso") << "2021-03-05" << QDate(2021, 3, 5);
    QTest::newRow("other separators") << "2021/03/05" << QDate(2021, 3, 5);
    QTest::newRow("no such day") << "2021-02-30" << QDate();
    QTest::newRow("short year") << "21-03-05" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("eleven characters") << " 2021-03-05" << QDate();
    QTest::newRow("letters") << "2021-0a-05" << QDate();
    QTest::newRow("signed part") << "2021-+3-05" << QDate();
}

void TestVocabulary::textNaDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // An invalid QDate maps through fromQDate to the empty Date that TextNaDate returns on
    // refusal.
    QCOMPARE(TextNaDate(text), Date::fromQDate(date));
}

void TestVocabulary::tableFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // In an eleven-character name, characters 6–7 give the year after 2000, 8–9 the month and
    // 10–11 the day: "a001z200102" gives 2020, 1, 2. Any other length gives 0 for all three.
    QTest::newRow("a001z200102") << "a001z200102" << 2020 << 1 << 2;
    QTest::newRow("a250z241231") << "a250z241231" << 2024 << 12 << 31;
    QTest::newRow("nine characters") << "a001z2001" << 0 << 0 << 0;
    QTest::newRow("with extension") << "a001z200102.xml" << 0 << 0 << 0;
}

void TestVocabulary::tableFileNames()
{
    QFETCH(QString, name);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QCOMPARE(xmlRok(name), year);
    QCOMPARE(xmlMies(name), month);
    QCOMPARE(xmlDzien(name), day);
}

void TestVocabulary::tableFileNameWithLettersRaises()
{
    // At the right length, a non-digit where a number should be raises ConversionError instead of
    // giving 0; "-2" as a day is refused too.
    QVERIFY_THROWS_EXCEPTION(ConversionError, xmlRok(QStringLiteral("a001zxx0102")));
    QVERIFY_THROWS_EXCEPTION(ConversionError, xmlMies(QStringLiteral("a001z20ab02")));
    QVERIFY_THROWS_EXCEPTION(ConversionError, xmlDzien(QStringLiteral("a001z2001-2")));
}

void TestVocabulary::lsTrimUpAndIsAdmin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<bool>("admin");
    // lsTrimUP trims blanks, tabs, CR and LF and upper-cases, Polish letters included; IsAdmin
    // compares that normalised form with one fixed name.
    QTest::newRow("administrator") << "KIEROWNIKPLUS" << "KIEROWNIKPLUS" << true;
    QTest::newRow("lower case with blanks") << "  kierownikplus \t" << "KIEROWNIKPLUS" << true;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("another user") << "kierownik" << "KIEROWNIK" << false;
    QTest::newRow("Polish letters") << " żółć\r\n" << "ŻÓŁĆ" << false;
}

void TestVocabulary::lsTrimUpAndIsAdmin()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(bool, admin);
    QCOMPARE(lsTrimUP(text), upper);
    QCOMPARE(IsAdmin(text), admin);
}

void TestVocabulary::globalState()
{
    // At start: no company, the month of today's date.
    const QDate today = QDate::currentDate();
    // At start, Global holds firm id 0, no name, and today's year and month.
    QCOMPARE(Global.aktFirmaId(), 0);
    QCOMPARE(Global.aktFirmaNzw(), QString());
    QCOMPARE(Global.aktRok(), today.year());
    QCOMPARE(Global.aktMies(), today.month());
    QCOMPARE(Global.strFirmaId(), QStringLiteral("0"));

    // Trailing blanks are trimmed from the firm name, and strFirmaId is the id as decimal text.
    Global.UstawFirma(12, QStringLiteral("Łąka sp. z o.o.   "));
    QCOMPARE(Global.aktFirmaNzw(), QStringLiteral("Łąka sp. z o.o."));
    QCOMPARE(Global.strFirmaId(), QStringLiteral("12"));
    Global.ZerujFirma();
    QCOMPARE(Global.aktFirmaId(), 0);
    QCOMPARE(Global.aktFirmaNzw(), QString());

    // Clock::setToday sets the date that UstawAktRokMies reads; the test sets it back with an
    // empty QDate at the end.
    Clock::setToday(QDate(2019, 2, 14));
    Global.UstawAktRokMies();
    QCOMPARE(Global.aktRok(), 2019);
    QCOMPARE(Global.aktMies(), 2);
    Global.UstawRokMies(2020, 11);
    QCOMPARE(Global.aktRok(), 2020);
    QCOMPARE(Global.aktMies(), 11);
    Clock::setToday(QDate());
}

void TestVocabulary::transakcjaLoadsTrimmedFields()
{
    FixedSource source;
    TTransakcja::Wiersz w;
    w.transId = 5;
    w.firmaId = 2;
    w.kontrahent = QStringLiteral("  Żabka   ");
    w.kodOper = QStringLiteral("Z");
    w.nrDokum = QStringLiteral("FV/1/2024      ");
    w.dataTrans = Date::fromYmd(2024, 3, 1);
    w.nettoWAL = Currency::fromUnits(100);
    w.vatWAL = Currency::fromUnits(23);
    w.kodWAL = QStringLiteral("EUR");
    // Raw 43215 is a rate of 4.3215.
    w.kurs = Currency::fromRaw(43215);
    w.nettoRozl = Currency::fromUnits(40);
    source.row = w;
    TTransakcja t;
    t.Wczytaj(5, source);
    QCOMPARE(t.TransId(), 5);
    QCOMPARE(t.FirmaId(), 2);
    // Text fields come back trimmed, and the code "Z" gives toZakupy.
    QCOMPARE(t.Kontrahent(), QStringLiteral("Żabka"));
    QCOMPARE(t.Operacja(), toZakupy);
    QCOMPARE(t.NrDokum(), QStringLiteral("FV/1/2024"));
    QCOMPARE(t.DataTransStr(), QStringLiteral("01-03-2024"));
    QCOMPARE(t.NettoWAL(), Currency::fromUnits(100));
    QCOMPARE(t.VatWAL(), Currency::fromUnits(23));
    QCOMPARE(t.KursWAL().raw(), 43215);
    QCOMPARE(t.NettoRozl(), Currency::fromUnits(40));
    // VatRozl is not set in the row and comes back as a zero Currency.
    QCOMPARE(t.VatRozl(), Currency());
}

void TestVocabulary::transakcjaWithoutRowKeepsOnlyId()
{
    FixedSource source;
    TTransakcja::Wiersz w;
    w.kontrahent = QStringLiteral("X");
    w.kodOper = QStringLiteral("%");
    source.row = w;
    TTransakcja t;
    t.Wczytaj(1, source);
    QCOMPARE(t.Operacja(), toOdsetkiKR);
    // With no row found, Wczytaj keeps only the new id: the fields from the earlier load are
    // cleared and the operation goes back to toSprzedaz.
    source.row.reset();
    t.Wczytaj(77, source);
    QCOMPARE(t.TransId(), 77);
    QCOMPARE(t.Kontrahent(), QString());
    QCOMPARE(t.Operacja(), toSprzedaz);
    QCOMPARE(t.DataTransStr(), QString());
}

void TestVocabulary::sqlStr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain") << "Firma" << "'Firma'";
    QTest::newRow("quote") << "O'Neil" << "'O''Neil'";
    // Every quote is doubled, so two quotes in a row become four.
    QTest::newRow("two quotes in a row") << "a''b" << "'a''''b'";
    QTest::newRow("empty") << "" << "''";
    QTest::newRow("Polish letters") << "Łódź" << "'Łódź'";
}

void TestVocabulary::sqlStr()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    // The :: prefix calls the global function, because the slot has the same name.
    QCOMPARE(::sqlStr(text), literal);
}

void TestVocabulary::sqlDate()
{
    QCOMPARE(::sqlDate(Date::fromYmd(2019, 12, 31)), QStringLiteral("'2019-12-31'"));
    QCOMPARE(::sqlDate(Date::fromYmd(2020, 3, 5)), QStringLiteral("'2020-03-05'"));
    // An empty Date gives an empty string, not a quoted literal.
    QCOMPARE(::sqlDate(Date()), QString());
}

void TestVocabulary::sqlCurr_data()
{
    QTest::addColumn<Currency>("v");
    QTest::addColumn<QString>("literal");
    // sqlCurr drops trailing zeros and uses a point even though the Polish default locale is set.
    QTest::newRow("whole") << Currency::fromUnits(1000) << "1000";
    QTest::newRow("one decimal") << Currency::fromRaw(45000) << "4.5";
    QTest::newRow("negative fraction") << Currency::fromRaw(-2500) << "-0.25";
    QTest::newRow("four decimals") << Currency::fromRaw(12345678) << "1234.5678";
    QTest::newRow("zero") << Currency() << "0";
    // The smallest qint64 raw value must format in full.
    QTest::newRow("smallest") << Currency::fromRaw(std::numeric_limits<qint64>::min()) << "-922337203685477.5808";
}

void TestVocabulary::sqlCurr()
{
    QFETCH(Currency, v);
    QFETCH(QString, literal);
    QLocale::setDefault(QLocale(QLocale::Polish));
    QCOMPARE(::sqlCurr(v), literal);
    QLocale::setDefault(QLocale::c());
}

void TestVocabulary::sqlBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("T") << "T" << "'T'";
    // Only exactly "T" gives 'T'; any other text, even lower-case "t" or "TAK", gives 'N'.
    QTest::newRow("t") << "t" << "'N'";
    QTest::newRow("TAK") << "TAK" << "'N'";
    QTest::newRow("N") << "N" << "'N'";
    QTest::newRow("empty") << "" << "'N'";
}

void TestVocabulary::sqlBool()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(::sqlBool(text), literal);
}

void TestVocabulary::sqlInsert()
{
    QCOMPARE(::sqlInsert(QStringLiteral("TRANS"), QStringLiteral("A,B"), QStringLiteral("1,'x'")),
             QStringLiteral("INSERT INTO TRANS(A,B) VALUES(1,'x');"));
}

void TestVocabulary::sha1Digest_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("digest");
    QTest::newRow("abc") << "abc" << "A9993E364706816ABA3E25717850C26C9CD0D89D";
    QTest::newRow("empty") << "" << "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709";
    // As the row names say, the password is hashed as CP1250 bytes, and only the first 255 bytes
    // count; the digest is 40 upper-case hex digits.
    QTest::newRow("Polish letters as CP1250") << "zażółć gęślą jaźń" << "7E47745426BE64D839D0C0A3751DCB49733F8417";
    QTest::newRow("euro sign") << "Hasło€123" << "327B6EC91DC5BA9CB81EC8D830E08F975F439E42";
    // 300 copies of ą, one byte each in CP1250, are longer than the 255-byte cut.
    QTest::newRow("cut to 255 bytes") << QString(300, QChar(0x0105)) << "7E6C524E52592F6D9534447BC5DDCE4F9A1F407C";
}

void TestVocabulary::sha1Digest()
{
    QFETCH(QString, password);
    QFETCH(QString, digest);
    QCOMPARE(SHA1Digest(password), digest);
}

QTEST_APPLESS_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"

