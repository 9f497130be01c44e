/*
 * Holds the single program-wide company and month; the constructor starts with no company and the
 * month of the clock's today.
 */
#include "core/TGlobal.h"

#include "core/Clock.h"

namespace core {

TGlobal Global;
QString App_Operator;

TGlobal::TGlobal()
{
    ZerujFirma();
    UstawAktRokMies();
}

void TGlobal::UstawFirma(int FirmaId, const QString &Nazwa)
{
    FFirmaId = FirmaId;
    qsizetype end = Nazwa.size();
    // Only trailing spaces are stripped: "Firma  " is kept as "Firma", while leading blanks and
    // trailing tabs stay.
    while (end > 0 && Nazwa.at(end - 1) == QLatin1Char(' '))
        --end;
    FFirmaNzw = Nazwa.left(end);
}

void TGlobal::ZerujFirma()
{
    FFirmaId = 0;
    FFirmaNzw.clear();
}

void TGlobal::UstawRokMies(int Rok, int Mies)
{
    FRok = Rok;
    FMies = Mies;
}

void TGlobal::UstawAktRokMies()
{
    const QDate today = Clock::today();
    UstawRokMies(today.year(), today.month());
}

QString TGlobal::strFirmaId() const
{
    return QString::number(FFirmaId);
}

} // namespace core
