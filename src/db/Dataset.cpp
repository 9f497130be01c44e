/*
 * Holds a query's rows in memory as a Qt table model. open() executes the statement, reads its
 * columns and then fetches every row, with the calculated columns placed after the statement's
 * own. It then registers with the transaction, whose end closes the dataset. Appending, modifying
 * and deleting rows each run the configured statement through bind. On success they update the
 * in-memory row, re-reading it and recalculating where needed, and signal the views. Column and
 * parameter names are stored upper-case, so lookups ignore case.
 */
#include "db/Dataset.h"

#include "core/Daty.h"
#include "core/Kwoty.h"
#include "db/DbError.h"
#include "db/Transaction.h"

using namespace core;

namespace db {

Dataset::Dataset(db::Transaction &transaction, const QString &name, QObject *parent)
    : QAbstractTableModel(parent), m_transaction(&transaction), m_name(name)
{
}

Dataset::~Dataset()
{
    // Unregisters so that the transaction never calls a destroyed dataset; close() does the same
    // when the dataset is closed.
    m_transaction->removeObserver(this);
}

void Dataset::setSql(const QStringList &lines)
{
    // Closes first, so the rows in memory never belong to a different statement.
    close();
    m_sql = lines.join(QLatin1Char('\n'));
}

QString Dataset::sql() const
{
    return m_sql;
}

void Dataset::setParam(const QString &name, const db::Value &value)
{
    m_params.insert(name.toUpper(), value);
}

void Dataset::setUpdateSql(const QString &insertSql, const QString &modifySql, const QString &deleteSql,
                           const QString &refreshSql)
{
    m_insertSql = insertSql;
    m_modifySql = modifySql;
    m_deleteSql = deleteSql;
    m_refreshSql = refreshSql;
}

void Dataset::setCalculatedFields(const QStringList &names, Calculation calculation)
{
    m_calculated.clear();
    for (const QString &n : names)
        m_calculated.append(n.toUpper());
    m_calculation = std::move(calculation);
}

void Dataset::setDisplayFormat(const QString &column, Format format)
{
    m_formats.insert(column.toUpper(), format);
}

void Dataset::setTitle(const QString &column, const QString &title)
{
    m_titles.insert(column.toUpper(), title);
}

void Dataset::ensureTransaction()
{
    if (!m_transaction->isActive())
        m_transaction->start();
}

void Dataset::readColumns(const db::Statement &statement)
{
    m_fields.clear();
    for (const db::Statement::Column &c : statement.columns())
        m_fields.append(c.name.toUpper());
    // Counted before the calculated names are appended. rereadRow overwrites only columns below
    // this count.
    m_statementColumns = static_cast<int>(m_fields.size());
    m_fields.append(m_calculated);
}

Dataset::Row Dataset::readRow(const db::Statement &statement) const
{
    Row row(statement.row());
    // The calculated slots start as NULL until calculate fills them.
    row.resize(m_fields.size());
    calculate(row);
    return row;
}

void Dataset::calculate(Row &row) const
{
    if (m_calculation)
        m_calculation(row, [this](const QString &column) { return fieldIndex(column); });
}

void Dataset::bind(db::Statement &statement, const Row &current, const Record &values) const
{
    // Each parameter takes its value from the first source that has it. An OLD_ name takes the
    // row's value as read. Otherwise the given record is tried, then the row's own column, then
    // the dataset's parameters. For example, OLD_NAZWA takes the current row's NAZWA.
    for (const QString &p : statement.parameterNames()) {
        db::Value v;
        if (p.startsWith(QLatin1String("OLD_"))) {
            const int i = fieldIndex(p.mid(4));
            if (i >= 0 && i < static_cast<int>(current.size()))
                v = current[i];
        } else if (values.contains(p)) {
            v = values.value(p);
        } else {
            const int i = fieldIndex(p);
            if (i >= 0 && i < static_cast<int>(current.size()))
                v = current[i];
            else if (m_params.contains(p))
                v = m_params.value(p);
        }
        statement.setParameter(p, v);
    }
}

void Dataset::open()
{
    if (m_active)
        return;
    ensureTransaction();
    db::Statement statement(*m_transaction, m_sql);
    // Opening has no row, so parameters come from the dataset's own values.
    bind(statement, Row(), m_params);
    statement.execute();
    // Rows are collected before the model reset, so a failing execute or fetch leaves the model as
    // it was.
    std::vector<Row> rows;
    readColumns(statement);
    while (statement.fetch())
        rows.push_back(readRow(statement));

    beginResetModel();
    m_rows = std::move(rows);
    m_active = true;
    m_current = m_rows.empty() ? -1 : 0;
    endResetModel();
    // Registers only once the rows are in place, so the transaction's end closes only an open
    // dataset.
    m_transaction->addObserver(this);
    emit opened();
    emit currentRowChanged(m_current);
}

void Dataset::close()
{
    if (!m_active)
        return;
    m_transaction->removeObserver(this);
    beginResetModel();
    m_rows.clear();
    m_active = false;
    m_current = -1;
    endResetModel();
    emit closed();
    emit currentRowChanged(-1);
}

void Dataset::transactionEnding(db::Transaction &)
{
    close();
}

void Dataset::refresh()
{
    // Without a key field the first column serves as the key. An unknown key field gives -1, so no
    // key is kept.
    const int keyIndex = m_keyField.isEmpty() ? 0 : fieldIndex(m_keyField);
    db::Value key;
    if (m_active && m_current >= 0 && keyIndex >= 0)
        key = m_rows[m_current][keyIndex];
    const int previous = m_current;
    close();
    open();
    // When the key is gone, the old position is used, clamped to the new last row. For example,
    // previous 5 with 3 rows gives 2, and any position with no rows gives -1.
    if (key.isNull() || !locate(m_fields.value(keyIndex), key))
        setCurrentRow(std::min(previous, recordCount() - 1));
}

void Dataset::setCurrentRow(int row)
{
    // An out-of-range row becomes the first row, or -1 when there are none. For example, 7 with 3
    // rows gives 0.
    if (row < -1 || row >= recordCount())
        row = recordCount() > 0 ? 0 : -1;
    if (row == m_current)
        return;
    m_current = row;
    emit currentRowChanged(row);
}

bool Dataset::locate(const QString &column, const db::Value &value)
{
    const int i = fieldIndex(column);
    if (i < 0)
        return false;
    for (int r = 0; r < recordCount(); ++r) {
        const db::Value &v = m_rows[r][i];
        // When either value is text, both are compared as trimmed strings, so values padded with
        // spaces still match. Other values use Value equality.
        const bool same = v.kind() == db::Value::Kind::Text || value.kind() == db::Value::Kind::Text
            ? v.asString().trimmed() == value.asString().trimmed()
            : v == value;
        if (same) {
            setCurrentRow(r);
            return true;
        }
    }
    return false;
}

int Dataset::fieldIndex(const QString &column) const
{
    return static_cast<int>(m_fields.indexOf(column.toUpper()));
}

db::Value Dataset::field(const QString &column) const
{
    return value(m_current, column);
}

db::Value Dataset::value(int row, const QString &column) const
{
    const int i = fieldIndex(column);
    // A column can be missing before open, when there are no fields yet, so this is an error only
    // when the dataset is active.
    if (i < 0) {
        if (!m_active)
            return db::Value();
        throw db::Error(QStringLiteral("Zbiór %1 nie ma pola %2.").arg(m_name, column));
    }
    if (row < 0 || row >= recordCount())
        return db::Value();
    return m_rows[row][i];
}

QString Dataset::format(const db::Value &v, Format f) const
{
    if (v.isNull())
        return QString();
    switch (f) {
    case Format::Money:
        return FormatKwota(v.asCurrency(), 2);
    case Format::Rate:
        return FormatKwota(v.asCurrency(), 4, false);
    case Format::Date:
        return DataNaStr(v.asDate());
    case Format::Text:
        break;
    }
    // Unformatted dates are still shown as dates.
    if (v.kind() == db::Value::Kind::Date)
        return DataNaStr(v.asDate());
    QString text = v.asString();
    qsizetype end = text.size();
    // Only trailing spaces are stripped, as a padded CHAR value carries them; leading spaces stay.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString Dataset::displayText(int row, const QString &column) const
{
    return format(value(row, column), m_formats.value(column.toUpper(), Format::Text));
}

Dataset::Row Dataset::rereadRow(const Row &fallback)
{
    if (m_refreshSql.isEmpty())
        return fallback;
    db::Statement statement(*m_transaction, m_refreshSql);
    // The row is passed so that the key parameters take their values from it.
    bind(statement, fallback, Record());
    statement.execute();
    Row row = fallback;
    if (statement.fetch()) {
        for (int c = 0; c < statement.columnCount(); ++c) {
            const int i = fieldIndex(statement.columns()[c].name);
            // Calculated columns are not taken from the refresh, so the caller recalculates them.
            if (i >= 0 && i < m_statementColumns)
                row[i] = statement.value(c);
        }
    }
    statement.close();
    return row;
}

int Dataset::appendRecord(const Record &values)
{
    if (!m_active)
        throw db::Error(QStringLiteral("Zbiór %1 nie jest otwarty.").arg(m_name));
    ensureTransaction();
    db::Statement insert(*m_transaction, m_insertSql);
    Record upper;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        upper.insert(it.key().toUpper(), it.value());
    bind(insert, Row(), upper);
    insert.execute();

    // Columns not given stay NULL unless the refresh statement fills them.
    Row row(m_fields.size());
    for (int i = 0; i < m_statementColumns; ++i)
        row[i] = upper.value(m_fields[i]);
    row = rereadRow(row);
    calculate(row);
    const int at = recordCount();
    beginInsertRows(QModelIndex(), at, at);
    m_rows.push_back(std::move(row));
    endInsertRows();
    setCurrentRow(at);
    return at;
}

void Dataset::modifyRecord(int row, const Record &changes)
{
    if (row < 0 || row >= recordCount())
        throw db::Error(QStringLiteral("Zbiór %1 nie ma wiersza do poprawienia.").arg(m_name));
    ensureTransaction();
    Record upper;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        upper.insert(it.key().toUpper(), it.value());
    db::Statement modify(*m_transaction, m_modifySql);
    // Binding against the stored row supplies the OLD_ values and the unchanged columns.
    bind(modify, m_rows[row], upper);
    modify.execute();

    Row changed = m_rows[row];
    for (auto it = upper.cbegin(); it != upper.cend(); ++it) {
        const int i = fieldIndex(it.key());
        if (i >= 0)
            changed[i] = it.value();
    }
    changed = rereadRow(changed);
    calculate(changed);
    // The in-memory row changes only after the statement succeeded.
    m_rows[row] = std::move(changed);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void Dataset::deleteRecord(int row)
{
    if (row < 0 || row >= recordCount())
        throw db::Error(QStringLiteral("Zbiór %1 nie ma wiersza do usunięcia.").arg(m_name));
    ensureTransaction();
    db::Statement remove(*m_transaction, m_deleteSql);
    bind(remove, m_rows[row], Record());
    remove.execute();
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    const int current = m_current;
    // setCurrentRow signals only on a change. After deleting row 0 of 3 while on row 0, the index
    // stays 0 but points to another row, so -2 forces the signal.
    m_current = -2; // forces the signal
    setCurrentRow(std::min(current, recordCount() - 1));
}

int Dataset::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : recordCount();
}

int Dataset::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_fields.size());
}

QVariant Dataset::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= recordCount() || index.column() >= columnCount())
        return QVariant();
    const QString &column = m_fields[index.column()];
    const Format f = m_formats.value(column, Format::Text);
    const db::Value &v = m_rows[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return format(v, f);
    case Qt::EditRole:
        // Edit role gives the raw value as text, without the display format.
        return v.asString();
    case Qt::TextAlignmentRole:
        // Amounts, rates and integers are right-aligned; everything else is left-aligned.
        if (f == Format::Money || f == Format::Rate || v.kind() == db::Value::Kind::Integer)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant Dataset::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString &column = m_fields[section];
    // A column without a title shows its name.
    return m_titles.value(column, column);
}

} // namespace db
