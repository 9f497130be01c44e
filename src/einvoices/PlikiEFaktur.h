#pragma once

#include "einvoices/CzytnikEFaktury.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace einvoices {

// The e-invoice files a user points at: XML files, ZIP archives of them and
// folders searched with their subfolders for both (in name order). Each XML
// file, on disk or in an archive, is read on its own as it comes; a file
// that cannot be read (missing, too large, a damaged archive or member) is
// an error of that file, and the others are read all the same.
class PlikiEFaktur
{
public:
    struct Plik
    {
        // The file's name from the folder or archive given: "faktury.zip/2026/FV_1.xml".
        QString nazwa;
        CzytnikEFaktury::Wynik odczyt;
    };

    struct Wynik
    {
        std::vector<Plik> pliki;
        int inne = 0; // files of folders and archives that are neither XML nor ZIP, not read
    };

    // A structured invoice is at most a few megabytes: a larger XML file is
    // no invoice, and is not read past this size.
    static constexpr qint64 MaxRozmiar = 10 * 1024 * 1024;

    // A path named by itself is read as a ZIP archive when its name ends in
    // ".zip", else as XML.
    static Wynik Wczytaj(const QStringList &sciezki, qint64 maxRozmiar = MaxRozmiar);
};

} // namespace einvoices
