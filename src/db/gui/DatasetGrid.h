#pragma once

#include <QList>
#include <QStringList>
#include <QTableView>

namespace db {

class Dataset;
class GridColumnsModel;

// A read-only grid showing chosen columns of a dataset, whole rows selected;
// the selected row and the dataset's current row follow each other.
class DatasetGrid : public QTableView
{
    Q_OBJECT

public:
    struct Column
    {
        QString field;
        QString title;            // empty: the dataset's title
        int width = 0;            // 0: the grid's default
        Qt::Alignment alignment;  // none: as the dataset aligns the value
    };

    explicit DatasetGrid(QWidget *parent = nullptr);

    // Shows the columns in the order given; nullptr unbinds.
    void bind(Dataset *dataset, const QList<Column> &columns);
    // The fields with the dataset's titles.
    void bind(Dataset *dataset, const QStringList &fields);
    Dataset *dataset() const { return m_dataset; }

    void setTitle(int column, const QString &title);
    QString title(int column) const;

private:
    void followDataset(int row);

    Dataset *m_dataset = nullptr;
    GridColumnsModel *m_columns = nullptr;
};

} // namespace db
