/*
 * Tests the settlement rules against a real test database session. The areas covered are exchange
 * differences, remaining maxima, the order of checks and questions, rate proposals after a payment
 * date change, the exact SQL text generated, and saving and deleting settlements with deposits and
 * document totals. Loan repayments are also saved and deleted through the settlements list. Every
 * test gets a fresh TestSession, a SumyRozliczen built on it, and a fixed rate table holding EUR
 * at 4.05 on 13-03-2024 and 4.1 on 14-03-2024. The helper dokument inserts a document dated
 * 01-03-2024 with a given rate. The helper pola fills the fields with number WB 12, payment on
 * 15-03-2024 and rate day 14-03-2024.
 */
#include "core/Kwoty.h"
#include "db/DbError.h"
#include "rates/PropozycjaKursu.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/NaglowekRozliczenia.h"
#include "settlements/Rozliczenie.h"
#include "settlements/SplataKredytu.h"
#include "settlements/SumyRozliczen.h"
#include "settlements/ZapisRozliczenia.h"
#include "support/RecordingMessages.h"
#include "support/StaleKursy.h"
#include "support/TestSession.h"

#include <QTest>
#include <memory>

using namespace core;
using namespace settlements;

Q_DECLARE_METATYPE(core::Currency)
Q_DECLARE_METATYPE(core::Date)

namespace {

// Currency from its raw value, which has four decimal places, as the division by 10000.0 in
// differences shows. For example, c(41000) is 4.1 and c(100) is 0.01.
Currency c(qint64 raw)
{
    return Currency::fromRaw(raw);
}

// Currency from whole units. For example, zl(4) is the rate 4 and zl(100) is 100.00.
Currency zl(qint64 units)
{
    return Currency::fromUnits(units);
}

Date d(int y, int m, int day)
{
    return Date::fromYmd(y, m, day);
}

} // namespace

// The settlement rules, their statements and their writing, on a real database.
class TestRegulyRozliczen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // Rows hold the operation code, both rates, the net amount and the expected PLN difference.
    void differences_data();
    void differences();
    void maximaOfPartlySettledDocument();
    void checksInOrder_data();
    void checksInOrder();
    void numberTooLongForItsColumn();
    void rateQuestion_data();
    void rateQuestion();
    void rateFollowsPaymentDate_data();
    void rateFollowsPaymentDate();
    void newSettlementOnlyWhileSomethingRemains_data();
    void newSettlementOnlyWhileSomethingRemains();
    void statementsOfNewSettlement();
    void statementsOfCorrection();
    void savedWithDepositAndTotalsAtOnce();
    void refundNeverADeposit();
    void deletionKeepsDepositAndLowersTotals();
    void failedSaveKeepsNothing();
    void headers();
    void repayments_data();
    void repayments();
    void repaymentChecks_data();
    void repaymentChecks();
    void repaymentRateQuestion_data();
    void repaymentRateQuestion();
    void repaymentsThroughTheList();
    void postedRowNeitherCorrectedNorDeleted();

private:
    // A document of the test company: its TTransakcja.
    TTransakcja dokument(const QString &kod, const char *netto, const char *vat, const char *kurs);
    // Builds settlement fields for dok with fixed number, payment date and rate day. Tests change
    // single fields afterwards.
    PolaRozliczenia pola(const TTransakcja &dok, Currency netto, Currency vat, Currency kurs);

    // m_s is declared before m_sumy, and cleanup resets m_sumy first, because the totals object is
    // built on this session.
    std::unique_ptr<TestSession> m_s;
    std::unique_ptr<SumyRozliczen> m_sumy;
    // Replaced in init, so each test starts from the same two EUR tables and no rates are left
    // over from an earlier test.
    StaleKursy m_kursy;
};

void TestRegulyRozliczen::init()
{
    m_s = std::make_unique<TestSession>();
    m_sumy = std::make_unique<SumyRozliczen>(m_s->sesja());
    m_kursy = StaleKursy();
    m_kursy.dodaj(d(2024, 3, 13), QStringLiteral("EUR"), c(40500));
    m_kursy.dodaj(d(2024, 3, 14), QStringLiteral("EUR"), c(41000));
}

void TestRegulyRozliczen::cleanup()
{
    m_sumy.reset();
    m_s.reset();
}

TTransakcja TestRegulyRozliczen::dokument(const QString &kod, const char *netto, const char *vat, const char *kurs)
{
    const int id = m_s->addDocument(kod, netto, vat);
    // The rate is pasted unquoted into the SQL as text, for example "4.1233". Callers must
    // therefore pass a plain decimal literal.
    m_s->exec(QStringLiteral("UPDATE TRANS SET KURS = %1, DATA_TRANS = '2024-03-01' WHERE TRANS_ID = %2")
                  .arg(QLatin1String(kurs))
                  .arg(id));
    TTransakcja t;
    // Reading through m_sumy loads the document together with its current settled totals.
    t.Wczytaj(id, *m_sumy);
    return t;
}

PolaRozliczenia TestRegulyRozliczen::pola(const TTransakcja &dok, Currency netto, Currency vat, Currency kurs)
{
    PolaRozliczenia p;
    p.dokument = dok;
    p.nrDokum = QStringLiteral("WB 12");
    p.dataZaplaty = d(2024, 3, 15);
    p.dataKursu = d(2024, 3, 14);
    p.netto = netto;
    p.vat = vat;
    p.kurs = kurs;
    return p;
}

