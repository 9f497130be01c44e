/*
 * today() returns the date fixed by setToday while that date is valid, and otherwise the
 * computer's date.
 */
#include "core/Clock.h"

namespace core {

namespace {
QDate fixedToday;
}

QDate Clock::today()
{
    return fixedToday.isValid() ? fixedToday : QDate::currentDate();
}

void Clock::setToday(const QDate &date)
{
    fixedToday = date;
}

} // namespace core
