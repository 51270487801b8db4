// The sampling loop's pen: which samples are kept, which segments are
// drawn, moved over or drawn invisibly, when progress is reported and when
// the loop stops.

#include "plot/CurveTracer.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace plot;

namespace {

// A 20-pixel area, 1 pixel per unit, the origin in the middle: K runs from
// -10 to 10, one sample per whole number. The canvas writes what the pen does.
class RecordingCanvas : public PlotCanvas {
public:
    double width = 20, height = 20, step = 1, x0 = 10, y0 = 10;
    std::vector<std::string> steps; // "move x,y", "draw x,y" or "hide x,y" (an invisible segment)
    std::vector<int> progress;
    std::function<bool(int)> stopAfter = [](int) { return false; };
    int samples = 0;

    double Width() const override { return width; }
    double Height() const override { return height; }
    double GridStep() const override { return step; }
    double OriginX() const override { return x0; }
    double OriginY() const override { return y0; }
    void MoveTo(double px, double py) override { record("move", px, py); }
    void DrawTo(double px, double py) override { record(invisible_ ? "hide" : "draw", px, py); }
    void SetSegmentInvisible(bool invisible) override
    {
        invisible_ = invisible;
        ++samples;
    }
    void Progress(int percent) override { progress.push_back(percent); }
    bool StopRequested() const override { return stopAfter(samples); }

private:
    void record(const char *what, double px, double py)
    {
        steps.push_back(std::string(what) + ' ' + std::to_string(std::lround(px)) + ',' + std::to_string(std::lround(py)));
    }
    bool invisible_ = false;
};

// y from a function of t (nullopt: the evaluation failed); x = t unless given.
class Functions : public PlotFunctions {
public:
    std::function<std::optional<double>(double)> y;
    std::function<std::optional<double>(double)> x = [](double t) { return t; };
    std::optional<double> Y(double t) override { return y(t); }
    std::optional<double> X(double t, double) override { return x(t); }
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> Trace(RecordingCanvas &canvas, Functions &f)
{
    TraceCurve(canvas, f);
    return canvas.steps;
}

} // namespace

TEST(CurveTracer, SampleParameterCutsDownToThousandths)
{
    EXPECT_DOUBLE_EQ(SampleParameter(-0.0333), -0.034);
    EXPECT_DOUBLE_EQ(SampleParameter(0.0339), 0.033);
    EXPECT_DOUBLE_EQ(SampleParameter(2), 2);
}

TEST(CurveTracer, OneSamplePerColumnJoinedIntoALineThroughZero)
{
    RecordingCanvas canvas;
    Functions f;
    f.y = [](double t) { return t / 2; }; // 0 at t = 0 is drawn like any value
    const std::vector<std::string> steps = Trace(canvas, f);
    ASSERT_EQ(steps.size(), 21u);
    EXPECT_EQ(steps[0], "move 0,15");
    EXPECT_EQ(steps[10], "draw 10,10");
    EXPECT_EQ(steps[20], "draw 20,5");
    EXPECT_EQ(canvas.samples, 21);
    // Progress after every sample drawn with the pen down, by the share of the width.
    ASSERT_EQ(canvas.progress.size(), 20u);
    EXPECT_EQ(canvas.progress.front(), 5);
    EXPECT_EQ(canvas.progress.back(), 100);
}

TEST(CurveTracer, TheCurveLeavesAndReentersTheAreaWithoutALineOutside)
{
    RecordingCanvas canvas;
    Functions f;
    f.y = [](double t) { return std::fabs(t) >= 5 ? 20.0 : 1.0; }; // above the area beyond |t| = 5
    const std::vector<std::string> steps = Trace(canvas, f);
    // Outside at first: the pen follows without drawing; the first point inside
    // is joined to the last one outside.
    EXPECT_EQ(steps[0], "move 0,-10");
    EXPECT_EQ(steps[5], "move 5,-10");
    EXPECT_EQ(steps[6], "draw 6,9");
    // Leaving: the segment out is drawn, then the pen follows the curve outside.
    EXPECT_EQ(steps[14], "draw 14,9");
    EXPECT_EQ(steps[15], "draw 15,-10");
    EXPECT_EQ(steps[16], "move 15,-10");
    EXPECT_EQ(steps[17], "move 16,-10");
    // No progress while the pen is up.
    EXPECT_EQ(canvas.progress.size(), 9u);
}

TEST(CurveTracer, UndefinedFailedAndOutOfRangeSamplesBreakTheLine)
{
    const struct {
        const char *name;
        std::optional<double> gap; // the value of the samples at t = -1, 0, 1
    } cases[] = {
        {"undefined", kNaN},
        {"infinite", std::numeric_limits<double>::infinity()},
        {"failed", std::nullopt},
        {"beyond 100", 100.5},
    };
    for (const auto &c : cases) {
        RecordingCanvas canvas;
        canvas.height = 1000; // room for everything
        Functions f;
        f.y = [&](double t) { return std::fabs(t) <= 1 ? c.gap : std::optional<double>(2.0); };
        const std::vector<std::string> steps = Trace(canvas, f);
        ASSERT_EQ(steps.size(), 18u) << c.name;
        EXPECT_EQ(steps[8], "draw 8,8") << c.name;
        // The first sample after the gap is reached by an invisible segment.
        EXPECT_EQ(steps[9], "hide 12,8") << c.name;
        EXPECT_EQ(steps[10], "draw 13,8") << c.name;
    }
}

TEST(CurveTracer, AValueOfExactlyTheLimitIsDrawn)
{
    RecordingCanvas canvas;
    canvas.height = 1000;
    Functions f;
    f.y = [](double t) { return t == 0 ? -100.0 : 1.0; };
    const std::vector<std::string> steps = Trace(canvas, f);
    ASSERT_EQ(steps.size(), 21u);
    EXPECT_EQ(steps[10], "draw 10,110");
    EXPECT_EQ(steps[11], "draw 11,9");
}

TEST(CurveTracer, APointWhoseXFailsIsSkippedNotPutOnTheAxis)
{
    RecordingCanvas canvas;
    Functions f;
    f.y = [](double) { return 3.0; };
    f.x = [](double t) { return t < 0 ? std::nullopt : std::optional<double>(t * 2); };
    const std::vector<std::string> steps = Trace(canvas, f);
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps[0], "move 10,7");
    EXPECT_EQ(steps[1], "draw 12,7");
}