void TestRegulyRozliczen::differences_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<Currency>("kursDokumentu");
    QTest::addColumn<Currency>("kursZaplaty");
    QTest::addColumn<Currency>("netto");
    QTest::addColumn<Currency>("roznica");
    // A sale of 100 EUR at rate 4 paid at 4.1 gives 410 - 400 = 10 PLN in its favour. The same
    // purchase gives -10.
    QTest::newRow("sale 100 at 4 paid at 4.1") << "S" << zl(4) << c(41000) << zl(100) << zl(10);
    QTest::newRow("purchase 100 at 4 paid at 4.1") << "Z" << zl(4) << c(41000) << zl(100) << zl(-10);
    QTest::newRow("equal rates") << "S" << c(43215) << c(43215) << c(1234500) << Currency();
    // The row shows rounding term by term. 1.50 × 4.1233 = 6.18495, which rounds to 6.18. 1.50 ×
    // 4.1235 = 6.18525, which rounds to 6.19. The difference is 0.01. Computing it from the rate
    // difference alone would give 0.0003, which rounds to 0.00.
    QTest::newRow("each term rounded: 1.50 at 4.1233 and 4.1235") << "S" << c(41233) << c(41235) << c(15000) << c(100);
}

void TestRegulyRozliczen::differences()
{
    QFETCH(QString, kod);
    QFETCH(Currency, kursDokumentu);
    QFETCH(Currency, kursZaplaty);
    QFETCH(Currency, netto);
    // Turns the raw rate into a four-decimal literal for the document, for example c(41233)
    // becomes "4.1233".
    TTransakcja dok = dokument(kod, "1000", "0", qPrintable(QString::number(kursDokumentu.raw() / 10000.0, 'f', 4)));
    // VAT is passed as zero, so the VAT difference must come out zero whatever the rates are.
    const RoznicaKursowa r = Rozliczenie::PrzeliczRoznice(pola(dok, netto, Currency(), kursZaplaty));
    QTEST(r.netto(), "roznica");
    QCOMPARE(r.vat(), Currency());
}

void TestRegulyRozliczen::maximaOfPartlySettledDocument()
{
    TTransakcja dok = dokument(QStringLiteral("S"), "1000", "230", "4");
    PolaRozliczenia p = pola(dok, zl(400), zl(92), c(41000));
    // The first settlement, 400 net and 92 VAT, is saved. Its id is kept so that later steps can
    // compute correction maxima for it.
    const int pierwsza = ZapisRozliczenia::Zapisz(m_s->sesja(), p);
    const Rozliczenie::Maksima m = Rozliczenie::NoweMaksima(*m_sumy, dok.TransId());
    // The document is 1000/230 with 400/92 settled, so 600/138 remains.
    QCOMPARE(m.netto, zl(600));
    QCOMPARE(m.vat, zl(138));
    // c(6000100) is 600.01, one grosz above the remaining net, and is enough to be refused.
    p.netto = c(6000100);
    QCOMPARE(Rozliczenie::Sprawdz(p, m), QStringLiteral("Kwota netto nie może być większa niż 600,00 EUR."));
    // A correction may be raised up to the whole remainder: the others aside.
    const Rozliczenie::Maksima poprawy = Rozliczenie::MaksimaPoprawy(*m_sumy, dok.TransId(), pierwsza);
    // The correction maxima leave out the settlement being corrected, so with only that one saved
    // the whole 1000/230 is available.
    QCOMPARE(poprawy.netto, zl(1000));
    QCOMPARE(poprawy.vat, zl(230));
    // Over-settled: a new settlement may have nothing, a correction is not clamped.
    p.netto = zl(700);
    p.vat = Currency();
    ZapisRozliczenia::Zapisz(m_s->sesja(), p);
    // After a second settlement of 700 net, 1100 is settled against 1000. The new maximum is zero,
    // not negative. The correction maximum for the first settlement is 1000 - 700 = 300.
    QCOMPARE(Rozliczenie::NoweMaksima(*m_sumy, dok.TransId()).netto, Currency());
    QCOMPARE(Rozliczenie::MaksimaPoprawy(*m_sumy, dok.TransId(), pierwsza).netto, zl(300));
}

void TestRegulyRozliczen::checksInOrder_data()
{
    QTest::addColumn<Date>("zaplata");
    QTest::addColumn<Date>("dzienKursu");
    QTest::addColumn<Currency>("netto");
    QTest::addColumn<Currency>("vat");
    QTest::addColumn<Currency>("kurs");
    QTest::addColumn<QString>("pytanie");
    QTest::addColumn<QString>("ostrzezenie");
    // The documents created in checksInOrder are dated 01-03-2024, so a payment on 28-02-2024 is
    // before the document.
    const QString przed = QStringLiteral("Data zapłaty jest wcześniejsza od daty dokumentu! Kontynuować?");
    QTest::newRow("correct") << d(2024, 3, 15) << d(2024, 3, 14) << zl(600) << zl(138) << zl(4) << "" << "";
    QTest::newRow("rate day on the payment date accepted") << d(2024, 3, 15) << d(2024, 3, 15) << zl(1) << Currency()
                                                           << zl(4) << "" << "";
    // The early payment date produces the question, and the 601 net still produces the warning.
    // The question and the check are separate results.
    QTest::newRow("payment before the document: asked first") << d(2024, 2, 28) << d(2024, 3, 14) << zl(601) << zl(0)
                                                               << zl(4) << przed << "Kwota netto nie może być większa niż 600,00 EUR.";
    // The rate day here is also after the payment, yet the VAT warning is reported. Amounts are
    // therefore checked before the rate day.
    QTest::newRow("VAT above its maximum") << d(2024, 3, 15) << d(2024, 3, 16) << zl(1) << c(1380001) << zl(4) << ""
                                           << "Kwota VAT nie może być większa niż 138,00 EUR.";
    // The rate is zero here, yet the rate day warning comes first. The rate day is therefore
    // checked before the rate.
    QTest::newRow("rate day one day after the payment") << d(2024, 3, 15) << d(2024, 3, 16) << zl(1) << zl(0) << zl(0)
                                                        << "" << "Data publikacji kursu nie może być późniejsza od daty zapłaty.";
    QTest::newRow("no rate") << d(2024, 3, 15) << Date() << Currency() << Currency() << Currency() << ""
                             << "Błędny kurs walutowy.";
    // With no payment date there is no question and only the missing date is reported, even though
    // 601 is above the maximum.
    QTest::newRow("no payment date: refused before any question") << Date() << Date() << zl(601) << zl(0) << zl(4) << ""
                                                                  << "Data zapłaty nie podana.";
}

