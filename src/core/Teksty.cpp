#include "core/Teksty.h"

namespace core {

QString lsTrimUP(const QString &s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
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

} // namespace core
