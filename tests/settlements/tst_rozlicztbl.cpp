/*
 * Drives the documents workspace into the invoice and loan settlement windows and checks what they
 * show, ask and store. Before each test, init builds a fresh fixture with company 11, an EUR
 * account, EUR tables of 4.05 on 29-02-2024 and 4.1 on 14-03-2024, sale invoice 500 and loan 600,
 * both at rate 4. otworzDokumenty takes an action on the workspace and a block that registers
 * onModal handlers for the windows that action opens. The dialog handlers take, one each, the
 * dialogs the table's clicks open, in click order. Values are captured in locals, compared after
 * the windows close, then checked against database rows.
 */
#include "core/TGlobal.h"
#include "core/gui/DataEdit.h"
#include "core/gui/DyferonApplication.h"
#include "core/gui/KwotaEdit.h"
#include "db/gui/DatasetGrid.h"
#include "documents/windows/TDokumFrm.h"
#include "documents/windows/TDokumTbl.h"
#include "settlements/windows/TNaglowekRozliczenia.h"
#include "settlements/windows/TRozlKredytFrm.h"
#include "settlements/windows/TRozlKredytTbl.h"
#include "settlements/windows/TRozliczFrm.h"
#include "settlements/windows/TRozliczTbl.h"
#include "support/ProgramTestCase.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace core;
using namespace documents;
using namespace settlements;

namespace {

// Emits editingFinished by hand after setText, which alone does not emit it, so the dialog
// recalculates as if the user had left the field. Fields filled with plain setText skip that
// recalculation.
void wpisz(QLineEdit *e, const QString &tekst)
{
    e->setText(tekst);
    emit e->editingFinished();
}

// Joins the settled and remaining net (row 0, columns 1 and 2) with the remaining VAT (row 1,
// column 2). That cell is null in the loan header, so the third part is then empty, which leaves a
// trailing bar.
QString pozostalo(TNaglowekRozliczenia *n)
{
    return n->komorki[0][1]->text() + QLatin1Char('|') + n->komorki[0][2]->text() + QLatin1Char('|')
        + (n->komorki[1][2] ? n->komorki[1][2]->text() : QString());
}

} // namespace

// Settling invoices and repaying loans from the documents workspace.
class TestRozliczTbl : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saleSettledInPartsCorrectedDeleted();
    void rateFollowsPaymentDate();
    void correctedInvoiceRateReachesItsSettlements();
    void fullySettledInvoiceTakesNoNewSettlement();
    void loanRepaidTwiceOneDeleted();
};

// Runs before every test slot, so each test starts with nothing of invoice 500 settled (NETTO_ROZL
// and VAT_ROZL 0). The payment dates the tests use fall after the 14-03 table.
void TestRozliczTbl::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    for (const char *s : {"INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (11, 'EUR')",
                          "INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2024-02-29', 'a042z240229')",
                          "INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2024-03-14', 'a052z240314')",
                          "INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (1, '2024-02-29', 'EUR', 1, 4.05)",
                          "INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (2, '2024-03-14', 'EUR', 1, 4.1)",
                          "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, VAT_WAL, "
                          "DATA_TRANS, KURS, PRZEL, NETTO_ROZL, VAT_ROZL) VALUES (500, 11, 'Kos', 'S', 'FV 1', 'EUR', 1000, "
                          "230, '2024-03-01', 4, 1, 0, 0)",
                          "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, "
                          "DATA_TRANS, KURS, PRZEL) VALUES (600, 11, 'Bank Śląski', 'K', 'UK 1', 'EUR', 1000, '2024-01-02', "
                          "4, 1)"})
        m_fixture->exec(QString::fromUtf8(s));
    startProgram(11, QStringLiteral("Dąb"));
}

void TestRozliczTbl::cleanup()
{
    // Runs after every test slot, whatever windows the handlers left open.
    stopProgram();
}