void TestRegulyRozliczen::checksInOrder()
{
    QFETCH(Date, zaplata);
    QFETCH(Date, dzienKursu);
    QFETCH(Currency, netto);
    QFETCH(Currency, vat);
    QFETCH(Currency, kurs);
    TTransakcja dok = dokument(QStringLiteral("S"), "600", "138", "4");
    PolaRozliczenia p = pola(dok, netto, vat, kurs);
    p.dataZaplaty = zaplata;
    p.dataKursu = dzienKursu;
    // The maxima are given directly, so the result does not depend on any totals in the database.
    const Rozliczenie::Maksima m{zl(600), zl(138)};
    QTEST(Rozliczenie::Pytanie(p), "pytanie");
    QTEST(Rozliczenie::Sprawdz(p, m), "ostrzezenie");
    // Answered no, the question stops it silently. The table holds the typed
    // rate: no question about it.
    RecordingMessages komunikaty;
    komunikaty.answerNext(false);
    StaleKursy kursy;
    // The typed rate is put into the table under the typed rate day. For the row with no rate day,
    // the entry goes under an empty date.
    kursy.dodaj(dzienKursu, QStringLiteral("EUR"), kurs);
    const bool zgoda = Rozliczenie::Zatwierdz(p, m, kursy, komunikaty);
    QFETCH(QString, pytanie);
    QFETCH(QString, ostrzezenie);
    QCOMPARE(zgoda, pytanie.isEmpty() && ostrzezenie.isEmpty());
    // A declined question records one message and stops before any warning. With no question, a
    // warning records one message. With neither, nothing is recorded.
    QCOMPARE(komunikaty.messages().size(), (pytanie.isEmpty() ? 0 : 1) + (pytanie.isEmpty() && !ostrzezenie.isEmpty() ? 1 : 0));
}

void TestRegulyRozliczen::numberTooLongForItsColumn()
{
    TTransakcja dok = dokument(QStringLiteral("S"), "600", "0", "4");
    PolaRozliczenia p = pola(dok, zl(1), Currency(), zl(4));
    // 41 characters is one over the 40 allowed.
    p.nrDokum = QString(41, QLatin1Char('n'));
    // Only the length warning is expected, so the field check runs before the question about an
    // early payment date.
    p.dataZaplaty = d(2024, 2, 28); // before the document: the number is refused before the question
    RecordingMessages komunikaty;
    QVERIFY(!Rozliczenie::Zatwierdz(p, {zl(600), zl(0)}, m_kursy, komunikaty));
    // lines() carries the "Uwaga: " prefix, while SprawdzPola and Sprawdz return the bare text.
    QCOMPARE(komunikaty.lines(), QStringList{QStringLiteral("Uwaga: Numer dokumentu może mieć najwyżej 40 znaków (wpisano 41).")});
    p.nrDokum = QString(40, QLatin1Char('n'));
    QCOMPARE(Rozliczenie::SprawdzPola(p), QString());
    p.nrDokum = QStringLiteral("WB \u20ac1"); // the euro sign is in WIN1250
    QCOMPARE(Rozliczenie::SprawdzPola(p), QString());
    p.nrDokum = QStringLiteral("WB \u0416");
    // A character that cannot be written to the database is quoted in the message.
    QCOMPARE(Rozliczenie::SprawdzPola(p),
             QStringLiteral("Numer dokumentu zawiera znak „\u0416”, którego program nie może zapisać w bazie danych."));
    // A repayment's number goes to the same column.
    TTransakcja kredyt = dokument(QStringLiteral("K"), "1000", "0", "4");
    PolaRozliczenia s = pola(kredyt, zl(1), Currency(), zl(4));
    s.nrDokum = QString(41, QLatin1Char('n'));
    QCOMPARE(SplataKredytu::Sprawdz(s), QStringLiteral("Numer dokumentu może mieć najwyżej 40 znaków (wpisano 41)."));
}

void TestRegulyRozliczen::rateQuestion_data()
{
    QTest::addColumn<Date>("dzienKursu");
    QTest::addColumn<Currency>("kurs");
    QTest::addColumn<QString>("pytanie");
    // The tables of 13-03 and 14-03-2024 hold 4.05 and 4.1 for EUR.
    const QString inny = QStringLiteral("Kurs NBP dla EUR z dnia 14-03-2024 r. jest inny niż podany.\rKontynuować mimo to?");
    QTest::newRow("the table's rate") << d(2024, 3, 14) << c(41000) << "";
    QTest::newRow("a typed rate that differs") << d(2024, 3, 14) << c(41100) << inny;
    // 12-03 has no entry in the table, yet the typed rate is still reported as differing from that
    // day's rate.
    QTest::newRow("a day without the currency's rate")
        << d(2024, 3, 12) << c(41000) << "Kurs NBP dla EUR z dnia 12-03-2024 r. jest inny niż podany.\rKontynuować mimo to?";
    // With no rate day there is nothing to compare against, so no question is produced whatever
    // the rate.
    QTest::newRow("no rate day: nothing to compare") << Date() << c(41100) << "";
}

void TestRegulyRozliczen::rateQuestion()
{
    QFETCH(Date, dzienKursu);
    QFETCH(Currency, kurs);
    QFETCH(QString, pytanie);
    TTransakcja dok = dokument(QStringLiteral("S"), "600", "0", "4");
    PolaRozliczenia p = pola(dok, zl(600), Currency(), kurs);
    p.dataKursu = dzienKursu;
    // The question is checked first on its own, against the shared two-day table.
    QCOMPARE(Rozliczenie::PytanieOKurs(p, m_kursy), pytanie);
    // Asked after the checks, as the invoice dialog asks it; no keeps it unsaved.
    RecordingMessages komunikaty;
    komunikaty.answerNext(false);
    // The answer is no, so Zatwierdz succeeds only in the rows without a question. In every row
    // the amounts are within the maxima given.
    QCOMPARE(Rozliczenie::Zatwierdz(p, {zl(600), zl(0)}, m_kursy, komunikaty), pytanie.isEmpty());
    // texts() holds only the question text, so no warning preceded it.
    QCOMPARE(komunikaty.texts(), pytanie.isEmpty() ? QStringList() : QStringList{pytanie});
}

