// The graph window's plotting members, its redraw of the drawn functions,
// the tangent and normal of a parametric curve, and the value table.
//
// Every plot runs the sampling loop of plot::TraceCurve on pDraw and lets
// window events through while it draws (at most every YieldIntervalMs), so
// a click on the progress label or Esc can stop it. While it runs the
// window's DrawingBusy flag is set: another plot of the window returns at
// once, a redraw waits until the plot has ended, and a closed window is
// deleted only after the loop has returned.

#include "frmFunc.h"

#include "evaluation/TobraneEvaluator.h"
#include "shell/TryStep.h"
#include "shell/Workbench.h"
#include "shell/modRecent.h"
#include "graph/GraphSettings.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/longstep.h"
#include "platform/picturebox.h"
#include "platform/vb.h"
#include "plot/CurveTracer.h"
#include "plot/FunctionText.h"
#include "plot/GraphTables.h"
#include "plot/RecentEntry.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The most functions the window remembers having drawn (KolkoFunkc's range).
constexpr std::size_t kMaxDrawnFunctions = 32767;

const QString kStartCaption = QStringLiteral("Done...    0 %");

// The derivative graph: the point of each kept sample takes the row of f'(x).
class DerivativeFunctions : public plot::PipelineValues {
public:
    DerivativeFunctions(plot::FunctionPipeline &pipeline, Tobrane::Evaluator &evaluator, const QString &derivativeText)
        : PipelineValues(pipeline), evaluator_(evaluator), text_(derivativeText)
    {
    }
    std::optional<double> Row(double x, double) override
    {
        try {
            return plot::DerivativeRequest(evaluator_, x, text_);
        } catch (const vb::RuntimeError &) {
            return std::nullopt;
        }
    }

private:
    Tobrane::Evaluator &evaluator_;
    QString text_;
};

void SetTextColour(QLabel *label, std::uint32_t colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, vb::ColorOf(colour));
    label->setPalette(palette);
}

bool RandomColours()
{
    return GraphSettings::GridSwitch(QStringLiteral("Rnd")) == 1;
}

void RefreshStatusBar()
{
    if (shell::Workbench *services = shell::Services())
        services->RefreshStatusBar();
}

// The text of the line y = m*x + b: "m*x+b", "m*x-|b|", or "m*x" for b = 0.
QString LineText(double slope, double intercept)
{
    const QString m = vb::CStr(slope);
    if (intercept == 0)
        return m + QStringLiteral("*x");
    return m + (intercept > 0 ? QStringLiteral("*x+") : QStringLiteral("*x-")) + vb::CStr(std::fabs(intercept));
}

} // namespace

// ---- the drawing area as the sampling loop sees it ----------------------------------------

class frmFunc::Canvas : public plot::PlotCanvas {
public:
    Canvas(frmFunc &w, bool renewWidth)
        : w_(w), box_(*w.pDraw), renewWidth_(renewWidth), penGeneration_(w.pictureGeneration_)
    {
        sinceYield_.start();
    }

