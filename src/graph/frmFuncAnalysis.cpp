// The graph window's analysis drawings: the integral and average hatching,
// the tangent and normal of a Cartesian function, the plot of the negative
// region and the critical-point pass.
//
// They all run the plots' sampling loop (plot::TraceCurve) on a canvas that
// knows what each of them draws: the hatchings draw a column from the curve
// to the x axis where the pen, down, reaches a point inside the area, so a
// gap of undefined values is never bridged and the first point of a visible
// piece gets no column; the next segment starts from the column's foot. While a loop runs the window is busy (a second
// drawing of the window returns at once) and lets window events through as a
// plot does; Esc, a click on the progress label or closing the window stop
// it, and a closed window is deleted only after the loop has returned.

#include "frmFunc.h"

#include "evaluation/TobraneEvaluator.h"
#include "graph/GraphSettings.h"
#include "platform/dialogs.h"
#include "platform/longstep.h"
#include "platform/picturebox.h"
#include "platform/vb.h"
#include "plot/CurveTracer.h"
#include "plot/FunctionText.h"
#include "shell/TryStep.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>
#include <cmath>

namespace {

const QString kStartCaption = QStringLiteral("Done...    0 %");

} // namespace

// ---- the drawing area as the analysis loops see it ---------------------------------------------

class frmFunc::AnalysisCanvas : public plot::PlotCanvas {
public:
    enum class Kind {
        Integral, // the curve (or only its columns) in the graph colour, columns solid
        Average,  // an invisible curve, columns dotted in AvBoja
        Negative, // only where the curve is below the axis, filled to it
        Silent,   // nothing drawn: the critical-point pass
    };

    AnalysisCanvas(frmFunc &w, Kind kind, plot::HatchSpan span = {})
        : w_(w), box_(*w.pDraw), kind_(kind), span_(span)
    {
        sinceYield_.start();
    }

    // Where the critical-point pass shows its progress and reads its stop request.
    plot::CriticalPointList *analysis = nullptr;

    double Width() const override { return box_.ScaleWidth(); }
    double Height() const override { return box_.ScaleHeight(); }
    double GridStep() const override { return w_.GridStep; }
    double OriginX() const override { return w_.OriginX; }
    double OriginY() const override { return w_.OriginY; }

    void MoveTo(double px, double py) override
    {
        box_.SetCurrentX(px);
        box_.SetCurrentY(py);
    }

    void DrawTo(double px, double py) override
    {
        if (kind_ == Kind::Silent)
            return MoveTo(px, py);
        bool visible = !invisible_;
        if (kind_ == Kind::Integral)
            visible = visible && w_.IntegralShowsCurve;
        else if (kind_ == Kind::Average)
            visible = false;
        else if (kind_ == Kind::Negative)
            visible = visible && py > w_.OriginY; // below the axis: a negative value
        Pen(visible ? vb::vbSolid : vb::vbInvisible);
        box_.LineTo(px, py, w_.Graph_Clr);
    }

    void SetSegmentInvisible(bool invisible) override { invisible_ = invisible; }

    // The column from the curve's point to the x axis; the pen stays on the
    // axis, so the next segment rises from there and the axis under the
    // columns takes the curve's colour.
    void Reached(double px, double py) override
    {
        const double axis = w_.OriginY;
        switch (kind_) {
        case Kind::Integral:
            if (!span_.Contains(px))
                return;
            Column(px, axis, vb::vbSolid, w_.Graph_Clr);
            break;
        case Kind::Average:
            if (!span_.Contains(px))
                return;
            Column(px, axis, vb::vbDot, w_.AvBoja);
            break;
        case Kind::Negative:
            if (py > axis)
                Column(px, axis, vb::vbSolid, w_.Graph_Clr);
            break;
        case Kind::Silent: break;
        }
    }

    void Progress(int percent) override
    {
        if (sinceYield_.elapsed() < YieldIntervalMs)
            return;
        if (analysis)
            TryStep([&] { analysis->SetProgress(percent); });
        else
            w_.lblPerCent->setText(QStringLiteral("Done...   ") + vb::Str(percent) + u'%');
        AfterSample();
    }

    void AfterSample() override
    {
        if (sinceYield_.elapsed() < YieldIntervalMs)
            return;
        QCoreApplication::processEvents();
        sinceYield_.restart();
    }

    bool StopRequested() const override
    {
        if (w_.unloaded_)
            return true;
        if (analysis)
            return analysis->StopRequested();
        return w_.StopCrtanje;
    }

private:
    void Pen(int style)
    {
        if (style != style_) {
            box_.SetDrawStyle(style);
            style_ = style;
        }
    }

