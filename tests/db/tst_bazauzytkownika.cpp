/*
 * Tests how the program finds its configuration file and how BazaUzytkownika sets up a per-user
 * database when there is none. Each test points a MiejscaKonfiguracji at three paths inside a
 * fresh QTemporaryDir: an ini beside the program, a user ini and a user database, none of which
 * exists until the test writes it. KonfigOK reads those places and sets DatabaseFile, KonfigPlik
 * and KonfigErr. przygotujKonfiguracje prepares the configuration without asking the user,
 * sprawdzHasla checks the administrator password and its repetition, and zaloz creates the
 * database together with the user ini.
 */
#include "core/AppError.h"
#include "core/SHA1Tools.h"
#include "db/BazaUzytkownika.h"
#include "db/Connection.h"
#include "db/Konfig.h"
#include "db/MiejscaKonfiguracji.h"
#include "support/SqlProbe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace core;
using namespace db;

namespace {

// Creates any missing parent folders first, because the places from miejsca start without folders.
// A failed open is recorded by QVERIFY, which returns only from this helper, so the calling test
// keeps running.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file reads as an empty array, which lets callers compare contents
    // without a separate existence check.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The places of a program in bin/ and a user whose folders do not exist yet.
MiejscaKonfiguracji miejsca(const QTemporaryDir &dir)
{
    // Three paths under one temporary folder, so each test starts with nothing on disk.
    MiejscaKonfiguracji m;
    m.obokProgramu = dir.filePath(QStringLiteral("bin/Dyferon.ini"));
    m.uzytkownika = dir.filePath(QStringLiteral("home/.config/Welmora/Dyferon.ini"));
    m.bazaUzytkownika = dir.filePath(QStringLiteral("home/.local/share/Dyferon/dyferon.fdb"));
    return m;
}

} // namespace

class TestBazaUzytkownika : public QObject
{
    Q_OBJECT

private slots:
    void configurationFound_data();
    void configurationFound();
    void neitherFileNamesBoth();
    void preparedWithoutAsking_data();
    void preparedWithoutAsking();
    void passwordsChecked_data();
    void passwordsChecked();
    void zalozMakesDatabaseAndFile();
    void zalozRefusedLeavesNothing_data();
    void zalozRefusedLeavesNothing();
};

void TestBazaUzytkownika::configurationFound_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("user");
    QTest::addColumn<QString>("database");
    // When both files exist, the one beside the program is the one read.
    QTest::newRow("beside the program wins") << true << true << "/srv/obok.fdb";
    QTest::newRow("beside the program alone") << true << false << "/srv/obok.fdb";
    QTest::newRow("the user's alone") << false << true << "/home/anna/uzytkownika.fdb";
}

void TestBazaUzytkownika::configurationFound()
{
    QFETCH(bool, beside);
    QFETCH(bool, user);
    QFETCH(QString, database);
    QTemporaryDir dir;
    const MiejscaKonfiguracji m = miejsca(dir);
    if (beside)
        writeFile(m.obokProgramu, "[Baza]\nPlik=/srv/obok.fdb\n");
    if (user)
        writeFile(m.uzytkownika, "[Baza]\nPlik=/home/anna/uzytkownika.fdb\n");
    QVERIFY(KonfigOK(m));
    QCOMPARE(DatabaseFile, database);
    // KonfigPlik reports which of the two files supplied the database name.
    QCOMPARE(KonfigPlik(), beside ? m.obokProgramu : m.uzytkownika);
    QVERIFY(KonfigErr.isEmpty());
}

void TestBazaUzytkownika::neitherFileNamesBoth()
{
    QTemporaryDir dir;
    const MiejscaKonfiguracji m = miejsca(dir);
    QVERIFY(!KonfigOK(m));
    // With neither file present, the error names both paths that were looked for, each after a \r.
    QCOMPARE(KonfigErr, QStringLiteral("Brak pliku konfiguracyjnego: \r") + m.obokProgramu + QStringLiteral("\r") + m.uzytkownika);
}

