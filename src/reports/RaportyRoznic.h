#pragma once

#include "reports/DokumentRaportu.h"

#include <QDateTime>
#include <QString>

namespace db {
class Dataset;
}

namespace reports {

// The monthly reports of the posted exchange differences, laid out from the
// workspace's lists of the month: the settlement differences (the RR list)
// general and detailed, the cash differences (the SP list) general and
// detailed by outflow day. A list with no rows gives no report (callers keep
// the entries disabled then).
class RaportyRoznic
{
public:
    static DokumentRaportu RR_GeneralReport(const db::Dataset &rr, const QString &firma,
                                            const QDateTime &chwila = QDateTime::currentDateTime());
    static DokumentRaportu RR_Report(const db::Dataset &rr, const QString &firma,
                                     const QDateTime &chwila = QDateTime::currentDateTime());
    static DokumentRaportu SP_GeneralReport(const db::Dataset &sp, const QString &firma,
                                            const QDateTime &chwila = QDateTime::currentDateTime());
    static DokumentRaportu SP_Report(const db::Dataset &sp, const QString &firma,
                                     const QDateTime &chwila = QDateTime::currentDateTime());

    static const QString TytulRR; // "Rozliczenie różnic kursowych na rozrachunkach w m-cu: "
    static const QString TytulSP; // "Rozliczenie różnic kursowych od własnych środków pieniężnych w m-cu: "
};

} // namespace reports