    void Column(double px, double axis, int style, std::uint32_t colour)
    {
        Pen(style);
        box_.LineTo(px, axis, colour);
    }

    frmFunc &w_;
    vb::PictureBox &box_;
    Kind kind_;
    plot::HatchSpan span_;
    bool invisible_ = false;
    int style_ = -1;
    QElapsedTimer sinceYield_;
};

namespace {

// The critical-point pass: a kept sample within the range has its slope
// requested and its x listed when the slope is about 0. The point itself
// takes its row as in a plot.
class CriticalSamples : public plot::PipelineValues {
public:
    CriticalSamples(plot::FunctionPipeline &pipeline, Tobrane::Evaluator &evaluator, const QString &slopeText,
                    plot::CriticalPointList &analysis)
        : PipelineValues(pipeline), evaluator_(evaluator), slopeText_(slopeText), analysis_(analysis)
    {
    }

    std::optional<double> Row(double x, double y) override
    {
        TryStep([&] { Consider(x); });
        return y;
    }

private:
    void Consider(double x)
    {
        const double lo = analysis_.RangeMin();
        const double hi = analysis_.RangeMax();
        if (!(lo <= x && x <= hi))
            return;
        double slope = 0;
        try {
            slope = plot::DerivativeRequest(evaluator_, x, slopeText_);
        } catch (const vb::RuntimeError &) {
            return;
        }
        const auto candidate = plot::CriticalPointCandidate(x, slope, analysis_.RangeMin(), analysis_.RangeMax(),
                                                            analysis_.Decimals());
        if (!candidate)
            return;
        if (candidate->nonNegative)
            analysis_.AddNonNegative(candidate->text);
        if (candidate->nonPositive)
            analysis_.AddNonPositive(candidate->text);
    }

    Tobrane::Evaluator &evaluator_;
    QString slopeText_;
    plot::CriticalPointList &analysis_;
};

} // namespace

// ---- shared steps ----------------------------------------------------------------------------

bool frmFunc::PrepareAnalysisTexts()
{
    QString y = txtY->currentText();
    QString x = txtX->currentText();
    Pipeline->CleanTexts(y, x);
    TryStep([&] {
        txtY->setEditText(y);
        txtX->setEditText(x);
    });
    return Pipeline->SyntaxPreCheck(Pipeline->YText) &&
           (functionKind() != Parametric || Pipeline->SyntaxPreCheck(Pipeline->XText));
}

bool frmFunc::RunAnalysisLoop(AnalysisCanvas &canvas, plot::PlotFunctions &functions)
{
    {
        BusyScope busy(*this);
        const vb::LongStep running([this] { StopCrtanje = true; });
        plot::TraceCurve(canvas, functions);
    }
    if (unloaded_)
        lblPerCent->hide();
    AfterDrawing();
    return !unloaded_;
}

void frmFunc::SetPlotWidth()
{
    if (LineWidth <= 0)
        LineWidth = 1;
    TryStep([&] { pDraw->SetDrawWidth(vb::CInt(LineWidth)); });
}

void frmFunc::ShowStartProgress()
{
    lblPerCent->setText(kStartCaption);
    lblPerCent->show();
    lblPerCent->repaint();
}

// ---- integral and average hatching -------------------------------------------------------------

void frmFunc::CrtajIntegralNovo()
{
    // A drawing of this window is running: its texts, pen and stop request stay its own.
    if (DrawingBusy || unloaded_)
        return;
    StopCrtanje = false;
    if (!PrepareAnalysisTexts())
        return;
    ClearPicture();
    DrawLines();
    PreparePen();
    ChooseGraphColour();
    SetPlotWidth();
    Pipeline->ProtectTexts();
    ShowStartProgress();

    AnalysisCanvas canvas(*this, AnalysisCanvas::Kind::Integral,
                          plot::HatchColumns(IntegralFrom, IntegralTo, OriginX, GridStep));
    plot::PipelineValues values(*Pipeline);
    if (RunAnalysisLoop(canvas, values)) {
        StopCrtanje = false;
        EndPlot();
    }
}

void frmFunc::CrtajAverageNovo()
{
    if (DrawingBusy || unloaded_)
        return;
    for (vb::LineControl *line : {LineY, Line1, Line2})
        line->SetVisible(false);
    SetPlotWidth();
    // The level as typed: a number, or a function of K evaluated per column.
    Pipeline->YText = AverageText;
    Pipeline->XText = QStringLiteral("K");
    ShowStartProgress();

    AnalysisCanvas canvas(*this, AnalysisCanvas::Kind::Average,
                          plot::HatchColumns(IntegralFrom, IntegralTo, OriginX, GridStep));
    plot::PipelineValues values(*Pipeline);
    const bool open = RunAnalysisLoop(canvas, values);
    TryStep([&] { pDraw->SetDrawStyle(vb::vbSolid); });
    if (open) {
        StopCrtanje = false;
        EndPlot();
    }
}

