#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace core {

// What survives from one run to the next, per user of the computer: column
// widths of the main grids, window geometry and the current company. Kept as
// integers in the user's settings under Welmora/Dyferon, with the key paths
// and value names the program always used:
//   Firma_Id                 the current company at the last exit
//   Grid/<grid name>/Kol<i>  width of column i of a grid
//   <window name>/Left, Top, Width, Height
//   Uzytkownik/<login name>/Rok, Miesiac
//                            the documents workspace's month where that
//                            program user last left it (the name
//                            percent-encoded, so that any name is one key)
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

// The workspace's year and month of the program user with that login name.
// Nothing is stored for an empty name; nothing is read when none is stored or
// the stored month is not 1 to 12.
void SaveWorkspaceMonth(const QString &user, int Rok, int Mies);
std::optional<std::pair<int, int>> LoadWorkspaceMonth(const QString &user);

} // namespace core
