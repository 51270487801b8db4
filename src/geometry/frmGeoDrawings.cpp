// Formula schematics and result drawings of the plane figures. Twips, origin
// at the top left, y downwards; every drawing clears the box first and ends
// with the frame. Result drawings show the boxes' texts as they stand.

#include "geometry/frmGeo.h"

#include "platform/fittingtext.h"
#include "platform/picturebox.h"
#include "platform/vb.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kBlack = 0;
// The drawing's frame (Okvir) and the left margin of its formula lines, in twips.
constexpr double kFrameSide = 4480;
constexpr double kFrameMargin = 100;
// The smallest point size Text shrinks a label to; a label asked for below 5 points keeps its own
// size as the floor, because Text passes std::min(size, 5).
constexpr double kSmallestTextPoints = 5;
constexpr std::uint32_t kGrey = 0x8000000F;
constexpr std::uint32_t kYellow = 0x0000FFFF;
const double Pi = geo::Pi;

// Reads a box's text as a number through vb::ValTyped; the result drawings use it to rebuild a
// figure from the values a case wrote back.
double Value(const QLineEdit *box) { return vb::ValTyped(box->text()); }

// Turns radians into degree text for the angle lines, which show the radian box text beside this
// computed degree value.
QString Deg(double radians) { return vb::CStr(geo::GeoRadToDeg(radians)); }

// Centimetres a length unit of a triangle drawn to scale: the longest side
// is a thousandth of the box's height in centimetres.
double TriangleScale(double a, double b, double c, double boxHeight)
{
    // M becomes the longest of the three sides. For example, with sides 3, 4 and 8 and a height of
    // 4480, the result is 4480 / 8 * 0.001 = 0.56, so the longest side draws 4.48 units long.
    double M = a > b ? a : b;
    if (M < c)
        M = c;
    // The negated test catches zero, negative and NaN lengths together, so the division below
    // never runs on them.
    if (!(M > 0))
        vb::Raise(vb::errDivisionByZero);
    return (boxHeight / M) * 0.001;
}

} // namespace

// Fits one line of text inside the frame and prints it at (x, y). With x = 100 the room is 4480 -
// 100 - 100 = 4280 twips.
void frmGeo::Text(double x, double y, double size, const QString &text)
{
    // Within the frame (its right side at 4480 twips) as far from it as the
    // formulas are from its left side, measured with the font as installed.
    const double room = kFrameSide - kFrameMargin - x;
    // The measuring callback sets each probed size on the box while FittingSize searches, so the
    // outer SetFontSize is what leaves the returned size in force for Print.
    Picture1->SetFontSize(vb::FittingSize(size, std::min(size, kSmallestTextPoints), room, [&](double points) {
        Picture1->SetFontSize(points);
        return Picture1->TextWidth(text);
    }));
    // Print starts at the current position, so both coordinates must be set before it, every time.
    Picture1->SetCurrentX(x);
    Picture1->SetCurrentY(y);
    Picture1->Print(text);
}

// ---- triangles ------------------------------------------------------------------

// The three angle lines of the triangles' result drawings.
void frmGeo::TriangleAngleLines(double A, double B, double C)
{
    // These take the y positions 300, 500 and 700, which is why both triangle drawings put their
    // side line at 100 and their perimeter line at 900.
    Text(100, 300, 8, "A = " + txtta1->text() + " rad (" + Deg(A) + " deg)");
    Text(100, 500, 8, "B = " + txttb1->text() + " rad (" + Deg(B) + " deg)");
    Text(100, 700, 8, "C = " + txttc1->text() + " rad (" + Deg(C) + " deg)");
}

