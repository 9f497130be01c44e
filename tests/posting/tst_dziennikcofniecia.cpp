/*
 * Checks that the posting run's undo log holds only statements its reader accepts, and that
 * undoing refuses a tampered log before touching anything. initTestCase builds a two-company
 * fixture, posts both companies and keeps the log and snapshots that the later tests share. The
 * tests then parse every logged line, round-trip each writer through the reader, and splice a bad
 * line into the stored log to see Odksiegowanie refuse it whole. The last test prepends statements
 * that name the other company's rows and runs the real undo, so it must run last: QtTest runs
 * slots in declaration order.
 */
#include "core/AppError.h"
#include "core/SqlLiterals.h"
#include "db/Connection.h"
#include "posting/DziennikCofniecia.h"
#include "posting/InstrukcjaCofniecia.h"
#include "posting/Ksiegowanie.h"
#include "posting/Odksiegowanie.h"
#include "support/FirmaTestowa.h"
#include "support/RecordingMessages.h"

#include <QTest>
#include <limits>
#include <memory>
#include <optional>
#include <set>

using namespace core;
using namespace posting;

namespace {

// Turns a decimal string into a Currency whose raw value counts ten-thousandths, rounding to the
// nearest unit. For example, "4.3215" becomes 43215 and "-0.0001" becomes -1. The value passes
// through a double, and llround absorbs a product such as 43214.9999… that is not exact.
Currency zl(const char *s)
{
    return Currency::fromRaw(static_cast<qint64>(std::llround(QByteArray(s).toDouble() * 10000)));
}

// Every kind of restore statement: lots consumed in full and in part, a lot
// born in the run and kept, cash differences, a sale settled in full (its
// contractor with Polish letters, quotes and a semicolon) and one in part,
// a document and a settlement without a rate day, a purchase refund, a loan
// overpaid with a repayment posted before, and bank operations of each kind.
const QStringList Dane{
    "L 2024-01-10 4 100", "L 2024-01-11 4.05 1000", "- WYP/1 150 2024-03-06 4.2 2024-03-05",
    "+ WPL/1 200 2024-03-02 4 2024-03-01", "P PR/1 5 2024-03-05 4.1 2024-03-04",
    "% OD/1 10 2024-03-07 4.2 2024-03-06 T", "O OK/1 3 2024-03-07 4.3215 2024-03-06",
    "S FV/1 1000 230 2024-03-01 4.2 2024-02-29 Zakład „Łódź” O'Neil; \"Import\"",
    "R FV/1 W/1 1000 230 2024-03-10 4.3 2024-03-09", "S FV/2 1000 0 2024-03-01 4.2 -",
    "R FV/2 W/2 400 0 2024-03-10 4.3 2024-03-09", "Z FZ/1 -50 0 2024-03-01 4.2 2024-02-29",
    "R FZ/1 P/1 -50 0 2024-03-10 4.3 -", "K KR/1 1000 0 2024-01-15 4 2024-01-12",
    "R KR/1 S/1 600 0 2024-02-10 4.1 2024-02-09 T", "R KR/1 S/2 500 0 2024-03-10 4.3 2024-03-09"};

// Another company's posted rows: an RR record, lots and a settlement
// marked posted.
const QStringList DaneDrugiej{"L 2024-01-10 4 100", "S FV/7 1000 0 2024-03-01 4.2 2024-02-29",
                              "R FV/7 W/7 400 0 2024-03-10 4.3 2024-03-09", "- WYP/7 30 2024-03-06 4.2 2024-03-05"};

} // namespace

// The undo log runs only what the posting run writes: every line a run
// writes is read back, and a log with any line of another shape is refused
// whole, before anything runs or is asked.
class TestDziennikCofniecia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyLineTheRunWritesIsRead();
    void readBackAsWritten_data();
    void readBackAsWritten();
    void tamperedLineRefusesAll_data();
    void tamperedLineRefusesAll();
    // Declared last on purpose: it really undoes the run, while every earlier slot expects the
    // database in its posted state, m_po.
    void statementsByIdStayWithinTheCompany();

