#pragma once

#include "reports/DokumentRaportu.h"
#include "reports/KontrolaKursow.h"

#include <QDateTime>
#include <QString>

namespace reports {

// "Kontrola kursów NBP w m-cu: MM/RRRR": the findings of the month's rate
// check, one block of two lines each, the column header on every page, the
// count and the meaning of the numbers at the end. A month without findings
// says so. Its PDF is named after the company and the month.
class RaportKontroliKursow
{
public:
    static DokumentRaportu Raport(const KontrolaKursow::Wynik &wynik, const QString &firma,
                                  const QDateTime &chwila = QDateTime::currentDateTime());
};

} // namespace reports
