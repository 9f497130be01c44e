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
    // What its file is named after (FormatyRaportu::plikPdf): the company,
    // the kind (rr, rr-det, sp, sp-det, konto, przeliczenie, kontrola-kursow)
    // and the month reported (0 and 0 for none).
    QString firma;
    QString rodzaj;
    int rok = 0;
    int miesiac = 0;
    QSizeF strona{210, 297}; // A4 portrait
    std::vector<StronaRaportu> strony;
};

} // namespace reports
