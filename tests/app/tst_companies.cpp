/*
 * Drives the whole program through its windows to check the company list and the company dialog.
 * Each test gets a fresh fixture database with three companies and a started program, then logs
 * in. It registers with onModal the handlers for the dialogs it expects, in the order they will
 * open, before the one click that opens the company list. Answers to questions are queued with
 * messages.answerNext in the order the questions come. Results are then checked in the database,
 * the recorded messages and the main window, and most tests end by checking that no dialog opened
 * without a handler.
 */
#include "app/logic/FirmyLogika.h"
#include "app/windows/DyferonProgram.h"
#include "app/windows/TFirmaFrm.h"
#include "app/windows/TFirmyTbl.h"
#include "app/windows/TLoginFrm.h"
#include "app/windows/TMainFrm.h"
#include "app/windows/TOkna.h"
#include "core/gui/DyferonApplication.h"
#include "core/TGlobal.h"
#include "core/Waluta.h"
#include "db/gui/DatasetGrid.h"
#include "db/Tdm.h"
#include "support/GuiTestCase.h"
#include "support/ProgramFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace core;
using namespace db;
using namespace app;

// Each test runs against its own fixture and program, made in init and dropped in cleanup, so no
// database rows or window state pass from one test to the next.
class TestCompanies : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void companyDialogThroughList();
    void editShowsStoredAccountsAfterStart();
    void removingAccounts_data();
    void removingAccounts();
    void taxNumberInCompanyDialog();
    void deletingAsksTwice_data();
    void deletingAsksTwice();
    void deletingCurrentCompanyPicksFirstByName();
    void deletingLastCompanyLeavesNone();

private:
    void login();
    // The codes ticked in the company dialog.
    static QStringList ticked(const TFirmaFrm *d);

    // Reset after m_program in cleanup, so the program is gone before the database and
    // configuration directory it was started on.
    std::unique_ptr<ProgramFixture> m_fixture;
    std::unique_ptr<DyferonProgram> m_program;
};

void TestCompanies::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    // Ids and names are in different orders: by name the list reads Ćma, Dąb, Zeta, which is why
    // the tests select row 1 for Dąb, row 0 for Ćma and row 2 for Zeta.
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    m_fixture->addCompany(12, QStringLiteral("Ćma"));
    m_fixture->addCompany(13, QStringLiteral("Zeta"));
    // Queued dialog handlers, stored settings and the global current company are cleared before
    // Start, so nothing an earlier test left behind carries into this start.
    clearExpectations();
    clearSettings();
    Global.ZerujFirma();
    m_program = std::make_unique<DyferonProgram>();
    // A failed Start fails the test here, before any window is driven.
    QVERIFY(m_program->Start(m_fixture->configDirectory()));
}

void TestCompanies::cleanup()
{
    m_program.reset();
    m_fixture.reset();
}

void TestCompanies::login()
{
    // Registered before Zaloguj, which opens the login dialog modally; the handler types the
    // operator name and the fixture's administrator password and presses OK.
    onModal<TLoginFrm>([](TLoginFrm *login) {
        login->EdOperator->setText(QStringLiteral("KIEROWNIKPLUS"));
        login->EdHaslo->setText(ProgramFixture::AdminPassword);
        login->OkBtn->click();
    });
    QVERIFY(m_program->Zaloguj());
}

void TestCompanies::companyDialogThroughList()
{
    login();
    // Values are gathered inside the handlers and compared after the main click, because a failing
    // QCOMPARE inside a lambda only returns from that lambda.
    QStringList items;
    onModal<TFirmyTbl>([](TFirmyTbl *list) {
        QCOMPARE(list->windowTitle(), QStringLiteral("Firmy"));
        // Dopisz opens the new-company dialog modally, so that dialog is handled by the next
        // onModal before Zamknij runs.
        list->DopiszBtn->click();
        list->ZamknijBtn->click();
    });
    onModal<TFirmaFrm>([&](TFirmaFrm *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Nowa firma"));
        for (int i = 0; i < d->ListaWAL->count(); ++i)
            items.append(d->ListaWAL->item(i)->text());
        d->EdNazwa->setText(QStringLiteral("Łąka"));
        // Rows of ListaWAL follow the TWaluta order, so twCZK addresses the CZK row; ticking it
        // makes CZK the new company's only account.
        d->ListaWAL->item(twCZK)->setCheckState(Qt::Checked);
        d->ZapiszBtn->click();
    });
    // The one click that sets the script going: the company list opens, and each registered
    // handler runs as its dialog appears.
    m_program->MainFrm().FirmaBtn->click();
    // 28 currency rows, starting with EUR; the row at twCHE is the Swiss franc, coded CHF.
    QCOMPARE(items.size(), 28);
    QCOMPARE(items.first(), QStringLiteral("EUR - euro"));
    QCOMPARE(items.at(twCHE), QStringLiteral("CHF - frank szwajcarski"));
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT R.KOD_WAL FROM RACH_WAL R JOIN FIRMY F ON F.FIRMA_ID = R.FIRMA_ID "
                                           "WHERE F.NAZWA = 'Łąka'")),
             QStringLiteral("CZK"));
    QVERIFY(unexpectedDialogs().isEmpty());
}

