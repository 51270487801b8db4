/*
 * Paints the frame's pictures with QPainter code on a square canvas whose side is kCanvas units,
 * so every coordinate below is in those units whatever size the picture is finally shown at.
 * ToolbarIcon looks a key up in a table of painter functions that is built on first use and hands
 * the match to vb::DrawnIcon; ProgramIcon does the same with programPicture. Small helpers (curve,
 * axes, page, text, gear, calculator) are shared by several entries of the table. AboutPicture
 * paints programPicture scaled into a square at the left of a white pixmap and writes the
 * program's name to its right.
 */
#include "ToolbarIcons.h"

#include "platform/drawnicon.h"

#include <QFont>
#include <algorithm>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace {

using namespace vb::palette;
// The canvas side the painters draw on; AboutPicture scales by side / kCanvas so the painters'
// coordinates fill a square of side pixels.
constexpr double kCanvas = vb::kIconCanvas;

using Painter = std::function<void(QPainter &)>;

QPen pen(const QColor &c, double width = 1.5)
{
    return vb::IconPen(c, width);
}

// A curve y = f(x) through the box, x and y in canvas units.
QPainterPath curve(double x0, double x1, const std::function<double(double)> &f, int steps = 40)
{
    QPainterPath path;
    // steps counts segments, so steps + 1 points are sampled and both ends lie on the path: with
    // the default 40 over x from 3 to 21 the points are 0.45 units apart. The first point starts
    // the path with moveTo and the rest join it with lineTo.
    for (int i = 0; i <= steps; ++i) {
        const double x = x0 + (x1 - x0) * i / steps;
        const QPointF p(x, f(x));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

// Two grey lines across the canvas from 2.5 to 21.5 that cross at the origin; the default (5, 19)
// puts it near the lower left corner, and callers pass for example (5, 12) for an x axis through
// the middle.
void axes(QPainter &p, double originX = 5, double originY = 19)
{
    p.setPen(pen(grey, 1.2));
    p.drawLine(QPointF(2.5, originY), QPointF(21.5, originY));
    p.drawLine(QPointF(originX, 2.5), QPointF(originX, 21.5));
}

// A sheet with its top right corner cut by fold units: the outline runs along the top to fold
// short of the right edge, then steps down to fold below the top, and is filled with paper; the
// triangle drawn afterwards in lightGrey is the turned-over flap.
void page(QPainter &p, const QRectF &r)
{
    const double fold = 4;
    QPainterPath outline;
    outline.moveTo(r.topLeft());
    outline.lineTo(r.right() - fold, r.top());
    outline.lineTo(r.right(), r.top() + fold);
    outline.lineTo(r.bottomRight());
    outline.lineTo(r.bottomLeft());
    outline.closeSubpath();
    p.setPen(pen(ink, 1.2));
    p.setBrush(paper);
    p.drawPath(outline);
    p.setBrush(lightGrey);
    p.drawPolygon(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                             QPointF(r.right(), r.top() + fold)}));
}

void text(QPainter &p, const QRectF &box, const QString &s, double pixelSize, const QColor &c, bool italic = false)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    // Fonts are sized in device pixels: draw unscaled and place by the transform.
    const QTransform t = p.transform();
    // The transform, font and pen set below are undone by restore, so the caller's later drawing
    // keeps its own transform and pen.
    p.save();
    p.resetTransform();
    // The size in canvas units times the horizontal scale gives device pixels, rounded and at
    // least 1: 13 units at a scale of 2 give a 26 pixel font.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize * t.m11()))));
    f.setItalic(italic);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    // With the transform reset, the box is mapped by the saved transform so the text is centred
    // where the box lies on the canvas.
    p.drawText(t.mapRect(box), Qt::AlignCenter, s);
    p.restore();
}

