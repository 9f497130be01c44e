/*
 * Date texts, and the date parts of table file names, share one strict reader of ASCII digits.
 */
#include "core/Daty.h"

#include "core/ConversionError.h"

namespace core {

const QString Miesiac[12] = {
    QStringLiteral("Styczeń"),  QStringLiteral("Luty"),     QStringLiteral("Marzec"),   QStringLiteral("Kwiecień"),
    QStringLiteral("Maj"),      QStringLiteral("Czerwiec"), QStringLiteral("Lipiec"),   QStringLiteral("Sierpień"),
    QStringLiteral("Wrzesień"), QStringLiteral("Październik"), QStringLiteral("Listopad"), QStringLiteral("Grudzień"),
};

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The decimal number of s, or -1 when s is not made of digits only.
int digitsValue(QStringView s)
{
    if (s.isEmpty())
        return -1;
    int v = 0;
    for (const QChar c : s) {
        if (!isAsciiDigit(c))
            return -1;
        // Only ASCII digits reach this line, and the callers here read parts of at most four
        // digits, so v stays small.
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

int nameNumber(const QString &name, int from)
{
    // A name of another length gives 0 without being read, so it never throws.
    if (name.size() != 11)
        return 0;
    // From 5 come the year digits, from 7 the month and from 9 the day: for a001z200102 these are
    // 20, 01 and 02.
    const QStringView part = QStringView(name).mid(from, 2);
    const int v = digitsValue(part);
    if (v < 0)
        throw ConversionError(QStringLiteral("„%1” nie jest poprawną liczbą całkowitą (nazwa pliku %2).")
                                  .arg(part.toString(), name));
    return v;
}

} // namespace

Date DataTransMin()
{
    return Date::fromYmd(2018, 1, 1);
}

QString DataNaStr(Date d)
{
    if (d.isNull())
        return QString();
    return d.toQDate().toString(QStringLiteral("dd-MM-yyyy"));
}

Date TextNaDate(const QString &s)
{
    // The characters at positions 4 and 7 pass unread, but a sign or space inside a number part
    // fails digitsValue.
    if (s.size() != 10)
        return Date();
    const int year = digitsValue(QStringView(s).mid(0, 4));
    const int month = digitsValue(QStringView(s).mid(5, 2));
    const int day = digitsValue(QStringView(s).mid(8, 2));
    // A month or day of 0 passes this check, but fromYmd then finds no such day and also gives no
    // date.
    if (year < 1 || month < 0 || day < 0)
        return Date();
    return Date::fromYmd(year, month, day);
}

int xmlRok(const QString &name)
{
    // The length check keeps other names at 0 rather than 2000.
    return name.size() == 11 ? nameNumber(name, 5) + 2000 : 0;
}

int xmlMies(const QString &name)
{
    return nameNumber(name, 7);
}

int xmlDzien(const QString &name)
{
    return nameNumber(name, 9);
}

} // namespace core