void TestRegulyRozliczen::rateFollowsPaymentDate_data()
{
    QTest::addColumn<Date>("poprzednia");
    QTest::addColumn<Date>("nowa");
    QTest::addColumn<Date>("dzienKursu");
    QTest::addColumn<Currency>("kurs");
    QTest::addColumn<bool>("proponuje");
    QTest::addColumn<Date>("nowyDzien");
    QTest::addColumn<Currency>("nowyKurs");
    QTest::addColumn<bool>("ostrzezenie");
    // Tables on 13-03 (4.05) and 14-03-2024 (4.1).
    QTest::newRow("the proposal follows the date") << d(2024, 3, 14) << d(2024, 3, 15) << d(2024, 3, 13) << c(40500)
                                                   << true << d(2024, 3, 14) << c(41000) << false;
    QTest::newRow("empty fields are filled") << d(2024, 3, 14) << d(2024, 3, 15) << Date() << Currency() << true
                                             << d(2024, 3, 14) << c(41000) << false;
    // 4.06 differs from the 4.05 proposed for the old date, so it counts as typed. No proposal is
    // made and the rate stays.
    QTest::newRow("a typed rate stays") << d(2024, 3, 14) << d(2024, 3, 15) << d(2024, 3, 13) << c(40600) << false
                                        << Date() << Currency() << false;
    // The rate day 12-03 is not the 13-03 proposed for the old date, so it also counts as typed
    // and nothing is proposed.
    QTest::newRow("a typed rate day stays") << d(2024, 3, 14) << d(2024, 3, 15) << d(2024, 3, 12) << c(40500) << false
                                            << Date() << Currency() << false;
    QTest::newRow("moved past a week after the last table: refused, emptied")
        << d(2024, 3, 14) << d(2024, 3, 23) << d(2024, 3, 13) << c(40500) << true << Date() << Currency() << true;
}

void TestRegulyRozliczen::rateFollowsPaymentDate()
{
    QFETCH(Date, poprzednia);
    QFETCH(Date, nowa);
    QFETCH(Date, dzienKursu);
    QFETCH(Currency, kurs);
    const std::optional<rates::PropozycjaKursu> k =
        Rozliczenie::KursPoZmianieDaty(m_kursy, QStringLiteral("EUR"), poprzednia, nowa, dzienKursu, kurs);
    QTEST(k.has_value(), "proponuje");
    // nullopt means the fields are left as typed, so the remaining columns are not checked.
    if (!k)
        return;
    QTEST(k->dataKursu, "nowyDzien");
    QTEST(k->kurs, "nowyKurs");
    QTEST(!k->ostrzezenie.isEmpty(), "ostrzezenie");
}

void TestRegulyRozliczen::newSettlementOnlyWhileSomethingRemains_data()
{
    QTest::addColumn<QString>("netto");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<Currency>("rozliczoneNetto");
    QTest::addColumn<Currency>("rozliczoneVat");
    QTest::addColumn<bool>("mozna");
    QTest::newRow("nothing settled") << "1000" << "230" << Currency() << Currency() << true;
    // In these rows a new settlement is refused only when both settled amounts equal the
    // document's.
    QTest::newRow("settled in full") << "1000" << "230" << zl(1000) << zl(230) << false;
    QTest::newRow("VAT still open") << "1000" << "230" << zl(1000) << zl(200) << true;
    // A negative document stays open until -100 is settled.
    QTest::newRow("a correction (negative) not yet settled") << "-100" << "0" << Currency() << Currency() << true;
    QTest::newRow("a correction settled in full") << "-100" << "0" << zl(-100) << Currency() << false;
    // 1100 settled against 1000 still allows a new settlement, which can bring the balance back.
    QTest::newRow("over-settled: a settlement back may follow") << "1000" << "0" << zl(1100) << Currency() << true;
}

void TestRegulyRozliczen::newSettlementOnlyWhileSomethingRemains()
{
    QFETCH(QString, netto);
    QFETCH(QString, vat);
    QFETCH(Currency, rozliczoneNetto);
    QFETCH(Currency, rozliczoneVat);
    // The document's amounts come from the row as text, for example "-100", and every document
    // uses rate 4.
    const TTransakcja dok = dokument(QStringLiteral("S"), qPrintable(netto), qPrintable(vat), "4");
    QTEST(Rozliczenie::MoznaDopisac(dok, {rozliczoneNetto, rozliczoneVat}), "mozna");
}

