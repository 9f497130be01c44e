/*
 * Drives the posting run (Ksiegowanie) and its reversal (Odksiegowanie) against a FirmaTestowa
 * fixture that init builds afresh for every test and data row. Most tests load rows with wpisz,
 * take a zrzut snapshot, post, and compare the RR, SP, KONTO, TRANS and ROZLICZ contents through
 * the query strings below. They also check the COFNIJ_SQL undo log in FIRMY and the mark that
 * dostCofnij reads, then un-post and expect the snapshot back exactly. The remaining tests call
 * the pieces directly: row ordering (WierszRoboczy::Uporzadkuj), account lots (KontoWalutowe),
 * fund sums (SrodkiNaKoncie), the settled rule (TransJestRozliczona) and the undo-log helpers
 * (DziennikCofniecia).
 */
#include "core/SqlLiterals.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "posting/DziennikCofniecia.h"
#include "posting/Ksiegowanie.h"
#include "posting/KontoWalutowe.h"
#include "posting/Odksiegowanie.h"
#include "support/FirmaTestowa.h"
#include "posting/SrodkiNaKoncie.h"
#include "posting/WierszRoboczy.h"
#include "support/RecordingMessages.h"

#include <QTest>
#include <algorithm>
#include <memory>

using namespace core;
using namespace posting;

// Needed so that settled_data can keep Currency and TOperacja values in QTest columns, which hold
// their cells as QVariant.
Q_DECLARE_METATYPE(core::Currency)
Q_DECLARE_METATYPE(core::TOperacja)

namespace {

// The last message of a run that finished. runs compares only the last recorded line with it, and
// expects ksieguj to return true exactly when that line matches.
const QString Zakonczone = QStringLiteral("Uwaga: Księgowanie zakończone!");

// The columns appear in the same order as the expected RR strings in runs_data, for example "S
// FV/1 1000 0 4200 4300 100 - 0 -". Sorting by DATA_TRANS_B and then WPIS_ID keeps rows from
// settlements paid on the same day in a fixed order. whatTheRunDid expects "- -" for the sums of
// an empty table, so a NULL is shown as "-".
const QString SqlRR = QStringLiteral(
    "select KOD_OPER, NR_DOKUM, NETTO_WAL, VAT_WAL, NETTO_PLN_A, NETTO_PLN_B, NETTO_PLUS, NETTO_MINUS, VAT_PLUS, VAT_MINUS "
    "from RR order by DATA_TRANS_B, WPIS_ID");
// Sorted by WPIS_ID alone, so the rows come out in the order they were written. For a withdrawal
// that is the order in which its lots were used: the oldest lot comes first.
const QString SqlSP = QStringLiteral(
    "select KOD_OPER, NR_DOKUM_WPL, KWOTA_WAL, DATA_WPL, KURS_WPL, DATA_WYP, KURS_WYP, KWOTA_PLN_WPL, KWOTA_PLN_WYP, "
    "ROZN_PLUS, ROZN_MINUS from SP order by WPIS_ID");
// Lists the lots still on the account, with DOST_WAL holding what is left of each. Example: a 1500
// lot at 4 that pays a 1000 purchase reads "2024-01-10 1500 4 500". A lot that is used up no
// longer appears.
const QString SqlKonto = QStringLiteral("select DATA_TRANS, KWOTA_WAL, KURS, DOST_WAL from KONTO order by DATA_TRANS, WPIS_ID");
const QString SqlTrans = QStringLiteral("select NR_DOKUM from TRANS order by NR_DOKUM");
const QString SqlRozlicz = QStringLiteral("select NR_DOKUM, ZAKS from ROZLICZ order by NR_DOKUM");

// Turns a decimal literal into a Currency with four decimal places in its raw value. "4.0512"
// gives 40512 and "99.99" gives 999900. llround absorbs the binary error of the double, so 0.1 *
// 10000 still gives 1000.
Currency zl(const char *s)
{
    return Currency::fromRaw(static_cast<qint64>(std::llround(QByteArray(s).toDouble() * 10000)));
}

Date d(int y, int m, int day)
{
    return Date::fromYmd(y, m, day);
}

} // namespace

// The posting run and its reversal on a real database: the worked examples
// of sales, purchases, bank operations, loans and account lots, each checked
// in RR, SP, KONTO, TRANS and ROZLICZ and then un-posted back to the exact
// state before.
class TestKsiegowanie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runs_data();
    void runs();
    void passFollowsTheDayMoneyMoves();
    void passOrder_data();
    void passOrder();
    void sameDayRefundBeforeWithdrawal();
    void undoLogOfOneSettledSale();
    void stoppedRunKeepsPreviousUndoLog();
    void runWithNothingToPostKeepsUndoLog();
    void whatTheRunDid_data();
    void whatTheRunDid();
    void unpostingOnlyOnce();
    void failingUnpostingRollsBack();
    void companyPostedElsewhereIsRefused();
    void runOfOneCompanyLeavesOthers();
    void fundsSums();
    void lotsAvailableOnADay();
    void settled_data();
    void settled();
    void restoreStatements();

private:
    // Posts the fixture's company through the fixture session and returns whether the run
    // finished.
    bool ksieguj(RecordingMessages &m);
    // Passes false so that no confirmation is asked for. unpostingOnlyOnce shows that the
    // one-argument call asks first.
    Odksiegowanie::Wynik odksieguj(RecordingMessages &m);

    // Owned here and rebuilt by init before every test function and data row, so no test sees rows
    // or undo logs left by another.
    std::unique_ptr<FirmaTestowa> m_f;
};

void TestKsiegowanie::init()
{
    // Qt calls init before each test function and before each data row, so every case starts from
    // a new company with empty tables.
    m_f = std::make_unique<FirmaTestowa>();
}

void TestKsiegowanie::cleanup()
{
    // Dropping the fixture after each case keeps a failed comparison from carrying its state into
    // the next one.
    m_f.reset();
}

bool TestKsiegowanie::ksieguj(RecordingMessages &m)
{
    Ksiegowanie k(m_f->s().sesja(), m);
    return k.Ksieguj(m_f->firmaId()).zakonczone();
}

Odksiegowanie::Wynik TestKsiegowanie::odksieguj(RecordingMessages &m)
{
    Odksiegowanie o(m_f->s().sesja(), m);
    return o.Odksieguj(m_f->firmaId(), false);
}

