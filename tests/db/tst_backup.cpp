/*
 * Exercises backup and restore of a Firebird database from end to end. Most tests build a
 * throwaway database with TempDatabase and fill it with WszystkieTabele::wypelnij. They back it up
 * with DatabaseBackup::run to a file in a QTemporaryDir, restore it with DatabaseRestore::run to a
 * new or replaced database, and compare the rows and metadata that SqlProbe reads from both.
 * Refusals and failures are caught as core::AppError by messageOf and matched on their message
 * text, while files() shows what each run left in the folder. One test runs through a private
 * FbTestServer, so remote database names are covered as well.
 */
#include "core/AppError.h"
#include "db/Connection.h"
#include "db/DatabaseBackup.h"
#include "db/DatabaseRestore.h"
#include "db/DbError.h"
#include "db/SchemaVersion.h"
#include "db/ServiceManager.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "support/FbTestServer.h"
#include "support/SqlProbe.h"
#include "support/TempDatabase.h"
#include "support/WszystkieTabele.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace db;

namespace {

// Reads a whole file so its bytes can be compared before and after an operation that must leave it
// alone.
QByteArray contents(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Overwrites a file with the given bytes; used to plant an older backup, a non-database target or
// a truncated backup.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// The files of a directory (hidden ones too): what a failure may leave behind.
QStringList files(const QString &dir)
{
    // Sorting by name lets the result be compared with a QStringList literal, whatever order the
    // directory lists its entries in.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Returns the message of the core::AppError the action throws. If nothing is thrown it returns a
// marker text, so a test expecting a refusal fails its message check instead of passing.
// Exceptions of other types are not caught and end the test.
QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const core::AppError &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void serviceNames_data();
    void serviceNames();
    void roundTripKeepsEveryRow();
    void roundTripThroughServer();
    void backupWhileOthersWorkIsConsistent();
    void backupNeverReplacesDatabase();
    void failedBackupLeavesNoFile();
    void stoppedBackupLeavesNoFile();
    void restoreRefusesExisting();
    void restoreRefusesDatabaseInUse();
    void restoreReplacesUnusedDatabase();
    void brokenBackupCreatesNothing();
};

// Each row gives a database name plus the service manager name and server-side path that
// ServiceManager must derive from it. A plain path uses the local service_mgr, and a host or
// host/port prefix is kept in front of service_mgr.
void TestBackup::serviceNames_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("path");
    QTest::newRow("local file") << "/srv/dane/dyferon.fdb" << "service_mgr" << "/srv/dane/dyferon.fdb";
    QTest::newRow("host") << "serwer:/var/lib/firebird/d.fdb" << "serwer:service_mgr" << "/var/lib/firebird/d.fdb";
    QTest::newRow("host and port") << "localhost/3051:/tmp/x.fdb" << "localhost/3051:service_mgr" << "/tmp/x.fdb";
    QTest::newRow("url") << "inet://serwer:3050//data/d.fdb" << "inet://serwer:3050/service_mgr" << "/data/d.fdb";
}

void TestBackup::serviceNames()
{
    QFETCH(QString, database);
    QFETCH(QString, service);
    QFETCH(QString, path);
    QCOMPARE(ServiceManager::serviceName(database), service);
    QCOMPARE(ServiceManager::pathOnServer(database), path);
}

void TestBackup::roundTripKeepsEveryRow()
{
    TempDatabase db;
    auto c = db.connect();
    WszystkieTabele::wypelnij(*c, true);
    // Rows and metadata are captured before the backup, so the copy is compared with exactly the
    // state that was saved.
    const QStringList rows = SqlProbe::allRows(*c);
    const QStringList metadata = SqlProbe::metadata(*c);
    // Guards that the fill produced one WYCIAGI_POZ line, so the row comparison below cannot pass
    // with that table left empty.
    QVERIFY(rows.filter(QStringLiteral("WYCIAGI_POZ:")).size() == 1);

    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("kopia.fbk"));
    qint64 lastProgress = 0;
    const DatabaseBackup::Result r = DatabaseBackup::run(db.name(), TempDatabase::User, TempDatabase::Password, backup,
                                                         [&lastProgress](qint64 b) { lastProgress = b; });
    QCOMPARE(r.file, backup);
    QVERIFY(r.bytes > 0);
    QCOMPARE(r.bytes, QFileInfo(backup).size());
    QCOMPARE(lastProgress, r.bytes);
    // Only the backup itself may remain in the folder, with no leftover working file.
    QCOMPARE(files(dir.path()), QStringList{"kopia.fbk"});

