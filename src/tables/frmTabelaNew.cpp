/*
 * Finds the minima and maxima of a Cartesian function in two passes over a table of text cells
 * held in MS1. CalcMaxMin runs a coarse tabulation at step 0.01 and collects the x texts of rows
 * with a slope near 0 into cmbXk. CalcKritPravo must run after it: around each candidate it builds
 * a fine table at step 0.001, picks the row of least |slope|, classifies it by the y values
 * kNeighbourRows away, and keeps it only when the slope there rounds to 0. StopKrit and stopText_
 * carry a stop or failure from the first pass into the second, and the Hooks report progress and
 * ask whether to go on.
 */
#include "frmTabelaNew.h"

#include "evaluation/TobraneEvaluator.h"
#include "plot/FunctionText.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

#include <cmath>
#include <limits>

namespace tables {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kError = QStringLiteral("Error");

// Half-width of the fine table and decimals of the slope check, by the accuracy switch.
constexpr double kWideWindow = 0.23;
constexpr double kNarrowWindow = 0.13;
constexpr int kStrictDecimals = 3;
constexpr int kLooseDecimals = 1;

// Rows to either side whose values decide between minimum and maximum.
constexpr int kNeighbourRows = 3;

} // namespace

frmTabelaNew::frmTabelaNew(Hooks hooks) : hooks_(std::move(hooks)), Evaluator1(std::make_unique<Tobrane::Evaluator>())
{
    // The grid starts as the empty table, so CellNumber finds no data rows until a tabulation
    // runs.
    MS1 = EmptyTable(TableKind::Cartesian);
}

frmTabelaNew::~frmTabelaNew() = default;

void frmTabelaNew::Form_Load(const GraphFunctionState &graph)
{
    txtYList += graph.yList;
    txtXList += graph.xList;
    cmbR3 += graph.r3List;
    // Any other kind leaves Kind and the labels at their defaults.
    if (graph.kind >= 1 && graph.kind <= 3) {
        Kind = graph.kind;
        optFunkcije_Click(graph.kind);
    }
    SetTxtY(graph.yText);
    // The current txtX is kept only when the graph's x text is empty and its kind is 0; otherwise
    // graph.xText replaces it, even the "K" that optFunkcije_Click just set.
    txtX = graph.xText.isEmpty() && graph.kind == 0 ? txtX : graph.xText;
    for (int i = 1; i <= 14; ++i)
        txtDecList << QString::number(i);
    PodeliGrid();
    // Clears a stop left over from an earlier search.
    StopKrit = false;
}

void frmTabelaNew::SetTxtY(const QString &text)
{
    // An unchanged text does not clear the grid.
    if (text == txtY)
        return;
    txtY = text;
    txtY_Change();
}

void frmTabelaNew::txtY_Change()
{
    PodeliGrid();
    CalculateEnabled = !txtY.isEmpty();
}

void frmTabelaNew::optFunkcije_Click(int index)
{
    switch (index) {
    case 1:
        labY = QStringLiteral("Y (X) =");
        txtX = QStringLiteral("K");
        txtXEnabled = false;
        rangeEnabled = true;
        break;
    case 2:
        labY = QStringLiteral("Y (K) =");
        txtXEnabled = true;
        rangeEnabled = true;
        break;
    case 3:
        labY = QStringLiteral("R (K) =");
        txtX = QStringLiteral("K");
        txtXEnabled = false;
        rangeEnabled = false;
        break;
    default: break;
    }
}

void frmTabelaNew::PodeliGrid()
{
    MS1 = EmptyTable(TableKind::Cartesian);
}

bool frmTabelaNew::PrcniFunc(double value)
{
    return plot::PrcniFunc(value);
}

bool frmTabelaNew::PrcniFunc(const QString &valueText)
{
    return plot::PrcniFunc(valueText);
}

bool frmTabelaNew::KeepGoing(int percent)
{
    // Without a Progress hook a scan can never be stopped.
    return !hooks_.Progress || hooks_.Progress(percent);
}

void frmTabelaNew::GiveUp(const QString &message, bool showMessage)
{
    if (showMessage)
        vb::MsgBox(message, vb::vbInformation);
    stopText_ = message;
    // With StopKrit set, CalcMaxMin clears its candidates and CalcKritPravo returns stopText_
    // instead of searching.
    StopKrit = true;
}

