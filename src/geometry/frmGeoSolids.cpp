// Formula schematics and result drawings of the solids. The figures are
// fixed; result drawings show the boxes' texts as they stand (the ellipse
// alone is drawn in its proportions).

#include "geometry/frmGeo.h"

#include "platform/picturebox.h"
#include "platform/vb.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

namespace {

constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kGrey = 0x8000000F;
constexpr std::uint32_t kDarkGrey = 0x808080;
constexpr std::uint32_t kYellow = 0x0000FFFF;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kLightRed = 0x00C0C0FF;
const double Pi = geo::Pi;
// pi as the arcs of the figures take it.
const double PiF = static_cast<float>(geo::Pi);

// Reads a box's text as a number through vb::ValTyped.
double Value(const QLineEdit *box) { return vb::ValTyped(box->text()); }

} // namespace

// ---- sphere -------------------------------------------------------------------------

void frmGeo::SphereFigure()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    // With Check3 ticked, 20 ellipses of radius 1400 shade the sphere, with aspect stepping from 0
    // by 0.05 up to 0.95.
    if (Check3->isChecked())
        for (int i = 0; i < 20; ++i)
            p.Circle(2300, 2300, 1400, kGrey, std::nullopt, std::nullopt, i * 0.05);
    // The equator ellipse, aspect 0.3, is drawn as two halves over the full outline: 0 to pi in
    // dark grey and pi to 2pi in black.
    p.Circle(2300, 2300, 1400, kDarkGrey, 0.0, Pi, 0.3);
    p.Circle(2300, 2300, 1400, kBlack, Pi, 2 * Pi, 0.3);
    p.Circle(2300, 2300, 1400, kBlack);
    // A small circle marks the centre, and the radius line runs 1400 to the right, ending on the
    // outline.
    p.Circle(2300, 2300, 30, kBlack);
    p.Line(2300, 2300, 3700, 2300, kBlack);
}

void frmGeo::GeoSphereSchematic()
{
    // The schematic and the result drawing share SphereFigure and differ only in their texts.
    SphereFigure();
    Text(100, 100, 8, QStringLiteral("Sphere: R"));
    Text(100, 300, 8, QStringLiteral("V = 4/3 * pi * R^3"));
    Text(100, 500, 8, QStringLiteral("S = 4 * pi * R^2"));
    Text(2800, 1900, 14, QStringLiteral("R"));
    Okvir();
}

void frmGeo::GeoSphereDrawing()
{
    SphereFigure();
    Text(100, 100, 8, "Sphere: R = " + txtSR->text() + " ; D = " + txtSD->text());
    Text(100, 300, 8, "Volume: V = " + txtSzap->text());
    Text(100, 500, 8, "Area: S = " + txtSArea->text());
    Text(2800, 1900, 14, QStringLiteral("R"));
    Okvir();
}

// ---- ellipsoid and ellipse --------------------------------------------------------------

void frmGeo::EllipsoidFigure(bool withR3)
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    // 25 ellipses of radius 1700, with aspect 0 to 0.48, shade the body. The flattest of them
    // reaches about 1700 * 0.48 = 816 above the centre, close to where the R2 line ends, 820 above
    // at y 2180.
    for (int i = 0; i < 25; ++i)
        p.Circle(2300, 3000, 1700, kGrey, std::nullopt, std::nullopt, i * 0.02);
    p.Line(2300, 3000, 4000, 3000, kBlack);
    p.Line(2300, 3000, 2300, 2180, kBlack);
    // The third semi-axis line is drawn only for the volume case.
    if (withR3)
        p.Line(2300, 3000, 2900, 3780, kBlack);
}

namespace {
void EllipsoidLabels(frmGeo &g, bool withR3, const std::function<void(double, double, const QString &)> &text)
{
    (void)g;
    // Labels go through the callback, so the caller picks the font size.
    text(4100, 2800, QStringLiteral("R1"));
    text(2200, 1850, QStringLiteral("R2"));
    if (withR3)
        text(2900, 3800, QStringLiteral("R3"));
}
} // namespace

void frmGeo::GeoEllipsoidSchematic()
{
    EllipsoidFigure(true);
    Text(100, 100, 8, QStringLiteral("Ellipsoid: R1, R2, (R3)"));
    Text(100, 300, 8, QStringLiteral("S = 2 * pi * R2^2 * [ 1 + (R1/R2) * Arcsin(e) / e ]"));
    Text(100, 500, 8, QStringLiteral("Eccentricity: e = Sqr(1 - (R2 / R1)^2)"));
    Text(100, 700, 8, QStringLiteral("Volume: V = 4/3 * pi * R1 * R2 * R3"));
    EllipsoidLabels(*this, true, [this](double x, double y, const QString &t) { Text(x, y, 12, t); });
    Okvir();
}

