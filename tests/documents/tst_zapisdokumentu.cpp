/*
 * Exercises saving, correcting and deleting EUR documents against a test database session,
 * checking the rows left in TRANS and ROZLICZ and the messages shown. Tests build documents with
 * dokument() and save them through zapisz(), which follows the entry dialog's steps with queued
 * Yes/No answers, or through ZapisDokumentu::ZapiszKredyt for loans. Settlements come from
 * rozlicz() or from direct INSERTs. RecordingMessages both hands out the queued answers and
 * records every question or warning, so tests can assert exact texts and kinds. StaleKursy
 * supplies exchange rates, and init() gives every test function new session, list, sums and
 * recorder objects.
 */
#include "core/AppError.h"
#include "core/Wpisy.h"
#include "documents/ListyDokumentow.h"
#include "documents/ObszarRoboczy.h"
#include "documents/ZapisDokumentu.h"
#include "settlements/ListaRozliczen.h"
#include "settlements/RozliczeniaDokumentu.h"
#include "settlements/SumyRozliczen.h"
#include "settlements/ZapisRozliczenia.h"
#include "support/RecordingMessages.h"
#include "support/StaleKursy.h"
#include "support/TestSession.h"

#include <QTest>
#include <memory>

using namespace core;
using namespace documents;
using settlements::PolaRozliczenia;

namespace {

// Builds a calendar date; documents here are dated 2024-03-04 and settlements 2024-03-15 through
// it.
Date d(int y, int m, int day)
{
    return Date::fromYmd(y, m, day);
}

// Turns a decimal literal such as "4.05" or "1000" into a Currency through WpisanaKwota, so test
// data reads like typed input.
Currency c(const char *s)
{
    return WpisanaKwota(QLatin1String(s), 4);
}

// The settlements of a document, each as its values (NULL as "-"), in the
// order of their numbers.
const QString SqlRozlicz = QStringLiteral(
    "select NR_DOKUM, ZAKS, NETTO_WAL, VAT_WAL, KURS, NETTO_PLN, VAT_PLN, NETTO_PLUS, NETTO_MINUS, VAT_PLUS, VAT_MINUS "
    "from ROZLICZ where TRANS_ID = %1 order by NR_DOKUM");

} // namespace

// Saving and deleting a document that has settlements, and a document that
// is in the database already: the rules of the entry dialogs and the workspace.
class TestZapisDokumentu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void correctionRecomputesUnpostedSettlements_data();
    void correctionRecomputesUnpostedSettlements();
    void loanCorrectionRecomputesRepayments();
    void postedSettlementFreezesAmountsAndRate_data();
    void postedSettlementFreezesAmountsAndRate();
    void repeatedDocumentAsked_data();
    void repeatedDocumentAsked();
    void correctionRepeatsOnlyAnother();
    void deletionWithSettlements_data();
    void deletionWithSettlements();
    void deleteQuestionCounts_data();
    void deleteQuestionCounts();

private:
    // Builds a new EUR document for the session's company, dated 2024-03-04, with amounts and rate
    // given as decimal literals for c().
    PolaDokumentu dokument(TOperacja o, const char *nr, const char *kontrahent, const char *netto, const char *vat,
                           const char *kurs) const;
    // Saved as the dialog saves it, the questions answered from `odpowiedzi`.
    std::optional<int> zapisz(const PolaDokumentu &p, const QList<bool> &odpowiedzi = {});
    // Saves one new settlement against document transId, paid 2024-03-15; wplata is passed through
    // as the settlement's flag. Returns what ZapisRozliczenia::Zapisz returns.
    int rozlicz(int transId, const char *nr, const char *netto, const char *vat, const char *kurs, bool wplata = false);
    // Each row reads like "WB 1 N 400 92 4.1 1640 377.2 40 - 9.2 -": number, ZAKS, currency net
    // and VAT, rate, PLN net and VAT, then NETTO_PLUS, NETTO_MINUS, VAT_PLUS and VAT_MINUS.
    QStringList rozliczenia(int transId) const { return m_s->rows(SqlRozlicz.arg(transId)); }

    // Recreated in init(); the list and sums below are built on its sesja(), so cleanup() releases
    // them first.
    std::unique_ptr<TestSession> m_s;
    std::unique_ptr<ListyDokumentow> m_listy;
    std::unique_ptr<settlements::SumyRozliczen> m_sumy;
    // Rates the dialog save consults; repeatedDocumentAsked adds one, and init() replaces the
    // table with a default-constructed one.
    StaleKursy m_kursy;
    // Records every message shown and supplies the answers queued with answerNext.
    std::unique_ptr<RecordingMessages> m_komunikaty;
};