// Input rows as their names bear out: "S"/"Z"/"K" are a sale, purchase or loan document (number,
// netto, VAT, date, rate, rate date). "R" is a settlement of the named document with its own
// number. "L" is an account lot (date, rate, amount). "+ - P % O" are bank operations. A trailing
// T marks a settlement posted before, or a withdrawal left out of rate differences.
void TestKsiegowanie::runs_data()
{
    QTest::addColumn<QStringList>("dane");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QStringList>("rr");
    QTest::addColumn<QStringList>("sp");
    QTest::addColumn<QStringList>("konto");
    QTest::addColumn<QStringList>("trans");
    QTest::addColumn<QStringList>("rozlicz");

    const QStringList brak;
    // 1000 at 4.2 gives 4200 and at 4.3 gives 4300, so the sale gains 100, shown in NETTO_PLUS.
    QTest::newRow("sale 1000.00 at 4.2000 paid at 4.3000")
        << QStringList{"S FV/1 1000 0 2024-03-01 4.2 2024-02-29 Zakład „Łódź” O'Neil",
                       "R FV/1 W/1 1000 0 2024-03-10 4.3 2024-03-09"}
        << Zakonczone << QStringList{"S FV/1 1000 0 4200 4300 100 - 0 -"} << brak << brak << brak << brak;
    // The same rates on a purchase mean paying 100 PLN more, so the 100 goes to NETTO_MINUS. The
    // 1500 lot keeps 500.
    QTest::newRow("purchase 1000.00 at 4.2000 paid from the account at 4.3000")
        << QStringList{"L 2024-01-10 4 1500", "Z FZ/1 1000 0 2024-03-01 4.2 2024-02-29",
                       "R FZ/1 P/1 1000 0 2024-03-10 4.3 2024-03-09"}
        << Zakonczone << QStringList{"Z FZ/1 1000 0 4200 4300 - 100 0 -"} << brak
        << QStringList{"2024-01-10 1500 4 500"} << brak << brak;
    // Netto 1000 at 4.2 is 4200 and at 4.1 is 4100: +100. VAT 230 times 0.1 is +23 in VAT_PLUS.
    // The account pays 1000 + 230, so the lot keeps 1500 - 1230 = 270.
    QTest::newRow("purchase paid from the account takes netto and VAT")
        << QStringList{"L 2024-01-10 4 1500", "Z FZ/2 1000 230 2024-03-01 4.2 2024-02-29",
                       "R FZ/2 P/2 1000 230 2024-03-10 4.1 2024-03-09"}
        << Zakonczone << QStringList{"Z FZ/2 1000 230 4200 4100 100 - 23 -"} << brak
        << QStringList{"2024-01-10 1500 4 270"} << brak << brak;
    // The first lot gives 100 (400 vs 420, +20) and the second gives 20 (82 vs 84, +2). The second
    // lot keeps 30, and the emptied first lot leaves KONTO.
    QTest::newRow("withdrawal of 120.00 on 6 March from two lots")
        << QStringList{"L 2024-03-01 4 100", "L 2024-03-05 4.1 50", "- WYP/1 120 2024-03-06 4.2 2024-03-05"}
        << Zakonczone << brak
        << QStringList{"- WYP/1 100 2024-03-01 4 2024-03-06 4.2 400 420 20 -",
                       "- WYP/1 20 2024-03-05 4.1 2024-03-06 4.2 82 84 2 -"}
        << QStringList{"2024-03-05 50 4.1 30"} << brak << brak;
    // On 4 March the lot dated 5 March is not yet there, so only 100 is available against 120 and
    // the whole run stops.
    QTest::newRow("withdrawal of 120.00 on 4 March: shortfall")
        << QStringList{"L 2024-03-01 4 100", "L 2024-03-05 4.1 50", "- WYP/1 120 2024-03-04 4.2 2024-03-01"}
        << QStringLiteral("Uwaga: Brak wystarczającej ilości środków na koncie.\r\rWaluta: EUR\r"
                          "Kwota do rozliczenia: 120,00\rDostępne środki na koncie: 100,00\r"
                          "Data transakcji: 04-03-2024\rNumer dokumentu: WYP/1")
        << brak << brak << brak << brak << brak;
    // With T the withdrawal writes no SP row, but the lot is still reduced from 100 to 40.
    QTest::newRow("withdrawal excluded from differences")
        << QStringList{"L 2024-03-01 4 100", "- WYP/1 60 2024-03-06 4.2 2024-03-05 T"}
        << Zakonczone << brak << brak << QStringList{"2024-03-01 100 4 40"} << brak << brak;
    QTest::newRow("deposit made and fully withdrawn in one run")
        << QStringList{"+ WPL/1 200 2024-03-02 4 2024-03-01", "- WYP/1 200 2024-03-03 4.1 2024-03-02"}
        << Zakonczone << brak << QStringList{"- WYP/1 200 2024-03-02 4 2024-03-03 4.1 800 820 20 -"} << brak
        << brak << brak;
    // The commission 5 at 4.1 against the lot's 4 gives 20 vs 20.5 (+0.5). The loan interest 10 at
    // 4.2 gives 40 vs 42 (+2). The lot keeps 100 - 15 = 85. The credited interest of 3 becomes a
    // new lot at 4.3.
    QTest::newRow("commission, loan interest and interest credited")
        << QStringList{"L 2024-03-01 4 100", "P PR/1 5 2024-03-05 4.1 2024-03-04", "% OD/1 10 2024-03-06 4.2 2024-03-05",
                       "O OK/1 3 2024-03-07 4.3 2024-03-06"}
        << Zakonczone << brak
        << QStringList{"P PR/1 5 2024-03-01 4 2024-03-05 4.1 20 20.5 0.5 -",
                       "% OD/1 10 2024-03-01 4 2024-03-06 4.2 40 42 2 -"}
        << QStringList{"2024-03-01 100 4 85", "2024-03-07 3 4.3 3"} << brak << brak;
    // 600 at 4.2 vs 4.3 gives 2520 vs 2580 (+60). 400 at 4.2 vs 4.1 gives 1680 vs 1640 (-40).
    // Together they cover the invoice, so it leaves TRANS.
    QTest::newRow("sale with two settlements covering it")
        << QStringList{"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 600 0 2024-03-10 4.3 2024-03-09",
                       "R FV/1 W/2 400 0 2024-03-12 4.1 2024-03-11"}
        << Zakonczone << QStringList{"S FV/1 600 0 2520 2580 60 - 0 -", "S FV/1 400 0 1680 1640 - 40 0 -"} << brak
        << brak << brak << brak;
    // Only 400 of 1000 is paid, so FV/1 stays in TRANS and its settlement stays in ROZLICZ marked
    // T as posted.
    QTest::newRow("sale settled in part")
        << QStringList{"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 400 0 2024-03-10 4.3 2024-03-09"}
        << Zakonczone << QStringList{"S FV/1 400 0 1680 1720 40 - 0 -"} << brak << brak << QStringList{"FV/1"}
        << QStringList{"W/1 T"};
    // Only the unposted W/2 produces an RR row. Together with the earlier 600 it covers the
    // invoice, so the document is removed.
    QTest::newRow("sale completed by a settlement after one posted before")
        << QStringList{"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 600 0 2024-02-10 4.3 2024-02-09 T",
                       "R FV/1 W/2 400 0 2024-03-10 4.3 2024-03-09"}
        << Zakonczone << QStringList{"S FV/1 400 0 1680 1720 40 - 0 -"} << brak << brak << brak << brak;
    // A loan repaid exactly is not treated as settled (see settled_data), so KR/1 and its marked
    // settlement remain. The repayment does not touch the lot.
    QTest::newRow("loan repaid exactly")
        << QStringList{"L 2024-01-10 4 1000", "K KR/1 1000 0 2024-01-15 4 2024-01-12",
                       "R KR/1 S/1 1000 0 2024-03-10 4.3 2024-03-09"}
        << Zakonczone << brak << brak << QStringList{"2024-01-10 1000 4 1000"} << QStringList{"KR/1"}
        << QStringList{"S/1 T"};
    QTest::newRow("purchase settled at a rate day before the invoice's")
        << QStringList{"Z FZ/1 1000 0 2024-03-01 4.2 2024-03-01", "R FZ/1 P/1 1000 0 2024-03-10 4.1 2024-02-28"}
        << Zakonczone << QStringList{"Z FZ/1 1000 0 4200 4100 100 - 0 -"} << brak << brak << brak << brak;
    // A refund of -50 gives -210 vs -215, which is +5. The returned 50 becomes a lot at the
    // payment's rate and date.
    QTest::newRow("purchase refund becomes a lot")
        << QStringList{"Z FZ/1 -50 0 2024-03-01 4.2 2024-02-29", "R FZ/1 P/1 -50 0 2024-03-10 4.3 2024-03-09"}
        << Zakonczone << QStringList{"Z FZ/1 -50 0 -210 -215 5 - 0 -"} << brak
        << QStringList{"2024-03-10 50 4.3 50"} << brak << brak;
    // The refund of 50 is paid from the 100 lot, leaving 50. The 5 PLN difference lands in
    // NETTO_MINUS.
    QTest::newRow("sale refund paid from the account")
        << QStringList{"L 2024-03-01 4 100", "S FV/1 -50 0 2024-03-02 4.2 2024-03-01",
                       "R FV/1 K/1 -50 0 2024-03-10 4.3 2024-03-09"}
        << Zakonczone << QStringList{"S FV/1 -50 0 -210 -215 - 5 0 -"} << brak << QStringList{"2024-03-01 100 4 50"}
        << brak << brak;
    // No lot exists, so the available funds are 0,00 and the run stops at the refund.
    QTest::newRow("sale refund the account cannot cover")
        << QStringList{"S FV/1 -50 0 2024-03-02 4.2 2024-03-01", "R FV/1 K/1 -50 0 2024-03-10 4.3 2024-03-09"}
        << QStringLiteral("Uwaga: Brak wystarczającej ilości środków na koncie.\r\rWaluta: EUR\r"
                          "Kwota do rozliczenia: 50,00\rDostępne środki na koncie: 0,00\r"
                          "Data transakcji: 10-03-2024\rNumer dokumentu: FV/1")
        << brak << brak << brak << brak << brak;
    // Half of the -100 correction is paid, so FK/1 stays open while its settlement is marked as
    // posted.
    QTest::newRow("correction below zero settled in part stays")
        << QStringList{"S FK/1 -100 0 2024-03-01 4.2 2024-02-29", "L 2024-03-01 4 100",
                       "R FK/1 K/1 -50 0 2024-03-10 4.3 2024-03-09"}
        << Zakonczone << QStringList{"S FK/1 -50 0 -210 -215 - 5 0 -"} << brak << QStringList{"2024-03-01 100 4 50"}
        << QStringList{"FK/1"} << QStringList{"K/1 T"};
    QTest::newRow("no items") << QStringList{} << QStringLiteral("Uwaga: Brak pozycji do księgowania.") << brak << brak
                              << brak << brak << brak;
    // Neither unsettled documents, already posted settlements, a loan without repayments nor a lot
    // on its own give anything to post.
    QTest::newRow("documents without unposted settlements: nothing to post")
        << QStringList{"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "S FV/2 1000 0 2024-03-01 4.2 2024-02-29",
                       "R FV/2 W/1 400 0 2024-03-10 4.3 2024-03-09 T", "K KR/1 1000 0 2024-01-15 4 2024-01-12",
                       "L 2024-03-01 4 100"}
        << QStringLiteral("Uwaga: Brak pozycji do księgowania.") << brak << brak << brak << brak << brak;
    // The lots 50 + 30 plus the deposit of 20 match the withdrawal of 100 exactly, so the run
    // finishes.
    QTest::newRow("outflows equal to the funds")
        << QStringList{"L 2024-03-01 4 50", "L 2024-03-02 4 30", "+ WPL/1 20 2024-03-03 4 2024-03-02",
                       "- WYP/1 100 2024-03-04 4.2 2024-03-03 T"}
        << Zakonczone << brak << brak << brak << brak << brak;
    // One grosz over the funds gives a "Błąd" message naming only the currency, unlike the
    // per-operation shortfall message above.
    QTest::newRow("outflows a grosz above the funds")
        << QStringList{"L 2024-03-01 4 50", "L 2024-03-02 4 30", "+ WPL/1 20 2024-03-03 4 2024-03-02",
                       "- WYP/1 100.01 2024-03-04 4.2 2024-03-03 T"}
        << QStringLiteral("Błąd: Brak wystarczającej ilości środków na koncie. Waluta: EUR") << brak << brak << brak
        << brak << brak;
    QTest::newRow("settlement of a missing document")
        << QStringList{"S FV/2 100 0 2024-03-01 4.2 2024-02-29", "R FV/9 W/1 100 0 2024-03-10 4.3 2024-03-09"}
        << QStringLiteral("Uwaga: Brak transakcji 0 id=999999") << brak << brak << brak << brak << brak;
}

