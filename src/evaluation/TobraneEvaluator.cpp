#include "evaluation/TobraneEvaluator.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tobrane {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

QStringView trimmedBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && (text[first] == u' ' || text[first] == u'\t'))
        ++first;
    while (last > first && (text[last - 1] == u' ' || text[last - 1] == u'\t'))
        --last;
    return text.sliced(first, last - first);
}

[[noreturn]] void refuse(const char *what)
{
    vb::Raise(vb::errInvalidCall, QLatin1String(what));
}

} // namespace

Evaluator::Evaluator(const Limits &limits) : limits_(limits) {}

void Evaluator::setFormula(const QString &text)
{
    QStringView argument;
    const Command command = commandOf(text, argument);
    if (command == Command::PopAll) {
        stack_.clear();
        return;
    }
    resultValid_ = false;
    if (text.size() > limits_.expression.maxTextLength)
        refuse("Expression too long");
    if (command == Command::None) {
        scratch_.compile(text, false, limits_.expression);
        result_ = scratch_.evaluate();
    } else {
        run(command, argument);
    }
    resultValid_ = true;
}

double Evaluator::Result() const
{
    if (!resultValid_)
        refuse("No result: the last formula was refused");
    return result_;
}

// A command is its name, "(", its argument and ")" as the last character;
// any other text is an expression.
Evaluator::Command Evaluator::commandOf(QStringView text, QStringView &argument)
{
    const QStringView t = trimmedBlanks(text);
    if (t.size() < 2 || t.back() != u')')
        return Command::None;
    static const struct {
        QStringView prefix;
        Command command;
    } commands[] = {
        {u"PopAll(", Command::PopAll}, {u"Push(", Command::Push}, {u"diff(", Command::Diff},
        {u"Intg(", Command::Intg},     {u"Trap(", Command::Trap},
    };
    for (const auto &c : commands) {
        if (t.startsWith(c.prefix, Qt::CaseInsensitive)) {
            argument = t.sliced(c.prefix.size(), t.size() - c.prefix.size() - 1);
            if (c.command == Command::PopAll && !trimmedBlanks(argument).isEmpty())
                return Command::None;
            return c.command;
        }
    }
    return Command::None;
}

void Evaluator::run(Command command, QStringView argument)
{
    switch (command) {
    case Command::Push: {
        if (static_cast<int>(stack_.size()) >= limits_.maxStack)
            refuse("Stack full");
        scratch_.compile(argument, false, limits_.expression);
        result_ = scratch_.evaluate();
        stack_.push_back(result_);
        return;
    }
    case Command::Diff: {
        const Program &f = compiledFunction(argument);
        result_ = derivative(f, top(0));
        return;
    }
    case Command::Intg: {
        const Program &f = compiledFunction(argument);
        result_ = simpson(f, top(2), top(1), top(0));
        return;
    }
    case Command::Trap: {
        const Program &f = compiledFunction(argument);
        result_ = trapezoidSum(f, top(2), top(1), top(0));
        return;
    }
    case Command::PopAll:
    case Command::None:
        return;
    }
}

// The same function text arrives again and again (a table asks for the
// derivative at every row), so its compiled form is kept.
const Program &Evaluator::compiledFunction(QStringView f)
{
    const auto hit = std::find_if(cache_.begin(), cache_.end(), [f](const auto &entry) { return entry.first == f; });
    if (hit != cache_.end()) {
        std::rotate(cache_.begin(), hit, hit + 1);
        return cache_.front().second;
    }
    Program program;
    program.compile(f, true, limits_.expression);
    cache_.insert(cache_.begin(), {f.toString(), std::move(program)});
    if (static_cast<int>(cache_.size()) > std::max(1, limits_.cachedPrograms))
        cache_.pop_back();
    return cache_.front().second;
}

double Evaluator::top(int depth) const
{
    if (static_cast<int>(stack_.size()) <= depth)
        refuse("Too few values on the stack");
    return stack_[stack_.size() - 1 - static_cast<size_t>(depth)];
}

