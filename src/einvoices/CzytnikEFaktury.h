#pragma once

#include "einvoices/EFaktura.h"

#include <QString>
#include <QStringList>

class QIODevice;

namespace einvoices {

// Reads one XML file as a structured e-invoice, with a streaming reader:
// memory stays small whatever the file's size. A document whose root is not
// the invoice of schema FA(3) or FA(2) is no structured invoice; a file that
// is not well-formed XML, or whose values are not what the schema allows, is
// an error of that file.
class CzytnikEFaktury
{
public:
    enum class Stan { Faktura, NieFaktura, Blad };

    struct Wynik
    {
        Stan stan = Stan::Blad;
        EFaktura faktura;     // with Stan::Faktura
        QString blad;         // with Stan::Blad: why, in Polish
        QStringList uwagi;    // what was read with a change (a rate rounded to four decimals)
    };

    static Wynik Czytaj(QIODevice &plik);

    static const QString NamespaceFa3; // http://crd.gov.pl/wzor/2025/06/25/13775/
    static const QString NamespaceFa2; // http://crd.gov.pl/wzor/2023/06/29/12648/
};

} // namespace einvoices
