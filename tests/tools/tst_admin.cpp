/*
 * Tests the dyferon-admin command-line tool by running it as a child process: init-db, info,
 * upgrade-db, backup, restore, the refusal of databases of another schema version, and interrupted
 * backups. Databases are prepared with TempDatabase and WszystkieTabele. SqlProbe snapshots of the
 * rows and schema taken before a command are compared with snapshots taken after it, and the
 * tool's exit code, stdout and stderr are checked.
 */
#include "core/SHA1Tools.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/SchemaVersion.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "support/FbTestServer.h"
#include "support/SqlProbe.h"
#include "support/TempDatabase.h"
#include "support/WszystkieTabele.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

using namespace core;
using namespace db;

using db::Statement;
using db::Transaction;

namespace {

// The code stays -1 when the tool timed out or did not exit normally.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// Stdin is closed at once, so a tool that tried to read input would see end of file rather than
// block. After 60 seconds the process is killed and waited on, and err reads "timed out".
Run admin(const QStringList &arguments, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(DYFERON_ADMIN_PATH), arguments);
    p.closeWriteChannel();
    Run r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    // A crash or a death by signal gives -1, so it cannot pass as exit code 0 or 1.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The file is closed, and so written, when f goes out of scope before the path is returned.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

QStringList column(db::Connection &c, const QString &sql)
{
    return SqlProbe::column(c, sql);
}

// A database made by the tool in the directory.
QString newDatabase(const QTemporaryDir &dir)
{
    // A failed init-db is only logged; the test's later steps then fail on the missing database.
    const QString database = dir.filePath(QStringLiteral("d.fdb"));
    const Run r = admin({QStringLiteral("init-db"), QStringLiteral("--database"), database,
                         QStringLiteral("--admin-password-file"), writeFile(dir, QStringLiteral("pw"), "tajne12")});
    if (r.code != 0)
        qWarning("init-db failed: %s", qPrintable(r.err));
    return database;
}

} // namespace

class TestAdmin : public QObject
{
    Q_OBJECT

private slots:
    void initDbMakesUsableDatabase();
    void initDbAdviceLeftOutForSetUpScript();
    void existingDatabaseRefusedUntouched();
    void badAdministratorPasswordRefused_data();
    void badAdministratorPasswordRefused();
    void twoProcessesShareEmbeddedDatabase();
    void incompatibleEngineGetsClearMessage();
    void initDbThroughServer();
    void upgradeDbCommand();
    void upgradeDbWithoutBackup();
    void commandsRefuseOtherVersions_data();
    void commandsRefuseOtherVersions();
    void backupAndRestoreCommands();
    void killedBackupLeavesNoCompleteFile_data();
    void killedBackupLeavesNoCompleteFile();
    void versionPrinted();
};

// The output must be exactly the tool's name, the build's version and one newline, with nothing on
// stderr.
void TestAdmin::versionPrinted()
{
    // The project's version in the build, without a database.
    const Run r = admin({QStringLiteral("--version")});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, QStringLiteral("dyferon-admin " DYFERON_VERSION "\n"));
    QCOMPARE(r.err, QString());
    const Run help = admin({QStringLiteral("--help")});
    QCOMPARE(help.code, 0);
    QVERIFY2(help.out.contains(QStringLiteral("dyferon-admin --version")), qPrintable(help.out));
}