namespace {

struct SlopeEstimate {
    double value = kNaN;
    double error = std::numeric_limits<double>::infinity();
};

// Ridders' extrapolation of central differences from the first step h: the
// step shrinks by a constant factor and a Richardson table removes the
// step's error terms; the answer is the entry with the smallest error
// estimate. It stops early once that estimate is below `enough` times the
// slope. No value when the first difference is undefined.
SlopeEstimate ridders(const Program &f, double x, double h, double enough, int &evaluations)
{
    constexpr int kSteps = 10;
    constexpr double kShrink = 1.4;
    constexpr double kShrink2 = kShrink * kShrink;
    constexpr double kSafe = 2.0;

    const auto centralDifference = [&](double step, double &slope) {
        const double up = x + step;
        const double down = x - step;
        evaluations += 2;
        slope = (f.evaluate(up) - f.evaluate(down)) / (up - down);
        return std::isfinite(slope);
    };

    SlopeEstimate best;
    double table[kSteps][kSteps];
    if (!centralDifference(h, table[0][0]))
        return best;
    best.value = table[0][0];
    for (int i = 1; i < kSteps; ++i) {
        h /= kShrink;
        if (!centralDifference(h, table[0][i]))
            break;
        double factor = kShrink2;
        for (int j = 1; j <= i; ++j) {
            table[j][i] = (table[j - 1][i] * factor - table[j - 1][i - 1]) / (factor - 1);
            factor *= kShrink2;
            const double estimate =
                std::max(std::fabs(table[j][i] - table[j - 1][i]), std::fabs(table[j][i] - table[j - 1][i - 1]));
            if (estimate <= best.error) {
                best.error = estimate;
                best.value = table[j][i];
            }
        }
        // Higher orders only make it worse from here on.
        if (std::fabs(table[i][i] - table[i - 1][i - 1]) >= kSafe * best.error ||
            best.error <= enough * std::fabs(best.value))
            break;
    }
    return best;
}

} // namespace

// The first step has to suit the function as well as the point: longer than
// a period of a fast oscillation or than the distance to a pole, the
// differences are noise, and far shorter than the scale of x, rounding
// swamps them. So Ridders' method starts from a tenth of max(1, |x|) and
// then from steps ten times shorter, down to a few units of x's last place,
// until an error estimate is small against the slope itself; the answer is
// the one with the smallest estimate. Where the slope is small against
// f / max(1, |x|) (near a maximum), an estimate small against that is
// enough once the next shorter step agrees: across a pole the differences
// change smoothly with the step, and a single estimate can look good.
// Undefined wherever f is undefined at x or on either side however close.
double Evaluator::derivative(const Program &f, double x)
{
    derivativeEvaluations_ = std::isfinite(x) ? 1 : 0;
    const double fx = std::isfinite(x) ? f.evaluate(x) : kNaN;
    if (!std::isfinite(fx))
        return kNaN;
    constexpr double kGoodEnough = 1e-11;
    constexpr int kMostDecades = 24;
    const double scale = std::max(1.0, std::fabs(x));
    const double valueTolerance = kGoodEnough * std::fabs(fx) / scale;
    const double shortest = 16 * std::max(std::nextafter(std::fabs(x), kInfinity) - std::fabs(x),
                                          std::numeric_limits<double>::min());
    SlopeEstimate best;
    SlopeEstimate previous;
    double h = scale / 10;
    for (int decade = 0; decade < kMostDecades && h >= shortest; ++decade, h /= 10) {
        const SlopeEstimate estimate = ridders(f, x, h, kGoodEnough, derivativeEvaluations_);
        if (!std::isfinite(estimate.value)) {
            previous = {};
            continue;
        }
        if (estimate.error <= best.error)
            best = estimate;
        if (estimate.error <= kGoodEnough * std::fabs(estimate.value))
            return estimate.value;
        if (estimate.error <= valueTolerance && previous.error <= valueTolerance &&
            std::fabs(estimate.value - previous.value) <= valueTolerance)
            return best.value;
        previous = estimate;
    }
    return best.value;
}

long long Evaluator::segmentCount(double n, bool even) const
{
    if (!(n > 0) || !std::isfinite(n))
        refuse("Invalid number of segments");
    double count = std::max(1.0, std::nearbyint(n));
    if (even) {
        count = std::max(2.0, count);
        if (std::fmod(count, 2) != 0)
            count += 1;
    }
    if (count > limits_.maxSegments)
        refuse("Too many segments");
    return static_cast<long long>(count);
}

double Evaluator::simpson(const Program &f, double n, double a, double b) const
{
    const long long count = segmentCount(n, true);
    const double h = (b - a) / static_cast<double>(count);
    double sum = f.evaluate(a) + f.evaluate(b);
    for (long long i = 1; i < count; ++i)
        sum += (i % 2 == 1 ? 4 : 2) * f.evaluate(a + static_cast<double>(i) * h);
    return sum * h / 3;
}

double Evaluator::trapezoidSum(const Program &f, double n, double a, double b) const
{
    const long long count = segmentCount(n, false);
    const double h = (b - a) / static_cast<double>(count);
    double sum = (f.evaluate(a) + f.evaluate(b)) / 2;
    for (long long i = 1; i < count; ++i)
        sum += f.evaluate(a + static_cast<double>(i) * h);
    return sum;
}

} // namespace Tobrane
