/*
 * Text helpers for upper-cased name comparison and for checking typed text against a column's
 * length and code page.
 */
#include "core/Teksty.h"

#include "core/Win1250.h"

namespace core {

QString lsTrimUP(const QString &s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    // Every character up to U+0020 is trimmed, so tabs and line breaks go as well as spaces.
    while (from < to && s.at(from).unicode() <= ' ')
        ++from;
    while (to > from && s.at(to - 1).unicode() <= ' ')
        --to;
    return s.mid(from, to - from).toUpper();
}

bool IsAdmin(const QString &Oper)
{
    return lsTrimUP(Oper) == QLatin1String("KIEROWNIKPLUS");
}

QString SprawdzTekstKolumny(const QString &tekst, const QString &pole, int max)
{
    // Length is checked first, counted in UTF-16 units, so an overlong text gets that warning even
    // if it also holds an unencodable character.
    if (tekst.size() > max)
        return QStringLiteral("%1 może mieć najwyżej %2 znaków (wpisano %3).").arg(pole).arg(max).arg(tekst.size());
    const QChar obcy = Win1250::firstUnencodable(tekst);
    if (!obcy.isNull())
        return QStringLiteral("%1 zawiera znak „%2”, którego program nie może zapisać w bazie danych.").arg(pole).arg(obcy);
    return QString();
}

} // namespace core
