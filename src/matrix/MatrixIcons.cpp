/*
 * Draws the matrix calculator's toolbar and tab pictures with QPainter, in canvas units, so that
 * vb::DrawnIcon can render them at any size. kPictures pairs each key with a function that draws
 * that picture. MatrixIcon finds the key by a linear search and hands the function on. The
 * pictures are built from a few shared pieces: matrix brackets, text labels sized in canvas units,
 * arrows, ruled sheets and a small cell grid. Their colours come from vb::palette.
 */
#include "matrix/MatrixIcons.h"

#include "platform/drawnicon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace vb::palette;
constexpr double kCanvas = vb::kIconCanvas;

QPen stroke(const QColor &c, double width = 1.5)
{
    return vb::IconPen(c, width);
}

// The brackets of a matrix around the box.
void brackets(QPainter &p, const QRectF &box, const QColor &c)
{
    // The serifs are the short horizontal ends of each bracket. They are 2.5 units long, or a
    // quarter of a narrower box's width, which gives 2 for the 8-unit boxes of SwapMatrixes.
    const double serif = std::min(2.5, box.width() / 4);
    p.setPen(stroke(c, 1.6));
    p.setBrush(Qt::NoBrush);
    // The left bracket runs from its top serif down the left edge to its bottom serif; the right
    // one mirrors it.
    p.drawPolyline(QPolygonF({QPointF(box.left() + serif, box.top()), box.topLeft(), box.bottomLeft(),
                              QPointF(box.left() + serif, box.bottom())}));
    p.drawPolyline(QPolygonF({QPointF(box.right() - serif, box.top()), box.topRight(), box.bottomRight(),
                              QPointF(box.right() - serif, box.bottom())}));
}

// The shared box of a full-size matrix: 3 to 21 across and 3.5 to 20.5 down.
const QRectF kMatrix(3, 3.5, 18, 17);

// Text centred in the box, its size in canvas units.
void label(QPainter &p, const QRectF &box, const QString &s, double size, const QColor &c, bool italic = false)
{
    // Fonts are sized in device pixels: the text is drawn unscaled where the
    // canvas box lies.
    const QTransform canvas = p.transform();
    // The painter's state is saved so that the reset transform and the font do not reach the rest
    // of the picture.
    p.save();
    p.resetTransform();
    QFont f(QStringLiteral("DejaVu Sans"));
    // The canvas's horizontal scale turns canvas units into pixels: size 14 at a scale of 2 gives
    // a 28-pixel font. The floor of 1 keeps a tiny rendering from asking for a zero size.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(size * canvas.m11()))));
    f.setBold(true);
    f.setItalic(italic);
    p.setFont(f);
    p.setPen(c);
    // The box is mapped through the same transform, so the text lands where the canvas box lies.
    p.drawText(canvas.mapRect(box), Qt::AlignCenter, s);
    p.restore();
}

// A letter with a small mark at its upper right: A^T, A^*, A^-1.
void marked(QPainter &p, const QString &letter, const QString &mark, const QColor &markColour,
            double markSize = 9)
{
    // The letter sits lower left in ink, and the mark overlaps its upper right in its own colour.
    // The adjoint passes a size of 13 for a larger star.
    label(p, QRectF(1, 5, 15, 16), letter, 14, ink);
    label(p, QRectF(12, 1, 12, 11), mark, markSize, markColour);
}

// A matrix's name in its brackets, both in the matrix's colour.
void named(QPainter &p, const QString &letter, const QColor &c)
{
    brackets(p, kMatrix, c);
    label(p, kMatrix, letter, 13, c);
}

void arrowHead(QPainter &p, QPointF tip, QPointF from)
{
    // u is the unit vector from the tail to the tip, and n is u turned a quarter. Each barb ends 3
    // units back along u and 2.5 units to one side.
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    p.drawPolyline(QPolygonF({tip - 3 * u + 2.5 * n, tip, tip - 3 * u - 2.5 * n}));
}

