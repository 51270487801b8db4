// The graph window's pure rules: the "Grid" and "Boje" settings as read, the
// coordinate system's positions and labels, the zoom display texts and the
// move and line-width rules.

#include "shell/modRegisryAll.h"
#include "graph/CoordinateGrid.h"
#include "graph/GraphSettings.h"
#include "graph/ViewRules.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace CoordinateGrid;

namespace {

// Saves one value under the "Grid" section; it stays stored for the rest of the test, so later
// reads in the same test see it.
void StoreGrid(const char *key, const char *value)
{
    modRegisryAll::SaveSetting("Grid", key, value);
}

// Keeps the labels' order, so a comparison with a list also checks the order in which the labels
// come.
QStringList Texts(const std::vector<Label> &labels)
{
    QStringList texts;
    for (const Label &l : labels)
        texts << l.text;
    return texts;
}

// Keeps only each stop's pixel position and drops its index.
std::vector<double> Positions(const std::vector<Stop> &stops)
{
    std::vector<double> at;
    for (const Stop &s : stops)
        at.push_back(s.at);
    return at;
}

// The view of a new window: a square area of 386 pixels with the origin in its middle.
constexpr View kCentred{30, 193, 193, 386, 386};

} // namespace

// ---- settings --------------------------------------------------------------------

TEST(GridSettings, NothingStoredGivesTheSharedDefaults)
{
    // These are the values ReadGridOptions gives for keys with nothing stored; ScaleY1 comes back
    // as text while ScaleX is a number.
    const GraphSettings::GridOptions o = GraphSettings::ReadGridOptions();
    EXPECT_EQ(o.Dash, 0);
    EXPECT_EQ(o.Crte, 0);
    EXPECT_EQ(o.BrojBoja, 1); // numbers in the grid colour
    EXPECT_EQ(o.BrojX, 0);
    EXPECT_EQ(o.ScaleX, 1);
    EXPECT_EQ(o.ScaleY1, "1");
    EXPECT_TRUE(GraphSettings::AutoRedraw());
    EXPECT_EQ(GraphSettings::DefaultGridText("Autored"), "1");
    EXPECT_EQ(GraphSettings::DefaultGridText("Rnd"), "0");
    EXPECT_EQ(GraphSettings::DefaultGridText("Nonsense"), "");
}

TEST(GridSettings, UnusableValuesReadAsTheirDefaults)
{
    // Each row stores a text and expects GridText to give either that text or the key's default:
    // zero, negative, non-numeric, empty and overflowing numbers ("1E400" is beyond a double) all
    // fall back.
    const struct {
        const char *key;
        const char *stored;
        const char *used;
    } cases[] = {
        {"ScaleX", "2.5", "2.5"}, {"ScaleX", "0", "1"},    {"ScaleX", "-2", "1"},     {"ScaleY", "abc", "1"},
        {"ScaleY", "1E400", "1"}, {"ScaleY", "", "1"},     {"Dash", "1", "1"},        {"Dash", "yes", "0"},
        {"Autored", "x", "1"},    {"Autored", "0", "0"},   {"BrojX", "2", "2"},       {"BrojBoja", "1E999", "1"},
        {"ScaleX1", "abc", "abc"}, // a note text is shown as stored
    };
    for (const auto &c : cases) {
        StoreGrid(c.key, c.stored);
        EXPECT_EQ(GraphSettings::GridText(c.key), c.used) << c.key << " " << c.stored;
    }
    StoreGrid("ScaleX", "0.5");
    StoreGrid("Trigo", "1");
    // The options read here include values stored earlier in this test: BrojX is 2 from the
    // table's row, and ScaleX 0.5 replaces the table's last ScaleX.
    const GraphSettings::GridOptions o = GraphSettings::ReadGridOptions();
    EXPECT_EQ(o.ScaleX, 0.5);
    EXPECT_EQ(o.Trigo, 1);
    EXPECT_EQ(o.BrojX, 2);
}

