#pragma once

#include <QtGlobal>
#include <compare>

namespace core {

// A money amount or an exchange rate: a fixed-point decimal with exactly four
// decimal places, held as the value times 10 000 (NUMERIC(18,4) in the database).
// Sums and differences are exact; a product of two values exists only as the
// rounded PLN amount of KwotaPLN.
class Currency
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(qint64 raw) { return Currency(raw); }
    static constexpr Currency fromUnits(qint64 units) { return Currency(units * Scale); }

    // The value times 10 000.
    constexpr qint64 raw() const { return m_raw; }
    constexpr bool isZero() const { return m_raw == 0; }

    constexpr Currency operator-() const { return Currency(-m_raw); }
    constexpr Currency operator+(Currency o) const { return Currency(m_raw + o.m_raw); }
    constexpr Currency operator-(Currency o) const { return Currency(m_raw - o.m_raw); }
    constexpr Currency &operator+=(Currency o) { m_raw += o.m_raw; return *this; }
    constexpr Currency &operator-=(Currency o) { m_raw -= o.m_raw; return *this; }

    constexpr auto operator<=>(const Currency &) const = default;

private:
    constexpr explicit Currency(qint64 raw) : m_raw(raw) {}

    qint64 m_raw = 0;
};

} // namespace core