void TestAdmin::initDbMakesUsableDatabase()
{
    QTemporaryDir dir;
    // The subdirectory "nowa" does not exist yet, so init-db must create it.
    const QString database = dir.filePath(QStringLiteral("nowa/dyferon.fdb"));
    // Blanks and a newline around the password check that the tool trims the file's contents.
    const QString pw = writeFile(dir, QStringLiteral("pw"), "  tajne12  \n");
    const Run r = admin({QStringLiteral("init-db"), QStringLiteral("--database"), database,
                         QStringLiteral("--admin-password-file"), pw});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(QStringLiteral("Utworzono bazę danych: ") + database));
    QVERIFY(r.out.contains(QStringLiteral("Administrator: KIEROWNIKPLUS")));
    // A short summary: what was made and what to do next; the inner workings
    // are the business of "info".
    QVERIFY2(r.out.contains(QStringLiteral("Plik=") + database), qPrintable(r.out));
    QVERIFY2(!r.out.contains(QStringLiteral("Tabele")) && !r.out.contains(QStringLiteral("GENER")), qPrintable(r.out));
    // Six lines at most keeps the summary short.
    QVERIFY(r.out.count(QLatin1Char('\n')) <= 6);
    const Run info = admin({QStringLiteral("info"), QStringLiteral("--database"), database});
    QVERIFY2(info.out.contains(QStringLiteral("Tabele (15): FIRMY, GENER, KONTO")), qPrintable(info.out));
    QVERIFY2(info.out.contains(QStringLiteral("Wersja bazy: %1\n").arg(SchemaVersion::newest())), qPrintable(info.out));
    QVERIFY2(info.out.contains(QStringLiteral("TMP_TRANS_DATA_A")), qPrintable(info.out));
    QVERIFY2(info.out.contains(QStringLiteral("Licznik identyfikatorów GENER: następny ")), qPrintable(info.out));

    db::Connection c;
    // The file is opened directly with SYSDBA and an empty password, as a local embedded database.
    c.open(database, QStringLiteral("SYSDBA"), QString());
    QCOMPARE(column(c, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                      "ORDER BY 1")),
             (QStringList{"FIRMY", "GENER", "KONTO", "KURSY", "OPERATOR", "RACH_WAL", "ROZLICZ", "RR", "SP", "TMP_KONTO",
                          "TMP_TRANS", "TRANS", "WCZYTANE", "WERSJA_BAZY", "WYCIAGI_POZ"}));
    // Each named index must exist exactly once.
    for (const char *index : {"PK_FIRMY", "FIRMY_NAZWA", "FK_RACH_WAL", "TMP_TRANS_DATA_A", "TMP_KONTO_DATA_TRANS"})
        QCOMPARE(column(c, QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = '%1'")
                               .arg(QLatin1String(index))),
                 QStringList{"1"});
    // The generator table must hold a single row.
    QCOMPARE(column(c, QStringLiteral("SELECT COUNT(*) FROM GENER")), QStringList{"1"});
    // The password is trimmed, as the login trims what the user types.
    QCOMPARE(column(c, QStringLiteral("SELECT NAZWA || ' ' || HASLO FROM OPERATOR")),
             QStringList{QStringLiteral("KIEROWNIKPLUS ") + SHA1Digest(QStringLiteral("tajne12"))});
    // Pins SHA1Digest's result for this password to a fixed text, so the stored digest is checked
    // against a constant as well as against the function.
    QCOMPARE(SHA1Digest(QStringLiteral("tajne12")), QStringLiteral("5BDEE794B57106D3ACB59D0313CAC4A5445595BC"));
    // The administrator's id came from the generator.
    QCOMPARE(column(c, QStringLiteral("SELECT (SELECT NEXT_ID FROM GENER) - OPER_ID FROM OPERATOR")), QStringList{"1"});
    // Forced writes stay on for real data.
    QCOMPARE(column(c, QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")), QStringList{"1"});
}

void TestAdmin::initDbAdviceLeftOutForSetUpScript()
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("dyferon.fdb"));
    const Run r = admin({QStringLiteral("init-db"), QStringLiteral("--database"), database, QStringLiteral("--no-next-step"),
                         QStringLiteral("--admin-password-file"), writeFile(dir, QStringLiteral("pw"), "tajne12")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // What was made, and nothing about writing Dyferon.ini: the caller does.
    QCOMPARE(r.out, QStringLiteral("Utworzono bazę danych: %1\nAdministrator: KIEROWNIKPLUS (z podanym hasłem)\n").arg(database));
    QVERIFY(QFile::exists(database));
}

void TestAdmin::existingDatabaseRefusedUntouched()
{
    QTemporaryDir dir;
    // The bytes are not a database; the test checks they survive byte for byte.
    const QByteArray content = "to nie jest baza, ale nie wolno jej zniszczyć";
    const QString database = writeFile(dir, QStringLiteral("istniejaca.fdb"), content);
    const QString pw = writeFile(dir, QStringLiteral("pw"), "tajne12\n");
    const Run r = admin({QStringLiteral("init-db"), QStringLiteral("--database"), database,
                         QStringLiteral("--admin-password-file"), pw});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("już istnieje")), qPrintable(r.err));
    QFile f(database);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), content);
}