void gear(QPainter &p)
{
    const QPointF c(12, 12);
    QPainterPath teeth;
    const int n = 8;
    // 2n = 16 arcs at steps of pi / 8 (22.5 degrees), even ones on the tooth radius 10 and odd
    // ones on the gap radius 7.5; each covers 0.8 of a half step either side of its angle (9
    // degrees), and the lineTo from one arc's end to the next arc's start draws the tooth flanks.
    for (int i = 0; i < 2 * n; ++i) {
        const double a = M_PI * i / n;
        const double r = (i % 2 == 0) ? 10 : 7.5;
        const double a0 = a - M_PI / (2 * n) * 0.8, a1 = a + M_PI / (2 * n) * 0.8;
        const QPointF p0 = c + QPointF(r * std::cos(a0), r * std::sin(a0));
        const QPointF p1 = c + QPointF(r * std::cos(a1), r * std::sin(a1));
        if (i == 0)
            teeth.moveTo(p0);
        else
            teeth.lineTo(p0);
        teeth.lineTo(p1);
    }
    teeth.closeSubpath();
    // The circle of radius 3.2 is a second subpath; under the odd-even rule it stays unfilled,
    // leaving a hole in the middle.
    teeth.addEllipse(c, 3.2, 3.2);
    teeth.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(ink, 1.0));
    p.setBrush(grey);
    p.drawPath(teeth);
}

// A calculator body with a green display and a 3 by 3 grid of keys, the bottom right key orange;
// the "Scientific" and "Calc" entries both use it.
void calculator(QPainter &p)
{
    p.setPen(pen(ink, 1.2));
    p.setBrush(QColor(0xe2, 0xe8, 0xf0));
    p.drawRoundedRect(QRectF(4.5, 2.5, 15, 19), 2, 2);
    p.setBrush(QColor(0xc6, 0xf6, 0xd5));
    p.drawRect(QRectF(6.5, 4.5, 11, 4));
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(r == 2 && c == 2 ? orange : ink);
            p.drawRect(QRectF(6.5 + c * 4, 10.5 + r * 3.5, 2.6, 2.2));
        }
}