void TestKsiegowanie::runs()
{
    QFETCH(QStringList, dane);
    QFETCH(QString, komunikat);
    // The snapshot is taken after the rows are entered, so both the stopped-run check and the
    // reversal check compare against the state just before posting.
    m_f->wpisz(dane);
    const QStringList przed = m_f->zrzut();

    RecordingMessages m;
    const bool zakonczone = ksieguj(m);
    QCOMPARE(m.lines().value(m.lines().size() - 1), komunikat);
    // A run returns true exactly when its last message is the completion one. Any other message in
    // the table means the run stopped.
    QCOMPARE(zakonczone, komunikat == Zakonczone);
    if (!zakonczone) {
        // Nothing of a stopped run remains.
        QCOMPARE(m_f->zrzut(), przed);
        QCOMPARE(m_f->dostCofnij(), QStringLiteral("N"));
        return;
    }
    QTEST(m_f->wiersze(SqlRR), "rr");
    QTEST(m_f->wiersze(SqlSP), "sp");
    QTEST(m_f->wiersze(SqlKonto), "konto");
    QTEST(m_f->wiersze(SqlTrans), "trans");
    QTEST(m_f->wiersze(SqlRozlicz), "rozlicz");
    // A finished run sets the mark that allows un-posting. A stopped run leaves it at "N", as
    // checked above.
    QCOMPARE(m_f->dostCofnij(), QStringLiteral("T"));

    m.clear();
    // The reversal must report only its own completion message and restore every table row of the
    // snapshot, including rows deleted by the run.
    QCOMPARE(odksieguj(m), Odksiegowanie::Wynik::Zakonczone);
    QCOMPARE(m.lines(), QStringList{QStringLiteral("Uwaga: Odksięgowanie zakończone!")});
    QCOMPARE(m_f->zrzut(), przed);
    QCOMPARE(m_f->dostCofnij(), QStringLiteral("N"));
}

