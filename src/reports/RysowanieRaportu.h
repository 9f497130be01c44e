#pragma once

#include "reports/DokumentRaportu.h"

#include <QFont>
#include <QImage>

class QPainter;
class QPagedPaintDevice;

namespace reports {

// Draws laid-out pages on any paint device: a preview, a printer, a PDF, an
// image. Millimetres become the device's dots; fonts keep their point sizes.
class RysowanieRaportu
{
public:
    // One page, with the paper's top left corner at the painter's origin.
    static void rysuj(QPainter &p, const StronaRaportu &strona, qreal dpiX, qreal dpiY);
    // Every page of the report, each on a new page of the device.
    static void rysuj(const DokumentRaportu &d, QPagedPaintDevice &urzadzenie);
    // A picture of one page (for screenshots).
    static QImage obraz(const DokumentRaportu &d, int strona, int dpi);

    // Arial, which fontconfig answers with its metric twin when Arial itself
    // is not installed.
    static QFont czcionka(qreal punkty, bool pogrubiona, bool podkreslona);
};

} // namespace reports
