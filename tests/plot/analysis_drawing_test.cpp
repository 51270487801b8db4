// The analysis drawings' arithmetic: hatched columns, tangent and normal
// texts, critical-point candidates, and the hook through which the sampling
// loop lets a hatching draw its columns.

#include "plot/AnalysisDrawing.h"
#include "plot/CurveTracer.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace plot;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(HatchColumns, LimitsInReverseOrderCoverNoColumn)
{
    const HatchSpan forward = HatchColumns(0, 2, 300, 30);
    EXPECT_DOUBLE_EQ(forward.fromPx, 300);
    EXPECT_DOUBLE_EQ(forward.toPx, 360);
    const HatchSpan backward = HatchColumns(2, 0, 300, 30);
    for (double px : {299.0, 300.0, 330.0, 360.0, 361.0})
        EXPECT_FALSE(backward.Contains(px)) << px;
}

TEST(HatchColumns, ContainsTheColumnsBetweenTheLimitsOnly)
{
    const struct {
        double a, b, px;
        bool inside;
    } cases[] = {
        {0, 2, 300, true},          {0, 2, 360, true},     {0, 2, 330, true},
        {0, 2, 299, false},         {0, 2, 361, false},    {2, 0, 299.5, false},
        {1, 1, 330, true},          {1, 1, 331, false},    {1, 1, 329, false}, // equal limits: one column
        {-1e300, 1e300, 5, true},   {-kInf, kInf, 0, true}, // far outside the area
        {0, 2, 360 + 1e-10, true},  // the sampled x's rounding noise
    };
    for (const auto &c : cases)
        EXPECT_EQ(HatchColumns(c.a, c.b, 300, 30).Contains(c.px), c.inside) << c.a << ".." << c.b << " at " << c.px;
}

TEST(TangentLine, TextsOfTheLineThroughThePoint)
{
    const struct {
        double x0, y0, m;
        const char *text;
        double slope;
    } cases[] = {
        {1, 1, 2, "2*x-1", 2},          // x^2 at 1
        {1, 4, 2, "2*x + 2", 2},        // x^2+3 at 1
        {0, 0, 0, "0*x + 0", 0},        // x^2 at 0
        {1, 2.003, 0.003, "0*x + 2.003", 0}, // a slope written as 0 keeps the point on the line
        {-2, 4, -4, "-4*x-4", -4},      // x^2 at -2
        {0.25, 0.0625, 0.5, "0.5*x-0.0625", 0.5},
    };
    for (const auto &c : cases) {
        const LineThroughPoint line = TangentLine(c.x0, c.y0, c.m);
        EXPECT_EQ(line.yText.toStdString(), c.text);
        EXPECT_DOUBLE_EQ(line.slope, c.slope);
        EXPECT_TRUE(line.defined);
        EXPECT_FALSE(line.xText);
    }
}

TEST(TangentLine, PassesThroughItsPointWhateverTheSlope)
{
    for (double x0 : {-3.7, -1.0, 0.0, 0.5, 2.25, 10.0})
        for (double m : {-5.5, -0.004, 0.0, 0.003, 0.01, 1.0, 7.25}) {
            const double y0 = 1.5;
            const LineThroughPoint line = TangentLine(x0, y0, m);
            // y = slope * x + b, b read back from the text.
            const QString text = line.yText;
            const int at = text.indexOf(QStringLiteral("*x"));
            const double slope = text.left(at).toDouble();
            QString rest = text.mid(at + 2).remove(u' ');
            const double b = rest.toDouble();
            EXPECT_DOUBLE_EQ(slope, line.slope);
            EXPECT_NEAR(slope * x0 + b, y0, 1e-6) << text.toStdString();
        }
}

TEST(TangentLine, AnUndefinedValueOrSlopeGivesThePointSlopeTextAndNoLine)
{
    const LineThroughPoint undefinedSlope = TangentLine(0, 0, kNaN);
    EXPECT_FALSE(undefinedSlope.defined);
    EXPECT_EQ(undefinedSlope.yText, QStringLiteral("-1.#IND*(x-(0)) +(0)"));
    EXPECT_FALSE(TangentLine(0, kInf, 1).defined);
    EXPECT_FALSE(TangentLine(0, 1, -kInf).defined);
}

