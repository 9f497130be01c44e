/*
 * Checks the document lists against a test database: every slot gets a fresh TestSession and a
 * ListyDokumentow built on its sesja(). Each test seeds TRANS, RR or ROZLICZ rows with plain SQL
 * and opens one of the list datasets (qTrans, qRR, qSP, Kontrah). It then checks calculated texts
 * and display formats, edits written back through the list's transaction, the all-or-nothing
 * delete of a document with its settlements, and reading a row back into PolaDokumentu. Amounts
 * read back through SQL show CHAR padding and four decimals, so expected strings keep both.
 */
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "db/DbError.h"
#include "documents/Kredyt.h"
#include "documents/ListyDokumentow.h"
#include "documents/ObszarRoboczy.h"
#include "support/TestSession.h"

#include <QTest>
#include <memory>

using namespace core;
using namespace db;
using namespace documents;

namespace {

// Shorthand so expected dates read as d(2024, 3, 1).
Date d(int y, int m, int day)
{
    return Date::fromYmd(y, m, day);
}

} // namespace

// The lists of the documents workspace: their texts, formats and edits.
class TestListyDokumentow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void calculatedTexts();
    void transListEditsThroughUpdateStatements();
    void contractorsShowWhatIsCommitted();
    void monthOfPostedDifferences();
    void deletionTakesSettlementsAllOrNothing();
    void loanThroughListStatements();
    void documentReadForCorrection_data();
    void documentReadForCorrection();

private:
    // The test database session, rebuilt for every slot so no rows carry over between tests.
    std::unique_ptr<TestSession> m_s;
    // The lists under test; made from m_s->sesja(), so they are released before the session.
    std::unique_ptr<ListyDokumentow> m_listy;
};

void TestListyDokumentow::init()
{
    m_s = std::make_unique<TestSession>();
    m_listy = std::make_unique<ListyDokumentow>(m_s->sesja());
}

// Reverse order of init: the lists go first because they were made from the session's sesja().
void TestListyDokumentow::cleanup()
{
    m_listy.reset();
    m_s.reset();
}

