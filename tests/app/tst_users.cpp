/*
 * Tests the windows for managing users and changing a password, driven through a real started
 * program. init gives each test a fresh ProgramFixture whose database holds only the administrator
 * KIEROWNIKPLUS. It starts DyferonProgram on it and sets App_Operator to that administrator;
 * cleanup destroys the program before the fixture. Each test registers onModal handlers that click
 * through TOperatorzyFrm, TOperatorFrm or TZmianaHaslaFrm and runs the dialog with Execute. It
 * then checks the recorded messages and the OPERATOR table through the fixture.
 */
#include "app/logic/Logowanie.h"
#include "app/logic/Uzytkownicy.h"
#include "app/windows/DyferonProgram.h"
#include "app/windows/TOkna.h"
#include "app/windows/TOperatorFrm.h"
#include "app/windows/TOperatorzyFrm.h"
#include "app/windows/TZmianaHaslaFrm.h"
#include "core/gui/DyferonApplication.h"
#include "core/SHA1Tools.h"
#include "core/TGlobal.h"
#include "db/gui/DatasetGrid.h"
#include "db/Tdm.h"
#include "support/GuiTestCase.h"
#include "support/ProgramFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace core;
using namespace db;
using namespace app;

class TestUsers : public GuiTestCase
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsFollowSelectedRow();
    void soleUserCannotBeDeleted();
    void addUser_data();
    void addUser();
    void deleteAsksFirst();
    void deletingAdministratorRefused();
    void changePassword_data();
    void changePassword();

private:
    // Created anew in init and released in cleanup, so each test works on its own database.
    std::unique_ptr<ProgramFixture> m_fixture;
    std::unique_ptr<DyferonProgram> m_program;
};

void TestUsers::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    clearExpectations();
    m_program = std::make_unique<DyferonProgram>();
    // Start is given the fixture's configuration folder and must succeed before any window is
    // used.
    QVERIFY(m_program->Start(m_fixture->configDirectory()));
    App_Operator = QStringLiteral("KIEROWNIKPLUS");
}

void TestUsers::cleanup()
{
    // The program is released first, while the database and folders it was started on still exist.
    m_program.reset();
    m_fixture.reset();
}

void TestUsers::buttonsFollowSelectedRow()
{
    // A second user makes a second grid row to select.
    m_fixture->addUser(2000000, QStringLiteral("Jan"), QStringLiteral("haslo12"));
    TOperatorzyFrm &list = *m_program->Okna().OperatorzyFrm;
    QStringList states;
    onModal<TOperatorzyFrm>([&](TOperatorzyFrm *d) {
        // Appends one state as three digits for DopiszBtn, PoprawBtn and UsunBtn, 1 when enabled
        // and 0 when not; 111 means all three are enabled.
        auto state = [&] {
            states.append(QStringLiteral("%1%2%3").arg(d->DopiszBtn->isEnabled()).arg(d->PoprawBtn->isEnabled())
                              .arg(d->UsunBtn->isEnabled()));
        };
        QCOMPARE(d->windowTitle(), QStringLiteral("Użytkownicy"));
        QCOMPARE(d->Grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Użytkownik"));
        d->Grid->selectRow(0); // KIEROWNIKPLUS
        state();
        d->Grid->selectRow(1); // Jan
        state();
        d->ZamknijBtn->click();
    });
    // Execute shows the list modally; the handler above runs inside it and closes it with
    // ZamknijBtn.
    list.Execute();
    // Another user's row cannot be corrected, but can be deleted.
    QCOMPARE(states, (QStringList{QStringLiteral("111"), QStringLiteral("101")}));
}

void TestUsers::soleUserCannotBeDeleted()
{
    QString state;
    onModal<TOperatorzyFrm>([&](TOperatorzyFrm *d) {
        state = QStringLiteral("%1%2%3").arg(d->DopiszBtn->isEnabled()).arg(d->PoprawBtn->isEnabled()).arg(d->UsunBtn->isEnabled());
        d->reject();
    });
    m_program->Okna().OperatorzyFrm->Execute();
    // With the administrator as the only user, UsunBtn is disabled, giving 110.
    QCOMPARE(state, QStringLiteral("110"));
}

void TestUsers::addUser_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedPassword");
    // Each row gives the typed name, password and repetition, the expected warning (empty for
    // success) and, on success, the name and password expected in OPERATOR.
    QTest::newRow("new user") << "Anna" << "haslo1" << "haslo1" << "" << "Anna" << "haslo1";
    // Blanks around both name and password are removed before saving, so the password and its
    // repetition match and the hash of haslo1 is stored.
    QTest::newRow("blanks around name and password removed") << "  Żaneta " << "  haslo1 " << "haslo1" << ""
                                                              << "Żaneta" << "haslo1";
    QTest::newRow("no name") << "  " << "haslo1" << "haslo1" << "Nazwa użytkownika musi być podana." << "" << "";
    // The duplicate check ignores letter case, so kierownikPLUS clashes with KIEROWNIKPLUS.
    QTest::newRow("name of another user in another case") << "kierownikPLUS" << "haslo1" << "haslo1"
                                                           << "Nazwa użytkownika nie może się powtarzać." << "" << "";
    // Five characters are one short of the minimum of six.
    QTest::newRow("five characters") << "Anna" << "abcde" << "abcde" << "Hasło musi mieć przynajmniej 6 znaków."
                                     << "" << "";
    QTest::newRow("repeated differently") << "Anna" << "haslo1" << "haslo2"
                                          << "Hasło wprowadzone powtórnie różni się od wprowadzonego hasła." << "" << "";
}

