#include "reports/FormatyRaportu.h"

#include "core/Kwoty.h"

#include <QRegularExpression>

namespace reports {

QString FormatyRaportu::suma(core::Currency v)
{
    return core::FormatKwota(v, 2).replace(QChar(0x00A0), QLatin1Char(' '));
}

QString FormatyRaportu::sumaN(core::Currency v)
{
    return core::FormatKwota(v, 2);
}

QString FormatyRaportu::kurs(core::Currency v)
{
    return core::FormatKwota(v, 4, false);
}

QString FormatyRaportu::miesiac(core::Date d)
{
    return d.isNull() ? QString() : d.toQDate().toString(QStringLiteral("MM/yyyy"));
}

QString FormatyRaportu::nazwaPliku(const QString &tytul)
{
    static const QRegularExpression niedozwolone(QStringLiteral("[/\\\\:*?\"<>|]"));
    return QString(tytul).replace(niedozwolone, QStringLiteral("-")).trimmed();
}

} // namespace reports
