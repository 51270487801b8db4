#include "tools/NewtonMachinery.h"

#include "evaluation/TobraneEvaluator.h"
#include "evaluation/TobraneSubstitution.h"
#include "platform/vb.h"
#include "plot/FunctionText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tools {

namespace {

constexpr int kMaxNewtonSteps = 50;
constexpr double kConvergedStep = 1e-9;
constexpr double kSameRoot = 1e-6;
// A step this many units of x's last place is as short as rounding allows.
constexpr double kLastPlaces = 4;
// The carried x is rounded to 12 decimals and sent as its 15-digit text.
constexpr int kCarriedDecimals = 12;
constexpr int kSentDigits = 15;

double scaleOf(double x)
{
    return std::max(1.0, std::fabs(x));
}

double ulpOf(double x)
{
    const double a = std::fabs(x);
    return std::nextafter(a, std::numeric_limits<double>::infinity()) - a;
}

// The shortest step that still means something at x: below it the steps
// only jitter between the points x can be carried and sent as.
double finestStep(double x)
{
    const double a = std::fabs(x);
    const double digit = a > 0 ? std::pow(10.0, std::floor(std::log10(a)) - (kSentDigits - 1)) : 0;
    return std::max({kLastPlaces * ulpOf(x), std::pow(10.0, -kCarriedDecimals), digit});
}

// The number the component reads from x's text: the point a request at x is
// evaluated at.
double pointRead(double x)
{
    return Tobrane::SubstitutedText::NumberOfText(x).value_or(x);
}

// at + correction rounded to `digits` decimals, halves to even, with the
// sum formed exactly enough that a value within a unit of its last place of
// a rounding boundary still rounds the way the exact sum does.
double roundedSum(double at, double correction, int digits)
{
    const double scale = std::pow(10.0, digits);
    const double high = at * scale;
    if (!std::isfinite(high) || std::fabs(high) >= 0x1p52)
        return vb::Round(at + correction, digits);
    const double low = std::fma(at, scale, -high); // at * scale = high + low exactly
    double whole = std::nearbyint(high);
    const double rest = (high - whole) + low + correction * scale;
    if (std::fabs(rest) > 0.5 || (std::fabs(rest) == 0.5 && std::fmod(whole, 2) != 0))
        whole += rest > 0 ? 1 : -1;
    const double back = whole / scale;
    return back == 0 ? 0.0 : back;
}

} // namespace

QString FunctionTextPreparation(const QString &typed)
{
    return plot::FunctionTextPreparationLower(typed);
}

QString Substituted(const QString &prepared, double x)
{
    return plot::ReplaceAll(prepared, QStringLiteral("x"), vb::CStr(x));
}

ToolRequests::Paced::Paced(ToolRequests &requests, const SearchHooks &hooks)
    : requests_(requests), previous_(std::exchange(requests.hooks_, &hooks))
{
}

ToolRequests::Paced::~Paced()
{
    requests_.hooks_ = previous_;
}

bool ToolRequests::mayRequest() const
{
    if (!hooks_)
        return true;
    if (hooks_->Yield)
        hooks_->Yield();
    return !(hooks_->StopRequested && hooks_->StopRequested());
}

