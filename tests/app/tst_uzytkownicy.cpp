/*
 * Tests the user logic without windows, on a real database opened through TestSession. It covers
 * the login check Logowanie::Sprawdz, the password change ZmianaHasla::Zmien and the user list
 * Uzytkownicy. Sprawdz, Zmien and Zapisz return an empty string on success and the warning text
 * otherwise, which the tests compare directly. Usun reports a refusal by throwing AppError. init
 * opens a new session and inserts two users: the administrator KIEROWNIKPLUS with tajne12 (OPER_ID
 * 1000000) and Jan with haslo12 (2000000). Results are read back with SQL through the session.
 */
#include "app/logic/Logowanie.h"
#include "app/logic/Uzytkownicy.h"
#include "app/logic/ZmianaHasla.h"
#include "core/AppError.h"
#include "core/SHA1Tools.h"
#include "support/RecordingMessages.h"
#include "support/TestSession.h"

#include <QTest>
#include <memory>

using namespace core;
using namespace app;

// Users, the login check and the password change, on a real database,
// without windows.
class TestUzytkownicy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void login_data();
    void login();
    void operatorNamesIgnoreCaseAndBlanks();
    void correctUserKeepsOwnNameInAnotherCase();
    void passwordChange();
    void passwordChangeNeedsCurrentPassword_data();
    void passwordChangeNeedsCurrentPassword();
    void administratorCannotBeDeleted();
    void administratorKeepsName_data();
    void administratorKeepsName();
    void namesCheckedAgainstWhatIsCommitted();
    void passwordChangeAfterOwnRowEditedInList();
    void nameWithLetterWithoutCapitalInCodePage();

private:
    void addUser(int id, const QString &name, const QString &password);

    // Collects messages produced during a test; only the last test reads it.
    RecordingMessages m_messages;
    // Replaced in init and released in cleanup.
    std::unique_ptr<TestSession> m_s;
};

void TestUzytkownicy::init()
{
    m_s = std::make_unique<TestSession>();
    addUser(1000000, QStringLiteral("KIEROWNIKPLUS"), QStringLiteral("tajne12"));
    addUser(2000000, QStringLiteral("Jan"), QStringLiteral("haslo12"));
}

void TestUzytkownicy::cleanup()
{
    m_s.reset();
}

void TestUzytkownicy::addUser(int id, const QString &name, const QString &password)
{
    // Stores the SHA1Digest of the password, since the checks below compare HASLO with that
    // digest; the name is inserted exactly as given.
    m_s->exec(QStringLiteral("INSERT INTO OPERATOR (OPER_ID, NAZWA, HASLO) VALUES (%1, '%2', '%3')")
                  .arg(id)
                  .arg(name, SHA1Digest(password)));
}

void TestUzytkownicy::login_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("warning");
    // Sprawdz gives one message for a wrong password, an unknown user and a name in another case,
    // so none of them tells which part was wrong.
    const QString wrong = QStringLiteral("Nazwa użytkownika lub hasło nieprawidłowe.");
    QTest::newRow("admitted") << "Jan" << "haslo12" << "";
    // Blanks around both name and password are trimmed before the check.
    QTest::newRow("blanks around name and password") << "  Jan " << "  haslo12   " << "";
    QTest::newRow("wrong password") << "KIEROWNIKPLUS" << "tajne13" << wrong;
    QTest::newRow("unknown user") << "Nowak" << "tajne12" << wrong;
    // Login compares the name with its case, unlike the duplicate checks in Uzytkownicy.
    QTest::newRow("name in another letter case") << "kierownikplus" << "tajne12" << wrong;
    QTest::newRow("password of another user") << "Jan" << "tajne12" << wrong;
    // A name or password made only of blanks counts as not given and gets its own warning.
    QTest::newRow("no name") << "   " << "tajne12" << "Nazwa użytkownika nie podana.";
    QTest::newRow("no password") << "Jan" << "  " << "Hasło użytkownika nie podane.";
}

void TestUzytkownicy::login()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, warning);
    QCOMPARE(Logowanie::Sprawdz(m_s->sesja(), name, password), warning);
}

