/*
 * Tests DyferonProgram's main window end to end: start-up from a ProgramFixture, login, menus by
 * user, choosing the current company and keeping it, geometry and workspace month kept in
 * settings, ending by menu or termination signal, backup, and schema version checks at start. Most
 * tests go through startAs, which creates the program, scripts the login dialog and calls Zaloguj.
 * Dialogs opened later are scripted with onModal before the menu action or button that opens them.
 * Several tests destroy and restart the program within one test to see what the settings kept. Two
 * tests run the built executable as a separate process.
 */
#include "app/windows/DyferonProgram.h"
#include "app/windows/KopiaZPostepem.h"
#include "app/windows/TAboutFrm.h"
#include "app/windows/TKopiaZapasowaFrm.h"
#include "app/windows/TUaktualnienieFrm.h"
#include "app/windows/TLoginFrm.h"
#include "app/windows/TMainFrm.h"
#include "app/windows/TOkna.h"
#include "app/windows/TOperatorzyFrm.h"
#include "app/windows/TWybierzFirmaFrm.h"
#include "core/TerminationSignals.h"
#include "core/Teksty.h"
#include "core/TWindow.h"
#include "core/gui/DyferonApplication.h"
#include "core/TGlobal.h"
#include "core/UserSettings.h"
#include "db/gui/DatasetGrid.h"
#include "db/DatabaseRestore.h"
#include "db/SchemaVersion.h"
#include "db/Tdm.h"
#include "documents/windows/TDokumTbl.h"
#include "support/GuiTestCase.h"
#include "support/ProgramFixture.h"
#include "support/SqlProbe.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

using namespace core;
using namespace db;
using namespace app;

class TestMainWindow : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void usersMenuForAdministratorOnly_data();
    void usersMenuForAdministratorOnly();
    void undoMenuFollowsCompany_data();
    void undoMenuFollowsCompany();
    void rateTableDate();
    void captions();
    void storedCompanyRestored_data();
    void storedCompanyRestored();
    void geometryAndCompanyPersist();
    void workspaceMonthKeptPerUser();
    void choosingCompany();
    void closingChoiceChangesNothing();
    void noCompanyDisablesButtons();
    void aboutBox();
    void zakonczClosesConnection();
    void startupFailureShownAndEnds_data();
    void startupFailureShownAndEnds();
    void cancelledLoginKeepsStoredCompany();
    void signalEndsLikeZakoncz_data();
    void signalEndsLikeZakoncz();
    void programEndsOnSignalAtLogin();
    void backupWindowTakesBackup();
    void olderDatabaseAtStart_data();
    void olderDatabaseAtStart();
    void newerDatabaseRefusedAtStart();
    void versionPrintedWithoutScreenOrDatabase();

private:
    // Starts the program and logs in; false when either failed.
    bool startAs(const QString &name, const QString &password);

    // Holds the database and configuration; olderDatabaseAtStart replaces it with an older schema.
    std::unique_ptr<ProgramFixture> m_fixture;
    // Left empty by init; each test creates the program itself, some more than once.
    std::unique_ptr<DyferonProgram> m_program;
};

void TestMainWindow::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->addUser(2000000, QStringLiteral("Jan"), QStringLiteral("haslo12"));
    clearExpectations();
    // Settings persist between program runs, so they are cleared to keep a stored company,
    // geometry or month from an earlier test out of this one.
    clearSettings();
    App_Operator.clear();
    // Global keeps the current company for the whole process; it is reset so a test's start-up
    // picks its company from the database and settings alone.
    Global.ZerujFirma();
}

void TestMainWindow::cleanup()
{
    m_program.reset();
    m_fixture.reset();
}

bool TestMainWindow::startAs(const QString &name, const QString &password)
{
    // Assigning destroys any program still held from an earlier start in the same test.
    m_program = std::make_unique<DyferonProgram>();
    if (!m_program->Start(m_fixture->configDirectory()))
        return false;
    onModal<TLoginFrm>([name, password](TLoginFrm *login) {
        login->EdOperator->setText(name);
        login->EdHaslo->setText(password);
        login->OkBtn->click();
    });
    return m_program->Zaloguj();
}

