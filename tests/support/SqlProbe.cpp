/*
 * Reads and writes a Firebird database directly for tests. Each call runs in a transaction of its
 * own. Reads use read-only read committed transactions; exec uses a default one. column and rows
 * turn result sets into text lines. metadata and allRows build on rows to produce ordered
 * snapshots of the schema and the data, which tests compare before and after an operation.
 */
#include "support/SqlProbe.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Statement.h"
#include "core/SqlLiterals.h"
#include "db/Transaction.h"

#include <QDate>

using namespace db;

QStringList SqlProbe::column(db::Connection &connection, const QString &sql)
{
    db::Transaction t(connection, db::TransactionOptions::readOnlyCommitted());
    t.start();
    // No parameters are bound; the SQL text is executed as given.
    db::Statement s(t, sql, db::Statement::Parameters::None);
    s.execute();
    QStringList out;
    // Every row contributes its first value, trimmed, so CHAR padding does not reach comparisons.
    while (s.fetch())
        out.append(s.value(0).asString().trimmed());
    t.commit();
    return out;
}

QStringList SqlProbe::rows(db::Connection &connection, const QString &sql)
{
    db::Transaction t(connection, db::TransactionOptions::readOnlyCommitted());
    t.start();
    db::Statement s(t, sql, db::Statement::Parameters::None);
    s.execute();
    QStringList out;
    while (s.fetch()) {
        QStringList fields;
        // Each value is formatted by its kind, so the same data always gives the same line
        // whatever type the column has.
        for (const db::Value &v : s.row()) {
            switch (v.kind()) {
            case db::Value::Kind::Null:
                fields.append(QStringLiteral("-"));
                break;
            case db::Value::Kind::Date:
                fields.append(v.asDate().toQDate().toString(Qt::ISODate));
                break;
            case db::Value::Kind::Integer:
                // An integer with a negative scale is a scaled decimal and is written through
                // sqlCurr. A scale of 0 gives the plain number, so a count prints as "300000".
                fields.append(v.scale() < 0 ? core::sqlCurr(v.asCurrency()) : QString::number(v.asInt64()));
                break;
            default:
                fields.append(v.asString().trimmed());
                break;
            }
        }
        out.append(fields.join(QLatin1Char(' ')));
    }
    // The cursor is closed before the commit that ends the read transaction.
    s.close();
    t.commit();
    return out;
}

