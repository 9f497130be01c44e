#pragma once

#include "reports/DokumentRaportu.h"

#include <QDateTime>
#include <QString>

namespace db {
class Dataset;
}

namespace reports {

// "Stan środków na koncie walutowym": the company's account lots by
// currency, each currency closed by its available total; the column header
// and the footer (moment of printing, page number) on every page.
class RaportKonta
{
public:
    static DokumentRaportu KontoRap(const db::Dataset &konto, const QString &firma,
                                    const QDateTime &chwila = QDateTime::currentDateTime());
};

} // namespace reports
