/*
 * Checks the drawing commands of PictureBox (lines, circles, text, scale modes, clearing, saved
 * pictures and input events) against exact pixels. Each test builds a Box, draws, and compares
 * drawn(), the set of non-white pixels read back from Image(), with sets built by Row, Column or
 * Bounds. Drawing commands also move the current point, so most tests check CurrentX and CurrentY
 * as well. Record hooks the mouse signals and keeps their arguments for the event test.
 */
#include "platform/picturebox.h"
#include "platform/qtcolor.h"
#include "platform/vb.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

using namespace vb;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
// Colours are long values with red in the low byte, so 0x0000FF is red: after SetBackColor(kRed)
// the image pixel compares equal to Qt::red.
constexpr std::uint32_t kRed = 0x0000FF;
// Twice this value is the 6.28318530717958 literal used below, which is just under a full turn.
constexpr double kPi = 3.14159265358979;

using Pixels = std::set<std::pair<int, int>>;

// A white box of w x h pixels, measured in pixels, drawing in black.
struct Box {
    PictureBox box;
    // Pixel scale makes each drawing coordinate one image pixel, so expected sets can be written
    // directly in the drawn units.
    Box(int w = 40, int h = 30)
    {
        box.resize(w, h);
        box.SetScaleMode(vbPixels);
        box.SetBackColor(kWhite);
        box.SetForeColor(kBlack);
    }
    void printAt(double x, double y, const QString &text)
    {
        box.SetCurrentX(x);
        box.SetCurrentY(y);
        box.Print(text);
    }
    // Every pixel of the image that is not white.
    Pixels drawn() const
    {
        Pixels result;
        // Image() holds only what the drawing commands wrote; line controls and child widgets are
        // not in it, which the line-control test relies on.
        const QImage image = box.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (FromQColor(image.pixelColor(x, y)) != kWhite)
                    result.insert({x, y});
        return result;
    }
};

// The arguments of every mouse event a box sent.
struct MouseRecord {
    int button, shift;
    double x, y;
};

// The vector lives on the heap, and the returned reference stays usable as long as the box exists;
// the second connection frees it when the box is destroyed.
std::vector<MouseRecord> *Record(PictureBox &box, void (PictureBox::*signal)(int, int, double, double))
{
    auto *records = new std::vector<MouseRecord>;
    // Passing the box as the context object ties the connection to the box's lifetime.
    QObject::connect(&box, signal, &box, [records](int button, int shift, double x, double y) {
        records->push_back({button, shift, x, y});
    });
    QObject::connect(&box, &QObject::destroyed, [records] { delete records; });
    return records;
}

Pixels Row(int x1, int x2, int y)
{
    Pixels result;
    for (int x = x1; x <= x2; ++x)
        result.insert({x, y});
    return result;
}

Pixels Column(int x, int y1, int y2)
{
    Pixels result;
    for (int y = y1; y <= y2; ++y)
        result.insert({x, y});
    return result;
}

// Uniting one-pixel rectangles gives the smallest rectangle holding every pixel; an empty set
// gives a null rectangle.
QRect Bounds(const Pixels &pixels)
{
    QRect r;
    for (const auto &[x, y] : pixels)
        r = r.united(QRect(x, y, 1, 1));
    return r;
}

} // namespace

// ---- lines ----------------------------------------------------------------------

