#include "db/gui/DatasetGrid.h"

#include "db/Dataset.h"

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
}

void DatasetGrid::bind(Dataset *dataset, const QStringList &columns)
{
    if (m_dataset)
        disconnect(m_dataset, nullptr, this, nullptr);
    m_dataset = dataset;
    m_columns.clear();
    for (const QString &c : columns)
        m_columns.append(c.toUpper());
    setModel(dataset);
    if (!dataset)
        return;
    connect(dataset, &QAbstractItemModel::modelReset, this, &DatasetGrid::showColumns);
    connect(dataset, &Dataset::currentRowChanged, this, &DatasetGrid::followDataset);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (m_dataset && current.isValid())
            m_dataset->setCurrentRow(current.row());
    });
    showColumns();
}

void DatasetGrid::showColumns()
{
    if (!m_dataset)
        return;
    const QStringList fields = m_dataset->fieldNames();
    QHeaderView *header = horizontalHeader();
    for (int i = 0; i < fields.size(); ++i)
        setColumnHidden(i, !m_columns.contains(fields.at(i)));
    for (int visual = 0; visual < m_columns.size(); ++visual) {
        const int logical = static_cast<int>(fields.indexOf(m_columns.at(visual)));
        if (logical >= 0)
            header->moveSection(header->visualIndex(logical), visual);
    }
    if (m_columns.size() == 1)
        header->setStretchLastSection(true);
    followDataset(m_dataset->currentRow());
}

void DatasetGrid::followDataset(int row)
{
    if (!m_dataset || row < 0 || row >= model()->rowCount()) {
        return;
    }
    const int column = m_columns.isEmpty() ? 0 : static_cast<int>(m_dataset->fieldNames().indexOf(m_columns.first()));
    const QModelIndex index = model()->index(row, std::max(0, column));
    if (selectionModel()->currentIndex().row() != row)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

} // namespace db
