#pragma once

#include <QString>
#include <QStringList>

namespace db {

class Connection;

// The script that prepares an empty database for the program: every table,
// index, trigger and the one generator row.
class SchemaScript
{
public:
    // The whole script as shipped with the program.
    static QString text();
    // The statements of a script in order, without comments and terminators.
    // Understands isql's SET TERM, so trigger bodies stay whole.
    static QStringList statements(const QString &script);
    // Runs every statement of the script, each committed on its own.
    static void apply(Connection &connection);
    // The same with another script (an older schema, for tests of upgrades).
    static void apply(Connection &connection, const QString &script);
};

} // namespace db
