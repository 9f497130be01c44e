/*
 * Converts between day counts and QDate through the Julian day of 1899-12-30.
 */
#include "core/Date.h"

namespace core {

namespace {
// That day itself would be 0, which reads as no date; the day after it is 1.
const qint64 JulianDayOfZero = QDate(1899, 12, 30).toJulianDay();
}

Date Date::fromYmd(int year, int month, int day)
{
    return fromQDate(QDate(year, month, day));
}

Date Date::fromQDate(const QDate &date)
{
    if (!date.isValid())
        return Date();
    return Date(static_cast<qint32>(date.toJulianDay() - JulianDayOfZero));
}

QDate Date::toQDate() const
{
    if (isNull())
        return QDate();
    return QDate::fromJulianDay(JulianDayOfZero + m_days);
}

} // namespace core