void TestMainWindow::usersMenuForAdministratorOnly_data()
{
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("visible");
    // Row OPER_ID 1000000 is renamed to the stored name; the administrator is recognised in any
    // letter case as long as the login matches the stored name.
    QTest::newRow("administrator") << "KIEROWNIKPLUS" << "KIEROWNIKPLUS" << "tajne12" << true;
    QTest::newRow("administrator in lower case") << "kierownikplus" << "kierownikplus" << "tajne12" << true;
    QTest::newRow("administrator in mixed case") << "KierownikPlus" << "KierownikPlus" << "tajne12" << true;
    QTest::newRow("another user") << "KIEROWNIKPLUS" << "Jan" << "haslo12" << false;
}

void TestMainWindow::usersMenuForAdministratorOnly()
{
    QFETCH(QString, storedName);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, visible);
    // Done before the program starts, so the login reads the renamed row.
    m_fixture->exec(QStringLiteral("UPDATE OPERATOR SET NAZWA = '%1' WHERE OPER_ID = 1000000").arg(storedName));
    QVERIFY(startAs(login, password));
    TMainFrm &main = m_program->MainFrm();
    QCOMPARE(main.mnuUzytkownicy->isVisible(), visible);
    QCOMPARE(main.mnuUzytkownicy->text(), QStringLiteral("&Użytkownicy"));
    QCOMPARE(main.mnuKopiaZapasowa->isVisible(), visible);
    QCOMPARE(main.mnuKopiaZapasowa->text(), QStringLiteral("Kopia zapasowa bazy..."));
    // The password change menu is shown to every user, unlike the two administrator entries.
    QVERIFY(main.mnuZmianaHasla->isVisible());
}

void TestMainWindow::undoMenuFollowsCompany_data()
{
    QTest::addColumn<QString>("dostCofnij");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("last posting can be undone") << "T" << true;
    QTest::newRow("nothing to undo") << "N" << false;
}

void TestMainWindow::undoMenuFollowsCompany()
{
    QFETCH(QString, dostCofnij);
    QFETCH(bool, enabled);
    // The value passed as dostCofnij decides the undo menu: "T" enables mnuOdksieguj, "N" disables
    // it.
    m_fixture->addCompany(10, QStringLiteral("Alfa"), dostCofnij);
    QVERIFY(startAs(QStringLiteral("Jan"), QStringLiteral("haslo12")));
    QCOMPARE(m_program->MainFrm().mnuOdksieguj->isEnabled(), enabled);
    QCOMPARE(m_program->MainFrm().mnuOdksieguj->text(), QStringLiteral("&Odksięgowanie"));
}

void TestMainWindow::captions()
{
    QVERIFY(startAs(QStringLiteral("Jan"), QStringLiteral("haslo12")));
    TMainFrm &main = m_program->MainFrm();
    QCOMPARE((QStringList{main.DokumBtn->text(), main.KsiegujBtn->text(), main.FirmaBtn->text(), main.PobierzBtn->text()}),
             (QStringList{"Dokumenty - edycja i wydruki", "Księguj rozliczone dokumenty", "Firmy - kartoteka, parametry",
                          "Pobierz aktualne kursy walut"}));
    QCOMPARE(main.mnuKsieguj->text(), QStringLiteral("&Księgowanie"));
}

