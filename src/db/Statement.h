#pragma once

#include "db/TransactionObserver.h"
#include "db/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
} // namespace Firebird

namespace db {

class Connection;
class Transaction;

// A statement of one connection, run in a transaction. With named parameters
// the text may hold :Name markers (a name may occur twice); composed texts run
// exactly as written, with no parameter interpretation. Prepared at the first
// execution and kept prepared until the text changes or the connection closes.
class Statement : private TransactionObserver
{
public:
    enum class Parameters { Named, None };

    struct Column
    {
        QString name;     // alias, upper-case as the server reports it
        QString field;    // underlying column, empty for expressions
        QString relation; // underlying table, empty for expressions
        int type = 0;     // SQL_* type without the nullable bit
        int subType = 0;
        int scale = 0;
        int length = 0;   // bytes
        bool nullable = true;
    };

    explicit Statement(Transaction &transaction, const QString &sql = {},
                       Parameters parameters = Parameters::Named);
    ~Statement() override;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void setSql(const QString &sql, Parameters parameters = Parameters::Named);
    const QString &sql() const { return m_sql; }
    void setTransaction(Transaction &transaction);
    Transaction &transaction() const { return *m_transaction; }

    void prepare();
    bool isPrepared() const { return m_statement != nullptr; }

    // Parameter names in order of first occurrence, upper-cased.
    QStringList parameterNames() const;
    bool hasParameter(const QString &name) const;
    // Raises db::Error for a name the text does not hold.
    void setParameter(const QString &name, const Value &value);
    void clearParameters();
    // Every parameter from the record of values by upper-case name; one the
    // record lacks is NULL.
    void setParameters(const QHash<QString, Value> &values);

    // Runs the statement. A query opens its cursor: read the rows with fetch.
    // A statement with RETURNING gives its one row to fetch as well.
    void execute();
    bool fetch();
    void close();
    bool isOpen() const { return m_cursor != nullptr || m_pendingRow; }

    // Rows changed by the last insert, update or delete.
    quint64 affectedRows() const { return m_affected; }

    const std::vector<Column> &columns() const { return m_columns; }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    // Index of the column of that name (any letter case), or -1.
    int columnIndex(const QString &name) const;
    const std::vector<Value> &row() const { return m_row; }
    const Value &value(int index) const;
    // Raises db::Error for a name the statement does not return.
    const Value &value(const QString &name) const;

private:
    friend class Connection;
    void transactionEnding(Transaction &transaction) override;
    void release();
    void connectionDestroyed() { m_connection = nullptr; }
    void readRow(const unsigned char *buffer);

    Connection *m_connection;
    Transaction *m_transaction;
    QString m_sql;
    Parameters m_mode;
    QString m_serverSql;
    QStringList m_positionNames;
    std::vector<Value> m_params;   // by position
    std::vector<bool> m_paramSet;  // by position

    Firebird::IStatement *m_statement = nullptr;
    Firebird::IMessageMetadata *m_outMeta = nullptr;
    Firebird::IResultSet *m_cursor = nullptr;
    unsigned m_statementType = 0;
    std::vector<Column> m_columns;
    std::vector<unsigned char> m_outBuffer;
    std::vector<Value> m_row;
    bool m_pendingRow = false;
    quint64 m_affected = 0;
};

} // namespace db