// Runs before each test function and data row, so each starts from new objects; the deletion
// test's "0|0" relies on the session holding no earlier documents.
void TestZapisDokumentu::init()
{
    m_s = std::make_unique<TestSession>();
    m_listy = std::make_unique<ListyDokumentow>(m_s->sesja());
    m_sumy = std::make_unique<settlements::SumyRozliczen>(m_s->sesja());
    m_komunikaty = std::make_unique<RecordingMessages>();
    // Drops any rate added by an earlier test.
    m_kursy = StaleKursy();
}

// Releases in reverse order of creation: objects built from the session's sesja() go before the
// session itself.
void TestZapisDokumentu::cleanup()
{
    m_komunikaty.reset();
    m_sumy.reset();
    m_listy.reset();
    m_s.reset();
}

PolaDokumentu TestZapisDokumentu::dokument(TOperacja o, const char *nr, const char *kontrahent, const char *netto,
                                           const char *vat, const char *kurs) const
{
    PolaDokumentu p;
    p.firmaId = m_s->firmaId();
    p.operacja = o;
    p.kodWal = QStringLiteral("EUR");
    p.kontrahent = QString::fromUtf8(kontrahent);
    p.nrDokum = QString::fromUtf8(nr);
    p.dataDokumentu = d(2024, 3, 4);
    p.netto = c(netto);
    p.vat = c(vat);
    p.kurs = c(kurs);
    return p;
}

// Follows the entry dialog: answers queued first, then the operation's document list opened, and
// for an existing document its row located by TRANS_ID before ZapisDokumentu::Zapisz runs. Returns
// the document's TRANS_ID, or nothing when the save is refused or a question is answered No.
std::optional<int> TestZapisDokumentu::zapisz(const PolaDokumentu &p, const QList<bool> &odpowiedzi)
{
    // Queued before the save, because the questions are asked during it.
    for (bool o : odpowiedzi)
        m_komunikaty->answerNext(o);
    m_listy->Otworz_qTrans(p.firmaId, p.operacja);
    if (!p.nowy)
        m_listy->qTrans.locate(QStringLiteral("TRANS_ID"), p.transId);
    return ZapisDokumentu::Zapisz(m_s->sesja(), *m_listy, p, m_kursy, *m_komunikaty);
}

int TestZapisDokumentu::rozlicz(int transId, const char *nr, const char *netto, const char *vat, const char *kurs,
                                bool wplata)
{
    PolaRozliczenia p;
    // Reads document transId through m_sumy, so that document must already be saved.
    p.dokument.Wczytaj(transId, *m_sumy);
    p.nrDokum = QLatin1String(nr);
    p.dataZaplaty = d(2024, 3, 15);
    p.netto = c(netto);
    p.vat = c(vat);
    p.kurs = c(kurs);
    p.wplata = wplata;
    return settlements::ZapisRozliczenia::Zapisz(m_s->sesja(), p);
}