void TestRozliczTbl::saleSettledInPartsCorrectedDeleted()
{
    QString caption, dialogCaption, proposed, boxFirst, boxCorrection, afterTwo, afterDelete, warnings;
    // RozliczBtn opens the settlement table for invoice 500. Its handlers are used in this order:
    // the table, three settlement dialogs, then one yes for the delete confirmation.
    otworzDokumenty([](TDokumTbl *w) { w->RozliczBtn->click(); }, [&] {
        onModal<TRozliczTbl>([&](TRozliczTbl *t) {
            caption = t->windowTitle();
            // Two new settlements, each through its own dialog handler: WB 1 for 400 + 92 with a
            // deposit and WB 2 for 300 + 69 without. 700 settled leaves 300 net and 230 − 161 = 69
            // VAT open.
            t->DopiszBtn->click();
            t->DopiszBtn->click();
            afterTwo = pozostalo(t->Naglowek);
            // Row 0 is WB 1, since the correction dialog offers to update its deposit. It becomes
            // 500 + 115, and deleting row 1 (WB 2) leaves 500 settled with 500 net and 115 VAT
            // open.
            t->RozliczGrid->selectRow(0);
            t->PoprawBtn->click();
            t->RozliczGrid->selectRow(1);
            t->UsunBtn->click();
            afterDelete = pozostalo(t->Naglowek);
            t->ZamknijBtn->click();
        });
        onModal<TRozliczFrm>([&](TRozliczFrm *d) {
            dialogCaption = d->windowTitle();
            proposed = d->EdDataZaplaty->text() + QLatin1Char('|') + d->EdDataKursu->text() + QLatin1Char('|')
                + d->EdKurs->text() + QLatin1Char('|') + d->EdNetto->text() + QLatin1Char('|') + d->EdVat->text();
            // Read before the box is touched: a new settlement proposes the bank deposit, checked.
            boxFirst = d->EdWplata->text() + QLatin1Char('|') + QString::number(d->EdWplata->isChecked());
            d->EdNrDokum->setText(QStringLiteral("WB 1"));
            d->EdDataZaplaty->setText(QStringLiteral("15-03-2024"));
            // The date was set without editingFinished, so WstawKursBtn fetches the table rate,
            // 4.1 of 14-03. Saving then asks no rate question, and the only message is the delete
            // confirmation.
            d->WstawKursBtn->click();
            wpisz(d->EdNetto, QStringLiteral("400"));
            wpisz(d->EdVat, QStringLiteral("92"));
            d->ZapiszBtn->click();
        });
        onModal<TRozliczFrm>([](TRozliczFrm *d) {
            d->EdNrDokum->setText(QStringLiteral("WB 2"));
            d->EdDataZaplaty->setText(QStringLiteral("16-03-2024"));
            wpisz(d->EdNetto, QStringLiteral("300"));
            wpisz(d->EdVat, QStringLiteral("69"));
            // Unchecked, so WB 2 adds no deposit row; the single '+' row checked below is WB 1's.
            d->EdWplata->setChecked(false);
            d->ZapiszBtn->click();
        });
        onModal<TRozliczFrm>([&](TRozliczFrm *d) {
            // Captures whether the box is shown, not whether it is checked: correcting a
            // settlement that has a deposit labels the box as an update.
            boxCorrection = d->EdWplata->text() + QLatin1Char('|') + QString::number(!d->EdWplata->isHidden());
            wpisz(d->EdNetto, QStringLiteral("500"));
            wpisz(d->EdVat, QStringLiteral("115"));
            d->ZapiszBtn->click();
        });
        // The one queued answer, yes, goes to the confirmation that UsunBtn asks.
        messages.answerNext(true);
    });
    QCOMPARE(caption, QStringLiteral("Rozliczanie - Sprzedaż"));
    QCOMPARE(dialogCaption, QStringLiteral("Rozliczenie"));
    // A new settlement: the document's date, the last table before it, the remainder.
    QCOMPARE(proposed, QStringLiteral("01-03-2024|29-02-2024|4,0500|1\u00a0000,00|230,00"));
    QCOMPARE(boxFirst, QStringLiteral("Dopisz wpłatę na rachunek bankowy|1"));
    QCOMPARE(afterTwo, QStringLiteral("700,00 EUR|300,00 EUR|69,00 EUR"));
    QCOMPARE(boxCorrection, QStringLiteral("Aktualizuj wpłatę na rachunek bankowy|1"));
    QCOMPARE(afterDelete, QStringLiteral("500,00 EUR|500,00 EUR|115,00 EUR"));
    QCOMPARE(messages.lines(), QStringList{QStringLiteral("Potwierdzenie: Usunąć zaznaczoną pozycję z wykazu?")});
    // The deposit followed the correction and stayed after the deletion.
    QCOMPARE(fixture().one(QStringLiteral("SELECT NETTO_WAL || '|' || KURS || '|' || NR_DOKUM FROM TRANS WHERE KOD_OPER = '+'")),
             QStringLiteral("615.0000|4.1000|WB 1"));
    QCOMPARE(fixture().one(QStringLiteral("SELECT NETTO_ROZL || '|' || VAT_ROZL FROM TRANS WHERE TRANS_ID = 500")),
             QStringLiteral("500.0000|115.0000"));
    // Only one ROZLICZ row is left. Its net difference is 500 × (4.1 − 4) = 50, and the unused
    // minus side is NULL here.
    QCOMPARE(fixture().one(QStringLiteral("SELECT NETTO_PLUS || '|' || COALESCE(NETTO_MINUS, 'NULL') FROM ROZLICZ")),
             QStringLiteral("50.0000|NULL"));

    // A posted settlement cannot be corrected or deleted.
    fixture().exec(QStringLiteral("UPDATE ROZLICZ SET ZAKS = 'T'"));
    // Cleared so the two warnings below are the only lines.
    messages.clear();
    bool buttons = true;
    QString unsettled;
    otworzDokumenty([&](TDokumTbl *w) {
        w->RozliczBtn->click();
        // Read after click() returns, once the modal table has closed. Column 0 shows what is left
        // unsettled on invoice 500.
        unsettled = w->TransGrid->model()->index(0, 0).data().toString();
    }, [&] {
        onModal<TRozliczTbl>([&](TRozliczTbl *t) {
            buttons = t->PoprawBtn->isEnabled() || t->UsunBtn->isEnabled();
            // The buttons are off; a double click or the keyboard still asks.
            t->PoprawBtnClick();
            t->UsunBtnClick();
            t->ZamknijBtn->click();
        });
    });
    QVERIFY(!buttons);
    QCOMPARE(unsettled, QStringLiteral("500,00 EUR"));
    QCOMPARE(messages.lines(), (QStringList{QStringLiteral("Uwaga: Pozycja jest zaksięgowana - nie można jej modyfikować."),
                                            QStringLiteral("Uwaga: Pozycja jest zaksięgowana - nie można jej modyfikować.")}));
    // Neither direct call removed the posted row.
    QCOMPARE(fixture().one(QStringLiteral("SELECT COUNT(*) FROM ROZLICZ")), QStringLiteral("1"));
}