// ---- tangent and normal of a Cartesian function --------------------------------------------------

std::optional<plot::LineThroughPoint> frmFunc::LineAtPoint(QString &f, double x0, bool normal)
{
    f = plot::FunctionTextPreparationLower(f);
    const QString point = vb::CStr(x0);
    try {
        const double y0 =
            vb::Round(plot::ValueRequest(*Evaluator1, plot::ReplaceAll(f, QStringLiteral("x"), point)), 5);
        const double m = vb::Round(plot::DerivativeRequest(*Evaluator1, point, f, {false, true}), 5);
        return normal ? plot::NormalLine(x0, y0, m) : plot::TangentLine(x0, y0, m);
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
}

QString frmFunc::DrawTang(QString &f, double x0)
{
    const auto line = LineAtPoint(f, x0, false);
    if (!line)
        return QString();
    Slopka = line->slope;
    return line->yText;
}

QString frmFunc::DrawNormal(QString &f, double x0)
{
    const auto line = LineAtPoint(f, x0, true);
    if (!line)
        return QString();
    Slopka = line->slope;
    if (line->xText)
        TakeXText(Cartesian, line->yText, *line->xText);
    return line->yText;
}

void frmFunc::unesix()
{
    // While a drawing runs the line could not be drawn: nothing changes.
    if (DrawingBusy || unloaded_) {
        ClearRequestFlags();
        return;
    }
    if (Tngenta || Normalka) {
        const bool normal = !Tngenta;
        double x0 = 0;
        const bool readable = TryStep([&] { x0 = vb::CDbl(TngentaX); }) && std::isfinite(x0);
        QString f = txtY->currentText();
        const std::optional<plot::LineThroughPoint> line =
            readable ? LineAtPoint(f, x0, normal) : std::nullopt;
        if (!line || !line->defined) {
            // An undefined value or slope would draw a line through no point of the curve.
            ClearRequestFlags();
            vb::MsgBox((normal ? QStringLiteral("The normal") : QStringLiteral("The tangent")) +
                           QStringLiteral(" is not defined at X = ") + TngentaX + u'.',
                       vb::vbInformation | vb::vbOKOnly, QStringLiteral("Tangent/Normal"));
            return;
        }
        Slopka = line->slope;
        txtY->setEditText(line->yText);
        if (line->xText)
            TakeXText(Cartesian, line->yText, *line->xText);
    }
    Boje4();
    CrtajFJU();
    Boje5();
}

// ---- the negative region ---------------------------------------------------------------------------

void frmFunc::CrtajNejed()
{
    if (DrawingBusy || unloaded_)
        return;
    StopCrtanje = false;
    if (!PrepareAnalysisTexts())
        return;
    for (vb::LineControl *line : {LineY, Line1, Line2})
        line->SetVisible(false);
    // Random colours give this plot its own; otherwise it keeps the pen colour it has.
    if (GraphSettings::GridSwitch(QStringLiteral("Rnd")) == 1)
        ChooseGraphColour();
    SetPlotWidth();
    LogYText = txtY->currentText();
    LogXText = txtX->currentText();
    Pipeline->ProtectTexts();
    ShowStartProgress();

    AnalysisCanvas canvas(*this, AnalysisCanvas::Kind::Negative);
    plot::PipelineValues values(*Pipeline);
    if (RunAnalysisLoop(canvas, values)) {
        StopCrtanje = false;
        EndPlot();
    }
}

// ---- the critical-point pass ----------------------------------------------------------------------

void frmFunc::CrtajFJUKrit(plot::CriticalPointList &analysis)
{
    if (DrawingBusy || unloaded_)
        return;
    StopCrtanje = false;
    if (!PrepareAnalysisTexts())
        return;
    PreparePen();
    SetPlotWidth();
    Pipeline->ProtectTexts();
    const QString slopeText = plot::ReplaceAll(Pipeline->YText.toUpper(), QStringLiteral("K"), QStringLiteral("(X)"));
    TryStep([&] { analysis.ShowProgress(true); });

    AnalysisCanvas canvas(*this, AnalysisCanvas::Kind::Silent);
    canvas.analysis = &analysis;
    CriticalSamples samples(*Pipeline, *Evaluator1, slopeText, analysis);
    const bool open = RunAnalysisLoop(canvas, samples);
    TryStep([&] { analysis.ShowProgress(false); });
    if (!open)
        return;
    FuncPlotted = true;
    Tngenta = Normalka = false;
}
