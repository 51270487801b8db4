/*
 * Turns a typed function into the graph window's table rows. The text is cleaned and protected,
 * and its variable is written "(x)", or K for the polar table. For each whole argument, the
 * number's text replaces the variable, and the value is requested from the component (plus the
 * slope for a Cartesian function). Each result is rounded and checked against its kind's limit.
 * `between` is asked before the requests; when it says stop, the loop ends and the rows made so
 * far are kept.
 */
#include "GraphTables.h"

#include "FunctionText.h"

#include "evaluation/TobraneEvaluator.h"
#include "platform/vb.h"

#include <cmath>
#include <limits>

namespace plot {

namespace {

const QString kError = QStringLiteral("Error");

// Limits of the shown values (a value of exactly the limit is shown).
constexpr double kCartesianLimit = 300;
// At x = 0 a tighter limit applies: a y of 70 is an Error in the row x = 0 but is shown in the row
// x = 1.
constexpr double kCartesianLimitAtZero = 60;
constexpr double kParametricLimit = 10000;
constexpr double kPolarLimit = 300;
// pi/6 to ten decimals: the angle of a polar row's coordinates.
constexpr double kPolarAngleStep = 0.5235987756;

QString upperThenReplace(const QString &text, const char *find, const char *replacement)
{
    return ReplaceAll(text.toUpper(), QLatin1String(find), QLatin1String(replacement));
}

// Cleaning and the protected names, in upper case.
QString ProtectedUpper(const QString &typed)
{
    // EXP must lose its X before the variable step, or "EXP(X)" would become "E(X)P((X))" in the
    // Cartesian text.
    QString t = upperThenReplace(CleanFunctionText(typed), "EXP", "EP");
    return upperThenReplace(t, "FIX", "STL");
}

// The table text's variable "(x)" given its value.
QString Substituted(const QString &tableText, int value)
{
    // The table texts are lower case, so every "x" is the variable. With -3, "2*(x)" gives
    // "2*(-3)", and the brackets keep the sign attached.
    return ReplaceAll(tableText, QStringLiteral("x"), vb::CStr(value));
}

// A value's magnitude as its text reads back (an undefined value reads 1).
double Magnitude(double value)
{
    return std::fabs(vb::Val(vb::CStr(value)));
}

void CheckRowCount(int first, int last)
{
    // Runs before any request, so an oversized range sends nothing to the component.
    if (!TableRangeFits(first, last))
        vb::Raise(vb::errOverflow);
}

} // namespace

bool TableRangeFits(int first, int last)
{
    // Computed in long long because last - first + 1 can overflow int, as with first = -2147483648
    // and last = 2147483647. The range -9 .. 9 gives 19 rows.
    return static_cast<long long>(last) - first + 1 <= kMaxTableRows;
}

QStringList CartesianTableHeaders()
{
    return {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Y'")};
}

QStringList ParametricTableHeaders()
{
    return {QStringLiteral("K"), QStringLiteral("X (K)"), QStringLiteral("Y (K)")};
}

QStringList PolarTableHeaders()
{
    return {QStringLiteral("\u00F8"), QStringLiteral("R"), QStringLiteral("X"), QStringLiteral("Y")};
}

int TableArgument(const std::optional<double> &value)
{
    return vb::CInt(value.value_or(0));
}

QString CartesianTableText(const QString &typed)
{
    // "2*x+Exp(x)" gives "2*X+EP(X)", then "2*(X)+EP((X))", then "2*(x)+ep((x))".
    return upperThenReplace(ProtectedUpper(typed), "X", "(X)").toLower();
}

QString ParametricTableText(const QString &typed)
{
    // K becomes "(X)" so that, after lower-casing, Substituted's "x" replacement reaches it.
    return upperThenReplace(ProtectedUpper(typed), "K", "(X)").toLower();
}

QString PolarTableText(const QString &typed)
{
    return upperThenReplace(ProtectedUpper(typed), "X", "K");
}

bool HasNoTableDerivative(const QString &typed)
{
    const QString upper = typed.toUpper();
    // A substring test on the upper-cased text, so the names match in any case.
    for (const char *name : {"BLANC", "GAMMA", "FOUR"})
        if (upper.contains(QLatin1String(name)))
            return true;
    return false;
}

TableRows CartesianTableRows(Tobrane::Evaluator &evaluator, const QString &typed, int first, int last,
                             const BetweenRequests &between)
{
    CheckRowCount(first, last);
    const QString f = CartesianTableText(typed);
    const bool noDerivative = HasNoTableDerivative(typed);
    TableRows rows;
    for (int x = first; x <= last; ++x) {
        if (!MayGoOn(between))
            break;
        // Rounded to 4 decimals before it is judged, so the limits compare the shown value.
        const double y = vb::Round(ValueRequest(evaluator, Substituted(f, x)), 4);
        // A slope that is never shown is not asked for: where the value is
        // undefined it would be undefined too.
        if (!noDerivative && !MayGoOn(between))
            break;
        const double slope =
            noDerivative ? std::numeric_limits<double>::quiet_NaN()
                         : vb::Round(DerivativeRequest(evaluator, vb::CStr(x), f, {.roundedTo = 4}), 4);
        // An undefined y makes the cell an Error only when the slope is undefined as well. With x
        // = 0 and y = 75, 75 > 60 gives Error.
        const bool yError = (PrcniFunc(y) && PrcniFunc(slope)) || Magnitude(y) > kCartesianLimit ||
                            (x == 0 && Magnitude(y) > kCartesianLimitAtZero);
        // Any y error also marks the slope, and so does a function without a table derivative.
        const bool slopeError = yError || PrcniFunc(slope) || noDerivative || Magnitude(slope) > kCartesianLimit;
        rows.push_back({vb::CStr(x), yError ? kError : vb::CStr(y), slopeError ? kError : vb::CStr(slope)});
    }
    return rows;
}

TableRows ParametricTableRows(Tobrane::Evaluator &evaluator, const QString &yTyped, const QString &xTyped, int first,
                              int last, const BetweenRequests &between)
{
    CheckRowCount(first, last);
    const QString fy = ParametricTableText(yTyped);
    const QString fx = ParametricTableText(xTyped);
    TableRows rows;
    for (int k = first; k <= last; ++k) {
        if (!MayGoOn(between))
            break;
        // x is requested before y, and `between` is asked again between the two requests.
        const double x = vb::Round(ValueRequest(evaluator, Substituted(fx, k)), 4);
        if (!MayGoOn(between))
            break;
        const double y = vb::Round(ValueRequest(evaluator, Substituted(fy, k)), 4);
        const bool yError = PrcniFunc(y) || Magnitude(y) > kParametricLimit;
        // An error in y marks x as well, so a row never shows an x without its y.
        const bool xError = yError || PrcniFunc(x) || Magnitude(x) > kParametricLimit;
        rows.push_back({vb::CStr(k), xError ? kError : vb::CStr(x), yError ? kError : vb::CStr(y)});
    }
    return rows;
}

QString PolarAngleLabel(int i)
{
    switch (i) {
    case 0: return QStringLiteral("0");
    case 1: return QStringLiteral("pi/6");
    case 2: return QStringLiteral("pi/3");
    case 3: return QStringLiteral("pi/2");
    case 6: return QStringLiteral("pi");
    case 9: return QStringLiteral("3pi/2");
    case 12: return QStringLiteral("2pi");
    case 4:
    case 8:
    // i / 2 gives 2pi/3, 4pi/3 and 5pi/3. The default case covers 5pi/6, 7pi/6 and 11pi/6.
    case 10: return QString::number(i / 2) + QStringLiteral("pi/3");
    default: return QString::number(i) + QStringLiteral("pi/6");
    }
}

TableRows PolarTableRows(Tobrane::Evaluator &evaluator, const QString &typed, const BetweenRequests &between)
{
    const QString r = PolarTableText(typed);
    // A value beyond the limit, or not a number, is shown as "Error".
    const auto cell = [](double v) { return PrcniFunc(v) || std::fabs(v) > kPolarLimit ? kError : vb::CStr(v); };
    TableRows rows;
    // Thirteen rows, from 0 to 2pi in steps of pi/6.
    for (int i = 0; i <= 12; ++i) {
        if (!MayGoOn(between))
            break;
        // The angle is sent as text, for example "(3*pi/6)", so the component computes it itself.
        // theta below is used only for the local cos and sin.
        const QString angle = u'(' + QString::number(i) + QStringLiteral("*pi/6)");
        const double radius = vb::Round(ValueRequest(evaluator, ReplaceAll(r.toUpper(), QStringLiteral("K"), angle)), 5);
        const double theta = i * kPolarAngleStep;
        // Rounding to 5 decimals removes tiny remainders such as the cosine near pi/2.
        const double x = vb::Round(radius * std::cos(theta), 5);
        const double y = vb::Round(radius * std::sin(theta), 5);
        rows.push_back({PolarAngleLabel(i), cell(radius), cell(x), cell(y)});
    }
    return rows;
}

} // namespace plot