// Traced: on 1 February only the January lot exists, so the withdrawal takes all of it (400 vs
// 415, +15). On 10 March the purchase takes the March lot entirely, leaving KONTO empty. The
// purchase itself gives 410 vs 430, that is -20 in RR.
void TestKsiegowanie::passFollowsTheDayMoneyMoves()
{
    // The purchase invoiced on 5 January is paid on 10 March; the withdrawal
    // of 1 February can only use the January lot.
    m_f->wpisz({"L 2024-01-01 4 100", "L 2024-03-01 4.2 100", "Z FZ/1 100 0 2024-01-05 4.1 2024-01-04",
                "R FZ/1 P/1 100 0 2024-03-10 4.3 2024-03-09", "- WYP/1 100 2024-02-01 4.15 2024-01-31"});
    RecordingMessages m;
    QVERIFY(ksieguj(m));
    QCOMPARE(m_f->wiersze(SqlSP), QStringList{"- WYP/1 100 2024-01-01 4 2024-02-01 4.15 400 415 15 -"});
    QCOMPARE(m_f->wiersze(SqlKonto), QStringList{});
    QCOMPARE(m_f->wiersze(SqlRR), QStringList{"Z FZ/1 100 0 410 430 - 20 0 -"});
}

void TestKsiegowanie::passOrder_data()
{
    // Rows "<label> <kind> <day of March> <TRANS_ID> <ROZLICZ_ID>" (ROZLICZ_ID
    // 0: a bank operation dated that day; else a settlement paid that day of a
    // document dated 1 January), and the labels in the order of the pass.
    QTest::addColumn<QStringList>("wiersze");
    QTest::addColumn<QString>("kolejnosc");
    // b is paid on 4 March and so comes before a on the 5th, although its document is dated 1
    // January. c is paid on the 6th.
    QTest::newRow("by the day the money moves, not the document's day")
        << QStringList{"a - 5 1 0", "b Z 4 9 10", "c S 6 2 11"} << "b a c";
    // All rows fall on one day, so the order follows the operation rank: sale, deposit and
    // credited interest first, then the withdrawal, purchase, loan, loan interest and commission.
    QTest::newRow("on one day what comes in before what goes out")
        << QStringList{"wyp - 5 1 0", "zak Z 5 2 20", "kre K 5 3 21", "odsKR % 5 4 0", "prow P 5 5 0",
                       "sprz S 5 6 22", "wpl + 5 7 0", "ods O 5 8 0"}
        << "sprz wpl ods wyp zak kre odsKR prow";
    // w ranks before the purchases as in the row above. Among the purchases the TRANS_ID decides
    // (8 before 9), and then the ROZLICZ_ID (29 before 31).
    QTest::newRow("then by document, then by settlement")
        << QStringList{"x Z 5 9 30", "y Z 5 8 31", "z Z 5 8 29", "w - 5 7 0"} << "w z y x";
}

void TestKsiegowanie::passOrder()
{
    QFETCH(QStringList, wiersze);
    std::vector<WierszRoboczy> w;
    QHash<int, QString> etykiety;
    for (const QString &linia : wiersze) {
        const QStringList p = linia.split(' ');
        WierszRoboczy r;
        r.kodOper = p[1];
        // The rank used by the ordering comes from the OrdOper table through the operation mapped
        // from the kind code.
        r.operacja = KodNaOper(r.kodOper);
        r.ord = OrdOper[r.operacja];
        r.transId = p[3].toInt();
        r.rozliczId = p[4].toInt();
        // Settlement rows keep the document date in dataA and the day the money moved in dataB.
        // Bank operations use dataA only.
        if (r.zRozliczenia()) {
            r.dataA = d(2024, 1, 1);
            r.dataB = d(2024, 3, p[2].toInt());
        } else {
            r.dataA = d(2024, 3, p[2].toInt());
        }
        // The key transId * 100 + rozliczId is unique here because every ROZLICZ_ID in the data is
        // below 100.
        etykiety.insert(r.transId * 100 + r.rozliczId, p[0]);
        w.push_back(r);
    }
    // Whatever order the rows were gathered in.
    for (int obrot = 0; obrot < static_cast<int>(w.size()); ++obrot) {
        std::rotate(w.begin(), w.begin() + 1, w.end());
        std::vector<WierszRoboczy> u = w;
        WierszRoboczy::Uporzadkuj(u);
        QStringList kolejnosc;
        for (const WierszRoboczy &r : u)
            kolejnosc.append(etykiety.value(r.transId * 100 + r.rozliczId));
        QTEST(kolejnosc.join(' '), "kolejnosc");
    }
}

// Traced: on 10 March the refund is ordered first and takes the 1 March lot of 100 at 4. The
// withdrawal then gets the 2 March lot: 410 vs 420, +10, and KONTO is left empty.
void TestKsiegowanie::sameDayRefundBeforeWithdrawal()
{
    // The withdrawal was entered first, yet on 10 March the sale refund (money
    // going back to a customer is ordered with the sales) takes the oldest lot.
    m_f->wpisz({"L 2024-03-01 4 100", "L 2024-03-02 4.1 100", "- WYP/1 100 2024-03-10 4.2 2024-03-09",
                "S FV/1 -100 0 2024-03-05 4.2 2024-03-04", "R FV/1 K/1 -100 0 2024-03-10 4.3 2024-03-09"});
    RecordingMessages m;
    QVERIFY(ksieguj(m));
    QCOMPARE(m_f->wiersze(SqlSP), QStringList{"- WYP/1 100 2024-03-02 4.1 2024-03-10 4.2 410 420 10 -"});
    QCOMPARE(m_f->wiersze(SqlKonto), QStringList{});
}