void TestMainWindow::rateTableDate()
{
    QVERIFY(startAs(QStringLiteral("Jan"), QStringLiteral("haslo12")));
    // With no rows in WCZYTANE the label shows a dash.
    QCOMPARE(m_program->MainFrm().lblTabData->text(), QStringLiteral("-"));
    // Rows go in newest first, so the label must follow the latest DATA_PUBL, not the last row
    // inserted: 2024-03-04 shows as 04-03-2024.
    m_fixture->exec(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2024-03-04', 'a044z240304')"));
    m_fixture->exec(QStringLiteral("INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES ('2024-03-01', 'a043z240301')"));
    // The label is read again only on FormActivate, so the inserts show up only after this call.
    m_program->MainFrm().FormActivate();
    QCOMPARE(m_program->MainFrm().lblTabData->text(), QStringLiteral("04-03-2024"));
}

void TestMainWindow::storedCompanyRestored_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("current");
    // The stored id 11 is used as long as that company exists.
    QTest::newRow("stored company exists") << 11 << "Dąb";
    // Without a usable stored id the first name in Polish order wins: Ćma sorts between C and D,
    // before Dąb, whereas by code point Ć would come after Zeta.
    QTest::newRow("stored company gone: first in Polish order") << 99 << "Ćma";
    QTest::newRow("nothing stored: first in Polish order") << -1 << "Ćma";
}

void TestMainWindow::storedCompanyRestored()
{
    QFETCH(int, stored);
    QFETCH(QString, current);
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    m_fixture->addCompany(12, QStringLiteral("Ćma"));
    m_fixture->addCompany(13, QStringLiteral("Zeta"));
    // -1 stands for nothing stored in settings.
    if (stored >= 0)
        SaveCurrentFirmId(stored);
    QVERIFY(startAs(QStringLiteral("Jan"), QStringLiteral("haslo12")));
    QCOMPARE(Global.aktFirmaNzw(), current);
    // The status panel shows the name after one leading blank.
    QCOMPARE(m_program->MainFrm().panFirma->text(), QStringLiteral(" ") + current);
    QCOMPARE(m_program->dm().AktFirma.Nazwa(), current);
}

void TestMainWindow::geometryAndCompanyPersist()
{
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    m_fixture->addCompany(12, QStringLiteral("Ćma"));
    QVERIFY(startAs(QStringLiteral("Jan"), QStringLiteral("haslo12")));
    TMainFrm &main = m_program->MainFrm();
    main.move(40, 30);
    main.resize(900, 560);
    // Without this the start would pick Ćma (12) as first in Polish order, so reading 11 later
    // proves the stored choice was used.
    m_program->Okna().UstawBiezacaFirme(11, QStringLiteral("Dąb"));
    // Closing saves position, size and company before the program is destroyed.
    main.close();
    m_program.reset();

    // Cleared so the second start must take company 11 from the settings and not from the
    // process-wide Global.
    Global.ZerujFirma();
    QVERIFY(startAs(QStringLiteral("Jan"), QStringLiteral("haslo12")));
    QCOMPARE(Global.aktFirmaId(), 11);
    QCOMPARE(m_program->MainFrm().pos(), QPoint(40, 30));
    QCOMPARE(m_program->MainFrm().size(), QSize(900, 560));
}

