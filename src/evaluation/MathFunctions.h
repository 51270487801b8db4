#pragma once
// The mathematical functions both expression evaluators know: one table of
// names, one definition of every function with its domain.
//
// Each evaluation reports whether it stayed inside the function's domain and
// range. The two evaluators apply different policies to that report:
// - the own Evaluator class traps (a domain error or an overflow is a
//   run-time failure, its code 16);
// - the evaluator component keeps IEEE values (NaN or an infinity, which the
//   program shows as an undefined result).

#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace mathlib {

enum class Fn : std::uint8_t {
    Square, Cube, Fourth, Fifth, Stef,
    Sin, Cos, Tan, Cot, Sec, Csc, Atn,
    Exp, Log10, Ln, Fix, Int, Rnd, Sgn, Abs, Sqrt,
    Nil, Cbr, Cbr2, Qvr, Pbr, Four, Blanc,
    ArcSin, ArcCos, ArcSec, ArcCsc, ArcCot,
    Sinh, Cosh, Tanh, Sech, Csch, Coth,
    ArSinh, ArCosh, ArTanh, ArSech, ArCsch, ArCoth,
    Gamma, Beta, Fac,
    Timer, Year, Month, Day, Weekday, Hour, Minute, Second,
    Pi, Degree, E,
    Rad, Deg, Cel, Fah,
};
constexpr int FnCount = static_cast<int>(Fn::Fah) + 1;

// How a name is written in an expression.
enum class Form : std::uint8_t {
    Function,        // NAME(argument)
    IgnoresArgument, // NAME(anything): the clock and calendar names
    Constant,        // PI, E, D: a call whose argument is ignored, or (component) the bare name
};

// Which evaluator knows a name.
enum Users : std::uint8_t { OwnClass = 1, Component = 2, Both = OwnClass | Component };

enum class Status : std::uint8_t {
    Ok,
    Domain,   // outside the function's domain (value NaN)
    Overflow, // the value does not fit a double (value an infinity)
};

struct Outcome {
    double value;
    Status status;
    bool ok() const { return status == Status::Ok; }
};

// Looks a name up; the name must already be in upper case.
std::optional<Fn> Lookup(QStringView upperName, Users user);
Form FormOf(Fn fn);
// The names the given evaluator knows, in table order.
std::vector<QStringView> Names(Users user);

// The value of a function at x. An argument that is NaN or infinite gives an
// undefined value without a status (only the component can have one).
Outcome Apply(Fn fn, double x);

// The value of a function at x without the status (Apply(fn, x).value): the
// evaluator component's policy, one plain function per name, so a compiled
// expression calls it directly.
using ValueFunction = double (*)(double);
ValueFunction ValueOf(Fn fn);

// Whether a call may be computed once when its argument is a constant: not
// the clock and calendar names, nor RND, whose value changes from call to call.
bool IsPure(Fn fn);

// The ordinary power b^p: a negative base needs a whole exponent.
Outcome Power(double b, double p);

// Gamma by the six-coefficient Lanczos approximation with the program's
// decimal constants. Fails at the poles 0, -1 ... -6, where the power of a
// negative base is needed, on overflow, and where the product of the
// series' denominators leaves the 32-bit range (above about 32.46).
Outcome LanczosGamma(double x);

// n! for 0 <= n <= 170 (0 for negative n); larger n overflow.
Outcome Factorial(int n);

} // namespace mathlib
