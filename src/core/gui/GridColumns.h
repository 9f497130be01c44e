#pragma once

class QTableView;

namespace core {

// Column widths of a grid kept in the user's settings under the grid's object
// name (TransGrid, RozliczGrid, ...), by the position of the grid's columns
// as it shows them (a hidden column counts, with its width 0).
void SaveGridCol(const QTableView *grid);
void LoadGridCol(QTableView *grid);

} // namespace core
