#include "support/SqlProbe.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Statement.h"
#include "db/Transaction.h"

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