void TestUsers::addUser()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, again);
    QFETCH(QString, warning);
    QFETCH(QString, storedName);
    QFETCH(QString, storedPassword);
    // Adding starts from the list: DopiszBtn opens TOperatorFrm, whose handler below runs before
    // ZamknijBtn closes the list.
    onModal<TOperatorzyFrm>([](TOperatorzyFrm *d) {
        d->DopiszBtn->click();
        d->ZamknijBtn->click();
    });
    onModal<TOperatorFrm>([&](TOperatorFrm *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Użytkownik"));
        d->EdOperator->setText(name);
        d->EdHaslo->setText(password);
        d->EdHaslo2->setText(again);
        d->ZapiszBtn->click();
        // After a warning the form stays open, so it is cancelled to let the list close; on
        // success it has already closed.
        if (d->isVisible())
            d->AnulujBtn->click();
    });
    m_program->Okna().OperatorzyFrm->Execute();
    QVERIFY(unexpectedDialogs().isEmpty());
    if (warning.isEmpty()) {
        QVERIFY(messages.messages().isEmpty());
        // Success leaves two rows, the administrator and the new user; HASLO holds the SHA1Digest
        // of the trimmed password, and the new OPER_ID is at least 100.
        QCOMPARE(m_fixture->one(QStringLiteral("SELECT COUNT(*) FROM OPERATOR")), QStringLiteral("2"));
        QCOMPARE(m_fixture->one(QStringLiteral("SELECT HASLO FROM OPERATOR WHERE NAZWA = '%1'").arg(storedName)),
                 SHA1Digest(storedPassword));
        QVERIFY(m_fixture->one(QStringLiteral("SELECT OPER_ID FROM OPERATOR WHERE NAZWA = '%1'").arg(storedName)).toInt()
                >= 100);
    } else {
        // After a warning there is exactly one message, prefixed with Uwaga:, and the table still
        // holds only the administrator.
        QCOMPARE(messages.lines(), QStringList{QStringLiteral("Uwaga: ") + warning});
        QCOMPARE(m_fixture->one(QStringLiteral("SELECT COUNT(*) FROM OPERATOR")), QStringLiteral("1"));
    }
}

void TestUsers::deleteAsksFirst()
{
    m_fixture->addUser(2000000, QStringLiteral("Jan"), QStringLiteral("haslo12"));
    // Answers are used in the order queued: the first confirmation gets No, the second Yes.
    messages.answerNext(false);
    messages.answerNext(true);
    QString stateAfter;
    onModal<TOperatorzyFrm>([&](TOperatorzyFrm *d) {
        d->Grid->selectRow(1); // Jan
        d->UsunBtn->click(); // No
        d->UsunBtn->click(); // Yes
        stateAfter = QStringLiteral("%1%2%3").arg(d->DopiszBtn->isEnabled()).arg(d->PoprawBtn->isEnabled())
                         .arg(d->UsunBtn->isEnabled());
        d->ZamknijBtn->click();
    });
    m_program->Okna().OperatorzyFrm->Execute();
    // Both clicks asked the same question; its kind, ZgodaDefNO, is checked on the first.
    QCOMPARE(messages.lines(), (QStringList{QStringLiteral("Potwierdzenie: Usunąć użytkownika z wykazu?"),
                                            QStringLiteral("Potwierdzenie: Usunąć użytkownika z wykazu?")}));
    QCOMPARE(messages.messages().first().kind, MessageKind::ZgodaDefNO);
    // Only the second, confirmed click removed Jan.
    QCOMPARE(m_fixture->column(QStringLiteral("SELECT NAZWA FROM OPERATOR")), QStringList{QStringLiteral("KIEROWNIKPLUS")});
    // The administrator, alone, is left selected.
    QCOMPARE(stateAfter, QStringLiteral("110"));
}