void frmGeo::GeoTriangleSchematic()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    // The grey circles stand for the circumscribed and inscribed circles. The black lines are the
    // triangle and its height from the apex at (1600, 1400) down to the base at y 2900.
    p.Circle(2250, 2530, 1300, kGrey);
    p.Circle(1855, 2325, 560, kGrey);
    p.Line(1000, 2900, 3500, 2900, kBlack);
    p.Line(1000, 2900, 1600, 1400, kBlack);
    p.Line(1600, 1400, 3500, 2900, kBlack);
    p.Line(1600, 1400, 1600, 2900, kBlack);
    Text(100, 100, 8, QStringLiteral("Triangle (general)"));
    Text(100, 300, 8, QStringLiteral("S = Sqr [p*(p-a)*(p-b)*(p-c)] ; 2p = a + b + c"));
    Text(100, 500, 8, QStringLiteral("Ha = 2 * S / a ...; R = (a * b * c) / (4 * S); r = S / p"));
    Text(100, 700, 8, QStringLiteral("A = 2*Atn(K); K = Sqr(((p - b) * (p - c)) / (p * (p - a))) ..."));
    // Vertex, side and radius letters, each printed at 12 points at a fixed twip position.
    const struct { const char *label; double x, y; } labels[] = {
        {"C", 700, 2750}, {"B", 3600, 2750}, {"A", 1500, 1100}, {"a", 2200, 2900}, {"c", 2700, 1900},
        {"b", 1100, 1900}, {"Ha", 1700, 1900}, {"R", 3450, 1700}, {"r", 2450, 2300}};
    for (const auto &l : labels)
        Text(l.x, l.y, 12, QString::fromLatin1(l.label));
    Okvir();
}

void frmGeo::GeoRightTriangleSchematic()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    p.Circle(2140, 2440, 1450, kGrey);
    p.Circle(1450, 2650, 530, kGrey);
    p.Line(900, 3200, 3400, 3200, kBlack);
    p.Line(900, 1700, 3400, 3200, kBlack);
    p.Line(900, 1700, 900, 3200, kBlack);
    // A quarter arc from 0 to 3.14/2 around the corner at (900, 3200) marks the right angle.
    p.Circle(900, 3200, 200, kBlack, 0.0, 3.14 / 2);
    Text(100, 100, 8, QStringLiteral("Right-angled Triangle"));
    Text(100, 300, 8, QStringLiteral("S = b*c / 2;  C + B = pi/2;  b^2 + c^2 = a^2"));
    Text(100, 500, 8, QStringLiteral("b = a*Sin(B) = c*Tan(B);  c = a*Cos(B) = b*Tan(C)"));
    const struct { const char *label; double x, y; } labels[] = {
        {"A", 650, 3100}, {"B", 3480, 3100}, {"C", 650, 1450}, {"c", 2100, 3200},
        {"a", 1900, 1900}, {"b", 600, 2300}, {"R", 3100, 1700}, {"r", 2050, 2700}};
    for (const auto &l : labels)
        Text(l.x, l.y, 12, QString::fromLatin1(l.label));
    Okvir();
}

void frmGeo::EquilateralFigure()
{
    vb::PictureBox &p = *Picture1;
    const double s3 = std::sqrt(3.0);
    // The side is 2400 twips on a base at y 3400. The height is 2400 * sqrt(3) / 2, about 2078, so
    // the apex is near y 1322. The centre lies a third of the height above the base, near y 2707.
    const double cy = 3400 - 2400 * s3 / 6, apexY = 3400 - 2400 * s3 / 2;
    p.Cls();
    // The radii 2400 * sqrt(3) / 3 (about 1386) and 2400 * sqrt(3) / 6 (about 693) are the
    // circumradius and inradius of that side.
    p.Circle(2200, cy, 2400 * s3 / 3, kGrey);
    p.Circle(2200, cy, 2400 * s3 / 6, kGrey);
    p.Line(1000, 3400, 3400, 3400, kBlack);
    p.Line(1000, 3400, 2200, apexY, kBlack);
    p.Line(2200, apexY, 3400, 3400, kBlack);
    // Each vertex gets a 500-twip arc spanning pi/3, turned to face into the triangle.
    p.Circle(1000, 3400, 500, kGrey, 0.0, Pi / 3);
    p.Circle(3400, 3400, 500, kGrey, 2 * Pi / 3, Pi);
    p.Circle(2200, apexY, 500, kGrey, 4 * Pi / 3, 5 * Pi / 3);
    // These draw the inradius to the base, the circumradius to the left vertex and, in grey, the
    // rest of the height above the centre.
    p.Line(2200, cy, 2200, 3400, kBlack);
    p.Line(2200, cy, 1000, 3400, kBlack);
    p.Line(2200, apexY, 2200, cy, kGrey);
}