void TestMainWindow::workspaceMonthKeptPerUser()
{
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    const QDate dzis = QDate::currentDate();
    // The month after today's, wrapping December to January: month 12 gives 12 % 12 + 1 = 1, month
    // 3 gives 4. It always differs from today's month.
    const int innyMiesiac = dzis.month() % 12 + 1;
    // Opens the workspace, reads its month and, when asked, picks another one.
    const auto obszar = [this](const QString &kto, const QString &haslo, int rok, int mies) {
        Global.UstawAktRokMies(); // a new process starts at today
        // Stays {0, 0} when the start fails, which no comparison below accepts.
        std::pair<int, int> byl{0, 0};
        if (!startAs(kto, haslo))
            return byl;
        onModal<documents::TDokumTbl>([&](documents::TDokumTbl *w) {
            // The month is read from whichever of the twelve buttons is checked, and the year from
            // EdRok.
            for (int i = 0; i < 12; ++i)
                if (w->MiesiacBtn[i]->isChecked())
                    byl = {w->EdRok->value(), i + 1};
            if (rok > 0) {
                w->EdRok->setValue(rok);
                // MiesiacBtn is indexed from 0, so month 1 is button 0.
                w->MiesiacBtn[mies - 1]->click();
            }
            w->CloseBtn->click();
        });
        // Opens TDokumTbl, which the handler above reads and closes.
        m_program->MainFrm().DokumBtn->click();
        // The program is closed and destroyed so the chosen month is stored before the next start
        // reads it.
        m_program->MainFrm().close();
        m_program.reset();
        return byl;
    };
    const QString admin = QStringLiteral("KIEROWNIKPLUS");
    // Jan first sees today's month and leaves 2019 with the other month; the next call shows it
    // was kept.
    QCOMPARE(obszar("Jan", "haslo12", 2019, innyMiesiac), std::pair(dzis.year(), dzis.month()));
    QCOMPARE(obszar("Jan", "haslo12", 0, 0), std::pair(2019, innyMiesiac));
    // Another user of the same computer account has a month of his own.
    QCOMPARE(obszar(admin, ProgramFixture::AdminPassword, 2020, 1), std::pair(dzis.year(), dzis.month()));
    // The administrator's choice of 2020/1 in between has not touched Jan's month, and the next
    // call shows the administrator gets his own back.
    QCOMPARE(obszar("Jan", "haslo12", 0, 0), std::pair(2019, innyMiesiac));
    QCOMPARE(obszar(admin, ProgramFixture::AdminPassword, 0, 0), std::pair(2020, 1));
    QVERIFY(unexpectedDialogs().isEmpty());
}

void TestMainWindow::choosingCompany()
{
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    m_fixture->addCompany(12, QStringLiteral("Ćma"));
    QVERIFY(startAs(QStringLiteral("Jan"), QStringLiteral("haslo12")));
    // Ćma (12) comes first in Polish order, so it is current after login.
    QCOMPARE(Global.aktFirmaId(), 12);
    onModal<TWybierzFirmaFrm>([](TWybierzFirmaFrm *choice) {
        QCOMPARE(choice->windowTitle(), QStringLiteral("Wybór firmy"));
        // Positioned on the current company; the second row is Dąb.
        QCOMPARE(choice->Grid->currentIndex().row(), 0);
        choice->Grid->selectRow(1);
        // Row 1 is Dąb, so choosing it makes 11 current.
        choice->WybierzBtn->click();
    });
    m_program->MainFrm().WybierzFirmaBtn->click();
    QCOMPARE(Global.aktFirmaId(), 11);
    QCOMPARE(m_program->MainFrm().panFirma->text(), QStringLiteral(" Dąb"));
    QCOMPARE(m_program->dm().AktFirma.Nazwa(), QStringLiteral("Dąb"));
    QVERIFY(unexpectedDialogs().isEmpty());
}

void TestMainWindow::closingChoiceChangesNothing()
{
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    m_fixture->addCompany(12, QStringLiteral("Ćma"));
    QVERIFY(startAs(QStringLiteral("Jan"), QStringLiteral("haslo12")));
    onModal<TWybierzFirmaFrm>([](TWybierzFirmaFrm *choice) {
        choice->Grid->selectRow(1);
        // Zamknij after selecting a row closes the choice without applying it; 12 stays current.
        choice->ZamknijBtn->click();
    });
    m_program->MainFrm().mnuWybierzFirme->trigger();
    QCOMPARE(Global.aktFirmaId(), 12);
    QCOMPARE(m_program->MainFrm().panFirma->text(), QStringLiteral(" Ćma"));
}

