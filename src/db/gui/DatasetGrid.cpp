/*
 * Shows a dataset through a GridColumnsModel that bind rebuilds for each dataset and column list.
 * Two connections keep the grid and the dataset on the same row. The dataset's currentRowChanged
 * moves the grid selection through followDataset. The selection model's currentRowChanged sets the
 * dataset's current row.
 */
#include "db/gui/DatasetGrid.h"

#include "db/Dataset.h"
#include "db/gui/GridColumnsModel.h"

#include <QHeaderView>

namespace db {

DatasetGrid::DatasetGrid(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(5);
}

void DatasetGrid::bind(Dataset *dataset, const QStringList &fields)
{
    QList<Column> columns;
    for (const QString &f : fields)
        columns.append({f, QString(), 0, {}});
    bind(dataset, columns);
    // A single column stretches to fill the grid's width.
    if (columns.size() == 1)
        horizontalHeader()->setStretchLastSection(true);
}

void DatasetGrid::bind(Dataset *dataset, const QList<Column> &columns)
{
    // Dropping the old dataset's connections keeps it from moving this grid after rebinding.
    if (m_dataset)
        disconnect(m_dataset, nullptr, this, nullptr);
    GridColumnsModel *old = m_columns;
    m_dataset = dataset;
    m_columns = nullptr;
    if (dataset) {
        QList<GridColumnsModel::Column> mapped;
        for (const Column &c : columns)
            mapped.append({c.field.toUpper(), c.title, c.alignment});
        m_columns = new GridColumnsModel(dataset, mapped, this);
    }
    setModel(m_columns);
    // The old model is deleted only after setModel has switched the view away from it.
    delete old;
    if (!dataset)
        return;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].width > 0)
            setColumnWidth(i, columns[i].width);
    connect(dataset, &Dataset::currentRowChanged, this, &DatasetGrid::followDataset);
    // This must follow setModel, because setModel replaces the selection model with a new one.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (m_dataset && current.isValid())
            m_dataset->setCurrentRow(current.row());
    });
    // A reset clears the selection, so the dataset's current row is selected again.
    connect(m_columns, &QAbstractItemModel::modelReset, this, [this] { followDataset(m_dataset->currentRow()); });
    followDataset(dataset->currentRow());
}

void DatasetGrid::setTitle(int column, const QString &title)
{
    if (m_columns)
        m_columns->setTitle(column, title);
}

QString DatasetGrid::title(int column) const
{
    return m_columns ? m_columns->headerData(column, Qt::Horizontal).toString() : QString();
}

void DatasetGrid::followDataset(int row)
{
    // A row of -1 or past the last row, or no binding, leaves the selection as it is.
    if (!m_dataset || !m_columns || row < 0 || row >= m_columns->rowCount())
        return;
    const QModelIndex index = m_columns->index(row, 0);
    // Setting the current index only when it differs stops the two row connections from calling
    // each other in a loop.
    if (selectionModel()->currentIndex().row() != row)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

} // namespace db