QStringList TestCompanies::ticked(const TFirmaFrm *d)
{
    // Relies on the rows of ListaWAL being in the same order as KodWaluty, so row i maps to code
    // i.
    QStringList codes;
    for (int i = 0; i < d->ListaWAL->count(); ++i)
        if (d->ListaWAL->item(i)->checkState() == Qt::Checked)
            codes.append(KodWaluty[i]);
    return codes;
}

void TestCompanies::editShowsStoredAccountsAfterStart()
{
    // The accounts are inserted after Start, so the dialog can only show them by reading the
    // database when it opens.
    for (const char *s : {"INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (11, 'EUR')",
                          "INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (11, 'USD')",
                          "INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (12, 'GBP')"})
        m_fixture->exec(QString::fromLatin1(s));
    login();
    QList<QStringList> shown;
    onModal<TFirmyTbl>([](TFirmyTbl *list) {
        // Each Popraw opens one company dialog, handled in turn by the loop below: first Dąb, then
        // Ćma.
        list->Grid->selectRow(1); // Dąb
        list->PoprawBtn->click();
        list->Grid->selectRow(0); // Ćma
        list->PoprawBtn->click();
        list->ZamknijBtn->click();
    });
    // Each saved unchanged.
    for (int i = 0; i < 2; ++i)
        onModal<TFirmaFrm>([&](TFirmaFrm *d) {
            shown.append(ticked(d));
            d->ZapiszBtn->click();
            // A refused save leaves the dialog open; Anuluj then closes it so the modal loop ends
            // and the next dialog can open.
            if (d->isVisible())
                d->AnulujBtn->click();
        });
    m_program->MainFrm().FirmaBtn->click();
    QCOMPARE(shown, (QList<QStringList>{{"EUR", "USD"}, {"GBP"}}));
    // Saving the stored ticks unchanged raises no question or warning and leaves RACH_WAL as it
    // was.
    QCOMPARE(messages.lines(), QStringList());
    QCOMPARE(m_fixture->column(QStringLiteral("SELECT FIRMA_ID || KOD_WAL FROM RACH_WAL ORDER BY 1")),
             (QStringList{"11EUR", "11USD", "12GBP"}));
    QVERIFY(unexpectedDialogs().isEmpty());
}

void TestCompanies::removingAccounts_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no to removing the empty account") << false;
    QTest::newRow("yes to removing the empty account") << true;
}

