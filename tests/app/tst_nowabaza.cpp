/*
 * Tests the first-start path that prepares a database when none exists yet. Each test builds a
 * fresh set of locations inside a temporary folder and registers onModal handlers. These handlers
 * drive the new-database dialog when TNowaBazaFrm::Przygotuj opens it. Each test then checks the
 * return value, the recorded messages and which files exist afterwards. One test goes on to start
 * DyferonProgram and log in, and the last runs the built executable as a separate process with its
 * XDG folders redirected.
 */
#include "app/windows/DyferonProgram.h"
#include "app/windows/TLoginFrm.h"
#include "app/windows/TMainFrm.h"
#include "app/windows/TNowaBazaFrm.h"
#include "app/windows/TOkna.h"
#include "core/gui/DyferonApplication.h"
#include "core/TGlobal.h"
#include "db/DatabaseInit.h"
#include "db/Konfig.h"
#include "db/MiejscaKonfiguracji.h"
#include "support/GuiTestCase.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace core;
using namespace db;
using namespace app;

namespace {

// A program in bin/ without a "Dyferon.ini", and a user without folders yet.
MiejscaKonfiguracji miejsca(const QTemporaryDir &dir)
{
    MiejscaKonfiguracji m;
    // All three paths lie inside the temporary folder and none of them exists yet, so Przygotuj
    // finds neither a settings file nor a database; bazaUzytkownika is where a new database gets
    // created.
    m.obokProgramu = dir.filePath(QStringLiteral("bin/Dyferon.ini"));
    m.uzytkownika = dir.filePath(QStringLiteral("home/.config/Welmora/Dyferon.ini"));
    m.bazaUzytkownika = dir.filePath(QStringLiteral("home/.local/share/Dyferon/dyferon.fdb"));
    return m;
}

} // namespace

class TestNowaBaza : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void firstStartMakesDatabaseThenLogin();
    void cancelMakesNothing();
    void failedCreationKeepsDialogOpen();
    void existingDatabaseFoundWithoutDialog();
    void installedProgramFindsUsersDatabase();
};

void TestNowaBaza::init()
{
    // The state shared by all tests (expectations, settings, the current operator and the company
    // held in Global) is cleared before each one, so no test depends on what an earlier one left
    // behind.
    clearExpectations();
    clearSettings();
    App_Operator.clear();
    Global.ZerujFirma();
}

void TestNowaBaza::firstStartMakesDatabaseThenLogin()
{
    QTemporaryDir dir;
    const MiejscaKonfiguracji m = miejsca(dir);
    QStringList warningsWhileOpen;
    // The handler runs once Przygotuj shows the dialog modally; it captures by reference so that
    // the warnings seen while the dialog is open reach the checks below.
    onModal<TNowaBazaFrm>([&](TNowaBazaFrm *okno) {
        QCOMPARE(okno->windowTitle(), QStringLiteral("Nowa baza danych"));
        QVERIFY2(okno->lblOpis->text().contains(m.bazaUzytkownika), qPrintable(okno->lblOpis->text()));
        QVERIFY(okno->lblOpis->text().contains(QStringLiteral("KIEROWNIKPLUS")));
        // ZalozBtn must be the default button, because the second attempt below is made by
        // pressing Return in EdHaslo2 instead of clicking.
        QVERIFY(okno->ZalozBtn->isDefault());
        // A repetition that differs: a warning, the dialog stays.
        okno->EdHaslo->setText(QStringLiteral("tajne12"));
        okno->EdHaslo2->setText(QStringLiteral("tajne21"));
        okno->ZalozBtn->click();
        QVERIFY(okno->isVisible());
        QVERIFY(!QFile::exists(m.bazaUzytkownika));
        // Only the mismatch warning exists at this point; the list is copied now because the
        // success message is added after the dialog closes.
        warningsWhileOpen = messages.lines();
        okno->EdHaslo2->setText(QStringLiteral("tajne12"));
        QTest::keyClick(okno->EdHaslo2, Qt::Key_Return);
    });
    // Przygotuj returns true here because the dialog's second attempt created the database at
    // bazaUzytkownika.
    QVERIFY(TNowaBazaFrm::Przygotuj(m));
    QCOMPARE(warningsWhileOpen,
             QStringList{QStringLiteral("Uwaga: Hasło wprowadzone powtórnie różni się od wprowadzonego hasła.")});
    QCOMPARE(messages.lines().size(), 2);
    // Two messages in total: the mismatch warning and the report of the created file, whose lines
    // are separated by carriage returns.
    QCOMPARE(messages.lines().at(1), QStringLiteral("Informacja: Utworzono bazę danych:\r") + m.bazaUzytkownika
                                         + QStringLiteral("\r\rZaloguj się jako KIEROWNIKPLUS z podanym hasłem."));
    QVERIFY(unexpectedDialogs().isEmpty());
    QVERIFY(QFile::exists(m.bazaUzytkownika));

    // The program then starts from the user's file and admits the administrator.
    DyferonProgram program;
    // Start is given the folder of the user's settings file, and the next check shows it reaches
    // the database made above.
    QVERIFY(program.Start(QFileInfo(m.uzytkownika).absolutePath()));
    QCOMPARE(DatabaseFile, m.bazaUzytkownika);
    onModal<TLoginFrm>([](TLoginFrm *login) {
        login->EdOperator->setText(QStringLiteral("KIEROWNIKPLUS"));
        login->EdHaslo->setText(QStringLiteral("tajne12"));
        login->OkBtn->click();
    });
    // Login succeeds with the administrator and the password chosen in the dialog, tajne12.
    QVERIFY(program.Zaloguj());
    QVERIFY(program.MainFrm().isVisible());
    // The first company of a new database.
    QCOMPARE(Global.aktFirmaNzw().trimmed(), QStringLiteral("Firma"));
}

