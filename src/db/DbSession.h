#pragma once

#include "db/Connection.h"
#include "db/IdGenerator.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/Value.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace db {

// The way to the database that every part of the program shares: the one
// connection, the transactions the data module names, the id generator and
// the helpers that read and write composed statements. Every failure reaches
// the caller as db::Error (or a conversion error); nothing is shown here.
//
// Reads follow one pattern: their transaction is committed if it is active,
// started, the read runs, and the transaction ends again.
class DbSession
{
public:
    DbSession();
    virtual ~DbSession();
    DbSession(const DbSession &) = delete;
    DbSession &operator=(const DbSession &) = delete;

    Connection &Database() { return m_database; }
    // Connects and starts the main transaction.
    void Polacz(const QString &database, const QString &user, const QString &password);
    // Closes the connection; every open transaction is committed.
    void Zamknij();

    // The next id of the one generator, committed before it is returned.
    int NextId();
    // The first of `count` consecutive ids, taken in one step.
    int NextIds(int count);

    // One composed statement in its own write transaction, committed at once.
    void ExecuteSQL(const QString &s);
    // Two statements in one write transaction: both are kept or neither.
    void ExecuteSQLs(const QString &s1, const QString &s2);
    // Any number of statements in one write transaction, all or none.
    void ExecuteSQLs(const QStringList &statements);

    // The first column of the first row of a composed read (NULL when there
    // is no row), in trRead.
    Value readScalar(const QStringList &lines);
    // Every row of a composed read in trRead, until `row` returns false.
    void readRows(const QStringList &lines, const std::function<bool(const Statement &)> &row);

private:
    Connection m_database;

public:
    // The main transaction: a snapshot, open from connection to exit.
    db::Transaction Transaction;
    db::Transaction trRead;  // read helpers
    db::Transaction trWrite; // composed statements

    Statement rq;    // composed reads in trRead
    Statement wq;    // composed reads in the main transaction
    Statement ibSQL; // composed statements in trWrite

private:
    IdGenerator m_gener;
};

} // namespace db
