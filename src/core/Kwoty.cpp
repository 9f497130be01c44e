/*
 * Currency arithmetic, rounding and Polish text. Products of two values go through 128-bit
 * integers and divideRounded, and formatting works on the magnitude with the sign kept apart.
 * TextNaCurr reads digits straight into the scaled value, while Zaokr keeps the floating-point
 * rounding.
 */
#include "core/Kwoty.h"

#include "core/ConversionError.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace core {

namespace {

// Products of two amounts need more than 64 bits.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

const QChar NoBreakSpace(0x00A0);

// |n| without overflow for the most negative value.
UInt128 magnitude(Int128 n)
{
    return n < 0 ? static_cast<UInt128>(0) - static_cast<UInt128>(n)
                 : static_cast<UInt128>(n);
}

// n / d rounded half away from zero, d > 0.
Int128 divideRounded(Int128 n, Int128 d)
{
    // Division truncates toward zero, so r takes n's sign. A remainder of half of d or more steps
    // one away from zero: -15/10 gives q -1 and r -5, so the result is -2.
    const Int128 q = n / d;
    const Int128 r = n % d;
    if (2 * static_cast<Int128>(magnitude(r)) >= d)
        return n < 0 ? q - 1 : q + 1;
    return q;
}

QString groupedDigits(quint64 whole)
{
    const QString digits = QString::number(whole);
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A space goes where the digits still to come are a multiple of three: 1234567 becomes 1
        // 234 567.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(NoBreakSpace);
        out.append(digits.at(i));
    }
    return out;
}

[[noreturn]] void notANumber(const QString &s)
{
    throw ConversionError(QStringLiteral("„%1” nie jest poprawną liczbą.").arg(s));
}

} // namespace

long double Zaokr(long double Value, int Precision)
{
    // Adding the bias and truncating rounds halves away from zero. For 2.345 to two places, 234.5
    // + 0.5000001 truncates to 235, giving 2.35. Scaled values whose fraction is 0.4999999 or more
    // also round away.
    const long double bias = Value >= 0 ? 0.5000001L : -0.5000001L;
    if (Precision != 0) {
        const long double p = std::pow(10.0L, Precision);
        return std::trunc(Value * p + bias) / p;
    }
    return std::trunc(Value + bias);
}

Currency KwotaPLN(Currency kwota, Currency kurs)
{
    // The product of two four-decimal values has eight decimals; whole grosze
    // are the product divided by 10^6, rounded.
    const Int128 product = static_cast<Int128>(kwota.raw()) * kurs.raw();
    const Int128 grosze = divideRounded(product, 1000000);
    // Example: 100.1234 at 4.3210 gives 1001234 × 43210 = 43263321140. Divided by 10^6 that is
    // 43263 grosze, stored as raw 4326300 (432.63).
    return Currency::fromRaw(static_cast<qint64>(grosze * 100));
}

KwotyPLN PrzeliczKwoty(Currency netto, Currency vat, Currency kurs)
{
    KwotyPLN k;
    k.bruttoWal = netto + vat;
    // Rounded separately: a net 1.00 and VAT 0.23 at 4.3225 give 4.32 and 0.99, so bruttoPln is
    // 5.31, while the rounded gross product would be 5.32.
    k.nettoPln = KwotaPLN(netto, kurs);
    k.vatPln = KwotaPLN(vat, kurs);
    k.bruttoPln = k.nettoPln + k.vatPln;
    return k;
}

Currency KwotaPLNExtended(Currency kwota, Currency kurs)
{
    const long double product = static_cast<long double>(kwota.raw()) * static_cast<long double>(kurs.raw()) / 1e8L;
    return Currency::fromRaw(static_cast<qint64>(std::llroundl(Zaokr(product, 2) * 10000.0L)));
}

QString FormatKwota(Currency v, int decimals, bool grouped)
{
    qint64 step = 1;
    // step is 10^(4 - decimals), and dividing raw by it rounds to the requested decimals:
    // 1234.5678 at two decimals becomes 123457 units, printed as 1 234,57.
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    const Int128 units = divideRounded(v.raw(), step); // value × 10^decimals
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const UInt128 m = magnitude(units);
    const auto whole = static_cast<quint64>(m / static_cast<UInt128>(scale));
    const auto fraction = static_cast<quint64>(m % static_cast<UInt128>(scale));
    QString text = units < 0 ? QStringLiteral("-") : QString();
    text += grouped ? groupedDigits(whole) : QString::number(whole);
    if (decimals > 0)
        text += QLatin1Char(',') + QString::number(fraction).rightJustified(decimals, QLatin1Char('0'));
    return text;
}

QString FormatWAL(Currency v)
{
    return FormatKwota(v, 2);
}

QString FormatKurs(Currency v)
{
    return FormatKwota(v, 4);
}

Currency TextNaCurr(const QString &s)
{
    QString text = s.trimmed();
    const QChar localePoint = QLocale().decimalPoint().at(0);
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // Only the first comma becomes the locale's separator, so a second separator of either kind
    // fails as a non-digit.
    if (comma >= 0)
        text[comma] = localePoint;

    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    UInt128 raw = 0; // value × 10^5, the fifth decimal kept for rounding
    int decimals = -1;         // -1 before the separator
    bool roundUp = false;
    int digits = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == localePoint && decimals < 0) {
            decimals = 0;
            continue;
        }
        // isDigit also accepts digits of other scripts; the > '9' test keeps only the ASCII ones.
        if (!c.isDigit() || c.unicode() > '9')
            notANumber(s);
        ++digits;
        const int d = c.unicode() - '0';
        if (decimals < 0) {
            raw = raw * 10 + static_cast<unsigned>(d);
            // Checked at each whole digit, so a long text is refused before the 128-bit value can
            // overflow.
            if (raw > static_cast<UInt128>(std::numeric_limits<qint64>::max()))
                notANumber(s);
        } else if (decimals < 4) {
            raw = raw * 10 + static_cast<unsigned>(d);
            ++decimals;
        } else if (decimals == 4) {
            // The fifth decimal only decides the rounding, and later decimals are just checked as
            // digits. For -12,345678 the code keeps 123456 and rounds it up to 123457, giving
            // -12.3457.
            roundUp = d >= 5;
            ++decimals;
        }
    }
    if (digits == 0)
        notANumber(s);
    for (int k = decimals < 0 ? 0 : decimals; k < 4; ++k)
        raw *= 10;
    if (roundUp)
        raw += 1;
    // A negative value may reach one more than qint64's maximum, which is the magnitude of its
    // minimum.
    const UInt128 limit = static_cast<UInt128>(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (raw > limit)
        notANumber(s);
    const Int128 value = negative ? -static_cast<Int128>(raw) : static_cast<Int128>(raw);
    return Currency::fromRaw(static_cast<qint64>(value));
}

} // namespace core