void frmTabelaNew::TabulateCartesian(double a, double b)
{
    // A decimals text that cannot be read gives 0 decimals.
    const int decimals = TableDecimals(txtDec).value_or(0);
    MS1 = {TableHeaders(TableKind::Cartesian)};
    Arguments arguments;
    // Only TooMany is reported to the user; any other problem leaves just the headers.
    const ArgumentProblem problem = MakeArguments(a, b, Korak, kMaxSamples, arguments);
    if (problem == ArgumentProblem::TooMany) {
        GiveUp(QStringLiteral("The range needs more than %1 samples.\r\nPlease define a smaller range and try again.")
                   .arg(kMaxSamples),
               true);
    } else if (problem == ArgumentProblem::None) {
        const CartesianSampler sampler(*Evaluator1, txtY, decimals);
        const double span = b - a;
        for (long long i = 0; i < arguments.count; ++i) {
            const double x = arguments.at(i);
            // For example, a = -5, b = 5 and x = 0 give 100 * 5 / 10 = 50; a zero or negative span
            // reports -1.
            const int percent = span > 0 ? static_cast<int>(100 * (x - a) / span) : -1;
            if (!KeepGoing(percent)) {
                GiveUp(QStringLiteral("Stoped by user."), false);
                break;
            }
            try {
                // A NaN slope also passes the test below, because the comparison is false;
                // CellNumber rejects it later.
                const CartesianRow row = sampler.at(x);
                // Only the samples whose slope is near 0 are kept.
                if (!(std::fabs(row.slopeValue) > 0.1))
                    MS1.push_back({row.x, row.y, row.slope});
            } catch (const vb::RuntimeError &) {
                // A sample the evaluator refuses gives no row.
                ResetEvaluator(*Evaluator1);
            }
        }
    }
    // This runs on every path, including TooMany and a user stop.
    if (hooks_.ProgressDone)
        hooks_.ProgressDone();
}

void frmTabelaNew::TabulateNearCandidate(double a, double b)
{
    const int decimals = TableDecimals(txtDec).value_or(0);
    MS1 = {TableHeaders(TableKind::Cartesian)};
    Arguments arguments;
    // Any argument problem returns silently with only the headers.
    if (MakeArguments(a, b, Korak, kMaxSamples, arguments) != ArgumentProblem::None)
        return;
    // Unlike the coarse scan, one refused sample abandons the whole fine table.
    try {
        const CartesianSampler sampler(*Evaluator1, txtY, decimals);
        for (long long i = 0; i < arguments.count; ++i) {
            // No message is set here; CalcKritPravo sees StopKrit and reports the stop itself.
            if (!KeepGoing(-1)) {
                StopKrit = true;
                return;
            }
            const CartesianRow row = sampler.at(arguments.at(i));
            MS1.push_back({row.x, row.y, row.slope});
        }
    } catch (const vb::RuntimeError &) {
        // The table is abandoned: the headers and one empty row.
        ResetEvaluator(*Evaluator1);
        MS1 = EmptyTable(TableKind::Cartesian);
    }
}

bool frmTabelaNew::CellNumber(int row, int col, double &value) const
{
    // Row 0 holds the headers, so data rows start at 1, and the column is checked against that
    // row's own size.
    if (row < 1 || row >= static_cast<int>(MS1.size()) || col >= MS1[row].size())
        return false;
    const QString &text = MS1[row][col];
    if (text.isEmpty() || text == kError)
        return false;
    value = vb::Val(text);
    return std::isfinite(value);
}

bool frmTabelaNew::SlopeAt(const QString &xText, int decimals, double &slope)
{
    try {
        // The slope is evaluated afresh from the x text, so its rounding does not depend on the
        // table's decimals.
        const double value = plot::DerivativeRequest(*Evaluator1, xText, plot::FunctionTextPreparationLower(txtY),
                                                     {false, true});
        slope = vb::Round(value, decimals);
        return std::isfinite(slope);
    } catch (const vb::RuntimeError &) {
        ResetEvaluator(*Evaluator1);
        return false;
    }
}

