#pragma once

#include <QString>
#include <vector>

namespace Firebird {
class ITransaction;
}

namespace db {

class Connection;
class TransactionObserver;

// How a transaction sees and waits for other transactions' work.
struct TransactionOptions
{
    enum class Isolation {
        Snapshot,      // the database as it was at the start, plus its own changes
        ReadCommitted, // every committed change at once; readers never wait for writers
    };

    Isolation isolation = Isolation::Snapshot;
    bool readOnly = false;
    bool wait = true;
    // With wait: give up a lock conflict after this many seconds (0 = wait for ever).
    int lockTimeout = 0;

    static TransactionOptions snapshot() { return {}; }
    static TransactionOptions readOnlySnapshot() { return {Isolation::Snapshot, true}; }
    static TransactionOptions readCommitted() { return {Isolation::ReadCommitted, false}; }
    static TransactionOptions readOnlyCommitted() { return {Isolation::ReadCommitted, true}; }
};

// A transaction of one connection; several may be active on a connection at
// once. Started explicitly. A transaction still active when the object dies is
// rolled back (and the fact logged); one still active when its connection
// closes is committed by the connection.
class Transaction
{
public:
    explicit Transaction(Connection &connection, TransactionOptions options = {});
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void setOptions(TransactionOptions options) { m_options = options; }
    const TransactionOptions &options() const { return m_options; }

    void start();
    void commit();
    // Makes the work durable and goes on in a new snapshot; cursors stay open.
    void commitRetaining();
    void rollback();
    void rollbackRetaining();
    bool isActive() const { return m_handle != nullptr; }

    Connection &connection() const;

    void addObserver(TransactionObserver *observer);
    void removeObserver(TransactionObserver *observer);

    Firebird::ITransaction *handle() const;

private:
    friend class Connection;
    void notifyEnding();
    void connectionDestroyed() { m_connection = nullptr; }

    Connection *m_connection;
    TransactionOptions m_options;
    Firebird::ITransaction *m_handle = nullptr;
    std::vector<TransactionObserver *> m_observers;
};

} // namespace db