void TestUzytkownicy::operatorNamesIgnoreCaseAndBlanks()
{
    Uzytkownicy u(m_s->sesja());
    // Rows inserted straight into the table; only their names and ids take part in these checks.
    m_s->exec(QStringLiteral("INSERT INTO OPERATOR (OPER_ID, NAZWA, HASLO) VALUES (501, 'Łucja Żak', 'X')"));
    m_s->exec(QStringLiteral("INSERT INTO OPERATOR (OPER_ID, NAZWA, HASLO) VALUES (502, 'Jan Kos', 'X')"));
    // Case and surrounding blanks are ignored, also for Polish letters such as Ł and ł, but
    // letters without diacritics differ, so Lucja Zak is free.
    QVERIFY(!u.NowyOperatorOK(QStringLiteral("  łucja żak ")));
    QVERIFY(!u.NowyOperatorOK(QStringLiteral("JAN KOS")));
    QVERIFY(u.NowyOperatorOK(QStringLiteral("Lucja Zak")));
    // A name containing an apostrophe is checked and reported free.
    QVERIFY(u.NowyOperatorOK(QStringLiteral("O'Neil")));
    // EditOperatorOK leaves out the row with the given id, so 501 may keep its own name in another
    // case, while 502 may not take it.
    QVERIFY(u.EditOperatorOK(QStringLiteral("ŁUCJA ŻAK"), 501));
    QVERIFY(!u.EditOperatorOK(QStringLiteral("ŁUCJA ŻAK"), 502));
}

void TestUzytkownicy::correctUserKeepsOwnNameInAnotherCase()
{
    // With Jan removed, the administrator is row 0 of the list.
    m_s->exec(QStringLiteral("DELETE FROM OPERATOR WHERE NAZWA = 'Jan'"));
    Uzytkownicy lista(m_s->sesja());
    QVERIFY(lista.OtworzOperator());
    // Row 0 is edited, and the new case of the administrator's own name is not a clash.
    QCOMPARE(lista.Zapisz(0, QStringLiteral("KierownikPlus"), QStringLiteral("nowe12"), QStringLiteral("nowe12")), QString());
    lista.Zamknij();
    QCOMPARE(m_s->one(QStringLiteral("SELECT NAZWA || ' ' || HASLO FROM OPERATOR")),
             QStringLiteral("KierownikPlus ") + SHA1Digest(QStringLiteral("nowe12")));
}

void TestUzytkownicy::passwordChange()
{
    const QString obecne = QStringLiteral("haslo12");
    // abcde is five characters, one short of six.
    QCOMPARE(ZmianaHasla::Zmien(m_s->sesja(), QStringLiteral("Jan"), obecne, QStringLiteral("abcde"), QStringLiteral("abcde")),
             QStringLiteral("Hasło musi mieć przynajmniej 6 znaków"));
    // Blanks around do not count: the login could never take them.
    QCOMPARE(ZmianaHasla::Zmien(m_s->sesja(), QStringLiteral("Jan"), obecne, QStringLiteral(" ab12 "), QStringLiteral(" ab12 ")),
             QStringLiteral("Hasło musi mieć przynajmniej 6 znaków"));
    // The new password and its repetition are compared after trimming, and the digest of ab1234 is
    // stored.
    QCOMPARE(ZmianaHasla::Zmien(m_s->sesja(), QStringLiteral("Jan"), obecne, QStringLiteral(" ab1234 "), QStringLiteral("ab1234")),
             QString());
    QCOMPARE(m_s->one(QStringLiteral("SELECT HASLO FROM OPERATOR WHERE NAZWA = 'Jan'")), SHA1Digest(QStringLiteral("ab1234")));
    // The login trims " ab1234 " the same way and accepts it.
    QCOMPARE(Logowanie::Sprawdz(m_s->sesja(), QStringLiteral("Jan"), QStringLiteral(" ab1234 ")), QString());
    // Only Jan's row changed; the administrator's hash is untouched.
    QCOMPARE(m_s->one(QStringLiteral("SELECT HASLO FROM OPERATOR WHERE NAZWA = 'KIEROWNIKPLUS'")),
             SHA1Digest(QStringLiteral("tajne12")));
}

void TestUzytkownicy::passwordChangeNeedsCurrentPassword_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("warning");
    const QString wrong = QStringLiteral("Obecne hasło jest nieprawidłowe.");
    QTest::newRow("right") << "haslo12" << "";
    QTest::newRow("blanks around, as the login takes it") << "  haslo12 " << "";
    QTest::newRow("wrong") << "haslo13" << wrong;
    QTest::newRow("another user's") << "tajne12" << wrong;
    QTest::newRow("letter case counts") << "HASLO12" << wrong;
    QTest::newRow("not given") << "  " << "Obecne hasło nie podane.";
}