private:
    // Runs a query through the fixture's session and returns the single value it yields, as text.
    QString sql(const char *zapytanie) const { return m_f->s().one(QString::fromUtf8(zapytanie)); }

    // Owns the test database and both companies; cleanupTestCase resets it.
    std::unique_ptr<FirmaTestowa> m_f;
    // Id of the second company. It is posted first, so its RR, lot and settled rows already exist
    // for the id-based test.
    int m_druga = 0;
    QStringList m_przed;   // every company's rows before the run
    QStringList m_po;      // and after it
    QString m_log;         // the run's undo log
};

// The order matters. The second company is posted before the first company's data is entered, so
// m_przed already holds its posted rows. m_przed is then taken before the first company's run, and
// m_po and m_log after it.
void TestDziennikCofniecia::initTestCase()
{
    m_f = std::make_unique<FirmaTestowa>();
    m_druga = m_f->s().addCompany(QStringLiteral("Druga"));
    m_f->wpisz(DaneDrugiej, m_druga);
    RecordingMessages m;
    // Posting the second company has to complete; otherwise its rows are never marked posted.
    QVERIFY(Ksiegowanie(m_f->s().sesja(), m).Ksieguj(m_druga).zakonczone());
    // With no company id, the rows go to the fixture's own company, firmaId().
    m_f->wpisz(Dane);
    m_przed = m_f->zrzut();
    Ksiegowanie k(m_f->s().sesja(), m);
    QVERIFY(k.Ksieguj(m_f->firmaId()).zakonczone());
    // The undo log of this run only; every other test works from this text.
    m_log = k.CofnijSQL();
    m_po = m_f->zrzut();
}

void TestDziennikCofniecia::cleanupTestCase()
{
    m_f.reset();
}

void TestDziennikCofniecia::everyLineTheRunWritesIsRead()
{
    std::set<WzorceCofniecia::Rodzaj> rodzaje;
    // Each line is read with this company's id. The first unreadable line fails the test, quoting
    // both the line and the reader's message.
    for (const DziennikCofniecia::Wiersz &w : DziennikCofniecia::Wiersze(m_log)) {
        try {
            rodzaje.insert(InstrukcjaCofniecia::Czytaj(w.tekst, m_f->firmaId()).rodzaj());
        } catch (const AppError &e) {
            QFAIL(qPrintable(QStringLiteral("%1\n%2").arg(w.tekst, e.message())));
        }
    }
    // The fixture makes the run write every shape there is.
    QCOMPARE(rodzaje.size(), WzorceCofniecia::Wszystkie().size());
    // The contractor is logged with its apostrophe doubled, while the curly quotes, the double
    // quotes and the semicolon stay literal inside the single-quoted text.
    QVERIFY(m_log.contains(QStringLiteral("'Zakład „Łódź” O''Neil; \"Import\"'")));
}

