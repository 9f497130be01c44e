#pragma once

#include "reports/StronaRaportu.h"

#include <QSizeF>
#include <QString>
#include <vector>

namespace reports {

// A report laid out on pages of paper: what a preview shows, a printer
// prints and a PDF holds. Sizes in millimetres.
struct DokumentRaportu
{
    QString tytul;
    // The name "Zapisz PDF" proposes, without ".pdf"; empty: the title's.
    QString plik;
    QSizeF strona{210, 297}; // A4 portrait
    std::vector<StronaRaportu> strony;
};

} // namespace reports