void TestNowaBaza::cancelMakesNothing()
{
    QTemporaryDir dir;
    const MiejscaKonfiguracji m = miejsca(dir);
    onModal<TNowaBazaFrm>([](TNowaBazaFrm *okno) {
        okno->EdHaslo->setText(QStringLiteral("tajne12"));
        okno->EdHaslo2->setText(QStringLiteral("tajne12"));
        okno->AnulujBtn->click();
    });
    // Cancelling returns false and leaves no trace: no message, no database and no user settings
    // file.
    QVERIFY(!TNowaBazaFrm::Przygotuj(m));
    QVERIFY(messages.messages().isEmpty());
    QVERIFY(unexpectedDialogs().isEmpty());
    QVERIFY(!QFile::exists(m.bazaUzytkownika));
    QVERIFY(!QFile::exists(m.uzytkownika));
}

void TestNowaBaza::failedCreationKeepsDialogOpen()
{
    QTemporaryDir dir;
    MiejscaKonfiguracji m = miejsca(dir);
    // A file where the database's folder should be.
    QDir().mkpath(dir.filePath(QStringLiteral("home")));
    QFile blocker(dir.filePath(QStringLiteral("home/zajete")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m.bazaUzytkownika = dir.filePath(QStringLiteral("home/zajete/dyferon.fdb"));
    bool stayedOpen = false;
    onModal<TNowaBazaFrm>([&](TNowaBazaFrm *okno) {
        okno->EdHaslo->setText(QStringLiteral("tajne12"));
        okno->EdHaslo2->setText(QStringLiteral("tajne12"));
        okno->ZalozBtn->click();
        // Recorded before cancelling, since the dialog must still be open after the failed
        // attempt.
        stayedOpen = okno->isVisible();
        okno->AnulujBtn->click();
    });
    QVERIFY(!TNowaBazaFrm::Przygotuj(m));
    QVERIFY(stayedOpen);
    QCOMPARE(messages.messages().size(), 1);
    // Exactly one error message, beginning with the path that failed; the rest of its text is not
    // checked.
    QCOMPARE(messages.messages().first().kind, MessageKind::Blad);
    QVERIFY2(messages.texts().first().startsWith(QStringLiteral("Nie udało się utworzyć bazy danych ") + m.bazaUzytkownika),
             qPrintable(messages.texts().first()));
    // A failed creation writes no user settings either.
    QVERIFY(!QFile::exists(m.uzytkownika));
}

void TestNowaBaza::existingDatabaseFoundWithoutDialog()
{
    QTemporaryDir dir;
    const MiejscaKonfiguracji m = miejsca(dir);
    // The database exists before Przygotuj runs and no onModal handler is registered, so any
    // dialog would show up in unexpectedDialogs.
    DatabaseInit::create(m.bazaUzytkownika, DomyslnyUzytkownik, DomyslneHaslo, QStringLiteral("tajne12"), false);
    QVERIFY(TNowaBazaFrm::Przygotuj(m));
    QVERIFY(unexpectedDialogs().isEmpty());
    QVERIFY(messages.messages().isEmpty());
    // Przygotuj also leaves a configuration that KonfigOK accepts, with DatabaseFile pointing at
    // the file it found.
    QVERIFY(KonfigOK(m));
    QCOMPARE(DatabaseFile, m.bazaUzytkownika);
}

void TestNowaBaza::installedProgramFindsUsersDatabase()
{
    // The real program alone in a folder, as in /usr/bin; the user has a
    // database in the data folder and no "Dyferon.ini" anywhere.
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("bin/dyferon"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
    // DYFERON_PATH is the built executable; the copy has no settings file beside it.
    QVERIFY(QFile::copy(QStringLiteral(DYFERON_PATH), program));
    const QString data = dir.filePath(QStringLiteral("dane"));
    const QString config = dir.filePath(QStringLiteral("konfiguracja"));
    // The database sits in a Dyferon folder under what becomes XDG_DATA_HOME for the child
    // process.
    const QString database = data + QStringLiteral("/Dyferon/dyferon.fdb");
    DatabaseInit::create(database, DomyslnyUzytkownik, DomyslneHaslo, QStringLiteral("tajne12"), false);

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program open its windows without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    p.setProcessEnvironment(env);
    p.start(program);
    QVERIFY(p.waitForStarted());
    // Waiting at the login: the file was written and the database opened.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(config + QStringLiteral("/Welmora/Dyferon.ini")), 10000);
    // One more second must pass with the process still running, so a crash right after writing the
    // file would fail the test.
    QTest::qWait(1000);
    QCOMPARE(p.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 0);
    QFile ini(config + QStringLiteral("/Welmora/Dyferon.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The file must hold only the [Baza] section with Plik set to the database path, byte for
    // byte.
    QCOMPARE(ini.readAll(), "[Baza]\nPlik=" + database.toUtf8() + "\n");
}

int main(int argc, char *argv[])
{
    // The application object is created before the test object, as the tests open widgets.
    DyferonApplication app(argc, argv);
    TestNowaBaza test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nowabaza.moc"
