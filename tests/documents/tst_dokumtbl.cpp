/*
 * GUI tests of the documents workspace `TDokumTbl` and the dialogs it opens, run offscreen against
 * a real database. `init` builds a `ProgramFixture` with three companies, their currency accounts
 * and EUR/USD rates of 06-03-2020, then starts a `DyferonProgram`, answers its login dialog and
 * makes company 11 current. Each test goes through `otworz`, which queues a handler for the
 * workspace and then the handlers for the dialogs its action opens, and then clicks the main
 * window's documents button; the handlers run in that order as each modal window appears. Values
 * are captured into locals inside the handlers and compared after the workspace has closed.
 * `messages` records every prompt and supplies the queued answers.
 */
#include "app/windows/DyferonProgram.h"
#include "app/windows/TLoginFrm.h"
#include "app/windows/TMainFrm.h"
#include "app/windows/TOkna.h"
#include "core/TGlobal.h"
#include "core/UserSettings.h"
#include "core/gui/DataEdit.h"
#include "core/gui/DyferonApplication.h"
#include "core/gui/KwotaEdit.h"
#include "db/gui/DatasetGrid.h"
#include "documents/windows/TDokumFrm.h"
#include "documents/windows/TDokumTbl.h"
#include "documents/windows/TKredytFrm.h"
#include "documents/windows/TTransBankFrm.h"
#include "documents/windows/TWyborWalutyFrm.h"
#include "support/GuiTestCase.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <memory>

using namespace core;
using namespace app;
using namespace documents;

namespace {

// Sets the text and then emits `editingFinished` by hand, because `setText` alone does not emit
// it. This lets the field's own handlers (reformatting, recomputing the PLN amounts) run as if the
// user had left the field.
void wpisz(QLineEdit *e, const QString &tekst)
{
    e->setText(tekst);
    emit e->editingFinished();
}

} // namespace

// The documents workspace and its dialogs on a real database, offscreen.
class TestDokumTbl : public GuiTestCase
{
    Q_OBJECT

private slots:
    // Runs before every test, so each test starts from the same database, settings and global
    // state.
    void init();
    void cleanup();
    void buttonsAndColumnsFollowKind_data();
    void buttonsAndColumnsFollowKind();
    void kindStaysWhenReopenedAndLoanColumns();
    void currencyChoice_data();
    void currencyChoice();
    void saleAddedCorrectedDeleted();
    void deleteRefusedWhileSettlementPosted();
    void sameInvoiceTwiceAsked();
    void noProposalFromOldTable();
    void bankOperationsWithTheirRules();
    void loanSavedAndFoundAtOnce();
    void monthOfDifferencesAndDetailPanel();
    void hiddenColumnRestoredWide();

private:
    // Opens the workspace from the main window and runs the action in it; the
    // dialogs the action opens are queued with `dalej` first.
    void otworz(const std::function<void(TDokumTbl *)> &akcja, const std::function<void()> &dalej = {});
    TDokumTbl &okno() { return *m_program->Okna().DokumTbl; }

    // Owns the database and the configuration directory that the program is started from.
    std::unique_ptr<ProgramFixture> m_fixture;
    // The running program; it is recreated inside `hiddenColumnRestoredWide` to simulate a new
    // start.
    std::unique_ptr<DyferonProgram> m_program;
};

void TestDokumTbl::init()
{
    // A fresh fixture per test, so rows written by one test never reach another.
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    m_fixture->addCompany(12, QStringLiteral("Ćma"));
    m_fixture->addCompany(13, QStringLiteral("Zeta"));
    // Company 11 gets two currency accounts (USD, EUR), company 12 gets one and company 13 none;
    // `currencyChoice` relies on exactly this split. The two KURSY rows dated 06-03-2020 are the
    // only rates, and most rate proposals below trace back to them.
    for (const char *s : {"INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (11, 'USD')",
                          "INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (11, 'EUR')",
                          "INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (12, 'USD')",
                          "INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2020-03-05', 'a046z200305')",
                          "INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2020-03-06', 'a047z200306')",
                          "INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (1, '2020-03-06', 'EUR', 1, 4.3215)",
                          "INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (2, '2020-03-06', 'USD', 1, 3.8501)"})
        m_fixture->exec(QString::fromUtf8(s));
    // Empties the queued dialog handlers and the stored settings, so nothing queued or saved by
    // the previous test is picked up here.
    clearExpectations();
    clearSettings();
    // `AktOperacja` and `Global` live outside the program object, so they are put back to sales,
    // no company and the current year and month before each new program starts.
    AktOperacja = toSprzedaz;
    Global.ZerujFirma();
    Global.UstawAktRokMies();
    // The login handler is queued before `Zaloguj` because the login window is modal and must be
    // answered while `Zaloguj` is still waiting on it.
    m_program = std::make_unique<DyferonProgram>();
    QVERIFY(m_program->Start(m_fixture->configDirectory()));
    onModal<TLoginFrm>([](TLoginFrm *login) {
        login->EdOperator->setText(QStringLiteral("KIEROWNIKPLUS"));
        login->EdHaslo->setText(ProgramFixture::AdminPassword);
        login->OkBtn->click();
    });
    QVERIFY(m_program->Zaloguj());
    // Company 11 has both EUR and USD, so every insert below first shows the currency list, with
    // EUR in row 0.
    m_program->Okna().UstawBiezacaFirme(11, QStringLiteral("Dąb"));
}

