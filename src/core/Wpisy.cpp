/*
 * Parses typed amounts and dates with regular expressions into Currency and Date, raising
 * ConversionError that quotes the text as given.
 */
#include "core/Wpisy.h"

#include "core/ConversionError.h"

#include <QRegularExpression>

namespace core {

namespace {

QString wCudzyslowie(const QString &tekst)
{
    return QLatin1Char('"') + tekst + QLatin1Char('"');
}

} // namespace

Currency WpisanaKwota(const QString &tekst, int miejsca)
{
    QString t = tekst.trimmed();
    if (t.isEmpty())
        return Currency();
    static const QRegularExpression wzor(
        QStringLiteral("^(-?)(\\d{1,3}(?:[ \\x{00A0}\\x{202F}]\\d{3})+|\\d+)(?:[,.](\\d*))?$"));
    const QRegularExpressionMatch m = wzor.match(t);
    if (!m.hasMatch())
        throw ConversionError(wCudzyslowie(tekst) + QStringLiteral(" nie jest poprawną liczbą."));
    // Compiled once: a file of thousands of amounts parses each of them.
    static const QRegularExpression odstepy(QStringLiteral("[ \\x{00A0}\\x{202F}]"));
    // The lookahead keeps the last digit, so "000" becomes "0" rather than empty.
    static const QRegularExpression zera(QStringLiteral("^0+(?=\\d)"));
    QString calosc = m.captured(2);
    calosc.remove(odstepy);
    QString ulamek = m.captured(3);
    if (ulamek.size() > miejsca)
        throw ConversionError(wCudzyslowie(tekst) + QStringLiteral(" ma więcej niż %1 miejsca po przecinku.").arg(miejsca));
    // At most 14 digits before the point: the largest NUMERIC(18,4) amount.
    calosc.remove(zera);
    if (calosc.size() > 14)
        throw ConversionError(wCudzyslowie(tekst) + QStringLiteral(" jest zbyt dużą liczbą."));
    // "1 234,5" gives 1234 * Scale plus the decimals padded to four digits, 5000.
    const qint64 raw = calosc.toLongLong() * Currency::Scale + ulamek.leftJustified(4, QLatin1Char('0')).toLongLong();
    return Currency::fromRaw(m.captured(1).isEmpty() ? raw : -raw);
}

Date WpisanaData(const QString &tekst)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return Date();
    static const QRegularExpression dmy(QStringLiteral("^(\\d{2})-(\\d{2})-(\\d{4})$"));
    static const QRegularExpression ymd(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    Date d;
    QRegularExpressionMatch m = dmy.match(t);
    if (m.hasMatch()) {
        d = Date::fromYmd(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    } else if ((m = ymd.match(t)).hasMatch()) {
        d = Date::fromYmd(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    // Text matching neither pattern, or an impossible day such as 31-02-2024, leaves d null.
    if (d.isNull())
        throw ConversionError(wCudzyslowie(tekst) + QStringLiteral(" nie jest poprawną datą (dd-mm-rrrr)."));
    return d;
}

} // namespace core
