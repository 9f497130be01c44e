#include "DatasetGrid.h"
#include "DyferonApplication.h"
#include "DyferonProgram.h"
#include "FirmyLogika.h"
#include "GuiTestCase.h"
#include "ProgramFixture.h"
#include "TFirmaFrm.h"
#include "TFirmyTbl.h"
#include "TGlobal.h"
#include "TLoginFrm.h"
#include "TMainFrm.h"
#include "TOkna.h"
#include "Tdm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

QList<bool> currencies(std::initializer_list<TWaluta> ticked)
{
    QList<bool> list(LiczbaWalut, false);
    for (TWaluta w : ticked)
        list[w] = true;
    return list;
}

} // namespace

class TestCompanies : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveRefused_data();
    void saveRefused();
    void newCompanyWithAccounts();
    void renameToOwnNameInAnotherCase();
    void accountsFollowTicks();
    void companyDialogThroughList();
    void deletingAsksTwice_data();
    void deletingAsksTwice();
    void deletingCurrentCompanyPicksFirstByName();
    void deletingLastCompanyLeavesNone();

private:
    FirmyLogika &firmy() { return m_program->Okna().Firmy; }
    void login();

    std::unique_ptr<ProgramFixture> m_fixture;
    std::unique_ptr<DyferonProgram> m_program;
};

void TestCompanies::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    m_fixture->addCompany(12, QStringLiteral("Ćma"));
    m_fixture->addCompany(13, QStringLiteral("Zeta"));
    clearExpectations();
    clearSettings();
    Global.ZerujFirma();
    m_program = std::make_unique<DyferonProgram>();
    QVERIFY(m_program->Start(m_fixture->configDirectory()));
}

void TestCompanies::cleanup()
{
    m_program.reset();
    m_fixture.reset();
}

void TestCompanies::login()
{
    onModal<TLoginFrm>([](TLoginFrm *login) {
        login->EdOperator->setText(QStringLiteral("KIEROWNIKPLUS"));
        login->EdHaslo->setText(ProgramFixture::AdminPassword);
        login->OkBtn->click();
    });
    QVERIFY(m_program->Zaloguj());
}

void TestCompanies::saveRefused_data()
{
    QTest::addColumn<int>("firmaId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<bool>>("ticked");
    QTest::addColumn<QString>("warning");
    const QList<bool> eur = currencies({twEUR});
    QTest::newRow("no name") << 0 << "   " << eur << "Nazwa firmy nie podana.";
    QTest::newRow("name taken, other case and blanks") << 0 << "  zeta " << eur << "Nazwa firmy nie może się powtarzać.";
    QTest::newRow("Polish letters in other case") << 0 << "DĄB" << eur << "Nazwa firmy nie może się powtarzać.";
    QTest::newRow("renamed to another company's name") << 11 << "ĆMA" << eur << "Nazwa firmy nie może się powtarzać.";
    QTest::newRow("no currency") << 0 << "Nowa" << currencies({}) << "Należy zaznaczyć przynajmniej jeden rachunek walutowy.";
    QTest::newRow("81 characters") << 0 << QString(81, QLatin1Char('x')) << eur << "Nazwa firmy może mieć najwyżej 80 znaków.";
    QTest::newRow("character outside the code page") << 0 << "Firma ☺" << eur
                                                     << "Nazwa firmy zawiera znak „☺”, którego program nie może zapisać w bazie danych.";
}

void TestCompanies::saveRefused()
{
    QFETCH(int, firmaId);
    QFETCH(QString, name);
    QFETCH(QList<bool>, ticked);
    QFETCH(QString, warning);
    const FirmyLogika::Wynik w = firmy().Zapisz(firmaId, name, ticked);
    QCOMPARE(w.ostrzezenie, warning);
    QVERIFY(!w.zmodyfikowano);
    QCOMPARE(m_fixture->column(QStringLiteral("SELECT NAZWA FROM FIRMY ORDER BY FIRMA_ID")),
             (QStringList{"Dąb", "Ćma", "Zeta"}));
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT COUNT(*) FROM RACH_WAL")), QStringLiteral("0"));
}

void TestCompanies::newCompanyWithAccounts()
{
    const QString name = QString(80, QLatin1Char('y'));
    const FirmyLogika::Wynik w = firmy().Zapisz(0, QStringLiteral("  ") + name, currencies({twEUR, twCHE, twTHB}));
    QCOMPARE(w.ostrzezenie, QString());
    QVERIFY(w.zmodyfikowano);
    QVERIFY(w.nowaFirmaId >= 100);
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT TRIM(NAZWA) || ':' || DOST_COFNIJ FROM FIRMY WHERE FIRMA_ID = %1")
                                .arg(w.nowaFirmaId)),
             name + QStringLiteral(":N"));
    QCOMPARE(m_fixture->column(QStringLiteral("SELECT KOD_WAL FROM RACH_WAL WHERE FIRMA_ID = %1 ORDER BY KOD_WAL")
                                   .arg(w.nowaFirmaId)),
             (QStringList{"CHF", "EUR", "THB"}));
    // The list is positioned on the new company.
    QCOMPARE(m_program->dm().Firmy.field(QStringLiteral("FIRMA_ID")).asInt(), w.nowaFirmaId);
}

void TestCompanies::renameToOwnNameInAnotherCase()
{
    m_program->dm().Otworz_Firmy();
    const FirmyLogika::Wynik w = firmy().Zapisz(13, QStringLiteral("ZETA"), currencies({twUSD}));
    QCOMPARE(w.ostrzezenie, QString());
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT NAZWA FROM FIRMY WHERE FIRMA_ID = 13")), QStringLiteral("ZETA"));
}

