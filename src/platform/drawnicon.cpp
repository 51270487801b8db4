/*
 * Draws a caller's routine onto transparent, antialiased pixmaps at seven square sizes, each
 * scaled from the canvas, and gathers them into one QIcon.
 */
#include "platform/drawnicon.h"

#include <QPainter>
#include <QPixmap>

namespace vb {

QPen IconPen(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QIcon DrawnIcon(const std::function<void(QPainter &)> &draw)
{
    QIcon icon;
    for (int size : {16, 20, 24, 32, 40, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // At 48 pixels the factor is 2, so canvas point (12, 12) lands at (24, 24).
        p.scale(size / kIconCanvas, size / kIconCanvas);
        draw(p);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace vb
