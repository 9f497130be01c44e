/*
 * Builds the proposed rate for a document or a payment from any ZrodloKursow, along with the texts
 * of the entry dialogs. Dokumentu refuses dates before DataTransMin and passes the rest to
 * Zaplaty. Zaplaty finds the rate day, refuses a table that is too old, and reads the rate. A
 * refusal carries a text naming the newest day the currency has a rate for.
 */
#include "rates/PropozycjaKursu.h"

#include "core/Daty.h"
#include "rates/ZrodloKursow.h"

using namespace core;

namespace rates {

namespace {

// The refusal of a proposal from an out-of-date table: the newest rate of the
// currency held before the date, and what to do.
QString nieaktualne(ZrodloKursow &kursy, Date data, const QString &kodWal)
{
    // OstatniDzienKursu looks only at days strictly before the date.
    const Date najnowszy = kursy.OstatniDzienKursu(kodWal, data);
    const QString stan = najnowszy.isNull()
        ? QStringLiteral("w bazie nie ma kursu ") + kodWal + QStringLiteral(" sprzed dnia ") + DataNaStr(data)
            + QStringLiteral(" r.")
        : QStringLiteral("najnowszy kurs ") + kodWal + QStringLiteral(" w bazie sprzed dnia ") + DataNaStr(data)
            + QStringLiteral(" r. jest z dnia ") + DataNaStr(najnowszy) + QStringLiteral(" r.");
    return QStringLiteral("Brak aktualnego kursu NBP dla ") + kodWal + QStringLiteral(": ") + stan
        + QStringLiteral("\rNależy pobrać aktualne kursy walut (\u201ePobierz aktualne kursy walut\u201d w oknie głównym).");
}

} // namespace

QString PropozycjaKursu::DataZaWczesna()
{
    return QStringLiteral("Data dokumentu nie może być wcześniejsza niż ") + DataNaStr(DataTransMin()) + QStringLiteral(" r.");
}

QString PropozycjaKursu::PytanieOKurs(const QString &kodWal, Date dataKursu)
{
    return QStringLiteral("Kurs NBP dla ") + kodWal + QStringLiteral(" z dnia ") + DataNaStr(dataKursu)
        + QStringLiteral(" r. jest inny niż podany.\rKontynuować mimo to?");
}

PropozycjaKursu PropozycjaKursu::Dokumentu(ZrodloKursow &kursy, Date dataDokumentu, const QString &kodWal)
{
    if (dataDokumentu < DataTransMin()) {
        PropozycjaKursu p;
        p.ostrzezenie = DataZaWczesna();
        return p;
    }
    return Zaplaty(kursy, dataDokumentu, kodWal);
}

PropozycjaKursu PropozycjaKursu::Zaplaty(ZrodloKursow &kursy, Date dataZaplaty, const QString &kodWal)
{
    PropozycjaKursu p;
    // A null date gives an empty proposal without a warning.
    if (dataZaplaty.isNull())
        return p;
    const Date dzien = kursy.DataPop(dataZaplaty);
    // With payment day 15 and rate day 7, the gap is 8 > 7, so the proposal is refused; rate day 8
    // gives 7, which is still proposed.
    if (dzien.isNull() || dataZaplaty - dzien > MaxWiekTabeli) {
        p.ostrzezenie = nieaktualne(kursy, dataZaplaty, kodWal);
        return p;
    }
    p.dataKursu = dzien;
    // The rate may be zero when that day's table lacks the currency; the day is proposed all the
    // same.
    p.kurs = kursy.KursWAL(dzien, kodWal);
    return p;
}

} // namespace rates