const QHash<QString, Painter> &painters()
{
    // A function-local static, so the table is built on the first call and shared afterwards. Its
    // keys are the toolbar keys frmMain passes to ToolbarIcon; a key missing here gives a button
    // without a picture.
    static const QHash<QString, Painter> table = {
        {QStringLiteral("New"),
         [](QPainter &p) {
             page(p, QRectF(4.5, 2.5, 13, 18));
             p.setPen(Qt::NoPen);
             p.setBrush(green);
             // A green disc with a white plus at the page's lower right corner, drawn after the
             // page so it covers the page's edge.
             p.drawEllipse(QPointF(17.5, 17.5), 5, 5);
             p.setPen(pen(paper, 1.8));
             p.drawLine(QPointF(17.5, 15), QPointF(17.5, 20));
             p.drawLine(QPointF(15, 17.5), QPointF(20, 17.5));
         }},
        {QStringLiteral("Save"),
         [](QPainter &p) {
             p.setPen(pen(ink, 1.2));
             p.setBrush(blue);
             // A blue case with a white label strip at the top and a light grey shutter below; the
             // dark slot is drawn last, over the label.
             p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
             p.setBrush(paper);
             p.drawRect(QRectF(6.5, 3.5, 11, 7));
             p.setBrush(lightGrey);
             p.drawRect(QRectF(7.5, 14.5, 9, 6));
             p.setPen(Qt::NoPen);
             p.setBrush(ink);
             p.drawRect(QRectF(13.5, 4.5, 2.5, 4.5));
         }},
        {QStringLiteral("Print"),
         [](QPainter &p) {
             p.setPen(pen(ink, 1.2));
             p.setBrush(paper);
             // The paper in the tray is drawn before the printer body, which covers its lower
             // part; the printed sheet is then drawn over the body.
             p.drawRect(QRectF(7, 2.5, 10, 7));
             p.setBrush(grey);
             p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
             p.setBrush(paper);
             p.drawRect(QRectF(7, 14.5, 10, 7));
             p.setPen(pen(grey, 1.0));
             p.drawLine(QPointF(9, 17), QPointF(15, 17));
             p.drawLine(QPointF(9, 19.3), QPointF(14, 19.3));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x68, 0xd3, 0x91));
             p.drawEllipse(QPointF(18.5, 11.5), 1.1, 1.1);
         }},
        {QStringLiteral("Copy"),
         [](QPainter &p) {
             // The second page is drawn after the first, so it lies in front and hides the first
             // one's lower right part.
             page(p, QRectF(3.5, 2.5, 11, 14));
             page(p, QRectF(9.5, 7.5, 11, 14));
         }},
        {QStringLiteral("Draw Graph"),
         [](QPainter &p) {
             // The x axis is at y = 12; the sine has amplitude 7 and a period of 16 units (2 pi
             // divided by pi / 8) and crosses the axis at x = 5, 13 and 21.
             axes(p, 5, 12);
             p.setPen(pen(blue, 2.0));
             p.drawPath(curve(3, 21, [](double x) { return 12 - 7 * std::sin((x - 5) * M_PI / 8); }));
         }},
        {QStringLiteral("Draw Tangent"),
         [](QPainter &p) {
             axes(p);
             p.setPen(pen(blue, 2.0));
             p.drawPath(curve(5, 21, [](double x) { return 19 - (x - 5) * (x - 5) / 16.0; }));
             // tangent at x = 13: slope -1
             p.setPen(pen(red, 1.6));
             // The line y = 28 - x passes through (13, 15), the parabola's point at x = 13 (19 -
             // 64 / 16), which is where the red dot goes.
             p.drawLine(QPointF(7, 21), QPointF(21, 7));
             p.setPen(Qt::NoPen);
             p.setBrush(red);
             p.drawEllipse(QPointF(13, 15), 1.8, 1.8);
         }},
        {QStringLiteral("Draw Integral"),
         [](QPainter &p) {
             // The shaded area is the curve from x = 8 to 17 closed down to the x axis at y = 19;
             // it is filled pink, then hatched in red with the same path, and the axes and the
             // curve are drawn after it so they stay on top.
             const auto f = [](double x) { return 15 - 6 * std::sin((x - 3) * M_PI / 18); };
             QPainterPath area = curve(8, 17, f);
             area.lineTo(17, 19);
             area.lineTo(8, 19);
             area.closeSubpath();
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0xfe, 0xb2, 0xb2));
             p.drawPath(area);
             p.setBrush(QBrush(red, Qt::BDiagPattern));
             p.drawPath(area);
             axes(p);
             p.setPen(pen(blue, 2.0));
             p.drawPath(curve(5, 21, f));
         }},
        {QStringLiteral("Izvod"),
         [](QPainter &p) {
             p.setPen(pen(blue, 1.8));
             p.drawPath(curve(2, 22, [](double x) { return 16 - 4 * std::sin((x - 2) * M_PI / 10); }));
             // The italic f′ is centred in the upper part of the canvas, above the curve.
             text(p, QRectF(1, 0, 22, 15), QStringLiteral("f\u2032"), 13, ink, true);
         }},
        {QStringLiteral("Color"),
         [](QPainter &p) {
             QPainterPath board;
             // The thumb hole is a second ellipse; under the odd-even rule it stays unfilled.
             board.addEllipse(QRectF(2.5, 3.5, 19, 17));
             board.addEllipse(QPointF(15.5, 16), 2.2, 2.2);
             board.setFillRule(Qt::OddEvenFill);
             p.setPen(pen(ink, 1.2));
             p.setBrush(QColor(0xf6, 0xe0, 0xb5));
             p.drawPath(board);
             p.setPen(Qt::NoPen);
             const QColor dots[] = {red, QColor(0xec, 0xc9, 0x4b), green, blue};
             const QPointF at[] = {{7.5, 9}, {12, 7}, {16.5, 9}, {7, 14}};
             for (int i = 0; i < 4; ++i) {
                 p.setBrush(dots[i]);
                 p.drawEllipse(at[i], 2, 2);
             }
         }},
        {QStringLiteral("Move"),
         [](QPainter &p) {
             p.setPen(pen(ink, 1.6));
             p.drawLine(QPointF(12, 3), QPointF(12, 21));
             p.drawLine(QPointF(3, 12), QPointF(21, 12));
             p.setPen(Qt::NoPen);
             p.setBrush(blue);
             p.drawPolygon(QPolygonF({QPointF(12, 1.5), QPointF(15.5, 6), QPointF(8.5, 6)}));
             p.drawPolygon(QPolygonF({QPointF(12, 22.5), QPointF(15.5, 18), QPointF(8.5, 18)}));
             p.drawPolygon(QPolygonF({QPointF(1.5, 12), QPointF(6, 8.5), QPointF(6, 15.5)}));
             p.drawPolygon(QPolygonF({QPointF(22.5, 12), QPointF(18, 8.5), QPointF(18, 15.5)}));
             p.setBrush(red);
             p.drawEllipse(QPointF(12, 12), 2, 2);
         }},
        {QStringLiteral("Zoom"),
         [](QPainter &p) {
             // The thick handle is drawn before the lens, so the lens covers its inner end.
             p.setPen(pen(ink, 3.2));
             p.drawLine(QPointF(15, 15), QPointF(21, 21));
             p.setPen(pen(ink, 1.6));
             p.setBrush(lightBlue);
             p.drawEllipse(QPointF(10, 10), 7, 7);
             p.setPen(pen(blue, 1.8));
             p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
             p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
         }},
        {QStringLiteral("ClearG"),
         [](QPainter &p) {
             axes(p, 5, 12);
             p.setPen(pen(lightGrey, 1.6));
             p.drawPath(curve(3, 21, [](double x) { return 12 - 6 * std::sin((x - 5) * M_PI / 8); }));
             // The eraser is drawn in a frame moved to (14, 14) and turned by -35 degrees; save
             // and restore keep that frame from reaching the painter's later use.
             p.save();
             p.translate(14, 14);
             p.rotate(-35);
             p.setPen(pen(ink, 1.2));
             p.setBrush(QColor(0xfb, 0xb6, 0xce));
             p.drawRoundedRect(QRectF(-7, -4, 9, 8), 1.5, 1.5);
             p.setBrush(paper);
             p.drawRoundedRect(QRectF(2, -4, 6, 8), 1.5, 1.5);
             p.restore();
         }},
        {QStringLiteral("ClearF"),
         [](QPainter &p) {
             p.setPen(pen(ink, 1.2));
             p.setBrush(paper);
             p.drawRect(QRectF(2.5, 7.5, 19, 9));
             p.setPen(pen(red, 2));
             p.drawLine(QPointF(9, 9), QPointF(15, 15));
             p.drawLine(QPointF(15, 9), QPointF(9, 15));
         }},
        {QStringLiteral("Scientific"), calculator},
        {QStringLiteral("Calc"), calculator},
        {QStringLiteral("Complex"),
         [](QPainter &p) {
             // The x axis is at y = 18 and the y axis at x = 6; the line from the origin ends
             // under a blue arrow head, and an italic red i sits to its lower right.
             axes(p, 6, 18);
             p.setPen(pen(blue, 1.8));
             p.drawLine(QPointF(6, 18), QPointF(17, 7));
             p.setPen(Qt::NoPen);
             p.setBrush(blue);
             p.drawPolygon(QPolygonF({QPointF(19, 5), QPointF(13.5, 7.5), QPointF(16.5, 10.5)}));
             text(p, QRectF(12, 11, 11, 10), QStringLiteral("i"), 10, red, true);
         }},
        {QStringLiteral("Geometry"),
         [](QPainter &p) {
             p.setPen(pen(blue, 1.6));
             p.setBrush(lightBlue);
             // The triangle is drawn after the circle with an alpha of 220 out of 255, so the
             // circle shows faintly where they overlap.
             p.drawEllipse(QPointF(15, 9), 6, 6);
             p.setPen(pen(ink, 1.6));
             p.setBrush(QColor(0xfe, 0xeb, 0xc8, 220));
             p.drawPolygon(QPolygonF({QPointF(3, 21), QPointF(20, 21), QPointF(8, 6)}));
         }},
        {QStringLiteral("Matrix"),
         [](QPainter &p) {
             p.setPen(pen(ink, 1.6));
             // Two open brackets drawn as polylines; the dots between them are blue on the
             // diagonal (r == c) and grey elsewhere.
             p.drawPolyline(QPolygonF({QPointF(6, 3), QPointF(3.5, 3), QPointF(3.5, 21), QPointF(6, 21)}));
             p.drawPolyline(QPolygonF({QPointF(18, 3), QPointF(20.5, 3), QPointF(20.5, 21), QPointF(18, 21)}));
             p.setPen(Qt::NoPen);
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c) {
                     p.setBrush(r == c ? blue : grey);
                     p.drawEllipse(QPointF(7.5 + c * 4.5, 7 + r * 5), 1.5, 1.5);
                 }
         }},
        {QStringLiteral("Analiza"),
         [](QPainter &p) {
             // The sine has period 17 and starts at x = 4: at x = 8.25 its argument is pi / 2, so
             // y = 6, the top, marked red, and at x = 16.75 it is 3 pi / 2, so y = 18, the bottom,
             // marked green.
             axes(p, 4, 20);
             const auto f = [](double x) { return 12 - 6 * std::sin((x - 4) * M_PI / 8.5); };
             p.setPen(pen(blue, 1.8));
             p.drawPath(curve(4, 22, f));
             p.setPen(Qt::NoPen);
             p.setBrush(red);
             p.drawEllipse(QPointF(8.25, f(8.25)), 1.9, 1.9);
             p.setBrush(green);
             p.drawEllipse(QPointF(16.75, f(16.75)), 1.9, 1.9);
         }},
        {QStringLiteral("Integral"),
         [](QPainter &p) {
             QPainterPath s;
             s.moveTo(16.5, 4.5);
             s.cubicTo(15.5, 1.5, 12.5, 2.5, 12, 6);
             s.lineTo(11.5, 18);
             s.cubicTo(11, 21.5, 8, 22.5, 7, 19.5);
             p.setPen(pen(ink, 2.2));
             p.setBrush(Qt::NoBrush);
             p.drawPath(s);
             p.setPen(pen(blue, 1.4));
             p.drawLine(QPointF(16, 13), QPointF(21, 13));
             p.drawLine(QPointF(18.5, 10.5), QPointF(18.5, 15.5));
         }},
        {QStringLiteral("Newton"),
         [](QPainter &p) {
             p.setPen(pen(grey, 1.2));
             p.drawLine(QPointF(2.5, 14), QPointF(21.5, 14));
             // The parabola reaches y = 14 where (x - 9)^2 = 27, so its roots x = 9 ± sqrt(27),
             // about 3.80 and 14.20, get the red dots on the grey line.
             const auto f = [](double x) { return 14 - (x - 9) * (x - 9) / 9.0 + 3; };
             p.setPen(pen(blue, 1.8));
             p.drawPath(curve(2, 20, f));
             p.setPen(Qt::NoPen);
             p.setBrush(red);
             const double root = 9 + std::sqrt(27.0);
             p.drawEllipse(QPointF(root, 14), 2, 2);
             p.drawEllipse(QPointF(9 - std::sqrt(27.0), 14), 2, 2);
         }},
        {QStringLiteral("Evaluator"),
         [](QPainter &p) {
             p.setPen(pen(ink, 1.2));
             p.setBrush(QColor(0xc6, 0xf6, 0xd5));
             p.drawRoundedRect(QRectF(2.5, 5.5, 19, 13), 2, 2);
             text(p, QRectF(2.5, 5.5, 19, 13), QStringLiteral("f(x)"), 8.5, ink, true);
         }},
        {QStringLiteral("Tabela"),
         [](QPainter &p) {
             p.setPen(pen(ink, 1.1));
             p.setBrush(paper);
             p.drawRect(QRectF(2.5, 3.5, 19, 17));
             p.setPen(Qt::NoPen);
             p.setBrush(blue);
             p.drawRect(QRectF(3, 4, 18, 4));
             p.setPen(pen(grey, 1.0));
             for (double y : {12.0, 16.0})
                 p.drawLine(QPointF(3, y), QPointF(21, y));
             p.drawLine(QPointF(9, 8), QPointF(9, 20.5));
             p.drawLine(QPointF(15, 8), QPointF(15, 20.5));
         }},
        {QStringLiteral("Label"),
         [](QPainter &p) {
             QPainterPath tag;
             tag.moveTo(3, 8);
             tag.lineTo(8, 3);
             tag.lineTo(21, 3);
             tag.lineTo(21, 13);
             tag.lineTo(8, 13);
             tag.closeSubpath();
             p.setPen(pen(ink, 1.2));
             p.setBrush(QColor(0xfe, 0xfc, 0xbf));
             p.drawPath(tag);
             p.setBrush(paper);
             p.drawEllipse(QPointF(7, 8), 1.3, 1.3);
             text(p, QRectF(8, 3, 13, 10), QStringLiteral("A"), 8.5, red);
             p.setPen(pen(blue, 1.6));
             p.drawPath(curve(3, 21, [](double x) { return 19 - 2.5 * std::sin((x - 3) * M_PI / 6); }));
         }},
        {QStringLiteral("Scrivel"),
         [](QPainter &p) {
             // A lined page with a pencil in a frame moved to (16, 15) and turned by 40 degrees;
             // the orange body runs from y = -8 to 3 and the wooden tip on to 6.5.
             page(p, QRectF(3.5, 2.5, 14, 19));
             p.setPen(pen(lightGrey, 1.0));
             for (double y : {8.0, 11.0, 14.0, 17.0})
                 p.drawLine(QPointF(6, y), QPointF(14, y));
             p.save();
             p.translate(16, 15);
             p.rotate(40);
             p.setPen(pen(ink, 1.0));
             p.setBrush(orange);
             p.drawRect(QRectF(-1.6, -8, 3.2, 11));
             p.setBrush(QColor(0xf6, 0xe0, 0xb5));
             p.drawPolygon(QPolygonF({QPointF(-1.6, 3), QPointF(1.6, 3), QPointF(0, 6.5)}));
             p.restore();
         }},
        {QStringLiteral("Options"), gear},
    };
    return table;
}