void TestAdmin::badAdministratorPasswordRefused_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("message");
    QTest::newRow("five characters") << QByteArray("abcde\n") << QStringLiteral("przynajmniej 6 znaków");
    // Eight bytes but four characters after trimming, so this is refused like the five-character
    // case; the length check applies to the trimmed text.
    QTest::newRow("six with blanks around") << QByteArray("  abcd  \n") << QStringLiteral("przynajmniej 6 znaków");
    // An empty password row writes no file; the test points the tool at a path that does not
    // exist.
    QTest::newRow("missing file") << QByteArray() << QStringLiteral("Nie można odczytać pliku");
}

void TestAdmin::badAdministratorPasswordRefused()
{
    QFETCH(QByteArray, password);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("d.fdb"));
    const QString pw = password.isEmpty() ? dir.filePath(QStringLiteral("brak")) : writeFile(dir, QStringLiteral("pw"), password);
    const Run r = admin({QStringLiteral("init-db"), QStringLiteral("--database"), database,
                         QStringLiteral("--admin-password-file"), pw});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // A refused password leaves no database file behind.
    QVERIFY(!QFile::exists(database));
}

void TestAdmin::twoProcessesShareEmbeddedDatabase()
{
    QTemporaryDir dir;
    const QString database = newDatabase(dir);
    // This process works in the database while another one opens it too.
    db::Connection c;
    c.open(database, QStringLiteral("SYSDBA"), QString());
    Transaction t(c);
    t.start();
    // The insert is committed while this connection stays open. The tool's info must then see the
    // company, which shows both processes use the same file at once.
    Statement(t, QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (100, 'Łąka', 'N')")).execute();
    t.commit();
    const Run r = admin({QStringLiteral("info"), QStringLiteral("--database"), database});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("Firmy: 1")), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("Użytkownicy: 1")));
    // And both go on working.
    QCOMPARE(column(c, QStringLiteral("SELECT NAZWA FROM FIRMY")), QStringList{QStringLiteral("Łąka")});
}

void TestAdmin::incompatibleEngineGetsClearMessage()
{
    QTemporaryDir dir;
    const QString database = newDatabase(dir);
    db::Connection c;
    c.open(database, QStringLiteral("SYSDBA"), QString());
    // A process running the engine in its default exclusive mode.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // FIREBIRD points at the build's engine root; the comment above says this gives the engine's
    // exclusive default mode.
    env.insert(QStringLiteral("FIREBIRD"), QStringLiteral(DYFERON_FIREBIRD_ROOT));
    QElapsedTimer timer;
    timer.start();
    const Run r = admin({QStringLiteral("info"), QStringLiteral("--database"), database}, env);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("jest otwarta przez inny program")), qPrintable(r.err));
    // The refusal must come within 30 seconds, not after waiting for the lock.
    QVERIFY(timer.elapsed() < 30000);
    // Nothing was damaged: this connection goes on.
    QCOMPARE(column(c, QStringLiteral("SELECT COUNT(*) FROM OPERATOR")), QStringList{"1"});
}

