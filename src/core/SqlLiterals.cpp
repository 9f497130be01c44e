/*
 * Formats values as SQL literals by fixed, locale-free rules and assembles INSERT text from them.
 */
#include "core/SqlLiterals.h"

namespace core {

QString sqlStr(const QString &s)
{
    QString quoted = s;
    // O'Brien becomes 'O''Brien'.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString sqlDate(Date d)
{
    if (d.isNull())
        return QString();
    return sqlStr(d.toQDate().toString(QStringLiteral("yyyy-MM-dd")));
}

QString sqlCurr(Currency v)
{
    const qint64 raw = v.raw();
    // Unsigned negation gives the magnitude without overflow, even for the most negative raw
    // value.
    const quint64 m = raw < 0 ? 0 - static_cast<quint64>(raw) : static_cast<quint64>(raw);
    QString text = QString::number(m / Currency::Scale);
    // The remainder is padded to four digits and its trailing zeros are dropped: a remainder of
    // 5000 gives ".5", and 0 gives no point at all.
    QString fraction = QString::number(m % Currency::Scale).rightJustified(4, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return raw < 0 ? QLatin1Char('-') + text : text;
}

QString sqlBool(const QString &s)
{
    return s == QLatin1String("T") ? QStringLiteral("'T'") : QStringLiteral("'N'");
}

QString sqlCurrLubNull(Currency v)
{
    // Zero maps to NULL, so an amount of 0 is never written as a number.
    return v.isZero() ? QStringLiteral("NULL") : sqlCurr(v);
}

QString sqlDateLubNull(Date d)
{
    return d.isNull() ? QStringLiteral("NULL") : sqlDate(d);
}

QString sqlInsert(const QString &Tab, const QString &sP, const QString &sV)
{
    return QStringLiteral("INSERT INTO ") + Tab + QLatin1Char('(') + sP + QStringLiteral(") ") + QStringLiteral("VALUES(")
        + sV + QStringLiteral(");");
}

} // namespace core
