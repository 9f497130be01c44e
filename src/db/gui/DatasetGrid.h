#pragma once

#include <QStringList>
#include <QTableView>

namespace db {

class Dataset;

// A read-only grid showing chosen columns of a dataset, whole rows selected;
// the selected row and the dataset's current row follow each other.
class DatasetGrid : public QTableView
{
    Q_OBJECT

public:
    explicit DatasetGrid(QWidget *parent = nullptr);

    // Shows the columns in the order given (the others hidden); nullptr unbinds.
    void bind(Dataset *dataset, const QStringList &columns);
    Dataset *dataset() const { return m_dataset; }

private:
    void showColumns();
    void followDataset(int row);

    Dataset *m_dataset = nullptr;
    QStringList m_columns;
};

} // namespace db