void TestAdmin::initDbThroughServer()
{
    FbTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    QTemporaryDir dir;
    // The server prefix goes in front of a local path, so the tool reaches the file through the
    // server.
    const QString database = server.prefix() + dir.filePath(QStringLiteral("serwer.fdb"));
    const QString dbPassword = writeFile(dir, QStringLiteral("dbpw"), FbTestServer::password().toUtf8());
    const QString pw = writeFile(dir, QStringLiteral("pw"), "tajne12");
    const QStringList args = {QStringLiteral("init-db"), QStringLiteral("--database"), database,
                              QStringLiteral("--admin-password-file"), pw, QStringLiteral("--password-file"), dbPassword};
    Run r = admin(args);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    r = admin({QStringLiteral("info"), QStringLiteral("--database"), database, QStringLiteral("--password-file"), dbPassword});
    QVERIFY2(r.code == 0 && r.out.contains(QStringLiteral("Użytkownicy: 1")), qPrintable(r.err));
    // A second init of the same name fails on the server; the database stays.
    r = admin(args);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("Nie udało się utworzyć bazy danych")), qPrintable(r.err));
    r = admin({QStringLiteral("info"), QStringLiteral("--database"), database, QStringLiteral("--password-file"), dbPassword});
    QVERIFY2(r.code == 0 && r.out.contains(QStringLiteral("Użytkownicy: 1")), qPrintable(r.err));
    // A wrong server password is a clear refusal.
    r = admin({QStringLiteral("info"), QStringLiteral("--database"), database});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("nie przyjął nazwy użytkownika lub hasła")), qPrintable(r.err));
}

namespace {

// A "Dyferon.ini" naming the database, in the directory.
QString configFor(const QTemporaryDir &dir, const QString &database)
{
    // Haslo is TempDatabase's password, so the tool logs in as the test does.
    return writeFile(dir, QStringLiteral("Dyferon.ini"),
                     "[Baza]\nPlik=" + database.toUtf8() + "\nHaslo=" + TempDatabase::Password.toUtf8() + "\n");
}

QStringList backupsIn(const QString &dir)
{
    // Only files ending in .fbk count, so other files in the directory do not disturb the count.
    return QDir(dir).entryList({QStringLiteral("*.fbk")}, QDir::Files);
}

} // namespace

void TestAdmin::upgradeDbCommand()
{
    TempDatabase db(QString(), TempDatabase::Schema::Version1);
    // Filled with version 1 data only (wersja2 false), since this schema has no version 2 columns.
    WszystkieTabele::wypelnij(*db.connect(), false);
    const QStringList before = SqlProbe::allRows(*db.connect());
    QTemporaryDir dir;
    const QString config = configFor(dir, db.name());

    Run r = admin({QStringLiteral("upgrade-db"), QStringLiteral("--config"), config});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("Kopia zapasowa przed uaktualnieniem: ")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("Uaktualniono bazę z wersji 1 do wersji %1.").arg(SchemaVersion::newest())),
             qPrintable(r.out));
    QCOMPARE(SchemaVersion::read(*db.connect()), SchemaVersion::newest());
    // The backup beside the database keeps version 1 as it was.
    const QStringList backups = backupsIn(db.directory());
    QCOMPARE(backups.size(), 1);
    // The backup's name starts with the database's base name and its old version.
    QVERIFY2(backups.first().startsWith(QStringLiteral("test-wersja1-")), qPrintable(backups.first()));
    const QString restored = dir.filePath(QStringLiteral("v1.fdb"));
    r = admin({QStringLiteral("restore"), QStringLiteral("--in"), QDir(db.directory()).filePath(backups.first()),
               QStringLiteral("--database"), restored});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("(wersja 1)")) && r.out.contains(QStringLiteral("upgrade-db")), qPrintable(r.out));
    {
        db::Connection copy;
        copy.open(restored, TempDatabase::User, TempDatabase::Password);
        // The restored version 1 copy holds exactly the rows the database had before the upgrade.
        QCOMPARE(SqlProbe::allRows(copy), before);
        QCOMPARE(SchemaVersion::read(copy), 1);
    }

    // Once more: nothing to do, still success.
    r = admin({QStringLiteral("upgrade-db"), QStringLiteral("--config"), config});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("Baza jest aktualna")), qPrintable(r.out));
    // A run with nothing to do writes no second backup.
    QCOMPARE(backupsIn(db.directory()).size(), 1);
}