void TestListyDokumentow::calculatedTexts()
{
    // One eight-digit net and one small net, both purchases, so both show in the purchase list
    // opened below.
    const int big = m_s->addDocument(QStringLiteral("Z"), "12345678.9");
    const int small = m_s->addDocument(QStringLiteral("Z"), "1234.5");
    // Only the small document is partly settled: its net fully (1234.5 of 1234.5), its VAT 4 of
    // 10.
    m_s->exec(QStringLiteral("UPDATE TRANS SET NETTO_ROZL = 1234.5, VAT_WAL = 10, VAT_ROZL = 4, DATA_KURS = '2024-02-29' "
                        "WHERE TRANS_ID = %1").arg(small));
    m_listy->Otworz_qTrans(m_s->firmaId(), toZakupy);
    Dataset &q = m_listy->qTrans;
    QVERIFY(q.isActive());
    QVERIFY(q.locate(QStringLiteral("TRANS_ID"), big));
    // For the eight-digit amount the expected text keeps only "EU" of the code, while the small
    // amount below keeps "EUR"; both texts are pinned exactly.
    QCOMPARE(q.field(QStringLiteral("Netto_WAL_Str")).asString(), QStringLiteral("12\u00a0345\u00a0678,90 EU"));
    // Nothing of the big document is settled, so its unsettled text equals its full net.
    QCOMPARE(q.field(QStringLiteral("Netto_Nieroz_Str")).asString(), QStringLiteral("12\u00a0345\u00a0678,90 EU"));
    QCOMPARE(q.field(QStringLiteral("Data_Kurs_Str")).asString(), QString());
    QVERIFY(q.locate(QStringLiteral("TRANS_ID"), small));
    QCOMPARE(q.field(QStringLiteral("Netto_WAL_Str")).asString(), QStringLiteral("1\u00a0234,50 EUR"));
    // Unsettled net 1234.5 - 1234.5 = 0 gives an empty Currency and an empty text, not "0,00".
    QCOMPARE(q.field(QStringLiteral("Netto_Nieroz")).asCurrency(), Currency());
    QCOMPARE(q.field(QStringLiteral("Netto_Nieroz_Str")).asString(), QString());
    // Unsettled VAT 10 - 4 = 6.
    QCOMPARE(q.field(QStringLiteral("VAT_Nieroz")).asCurrency(), Currency::fromUnits(6));
    QCOMPARE(q.field(QStringLiteral("Data_Kurs_Str")).asString(), QStringLiteral("29-02-2024"));
    // Display texts: the rate with a decimal comma and four places, and an empty NETTO_PLN cell as
    // no text.
    QCOMPARE(q.displayText(q.currentRow(), QStringLiteral("KURS")), QStringLiteral("4,3000"));
    QCOMPARE(q.displayText(q.currentRow(), QStringLiteral("NETTO_PLN")), QString());

    // One sale difference whose second date, 10-03-2024, falls inside the March range set below;
    // ORG_DOC_ID points at the big document.
    m_s->exec(QStringLiteral("INSERT INTO RR (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KOD_OPER, KOD_WAL, NETTO_WAL, VAT_WAL, DATA_TRANS_A, "
                        "DATA_TRANS_B, KURS_A, KURS_B, NETTO_PLUS) VALUES (77, %1, %2, 'S', 'USD', 1000, 230, '2024-01-02', "
                        "'2024-03-10', 4.2, 4.3, 100)").arg(m_s->firmaId()).arg(big));
    m_listy->qRR.setParam(QStringLiteral("Firma_Id"), m_s->firmaId());
    m_listy->qRR.setParam(QStringLiteral("Data_Pocz"), d(2024, 3, 1));
    m_listy->qRR.setParam(QStringLiteral("Data_Konc"), d(2024, 3, 31));
    // The comma expression restarts the transaction and opens the query, then yields true so
    // QVERIFY has something to check.
    QVERIFY((m_listy->trRR.restart(), m_listy->qRR.open(), true));
    QCOMPARE(m_listy->qRR.recordCount(), 1);
    // Gross 1000 + 230 = 1230, with the entry's own currency.
    QCOMPARE(m_listy->qRR.field(QStringLiteral("Brutto_WAL_Str")).asString(), QStringLiteral("1\u00a0230,00 USD"));
    // KOD_OPER 'S' is shown as the name of the operation.
    QCOMPARE(m_listy->qRR.field(QStringLiteral("Transakcja")).asString(), QStringLiteral("Sprzedaż"));
    QCOMPARE(m_listy->qRR.displayText(0, QStringLiteral("NETTO_PLUS")), QStringLiteral("100,00"));
    // NETTO_MINUS was not inserted, so its cell shows nothing.
    QCOMPARE(m_listy->qRR.displayText(0, QStringLiteral("NETTO_MINUS")), QString());
    QCOMPARE(m_listy->qRR.displayText(0, QStringLiteral("DATA_TRANS_B")), QStringLiteral("10-03-2024"));
}