void TestDziennikCofniecia::readBackAsWritten_data()
{
    // A row as a restore statement writes it; read back, its values write
    // the same statement again: what the writer emits, the reader takes
    // exactly, whatever the values.
    QTest::addColumn<QString>("linia");
    // A Trans row with extreme values: a negative amount with four decimals, padding spaces, and
    // the qint64 maximum and minimum as raw amounts. Reading it back must not trim or overflow
    // anything.
    db::Dataset::Record t;
    t.insert("TRANS_ID", 12);
    t.insert("FIRMA_ID", 3);
    t.insert("KOD_OPER", "S");
    t.insert("KOD_WAL", "EUR");
    t.insert("KONTRAHENT", "  Zakład „Łódź” O'Neil; \"Import\", 'x'  ");
    t.insert("NR_DOKUM", "FV 1/2024");
    t.insert("NETTO_WAL", zl("-1234.5678"));
    t.insert("VAT_WAL", zl("0"));
    t.insert("DATA_TRANS", Date::fromYmd(2024, 2, 29));
    t.insert("DATA_KURS", Date::fromYmd(2024, 2, 28));
    t.insert("KURS", zl("4.3215"));
    t.insert("DATA_WPR", Date::fromYmd(2024, 3, 1));
    t.insert("NETTO_ROZL", Currency::fromRaw(std::numeric_limits<qint64>::max()));
    t.insert("VAT_ROZL", Currency::fromRaw(std::numeric_limits<qint64>::min()));
    t.insert("ROZLICZONE", "T");
    t.insert("NIE_LICZ_ROZN", "N");
    QTest::newRow("document with every column") << DziennikCofniecia::rev_UsunTrans(t);
    // The same row with eight columns nulled, an empty contractor and a default Date as the rate
    // day. The empty forms must round-trip too.
    db::Dataset::Record pusty = t;
    for (const char *pole :
         {"NETTO_WAL", "VAT_WAL", "DATA_TRANS", "KURS", "DATA_WPR", "NETTO_ROZL", "VAT_ROZL", "ROZLICZONE"})
        pusty.insert(pole, db::Value());
    pusty.insert("KONTRAHENT", "");
    pusty.insert("DATA_KURS", Date());
    QTest::newRow("document with empty columns") << DziennikCofniecia::rev_UsunTrans(pusty);

    db::Dataset::Record r;
    r.insert("ROZLICZ_ID", 13);
    r.insert("FIRMA_ID", 3);
    r.insert("TRANS_ID", 12);
    // A number of blanks only, so blanks must survive the quoting unchanged.
    r.insert("NR_DOKUM", "  ");
    r.insert("DATA_ROZL", Date::fromYmd(2024, 3, 10));
    r.insert("KOD_OPER", "Z");
    r.insert("KOD_WAL", "USD");
    r.insert("NETTO_WAL", zl("-0.0001"));
    r.insert("NETTO_MINUS", zl("12.5"));
    r.insert("KURS", zl("3.9"));
    r.insert("DATA_WPR", Date::fromYmd(2024, 3, 11));
    r.insert("WPLATA_TRANS_ID", 77);
    r.insert("ZAKS", "T");
    QTest::newRow("settlement without a number, with its deposit") << DziennikCofniecia::rev_UsunRozlicz(r);
    // The same settlement is reused with a quote and SQL comment dashes in its number, no deposit,
    // and a rate day added.
    r.insert("NR_DOKUM", "WB ';--");
    r.insert("WPLATA_TRANS_ID", db::Value());
    r.insert("DATA_KURS", Date::fromYmd(2024, 3, 8));
    QTest::newRow("settlement with a number of quotes and dashes") << DziennikCofniecia::rev_UsunRozlicz(r);

    db::Dataset::Record k;
    k.insert("WPIS_ID", 5);
    k.insert("FIRMA_ID", 3);
    k.insert("DATA_TRANS", Date::fromYmd(2024, 3, 1));
    k.insert("KOD_WAL", "CHF");
    k.insert("KURS", zl("4.0512"));
    k.insert("DOST_WAL", zl("12.5"));
    QTest::newRow("lot without its deposited amount") << DziennikCofniecia::rev_UsunWplate(k);
    QTest::newRow("lot's old amount") << DziennikCofniecia::rev_AktWplate(zl("-0.0001"), 5);
    QTest::newRow("settlement marked posted") << DziennikCofniecia::rev_OznaczJakoZAKS("N", 13);
    // 2147483647 is the largest int, so an id at that limit must still be read.
    QTest::newRow("RR record") << DziennikCofniecia::rev_DopiszRR(2147483647);
    QTest::newRow("SP record") << DziennikCofniecia::rev_DopiszSP(1);
    QTest::newRow("lot added") << DziennikCofniecia::rev_DopiszWplate(6);
}

