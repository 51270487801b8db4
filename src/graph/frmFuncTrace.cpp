// The mouse read-out over the drawing area and the right-button trace.
//
// The read-out shows the graph point under the mouse. With the right button
// held, once a function has been drawn, it traces the current function: the
// Cartesian value and a tangent segment at the mouse's x, the parametric
// point for k = the mouse's x, or the polar form of the mouse point. While a
// drawing runs it does nothing, so it never shares the evaluator with a plot.

#include "frmFunc.h"

#include "evaluation/TobraneEvaluator.h"
#include "graph/MouseReadout.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/vb.h"
#include "plot/FunctionText.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <cmath>

namespace {

// The prepared text with its variable K replaced by the bracketed value.
QString AtValue(const QString &prepared, double value)
{
    return plot::ReplaceAll(prepared, QStringLiteral("K"), u'(' + vb::CStr(value) + u')');
}

// A value of the component; raises when it is refused.
double Value(Tobrane::Evaluator &evaluator, const QString &prepared, double at)
{
    return plot::ValueRequest(evaluator, AtValue(prepared, at));
}

} // namespace

void frmFunc::pDraw_MouseMove(int button, int, double x, double y)
{
    if (DrawingBusy)
        return;
    try {
        MouseReadout(button, x, y);
    } catch (const vb::RuntimeError &) {
        LblChart->setText(MouseReadout::ErrorCaption(traceX1_));
    }
}

void frmFunc::MouseReadout(int button, double x, double y)
{
    namespace R = MouseReadout;
    const QString yText = plot::ProtectFunctionText(plot::CleanFunctionText(txtY->currentText()));
    const QString xText = plot::ProtectFunctionText(plot::CleanFunctionText(txtX->currentText()));
    const R::Point p = R::PointerPosition(x, y, OriginX, OriginY, GridStep);
    traceX1_ = p.x1;
    if (button != vb::vbRightButton || !FuncPlotted) {
        LblChart->setText(R::PositionCaption(p));
        return;
    }
    const double h = pDraw->ScaleHeight();
    const auto showCrosshair = [&] {
        Line2->Move(x, 0, x, h);
        Line2->SetVisible(true);
    };
    const int kind = functionKind();
    if (kind == Parametric) {
        const double yk = vb::Round(vb::Val(vb::CStr(Value(*Evaluator1, yText, p.x5))), 5);
        const double xk = vb::Round(vb::Val(vb::CStr(Value(*Evaluator1, xText, p.x5))), 5);
        if (!std::isfinite(yk) || !std::isfinite(xk))
            vb::Raise(vb::errInvalidCall);
        LblChart->setText(R::ParametricCaption(p, xk, yk));
        showCrosshair();
        return;
    }
    if (txtY->currentText().isEmpty())
        return;
    Pipeline->ReadoutText = yText;
    if (kind != Polar) {
        // The curve point and the slope between two samples either side of it.
        const double cx = (x - OriginX) / GridStep;
        const double xa = R::SampleArgument(cx - 0.001), xb = R::SampleArgument(cx + 0.001);
        const double cy = Pipeline->FMis(R::SampleArgument(cx));
        const double m = R::Slope(xa, Pipeline->FMis(xa), xb, Pipeline->FMis(xb));
        if (std::isfinite(cy) && std::isfinite(m)) {
            const R::Segment s = R::TangentSegment(cx, cy, m, GridStep, OriginX, OriginY);
            Line1->Move(s.x1, s.y1, s.x2, s.y2);
            Line1->SetVisible(true);
        } else {
            Line1->SetVisible(false);
        }
    }
    showCrosshair();
    if (kind == Polar) {
        const double angle = R::PolarAngle(p.x5, p.y5);
        Value(*Evaluator1, yText, angle);
        const double r = vb::Round(std::sqrt(p.x5 * p.x5 + p.y5 * p.y5), 5);
        LblChart->setText(R::PolarCaption(p, r, angle));
        return;
    }
    const std::optional<double> shown = R::ShownValue(Value(*Evaluator1, yText, p.x5));
    if (!shown)
        vb::Raise(vb::errInvalidCall);
    LblChart->setText(R::CartesianCaption(p, *shown));
}
