#pragma once

#include "core/Date.h"

namespace rates {

// The days on which the central bank publishes its average-rate table: every
// working day, that is every day from Monday to Friday that is not a public
// holiday in Poland. The holidays are those of the law on days free from
// work: the fixed ones (1 and 6 January, 1 and 3 May, 15 August, 1 and 11
// November, 24 December from 2025, 25 and 26 December), the ones that move
// with Easter (Easter Sunday and Monday, Pentecost Sunday, Corpus Christi)
// and the single holiday of 12 November 2018.
//
// A table missing on a working day means the rates were not downloaded; a
// table present on a day called free here (a one-off the law adds later) is
// simply a table: the callers take the tables they find first.
class KalendarzNbp
{
public:
    // Easter Sunday of the year (Gregorian calendar).
    static core::Date Wielkanoc(int rok);
    static bool Swieto(core::Date d);
    static bool DzienRoboczy(core::Date d);
    // The last working day before d (d itself excluded).
    static core::Date OstatniRoboczyPrzed(core::Date d);
};

} // namespace rates