void TestAdmin::upgradeDbWithoutBackup()
{
    TempDatabase db(QString(), TempDatabase::Schema::Version1);
    QTemporaryDir dir;
    const Run r = admin({QStringLiteral("upgrade-db"), QStringLiteral("--config"), configFor(dir, db.name()),
                         QStringLiteral("--no-backup")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // No line about a backup is printed and no .fbk is written, yet the schema still reaches the
    // newest version.
    QVERIFY(!r.out.contains(QStringLiteral("Kopia")));
    QCOMPARE(backupsIn(db.directory()), QStringList());
    QCOMPARE(SchemaVersion::read(*db.connect()), SchemaVersion::newest());
}

// The commands that work in the data refuse a database of another version
// and say what to do; nothing is written.
void TestAdmin::commandsRefuseOtherVersions_data()
{
    QTest::addColumn<bool>("older");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("message");
    const QString upgrade = QStringLiteral("Należy ją najpierw uaktualnić: dyferon-admin upgrade-db");
    const QString newer = QStringLiteral("nowszą niż ta wersja programu");
    // Older rows use a version 1 schema and expect the upgrade advice. Newer rows record a version
    // one above newest() and expect the newer-version refusal, which upgrade-db gives too.
    QTest::newRow("post, older") << true << QStringList{"post", "--all"} << upgrade;
    QTest::newRow("unpost, older") << true << QStringList{"unpost", "--company", "Beta"} << upgrade;
    QTest::newRow("post, newer") << false << QStringList{"post", "--all"} << newer;
    QTest::newRow("upgrade-db, newer") << false << QStringList{"upgrade-db"} << newer;
}

void TestAdmin::commandsRefuseOtherVersions()
{
    QFETCH(bool, older);
    QFETCH(QStringList, command);
    QFETCH(QString, message);
    TempDatabase db(QString(), older ? TempDatabase::Schema::Version1 : TempDatabase::Schema::Current);
    // Version 2 rows are added only to the current schema, which has the columns for them.
    WszystkieTabele::wypelnij(*db.connect(), !older);
    if (!older)
        db.exec(SchemaVersion::recordStatement(SchemaVersion::newest() + 1));
    const QStringList metadata = SqlProbe::metadata(*db.connect());
    const QStringList rows = SqlProbe::allRows(*db.connect());
    QTemporaryDir dir;
    // The first word is the command, then --config, then the rest: {"unpost", "--company", "Beta"}
    // becomes unpost --config <path> --company Beta.
    const Run r = admin(QStringList{command.first(), QStringLiteral("--config"), configFor(dir, db.name())} + command.mid(1));
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // Schema, rows and the directory are all compared, showing the refusal wrote nothing and left
    // no backup.
    QCOMPARE(SqlProbe::metadata(*db.connect()), metadata);
    QCOMPARE(SqlProbe::allRows(*db.connect()), rows);
    QCOMPARE(backupsIn(db.directory()), QStringList());
}

void TestAdmin::backupAndRestoreCommands()
{
    TempDatabase db;
    WszystkieTabele::wypelnij(*db.connect(), true);
    const QStringList rows = SqlProbe::allRows(*db.connect());
    QTemporaryDir dir;
    const QString config = configFor(dir, db.name());
    const QString backup = dir.filePath(QStringLiteral("kopia.fbk"));
    Run r = admin({QStringLiteral("backup"), QStringLiteral("--config"), config, QStringLiteral("--out"), backup});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("Zapisano kopię zapasową: ") + backup), qPrintable(r.out));
    // The backup file must exist and hold data.
    QVERIFY(QFileInfo(backup).size() > 0);

    const QString target = dir.filePath(QStringLiteral("odtworzona.fdb"));
    const QStringList restore = {QStringLiteral("restore"), QStringLiteral("--in"), backup, QStringLiteral("--database"), target};
    r = admin(restore);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("Tabela KURSY")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("Odtworzono bazę danych: %1 (wersja %2)").arg(target).arg(SchemaVersion::newest())),
             qPrintable(r.out));
    {
        db::Connection copy;
        copy.open(target, TempDatabase::User, TempDatabase::Password);
        QCOMPARE(SqlProbe::allRows(copy), rows);
        // KURSY is emptied in the restored copy, so after the --replace run, matching rows prove
        // the file was overwritten.
        SqlProbe::exec(copy, QStringLiteral("DELETE FROM KURSY"));
    }
    // An existing database only with --replace.
    r = admin(restore);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("już istnieje")), qPrintable(r.err));
    r = admin(restore + QStringList{QStringLiteral("--replace")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    db::Connection copy;
    copy.open(target, TempDatabase::User, TempDatabase::Password);
    QCOMPARE(SqlProbe::allRows(copy), rows);
    // Never over the database itself.
    r = admin({QStringLiteral("backup"), QStringLiteral("--config"), config, QStringLiteral("--out"), db.path()});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("nie może być plikiem samej bazy")), qPrintable(r.err));
}