TEST(CurveTracer, TheMappedRowOfTheDerivativeGraph)
{
    // The row comes from another value; a value beyond the limit is drawn
    // to and the next segment is invisible; a failure leaves a gap.
    class Slopes : public Functions {
    public:
        std::optional<double> Row(double x, double) override
        {
            if (x == 0)
                return std::nullopt;
            return x == 3 ? 150.0 : 1.0;
        }
    } f;
    f.y = [](double) { return 5.0; };
    RecordingCanvas canvas;
    canvas.height = 1000;
    canvas.y0 = 500;
    const std::vector<std::string> steps = Trace(canvas, f);
    ASSERT_EQ(steps.size(), 20u);
    EXPECT_EQ(steps[9], "draw 9,499");
    EXPECT_EQ(steps[10], "hide 11,499");
    EXPECT_EQ(steps[12], "draw 13,350");
    EXPECT_EQ(steps[13], "hide 14,499");
}

TEST(CurveTracer, StopsAfterTheSampleThatFindsTheRequest)
{
    RecordingCanvas canvas;
    canvas.stopAfter = [](int samples) { return samples >= 5; };
    Functions f;
    f.y = [](double) { return 1.0; };
    const TraceResult result = TraceCurve(canvas, f);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(canvas.steps.size(), 5u);
    EXPECT_DOUBLE_EQ(result.firstPx, 0);
    EXPECT_DOUBLE_EQ(result.lastPx, 4);
}

TEST(CurveTracer, NothingKeptNothingDrawn)
{
    RecordingCanvas canvas;
    Functions f;
    f.y = [](double) { return kNaN; };
    const TraceResult result = TraceCurve(canvas, f);
    EXPECT_FALSE(result.anyKept);
    EXPECT_TRUE(canvas.steps.empty());
    EXPECT_EQ(canvas.samples, 21);
    // A scale that is not a positive number draws nothing at all.
    canvas.step = 0;
    canvas.samples = 0;
    f.y = [](double) { return 1.0; };
    EXPECT_FALSE(TraceCurve(canvas, f).anyKept);
    EXPECT_EQ(canvas.samples, 0);
}