void frmGeo::GeoEllipsoidDrawing(const QString &caseName)
{
    // Only "mnuElipsoidVolume" selects the volume figure and text. Any other name gets the surface
    // text, where "mnuElipsoid1" means rotation about R1 and every other name means rotation about
    // R2.
    const bool volume = caseName == QLatin1String("mnuElipsoidVolume");
    EllipsoidFigure(volume);
    const auto labels = [this, volume] {
        EllipsoidLabels(*this, volume, [this](double x, double y, const QString &t) { Text(x, y, 12, t); });
    };
    if (volume) {
        Text(100, 100, 8,
             "Ellipsoid: R1 = " + txtRe1->text() + " ; R2 = " + txtRe2->text() + " ; R3 = " + txtRe3->text());
        labels();
        Text(100, 300, 8, "V = " + txtEvolume->text());
    } else {
        const bool aboutR1 = caseName == QLatin1String("mnuElipsoid1");
        Text(100, 100, 8, "Ellipsoid: R1 = " + txtRe1->text() + " ; R2 = " + txtRe2->text() +
                              (aboutR1 ? " (Rotating around R1)" : " (Rotating around R2)"));
        // The eccentricity is computed here from the boxes rather than read from one. For example,
        // R1 = 5 and R2 = 3 give sqrt(1 - 0.36) = 0.8.
        const double R1 = Value(txtRe1), R2 = Value(txtRe2);
        Text(100, 300, 8, "e = " + geo::Text5(std::sqrt(1 - (R2 / R1) * (R2 / R1))));
        labels();
        Text(100, 500, 8, "S = " + txtELaREA->text());
    }
    Okvir();
}

void frmGeo::GeoEllipseSchematic()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    // Aspect 0.5 on radius 1600 gives a vertical semi-axis of 800, which the R2 line matches by
    // ending at y 2200.
    p.Circle(2300, 3000, 1600, kBlack, std::nullopt, std::nullopt, 0.5);
    p.Line(2300, 3000, 2300, 2200, kBlack);
    p.Line(2300, 3000, 3900, 3000, kBlack);
    Text(100, 100, 8, QStringLiteral("Ellipse: R1 > R2 "));
    Text(100, 300, 8, QStringLiteral("Perimeter (Ramanujan's formula):"));
    Text(100, 500, 8, QStringLiteral("P = pi * (R1+R2) [ 1 + 3*h / (10 + Sqr(4 - 3*h)) ]"));
    Text(100, 700, 8, QStringLiteral("h = (R1 - R2)^2 /(R1 + R2)^2"));
    Text(100, 900, 8, QStringLiteral("Area: S = pi * R1 *  R2"));
    Text(3300, 2600, 14, QStringLiteral("R1"));
    Text(1900, 2400, 14, QStringLiteral("R2"));
    Okvir();
}

void frmGeo::GeoEllipseDrawing()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    const double R1 = Value(txtRe1), R2 = Value(txtRe2);
    // A zero, negative or non-numeric radius raises before any drawing, so k below never divides
    // by zero.
    if (!(R1 > 0 && R2 > 0))
        vb::Raise(vb::errInvalidCall);
    // k is the larger radius over the smaller, so it is at least 1.
    const double k = R1 > R2 ? R1 / R2 : R2 / R1;
    // The ellipse is drawn in centimetres, with a fixed 3 cm larger semi-axis centred at (4, 4.5).
    // Twips are restored before the header texts, whose positions are given in twips.
    p.SetScaleMode(vb::vbCentimeters);
    if (R1 > R2) {
        // Aspect 1/k squeezes the vertical axis. For example, R1 = 6 and R2 = 2 give k = 3 and a 1
        // cm R2 line ending at y 3.5.
        p.Circle(4, 4.5, 3, kBlack, std::nullopt, std::nullopt, 1 / k);
        p.Line(4, 4.5, 7, 4.5, kBlack);
        p.Line(4, 4.5, 4, 4.5 - 3 / k, kBlack);
        // While the R2 line ends above y 4, that is while k is below 6, the labels sit beside the
        // lines; flatter ellipses move them outside. For k = 3 the end is at 3.5, so R2 is written
        // at y 3.8.
        if (4.5 - 3 / k < 4) {
            Text(6, 4, 12, QStringLiteral("R1"));
            Text(3.4, 4.8 - 3 / k, 12, QStringLiteral("R2"));
        } else {
            Text(7.2, 4.2, 12, QStringLiteral("R1"));
            Text(3.8, 3.5, 12, QStringLiteral("R2"));
        }
    } else if (R1 < R2) {
        // An aspect k above 1 keeps 3 cm on the vertical axis and shrinks the horizontal one to
        // 3/k. For example, R1 = 2 and R2 = 6 give 1 cm, so the R1 line ends at x 5, past 4.9, and
        // R1 is written at x 4.2.
        p.Circle(4, 4.5, 3, kBlack, std::nullopt, std::nullopt, k);
        p.Line(4, 4.5, 4 + 3 / k, 4.5, kBlack);
        p.Line(4, 4.5, 4, 1.5, kBlack);
        if (4 + 3 / k > 4.9) {
            Text(3.2 + 3 / k, 4, 12, QStringLiteral("R1"));
            Text(3.4, 2.7, 12, QStringLiteral("R2"));
        } else {
            Text(5, 4.2, 12, QStringLiteral("R1"));
            Text(3.8, 1, 12, QStringLiteral("R2"));
        }
    } else {
        p.Circle(4, 4.5, 3, kBlack);
        p.Line(4, 4.5, 7, 4.5, kBlack);
        p.Line(4, 4.5, 4, 1.5, kBlack);
        Text(4.5, 4, 12, QStringLiteral("R1 = R2"));
    }
    p.SetScaleMode(vb::vbTwips);
    Text(100, 100, 8, "Elipse: R1 = " + txtRe1->text() + " ; R2 = " + txtRe2->text());
    // The perimeter shown is the text of txtEvolume.
    Text(100, 300, 8, "S = " + txtELaREA->text() + " ; P = " + txtEvolume->text());
    Okvir();
}