void TestMainWindow::noCompanyDisablesButtons()
{
    QVERIFY(startAs(QStringLiteral("Jan"), QStringLiteral("haslo12")));
    TMainFrm &main = m_program->MainFrm();
    // The data module made the first company.
    QCOMPARE(Global.aktFirmaNzw(), QStringLiteral("Firma"));
    QVERIFY(main.DokumBtn->isEnabled());
    QVERIFY(main.WybierzFirmaBtn->isEnabled());
    // Every company is removed under the running program.
    m_fixture->exec(QStringLiteral("DELETE FROM FIRMY"));
    // AktualizujBiezaca re-reads the current company from the database; an empty result would fail
    // the next check.
    const auto firma = m_program->Okna().Firmy.AktualizujBiezaca(m_program->Okna().BiezacaFirma());
    QVERIFY(firma);
    m_program->Okna().UstawBiezacaFirme(*firma);
    // Buttons are re-evaluated only on FormActivate; without a company DokumBtn and
    // WybierzFirmaBtn go off while KsiegujBtn stays on, and the current id becomes 0.
    main.FormActivate();
    QVERIFY(!main.DokumBtn->isEnabled());
    QVERIFY(!main.WybierzFirmaBtn->isEnabled());
    QVERIFY(main.KsiegujBtn->isEnabled());
    QCOMPARE(Global.aktFirmaId(), 0);
}

void TestMainWindow::aboutBox()
{
    QVERIFY(startAs(QStringLiteral("Jan"), QStringLiteral("haslo12")));
    QString text;
    QString title;
    onModal<TAboutFrm>([&](TAboutFrm *about) {
        text = about->lblWersja->text();
        title = about->windowTitle();
        // Accepting closes the modal dialog so trigger returns and the recorded texts can be
        // checked.
        about->accept();
    });
    m_program->MainFrm().mnuWersja->trigger();
    QCOMPARE(title, QStringLiteral("O programie..."));
    // The project's version in the build.
    QCOMPARE(text, QStringLiteral("Dyferon\nWersja " DYFERON_VERSION));
}

void TestMainWindow::zakonczClosesConnection()
{
    QVERIFY(startAs(QStringLiteral("Jan"), QStringLiteral("haslo12")));
    m_program->MainFrm().mnuZakoncz->trigger();
    // Zakończ closes the database connection as well as hiding the window.
    QVERIFY(!m_program->dm().Database().isOpen());
    QVERIFY(!m_program->MainFrm().isVisible());
}

void TestMainWindow::startupFailureShownAndEnds_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    // Each row names a fault set up below and a fragment expected in the single error message.
    QTest::newRow("a stored setting that is not a number") << "settings" << "nie jest liczbą całkowitą: „abc”";
    QTest::newRow("GENER without its row, no company yet") << "gener" << "tabela GENER nie zawiera wiersza";
    QTest::newRow("a database without the companies' table") << "table" << "FIRMY";
}

void TestMainWindow::startupFailureShownAndEnds()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    if (fault == QLatin1String("settings")) {
        // The settings file under XDG_CONFIG_HOME gets a non-numeric Left in group MainFrm, so
        // reading the window position at start fails.
        QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Welmora"));
        QFile conf(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Welmora/Dyferon.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[MainFrm]\nLeft=abc\n");
    } else if (fault == QLatin1String("gener")) {
        m_fixture->exec(QStringLiteral("ALTER TRIGGER GENER_BD INACTIVE"));
        m_fixture->exec(QStringLiteral("DELETE FROM GENER"));
    } else {
        m_fixture->exec(QStringLiteral("DROP TRIGGER FIRMY_AD"));
        m_fixture->exec(QStringLiteral("DROP TABLE FIRMY"));
    }
    m_program = std::make_unique<DyferonProgram>();
    // Start must fail before any login, reporting exactly one message of kind Blad; QVERIFY2
    // prints the full text when the fragment is missing.
    QVERIFY(!m_program->Start(m_fixture->configDirectory()));
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(messages.messages().first().kind, MessageKind::Blad);
    QVERIFY2(messages.texts().first().contains(message), qPrintable(messages.texts().first()));
    m_program.reset();
}

void TestMainWindow::cancelledLoginKeepsStoredCompany()
{
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    m_fixture->addCompany(12, QStringLiteral("Ćma"));
    // Company 12 is stored before start; after a cancelled login the stored id must still be 12.
    SaveCurrentFirmId(12);
    m_program = std::make_unique<DyferonProgram>();
    QVERIFY(m_program->Start(m_fixture->configDirectory()));
    onModal<TLoginFrm>([](TLoginFrm *login) { login->AnulujBtn->click(); });
    QVERIFY(!m_program->Zaloguj());
    m_program.reset();
    QCOMPARE(GetCurrentFirmId(), 12);
}