void TestRozliczTbl::rateFollowsPaymentDate()
{
    QStringList rates;
    // Snapshots the rate date, the rate and the PLN net. With 1000 EUR net, 4,05 gives 4 050,00
    // and 4,1 gives 4 100,00.
    auto kurs = [&rates](TRozliczFrm *d) {
        rates.append(d->EdDataKursu->text() + QLatin1Char('|') + d->EdKurs->text() + QLatin1Char('|') + d->EdNettoPLN->text());
    };
    otworzDokumenty([](TDokumTbl *w) { w->RozliczBtn->click(); }, [&] {
        onModal<TRozliczTbl>([](TRozliczTbl *t) {
            t->DopiszBtn->click();
            t->ZamknijBtn->click();
        });
        onModal<TRozliczFrm>([&](TRozliczFrm *d) {
            kurs(d);
            d->EdNrDokum->setText(QStringLiteral("WB 1"));
            wpisz(d->EdDataZaplaty, QStringLiteral("15-03-2024"));
            kurs(d); // the proposal follows the date
            // Once a rate is typed, the next date change still moves the rate date to 14-03 but
            // keeps 4,2.
            wpisz(d->EdKurs, QStringLiteral("4,2"));
            wpisz(d->EdDataZaplaty, QStringLiteral("18-03-2024"));
            kurs(d); // a typed rate stays
            // clear() runs no recalculation; only the check on saving reports the missing date.
            d->EdDataZaplaty->clear();
            d->ZapiszBtn->click(); // refused: no payment date
            // Set without editingFinished, so 4,2 stays and saving compares it with the 14-03
            // table, the last one before 18-03.
            d->EdDataZaplaty->setText(QStringLiteral("18-03-2024"));
            d->ZapiszBtn->click(); // the rate differs from the table: answered no
            // After the no, the dialog stays open; WstawKursBtn replaces 4,2 with the table rate.
            d->WstawKursBtn->click();
            // 25-03 is 11 days after the 14-03 table, while 18-03 was 4 days after it. The later
            // date gets a warning and empty rate fields instead of a proposal.
            wpisz(d->EdDataZaplaty, QStringLiteral("25-03-2024"));
            kurs(d); // the last table is 11 days older: nothing proposed, emptied
            wpisz(d->EdDataZaplaty, QStringLiteral("15-03-2024"));
            kurs(d);
            // Saved at 4,1 for 15-03, which equals the table, so no further question is asked, as
            // the three messages show.
            d->ZapiszBtn->click();
        });
        // The only queued answer, no, is taken by the rate question. The missing-date and
        // missing-rate messages are warnings and take no answer.
        messages.answerNext(false);
    });
    QCOMPARE(rates, (QStringList{QStringLiteral("29-02-2024|4,0500|4\u00a0050,00"), QStringLiteral("14-03-2024|4,1000|4\u00a0100,00"),
                                 QStringLiteral("14-03-2024|4,2000|4\u00a0200,00"), QStringLiteral("||"),
                                 QStringLiteral("14-03-2024|4,1000|4\u00a0100,00")}));
    QCOMPARE(messages.lines(),
             (QStringList{QStringLiteral("Uwaga: Data zapłaty nie podana."),
                          QStringLiteral("Potwierdzenie: Kurs NBP dla EUR z dnia 14-03-2024 r. jest inny niż podany.\r"
                                         "Kontynuować mimo to?"),
                          QStringLiteral("Uwaga: Brak aktualnego kursu NBP dla EUR: najnowszy kurs EUR w bazie sprzed dnia "
                                         "25-03-2024 r. jest z dnia 14-03-2024 r.\rNależy pobrać aktualne kursy walut "
                                         "(\u201ePobierz aktualne kursy walut\u201d w oknie głównym).")}));
    QCOMPARE(fixture().one(QStringLiteral("SELECT DATA_ROZL || '|' || DATA_KURS || '|' || KURS FROM ROZLICZ")),
             QStringLiteral("2024-03-15|2024-03-14|4.1000"));
}