void TestListyDokumentow::transListEditsThroughUpdateStatements()
{
    const int firma = m_s->firmaId();
    const int older = m_s->addDocument(QStringLiteral("S"), "10");
    // The sales list; the seeded older document is its first row.
    m_listy->Otworz_qTrans(firma, toSprzedaz);
    Dataset &q = m_listy->qTrans;
    const int id = m_s->sesja().NextId();
    // The append goes through the list's insert statement with the id taken from the session's
    // NextId().
    q.appendRecord({{"TRANS_ID", id}, {"FIRMA_ID", firma}, {"KONTRAHENT", QStringLiteral("Żuraw")}, {"KOD_OPER", "S"},
                    {"NR_DOKUM", "FV 2"}, {"KOD_WAL", "EUR"}, {"NETTO_WAL", Currency::fromUnits(50)},
                    {"DATA_TRANS", d(2024, 5, 6)}, {"KURS", Currency::fromRaw(43000)}, {"PRZEL", 1},
                    {"ROZLICZONE", "N"}});
    // The new row lands after the older document and becomes current.
    QCOMPARE(q.currentRow(), 1);
    // Re-read after the insert: the database's default entry date came back.
    QCOMPARE(q.field(QStringLiteral("DATA_WPR")).asDate(), Date::fromQDate(QDate::currentDate()));
    // The currency change is not carried: both the row text and the stored row keep EUR.
    q.modifyRecord(q.currentRow(), {{"NETTO_WAL", Currency::fromUnits(55)}, {"KOD_WAL", "USD"}});
    QCOMPARE(q.field(QStringLiteral("Netto_WAL_Str")).asString(), QStringLiteral("55,00 EUR"));
    m_listy->trTrans.commitRetaining();
    // KONTRAHENT comes back padded to 50 characters and NETTO_WAL with four decimals.
    QCOMPARE(m_s->one(QStringLiteral("SELECT KONTRAHENT || NETTO_WAL || KOD_WAL FROM TRANS WHERE TRANS_ID = %1").arg(id)),
             QStringLiteral("Żuraw                                             55.0000EUR"));
    // Reopened positioned on a key; re-read in place keeps the row.
    m_listy->Reopen_qTrans(firma, toSprzedaz, older);
    QCOMPARE(q.field(QStringLiteral("TRANS_ID")).asInt(), older);
    // Moving the older document to 2025 sorts it after the new one dated 06-05-2024.
    m_s->exec(QStringLiteral("UPDATE TRANS SET DATA_TRANS = '2025-01-01' WHERE TRANS_ID = %1").arg(older));
    q.refresh();
    // After the refresh the cursor follows the record to its new index 1, not the old index 0.
    QCOMPARE(q.currentRow(), 1);
    QCOMPARE(q.field(QStringLiteral("TRANS_ID")).asInt(), older);
    q.deleteRecord(q.currentRow());
    QCOMPARE(q.recordCount(), 1);
    // With the last row deleted the cursor steps back to row 0.
    QCOMPARE(q.currentRow(), 0);
    // A plain commit, unlike commitRetaining above, closes the dataset.
    m_listy->trTrans.commit();
    QVERIFY(!q.isActive());
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM TRANS")), QStringLiteral("1"));
}

void TestListyDokumentow::contractorsShowWhatIsCommitted()
{
    // A second company, so the list can be shown to span companies.
    const int other = m_s->addCompany(QStringLiteral("Inna"));
    QVERIFY(m_listy->OtworzKontrah());
    // No documents yet, so no contractors.
    QCOMPARE(m_listy->Kontrah.recordCount(), 0);
    // Ids 900 to 904; odd i goes to the other company, and the letters run E, D, C, B, A, so the
    // expected ascending order differs from insert order.
    for (int i = 0; i < 5; ++i)
        m_s->exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, KOD_WAL, DATA_TRANS, KURS, PRZEL) "
                                 "VALUES (%1, %2, 'Kontrahent %3', 'S', 'EUR', '2024-03-01', 4.3, 1)")
                      .arg(900 + i)
                      .arg(i % 2 ? other : m_s->firmaId())
                      .arg(QChar(u'A' + (4 - i))));
    // Every company's contractors, in ascending order, as committed now.
    QVERIFY(m_listy->OtworzKontrah());
    QStringList names;
    for (int r = 0; r < m_listy->Kontrah.recordCount(); ++r)
        names.append(m_listy->Kontrah.value(r, QStringLiteral("KONTRAHENT")).asString().trimmed());
    QCOMPARE(names, (QStringList{"Kontrahent A", "Kontrahent B", "Kontrahent C", "Kontrahent D", "Kontrahent E"}));
}