TEST(GraphColours, StoredColoursAreReadAndOthersFallBack)
{
    // These are the colours read before any "Boje" key is stored.
    GraphSettings::Colours c = GraphSettings::ReadColours();
    EXPECT_EQ(c.background, 0xF5F5F5u);
    EXPECT_EQ(c.graph, 0xC08000u);
    EXPECT_EQ(c.grid, 0xBFBFBFu);
    EXPECT_EQ(c.axes, 0u);
    modRegisryAll::SaveSetting("Boje", "Pozadina", "255");
    modRegisryAll::SaveSetting("Boje", "Grafik", "16777215");
    modRegisryAll::SaveSetting("Boje", "Grid", "16777216"); // beyond 24 bits
    modRegisryAll::SaveSetting("Boje", "Ose", "1.5");
    // 255 and 16777215 (0xFFFFFF, the largest 24-bit value) are taken as stored, while 16777216
    // and the fraction "1.5" fall back to the grid and axes defaults.
    c = GraphSettings::ReadColours();
    EXPECT_EQ(c.background, 255u);
    EXPECT_EQ(c.graph, 0xFFFFFFu);
    EXPECT_EQ(c.grid, 0xBFBFBFu);
    EXPECT_EQ(c.axes, 0u);
    // ParseColour leaves its output untouched when it refuses a text, so the 7 set here must
    // survive every refusal.
    std::uint32_t colour = 7;
    for (const char *bad : {"-1", "abc", "", "1E400"})
        EXPECT_FALSE(GraphSettings::ParseColour(bad, colour)) << bad;
    EXPECT_EQ(colour, 7u);
}

// ---- loops -----------------------------------------------------------------------