void TestRegulyRozliczen::statementsOfNewSettlement()
{
    TTransakcja dok = dokument(QStringLiteral("S"), "100", "0", "4");
    PolaRozliczenia p = pola(dok, zl(100), Currency(), c(41000));
    const QString firma = QString::number(m_s->firmaId());
    const QString id = QString::number(dok.TransId());
    // Zero VAT left out; the favourable difference in PLUS, MINUS NULL; no deposit.
    QCOMPARE(Rozliczenie::sqlDopiszRozlicz(p, 900, 0),
             QStringLiteral("INSERT INTO ROZLICZ(ROZLICZ_ID,FIRMA_ID,TRANS_ID,KOD_OPER,KOD_WAL,NR_DOKUM,DATA_ROZL,NETTO_WAL,"
                            "NETTO_PLN,NETTO_PLUS,NETTO_MINUS,VAT_PLUS,VAT_MINUS,DATA_KURS,KURS,PRZEL,ZAKS,Wplata_Trans_Id) "
                            "VALUES(900,%1,%2,'S','EUR','WB 12','2024-03-15',100,410,10,NULL,0,NULL,'2024-03-14',4.1,1,'N',0);")
                 .arg(firma, id));
    // With 23 VAT and no rate day, the deposit statement below leaves out DATA_KURS.
    p.vat = zl(23);
    p.dataKursu = Date();
    // The deposit is the net plus the VAT, 100 + 23 = 123 EUR. At 4.1 that is 504.3 PLN. It is
    // written as a '+' TRANS row dated on the payment day.
    QCOMPARE(Rozliczenie::sqlDopiszWplate(p, 901),
             QStringLiteral("INSERT INTO TRANS(TRANS_ID,FIRMA_ID,KOD_OPER,KOD_WAL,NR_DOKUM,NETTO_WAL,NETTO_PLN,DATA_TRANS,KURS,"
                            "PRZEL) VALUES(901,%1,'+','EUR','WB 12',123,504.3,'2024-03-15',4.1,1);")
                 .arg(firma));
    // A purchase: the difference in MINUS.
    TTransakcja zakup = dokument(QStringLiteral("Z"), "100", "0", "4");
    PolaRozliczenia z = pola(zakup, zl(100), Currency(), c(41000));
    // The sequence is NETTO_PLN 410, NETTO_PLUS NULL, NETTO_MINUS 10, VAT_PLUS 0 and VAT_MINUS
    // NULL.
    QVERIFY(Rozliczenie::sqlDopiszRozlicz(z, 902, 0).contains(QStringLiteral(",410,NULL,10,0,NULL,")));
}

void TestRegulyRozliczen::statementsOfCorrection()
{
    TTransakcja dok = dokument(QStringLiteral("Z"), "100", "23", "4");
    PolaRozliczenia p = pola(dok, zl(100), Currency(), c(39000));
    // nowy false together with rozliczId and wplataTransId makes the statements UPDATE those rows
    // instead of inserting new ones.
    p.nowy = false;
    p.rozliczId = 77;
    p.wplataTransId = 78;
    p.dataKursu = Date();
    // A purchase of 100 at 3.9 costs 390 PLN against 400, so +10 goes in NETTO_PLUS. Zero VAT is
    // written as NULL in VAT_WAL and VAT_PLN, and an empty rate day as DATA_KURS = NULL.
    QCOMPARE(Rozliczenie::sqlModyfRozlicz(p),
             QStringLiteral("UPDATE Rozlicz SET NR_DOKUM = 'WB 12',NETTO_WAL = 100,VAT_WAL = NULL,DATA_ROZL = '2024-03-15',"
                            "DATA_KURS = NULL,KURS = 3.9,PRZEL = 1,NETTO_PLN = 390,VAT_PLN = NULL,NETTO_PLUS=10,"
                            "NETTO_MINUS=NULL,VAT_PLUS=0,VAT_MINUS=NULL WHERE ROZLICZ_ID = 77"));
    p.kurs = c(41000);
    p.vat = zl(23);
    p.dataKursu = d(2024, 3, 14);
    // At 4.1 the net is 410, 10 above 400, so it goes in NETTO_MINUS. The VAT is 23 × 4.1 = 94.3
    // against 23 × 4 = 92, so VAT_MINUS is 2.3.
    QCOMPARE(Rozliczenie::sqlModyfRozlicz(p),
             QStringLiteral("UPDATE Rozlicz SET NR_DOKUM = 'WB 12',NETTO_WAL = 100,VAT_WAL = 23,DATA_ROZL = '2024-03-15',"
                            "DATA_KURS = '2024-03-14',KURS = 4.1,PRZEL = 1,NETTO_PLN = 410,VAT_PLN = 94.3,NETTO_PLUS=NULL,"
                            "NETTO_MINUS=10,VAT_PLUS=NULL,VAT_MINUS=2.3 WHERE ROZLICZ_ID = 77"));
    // The deposit update uses the same 123 EUR and 504.3 PLN as a new deposit, and it targets
    // wplataTransId 78.
    QCOMPARE(Rozliczenie::sqlModyfWplate(p),
             QStringLiteral("UPDATE TRANS SET NR_DOKUM = 'WB 12',DATA_TRANS = '2024-03-15',DATA_KURS = '2024-03-14',"
                            "NETTO_WAL = 123,NETTO_PLN = 504.3,KURS = 4.1,PRZEL = 1 WHERE TRANS_ID = 78"));
}

