#pragma once

#include <QString>
#include <vector>

namespace Firebird {
class ITransaction;
}

namespace db {

class Connection;
class TransactionObserver;

// Writers and readers give up a lock held by another user after this many
// seconds rather than leaving a window hanging.
constexpr int LockTimeout = 10;

// How a transaction sees and waits for other transactions' work.
struct TransactionOptions
{
    enum class Isolation {
        Snapshot,      // the database as it was at the start, plus its own changes
        ReadCommitted, // every committed change at once
    };

    Isolation isolation = Isolation::Snapshot;
    bool readOnly = false;
    bool wait = true;
    // With wait: give up a lock conflict after this many seconds (0 = wait for ever).
    int lockTimeout = 0;
    // Read committed only: readers take the last committed version of a row
    // and never wait for writers. Without it a writer waits for the other
    // writer's end and then works on the newest committed row.
    bool recordVersion = true;

    // Statements and edits that change data: a snapshot, waiting for locks
    // at most LockTimeout seconds.
    static TransactionOptions writer() { return {Isolation::Snapshot, false, true, LockTimeout}; }
    // Reads of one consistent moment.
    static TransactionOptions reader() { return {Isolation::Snapshot, true, true, LockTimeout}; }
    // Lists shown in windows: every committed change at each reopening; the
    // rows they edit through their update statements wait for locks as writers do.
    static TransactionOptions listReader() { return {Isolation::ReadCommitted, false, true, LockTimeout}; }
    // A counter row several users increment: each waits for the other's
    // commit and goes on from the committed value instead of failing.
    static TransactionOptions counter() { return {Isolation::ReadCommitted, false, true, LockTimeout, false}; }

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
    // Commits the transaction when it is active and starts it anew: the
    // opening of every list and read.
    void restart();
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