void TestCompanies::removingAccounts()
{
    QFETCH(bool, yes);
    // EUR of company 11 is held by one document (TRANS 50), a settlement of it (ROZLICZ 51) and
    // one lot (KONTO 52); USD holds nothing.
    for (const char *s : {"INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (11, 'EUR')",
                          "INSERT INTO RACH_WAL (FIRMA_ID, KOD_WAL) VALUES (11, 'USD')",
                          "INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, KOD_WAL, DATA_TRANS, KURS, PRZEL) "
                          "VALUES (50, 11, 'S', 'EUR', '2024-01-02', 4.3, 1)",
                          "INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, DATA_ROZL, KOD_OPER, KOD_WAL, KURS, PRZEL, ZAKS) "
                          "VALUES (51, 11, 50, '2024-01-05', 'S', 'EUR', 4.31, 1, 'N')",
                          "INSERT INTO KONTO (WPIS_ID, FIRMA_ID, DATA_TRANS, KOD_WAL, KWOTA_WAL, PRZEL, KURS, DOST_WAL) "
                          "VALUES (52, 11, '2024-01-03', 'EUR', 100, 1, 4.3, 40)"})
        m_fixture->exec(QString::fromLatin1(s));
    login();
    // Only one answer is queued: the EUR refusal is a warning, and only the USD removal asks.
    messages.answerNext(yes);
    bool openAfterRefusal = false;
    bool openAfterAnswer = true;
    onModal<TFirmyTbl>([](TFirmyTbl *list) {
        list->Grid->selectRow(1); // Dąb
        list->PoprawBtn->click();
        list->ZamknijBtn->click();
    });
    onModal<TFirmaFrm>([&](TFirmaFrm *d) {
        // EUR holds a document, its settlement and a lot: refused.
        d->ListaWAL->item(twEUR)->setCheckState(Qt::Unchecked);
        d->ZapiszBtn->click();
        // The dialog staying visible is how the refusal shows here.
        openAfterRefusal = d->isVisible();
        // USD is empty: asked first.
        d->ListaWAL->item(twEUR)->setCheckState(Qt::Checked);
        d->ListaWAL->item(twUSD)->setCheckState(Qt::Unchecked);
        d->ZapiszBtn->click();
        // Yes saves and closes the dialog; no leaves it open, and the Anuluj below closes it.
        openAfterAnswer = d->isVisible();
        if (d->isVisible())
            d->AnulujBtn->click();
    });
    m_program->MainFrm().FirmaBtn->click();
    QVERIFY(openAfterRefusal);
    QCOMPARE(openAfterAnswer, !yes);
    QCOMPARE(messages.lines(),
             (QStringList{"Uwaga: Rachunku EUR nie można usunąć: są na nim dokumenty (1), rozliczenia (1) i partie konta (1).",
                          "Potwierdzenie: Usunąć rachunek walutowy USD?"}));
    QCOMPARE(messages.messages().value(1).kind, MessageKind::ZgodaDefNO);
    QCOMPARE(m_fixture->column(QStringLiteral("SELECT KOD_WAL FROM RACH_WAL WHERE FIRMA_ID = 11 ORDER BY 1")),
             yes ? QStringList{"EUR"} : (QStringList{"EUR", "USD"}));
    QVERIFY(unexpectedDialogs().isEmpty());
}

// The tax number typed the way people write it is checked before anything
// is saved, stored as digits, shown again with dashes, and can be removed.
void TestCompanies::taxNumberInCompanyDialog()
{
    login();
    QString shown;
    onModal<TFirmyTbl>([](TFirmyTbl *list) {
        // Dopisz opens a new-company dialog; after it saves, Popraw reopens the company just
        // added, on which the list is then positioned.
        list->DopiszBtn->click();
        list->PoprawBtn->click();
        list->ZamknijBtn->click();
    });
    onModal<TFirmaFrm>([&](TFirmaFrm *d) {
        QVERIFY(d->EdNip->text().isEmpty());
        d->EdNazwa->setText(QStringLiteral("Nipowa"));
        d->ListaWAL->item(twEUR)->setCheckState(Qt::Checked);
        // Written with dashes but with a wrong check digit.
        d->EdNip->setText(QStringLiteral("526-104-08-27"));
        d->ZapiszBtn->click();
        // Refused: the dialog stays, nothing is saved.
        QVERIFY(d->isVisible());
        QCOMPARE(m_fixture->one(QStringLiteral("SELECT COUNT(*) FROM FIRMY WHERE NAZWA = 'Nipowa'")), QStringLiteral("0"));
        // The EU prefix and dashes are accepted; with the right last digit the save goes through
        // and closes the dialog.
        d->EdNip->setText(QStringLiteral("PL 526-104-08-28"));
        d->ZapiszBtn->click();
    });
    onModal<TFirmaFrm>([&](TFirmaFrm *d) {
        shown = d->EdNip->text();
        // Stored as the bare ten digits, while the reopened dialog shows them with dashes again.
        QCOMPARE(m_fixture->one(QStringLiteral("SELECT NIP FROM FIRMY WHERE NAZWA = 'Nipowa'")), QStringLiteral("5261040828"));
        d->EdNip->clear();
        d->ZapiszBtn->click();
    });
    m_program->MainFrm().FirmaBtn->click();
    QCOMPARE(messages.lines(), QStringList{QStringLiteral("Uwaga: NIP 526-104-08-27 jest błędny (nie zgadza się cyfra "
                                                          "kontrolna).\rNależy sprawdzić, czy numer został dobrze przepisany.")});
    QCOMPARE(shown, QStringLiteral("526-104-08-28"));
    // The emptied field saved the company with NIP set to NULL, read back through COALESCE as
    // 'brak'.
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT COALESCE(NIP, 'brak') FROM FIRMY WHERE NAZWA = 'Nipowa'")),
             QStringLiteral("brak"));
    QVERIFY(unexpectedDialogs().isEmpty());
}

void TestCompanies::deletingAsksTwice_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("left");
    // left is the count of companies after the attempt; the third company goes only when both
    // questions are answered yes.
    QTest::newRow("no to the first question") << false << false << 3;
    QTest::newRow("no to the warning") << true << false << 3;
    QTest::newRow("yes to both") << true << true << 2;
}

