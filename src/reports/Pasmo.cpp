/*
 * Builds a report band as a flat list of page elements kept in the order they are appended. Each
 * method adds frames, texts or rules at millimetre coordinates and returns the band, so calls can
 * be chained. tytul assembles a standard two-line title band from these same calls.
 */
#include "reports/Pasmo.h"

namespace reports {

Pasmo Pasmo::tytul(const QString &firma, const QString &tytul, qreal punktyFirmy, bool firmaPogrubiona)
{
    // The 16 mm height holds the 7 mm company line at y 0 and the 6 mm title at y 7, which ends at
    // 13.
    Pasmo p(16);
    p.tekst(190, 0, 7, firma, Styl().rozmiar(punktyFirmy).gruby(firmaPogrubiona));
    p.tekst(190, 7, 6, tytul, Styl().rozmiar(12).podkreslenie());
    return p;
}

Pasmo &Pasmo::komorka(qreal x1, qreal x2, qreal y, qreal h, const QString &tekst, const Styl &styl)
{
    const QRectF r(x1, y, x2 - x1, h);
    if (styl.ramka) {
        ElementStrony ramka;
        ramka.rodzaj = ElementStrony::Rodzaj::Ramka;
        ramka.prostokat = r;
        ramka.grubosc = Cienka;
        m_elementy.push_back(ramka);
    }
    // An empty text adds no text element, so the cell leaves only its frame, or nothing at all
    // when it is drawn without one.
    if (tekst.isEmpty())
        return *this;
    ElementStrony t;
    // Top-aligned text is inset by Odstep at the top and bottom, and other text at the left and
    // right. For example, a cell from 0 to 25 gets its text from 0.6 to 24.4.
    t.prostokat = styl.wGore ? r.adjusted(0, Odstep, 0, -Odstep) : r.adjusted(Odstep, 0, -Odstep, 0);
    t.tekst = tekst;
    t.punkty = styl.punkty;
    t.pogrubiony = styl.pogrubiony;
    t.podkreslony = styl.podkreslony;
    t.wyrownanie = styl.wyrownanie;
    t.wGore = styl.wGore;
    m_elementy.push_back(t);
    return *this;
}

Pasmo &Pasmo::komorka(qreal x1, qreal x2, qreal y, qreal h, const QList<ElementStrony::Fragment> &fragmenty,
                      const Styl &styl)
{
    QString calosc;
    for (const ElementStrony::Fragment &f : fragmenty)
        calosc += f.tekst;
    komorka(x1, x2, y, h, calosc, styl);
    // The fragments go on the element just appended, while the joined string stays as its plain
    // text.
    m_elementy.back().fragmenty = fragmenty;
    return *this;
}

Pasmo &Pasmo::linia(qreal x1, qreal x2, qreal y, qreal grubosc)
{
    ElementStrony l;
    l.rodzaj = ElementStrony::Rodzaj::Linia;
    // A rule is stored as a rectangle whose height equals its thickness.
    l.prostokat = QRectF(x1, y, x2 - x1, grubosc);
    l.grubosc = grubosc;
    m_elementy.push_back(l);
    return *this;
}

} // namespace reports