void TestDziennikCofniecia::readBackAsWritten()
{
    QFETCH(QString, linia);
    std::optional<InstrukcjaCofniecia> czytana;
    try {
        // The lines are read as belonging to company 3, the FIRMA_ID set in the records above.
        czytana = InstrukcjaCofniecia::Czytaj(linia, 3);
    } catch (const AppError &e) {
        QFAIL(qPrintable(QStringLiteral("%1\n%2").arg(linia, e.message())));
    }
    const InstrukcjaCofniecia &i = *czytana;
    const db::Dataset::Record &p = i.parametry();
    QString ponownie;
    // Each kind the reader reports maps back to the writer that produced it. An undo of an added
    // row is a delete, so for example rev_DopiszRR lines read as UsunRR.
    switch (i.rodzaj()) {
    case WzorceCofniecia::Rodzaj::UsunRR:
        ponownie = DziennikCofniecia::rev_DopiszRR(p.value("WPIS_ID").asInt());
        break;
    case WzorceCofniecia::Rodzaj::UsunSP:
        ponownie = DziennikCofniecia::rev_DopiszSP(p.value("WPIS_ID").asInt());
        break;
    case WzorceCofniecia::Rodzaj::UsunKonto:
        ponownie = DziennikCofniecia::rev_DopiszWplate(p.value("WPIS_ID").asInt());
        break;
    case WzorceCofniecia::Rodzaj::AktKonto:
        ponownie = DziennikCofniecia::rev_AktWplate(p.value("DOST_WAL").asCurrency(), p.value("WPIS_ID").asInt());
        break;
    case WzorceCofniecia::Rodzaj::OznaczZaks:
        ponownie = DziennikCofniecia::rev_OznaczJakoZAKS(p.value("ZAKS").asString(), p.value("ROZLICZ_ID").asInt());
        break;
    case WzorceCofniecia::Rodzaj::WstawKonto:
        ponownie = DziennikCofniecia::rev_UsunWplate(p);
        break;
    case WzorceCofniecia::Rodzaj::WstawTrans:
        ponownie = DziennikCofniecia::rev_UsunTrans(p);
        break;
    case WzorceCofniecia::Rodzaj::WstawRozlicz:
        ponownie = DziennikCofniecia::rev_UsunRozlicz(p);
        break;
    }
    // Written again from the parsed parameters, the text must be identical character for
    // character.
    QCOMPARE(ponownie, linia);
    // The test requires FIRMA_ID to be 3 in the parameters even for kinds whose statement names
    // only a row id.
    QCOMPARE(p.value("FIRMA_ID").asInt(), 3);
}