namespace {
// Places the labels through the given print function. Only the entry "C" ignores its table y and
// goes 300 twips above the apex.
void EquilateralLabels(frmGeo &g, double apexY, const std::function<void(double, double, double, QString)> &text)
{
    (void)g;
    text(3000, 3150, 8, QStringLiteral("pi/3"));
    const struct { const char *label; double x, y; } labels[] = {
        {"A", 800, 3350}, {"B", 3480, 3350}, {"C", 2100, 0}, {"L", 2200, 3500}, {"h", 2300, 2100},
        {"L", 3000, 2300}, {"L", 1300, 2300}, {"R", 1600, 2700}, {"r", 2050, 2900}};
    for (const auto &l : labels)
        text(l.x, l.label[0] == 'C' ? apexY - 300 : l.y, 12, QString::fromLatin1(l.label));
}
} // namespace

void frmGeo::GeoEquilateralSchematic()
{
    EquilateralFigure();
    Text(100, 100, 8, QStringLiteral("Equilateral Triangle"));
    Text(100, 300, 8, QStringLiteral("a = b = c = L ; A = B = C = pi/3"));
    Text(100, 500, 8, QStringLiteral("S = 1/2 * L * h ; h = L * Sqr(3)/2"));
    // This apex height repeats EquilateralFigure's computation, so both must change together.
    EquilateralLabels(*this, 3400 - 2400 * std::sqrt(3.0) / 2,
                      [this](double x, double y, double s, const QString &t) { Text(x, y, s, t); });
    Okvir();
}

void frmGeo::GeoEquilateralDrawing()
{
    EquilateralFigure();
    Text(100, 100, 8, "Equilateral Triangle: a = b = c = L = " + txtta->text());
    Text(100, 300, 8, "Ha = Hb = Hc = " + txttha->text() + "  R = " + txttRv->text() + " r = " + txtRm->text());
    Text(100, 500, 8, "Perimeter: " + txttobim->text() + "  Area: " + txttarea->text());
    EquilateralLabels(*this, 3400 - 2400 * std::sqrt(3.0) / 2,
                      [this](double x, double y, double s, const QString &t) { Text(x, y, s, t); });
    Okvir();
}

void frmGeo::GeoTriangleDrawing()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    // The drawing trusts the boxes as a case left them: sides in length units and angles in
    // radians.
    const double a = Value(txtta), b = Value(txttb), c = Value(txttc);
    const double A = Value(txtta1), C = Value(txttc1), B = Value(txttb1);
    // The scale is taken while the box still has the scale it had on entry, before switching to
    // centimetres.
    const double k = TriangleScale(a, b, c, p.ScaleHeight());
    p.SetScaleMode(vb::vbCentimeters);
    // The base CB lies on y 7 starting at x 2 + d, and A is placed b * k along angle C. If that
    // offset reaches -2 or less, the figure shifts 1.5 right. For example, with b = 6, k = 0.448
    // and C = 2.5, the offset is about -2.15, so d = 1.5 and A lands near x 1.35.
    const double d = b * k * std::cos(C) <= -2 ? 1.5 : 0;
    const double ax = 2 + d + b * k * std::cos(C), ay = 7 - b * k * std::sin(C);
    p.Line(2 + d, 7, 2 + d + a * k, 7, kBlack);
    p.Line(2 + d, 7, ax, ay, kBlack);
    p.Line(ax, ay, 2 + d + a * k, 7, kBlack);
    Text(1.7 + d, 7, 12, QStringLiteral("C"));
    // For a consistent triangle, b * cos(C) + c * cos(B) equals a, so this puts B just right of
    // the base's end.
    Text(2.1 + d + k * (b * std::cos(C) + c * std::cos(B)), 7, 12, QStringLiteral("B"));
    Text(1.85 + d + b * k * std::cos(C), 6.5 - b * k * std::sin(C), 12, QStringLiteral("A"));
    // Twips are restored before the text lines and the frame, which use twip coordinates.
    p.SetScaleMode(vb::vbTwips);
    Text(100, 100, 8, "a = " + txtta->text() + "; b = " + txttb->text() + "; c = " + txttc->text());
    TriangleAngleLines(A, B, C);
    Text(100, 900, 8, "Perimeter: P = " + txttobim->text() + ";   Area: S = " + txttarea->text());
    Okvir();
}

