#pragma once

#include "reports/ElementStrony.h"

#include <QString>
#include <vector>

namespace reports {

// A horizontal band of a report (a title, a header, one data block, a
// footer): its height and what it holds, placed in millimetres from the
// band's top left corner, x from the left margin.
class Pasmo
{
public:
    // How a cell's text looks and whether it is ruled.
    struct Styl
    {
        qreal punkty = 10;
        bool pogrubiony = false;
        bool podkreslony = false;
        int wyrownanie = Qt::AlignLeft | Qt::AlignVCenter;
        bool wGore = false;
        bool ramka = true;
        Styl &lewo() { wyrownanie = Qt::AlignLeft | Qt::AlignVCenter; return *this; }
        Styl &srodek() { wyrownanie = Qt::AlignHCenter | Qt::AlignVCenter; return *this; }
        Styl &prawo() { wyrownanie = Qt::AlignRight | Qt::AlignVCenter; return *this; }
        Styl &gruby(bool b = true) { pogrubiony = b; return *this; }
        Styl &podkreslenie() { podkreslony = true; return *this; }
        Styl &rozmiar(qreal p) { punkty = p; return *this; }
        Styl &doGory() { wGore = true; return *this; }
        Styl &bezRamki() { ramka = false; return *this; }
        Styl &zawijaj() { wyrownanie |= Qt::TextWordWrap; return *this; }
    };

    explicit Pasmo(qreal wysokosc) : m_wysokosc(wysokosc) {}

    // The title of a report, once at the top of its first page: the company
    // name (bold 12 pt, or as given) over the report's title, underlined.
    static Pasmo tytul(const QString &firma, const QString &tytul, qreal punktyFirmy = 12, bool firmaPogrubiona = true);

    qreal wysokosc() const { return m_wysokosc; }
    const std::vector<ElementStrony> &elementy() const { return m_elementy; }

    // A cell from x1 to x2, y to y + h: its frame (unless the style has none)
    // and its text, kept a little off the frame.
    Pasmo &komorka(qreal x1, qreal x2, qreal y, qreal h, const QString &tekst, const Styl &styl);
    // The same over the whole width `szerokosc` without a frame.
    Pasmo &tekst(qreal szerokosc, qreal y, qreal h, const QString &tekst, Styl styl)
    {
        return komorka(0, szerokosc, y, h, tekst, styl.bezRamki());
    }
    // A one-line cell whose text is made of parts in different looks.
    Pasmo &komorka(qreal x1, qreal x2, qreal y, qreal h, const QList<ElementStrony::Fragment> &fragmenty,
                   const Styl &styl);
    // A horizontal rule from x1 to x2 at y, `grubosc` millimetres thick.
    Pasmo &linia(qreal x1, qreal x2, qreal y, qreal grubosc);

    // Texts and rules a pixel's width from a frame.
    static constexpr qreal Odstep = 0.6;
    // A thin frame, and the 2-point rule.
    static constexpr qreal Cienka = 0.2;
    static constexpr qreal DwaPunkty = 2 * 25.4 / 72;

private:
    qreal m_wysokosc;
    std::vector<ElementStrony> m_elementy;
};

} // namespace reports