// A rounded square filled by a vertical gradient over the canvas height, grey axes crossing at
// (12, 12), a blue sine of period 16, and a red curve of 0.09 (x - 12)^2 taking the sign of x -
// 12, which reaches y = 5.5 at x = 20.5 and y = 18.5 at x = 3.5.
void programPicture(QPainter &p)
{
    QLinearGradient fill(0, 0, 0, 24);
    fill.setColorAt(0, QColor(0xeb, 0xf8, 0xff));
    fill.setColorAt(1, lightBlue);
    p.setPen(pen(blue, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    p.setPen(pen(grey, 1.0));
    p.drawLine(QPointF(3.5, 12), QPointF(20.5, 12));
    p.drawLine(QPointF(12, 3.5), QPointF(12, 20.5));
    p.setPen(pen(blue, 2.2));
    p.drawPath(curve(3.5, 20.5, [](double x) { return 12 - 6 * std::sin((x - 12) * M_PI / 8); }));
    p.setPen(pen(red, 1.8));
    p.drawPath(curve(3.5, 20.5, [](double x) { return 12 - 0.09 * (x - 12) * (x - 12) * (x > 12 ? 1 : -1); }));
}

} // namespace

QIcon ToolbarIcon(const QString &key)
{
    const auto &table = painters();
    const auto it = table.constFind(key);
    // A key not in the table, the empty one included, gives a null QIcon; otherwise the stored
    // painter goes to vb::DrawnIcon.
    return it == table.constEnd() ? QIcon() : vb::DrawnIcon(*it);
}

QIcon ProgramIcon()
{
    return vb::DrawnIcon(programPicture);
}

QPixmap AboutPicture(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is a square 8 pixels smaller than the shorter side, 4 pixels from the left and
    // centred vertically: for the about box's 320 by 88 pixmap the side is 80, placed at (4, 4)
    // and scaled by 80 / kCanvas.
    const int side = std::min(width, height) - 8;
    p.save();
    p.translate(4, (height - side) / 2.0);
    p.scale(side / kCanvas, side / kCanvas);
    programPicture(p);
    p.restore();
    QFont title(QStringLiteral("DejaVu Sans"));
    // The title is a third of the height but at least 12 pixels (29 for a height of 88) and fills
    // the width from 16 pixels past the picture: at 320 by 88 it starts at x = 96 and is 224
    // pixels wide.
    title.setPixelSize(std::max(12, height / 3));
    title.setBold(true);
    p.setFont(title);
    p.setPen(blue);
    p.drawText(QRect(side + 16, 0, width - side - 16, height), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Orvalis"));
    return pixmap;
}
