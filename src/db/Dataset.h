#pragma once

#include "db/Statement.h"
#include "db/TransactionObserver.h"
#include "db/Value.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <functional>
#include <vector>


namespace db {

class Transaction;

// A query (or a table read through one) of the data module, with its rows in
// memory: a list model that views show, with a current row, calculated fields,
// display formats and, where it has them, the statements that insert, modify
// and delete its rows. Committing or rolling back its transaction closes it.
class Dataset : public QAbstractTableModel, private TransactionObserver
{
    Q_OBJECT

public:
    enum class Format { Text, Money, Rate, Date };
    using Record = QHash<QString, Value>; // values by upper-case column name
    using Row = std::vector<Value>;
    // Fills the calculated fields of one row; `at` finds a column's index.
    using Calculation = std::function<void(Row &row, const std::function<int(const QString &)> &at)>;

    Dataset(Transaction &transaction, const QString &name, QObject *parent = nullptr);
    ~Dataset() override;

    const QString &name() const { return m_name; }
    Transaction &transaction() const { return *m_transaction; }

    // The statement; quoted lines are joined with line breaks.
    void setSql(const QStringList &lines);
    QString sql() const;
    void setParam(const QString &name, const Value &value);

    // Statements run by appendRecord, modifyRecord and deleteRecord, and the one
    // that re-reads a single row. Parameters name columns; OLD_<column> is the
    // value the row had when it was read.
    void setUpdateSql(const QString &insertSql, const QString &modifySql, const QString &deleteSql,
                      const QString &refreshSql = {});
    // The column that identifies a row (for re-reading in place).
    void setKeyField(const QString &column) { m_keyField = column.toUpper(); }

    // Calculated columns, appended after the statement's columns.
    void setCalculatedFields(const QStringList &names, Calculation calculation);
    void setDisplayFormat(const QString &column, Format format);
    void setTitle(const QString &column, const QString &title);

    // Opens the dataset (starting its transaction when it is not active).
    void open();
    void close();
    bool isActive() const { return m_active; }
    // Reads the rows again, staying on the same key where it still exists.
    void refresh();

    int recordCount() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    // Moves to the first row whose column has the value; false when none has it.
    bool locate(const QString &column, const Value &value);

    int fieldIndex(const QString &column) const;
    QStringList fieldNames() const { return m_fields; }
    // A value of the current row (NULL when there is none).
    Value field(const QString &column) const;
    Value value(int row, const QString &column) const;
    // The value as the dataset displays it.
    QString displayText(int row, const QString &column) const;

    // Runs the insert statement with the values and appends the row (re-read
    // when a refresh statement exists); it becomes the current row.
    int appendRecord(const Record &values);
    // Runs the modify statement with the row's values changed as given.
    void modifyRecord(int row, const Record &changes);
    void deleteRecord(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void currentRowChanged(int row);
    void opened();
    void closed();

private:
    void transactionEnding(Transaction &transaction) override;
    void ensureTransaction();
    void readColumns(const Statement &statement);
    Row readRow(const Statement &statement) const;
    void calculate(Row &row) const;
    void bind(Statement &statement, const Row &current, const Record &values) const;
    Row rereadRow(const Row &fallback);
    QString format(const Value &v, Format f) const;

    Transaction *m_transaction;
    QString m_name;
    QString m_sql;
    Record m_params;
    QString m_insertSql, m_modifySql, m_deleteSql, m_refreshSql;
    QString m_keyField;
    QStringList m_calculated;
    Calculation m_calculation;
    QHash<QString, Format> m_formats;
    QHash<QString, QString> m_titles;

    bool m_active = false;
    QStringList m_fields; // statement columns, then calculated ones
    int m_statementColumns = 0;
    std::vector<Row> m_rows;
    int m_current = -1;
};

} // namespace db
