/*
 * Draws each notepad toolbar picture on a transparent 20-pixel square pixmap and returns it as an
 * icon. The key picks the drawing, and a key with no branch gives an empty, transparent icon.
 * Three helpers share the painter that NotepadIcon sets up: lines draws four rows of text for the
 * alignment pictures, letter draws one centred glyph for the character-format pictures, and page
 * draws a sheet. The pen is set once for all pictures, while each branch sets its own brush, and
 * the painter is ended before the pixmap becomes the icon.
 */
#include "notepad/NotepadIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The side of every picture, the same as the toolbar's 20 by 20 icon size.
constexpr int kSize = 20;

// Draws four horizontal strokes at y 4, 8, 12 and 16, row i running from starts[i] to starts[i] +
// lengths[i]; Right uses starts 3, 8 and lengths 14, 9, so every row ends at x 17.
void lines(QPainter &p, const int (&starts)[4], const int (&lengths)[4])
{
    for (int i = 0; i < 4; ++i)
        p.drawLine(starts[i], 4 + i * 4, starts[i] + lengths[i], 4 + i * 4);
}

// Draws the text centred in the whole square in a serif font of the given pixel size, which is 14
// unless given, with the chosen styles.
void letter(QPainter &p, const QString &text, bool bold, bool italic, bool underline, int pixel = 14)
{
    QFont f(QStringLiteral("Serif"));
    f.setPixelSize(pixel);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    p.setFont(f);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// Draws a white sheet from x 4 to 16 whose top-right corner is cut off from (12, 2) to (16, 6).
void page(QPainter &p)
{
    QPainterPath path;
    path.moveTo(4, 2);
    path.lineTo(12, 2);
    path.lineTo(16, 6);
    path.lineTo(16, 18);
    path.lineTo(4, 18);
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(path);
}

} // namespace

QIcon NotepadIcon(const QString &key)
{
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.4));
    if (key == QLatin1String("New")) {
        page(p);
    } else if (key == QLatin1String("Open")) {
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(2, 6, 16, 11);
        p.drawRect(2, 4, 6, 2);
    } else if (key == QLatin1String("Save")) {
        p.setBrush(QColor(70, 110, 190));
        p.drawRect(3, 3, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(6, 3, 8, 5);
    } else if (key == QLatin1String("Print")) {
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(2, 8, 16, 7);
        p.setBrush(Qt::white);
        p.drawRect(5, 3, 10, 5);
        p.drawRect(5, 13, 10, 5);
    } else if (key == QLatin1String("Copy")) {
        p.setBrush(Qt::white);
        p.drawRect(3, 2, 9, 11);
        p.drawRect(8, 7, 9, 11);
    } else if (key == QLatin1String("Paste")) {
        p.setBrush(QColor(190, 150, 90));
        p.drawRect(3, 4, 12, 14);
        p.setBrush(Qt::white);
        p.drawRect(8, 8, 9, 10);
    } else if (key == QLatin1String("Undo")) {
        QPainterPath path;
        path.moveTo(15, 15);
        path.cubicTo(16, 6, 8, 5, 5, 9);
        p.drawPath(path);
        p.drawLine(5, 9, 5, 4);
        p.drawLine(5, 9, 10, 9);
    } else if (key == QLatin1String("Left")) {
        lines(p, {3, 3, 3, 3}, {14, 9, 14, 9});
    } else if (key == QLatin1String("Center")) {
        lines(p, {3, 5, 3, 5}, {14, 10, 14, 10});
    } else if (key == QLatin1String("Right")) {
        lines(p, {3, 8, 3, 8}, {14, 9, 14, 9});
    } else if (key == QLatin1String("Bold")) {
        letter(p, QStringLiteral("B"), true, false, false);
    } else if (key == QLatin1String("Italic")) {
        letter(p, QStringLiteral("I"), false, true, false);
    } else if (key == QLatin1String("Underline")) {
        letter(p, QStringLiteral("U"), false, false, true);
    } else if (key == QLatin1String("Sup")) {
        letter(p, QStringLiteral("x\u00B2"), false, false, false, 13);
    } else if (key == QLatin1String("Sub")) {
        letter(p, QStringLiteral("x\u2082"), false, false, false, 13);
    } else if (key == QLatin1String("Bul")) {
        p.setBrush(QColor(40, 40, 40));
        for (int i = 0; i < 3; ++i) {
            p.drawEllipse(QPointF(4.5, 5 + i * 5), 1.3, 1.3);
            p.drawLine(8, 5 + i * 5, 17, 5 + i * 5);
        }
    } else if (key == QLatin1String("Insert")) {
        p.setBrush(QColor(200, 230, 250));
        p.drawRect(2, 3, 16, 14);
        p.setBrush(QColor(80, 160, 80));
        QPolygonF hill({QPointF(3, 16), QPointF(9, 8), QPointF(13, 13), QPointF(15, 11), QPointF(17, 16)});
        p.drawPolygon(hill);
    } else if (key == QLatin1String("Find")) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 8), 5, 5);
        p.setPen(QPen(QColor(40, 40, 40), 2.4));
        p.drawLine(12, 12, 17, 17);
    } else if (key == QLatin1String("simbol")) {
        letter(p, QStringLiteral("\u03A9"), false, false, false, 15);
    }
    // The painter must end before the pixmap is copied into the icon, or the drawing may be
    // unfinished.
    p.end();
    return QIcon(pm);
}
