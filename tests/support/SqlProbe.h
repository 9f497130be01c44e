#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// What tests read and write directly in a database, each in a transaction of
// its own (read committed for reads).
class SqlProbe
{
public:
    // The first column of every row, as text without surrounding blanks.
    static QStringList column(db::Connection &connection, const QString &sql);
    // Every row, its values joined by blanks: amounts in their shortest form,
    // dates yyyy-mm-dd, texts trimmed, NULL as "-".
    static QStringList rows(db::Connection &connection, const QString &sql);
    // The first column of the first row; "<none>" when there is no row.
    static QString one(db::Connection &connection, const QString &sql);
    // Runs one statement and commits it; rolls back and raises on failure.
    static void exec(db::Connection &connection, const QString &sql);

    // The schema as lines to compare: every column of every table and view
    // (position, type, length, scale, nullability, default, collation),
    // every index with its columns or expression, every constraint, trigger
    // and view text, and the generators.
    static QStringList metadata(db::Connection &connection);
    // Every row of every table of the program (not the work tables), each
    // line "TABLE: values" as rows() writes them, in the order of all columns.
    static QStringList allRows(db::Connection &connection);
};