TEST(PictureBoxLine, ThinLinesCoverTheirPathWithoutTheLastPixel)
{
    struct Case {
        const char *what;
        double x1, y1, x2, y2;
        Pixels expected;
    };
    // Thin lines round their ends to pixels and leave out the end pixel. For "rounded ends", 1.5
    // rounds to 2, 6.4 to 6 and 2.4 to 2, giving 2..5 on row 2. For "one point", both ends round
    // to (7,7), so only the excluded end pixel remains and nothing is drawn. For "shallow slope",
    // y = x/3 rounds to 0,0,1,1,1,2 for x = 0..5.
    const Case cases[] = {
        {"horizontal", 2, 5, 10, 5, Row(2, 9, 5)},
        {"horizontal backwards", 10, 5, 2, 5, Row(3, 10, 5)},
        {"vertical", 3, 1, 3, 8, Column(3, 1, 7)},
        {"diagonal", 0, 0, 5, 5, Pixels{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"rounded ends", 1.5, 2.4, 6.4, 2.4, Row(2, 5, 2)},
        {"one point", 7, 7, 7.3, 7.2, Pixels{}},
        {"shallow slope", 0, 0, 6, 2, Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
    };
    for (const Case &c : cases) {
        Box b;
        b.box.Line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(b.drawn(), c.expected) << c.what;
        EXPECT_DOUBLE_EQ(b.box.CurrentX(), c.x2) << c.what;
        EXPECT_DOUBLE_EQ(b.box.CurrentY(), c.y2) << c.what;
    }
}

// The second segment starts where the first stopped. The first leaves out (8,2), and the red
// segment then draws it, so the shared corner is set once and takes the later colour.
TEST(PictureBoxLine, APolylineSetsEachPixelOnceAndTakesItsColour)
{
    Box b;
    b.box.SetCurrentX(2);
    b.box.SetCurrentY(2);
    b.box.LineTo(8, 2);
    b.box.LineTo(8, 6, kRed);
    Pixels expected = Row(2, 7, 2);
    expected.merge(Column(8, 2, 5));
    EXPECT_EQ(b.drawn(), expected);
    EXPECT_EQ(b.box.Point(7, 2), static_cast<long>(kBlack));
    EXPECT_EQ(b.box.Point(8, 2), static_cast<long>(kRed));
    EXPECT_EQ(b.box.Point(8, 6), static_cast<long>(kWhite)); // the open end
}

TEST(PictureBoxLine, WideLinesAreRoundDotsAlongThePath)
{
    // At width 2 the dots sit one pixel up and to the left of the path, and the end is included:
    // 12 columns (4..15) by 2 rows gives 24 pixels.
    Box b;
    b.box.SetDrawWidth(2);
    b.box.Line(5, 10, 15, 10);
    const Pixels two = b.drawn();
    EXPECT_EQ(Bounds(two), QRect(QPoint(4, 9), QPoint(15, 10))); // one pixel up and left, end included
    EXPECT_EQ(two.size(), 24u);

    Box c;
    c.box.SetDrawWidth(3);
    c.box.Line(5, 10, 15, 10);
    EXPECT_EQ(Bounds(c.drawn()), QRect(QPoint(4, 9), QPoint(16, 11)));

    Box d;
    d.box.SetDrawWidth(5);
    d.box.PSet(10, 10);
    const Pixels dot = d.drawn();
    // A 5-pixel dot spans 8..12 on both axes, but its corners are left out, as for a disc.
    EXPECT_EQ(Bounds(dot), QRect(QPoint(8, 8), QPoint(12, 12)));
    EXPECT_EQ(dot.count({8, 8}), 0u); // round, not square
    EXPECT_EQ(dot.count({10, 8}), 1u);
}

TEST(PictureBoxLine, DashPatternsRunOnAcrossLines)
{
    // vbDot is 3 pixels on and 3 off, so pixel x is set when x % 6 < 3.
    Box whole;
    whole.box.SetDrawStyle(vbDot);
    whole.box.Line(0, 5, 30, 5);
    Pixels dots;
    for (int x = 0; x < 30; ++x)
        if (x % 6 < 3)
            dots.insert({x, 5});
    EXPECT_EQ(whole.drawn(), dots);

    Box pieces;
    pieces.box.SetDrawStyle(vbDot);
    // The pattern's phase continues into the next LineTo, so two pieces draw the same dots as one
    // line.
    pieces.box.Line(0, 5, 2, 5);
    pieces.box.LineTo(30, 5);
    EXPECT_EQ(pieces.drawn(), dots);

    Box dash;
    dash.box.SetDrawStyle(vbDash);
    dash.box.Line(0, 5, 30, 5);
    // vbDash here gives 18 pixels on and 6 off over the 30 pixels.
    Pixels dashes = Row(0, 17, 5);
    dashes.merge(Row(24, 29, 5));
    EXPECT_EQ(dash.drawn(), dashes);
}

TEST(PictureBoxLine, WideDottedLinesAreSolidAndInvisibleOnesOnlyMove)
{
    Box wide;
    wide.box.SetDrawStyle(vbDot);
    wide.box.SetDrawWidth(2);
    wide.box.Line(5, 10, 25, 10);
    // Patterns apply only to thin lines. The wide line spans 4..25, which is 22 columns over rows
    // 9 and 10, all solid.
    EXPECT_EQ(wide.drawn().size(), 44u); // 22 columns by 2 rows

    Box invisible;
    invisible.box.SetDrawStyle(vbInvisible);
    invisible.box.Line(1, 1, 20, 20);
    // vbInvisible draws nothing, yet each command still moves the current point. The last command
    // is the Circle, which leaves the point at its centre (20,15).
    invisible.box.LineTo(30, 5);
    invisible.box.Circle(20, 15, 5);
    EXPECT_TRUE(invisible.drawn().empty());
    EXPECT_DOUBLE_EQ(invisible.box.CurrentX(), 20);
    EXPECT_DOUBLE_EQ(invisible.box.CurrentY(), 15);
}

TEST(PictureBoxLine, PointsThatAreNoNumbersOrFarAwayAreSafe)
{
    Box b;
    // A NaN end draws nothing and makes the current point NaN. Later lines from that point, or to
    // an infinite one, also draw nothing.
    b.box.Line(2, 2, std::nan(""), 5);
    EXPECT_TRUE(std::isnan(b.box.CurrentX()));
    b.box.LineTo(10, 10); // from an undefined point
    b.box.LineTo(std::numeric_limits<double>::infinity(), 3);
    EXPECT_TRUE(b.drawn().empty());

    // Huge but finite ends are clipped to the box, so the line still reaches the last column, 39
    // of the 40-pixel width, and the diagonal still crosses (20,20).
    b.box.Line(0, 5, 1e300, 5); // clipped to the box, drawn at once
    b.box.Line(-1e12, -1e12, 1e12, 1e12, kRed);
    EXPECT_EQ(b.drawn().count({39, 5}), 1u);
    EXPECT_EQ(b.box.Point(20, 20), static_cast<long>(kRed));
}

TEST(PictureBoxLine, BoxesIncludeTheirCorners)
{
    Box outline;
    // Corners can be given in any order, and box edges include both ends, unlike thin lines. The
    // current point becomes the second corner, so CurrentX is 2.
    outline.box.Line(6, 5, 2, 2, kBlack, LineBox::Box);
    Pixels frame = Row(2, 6, 2);
    frame.merge(Row(2, 6, 5));
    frame.merge(Column(2, 2, 5));
    frame.merge(Column(6, 2, 5));
    EXPECT_EQ(outline.drawn(), frame);
    EXPECT_DOUBLE_EQ(outline.box.CurrentX(), 2);

    Box filled;
    filled.box.Line(2, 2, 6, 5, kRed, LineBox::FilledBox);
    // A filled box covers x 2..6 and y 2..5, which is 5 by 4 = 20 pixels.
    EXPECT_EQ(filled.drawn().size(), 20u);
    EXPECT_EQ(filled.box.Point(4, 3), static_cast<long>(kRed));

    Box withFill;
    withFill.box.SetFillStyle(vbFSSolid);
    withFill.box.SetFillColor(kRed);
    // With a solid FillStyle, an outline box is filled inside with FillColor while its border
    // keeps the line colour.
    withFill.box.Line(2, 2, 6, 5, kBlack, LineBox::Box);
    EXPECT_EQ(withFill.box.Point(4, 3), static_cast<long>(kRed));
    EXPECT_EQ(withFill.box.Point(2, 2), static_cast<long>(kBlack));
}

// ---- circles ----------------------------------------------------------------------

TEST(PictureBoxCircle, CircleCoversItsRimAndMovesToTheCentre)
{
    Box b(60, 60);
    b.box.Circle(30, 30, 10, kRed);
    const Pixels rim = b.drawn();
    for (const auto &[x, y] : rim) {
        const double d = std::hypot(x - 30.0, y - 30.0);
        // Every rim pixel must lie within 0.75 of the radius, and the four axis points must be
        // set, so the bounds are exactly centre ± radius.
        EXPECT_NEAR(d, 10.0, 0.75) << x << "," << y;
    }
    for (const auto &p : {std::pair{40, 30}, {20, 30}, {30, 20}, {30, 40}})
        EXPECT_EQ(rim.count(p), 1u) << p.first << "," << p.second;
    EXPECT_EQ(Bounds(rim), QRect(QPoint(20, 20), QPoint(40, 40)));
    EXPECT_DOUBLE_EQ(b.box.CurrentX(), 30);
    EXPECT_EQ(b.box.Point(30, 30), static_cast<long>(kWhite));
}

TEST(PictureBoxCircle, ArcsRunCounterClockwiseFromStartToEnd)
{
    Box upperRight(60, 60);
    // Angles are measured counter-clockwise on screen with y pointing down. From 0 to π/2 the arc
    // runs from the right point (40,30) up to the top point (30,20), and both ends are drawn.
    upperRight.box.Circle(30, 30, 10, kBlack, 0, kPi / 2);
    const Pixels quarter = upperRight.drawn();
    EXPECT_EQ(Bounds(quarter), QRect(QPoint(30, 20), QPoint(40, 30)));
    EXPECT_EQ(quarter.count({40, 30}), 1u); // both ends included
    EXPECT_EQ(quarter.count({30, 20}), 1u);

    Box lowerHalf(60, 60);
    // Start π and end 0 run counter-clockwise from the left point through the bottom, so only the
    // lower half is drawn.
    lowerHalf.box.Circle(30, 30, 10, kBlack, kPi, 0);
    EXPECT_EQ(Bounds(lowerHalf.drawn()), QRect(QPoint(20, 30), QPoint(40, 40)));

    Box pie(60, 60);
    // A negative angle also draws the radius to that point. The start is -0.0001 rather than 0
    // because zero has no negative form; this gives the radius to (35,30) at the start and to
    // (30,25) at the end, π/2.
    pie.box.Circle(30, 30, 10, kBlack, -0.0001, -kPi / 2);
    const Pixels slice = pie.drawn();
    EXPECT_EQ(slice.count({35, 30}), 1u); // the radius to the start
    EXPECT_EQ(slice.count({30, 25}), 1u); // the radius to the end

    Box b;
    // Angles beyond a full turn in either direction, such as 7 or -6.3, raise RuntimeError with
    // errInvalidCall.
    EXPECT_THROW(b.box.Circle(10, 10, 5, kBlack, 0, 7), RuntimeError);
    try {
        b.box.Circle(10, 10, 5, kBlack, -6.3, 0);
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number(), errInvalidCall);
    }
    EXPECT_NO_THROW(b.box.Circle(10, 10, 5, kBlack, 0, 6.28318530717958));
    // Rounded to float, 2π lands slightly above the double value, and it must still be accepted as
    // a full turn.
    EXPECT_NO_THROW(b.box.Circle(10, 10, 5, kBlack, 0, static_cast<float>(2 * kPi)));
}

TEST(PictureBoxCircle, AspectMakesEllipsesAndFillStyleFillsThem)
{
    Box flat(60, 60);
    // Aspect is height over width. At 0.5 the radius 20 stays horizontal and the vertical
    // half-axis is 10, giving bounds 10..50 by 20..40. At 2 the radius becomes the vertical
    // half-axis and the horizontal one is 10.
    flat.box.Circle(30, 30, 20, kBlack, {}, {}, 0.5);
    EXPECT_EQ(Bounds(flat.drawn()), QRect(QPoint(10, 20), QPoint(50, 40)));

    Box tall(60, 60);
    tall.box.Circle(30, 30, 20, kBlack, {}, {}, 2);
    EXPECT_EQ(Bounds(tall.drawn()), QRect(QPoint(20, 10), QPoint(40, 50)));

    Box line(60, 60);
    // Aspect 0 flattens the ellipse to a horizontal line that includes both ends, and radius 0
    // draws a single pixel.
    line.box.Circle(30, 30, 20, kBlack, {}, {}, 0);
    EXPECT_EQ(line.drawn(), Row(10, 50, 30));

    Box dot(60, 60);
    dot.box.Circle(30, 30, 0);
    EXPECT_EQ(dot.drawn(), (Pixels{{30, 30}}));

    Box filled(60, 60);
    filled.box.SetFillStyle(vbFSSolid);
    filled.box.SetFillColor(kRed);
    filled.box.Circle(30, 30, 10, kBlack);
    // The solid fill shows inside the rim in the fill colour, the rim keeps the line colour, and
    // outside stays the back colour.
    EXPECT_EQ(filled.box.Point(30, 30), static_cast<long>(kRed));
    EXPECT_EQ(filled.box.Point(40, 30), static_cast<long>(kBlack));
    EXPECT_EQ(filled.box.Point(45, 30), static_cast<long>(kWhite));
}

// ---- text ------------------------------------------------------------------------

TEST(PictureBoxText, PrintPlacesTheCellsTopLeftAtTheCurrentPoint)
{
    Box b(120, 60);
    b.box.SetFontName("MS Sans Serif");
    b.box.SetFontSize(8);
    b.box.SetCurrentX(10);
    b.box.SetCurrentY(12);
    const double width = b.box.TextWidth("Hello");
    const double height = b.box.TextHeight("Hello");
    b.box.Print("Hello");
    // The ink must lie inside the text cell, whose top-left is at the current point; a small left
    // bearing is allowed.
    const QRect ink = Bounds(b.drawn());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 10);
    EXPECT_LE(ink.left(), 12);
    EXPECT_GE(ink.top(), 12);
    EXPECT_LE(ink.top(), 12 + height / 2);
    EXPECT_LE(ink.right(), 10 + width);
    EXPECT_LE(ink.bottom(), 12 + height);
    // The next line starts at the left edge.
    EXPECT_DOUBLE_EQ(b.box.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(b.box.CurrentY(), 12 + height);
    // An 8-point font is about 10.7 pixels at 96 dpi (8 × 96 / 72), and its line height is around
    // 13.
    EXPECT_NEAR(height, 13, 2); // an 8-point line on a 96-dpi screen
}

TEST(PictureBoxText, OpaqueTextFillsItsCellsWithTheBackColour)
{
    for (bool transparent : {true, false}) {
        Box b(120, 60);
        // The red fill makes the cell background visible. Opaque text paints its whole cell in the
        // back colour (white), while transparent text leaves the red; the point (9,9), just
        // outside the cell, stays red either way.
        b.box.Line(0, 0, 119, 59, kRed, LineBox::FilledBox);
        b.box.SetFontTransparent(transparent);
        b.printAt(10, 10, "Ti");
        // A point of the cell that no character covers: its bottom-right corner.
        const double right = 10 + b.box.TextWidth("Ti") - 1;
        const double bottom = 10 + b.box.TextHeight("Ti") - 1;
        EXPECT_EQ(b.box.Point(right, bottom), static_cast<long>(transparent ? kRed : kWhite)) << transparent;
        EXPECT_EQ(b.box.Point(9, 9), static_cast<long>(kRed));
    }
}

TEST(PictureBoxText, TextFollowsTheScaleAndLineBreaks)
{
    Box b(120, 90);
    b.box.SetScaleMode(vbTwips);
    // In twips, 300 and 150 are 20 and 10 pixels at 15 twips per pixel. A CR-LF makes two lines,
    // so the height and the advance are exactly twice one line.
    b.box.SetCurrentX(300);
    b.box.SetCurrentY(150);
    const double lineHeight = b.box.TextHeight("A");
    EXPECT_DOUBLE_EQ(b.box.TextHeight("A\r\nB"), 2 * lineHeight);
    b.box.Print("A\r\nB");
    EXPECT_DOUBLE_EQ(b.box.CurrentY(), 150 + 2 * lineHeight);
    const QRect ink = Bounds(b.drawn());
    EXPECT_GE(ink.top(), 10);
    EXPECT_LT(ink.left(), 20); // "B" starts the second line at the left edge
}

TEST(PictureBoxText, FontNamesMapToInstalledFaces)
{
    PictureBox box;
    struct Case {
        const char *name;
        const char *readBack;
        const char *family;
    };
    const Case cases[] = {
        {"MS Sans Serif", "MS Sans Serif", "DejaVu Sans"},
        {"Arial", "Arial", "DejaVu Sans"},
        {"Tahoma", "Tahoma", "DejaVu Sans"},
        {"Marlett", "Marlett", "DejaVu Sans"},
        {"Webdings", "Webdings", "DejaVu Sans"},
        {"Times New Roman", "Times New Roman", "DejaVu Serif"},
        {"DejaVu Sans Mono", "DejaVu Sans Mono", "DejaVu Sans Mono"},
        {"No Such Font", "MS Sans Serif", "DejaVu Sans"},
    };
    for (const Case &c : cases) {
        // Names read back as given, except that an unknown name reads back as MS Sans Serif; each
        // name is drawn with an installed family.
        box.SetFontName(c.name);
        EXPECT_EQ(box.FontName(), c.readBack);
        EXPECT_EQ(box.DrawingFont().family(), c.family);
    }
    // SymbolFontText turns the characters 3 to 6 into the four triangle characters and leaves
    // other characters as they are.
    EXPECT_EQ(SymbolFontText("3456x"), QString::fromUtf16(u"\u25C0\u25B6\u25B2\u25BCx"));
    box.SetFontSize(12);
    box.SetFontBold(true);
    // 12 points is 16 pixels at 96 dpi (12 × 96 / 72).
    EXPECT_EQ(box.DrawingFont().pixelSize(), 16);
    EXPECT_TRUE(box.DrawingFont().bold());

    // A font asked for by its cell height (10 points times 8 / 5 = 16 pixels).
    for (int cell : {16, 19, 40})
        EXPECT_EQ(QFontMetrics(FontOfCellHeight("Arial", cell)).height(), cell) << cell;
}

TEST(PictureBoxText, SymbolFontsDrawTheirTrianglesAndRotatedTextTurns)
{
    Box arrow(40, 40);
    arrow.box.SetFontName("Marlett");
    arrow.box.SetFontSize(14);
    // In Marlett, "4" is drawn as the right-pointing triangle from the mapping above. The check
    // counts ink in the first and last columns of its bounds.
    arrow.printAt(5, 5, "4");
    const QRect triangle = Bounds(arrow.drawn());
    ASSERT_FALSE(triangle.isEmpty());
    // A right-pointing triangle: its left column is much taller than its right one.
    int leftInk = 0, rightInk = 0;
    for (int y = triangle.top(); y <= triangle.bottom(); ++y) {
        leftInk += arrow.box.Point(triangle.left(), y) != static_cast<long>(kWhite);
        rightInk += arrow.box.Point(triangle.right(), y) != static_cast<long>(kWhite);
    }
    EXPECT_GT(leftInk, 3 * rightInk);

    Box turned(80, 80);
    turned.box.SetCurrentX(10);
    turned.box.SetCurrentY(10);
    // Turned -90 degrees, the text runs down, lies to the left of x = 10, and leaves CurrentY
    // where it was.
    turned.box.PrintRotated("MMMM", -90); // clockwise: runs downward
    const QRect ink = Bounds(turned.drawn());
    EXPECT_GT(ink.height(), 2 * ink.width());
    EXPECT_LE(ink.right(), 10);
    EXPECT_DOUBLE_EQ(turned.box.CurrentY(), 10);
}

// ---- scale -----------------------------------------------------------------------

TEST(PictureBoxScale, FixedModesConvertToPixels)
{
    Box b(60, 50);
    b.box.SetScaleMode(vbTwips);
    // At 15 twips per pixel, the 60 by 50 box is 900 by 750 twips. The line from 0 to 300 twips at
    // 150 covers pixels 0..19 of row 10, since the end pixel 20 is left out.
    EXPECT_DOUBLE_EQ(b.box.ScaleWidth(), 900);
    EXPECT_DOUBLE_EQ(b.box.ScaleHeight(), 750);
    b.box.Line(0, 150, 300, 150);
    EXPECT_EQ(b.drawn(), Row(0, 19, 10));

    Box cm(60, 50);
    cm.box.SetScaleMode(vbCentimeters);
    EXPECT_NEAR(cm.box.ScaleWidth(), 60 / 37.8, 1e-12);
    cm.box.Line(0, 1, 1, 1);
    // One centimetre is 37.8 pixels, so y = 1 rounds to row 38 and x runs 0..37. One centimetre is
    // also 567 twips, and 30 twips are 2 pixels.
    EXPECT_EQ(cm.drawn(), Row(0, 37, 38));
    EXPECT_DOUBLE_EQ(cm.box.ScaleX(1, vbCentimeters, vbTwips), 567);
    EXPECT_DOUBLE_EQ(cm.box.ScaleY(30, vbTwips, vbPixels), 2);
    // The current point keeps its place when the mode changes.
    cm.box.SetScaleMode(vbPixels);
    // Changing the mode converts the current point, so the point at x = 1 cm reads back as 37.8
    // pixels.
    EXPECT_NEAR(cm.box.CurrentX(), 37.8, 1e-9);

    // Out-of-range values for the scale mode, DrawWidth and DrawStyle raise RuntimeError instead
    // of being clamped.
    EXPECT_THROW(cm.box.SetScaleMode(4), RuntimeError);
    EXPECT_THROW(cm.box.SetDrawWidth(0), RuntimeError);
    EXPECT_THROW(cm.box.SetDrawStyle(7), RuntimeError);
}

TEST(PictureBoxScale, UserScalesStretchWithTheBox)
{
    Box b(40, 20);
    // The first corner is the top-left and the second the bottom-right, so y counts up and
    // ScaleHeight is negative. With 20 units over 40 pixels, PSet(5,10) lands on pixel (10,0).
    b.box.Scale(0, 10, 20, 0); // y grows upward
    EXPECT_DOUBLE_EQ(b.box.ScaleHeight(), -10);
    b.box.PSet(5, 10);
    EXPECT_EQ(b.drawn(), (Pixels{{10, 0}}));
    EXPECT_EQ(b.box.Point(5, 10), static_cast<long>(kBlack));

    PictureBox frozen;
    frozen.resize(300, 300);
    frozen.SetScaleMode(vbPixels);
    // Switching to vbUser keeps the current size in units. After the box doubles to 600 pixels,
    // 150 units cover 300 pixels.
    frozen.SetScaleMode(vbUser); // keeps 300 by 300 units
    frozen.resize(600, 600);
    EXPECT_DOUBLE_EQ(frozen.ScaleWidth(), 300);
    EXPECT_DOUBLE_EQ(frozen.ScaleX(150, vbUser, vbPixels), 300);
    EXPECT_THROW(frozen.SetScaleWidth(0), RuntimeError);
}

// ---- clearing and pictures ----------------------------------------------------------

TEST(PictureBoxImage, ClsAndBackColourEraseTheDrawing)
{
    Box b;
    b.box.Line(0, 0, 30, 20);
    // Cls erases the drawing and moves the current point back to (0,0).
    b.box.Cls();
    EXPECT_TRUE(b.drawn().empty());
    EXPECT_DOUBLE_EQ(b.box.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(b.box.CurrentY(), 0);

    b.box.Line(0, 0, 30, 20);
    // Setting the back colour repaints the whole image in that colour, so earlier drawing is lost.
    // Point returns -1 for coordinates outside the box.
    b.box.SetBackColor(kRed);
    EXPECT_EQ(b.box.Image().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(b.box.Point(0, 0), static_cast<long>(kRed));
    EXPECT_EQ(b.box.Point(-1, 0), -1);
    EXPECT_EQ(b.box.Point(40, 0), -1);

    // System colours draw in their fixed shades.
    b.box.SetBackColor(0x8000000F);
    b.box.SetForeColor(0x80000008);
    b.box.Cls();
    b.box.Line(0, 5, 10, 5);
    EXPECT_EQ(b.box.Point(20, 20), 0xC8D0D4);
    EXPECT_EQ(b.box.Point(5, 5), 0);
}

TEST(PictureBoxImage, TheBackgroundPictureLiesUnderDrawingsAndSurvivesCls)
{
    Box b;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The picture sits at the top-left without stretching, and the area beyond it shows the back
    // colour. Cls restores the picture, not plain back colour.
    b.box.SetPicture(picture);
    EXPECT_EQ(b.box.Point(5, 5), static_cast<long>(kRed));
    EXPECT_EQ(b.box.Point(20, 5), static_cast<long>(kWhite));

    b.box.Line(0, 5, 30, 5);
    EXPECT_EQ(b.box.Point(5, 5), static_cast<long>(kBlack));
    b.box.Cls();
    EXPECT_EQ(b.box.Point(5, 5), static_cast<long>(kRed));
    EXPECT_EQ(b.box.Point(20, 5), static_cast<long>(kWhite));

    // Keeping the drawing as the picture: a later Cls shows it again.
    b.box.Line(0, 20, 30, 20);
    // Making the current image the picture lets a later Cls bring the drawing back, and an empty
    // image removes the picture.
    b.box.SetPicture(b.box.Image());
    b.box.Cls();
    EXPECT_EQ(b.box.Point(5, 20), static_cast<long>(kBlack));

    b.box.SetPicture(QImage());
    b.box.Cls();
    EXPECT_TRUE(b.drawn().empty());
}

TEST(PictureBoxImage, ResizingKeepsWhatFits)
{
    Box b(20, 20);
    b.box.Line(0, 5, 19, 5);
    b.box.resize(40, 30);
    EXPECT_EQ(b.box.Image().size(), QSize(40, 30));
    // Resizing keeps the pixels that fit. The thin line from 0 to 19 had left out pixel 19, so the
    // row still ends at 18.
    EXPECT_EQ(b.drawn(), Row(0, 18, 5));
}

TEST(PictureBoxImage, LineControlsLieOverTheImage)
{
    Box b;
    b.box.SetScaleMode(vbTwips);
    LineControl *line = b.box.AddLine("Line2");
    EXPECT_EQ(line->objectName(), "Line2");
    // Line controls use the box's scale: 150 and 300 twips are pixel 10 and 20. Unlike thin lines,
    // they include their end pixel, so column 10 is red for rows 0..20 in VisibleImage.
    line->Move(150, 0, 150, 300);
    line->SetBorderColor(kRed);
    EXPECT_DOUBLE_EQ(line->X1(), 150);
    EXPECT_DOUBLE_EQ(line->Y2(), 300);
    EXPECT_TRUE(b.drawn().empty()); // not part of the image

    const QImage shown = b.box.VisibleImage();
    for (int y = 0; y <= 20; ++y)
        EXPECT_EQ(shown.pixelColor(10, y), QColor(Qt::red)) << y;
    EXPECT_EQ(shown.pixelColor(11, 5), QColor(Qt::white));

    line->SetVisible(false);
    EXPECT_EQ(b.box.VisibleImage(), b.box.Image());

    // Child widgets (a label box) show in the visible image too.
    QWidget label(&b.box);
    label.setGeometry(30, 20, 5, 5);
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::blue);
    label.setPalette(palette);
    label.show();
    EXPECT_EQ(b.box.VisibleImage().pixelColor(32, 22), QColor(Qt::blue));
    // Point reads the drawing image in the box's units (twips, hence × 15), so the child widget
    // seen in VisibleImage does not show there.
    EXPECT_EQ(b.box.Point(32 * 15, 22 * 15), static_cast<long>(kWhite));
}

TEST(PictureBoxImage, SavesA24BitBitmapWhateverTheExtension)
{
    QTemporaryDir dir;
    Box b;
    b.box.Circle(20, 15, 10, kRed);
    b.box.Print("x");
    // The .wmf extension is ignored, and the file is written as a bitmap anyway.
    const QString file = dir.filePath("graph.wmf");
    QString error;
    ASSERT_TRUE(SavePicture(b.box.Image(), file, &error)) << error.toStdString();

    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray header = raw.read(30);
    EXPECT_EQ(header.left(2), "BM");
    // In the BMP header, the two bytes at offset 28 hold bits per pixel; 24 means no alpha
    // channel. The loaded copy, converted to RGB32, must equal Image() pixel for pixel.
    EXPECT_EQ(static_cast<int>(header[28]), 24); // bits per pixel
    raw.close();

    QImage loaded(file, "BMP");
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.convertToFormat(QImage::Format_RGB32), b.box.Image());

    // A missing folder returns false and fills the error text, and a null image is refused.
    EXPECT_FALSE(SavePicture(b.box.Image(), dir.filePath("missing/graph.bmp"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(SavePicture(QImage(), dir.filePath("empty.bmp"), &error));
}

// ---- events ------------------------------------------------------------------------

TEST(PictureBoxEvents, MouseAndKeysArriveInTheBoxsTerms)
{
    PictureBox box;
    box.resize(100, 100);
    box.SetScaleMode(vbTwips);
    const auto &down = *Record(box, &PictureBox::MouseDown);
    const auto &move = *Record(box, &PictureBox::MouseMove);
    const auto &up = *Record(box, &PictureBox::MouseUp);
    std::vector<int> keys;
    QObject::connect(&box, &PictureBox::KeyPress, [&keys](int keyAscii) { keys.push_back(keyAscii); });

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::RightButton, Qt::RightButton,
                      Qt::ShiftModifier);
    QApplication::sendEvent(&box, &press);
    // Positions are converted to whole pixels before scaling: 12.6 pixels reports 180 twips, which
    // is 12 × 15.
    QMouseEvent drag(QEvent::MouseMove, QPointF(12.6, 20), QPointF(12.6, 20), Qt::NoButton,
                     Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drag);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(12, 20), QPointF(12, 20), Qt::LeftButton,
                        Qt::RightButton, Qt::ControlModifier);
    QApplication::sendEvent(&box, &release);

    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].button, vbRightButton);
    EXPECT_EQ(down[0].shift, vbShiftMask);
    EXPECT_DOUBLE_EQ(down[0].x, 150);
    EXPECT_DOUBLE_EQ(down[0].y, 300);
    ASSERT_EQ(move.size(), 1u);
    // A move reports the buttons held, while a release reports only the button released and its
    // own modifiers.
    EXPECT_EQ(move[0].button, vbLeftButton | vbRightButton);
    EXPECT_DOUBLE_EQ(move[0].x, 180);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].button, vbLeftButton);
    EXPECT_EQ(up[0].shift, vbCtrlMask);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&box, &escape);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&box, &letter);
    QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&box, &arrow);
    // KeyPress sends the key's character code: Escape gives 27 and the letter gives 'a'. An arrow
    // key has no character and sends nothing.
    EXPECT_EQ(keys, (std::vector<int>{27, 'a'}));
}

