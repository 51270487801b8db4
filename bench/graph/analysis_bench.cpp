// How long the user waits for the analysis drawings of a 600-pixel area:
// the integral of sin(x) from -pi to pi hatched with its curve, the average
// drawn over it, and a tangent line drawn as a new function.

#include "graph/frmFunc.h"
#include "platform/paths.h"
#include "platform/picturebox.h"

#include <QComboBox>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

std::unique_ptr<frmFunc> HatchingWindow()
{
    auto w = std::make_unique<frmFunc>();
    w->pDraw->setFixedSize(600, 600);
    w->show();
    w->mnuCenter();
    w->optFunk(frmFunc::Cartesian);
    w->txtY->setEditText(QStringLiteral("sin(x)"));
    w->IntegralFrom = -M_PI;
    w->IntegralTo = M_PI;
    w->IntegralShowsCurve = true;
    w->AverageText = QStringLiteral("0.5");
    return w;
}

// The integral drawing: area cleared, grid, curve and hatching, area painted.
void BM_IntegralHatching(benchmark::State &state)
{
    auto w = HatchingWindow();
    for (auto _ : state) {
        w->CrtajIntegralNovo();
        w->pDraw->repaint();
    }
}
BENCHMARK(BM_IntegralHatching)->Unit(benchmark::kMillisecond);

// The integral with the average over it, as the dialog's OK draws them.
void BM_IntegralAndAverage(benchmark::State &state)
{
    auto w = HatchingWindow();
    for (auto _ : state) {
        w->CrtajIntegralNovo();
        w->CrtajAverageNovo();
        w->pDraw->repaint();
    }
}
BENCHMARK(BM_IntegralAndAverage)->Unit(benchmark::kMillisecond);

// A tangent of x^2 at 1: value and slope requests, then the line plotted,
// logged and tabulated like any new function.
void BM_TangentLine(benchmark::State &state)
{
    auto w = HatchingWindow();
    for (auto _ : state) {
        w->txtY->setEditText(QStringLiteral("x^2"));
        w->Tngenta = true;
        w->TngentaX = QStringLiteral("1");
        w->fjaT = QStringLiteral("x^2");
        w->unesix();
        w->pDraw->repaint();
        state.PauseTiming();
        QFile::remove(QStringLiteral("%1/GraphLog.txt").arg(vb::DataFolder()));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TangentLine)->Unit(benchmark::kMillisecond);

} // namespace
