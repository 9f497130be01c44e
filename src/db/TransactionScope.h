#pragma once

namespace db {

class Transaction;

// One piece of work in a transaction: the scope starts the transaction (one
// still active is committed first) and rolls it back when it ends without
// commit, so an error that leaves the work leaves nothing half done.
class TransactionScope
{
public:
    explicit TransactionScope(Transaction &transaction);
    ~TransactionScope();
    TransactionScope(const TransactionScope &) = delete;
    TransactionScope &operator=(const TransactionScope &) = delete;

    // Makes the work durable and ends the scope's transaction.
    void commit();
    // Makes the work so far durable and goes on in the same transaction.
    void commitRetaining();

    Transaction &transaction() const { return m_transaction; }

private:
    Transaction &m_transaction;
};

} // namespace db