TEST(NormalLine, TextsOfTheNormal)
{
    const struct {
        double x0, y0, m;
        const char *text;
        const char *xText; // nullptr: not vertical
    } cases[] = {
        {1, 1, 2, "-0.5*x + 1.5", nullptr},     // x^2 at 1
        {1, -1, -2, "0.5*x - 1.5", nullptr},    // -x^2 at 1
        {0, 0, 0, "x", "0"},                     // x^2 at 0: vertical
        {2, 0.001, 0.0005, "x", "2"},            // nearly horizontal tangent
        {1, 2000, 2000, "-0.0005*x + 2000.0005", nullptr}, // nearly horizontal normal
    };
    for (const auto &c : cases) {
        const LineThroughPoint line = NormalLine(c.x0, c.y0, c.m);
        EXPECT_EQ(line.yText.toStdString(), c.text);
        EXPECT_TRUE(line.defined);
        ASSERT_EQ(line.xText.has_value(), c.xText != nullptr);
        if (c.xText) {
            EXPECT_EQ(line.xText->toStdString(), c.xText);
        }
    }
    EXPECT_DOUBLE_EQ(NormalLine(1, 1, 2).slope, -0.5);
    EXPECT_TRUE(std::isinf(NormalLine(0, 0, 0).slope)); // a vertical line's slope
}

TEST(NormalLine, AnUndefinedValueGivesThePointSlopeTextAndNoLine)
{
    const LineThroughPoint line = NormalLine(1, kNaN, 2);
    EXPECT_FALSE(line.defined);
    EXPECT_EQ(line.yText, QStringLiteral("-0.5*x-(-0.5*1-(-1.#IND))"));
    EXPECT_FALSE(NormalLine(0, 0, kNaN).defined);
}

TEST(CriticalPointCandidate, ListsSmallSlopesWithinTheRange)
{
    const struct {
        double x, slope, lo, hi;
        int decimals;
        const char *text; // nullptr: not listed
        bool nonNegative, nonPositive;
    } cases[] = {
        {0.0333, 0.0666, -5, 5, 2, "0.03", true, false},
        {-0.0333, -0.0666, -5, 5, 2, "-0.03", false, true},
        {0.001, 0.3, -5, 5, 2, "0", true, true},      // rounds to 0: both lists
        {1, 0.34, -5, 5, 2, "1", true, false},        // rounds to 0.3 at one decimal
        {1, 0.35, -5, 5, 2, nullptr, false, false},   // rounds to 0.4 (half to even)
        {1, -0.4, -5, 5, 2, nullptr, false, false},
        {6, 0, -5, 5, 2, nullptr, false, false},      // outside the range
        {0, 0, 0, 0, 2, "0", true, true},             // an empty range reads 0..0
        {1, kNaN, -5, 5, 2, nullptr, false, false},   // no slope
        {1.23456, 0, -5, 5, 40, "1.23456", true, false}, // decimals bounded
        {1.6, 0, -5, 5, -3, "2", true, false},
    };
    for (const auto &c : cases) {
        const auto candidate = CriticalPointCandidate(c.x, c.slope, c.lo, c.hi, c.decimals);
        ASSERT_EQ(candidate.has_value(), c.text != nullptr) << c.x << " slope " << c.slope;
        if (!candidate)
            continue;
        EXPECT_EQ(candidate->text.toStdString(), c.text);
        EXPECT_EQ(candidate->nonNegative, c.nonNegative);
        EXPECT_EQ(candidate->nonPositive, c.nonPositive);
    }
}

namespace {

// A 20-pixel area, 1 pixel per unit, the origin in the middle; records the
// points the pen reached while down inside the area.
class ReachCanvas : public PlotCanvas {
public:
    std::vector<std::string> reached;
    double Width() const override { return 20; }
    double Height() const override { return 20; }
    double GridStep() const override { return 1; }
    double OriginX() const override { return 10; }
    double OriginY() const override { return 10; }
    void MoveTo(double, double) override {}
    void DrawTo(double, double) override {}
    void SetSegmentInvisible(bool) override {}
    void Reached(double px, double py) override
    {
        reached.push_back(std::to_string(std::lround(px)) + ',' + std::to_string(std::lround(py)));
    }
    void Progress(int) override {}
    bool StopRequested() const override { return false; }
};

class Values : public PlotFunctions {
public:
    std::function<std::optional<double>(double)> y;
    std::optional<double> Y(double t) override { return y(t); }
    std::optional<double> X(double t, double) override { return t; }
};

} // namespace

TEST(CurveTracerReach, NeitherTheFirstPointOfAPieceNorAPointOutsideIsReached)
{
    ReachCanvas canvas;
    Values f;
    // Defined on [-2, 2] except an undefined stretch at 0, and far above the area at 5.
    f.y = [](double t) -> std::optional<double> {
        if (t == 5)
            return 50.0;
        if (t == 0 || std::fabs(t) > 2)
            return kNaN;
        return 1.0;
    };
    TraceCurve(canvas, f);
    // -2 starts the piece; -1, 1 and 2 are reached (the undefined 0 only
    // makes the segment to 1 invisible); 5 lies above the area.
    const std::vector<std::string> expected{"9,9", "11,9", "12,9"};
    EXPECT_EQ(canvas.reached, expected);
}