void TestRozliczTbl::correctedInvoiceRateReachesItsSettlements()
{
    QString before, after;
    // Reads columns 5 and 6 of row 0; only column 5 is filled here. Before the change it holds 400
    // × (4,1 − 4) = 40; after the invoice's rate becomes 4,05 it holds 400 × (4,1 − 4,05) = 20.
    auto roznica = [](TRozliczTbl *t) {
        return t->RozliczGrid->model()->index(0, 5).data().toString() + QLatin1Char('|')
            + t->RozliczGrid->model()->index(0, 6).data().toString();
    };
    otworzDokumenty([](TDokumTbl *w) { w->RozliczBtn->click(); }, [&] {
        onModal<TRozliczTbl>([&](TRozliczTbl *t) {
            t->DopiszBtn->click();
            before = roznica(t);
            t->ZamknijBtn->click();
        });
        onModal<TRozliczFrm>([](TRozliczFrm *d) {
            d->EdNrDokum->setText(QStringLiteral("WB 1"));
            // No WstawKursBtn click: entering 15-03 through editingFinished proposes 4,1 itself,
            // so no rate question comes up.
            wpisz(d->EdDataZaplaty, QStringLiteral("15-03-2024"));
            wpisz(d->EdNetto, QStringLiteral("400"));
            wpisz(d->EdVat, QStringLiteral("92"));
            d->ZapiszBtn->click();
        });
    });
    // The invoice's rate corrected from 4 to 4,05, then its settlements opened again.
    otworzDokumenty([](TDokumTbl *w) {
        // Both clicks go to the workspace. The edit window is handled first and posts the new
        // rate, and the settlement table opened next already shows the recomputed difference.
        w->EditBtn->click();
        w->RozliczBtn->click();
    }, [&] {
        onModal<TDokumFrm>([](TDokumFrm *d) {
            wpisz(d->EdKursWAL, QStringLiteral("4,05"));
            d->PostBtn->click();
        });
        onModal<TRozliczTbl>([&](TRozliczTbl *t) {
            after = roznica(t);
            t->ZamknijBtn->click();
        });
    });
    QCOMPARE(before, QStringLiteral("40,00|"));
    QCOMPARE(after, QStringLiteral("20,00|"));
    // The PLN net stays 400 × 4,1 = 1640, while the differences follow the invoice's new rate: 20
    // net and 92 × 0,05 = 4,6 VAT.
    QCOMPARE(fixture().one(QStringLiteral("SELECT NETTO_PLN || '|' || NETTO_PLUS || '|' || VAT_PLUS FROM ROZLICZ")),
             QStringLiteral("1640.0000|20.0000|4.6000"));
    // No message at all: neither a rate question nor a warning came up.
    QVERIFY(messages.messages().isEmpty());
}