void TestMainWindow::signalEndsLikeZakoncz_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestMainWindow::signalEndsLikeZakoncz()
{
    QFETCH(int, signal);
    m_fixture->addCompany(11, QStringLiteral("Dąb"));
    m_fixture->addCompany(12, QStringLiteral("Ćma"));
    // The administrator is used because only he sees mnuUzytkownicy, which opens the dialog the
    // signal arrives in.
    QVERIFY(startAs(QStringLiteral("KIEROWNIKPLUS"), ProgramFixture::AdminPassword));
    TMainFrm &main = m_program->MainFrm();
    main.move(50, 40);
    main.resize(880, 540);
    m_program->Okna().UstawBiezacaFirme(11, QStringLiteral("Dąb"));
    // The signal comes while a dialog is open over the main window.
    onModal<TOperatorzyFrm>([signal](TOperatorzyFrm *) { std::raise(signal); });
    main.mnuUzytkownicy->trigger();
    // Polls for up to 3000 ms with events processed, since shutdown follows the raised signal
    // rather than happening inside raise.
    QTRY_VERIFY_WITH_TIMEOUT(!main.isVisible(), 3000);
    QVERIFY(!m_program->dm().Database().isOpen());
    QVERIFY(unexpectedDialogs().isEmpty());
    // A signal ends the program quietly: no dialogs and no messages.
    QVERIFY(messages.messages().isEmpty());
    m_program.reset();
    // Cleared so the signal raised here does not carry into later tests.
    TerminationSignals::clear();
    // Settings saved as on a normal exit.
    QCOMPARE(GetCurrentFirmId(), 11);
    // Reads the main window geometry stored under Dyferon/MainFrm; width 880 proves it was written
    // on this exit.
    TWindow stored(QStringLiteral("Dyferon"), QStringLiteral("MainFrm"));
    QVERIFY(stored.Read());
    QCOMPARE(stored.Width(), 880);
}