    // The target sits in a subfolder that does not exist yet, so the restore has to create it.
    const QString restored = dir.filePath(QStringLiteral("odtworzona/baza.fdb"));
    QStringList lines;
    // With the flag false the restore makes a new database; the line callback collects its
    // progress lines, and one of them must name table TRANS.
    DatabaseRestore::run(backup, restored, TempDatabase::User, TempDatabase::Password, false,
                         [&lines](const QString &l) { lines.append(l); });
    QVERIFY2(lines.contains(QStringLiteral("Tabela TRANS")), qPrintable(lines.join('|')));
    QCOMPARE(files(dir.path() + QStringLiteral("/odtworzona")), QStringList{"baza.fdb"});
    db::Connection copy;
    copy.open(restored, TempDatabase::User, TempDatabase::Password);
    const QStringList copied = SqlProbe::allRows(copy);
    // Comparing row by row first makes a failure point at the first differing row; the size check
    // afterwards catches rows that are missing or extra at the end.
    for (qsizetype i = 0; i < qMin(rows.size(), copied.size()); ++i)
        QCOMPARE(copied.at(i), rows.at(i));
    QCOMPARE(copied.size(), rows.size());
    QCOMPARE(SqlProbe::metadata(copy), metadata);
    QCOMPARE(SchemaVersion::read(copy), SchemaVersion::newest());
    // The copy keeps the database's own settings (a throwaway one has forced writes off).
    const QString forcedWrites = QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE");
    QCOMPARE(SqlProbe::one(copy, forcedWrites), SqlProbe::one(*c, forcedWrites));
    // The restored copy is removed through its own connection once the checks are done.
    copy.drop();
}

void TestBackup::roundTripThroughServer()
{
    FbTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    // Here the database, the backup and the restore all go through the server, so every name
    // carries the server's prefix.
    TempDatabase db(server.prefix());
    auto c = db.connect();
    WszystkieTabele::wypelnij(*c, true);
    const QStringList rows = SqlProbe::allRows(*c);

    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("kopia.fbk"));
    DatabaseBackup::run(db.name(), TempDatabase::User, TempDatabase::Password, backup);
    // Prefixing the local path turns it into a name that the server opens on its side.
    const QString restored = server.prefix() + dir.filePath(QStringLiteral("z-serwera.fdb"));
    DatabaseRestore::run(backup, restored, TempDatabase::User, TempDatabase::Password, false);
    db::Connection copy;
    copy.open(restored, TempDatabase::User, TempDatabase::Password);
    QCOMPARE(SqlProbe::allRows(copy), rows);
    // A database on a server is never replaced from here.
    const QString refused = messageOf([&] {
        // The flag true asks for replacement; on a server database this must be refused and leave
        // the rows as they were.
        DatabaseRestore::run(backup, restored, TempDatabase::User, TempDatabase::Password, true);
    });
    QVERIFY2(refused.contains(QStringLiteral("program nie zastępuje kopią")), qPrintable(refused));
    QCOMPARE(SqlProbe::allRows(copy), rows);
    copy.drop();
}