void TestRozliczTbl::fullySettledInvoiceTakesNoNewSettlement()
{
    // Each starts opposite to its expected value, so a handler that never runs fails the checks.
    bool afterPart = false, afterAll = true, afterDelete = false, reopened = true;
    otworzDokumenty([](TDokumTbl *w) { w->RozliczBtn->click(); }, [&] {
        onModal<TRozliczTbl>([&](TRozliczTbl *t) {
            t->DopiszBtn->click();
            // The first dialog settles 600 net, only a part, so adding stays enabled.
            afterPart = t->DopiszBtn->isEnabled();
            // The second dialog keeps the proposed remainder, which settles the rest and turns
            // DopiszBtn off.
            t->DopiszBtn->click();
            afterAll = t->DopiszBtn->isEnabled();
            t->DopiszBtnClick(); // the keyboard's way: told, no dialog
            // Deleting the second settlement reopens a remainder and re-enables adding; the third
            // dialog then settles it again.
            t->RozliczGrid->selectRow(1);
            t->UsunBtn->click();
            afterDelete = t->DopiszBtn->isEnabled();
            t->DopiszBtn->click();
            t->ZamknijBtn->click();
        });
        // One handler for each dialog that actually opens, since the direct DopiszBtnClick opens
        // none. An empty string keeps the proposed net, which is the remainder.
        for (const char *netto : {"600", "", ""})
            onModal<TRozliczFrm>([netto](TRozliczFrm *d) {
                // No payment date is typed, so the proposed 01-03 with its 29-02 rate is saved
                // without a question. That leaves the warning and the delete confirmation as the
                // only messages.
                d->EdNrDokum->setText(QStringLiteral("WB"));
                if (*netto)
                    wpisz(d->EdNetto, QLatin1String(netto));
                d->ZapiszBtn->click();
            });
        messages.answerNext(true);
    });
    // Opened anew, so the disabled DopiszBtn comes from the stored amounts and not from the
    // earlier window.
    otworzDokumenty([](TDokumTbl *w) { w->RozliczBtn->click(); }, [&] {
        onModal<TRozliczTbl>([&](TRozliczTbl *t) {
            reopened = t->DopiszBtn->isEnabled();
            t->ZamknijBtn->click();
        });
    });
    QVERIFY(afterPart);
    QVERIFY(!afterAll);
    QVERIFY(afterDelete);
    QVERIFY(!reopened);
    QCOMPARE(messages.lines(), (QStringList{QStringLiteral("Uwaga: Dokument jest rozliczony w całości."),
                                            QStringLiteral("Potwierdzenie: Usunąć zaznaczoną pozycję z wykazu?")}));
    // The settled amounts equal the invoice's full 1000 net and 230 VAT.
    QCOMPARE(fixture().one(QStringLiteral("SELECT NETTO_ROZL || '|' || VAT_ROZL FROM TRANS WHERE TRANS_ID = 500")),
             QStringLiteral("1000.0000|230.0000"));
}

