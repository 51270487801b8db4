// The graph window's coordinate system: grid or polar paper, axes, tick
// numbers or pi scale, axis names with arrow heads, and the scale note, drawn
// over the current picture from the view and the "Grid" settings.

#include "frmFunc.h"

#include "shell/clsResize.h"
#include "graph/CoordinateGrid.h"
#include "graph/GraphSettings.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPalette>

namespace {

using CoordinateGrid::Label;
using CoordinateGrid::Segment;

// The font of numbers, notes and labels.
const QString kTextFont = QStringLiteral("MS Sans Serif");
constexpr double kTextSize = 8;

void DrawSegments(vb::PictureBox &box, const std::vector<Segment> &segments, std::uint32_t colour)
{
    for (const Segment &s : segments)
        box.Line(s.x1, s.y1, s.x2, s.y2, colour);
}

void PrintLabels(vb::PictureBox &box, const std::vector<Label> &labels)
{
    for (const Label &label : labels) {
        box.SetCurrentX(label.x);
        box.SetCurrentY(label.y);
        box.Print(label.text);
    }
}

} // namespace

void frmFunc::SetDrawingFont(const QString &name, double size, bool bold)
{
    pDraw->SetFontName(name);
    pDraw->SetFontSize(size);
    pDraw->SetFontBold(bold);
    pDraw->SetFontItalic(false);
    pDraw->SetFontUnderline(false);
    pDraw->SetFontStrikethru(false);
}

void frmFunc::DrawLines()
{
    const GraphSettings::GridOptions o = GraphSettings::ReadGridOptions();
    const CoordinateGrid::View v{GridStep, OriginX, OriginY, pDraw->ScaleWidth(), pDraw->ScaleHeight()};

    SetDrawingFont(kTextFont, kTextSize);
    pDraw->SetFontTransparent(true);
    pDraw->SetDrawWidth(1);
    const int gridPen = o.Dash == 1 ? vb::vbDot : vb::vbSolid;
    ResetLabelStyle();
    if (o.Ozna == 1) {
        Check1->setChecked(true);
        pDraw->SetFontTransparent(true);
    }
    pDraw->SetDrawStyle(gridPen);

    // Spacing of the grid in world units: a quarter of pi across on the pi scale.
    const double sx = o.Trigo == 1 ? CoordinateGrid::kPi / 4 : o.ScaleX;
    const double sy = o.Trigo == 1 ? 1.0 : o.ScaleY;
    const double d = GridStep * sx;
    const double e = GridStep * sy;

    if (o.Axes == 1) {
        pDraw->SetDrawStyle(vb::vbSolid);
    } else if (o.PolarP == 1) {
        for (double radius : CoordinateGrid::PolarRadii(v, d))
            pDraw->Circle(OriginX, OriginY, radius, GridColor);
        DrawSegments(*pDraw, CoordinateGrid::PolarRadialLines(v), GridColor);
        pDraw->SetDrawStyle(vb::vbSolid);
    } else if (o.Crte == 0) {
        pDraw->SetDrawStyle(gridPen);
        DrawSegments(*pDraw, CoordinateGrid::GridLines(v, d, e), GridColor);
        pDraw->SetDrawStyle(vb::vbSolid);
    } else {
        // Ticks are always solid.
        pDraw->SetDrawStyle(vb::vbSolid);
        DrawSegments(*pDraw, CoordinateGrid::AxisTicks(v, d, e), GridColor);
    }
    DrawSegments(*pDraw, CoordinateGrid::Axes(v), AxesColor);
    pDraw->SetDrawStyle(vb::vbSolid);

    CrtajBrojeve();
    if (GraphSettings::GridSwitch(QStringLiteral("Ozna")) == 1) {
        pDraw->SetForeColor(AxesColor);
        CrtajStrele();
    }
    if (GraphSettings::GridSwitch(QStringLiteral("Skala")) == 1)
        ScaleNote();
}

void frmFunc::ResetLabelStyle()
{
    QFont font(vb::ScreenFontFamily(kTextFont));
    font.setPixelSize(vb::PixelSizeOfPoints(kTextSize));
    Text2->setFont(font);
    QPalette palette = Text2->palette();
    palette.setColor(QPalette::Text, Qt::black);
    Text2->setPalette(palette);
    picMCRBox->SetFontName(kTextFont);
    picMCRBox->SetFontSize(kTextSize);
    picMCRBox->SetFontBold(false);
    picMCRBox->SetFontItalic(false);
    picMCRBox->SetFontUnderline(false);
    picMCRBox->SetFontStrikethru(false);
    picMCRBox->SetForeColor(0);
    LabelColor = 0;
}

void frmFunc::ScaleNote()
{
    SetDrawingFont(kTextFont, kTextSize);
    pDraw->SetForeColor(AxesColor);
    pDraw->SetFontTransparent(false);
    pDraw->SetCurrentX(8);
    pDraw->SetCurrentY(pDraw->ScaleHeight() - 20);
    pDraw->Print(QStringLiteral("[") + GraphSettings::GridText(QStringLiteral("ScaleX1")) + QStringLiteral(" , ") +
                 GraphSettings::GridText(QStringLiteral("ScaleY1")) + QStringLiteral("]"));
    pDraw->SetFontTransparent(true);
}