void TestZapisDokumentu::correctionRecomputesUnpostedSettlements_data()
{
    // Worked for the sale: 400 × 4.1 = 1640 against 400 × 4 = 1600 gives NETTO_PLUS 40, and 92 ×
    // (4.1 − 4) = 9.2 in VAT_PLUS; at 4.05 these become 1640 − 1620 = 20 and 377.2 − 372.6 = 4.6.
    // The second payment gives 100 × (4 − 3.9) = 10 in NETTO_MINUS, then 100 × (4.05 − 3.9) = 15.
    QTest::addColumn<int>("operacja");
    QTest::addColumn<QStringList>("przed");
    QTest::addColumn<QStringList>("po");
    // 1000 + 230 at 4, paid 400 + 92 at 4.1 and 100 at 3.9; the document's rate corrected to 4.05.
    QTest::newRow("sale") << int(toSprzedaz)
                          << QStringList{"WB 1 N 400 92 4.1 1640 377.2 40 - 9.2 -", "WB 2 N 100 - 3.9 390 - - 10 0 -"}
                          << QStringList{"WB 1 N 400 92 4.1 1640 377.2 20 - 4.6 -", "WB 2 N 100 - 3.9 390 - - 15 0 -"};
    // For a purchase the same payments land on the opposite side: 40 and 9.2 in the MINUS columns,
    // 10 then 15 in NETTO_PLUS.
    QTest::newRow("purchase") << int(toZakupy)
                              << QStringList{"WB 1 N 400 92 4.1 1640 377.2 - 40 - 9.2", "WB 2 N 100 - 3.9 390 - 10 - 0 -"}
                              << QStringList{"WB 1 N 400 92 4.1 1640 377.2 - 20 - 4.6", "WB 2 N 100 - 3.9 390 - 15 - 0 -"};
}

// Corrects only the rate of a saved document with two unposted settlements, then checks that the
// differences are recomputed, that they equal a fresh re-save of each settlement, and that the
// deposit and the settled totals do not move.
void TestZapisDokumentu::correctionRecomputesUnpostedSettlements()
{
    QFETCH(int, operacja);
    PolaDokumentu p = dokument(static_cast<TOperacja>(operacja), "FV 1", "Kowalski", "1000", "230", "4");
    const std::optional<int> id = zapisz(p);
    QVERIFY(id);
    rozlicz(*id, "WB 1", "400", "92", "4.1", true);
    rozlicz(*id, "WB 2", "100", "0", "3.9");
    QTEST(rozliczenia(*id), "przed");
    // Snapshot of TRANS rows with KOD_OPER '+', compared after the correction.
    const QStringList wplata = m_s->rows(QStringLiteral("select NETTO_WAL, NETTO_PLN, KURS from TRANS where KOD_OPER = '+'"));

    // nowy = false together with transId makes the next save a correction of that row, not a new
    // document.
    p.nowy = false;
    p.transId = *id;
    p.kurs = c("4.05");
    // A correction returns the same TRANS_ID.
    QCOMPARE(zapisz(p), id);
    QTEST(rozliczenia(*id), "po");
    // The same values as the settlements saved anew against the corrected
    // document: one rule.
    const QStringList po = rozliczenia(*id);
    // Overwriting the difference columns with 999 makes sure the loop below really recomputes them
    // rather than leaving stored values in place.
    m_s->exec(QStringLiteral("update ROZLICZ set NETTO_PLUS = 999, NETTO_MINUS = 999 where TRANS_ID = %1").arg(*id));
    settlements::ListaRozliczen lista(m_s->sesja());
    lista.Otworz_qRozlicz(*id);
    // Each settlement is re-saved as an edit of its ROZLICZ_ID, with its stored number, date,
    // amounts and rate.
    for (int r = 0; r < lista.qRozlicz.recordCount(); ++r) {
        PolaRozliczenia s;
        s.nowy = false;
        s.rozliczId = lista.qRozlicz.value(r, QStringLiteral("ROZLICZ_ID")).asInt();
        s.dokument.Wczytaj(*id, *m_sumy);
        s.nrDokum = lista.qRozlicz.value(r, QStringLiteral("NR_DOKUM")).asString();
        s.dataZaplaty = lista.qRozlicz.value(r, QStringLiteral("DATA_ROZL")).asDate();
        s.netto = lista.qRozlicz.value(r, QStringLiteral("NETTO_WAL")).asCurrency();
        s.vat = lista.qRozlicz.value(r, QStringLiteral("VAT_WAL")).asCurrency();
        s.kurs = lista.qRozlicz.value(r, QStringLiteral("KURS")).asCurrency();
        settlements::ZapisRozliczenia::Zapisz(m_s->sesja(), s);
    }
    // Commits the list's transaction before the rows are read back for comparison.
    lista.trRozlicz.commit();
    QCOMPARE(rozliczenia(*id), po);
    // The deposit is valued at the payment's rate: it does not change; the
    // settled totals stay.
    QCOMPARE(m_s->rows(QStringLiteral("select NETTO_WAL, NETTO_PLN, KURS from TRANS where KOD_OPER = '+'")), wplata);
    // Settled totals: 400 + 100 net and 92 VAT, the same as before the rate correction.
    QCOMPARE(m_s->one(QStringLiteral("select NETTO_ROZL || '|' || VAT_ROZL from TRANS where TRANS_ID = %1").arg(*id)),
             QStringLiteral("500.0000|92.0000"));
    // A rate correction that touches only unposted settlements shows no message.
    QVERIFY(m_komunikaty->messages().isEmpty());
}

