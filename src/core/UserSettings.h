#pragma once

#include <QList>
#include <QString>

namespace core {

// What survives from one run to the next, per user of the computer: column
// widths of the main grids, window geometry and the current company. Kept as
// integers in the user's settings under Welmora/Dyferon, with the key paths
// and value names the program always used:
//   Firma_Id                 the current company at the last exit
//   Grid/<grid name>/Kol<i>  width of column i of a grid
//   <window name>/Left, Top, Width, Height
//
// A value is written only when it is missing or differs from the new one.
// A key that cannot be written is skipped silently; a stored value that is
// not an integer raises AppError.

// "Kol" followed by Nr.
QString NazwaKol(int Nr);

void SaveGridColWidths(const QString &gridName, const QList<int> &widths);
// The widths with every stored value applied (at least 5); columns without a
// stored value keep the width given, stored values beyond the columns are ignored.
QList<int> LoadGridColWidths(const QString &gridName, const QList<int> &widths);

void SaveCurrentFirmId(int Firma_Id);
// The stored company id; -1 when none is stored; 0 when nothing at all is stored.
int GetCurrentFirmId();

} // namespace core
