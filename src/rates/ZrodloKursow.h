#pragma once

#include "core/Currency.h"
#include "core/Date.h"

#include <QString>

namespace rates {

// Where the entry rules find the central bank's rates: the rate of a
// currency on a day (0 when there is none), the rate day of a date (the
// latest day before it with an imported table, no date when there is none)
// and the latest day before a date with a rate of the currency.
class ZrodloKursow
{
public:
    virtual ~ZrodloKursow() = default;
    virtual core::Currency KursWAL(core::Date Data, const QString &KodWal) = 0;
    virtual core::Date DataPop(core::Date d) = 0;
    virtual core::Date OstatniDzienKursu(const QString &KodWal, core::Date przed) = 0;
};

} // namespace rates
