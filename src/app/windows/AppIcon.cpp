/*
 * Draws the program icon with QPainter: a rounded square with a blue gradient, a gold euro sign
 * and a white "zł" over it, with every measure a fraction of the side. icon() gathers six such
 * sizes into one QIcon.
 */
#include "app/windows/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>


namespace app {

QPixmap AppIcon::pixmap(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, QColor(0x1f, 0x5f, 0xa8));
    g.setColorAt(1, QColor(0x0e, 0x36, 0x6b));
    QPainterPath frame;
    frame.addRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.18, s * 0.18);
    p.fillPath(frame, g);
    // Two currency signs meeting: the exchange the program accounts for.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // At 32 px the euro sign is 14 px and "zł" is 10 px; qMax keeps text at least 6 px, so at 16
    // px "zł" is 6 px instead of 5.
    f.setPixelSize(qMax(6, int(s * 0.46)));
    p.setFont(f);
    p.setPen(QColor(0xff, 0xd5, 0x4f));
    p.drawText(QRectF(s * 0.06, s * 0.06, s * 0.6, s * 0.6), Qt::AlignCenter, QStringLiteral("€"));
    p.setPen(Qt::white);
    f.setPixelSize(qMax(6, int(s * 0.34)));
    p.setFont(f);
    p.drawText(QRectF(s * 0.36, s * 0.4, s * 0.6, s * 0.54), Qt::AlignCenter, QStringLiteral("zł"));
    return pm;
}

QIcon AppIcon::icon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(pixmap(size));
    return icon;
}

} // namespace app