// The program is destroyed before the fixture whose database and configuration directory it was
// started from.
void TestDokumTbl::cleanup()
{
    m_program.reset();
    m_fixture.reset();
}

// The workspace handler is queued first and the `dalej` handlers after it, which matches the order
// in which the windows open: the workspace, then the dialogs its action opens. The action runs
// while the workspace is modal, and `CloseBtn` ends it so that the `DokumBtn` click can return.
void TestDokumTbl::otworz(const std::function<void(TDokumTbl *)> &akcja, const std::function<void()> &dalej)
{
    onModal<TDokumTbl>([akcja](TDokumTbl *w) {
        akcja(w);
        w->CloseBtn->click();
    });
    // Queued after the workspace handler, so these handlers run inside the action, one for each
    // dialog it opens.
    if (dalej)
        dalej();
    m_program->MainFrm().DokumBtn->click();
    // Both checks make every opening strict: no dialog may appear without a handler, and every
    // queued handler must actually have been used.
    QVERIFY(unexpectedDialogs().isEmpty());
    QVERIFY(!actionsLeft());
}

// `buttons` holds one digit per control, in the order named in its column comment, with 1 meaning
// enabled. For example, commission gives "111011": Rozlicz is disabled while the others are on.
// `columns` joins whether column 0 is shown, the titles of columns 1, 4 and 7, and whether column
// 6 is shown.
void TestDokumTbl::buttonsAndColumnsFollowKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withRow");
    QTest::addColumn<QString>("buttons"); // Dopisz Popraw Usuń Rozlicz Podsumowanie Przeliczenie
    QTest::addColumn<QString>("columns"); // col 0 shown, titles of 1, 4, 7, col 6 shown
    // With no row in the grid only Dopisz is enabled, so the sales kind gives "100000" instead of
    // "111111".
    QTest::newRow("sales, empty") << int(toSprzedaz) << false << "100000" << "1|Kontrahent|Kwota netto|Netto PLN|1";
    QTest::newRow("sales") << int(toSprzedaz) << true << "111111" << "1|Kontrahent|Kwota netto|Netto PLN|1";
    QTest::newRow("purchases") << int(toZakupy) << true << "111111" << "1|Kontrahent|Kwota netto|Netto PLN|1";
    QTest::newRow("commission: never settled here") << int(toProwizja) << true << "111011" << "0|Kontrahent|Kwota|Kwota PLN|1";
    QTest::newRow("withdrawals") << int(toWyplata) << true << "111011" << "0|Kontrahent|Kwota|Kwota PLN|1";
    QTest::newRow("loan interest") << int(toOdsetkiKR) << true << "111011" << "0|Kontrahent|Kwota|Kwota PLN|1";
    QTest::newRow("loans") << int(toKredyt) << true << "111111" << "1|Pożyczkodawca|Kwota netto|Netto PLN|0";
}