void TestMainWindow::programEndsOnSignalAtLogin()
{
    // The real program, with its configuration beside it, waiting at the login.
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("dyferon"));
    // The executable is copied so the Dyferon.ini written beside it is the configuration it uses.
    QVERIFY(QFile::copy(QStringLiteral(DYFERON_PATH), program));
    QFile ini(dir.filePath(QStringLiteral("Dyferon.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The ini points Plik at the fixture's database.
    ini.write("[Baza]\nPlik=" + m_fixture->database().name().toUtf8() + "\n");
    ini.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the dialog open without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(program);
    QVERIFY(p.waitForStarted());
    // After 1.5 s a still running process is taken to be waiting at the login dialog.
    QTest::qWait(1500);
    QCOMPARE(p.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    // SIGTERM at login must end the process normally with code 0 within 10 s, and stderr must
    // mention neither "terminate" nor "rolled back".
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(!err.contains(QStringLiteral("terminate")) && !err.contains(QStringLiteral("rolled back")), qPrintable(err));
}

// The administrator's backup from the menu: the file offered beside the
// database, the copy written, the result shown; the copy restores to the
// same data.
void TestMainWindow::backupWindowTakesBackup()
{
    // A name with non-ASCII letters checks that the text survives backup and restore.
    m_fixture->addCompany(10, QStringLiteral("Łąka"));
    // The backup menu is shown only to the administrator.
    QVERIFY(startAs(QStringLiteral("KIEROWNIKPLUS"), ProgramFixture::AdminPassword));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kopia.fbk"));
    QString offered, title, progress;
    onModal<TKopiaZapasowaFrm>([&](TKopiaZapasowaFrm *w) {
        title = w->windowTitle();
        // The offered file name is recorded before it is replaced by the temporary one.
        offered = w->Kopia->EdPlik->text();
        w->Kopia->EdPlik->setText(file);
        w->WykonajBtn->click();
        progress = w->Kopia->lblPostep->text();
        w->ZamknijBtn->click();
    });
    m_program->MainFrm().mnuKopiaZapasowa->trigger();
    QCOMPARE(title, QStringLiteral("Kopia zapasowa bazy"));
    // The offered file sits in the database's directory, starts with "test-" and ends with ".fbk".
    QVERIFY2(offered.startsWith(m_fixture->database().directory() + QStringLiteral("/test-")) && offered.endsWith(".fbk"),
             qPrintable(offered));
    QVERIFY(QFileInfo(file).size() > 0);
    QCOMPARE(messages.texts().size(), 1);
    // The message separates text and file name with \r, while the progress label uses \n.
    QVERIFY2(messages.texts().first().startsWith(QStringLiteral("Zapisano kopię zapasową bazy danych:\r") + file),
             qPrintable(messages.texts().first()));
    QVERIFY2(progress.startsWith(QStringLiteral("Zapisano kopię zapasową bazy danych:\n") + file), qPrintable(progress));
    const QString restored = dir.filePath(QStringLiteral("r.fdb"));
    // The backup is restored into a new database file, whose FIRMY must hold exactly the one
    // company added above.
    db::DatabaseRestore::run(file, restored, TempDatabase::User, TempDatabase::Password, false);
    db::Connection copy;
    copy.open(restored, TempDatabase::User, TempDatabase::Password);
    QCOMPARE(SqlProbe::column(copy, QStringLiteral("SELECT NAZWA FROM FIRMY")), QStringList{QStringLiteral("Łąka")});
    // Removes the restored database again.
    copy.drop();
    QVERIFY(unexpectedDialogs().isEmpty());
}

// A database of version 1: the administrator is offered the upgrade (with a
// backup first) and either upgrades or ends the program; another user is
// told to ask the administrator. Until the upgrade nothing is written, not
// even the first company.
void TestMainWindow::olderDatabaseAtStart_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<bool>("working");
    QTest::newRow("administrator upgrades") << "KIEROWNIKPLUS" << "tajne12" << true << true;
    QTest::newRow("administrator ends") << "KIEROWNIKPLUS" << "tajne12" << false << false;
    QTest::newRow("another user") << "Jan" << "haslo12" << false << false;
}

void TestMainWindow::olderDatabaseAtStart()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, upgrade);
    QFETCH(bool, working);
    // Replaces the fixture made by init with one holding a version 1 schema, so Jan must be added
    // again.
    m_fixture = std::make_unique<ProgramFixture>(TempDatabase::Schema::Version1);
    m_fixture->addUser(2000000, QStringLiteral("Jan"), QStringLiteral("haslo12"));
    const QString directory = m_fixture->database().directory();
    bool offered = false;
    QString text;
    QStringList progress;
    m_program = std::make_unique<DyferonProgram>();
    QVERIFY(m_program->Start(m_fixture->configDirectory()));
    onModal<TLoginFrm>([user, password](TLoginFrm *login) {
        login->EdOperator->setText(user);
        login->EdHaslo->setText(password);
        login->OkBtn->click();
    });
    const std::function<void(TUaktualnienieFrm *)> offer = [&](TUaktualnienieFrm *w) {
        offered = true;
        text = w->lblOpis->text();
        // A backup is ticked by default, to a file in the database's directory starting with
        // "test-wersja1-".
        QVERIFY(w->chkKopia->isChecked());
        QVERIFY(w->Kopia->EdPlik->text().startsWith(directory + QStringLiteral("/test-wersja1-")));
        if (!upgrade) {
            w->ZakonczBtn->click();
            return;
        }
        w->UaktualnijBtn->click();
        for (int i = 0; i < w->Postep->count(); ++i)
            progress.append(w->Postep->item(i)->text());
    };
    // The handler is set up only for the administrator; another user never sees the dialog, and an
    // unused handler would be left over.
    if (IsAdmin(user))
        onModal<TUaktualnienieFrm>(offer);
    QCOMPARE(m_program->Zaloguj(), working);
    QCOMPARE(offered, IsAdmin(user));
    // No scripted handler may be left unused.
    QVERIFY(!actionsLeft());
    const int version = SchemaVersion::read(*m_fixture->database().connect());
    const QStringList backups = QDir(directory).entryList({QStringLiteral("*.fbk")});
    if (working) {
        QVERIFY2(text.contains(QStringLiteral("ma wersję 1, a ta wersja programu pracuje z bazą w wersji %1")
                                   .arg(SchemaVersion::newest())),
                 qPrintable(text));
        QCOMPARE(version, SchemaVersion::newest());
        // Exactly one backup file lies beside the database after the upgrade.
        QCOMPARE(backups.size(), 1);
        QVERIFY2(progress.contains(QStringLiteral("Kopia zapasowa zapisana.")), qPrintable(progress.join('|')));
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Baza danych została uaktualniona z wersji 1 do wersji %1.")
                                                   .arg(SchemaVersion::newest())});
        // The start-up goes on: the first company, the main window.
        QCOMPARE(m_fixture->column(QStringLiteral("SELECT NAZWA FROM FIRMY")), QStringList{"Firma"});
        QVERIFY(m_program->MainFrm().isVisible());
        QCOMPARE(m_program->MainFrm().panFirma->text(), QStringLiteral(" Firma"));
    } else {
        // Without an upgrade the database stays at version 1 with no backup file, no company and
        // GENER's NEXT_ID at 100.
        QCOMPARE(version, 1);
        QCOMPARE(backups, QStringList());
        QCOMPARE(m_fixture->one(QStringLiteral("SELECT COUNT(*) FROM FIRMY")), QStringLiteral("0"));
        QCOMPARE(m_fixture->one(QStringLiteral("SELECT NEXT_ID FROM GENER")), QStringLiteral("100"));
        QVERIFY(!m_program->MainFrm().isVisible());
        // An administrator who chose Zakończ gets no message; another user gets the text built by
        // olderMessage.
        if (IsAdmin(user))
            QCOMPARE(messages.texts(), QStringList());
        else
            QCOMPARE(messages.texts(), QStringList{SchemaVersion::olderMessage(m_fixture->database().name(), 1,
                                                                               SchemaVersion::newest())});
    }
    QVERIFY(unexpectedDialogs().isEmpty());
}

