#pragma once
// The arithmetic of the numeric tool windows, without widgets: the function
// text preparation, value, derivative and integral requests to a window's own
// evaluator component instances, Newton's method (Njutn), the acceptance of a
// root, its refinement (Tacno) and the search for zeros across a range.
//
// A root is reported only where Newton's method converged: a step is below
// 1e-9 * max(1, |x|) within 50 steps, and the function's value there rounds
// to 0 at 2 decimals. After that the steps go on while they shrink, until
// one is as short as x can be carried and sent (a few units of its last
// place, 1e-12, or its 15th digit), so that every printed digit is right. A failed evaluation, an undefined value or a zero slope ends the
// run from that start without a result.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace Tobrane {
class Evaluator;
}

namespace tools {

// The typed function made ready for the component: blanks removed, brackets
// made parentheses, lower case, "exp" -> "ep", "fix" -> "stl", "k" -> "x",
// then every "x" -> "(x)". Its value at v replaces every "x" by v's text.
QString FunctionTextPreparation(const QString &typed);
QString Substituted(const QString &prepared, double x);

// What a calculation lets the window do while it runs.
struct SearchHooks {
    // Called between two requests (and between Newton runs); may let window
    // events through.
    std::function<void()> Yield;
    // Checked between two requests and after every run: true ends the
    // calculation.
    std::function<bool()> StopRequested;
};

// Requests to a window's instances: `newton` serves Njutn only, `other`
// every other request (the integral window passes its one instance twice).
class ToolRequests {
public:
    ToolRequests(Tobrane::Evaluator &newton, Tobrane::Evaluator &other) : newton_(newton), other_(other) {}

    // A text as typed (a guess, a limit, a point): its value, or nothing when
    // the component refuses the text. The value may be undefined (NaN, inf).
    std::optional<double> TypedValue(const QString &text);
    // The same, raising vb::RuntimeError when the component refuses the text.
    double TypedValueOrRaise(const QString &text);
    // The prepared function's value at x; nothing when the text is refused.
    std::optional<double> ValueAt(const QString &prepared, double x);
    // True when the component accepts the prepared function as an expression
    // (its value at 0 may still be undefined).
    bool Accepts(const QString &prepared);

    // Newton's method from x0 on the `newton` instance (see above).
    std::optional<double> Njutn(double x0, const QString &prepared);
    // A root r of Njutn rounded to `digits` decimals for printing, checked by
    // one more Newton step from it: the point the step starts from and its
    // correction hold the root's digits beyond r's last place, so the
    // rounding goes the way the root's does even next to a boundary.
    double RoundedRoot(const QString &prepared, double r, int digits);
    // The acceptance test of a root: Round(f(r), 2) = 0, on `other`.
    bool IsRoot(const QString &prepared, double r);
    // A listed candidate refined: Newton's method from the value of guessText,
    // accepted as a root and rounded to `digits` decimals; nothing otherwise.
    std::optional<double> Tacno(const QString &prepared, const QString &guessText, int digits);

    // The definite integral of f from a to b with n segments: Simpson's rule,
    // or the trapezoid rule (the component's ordinate sum times (b - a) / n).
    // Raises vb::RuntimeError when the component refuses a text.
    enum class Rule { Trapezoid, Simpson };
    double Integral(const QString &prepared, double n, double a, double b, Rule rule);
    // f'(x); raises vb::RuntimeError when the component refuses a text.
    double Derivative(const QString &prepared, double x);
    // "PopAll()" to both instances.
    void PopAll();

    // Value and derivative requests made so far (each about two to four
    // Formula assignments).
    long long Requests() const { return requests_; }

    // For its lifetime, the requests of Njutn, ValueAt, TypedValue, IsRoot
    // and RoundedRoot go through the hooks: Yield before each, and once the
    // window asked to stop no request is made and each fails as a refused
    // one does (the caller then reports the stop, not a result).
    class Paced {
    public:
        Paced(ToolRequests &requests, const SearchHooks &hooks);
        ~Paced();
        Paced(const Paced &) = delete;
        Paced &operator=(const Paced &) = delete;

    private:
        ToolRequests &requests_;
        const SearchHooks *previous_;
    };

private:
    std::optional<double> value(Tobrane::Evaluator &instance, const QString &text);
    // Lets the window's events through; false once it asked to stop.
    bool mayRequest() const;
    // One Newton step from x on the `newton` instance: the point the
    // component evaluated at (x as its text reads) and -f / f' there; nothing
    // when a request fails, a value is undefined or the slope is 0.
    struct NewtonStep {
        double at;
        double correction;
        double next() const { return at + correction; }
    };
    std::optional<NewtonStep> newtonStep(double x, const QString &prepared);

    Tobrane::Evaluator &newton_;
    Tobrane::Evaluator &other_;
    long long requests_ = 0;
    const SearchHooks *hooks_ = nullptr;
};

// Newton runs are made from at most this many start values in one search.
constexpr long long kMaxStarts = 100000;

// The start values of a search from xmin to xmax in steps of `step`
// (xmin + i * step, the end included): their number, or nothing when there
// are none (xmin > xmax) ; above kMaxStarts when the range is too wide.
std::optional<long long> StartCount(double xmin, double xmax, double step);

struct SearchResult {
    std::vector<double> roots; // distinct roots in numeric order, all within [xmin, xmax]
    bool stopped = false;
    long long starts = 0;      // Newton runs made
};

// Zeros of the prepared f in [xmin, xmax]: a Newton run from every start
// value; roots whose runs converge within 1e-6 * max(1, |x|) of each other
// are one root. The caller has checked StartCount.
SearchResult FindZeros(ToolRequests &requests, const QString &prepared, double xmin, double xmax, double step,
                       const SearchHooks &hooks = {});

} // namespace tools