// The same recomputation for a loan saved through ZapiszKredyt, its repayment saved with
// ZapiszSplate inside a ListaRozliczen.
void TestZapisDokumentu::loanCorrectionRecomputesRepayments()
{
    PolaDokumentu p = dokument(toKredyt, "UK 1", "Bank", "1000", "0", "4");
    m_listy->Otworz_qTrans(p.firmaId, toKredyt);
    const std::optional<int> id = ZapisDokumentu::ZapiszKredyt(m_s->sesja(), *m_listy, p, *m_komunikaty);
    QVERIFY(id);
    settlements::ListaRozliczen lista(m_s->sesja());
    lista.Otworz_qRozlicz(*id);
    PolaRozliczenia s;
    s.dokument.Wczytaj(*id, *m_sumy);
    s.nrDokum = QStringLiteral("SP 1");
    s.dataZaplaty = d(2024, 3, 15);
    s.netto = c("500");
    s.kurs = c("4.2");
    settlements::ZapisRozliczenia::ZapiszSplate(m_s->sesja(), lista, s);
    lista.trRozlicz.commit();
    // 500 repaid at 4.2 is 2100 PLN against 500 × 4 = 2000 on the loan side, so NETTO_PLUS is 100.
    QCOMPARE(rozliczenia(*id), QStringList{"SP 1 N 500 - 4.2 2100 - 100 0 - -"});

    // The loan's rate corrected: the repayment's difference follows, its
    // other column stays 0 as repayments keep it.
    p.nowy = false;
    p.transId = *id;
    p.kurs = c("4.1");
    // At 4.1 the loan side is 2050, leaving 50 in NETTO_PLUS.
    QCOMPARE(ZapisDokumentu::ZapiszKredyt(m_s->sesja(), *m_listy, p, *m_komunikaty), id);
    QCOMPARE(rozliczenia(*id), QStringList{"SP 1 N 500 - 4.2 2100 - 50 0 - -"});
    p.kurs = c("4.3");
    QCOMPARE(ZapisDokumentu::ZapiszKredyt(m_s->sesja(), *m_listy, p, *m_komunikaty), id);
    // At 4.3 the loan side, 2150, exceeds 2100, so 50 moves to NETTO_MINUS and NETTO_PLUS becomes
    // 0.
    QCOMPARE(rozliczenia(*id), QStringList{"SP 1 N 500 - 4.2 2100 - 0 50 - -"});
    // The loan keeps the new rate and its settled net of 500.
    QCOMPARE(m_s->one(QStringLiteral("select KURS || '|' || NETTO_ROZL from TRANS where TRANS_ID = %1").arg(*id)),
             QStringLiteral("4.3000|500.0000"));
}

// pole names the field changed in the correction, and odmowa says whether the save must be
// refused: rate, net, VAT and the loan's amount are refused, while contractor, number and date go
// through.
void TestZapisDokumentu::postedSettlementFreezesAmountsAndRate_data()
{
    QTest::addColumn<int>("operacja");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<bool>("odmowa");
    QTest::newRow("sale's rate") << int(toSprzedaz) << "kurs" << "4.05" << true;
    QTest::newRow("sale's net") << int(toSprzedaz) << "netto" << "900" << true;
    QTest::newRow("purchase's VAT") << int(toZakupy) << "vat" << "0" << true;
    QTest::newRow("loan's amount") << int(toKredyt) << "netto" << "2000" << true;
    QTest::newRow("sale's contractor") << int(toSprzedaz) << "kontrahent" << "Kowalski i S-ka" << false;
    QTest::newRow("purchase's number and date") << int(toZakupy) << "numer" << "FZ 1a" << false;
    QTest::newRow("loan's lender") << int(toKredyt) << "kontrahent" << "Bank Śląski" << false;
}