// What the box paints on the screen is what VisibleImage gives: the picture
// with the visible line controls over it, crossing ones included.
TEST(PictureBoxLine, TheScreenShowsTheLineControlsOverThePicture)
{
    vb::PictureBox box;
    box.SetScaleMode(vb::vbPixels);
    box.resize(80, 60);
    box.SetBackColor(0xF5F5F5);
    box.Cls();
    box.Line(0, 30, 80, 30, 0x0000FF);
    vb::LineControl *across = box.AddLine(QStringLiteral("across"));
    vb::LineControl *down = box.AddLine(QStringLiteral("down"));
    vb::LineControl *hidden = box.AddLine(QStringLiteral("hidden"));
    across->Move(5, 10, 70, 50);
    across->SetBorderColor(0x00FF00);
    down->Move(40, 0, 40, 59);
    down->SetBorderColor(0xFF0000);
    down->SetBorderWidth(3);
    // The hidden line covers the whole box, so it would show in the grab if invisible controls
    // were painted.
    hidden->Move(0, 0, 79, 59);
    hidden->SetVisible(false);
    // The grabbed screen image is converted to RGB32 so the comparison does not depend on the
    // format the grab returns.
    const QImage screen = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(screen, box.VisibleImage().convertToFormat(QImage::Format_RGB32));
}