void frmFunc::CrtajBrojeve()
{
    SetDrawingFont(kTextFont, kTextSize);
    pDraw->SetFontTransparent(true);
    const GraphSettings::GridOptions o = GraphSettings::ReadGridOptions();
    if (o.Trigo == 1) {
        Drawtrigo();
        return;
    }
    const CoordinateGrid::View v{GridStep, OriginX, OriginY, pDraw->ScaleWidth(), pDraw->ScaleHeight()};
    pDraw->SetForeColor(o.BrojBoja == 1 ? GridColor : AxesColor);
    if (o.BrojX != 0)
        PrintLabels(*pDraw, CoordinateGrid::XNumbers(v, o.ScaleX));
    if (o.BrojY != 0)
        PrintLabels(*pDraw, CoordinateGrid::YNumbers(v, o.ScaleY));
}

void frmFunc::Drawtrigo()
{
    const GraphSettings::GridOptions o = GraphSettings::ReadGridOptions();
    if (o.Trigo == 0)
        return;
    SetDrawingFont(kTextFont, kTextSize);
    pDraw->SetFontTransparent(true);
    const CoordinateGrid::View v{GridStep, OriginX, OriginY, pDraw->ScaleWidth(), pDraw->ScaleHeight()};
    pDraw->SetForeColor(o.BrojBoja == 1 ? GridColor : AxesColor);
    if (o.BrojX != 0)
        PrintLabels(*pDraw, CoordinateGrid::PiLabels(v));
    if (o.BrojY != 0)
        PrintLabels(*pDraw, CoordinateGrid::YNumbers(v, 1));
}

namespace {

// Where the arrow heads of one symbol font go: the right arrow's cell starts
// rightX pixels left of the right edge, the up arrow's cell at the height upY.
struct ArrowPlacement {
    QString font;
    double size;
    bool boldRight, boldUp;
    double rightX;
    double upY;
};

ArrowPlacement ArrowsOf(const QString &font)
{
    const bool small = modresize::IsSmallFonts();
    if (font == QLatin1String("Marlett"))
        return small ? ArrowPlacement{font, 14, false, false, 13, -6} : ArrowPlacement{font, 14, true, false, 15, -6};
    return small ? ArrowPlacement{font, 12, true, true, 12, -6} : ArrowPlacement{font, 12, true, false, 15, -8};
}

// Where the glyph of a character of the current font has its middle, from
// the top-left corner of its character cell.
QPointF GlyphMiddle(const vb::PictureBox &box, const QString &character)
{
    const QFontMetricsF metrics(box.DrawingFont());
    const QRectF glyph = metrics.tightBoundingRect(vb::SymbolFontText(character));
    return {glyph.center().x(), metrics.ascent() + glyph.center().y()};
}

// The axis names in "Arial", then the arrow heads: "4" and "5" are the right
// and up triangles of the symbol font. The screen's stand-in for the symbol
// fonts places its triangles elsewhere in their cells than the fixed offsets
// across the axes assume, so each triangle is centred on the middle of its
// axis line instead.
void DrawArrows(vb::PictureBox &box, double originX, double originY, const QString &symbolFont)
{
    const double w = box.ScaleWidth();
    box.SetFontName(QStringLiteral("Arial"));
    box.SetCurrentX(originX - 14);
    box.SetCurrentY(-2);
    box.Print(QStringLiteral("y"));
    box.SetCurrentX(w - 10);
    box.SetCurrentY(originY - 20);
    box.Print(QStringLiteral("x"));
    const ArrowPlacement a = ArrowsOf(symbolFont);
    box.SetFontName(a.font);
    box.SetFontSize(a.size);
    box.SetFontBold(a.boldRight);
    box.SetCurrentX(w - a.rightX);
    box.SetCurrentY(originY + 0.5 - GlyphMiddle(box, QStringLiteral("4")).y());
    box.Print(QStringLiteral("4"));
    box.SetFontBold(a.boldUp);
    box.SetCurrentX(originX + 0.5 - GlyphMiddle(box, QStringLiteral("5")).x());
    box.SetCurrentY(a.upY);
    box.Print(QStringLiteral("5"));
    box.SetFontSize(kTextSize);
    box.SetFontBold(false);
}

} // namespace

void frmFunc::CrtajStrele()
{
    SetDrawingFont(QStringLiteral("Marlett"), kTextSize);
    if (pDraw->FontName() != QLatin1String("Marlett")) {
        CrtajStreleold();
        return;
    }
    DrawArrows(*pDraw, OriginX, OriginY, QStringLiteral("Marlett"));
}

void frmFunc::CrtajStreleold()
{
    SetDrawingFont(QStringLiteral("Webdings"), kTextSize);
    if (pDraw->FontName() != QLatin1String("Webdings")) {
        vb::MsgBox(QStringLiteral("Fonts Marlett or Webdings are missing. In order to draw axes arrows please reinstall "
                                  "them (they are installed by default on Windows platforms), or disable Assign axes "
                                  "feature in Graph options."),
                   vb::vbCritical | vb::vbOKOnly, QStringLiteral("Drawing Arrows Error"));
        return;
    }
    DrawArrows(*pDraw, OriginX, OriginY, QStringLiteral("Webdings"));
}
