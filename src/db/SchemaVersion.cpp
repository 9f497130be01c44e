/*
 * Reads, compares and records the schema version kept in the WERSJA_BAZY view, and builds the
 * messages shown when versions differ. read first looks the view up in the system table
 * RDB$RELATIONS, so a database without the view reads as version 1 instead of failing. The
 * Connection overload wraps the read in a read-only snapshot transaction of its own.
 */
#include "db/SchemaVersion.h"

#include "db/Connection.h"
#include "db/SchemaUpgrade.h"
#include "db/Statement.h"
#include "db/Transaction.h"

namespace db {

int SchemaVersion::newest()
{
    const auto &steps = SchemaUpgrade::steps();
    // The last step's version is the newest, since the steps come in ascending order.
    return steps.empty() ? First : steps.back().version;
}

int SchemaVersion::read(Connection &connection)
{
    Transaction t(connection, TransactionOptions::readOnlySnapshot());
    t.start();
    const int version = read(t);
    t.commit();
    return version;
}

int SchemaVersion::read(Transaction &transaction)
{
    Statement exists(transaction,
                     QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'")
                         .arg(QLatin1String(ViewName)),
                     Statement::Parameters::None);
    exists.execute();
    exists.fetch();
    if (exists.value(0).asInt() == 0)
        return First;
    exists.close();
    Statement s(transaction, QStringLiteral("SELECT WERSJA FROM %1").arg(QLatin1String(ViewName)),
                Statement::Parameters::None);
    s.execute();
    // A view that yields no row also reads as version 1.
    return s.fetch() ? s.value(0).asInt() : First;
}

SchemaVersion::Match SchemaVersion::match(int databaseVersion, int programVersion)
{
    // Compares plainly: 2 against 3 is Older, 4 against 3 is Newer.
    if (databaseVersion < programVersion)
        return Match::Older;
    if (databaseVersion > programVersion)
        return Match::Newer;
    return Match::Current;
}

QString SchemaVersion::recordStatement(int version)
{
    // The view selects a constant from the one-row RDB$DATABASE. Version 3 gives CREATE OR ALTER
    // VIEW WERSJA_BAZY (WERSJA) AS SELECT 3 FROM RDB$DATABASE, which replaces any earlier view.
    return QStringLiteral("CREATE OR ALTER VIEW %1 (WERSJA) AS SELECT %2 FROM RDB$DATABASE")
        .arg(QLatin1String(ViewName))
        .arg(version);
}

QString SchemaVersion::newerMessage(const QString &database, int databaseVersion, int programVersion)
{
    return QStringLiteral("Baza danych %1 ma wersję %2, nowszą niż ta wersja programu (obsługuje bazy w wersji %3).\r"
                          "Należy używać nowszej wersji programu Dyferon.")
        .arg(database)
        .arg(databaseVersion)
        .arg(programVersion);
}

QString SchemaVersion::olderMessage(const QString &database, int databaseVersion, int programVersion)
{
    return QStringLiteral("Baza danych %1 ma wersję %2, a ta wersja programu pracuje z bazą w wersji %3.\r"
                          "Bazę może uaktualnić tylko administrator (KIEROWNIKPLUS): należy go o to poprosić.\r"
                          "Do tego czasu nic w bazie nie zostanie zmienione.")
        .arg(database)
        .arg(databaseVersion)
        .arg(programVersion);
}

} // namespace db