// Puts one posted settlement on a saved document, changes one field and checks that the settlement
// is untouched and that the document is either refused unchanged or saved without a message.
void TestZapisDokumentu::postedSettlementFreezesAmountsAndRate()
{
    QFETCH(int, operacja);
    QFETCH(QString, pole);
    QFETCH(QString, wartosc);
    QFETCH(bool, odmowa);
    const TOperacja o = static_cast<TOperacja>(operacja);
    PolaDokumentu p = dokument(o, "FV 1", "Kowalski", "1000", o == toKredyt ? "0" : "230", "4");
    m_listy->Otworz_qTrans(p.firmaId, o);
    const std::optional<int> id = o == toKredyt ? ZapisDokumentu::ZapiszKredyt(m_s->sesja(), *m_listy, p, *m_komunikaty)
                                                : zapisz(p);
    QVERIFY(id);
    // A posted (ZAKS 'T') settlement written straight into ROZLICZ with ROZLICZ_ID 900, bypassing
    // the settlement save; KOD_OPER comes from KodOper for the document's operation.
    m_s->exec(QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, NR_DOKUM, DATA_ROZL, KOD_OPER, KOD_WAL, "
                             "NETTO_WAL, NETTO_PLN, NETTO_PLUS, KURS, PRZEL, ZAKS) VALUES (900, %1, %2, 'WB 1', '2024-03-15', "
                             "'%3', 'EUR', 100, 410, 10, 4.1, 1, 'T')")
                  .arg(m_s->firmaId())
                  .arg(*id)
                  .arg(KodOper[o]));
    // Full TRANS contents before the correction, to prove a refused save writes nothing.
    const QStringList trans = m_s->rows(QStringLiteral("select * from TRANS"));
    const QStringList rozl = rozliczenia(*id);

    p.nowy = false;
    p.transId = *id;
    if (pole == QLatin1String("kurs"))
        p.kurs = c(qPrintable(wartosc));
    else if (pole == QLatin1String("netto"))
        p.netto = c(qPrintable(wartosc));
    else if (pole == QLatin1String("vat"))
        p.vat = c(qPrintable(wartosc));
    else if (pole == QLatin1String("kontrahent"))
        p.kontrahent = wartosc;
    else {
        p.nrDokum = wartosc;
        p.dataDokumentu = d(2024, 3, 5);
    }
    // Reopened and positioned as the dialog would be; for the other operations zapisz() repeats
    // this.
    m_listy->Otworz_qTrans(p.firmaId, o);
    m_listy->qTrans.locate(QStringLiteral("TRANS_ID"), *id);
    const std::optional<int> wynik = o == toKredyt ? ZapisDokumentu::ZapiszKredyt(m_s->sesja(), *m_listy, p, *m_komunikaty)
                                                   : zapisz(p);
    // An empty result means the save was refused.
    QCOMPARE(wynik.has_value(), !odmowa);
    // The posted settlement stays as it was posted, whatever was saved.
    QCOMPARE(rozliczenia(*id), rozl);
    if (!odmowa) {
        QVERIFY(m_komunikaty->messages().isEmpty());
        // The allowed change must actually reach TRANS.
        QVERIFY(m_s->rows(QStringLiteral("select * from TRANS")) != trans);
        return;
    }
    // Exactly one message, whose text gives the number of posted settlements, 1 here.
    QCOMPARE(m_komunikaty->lines(),
             QStringList{QStringLiteral("Uwaga: Nie można zmienić kwoty, waluty ani kursu dokumentu, który ma zaksięgowane "
                                        "rozliczenia (1).\rIch różnice kursowe są już zapisane w rozrachunkach; pozostałe "
                                        "dane dokumentu można poprawić.")});
    QCOMPARE(m_s->rows(QStringLiteral("select * from TRANS")), trans);
    // Saved without the dialog: refused the same way.
    if (o != toKredyt)
        QVERIFY_THROWS_EXCEPTION(AppError, ZapisDokumentu::Zapisz(m_s->sesja(), p));
}