void TestDziennikCofniecia::tamperedLineRefusesAll_data()
{
    // {F} the company, {G} another company, {RR} an RR record of the run.
    QTest::addColumn<QString>("linia");
    QTest::addColumn<QString>("powod");
    // The fixed column list of a Trans insert. Rows built on it shift every error position by its
    // length.
    const QString trans = QStringLiteral(
        "INSERT INTO Trans(Trans_Id,Firma_Id,Kod_Oper,Kod_WAL,Kontrahent,Nr_Dokum,Data_Trans,Kurs,Przel,Data_Wpr,"
        "Rozliczone,Nie_Licz_Rozn) VALUES(");
    QTest::newRow("DROP TABLE") << "DROP TABLE RR;"
                                << "polecenie „DROP TABLE RR;” nie jest żadnym z tych, które zapisuje księgowanie";
    QTest::newRow("UPDATE of OPERATOR")
        << "UPDATE OPERATOR SET HASLO = 'x' WHERE Operator_Id = 1"
        << "polecenie „UPDATE OPERATOR” nie jest żadnym z tych, które zapisuje księgowanie";
    QTest::newRow("DELETE from another table")
        << "DELETE FROM TRANS WHERE Wpis_Id={RR};"
        << "polecenie „DELETE FROM TRANS” nie jest żadnym z tych, które zapisuje księgowanie";
    // Positions count from 1. "DELETE FROM RR" has 14 characters, so the mismatch ";" is character
    // 15.
    QTest::newRow("DELETE without WHERE") << "DELETE FROM RR;"
                                          << "znak 15: oczekiwano „ WHERE Wpis_Id=”, jest „;”";
    QTest::newRow("DELETE with a condition of its own")
        << "DELETE FROM RR WHERE Wpis_Id={RR} OR 1=1;" << "znak {RR+1}: oczekiwano „;”, jest „ OR 1=1;”";
    QTest::newRow("an id from a subquery")
        << "DELETE FROM RR WHERE Wpis_Id=(SELECT MAX(WPIS_ID) FROM RR);"
        << "znak 30: oczekiwano wartości, jest „(SELECT MAX(WPIS_ID) FROM RR);”";
    QTest::newRow("two statements on one line")
        << "DELETE FROM RR WHERE Wpis_Id={RR};DELETE FROM SP WHERE Wpis_Id=1;"
        << "znak {RR+2}: po poleceniu jest jeszcze „DELETE FROM SP WHERE Wpis_Id=1;”";
    QTest::newRow("a comment after it") << "DELETE FROM RR WHERE Wpis_Id={RR}; -- x"
                                        << "znak {RR+2}: po poleceniu jest jeszcze „ -- x”";
    QTest::newRow("a comment before it")
        << "/* x */ DELETE FROM RR WHERE Wpis_Id={RR};"
        << "polecenie „/* x */ DELETE FROM ” nie jest żadnym z tych, które zapisuje księgowanie";
    QTest::newRow("a semicolon inside")
        << "UPDATE Konto SET DOST_WAL = 1; WHERE Wpis_Id = 1"
        << "znak 30: oczekiwano „ WHERE Wpis_Id = ”, jest „; WHERE Wpis_Id = 1”";
    QTest::newRow("lower-case keywords") << "delete from RR where Wpis_Id={RR};"
                                         << "polecenie „delete from RR where” nie jest żadnym z tych, które "
                                            "zapisuje księgowanie";
    QTest::newRow("a flag breaking out of its quotes")
        << "UPDATE Rozlicz SET ZAKS = 'N', FIRMA_ID = {G} WHERE Rozlicz_Id = 1"
        << "znak 30: oczekiwano „ WHERE Rozlicz_Id = ”, jest „, FIRMA_ID = {G} WHERE Rozlicz_Id = 1”";
    // The doubled apostrophes make one text, N' OR '1'='1. That is neither T nor N, so the flag
    // itself is refused.
    QTest::newRow("a flag that is not one")
        << "UPDATE Rozlicz SET ZAKS = 'N'' OR ''1''=''1' WHERE Rozlicz_Id = 1"
        << "kolumna ZAKS: oczekiwano 'T' albo 'N', jest „'N'' OR ''1''=''1'”";
    // The apostrophe in O'Neil closes the text early. The reader then finds the text's remainder
    // where it expects the closing ");", and quotes it cut off with an ellipsis.
    QTest::newRow("a text breaking out with a quote")
        << trans + "777,1,'S','EUR','O'Neil','FV/9','2024-03-01',4.2,1,'2024-03-01','N','N');"
        << "znak 157: oczekiwano „);”, jest „Neil','FV/9','2024-03-01',4.2,1,'2024-03…”";
    QTest::newRow("a text breaking out into a second statement")
        << trans + "777,1,'S','EUR','X','FV/9'); DELETE FROM TRANS; --','2024-03-01',4.2,1,'2024-03-01','N','N');"
        << "znak 166: po poleceniu jest jeszcze „ DELETE FROM TRANS; --','2024-03-01',4.2…”";
    QTest::newRow("a text without its end")
        << trans + "777,1,'S','EUR','X" << "znak 154: tekst w apostrofach nie ma końca";
    // The line is well formed, but it names the other company, so it is refused even though it is
    // a shape the run writes.
    QTest::newRow("another company's id")
        << trans + "777,{G},'S','EUR','X','FV/9','2024-03-01',4.2,1,'2024-03-01','N','N');"
        << "kolumna Firma_Id: wiersz innej firmy (identyfikator {G}, a cofane jest księgowanie firmy {F})";
    QTest::newRow("a column the run never writes")
        << "INSERT INTO Konto(Wpis_Id,Firma_Id,Data_Trans,Kod_WAL,Kwota_WAL,Przel,Kurs,Dost_WAL,KSIEG_ID) "
           "VALUES(777,{F},'2024-03-01','EUR',1,1,4,1,5);"
        << "kolumna „KSIEG_ID” nie należy do tych, które księgowanie zapisuje w tabeli Konto";
    QTest::newRow("a column the run always writes left out")
        << "INSERT INTO Konto(Wpis_Id,Firma_Id,Data_Trans,Kod_WAL,Kwota_WAL,Przel,Dost_WAL) "
           "VALUES(777,{F},'2024-03-01','EUR',1,1,1);"
        << "brak kolumny Kurs";
    QTest::newRow("columns out of their order")
        << "INSERT INTO Konto(Firma_Id,Wpis_Id,Data_Trans,Kod_WAL,Kwota_WAL,Przel,Kurs,Dost_WAL) "
           "VALUES({F},777,'2024-03-01','EUR',1,1,4,1);"
        << "kolumna Wpis_Id nie na swoim miejscu";
    QTest::newRow("a column twice")
        << "INSERT INTO Konto(Wpis_Id,Firma_Id,Firma_Id,Data_Trans,Kod_WAL,Kwota_WAL,Przel,Kurs,Dost_WAL) "
           "VALUES(777,{F},{F},'2024-03-01','EUR',1,1,4,1);"
        << "kolumna Firma_Id powtórzona albo nie na swoim miejscu";
    // With eight columns listed, the value count must also be eight.
    QTest::newRow("fewer values than columns")
        << "INSERT INTO Konto(Wpis_Id,Firma_Id,Data_Trans,Kod_WAL,Kwota_WAL,Przel,Kurs,Dost_WAL) "
           "VALUES(777,{F},'2024-03-01','EUR',1,1,4);"
        << "kolumn jest 8, a wartości 7";
    QTest::newRow("NULL where the run writes a value")
        << "INSERT INTO Konto(Wpis_Id,Firma_Id,Data_Trans,Kod_WAL,Kwota_WAL,Przel,Kurs,Dost_WAL) "
           "VALUES(777,{F},'2024-03-01','EUR',NULL,1,4,1);"
        << "kolumna Kwota_WAL: oczekiwano kwoty (najwyżej cztery miejsca po kropce), jest „NULL”";
    QTest::newRow("an amount with five decimals") << "UPDATE Konto SET DOST_WAL = 1.00001 WHERE Wpis_Id = 1"
                                                  << "kolumna DOST_WAL: oczekiwano kwoty (najwyżej cztery miejsca po "
                                                     "kropce), jest „1.00001”";
    QTest::newRow("a date in another form")
        << "INSERT INTO Konto(Wpis_Id,Firma_Id,Data_Trans,Kod_WAL,Kwota_WAL,Przel,Kurs,Dost_WAL) "
           "VALUES(777,{F},'01-03-2024','EUR',1,1,4,1);"
        << "kolumna Data_Trans: oczekiwano daty 'rrrr-mm-dd', jest „'01-03-2024'”";
    QTest::newRow("an expression for a value")
        << "UPDATE Konto SET DOST_WAL = DOST_WAL*2 WHERE Wpis_Id = 1"
        << "znak 29: oczekiwano wartości, jest „DOST_WAL*2 WHERE Wpis_Id = 1”";
    QTest::newRow("PRZEL other than 1")
        << "INSERT INTO Konto(Wpis_Id,Firma_Id,Data_Trans,Kod_WAL,Kwota_WAL,Przel,Kurs,Dost_WAL) "
           "VALUES(777,{F},'2024-03-01','EUR',1,100,4,1);"
        << "kolumna Przel: oczekiwano 1, jest „100”";
}