void frmGeo::GeoRightTriangleDrawing()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    const double a = Value(txtta), b = Value(txttb), c = Value(txttc);
    const double A = Value(txtta1), C = Value(txttc1), B = Value(txttb1);
    const double k = TriangleScale(a, b, c, p.ScaleHeight());
    p.SetScaleMode(vb::vbCentimeters);
    // The right angle sits at A = (2, 7). Side c runs along the base and side b runs straight up,
    // so a is the line joining their far ends.
    p.Line(2, 7, 2 + c * k, 7, kBlack);
    p.Line(2, 7, 2, 7 - b * k, kBlack);
    p.Line(2, 7 - b * k, 2 + c * k, 7, kBlack);
    p.Circle(2, 7, 0.4, kBlack, 0.0, Pi / 2);
    Text(2.1 + c * k, 7, 12, QStringLiteral("B"));
    Text(1.8, 6.5 - b * k, 12, QStringLiteral("C"));
    Text(1.8, 7, 12, QStringLiteral("A"));
    p.SetScaleMode(vb::vbTwips);
    Text(100, 100, 8, "Triangle: a = " + txtta->text() + " b = " + txttb->text() + " c = " + txttc->text());
    TriangleAngleLines(A, B, C);
    Text(100, 900, 8, "Perimeter: " + txttobim->text() + "   Area: " + txttarea->text());
    Okvir();
}

// ---- Euclid ---------------------------------------------------------------------

void frmGeo::EuclidFigure()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    // Horizontal lines every 10 twips shade two grey rectangles: one left of the height and one
    // below the base from the height's foot to the right vertex.
    for (int y = 1500; y <= 3000; y += 10)
        p.Line(400, y, 1800, y, kGrey);
    for (int y = 3000; y <= 3600; y += 10)
        p.Line(1800, y, 3700, y, kGrey);
    p.Line(1200, 3000, 3700, 3000, kBlack);
    p.Line(1200, 3000, 1800, 1500, kBlack);
    p.Line(1800, 1500, 3700, 3000, kBlack);
    p.Line(1800, 1500, 1800, 3000, kBlack);
    p.Line(1800, 3000, 1800, 3600, kGrey);
    p.Line(1800, 3600, 3700, 3600, kGrey);
    p.Line(3700, 3000, 3700, 3600, kGrey);
    p.Line(1200, 3000, 400, 3000, kGrey);
    p.Line(400, 3000, 400, 1500, kGrey);
    p.Line(400, 1500, 1800, 1500, kGrey);
    // A quarter arc at the foot of the height, at (1800, 3000), marks its right angle.
    p.Circle(1800, 3000, 600, kGrey, Pi, 3.0 / 2 * Pi);
}

namespace {
void EuclidLetters(const std::function<void(double, double, const QString &)> &text)
{
    const struct { const char *label; double x, y; } labels[] = {
        {"n", 2200, 2600}, {"m", 1400, 2600}, {"a", 2600, 3000}, {"c", 2900, 2000}, {"b", 1200, 2000}, {"h", 1900, 2000}};
    for (const auto &l : labels)
        text(l.x, l.y, QString::fromLatin1(l.label));
}
} // namespace

void frmGeo::GeoEuclidSchematic()
{
    EuclidFigure();
    Text(100, 100, 8, QStringLiteral("Euclid's Theorem: segments  m, n"));
    Text(100, 300, 8, QStringLiteral("2p = a + b + c ; h = Sqr ( m * n)"));
    Text(100, 500, 8, QStringLiteral("S = 1/2 * (a * h) = Sqr [p * (p-a) * (p-b) * (p-c)]"));
    Text(100, 700, 8, QStringLiteral("a = m + n ; b = Sqr (a * m) ; c = Sqr ( a * n)"));
    // The figure letters are printed at 14 points in both the schematic and the drawing.
    EuclidLetters([this](double x, double y, const QString &t) { Text(x, y, 14, t); });
    Okvir();
}