QStringList SqlProbe::metadata(db::Connection &connection)
{
    QStringList out;
    // Each line is prefixed with its kind, such as "index", so lines of different queries stay
    // apart and sort stably within their group.
    const auto add = [&](const QString &what, const QString &sql) {
        for (const QString &row : rows(connection, sql))
            out.append(what + QLatin1Char(' ') + row);
    };
    // COALESCE turns unset flags and lengths into 0 rather than "-". A column with no NULL flag
    // and one with flag 0 therefore give the same line. Ordering by table and position makes the
    // output deterministic.
    add(QStringLiteral("column"),
        QStringLiteral("SELECT TRIM(RF.RDB$RELATION_NAME), RF.RDB$FIELD_POSITION, TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, "
                       "COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$CHARACTER_LENGTH, 0), COALESCE(F.RDB$FIELD_SCALE, 0), "
                       "COALESCE(F.RDB$FIELD_PRECISION, 0), "
                       "COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0), "
                       "CAST(COALESCE(RF.RDB$DEFAULT_SOURCE, F.RDB$DEFAULT_SOURCE) AS VARCHAR(200)), "
                       "COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0), COALESCE(F.RDB$CHARACTER_SET_ID, 0), "
                       "COALESCE(R.RDB$RELATION_TYPE, 0) "
                       "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                       "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
                       "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1, 2"));
    // The inner subquery orders segments by position before LIST joins them, so a two-column index
    // reads "A,B" in its key order.
    add(QStringLiteral("index"),
        QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME), TRIM(I.RDB$RELATION_NAME), COALESCE(I.RDB$UNIQUE_FLAG, 0), "
                       "COALESCE(I.RDB$INDEX_TYPE, 0), CAST(I.RDB$EXPRESSION_SOURCE AS VARCHAR(200)), "
                       "(SELECT LIST(TRIM(S.RDB$FIELD_NAME), ',') FROM (SELECT S.RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS S "
                       "  WHERE S.RDB$INDEX_NAME = I.RDB$INDEX_NAME ORDER BY S.RDB$FIELD_POSITION) S) "
                       "FROM RDB$INDICES I WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    // Only the four constraint types listed are taken. Ordering by table, type and index name
    // gives a stable order.
    add(QStringLiteral("constraint"),
        QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME), TRIM(RDB$CONSTRAINT_TYPE), TRIM(RDB$RELATION_NAME), "
                       "TRIM(RDB$INDEX_NAME) FROM RDB$RELATION_CONSTRAINTS "
                       "WHERE RDB$CONSTRAINT_TYPE IN ('PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY', 'CHECK') ORDER BY 3, 2, 4"));
    // Source texts are cast to VARCHAR so rows prints them as text, and a changed trigger body
    // changes the line.
    add(QStringLiteral("trigger"),
        QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME), TRIM(RDB$RELATION_NAME), RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
                       "COALESCE(RDB$TRIGGER_INACTIVE, 0), CAST(RDB$TRIGGER_SOURCE AS VARCHAR(2000)) "
                       "FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    add(QStringLiteral("view"),
        QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), CAST(RDB$VIEW_SOURCE AS VARCHAR(2000)) FROM RDB$RELATIONS "
                       "WHERE RDB$VIEW_BLR IS NOT NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    // Exceptions are listed without a system-flag filter.
    add(QStringLiteral("exception"),
        QStringLiteral("SELECT TRIM(RDB$EXCEPTION_NAME), RDB$MESSAGE FROM RDB$EXCEPTIONS ORDER BY 1"));
    add(QStringLiteral("generator"),
        QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    return out;
}

QStringList SqlProbe::allRows(db::Connection &connection)
{
    QStringList out;
    // Only user relations that are not views and have relation type 0 are read, which leaves out
    // the work tables.
    const QStringList tables = column(connection, QStringLiteral(
        "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "AND RDB$VIEW_BLR IS NULL AND COALESCE(RDB$RELATION_TYPE, 0) = 0 ORDER BY 1"));
    // Column names and types come from the catalogue for each table, so the SELECT lists every
    // column in position order.
    for (const QString &table : tables) {
        // Name and type of every column; a text blob cannot be sorted on.
        const QStringList fields = rows(connection, QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = '%1' ORDER BY RF.RDB$FIELD_POSITION").arg(table));
        QStringList columns, order;
        // Each field line is "NAME TYPE": section 0 is the name and section 1 is the type code.
        // Columns of type 261 are selected but left out of ORDER BY. With columns A, B (261), C,
        // the query reads SELECT A, B, C FROM T ORDER BY 1, 3.
        for (const QString &field : fields) {
            columns.append(field.section(QLatin1Char(' '), 0, 0));
            if (field.section(QLatin1Char(' '), 1, 1) != QLatin1String("261"))
                order.append(QString::number(columns.size()));
        }
        // Sorting on every sortable column makes the row order independent of storage order, so
        // two databases with the same data give equal lists.
        for (const QString &row : rows(connection, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                                        .arg(columns.join(QStringLiteral(", ")), table,
                                                             order.join(QStringLiteral(", ")))))
            out.append(table + QStringLiteral(": ") + row);
    }
    return out;
}

QString SqlProbe::one(db::Connection &connection, const QString &sql)
{
    const QStringList values = column(connection, sql);
    return values.isEmpty() ? QStringLiteral("<none>") : values.first();
}

void SqlProbe::exec(db::Connection &connection, const QString &sql)
{
    db::Transaction t(connection);
    t.start();
    // Only db::Error is caught. The transaction is rolled back and the same error is rethrown to
    // the test.
    try {
        db::Statement(t, sql, db::Statement::Parameters::None).execute();
    } catch (const db::Error &) {
        t.rollback();
        throw;
    }
    t.commit();
}