void TestRozliczTbl::loanRepaidTwiceOneDeleted()
{
    QString caption, dialogCaption, header, difference;
    otworzDokumenty([](TDokumTbl *w) {
        // Switches the workspace to loans first, so RozliczBtn opens the loan settlement table for
        // loan 600.
        w->TransBtn[toKredyt]->click();
        w->RozliczBtn->click();
    }, [&] {
        onModal<TRozlKredytTbl>([&](TRozlKredytTbl *t) {
            caption = t->windowTitle();
            // Two repayments are added: SP 1, 500 at 4,2, and SP 2, 700 at 3,9. Row 0 is SP 1,
            // whose difference is 500 × (4,2 − 4) = 100.
            t->DopiszBtn->click();
            t->DopiszBtn->click();
            t->RozlKredytGrid->selectRow(0);
            difference = t->RozlKredytGrid->model()->index(0, 5).data().toString();
            t->RozlKredytGrid->selectRow(1);
            // Deleting SP 2 leaves 500 of 1000 repaid. The loan header has no VAT row, hence the
            // empty third part.
            t->UsunBtn->click();
            header = pozostalo(t->Naglowek);
            t->ZamknijBtn->click();
        });
        onModal<TRozlKredytFrm>([&](TRozlKredytFrm *d) {
            dialogCaption = d->windowTitle();
            QCOMPARE(d->EdBank->text(), QStringLiteral("Bank Śląski"));
            d->EdNrDokum->setText(QStringLiteral("SP 1"));
            d->EdDataDokum->setText(QStringLiteral("15-03-2024"));
            wpisz(d->EdKwota, QStringLiteral("500"));
            wpisz(d->EdKurs, QStringLiteral("4,2"));
            // 500 × 4,2 = 2 100,00, recalculated because wpisz emitted editingFinished.
            QCOMPARE(d->EdKwotaPLN->text(), QStringLiteral("2\u00a0100,00"));
            d->ZapiszBtn->click();
        });
        onModal<TRozlKredytFrm>([](TRozlKredytFrm *d) {
            d->EdNrDokum->setText(QStringLiteral("SP 2"));
            wpisz(d->EdKwota, QStringLiteral("700"));
            wpisz(d->EdKurs, QStringLiteral("3,9"));
            d->ZapiszBtn->click();
        });
        // Three yes answers: the two rate questions, then the delete confirmation.
        for (int i = 0; i < 3; ++i)
            messages.answerNext(true);
    });
    // Both rates differ from the last table before the repayment: asked as the invoice dialog asks.
    const QString inny = QStringLiteral("Potwierdzenie: Kurs NBP dla EUR z dnia 14-03-2024 r. jest inny niż podany.\r"
                                        "Kontynuować mimo to?");
    QCOMPARE(messages.lines(), (QStringList{inny, inny, QStringLiteral("Potwierdzenie: Usunąć zaznaczoną pozycję z wykazu?")}));
    QCOMPARE(caption, QStringLiteral("Rozliczanie kredytu walutowego"));
    QCOMPARE(dialogCaption, QStringLiteral("Spłata kredytu - Nowy wpis"));
    QCOMPARE(difference, QStringLiteral("100,00"));
    QCOMPARE(header, QStringLiteral("500,00 EUR|500,00 EUR|"));
    QCOMPARE(fixture().one(QStringLiteral("SELECT NETTO_ROZL FROM TRANS WHERE TRANS_ID = 600")), QStringLiteral("500.0000"));
    // Unlike the sale's settlement, the loan's unused minus side is stored as 0 rather than NULL.
    QCOMPARE(fixture().one(QStringLiteral("SELECT NR_DOKUM || '|' || NETTO_PLUS || '|' || NETTO_MINUS FROM ROZLICZ")),
             QStringLiteral("SP 1|100.0000|0.0000"));
}

int main(int argc, char *argv[])
{
    // Constructed before the test object so the program's widgets have their application. qExec
    // then runs each slot between init and cleanup.
    DyferonApplication app(argc, argv);
    TestRozliczTbl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rozlicztbl.moc"
