#include "rates/KalendarzNbp.h"

using core::Date;

namespace rates {

Date KalendarzNbp::Wielkanoc(int rok)
{
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = rok % 19, b = rok / 100, c = rok % 100;
    const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int miesiac = (h + l - 7 * m + 114) / 31;
    const int dzien = (h + l - 7 * m + 114) % 31 + 1;
    return Date::fromYmd(rok, miesiac, dzien);
}

bool KalendarzNbp::Swieto(Date d)
{
    if (d.isNull())
        return false;
    const QDate q = d.toQDate();
    const int rok = q.year(), mies = q.month(), dzien = q.day();
    switch (mies * 100 + dzien) {
    case 101: // Nowy Rok
    case 501: // Święto Pracy
    case 503: // Święto Konstytucji 3 Maja
    case 815: // Wniebowzięcie NMP
    case 1101: // Wszystkich Świętych
    case 1111: // Święto Niepodległości
    case 1225: // Boże Narodzenie, pierwszy dzień
    case 1226: // drugi dzień
        return true;
    case 106: // Trzech Króli, wolne od 2011
        return rok >= 2011;
    case 1224: // Wigilia, wolna od 2025
        return rok >= 2025;
    case 1112: // stulecie odzyskania niepodległości
        return rok == 2018;
    default:
        break;
    }
    const Date wielkanoc = Wielkanoc(rok);
    const int odWielkanocy = d - wielkanoc;
    // Easter Sunday and Monday, Pentecost Sunday, Corpus Christi.
    return odWielkanocy == 0 || odWielkanocy == 1 || odWielkanocy == 49 || odWielkanocy == 60;
}

bool KalendarzNbp::DzienRoboczy(Date d)
{
    if (d.isNull())
        return false;
    return d.toQDate().dayOfWeek() <= 5 && !Swieto(d);
}

Date KalendarzNbp::OstatniRoboczyPrzed(Date d)
{
    if (d.isNull())
        return Date();
    Date a = d - 1;
    // At most a weekend with the longest run of holidays round it.
    while (!a.isNull() && !DzienRoboczy(a))
        --a;
    return a;
}

} // namespace rates
