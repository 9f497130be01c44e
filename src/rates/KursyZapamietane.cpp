/*
 * Remembers a wrapped source's answers: KursWAL and DataPop ask the source only the first time a
 * key is seen and keep the result, even a zero rate or a null date.
 */
#include "rates/KursyZapamietane.h"

using namespace core;

namespace rates {

Currency KursyZapamietane::KursWAL(Date Data, const QString &KodWal)
{
    const QPair<qint32, QString> klucz{Data.days(), KodWal};
    const auto it = m_kursy.constFind(klucz);
    if (it != m_kursy.constEnd())
        return *it;
    const Currency kurs = m_zrodlo.KursWAL(Data, KodWal);
    m_kursy.insert(klucz, kurs);
    return kurs;
}

Date KursyZapamietane::DataPop(Date d)
{
    const auto it = m_dniKursu.constFind(d.days());
    if (it != m_dniKursu.constEnd())
        return *it;
    const Date dzien = m_zrodlo.DataPop(d);
    m_dniKursu.insert(d.days(), dzien);
    return dzien;
}

} // namespace rates
