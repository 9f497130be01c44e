// A backup and a restore of a database with a year of rates (250 tables of
// 35 currencies) and 100 000 documents (sales, purchases and bank operations
// of three companies, a settlement for every second one), made with forced
// writes on. Prints the seconds of the backup and of the restore, the sizes,
// and checks that the copy holds every row.
//
//   bench_backup [documents]
#include "core/AppError.h"
#include "db/Connection.h"
#include "db/DatabaseBackup.h"
#include "db/DatabaseRestore.h"
#include "db/SchemaScript.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Runs one statement in its own writer transaction and commits it at once, so each bulk block
// above is committed before the next one starts.
void exec(db::Connection &c, const QString &sql)
{
    db::Transaction t(c, db::TransactionOptions::writer());
    t.start();
    db::Statement(t, sql, db::Statement::Parameters::None).execute();
    t.commit();
}

// Reads COUNT(*) in a reader transaction and returns it as text for printing; the table name is
// appended to the SQL as it is, so only fixed names are passed.
QString count(db::Connection &c, const QString &table)
{
    db::Transaction t(c, db::TransactionOptions::reader());
    t.start();
    db::Statement s(t, QStringLiteral("SELECT COUNT(*) FROM ") + table, db::Statement::Parameters::None);
    s.execute();
    s.fetch();
    const QString n = s.value(0).asString();
    s.close();
    t.commit();
    return n;
}

double megabytes(const QString &path)
{
    return static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A non-numeric argument gives 0 from toInt, and the document block's loop then never runs, so
    // the database holds only the companies and the rate tables.
    const int dokumenty = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    // The temporary directory and every file made in it (the database, the backup and the restored
    // copy) are removed when main returns.
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("bench.fdb"));
    try {
        db::Connection c;
        c.create(database, QStringLiteral("SYSDBA"), QString(), db::Connection::CreateOptions{true, 8192});
        // The schema must exist before any insert, and the timer starts only after it, so the time
        // printed covers loading the data and not creating the tables.
        db::SchemaScript::apply(c);
        QElapsedTimer timer;
        timer.start();
        // Three companies with ids 1, 2 and 3, which the documents and settlements below reference
        // through 1 + MOD(I, 3).
        exec(c, QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) SELECT 1, 'Alfa Sp. z o.o.', 'N' FROM RDB$DATABASE "
                               "UNION ALL SELECT 2, 'Beta', 'N' FROM RDB$DATABASE UNION ALL SELECT 3, 'Gamma', 'N' FROM RDB$DATABASE"));
        // A year of tables: 250 working days, 35 currencies each.
        exec(c, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE D INTEGER = 0; DECLARE W INTEGER; BEGIN "
            "WHILE (D < 250) DO BEGIN W = 0; "
            "  INSERT INTO WCZYTANE (DATA_PUBL, PLIK_XML) VALUES (DATEADD(:D DAY TO DATE '2024-01-02'), 'a' || :D || 'z24'); "
            "  WHILE (W < 35) DO BEGIN "
            "    INSERT INTO KURSY (KURS_ID, DATA, KOD_WAL, PRZEL, KURS) VALUES (1000000 + :D * 35 + :W, "
            "      DATEADD(:D DAY TO DATE '2024-01-02'), 'W' || LPAD(:W, 2, '0'), 1, 3.5 + :W / 10.0 + :D / 1000.0); "
            "    W = W + 1; END "
            "  D = D + 1; END END"));
        exec(c, QStringLiteral(
            "EXECUTE BLOCK AS DECLARE N INTEGER = ?; DECLARE I INTEGER = 0; BEGIN "
            "WHILE (I < N) DO BEGIN "
            "  INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, VAT_WAL, DATA_TRANS, "
            "    DATA_KURS, KURS, PRZEL, NETTO_PLN, VAT_PLN, NETTO_ROZL, VAT_ROZL, ROZLICZONE) VALUES (2000000 + :I, "
            "    1 + MOD(:I, 3), 'Kontrahent ' || MOD(:I, 997), SUBSTRING('SZ+-' FROM 1 + MOD(:I, 4) FOR 1), 'FV ' || :I, "
            "    'EUR', 100 + MOD(:I, 9000), 23, DATEADD(MOD(:I, 365) DAY TO DATE '2024-01-02'), "
            "    DATEADD(MOD(:I, 365) - 1 DAY TO DATE '2024-01-02'), 4.3125, 1, 431.25, 99.19, 0, 0, 'N'); "
            "  IF (MOD(:I, 2) = 0) THEN "
            "    INSERT INTO ROZLICZ (ROZLICZ_ID, FIRMA_ID, TRANS_ID, NR_DOKUM, DATA_ROZL, KOD_OPER, KOD_WAL, NETTO_WAL, "
            "      VAT_WAL, NETTO_PLN, VAT_PLN, NETTO_PLUS, KURS, PRZEL, ZAKS) VALUES (4000000 + :I, 1 + MOD(:I, 3), "
            "      2000000 + :I, 'WB ' || :I, DATEADD(MOD(:I, 365) + 10 DAY TO DATE '2024-01-02'), 'S', 'EUR', 50, 11.5, "
            "      216.5, 49.8, 0.87, 4.33, 1, 'N'); "
            "  I = I + 1; END END").replace(QStringLiteral("?"), QString::number(dokumenty)));
        // The connection is closed before the file size is read and before the backup opens the
        // database by its path.
        c.close();
        std::printf("Database: %d documents, a year of rates (%.1f MB), made in %.1f s\n", dokumenty, megabytes(database),
                    timer.elapsed() / 1000.0);

        const QString backup = dir.filePath(QStringLiteral("bench.fbk"));
        timer.restart();
        // The backup and the restore work on file paths with their own credentials, not through a
        // connection, so the measured time includes their own attach.
        db::DatabaseBackup::run(database, QStringLiteral("SYSDBA"), QString(), backup);
        const double backupSeconds = timer.elapsed() / 1000.0;
        std::printf("Backup:  %6.2f s  (%.1f MB)\n", backupSeconds, megabytes(backup));

        const QString restored = dir.filePath(QStringLiteral("restored.fdb"));
        timer.restart();
        db::DatabaseRestore::run(backup, restored, QStringLiteral("SYSDBA"), QString(), false);
        const double restoreSeconds = timer.elapsed() / 1000.0;
        std::printf("Restore: %6.2f s  (%.1f MB)\n", restoreSeconds, megabytes(restored));

        // The restored file is opened on a new connection. With N documents, TRANS should hold N
        // rows, ROZLICZ ceil(N / 2) rows (only the even I, from 0 to N - 1) and KURSY 250 * 35 =
        // 8750 rows.
        db::Connection copy;
        copy.open(restored, QStringLiteral("SYSDBA"), QString());
        std::printf("Rows in the copy: TRANS %s, ROZLICZ %s, KURSY %s\n", qPrintable(count(copy, QStringLiteral("TRANS"))),
                    qPrintable(count(copy, QStringLiteral("ROZLICZ"))), qPrintable(count(copy, QStringLiteral("KURSY"))));
        copy.close();
    } catch (const core::AppError &e) {
        std::fprintf(stderr, "bench_backup: %s\n", e.what());
        return 1;
    }
    return 0;
}