void TestUzytkownicy::passwordChangeNeedsCurrentPassword()
{
    QFETCH(QString, current);
    QFETCH(QString, warning);
    // The current password is checked first, before the new one.
    const QString nowe = warning.isEmpty() ? QStringLiteral("nowe123") : QStringLiteral("abc");
    QCOMPARE(ZmianaHasla::Zmien(m_s->sesja(), QStringLiteral("Jan"), current, nowe, nowe), warning);
    // On failure Jan keeps haslo12; on success the digest of nowe123 is stored.
    QCOMPARE(m_s->one(QStringLiteral("SELECT HASLO FROM OPERATOR WHERE NAZWA = 'Jan'")),
             SHA1Digest(warning.isEmpty() ? nowe : QStringLiteral("haslo12")));
    // A password stored with blanks around by an earlier version is still
    // the current one as typed.
    if (warning.isEmpty()) {
        // The stored digest is of " ab12 " with its blanks, so only the untrimmed text matches it.
        m_s->exec(QStringLiteral("UPDATE OPERATOR SET HASLO = '%1' WHERE NAZWA = 'Jan'").arg(SHA1Digest(QStringLiteral(" ab12 "))));
        // Typed with its blanks, the current password matches that digest and the change goes
        // through.
        QCOMPARE(ZmianaHasla::Zmien(m_s->sesja(), QStringLiteral("Jan"), QStringLiteral(" ab12 "), nowe, nowe), QString());
        QCOMPARE(m_s->one(QStringLiteral("SELECT HASLO FROM OPERATOR WHERE NAZWA = 'Jan'")), SHA1Digest(nowe));
    }
}

void TestUzytkownicy::administratorCannotBeDeleted()
{
    // The administrator's stored name gets a leading blank and a different case.
    m_s->exec(QStringLiteral("UPDATE OPERATOR SET NAZWA = ' KierownikPlus' WHERE NAZWA = 'KIEROWNIKPLUS'"));
    Uzytkownicy lista(m_s->sesja());
    QVERIFY(lista.OtworzOperator());
    // locate returns whether a row was found and makes it current; the row number is kept for the
    // calls below.
    QVERIFY(lista.Tabela().locate(QStringLiteral("NAZWA"), QStringLiteral(" KierownikPlus")));
    const int admin = lista.Tabela().currentRow();
    QVERIFY(lista.Tabela().locate(QStringLiteral("NAZWA"), QStringLiteral("Jan")));
    const int jan = lista.Tabela().currentRow();
    const QString refusal =
        QStringLiteral("Nie można usunąć administratora KierownikPlus: tylko on zarządza użytkownikami programu.");
    // The administrator is recognised despite the blank and the case, and the refusal names him
    // trimmed, as KierownikPlus.
    QCOMPARE(lista.PrzeszkodaUsuniecia(admin), refusal);
    QCOMPARE(lista.PrzeszkodaUsuniecia(jan), QString());
    // Even when asked to: nothing is deleted.
    try {
        // Usun refuses by throwing AppError with the same text that PrzeszkodaUsuniecia returns.
        lista.Usun(admin);
        QFAIL("the administrator was deleted");
    } catch (const AppError &e) {
        QCOMPARE(e.message(), refusal);
    }
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM OPERATOR")), QStringLiteral("2"));
    // Deleting an ordinary user works and also removes the row from the open table.
    lista.Usun(jan);
    QCOMPARE(m_s->column(QStringLiteral("SELECT TRIM(NAZWA) FROM OPERATOR")), QStringList{"KierownikPlus"});
    QCOMPARE(lista.Tabela().recordCount(), 1);
}

void TestUzytkownicy::administratorKeepsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::newRow("another letter case") << "KierownikPlus" << "";
    // Any name other than KIEROWNIKPLUS, case aside, is refused and the stored name stays.
    QTest::newRow("another name") << "Kierownik" << "Administrator musi zachować nazwę KIEROWNIKPLUS.";
}

void TestUzytkownicy::administratorKeepsName()
{
    QFETCH(QString, name);
    QFETCH(QString, warning);
    Uzytkownicy lista(m_s->sesja());
    QVERIFY(lista.OtworzOperator());
    QVERIFY(lista.Tabela().locate(QStringLiteral("NAZWA"), QStringLiteral("KIEROWNIKPLUS")));
    // Zapisz takes a row number of the open table, here the administrator's.
    QCOMPARE(lista.Zapisz(lista.Tabela().currentRow(), name, QStringLiteral("nowe12"), QStringLiteral("nowe12")), warning);
    QCOMPARE(m_s->one(QStringLiteral("SELECT NAZWA FROM OPERATOR WHERE OPER_ID = 1000000")),
             warning.isEmpty() ? name : QStringLiteral("KIEROWNIKPLUS"));
}

