#pragma once

class QTableView;

// Column widths of a grid kept in the user's settings under the grid's object
// name (TransGrid, RozliczGrid, ...).
class GridColumns
{
public:
    static void Save(const QTableView *grid);
    static void Load(QTableView *grid);
};