void TestListyDokumentow::monthOfPostedDifferences()
{
    const int firma = m_s->firmaId();
    int id = 500;
    // Dates on both edges of February 2024, a leap year; the ids run 500 to 503.
    for (const char *day : {"2024-01-31", "2024-02-01", "2024-02-29", "2024-03-01"})
        m_s->exec(QStringLiteral("INSERT INTO RR (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KOD_OPER, KOD_WAL, NETTO_WAL, DATA_TRANS_A, "
                                 "DATA_TRANS_B, KURS_A, KURS_B, NETTO_PLUS) VALUES (%1, %2, 1, 'S', 'EUR', 10, '2024-01-02', "
                                 "'%3', 4.2, 4.3, 1)")
                      .arg(id++)
                      .arg(firma)
                      .arg(QLatin1String(day)));
    // Only 01-02 and 29-02 fall in February, so two rows come back, ordered by DATA_TRANS_B.
    m_listy->OtworzRR(firma, 2024, 2);
    QCOMPARE(m_listy->qRR.recordCount(), 2);
    QCOMPARE(m_listy->qRR.value(0, QStringLiteral("DATA_TRANS_B")).asDate(), d(2024, 2, 1));
    QCOMPARE(m_listy->qRR.value(1, QStringLiteral("DATA_TRANS_B")).asDate(), d(2024, 2, 29));
    // The title names the month in Polish, for any year.
    QCOMPARE(ObszarRoboczy::Zakres(2024, 2).tytul, QStringLiteral("Miesiąc rozliczeniowy: Luty 2024"));
    QCOMPARE(ObszarRoboczy::Zakres(2020, 3).tytul, QStringLiteral("Miesiąc rozliczeniowy: Marzec 2020"));
    // No SP rows were seeded, so the list opens active but empty.
    m_listy->OtworzSP(firma, 2024, 2);
    QVERIFY(m_listy->qSP.isActive());
    QVERIFY(m_listy->qSP.isEmpty());
    // An empty month: the panels show only the heading.
    const ObszarRoboczy::Szczegoly pusty = ObszarRoboczy::OpiszTabeleSP(m_listy->qSP);
    QCOMPARE(pusty.naglowek, QStringLiteral("Kwota"));
    QVERIFY(pusty.kwota.isEmpty() && pusty.roznica.isEmpty());
    // An unfavourable difference: the sign on the difference cell only.
    m_s->exec(QStringLiteral("UPDATE RR SET NETTO_PLUS = NULL, NETTO_MINUS = 12.5, NETTO_WAL = 1234.5, KURS_A = 4.2675 "
                             "WHERE WPIS_ID = 502"));
    m_listy->OtworzRR(firma, 2024, 2);
    m_listy->qRR.setCurrentRow(1);
    const ObszarRoboczy::Szczegoly s = ObszarRoboczy::OpiszTabeleRR(m_listy->qRR);
    QCOMPARE(s.naglowek, QStringLiteral("Kwota EUR"));
    // NETTO_WAL 1234.5 shown with a non-breaking space and a decimal comma.
    QCOMPARE(s.kwota, QStringLiteral("1\u00a0234,50"));
    QCOMPARE(s.kursA, QStringLiteral("4,2675"));
    // NETTO_MINUS 12.5 is shown as -12,50.
    QCOMPARE(s.roznica, QStringLiteral("-12,50"));
    QCOMPARE(s.dataB, QStringLiteral("29-02-2024"));
    // No rate day was inserted, so its text is empty.
    QCOMPARE(s.dataKursuA, QString());
}

