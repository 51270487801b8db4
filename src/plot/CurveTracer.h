#pragma once
// The sampling loop of every plot: one sample per pixel column of the
// drawing area, joined into one polyline by a small pen state machine.
//
// The parameter K runs over the area's width in world units, from -X0/s to
// (W - X0)/s in steps of 1/s (fixed when the loop starts); each sample uses K
// cut down to a multiple of 0.001. A sample is kept when its y value is a
// number of magnitude 100 at most (0 included) and its x value is a number;
// otherwise it is skipped and the segment after it is drawn invisibly, so
// that neither a pole, nor a stretch beyond +-100, nor a gap of undefined
// values or failed evaluations is bridged by a line. While the curve is above
// or below the area the pen follows it without drawing, so the segments that
// leave and re-enter the area are drawn and nothing between them.
//
// The tracer knows neither widgets nor the evaluator: the caller gives it a
// canvas (the drawing area and the window's services) and the functions.

#include <optional>

namespace plot {

class FunctionPipeline;

// Where the curve is drawn, in pixels of the drawing area.
class PlotCanvas {
public:
    virtual ~PlotCanvas() = default;
    // Width W and height H of the area.
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // Grid step s (pixels per world unit) and the origin's pixel (X0, Y0); read
    // at every sample, so a zoom or move during the plot applies from the next one.
    virtual double GridStep() const = 0;
    virtual double OriginX() const = 0;
    virtual double OriginY() const = 0;
    // The pen: put at a point, or a line drawn from where it stands in the
    // current style. An invisible segment draws nothing, yet the pen moves.
    virtual void MoveTo(double px, double py) = 0;
    virtual void DrawTo(double px, double py) = 0;
    virtual void SetSegmentInvisible(bool invisible) = 0;
    // Before the pen steps to a kept sample (the pen width may be renewed).
    virtual void BeforeKeptSample() {}
    // After the pen, down, has drawn on to a point inside the area (never the
    // first point of a visible piece): the hatchings draw their column here.
    virtual void Reached(double px, double py)
    {
        (void)px;
        (void)py;
    }
    // After a sample that found the pen down: the share of the range done;
    // the canvas may show it and let window events through.
    virtual void Progress(int percent) = 0;
    // After every sample, drawn or not: the canvas may let window events
    // through (a sample can cost many values, of a slope for instance).
    virtual void AfterSample() {}
    // Checked after every sample: true ends the loop.
    virtual bool StopRequested() const = 0;
};

// The values of one sample; nullopt stands for a failed evaluation.
class PlotFunctions {
public:
    virtual ~PlotFunctions() = default;
    // y at the parameter t.
    virtual std::optional<double> Y(double t) = 0;
    // x at the parameter t, given y cut down to a multiple of 0.001.
    virtual std::optional<double> X(double t, double yCut) = 0;
    // The value whose row the point takes, known only for kept samples
    // (the derivative graph maps f'(x) where the plot maps y).
    virtual std::optional<double> Row(double x, double y)
    {
        (void)x;
        return y;
    }
};

// The values of a window's prepared texts: y from F, x from F2.
class PipelineValues : public PlotFunctions {
public:
    explicit PipelineValues(FunctionPipeline &pipeline) : pipeline_(pipeline) {}
    std::optional<double> Y(double t) override;
    std::optional<double> X(double t, double yCut) override;

private:
    FunctionPipeline &pipeline_;
};

// Largest magnitude of a value that is drawn.
constexpr double kPlotLimit = 100;

struct TraceResult {
    bool anyKept = false; // a sample was kept
    double firstPx = 0;   // pixel column of the first and the last kept sample
    double lastPx = 0;
    bool stopped = false; // ended by a stop request
};

// K cut down to a multiple of 0.001 (toward minus infinity).
double SampleParameter(double k);

// Runs the loop over the whole width of the area.
TraceResult TraceCurve(PlotCanvas &canvas, PlotFunctions &functions);

} // namespace plot