void TestUzytkownicy::namesCheckedAgainstWhatIsCommitted()
{
    Uzytkownicy lista(m_s->sesja());
    QVERIFY(lista.OtworzOperator());
    // A user added in this session is seen by the check of a rename...
    QCOMPARE(lista.Zapisz(-1, QStringLiteral("Anna"), QStringLiteral("haslo1"), QStringLiteral("haslo1")), QString());
    const int jan = lista.Tabela().locate(QStringLiteral("NAZWA"), QStringLiteral("Jan")) ? lista.Tabela().currentRow() : -1;
    // anna clashes with Anna, added a moment ago, regardless of case.
    QCOMPARE(lista.Zapisz(jan, QStringLiteral("anna"), QStringLiteral("haslo1"), QStringLiteral("haslo1")),
             QStringLiteral("Nazwa użytkownika nie może się powtarzać."));
    // ...and a renamed user's old name is free at once.
    QCOMPARE(lista.Zapisz(jan, QStringLiteral("Janek"), QStringLiteral("haslo1"), QStringLiteral("haslo1")), QString());
    QVERIFY(lista.Tabela().locate(QStringLiteral("NAZWA"), QStringLiteral("Anna")));
    // Anna may now take the name Jan, freed by the rename just before.
    QCOMPARE(lista.Zapisz(lista.Tabela().currentRow(), QStringLiteral("Jan"), QStringLiteral("haslo1"), QStringLiteral("haslo1")),
             QString());
    lista.Zamknij();
    // In name order: the former Anna is now Jan and the former Jan is Janek.
    QCOMPARE(m_s->column(QStringLiteral("SELECT NAZWA FROM OPERATOR ORDER BY NAZWA")),
             (QStringList{"Jan", "Janek", "KIEROWNIKPLUS"}));
}

void TestUzytkownicy::passwordChangeAfterOwnRowEditedInList()
{
    Uzytkownicy lista(m_s->sesja());
    QVERIFY(lista.OtworzOperator());
    QVERIFY(lista.Tabela().locate(QStringLiteral("NAZWA"), QStringLiteral("KIEROWNIKPLUS")));
    // Saving the administrator's own row through the list sets the password to drugie1.
    QCOMPARE(lista.Zapisz(lista.Tabela().currentRow(), QStringLiteral("KIEROWNIKPLUS"), QStringLiteral("drugie1"),
                          QStringLiteral("drugie1")),
             QString());
    lista.Zamknij();
    // No conflict with the program's own earlier write of the row.
    QString obecne = QStringLiteral("drugie1");
    // Two changes in a row, each using the previous new password as the current one.
    for (const QString &haslo : {QStringLiteral("trzecie"), QStringLiteral("czwarte")}) {
        QCOMPARE(ZmianaHasla::Zmien(m_s->sesja(), QStringLiteral("KIEROWNIKPLUS"), obecne, haslo, haslo), QString());
        obecne = haslo;
    }
    QCOMPARE(m_s->one(QStringLiteral("SELECT HASLO FROM OPERATOR WHERE NAZWA = 'KIEROWNIKPLUS'")),
             SHA1Digest(QStringLiteral("czwarte")));
    // The login accepts the last password.
    QCOMPARE(Logowanie::Sprawdz(m_s->sesja(), QStringLiteral("KIEROWNIKPLUS"), QStringLiteral("czwarte")), QString());
}

void TestUzytkownicy::nameWithLetterWithoutCapitalInCodePage()
{
    // µ is in the code page; its capital (Greek Mu) is not: the name is
    // compared by the database, never upper-cased into a letter nobody typed.
    Uzytkownicy lista(m_s->sesja());
    QVERIFY(lista.OtworzOperator());
    // A new user whose name begins with µ is added through the list.
    QCOMPARE(lista.Zapisz(-1, QStringLiteral("µKowalski"), QStringLiteral("haslo1"), QStringLiteral("haslo1")), QString());
    lista.Zamknij();
    // The duplicate check still finds the name with blanks around it and in lower case.
    QVERIFY(!lista.NowyOperatorOK(QStringLiteral(" µKowalski ")));
    QVERIFY(!lista.NowyOperatorOK(QStringLiteral("µkowalski")));
    // Neither check recorded a message.
    QVERIFY(m_messages.messages().isEmpty());
    // The name is stored exactly as typed, in one row.
    QCOMPARE(m_s->one(QStringLiteral("SELECT COUNT(*) FROM OPERATOR WHERE NAZWA = 'µKowalski'")), QStringLiteral("1"));
}

// No windows are needed, so no GUI application is created.
QTEST_GUILESS_MAIN(TestUzytkownicy)
#include "tst_uzytkownicy.moc"