void TestCompanies::accountsFollowTicks()
{
    m_program->dm().Otworz_Firmy();
    QCOMPARE(firmy().Zapisz(11, QStringLiteral("Dąb"), currencies({twEUR, twUSD})).ostrzezenie, QString());
    QCOMPARE(firmy().WalutyFirmy(11), currencies({twEUR, twUSD}));
    // EUR stays (ticked again: nothing added), USD goes, GBP comes.
    QCOMPARE(firmy().Zapisz(11, QStringLiteral("Dąb"), currencies({twEUR, twGBP})).ostrzezenie, QString());
    QCOMPARE(m_fixture->column(QStringLiteral("SELECT KOD_WAL FROM RACH_WAL WHERE FIRMA_ID = 11 ORDER BY KOD_WAL")),
             (QStringList{"EUR", "GBP"}));
}

void TestCompanies::companyDialogThroughList()
{
    login();
    QStringList items;
    onModal<TFirmyTbl>([](TFirmyTbl *list) {
        QCOMPARE(list->windowTitle(), QStringLiteral("Firmy"));
        list->DopiszBtn->click();
        list->ZamknijBtn->click();
    });
    onModal<TFirmaFrm>([&](TFirmaFrm *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Nowa firma"));
        for (int i = 0; i < d->ListaWAL->count(); ++i)
            items.append(d->ListaWAL->item(i)->text());
        d->EdNazwa->setText(QStringLiteral("Łąka"));
        d->ListaWAL->item(twCZK)->setCheckState(Qt::Checked);
        d->ZapiszBtn->click();
    });
    m_program->MainFrm().FirmaBtn->click();
    QCOMPARE(items.size(), 28);
    QCOMPARE(items.first(), QStringLiteral("EUR - euro"));
    QCOMPARE(items.at(twCHE), QStringLiteral("CHF - frank szczajcarski"));
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT R.KOD_WAL FROM RACH_WAL R JOIN FIRMY F ON F.FIRMA_ID = R.FIRMA_ID "
                                           "WHERE F.NAZWA = 'Łąka'")),
             QStringLiteral("CZK"));
    QVERIFY(unexpectedDialogs().isEmpty());
}

void TestCompanies::deletingAsksTwice_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("left");
    QTest::newRow("no to the first question") << false << false << 3;
    QTest::newRow("no to the warning") << true << false << 3;
    QTest::newRow("yes to both") << true << true << 2;
}

void TestCompanies::deletingAsksTwice()
{
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(int, left);
    m_fixture->exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KOD_OPER, KOD_WAL, DATA_TRANS, KURS, PRZEL) "
                                   "VALUES (50, 13, 'S', 'EUR', '2024-01-02', 4.3, 1)"));
    login();
    messages.answerNext(first);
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
                 QStringLiteral("Usunięcie firmy spowoduje usunięcie wszystkich danych tej firmy. Kontynuować ?"));
    }
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT COUNT(*) FROM FIRMY")), QString::number(left));
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT COUNT(*) FROM TRANS")), left == 3 ? QStringLiteral("1") : QStringLiteral("0"));
}

void TestCompanies::deletingCurrentCompanyPicksFirstByName()
{
    login();
    m_program->Okna().Firmy.UstawBiezaca(11, QStringLiteral("Dąb"));
    messages.answerNext(true);
    messages.answerNext(true);
    int afterDeletion = -1;
    onModal<TFirmyTbl>([&](TFirmyTbl *list) {
        // Positioned on the current company.
        QCOMPARE(list->Grid->currentIndex().row(), 1);
        list->UsunBtn->click();
        // The next company by name became the list's current row.
        afterDeletion = m_program->dm().Firmy.field(QStringLiteral("FIRMA_ID")).asInt();
        list->ZamknijBtn->click();
    });
    m_program->MainFrm().mnuFirmy->trigger();
    QCOMPARE(afterDeletion, 13);
    QCOMPARE(Global.aktFirmaId(), 12);
    QCOMPARE(Global.aktFirmaNzw(), QStringLiteral("Ćma"));
    QCOMPARE(m_program->MainFrm().panFirma->text(), QStringLiteral(" Ćma"));
    QCOMPARE(m_program->dm().AktFirma.Nazwa(), QStringLiteral("Ćma"));
}

void TestCompanies::deletingLastCompanyLeavesNone()
{
    m_fixture->exec(QStringLiteral("DELETE FROM FIRMY WHERE FIRMA_ID <> 13"));
    login();
    QCOMPARE(Global.aktFirmaId(), 13);
    messages.answerNext(true);
    messages.answerNext(true);
    bool deleteEnabledAfter = true;
    onModal<TFirmyTbl>([&](TFirmyTbl *list) {
        list->UsunBtn->click();
        deleteEnabledAfter = list->UsunBtn->isEnabled();
        list->ZamknijBtn->click();
    });
    m_program->MainFrm().FirmaBtn->click();
    QVERIFY(!deleteEnabledAfter);
    QCOMPARE(Global.aktFirmaId(), 0);
    QCOMPARE(m_program->MainFrm().panFirma->text(), QStringLiteral(" "));
    QVERIFY(!m_program->MainFrm().DokumBtn->isEnabled());
    QVERIFY(!m_program->MainFrm().WybierzFirmaBtn->isEnabled());
}

int main(int argc, char *argv[])
{
    DyferonApplication app(argc, argv);
    TestCompanies test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_companies.moc"