void frmGeo::GeoEuclidDrawing()
{
    EuclidFigure();
    Text(100, 100, 8, "Euclid's Theorem: m = " + txtecm->text() + " ; n = " + txtecn->text());
    Text(100, 300, 8, "a = " + txteca->text() + " ; b = " + txtecb->text() + " ; c = " + txtecc->text() +
                          " ; h = " + txtech->text());
    Text(100, 500, 8, "S = " + txtP1->text() + " ; P = " + txtO1->text());
    EuclidLetters([this](double x, double y, const QString &t) { Text(x, y, 14, t); });
    Okvir();
}

// ---- circle, arc, ring -------------------------------------------------------------

// The circle with its radius, both drawings' figure.
void frmGeo::CircleFigure()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    p.Circle(2000, 2400, 1400, kBlack);
    p.Line(2000, 2400, 3400, 2400, kBlack);
    Text(2500, 2000, 14, QStringLiteral("R"));
}

void frmGeo::GeoCircleSchematic()
{
    CircleFigure();
    Text(100, 100, 8, QStringLiteral("Circle: D = 2 * R"));
    Text(100, 300, 8, QStringLiteral("Cirumference: C = 2 * pi * R = pi * D"));
    Text(100, 500, 8, QStringLiteral("Area: S = pi * R^2 = pi /4 * D^2"));
    Okvir();
}

void frmGeo::GeoCircleDrawing()
{
    CircleFigure();
    Text(100, 100, 8, "Circle: R = " + txtKR->text() + "; D = " + txtKD->text());
    Text(100, 300, 8, "Cirumference: C = " + txtKobim->text());
    Text(100, 500, 8, "Area: S = " + txtKArea->text());
    Okvir();
}

void frmGeo::ArcFigure(double fi)
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    // The sector is shaded with radii every 0.01 rad up to fi. With y pointing down, subtracting
    // the sine makes the angle open upwards, counter-clockwise on screen.
    for (double t = 0; t <= fi; t += 0.01)
        p.Line(2000, 2400, 2000 + 1400 * std::cos(t), 2400 - 1400 * std::sin(t), 0xEFEFEF);
    p.Circle(2000, 2400, 1400, kGrey);
    p.Line(2000, 2400, 3400, 2400, kBlack);
    p.Line(2000, 2400, 2000 + 1400 * std::cos(fi), 2400 - 1400 * std::sin(fi), kBlack);
    // A small 400-twip arc marks the angle, and the 1400-twip arc over the same span is the arc
    // length drawn in black.
    p.Circle(2000, 2400, 400, kBlack, 0.0, fi);
    p.Circle(2000, 2400, 1400, kBlack, 0.0, fi);
}

void frmGeo::GeoArcSchematic()
{
    ArcFigure(2.0944);
    Text(100, 100, 8, QString::fromUtf8("Arc: R , ø"));
    Text(100, 300, 8, QString::fromUtf8("Area: S = 1/2 * R^2 * ø"));
    Text(100, 500, 8, QString::fromUtf8("Lenght: L = R * ø"));
    Text(2500, 2400, 14, QStringLiteral("R"));
    Text(2050, 2000, 14, QString::fromUtf8("ø"));
    Text(2800, 900, 14, QStringLiteral("L"));
    Okvir();
}

