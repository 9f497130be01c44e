#pragma once

namespace db {

class Transaction;

// Told when a transaction is about to end by commit or rollback (not by the
// retaining forms), while the transaction can still be used: a reader closes
// its cursor and drops the rows it showed.
class TransactionObserver
{
public:
    virtual ~TransactionObserver() = default;
    virtual void transactionEnding(Transaction &transaction) = 0;
};

} // namespace db
