#include "GlowneOkno.h"

#include "Daty.h"
#include "TGlobal.h"
#include "Tdm.h"
#include "Teksty.h"

GlowneOkno::Menu GlowneOkno::UstawMenu(Tdm &dm)
{
    Menu m;
    m.uzytkownicyWidoczne = IsAdmin(App_Operator);
    m.odksiegowanieAktywne = dm.MoznaCofnacKsiegowanie(Global.aktFirmaId());
    return m;
}

GlowneOkno::Przyciski GlowneOkno::UstawPrzyciski(Tdm &dm)
{
    Przyciski p;
    const bool e = dm.jestFirma();
    p.wybierzFirme = e && Global.aktFirmaId() > 0;
    p.dokumenty = e;
    return p;
}

QString GlowneOkno::OpiszDataPub(Tdm &dm)
{
    const QString data = DataNaStr(dm.OstatniaPubl());
    return data.isEmpty() ? QStringLiteral("-") : data;
}

int GlowneOkno::RokArchiwum(const QDate &dzis)
{
    return std::max(2015, dzis.year() - 1);
}