void TestCompanies::deletingAsksTwice()
{
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(int, left);
    // A document of company 13, so a completed deletion can be seen to take the company's data
    // with it.
    m_fixture->exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, KOD_WAL, DATA_TRANS, KURS, PRZEL) "
                                   "VALUES (50, 13, 'S', 'EUR', '2024-01-02', 4.3, 1)"));
    login();
    messages.answerNext(first);
    // The second question is asked only after a yes to the first, so its answer is queued only
    // then.
    if (first)
        messages.answerNext(second);
    onModal<TFirmyTbl>([](TFirmyTbl *list) {
        list->Grid->selectRow(2); // Zeta
        list->UsunBtn->click();
        list->ZamknijBtn->click();
    });
    m_program->MainFrm().FirmaBtn->click();
    QCOMPARE(messages.messages().value(0).kind, MessageKind::ZgodaDefNO);
    QCOMPARE(messages.texts().value(0), QStringLiteral("Usunąć firmę z wykazu?"));
    if (first) {
        QCOMPARE(messages.messages().value(1).kind, MessageKind::ZgodaOst);
        QCOMPARE(messages.texts().value(1),
                 QStringLiteral("Usunięcie firmy spowoduje usunięcie wszystkich danych tej firmy. Kontynuować?"));
    }
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT COUNT(*) FROM FIRMY")), QString::number(left));
    // The TRANS row stays while its company stays, and goes with it.
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT COUNT(*) FROM TRANS")), left == 3 ? QStringLiteral("1") : QStringLiteral("0"));
}

void TestCompanies::deletingCurrentCompanyPicksFirstByName()
{
    login();
    // Makes Dąb the current company before the list opens.
    m_program->Okna().UstawBiezacaFirme(11, QStringLiteral("Dąb"));
    // One yes for each of the two deletion questions.
    messages.answerNext(true);
    messages.answerNext(true);
    int afterDeletion = -1;
    onModal<TFirmyTbl>([&](TFirmyTbl *list) {
        // Positioned on the current company.
        QCOMPARE(list->Grid->currentIndex().row(), 1);
        list->UsunBtn->click();
        // The next company by name became the list's current row.
        afterDeletion = m_program->Okna().Kartoteka.Firmy.field(QStringLiteral("FIRMA_ID")).asInt();
        list->ZamknijBtn->click();
    });
    // Opened through the menu item here instead of FirmaBtn.
    m_program->MainFrm().mnuFirmy->trigger();
    // The program's current company is not the list's row: it becomes Ćma, the first by name, and
    // the global state, the main window's panel and the data module all follow it.
    QCOMPARE(afterDeletion, 13);
    QCOMPARE(Global.aktFirmaId(), 12);
    QCOMPARE(Global.aktFirmaNzw(), QStringLiteral("Ćma"));
    // The panel shows the name after one leading blank.
    QCOMPARE(m_program->MainFrm().panFirma->text(), QStringLiteral(" Ćma"));
    QCOMPARE(m_program->dm().AktFirma.Nazwa(), QStringLiteral("Ćma"));
}

void TestCompanies::deletingLastCompanyLeavesNone()
{
    // Only Zeta is left, so login makes it current.
    m_fixture->exec(QStringLiteral("DELETE FROM FIRMY WHERE FIRMA_ID <> 13"));
    login();
    QCOMPARE(Global.aktFirmaId(), 13);
    messages.answerNext(true);
    messages.answerNext(true);
    bool deleteEnabledAfter = true;
    onModal<TFirmyTbl>([&](TFirmyTbl *list) {
        list->UsunBtn->click();
        // Read before the list closes: with no company left, Usun is disabled.
        deleteEnabledAfter = list->UsunBtn->isEnabled();
        list->ZamknijBtn->click();
    });
    m_program->MainFrm().FirmaBtn->click();
    QVERIFY(!deleteEnabledAfter);
    // No current company: id 0, a blank panel, and the buttons that need a company disabled.
    QCOMPARE(Global.aktFirmaId(), 0);
    QCOMPARE(m_program->MainFrm().panFirma->text(), QStringLiteral(" "));
    QVERIFY(!m_program->MainFrm().DokumBtn->isEnabled());
    QVERIFY(!m_program->MainFrm().WybierzFirmaBtn->isEnabled());
}

int main(int argc, char *argv[])
{
    // The application object is made before the test object and lives through qExec, since the
    // program's windows need it.
    DyferonApplication app(argc, argv);
    TestCompanies test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_companies.moc"

