#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "reports/DokumentRaportu.h"

#include <QString>

namespace reports {

// How the printed reports write what they compute themselves.
class FormatyRaportu
{
public:
    // "# ##0.00": two decimals after a comma, a blank between groups of thousands.
    static QString suma(core::Currency v);
    // "%2.2n": two decimals, the locale's grouping of thousands.
    static QString sumaN(core::Currency v);
    // "%2.4f": four decimals, no grouping.
    static QString kurs(core::Currency v);
    // "MM'/'YYYY" of the month in a title, e.g. 03/2020.
    static QString miesiac(core::Date d);
    // A file name made of a title: the characters no file name may hold become "-".
    static QString nazwaPliku(const QString &tytul);
    // The name of a report's PDF file, "<company>_<kind>_<YYYY-MM>.pdf" (the
    // preview proposes it, dyferon-admin report writes it); a part not given
    // is left out.
    static QString plikPdf(const QString &firma, const QString &rodzaj, int rok, int miesiac);
    // The same for a report, from what it is named after.
    static QString plikPdf(const DokumentRaportu &d);
};

} // namespace reports