// Work that another user has not committed when the backup starts is not
// in the copy, and the backup does not wait for it.
void TestBackup::backupWhileOthersWorkIsConsistent()
{
    TempDatabase db;
    auto c = db.connect();
    WszystkieTabele::wypelnij(*c, true);
    const QStringList rows = SqlProbe::allRows(*c);
    auto other = db.connect();
    // A second connection writes in a transaction that stays uncommitted for the whole backup.
    Transaction working(*other);
    working.start();
    Statement(working, QStringLiteral("INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) "
                                      "VALUES (99, '2024-03-05', 'EUR', 1, 4.4)")).execute();
    Statement(working, QStringLiteral("UPDATE TRANS SET NETTO_WAL = 1 WHERE TRANS_ID = 20")).execute();

    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("kopia.fbk"));
    DatabaseBackup::run(db.name(), TempDatabase::User, TempDatabase::Password, backup);
    // The commit happens only after the backup returns, which shows the backup did not wait for
    // this transaction.
    working.commit();

    const QString restored = dir.filePath(QStringLiteral("r.fdb"));
    DatabaseRestore::run(backup, restored, TempDatabase::User, TempDatabase::Password, false);
    db::Connection copy;
    copy.open(restored, TempDatabase::User, TempDatabase::Password);
    // The copy holds the rows from before the other transaction, while the live database changed
    // once it committed, so the uncommitted work was real and was left out.
    QCOMPARE(SqlProbe::allRows(copy), rows);
    QVERIFY(SqlProbe::allRows(*c) != rows);
    copy.drop();
}

void TestBackup::backupNeverReplacesDatabase()
{
    TempDatabase db;
    const QByteArray before = contents(db.path());
    const QString message = messageOf([&] {
        // The backup target is the database file itself.
        DatabaseBackup::run(db.name(), TempDatabase::User, TempDatabase::Password, db.path());
    });
    QVERIFY2(message.startsWith(QStringLiteral("Plik kopii zapasowej nie może być plikiem samej bazy danych")),
             qPrintable(message));
    // The same file written with a "./" step must still be recognised as the database file.
    QVERIFY(DatabaseBackup::isDatabaseFile(db.name(), QDir(db.directory()).filePath(QStringLiteral("./test.fdb"))));
    // The refusal leaves no extra file, the database still opens with its one GENER row, and its
    // size is unchanged.
    QCOMPARE(files(db.directory()), QStringList{"test.fdb"});
    QCOMPARE(SqlProbe::one(*db.connect(), QStringLiteral("SELECT COUNT(*) FROM GENER")), QStringLiteral("1"));
    QCOMPARE(contents(db.path()).size(), before.size());
}

// A backup that fails leaves an older file of the name as it was and no
// other file.
void TestBackup::failedBackupLeavesNoFile()
{
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("kopia.fbk"));
    // Plants an older backup under the target name, which the failed run must leave untouched.
    write(backup, "poprzednia kopia");
    const QString message = messageOf([&] {
        // The source database does not exist, so the backup fails before it can produce a file.
        DatabaseBackup::run(dir.filePath(QStringLiteral("nie-ma.fdb")), TempDatabase::User, TempDatabase::Password, backup);
    });
    QVERIFY2(message.startsWith(QStringLiteral("Nie udało się wykonać kopii zapasowej bazy")), qPrintable(message));
    QCOMPARE(contents(backup), QByteArray("poprzednia kopia"));
    QCOMPARE(files(dir.path()), QStringList{"kopia.fbk"});
}

void TestBackup::stoppedBackupLeavesNoFile()
{
    TempDatabase db;
    WszystkieTabele::wypelnij(*db.connect(), true);
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("kopia.fbk"));
    const QString message = messageOf([&] {
        // No progress callback is given, and the stop check always answers true, so the backup is
        // stopped at its first check.
        DatabaseBackup::run(db.name(), TempDatabase::User, TempDatabase::Password, backup, {}, [] { return true; });
    });
    QCOMPARE(message, QStringLiteral("Kopia zapasowa przerwana."));
    // The stopped run leaves the folder empty, with not even a partial backup.
    QCOMPARE(files(dir.path()), QStringList());
    // The database goes on.
    QCOMPARE(SqlProbe::one(*db.connect(), QStringLiteral("SELECT COUNT(*) FROM TRANS")), QStringLiteral("4"));
}

