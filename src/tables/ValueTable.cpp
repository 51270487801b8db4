/*
 * Computes value-table cells for Cartesian, parametric and polar functions by sending substituted
 * function texts to the evaluator, with a header row first and then one row per argument.
 * MakeArguments turns a typed range and step into an argument count, and TableDecimals turns the
 * accuracy text into a rounding. Each Tabulate function stops early when plot::MayGoOn says so,
 * keeping the rows already done. An undefined value, or one beyond the kind's limit, shows as
 * "Error".
 */
#include "ValueTable.h"

#include "evaluation/TobraneEvaluator.h"
#include "plot/FunctionText.h"
#include "plot/GraphTables.h"
#include "platform/vb.h"

#include <cmath>
#include <limits>

namespace tables {

namespace {

const QString kError = QStringLiteral("Error");

// Limits of the shown values (a value of exactly the limit is shown).
constexpr double kCartesianLimit = 300;
constexpr double kParametricLimit = 10000;
constexpr double kPolarLimit = 300;

// A value's magnitude as its text reads back.
double Magnitude(double value)
{
    return std::fabs(vb::Val(vb::CStr(value)));
}

// The text sent for the argument: the prepared text with its variable given.
QString Substituted(const QString &prepared, double argument)
{
    return plot::ReplaceAll(prepared, QStringLiteral("x"), vb::CStr(argument));
}

} // namespace

QStringList TableHeaders(TableKind kind)
{
    switch (kind) {
    case TableKind::Parametric: return plot::ParametricTableHeaders();
    case TableKind::Polar: return plot::PolarTableHeaders();
    case TableKind::Cartesian: break;
    }
    return plot::CartesianTableHeaders();
}

Cells EmptyTable(TableKind kind)
{
    const QStringList headers = TableHeaders(kind);
    // The header row plus one row of empty texts of the same width.
    return {headers, QStringList(headers.size(), QString())};
}

ArgumentProblem MakeArguments(double first, double last, double step, long long maxCount, Arguments &arguments)
{
    if (!std::isfinite(first) || !std::isfinite(last))
        return ArgumentProblem::RangeNotANumber;
    if (!std::isfinite(step) || step == 0)
        return ArgumentProblem::Step;
    const double span = last - first;
    if (!std::isfinite(span))
        return ArgumentProblem::TooMany;
    // The step must point from first toward last. A zero span accepts any nonzero step and yields
    // one argument.
    if ((span > 0 && step < 0) || (span < 0 && step > 0))
        return ArgumentProblem::Step;
    // The last argument counts when it lies within a hair of the end: the
    // step's own representation error must not lose the last row.
    const double intervals = span / step;
    if (!std::isfinite(intervals) || intervals >= static_cast<double>(maxCount))
        return ArgumentProblem::TooMany;
    const double tolerance = std::fabs(step) * 1e-9;
    long long n = static_cast<long long>(std::floor(intervals));
    // Example: with first 0, last 1 and step 0.1, intervals may come out just under 10, so floor
    // gives 9. The second loop then finds 10 × 0.1 within 1 + 1e-10 and raises n to 10, stopping
    // at 1.1, which gives 11 arguments. The first loop undoes a floor that overshoots the end.
    while (n > 0 && std::fabs(first + static_cast<double>(n) * step - first) > std::fabs(span) + tolerance)
        --n;
    while (std::fabs(first + static_cast<double>(n + 1) * step - first) <= std::fabs(span) + tolerance)
        ++n;
    // Checked again because the loop above may have raised n by one past the interval check.
    if (n + 1 > maxCount)
        return ArgumentProblem::TooMany;
    arguments = {first, step, n + 1};
    return ArgumentProblem::None;
}

std::optional<int> TableDecimals(const QString &accuracyText)
{
    double value = 0;
    try {
        // Non-numeric accuracy text throws vb::RuntimeError and yields no value, while "2.6"
        // rounds to 3.
        value = vb::Round(vb::ValTyped(accuracyText));
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
    // Written as a negated range test so that a NaN also fails.
    if (!(value >= 0 && value <= kMaxDecimals))
        return std::nullopt;
    return static_cast<int>(value);
}

bool HasVariableK(const QString &typed)
{
    // Any K in either case counts, even one inside a longer word.
    return typed.contains(u'K', Qt::CaseInsensitive);
}

CartesianSampler::CartesianSampler(Tobrane::Evaluator &evaluator, const QString &typed, int decimals, Slopes slopes)
    : evaluator_(evaluator),
      f_(plot::CartesianTableText(typed)),
      noDerivative_(plot::HasNoTableDerivative(typed)),
      decimals_(decimals),
      slopes_(slopes)
{
}

CartesianRow CartesianSampler::at(double x) const
{
    CartesianRow row;
    row.yValue = vb::Round(plot::ValueRequest(evaluator_, Substituted(f_, x)), decimals_);
    // With Slopes::Shown, a function without a table derivative gets NaN and no derivative request
    // is sent. With Slopes::All the slope is computed, but noDerivative_ below still marks it as
    // "Error".
    const bool slopeWanted = !noDerivative_ || slopes_ == Slopes::All;
    row.slopeValue = slopeWanted
                         ? vb::Round(plot::DerivativeRequest(evaluator_, vb::CStr(x), f_, {.roundedTo = decimals_}),
                                     decimals_)
                         : std::numeric_limits<double>::quiet_NaN();
    // The limits apply to the values as their texts read back.
    const QString yText = vb::CStr(row.yValue);
    const QString slopeText = vb::CStr(row.slopeValue);
    const bool yTooLarge = std::fabs(vb::Val(yText)) > kCartesianLimit;
    row.yError = plot::PrcniFunc(yText) || yTooLarge;
    // A y beyond the limit also turns the slope cell into "Error".
    row.slopeError = plot::PrcniFunc(slopeText) || noDerivative_ || std::fabs(vb::Val(slopeText)) > kCartesianLimit ||
                     yTooLarge;
    row.x = vb::CStr(vb::Round(x, decimals_));
    row.y = row.yError ? kError : yText;
    row.slope = row.slopeError ? kError : slopeText;
    return row;
}

Cells TabulateCartesian(Tobrane::Evaluator &evaluator, const QString &typed, const Arguments &arguments, int decimals,
                        const plot::BetweenRequests &between)
{
    const CartesianSampler sampler(evaluator, typed, decimals, CartesianSampler::Slopes::Shown);
    Cells cells;
    cells.reserve(static_cast<std::size_t>(arguments.count) + 1);
    cells.push_back(TableHeaders(TableKind::Cartesian));
    for (long long i = 0; i < arguments.count && plot::MayGoOn(between); ++i) {
        const CartesianRow row = sampler.at(arguments.at(i));
        cells.push_back({row.x, row.y, row.slope});
    }
    return cells;
}

Cells TabulateParametric(Tobrane::Evaluator &evaluator, const QString &yTyped, const QString &xTyped,
                         const Arguments &arguments, int decimals, const plot::BetweenRequests &between)
{
    const QString fx = plot::ParametricTableText(xTyped);
    const QString fy = plot::ParametricTableText(yTyped);
    const auto cell = [](double v) {
        return plot::PrcniFunc(v) || Magnitude(v) > kParametricLimit ? kError : vb::CStr(v);
    };
    Cells cells;
    cells.reserve(static_cast<std::size_t>(arguments.count) + 1);
    cells.push_back(TableHeaders(TableKind::Parametric));
    for (long long i = 0; i < arguments.count && plot::MayGoOn(between); ++i) {
        const double k = arguments.at(i);
        const double x = vb::Round(plot::ValueRequest(evaluator, Substituted(fx, k)), decimals);
        const double y = vb::Round(plot::ValueRequest(evaluator, Substituted(fy, k)), decimals);
        // The parameter k replaces "x" in both prepared texts, and its own cell is k rounded. x
        // and y are tested against the 10000 limit separately.
        cells.push_back({vb::CStr(vb::Round(k, decimals)), cell(x), cell(y)});
    }
    return cells;
}

void ResetEvaluator(Tobrane::Evaluator &evaluator)
{
    try {
        // Any vb::RuntimeError from the reset is swallowed, so callers never see one.
        evaluator.setFormula(QStringLiteral("PopAll()"));
    } catch (const vb::RuntimeError &) {
        // Nothing more to undo.
    }
}

double CosOfSixthPi(int i)
{
    static const double half = 0.5, root = std::sqrt(3.0) / 2;
    static const double values[12] = {1, root, half, 0, -half, -root, -1, -root, -half, 0, half, root};
    // The double modulo maps a negative i into 0 to 11, so i = -3 gives 9. The table holds exact
    // zeros and ±1, so an angle like π/2 gives an x of exactly 0.
    return values[((i % 12) + 12) % 12];
}

double SinOfSixthPi(int i)
{
    // cos((i − 3)π/6) equals sin(iπ/6): for example, i = 3 gives index 0, which is the value 1.
    return CosOfSixthPi(i - 3);
}

Cells TabulatePolar(Tobrane::Evaluator &evaluator, const QString &typed, int decimals,
                    const plot::BetweenRequests &between)
{
    const QString prepared = plot::CleanFunctionText(typed);
    // An undefined value or one beyond the limit is shown as "Error".
    const auto cell = [](double v) { return plot::PrcniFunc(v) || std::fabs(v) > kPolarLimit ? kError : vb::CStr(v); };
    Cells cells;
    cells.push_back(TableHeaders(TableKind::Polar));
    // Thirteen rows, i = 0 to 12, cover 0 to 2π in steps of π/6. The text is upper-cased so that
    // both "k" and "K" are replaced by "(i*pi/6)".
    for (int i = 0; i <= 12 && plot::MayGoOn(between); ++i) {
        const QString angle = u'(' + QString::number(i) + QStringLiteral("*pi/6)");
        const double r = vb::Round(
            plot::ValueRequest(evaluator, plot::ReplaceAll(prepared.toUpper(), QStringLiteral("K"), angle)), decimals);
        const double x = vb::Round(r * CosOfSixthPi(i), decimals);
        const double y = vb::Round(r * SinOfSixthPi(i), decimals);
        cells.push_back({plot::PolarAngleLabel(i), cell(r), cell(x), cell(y)});
    }
    return cells;
}

} // namespace tables