void TestDokumTbl::buttonsAndColumnsFollowKind()
{
    QFETCH(int, kind);
    QFETCH(bool, withRow);
    // Adds one row of this kind to company 11, using `KodOper[kind]` as its code, so that the
    // buttons which need a current row can become enabled.
    if (withRow)
        m_fixture->exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, KOD_WAL, NETTO_WAL, "
                                       "DATA_TRANS, KURS, PRZEL) VALUES (500, 11, 'X', '%1', 'EUR', 10, '2024-03-01', 4.3, 1)")
                            .arg(KodOper[kind]));
    QString buttons, columns, label;
    otworz([&](TDokumTbl *w) {
        w->TransBtn[kind]->click();
        label = w->TransLbl->text();
        // The five widgets are read in a fixed order, and the print action is read after them as
        // the sixth digit.
        for (QWidget *b : std::initializer_list<QWidget *>{w->InsertBtn, w->EditBtn, w->DeleteBtn, w->RozliczBtn, w->SumaMiesBtn})
            buttons += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        buttons += w->actDruk_Wylicz->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        // Each boolean is printed as 1 or 0, so the string can be compared directly with the data
        // column.
        columns = QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(!w->TransGrid->isColumnHidden(0))
                      .arg(w->TransGrid->title(1), w->TransGrid->title(4), w->TransGrid->title(7))
                      .arg(!w->TransGrid->isColumnHidden(6));
    });
    QTEST(buttons, "buttons");
    QTEST(columns, "columns");
    // Choosing a kind also sets its label and the global `AktOperacja`.
    QCOMPARE(label, OpisOper[kind]);
    QCOMPARE(AktOperacja, static_cast<TOperacja>(kind));
}

// Passing from commission straight to loan shows that a loan changes only columns 1 and 6: column
// 0 stays hidden and column 4 keeps "Kwota".
void TestDokumTbl::kindStaysWhenReopenedAndLoanColumns()
{
    QString titleAfterLoan;
    otworz([&](TDokumTbl *w) {
        w->TransBtn[toProwizja]->click();
        w->TransBtn[toKredyt]->click();
        // For a loan only columns 1 and 6 change.
        titleAfterLoan = QStringLiteral("%1|%2|%3").arg(!w->TransGrid->isColumnHidden(0)).arg(w->TransGrid->title(4),
                                                                                                w->TransGrid->title(1));
        // Index 4 is May, as the month caption "Maj 2023" in the second opening shows.
        w->MiesiacBtn[4]->click();
        w->EdRok->setValue(2023);
    });
    QCOMPARE(titleAfterLoan, QStringLiteral("0|Kwota|Pożyczkodawca"));
    // The second opening checks two things: switching to sales brings back the sales titles and
    // column 6, and the month and year chosen earlier are still set.
    QString state;
    otworz([&](TDokumTbl *w) {
        w->TransBtn[toSprzedaz]->click();
        state = QStringLiteral("%1|%2|%3").arg(w->TransGrid->title(1)).arg(!w->TransGrid->isColumnHidden(6))
                    .arg(w->MiesiacGrupa->title());
        // The workspace is left on loan, so the third opening can check that the kind itself is
        // remembered.
        w->TransBtn[toKredyt]->click();
    });
    QCOMPARE(state, QStringLiteral("Kontrahent|1|Miesiąc rozliczeniowy: Maj 2023"));
    // Kind, month and year survive closing and opening again.
    otworz([&](TDokumTbl *w) {
        // After the third opening the loan kind reads as 6, with May still checked and year 2023.
        state = QStringLiteral("%1|%2|%3").arg(w->WyznAktOperacja()).arg(w->MiesiacBtn[4]->isChecked()).arg(w->EdRok->value());
    });
    QCOMPARE(state, QStringLiteral("6|1|2023"));
}

// Company 11 has two currencies, so the list is shown with the first one selected. Company 12 has
// one, so it is returned without any dialog. Company 13 has none, so only the warning appears and
// the currency stays empty.
void TestDokumTbl::currencyChoice_data()
{
    QTest::addColumn<int>("firma");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("currency");
    QTest::newRow("several: the list, the first selected") << 11 << QStringList{" EUR - euro", " USD - dolar amerykański"}
                                                            << "" << "EUR";
    QTest::newRow("one: no dialog") << 12 << QStringList{} << "" << "USD";
    QTest::newRow("none: the message") << 13 << QStringList{}
                                       << "Uwaga: Nie określono waluty, w której firma wykonuje transakcje.\r"
                                          "W parametrach firmy należy dokonać odpowiednich ustawień."
                                       << "";
}

void TestDokumTbl::currencyChoice()
{
    QFETCH(int, firma);
    QFETCH(QStringList, lines);
    QFETCH(QString, message);
    QFETCH(QString, currency);
    // `Execute` is called directly on the program's own currency window, without opening the
    // workspace. It returns true exactly when a currency was chosen.
    TWyborWalutyFrm &wybor = *m_program->Okna().WyborWalutyFrm;
    QStringList shown;
    int selected = -1;
    // A handler is queued only when a list is expected. If the window appeared anyway,
    // `unexpectedDialogs` at the end would catch it.
    if (!lines.isEmpty())
        onModal<TWyborWalutyFrm>([&](TWyborWalutyFrm *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Wybór waluty transakcji"));
            for (int i = 0; i < d->ListaWalut->count(); ++i)
                shown.append(d->ListaWalut->item(i)->text());
            selected = d->ListaWalut->currentRow();
            d->WybierzBtn->click();
        });
    // Company 12 shows that a single currency is returned by `Execute` without any modal window.
    QCOMPARE(wybor.Execute(firma), !currency.isEmpty());
    QCOMPARE(wybor.KodWAL(), currency);
    QCOMPARE(shown, lines);
    if (!lines.isEmpty())
        QCOMPARE(selected, 0);
    QCOMPARE(messages.lines().join(QLatin1Char('\n')), message);
    QVERIFY(unexpectedDialogs().isEmpty());
}

