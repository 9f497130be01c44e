#pragma once

#include "core/Currency.h"
#include "core/Date.h"

#include <QString>

namespace rates {
class ZrodloKursow;
}

namespace documents {

// "Wstaw kurs NBP": the rate day of a date (the latest earlier day with an
// imported table) and the currency's rate on it, 0 when the table lacks it.
struct PropozycjaKursu
{
    QString ostrzezenie; // why nothing is proposed (the fields stay as they are)
    core::Date dataKursu;
    core::Currency kurs;

    // For a document: a date before 01-01-2018 (or none) is refused.
    static PropozycjaKursu Dokumentu(rates::ZrodloKursow &kursy, core::Date dataDokumentu, const QString &kodWal);
    // For a payment: any date.
    static PropozycjaKursu Zaplaty(rates::ZrodloKursow &kursy, core::Date dataZaplaty, const QString &kodWal);

    // "Data dokumentu nie może być wcześniejsza niż 01-01-2018 r."
    static QString DataZaWczesna();
};

} // namespace documents