void TestUsers::deletingAdministratorRefused()
{
    m_fixture->addUser(2000000, QStringLiteral("Jan"), QStringLiteral("haslo12"));
    onModal<TOperatorzyFrm>([](TOperatorzyFrm *d) {
        d->Grid->selectRow(0); // KIEROWNIKPLUS
        // No answer is queued, since clicking UsunBtn on the administrator's row shows a warning
        // and asks nothing.
        d->UsunBtn->click();
        d->ZamknijBtn->click();
    });
    m_program->Okna().OperatorzyFrm->Execute();
    // Refused at once, without the question.
    QCOMPARE(messages.lines(),
             QStringList{QStringLiteral(
                 "Uwaga: Nie można usunąć administratora KIEROWNIKPLUS: tylko on zarządza użytkownikami programu.")});
    // Both users remain, in OPER_ID order.
    QCOMPARE(m_fixture->column(QStringLiteral("SELECT NAZWA FROM OPERATOR ORDER BY OPER_ID")),
             (QStringList{QStringLiteral("KIEROWNIKPLUS"), QStringLiteral("Jan")}));
    QVERIFY(unexpectedDialogs().isEmpty());
}

void TestUsers::changePassword_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("warning");
    // Every row except the last two gives the fixture's administrator password as the current one.
    const QString admin = ProgramFixture::AdminPassword;
    QTest::newRow("six characters") << admin << "nowe12" << "nowe12" << "";
    // The password and its repetition differ only in blanks; both are trimmed to ab1234 before
    // being compared, matching how the login trims.
    QTest::newRow("blanks around removed, as the login takes them") << admin << " ab1234 " << "ab1234 " << "";
    // Trimmed, " ab12 " has four characters, under the minimum of six.
    QTest::newRow("four characters inside blanks") << admin << " ab12 " << " ab12 "
                                                   << "Hasło musi mieć przynajmniej 6 znaków";
    QTest::newRow("five characters") << admin << "abcde" << "abcde" << "Hasło musi mieć przynajmniej 6 znaków";
    // Length counts characters, not bytes: these five letters take ten bytes in UTF-8 and are
    // still too short.
    QTest::newRow("five Polish letters") << admin << "ąęśćź" << "ąęśćź" << "Hasło musi mieć przynajmniej 6 znaków";
    QTest::newRow("repeated differently") << admin << "nowe12" << "nowe13"
                                          << "Hasło wprowadzone powtórnie różni się od nowego hasła.";
    QTest::newRow("wrong current password") << admin + QStringLiteral("x") << "nowe12" << "nowe12"
                                            << "Obecne hasło jest nieprawidłowe.";
    // An empty current password gets its own warning instead of being reported as wrong.
    QTest::newRow("no current password") << "" << "nowe12" << "nowe12" << "Obecne hasło nie podane.";
}

void TestUsers::changePassword()
{
    QFETCH(QString, current);
    QFETCH(QString, password);
    QFETCH(QString, again);
    QFETCH(QString, warning);
    onModal<TZmianaHaslaFrm>([&](TZmianaHaslaFrm *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("KIEROWNIKPLUS - zmiana hasła"));
        // The new password is limited to 20 characters, and the current one is typed hidden.
        QCOMPARE(d->EdHaslo->maxLength(), 20);
        QCOMPARE(d->EdObecne->echoMode(), QLineEdit::Password);
        d->EdObecne->setText(current);
        d->EdHaslo->setText(password);
        d->EdHaslo2->setText(again);
        d->ZmienBtn->click();
        if (d->isVisible())
            d->AnulujBtn->click();
    });
    m_program->Okna().ZmianaHaslaFrm->Execute();
    // The fixture has a single user, so this one-row query reads the administrator's hash.
    const QString stored = m_fixture->one(QStringLiteral("SELECT HASLO FROM OPERATOR"));
    if (warning.isEmpty()) {
        QVERIFY(messages.messages().isEmpty());
        // On success the stored value is the hash of the trimmed new password; after any warning
        // the hash of the old password stays.
        QCOMPARE(stored, SHA1Digest(password.trimmed()));
    } else {
        QCOMPARE(messages.lines(), QStringList{QStringLiteral("Uwaga: ") + warning});
        QCOMPARE(stored, SHA1Digest(ProgramFixture::AdminPassword));
    }
}

int main(int argc, char *argv[])
{
    DyferonApplication app(argc, argv);
    TestUsers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_users.moc"

