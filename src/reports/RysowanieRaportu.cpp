/*
 * Draws laid-out report pages onto a paint device by turning each element's millimetre rectangle
 * into device dots and drawing it by kind: text, frame or filled line. Text goes through tekst,
 * which gets its fonts and their measures from a Czcionki cache made anew for each page drawn, so
 * the measures belong to that device. The document overload puts each page on its own device page,
 * and obraz paints one page onto a white image at a chosen resolution.
 */
#include "reports/RysowanieRaportu.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>

namespace reports {

QFont RysowanieRaportu::czcionka(qreal punkty, bool pogrubiona, bool podkreslona)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkty);
    f.setBold(pogrubiona);
    f.setUnderline(podkreslona);
    return f;
}

namespace {

// Fonts and their measures, made once per look on one device.
class Czcionki
{
public:
    explicit Czcionki(QPaintDevice *urzadzenie) : m_urzadzenie(urzadzenie) {}
    const std::pair<QFont, QFontMetricsF> &daj(qreal punkty, bool pogrubiona, bool podkreslona)
    {
        // The key packs the size in tenths of a point with two flag bits: 9 pt bold, not
        // underlined, gives 90*4+2 = 362. Sizes that round to the same tenth share one entry.
        const qint64 klucz = qRound64(punkty * 10) * 4 + (pogrubiona ? 2 : 0) + (podkreslona ? 1 : 0);
        auto it = m_czcionki.find(klucz);
        if (it == m_czcionki.end()) {
            const QFont f = RysowanieRaportu::czcionka(punkty, pogrubiona, podkreslona);
            // The measures are taken against the painter's device, so widths are in that device's
            // dots. Keep the returned reference only until the next daj call, because an insertion
            // may move the stored entries.
            it = m_czcionki.insert(klucz, {f, QFontMetricsF(f, m_urzadzenie)});
        }
        return *it;
    }

private:
    QPaintDevice *m_urzadzenie;
    QHash<qint64, std::pair<QFont, QFontMetricsF>> m_czcionki;
};

void tekst(QPainter &p, Czcionki &czcionki, const ElementStrony &e, const QRectF &r)
{
    const auto &[font, metryka] = czcionki.daj(e.punkty, e.pogrubiony, e.podkreslony);
    if (!e.fragmenty.isEmpty()) {
        // One line of parts in their own looks, from the left.
        qreal x = r.left();
        // Centres the line vertically: the baseline sits half of (ascent − descent) below the
        // cell's middle.
        const qreal bazowa = r.center().y() + (metryka.ascent() - metryka.descent()) / 2;
        p.save();
        // Cuts off fragments that run past the cell's edges.
        p.setClipRect(r);
        for (const ElementStrony::Fragment &f : e.fragmenty) {
            // Each fragment keeps the element's size and underline and sets only its own boldness.
            // The advance is measured in that fragment's font, so the next part starts where this
            // one ends.
            const auto &[fFont, fMetryka] = czcionki.daj(e.punkty, f.pogrubiony, e.podkreslony);
            p.setFont(fFont);
            p.drawText(QPointF(x, bazowa), f.tekst);
            x += fMetryka.horizontalAdvance(f.tekst);
        }
        p.restore();
        return;
    }
    p.setFont(font);
    // Unless the text has a line break or asks for word wrap, it is forced onto a single line.
    const bool wiersze = e.tekst.contains(QLatin1Char('\n')) || (e.wyrownanie & Qt::TextWordWrap);
    const int flagi = e.wyrownanie | (wiersze ? 0 : Qt::TextSingleLine);
    if (e.wGore) {
        p.save();
        // Turns the axes about the cell's bottom-left corner, so the text runs upwards. The width
        // and height swap in the turned frame.
        p.translate(r.left(), r.bottom());
        p.rotate(-90);
        const QRectF obrocony(0, 0, r.height(), r.width());
        p.setClipRect(obrocony);
        p.drawText(obrocony, flagi, e.tekst);
        p.restore();
        return;
    }
    // A text wider than its cell is cut at the cell's edges.
    const bool zaSzeroki = wiersze ? false : metryka.horizontalAdvance(e.tekst) > r.width();
    if (zaSzeroki) {
        p.save();
        p.setClipRect(r);
    }
    p.drawText(r, flagi, e.tekst);
    if (zaSzeroki)
        p.restore();
}

} // namespace

void RysowanieRaportu::rysuj(QPainter &p, const StronaRaportu &strona, qreal dpiX, qreal dpiY)
{
    // Converts millimetres to dots. At 600 dpi there are about 23.62 dots per mm, so a 10 mm width
    // becomes about 236 dots.
    const qreal kx = dpiX / 25.4, ky = dpiY / 25.4;
    auto naUrzadzenie = [kx, ky](const QRectF &mm) {
        return QRectF(mm.x() * kx, mm.y() * ky, mm.width() * kx, mm.height() * ky);
    };
    Czcionki czcionki(p.device());
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    for (const ElementStrony &e : strona.elementy) {
        const QRectF r = naUrzadzenie(e.prostokat);
        switch (e.rodzaj) {
        case ElementStrony::Rodzaj::Tekst:
            tekst(p, czcionki, e, r);
            break;
        case ElementStrony::Rodzaj::Ramka:
            // The frame's line thickness, given in millimetres, is scaled by the horizontal
            // factor. The pen is then reset so that later text is not drawn with it.
            p.setPen(QPen(Qt::black, e.grubosc * kx));
            p.drawRect(r);
            p.setPen(Qt::black);
            break;
        case ElementStrony::Rodzaj::Linia:
            // A line is its own filled rectangle, so its thickness is the rectangle's height or
            // width.
            p.fillRect(r, Qt::black);
            break;
        }
    }
}

void RysowanieRaportu::rysuj(const DokumentRaportu &d, QPagedPaintDevice &urzadzenie)
{
    QPainter p(&urzadzenie);
    for (size_t i = 0; i < d.strony.size(); ++i) {
        // The painter starts on the device's first page, so a new page is asked for only before
        // the second and later pages.
        if (i > 0)
            urzadzenie.newPage();
        rysuj(p, d.strony[i], urzadzenie.logicalDpiX(), urzadzenie.logicalDpiY());
    }
    p.end();
}

QImage RysowanieRaportu::obraz(const DokumentRaportu &d, int strona, int dpi)
{
    // Pixels come from the page size in millimetres: 210 mm at 96 dpi gives 793.7, rounded to 794.
    const QSize rozmiar(qRound(d.strona.width() * dpi / 25.4), qRound(d.strona.height() * dpi / 25.4));
    QImage obraz(rozmiar, QImage::Format_RGB32);
    // Stores the resolution in the image (96 dpi gives 3780 dots per metre), so fonts on it
    // measure at the same dpi as the rectangles.
    obraz.setDotsPerMeterX(qRound(dpi / 0.0254));
    obraz.setDotsPerMeterY(qRound(dpi / 0.0254));
    obraz.fill(Qt::white);
    // A page number out of range gives a blank white image.
    if (strona >= 0 && strona < static_cast<int>(d.strony.size())) {
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        rysuj(p, d.strony[static_cast<size_t>(strona)], dpi, dpi);
    }
    return obraz;
}

} // namespace reports