void TestListyDokumentow::deletionTakesSettlementsAllOrNothing()
{
    const int sale = m_s->addDocument(QStringLiteral("S"), "1000");
    // Three settlements, ids 700 to 702, all pointing at the one sale.
    for (int i = 0; i < 3; ++i)
        m_s->exec(QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, DATA_ROZL, KOD_OPER, KOD_WAL, NETTO_WAL, "
                                 "KURS, PRZEL, ZAKS) VALUES (%1, %2, %3, '2024-04-01', 'S', 'EUR', 100, 4.4, 1, 'N')")
                      .arg(700 + i)
                      .arg(m_s->firmaId())
                      .arg(sale));
    // The document cannot be deleted: its settlements stay too.
    m_s->database().exec(QStringLiteral("CREATE EXCEPTION NIE_WOLNO 'nie wolno'"));
    m_s->database().exec(QStringLiteral("CREATE TRIGGER TRANS_NIE_USUWAJ FOR TRANS BEFORE DELETE AS BEGIN EXCEPTION NIE_WOLNO; END"));
    // The failure comes out of UsunDokument as db::Error.
    QVERIFY_THROWS_EXCEPTION(db::Error, ObszarRoboczy::UsunDokument(m_s->sesja(), sale));
    // All three settlements remain, so their deletion was undone with the failed document delete.
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM ROZLICZ WHERE TRANS_ID = %1").arg(sale)), QStringLiteral("3"));
    m_s->database().exec(QStringLiteral("DROP TRIGGER TRANS_NIE_USUWAJ"));
    // Without the trigger the same call removes the document and every settlement.
    ObszarRoboczy::UsunDokument(m_s->sesja(), sale);
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM ROZLICZ")), QStringLiteral("0"));
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM TRANS")), QStringLiteral("0"));
}

void TestListyDokumentow::loanThroughListStatements()
{
    PolaDokumentu p;
    p.firmaId = m_s->firmaId();
    p.operacja = toKredyt;
    p.kodWal = QStringLiteral("CHF");
    p.kontrahent = QStringLiteral("Bank Śląski");
    p.dataDokumentu = d(2024, 5, 6);
    p.netto = Currency::fromUnits(50000);
    // Raw 41234 is a rate of 4.1234.
    p.kurs = Currency::fromRaw(41234);
    m_listy->Otworz_qTrans(p.firmaId, toKredyt);
    const int id = m_s->sesja().NextId();
    // Kredyt::Wiersz builds the row for the list's own insert statement.
    m_listy->qTrans.appendRecord(Kredyt::Wiersz(p, id));
    m_listy->trTrans.commitRetaining();
    // NETTO_PLN is 50000 × 4.1234 = 206170; the empty number comes back as blank padding of the
    // column's width.
    QCOMPARE(m_s->one(QStringLiteral("SELECT TRIM(KONTRAHENT) || '|' || NR_DOKUM || '|' || NETTO_WAL || '|' || KURS || '|' || "
                                     "NETTO_PLN || '|' || PRZEL FROM TRANS WHERE TRANS_ID = %1").arg(id)),
             QStringLiteral("Bank Śląski|                                        |50000.0000|4.1234|206170.0000|1"));
    // The loan row leaves VAT, rate day, settled amounts and both flags NULL.
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM TRANS WHERE VAT_WAL IS NULL AND DATA_KURS IS NULL AND VAT_PLN IS NULL "
                                     "AND NETTO_ROZL IS NULL AND VAT_ROZL IS NULL AND ROZLICZONE IS NULL "
                                     "AND NIE_LICZ_ROZN IS NULL AND TRANS_ID = %1").arg(id)),
             QStringLiteral("1"));
    // Corrected through the list's update: the currency stays.
    p.nowy = false;
    p.kodWal = QStringLiteral("EUR");
    p.netto = Currency::fromRaw(3333300);
    p.kurs = Currency::fromRaw(43217);
    // The new PLN value is 333.33 × 4.3217 = 1440.552261, stored as 1440.55; the currency change
    // to EUR is not written.
    m_listy->qTrans.modifyRecord(m_listy->qTrans.currentRow(), Kredyt::Zmiany(p));
    m_listy->trTrans.commitRetaining();
    QCOMPARE(m_s->one(QStringLiteral("SELECT KOD_WAL || '|' || NETTO_PLN FROM TRANS WHERE TRANS_ID = %1").arg(id)),
             QStringLiteral("CHF|1440.5500"));
}

