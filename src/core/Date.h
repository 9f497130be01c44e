#pragma once

#include <QDate>
#include <QtGlobal>
#include <compare>

namespace core {

// A calendar date as the whole number of days since 1899-12-30. The value 0
// means "no date": it prints as empty text and is stored as NULL.
class Date
{
public:
    constexpr Date() = default;
    constexpr explicit Date(qint32 days) : m_days(days) {}

    // The date of the given day, or no date when the day does not exist.
    static Date fromYmd(int year, int month, int day);
    static Date fromQDate(const QDate &date);

    QDate toQDate() const;
    constexpr qint32 days() const { return m_days; }
    constexpr bool isNull() const { return m_days == 0; }

    int year() const { return toQDate().year(); }
    int month() const { return toQDate().month(); }
    int day() const { return toQDate().day(); }

    constexpr Date operator+(int n) const { return Date(m_days + n); }
    constexpr Date operator-(int n) const { return Date(m_days - n); }
    constexpr int operator-(Date o) const { return m_days - o.m_days; }
    constexpr Date &operator++() { ++m_days; return *this; }
    constexpr Date &operator--() { --m_days; return *this; }

    constexpr auto operator<=>(const Date &) const = default;

private:
    qint32 m_days = 0;
};

} // namespace core