void doubleArrow(QPainter &p, QPointF a, QPointF b, const QColor &c)
{
    p.setPen(stroke(c, 1.6));
    p.drawLine(a, b);
    // There is one head at each end, each pointing away from the other end.
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

// Two rows and the arrow that exchanges them; columns are the same picture
// mirrored about the diagonal.
void swappedLines(QPainter &p, bool columns)
{
    // The matrix (0,1,1,0) exchanges x and y and is combined with the canvas transform. The rows
    // at y 5 and 19 become columns at x 5 and 19, and the vertical arrow becomes horizontal.
    if (columns)
        p.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
    p.setPen(stroke(ink, 2.2));
    p.drawLine(QPointF(3, 5), QPointF(13, 5));
    p.drawLine(QPointF(3, 19), QPointF(13, 19));
    doubleArrow(p, QPointF(18, 4), QPointF(18, 20), blue);
}

// A page with a folded corner.
void sheet(QPainter &p, const QRectF &r)
{
    QPainterPath outline;
    outline.moveTo(r.topLeft());
    // The corner is cut 4 units along the top and 4 units down the right edge, which draws the
    // fold.
    outline.lineTo(r.right() - 4, r.top());
    outline.lineTo(r.right(), r.top() + 4);
    outline.lineTo(r.bottomRight());
    outline.lineTo(r.bottomLeft());
    outline.closeSubpath();
    p.setPen(stroke(ink, 1.2));
    p.setBrush(paper);
    p.drawPath(outline);
    p.setPen(stroke(shade.darker(130), 1.0));
    // Ruled lines are drawn every 3 units, starting 6 below the top, while they stay more than 2
    // above the bottom. The New sheet (2.5 to 21.5) gets lines at 8.5, 11.5, 14.5 and 17.5.
    for (double y = r.top() + 6; y < r.bottom() - 2; y += 3)
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
}

// Three by three cells, one column of them marked, and an operator
// beside them.
void cellColumn(QPainter &p, int marked, const QColor &c, const QString &symbol)
{
    p.setPen(stroke(ink, 0.8));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Only the column numbered marked is filled with c. The cells are 3.8 units wide at a
            // 4.4 pitch, so the grid spans 2 to 14.6.
            p.setBrush(j == marked ? c : paper);
            p.drawRect(QRectF(2 + 4.4 * j, 2 + 4.4 * i, 3.8, 3.8));
        }
    // The operator's box starts at 13, so the symbol overlaps the grid's right side.
    label(p, QRectF(13, 11, 11, 13), symbol, 13, ink);
}

void operation(QPainter &p, const QColor &c, const std::function<void(QPainter &)> &symbol)
{
    // The brackets are always ink. Only the symbol takes the operation's colour, through the pen
    // set here before symbol draws its lines.
    brackets(p, kMatrix, ink);
    p.setPen(stroke(c, 2.4));
    symbol(p);
}

// draw is a plain function pointer, so every lambda in the table must capture nothing.
struct Picture {
    const char *key;
    void (*draw)(QPainter &);
};

