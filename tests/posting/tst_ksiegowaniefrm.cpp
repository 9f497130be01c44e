/*
 * Drives the posting window and the un-posting window through the main window's menu and toolbar,
 * one company with a fixed set of rows. init builds a fixture with company 11 and one EUR sale,
 * settled by one payment, then starts the program on that company. Each test registers a callback
 * with onModal before the action that opens the modal window. The callback clicks the buttons,
 * copies out the state, and closes the window, which lets the triggering call return. Assertions
 * run afterwards against the captured values, the message log and the database.
 */
#include "app/windows/TMainFrm.h"
#include "posting/windows/RaportLista.h"
#include "posting/windows/TKsiegowanieFrm.h"
#include "posting/windows/TOdksiegujFrm.h"
#include "support/ProgramTestCase.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace posting;

// The posting and un-posting windows opened from the main window.
class TestKsiegowanieFrm : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void postAndRevert();
    void stoppedRunLeavesWindowClosable();
};

void TestKsiegowanieFrm::init()
{
    // A fresh fixture per test, so rows written by one test never reach the next.
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    // The sale's NETTO_ROZL equals NETTO_WAL, so it is fully settled. At rate 4.2 against the
    // payment's 4.3, 1000 EUR gives the 100,00 PLN positive difference the report expects.
    for (const char *s : {"INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, VAT_WAL, "
                          "DATA_TRANS, DATA_KURS, KURS, PRZEL, NETTO_ROZL, VAT_ROZL) VALUES (500, 11, 'Kos', 'S', 'FV 1', "
                          "'EUR', 1000, 0, '2024-03-01', '2024-02-29', 4.2, 1, 1000, 0)",
                          "INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, NR_DOKUM, DATA_ROZL, KOD_OPER, KOD_WAL, "
                          "NETTO_WAL, DATA_KURS, KURS, PRZEL, ZAKS) VALUES (501, 11, 500, 'WB 1', '2024-03-10', 'S', "
                          "'EUR', 1000, '2024-03-09', 4.3, 1, 'N')"})
        m_fixture->exec(QString::fromUtf8(s));
    startProgram(11, QStringLiteral("Dąb"));
}

void TestKsiegowanieFrm::cleanup()
{
    // Cleared before stopProgram, so a callback that captured a window can't fire once that window
    // is gone.
    messages.naKomunikat = nullptr;
    stopProgram();
}

