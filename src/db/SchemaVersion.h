#pragma once

#include <QString>

namespace db {

class Connection;
class Transaction;

// The version of a database's schema: which shape of tables and columns it
// has. The database keeps it in the one-row view WERSJA_BAZY (see
// sql/schema.sql); a database made before versions were kept has none and is
// version 1.
class SchemaVersion
{
public:
    static constexpr int First = 1;
    static constexpr const char *ViewName = "WERSJA_BAZY";

    // How a database stands against this program.
    enum class Match {
        Current, // the program's own version
        Older,   // to be upgraded before anyone works in it
        Newer,   // made by a newer program; refused
    };

    // The version this program works with: the schema script makes it, the
    // upgrade steps lead to it.
    static int newest();

    // The version of the database, read in a transaction of its own.
    static int read(Connection &connection);
    // The same, in a running transaction (which sees its own changes).
    static int read(Transaction &transaction);

    static Match match(int databaseVersion) { return match(databaseVersion, newest()); }
    static Match match(int databaseVersion, int programVersion);

    // The DDL statement that records the version (the same text the schema
    // script ends with, so a new and an upgraded database keep one view).
    static QString recordStatement(int version);

    // The refusal of a database newer than the program, naming both versions.
    static QString newerMessage(const QString &database, int databaseVersion, int programVersion);
    // Why a user who is not the administrator cannot work in an older database.
    static QString olderMessage(const QString &database, int databaseVersion, int programVersion);
};

} // namespace db