void frmTabelaNew::CalcMaxMin(double upper, double lower)
{
    // The boxes are overwritten as well, so they show the step and decimals the scan used.
    txtDec = QStringLiteral("10");
    Korak = 0.01;
    Combo1 = QStringLiteral("0.01");
    StopKrit = false;
    stopText_.clear();
    TabulateCartesian(lower, upper);
    if (StopKrit) {
        cmbXk.clear();
        return;
    }
    for (int i = 1; i < static_cast<int>(MS1.size()); ++i) {
        double slope = 0;
        // The strict < 0.1 drops rows whose slope is exactly 0.1, even though the scan kept them.
        if (!CellNumber(i, 2, slope) || !(std::fabs(slope) < 0.1))
            continue;
        if (!KeepGoing(-1)) {
            GiveUp(QStringLiteral("Stoped by user."), false);
            cmbXk.clear();
            return;
        }
        const QString t = MS1[i][0];
        double s = 0;
        const bool haveS = SlopeAt(t, 1, s);
        if (cmbXk.isEmpty()) {
            cmbXk << t;
        } else if (std::fabs(vb::Val(t) - vb::Val(cmbXk.last())) > 0.3 && haveS && std::fabs(s) < 0.2) {
            if (!cmbXk.contains(t))
                cmbXk << t;
        }
        // Going past kMaxCandidates discards every candidate found so far.
        if (cmbXk.size() > kMaxCandidates) {
            GiveUp(QStringLiteral("Lost accuracy in approximation.\r\nPlease define smaller range around the expected "
                                  "critical points and try again."),
                   true);
            cmbXk.clear();
            return;
        }
    }
}

QString frmTabelaNew::CalcKritPravo()
{
    if (StopKrit)
        return stopText_ + kCrLf;
    // Check1 narrows the window and loosens the final slope test to 1 decimal. Without it, a
    // candidate at 2 is tabulated from 1.77 to 2.23, about 461 rows.
    const double w = Check1 ? kNarrowWindow : kWideWindow;
    const int r = Check1 ? kLooseDecimals : kStrictDecimals;
    Korak = 0.001;
    txtDec = QStringLiteral("10");
    Combo1 = QStringLiteral("0.001");
    cmbXk2.clear();
    QString result = QStringLiteral("Function: y = ") + txtY + kCrLf;
    for (const QString &entry : cmbXk) {
        if (!KeepGoing(-1)) {
            StopKrit = true;
            return QStringLiteral("Stoped by user.") + kCrLf;
        }
        const double c = vb::Val(entry);
        TabulateNearCandidate(c - w, c + w);
        if (StopKrit)
            return QStringLiteral("Stoped by user.") + kCrLf;
        // The row of least |slope|; row 1 only sets the mark to beat.
        double m = std::numeric_limits<double>::infinity();
        double first = 0;
        if (CellNumber(1, 2, first))
            m = std::fabs(first);
        int selected = 0;
        const int last = static_cast<int>(MS1.size()) - 1;
        // A tie keeps the earlier row.
        for (int j = 2; j <= last; ++j) {
            double slope = 0;
            if (CellNumber(j, 2, slope) && std::fabs(slope) < m) {
                m = std::fabs(slope);
                selected = j;
            }
        }
        // When row 1 already has the least slope, or no row holds a number, the candidate gives no
        // result.
        if (selected == 0)
            continue;
        const int j = selected;
        const QString xText = MS1[j][0];
        QString yText = MS1[j][1];
        double y = 0, before = 0, after = 0;
        QString label;
        // A minimum or maximum only where the row and both neighbours hold values.
        if (CellNumber(j, 1, y) && CellNumber(j - kNeighbourRows, 1, before) &&
            CellNumber(j + kNeighbourRows, 1, after)) {
            // For example, y = 1 with neighbours 1.2 and 1.1 is a Min; an equal neighbour leaves
            // the row unlabelled.
            if (y < before && after > y)
                label = QStringLiteral("Min: ");
            else if (y > before && after < y)
                label = QStringLiteral("Max: ");
            // A y such as 0.004 is reported as 0.
            if (vb::Round(y, 2) == 0)
                yText = QStringLiteral("0");
        }
        double d = 0;
        // The slope must round to exactly 0 at r decimals: 0.04 passes with Check1 (1 decimal) but
        // fails without it (3 decimals).
        if (label.isEmpty() || !SlopeAt(xText, r, d) || d != 0)
            continue;
        const QString line = label + QStringLiteral("Y = ") + yText + QStringLiteral(" ; X = ") + xText;
        // Nearby candidates that settle on the same row are reported once.
        if (!cmbXk2.contains(line))
            cmbXk2 << line;
    }
    if (cmbXk2.isEmpty())
        return QStringLiteral("No critical points found for this function.") + kCrLf +
               QStringLiteral("Try to redefine range and/or increase accuracy.") + kCrLf;
    for (const QString &line : cmbXk2)
        result += kCrLf + line;
    return result;
}

} // namespace tables