void TestRegulyRozliczen::savedWithDepositAndTotalsAtOnce()
{
    TTransakcja dok = dokument(QStringLiteral("S"), "1000", "230", "4");
    PolaRozliczenia p = pola(dok, zl(400), zl(92), c(41000));
    p.wplata = true;
    // One Zapisz writes the settlement, its deposit and the document's settled totals.
    const int id = ZapisRozliczenia::Zapisz(m_s->sesja(), p);
    const QString wplata = m_s->one(QStringLiteral("SELECT WPLATA_TRANS_ID FROM ROZLICZ WHERE ROZLICZ_ID = %1").arg(id));
    // The deposit is 400 + 92 = 492 EUR, and at 4.1 that is 2017.2 PLN. Its VAT_WAL stays NULL,
    // and it takes the payment date and the rate day.
    QCOMPARE(m_s->one(QStringLiteral("SELECT KOD_OPER || '|' || NETTO_WAL || '|' || NETTO_PLN || '|' || DATA_TRANS || '|' || KURS || "
                                     "'|' || DATA_KURS || '|' || COALESCE(VAT_WAL, 'NULL') FROM TRANS WHERE TRANS_ID = %1")
                          .arg(wplata)),
             QStringLiteral("+|492.0000|2017.2000|2024-03-15|4.1000|2024-03-14|NULL"));
    QCOMPARE(m_s->one(QStringLiteral("SELECT NETTO_ROZL || '|' || VAT_ROZL FROM TRANS WHERE TRANS_ID = %1").arg(dok.TransId())),
             QStringLiteral("400.0000|92.0000"));
    // Without the box: no deposit, the link 0.
    p.wplata = false;
    p.netto = zl(100);
    p.vat = Currency();
    const int bez = ZapisRozliczenia::Zapisz(m_s->sesja(), p);
    QCOMPARE(m_s->one(QStringLiteral("SELECT WPLATA_TRANS_ID FROM ROZLICZ WHERE ROZLICZ_ID = %1").arg(bez)), QStringLiteral("0"));
    // The second save added no '+' row, so the only deposit is still the first one.
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM TRANS WHERE KOD_OPER = '+'")), QStringLiteral("1"));
    // A correction with the box rewrites the deposit: amounts, dates, rate.
    p = pola(dok, zl(500), zl(115), c(42000));
    p.nowy = false;
    p.rozliczId = id;
    p.wplataTransId = wplata.toInt();
    p.wplata = true;
    ZapisRozliczenia::Zapisz(m_s->sesja(), p);
    // The correction to 500 + 115 at 4.2 rewrites the deposit as 615 EUR and 615 × 4.2 = 2583 PLN.
    QCOMPARE(m_s->one(QStringLiteral("SELECT NETTO_WAL || '|' || NETTO_PLN || '|' || KURS FROM TRANS WHERE TRANS_ID = %1").arg(wplata)),
             QStringLiteral("615.0000|2583.0000|4.2000"));
    // The totals become the corrected 500/115 plus the other settlement's 100/0, which is 600/115.
    QCOMPARE(m_s->one(QStringLiteral("SELECT NETTO_ROZL || '|' || VAT_ROZL FROM TRANS WHERE TRANS_ID = %1").arg(dok.TransId())),
             QStringLiteral("600.0000|115.0000"));
}

void TestRegulyRozliczen::refundNeverADeposit()
{
    // A negative sale document, whose settlement of -100 is a refund.
    TTransakcja dok = dokument(QStringLiteral("S"), "-100", "0", "4");
    PolaRozliczenia p = pola(dok, zl(-100), Currency(), c(41000));
    p.wplata = true;
    // The box is shown for the refund, but ZapisujeWplate still refuses it, so the ticked box
    // writes nothing.
    QVERIFY(Rozliczenie::UstawCheckBox(p).widoczne);
    QVERIFY(!Rozliczenie::ZapisujeWplate(p));
    const int id = ZapisRozliczenia::Zapisz(m_s->sesja(), p);
    QCOMPARE(m_s->one(QStringLiteral("SELECT WPLATA_TRANS_ID FROM ROZLICZ WHERE ROZLICZ_ID = %1").arg(id)), QStringLiteral("0"));
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM TRANS WHERE KOD_OPER = '+'")), QStringLiteral("0"));
    // A purchase never has the box.
    TTransakcja zakup = dokument(QStringLiteral("Z"), "100", "0", "4");
    QVERIFY(!Rozliczenie::UstawCheckBox(pola(zakup, zl(1), Currency(), zl(4))).widoczne);
    // A correction of a sale settlement shows it only when it has a deposit.
    p.nowy = false;
    // A correction of a sale settlement without a deposit id hides the box.
    QVERIFY(!Rozliczenie::UstawCheckBox(p).widoczne);
    p.wplataTransId = 5;
    // With a deposit id the box shows again, with the caption for updating that deposit.
    QCOMPARE(Rozliczenie::UstawCheckBox(p).podpis, QStringLiteral("Aktualizuj wpłatę na rachunek bankowy"));
}

void TestRegulyRozliczen::deletionKeepsDepositAndLowersTotals()
{
    TTransakcja dok = dokument(QStringLiteral("S"), "1000", "230", "4");
    PolaRozliczenia p = pola(dok, zl(400), zl(92), c(41000));
    p.wplata = true;
    const int id = ZapisRozliczenia::Zapisz(m_s->sesja(), p);
    p.wplata = false;
    p.netto = zl(100);
    p.vat = zl(23);
    // The second settlement, 100/23, is saved without a deposit, so only the first one has a '+'
    // row.
    ZapisRozliczenia::Zapisz(m_s->sesja(), p);
    // Deleting the first settlement leaves only the second one's 100/23 in the totals.
    ZapisRozliczenia::Usun(m_s->sesja(), id, dok.TransId());
    QCOMPARE(m_s->one(QStringLiteral("SELECT NETTO_ROZL || '|' || VAT_ROZL FROM TRANS WHERE TRANS_ID = %1").arg(dok.TransId())),
             QStringLiteral("100.0000|23.0000"));
    // The deleted settlement's deposit row is still there.
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM TRANS WHERE KOD_OPER = '+'")), QStringLiteral("1"));
}

void TestRegulyRozliczen::failedSaveKeepsNothing()
{
    TTransakcja dok = dokument(QStringLiteral("S"), "1000", "0", "4");
    PolaRozliczenia p = pola(dok, zl(400), Currency(), c(41000));
    p.wplata = true;
    p.nrDokum = QString(41, QLatin1Char('n')); // the deposit's NR_DOKUM holds 40
    // The deposit insert fails in the database, and Zapisz lets the db::Error through.
    QVERIFY_THROWS_EXCEPTION(db::Error, ZapisRozliczenia::Zapisz(m_s->sesja(), p));
    // After the failure the expected state is no ROZLICZ rows, only the document in TRANS, and
    // zero settled net. The settlement, the deposit and the totals are undone together.
    // RDB$DATABASE gives the one row to select from.
    QCOMPARE(m_s->one(QStringLiteral("SELECT (SELECT COUNT(*) FROM ROZLICZ) || '|' || (SELECT COUNT(*) FROM TRANS) || '|' || "
                                     "(SELECT COALESCE(NETTO_ROZL, 0) FROM TRANS) FROM RDB$DATABASE")),
             QStringLiteral("0|1|0.0000"));
}

