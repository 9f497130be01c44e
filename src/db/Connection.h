#pragma once

#include <QString>
#include <vector>

namespace Firebird {
class IAttachment;
}

namespace db {

class Statement;
class Transaction;

// One attachment to a Firebird database. The name is what "Dyferon.ini" gives:
// a plain file path opens the embedded engine inside the process, "host:path"
// or "host/port:path" reaches a server. Text crosses the connection in WIN1250.
//
// Closing the connection commits every transaction still active on it (the
// system's rule for open transactions at exit) and frees its statements.
class Connection
{
public:
    struct CreateOptions
    {
        bool forcedWrites = true;
        int pageSize = 8192;
    };

    static constexpr const char *CharacterSet = "WIN1250";

    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    void open(const QString &database, const QString &user, const QString &password);
    // Creates a new database (WIN1250, dialect 3) and stays attached to it.
    // The client refuses a file that exists already.
    void create(const QString &database, const QString &user, const QString &password,
                const CreateOptions &options);
    void close();
    // Deletes the database file; for throwaway test databases.
    void drop();

    bool isOpen() const { return m_attachment != nullptr; }
    const QString &databaseName() const { return m_database; }

    // Whether a database name names a server rather than a local file.
    static bool isRemoteName(const QString &database);

    Firebird::IAttachment *handle() const;

private:
    friend class Transaction;
    friend class Statement;
    void attach(Transaction *t) { m_transactions.push_back(t); }
    void detach(Transaction *t);
    void attach(Statement *s) { m_statements.push_back(s); }
    void detach(Statement *s);
    void attachTo(const QString &database, const QString &user, const QString &password,
                  const CreateOptions *create);

    Firebird::IAttachment *m_attachment = nullptr;
    QString m_database;
    std::vector<Transaction *> m_transactions;
    std::vector<Statement *> m_statements;
};

} // namespace db