// pytanie is the expected question, empty when the save must go through without one; the stored
// documents it is matched against are set up in repeatedDocumentAsked.
void TestZapisDokumentu::repeatedDocumentAsked_data()
{
    QTest::addColumn<int>("operacja");
    QTest::addColumn<QString>("kontrahent");
    QTest::addColumn<QString>("numer");
    QTest::addColumn<QString>("pytanie");
    QTest::newRow("the same sale") << int(toSprzedaz) << "Kowalski" << "FV 1/2024"
                                   << "Dokument FV 1/2024 od Kowalski jest już w bazie z dnia 04-03-2024.\rDopisać mimo to?";
    // Leading and trailing blanks and letter case are ignored in both contractor and number, and
    // the question quotes the stored spelling.
    QTest::newRow("blanks and letter case aside") << int(toSprzedaz) << " kowalski " << "fv 1/2024 "
                                                  << "Dokument FV 1/2024 od Kowalski jest już w bazie z dnia 04-03-2024."
                                                     "\rDopisać mimo to?";
    QTest::newRow("the same loan") << int(toKredyt) << "Bank Śląski" << "UK 1"
                                   << "Dokument UK 1 od Bank Śląski jest już w bazie z dnia 04-03-2024.\rDopisać mimo to?";
    // Case-insensitive matching covers Polish letters too.
    QTest::newRow("Polish letters in another case") << int(toKredyt) << "BANK śląski" << "uk 1"
                                                    << "Dokument UK 1 od Bank Śląski jest już w bazie z dnia 04-03-2024."
                                                       "\rDopisać mimo to?";
    // A purchase is not matched against a sale's number.
    QTest::newRow("a purchase of the sale's number") << int(toZakupy) << "Kowalski" << "FV 1/2024" << "";
    QTest::newRow("another contractor") << int(toSprzedaz) << "Nowak" << "FV 1/2024" << "";
    // An empty number gets no question, even though a loan without a number is already stored.
    QTest::newRow("a loan without a number") << int(toKredyt) << "Bank Śląski" << "" << "";
    // toProwizja documents get no question even on an exact match with the stored PR 1.
    QTest::newRow("a bank operation is never checked") << int(toProwizja) << "Bank Śląski" << "PR 1" << "";
}

// Stores a sale, a bank commission and two loans, one of them without a number, then saves a new
// document from the data row and checks whether the repeat question comes.
void TestZapisDokumentu::repeatedDocumentAsked()
{
    QFETCH(int, operacja);
    QFETCH(QString, kontrahent);
    QFETCH(QString, numer);
    QFETCH(QString, pytanie);
    QVERIFY(zapisz(dokument(toSprzedaz, "FV 1/2024", "Kowalski", "1000", "230", "4")));
    QVERIFY(zapisz(dokument(toProwizja, "PR 1", "Bank Śląski", "10", "0", "4")));
    for (const char *nr : {"UK 1", ""}) {
        const PolaDokumentu k = dokument(toKredyt, nr, "Bank Śląski", "5000", "0", "4");
        m_listy->Otworz_qTrans(k.firmaId, toKredyt);
        QVERIFY(ZapisDokumentu::ZapiszKredyt(m_s->sesja(), *m_listy, k, *m_komunikaty));
    }
    m_komunikaty->clear();
    const QString liczba = QStringLiteral("select count(*) from TRANS");
    const QString przed = m_s->one(liczba);

    // Dated 2024-03-20, so the 04-03-2024 in the question is the stored document's date, not the
    // new one's.
    PolaDokumentu p = dokument(static_cast<TOperacja>(operacja), "", "", "10", "0", "4");
    p.kontrahent = kontrahent;
    p.nrDokum = numer;
    p.dataDokumentu = d(2024, 3, 20);
    // The table's rate: no question about it.
    p.dataKursu = d(2024, 3, 19);
    m_kursy.dodaj(p.dataKursu, QStringLiteral("EUR"), p.kurs);
    // Queues one answer, then saves through the dialog path, or through ZapiszKredyt for loans;
    // true when a row was written.
    auto zapiszTen = [&](bool odpowiedz) {
        m_komunikaty->answerNext(odpowiedz);
        if (p.operacja != toKredyt)
            return zapisz(p).has_value();
        m_listy->Otworz_qTrans(p.firmaId, toKredyt);
        return ZapisDokumentu::ZapiszKredyt(m_s->sesja(), *m_listy, p, *m_komunikaty).has_value();
    };
    // These rows still queue a No, so a question asked by mistake would refuse the save and fail
    // the check.
    if (pytanie.isEmpty()) {
        QVERIFY(zapiszTen(false));
        QVERIFY(m_komunikaty->messages().isEmpty());
        return;
    }
    // Asked with No as the default answer: No writes nothing, Yes writes it.
    QVERIFY(!zapiszTen(false));
    QCOMPARE(m_komunikaty->texts(), QStringList{pytanie});
    QCOMPARE(m_komunikaty->messages().first().kind, MessageKind::ZgodaDefNO);
    QCOMPARE(m_s->one(liczba), przed);
    // The same fields answered Yes: one more TRANS row.
    QVERIFY(zapiszTen(true));
    QCOMPARE(m_s->one(liczba).toInt(), przed.toInt() + 1);
}