    double Width() const override { return box_.ScaleWidth(); }
    double Height() const override { return box_.ScaleHeight(); }
    double GridStep() const override { return w_.GridStep; }
    double OriginX() const override { return w_.OriginX; }
    double OriginY() const override { return w_.OriginY; }
    void MoveTo(double px, double py) override
    {
        box_.SetCurrentX(px);
        box_.SetCurrentY(py);
        penGeneration_ = w_.pictureGeneration_;
    }
    // A line from where this plot put the pen; after a clear of the area
    // (the view changed under the plot) the pen only moves.
    void DrawTo(double px, double py) override
    {
        if (penGeneration_ != w_.pictureGeneration_)
            MoveTo(px, py);
        else
            box_.LineTo(px, py, w_.Graph_Clr);
    }
    void SetSegmentInvisible(bool invisible) override { box_.SetDrawStyle(invisible ? vb::vbInvisible : vb::vbSolid); }
    void BeforeKeptSample() override
    {
        if (renewWidth_)
            TryStep([&] { box_.SetDrawWidth(vb::CInt(w_.LineWidth)); });
    }
    void Progress(int percent) override
    {
        if (sinceYield_.elapsed() < YieldIntervalMs)
            return;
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
    bool StopRequested() const override { return w_.StopCrtanje || w_.unloaded_; }

private:
    frmFunc &w_;
    vb::PictureBox &box_;
    bool renewWidth_;
    QElapsedTimer sinceYield_;
    unsigned penGeneration_;
};

// ---- pen, colour, progress -------------------------------------------------------------------

void frmFunc::PreparePen()
{
    TryStep([&] { pDraw->SetDrawStyle(vb::vbSolid); });
    for (vb::LineControl *line : {LineY, Line1, Line2})
        line->SetVisible(false);
}

void frmFunc::ChooseGraphColour()
{
    if (RandomColours()) {
        const int r = static_cast<int>(vb::Int(vb::Rnd() * 255));
        const int g = static_cast<int>(vb::Int(vb::Rnd() * 255));
        const int b = static_cast<int>(vb::Int(vb::Rnd() * 255));
        Graph_Clr = vb::RGB(r, g, b);
    } else {
        Graph_Clr = GraphSettings::ReadColours().graph;
        SetSwatchColor(lblBoja, Graph_Clr);
    }
}

frmFunc::TraceSummary frmFunc::Trace(bool renewWidth, const QString *derivativeText)
{
    if (LineWidth <= 0)
        LineWidth = 1;
    TryStep([&] { pDraw->SetDrawWidth(vb::CInt(LineWidth)); });
    lblPerCent->setText(kStartCaption);
    lblPerCent->show();
    lblPerCent->repaint();

    Canvas canvas(*this, renewWidth);
    plot::PipelineValues values(*Pipeline);
    std::optional<DerivativeFunctions> slopes;
    if (derivativeText)
        slopes.emplace(*Pipeline, *Evaluator1, *derivativeText);
    plot::PlotFunctions &functions = slopes ? static_cast<plot::PlotFunctions &>(*slopes) : values;
    const plot::TraceResult result = plot::TraceCurve(canvas, functions);
    return {result.anyKept, result.firstPx, result.lastPx};
}

void frmFunc::EndPlot()
{
    lblPerCent->hide();
    FuncPlotted = true;
}

void frmFunc::ShowPlotCaptionColour()
{
    SetTextColour(lblPointtab, RandomColours() ? Graph_Clr : 0);
}

void frmFunc::FocusFunctionField()
{
    txtY->setFocus();
    txtY->lineEdit()->end(false);
}

// The world x of a pixel column, as the tools take it: the true graph
// coordinate, whatever zooms and moves came before (the rounded move offset
// is not used).
double frmFunc::XOfColumn(double px) const
{
    return (px - OriginX) / GridStep;
}

double frmFunc::PomeriX(double x) const
{
    return MovedLeft || MovedRight ? x - MoveX : x;
}

double frmFunc::PomeriY(double y) const
{
    return MovedUp || MovedDown ? y - MoveY : y;
}

// ---- requests of the tangent dialogs ----------------------------------------------------------

frmFunc::TangentRequest frmFunc::CurrentRequest() const
{
    return {Tngenta, Normalka, TngentaP, NormalkaP, TngentaX, fjaT, TngentaXP, fja1P, fja2P, Slopka};
}

void frmFunc::ClearRequestFlags()
{
    Tngenta = Normalka = TngentaP = NormalkaP = false;
}

// ---- what a plot leaves in the window -------------------------------------------------------

void frmFunc::RecordDrawn(int kind, const QString &yText, const QString &xText)
{
    TryStep([&] { KolkoFunkc = vb::CheckedAdd16(KolkoFunkc, 1); });
    if (drawn_.size() >= kMaxDrawnFunctions)
        drawn_.erase(drawn_.begin());
    drawn_.push_back({kind, yText, xText});
}

// Adds a text to a formula list unless it is listed already (the first
// place stays); the text being typed is kept. A paired text (the x formula
// of a parametric y formula) travels with the entry.
void frmFunc::AddToList(QComboBox *box, const QString &text, const QString &pairedText)
{
    if (box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    const QString typed = box->currentText();
    box->addItem(text, pairedText.isNull() ? QVariant() : QVariant(pairedText));
    box->setEditText(typed);
}

void frmFunc::AfterDrawing()
{
    if (DrawingBusy || redrawing_)
        return;
    if (unloaded_) {
        if (deletePending_) {
            deletePending_ = false;
            if (QMdiSubWindow *sub = SubWindow())
                sub->deleteLater();
        }
        return;
    }
    if (clearPending_) {
        const bool all = *clearPending_;
        clearPending_.reset();
        redrawPending_ = false;
        ClearDrawings(all);
        return;
    }
    if (redrawPending_) {
        redrawPending_ = false;
        RedrawFunc();
    }
}

// ---- Cartesian and parametric plots -----------------------------------------------------------

void frmFunc::CrtajFJU()
{
    PlotPair(PlotMode::Draw);
}

void frmFunc::CrtajFJUAuto()
{
    PlotPair(PlotMode::Replot);
}

void frmFunc::CrtajFJUDeriv()
{
    PlotPair(PlotMode::Derivative);
}

// The in-progress test of every plot: while a drawing of this window runs,
// a new plot returns at once and the running one keeps its texts, pen and
// stop request; a refused plot leaves no tangent request for a later one.
bool frmFunc::PlotMayStart()
{
    if (DrawingBusy || unloaded_) {
        ClearRequestFlags();
        return false;
    }
    StopCrtanje = false;
    return true;
}

// The sampling loop with the window busy, then the plot's recording steps
// (unless the window was closed meanwhile), then what waited for its end.
void frmFunc::RunPlot(bool renewWidth, const QString *derivativeText,
                      const std::function<void(const TraceSummary &)> &record)
{
    {
        BusyScope busy(*this);
        // Leaving the program stops the plot as Esc does.
        const vb::LongStep running([this] { StopCrtanje = true; });
        const TraceSummary trace = Trace(renewWidth, derivativeText);
        if (unloaded_)
            lblPerCent->hide();
        else
            record(trace);
    }
    AfterDrawing();
}

void frmFunc::PlotPair(PlotMode mode)
{
    if (!PlotMayStart())
        return;
    PlotJob job{mode, functionKind(), txtY->currentText(), txtX->currentText(), {}};
    if (job.kind == Cartesian)
        job.xText = CartesianXText(job.yText);
    Pipeline->CleanTexts(job.yText, job.xText);
    TryStep([&] {
        txtY->setEditText(job.yText);
        txtX->setEditText(job.kind == Cartesian ? QStringLiteral("K") : job.xText);
    });
    if (mode != PlotMode::Replot) {
        const bool passes = Pipeline->SyntaxPreCheck(Pipeline->YText) &&
                            (job.kind != Parametric || Pipeline->SyntaxPreCheck(Pipeline->XText));
        if (!passes) {
            ClearRequestFlags();
            return;
        }
    }
    PreparePen();
    if (mode == PlotMode::Derivative) {
        const std::uint32_t penBefore = Graph_Clr;
        Graph_Clr = 0;
        Pipeline->ProtectTexts();
        const QString slopeText =
            plot::ReplaceAll(Pipeline->YText.toUpper(), QStringLiteral("K"), QStringLiteral("(X)"));
        RunPlot(false, &slopeText, [&](const TraceSummary &) {
            StopCrtanje = false;
            EndPlot();
            ClearRequestFlags();
            Graph_Clr = penBefore;
        });
        return;
    }
    ChooseGraphColour();
    Pipeline->ProtectTexts();
    LogYText = job.yText;
    LogXText = job.xText;
    job.request = CurrentRequest();
    RunPlot(true, nullptr, [&](const TraceSummary &trace) { RecordPairPlot(job, trace); });
}

// What a Cartesian or parametric plot leaves: the history entry, status
// bar, recent entry, range, value table, count and lists (a replot only
// the recent entry, status bar and range).
void frmFunc::RecordPairPlot(const PlotJob &job, const TraceSummary &trace)
{
    const bool draw = job.mode == PlotMode::Draw;
    const bool cartesian = job.kind == Cartesian;
    const QString entry = plot::RecentFunctionEntry(job.yText, job.xText, job.kind);
    if (cartesian && trace.anyKept)
        TryStep([&] { Xpoc = XOfColumn(trace.firstPx); });
    if (draw) {
        TryStep([&] { WriteHistoryEntry(job.request, job.kind, job.yText, job.xText); });
        TryStep([&] { RefreshStatusBar(); });
        TryStep([&] { modRecent::AddRecentFunction(entry); });
    } else {
        StopCrtanje = false;
        TryStep([&] { modRecent::AddRecentFunction(entry); });
        TryStep([&] { RefreshStatusBar(); });
    }
    TryStep([&] { FocusFunctionField(); });
    if (cartesian && trace.anyKept)
        TryStep([&] { Xkraj = XOfColumn(trace.lastPx); });
    if (draw) {
        if (cartesian)
            FillCartesianTable(job.yText, Xpoc, Xkraj);
        else if (job.kind == Parametric)
            FillParametricTable(job.yText, job.xText, -9, 9);
        RecordDrawn(job.kind, job.yText, job.xText);
        AddToList(txtY, job.yText);
        if (job.kind == Parametric) {
            AddToList(txtX, job.xText);
            AddToList(cmbR3, job.yText, job.xText);
        }
    }
    ShowPlotCaptionColour();
    EndPlot();
    if (draw)
        ClearRequestFlags();
}

// ---- polar plots -------------------------------------------------------------------------------

void frmFunc::CrtajPolar()
{
    PlotPolar(PlotMode::Draw);
}

void frmFunc::CrtajPolarAuto()
{
    PlotPolar(PlotMode::Replot);
}

void frmFunc::PlotPolar(PlotMode mode)
{
    if (!PlotMayStart())
        return;
    verticalLine_.reset();
    PlotJob job{mode, Polar, plot::ReplaceAll(txtY->currentText(), QStringLiteral(" "), QString()),
                txtX->currentText(), {}};
    TryStep([&] { txtY->setEditText(job.yText); });
    const QString cleaned = plot::CleanFunctionText(job.yText);
    if (!Pipeline->SyntaxPreCheck(cleaned)) {
        ClearRequestFlags();
        return;
    }
    PreparePen();
    ChooseGraphColour();
    LogYText = job.yText;
    LogXText = job.xText;
    // r(K) drawn as the pair y = r sin K, x = r cos K.
    const QString radius = u'(' + plot::ProtectFunctionText(cleaned) + u')';
    Pipeline->YText = radius + QStringLiteral("*(sinK)");
    Pipeline->XText = radius + QStringLiteral("*(cosK)");
    job.request = CurrentRequest();
    RunPlot(false, nullptr, [&](const TraceSummary &) { RecordPolarPlot(job); });
}

// What a polar plot leaves: as a Cartesian plot, with the polar table.
void frmFunc::RecordPolarPlot(const PlotJob &job)
{
    StopCrtanje = false;
    const QString entry = plot::RecentFunctionEntry(job.yText, job.xText, Polar);
    if (job.mode == PlotMode::Draw) {
        TryStep([&] { WriteHistoryEntry(job.request, Polar, job.yText, job.xText); });
        TryStep([&] { RefreshStatusBar(); });
        RecordDrawn(Polar, job.yText, job.xText);
        TryStep([&] { modRecent::AddRecentFunction(entry); });
        TryStep([&] { FocusFunctionField(); });
        AddToList(txtY, job.yText);
    } else {
        TryStep([&] { RefreshStatusBar(); });
        TryStep([&] { FocusFunctionField(); });
        TryStep([&] { modRecent::AddRecentFunction(entry); });
    }
    ShowPlotCaptionColour();
    FillPolarTable(job.yText);
    EndPlot();
}

// ---- redrawing the drawn functions ------------------------------------------------------------

void frmFunc::RedrawFunc()
{
    if (unloaded_)
        return;
    if (!GraphSettings::AutoRedraw()) {
        KolkoFunkc = 0;
        return;
    }
    if (DrawingBusy || redrawing_) {
        redrawPending_ = true;
        return;
    }
    const std::size_t count = std::min<std::size_t>(std::max<int>(KolkoFunkc, 0), drawn_.size());
    const std::vector<DrawnFunction> replay(drawn_.end() - static_cast<std::ptrdiff_t>(count), drawn_.end());
    redrawing_ = true;
    for (const DrawnFunction &entry : replay) {
        if (unloaded_ || clearPending_)
            break;
        TryStep([&] { ReplayEntry(entry); });
    }
    redrawing_ = false;
    AfterDrawing();
}

// One function drawn again: its texts and kind back in the input fields, then
// as if the user had chosen it from the list.
void frmFunc::ReplayEntry(const DrawnFunction &entry)
{
    txtY->setEditText(entry.yText);
    optFunkcije[entry.kind]->setChecked(true);
    TakeXText(entry.kind, entry.yText, entry.xText);
    ShowChosenEntry();
}

void frmFunc::TakeXText(int kind, const QString &yText, const QString &xText)
{
    verticalLine_.reset();
    if (kind != Cartesian) {
        txtX->setEditText(xText);
        return;
    }
    txtX->setEditText(QStringLiteral("K"));
    const QString x = plot::CleanFunctionText(xText);
    if (!x.isEmpty() && x.compare(QLatin1String("K"), Qt::CaseInsensitive) != 0)
        verticalLine_ = VerticalLine{plot::CleanFunctionText(yText), x};
}

QString frmFunc::CartesianXText(const QString &yText)
{
    const std::optional<VerticalLine> line = std::exchange(verticalLine_, std::nullopt);
    if (line && line->yText == plot::CleanFunctionText(yText))
        return line->xText;
    return QStringLiteral("K");
}

// ---- tangent and normal of a parametric curve ----------------------------------------------------

void frmFunc::unesixPara(double k0)
{
    ParametricLine(k0, false);
}

void frmFunc::unesixParaNorm(double k0)
{
    ParametricLine(k0, true);
}

void frmFunc::ParametricLine(double k0, bool normal)
{
    const QString yText = plot::FunctionTextPreparationLower(txtY->currentText());
    const QString xText = plot::FunctionTextPreparationLower(txtX->currentText());
    const QString point = vb::CStr(k0);
    // A request the component refuses counts as 0.
    const auto valueOf = [&](Tobrane::Evaluator &e, const QString &f) {
        try {
            return plot::ValueRequest(e, plot::ReplaceAll(f, QStringLiteral("x"), point));
        } catch (const vb::RuntimeError &) {
            return 0.0;
        }
    };
    const auto slopeOf = [&](Tobrane::Evaluator &e, const QString &f) {
        try {
            return plot::DerivativeRequest(e, point, f);
        } catch (const vb::RuntimeError &) {
            return 0.0;
        }
    };
    const double y0 = vb::Round(valueOf(*Evaluator1, yText), 4);
    const double dy = slopeOf(*Evaluator1, yText);
    const double x0 = vb::Round(valueOf(*Evaluator2, xText), 4);
    const double dx = slopeOf(*Evaluator2, xText);

    // The tangent has the slope dy/dx; the normal -dx/dy. A zero
    // denominator (exactly, unrounded) makes the line vertical.
    const double across = normal ? dy : dx;
    if (across != 0) {
        const double m = vb::Round((normal ? dx : dy) / across, 4);
        const double intercept = normal ? vb::Round(m * x0 + y0, 4) : -vb::Round(m * x0 - y0, 4);
        optFunkcije[Cartesian]->setChecked(true);
        txtY->setEditText(LineText(normal ? -1 * m : m, intercept));
        txtX->setEditText(QStringLiteral("K"));
    } else {
        optFunkcije[Parametric]->setChecked(true);
        txtY->setEditText(QStringLiteral("K"));
        txtX->setEditText(vb::CStr(x0));
    }
    CrtajFJU();
    Boje5();
}

// ---- pen colours --------------------------------------------------------------------------------

void frmFunc::Boje2()
{
    Graph_Clr = AxesColor;
}

void frmFunc::Boje3()
{
    Graph_Clr = SwatchColor(lblBoja);
}

void frmFunc::Boje4()
{
    Graph_Clr = SwatchColor(lblBoja2);
}

void frmFunc::Boje5()
{
    Graph_Clr = SwatchColor(lblBoja);
}

// ---- the value table ------------------------------------------------------------------------------

void frmFunc::PodeliGrid()
{
    const int width = static_cast<int>(vb::Round(MS1->Width() / 3.2));
    for (int col = 0; col < 3; ++col)
        MS1->SetColWidth(col, width);
    MS1->SetTextMatrix(0, 0, QStringLiteral("X"));
    MS1->SetTextMatrix(0, 1, QStringLiteral("Y"));
    MS1->SetTextMatrix(0, 2, QStringLiteral("Y'"));
}

void frmFunc::FillValueTableCartesian(const std::optional<double> &first, const std::optional<double> &last)
{
    FillCartesianTable(txtY->currentText(), first, last);
}

void frmFunc::FillValueTableParametric(double first, double last)
{
    FillParametricTable(txtY->currentText(), txtX->currentText(), first, last);
}

void frmFunc::FillValueTablePolar()
{
    FillPolarTable(txtY->currentText());
}

// The grid holding the header row and the rows; the columns' alignment and
// width set, the title naming the window's function.
void frmFunc::ShowTable(const QStringList &headers, const std::vector<QStringList> &rows, const QString &caption)
{
    const int columns = static_cast<int>(headers.size());
    const double divisor = columns == 4 ? 4.3 : 3.2;
    MS1->setVisible(false);
    MS1->Clear();
    MS1->SetRows(static_cast<int>(rows.size()) + 1);
    MS1->SetCols(columns);
    for (int col = 0; col < columns; ++col) {
        MS1->SetTextMatrix(0, col, headers[col]);
        MS1->SetColAlignment(col, vb::flexAlignLeftCenter);
        MS1->SetColWidth(col, static_cast<int>(vb::Round(MS1->Width() / divisor)));
    }
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int col = 0; col < columns; ++col)
            MS1->SetTextMatrix(row + 1, col, rows[row][col]);
    MS1->setVisible(true);
    lblPointtab->setText(QStringLiteral("Value Tables for ") + caption);
}

namespace {

// The headers and one empty row: what a table shows when it could not be made.
std::vector<QStringList> EmptyTable(const QStringList &headers)
{
    return {QStringList(headers.size(), QString())};
}

} // namespace

std::vector<QStringList> frmFunc::TableRowsLettingEventsThrough(
    const std::function<std::vector<QStringList>(const std::function<bool()> &between)> &make)
{
    std::vector<QStringList> rows;
    {
        BusyScope busy(*this);
        // A table follows a plot that Esc may have stopped: it is a step of
        // its own, and the plot's stop request stays as it was.
        const bool plotStopped = std::exchange(StopCrtanje, false);
        vb::LongStep running([this] { StopCrtanje = true; });
        rows = make([&] {
            running.LetEventsThrough(YieldIntervalMs);
            return !StopCrtanje && !unloaded_ && !clearPending_;
        });
        StopCrtanje = StopCrtanje || plotStopped;
    }
    return rows;
}

void frmFunc::FillCartesianTable(const QString &yText, const std::optional<double> &first,
                                 const std::optional<double> &last)
{
    // The caption as the table starts: the boxes may change while it is made.
    const QString caption = windowTitle();
    const QStringList headers = plot::CartesianTableHeaders();
    if (yText.toUpper().contains(u'K') && functionKind() == Cartesian) {
        vb::MsgBox(QStringLiteral("Expression included a variable K instead of X for Cartesian Functions. Please "
                                  "edit the equation and try again."),
                   vb::vbCritical, QStringLiteral("Error Calculating Values"));
        ShowTable(headers, EmptyTable(headers), caption);
        return;
    }
    std::vector<QStringList> rows = EmptyTable(headers);
    TryStep([&] {
        const int from = plot::TableArgument(first);
        const int to = plot::TableArgument(last);
        if (!plot::TableRangeFits(from, to)) {
            vb::MsgBox(QStringLiteral("The value table holds at most %1 rows.").arg(plot::kMaxTableRows),
                       vb::vbExclamation, QStringLiteral("Error Calculating Values"));
            return;
        }
        rows = TableRowsLettingEventsThrough([&](const plot::BetweenRequests &between) {
            return plot::CartesianTableRows(*Evaluator1, yText, from, to, between);
        });
    });
    ShowTable(headers, rows, caption);
    // A clear or a redraw asked for while the table was made follows it.
    AfterDrawing();
}

void frmFunc::FillParametricTable(const QString &yText, const QString &xText, double first, double last)
{
    // The caption as the table starts: the boxes may change while it is made.
    const QString caption = windowTitle();
    const QStringList headers = plot::ParametricTableHeaders();
    std::vector<QStringList> rows = EmptyTable(headers);
    TryStep([&] {
        const int from = plot::TableArgument(first);
        const int to = plot::TableArgument(last);
        rows = TableRowsLettingEventsThrough([&](const plot::BetweenRequests &between) {
            return plot::ParametricTableRows(*Evaluator1, yText, xText, from, to, between);
        });
    });
    ShowTable(headers, rows, caption);
    // A clear or a redraw asked for while the table was made follows it.
    AfterDrawing();
}

void frmFunc::FillPolarTable(const QString &rText)
{
    // The caption as the table starts: the boxes may change while it is made.
    const QString caption = windowTitle();
    const QStringList headers = plot::PolarTableHeaders();
    std::vector<QStringList> rows = EmptyTable(headers);
    TryStep([&] {
        rows = TableRowsLettingEventsThrough(
            [&](const plot::BetweenRequests &between) { return plot::PolarTableRows(*Evaluator1, rText, between); });
    });
    ShowTable(headers, rows, caption);
    // A clear or a redraw asked for while the table was made follows it.
    AfterDrawing();
}