void TestKsiegowanie::undoLogOfOneSettledSale()
{
    m_f->wpisz({"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 1000 0 2024-03-10 4.3 2024-03-09"});
    const QString f = QString::number(m_f->firmaId());
    const QString sprzedaz = QString::number(m_f->id("FV/1"));
    const QString rozliczenie = QString::number(m_f->id("W/1"));
    RecordingMessages m;
    Ksiegowanie k(m_f->s().sesja(), m);
    QStringList linie;
    // Collects the progress lines. The comparison below fixes the stage order and the three
    // summary lines that close the run.
    k.setNaLinie([&linie](const QString &l) { linie.append(l); });
    QVERIFY(k.Ksieguj(m_f->firmaId()).zakonczone());
    QCOMPARE(linie, (QStringList{"Weryfikacja ilości środków na kontach walutowych", "Przetwarzanie rozliczonych dokumentów",
                                 "Dopisywanie wpłat na konto walutowe", "Rozrachunki - aktualizacja tabeli",
                                 "Środki pieniężne - aktualizacja tabeli",
                                 "Usuwanie z tabeli głównej całkowicie rozliczonych pozycji", "Księgowanie zakończone!!!",
                                 "Rozrachunki (RR) - dopisano pozycji: 1; różnice PLN (+) 100,00, (-) 0,00",
                                 "Środki pieniężne (SP) - dopisano pozycji: 0; różnice PLN (+) 0,00, (-) 0,00",
                                 "Usunięto z tabeli głównej dokumentów: 1"}));
    // The WPIS_ID of the only RR row, needed for the DELETE that the undo log must end with.
    const QString rr = m_f->s().one(QStringLiteral("select WPIS_ID from RR"));
    // The statements undo the run newest first: put back the settlement, put back the document,
    // then delete the RR row. Each is followed by an empty entry, so joining with CRLF leaves a
    // blank line between them and ends with a CRLF.
    const QStringList log{
        "INSERT INTO Rozlicz(Rozlicz_Id,Firma_Id,Trans_Id,Nr_Dokum,Data_Rozl,Kod_Oper,Kod_WAL,Netto_WAL,Vat_WAL,Data_Kurs,"
        "Kurs,Przel,Data_Wpr,ZAKS) VALUES("
            + rozliczenie + "," + f + "," + sprzedaz
            + ",'W/1','2024-03-10','S','EUR',1000,0,'2024-03-09',4.3,1,'2024-01-03','N');",
        "",
        "INSERT INTO Trans(Trans_Id,Firma_Id,Kod_Oper,Kod_WAL,Kontrahent,Nr_Dokum,Netto_WAL,Vat_WAL,Data_Trans,Data_Kurs,"
        "Kurs,Przel,Data_Wpr,Rozliczone,Nie_Licz_Rozn) VALUES("
            + sprzedaz + "," + f
            + ",'S','EUR','Kontrahent','FV/1',1000,0,'2024-03-01','2024-02-29',4.2,1,'2024-01-02','N','N');",
        "",
        "DELETE FROM RR WHERE Wpis_Id=" + rr + ";",
        ""};
    // The log the object holds must be exactly the text stored in FIRMY.COFNIJ_SQL for the
    // company.
    QCOMPARE(k.CofnijSQL(), log.join("\r\n"));
    QCOMPARE(m_f->s().sesja().readScalar({QStringLiteral("select COFNIJ_SQL from FIRMY where FIRMA_ID=") + f}).asString(),
             log.join("\r\n"));

    Odksiegowanie o(m_f->s().sesja(), m);
    QCOMPARE(o.Odksieguj(m_f->firmaId(), false), Odksiegowanie::Wynik::Zakonczone);
    // One report line per statement of the log, in log order, then the counts of restored and
    // deleted rows.
    QCOMPARE(o.Raport(), (QStringList{"Rozliczenia - dopisanie pozycji", "Transakcje - dopisanie pozycji",
                                      "Rozrachunki - usunięcie pozycji",
                                      "Przywrócono pozycji: 2 (transakcje: 1, rozliczenia: 1, konto: 0)",
                                      "Usunięto pozycji: 1 (rozrachunki: 1, środki pieniężne: 0, konto: 0)"}));
}

void TestKsiegowanie::stoppedRunKeepsPreviousUndoLog()
{
    m_f->wpisz({"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 400 0 2024-03-10 4.3 2024-03-09"});
    const QStringList przed = m_f->zrzut();
    RecordingMessages m;
    QVERIFY(ksieguj(m));
    const QString log = m_f->s().one(QStringLiteral("select COFNIJ_SQL from FIRMY"));
    // The next run stops at a withdrawal the account cannot cover.
    m_f->wpisz({"L 2024-03-01 4 100", "- WYP/1 120 2024-03-04 4.2 2024-03-01"});
    const QStringList poPierwszym = m_f->zrzut();
    QVERIFY(!ksieguj(m));
    QCOMPARE(m_f->zrzut(), poPierwszym);
    // A stopped run leaves both the undo log and the mark of the first run untouched, so that run
    // can still be reverted.
    QCOMPARE(m_f->s().one(QStringLiteral("select COFNIJ_SQL from FIRMY")), log);
    QCOMPARE(m_f->dostCofnij(), QStringLiteral("T"));
    // Un-posting reverts the first run; the rows added since stay.
    QCOMPARE(odksieguj(m), Odksiegowanie::Wynik::Zakonczone);
    QStringList oczekiwane = przed;
    // The expected state is the snapshot before the first run plus the rows entered afterwards
    // (the KONTO lot and the WYP/1 document). Both lists are sorted so the comparison ignores row
    // order.
    for (const QString &w : poPierwszym)
        if ((w.startsWith("KONTO") || w.contains("WYP/1")) && !oczekiwane.contains(w))
            oczekiwane.append(w);
    oczekiwane.sort();
    QStringList po = m_f->zrzut();
    po.sort();
    QCOMPARE(po, oczekiwane);
}

void TestKsiegowanie::runWithNothingToPostKeepsUndoLog()
{
    // Left after the run: an unsettled invoice, a loan without repayments and
    // a sale whose only settlement was posted before.
    m_f->wpisz({"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 1000 0 2024-03-10 4.3 2024-03-09",
                "L 2024-03-01 4 100", "- WYP/1 30 2024-03-06 4.2 2024-03-05", "Z FZ/2 500 0 2024-03-02 4.1 2024-03-01",
                "K KR/1 1000 0 2024-01-15 4 2024-01-12", "S FV/3 800 0 2024-02-01 4.2 2024-01-31",
                "R FV/3 W/3 300 0 2024-02-10 4.3 2024-02-09 T"});
    const QStringList przed = m_f->zrzut();
    RecordingMessages m;
    QVERIFY(ksieguj(m));
    const QStringList poPierwszym = m_f->zrzut();
    const QString log = m_f->s().one(QStringLiteral("select COFNIJ_SQL from FIRMY"));
    QVERIFY(!log.isEmpty());

    m.clear();
    Ksiegowanie k(m_f->s().sesja(), m);
    // The second run finds nothing to post. It must leave the report empty and keep the earlier
    // log and mark instead of replacing them.
    QCOMPARE(k.Ksieguj(m_f->firmaId()).stan, Ksiegowanie::Wynik::BrakPozycji);
    QCOMPARE(m.lines(), QStringList{QStringLiteral("Uwaga: Brak pozycji do księgowania.")});
    QCOMPARE(k.Raport(), QStringList());
    QCOMPARE(m_f->zrzut(), poPierwszym);
    QCOMPARE(m_f->s().one(QStringLiteral("select COFNIJ_SQL from FIRMY")), log);
    QCOMPARE(m_f->dostCofnij(), QStringLiteral("T"));

    // The real run can still be reverted, exactly.
    m.clear();
    QCOMPARE(odksieguj(m), Odksiegowanie::Wynik::Zakonczone);
    QCOMPARE(m_f->zrzut(), przed);
}

