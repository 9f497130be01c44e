#pragma once

#include "core/Currency.h"
#include "core/Date.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace rates {

// One average-rate table of the central bank as read from its XML document:
// the table number and the rates, each under the publication date read last
// before it.
struct TabelaKursow
{
    struct Pozycja
    {
        core::Date data;
        QString kod;
        core::Currency kurs;  // the price in PLN of `przelicznik` units, as published
        int przelicznik = 1;
    };

    QString numer;
    core::Date data; // the last publication date of the document
    QList<Pozycja> pozycje;

    // The document type line the import removes before the text is read.
    static const QByteArray Doctype;

    // Reads a whole document before anything is stored. A document the XML
    // reader cannot read, a position before any publication date, an
    // unreadable date, a position without a currency code and a rate or a
    // multiplier that is not a number all raise AppError naming the document.
    static TabelaKursow Wczytaj(const QByteArray &xml, const QString &plik);
};

} // namespace rates