// ---- spherical segment ------------------------------------------------------------------

void frmGeo::SphereFrustumFigure()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    // The grey sphere is drawn with its equator ellipse; its outline is solid from 0 to pi and
    // dotted from pi back to 0.
    p.Circle(2000, 2400, 1400, kGrey, std::nullopt, std::nullopt, 0.3);
    p.Circle(2000, 2400, 1400, kGrey, 0.0, PiF);
    // The draw style is set back to solid after each dotted part, since the style stays in force
    // for later calls.
    p.SetDrawStyle(vb::vbDot);
    p.Circle(2000, 2400, 1400, kGrey, PiF, 0.0);
    p.SetDrawStyle(vb::vbSolid);
    p.Line(2000, 2400, 3400, 2400, kBlack);
    // The cap is drawn as a full red ellipse at y 1700 and a wider one at y 2100, split into a red
    // half and a light red half. The solid vertical line between them, 400 long, is the height H.
    p.Circle(2000, 1700, 1200, kRed, std::nullopt, std::nullopt, 0.3);
    p.Circle(2000, 2100, 1350, kRed, PiF, 0.0, 0.3);
    p.Circle(2000, 2100, 1350, kLightRed, 0.0, PiF, 0.3);
    p.SetDrawStyle(vb::vbDot);
    p.Line(2000, 2100, 3350, 2100, kBlack);
    p.Line(2000, 1700, 3200, 1700, kBlack);
    p.SetDrawStyle(vb::vbSolid);
    p.Line(2000, 1700, 2000, 2100, kBlack);
    p.Circle(2000, 2400, 30, kBlack);
}

void frmGeo::GeoSphereFrustumSchematic()
{
    SphereFrustumFigure();
    Text(100, 100, 8, QStringLiteral("Sphere Frustrum: R, H"));
    Text(100, 300, 8, QStringLiteral("Area: S = 2 * pi * R * H"));
    Text(2500, 2100, 14, QStringLiteral("R"));
    Text(2100, 1700, 14, QStringLiteral("H"));
    Okvir();
}

void frmGeo::GeoSphereFrustumDrawing()
{
    SphereFrustumFigure();
    Text(100, 100, 8, "Sphere Frustrum: R = " + txtFR->text() + " ; H = " + txtFH->text());
    Text(100, 300, 8, "Area: S = " + txtFArea->text());
    Text(2500, 2100, 14, QStringLiteral("R"));
    Text(2100, 1700, 14, QStringLiteral("H"));
    Okvir();
}

// ---- truncated cone -------------------------------------------------------------------

void frmGeo::ConeFrustumFigure()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    // Filled ellipses with radius 0 to 610 and 0 to 1400, in steps of 10, paint the top and base
    // discs yellow before their outlines go on top.
    for (int r = 0; r <= 610; r += 10)
        p.Circle(2100, 2200, r, kYellow, std::nullopt, std::nullopt, 0.3);
    for (int r = 0; r <= 1400; r += 10)
        p.Circle(2100, 3600, r, kYellow, std::nullopt, std::nullopt, 0.3);
    p.Circle(2100, 3600, 1400, kGrey, 0.0, PiF, 0.3);
    p.Circle(2100, 3600, 1400, kBlack, PiF, 0.0, 0.3);
    p.Circle(2100, 2200, 610, kBlack, std::nullopt, std::nullopt, 0.3);
    // Grey lines extend the axis and the slant sides above the top disc to the point (2100, 1000).
    // Black lines mark the frustum itself.
    p.Line(2100, 2180, 2100, 1000, kGrey);
    p.Line(2100, 2180, 2100, 3600, kBlack);
    p.Line(3500, 3600, 2100, 3600, kGrey);
    p.Line(2100, 2180, 2710, 2180, kBlack);
    p.Line(700, 3600, 1490, 2200, kBlack);
    p.Line(1490, 2200, 2100, 1000, kGrey);
    p.Line(3500, 3600, 2710, 2200, kBlack);
    p.Line(2710, 2200, 2100, 1000, kGrey);
}

