// The regular polygon: its layout on the side lines over the drawing box,
// its elements, the result drawing and schematic, and placing a polygon by
// mouse after the "N-Sided Polygon" dialog.

#include "geometry/frmGPolygon.h"
#include "geometry/frmGeo.h"

#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/vb.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

namespace {
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kGrey = 0x8000000F;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kRed = 0xFF;
const double Pi = geo::Pi;

// The side count a drawing can show (side lines exist for 3 to 16).
int SideCount(double n)
{
    // Values below 3, at or above 16.01, or not numbers at all fail the test and raise a subscript
    // error. Other values round to a whole count, so 15.6 gives 16 and 3.2 gives 3.
    if (!(n >= 3 && n < 16.01))
        vb::Raise(vb::errSubscript);
    return static_cast<int>(vb::Round(n, 0));
}
} // namespace

void frmGeo::LayOutPolygon(double cx, double cy, double rho, int n)
{
    // Vertex i sits at angle pi/2 + i * 2pi/n on a circle of radius rho around (cx, cy). Side i
    // runs from vertex i to vertex i + 1, so the last side ends where the first begins. For n = 4
    // the vertices fall at 90, 180, 270 and 360 degrees.
    const double step = 2 * Pi / n;
    for (int i = 0; i < n; ++i) {
        const double t0 = Pi / 2 + i * step, t1 = Pi / 2 + (i + 1) * step;
        PolySide[i]->Move(cx + rho * std::cos(t0), cy + rho * std::sin(t0), cx + rho * std::cos(t1),
                          cy + rho * std::sin(t1));
    }
    // Both values are kept for DrawPolygonElements: the half central angle and the inradius. For
    // example, n = 6 and rho = 1700 give pi/6 and about 1472.
    PolyHalfAngle = Pi / n;
    PolyInRadius = rho * std::cos(Pi / n);
}

// Expects LayOutPolygon to have placed the first n sides for the same centre and radius, since it
// reads their ends and PolyInRadius.
void frmGeo::DrawPolygonElements(double cx, double cy, double rho, int n)
{
    vb::PictureBox &p = *Picture1;
    const bool out = chkOut->isChecked(), in = chkIn->isChecked();
    if (out)
        p.Circle(cx, cy, rho, kBlue);
    if (in)
        p.Circle(cx, cy, PolyInRadius, kRed);
    for (int i = 0; i < n; ++i) {
        vb::LineControl *s = PolySide[i];
        // Each side's line control is hidden and its segment is painted into the picture instead.
        s->SetVisible(false);
        p.Line(s->X1(), s->Y1(), s->X2(), s->Y2(), kBlack);
    }
    // Only two segments are drawn, from the centre to the ends of the last two sides; those ends
    // are the last vertex and vertex 0.
    if (chDiag->isChecked())
        for (int i = n - 2; i <= n - 1; ++i) {
            PolySide[i]->SetVisible(false);
            p.Line(cx, cy, PolySide[i]->X2(), PolySide[i]->Y2(), kGrey);
        }
    // The end of side n - 2 is where side n - 1 starts, so this line goes to the midpoint of the
    // last side.
    if (chApotema->isChecked())
        p.Line(cx, cy, (PolySide[n - 2]->X2() + PolySide[n - 1]->X2()) / 2,
               (PolySide[n - 2]->Y2() + PolySide[n - 1]->Y2()) / 2, kGrey);
    if (chugao->isChecked()) {
        // The arc of radius 300 starts at 3pi/2 and spans the central angle fi, with its end
        // brought back into 0 to 2pi. For n = 6, fi = pi/3 gives an end of 11pi/6; for n = 3, fi =
        // 2pi/3 gives pi/6.
        const double fi = 2 * PolyHalfAngle;
        p.Circle(cx, cy, 300, kBlack, 3 * Pi / 2, fi >= Pi / 2 ? fi - Pi / 2 : fi + 3 * Pi / 2);
    }
}

void frmGeo::CrtajPolygon2()
{
    const double cx = 2200, cy = 2550, rho = 1700;
    PolyN = vb::ValTyped(txtPN->text());
    // The negated test also sends a non-number to the schematic. Counts under 3 go on to SideCount
    // and raise there.
    if (!(PolyN < 16.01)) {
        vb::MsgBox(QStringLiteral("For N > 16 preview not available."), vb::vbInformation);
        GeoPolygonSchematic();
        return;
    }
    const int n = SideCount(PolyN);
    Picture1->Cls();
    // Each side in use is shown again and collapsed onto the centre before LayOutPolygon moves it.
    for (int i = 0; i < n; ++i) {
        PolySide[i]->SetVisible(true);
        PolySide[i]->Move(cx, cy, cx, cy);
    }
    LayOutPolygon(cx, cy, rho, n);
    DrawPolygonElements(cx, cy, rho, n);
    Text(100, 100, 8, geo::Oznake(txtPN->text()) + " : N = " + txtPN->text() + " ; a = " + txtPA->text() +
                          " ; R = " + txtPR->text());
    Text(100, 300, 8, "S = " + txtPArea->text() + " ; P =" + txtPobim->text());
    // The "a" label sits at the midpoint of the last side.
    const vb::LineControl *last = PolySide[n - 1];
    Text((last->X1() + last->X2()) / 2, (last->Y1() + last->Y2()) / 2, 8, QStringLiteral("a"));
    Okvir();
}