void TestKsiegowanieFrm::postAndRevert()
{
    app::TMainFrm &main = program().MainFrm();
    QVERIFY(!main.mnuOdksieguj->isEnabled());

    QString caption;
    bool ksiegujPrzed = false, zamknietoWTrakcie = true, ksiegujPo = true, zamknijPo = false;
    QStringList raport;
    onModal<TKsiegowanieFrm>([&](TKsiegowanieFrm *f) {
        caption = f->windowTitle();
        ksiegujPrzed = f->KsiegujBtn->isEnabled();
        // The closing attempts made while the run still shows its last message.
        messages.naKomunikat = [&, f](const QString &) {
            if (!f->TrwaKsiegowanie())
                return;
            f->close();
            f->reject();
            // Both close() and reject() must leave the window visible mid-run; zamknietoWTrakcie
            // ends false only if they were refused.
            zamknietoWTrakcie = !f->isVisible();
        };
        // Answers "yes" to the confirmation question that the click asks first.
        messages.answerNext(true);
        f->KsiegujBtn->click();
        // Reset right after the run, so the ZamknijBtn click below is not treated as a mid-run
        // close attempt.
        messages.naKomunikat = nullptr;
        raport = f->Raport->linie();
        ksiegujPo = f->KsiegujBtn->isEnabled();
        zamknijPo = f->ZamknijBtn->isEnabled();
        QVERIFY(f->ByloKsiegowanie());
        f->ZamknijBtn->click();
    });
    main.mnuKsieguj->trigger();
    QCOMPARE(caption, QStringLiteral("Dąb"));
    QVERIFY(ksiegujPrzed);
    QVERIFY(!zamknietoWTrakcie);
    QVERIFY(!ksiegujPo);
    QVERIFY(zamknijPo);
    // The report ends with what the run did.
    QCOMPARE(raport.mid(6), (QStringList{"Księgowanie zakończone!!!",
                                         "Rozrachunki (RR) - dopisano pozycji: 1; różnice PLN (+) 100,00, (-) 0,00",
                                         "Środki pieniężne (SP) - dopisano pozycji: 0; różnice PLN (+) 0,00, (-) 0,00",
                                         "Usunięto z tabeli głównej dokumentów: 1"}));
    QCOMPARE(raport.size(), 10);
    QCOMPARE(messages.texts(), (QStringList{"Zaksięgować wszystkie rozliczone transakcje aktualnej firmy?",
                                            "Księgowanie zakończone!"}));
    QCOMPARE(fixture().one(QStringLiteral("select count(*) from RR")), QStringLiteral("1"));
    // The menus follow: the run can now be reverted.
    QVERIFY(main.mnuOdksieguj->isEnabled());

    // "Księguj" again, with only an unsettled invoice left: nothing happens
    // and the run above can still be reverted.
    fixture().exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, "
                                  "VAT_WAL, DATA_TRANS, DATA_KURS, KURS, PRZEL) VALUES (510, 11, 'Kos', 'S', 'FV 2', 'EUR', "
                                  "300, 0, '2024-03-02', '2024-03-01', 4.2, 1)"));
    // The undo script saved by the first run; comparing it after the empty run shows that an empty
    // run doesn't replace it.
    const QString log = fixture().one(QStringLiteral("select COFNIJ_SQL from FIRMY where FIRMA_ID=11"));
    messages.clear();
    bool drugieBylo = true;
    onModal<TKsiegowanieFrm>([&](TKsiegowanieFrm *f) {
        messages.answerNext(true);
        f->KsiegujBtn->click();
        raport = f->Raport->linie();
        drugieBylo = f->ByloKsiegowanie();
        f->ZamknijBtn->click();
    });
    // The toolbar button opens the same posting window as the menu item.
    main.KsiegujBtn->click();
    QCOMPARE(messages.texts(), (QStringList{"Zaksięgować wszystkie rozliczone transakcje aktualnej firmy?",
                                            "Brak pozycji do księgowania."}));
    QVERIFY(!drugieBylo);
    QCOMPARE(raport, QStringList());
    QCOMPARE(fixture().one(QStringLiteral("select COFNIJ_SQL from FIRMY where FIRMA_ID=11")), log);
    QVERIFY(main.mnuOdksieguj->isEnabled());

    messages.clear();
    QString captionOdks;
    bool odksiegujPo = true;
    bool sqlUkryte = false;
    onModal<TOdksiegujFrm>([&](TOdksiegujFrm *f) {
        captionOdks = f->windowTitle();
        // In this mode the window hides its second tab and names the first one for un-posting.
        sqlUkryte = !f->Strony->isTabVisible(1) && f->Strony->tabText(0) == QStringLiteral("Odksięgowanie");
        messages.answerNext(true);
        f->OdksiegujBtn->click();
        raport = f->Raport->linie();
        odksiegujPo = f->OdksiegujBtn->isEnabled();
        QVERIFY(f->Odksiegowano());
        f->ZamknijBtn->click();
    });
    main.mnuOdksieguj->trigger();
    QCOMPARE(captionOdks, QStringLiteral("Dąb"));
    QVERIFY(sqlUkryte);
    QVERIFY(!odksiegujPo);
    QCOMPARE(raport, (QStringList{"Rozliczenia - dopisanie pozycji", "Transakcje - dopisanie pozycji",
                                  "Rozrachunki - usunięcie pozycji",
                                  "Przywrócono pozycji: 2 (transakcje: 1, rozliczenia: 1, konto: 0)",
                                  "Usunięto pozycji: 1 (rozrachunki: 1, środki pieniężne: 0, konto: 0)"}));
    QCOMPARE(messages.texts(), (QStringList{"Cofnąć efekty ostatniego księgowania dla aktualnej firmy?",
                                            "Odksięgowanie zakończone!"}));
    QCOMPARE(fixture().one(QStringLiteral("select count(*) from RR")), QStringLiteral("0"));
    // Two rows: sale 500 restored by the revert, plus the unsettled 510 that the empty run left
    // alone.
    QCOMPARE(fixture().one(QStringLiteral("select count(*) from TRANS where FIRMA_ID=11")), QStringLiteral("2"));
    QVERIFY(!main.mnuOdksieguj->isEnabled());
}

void TestKsiegowanieFrm::stoppedRunLeavesWindowClosable()
{
    // A withdrawal the account cannot cover stops the run.
    fixture().exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, "
                                  "DATA_TRANS, KURS, PRZEL, NIE_LICZ_ROZN) VALUES (502, 11, 'Bank', '-', 'WB 2', 'EUR', 10, "
                                  "'2024-03-05', 4.2, 1, 'N')"));
    bool ksiegujPo = true, zamknijPo = false, bylo = true;
    QStringList raport;
    onModal<TKsiegowanieFrm>([&](TKsiegowanieFrm *f) {
        messages.answerNext(true);
        f->KsiegujBtn->click();
        raport = f->Raport->linie();
        ksiegujPo = f->KsiegujBtn->isEnabled();
        zamknijPo = f->ZamknijBtn->isEnabled();
        bylo = f->ByloKsiegowanie();
        // close() rather than ZamknijBtn, to show that a stopped run leaves the window closable by
        // ordinary means.
        f->close();
    });
    program().MainFrm().KsiegujBtn->click();
    QCOMPARE(raport, QStringList{"Weryfikacja ilości środków na kontach walutowych"});
    QCOMPARE(messages.texts().last(), QStringLiteral("Brak wystarczającej ilości środków na koncie. Waluta: EUR"));
    QVERIFY(!ksiegujPo);
    QVERIFY(zamknijPo);
    QVERIFY(!bylo);
    // A stopped run records nothing to revert, so the menu item stays disabled.
    QVERIFY(!program().MainFrm().mnuOdksieguj->isEnabled());
    QVERIFY(unexpectedDialogs().isEmpty());
}

QTEST_MAIN(TestKsiegowanieFrm)
#include "tst_ksiegowaniefrm.moc"