// A correction is compared only with other documents, and its question ends "Zapisać mimo to?"
// where the question for a new document ends "Dopisać mimo to?".
void TestZapisDokumentu::correctionRepeatsOnlyAnother()
{
    const std::optional<int> pierwszy = zapisz(dokument(toZakupy, "FZ 1", "Nowak", "100", "0", "4"));
    const std::optional<int> drugi = zapisz(dokument(toZakupy, "FZ 2", "Nowak", "200", "0", "4"));
    QVERIFY(pierwszy && drugi);
    // Its own number is no repeat.
    PolaDokumentu p = dokument(toZakupy, "FZ 1", "Nowak", "150", "0", "4");
    p.nowy = false;
    p.transId = *pierwszy;
    // Keeping its own number while the amount changes to 150 saves without a question.
    QVERIFY(zapisz(p));
    QVERIFY(m_komunikaty->messages().isEmpty());
    // Another's number is.
    p.nrDokum = QStringLiteral("FZ 2");
    // Answered No: refused, and the row keeps FZ 1.
    QVERIFY(!zapisz(p, {false}));
    QCOMPARE(m_komunikaty->texts(),
             QStringList{QStringLiteral("Dokument FZ 2 od Nowak jest już w bazie z dnia 04-03-2024.\rZapisać mimo to?")});
    QCOMPARE(m_s->one(QStringLiteral("select NR_DOKUM from TRANS where TRANS_ID = %1").arg(*pierwszy)), QStringLiteral("FZ 1"));
}

// niezaksiegowane and zaksiegowane are the counts of unposted and posted settlements inserted;
// komunikat and rodzaj are the expected first message and its kind.
void TestZapisDokumentu::deletionWithSettlements_data()
{
    QTest::addColumn<int>("niezaksiegowane");
    QTest::addColumn<int>("zaksiegowane");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<int>("rodzaj");
    QTest::newRow("no settlements: the plain question")
        << 0 << 0 << "Usunąć zaznaczoną pozycję z wykazu?" << int(MessageKind::Zgoda);
    QTest::newRow("one settlement goes with it")
        << 1 << 0 << "Usunąć zaznaczoną pozycję z wykazu?\rRazem z dokumentem zostanie usunięte 1 rozliczenie."
        << int(MessageKind::ZgodaDefNO);
    QTest::newRow("three") << 3 << 0
                           << "Usunąć zaznaczoną pozycję z wykazu?\rRazem z dokumentem zostaną usunięte 3 rozliczenia."
                           << int(MessageKind::ZgodaDefNO);
    // Any posted settlement refuses the deletion with a warning in place of the question.
    QTest::newRow("one posted of three: refused, nothing asked")
        << 2 << 1
        << "Nie można usunąć dokumentu, który ma zaksięgowane rozliczenia (1).\rIch różnice kursowe są już zapisane w "
           "rozrachunkach; dokument można usunąć dopiero po cofnięciu księgowania."
        << int(MessageKind::Uwaga);
}

