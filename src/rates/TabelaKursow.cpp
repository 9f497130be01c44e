/*
 * Parses one rate-table XML document with QDom into a TabelaKursow and stops at the first bad
 * element with an AppError naming the file. The document type line is cut out before parsing. The
 * root's children are then read in order: each publication date becomes the date of the positions
 * after it, so every position keeps the date read last before it.
 */
#include "rates/TabelaKursow.h"

#include "core/AppError.h"
#include "core/ConversionError.h"
#include "core/Daty.h"
#include "core/Kwoty.h"

#include <QDomDocument>

using namespace core;

namespace rates {

const QByteArray TabelaKursow::Doctype = QByteArrayLiteral("<!DOCTYPE tabela_kursow SYSTEM \"abch.dtd\">");

namespace {

QString childText(const QDomElement &parent, const QString &name)
{
    return parent.firstChildElement(name).text();
}

} // namespace

TabelaKursow TabelaKursow::Wczytaj(const QByteArray &xml, const QString &plik)
{
    // fail always throws, so code after a call to it runs only on valid input; inside the catch it
    // replaces the ConversionError.
    auto fail = [&plik](const QString &why) {
        throw AppError(QStringLiteral("Tabela kursów %1 nie została wczytana:\r%2").arg(plik, why));
    };

    QByteArray text = xml;
    // Only the first occurrence is removed, and only when it matches the text byte for byte.
    const qsizetype doctype = text.indexOf(Doctype);
    if (doctype >= 0)
        text.remove(doctype, Doctype.size());

    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, &error, &line, &column))
        fail(QStringLiteral("błąd w dokumencie XML (wiersz %1, kolumna %2): %3").arg(line).arg(column).arg(error));

    TabelaKursow tabela;
    Date data;
    // Elements with other names are skipped.
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        if (name == QLatin1String("data_publikacji")) {
            data = TextNaDate(e.text());
            if (data.isNull())
                fail(QStringLiteral("nieczytelna data publikacji „%1”.").arg(e.text()));
            tabela.data = data;
        } else if (name == QLatin1String("numer_tabeli")) {
            tabela.numer = e.text();
        } else if (name == QLatin1String("pozycja")) {
            if (data.isNull())
                fail(QStringLiteral("pozycja waluty stoi przed datą publikacji tabeli."));
            Pozycja p;
            p.data = data;
            p.kod = childText(e, QStringLiteral("kod_waluty"));
            // The code is stored as read; only the emptiness check trims it.
            if (p.kod.trimmed().isEmpty())
                fail(QStringLiteral("pozycja bez kodu waluty."));
            try {
                p.kurs = TextNaCurr(childText(e, QStringLiteral("kurs_sredni")));
            } catch (const ConversionError &c) {
                fail(QStringLiteral("kurs średni waluty %1: %2").arg(p.kod, c.message()));
            }
            // A stored rate is never corrected, and no rate reads as 0: a rate
            // that is not above zero is an error of the table.
            if (p.kurs <= Currency())
                fail(QStringLiteral("kurs średni waluty %1: „%2” nie jest kursem większym od zera.")
                         .arg(p.kod, childText(e, QStringLiteral("kurs_sredni"))));
            bool ok = false;
            const QString przelicznik = childText(e, QStringLiteral("przelicznik"));
            // The multiplier is trimmed before parsing: " 100 " gives 100, while "0" and "1,5" are
            // rejected.
            p.przelicznik = przelicznik.trimmed().toInt(&ok);
            if (!ok || p.przelicznik <= 0)
                fail(QStringLiteral("przelicznik waluty %1: „%2” nie jest poprawną liczbą całkowitą.").arg(p.kod, przelicznik));
            tabela.pozycje.append(p);
        }
    }
    return tabela;
}

} // namespace rates
