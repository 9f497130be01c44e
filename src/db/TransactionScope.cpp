/*
 * Runs one unit of work on a transaction it does not own: the constructor calls restart, commit
 * and commitRetaining pass straight through, and the destructor rolls back whatever is still
 * active.
 */
#include "db/TransactionScope.h"

#include "db/DbError.h"
#include "db/Transaction.h"

#include <cstdio>

namespace db {

TransactionScope::TransactionScope(Transaction &transaction) : m_transaction(transaction)
{
    m_transaction.restart();
}

TransactionScope::~TransactionScope()
{
    if (!m_transaction.isActive())
        return;
    // A destructor must not throw, so a failed rollback is only reported on stderr and the scope
    // still ends.
    try {
        m_transaction.rollback();
    } catch (const Error &e) {
        std::fprintf(stderr, "Dyferon: rollback failed: %s\n", e.what());
    }
}

void TransactionScope::commit()
{
    m_transaction.commit();
}

void TransactionScope::commitRetaining()
{
    m_transaction.commitRetaining();
}

} // namespace db