void TestBackup::restoreRefusesExisting()
{
    TempDatabase db;
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("kopia.fbk"));
    DatabaseBackup::run(db.name(), TempDatabase::User, TempDatabase::Password, backup);
    const QString target = dir.filePath(QStringLiteral("istniejaca.fdb"));
    // The target is not a database, yet with the flag false any existing file is refused and its
    // bytes stay exactly as written.
    write(target, "to nie jest baza, ale nie wolno jej zniszczyć");
    const QString message = messageOf([&] {
        DatabaseRestore::run(backup, target, TempDatabase::User, TempDatabase::Password, false);
    });
    QVERIFY2(message.contains(QStringLiteral("już istnieje")), qPrintable(message));
    QCOMPARE(contents(target), QByteArray("to nie jest baza, ale nie wolno jej zniszczyć"));
    QCOMPARE(files(dir.path()), (QStringList{"istniejaca.fdb", "kopia.fbk"}));
}

// A database some process has open is never replaced, not even when asked.
void TestBackup::restoreRefusesDatabaseInUse()
{
    TempDatabase source;
    WszystkieTabele::wypelnij(*source.connect(), true);
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("kopia.fbk"));
    DatabaseBackup::run(source.name(), TempDatabase::User, TempDatabase::Password, backup);

    TempDatabase target;
    // Keeps this connection open and writes through it, so the target database counts as in use.
    auto open = target.connect();
    SqlProbe::exec(*open, QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (7, 'Pracuje', 'N')"));
    QVERIFY(DatabaseRestore::inUse(target.path()));
    const QString message = messageOf([&] {
        // Replacement is requested but must still be refused, and the open connection goes on
        // seeing its row.
        DatabaseRestore::run(backup, target.path(), TempDatabase::User, TempDatabase::Password, true);
    });
    QVERIFY2(message.contains(QStringLiteral("jest w tej chwili otwarta")), qPrintable(message));
    QCOMPARE(SqlProbe::column(*open, QStringLiteral("SELECT NAZWA FROM FIRMY")), QStringList{"Pracuje"});
    QCOMPARE(files(target.directory()), QStringList{"test.fdb"});
    open->close();
    // After its only connection closes, the same database is no longer in use.
    QVERIFY(!DatabaseRestore::inUse(target.path()));
}

void TestBackup::restoreReplacesUnusedDatabase()
{
    TempDatabase source;
    WszystkieTabele::wypelnij(*source.connect(), true);
    const QStringList rows = SqlProbe::allRows(*source.connect());
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("kopia.fbk"));
    DatabaseBackup::run(source.name(), TempDatabase::User, TempDatabase::Password, backup);

    TempDatabase target;
    // The connection returned by connect() is a temporary that is destroyed at the end of this
    // statement, so nothing from this test holds the target open during the restore.
    SqlProbe::exec(*target.connect(), QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (7, 'Stara', 'N')"));
    DatabaseRestore::run(backup, target.path(), TempDatabase::User, TempDatabase::Password, true);
    // The row named 'Stara' is gone: the target now holds exactly the source's rows, in the same
    // single file.
    QCOMPARE(SqlProbe::allRows(*target.connect()), rows);
    QCOMPARE(files(target.directory()), QStringList{"test.fdb"});
}

void TestBackup::brokenBackupCreatesNothing()
{
    TempDatabase db;
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("kopia.fbk"));
    DatabaseBackup::run(db.name(), TempDatabase::User, TempDatabase::Password, backup);
    // Half of a backup file, as a copy cut short would be.
    QByteArray bytes = contents(backup);
    // Keeps the first half of the bytes: a 1000-byte backup becomes 500 bytes.
    bytes.truncate(bytes.size() / 2);
    write(backup, bytes);
    const QString target = dir.filePath(QStringLiteral("nowa.fdb"));
    const QString message = messageOf([&] {
        DatabaseRestore::run(backup, target, TempDatabase::User, TempDatabase::Password, false);
    });
    QVERIFY2(message.startsWith(QStringLiteral("Nie udało się odtworzyć bazy danych")), qPrintable(message));
    // The failed restore leaves no partly built nowa.fdb beside the backup.
    QCOMPARE(files(dir.path()), QStringList{"kopia.fbk"});
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