TEST(GridLoops, VisitFromTheStartTowardsTheEndIncludingIt)
{
    // Stops run from the start by the step up to and including the end; a negative step walks
    // downwards, for example 10, 7, 4, 1.
    EXPECT_EQ(Positions(LoopStops(0, 10, 2, -100, 100)), (std::vector<double>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(Positions(LoopStops(10, 1, -3, -100, 100)), (std::vector<double>{10, 7, 4, 1}));
    EXPECT_TRUE(LoopStops(500, 386, 30, -100, 486).empty()); // the start has passed the end
    // Worked case: 193, 163, 133, 103, 73, 43 and 13 make seven stops; the next one, -17, would
    // pass the end of 0, so the last stop is index 6 at 13.
    const std::vector<Stop> stops = LoopStops(193, 0, -30, -100, 486);
    ASSERT_EQ(stops.size(), 7u);
    EXPECT_EQ(stops.back().index, 6);
    EXPECT_EQ(stops.back().at, 13);
}

TEST(GridLoops, RefuseStepsBelowTwoPixelsOrNotFinite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Only the step's size counts, since -3 works above but -1 is refused; a NaN start is refused
    // as well.
    for (double step : {1.99, 0.0, -1.0, nan, inf, -inf})
        EXPECT_TRUE(LoopStops(0, 100, step, 0, 100).empty()) << step;
    EXPECT_TRUE(LoopStops(nan, 100, 5, 0, 100).empty());
    // A step of exactly 2 is accepted, giving 0, 2, 4, 6, 8 and 10.
    EXPECT_EQ(LoopStops(0, 10, 2, 0, 10).size(), 6u);
}

TEST(GridLoops, AFarOriginCostsOnlyTheVisibleStops)
{
    // An origin a billion pixels to the right: the leftward loop still counts
    // its steps from there, but only the stops near the area come back.
    const std::vector<Stop> stops = VisibleStops(1e9 + 7, 0, -2, 386);
    ASSERT_FALSE(stops.empty());
    EXPECT_LE(stops.size(), 300u);
    // The first stop returned is the first one whose position is within the area plus its margin,
    // and its index is still counted from the far origin.
    EXPECT_EQ(stops.front().index, static_cast<long long>((1e9 + 7 - (386 + kOffAreaMargin) + 1) / 2));
    for (const Stop &s : stops) {
        // Each position equals the origin plus the step times the index, so indices are never
        // renumbered from the first visible stop.
        EXPECT_EQ(s.at, 1e9 + 7 - 2.0 * static_cast<double>(s.index));
        EXPECT_GE(s.at, -kOffAreaMargin);
    }
    EXPECT_TRUE(VisibleStops(1e30, 0, -30, 386).empty()); // beyond counting
}

// ---- lines -------------------------------------------------------------------------

TEST(GridGeometry, GridLinesAxesAndTicksOfTheCentredView)
{
    // Worked count: rightwards 193, 223 … 373 make 7 lines and leftwards 193, 163 … 13 make 7
    // more; entries 0–13 are vertical and 14–27 horizontal.
    const std::vector<Segment> lines = GridLines(kCentred, 30, 30);
    // 7 rightwards and 7 leftwards in each direction (the origin's line twice).
    ASSERT_EQ(lines.size(), 28u);
    // A vertical line spans the whole height, from 0 to 386.
    EXPECT_EQ(lines[0].x1, 193);
    EXPECT_EQ(lines[0].y2, 386);
    EXPECT_EQ(lines[6].x1, 373);
    EXPECT_EQ(lines[13].x1, 13);
    EXPECT_EQ(lines[14].y1, 193);
    EXPECT_EQ(lines[14].x2, 386);
    // At 60 pixels each side of the x axis has 4 ticks (193, 253, 313, 373 and 193, 133, 73, 13),
    // which makes 8; at 30 pixels the y axis has 14.
    const std::vector<Segment> ticks = AxisTicks(kCentred, 60, 30);
    ASSERT_EQ(ticks.size(), 8u + 14u);
    // Each tick runs from 3 pixels before the axis to 4 pixels past it, so 190 to 197 around 193.
    EXPECT_EQ(ticks[1].x1, 253);
    EXPECT_EQ(ticks[1].y1, 190);
    EXPECT_EQ(ticks[1].y2, 197);
    EXPECT_EQ(ticks[8].x1, 190);
    EXPECT_EQ(ticks[8].x2, 197);
    const std::vector<Segment> axes = Axes(kCentred);
    EXPECT_EQ(axes[0].x1, 193);
    EXPECT_EQ(axes[1].y1, 193);
}

TEST(GridGeometry, PolarPaper)
{
    // Worked count: the radii go from 0 in steps of 30 up to 750, which is 25 steps and 26 values.
    const std::vector<double> radii = PolarRadii(kCentred, 30);
    EXPECT_EQ(radii.front(), 0);
    EXPECT_EQ(radii.back(), 750);
    EXPECT_EQ(radii.size(), 26u);
    const std::vector<Segment> rays = PolarRadialLines(kCentred);
    ASSERT_EQ(rays.size(), 4u);
    for (const Segment &r : rays) {
        // Through the origin, across the whole height.
        const double cross = (r.x2 - r.x1) * (193 - r.y1) - (r.y2 - r.y1) * (193 - r.x1);
        EXPECT_NEAR(cross, 0, 1e-6);
        EXPECT_EQ(std::min(r.y1, r.y2), 0);
        EXPECT_EQ(std::max(r.y1, r.y2), 386);
    }
    // 60 degrees as the program computes it (3.14 for pi): rising to the right.
    EXPECT_NEAR(rays[0].x2, 193 + 193 / std::tan(3.14 / 3), 1e-9);
    // Below the middle the lines reach down to twice the origin's height.
    const std::vector<Segment> low = PolarRadialLines({30, 100, 300, 386, 386});
    EXPECT_EQ(low[0].y1, 600);
}

// ---- numbers and pi scale -----------------------------------------------------------

TEST(GridNumbers, EveryFirstSecondOrFourthUnitByTheStep)
{
    // The stride is 1 from a step of 45 up, 2 from 20 to 44, and 4 below 20.
    EXPECT_EQ(NumberStride(45), 1);
    EXPECT_EQ(NumberStride(44), 2);
    EXPECT_EQ(NumberStride(20), 2);
    EXPECT_EQ(NumberStride(19), 4);
    // With stride 2 at a 30-pixel step, the labels go rightwards from 0, then leftwards from -2
    // without a second 0; a positive text starts with a space.
    EXPECT_EQ(Texts(XNumbers(kCentred, 1)), QStringList({" 0 ", " 2 ", " 4 ", " 6 ", "-2 ", "-4 ", "-6 "}));
    const std::vector<Label> x = XNumbers(kCentred, 1);
    EXPECT_EQ(x[1].x, 253);
    EXPECT_EQ(x[1].y, 196);
    // The y labels start with the negatives below the origin, "-2 " at 193+60=253, and have no 0.
    EXPECT_EQ(Texts(YNumbers(kCentred, 1)), QStringList({"-2 ", "-4 ", "-6 ", " 2 ", " 4 ", " 6 "}));
    EXPECT_EQ(YNumbers(kCentred, 1)[0].x, 196);
    EXPECT_EQ(YNumbers(kCentred, 1)[0].y, 253);
    // A scale of 0.5 units a step: labels count steps, every second one at 15 pixels.
    EXPECT_EQ(XNumbers(kCentred, 0.5)[1].x, 223);
    // A scale that rounds to 0 gives no numbers at all.
    EXPECT_TRUE(XNumbers(kCentred, 0.04).empty());
}

TEST(GridNumbers, TheLeftwardLoopStopsAtAPositionOfExactlyZero)
{
    // The origin at 180 is 6×30, so the leftward stops reach exactly 0 and end there, and "-6 " is
    // not shown.
    const View onMultiple{30, 180, 193, 386, 386};
    EXPECT_EQ(Texts(XNumbers(onMultiple, 1)), QStringList({" 0 ", " 2 ", " 4 ", " 6 ", "-2 ", "-4 "}));
    // The y numbers have no such stop.
    const View high{30, 193, 180, 386, 386};
    // Upwards from 180, " 6 " falls at position 0 and is kept.
    EXPECT_EQ(Texts(YNumbers(high, 1)).count(" 6 "), 1);
}

TEST(GridNumbers, PiScale)
{
    // The labels come as 0, the positive multiples, then the negative ones; "pi" sits 3 pixels
    // left of its point and "-pi" 9 pixels left.
    const std::vector<Label> at30 = PiLabels(kCentred);
    EXPECT_EQ(Texts(at30), QStringList({"0", "pi", "2pi", "-pi", "-2pi"}));
    EXPECT_EQ(at30[0].x, 196);
    EXPECT_NEAR(at30[1].x, 193 + kPi * 30 - 3, 1e-9);
    EXPECT_NEAR(at30[3].x, 193 - kPi * 30 - 9, 1e-9);
    // Below a step of 10 every second multiple.
    EXPECT_EQ(Texts(PiLabels({9, 193, 193, 386, 386})).mid(0, 3), QStringList({"0", "2pi", "4pi"}));
    EXPECT_EQ(Texts(PiLabels({10, 193, 193, 386, 386})).mid(0, 3), QStringList({"0", "pi", "2pi"}));
    // From a step of 50 the odd halves come too.
    EXPECT_EQ(Texts(PiLabels({50, 193, 193, 386, 386})), QStringList({"0", "pi", "-pi", "pi/2", "-pi/2"}));
    // With the origin at 10, pi/2 falls near 88 and 3pi/2 near 246, while 5pi/2 near 403 is past
    // the width of 386.
    EXPECT_EQ(Texts(PiLabels({50, 10, 193, 386, 386})).filter("/2"), QStringList({"pi/2", "3pi/2"}));
    EXPECT_TRUE(Texts(PiLabels({49, 193, 193, 386, 386})).filter("/2").isEmpty());
}

TEST(GridNumbers, OddNumbers)
{
    EXPECT_TRUE(modMSGridRoutines::IsOddNumber(3));
    EXPECT_FALSE(modMSGridRoutines::IsOddNumber(4));
    EXPECT_FALSE(modMSGridRoutines::IsOddNumber(0));
    EXPECT_TRUE(modMSGridRoutines::IsOddNumber(-3));
}

// ---- zoom display and moves ------------------------------------------------------------

TEST(ZoomDisplay, TextsOfEachLevel)
{
    // The flag picks between the texts with "&" marks and the plain ones; the checked item gets ">
    // " and its step in brackets, with 50 checking item 0, 15 item 1, 30 item 2 and a custom step
    // item 4.
    const struct {
        ViewRules::ZoomDisplay display;
        int checked;
        const char *item1, *item2, *item3, *item5;
    } cases[] = {
        {ViewRules::FixedZoomDisplay(50, true), 0, "> Zoom&In (50)", "Zoom&Out", "&Default", "&Custom..."},
        {ViewRules::FixedZoomDisplay(15, true), 1, "Zoom&In", "> Zoom&Out (15)", "&Default", "&Custom..."},
        {ViewRules::FixedZoomDisplay(30, true), 2, "Zoom&In", "Zoom&Out", "> &Default (30)", "&Custom..."},
        {ViewRules::FixedZoomDisplay(15, false), 1, "Zoomin", "> Zoomout (15)", "Default", "Custom..."},
        {ViewRules::FixedZoomDisplay(30, false), 2, "Zoomin", "Zoomout", "> Default (30)", "Custom..."},
        {ViewRules::CustomZoomDisplay(12.5, true), 4, "Zoom&In", "Zoom&Out", "&Default", "> &Custom (12.5)"},
        {ViewRules::CustomZoomDisplay(8, false), 4, "Zoomin", "Zoomout", "Default", "> Custom (8)"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.display.checkedItem, c.checked) << c.item5;
        EXPECT_EQ(c.display.item1, c.item1);
        EXPECT_EQ(c.display.item2, c.item2);
        EXPECT_EQ(c.display.item3, c.item3);
        EXPECT_EQ(c.display.item5, c.item5);
    }
}

TEST(ViewRules, CustomZoomRangeMovesAndLineWidth)
{
    // Custom steps run from 5 to 200, both ends included.
    EXPECT_TRUE(ViewRules::IsCustomZoomStep(5));
    EXPECT_TRUE(ViewRules::IsCustomZoomStep(200));
    EXPECT_FALSE(ViewRules::IsCustomZoomStep(4.9));
    EXPECT_FALSE(ViewRules::IsCustomZoomStep(200.01));
    // 0.25 comes out as 0.2 and 0.75 as 0.8.
    EXPECT_EQ(ViewRules::MoveAmount(0.25, 1), 0.2);
    EXPECT_EQ(ViewRules::MoveAmount(0.75, 1), 0.8);
    EXPECT_EQ(ViewRules::MoveAmount(1, 2), 2);
    // Worked case: (253−193)/30 gives 2; for y the sign turns, so (193−163)/30 gives 1; and
    // (253−193)/50 gives 1.2.
    EXPECT_EQ(ViewRules::MoveOffsetX(253, 386, 30), 2);
    EXPECT_EQ(ViewRules::MoveOffsetY(163, 386, 30), 1);
    EXPECT_EQ(ViewRules::MoveOffsetX(253, 386, 50), 1.2);
    // Widths from 1 to 20 are accepted, including fractions and surrounding spaces; anything below
    // 1, above 20, with trailing text or overflowing is refused.
    for (const char *accepted : {"1", "1.6", "20", " 3 "})
        EXPECT_TRUE(ViewRules::IsLineWidthAnswer(accepted)) << accepted;
    for (const char *refused : {"0", "0.5", "-2", "20.5", "abc", "", "2x", "1E400"})
        EXPECT_FALSE(ViewRules::IsLineWidthAnswer(refused)) << refused;
}
