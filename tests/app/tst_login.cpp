/*
 * Drives the login dialog of DyferonProgram under Qt Test, scripting the modal TLoginFrm and then
 * calling Zaloguj, which opens it. After each login attempt the tests check the result, the lines
 * collected in messages, App_Operator and whether the main window is shown. Each test gets a new
 * ProgramFixture with an extra user Jan and a program already started from the fixture's
 * configuration directory. The onModal handler is always set up before the call that opens the
 * dialog.
 */
#include "app/windows/DyferonProgram.h"
#include "app/windows/TLoginFrm.h"
#include "app/windows/TMainFrm.h"
#include "app/windows/TOkna.h"
#include "core/gui/DyferonApplication.h"
#include "core/TGlobal.h"
#include "support/GuiTestCase.h"
#include "support/ProgramFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace core;
using namespace app;

// Each slot runs between init and cleanup, so every case starts with a new database, a new program
// and an empty App_Operator.
class TestLogin : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusedWithOneWarning_data();
    void refusedWithOneWarning();
    void blanksAroundPasswordAccepted();
    void cancelEndsWithoutMainWindow();

private:
    // Owns the test database and configuration that the program is started from; it must outlive
    // m_program.
    std::unique_ptr<ProgramFixture> m_fixture;
    std::unique_ptr<DyferonProgram> m_program;
};

void TestLogin::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->addUser(2000000, QStringLiteral("Jan"), QStringLiteral("haslo12"));
    m_program = std::make_unique<DyferonProgram>();
    // A failed start fails init, and the test function is then not run.
    QVERIFY(m_program->Start(m_fixture->configDirectory()));
    clearExpectations();
    // App_Operator is process-wide and holds the logged-in name, so a login left over from an
    // earlier test could otherwise satisfy the checks.
    App_Operator.clear();
}

void TestLogin::cleanup()
{
    // The program is released before the fixture it was started from, because it still works on
    // the fixture's database and configuration.
    m_program.reset();
    m_fixture.reset();
}

void TestLogin::refusedWithOneWarning_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("warning");
    // The four credential cases all share this text, so the warning never tells which of name or
    // password was wrong.
    const QString wrong = QStringLiteral("Nazwa użytkownika lub hasło nieprawidłowe.");
    QTest::newRow("wrong password") << "KIEROWNIKPLUS" << "tajne13" << wrong;
    QTest::newRow("unknown user") << "Nowak" << "tajne12" << wrong;
    // The administrator's stored name is upper case, so the name is matched in its exact letter
    // case at login.
    QTest::newRow("name in another letter case") << "kierownikplus" << "tajne12" << wrong;
    QTest::newRow("password of another user") << "Jan" << "tajne12" << wrong;
    // A name made only of blanks counts as not given and gets its own warning, not the credentials
    // one.
    QTest::newRow("no name") << "   " << "tajne12" << "Nazwa użytkownika nie podana.";
    QTest::newRow("no password") << "Jan" << "  " << "Hasło użytkownika nie podane.";
}

void TestLogin::refusedWithOneWarning()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, warning);
    bool stayedOpen = false;
    onModal<TLoginFrm>([&](TLoginFrm *login) {
        QVERIFY(login->EdOperator->text().isEmpty());
        login->EdOperator->setText(name);
        login->EdHaslo->setText(password);
        login->OkBtn->click();
        // Recorded before Anuluj: a refused OK must leave the dialog open, and only Anuluj lets
        // Zaloguj return.
        stayedOpen = login->isVisible();
        login->AnulujBtn->click();
    });
    QVERIFY(!m_program->Zaloguj());
    QVERIFY(stayedOpen);
    // Exactly one line is expected, so a refusal must not also raise a second message; "Uwaga: "
    // prefixes the warning.
    QCOMPARE(messages.lines(), QStringList{QStringLiteral("Uwaga: ") + warning});
    QVERIFY(!m_program->MainFrm().isVisible());
    QVERIFY(App_Operator.isEmpty());
    QVERIFY(unexpectedDialogs().isEmpty());
}

void TestLogin::blanksAroundPasswordAccepted()
{
    onModal<TLoginFrm>([](TLoginFrm *login) {
        QCOMPARE(login->windowTitle(), QStringLiteral("Autoryzacja"));
        QVERIFY(login->OkBtn->isDefault());
        // Blanks on both sides of name and password are trimmed before checking, so "  Jan " logs
        // in as Jan.
        login->EdOperator->setText(QStringLiteral("  Jan "));
        login->EdHaslo->setText(QStringLiteral("  haslo12   "));
        // Return works because OkBtn is the dialog's default button, as checked above.
        QTest::keyClick(login->EdHaslo, Qt::Key_Return);
    });
    QVERIFY(m_program->Zaloguj());
    // App_Operator holds the trimmed name, not the text as typed.
    QCOMPARE(App_Operator, QStringLiteral("Jan"));
    QVERIFY(m_program->MainFrm().isVisible());
    QVERIFY(messages.messages().isEmpty());
}

void TestLogin::cancelEndsWithoutMainWindow()
{
    onModal<TLoginFrm>([](TLoginFrm *login) {
        login->EdOperator->setText(QStringLiteral("KIEROWNIKPLUS"));
        login->EdHaslo->setText(QStringLiteral("tajne12"));
        // Anuluj ends the login unsuccessfully even when the typed administrator credentials are
        // valid.
        login->AnulujBtn->click();
    });
    QVERIFY(!m_program->Zaloguj());
    QVERIFY(!m_program->MainFrm().isVisible());
    QVERIFY(messages.messages().isEmpty());
}

int main(int argc, char *argv[])
{
    // The application object is created before the test object so that widgets can be made during
    // the tests.
    DyferonApplication app(argc, argv);
    TestLogin test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_login.moc"