void TestBazaUzytkownika::preparedWithoutAsking_data()
{
    QTest::addColumn<QString>("existing"); // beside, user, database or nothing
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<bool>("userFileWritten");
    QTest::newRow("a file beside the program") << "beside" << true << false;
    QTest::newRow("the user's file") << "user" << true << false;
    // Only the database exists, so preparation succeeds by writing a user ini that names that
    // database.
    QTest::newRow("only the user's database") << "database" << true << true;
    // With nothing on disk preparation answers false, since a new database has to be made first.
    QTest::newRow("nothing: a new database is needed") << "" << false << false;
}

void TestBazaUzytkownika::preparedWithoutAsking()
{
    QFETCH(QString, existing);
    QFETCH(bool, prepared);
    QFETCH(bool, userFileWritten);
    QTemporaryDir dir;
    const MiejscaKonfiguracji m = miejsca(dir);
    const QByteArray userFile = "[Baza]\nPlik=/gdzie/indziej.fdb\n";
    if (existing == QLatin1String("beside"))
        writeFile(m.obokProgramu, "[Baza]\nPlik=/srv/obok.fdb\n");
    if (existing == QLatin1String("user"))
        writeFile(m.uzytkownika, userFile);
    if (existing == QLatin1String("database"))
        writeFile(m.bazaUzytkownika, "baza, której nikt nie nadpisze");

    QCOMPARE(BazaUzytkownika(m).przygotujKonfiguracje(), prepared);
    if (userFileWritten) {
        // The written file is exactly one [Baza] section whose Plik line holds the database path.
        QCOMPARE(readFile(m.uzytkownika), "[Baza]\nPlik=" + m.bazaUzytkownika.toUtf8() + "\n");
        QVERIFY(KonfigOK(m));
        QCOMPARE(DatabaseFile, m.bazaUzytkownika);
    } else if (existing == QLatin1String("user")) {
        QCOMPARE(readFile(m.uzytkownika), userFile);
    } else {
        // In the remaining cases no user ini may have been created.
        QVERIFY(!QFile::exists(m.uzytkownika));
    }
    // The database is never touched here.
    if (existing == QLatin1String("database"))
        QCOMPARE(readFile(m.bazaUzytkownika), QByteArray("baza, której nikt nie nadpisze"));
    else
        QVERIFY(!QFile::exists(m.bazaUzytkownika));
}

void TestBazaUzytkownika::passwordsChecked_data()
{
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<QString>("powtorzone");
    QTest::addColumn<QString>("warning");
    const QString krotkie = QStringLiteral("Hasło administratora musi mieć przynajmniej 6 znaków.");
    const QString rozne = QStringLiteral("Hasło wprowadzone powtórnie różni się od wprowadzonego hasła.");
    QTest::newRow("empty") << "" << "" << krotkie;
    QTest::newRow("five characters") << "abcde" << "abcde" << krotkie;
    // "  abcd  " is 8 characters long but only 4 once trimmed, so the length rule applies to the
    // trimmed text and this counts as short.
    QTest::newRow("six with blanks around") << "  abcd  " << "  abcd  " << krotkie;
    QTest::newRow("repetition differs") << "tajne12" << "tajne13" << rozne;
    QTest::newRow("repetition empty") << "tajne12" << "" << rozne;
    // The comparison keeps letter case, so Tajne12 and tajne12 differ.
    QTest::newRow("repetition in another letter case") << "Tajne12" << "tajne12" << rozne;
    // The login drops blanks around a password, so they do not count here.
    QTest::newRow("blanks around the repetition") << "tajne12" << " tajne12 " << "";
    // Polish letters count as single characters: "żółć123" has 7, enough for the minimum of 6.
    QTest::newRow("Polish letters") << "żółć123" << "żółć123" << "";
}

void TestBazaUzytkownika::passwordsChecked()
{
    QFETCH(QString, haslo);
    QFETCH(QString, powtorzone);
    QFETCH(QString, warning);
    QCOMPARE(BazaUzytkownika::sprawdzHasla(haslo, powtorzone), warning);
}

