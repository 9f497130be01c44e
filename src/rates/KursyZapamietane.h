#pragma once

#include "rates/ZrodloKursow.h"

#include <QHash>
#include <QPair>

namespace rates {

// Rates read once: each day's rate of a currency and each date's rate day is
// asked of the source the first time only. For work that looks up the same
// days many times while the rates do not change (a file of documents).
class KursyZapamietane : public ZrodloKursow
{
public:
    explicit KursyZapamietane(ZrodloKursow &zrodlo) : m_zrodlo(zrodlo) {}

    core::Currency KursWAL(core::Date Data, const QString &KodWal) override;
    core::Date DataPop(core::Date d) override;
    core::Date OstatniDzienKursu(const QString &KodWal, core::Date przed) override
    {
        return m_zrodlo.OstatniDzienKursu(KodWal, przed);
    }

private:
    ZrodloKursow &m_zrodlo;
    QHash<QPair<qint32, QString>, core::Currency> m_kursy;
    QHash<qint32, core::Date> m_dniKursu;
};

} // namespace rates
