#include "evaluation/TobraneEvaluator.h"

#include "platform/vb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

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

constexpr int kMostEvaluations = Evaluator::kMostSlopeEvaluations;
// An error estimate this small against the slope is good enough.
constexpr double kGoodEnough = 1e-11;
// A caller's absolute tolerance is trusted only for an estimate this close
// against the largest slope the ordinates could show (their size over the
// step): from steps far longer than the function's detail every difference
// is tiny, and tiny differences agree without meaning anything.
constexpr double kResolved = 1e-6;
// An estimate whose error is not this small against itself may still come
// from steps too long for the function, however small the error looks.
constexpr double kTrusted = 1e-3;

struct SlopeEstimate {
    double value = kNaN;
    double error = kInfinity;
};

// Richardson's table over central differences at shrinking steps: entry j
// of a column removes the h^2 .. h^2j error terms from the differences at
// that column's step and the j longer ones. An entry's error estimate is its
// distance from the entries it was made from and from the entry of the same
// order one step longer (two entries can agree by chance where rounding
// noise has set in). Entries built on differences that are still noise (a
// step longer than a period or than the distance to a pole) show large
// estimates and are simply not chosen while the later columns converge.
class RichardsonTable {
public:
    // Adds the difference at a shorter step; returns the new column's entry
    // with the smallest error estimate (the difference alone, with no
    // estimate, in the first column).
    SlopeEstimate add(double difference, double step)
    {
        steps_[columns_] = step;
        current_[0] = difference;
        SlopeEstimate best{difference, kInfinity};
        for (int j = 1; j <= columns_; ++j) {
            const double ratio = steps_[columns_ - j] / step;
            current_[j] = current_[j - 1] + (current_[j - 1] - last_[j - 1]) / (ratio * ratio - 1);
            double error = std::max(std::fabs(current_[j] - current_[j - 1]), std::fabs(current_[j] - last_[j - 1]));
            if (j < columns_)
                error = std::max(error, std::fabs(current_[j] - last_[j]));
            if (std::isfinite(current_[j]) && error <= best.error)
                best = {current_[j], error};
        }
        std::swap(current_, last_);
        ++columns_;
        return best;
    }

private:
    // A difference in the table costs two evaluations besides f(x).
    static constexpr int kMostColumns = (kMostEvaluations - 1) / 2;
    std::array<double, kMostColumns> steps_{};
    std::array<double, kMostColumns> last_{};
    std::array<double, kMostColumns> current_{};
    int columns_ = 0;
};

// The derivative of f at x within the budget of evaluations; see
// Evaluator::derivative.
class SlopeSearch {
public:
    SlopeSearch(const Program &f, double x, double absoluteTolerance)
        : f_(f), x_(x), absoluteTolerance_(absoluteTolerance), scale_(std::max(1.0, std::fabs(x))),
          shortest_(16 * std::max(std::nextafter(std::fabs(x), kInfinity) - std::fabs(x),
                                  std::numeric_limits<double>::min()))
    {
    }

    double slope()
    {
        fx_ = std::isfinite(x_) ? at(x_) : kNaN;
        if (!std::isfinite(fx_))
            return kNaN;
        if (const std::optional<double> accepted = decades())
            return *accepted;
        if (trusted()) {
            if (const std::optional<double> accepted = finerSteps())
                return *accepted;
        }
        return best_.value;
    }

    int evaluations() const { return evaluations_; }

private:
    struct Difference {
        double value;
        double ordinates; // the largest of |f| at x and at both ends
    };

    double at(double t)
    {
        ++evaluations_;
        return f_.evaluate(t);
    }

    double longestStep() const { return scale_ / 10; }

    bool hasRoom(double h) const { return h >= shortest_ && evaluations_ + 2 <= kMostEvaluations; }

    // Undefined (NaN) where f is undefined at either end; where it is below,
    // the value above is not needed.
    Difference centralDifference(double h)
    {
        const double down = x_ - h;
        const double up = x_ + h;
        const double below = at(down);
        if (!std::isfinite(below))
            return {kNaN, kNaN};
        const double above = at(up);
        return {(above - below) / (up - down), std::max({std::fabs(fx_), std::fabs(below), std::fabs(above)})};
    }

