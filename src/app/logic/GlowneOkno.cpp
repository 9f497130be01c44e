/*
 * Works out the main window's menu items, buttons and two display values. Its methods are
 * stateless and take what they need as arguments.
 */
#include "app/logic/GlowneOkno.h"

#include "app/logic/KartotekaFirm.h"
#include "app/logic/KopiaZapasowa.h"
#include "core/Daty.h"
#include "core/Teksty.h"
#include "rates/KursyNbp.h"

using namespace core;

namespace app {

GlowneOkno::Menu GlowneOkno::UstawMenu(KartotekaFirm &firmy, const QString &uzytkownik, int firmaId)
{
    Menu m;
    m.uzytkownicyWidoczne = IsAdmin(uzytkownik);
    m.kopiaZapasowaWidoczna = KopiaZapasowa::Dozwolona(uzytkownik);
    m.odksiegowanieAktywne = firmy.MoznaCofnacKsiegowanie(firmaId);
    return m;
}

GlowneOkno::Przyciski GlowneOkno::UstawPrzyciski(KartotekaFirm &firmy, int firmaId)
{
    Przyciski p;
    const bool e = firmy.jestFirma();
    // Choosing a company needs both an existing company and a positive current id.
    p.wybierzFirme = e && firmaId > 0;
    p.dokumenty = e;
    return p;
}

QString GlowneOkno::OpiszDataPub(rates::KursyNbp &kursy)
{
    const QString data = DataNaStr(kursy.OstatniaPubl());
    // An empty date text is shown as a dash.
    return data.isEmpty() ? QStringLiteral("-") : data;
}

int GlowneOkno::RokArchiwum(const QDate &dzis)
{
    // The year before the given date's year, floored at 2015: a date in 2015 gives 2014, which the
    // floor lifts to 2015.
    return std::max(2015, dzis.year() - 1);
}

} // namespace app