// Deletes a sale carrying the given settlements, first answering No and then Yes, and checks the
// message, its kind and the table counts.
void TestZapisDokumentu::deletionWithSettlements()
{
    QFETCH(int, niezaksiegowane);
    QFETCH(int, zaksiegowane);
    QFETCH(QString, komunikat);
    QFETCH(int, rodzaj);
    const std::optional<int> id = zapisz(dokument(toSprzedaz, "FV 1", "Kowalski", "1000", "230", "4"));
    QVERIFY(id);
    // The first niezaksiegowane rows are unposted ('N') and the rest posted ('T'), with ROZLICZ_ID
    // counting up from 900.
    for (int i = 0; i < niezaksiegowane + zaksiegowane; ++i)
        m_s->exec(QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, DATA_ROZL, KOD_OPER, KOD_WAL, "
                                 "NETTO_WAL, KURS, PRZEL, ZAKS) VALUES (%1, %2, %3, '2024-03-15', 'S', 'EUR', 10, 4.1, 1, '%4')")
                      .arg(900 + i)
                      .arg(m_s->firmaId())
                      .arg(*id)
                      .arg(i < niezaksiegowane ? QLatin1Char('N') : QLatin1Char('T')));
    // Both table counts as one value, e.g. "1|3" for the document and three settlements;
    // RDB$DATABASE is Firebird's one-row system table.
    const QString stan = QStringLiteral("select (select count(*) from TRANS) || '|' || (select count(*) from ROZLICZ) "
                                        "from RDB$DATABASE");
    const QString przed = m_s->one(stan);
    // Answered no: everything stays.
    m_komunikaty->answerNext(false);
    // Usun returns false both when answered No and when refused, so this call holds for every data
    // row.
    QVERIFY(!ObszarRoboczy::Usun(m_s->sesja(), *id, *m_komunikaty));
    QCOMPARE(m_komunikaty->texts(), QStringList{komunikat});
    QCOMPARE(int(m_komunikaty->messages().first().kind), rodzaj);
    QCOMPARE(m_s->one(stan), przed);
    m_komunikaty->clear();
    m_komunikaty->answerNext(true);
    const bool refused = zaksiegowane > 0;
    QCOMPARE(ObszarRoboczy::Usun(m_s->sesja(), *id, *m_komunikaty), !refused);
    // Yes deletes the document together with every settlement: both counts drop to 0.
    QCOMPARE(m_s->one(stan), refused ? przed : QStringLiteral("0|0"));
    // Deleted without the question, a posted settlement refuses it as well.
    if (refused)
        QVERIFY_THROWS_EXCEPTION(AppError, ObszarRoboczy::UsunDokument(m_s->sesja(), *id));
}

// Polish plural forms: 2 and 22 take "zostaną usunięte … rozliczenia", while 5, 12 and 111 take
// "zostanie usuniętych … rozliczeń".
void TestZapisDokumentu::deleteQuestionCounts_data()
{
    QTest::addColumn<int>("liczba");
    QTest::addColumn<QString>("koniec");
    QTest::newRow("2") << 2 << "zostaną usunięte 2 rozliczenia.";
    QTest::newRow("5") << 5 << "zostanie usuniętych 5 rozliczeń.";
    QTest::newRow("12") << 12 << "zostanie usuniętych 12 rozliczeń.";
    QTest::newRow("22") << 22 << "zostaną usunięte 22 rozliczenia.";
    QTest::newRow("111") << 111 << "zostanie usuniętych 111 rozliczeń.";
}

// Checks RozliczeniaDokumentu's question for a count of unposted settlements alone, without
// touching the database.
void TestZapisDokumentu::deleteQuestionCounts()
{
    QFETCH(int, liczba);
    QFETCH(QString, koniec);
    settlements::RozliczeniaDokumentu r;
    r.niezaksiegowane = liczba;
    QCOMPARE(r.PytanieUsun(), QStringLiteral("Usunąć zaznaczoną pozycję z wykazu?\rRazem z dokumentem ") + koniec);
    // For these counts the question defaults to No, as the ZgodaDefNO rows in
    // deletionWithSettlements expect.
    QVERIFY(r.PytanieDomyslnieNie());
}

// Entry point with a QCoreApplication, as no widgets are needed.
QTEST_GUILESS_MAIN(TestZapisDokumentu)
#include "tst_zapisdokumentu.moc"
