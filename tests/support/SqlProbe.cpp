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
    db::Statement s(t, sql, db::Statement::Parameters::None);
    s.execute();
    QStringList out;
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
        for (const db::Value &v : s.row()) {
            switch (v.kind()) {
            case db::Value::Kind::Null:
                fields.append(QStringLiteral("-"));
                break;
            case db::Value::Kind::Date:
                fields.append(v.asDate().toQDate().toString(Qt::ISODate));
                break;
            case db::Value::Kind::Integer:
                fields.append(v.scale() < 0 ? core::sqlCurr(v.asCurrency()) : QString::number(v.asInt64()));
                break;
            default:
                fields.append(v.asString().trimmed());
                break;
            }
        }
        out.append(fields.join(QLatin1Char(' ')));
    }
    s.close();
    t.commit();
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
    try {
        db::Statement(t, sql, db::Statement::Parameters::None).execute();
    } catch (const db::Error &) {
        t.rollback();
        throw;
    }
    t.commit();
}
