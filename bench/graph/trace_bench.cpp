// The right-button trace follows the mouse: its work for one mouse move
// (read-out text, the curve's value, the tangent segment, the area
// repainted) with five functions drawn, beside one plain repaint of the
// area. Run offscreen on a 600 by 600 drawing area.

#include "graph/frmFunc.h"
#include "platform/picturebox.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kSide = 600;

std::unique_ptr<frmFunc> WindowWithFiveFunctions()
{
    auto w = std::make_unique<frmFunc>();
    w->pDraw->setFixedSize(kSide, kSide);
    // The drawing pane shown, so that a repaint paints.
    w->resize(kSide + 60, kSide + 60);
    w->frkur->setGeometry(0, 0, kSide + 40, kSide + 40);
    w->frkur->show();
    w->show();
    QApplication::processEvents();
    w->mnuCenter();
    const struct {
        int kind;
        const char *y, *x;
    } functions[] = {
        {frmFunc::Parametric, "3*sin(k)", "3*cos(k)"}, {frmFunc::Polar, "4*sin(3*k)", "K"},
        {frmFunc::Polar, "1+cos(k)", "K"},              {frmFunc::Cartesian, "x^3/10-x", "K"},
        {frmFunc::Cartesian, "sin(x)", "K"},
    };
    for (const auto &f : functions) {
        w->optFunk(f.kind);
        w->txtY->setEditText(QString::fromLatin1(f.y));
        w->txtX->setEditText(QString::fromLatin1(f.x));
        f.kind == frmFunc::Polar ? w->CrtajPolar() : w->CrtajFJU();
    }
    return w;
}

// One move with the right button held over the current Cartesian function
// sin(x), sweeping across the area, then the area painted.
void BM_TraceMove(benchmark::State &state)
{
    auto w = WindowWithFiveFunctions();
    int x = 0;
    for (auto _ : state) {
        const QPointF at(x, kSide / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, w->pDraw->mapToGlobal(at), Qt::NoButton, Qt::RightButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w->pDraw, &move);
        w->pDraw->repaint();
        x = (x + 7) % kSide;
    }
    state.counters["functions"] = w->KolkoFunkc;
}
BENCHMARK(BM_TraceMove)->Unit(benchmark::kMicrosecond);

// The same move without a button: the position read-out alone.
void BM_ReadoutMove(benchmark::State &state)
{
    auto w = WindowWithFiveFunctions();
    int x = 0;
    for (auto _ : state) {
        const QPointF at(x, kSide / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, w->pDraw->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w->pDraw, &move);
        w->pDraw->repaint();
        x = (x + 7) % kSide;
    }
}
BENCHMARK(BM_ReadoutMove)->Unit(benchmark::kMicrosecond);

// One plain repaint of the area, for comparison.
void BM_PlainRepaint(benchmark::State &state)
{
    auto w = WindowWithFiveFunctions();
    for (auto _ : state)
        w->pDraw->repaint();
    state.counters["visible"] = w->pDraw->isVisible();
}
BENCHMARK(BM_PlainRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