void TestBazaUzytkownika::zalozMakesDatabaseAndFile()
{
    QTemporaryDir dir;
    const MiejscaKonfiguracji m = miejsca(dir);
    // The password carries surrounding blanks while the repetition does not; they are accepted as
    // the same password once trimmed.
    BazaUzytkownika(m).zaloz(QStringLiteral(" tajne12 "), QStringLiteral("tajne12"));

    // The file names the database, and the program reads it from there.
    QCOMPARE(readFile(m.uzytkownika), "[Baza]\nPlik=" + m.bazaUzytkownika.toUtf8() + "\n");
    QVERIFY(KonfigOK(m));
    QCOMPARE(DatabaseFile, m.bazaUzytkownika);
    // The administrator with the password as the login hashes it.
    Connection c;
    // The new database opens with the default user and password, not with the administrator's
    // password.
    c.open(m.bazaUzytkownika, DomyslnyUzytkownik, DomyslneHaslo);
    QCOMPARE(SqlProbe::rows(c, QStringLiteral("SELECT NAZWA, HASLO FROM OPERATOR")),
             QStringList{QStringLiteral("KIEROWNIKPLUS ") + SHA1Digest(QStringLiteral("tajne12"))});
    QCOMPARE(SqlProbe::one(c, QStringLiteral("SELECT COUNT(*) FROM GENER")), QStringLiteral("1"));
    // Real data: forced writes on.
    QCOMPARE(SqlProbe::one(c, QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")), QStringLiteral("1"));
    c.close();
    // A second start finds what the first made.
    QVERIFY(BazaUzytkownika(m).przygotujKonfiguracje());
}

void TestBazaUzytkownika::zalozRefusedLeavesNothing_data()
{
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<QString>("powtorzone");
    QTest::addColumn<QString>("blocked"); // what stands in the way: database, folder or nothing
    QTest::addColumn<QString>("message");
    QTest::newRow("short password") << "abc" << "abc" << "" << "przynajmniej 6 znaków";
    QTest::newRow("repetition differs") << "tajne12" << "tajne21" << "" << "różni się";
    QTest::newRow("database exists") << "tajne12" << "tajne12" << "database" << "już istnieje";
    // A plain file is placed where the home/.config folder has to go, so the folder for the user
    // ini cannot be created.
    QTest::newRow("configuration folder cannot be made") << "tajne12" << "tajne12" << "folder"
                                                         << "Nie można zapisać w folderze";
}

void TestBazaUzytkownika::zalozRefusedLeavesNothing()
{
    QFETCH(QString, haslo);
    QFETCH(QString, powtorzone);
    QFETCH(QString, blocked);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const MiejscaKonfiguracji m = miejsca(dir);
    const QByteArray content = "istniejąca baza";
    if (blocked == QLatin1String("database"))
        writeFile(m.bazaUzytkownika, content);
    if (blocked == QLatin1String("folder"))
        writeFile(dir.filePath(QStringLiteral("home/.config")), "plik zamiast folderu");
    try {
        BazaUzytkownika(m).zaloz(haslo, powtorzone);
        // Reaching this line means zaloz returned instead of throwing, which fails the row.
        QFAIL("zaloz() did not refuse");
    } catch (const AppError &e) {
        QVERIFY2(e.message().contains(message), qPrintable(e.message()));
    }
    // A refusal never leaves a user ini. An existing database keeps its bytes, and otherwise no
    // database is left behind, even when only the ini folder was the obstacle.
    QVERIFY(!QFile::exists(m.uzytkownika));
    if (blocked == QLatin1String("database"))
        QCOMPARE(readFile(m.bazaUzytkownika), content);
    else
        QVERIFY(!QFile::exists(m.bazaUzytkownika));
}

QTEST_GUILESS_MAIN(TestBazaUzytkownika)

#include "tst_bazauzytkownika.moc"
