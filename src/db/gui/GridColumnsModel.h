#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace db {

class Dataset;

// The columns a grid shows of a dataset, in the grid's order, each with its
// own title and alignment: the same field can be titled differently in two
// grids, and a title can change while the grid shows the data.
class GridColumnsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Column
    {
        QString field;
        QString title;            // empty: the dataset's title of the field
        Qt::Alignment alignment;  // none: the dataset's alignment
    };

    GridColumnsModel(Dataset *dataset, const QList<Column> &columns, QObject *parent = nullptr);

    Dataset *dataset() const { return m_dataset; }
    void setTitle(int column, const QString &title);
    QString field(int column) const { return m_columns.value(column).field; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int sourceColumn(int column) const;

    Dataset *m_dataset;
    QList<Column> m_columns;
};

} // namespace db