// The sale is entered on 09-03-2020 and gets the newest earlier rate, EUR 4,3215 of 06-03-2020.
// Worked out: net 1234,56 × 4,3215 = 5335,15, VAT 283,95 × 4,3215 = 1227,09, gross 6562,24.
// NETTO_ROZL starts at 0.
void TestDokumTbl::saleAddedCorrectedDeleted()
{
    // Added with the proposed rate.
    QString caption, rateGroup;
    otworz([&](TDokumTbl *w) { w->InsertBtn->click(); }, [&] {
        onModal<TWyborWalutyFrm>([](TWyborWalutyFrm *d) { d->WybierzBtn->click(); });
        onModal<TDokumFrm>([&](TDokumFrm *d) {
            caption = d->windowTitle();
            d->EdKontrahent->setCurrentText(QStringLiteral("O'Neil Żuraw"));
            d->EdNrDokum->setText(QStringLiteral("FV 1/2020"));
            d->EdDataDokum->setText(QStringLiteral("09-03-2020"));
            // The net amount uses a space and a comma, while the VAT amount uses a dot; both forms
            // must be accepted.
            wpisz(d->EdNettoWAL, QStringLiteral("1 234,56"));
            wpisz(d->EdVatWAL, QStringLiteral("283.95"));
            d->WstawKursBtn->click();
            rateGroup = d->EdDataKursu->text() + QLatin1Char('|') + d->EdKursWAL->text() + QLatin1Char('|')
                + d->EdBruttoPLN->text();
            d->PostBtn->click();
        });
    });
    QCOMPARE(caption, QStringLiteral("Nowy dokument - sprzedaż"));
    // The gross amount is shown with a non-breaking space as the thousands separator.
    QCOMPARE(rateGroup, QStringLiteral("06-03-2020|4,3215|6\u00a0562,24"));
    QVERIFY(messages.messages().isEmpty());
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT TRIM(KONTRAHENT) || '|' || NR_DOKUM || '|' || NETTO_WAL || '|' || VAT_WAL || "
                                           "'|' || NETTO_PLN || '|' || VAT_PLN || '|' || DATA_KURS || '|' || NETTO_ROZL "
                                           "FROM TRANS WHERE KOD_OPER = 'S' AND FIRMA_ID = 11")),
             QStringLiteral("O'Neil Żuraw|FV 1/2020                               |1234.5600|283.9500|5335.1500|1227.0900|"
                            "2020-03-06|0.0000"));
    // The id of the single row, used below to link the three settlements to it.
    const QString id = m_fixture->one(QStringLiteral("SELECT TRANS_ID FROM TRANS"));

    // Corrected: the stored amounts are recomputed, the typed rate confirmed.
    otworz([&](TDokumTbl *w) {
        QCOMPARE(w->TransGrid->model()->rowCount(), 1);
        w->EditBtn->click();
    }, [&] {
        // The rate typed in the correction differs from the NBP rate, so a confirmation comes; its
        // answer Yes is queued before the dialog opens.
        messages.answerNext(true);
        onModal<TDokumFrm>([&](TDokumFrm *d) {
            caption = d->windowTitle();
            QCOMPARE(d->EdNettoWAL->text(), QStringLiteral("1\u00a0234,56"));
            // Clearing VAT stores NULL. The net in PLN is recomputed with the new rate: 1234,56 ×
            // 4,33 = 5345,64.
            wpisz(d->EdVatWAL, QString());
            wpisz(d->EdKursWAL, QStringLiteral("4,33"));
            d->PostBtn->click();
        });
    });
    QCOMPARE(caption, QStringLiteral("Poprawa"));
    QCOMPARE(messages.lines(), QStringList{QStringLiteral("Potwierdzenie: Kurs NBP dla EUR z dnia 06-03-2020 r. jest inny niż "
                                                          "podany.\rKontynuować mimo to?")});
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT KURS || '|' || COALESCE(VAT_WAL, 'NULL') || '|' || NETTO_PLN FROM TRANS")),
             QStringLiteral("4.3300|NULL|5345.6400"));

    // Deleted with its three settlements.
    for (int i = 0; i < 3; ++i)
        m_fixture->exec(QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, DATA_ROZL, KOD_OPER, KOD_WAL, "
                                       "NETTO_WAL, KURS, PRZEL, ZAKS) VALUES (%1, 11, %2, '2020-04-01', 'S', 'EUR', 100, 4.4, 1, 'N')")
                            .arg(900 + i)
                            .arg(id));
    // Earlier prompts are cleared, so `lines()` below holds only the deletion question.
    messages.clear();
    messages.answerNext(true);
    bool buttonsAfter = true;
    otworz([&](TDokumTbl *w) {
        w->DeleteBtn->click();
        // Read after the delete: once the grid is empty, Popraw, Usuń and Rozlicz must all be
        // disabled.
        buttonsAfter = w->EditBtn->isEnabled() || w->DeleteBtn->isEnabled() || w->RozliczBtn->isEnabled();
    });
    // The question names the settlements that go with it and defaults to No.
    QCOMPARE(messages.lines(), QStringList{QStringLiteral("Potwierdzenie: Usunąć zaznaczoną pozycję z wykazu?\rRazem z "
                                                          "dokumentem zostaną usunięte 3 rozliczenia.")});
    QCOMPARE(messages.messages().first().kind, MessageKind::ZgodaDefNO);
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT (SELECT COUNT(*) FROM TRANS) || '|' || (SELECT COUNT(*) FROM ROZLICZ) "
                                           "FROM RDB$DATABASE")),
             QStringLiteral("0|0"));
    QVERIFY(!buttonsAfter);
}