void TestKsiegowanie::whatTheRunDid_data()
{
    QTest::addColumn<QStringList>("dane");
    // liczby holds RR rows, SP rows and documents removed. odtworzone holds documents, settlements
    // and KONTO rows restored, then RR, SP and KONTO rows deleted.
    QTest::addColumn<QList<int>>("liczby"); // RR rows, SP rows, documents removed
    QTest::addColumn<QStringList>("pln");   // RR (+), RR (-), SP (+), SP (-)
    QTest::addColumn<QList<int>>("odtworzone");
    QTest::newRow("sale with two settlements covering it")
        << QStringList{"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 600 0 2024-03-10 4.3 2024-03-09",
                       "R FV/1 W/2 400 0 2024-03-12 4.1 2024-03-11"}
        << QList<int>{2, 0, 1} << QStringList{"60", "40", "0", "0"} << QList<int>{1, 2, 0, 2, 0, 0};
    // The netto difference of 1000 times 0.1 is 100 and the VAT difference of 230 times 0.1 is 23,
    // so RR (+) is 123. The document stays half paid. Undoing restores one settlement and one
    // KONTO lot and deletes the RR row.
    QTest::newRow("purchase with VAT paid from the account, settled in part")
        << QStringList{"L 2024-01-10 4 1500", "Z FZ/2 2000 460 2024-03-01 4.2 2024-02-29",
                       "R FZ/2 P/2 1000 230 2024-03-10 4.1 2024-03-09"}
        << QList<int>{1, 0, 0} << QStringList{"123", "0", "0", "0"} << QList<int>{0, 1, 1, 1, 0, 0};
    // The commission gives +0.5. The loan interest of 10 at 3.9 against the lot's 4 gives 39 vs
    // 40, that is -1. Three documents are removed. Undoing restores them and the lot, deletes two
    // SP rows and the lot made by the credited interest.
    QTest::newRow("bank operations")
        << QStringList{"L 2024-03-01 4 100", "P PR/1 5 2024-03-05 4.1 2024-03-04", "% OD/1 10 2024-03-06 3.9 2024-03-05",
                       "O OK/1 3 2024-03-07 4.3 2024-03-06"}
        << QList<int>{0, 2, 3} << QStringList{"0", "0", "0.5", "1"} << QList<int>{3, 0, 1, 0, 2, 1};
}

void TestKsiegowanie::whatTheRunDid()
{
    QFETCH(QStringList, dane);
    QFETCH(QList<int>, liczby);
    QFETCH(QStringList, pln);
    QFETCH(QList<int>, odtworzone);
    m_f->wpisz(dane);
    RecordingMessages m;
    Ksiegowanie k(m_f->s().sesja(), m);
    const WynikKsiegowania w = k.Ksieguj(m_f->firmaId());
    QVERIFY(w.zakonczone());
    QCOMPARE((QList<int>{w.wpisyRR, w.wpisySP, w.usunieteDokumenty}), liczby);
    const Currency oczekiwane[] = {zl(qPrintable(pln[0])), zl(qPrintable(pln[1])), zl(qPrintable(pln[2])),
                                   zl(qPrintable(pln[3]))};
    QCOMPARE(w.rrPlus, oczekiwane[0]);
    QCOMPARE(w.rrMinus, oczekiwane[1]);
    QCOMPARE(w.spPlus, oczekiwane[2]);
    QCOMPARE(w.spMinus, oczekiwane[3]);
    // What the tables hold agrees.
    QCOMPARE(m_f->s().one("select count(*) from RR"), QString::number(liczby[0]));
    QCOMPARE(m_f->s().one("select count(*) from SP"), QString::number(liczby[1]));
    // The sums of plus and minus columns over RR must equal the run's totals. With no RR rows both
    // sums are NULL, which shows as "- -".
    QCOMPARE(m_f->wiersze("select sum(coalesce(NETTO_PLUS,0)+coalesce(VAT_PLUS,0)), "
                          "sum(coalesce(NETTO_MINUS,0)+coalesce(VAT_MINUS,0)) from RR"),
             QStringList{liczby[0] ? pln[0] + ' ' + pln[1] : QStringLiteral("- -")});
    // The report ends with it.
    QCOMPARE(k.Raport().mid(k.Raport().size() - 3), w.Podsumowanie());

    Odksiegowanie o(m_f->s().sesja(), m);
    QCOMPARE(o.Odksieguj(m_f->firmaId(), false), Odksiegowanie::Wynik::Zakonczone);
    const Odksiegowanie::Liczby &l = o.Odtworzone();
    QCOMPARE((QList<int>{l.transakcje, l.rozliczenia, l.konto, l.usunieteRR, l.usunieteSP, l.usunieteKonto}), odtworzone);
    QCOMPARE(o.Raport().mid(o.Raport().size() - 2), l.Podsumowanie());
}

void TestKsiegowanie::unpostingOnlyOnce()
{
    RecordingMessages m;
    // A new company has never been posted, so un-posting is refused at once.
    QCOMPARE(odksieguj(m), Odksiegowanie::Wynik::NieMozna);
    m_f->wpisz({"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 400 0 2024-03-10 4.3 2024-03-09"});
    QVERIFY(ksieguj(m));
    QCOMPARE(odksieguj(m), Odksiegowanie::Wynik::Zakonczone);
    m.clear();
    // After a successful reversal the same log cannot be applied a second time.
    QCOMPARE(odksieguj(m), Odksiegowanie::Wynik::NieMozna);
    QCOMPARE(m.lines(), QStringList{"Uwaga: Nie można cofnąć operacji księgowania."});
    // Asking first: No does nothing.
    QVERIFY(ksieguj(m));
    m.clear();
    // The next question is answered No. The one-argument Odksieguj asks before acting, and a
    // refusal leaves the mark at "T".
    m.answerNext(false);
    Odksiegowanie o(m_f->s().sesja(), m);
    QCOMPARE(o.Odksieguj(m_f->firmaId()), Odksiegowanie::Wynik::Rezygnacja);
    QCOMPARE(m.lines(), QStringList{"Potwierdzenie: Cofnąć efekty ostatniego księgowania dla aktualnej firmy?"});
    QCOMPARE(m_f->dostCofnij(), QStringLiteral("T"));
}