void TestRegulyRozliczen::headers()
{
    TTransakcja dok = dokument(QStringLiteral("S"), "1000", "0", "4");
    // A fully settled net shows "-" as its remainder in the list header. With zero VAT on the
    // document, both VAT fields there are empty.
    const NaglowekRozliczenia lista = NaglowekRozliczenia::Listy(dok, {zl(1000), Currency()});
    // Thousands are separated by a non-breaking space.
    QCOMPARE(lista.nettoDokument, QStringLiteral("1\u00a0000,00 EUR"));
    QCOMPARE(lista.nettoPozostalo, QStringLiteral("-"));
    QVERIFY(lista.vatDokument.isEmpty() && lista.vatPozostalo.isEmpty());
    // The dialog header shows the zero VAT as "0,00 EUR" with "-" remaining, unlike the list
    // header. Its date is the document's date, 01-03-2024.
    const NaglowekRozliczenia dialog = NaglowekRozliczenia::Dialogu(dok, {zl(400), Currency()});
    QCOMPARE(dialog.nettoPozostalo, QStringLiteral("600,00 EUR"));
    QCOMPARE(dialog.vatDokument, QStringLiteral("0,00 EUR"));
    QCOMPARE(dialog.vatPozostalo, QStringLiteral("-"));
    QCOMPARE(dialog.data, QStringLiteral("01-03-2024"));
}

void TestRegulyRozliczen::repayments_data()
{
    QTest::addColumn<Currency>("kurs");
    QTest::addColumn<Currency>("pln");
    QTest::addColumn<Currency>("plus");
    QTest::addColumn<Currency>("minus");
    // 500 of the loan at 4 is 2000 PLN. Repaid at 4.2 it is 2100, so +100. At 3.9 it is 1950, so
    // -50 goes in NETTO_MINUS.
    QTest::newRow("500 of 1000 at 4 repaid at 4.2") << c(42000) << zl(2100) << zl(100) << Currency();
    QTest::newRow("at 3.9") << c(39000) << zl(1950) << Currency() << zl(50);
}

void TestRegulyRozliczen::repayments()
{
    QFETCH(Currency, kurs);
    TTransakcja kredyt = dokument(QStringLiteral("K"), "1000", "0", "4");
    PolaRozliczenia p = pola(kredyt, zl(500), Currency(), kurs);
    const db::Dataset::Record w = SplataKredytu::Wiersz(p, 31);
    QTEST(w.value(QStringLiteral("NETTO_PLN")).asCurrency(), "pln");
    QTEST(w.value(QStringLiteral("NETTO_PLUS")).asCurrency(), "plus");
    QTEST(w.value(QStringLiteral("NETTO_MINUS")).asCurrency(), "minus");
    // The other sign's column is 0, not NULL; no rate day, no VAT, no deposit.
    QVERIFY(!w.value(QStringLiteral("NETTO_PLUS")).isNull() && !w.value(QStringLiteral("NETTO_MINUS")).isNull());
    QVERIFY(w.value(QStringLiteral("DATA_KURS")).isNull());
    QVERIFY(!w.contains(QStringLiteral("VAT_WAL")) && !w.contains(QStringLiteral("WPLATA_TRANS_ID")));
    QCOMPARE(w.value(QStringLiteral("ZAKS")).asString(), QStringLiteral("N"));
}

void TestRegulyRozliczen::repaymentChecks_data()
{
    QTest::addColumn<QString>("nr");
    QTest::addColumn<Date>("data");
    QTest::addColumn<Currency>("kwota");
    QTest::addColumn<Currency>("kurs");
    QTest::addColumn<QString>("ostrzezenie");
    // The row accepts a repayment above the loan's remainder, 5000 against 1000, and 01-01-2018 as
    // the earliest date.
    QTest::newRow("correct, above the remainder") << "WB 1" << d(2018, 1, 1) << zl(5000) << zl(4) << "";
    // A number of one space counts as missing. Its date and amount are also wrong, so the number
    // is checked first.
    QTest::newRow("no number") << " " << d(2017, 12, 31) << zl(-1) << Currency() << "Numer dokumentu nie podany.";
    // The amount is also negative here, so the date is checked before the amount.
    QTest::newRow("31-12-2017") << "WB 1" << d(2017, 12, 31) << zl(-1) << Currency()
                                << "Data dokumentu nie może być wcześniejsza niż 01-01-2018 r.";
    // The rate is also missing here, so the amount's sign is checked before the rate.
    QTest::newRow("negative") << "WB 1" << d(2018, 1, 1) << zl(-1) << Currency() << "Kwota spłaty jest ujemna.";
    QTest::newRow("zero") << "WB 1" << d(2018, 1, 1) << Currency() << Currency() << "Kwota spłaty nie podana.";
    QTest::newRow("no rate") << "WB 1" << d(2018, 1, 1) << zl(1) << Currency() << "Kurs nie podany.";
    QTest::newRow("no date") << "WB 1" << Date() << zl(1) << zl(4) << "Data dokumentu nie podana.";
}

void TestRegulyRozliczen::repaymentChecks()
{
    QFETCH(QString, nr);
    QFETCH(Date, data);
    QFETCH(Currency, kwota);
    QFETCH(Currency, kurs);
    TTransakcja kredyt = dokument(QStringLiteral("K"), "1000", "0", "4");
    PolaRozliczenia p = pola(kredyt, kwota, Currency(), kurs);
    p.nrDokum = nr;
    p.dataZaplaty = data;
    QTEST(SplataKredytu::Sprawdz(p), "ostrzezenie");
}

void TestRegulyRozliczen::repaymentRateQuestion_data()
{
    QTest::addColumn<Date>("data");
    QTest::addColumn<Currency>("kurs");
    QTest::addColumn<QString>("pytanie");
    // A repayment has no rate day: its rate is compared with the last table before it.
    QTest::newRow("the last table's rate") << d(2024, 3, 15) << c(41000) << "";
    QTest::newRow("another rate")
        << d(2024, 3, 15) << c(42000) << "Kurs NBP dla EUR z dnia 14-03-2024 r. jest inny niż podany.\rKontynuować mimo to?";
    // The only table, 14-03, is after a payment on 13-03, so there is nothing to compare and no
    // question.
    QTest::newRow("no table before the day: nothing to compare") << d(2024, 3, 13) << c(42000) << "";
}