void frmGeo::GeoPolygonSchematic()
{
    vb::PictureBox &p = *Picture1;
    const double cx = 2200, cy = 2650, rho = 1500;
    p.Cls();
    // The schematic always shows a pentagon, whatever the box holds.
    PolyN = 5;
    for (int i = 0; i < 5; ++i) {
        PolySide[i]->SetVisible(true);
        PolySide[i]->Move(cx, cy, cx, cy);
    }
    LayOutPolygon(cx, cy, rho, 5);
    p.Cls();
    p.Circle(cx, cy, rho, kBlue);
    p.Circle(cx, cy, PolyInRadius, kBlue);
    for (int i = 0; i < 5; ++i) {
        PolySide[i]->SetVisible(false);
        p.Line(PolySide[i]->X1(), PolySide[i]->Y1(), PolySide[i]->X2(), PolySide[i]->Y2(), kBlack);
    }
    // These are radii to vertices 2, 3 and 4, which are the ends of sides 1 to 3.
    for (int i = 1; i <= 3; ++i)
        p.Line(cx, cy, PolySide[i]->X2(), PolySide[i]->Y2(), kGrey);
    // With n = 5, vertices 2 and 3 lie at 13pi/10 and 17pi/10, symmetric about 3pi/2. One y
    // therefore serves both ends, and the apothem drops to the bottom side's midpoint.
    p.Line(cx, cy, (PolySide[1]->X2() + PolySide[2]->X2()) / 2, PolySide[1]->Y2(), kGrey);
    Text(100, 100, 8, QStringLiteral("Polygon:  N, a, R "));
    Text(100, 300, 8, QString::fromUtf8("Apothem: H = R * Cos(ø / 2) ; R = a / [2 * sin(ø / 2)]"));
    Text(100, 500, 8, QStringLiteral("Nd = N * (N - 3) / 2"));
    Text(100, 700, 8, QStringLiteral("Area: S = 1/2 * a * H * N"));
    const double x2 = PolySide[1]->X2(), y2 = PolySide[1]->Y2(), x3 = PolySide[2]->X2();
    Text(cx + 200, cy - 250, 12, QString::fromUtf8("ø"));
    Text(cx - 200, y2 + 400, 12, QStringLiteral("H"));
    Text(cx - 600, y2 + 600, 12, QStringLiteral("R"));
    Text((x2 + x3) / 2 - 50, y2 - 300, 12, QStringLiteral("a"));
    Okvir();
}

void frmGeo::Command10_Click()
{
    frmGPolygon *dialog = frmGPolygon::Instance();
    dialog->exec();
}

void frmGeo::Picture1_MouseMove(double x, double y)
{
    // Once MouseUp has set stani, both mouse handlers ignore the mouse.
    if (stani)
        return;
    // The count is read afresh from txtNumside on each move, and an outline of radius 2000 follows
    // the cursor.
    PolyN = vb::ValTyped(txtNumside->text());
    const int n = SideCount(PolyN);
    const double half = PolyHalfAngle, in = PolyInRadius;
    for (int i = 0; i < n; ++i) {
        PolySide[i]->SetVisible(true);
        PolySide[i]->Move(x, y, x, y);
    }
    LayOutPolygon(x, y, 2000, n);
    // Moving restores the stored half angle and inradius to what they were, because MouseUp
    // computes them itself.
    PolyHalfAngle = half;
    PolyInRadius = in;
}

void frmGeo::Picture1_MouseUp(double x, double y)
{
    if (stani)
        return;
    // Uses PolyN as last stored, usually by the most recent MouseMove.
    const int n = SideCount(PolyN);
    // A release before any movement lays the polygon out at the release point.
    if (PolySide[0]->X1() == PolySide[0]->X2() && PolySide[0]->Y1() == PolySide[0]->Y2())
        LayOutPolygon(x, y, 2000, n);
    // For n = 8, the half angle is pi/8 and the inradius is 2000 * cos(22.5 degrees), about 1848.
    PolyHalfAngle = (geo::TwoPi / n) / 2;
    PolyInRadius = 2000 * std::cos(PolyHalfAngle);
    DrawPolygonElements(x, y, 2000, n);
    if (chugao->isChecked())
        Text(x - 200, y - 200, 12, QString::fromUtf8("ø"));
    if (chtext->isChecked()) {
        Text(100, 100, 8, geo::Oznake(txtPN->text()));
        const vb::LineControl *last = PolySide[n - 1];
        Text((last->X1() + last->X2()) / 2, (last->Y1() + last->Y2()) / 2, 8, QStringLiteral("a"));
    }
    stani = true;
}
