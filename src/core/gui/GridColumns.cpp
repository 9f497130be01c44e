#include "GridColumns.h"

#include "UserSettings.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>

namespace {

int columnCount(const QTableView *grid)
{
    return grid->model() ? grid->model()->columnCount() : grid->horizontalHeader()->count();
}

} // namespace

void GridColumns::Save(const QTableView *grid)
{
    QList<int> widths;
    for (int i = 0; i < columnCount(grid); ++i)
        widths.append(grid->columnWidth(i));
    SaveGridColWidths(grid->objectName(), widths);
}

void GridColumns::Load(QTableView *grid)
{
    QList<int> widths;
    for (int i = 0; i < columnCount(grid); ++i)
        widths.append(grid->columnWidth(i));
    const QList<int> stored = LoadGridColWidths(grid->objectName(), widths);
    for (int i = 0; i < stored.size(); ++i)
        if (stored.at(i) != widths.at(i))
            grid->setColumnWidth(i, stored.at(i));
}
