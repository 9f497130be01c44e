#pragma once

#include "core/Currency.h"
#include "core/Date.h"

#include <QString>

namespace rates {

class ZrodloKursow;

// "Wstaw kurs NBP": the rate day of a date (the latest earlier day with an
// imported table) and the currency's rate on it, 0 when the table lacks it.
// A table more than MaxWiekTabeli days older than the date (or none at all)
// is not proposed: the rates held are out of date and have to be downloaded.
struct PropozycjaKursu
{
    QString ostrzezenie; // why nothing is proposed (then the day and the rate are empty)
    core::Date dataKursu;
    core::Currency kurs;

    // The oldest table still proposed, in days before the date: a week
    // bridges every run of holidays without a table.
    static constexpr int MaxWiekTabeli = 7;

    // For a document: a date before 01-01-2018 (or none) is refused.
    static PropozycjaKursu Dokumentu(ZrodloKursow &kursy, core::Date dataDokumentu, const QString &kodWal);
    // For a payment: any date.
    static PropozycjaKursu Zaplaty(ZrodloKursow &kursy, core::Date dataZaplaty, const QString &kodWal);

    // "Data dokumentu nie może być wcześniejsza niż 01-01-2018 r."
    static QString DataZaWczesna();

    // The question of the entry dialogs when a typed rate differs from the
    // table's rate of its day: "Kurs NBP dla EUR z dnia 04-03-2024 r. jest
    // inny niż podany.\rKontynuować mimo to?"
    static QString PytanieOKurs(const QString &kodWal, core::Date dataKursu);
};

} // namespace rates