void TestMainWindow::newerDatabaseRefusedAtStart()
{
    // One above the newest version the program knows: with newest 3 this records 4.
    const int newer = SchemaVersion::newest() + 1;
    m_fixture->exec(SchemaVersion::recordStatement(newer));
    m_program = std::make_unique<DyferonProgram>();
    // A newer database is refused at Start, before any login, and no first company is created.
    QVERIFY(!m_program->Start(m_fixture->configDirectory()));
    QCOMPARE(messages.texts(), QStringList{SchemaVersion::newerMessage(m_fixture->database().name(), newer,
                                                                       SchemaVersion::newest())});
    QCOMPARE(m_fixture->one(QStringLiteral("SELECT COUNT(*) FROM FIRMY")), QStringLiteral("0"));
    QVERIFY(unexpectedDialogs().isEmpty());
}

void TestMainWindow::versionPrintedWithoutScreenOrDatabase()
{
    // No screen to open a window on, no configuration and no database: the
    // version needs none of them and leaves nothing behind.
    QTemporaryDir home;
    // The environment starts empty apart from HOME and PATH, so there is no display variable and
    // no configuration to find.
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(DYFERON_PATH), {QStringLiteral("--version")});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("Dyferon " DYFERON_VERSION "\n"));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    // HOME is still empty afterwards, hidden entries included, so printing the version writes no
    // settings or other files.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

int main(int argc, char *argv[])
{
    // The application object is created before the test object so that widgets can be made during
    // the tests.
    DyferonApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"