void TestKsiegowanie::failingUnpostingRollsBack()
{
    m_f->wpisz({"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 1000 0 2024-03-10 4.3 2024-03-09"});
    RecordingMessages m;
    QVERIFY(ksieguj(m));
    const QStringList po = m_f->zrzut();
    // A log whose last statement cannot run: it puts back the settlement the
    // first one has already put back.
    const QString log = m_f->s().one(QStringLiteral("select COFNIJ_SQL from FIRMY"));
    // Instrukcje splits the stored log into its statements. The first one puts back the
    // settlement.
    const QString pierwsza = DziennikCofniecia::Instrukcje(log).value(0);
    QVERIFY(pierwsza.startsWith(QStringLiteral("INSERT INTO Rozlicz(")));
    // Appending that first statement again makes the log end with an INSERT of a row the log has
    // already put back. The whole reversal must then roll back to the posted state and keep the
    // mark.
    m_f->s().database().exec(QStringLiteral("UPDATE FIRMY SET COFNIJ_SQL=")
                             + sqlStr(log + QStringLiteral("\r\n") + pierwsza + QStringLiteral("\r\n")));
    m.clear();
    QCOMPARE(odksieguj(m), Odksiegowanie::Wynik::Blad);
    QVERIFY(m.lines().value(0).startsWith("Błąd: Odksięgowanie zakończone błędem!"));
    QCOMPARE(m_f->zrzut(), po);
    QCOMPARE(m_f->dostCofnij(), QStringLiteral("T"));

    // An empty log with the mark set: nothing to run, the mark cleared.
    m_f->s().database().exec(QStringLiteral("UPDATE FIRMY SET COFNIJ_SQL=NULL"));
    m.clear();
    QCOMPARE(odksieguj(m), Odksiegowanie::Wynik::Zakonczone);
    QCOMPARE(m_f->zrzut(), po);
    QCOMPARE(m_f->dostCofnij(), QStringLiteral("N"));
}

void TestKsiegowanie::companyPostedElsewhereIsRefused()
{
    m_f->wpisz({"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 1000 0 2024-03-10 4.3 2024-03-09"});
    const QStringList przed = m_f->zrzut();
    // Another program holds the company, as a run does.
    auto inny = m_f->s().database().connect();
    db::Transaction t(*inny, db::TransactionOptions::writer());
    t.start();
    // The writer transaction locks the company's FIRMY row. Closing the cursor does not end the
    // transaction, so the lock is held until rollback.
    db::Statement lock(t, QStringLiteral("SELECT FIRMA_ID FROM FIRMY WHERE FIRMA_ID=%1 WITH LOCK").arg(m_f->firmaId()));
    lock.execute();
    QVERIFY(lock.fetch());
    lock.close();

    RecordingMessages m;
    // The run stops with only the in-progress message and changes nothing.
    QVERIFY(!ksieguj(m));
    QCOMPARE(m.lines(), QStringList{QStringLiteral("Błąd: ") + Ksiegowanie::WToku});
    m.clear();
    QCOMPARE(odksieguj(m), Odksiegowanie::Wynik::NieMozna);
    t.rollback();
    QCOMPARE(m_f->zrzut(), przed);
    // Once the lock is released by the rollback, the same data posts normally.
    QVERIFY(ksieguj(m));

    // Un-posting meets the same lock.
    t.start();
    lock.execute();
    QVERIFY(lock.fetch());
    lock.close();
    m.clear();
    QCOMPARE(odksieguj(m), Odksiegowanie::Wynik::Blad);
    QVERIFY(m.lines().value(0).contains(Ksiegowanie::WToku));
    t.rollback();
}

void TestKsiegowanie::runOfOneCompanyLeavesOthers()
{
    const int druga = m_f->s().addCompany(QStringLiteral("Druga"));
    m_f->wpisz({"S FV/2 500 0 2024-03-01 4.2 2024-02-29", "R FV/2 W/2 500 0 2024-03-10 4.3 2024-03-09",
                "L 2024-03-01 4 100"},
               druga);
    m_f->wpisz({"S FV/1 1000 0 2024-03-01 4.2 2024-02-29", "R FV/1 W/1 1000 0 2024-03-10 4.3 2024-03-09"});
    // Keeps the snapshot lines that contain the second company's id between spaces, that is, that
    // company's rows in zrzut's format.
    const QStringList drugiej = m_f->zrzut().filter(QStringLiteral(" %1 ").arg(druga));
    RecordingMessages m;
    QVERIFY(ksieguj(m));
    QCOMPARE(m_f->zrzut().filter(QStringLiteral(" %1 ").arg(druga)), drugiej);
    // Posting the first company sets no undo mark on the second.
    QCOMPARE(m_f->dostCofnij(druga), QStringLiteral("N"));
}

void TestKsiegowanie::fundsSums()
{
    m_f->wpisz({"L 2024-03-01 4 50", "L 2024-03-02 4 30", "+ WPL/1 20 2024-03-03 4 2024-03-02",
                "O OD/1 1 2024-03-03 4 2024-03-02", "- WYP/1 7 2024-03-04 4.2 2024-03-03", "P PR/1 2 2024-03-04 4.2 2024-03-03",
                "% OK/1 3 2024-03-04 4.2 2024-03-03", "Z FZ/1 100 0 2024-03-01 4.2 2024-03-01",
                "R FZ/1 P/1 40 5 2024-03-10 4.3 2024-03-09", "R FZ/1 P/2 30 0 2024-03-10 4.3 2024-02-28",
                "R FZ/1 P/3 20 0 2024-03-10 4.3 2024-03-09 T", "K KR/1 1000 0 2024-01-15 4 2024-01-12",
                "R KR/1 S/1 11 0 2024-03-10 4.3 2024-03-09", "R KR/1 S/2 13 0 2024-03-10 4.3 2024-03-09 T"});
    auto &sesja = m_f->s().sesja();
    sesja.Transaction.restart();
    // Traced: stanKonta 80 = lots 50 + 30. kwotaPlus 21 = deposit 20 + credited interest 1.
    // kwotaMinus 12 = withdrawal 7 + commission 2 + loan interest 3. kredyty 11 counts only the
    // unposted S/1. Together 80 + 21 covers 12 + 40 + 11.
    const SrodkiNaKoncie::Sumy s = SrodkiNaKoncie::Wyznacz(sesja.Transaction, m_f->firmaId(), QStringLiteral("EUR"));
    QCOMPARE(s.stanKonta, zl("80"));
    QCOMPARE(s.kwotaPlus, zl("21"));
    QCOMPARE(s.kwotaMinus, zl("12"));
    QCOMPARE(s.zakupy, zl("40"));  // by netto; not the one at an older rate, nor the posted one
    QCOMPARE(s.kredyty, zl("11"));
    QVERIFY(SrodkiNaKoncie::WystarczySrodkowNaKoncie(sesja.Transaction, m_f->firmaId(), QStringLiteral("EUR")));
    // A currency used only outside the account.
    QCOMPARE(SrodkiNaKoncie::Wyznacz(sesja.Transaction, m_f->firmaId(), QStringLiteral("USD")).stanKonta, Currency());
    QVERIFY(SrodkiNaKoncie::WystarczySrodkowNaKoncie(sesja.Transaction, m_f->firmaId(), QStringLiteral("USD")));
}