// One of the two settlements is posted (ZAKS 'T') and one is not. The refusal counts only the
// posted one, "(1)", and both settlements stay.
void TestDokumTbl::deleteRefusedWhileSettlementPosted()
{
    m_fixture->exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, "
                                   "DATA_TRANS, KURS, PRZEL, NETTO_ROZL) VALUES (500, 11, 'Kos', 'S', 'FV 9', 'EUR', 1000, "
                                   "'2020-03-02', 4.3, 1, 300)"));
    for (const char *zaks : {"T", "N"})
        m_fixture->exec(QStringLiteral("INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, DATA_ROZL, KOD_OPER, KOD_WAL, "
                                       "NETTO_WAL, KURS, PRZEL, ZAKS) VALUES (%1, 11, 500, '2020-03-09', 'S', 'EUR', 150, 4.4, "
                                       "1, '%2')")
                            .arg(zaks[0] == 'T' ? 900 : 901)
                            .arg(QLatin1String(zaks)));
    // No answer is queued, and the only line recorded is the warning: the deletion is refused
    // before any question is asked.
    otworz([](TDokumTbl *w) { w->DeleteBtn->click(); });
    // Refused at once: nothing asked, nothing deleted.
    QCOMPARE(messages.lines(),
             QStringList{QStringLiteral("Uwaga: Nie można usunąć dokumentu, który ma zaksięgowane rozliczenia (1).\rIch różnice "
                                        "kursowe są już zapisane w rozrachunkach; dokument można usunąć dopiero po cofnięciu "
                                        "księgowania.")});
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT (SELECT COUNT(*) FROM TRANS) || '|' || (SELECT COUNT(*) FROM ROZLICZ) "
                                           "FROM RDB$DATABASE")),
             QStringLiteral("1|2"));
}

// Queues the currency choice and the document dialog for one invoice. `[=]` copies the date and
// the expected visibility into the handler, because the handler runs only after `faktura` has
// returned.
void TestDokumTbl::sameInvoiceTwiceAsked()
{
    auto faktura = [this](const QString &data, bool zostajeOtwarty) {
        onModal<TWyborWalutyFrm>([](TWyborWalutyFrm *d) { d->WybierzBtn->click(); });
        onModal<TDokumFrm>([=](TDokumFrm *d) {
            d->EdKontrahent->setCurrentText(QStringLiteral("Kos"));
            d->EdNrDokum->setText(QStringLiteral("FV 7/2020"));
            d->EdDataDokum->setText(data);
            wpisz(d->EdNettoWAL, QStringLiteral("100"));
            d->WstawKursBtn->click();
            d->PostBtn->click();
            // The first invoice is saved and its dialog closes. The second has the same number and
            // contractor, is refused after the No answer, and stays open, so it is cancelled.
            QCOMPARE(d->isVisible(), zostajeOtwarty);
            if (d->isVisible())
                d->AnulujBtn->click();
        });
    };
    // Two inserts in one opening, each served by one `faktura` call in the same order.
    otworz([](TDokumTbl *w) {
        w->InsertBtn->click();
        w->InsertBtn->click();
    }, [&] {
        faktura(QStringLiteral("09-03-2020"), false);
        faktura(QStringLiteral("10-03-2020"), true);
        // No is the answer to the duplicate question, which names the date of the invoice already
        // stored.
        messages.answerNext(false);
    });
    QCOMPARE(messages.lines(), QStringList{QStringLiteral("Potwierdzenie: Dokument FV 7/2020 od Kos jest już w bazie z dnia "
                                                          "09-03-2020.\rDopisać mimo to?")});
    QCOMPARE(messages.messages().first().kind, MessageKind::ZgodaDefNO);
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT COUNT(*) FROM TRANS")), QStringLiteral("1"));
}