void TestDziennikCofniecia::tamperedLineRefusesAll()
{
    QFETCH(QString, linia);
    QFETCH(QString, powod);
    // The smallest RR id of this company; the row must exist, or the {RR} rows would test nothing.
    const QString rr = sql(qPrintable("select min(WPIS_ID) from RR where FIRMA_ID=" + QString::number(m_f->firmaId())));
    QVERIFY(rr.toInt() > 0);
    const auto wstaw = [&](QString s) {
        // "DELETE FROM RR WHERE Wpis_Id=" is 29 characters, so the id starts at 30 and what
        // follows it is at 30 plus the id's length. For id 42 that is 32, with the semicolon there
        // and anything after it at 33.
        s.replace("{RR+1}", QString::number(30 + rr.size()));
        s.replace("{RR+2}", QString::number(31 + rr.size()));
        s.replace("{RR}", rr);
        s.replace("{F}", QString::number(m_f->firmaId()));
        s.replace("{G}", QString::number(m_druga));
        return s;
    };
    linia = wstaw(linia);
    powod = wstaw(powod);
    // The line goes third, after a statement that would otherwise have run.
    QStringList linie = m_log.split("\r\n");
    linie.insert(2, linia);
    const QString log = linie.join("\r\n");
    // The tampered log replaces the stored one, quoted by sqlStr, because Odksiegowanie reads the
    // log from FIRMY.COFNIJ_SQL.
    m_f->s().database().exec(QStringLiteral("UPDATE FIRMY SET COFNIJ_SQL=%1 WHERE FIRMA_ID=%2")
                                 .arg(sqlStr(log))
                                 .arg(m_f->firmaId()));
    // OPERATOR and FIRMY are snapshotted because some tampered lines target them, and they must
    // stay untouched as well.
    const QStringList operatorzy = m_f->wiersze("select * from OPERATOR order by 1");
    const QStringList firmy = m_f->wiersze("select * from FIRMY order by 1");

    RecordingMessages m;
    Odksiegowanie o(m_f->s().sesja(), m);
    QCOMPARE(o.Odksieguj(m_f->firmaId()), Odksiegowanie::Wynik::Blad);
    // Refused before the question, with the line and why.
    QCOMPARE(m.lines(), QStringList{QStringLiteral("Błąd: ") + Odksiegowanie::Odrzucone + "\r\rWiersz 3: " + powod});
    QVERIFY(!m.hadUnexpectedQuestion());
    // The first two log lines are valid, yet they must not have run: the company's rows are still
    // those right after the run.
    QCOMPARE(m_f->zrzut(), m_po);
    QCOMPARE(m_f->wiersze("select * from OPERATOR order by 1"), operatorzy);
    QCOMPARE(m_f->wiersze("select * from FIRMY order by 1"), firmy);
    QCOMPARE(o.Raport(), QStringList());

    // The run's own log is put back, so the next data row and the following test start from it.
    m_f->s().database().exec(QStringLiteral("UPDATE FIRMY SET COFNIJ_SQL=%1 WHERE FIRMA_ID=%2")
                                 .arg(sqlStr(m_log))
                                 .arg(m_f->firmaId()));
}