void frmGeo::GeoArcDrawing()
{
    const double fi = Value(txtKFi);
    // The angle must lie strictly between 0 and 2 pi; zero, a full turn, negative and NaN values
    // raise before anything is drawn.
    if (!(fi > 0 && fi < geo::TwoPi))
        vb::Raise(vb::errInvalidCall);
    ArcFigure(fi);
    Text(100, 100, 8, "Arc: R = " + txtKR->text() + QString::fromUtf8(" ; ø = ") + txtKFi->text() + " (" + Deg(fi) +
                          " deg)");
    Text(100, 300, 8, "S = " + txtKArea->text());
    Text(100, 500, 8, "L = " + txtKobim->text());
    Text(2600, fi < 5.61996 ? 2400 : 2000, 14, QStringLiteral("R"));
    const double h = fi / 2;
    double x = 0, y = 0;
    // These tests run in sequence, so the last range that matches sets the position. For fi = 2, h
    // = 1: the second test gives (2104, 2016) and the third overrides it to about (2004, 2016).
    if (fi < 1.0472)
        x = 2000 + 100 * std::cos(h), y = 2400 - 100 * std::sin(h);
    if (fi >= 1.0472)
        x = 2050 + 100 * std::cos(h), y = 2100 - 100 * std::sin(h);
    if (fi > 1.5708)
        x = 1950 + 100 * std::cos(h), y = 2100 - 100 * std::sin(h);
    if (fi >= 4.71239)
        x = 1900 + 100 * std::cos(h), y = 2150 - 100 * std::sin(h);
    Text(x, y, 14, QString::fromUtf8("ø"));
    // This is the same last-match cascade for the L label. For fi = 2, the second test gives about
    // (2756, 722), and the third does not apply.
    if (fi < 1.5708)
        x = 2300 + 1400 * std::cos(h), y = 2100 - 1400 * std::sin(h);
    if (fi >= 1.5708)
        x = 2000 + 1400 * std::cos(h), y = 1900 - 1400 * std::sin(h);
    if (fi >= 4.71239)
        x = 1800 + 1400 * std::cos(h), y = 1900 - 1400 * std::sin(h);
    Text(x, y, 14, QStringLiteral("L"));
    Okvir();
}

void frmGeo::GeoRingSchematic()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    // Concentric yellow circles 10 twips apart fill the ring between radii 1000 and 1400.
    for (int i = 1000; i <= 1400; i += 10)
        p.Circle(2300, 2400, i, kYellow);
    p.Circle(2300, 2400, 1400, kBlack);
    p.Circle(2300, 2400, 1000, kBlack);
    p.Line(2300, 2400, 3700, 2400, kBlack);
    p.Line(2300, 2400, 2300, 1400, kBlack);
    Text(100, 100, 8, QStringLiteral("Ring: R, r"));
    Text(100, 300, 8, QStringLiteral("S = pi * (R^2 - r^2)"));
    Text(100, 500, 8, QStringLiteral("C =2 * pi * (R + r)"));
    Text(2800, 2400, 14, QStringLiteral("R"));
    Text(2100, 1600, 14, QStringLiteral("r"));
    Okvir();
}

void frmGeo::GeoRingDrawing()
{
    vb::PictureBox &p = *Picture1;
    const double R = Value(txtKR), r = Value(txtKrmalo);
    // R must be positive and r must lie between 0 and R, so k stays in [0, 1].
    if (!(R > 0) || r < 0 || r > R)
        vb::Raise(vb::errInvalidCall);
    // The outer circle is always drawn at 1400 twips and the inner one at 1400 * k. For example, R
    // = 10 and r = 4 give an inner radius of 560.
    const double k = r / R;
    p.Cls();
    for (double i = 1400 * k; i <= 1400; i += 10)
        p.Circle(2300, 2400, i, kYellow);
    p.Circle(2300, 2400, 1400, kBlack);
    p.Circle(2300, 2400, 1400 * k, kBlack);
    p.Line(2300, 2400, 3700, 2400, kBlack);
    p.Line(2300, 2400, 2300, 2400 - 1400 * k, kBlack);
    // The bracketed parts show the outer and inner terms, each rounded to 2 places, alongside the
    // boxes' result.
    const auto r2 = [](double x) { return vb::CStr(vb::Round(x, 2)); };
    Text(100, 100, 8, "Ring: R = " + txtKR->text() + "; r = " + txtKrmalo->text());
    Text(100, 300, 8, "S = " + txtKArea->text() + "  (" + r2(Pi * R * R) + " - " + r2(Pi * r * r) + ")");
    Text(100, 500, 8, "C = " + txtKobim->text() + "  (" + r2((Pi + Pi) * R) + " + " + r2((Pi + Pi) * r) + ")");
    // For k = 0.4, x = 2580, which is below 2600, so the label moves to 2980.
    double x = 2300 + 700 * k;
    if (x < 2600)
        x += 400;
    Text(x, 2400, 14, QStringLiteral("R"));
    // For k = 0.2, y = 2200, which is past 2100, so it moves up to 1800. For k = 0.4, y = 2000 and
    // stays.
    double y = 2400 - 1000 * k;
    if (y > 2100)
        y -= 400;
    Text(2100, y, 14, QStringLiteral("r"));
    Okvir();
}