namespace {
void ConeFrustumLabels(const std::function<void(double, double, const QString &)> &text)
{
    // q is the top radius, R the base radius, H the full cone's height and a the frustum's height,
    // as the schematic's formulas use them.
    text(2200, 1800, QStringLiteral("q"));
    text(2600, 3200, QStringLiteral("R"));
    text(1850, 1600, QStringLiteral("H"));
    text(2200, 2600, QStringLiteral("a"));
}
} // namespace

void frmGeo::GeoConeFrustumSchematic()
{
    ConeFrustumFigure();
    Text(100, 100, 8, QStringLiteral("Cone Frustrum: R, H, q, a"));
    Text(100, 300, 8, QStringLiteral("S = pi * [R*Sqr(R^2+H^2) - q*Sqr(q^2+(H-a)^2)]"));
    Text(100, 500, 8, QStringLiteral("q = R*(H - a)/H ; H = a*R/(R - q)"));
    ConeFrustumLabels([this](double x, double y, const QString &t) { Text(x, y, 14, t); });
    Okvir();
}

void frmGeo::GeoConeFrustumDrawing()
{
    ConeFrustumFigure();
    Text(100, 100, 8, "Cone Frustrum: R = " + txtFR->text() + " ; H = " + txtFH->text());
    Text(100, 300, 8, "q = " + txtFQ->text() + " ; a = " + txtFA->text());
    Text(100, 500, 8, "S = " + txtFArea->text());
    ConeFrustumLabels([this](double x, double y, const QString &t) { Text(x, y, 14, t); });
    Okvir();
}

// ---- cone ---------------------------------------------------------------------------------

void frmGeo::ConeFigure()
{
    vb::PictureBox &p = *Picture1;
    p.Cls();
    for (int r = 0; r <= 1400; r += 10)
        p.Circle(2100, 3600, r, kYellow, std::nullopt, std::nullopt, 0.3);
    p.Circle(2100, 3600, 1400, kGrey, 0.0, PiF, 0.3);
    p.Circle(2100, 3600, 1400, kBlack, PiF, 0.0, 0.3);
    // The angle at the apex, between the axis and the right slant line, with both its radii.
    const double alpha = std::atan(1400.0 / 2600.0);
    const double start = Pi * (-3) / 2;
    // alpha = atan(1400 / 2600), about 0.494 radians or 28.3 degrees, because the apex at y 1000
    // stands 2600 above a base of radius 1400. The arc of radius 800 around the apex spans this
    // angle.
    p.Circle(2100, 1000, 800, 1u, start, start - alpha);
    p.Line(2100, 1000, 2100, 3600, kGrey);
    p.Line(3500, 3600, 2100, 3600, kGrey);
    p.Line(700, 3600, 2100, 1000, kBlack);
    p.Line(3500, 3600, 2100, 1000, kBlack);
}

namespace {
void ConeLabels(const std::function<void(double, double, const QString &)> &text)
{
    text(2500, 3200, QStringLiteral("R"));
    text(1850, 2000, QStringLiteral("H"));
    text(2850, 2000, QStringLiteral("a"));
    text(2200, 1400, QString::fromUtf8("ø"));
}
} // namespace

void frmGeo::GeoConeSchematic()
{
    ConeFigure();
    Text(100, 100, 8, QStringLiteral("Cone: R, H, a"));
    Text(100, 300, 8, QStringLiteral("Surface: S = pi * R * a"));
    Text(100, 500, 8, QStringLiteral("Volume: V = 1/3 * pi * R^2 * H"));
    ConeLabels([this](double x, double y, const QString &t) { Text(x, y, 14, t); });
    Okvir();
}

void frmGeo::GeoConeDrawing()
{
    ConeFigure();
    ConeLabels([this](double x, double y, const QString &t) { Text(x, y, 14, t); });
    Text(100, 100, 8, "Cone: R = " + txtCR->text() + " H = " + txtCH->text() + " a = " + txtCa->text());
    Text(100, 300, 8, "B = " + txtCB->text() + QString::fromUtf8(" ø = ") + txtCFi->text());
    Text(100, 500, 8, "S = " + txtCS->text() + " V = " + txtCV->text());
    Okvir();
}