std::optional<double> ToolRequests::value(Tobrane::Evaluator &instance, const QString &text)
{
    if (!mayRequest())
        return std::nullopt;
    ++requests_;
    try {
        return plot::ValueRequest(instance, text);
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
}

std::optional<double> ToolRequests::TypedValue(const QString &text)
{
    return value(other_, text);
}

double ToolRequests::TypedValueOrRaise(const QString &text)
{
    ++requests_;
    return plot::ValueRequest(other_, text);
}

std::optional<double> ToolRequests::ValueAt(const QString &prepared, double x)
{
    return value(other_, Substituted(prepared, x));
}

bool ToolRequests::Accepts(const QString &prepared)
{
    return !prepared.isEmpty() && ValueAt(prepared, 0).has_value();
}

std::optional<ToolRequests::NewtonStep> ToolRequests::newtonStep(double x, const QString &prepared)
{
    const std::optional<double> fx = value(newton_, Substituted(prepared, x));
    if (!fx || !std::isfinite(*fx))
        return std::nullopt;
    double slope = 0;
    if (!mayRequest())
        return std::nullopt;
    ++requests_;
    try {
        slope = plot::DerivativeRequest(newton_, x, prepared);
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
    if (!std::isfinite(slope) || slope == 0)
        return std::nullopt;
    // The step starts where the component evaluated: x as its text reads.
    NewtonStep step{pointRead(x), -*fx / slope};
    if (!std::isfinite(step.next()))
        return std::nullopt;
    return step;
}

std::optional<double> ToolRequests::Njutn(double x0, const QString &prepared)
{
    if (!std::isfinite(x0))
        return std::nullopt;
    // The start as its text reads back: the value to 15 significant digits.
    double x = vb::Val(vb::CStr(x0));
    bool converged = false;
    double shortestStep = std::numeric_limits<double>::infinity();
    double root = 0;
    for (int count = 0; count < kMaxNewtonSteps; ++count) {
        const std::optional<NewtonStep> step = newtonStep(x, prepared);
        if (!step)
            return std::nullopt;
        const double x1 = step->next();
        const double length = std::fabs(x1 - step->at);
        converged = converged || length <= kConvergedStep * scaleOf(step->at);
        // Once converged, the steps go on while they shrink: the last digits
        // of a root come from the steps below 1e-9 * |x|.
        if (converged && length >= shortestStep)
            return root;
        shortestStep = length;
        root = x1;
        if (converged && length <= finestStep(root))
            return root;
        x = vb::Round(x1, kCarriedDecimals);
    }
    if (converged)
        return root;
    return std::nullopt;
}

double ToolRequests::RoundedRoot(const QString &prepared, double r, int digits)
{
    const std::optional<NewtonStep> step = newtonStep(r, prepared);
    if (!step)
        return vb::Round(r, digits);
    return roundedSum(step->at, step->correction, digits);
}

bool ToolRequests::IsRoot(const QString &prepared, double r)
{
    const std::optional<double> fr = ValueAt(prepared, r);
    return fr && std::isfinite(*fr) && vb::Round(*fr, 2) == 0;
}

std::optional<double> ToolRequests::Tacno(const QString &prepared, const QString &guessText, int digits)
{
    if (guessText.isEmpty())
        return std::nullopt;
    const std::optional<double> x0 = TypedValue(guessText);
    if (!x0)
        return std::nullopt;
    const std::optional<double> r = Njutn(*x0, prepared);
    if (!r || !IsRoot(prepared, *r))
        return std::nullopt;
    return RoundedRoot(prepared, *r, digits);
}

double ToolRequests::Integral(const QString &prepared, double n, double a, double b, Rule rule)
{
    // The trapezoid sum is scaled by the segment count the component uses.
    const double count = rule == Rule::Trapezoid && std::isfinite(n) && n > 0 ? std::max(1.0, std::nearbyint(n)) : n;
    const QString aText = vb::CStr(a);
    const QString bText = vb::CStr(b);
    other_.setFormula(QStringLiteral("Push(") + vb::CStr(count) + u')');
    other_.setFormula(QStringLiteral("Push(") + aText + u')');
    other_.setFormula(QStringLiteral("Push(") + bText + u')');
    other_.setFormula((rule == Rule::Simpson ? QStringLiteral("Intg(") : QStringLiteral("Trap(")) + prepared + u')');
    const double result = other_.Result();
    if (rule == Rule::Simpson)
        return result;
    return result * ((vb::Val(bText) - vb::Val(aText)) / count);
}

double ToolRequests::Derivative(const QString &prepared, double x)
{
    ++requests_;
    return plot::DerivativeRequest(other_, x, prepared, {.popAllFirst = true});
}

void ToolRequests::PopAll()
{
    other_.setFormula(QStringLiteral("PopAll()"));
    newton_.setFormula(QStringLiteral("PopAll()"));
}

std::optional<long long> StartCount(double xmin, double xmax, double step)
{
    if (!std::isfinite(xmin) || !std::isfinite(xmax) || !(step > 0) || xmin > xmax)
        return std::nullopt;
    const double count = std::floor((xmax - xmin) / step * (1 + 1e-12)) + 1;
    if (!std::isfinite(count) || count > static_cast<double>(kMaxStarts))
        return kMaxStarts + 1;
    return static_cast<long long>(count);
}

SearchResult FindZeros(ToolRequests &requests, const QString &prepared, double xmin, double xmax, double step,
                       const SearchHooks &hooks)
{
    SearchResult result;
    const std::optional<long long> count = StartCount(xmin, xmax, step);
    if (!count || *count > kMaxStarts)
        return result;
    for (long long i = 0; i < *count; ++i) {
        const double start = xmin + static_cast<double>(i) * step;
        ++result.starts;
        const std::optional<double> r = requests.Njutn(start, prepared);
        // A root belongs to the range by its value to 2 decimals, so one on an end counts.
        if (r && vb::Round(*r, 2) >= xmin && vb::Round(*r, 2) <= xmax) {
            // Kept in numeric order; a root already found from another start is not added again.
            const auto at = std::lower_bound(result.roots.begin(), result.roots.end(), *r);
            const bool known = (at != result.roots.end() && *at - *r <= kSameRoot * scaleOf(*r)) ||
                               (at != result.roots.begin() && *r - *(at - 1) <= kSameRoot * scaleOf(*r));
            if (!known && requests.IsRoot(prepared, *r))
                result.roots.insert(at, *r);
        }
        if (hooks.Yield)
            hooks.Yield();
        if (hooks.StopRequested && hooks.StopRequested()) {
            result.stopped = true;
            break;
        }
    }
    return result;
}

} // namespace tools
