/*
 * Saves and restores a grid's column widths in the user's settings, keyed by the grid's object
 * name and listed in the order the columns are shown rather than their logical order.
 */
#include "core/gui/GridColumns.h"

#include "core/UserSettings.h"

#include <QHeaderView>
#include <QTableView>

namespace core {

namespace {

// The grid's columns in the order it shows them: logical indexes.
QList<int> kolumny(const QTableView *grid)
{
    const QHeaderView *header = grid->horizontalHeader();
    QList<int> k;
    for (int visual = 0; visual < header->count(); ++visual)
        k.append(header->logicalIndex(visual));
    return k;
}

} // namespace

void SaveGridCol(const QTableView *grid)
{
    QList<int> widths;
    for (int logical : kolumny(grid))
        widths.append(grid->isColumnHidden(logical) ? 0 : grid->columnWidth(logical));
    SaveGridColWidths(grid->objectName(), widths);
}

void LoadGridCol(QTableView *grid)
{
    const QList<int> columns = kolumny(grid);
    QList<int> widths;
    for (int logical : columns)
        widths.append(grid->columnWidth(logical));
    // The current widths are passed as the fallback, and only the columns whose stored width
    // differs are resized.
    const QList<int> stored = LoadGridColWidths(grid->objectName(), widths);
    for (int i = 0; i < stored.size(); ++i)
        if (stored.at(i) != widths.at(i))
            grid->setColumnWidth(columns.at(i), stored.at(i));
}

} // namespace core
