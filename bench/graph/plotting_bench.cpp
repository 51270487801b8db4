// How long the user waits for a graph window to draw: sin(x) across a
// 600-pixel area (the whole plot with its recording, and the sampling and
// drawing alone), and the redraw of five functions after a zoom. Each
// measurement ends with the drawing area painted. Run offscreen; the
// history log goes to a temporary folder.

#include "evaluation/TobraneEvaluator.h"
#include "graph/frmFunc.h"
#include "platform/paths.h"
#include "platform/picturebox.h"
#include "plot/CurveTracer.h"
#include "plot/FunctionText.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

constexpr int kAreaSide = 600;

// A graph window with a 600 by 600 drawing area, the origin in its middle,
// 30 pixels a unit (K from -10 to 10).
std::unique_ptr<frmFunc> SquareWindow()
{
    auto w = std::make_unique<frmFunc>();
    w->pDraw->setFixedSize(kAreaSide, kAreaSide);
    w->show();
    w->mnuCenter();
    return w;
}

void Type(frmFunc &w, int kind, const char *y, const char *x = "K")
{
    w.optFunk(kind);
    w.txtY->setEditText(QString::fromLatin1(y));
    w.txtX->setEditText(QString::fromLatin1(x));
}

// What the user waits for to the end: the plot, its history entry, lists,
// value table, and the area painted. (The growing log is emptied between runs.)
void BM_DrawSin(benchmark::State &state)
{
    frmFunc::YieldIntervalMs = static_cast<int>(state.range(0));
    auto w = SquareWindow();
    for (auto _ : state) {
        Type(*w, frmFunc::Cartesian, "sin(x)");
        w->CrtajFJU();
        w->pDraw->repaint();
        state.PauseTiming();
        QFile::remove(QStringLiteral("%1/GraphLog.txt").arg(vb::DataFolder()));
        w->mnuCenter();
        state.ResumeTiming();
    }
    frmFunc::YieldIntervalMs = 5;
}
// 5: the program's rate of yielding; 0: after every sample drawn.
BENCHMARK(BM_DrawSin)->Arg(5)->Arg(0)->Unit(benchmark::kMillisecond);

// The sampling and drawing alone (a replot records only its recent entry).
void BM_ReplotSin(benchmark::State &state)
{
    auto w = SquareWindow();
    Type(*w, frmFunc::Cartesian, "sin(x)");
    for (auto _ : state) {
        w->CrtajFJUAuto();
        w->pDraw->repaint();
    }
}
BENCHMARK(BM_ReplotSin)->Unit(benchmark::kMillisecond);

// A zoom with five functions drawn: the area cleared, the grid drawn and
// the five replotted (two Cartesian, a parametric circle, two polar curves).
void BM_ZoomRedrawFive(benchmark::State &state)
{
    auto w = SquareWindow();
    const struct {
        int kind;
        const char *y, *x;
    } functions[] = {
        {frmFunc::Cartesian, "sin(x)", "K"},       {frmFunc::Cartesian, "x^3/10-x", "K"},
        {frmFunc::Parametric, "3*sin(k)", "3*cos(k)"}, {frmFunc::Polar, "4*sin(3*k)", "K"},
        {frmFunc::Polar, "1+cos(k)", "K"},
    };
    for (const auto &f : functions) {
        Type(*w, f.kind, f.y, f.x);
        f.kind == frmFunc::Polar ? w->CrtajPolar() : w->CrtajFJU();
    }
    bool zoomIn = true;
    for (auto _ : state) {
        zoomIn ? w->mnuzoomin() : w->mnuZoomDef();
        zoomIn = !zoomIn;
        w->RedrawFunc();
        w->pDraw->repaint();
    }
    state.counters["functions"] = w->KolkoFunkc;
}
BENCHMARK(BM_ZoomRedrawFive)->Unit(benchmark::kMillisecond);

// The sampling loop with its value requests, drawing into nothing.
void BM_TraceSinValuesOnly(benchmark::State &state)
{
    class NullCanvas : public plot::PlotCanvas {
    public:
        double Width() const override { return kAreaSide; }
        double Height() const override { return kAreaSide; }
        double GridStep() const override { return 30; }
        double OriginX() const override { return kAreaSide / 2.0; }
        double OriginY() const override { return kAreaSide / 2.0; }
        void MoveTo(double, double) override {}
        void DrawTo(double, double) override {}
        void SetSegmentInvisible(bool) override {}
        void Progress(int) override {}
        bool StopRequested() const override { return false; }
    } canvas;
    Tobrane::Evaluator evaluator;
    plot::FunctionPipeline pipeline(evaluator);
    pipeline.YText = QStringLiteral("SIN(K)");
    pipeline.XText = QStringLiteral("K");
    plot::PipelineValues values(pipeline);
    for (auto _ : state)
        benchmark::DoNotOptimize(plot::TraceCurve(canvas, values).lastPx);
}
BENCHMARK(BM_TraceSinValuesOnly)->Unit(benchmark::kMillisecond);

} // namespace