void TestRegulyRozliczen::repaymentRateQuestion()
{
    QFETCH(Date, data);
    QFETCH(Currency, kurs);
    QFETCH(QString, pytanie);
    StaleKursy kursy;
    kursy.dodaj(d(2024, 3, 14), QStringLiteral("EUR"), c(41000));
    TTransakcja kredyt = dokument(QStringLiteral("K"), "1000", "0", "4");
    PolaRozliczenia p = pola(kredyt, zl(500), Currency(), kurs);
    p.dataZaplaty = data;
    QCOMPARE(SplataKredytu::PytanieOKurs(p, kursy), pytanie);
    RecordingMessages komunikaty;
    komunikaty.answerNext(false);
    // The answer is no, so Zatwierdz fails only when a question was asked.
    QCOMPARE(SplataKredytu::Zatwierdz(p, kursy, komunikaty), pytanie.isEmpty());
}

void TestRegulyRozliczen::repaymentsThroughTheList()
{
    TTransakcja kredyt = dokument(QStringLiteral("K"), "1000", "0", "4");
    ListaRozliczen lista(m_s->sesja());
    QVERIFY(lista.Otworz_qRozlicz(kredyt.TransId()));
    PolaRozliczenia p = pola(kredyt, zl(500), Currency(), c(42000));
    // ZapiszSplate saves through the open list and returns the new row's id, which is used later
    // for the correction.
    const int id = ZapisRozliczenia::ZapiszSplate(m_s->sesja(), lista, p);
    ZapisRozliczenia::ZapiszSplate(m_s->sesja(), lista, pola(kredyt, zl(700), Currency(), c(39000)));
    // The settled total is the two repayments together, 500 + 700 = 1200.
    QCOMPARE(m_s->one(QStringLiteral("SELECT NETTO_ROZL FROM TRANS WHERE TRANS_ID = %1").arg(kredyt.TransId())),
             QStringLiteral("1200.0000"));
    QCOMPARE(lista.qRozlicz.recordCount(), 2);
    // Corrected: its own amount and rate, the rate day written NULL.
    m_s->exec(QStringLiteral("UPDATE ROZLICZ SET DATA_KURS = '2024-03-14' WHERE ROZLICZ_ID = %1").arg(id));
    // The list is reopened so that it holds the changed row before the correction.
    lista.Otworz_qRozlicz(kredyt.TransId());
    p.nowy = false;
    p.rozliczId = id;
    p.netto = zl(300);
    ZapisRozliczenia::ZapiszSplate(m_s->sesja(), lista, p);
    // The correction of 300 at 4.2 gives 1260 PLN. Against 300 × 4 = 1200 that is +60, and
    // NETTO_MINUS is written as 0.
    QCOMPARE(m_s->one(QStringLiteral("SELECT NETTO_PLN || '|' || NETTO_PLUS || '|' || NETTO_MINUS || '|' || "
                                     "COALESCE(DATA_KURS, 'NULL') FROM ROZLICZ WHERE ROZLICZ_ID = %1").arg(id)),
             QStringLiteral("1260.0000|60.0000|0.0000|NULL"));
    // The list's current row shows the corrected difference 60 in its Roznica field.
    QCOMPARE(lista.qRozlicz.displayText(lista.qRozlicz.currentRow(), QStringLiteral("Roznica")), QStringLiteral("60,00"));
    // UsunSplate deletes the list's current row, so the row for id is located first.
    QVERIFY(lista.qRozlicz.locate(QStringLiteral("ROZLICZ_ID"), id));
    ZapisRozliczenia::UsunSplate(lista);
    // Deleting the 300 repayment leaves the 700 one as the total and the only row.
    QCOMPARE(m_s->one(QStringLiteral("SELECT NETTO_ROZL FROM TRANS WHERE TRANS_ID = %1").arg(kredyt.TransId())),
             QStringLiteral("700.0000"));
    QCOMPARE(lista.qRozlicz.recordCount(), 1);
}

void TestRegulyRozliczen::postedRowNeitherCorrectedNorDeleted()
{
    TTransakcja kredyt = dokument(QStringLiteral("K"), "1000", "0", "4");
    ListaRozliczen lista(m_s->sesja());
    RecordingMessages m;
    QVERIFY(lista.Otworz_qRozlicz(kredyt.TransId()));
    // The list is still empty, so there is nothing to change. The refusal records no message, as
    // the single line expected at the end shows.
    QVERIFY(!lista.MoznaZmienic());
    QVERIFY(!lista.PrzedZmiana(m));
    const int id = ZapisRozliczenia::ZapiszSplate(m_s->sesja(), lista, pola(kredyt, zl(500), Currency(), c(42000)));
    QVERIFY(lista.MoznaZmienic());
    QVERIFY(lista.PrzedZmiana(m));
    // ZAKS 'T' marks the row as posted, and the reopened list then refuses changes to it.
    m_s->exec(QStringLiteral("UPDATE ROZLICZ SET ZAKS = 'T' WHERE ROZLICZ_ID = %1").arg(id));
    lista.Otworz_qRozlicz(kredyt.TransId());
    QVERIFY(!lista.MoznaZmienic());
    QVERIFY(!lista.PrzedZmiana(m));
    QCOMPARE(m.lines(), QStringList{QStringLiteral("Uwaga: Pozycja jest zaksięgowana - nie można jej modyfikować.")});
    // trRozlicz is the list's own transaction, and it is committed at the end.
    lista.trRozlicz.commit();
}

QTEST_GUILESS_MAIN(TestRegulyRozliczen)
#include "tst_regulyrozliczen.moc"