    void keep(const SlopeEstimate &estimate, double h)
    {
        if (estimate.error <= best_.error) {
            best_ = estimate;
            bestStep_ = h;
        }
    }

    bool accepts(const SlopeEstimate &estimate, const Difference &difference, double h) const
    {
        const double tolerance = std::min(absoluteTolerance_, kResolved * difference.ordinates / h);
        return estimate.error <= std::max(kGoodEnough * std::fabs(estimate.value), tolerance);
    }

    bool trusted() const { return best_.error < kTrusted * std::fabs(best_.value); }

    // Steps a decade apart from a tenth of max(1, |x|): they find the scale
    // of the function whatever it is, the table converging from the first
    // step short enough. Near a maximum the slope is small against
    // f / max(1, |x|), and an estimate small against that is enough once the
    // next shorter step agrees: across a pole the differences change
    // smoothly with the step, and a single estimate can look good. No answer
    // yet when the steps reach the shortest, the budget runs out or rounding
    // alone in the next difference would exceed the best error estimate.
    std::optional<double> decades()
    {
        const double valueTolerance = kGoodEnough * std::fabs(fx_) / scale_;
        RichardsonTable table;
        SlopeEstimate previous;
        for (double h = longestStep(); hasRoom(h); h /= 10) {
            const Difference difference = centralDifference(h);
            if (!std::isfinite(difference.value)) {
                table = {};
                previous = {};
                continue;
            }
            const SlopeEstimate estimate = table.add(difference.value, h);
            keep(estimate, h);
            if (accepts(estimate, difference, h))
                return estimate.value;
            if (estimate.error <= valueTolerance && previous.error <= valueTolerance &&
                std::fabs(estimate.value - previous.value) <= valueTolerance)
                return best_.value;
            const double nextRounding = std::numeric_limits<double>::epsilon() * std::fabs(fx_) / (h / 10);
            if (trusted() && nextRounding > best_.error)
                break;
            previous = estimate;
        }
        return std::nullopt;
    }

    // Where rounding noise set in before the aimed accuracy, the best step
    // lies between two decades: steps halving from two decades above the
    // best one's find it, as long as their estimates keep improving.
    std::optional<double> finerSteps()
    {
        constexpr int kMostSteps = 10;
        constexpr double kWorse = 2;
        RichardsonTable table;
        SlopeEstimate closest;
        double h = std::min(bestStep_ * 100, longestStep());
        for (int step = 0; step < kMostSteps && hasRoom(h); ++step, h /= 2) {
            const Difference difference = centralDifference(h);
            if (!std::isfinite(difference.value))
                break;
            const SlopeEstimate estimate = table.add(difference.value, h);
            keep(estimate, h);
            if (accepts(estimate, difference, h))
                return estimate.value;
            if (std::isfinite(closest.error) && estimate.error >= kWorse * closest.error)
                break;
            if (estimate.error < closest.error)
                closest = estimate;
        }
        return std::nullopt;
    }

    const Program &f_;
    const double x_;
    const double absoluteTolerance_;
    const double scale_;
    const double shortest_;
    double fx_ = kNaN;
    int evaluations_ = 0;
    SlopeEstimate best_;
    double bestStep_ = kNaN;
};

} // namespace

void Evaluator::setDerivativeTolerance(double absolute)
{
    derivativeTolerance_ = absolute > 0 ? absolute : 0;
}

// The first step has to suit the function as well as the point: longer than
// a period of a fast oscillation or than the distance to a pole, the
// differences are noise, and far shorter than the scale of x, rounding
// swamps them. So the steps run down by decades in one Richardson table from
// a tenth of max(1, |x|) to a few units of x's last place, until an error
// estimate is small against the slope (or within the caller's tolerance),
// and, where rounding noise came first, halve around the best step found.
// The answer is otherwise the entry with the smallest error estimate, found
// within a fixed budget of evaluations. Undefined wherever f is undefined at
// x or on either side however close.
double Evaluator::derivative(const Program &f, double x)
{
    SlopeSearch search(f, x, derivativeTolerance_);
    const double slope = search.slope();
    derivativeEvaluations_ = search.evaluations();
    return slope;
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