// A backup ended half-way (killed, or asked to end) leaves the database as
// it was and no file of the backup's name; one asked to end leaves no file
// at all.
void TestAdmin::killedBackupLeavesNoCompleteFile_data()
{
    QTest::addColumn<int>("signal");
    // SIGKILL cannot be handled by the tool; SIGTERM lets it stop the backup and report.
    QTest::newRow("SIGKILL") << int(SIGKILL);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TestAdmin::killedBackupLeavesNoCompleteFile()
{
    QFETCH(int, signal);
    TempDatabase db;
    // Enough rows for a backup of several megabytes.
    db.exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300000) DO BEGIN "
                           "INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (:I, DATEADD(:I / 30 DAY TO "
                           "DATE '1990-01-01'), 'W' || MOD(:I, 30), 1, 4.1234); I = I + 1; END END"));
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("kopia.fbk"));
    QProcess p;
    p.start(QStringLiteral(DYFERON_ADMIN_PATH),
            {QStringLiteral("backup"), QStringLiteral("--config"), configFor(dir, db.name()), QStringLiteral("--out"), backup});
    QVERIFY(p.waitForStarted());
    // Half-way: the first 4 MB written (the tool reports every 4 MB).
    QByteArray out;
    // Output is read until "zapisano" appears, while the process still runs, with each wait up to
    // 30 seconds.
    while (!out.contains("zapisano") && p.state() == QProcess::Running && p.waitForReadyRead(30000))
        out += p.readAllStandardOutput();
    // The signal must reach a process that is still mid-way through writing, not one that has
    // already finished.
    QVERIFY2(out.contains("zapisano") && p.state() == QProcess::Running, out.constData());
    ::kill(static_cast<pid_t>(p.processId()), signal);
    QVERIFY(p.waitForFinished(30000));
    QVERIFY(!QFile::exists(backup));
    // The copy is written to an unnamed file that gets its name at the end,
    // so not even a temporary file is left.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("kopia*")}, QDir::Files | QDir::Hidden), QStringList());
    // Only a SIGTERM ending has the tool's own exit code and message; SIGKILL gives neither.
    if (signal == SIGTERM) {
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("Kopia zapasowa przerwana.")));
    }
    // All 300000 rows are still there after the interrupted backup.
    QCOMPARE(db.one(QStringLiteral("SELECT COUNT(*) FROM KURSY")), QStringLiteral("300000"));
}

QTEST_GUILESS_MAIN(TestAdmin)
#include "tst_admin.moc"

