/*
 * Presents chosen dataset fields as columns, in the grid's order, with the same rows as the
 * dataset. The constructor forwards the dataset's reset, row and layout signals under the same row
 * numbers. data and headerData map each grid column to the dataset field through sourceColumn,
 * which is looked up again on every call. A field the dataset lacks shows no data, and its header
 * shows the field name.
 */
#include "db/gui/GridColumnsModel.h"

#include "db/Dataset.h"

namespace db {

GridColumnsModel::GridColumnsModel(Dataset *dataset, const QList<Column> &columns, QObject *parent)
    : QAbstractTableModel(parent), m_dataset(dataset), m_columns(columns)
{
    // Rows match the dataset's one to one, so each begin/end pair is forwarded with the same
    // numbers and stays balanced.
    connect(dataset, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(dataset, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    connect(dataset, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { beginInsertRows(QModelIndex(), first, last); });
    connect(dataset, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(dataset, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { beginRemoveRows(QModelIndex(), first, last); });
    connect(dataset, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(dataset, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        // Dataset column numbers differ from the grid's, so a change is widened to all of the
        // grid's columns for the changed rows.
        emit dataChanged(index(from.row(), 0), index(to.row(), columnCount() - 1));
    });
    connect(dataset, &QAbstractItemModel::layoutChanged, this, [this] { emit layoutChanged(); });
}

void GridColumnsModel::setTitle(int column, const QString &title)
{
    // An out-of-range column or an unchanged title emits no headerDataChanged.
    if (column < 0 || column >= m_columns.size() || m_columns[column].title == title)
        return;
    m_columns[column].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int GridColumnsModel::sourceColumn(int column) const
{
    // Out of range, value gives an empty field; a negative result is taken as no such field.
    return m_dataset->fieldIndex(m_columns.value(column).field);
}

int GridColumnsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_dataset->rowCount();
}

int GridColumnsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant GridColumnsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int source = sourceColumn(index.column());
    if (source < 0)
        return QVariant();
    // A column's own alignment replaces the dataset's horizontal one, and is always centred
    // vertically.
    if (role == Qt::TextAlignmentRole && m_columns[index.column()].alignment != Qt::Alignment())
        return QVariant::fromValue(m_columns[index.column()].alignment | Qt::AlignVCenter);
    return m_dataset->data(m_dataset->index(index.row(), source), role);
}

QVariant GridColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole)
        return QVariant();
    if (!m_columns[section].title.isEmpty())
        return m_columns[section].title;
    const int source = sourceColumn(section);
    // Without a title of its own, the dataset's title is used, or the bare field name if the
    // dataset has no such field.
    return source >= 0 ? m_dataset->headerData(source, Qt::Horizontal, role) : QVariant(m_columns[section].field);
}

} // namespace db
