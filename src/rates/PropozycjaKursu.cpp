#include "documents/PropozycjaKursu.h"

#include "core/Daty.h"
#include "rates/ZrodloKursow.h"

using namespace core;

namespace documents {

QString PropozycjaKursu::DataZaWczesna()
{
    return QStringLiteral("Data dokumentu nie może być wcześniejsza niż ") + DataNaStr(DataTransMin()) + QStringLiteral(" r.");
}

PropozycjaKursu PropozycjaKursu::Dokumentu(rates::ZrodloKursow &kursy, Date dataDokumentu, const QString &kodWal)
{
    if (dataDokumentu < DataTransMin()) {
        PropozycjaKursu p;
        p.ostrzezenie = DataZaWczesna();
        return p;
    }
    return Zaplaty(kursy, dataDokumentu, kodWal);
}

PropozycjaKursu PropozycjaKursu::Zaplaty(rates::ZrodloKursow &kursy, Date dataZaplaty, const QString &kodWal)
{
    PropozycjaKursu p;
    p.dataKursu = kursy.DataPop(dataZaplaty);
    if (!p.dataKursu.isNull())
        p.kurs = kursy.KursWAL(p.dataKursu, kodWal);
    return p;
}

} // namespace documents