// The first insert is made under the sales kind, so it opens `TDokumFrm`. The second is made after
// switching to withdrawals, so it opens `TTransBankFrm`.
void TestDokumTbl::noProposalFromOldTable()
{
    // The newest table is of 06-03-2020: a week later it is still proposed,
    // a day more and the user is told to download the rates.
    QStringList rates;
    otworz([](TDokumTbl *w) {
        w->InsertBtn->click();
        w->TransBtn[toWyplata]->click();
        w->InsertBtn->click();
    }, [&] {
        onModal<TWyborWalutyFrm>([](TWyborWalutyFrm *d) { d->WybierzBtn->click(); });
        onModal<TDokumFrm>([&](TDokumFrm *d) {
            // A date years after the newest table: no rate is proposed, and the first warning
            // appears.
            d->EdDataDokum->setText(QStringLiteral("10-06-2025"));
            d->WstawKursBtn->click();
            rates.append(d->EdDataKursu->text() + QLatin1Char('|') + d->EdKursWAL->text());
            d->AnulujBtn->click();
        });
        onModal<TWyborWalutyFrm>([](TWyborWalutyFrm *d) { d->WybierzBtn->click(); });
        onModal<TTransBankFrm>([&](TTransBankFrm *d) {
            // The rate fields are cleared first, so the values read afterwards come only from
            // `WstawKursBtn`.
            d->EdDataKursu->clear();
            d->EdKursWAL->clear();
            // 14-03-2020 is eight days after the table and gets no rate. 13-03-2020 is seven days
            // after it and is still given 4,3215.
            d->EdDataDokum->setText(QStringLiteral("14-03-2020"));
            d->WstawKursBtn->click();
            rates.append(d->EdDataKursu->text() + QLatin1Char('|') + d->EdKursWAL->text());
            d->EdDataDokum->setText(QStringLiteral("13-03-2020"));
            d->WstawKursBtn->click();
            rates.append(d->EdDataKursu->text() + QLatin1Char('|') + d->EdKursWAL->text());
            d->AnulujBtn->click();
        });
    });
    // Only the two refused dates produce warnings; the accepted date adds no line.
    QCOMPARE(rates, (QStringList{QStringLiteral("|"), QStringLiteral("|"), QStringLiteral("06-03-2020|4,3215")}));
    const QString pobierz = QStringLiteral("\rNależy pobrać aktualne kursy walut (\u201ePobierz aktualne kursy walut\u201d w "
                                           "oknie głównym).");
    QCOMPARE(messages.lines(),
             (QStringList{QStringLiteral("Uwaga: Brak aktualnego kursu NBP dla EUR: najnowszy kurs EUR w bazie sprzed dnia "
                                         "10-06-2025 r. jest z dnia 06-03-2020 r.") + pobierz,
                          QStringLiteral("Uwaga: Brak aktualnego kursu NBP dla EUR: najnowszy kurs EUR w bazie sprzed dnia "
                                         "14-03-2020 r. jest z dnia 06-03-2020 r.") + pobierz}));
}