void TestKsiegowanie::lotsAvailableOnADay()
{
    int id = 0;
    // The lambda hands out ids 1, 2, … each time the account asks for a new one.
    KontoWalutowe konto([&id] { return ++id; });
    db::Dataset::Record a, b;
    a.insert("WPIS_ID", 7);
    a.insert("KOD_WAL", "EUR");
    a.insert("DATA_TRANS", d(2024, 3, 1));
    a.insert("KURS", zl("4"));
    // Lot a (WPIS_ID 7, 1 March) is empty, and lot b (WPIS_ID 8, 5 March) holds 50.
    a.insert("DOST_WAL", zl("0"));
    b = a;
    b.insert("WPIS_ID", 8);
    b.insert("DATA_TRANS", d(2024, 3, 5));
    b.insert("DOST_WAL", zl("50"));
    // The lots are passed newest first. Partie().at(1) below is lot b, so Wczytaj keeps them in
    // date order, which here is also WPIS_ID order.
    konto.Wczytaj({b, a});
    // On 5 March only lot b counts (lot a is empty). On 4 March lot b does not exist yet, so
    // nothing is available.
    QCOMPARE(konto.DostepnaWaluta("EUR", d(2024, 3, 5)), zl("50"));
    QCOMPARE(konto.DostepnaWaluta("EUR", d(2024, 3, 4)), Currency());
    QCOMPARE(konto.DostepnaWaluta("USD", d(2024, 3, 5)), Currency());
    // The empty lot is passed over: one entry, against the second lot.
    WierszRoboczy w;
    w.operacja = toWyplata;
    w.kodWal = "EUR";
    w.netto = zl("20");
    w.dataA = d(2024, 3, 6);
    w.kursA = zl("4.1");
    w.nieLiczRozn = "N";
    std::vector<WpisSP> mSP;
    QString brak;
    // The withdrawal of 20 on 6 March skips the empty lot and writes one SP entry dated 5 March.
    // Lot b keeps 50 - 20 = 30.
    QVERIFY(konto.DopiszWyplate(w, mSP, brak));
    QCOMPARE(mSP.size(), size_t(1));
    QCOMPARE(mSP[0].dataWpl, d(2024, 3, 5));
    QCOMPARE(konto.Partie().at(1).dost, zl("30"));
}

void TestKsiegowanie::settled_data()
{
    QTest::addColumn<TOperacja>("operacja");
    QTest::addColumn<Currency>("netto");
    QTest::addColumn<Currency>("rozliczone");
    QTest::addColumn<bool>("wynik");
    // Documents count as settled once the payments reach netto: at or above it for positive
    // amounts, at or below it for negative corrections. A loan needs strictly more than its
    // amount. The bank operation row gives false even with equal amounts.
    QTest::newRow("sale covered") << toSprzedaz << zl("100") << zl("100") << true;
    QTest::newRow("sale a grosz short") << toZakupy << zl("100") << zl("99.99") << false;
    QTest::newRow("purchase overpaid") << toZakupy << zl("100") << zl("120") << true;
    QTest::newRow("correction reached") << toSprzedaz << zl("-100") << zl("-100") << true;
    QTest::newRow("correction in part") << toZakupy << zl("-100") << zl("-50") << false;
    QTest::newRow("loan repaid exactly") << toKredyt << zl("1000") << zl("1000") << false;
    QTest::newRow("loan overpaid") << toKredyt << zl("1000") << zl("1000.01") << true;
    QTest::newRow("bank operation") << toWyplata << zl("10") << zl("10") << false;
}

void TestKsiegowanie::settled()
{
    QFETCH(TOperacja, operacja);
    QFETCH(Currency, netto);
    QFETCH(Currency, rozliczone);
    QTEST(Ksiegowanie::TransJestRozliczona(operacja, netto, rozliczone), "wynik");
}

void TestKsiegowanie::restoreStatements()
{
    db::Dataset::Record k;
    k.insert("WPIS_ID", 5);
    k.insert("FIRMA_ID", 2);
    k.insert("DATA_TRANS", d(2024, 3, 1));
    k.insert("KOD_WAL", "EUR");
    k.insert("DATA_KURS", db::Value());
    k.insert("KWOTA_WAL", zl("100"));
    k.insert("KURS", zl("4.0512"));
    k.insert("DOST_WAL", zl("12.5"));
    // The DATA_KURS column holds a NULL and is left out of the column list. Przel is written as 1,
    // and amounts are written without trailing zeros (100, 4.0512, 12.5).
    QCOMPARE(DziennikCofniecia::rev_UsunWplate(k),
             QStringLiteral("INSERT INTO Konto(Wpis_Id,Firma_Id,Data_Trans,Kod_WAL,Kwota_WAL,Przel,Kurs,Dost_WAL) "
                            "VALUES(5,2,'2024-03-01','EUR',100,1,4.0512,12.5);"));
    // An empty record gives no statement.
    QCOMPARE(DziennikCofniecia::rev_UsunWplate({}), QString());
    QCOMPARE(DziennikCofniecia::rev_AktWplate(zl("30"), 5), QStringLiteral("UPDATE Konto SET DOST_WAL = 30 WHERE Wpis_Id = 5"));
    QCOMPARE(DziennikCofniecia::rev_OznaczJakoZAKS("N", 9), QStringLiteral("UPDATE Rozlicz SET ZAKS = 'N' WHERE Rozlicz_Id = 9"));
    // A KONTO insert gives no report line, while a KONTO update gives one.
    QCOMPARE(DziennikCofniecia::LiniaRap("INSERT INTO Konto(Wpis_Id) VALUES(1);"), QString());
    QCOMPARE(DziennikCofniecia::LiniaRap("UPDATE Konto SET DOST_WAL = 1 WHERE Wpis_Id = 1"),
             QStringLiteral("Konto - aktualizacja pozycji"));
    // Lines end at CRLF, CR or LF. Blank and whitespace-only lines are dropped, and each statement
    // keeps its semicolon.
    QCOMPARE(DziennikCofniecia::Instrukcje("A;\r\n\r\n  \r\nB\rC\n"), (QStringList{"A;", "B", "C"}));
    DziennikCofniecia log;
    log.DopiszSQL("A;");
    log.DopiszSQL(QString());
    log.DopiszSQL("B;");
    // An empty statement is ignored. Each new statement goes in front of the older ones, with a
    // blank line between statements and a CRLF at the end.
    QCOMPARE(log.Tekst(), QStringLiteral("B;\r\n\r\nA;\r\n"));
}

// Runs the tests under QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestKsiegowanie)
#include "tst_ksiegowanie.moc"