void TestListyDokumentow::documentReadForCorrection_data()
{
    QTest::addColumn<QString>("kolumny");
    QTest::addColumn<QString>("wartosci");
    QTest::addColumn<QString>("pola");
    // kind|currency|contractor|number|date|rate day|net|VAT|rate|excluded from differences
    QTest::newRow("sale") << "KOD_OPER, KONTRAHENT, NR_DOKUM, NETTO_WAL, VAT_WAL, DATA_TRANS, DATA_KURS, KURS"
                          << "'S', 'Żuraw ', 'FV 1/2024', 1000.5, 230.12, '2024-03-01', '2024-02-29', 4.3215"
                          << "S|EUR|Żuraw|FV 1/2024|01-03-2024|29-02-2024|1 000,50|230,12|4,3215|0";
    // NIE_LICZ_ROZN 'T' reads as 1, and 'N' in the next row as 0.
    QTest::newRow("withdrawal excluded") << "KOD_OPER, KONTRAHENT, NR_DOKUM, NETTO_WAL, DATA_TRANS, KURS, NIE_LICZ_ROZN"
                                         << "'-', 'Kasa', 'KW 3', 300, '2024-03-14', 4.33, 'T'"
                                         << "-|EUR|Kasa|KW 3|14-03-2024||300,00|0,00|4,3300|1";
    QTest::newRow("withdrawal counted") << "KOD_OPER, KONTRAHENT, NR_DOKUM, NETTO_WAL, DATA_TRANS, KURS, NIE_LICZ_ROZN"
                                        << "'-', 'Kasa', 'KW 4', 300, '2024-03-14', 4.33, 'N'"
                                        << "-|EUR|Kasa|KW 4|14-03-2024||300,00|0,00|4,3300|0";
    // A loan without VAT reads its VAT as 0,00, like the withdrawals.
    QTest::newRow("loan") << "KOD_OPER, KONTRAHENT, NR_DOKUM, NETTO_WAL, DATA_TRANS, KURS"
                          << "'K', 'Bank Śląski', 'UK 5', 10000, '2024-03-01', 4.31"
                          << "K|EUR|Bank Śląski|UK 5|01-03-2024||10 000,00|0,00|4,3100|0";
}

// The row of the list as the entry dialogs show it for a correction.
void TestListyDokumentow::documentReadForCorrection()
{
    QFETCH(QString, kolumny);
    QFETCH(QString, wartosci);
    QFETCH(QString, pola);
    // Each row fills only its listed columns; the rest stay NULL.
    m_s->exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_WAL, PRZEL, %1) VALUES (900, %2, 'EUR', 1, %3)")
                  .arg(kolumny)
                  .arg(m_s->firmaId())
                  .arg(wartosci));
    // The first character of the expected fields gives the kind, and the list of that kind is
    // opened.
    m_listy->Otworz_qTrans(m_s->firmaId(), KodNaOper(pola.left(1)));
    const std::optional<PolaDokumentu> p = m_listy->Dokument(900);
    QVERIFY(p);
    QVERIFY(!p->nowy);
    QCOMPARE(p->transId, 900);
    QCOMPARE(p->firmaId, m_s->firmaId());
    // Every read field is turned back to its text form, so one comparison checks all ten.
    QCOMPARE(QStringList({KodOper[p->operacja], p->kodWal, p->kontrahent, p->nrDokum, DataNaStr(p->dataDokumentu),
                          DataNaStr(p->dataKursu), FormatWAL(p->netto), FormatWAL(p->vat), FormatKurs(p->kurs),
                          QString::number(p->nieLiczRoznic)})
                 .join(QLatin1Char('|')),
             pola);
    // Dokument also moves the list's cursor to the row it read.
    QCOMPARE(m_listy->qTrans.field(QStringLiteral("TRANS_ID")).asInt(), 900);
    // Not in the list (another kind, or gone): nothing.
    QVERIFY(!m_listy->Dokument(901));
    // A list of another kind: sales become purchases, every other kind becomes sales, so id 900 is
    // absent.
    m_listy->Otworz_qTrans(m_s->firmaId(), KodNaOper(pola.left(1)) == toSprzedaz ? toZakupy : toSprzedaz);
    QVERIFY(!m_listy->Dokument(900));
}

// A test main without a GUI application object, running every private slot above.
QTEST_GUILESS_MAIN(TestListyDokumentow)
#include "tst_listydokumentow.moc"
