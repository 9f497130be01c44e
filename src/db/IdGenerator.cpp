/*
 * Takes ids from the single GENER row by raising NEXT_ID and reading its old value back, each time
 * in a counter transaction committed before returning. A conflict with another user is retried up
 * to Attempts times; any other error is passed on at once.
 */
#include "db/IdGenerator.h"

#include "db/DbError.h"
#include "db/TransactionScope.h"

namespace db {

IdGenerator::IdGenerator(Connection &connection)
    : m_transaction(connection, TransactionOptions::counter()),
      m_increment(m_transaction, QStringLiteral("UPDATE GENER SET NEXT_ID = NEXT_ID + :Ile RETURNING OLD.NEXT_ID"))
{
}

int IdGenerator::next()
{
    return next(1);
}

int IdGenerator::next(int count)
{
    if (count < 1)
        throw Error(QStringLiteral("Liczba identyfikatorów musi być dodatnia."));
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        try {
            TransactionScope scope(m_transaction);
            m_increment.setParameter(QStringLiteral("Ile"), count);
            m_increment.execute();
            // Exactly one row must change and give back a non-null old value; e.g. with NEXT_ID
            // 100 and count 3 the caller gets 100 and the row then holds 103.
            if (m_increment.affectedRows() != 1 || !m_increment.fetch() || m_increment.value(0).isNull())
                throw Error(QStringLiteral("Baza danych jest uszkodzona: tabela GENER nie zawiera wiersza\r"
                                           "z następnym identyfikatorem (NEXT_ID). Nie można dopisać danych."));
            const int id = m_increment.value(0).asInt();
            scope.commit();
            return id;
        } catch (const Error &e) {
            if (!e.isConcurrencyConflict())
                throw;
        }
    }
    throw Error(QStringLiteral("Nie udało się pobrać nowego identyfikatora: inni użytkownicy\r"
                               "bazy danych zajmują licznik identyfikatorów. Należy spróbować ponownie."));
}

} // namespace db