// The window asks for pictures by these keys; a key missing from the table gives an empty icon.
const Picture kPictures[] = {
    {"New", [](QPainter &p) { sheet(p, QRectF(5, 2.5, 14, 19)); }},
    {"Add",
     [](QPainter &p) {
         operation(p, green, [](QPainter &q) {
             q.drawLine(QPointF(12, 7), QPointF(12, 17));
             q.drawLine(QPointF(7, 12), QPointF(17, 12));
         });
     }},
    {"Subtract", [](QPainter &p) { operation(p, red, [](QPainter &q) { q.drawLine(QPointF(7, 12), QPointF(17, 12)); }); }},
    {"Multiply",
     [](QPainter &p) {
         operation(p, blue, [](QPainter &q) {
             q.drawLine(QPointF(8, 8), QPointF(16, 16));
             q.drawLine(QPointF(16, 8), QPointF(8, 16));
         });
     }},
    {"ScalarProduct",
     [](QPainter &p) {
         brackets(p, kMatrix, ink);
         // The scalar product shows an italic "r·" inside ink brackets; the quotient below shows
         // "/r".
         label(p, kMatrix, QStringLiteral("r\u00b7"), 12, orange, true);
     }},
    {"ScalarQuotient",
     [](QPainter &p) {
         brackets(p, kMatrix, ink);
         label(p, kMatrix, QStringLiteral("/r"), 11, orange, true);
     }},
    {"Inverse", [](QPainter &p) { marked(p, QStringLiteral("A"), QStringLiteral("-1"), red); }},
    {"Solution",
     [](QPainter &p) {
         // Narrow brackets of a column vector around an italic x.
         brackets(p, QRectF(7, 2.5, 10, 19), ink);
         label(p, QRectF(7, 3, 10, 18), QStringLiteral("x"), 13, green, true);
     }},
    {"Calculate",
     [](QPainter &p) {
         p.setPen(stroke(green.darker(120), 1.2));
         p.setBrush(green);
         p.drawRoundedRect(QRectF(3, 3, 18, 18), 3.5, 3.5);
         p.setPen(stroke(paper, 2.4));
         p.drawLine(QPointF(7.5, 9.5), QPointF(16.5, 9.5));
         p.drawLine(QPointF(7.5, 14.5), QPointF(16.5, 14.5));
     }},
    {"Transpose", [](QPainter &p) { marked(p, QStringLiteral("A"), QStringLiteral("T"), blue); }},
    {"Adjoint", [](QPainter &p) { marked(p, QStringLiteral("A"), QStringLiteral("*"), orange, 13); }},
    {"Identity",
     [](QPainter &p) {
         brackets(p, kMatrix, ink);
         // Three filled dots on the diagonal, with no outline.
         p.setPen(Qt::NoPen);
         p.setBrush(blue);
         for (int i = 0; i < 3; ++i)
             p.drawEllipse(QPointF(7.5 + 4.5 * i, 7.5 + 4.5 * i), 1.9, 1.9);
     }},
    {"SwapRows", [](QPainter &p) { swappedLines(p, false); }},
    {"SwapColumns", [](QPainter &p) { swappedLines(p, true); }},
    {"SwapMatrixes",
     [](QPainter &p) {
         brackets(p, QRectF(2, 2.5, 8, 10), blue);
         brackets(p, QRectF(14, 2.5, 8, 10), orange);
         doubleArrow(p, QPointF(3, 18.5), QPointF(21, 18.5), ink);
     }},
    {"MultiplyLine", [](QPainter &p) { cellColumn(p, 1, orange, QStringLiteral("\u00d7")); }},
    {"SubmitLine", [](QPainter &p) { cellColumn(p, 2, green, QStringLiteral("+")); }},
    {"Copy",
     [](QPainter &p) {
         sheet(p, QRectF(3, 2.5, 11, 14));
         sheet(p, QRectF(9.5, 7.5, 11, 14));
     }},
    {"Paste",
     [](QPainter &p) {
         p.setPen(stroke(ink, 1.2));
         p.setBrush(QColor(0xc0, 0x8e, 0x57));
         p.drawRoundedRect(QRectF(3, 4, 14, 17), 1.5, 1.5);
         p.setBrush(shade);
         p.drawRect(QRectF(7, 2.5, 6, 3));
         sheet(p, QRectF(10, 9, 11, 13));
     }},
    {"TabA", [](QPainter &p) { named(p, QStringLiteral("A"), blue); }},
    {"TabB", [](QPainter &p) { named(p, QStringLiteral("B"), orange); }},
    {"TabS", [](QPainter &p) { named(p, QStringLiteral("S"), green); }},
};

} // namespace

QIcon MatrixIcon(const QString &key)
{
    // A linear search over the table, comparing keys exactly and case-sensitively.
    const auto *picture = std::find_if(std::begin(kPictures), std::end(kPictures),
                                       [&key](const Picture &entry) { return key == QLatin1String(entry.key); });
    if (picture == std::end(kPictures))
        return QIcon();
    // The draw function is handed to vb::DrawnIcon rather than called here.
    return vb::DrawnIcon(picture->draw);
}
