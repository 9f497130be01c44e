/*
 * Turns amounts, rates, months and report titles into the text the printed reports use, and builds
 * a report's PDF file name from its company, kind and month. Every function is static and keeps no
 * state.
 */
#include "reports/FormatyRaportu.h"

#include "core/Kwoty.h"

#include <QRegularExpression>
#include <QStringList>

namespace reports {

QString FormatyRaportu::suma(core::Currency v)
{
    // Any no-break space in the formatted amount becomes a plain blank.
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
    // A null date gives an empty string.
    return d.isNull() ? QString() : d.toQDate().toString(QStringLiteral("MM/yyyy"));
}

QString FormatyRaportu::nazwaPliku(const QString &tytul)
{
    static const QRegularExpression niedozwolone(QStringLiteral("[/\\\\:*?\"<>|]"));
    return QString(tytul).replace(niedozwolone, QStringLiteral("-")).trimmed();
}

QString FormatyRaportu::plikPdf(const QString &firma, const QString &rodzaj, int rok, int miesiac)
{
    QStringList czesci;
    for (const QString &c : {firma.trimmed(), rodzaj.trimmed()})
        if (!c.isEmpty())
            czesci.append(c);
    // The month is added only for a year above 0 and a month from 1 to 12, padded, so month 3
    // becomes "03". The parts are joined with "_" and then pass through nazwaPliku.
    if (rok > 0 && miesiac >= 1 && miesiac <= 12)
        czesci.append(QStringLiteral("%1-%2").arg(rok, 4, 10, QLatin1Char('0')).arg(miesiac, 2, 10, QLatin1Char('0')));
    QString nazwa = nazwaPliku(czesci.join(QLatin1Char('_')));
    // "Firma Sp. z o.o." alone must not end in "..pdf".
    while (nazwa.endsWith(QLatin1Char('.')) || nazwa.endsWith(QLatin1Char(' ')))
        nazwa.chop(1);
    if (nazwa.isEmpty())
        nazwa = QStringLiteral("raport");
    return nazwa + QStringLiteral(".pdf");
}

QString FormatyRaportu::plikPdf(const DokumentRaportu &d)
{
    return plikPdf(d.firma, d.rodzaj, d.rok, d.miesiac);
}

} // namespace reports