// A withdrawal shows the "exclude from differences" box. A negative amount is refused with a
// warning. With the rate date empty, the confirmation prints an empty date, and Yes saves the row.
void TestDokumTbl::bankOperationsWithTheirRules()
{
    // A withdrawal excluded from differences, without a rate day: asked and saved.
    QString caption;
    bool boxShown = false;
    otworz([&](TDokumTbl *w) {
        w->TransBtn[toWyplata]->click();
        w->InsertBtn->click();
    }, [&] {
        onModal<TWyborWalutyFrm>([](TWyborWalutyFrm *d) { d->WybierzBtn->click(); });
        messages.answerNext(true);
        onModal<TTransBankFrm>([&](TTransBankFrm *d) {
            caption = d->windowTitle();
            boxShown = d->EdNieLiczRozn->isVisible();
            d->EdDataDokum->setText(QStringLiteral("09-03-2020"));
            d->EdDataKursu->clear();
            // Rejected on `PostBtn` with the negative-amount warning, and the dialog stays open
            // for the next input.
            wpisz(d->EdNettoWAL, QStringLiteral("-5"));
            d->PostBtn->click(); // refused: negative
            wpisz(d->EdNettoWAL, QStringLiteral("12,50"));
            wpisz(d->EdKursWAL, QStringLiteral("4,3215"));
            d->EdNieLiczRozn->setChecked(true);
            d->PostBtn->click();
        });
    });
    QCOMPARE(caption, QStringLiteral("Nowy dokument - Wypłata"));
    QVERIFY(boxShown);
    QCOMPARE(messages.lines(),
             (QStringList{QStringLiteral("Uwaga: Kwota transakcji walutowej jest ujemna."),
                          QStringLiteral("Potwierdzenie: Kurs NBP dla EUR z dnia  r. jest inny niż podany.\rKontynuować mimo to?")}));
    // 12,50 × 4,3215 = 54,02. The box is stored as 'T'. For this withdrawal both DATA_KURS and
    // NETTO_ROZL stay NULL, whereas the sale above stored 0 as NETTO_ROZL.
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT NETTO_PLN || '|' || NIE_LICZ_ROZN || '|' || COALESCE(DATA_KURS, 'NULL') || "
                                           "'|' || COALESCE(NETTO_ROZL, 'NULL') FROM TRANS WHERE KOD_OPER = '-'")),
             QStringLiteral("54.0200|T|NULL|NULL"));

    // A commission right after it starts with its dates, the amount empty, no box.
    QString carried;
    // Opened right after the withdrawal: the commission dialog gets the document date 09-03-2020
    // from it, while the rate date and the amount start empty and the box is hidden.
    otworz([&](TDokumTbl *w) {
        w->TransBtn[toProwizja]->click();
        w->InsertBtn->click();
    }, [&] {
        onModal<TWyborWalutyFrm>([](TWyborWalutyFrm *d) { d->WybierzBtn->click(); });
        onModal<TTransBankFrm>([&](TTransBankFrm *d) {
            caption = d->windowTitle();
            carried = d->EdDataDokum->text() + QLatin1Char('|') + d->EdDataKursu->text() + QLatin1Char('|')
                + d->EdNettoWAL->text() + QLatin1Char('|') + QString::number(d->EdNieLiczRozn->isVisible());
            d->AnulujBtn->click();
        });
    });
    QCOMPARE(caption, QStringLiteral("Nowy dokument - Prowizja"));
    QCOMPARE(carried, QStringLiteral("09-03-2020|||0"));
}

// The loan is inserted, and inside the same action the grid already holds it, so the insert is
// visible before the workspace closes.
void TestDokumTbl::loanSavedAndFoundAtOnce()
{
    QString caption, pln;
    otworz([&](TDokumTbl *w) {
        w->TransBtn[toKredyt]->click();
        w->InsertBtn->click();
        QCOMPARE(w->TransGrid->model()->rowCount(), 1);
    }, [&] {
        onModal<TWyborWalutyFrm>([](TWyborWalutyFrm *d) {
            // Row 1 of company 11's list is USD, since EUR is in row 0.
            d->ListaWalut->setCurrentRow(1);
            d->WybierzBtn->click();
        });
        onModal<TKredytFrm>([&](TKredytFrm *d) {
            caption = d->windowTitle();
            d->EdKontrahent->setCurrentText(QStringLiteral("Bank Śląski"));
            d->EdDataDokum->setText(QStringLiteral("02-01-2024"));
            wpisz(d->EdKwotaWAL, QStringLiteral("50 000"));
            wpisz(d->EdKursWAL, QStringLiteral("4,1234"));
            // Read after the rate was entered: 50 000 × 4,1234 = 206 170,00.
            pln = d->EdKwotaPLN->text();
            d->PostBtn->click();
        });
    });
    QCOMPARE(caption, QStringLiteral("Nowy kredyt"));
    QCOMPARE(pln, QStringLiteral("206\u00a0170,00"));
    // Committed before the dialog closed: another connection sees it.
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT KOD_WAL || '|' || NETTO_PLN FROM TRANS WHERE KOD_OPER = 'K'")),
             QStringLiteral("USD|206170.0000"));
}