void TestDziennikCofniecia::statementsByIdStayWithinTheCompany()
{
    // Statements of the shapes the run writes, naming rows of another
    // company by their ids, change nothing of it; the rest of the log
    // reverts the run exactly.
    const QString g = QString::number(m_druga);
    // The smallest ids of the second company's RR, SP and lot rows, and of one of its settlements
    // marked posted. They all exist because initTestCase posted that company.
    const QString rr = sql(qPrintable("select min(WPIS_ID) from RR where FIRMA_ID=" + g));
    const QString sp = sql(qPrintable("select min(WPIS_ID) from SP where FIRMA_ID=" + g));
    const QString lot = sql(qPrintable("select min(WPIS_ID) from KONTO where FIRMA_ID=" + g));
    const QString zaks = sql(qPrintable("select min(ROZLICZ_ID) from ROZLICZ where ZAKS='T' and FIRMA_ID=" + g));
    QVERIFY(rr.toInt() > 0 && sp.toInt() > 0 && lot.toInt() > 0 && zaks.toInt() > 0);
    // These statements are valid in shape but aim at the other company's rows, and they come ahead
    // of this run's log.
    const QStringList obce{DziennikCofniecia::rev_DopiszRR(rr.toInt()), DziennikCofniecia::rev_DopiszSP(sp.toInt()),
                           DziennikCofniecia::rev_AktWplate(zl("1"), lot.toInt()),
                           DziennikCofniecia::rev_OznaczJakoZAKS("N", zaks.toInt()),
                           DziennikCofniecia::rev_DopiszWplate(lot.toInt())};
    m_f->s().database().exec(QStringLiteral("UPDATE FIRMY SET COFNIJ_SQL=%1 WHERE FIRMA_ID=%2")
                                 .arg(sqlStr(obce.join("\r\n") + "\r\n" + m_log))
                                 .arg(m_f->firmaId()));
    RecordingMessages m;
    Odksiegowanie o(m_f->s().sesja(), m);
    // The undo has to complete despite the foreign lines.
    QCOMPARE(o.Odksieguj(m_f->firmaId(), false), Odksiegowanie::Wynik::Zakonczone);
    // m_przed includes the second company's posted rows. Equality therefore shows that the foreign
    // statements changed nothing, and that this company is back exactly to its pre-run state.
    QCOMPARE(m_f->zrzut(), m_przed);
    QCOMPARE(m_f->dostCofnij(), QStringLiteral("N"));
}

QTEST_GUILESS_MAIN(TestDziennikCofniecia)
#include "tst_dziennikcofniecia.moc"
