/*
 * Owns the one connection and the transactions and statements built on it, and runs composed SQL
 * through them. Polacz must run before any read or write; it reopens the connection and starts the
 * main transaction. Writes run each statement of a list through ibSQL inside a TransactionScope on
 * trWrite and commit once after the last. Reads run rq inside a scope on trRead and hand each
 * fetched row to a callback, and readScalar builds on readRows.
 */
#include "db/DbSession.h"

#include "db/DbError.h"
#include "db/TransactionScope.h"

namespace db {

namespace {

// A composed statement holds exactly one statement; a trailing ";" is accepted.
QString oneStatement(const QString &s)
{
    QString text = s.trimmed();
    // Loops so that repeated separators all go, e.g. "SELECT 1 ; ;" becomes "SELECT 1".
    while (text.endsWith(QLatin1Char(';')))
        text = text.chopped(1).trimmed();
    return text;
}

} // namespace

// Members are built in declaration order, so m_database exists before the transactions and the
// generator that take it; wq runs in the main transaction, not in trRead.
DbSession::DbSession()
    : Transaction(m_database, TransactionOptions::writer()),
      trRead(m_database, TransactionOptions::reader()),
      trWrite(m_database, TransactionOptions::writer()),
      rq(trRead),
      wq(Transaction),
      ibSQL(trWrite, QString(), Statement::Parameters::None),
      m_gener(m_database)
{
}

DbSession::~DbSession()
{
    // A destructor must not let an exception out, so a failed close is only logged.
    try {
        Zamknij();
    } catch (const Error &e) {
        qWarning("Dyferon: closing the database failed: %s", e.what());
    }
}

void DbSession::Polacz(const QString &database, const QString &user, const QString &password)
{
    // Any earlier connection is closed first, so a repeated call reconnects.
    m_database.close();
    m_database.open(database, user, password);
    Transaction.start();
}

void DbSession::Zamknij()
{
    m_database.close();
}

int DbSession::NextId()
{
    return m_gener.next();
}

int DbSession::NextIds(int count)
{
    return m_gener.next(count);
}

void DbSession::ExecuteSQL(const QString &s)
{
    ExecuteSQLs(QStringList{s});
}

void DbSession::ExecuteSQLs(const QString &s1, const QString &s2)
{
    ExecuteSQLs(QStringList{s1, s2});
}

void DbSession::ExecuteSQLs(const QStringList &statements)
{
    TransactionScope scope(trWrite);
    for (const QString &s : statements) {
        ibSQL.setSql(oneStatement(s), Statement::Parameters::None);
        ibSQL.execute();
    }
    // An exception from any execute skips this commit, so no statement of the list is committed
    // here.
    scope.commit();
}

void DbSession::readRows(const QStringList &lines, const std::function<bool(const Statement &)> &row)
{
    TransactionScope scope(trRead);
    // Closes a cursor that may still be open from an earlier read before the new text is set.
    rq.close();
    rq.setSql(lines.join(QLatin1Char('\n')), Statement::Parameters::None);
    rq.execute();
    // Stops at the last row or as soon as the callback returns false; all the work is in the
    // condition.
    while (rq.fetch() && row(rq)) {
    }
    rq.close();
    scope.commit();
}

Value DbSession::readScalar(const QStringList &lines)
{
    Value v;
    readRows(lines, [&v](const Statement &s) {
        v = s.value(0);
        // Returning false stops after the first row; with no row, v keeps its default-constructed
        // value.
        return false;
    });
    return v;
}

} // namespace db
