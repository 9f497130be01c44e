/*
 * Holds one tagged database value and converts it between kinds. An integer keeps a scale, a power
 * of ten, so 12.3456 is 123456 with scale -4. rescale is the one place where decimals are rounded,
 * half away from zero. It is shared by the integer, currency and equality conversions. Conversions
 * that cannot succeed raise db::Error with the value's text.
 */
#include "db/Value.h"

#include "db/DbError.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace core;

namespace db {

namespace {

// 10^n by repeated multiplication; n of 0 or less gives 1.
qint64 powerOfTen(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// unscaled × 10^scale rounded half away from zero to `decimals` decimals,
// as an integer scaled by 10^decimals.
qint64 rescale(qint64 unscaled, int scale, int decimals)
{
    const int shift = scale + decimals;
    if (shift >= 0)
        return unscaled * powerOfTen(shift);
    // A negative shift drops digits. For 12355 at scale -4 to 2 decimals: shift -2, divisor 100, q
    // 123, r 55, and 110 >= 100 gives 124. -12355 gives -124, and 12345 gives 123.
    const qint64 divisor = powerOfTen(-shift);
    const qint64 q = unscaled / divisor;
    const qint64 r = unscaled % divisor;
    if (2 * (r < 0 ? -r : r) >= divisor)
        return q + (unscaled < 0 ? -1 : 1);
    return q;
}

QString textOfScaled(qint64 unscaled, int scale)
{
    if (scale >= 0)
        return QString::number(unscaled * powerOfTen(scale));
    const bool negative = unscaled < 0;
    // Negating in unsigned arithmetic keeps the smallest qint64 representable.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(unscaled) : static_cast<quint64>(unscaled);
    // Padding to -scale+1 digits leaves at least one digit before the point: 5 at scale -4 becomes
    // "00005", then "0.0005".
    QString digits = QString::number(magnitude).rightJustified(-scale + 1, QLatin1Char('0'));
    digits.insert(digits.size() + scale, QLatin1Char('.'));
    return (negative ? QStringLiteral("-") : QString()) + digits;
}

} // namespace

Value Value::scaled(qint64 unscaled, int scale)
{
    Value v(unscaled);
    v.m_scale = scale;
    return v;
}

qint32 Value::asInt() const
{
    const qint64 v = asInt64();
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw Error(QStringLiteral("Liczba %1 nie mieści się w zakresie liczb całkowitych.").arg(v));
    return static_cast<qint32>(v);
}

qint64 Value::asInt64() const
{
    switch (m_kind) {
    case Kind::Null:
        return 0;
    case Kind::Integer:
        // A nonzero remainder means decimals: 15000 at scale -4 (1.5) raises, while 20000 rescales
        // to 2.
        if (m_scale < 0 && m_int % powerOfTen(-m_scale) != 0)
            throw Error(QStringLiteral("Wartość %1 nie jest liczbą całkowitą.").arg(asString()));
        return rescale(m_int, m_scale, 0);
    case Kind::Date:
    case Kind::Boolean:
        return m_int;
    case Kind::Double:
        // llround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
        return static_cast<qint64>(std::llround(m_double));
    case Kind::Text: {
        bool ok = false;
        const qint64 v = m_text.trimmed().toLongLong(&ok);
        if (!ok)
            throw Error(QStringLiteral("Tekst „%1” nie jest liczbą całkowitą.").arg(m_text));
        return v;
    }
    }
    return 0;
}

Currency Value::asCurrency() const
{
    switch (m_kind) {
    case Kind::Null:
        return Currency();
    case Kind::Integer:
        // Four decimals, the same scale that Value(Currency) stores with the raw amount, so a
        // currency round-trips unchanged.
        return Currency::fromRaw(rescale(m_int, m_scale, 4));
    case Kind::Double:
        return Currency::fromRaw(static_cast<qint64>(std::llround(m_double * Currency::Scale)));
    default:
        throw Error(QStringLiteral("Wartość „%1” nie jest kwotą.").arg(asString()));
    }
}

::Date Value::asDate() const
{
    switch (m_kind) {
    case Kind::Null:
        return ::Date();
    case Kind::Date:
        return ::Date(static_cast<qint32>(m_int));
    default:
        throw Error(QStringLiteral("Wartość „%1” nie jest datą.").arg(asString()));
    }
}

QString Value::asString() const
{
    switch (m_kind) {
    case Kind::Null:
        return QString();
    case Kind::Integer:
        return textOfScaled(m_int, m_scale);
    case Kind::Date:
        return ::Date(static_cast<qint32>(m_int)).toQDate().toString(Qt::ISODate);
    case Kind::Text:
        return m_text;
    case Kind::Double:
        return QString::number(m_double, 'g', 17);
    case Kind::Boolean:
        // "T" and "N" are the same texts that asBool reads back from Text values.
        return m_int ? QStringLiteral("T") : QStringLiteral("N");
    }
    return QString();
}

double Value::asDouble() const
{
    switch (m_kind) {
    case Kind::Null:
        return 0;
    case Kind::Double:
        return m_double;
    case Kind::Integer:
        // Multiplies by 10^scale instead of going through asInt64, so decimals are kept: 15 at
        // scale -1 gives 1.5.
        return static_cast<double>(m_int) * std::pow(10.0, m_scale);
    default:
        return static_cast<double>(asInt64());
    }
}

bool Value::asBool() const
{
    switch (m_kind) {
    case Kind::Null:
        return false;
    case Kind::Text:
        return m_text.trimmed() == QLatin1String("T");
    default:
        // Integers with decimals raise the error of asInt64 here; dates and booleans test their
        // stored number.
        return asInt64() != 0;
    }
}

bool Value::operator==(const Value &o) const
{
    // Kinds must match, so the Integer 1 never equals the Double 1.0 or the Boolean true.
    if (m_kind != o.m_kind)
        return false;
    switch (m_kind) {
    case Kind::Null:
        return true;
    case Kind::Integer: {
        // Both sides are brought to the finer scale: 5 at scale 0 and 50000 at scale -4 both
        // rescale to 50000 with common 4, so they compare equal.
        const int common = -std::min(m_scale, o.m_scale);
        return rescale(m_int, m_scale, common) == rescale(o.m_int, o.m_scale, common);
    }
    case Kind::Text:
        return m_text == o.m_text;
    case Kind::Double:
        return m_double == o.m_double;
    default:
        return m_int == o.m_int;
    }
}

} // namespace db
