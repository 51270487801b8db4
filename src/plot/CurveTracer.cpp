#include "CurveTracer.h"

#include "FunctionText.h"

#include <cmath>

namespace plot {

namespace {

bool IsNumber(const std::optional<double> &v)
{
    return v && std::isfinite(*v);
}

// The pen state of one plot.
class Pen {
public:
    explicit Pen(PlotCanvas &canvas) : canvas_(canvas) {}

    // Steps to a kept point; true when the pen is down afterwards (a sample
    // that shows progress).
    bool StepTo(double px, double py)
    {
        // Only the vertical position decides: points left or right of the
        // area are drawn to, and the area clips them.
        const float row = static_cast<float>(py);
        const bool inside = row > 0 && row < static_cast<float>(canvas_.Height());
        if (lifted_) {
            if (inside) {
                if (noPointYet_)
                    canvas_.MoveTo(px, py);
                else
                    canvas_.DrawTo(px, py); // re-entering the area
                lifted_ = false;
            } else {
                canvas_.MoveTo(px, py);
            }
            noPointYet_ = false;
            return false;
        }
        canvas_.DrawTo(px, py);
        if (inside) {
            canvas_.Reached(px, py);
        } else {
            // The curve leaves the area: the pen follows it without drawing.
            canvas_.MoveTo(px, py);
            lifted_ = true;
        }
        return true;
    }

private:
    PlotCanvas &canvas_;
    bool lifted_ = true;
    bool noPointYet_ = true;
};

int Percent(const PlotCanvas &canvas, double k)
{
    const double width = canvas.Width();
    if (!(width > 0))
        return 0;
    return static_cast<int>(std::floor((k * canvas.GridStep() + canvas.OriginX()) * 100 / width));
}

} // namespace

std::optional<double> PipelineValues::Y(double t)
{
    return pipeline_.TryF(t);
}

std::optional<double> PipelineValues::X(double t, double yCut)
{
    return pipeline_.TryF2(t, yCut);
}

double SampleParameter(double k)
{
    return std::floor(k * 1000) / 1000;
}

TraceResult TraceCurve(PlotCanvas &canvas, PlotFunctions &functions)
{
    TraceResult result;
    const double step = canvas.GridStep();
    if (!(step > 0) || !std::isfinite(step))
        return result;
    const double first = -canvas.OriginX() / step;
    const double last = (canvas.Width() - canvas.OriginX()) / step;
    const double increment = 1 / step;
    Pen pen(canvas);

    for (double k = first; k <= last; k += increment) {
        const double t = SampleParameter(k);
        // Set unless the sample is kept within the limit: the next segment is then invisible.
        bool breakAfter = true;
        const std::optional<double> y = functions.Y(t);
        if (IsNumber(y) && std::fabs(*y) <= kPlotLimit) {
            const std::optional<double> x = functions.X(t, std::floor(*y * 1000) / 1000);
            const std::optional<double> row = IsNumber(x) ? functions.Row(*x, *y) : std::nullopt;
            if (IsNumber(row)) {
                const double s = canvas.GridStep();
                const double px = *x * s + canvas.OriginX();
                const double py = -*row * s + canvas.OriginY();
                if (std::isfinite(px) && std::isfinite(py)) {
                    if (!result.anyKept)
                        result.firstPx = px;
                    result.anyKept = true;
                    result.lastPx = px;
                    canvas.BeforeKeptSample();
                    if (pen.StepTo(px, py))
                        canvas.Progress(Percent(canvas, k));
                    // A mapped value beyond the limit (a steep derivative) is
                    // drawn to, but not joined to the next point.
                    breakAfter = std::fabs(*row) > kPlotLimit;
                }
            }
        }
        canvas.SetSegmentInvisible(breakAfter);
        canvas.AfterSample();
        if (canvas.StopRequested()) {
            result.stopped = true;
            break;
        }
    }
    return result;
}

} // namespace plot
