#pragma once
// The evaluator component Tobrane.Evaluator: each window that evaluates
// carries one or two instances and talks to them only through Formula and
// Result.
//
// Assigning a text to Formula either evaluates it as an expression (see
// TobraneExpression.h for the language) or runs one of the commands:
//   "PopAll()"   empties the value stack;
//   "Push(" v ")" pushes the value of v, a text of numbers only ("Push((1.5))",
//                 "Push(-1E-05)");
//   "diff(" f ")" the derivative of f (variable x) at the top value of the
//                 stack (the value below it, the 2000 the callers push, is
//                 not used), from at most kMostSlopeEvaluations
//                 evaluations of f;
//   "Intg(" f ")" Simpson's integral of f from a to b with n segments, the
//                 stack's top three values being n, a, b;
//   "Trap(" f ")" the sum of the n + 1 ordinates from a to b, half weight at
//                 both ends (times (b - a)/n it is the trapezoid integral).
// Integration runs from the first pushed limit to the second (from b to a is
// minus from a to b). Simpson's rule rounds n to an even count of at least 2,
// the trapezoid rule to a count of at least 1.
// Nothing else is a command: no text runs anything but arithmetic.
//
// Result is the value of the last expression or command (Push gives the
// pushed value; PopAll leaves it alone). An undefined value is NaN or an
// infinity. A text the component refuses raises vb::RuntimeError from
// setFormula, and Result then raises too until the next good assignment.

#include "evaluation/TobraneExpression.h"

#include <QString>
#include <vector>

namespace Tobrane {

struct Limits {
    ExpressionLimits expression;
    int maxStack = 1024;         // pushed values
    int maxSegments = 1000000;   // integration segments
    int cachedPrograms = 8;      // compiled function texts kept for reuse
};

class Evaluator {
public:
    // One "diff(" evaluates f at most this often, f(x) included: a table's
    // slope column over an expensive function must not hold the program up.
    static constexpr int kMostSlopeEvaluations = 40;

    explicit Evaluator(const Limits &limits = {});

    // Evaluates an expression or runs a command; raises vb::RuntimeError
    // when the text is refused.
    void setFormula(const QString &text);

    // The value of the last text; raises vb::RuntimeError after a refused one.
    double Result() const;

    // Number of values on the stack.
    int stackSize() const { return static_cast<int>(stack_.size()); }

    const Limits &limits() const { return limits_; }

    // "diff(" accepts a slope once its error estimate is below
    // max(1e-11 * |slope|, absolute), so a caller that rounds slopes to a few
    // decimals spends fewer evaluations of f. The absolute part counts only
    // where the differences resolve it: from steps so long against the
    // function's detail that every difference is below it, it would accept
    // noise. 0 (the default), a negative value or NaN keeps the relative
    // rule alone. Where no estimate is good enough within the budget, the
    // answer is the one with the smallest error estimate.
    void setDerivativeTolerance(double absolute);
    double derivativeTolerance() const { return derivativeTolerance_; }

    // How many times the last "diff(" evaluated its function, f(x) included.
    int lastDerivativeEvaluations() const { return derivativeEvaluations_; }

private:
    friend class SubstitutedText;

    enum class Command { None, PopAll, Push, Diff, Intg, Trap };

    static Command commandOf(QStringView text, QStringView &argument);
    void run(Command command, QStringView argument);
    const Program &compiledFunction(QStringView f);
    double derivative(const Program &f, double x);
    double simpson(const Program &f, double n, double a, double b) const;
    double trapezoidSum(const Program &f, double n, double a, double b) const;
    long long segmentCount(double n, bool even) const;
    // The end of a value request answered without its text: the value as
    // Result, the stack emptied as by "PopAll()".
    double answer(double value)
    {
        result_ = value;
        resultValid_ = true;
        stack_.clear();
        return value;
    }
    double top(int depth) const;

    Limits limits_;
    std::vector<double> stack_;
    double result_ = 0;
    bool resultValid_ = true;
    Program scratch_;
    double derivativeTolerance_ = 0;
    int derivativeEvaluations_ = 0;
    // Most recently used first.
    std::vector<std::pair<QString, Program>> cache_;
};

} // namespace Tobrane