// Two RR entries are added. The purchase has DATA_TRANS_B in February 2024 with a minus of 12,50.
// The sale has DATA_TRANS_B on 2024-03-01. Choosing February leaves only the purchase.
void TestDokumTbl::monthOfDifferencesAndDetailPanel()
{
    m_fixture->exec(QStringLiteral("INSERT INTO RR (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KONTRAHENT, KOD_OPER, KOD_WAL, NETTO_WAL, "
                                   "DATA_TRANS_A, DATA_TRANS_B, KURS_A, KURS_B, NETTO_PLN_A, NETTO_PLN_B, NETTO_MINUS) "
                                   "VALUES (600, 11, 1, 'Kos', 'Z', 'EUR', 100, '2024-01-10', '2024-02-29', 4.3, 4.425, 430, "
                                   "442.5, 12.5)"));
    m_fixture->exec(QStringLiteral("INSERT INTO RR (WPIS_ID, FIRMA_ID, ORG_DOC_ID, KOD_OPER, KOD_WAL, NETTO_WAL, DATA_TRANS_A, "
                                   "DATA_TRANS_B, KURS_A, KURS_B, NETTO_PLUS) VALUES (601, 11, 1, 'S', 'EUR', 1, '2024-01-10', "
                                   "'2024-03-01', 4.3, 4.4, 0.1)"));
    QString caption, heading, difference, empty;
    int rows = -1;
    bool rrPrintout = true, spPrintout = true;
    otworz([&](TDokumTbl *w) {
        // Switches the workspace to its second tab, then picks year 2024 and month index 1, which
        // is February.
        w->Zakladki->setCurrentIndex(1);
        w->EdRok->setValue(2024);
        w->MiesiacBtn[1]->click();
        caption = w->MiesiacGrupa->title();
        rows = w->RRGrid->model()->rowCount();
        heading = w->rr_Waluta->text();
        // The detail panel shows the minus of the only row as -12,50.
        difference = w->rrKomorki[5]->text();
        rrPrintout = w->actDruk_RR_Og->isEnabled() && w->actDruk_RR_Det->isEnabled();
        spPrintout = w->actDruk_SP_Og->isEnabled();
        // The SP panel has no rows, so its heading stays the plain "Kwota", its first cell is
        // empty, and its printout is disabled.
        empty = w->sp_Waluta->text() + QLatin1Char('|') + w->spKomorki[0]->text();
        // Only the chosen month button is drawn in bold.
        QVERIFY(w->MiesiacBtn[1]->font().bold());
        QVERIFY(!w->MiesiacBtn[0]->font().bold());
    });
    QCOMPARE(caption, QStringLiteral("Miesiąc rozliczeniowy: Luty 2024"));
    QCOMPARE(rows, 1);
    QCOMPARE(heading, QStringLiteral("Kwota EUR"));
    QCOMPARE(difference, QStringLiteral("-12,50"));
    QVERIFY(rrPrintout);
    QVERIFY(!spPrintout);
    QCOMPARE(empty, QStringLiteral("Kwota|"));
    // The chosen year and month are also stored in `Global`.
    QCOMPARE(Global.aktRok(), 2024);
    QCOMPARE(Global.aktMies(), 2);
}

// Column 0 is hidden for commissions, so it is saved narrow when the program closes; a new start
// under sales must show it at full width again.
void TestDokumTbl::hiddenColumnRestoredWide()
{
    // Closed with a bank kind: the unsettled column was hidden and stored narrow.
    otworz([](TDokumTbl *w) { w->TransBtn[toProwizja]->click(); });
    // Destroying the program is what stores the column widths read below.
    m_program.reset();
    // `AktOperacja` is global, so without this reset the new program would start on commission
    // again.
    AktOperacja = toSprzedaz; // as at a new start
    // The 9 × 77 list is the default; a first width of 5 shows that a narrow stored width was
    // actually saved.
    QCOMPARE(LoadGridColWidths(QStringLiteral("TransGrid"), QList<int>(9, 77)).first(), 5);
    m_program = std::make_unique<DyferonProgram>();
    QVERIFY(m_program->Start(m_fixture->configDirectory()));
    // After `Start` the workspace window already exists, and column 0 comes back at 140 instead of
    // the stored 5.
    QCOMPARE(okno().TransGrid->columnWidth(0), 140);
}

// The program's own application object is created before `qExec` runs the test slots, because the
// windows under test need it.
int main(int argc, char *argv[])
{
    DyferonApplication app(argc, argv);
    TestDokumTbl test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dokumtbl.moc"
