#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace reports {

// One thing drawn on a page of a report, placed in millimetres from the
// page's top left corner: a text in its box, a frame round a box, or a
// straight line (the top edge of its box, as thick as the box is high).
struct ElementStrony
{
    enum class Rodzaj { Tekst, Ramka, Linia };

    // A part of a one-line text with a look of its own ("Kontrahent: " and
    // the contractor in bold).
    struct Fragment
    {
        QString tekst;
        bool pogrubiony = false;
    };

    Rodzaj rodzaj = Rodzaj::Tekst;
    QRectF prostokat;             // millimetres
    QString tekst;                // lines separated by '\n'; the whole of the fragments when they are used
    QList<Fragment> fragmenty;    // empty: the text in one look
    qreal punkty = 10;            // font size
    bool pogrubiony = false;
    bool podkreslony = false;
    int wyrownanie = 0;           // Qt::Alignment flags
    bool wGore = false;           // written upwards (turned 90 degrees to the left)
    qreal grubosc = 0.2;          // frames and lines, millimetres
};

} // namespace reports
