/*
 * Defines every function once, in evaluate, which returns a value together with a status that
 * reports a domain error or an overflow. A sorted name table maps each upper-case spelling to an
 * Fn. Many names are aliases, and each entry is tagged with the evaluators that accept it. Lookup
 * finds a name by binary search. Apply passes the status on and fills it in for results that are
 * not finite. ValueOf hands out a plain function pointer per Fn from a table built at compile
 * time, which keeps only the value. LanczosGamma, Factorial and Power are public, and the Gamma,
 * Beta and Fac cases use them too.
 */
#include "evaluation/MathFunctions.h"

#include "platform/vb.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <utility>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <limits>

namespace mathlib {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.14159265358979323846;

// users is a bit mask of Users, tested with & against the evaluator asking.
struct NameEntry {
    QStringView name;
    Fn fn;
    Users users;
};

// Sorted by name (UTF-16 order) for the binary search below.
constexpr NameEntry kNames[] = {
    {u"ABS", Fn::Abs, Both},
    {u"ACOS", Fn::ArcCos, Both},
    {u"ACOSH", Fn::ArCosh, Both},
    {u"ACOT", Fn::ArcCot, Both},
    {u"ACOTH", Fn::ArCoth, Both},
    {u"ACSC", Fn::ArcCsc, Both},
    {u"ACSCH", Fn::ArCsch, Both},
    {u"ARCCOS", Fn::ArcCos, Both},
    {u"ARCCOSEC", Fn::ArcCsc, Both},
    {u"ARCCOSH", Fn::ArCosh, Both},
    {u"ARCCOT", Fn::ArcCot, Both},
    {u"ARCCOTAN", Fn::ArcCot, Both},
    {u"ARCCOTH", Fn::ArCoth, Both},
    {u"ARCCSCH", Fn::ArCsch, Both},
    {u"ARCSEC", Fn::ArcSec, Both},
    {u"ARCSECH", Fn::ArSech, Both},
    {u"ARCSIN", Fn::ArcSin, Both},
    {u"ARCSINH", Fn::ArSinh, Both},
    {u"ARCTANH", Fn::ArTanh, Both},
    {u"ASEC", Fn::ArcSec, Both},
    {u"ASECH", Fn::ArSech, Both},
    {u"ASIN", Fn::ArcSin, Both},
    {u"ASINH", Fn::ArSinh, Both},
    {u"ATAN", Fn::Atn, Both},
    {u"ATANH", Fn::ArTanh, Both},
    {u"ATN", Fn::Atn, Both},
    {u"ATNH", Fn::ArTanh, Both},
    {u"BETA", Fn::Beta, Both},
    {u"BIN", Fn::Square, Both},
    {u"BLANC", Fn::Blanc, Both},
    {u"CBR", Fn::Cbr, Both},
    {u"CBR2", Fn::Cbr2, Both},
    {u"CEL", Fn::Cel, Component},
    {u"COS", Fn::Cos, Both},
    {u"COSEC", Fn::Csc, Both},
    {u"COSH", Fn::Cosh, Both},
    {u"COT", Fn::Cot, Both},
    {u"COTAN", Fn::Cot, Both},
    {u"COTH", Fn::Coth, Both},
    {u"CSC", Fn::Csc, Both},
    {u"CSCH", Fn::Csch, Both},
    {u"CUB", Fn::Cube, Both},
    {u"D", Fn::Degree, Both},
    {u"DAY", Fn::Day, Both},
    {u"DEG", Fn::Deg, Component},
    {u"E", Fn::E, Both},
    {u"EP", Fn::Exp, Both},
    {u"EXP", Fn::Exp, Both},
    {u"FAC", Fn::Fac, Both},
    {u"FAH", Fn::Fah, Component},
    {u"FI", Fn::Fix, Both},
    {u"FIX", Fn::Fix, Both},
    {u"FOUR", Fn::Four, Both},
    {u"GAMMA", Fn::Gamma, Both},
    {u"HACOS", Fn::ArCosh, Both},
    {u"HACOT", Fn::ArCoth, Both},
    {u"HACSC", Fn::ArCsch, Both},
    {u"HARCCOS", Fn::ArCosh, Both},
    {u"HARCCOSEC", Fn::ArCsch, Both},
    {u"HARCCOT", Fn::ArCoth, Both},
    {u"HARCCOTAN", Fn::ArCoth, Both},
    {u"HARCSEC", Fn::ArSech, Both},
    {u"HARCSIN", Fn::ArSinh, Both},
    {u"HARCTAN", Fn::ArTanh, Both},
    {u"HASEC", Fn::ArSech, Both},
    {u"HASIN", Fn::ArSinh, Both},
    {u"HATAN", Fn::ArTanh, Both},
    {u"HATN", Fn::ArTanh, Both},
    {u"HCOS", Fn::Cosh, Both},
    {u"HCOSEC", Fn::Csch, Both},
    {u"HCOT", Fn::Coth, Both},
    {u"HCOTAN", Fn::Coth, Both},
    {u"HCSC", Fn::Csch, Both},
    {u"HOUR", Fn::Hour, Both},
    {u"HSEC", Fn::Sech, Both},
    {u"HSIN", Fn::Sinh, Both},
    {u"HTAN", Fn::Tanh, Both},
    {u"INT", Fn::Int, Both},
    {u"LN", Fn::Ln, Both},
    {u"LOG", Fn::Log10, Both},
    {u"MINUTE", Fn::Minute, Both},
    {u"MONTH", Fn::Month, Both},
    {u"NIL", Fn::Nil, Both},
    {u"PBR", Fn::Pbr, Both},
    {u"PI", Fn::Pi, Both},
    {u"PNT", Fn::Fifth, Both},
    {u"QVD", Fn::Fourth, Both},
    {u"QVR", Fn::Qvr, Both},
    {u"QVT", Fn::Fourth, Both},
    {u"RAD", Fn::Rad, Component},
    {u"RND", Fn::Rnd, Both},
    {u"SEC", Fn::Sec, Both},
    {u"SECH", Fn::Sech, Both},
    {u"SECOND", Fn::Second, Both},
    {u"SGN", Fn::Sgn, Both},
    {u"SIN", Fn::Sin, Both},
    {u"SINH", Fn::Sinh, Both},
    {u"SQR", Fn::Sqrt, Both},
    {u"SQRT", Fn::Sqrt, Both},
    {u"STEF", Fn::Stef, Both},
    {u"STL", Fn::Fix, Component},
    {u"TAN", Fn::Tan, Both},
    {u"TANH", Fn::Tanh, Both},
    {u"TIMER", Fn::Timer, Both},
    {u"WEEKDAY", Fn::Weekday, Both},
    {u"YEAR", Fn::Year, Both},
    {u"\u00B2", Fn::Square, Both},
    {u"\u00B3", Fn::Cube, Both},
};

// Compares by UTF-16 code units, which is the order the table is sorted in. The superscripts
// U+00B2 and U+00B3 sort after all ASCII letters, so they come last.
bool nameLess(const NameEntry &entry, QStringView name)
{
    return QStringView(entry.name).compare(name) < 0;
}

Outcome ok(double v)
{
    return {v, Status::Ok};
}

Outcome domainError()
{
    return {kNaN, Status::Domain};
}

// The odd roots keep the sign of their argument.
double signedRoot(double x, double exponent)
{
    // A negative x takes the root of its magnitude and then flips the sign: signedRoot(-32, 0.2) =
    // -(32^0.2) = -2.
    if (x > 0)
        return std::pow(x, exponent);
    if (x < 0)
        return -std::pow(-x, exponent);
    return 0;
}

double fourierSquareWave(double x)
{
    // Adds sin(kx)/k over the odd k from 1 to 9999, which is 5000 terms of the square-wave series.
    // Between the jumps the sum approaches ±π/4.
    double sum = 0;
    for (int k = 1; k <= 9999; k += 2)
        sum += std::sin(k * x) / k;
    return sum;
}

double blancmange(double x)
{
    double sum = 0;
    double weight = 1;
    // Runs 101 terms. Each term reduces x to its fractional part, adds its distance to the nearest
    // integer times a weight that halves, and then doubles x. For x = 0.25: 0.25 + 0.5·0.5 + 0 + …
    // = 0.5.
    for (int k = 0; k <= 100; ++k) {
        x -= std::floor(x);
        sum += (x < 0.5 ? x : 1 - x) * weight;
        weight /= 2;
        x *= 2;
    }
    return sum;
}

// The program's beta formula. Its intermediates overflowed in the original
// arithmetic even where a later division would bring them back, so every
// step must stay finite.
Outcome beta(double x)
{
    // With g = Γ(x), the result is (x+g)·Γ(x+1)·Γ(g+1) / (x·g·Γ(x+g+1)). Any failed gamma returns
    // its own status.
    const Outcome g = LanczosGamma(x);
    if (!g.ok())
        return g;
    const Outcome gx1 = LanczosGamma(x + 1);
    const Outcome gg1 = LanczosGamma(g.value + 1);
    const Outcome gxg1 = LanczosGamma(x + g.value + 1);
    for (const Outcome &o : {gx1, gg1, gxg1})
        if (!o.ok())
            return o;
    const double steps[] = {
        (x + g.value) * gx1.value,
        (x + g.value) * gx1.value * gg1.value,
        x * g.value,
        x * g.value * gxg1.value,
    };
    for (double step : steps)
        if (!std::isfinite(step))
            return {kNaN, Status::Overflow};
    // A zero denominator, for example from a gamma that underflowed to 0, is reported as a domain
    // error.
    if (steps[3] == 0)
        return domainError();
    return ok(steps[1] / steps[3]);
}

Outcome factorialOf(double x)
{
    // The argument is brought to a 16-bit integer, halves to the even neighbour.
    const double n = std::nearbyint(x);
    // NaN fails both comparisons, so it is reported as an overflow too. For example, 2.5 rounds to
    // 2 and 3.5 rounds to 4.
    if (!(n >= -32768 && n <= 32767))
        return {kNaN, Status::Overflow};
    return Factorial(static_cast<int>(n));
}

// 1 = Sunday ... 7 = Saturday.
int weekdayNumber(const QDate &date)
{
    // QDate numbers Monday 1 through Sunday 7. With % 7 Sunday becomes 0, so Sunday gives 1,
    // Monday gives 2 and Saturday gives 7.
    return date.dayOfWeek() % 7 + 1;
}

// Inlined into every entry of the value table below, where fn is a constant
// and only its own case is left.
[[gnu::always_inline]] inline Outcome evaluate(Fn fn, double x)
{
    switch (fn) {
    case Fn::Square: return ok(x * x);
    case Fn::Cube: return ok(x * x * x);
    case Fn::Fourth: return ok(x * x * x * x);
    case Fn::Fifth: return ok(x * x * x * x * x);
    case Fn::Stef: return ok(10 * std::sin(x) * std::cos(x));
    case Fn::Sin: return ok(std::sin(x));
    case Fn::Cos: return ok(std::cos(x));
    case Fn::Tan: return ok(std::tan(x));
    case Fn::Cot: {
        const double t = std::tan(x);
        return t == 0 ? domainError() : ok(1 / t);
    }
    case Fn::Sec: {
        const double c = std::cos(x);
        return c == 0 ? domainError() : ok(1 / c);
    }
    case Fn::Csc: {
        const double s = std::sin(x);
        return s == 0 ? domainError() : ok(1 / s);
    }
    case Fn::Atn: return ok(std::atan(x));
    case Fn::Exp: return ok(std::exp(x));
    case Fn::Log10: return x <= 0 ? domainError() : ok(std::log10(x));
    case Fn::Ln: return x <= 0 ? domainError() : ok(std::log(x));
    case Fn::Fix: return ok(std::trunc(x));
    case Fn::Int: return ok(std::floor(x));
    case Fn::Rnd:
        // vb::Rnd takes a float, so a magnitude beyond FLT_MAX cannot be converted and is reported
        // as an overflow.
        if (std::fabs(x) > FLT_MAX)
            return {kNaN, Status::Overflow};
        return ok(vb::Rnd(static_cast<float>(x)));
    case Fn::Sgn: return ok(x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0);
    case Fn::Abs: return ok(std::fabs(x));
    case Fn::Sqrt: return x < 0 ? domainError() : ok(std::sqrt(x));
    case Fn::Nil: return ok(std::pow(std::fabs(x), 2.0 / 3.0));
    case Fn::Cbr: return ok(std::cbrt(x));
    // Zero gives 0 here instead of an infinity.
    case Fn::Cbr2: return x == 0 ? ok(0) : ok(1 / std::cbrt(x));
    case Fn::Qvr: return x < 0 ? domainError() : ok(std::sqrt(std::sqrt(x)));
    case Fn::Pbr: return ok(signedRoot(x, 0.2));
    case Fn::Four: return ok(fourierSquareWave(x));
    case Fn::Blanc: return ok(blancmange(x));
    case Fn::ArcSin: return std::fabs(x) > 1 ? domainError() : ok(std::asin(x));
    case Fn::ArcCos: return std::fabs(x) > 1 ? domainError() : ok(std::acos(x));
    case Fn::ArcSec: return std::fabs(x) < 1 ? domainError() : ok(std::acos(1 / x));
    case Fn::ArcCsc: return std::fabs(x) < 1 ? domainError() : ok(std::asin(1 / x));
    // The arccotangent here has the range (0, π), so ACOT(-1) is 3π/4 and not -π/4.
    case Fn::ArcCot: return ok(kPi / 2 - std::atan(x));
    case Fn::Sinh: return ok(std::sinh(x));
    case Fn::Cosh: return ok(std::cosh(x));
    case Fn::Tanh: return ok(std::tanh(x));
    case Fn::Sech: return ok(1 / std::cosh(x));
    case Fn::Csch: return x == 0 ? domainError() : ok(1 / std::sinh(x));
    case Fn::Coth: return x == 0 ? domainError() : ok(1 / std::tanh(x));
    case Fn::ArSinh: return ok(std::asinh(x));
    case Fn::ArCosh: return x < 1 ? domainError() : ok(std::acosh(x));
    case Fn::ArTanh: return std::fabs(x) >= 1 ? domainError() : ok(std::atanh(x));
    case Fn::ArSech:
        // The inverse hyperbolic secant by its logarithm form. Its domain is (0, 1], and ASECH(1)
        // = 0.
        return (x <= 0 || x > 1) ? domainError() : ok(std::log((std::sqrt(1 - x * x) + 1) / x));
    case Fn::ArCsch: return x == 0 ? domainError() : ok(std::asinh(1 / x));
    case Fn::ArCoth: return std::fabs(x) <= 1 ? domainError() : ok(std::log((x + 1) / (x - 1)) / 2);
    // Outside [-25, 25] Gamma and Beta give 0, not an error.
    case Fn::Gamma: return (x < -25 || x > 25) ? ok(0) : LanczosGamma(x);
    case Fn::Beta: return (x < -25 || x > 25) ? ok(0) : beta(x);
    case Fn::Fac: return factorialOf(x);
    // Seconds since midnight, with the milliseconds as a fraction.
    case Fn::Timer: return ok(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
    case Fn::Year: return ok(QDate::currentDate().year());
    case Fn::Month: return ok(QDate::currentDate().month());
    case Fn::Day: return ok(QDate::currentDate().day());
    case Fn::Weekday: return ok(weekdayNumber(QDate::currentDate()));
    case Fn::Hour: return ok(QTime::currentTime().hour());
    case Fn::Minute: return ok(QTime::currentTime().minute());
    case Fn::Second: return ok(QTime::currentTime().second());
    case Fn::Pi: return ok(kPi);
    case Fn::Degree: return ok(kPi / 180);
    case Fn::E: return ok(std::exp(1.0));
    case Fn::Rad: return ok(x * kPi / 180);
    case Fn::Deg: return ok(x * 180 / kPi);
    case Fn::Cel: return ok((x - 32) * 5 / 9);
    case Fn::Fah: return ok(x * 9 / 5 + 32);
    }
    // Reached only for a value that is not one of the enumerators.
    return domainError();
}

template <Fn F>
double valueOf(double x)
{
    return evaluate(F, x).value;
}

template <std::size_t... I>
constexpr std::array<ValueFunction, sizeof...(I)> valueTable(std::index_sequence<I...>)
{
    return {&valueOf<static_cast<Fn>(I)>...};
}

constexpr std::array<ValueFunction, FnCount> kValueFunctions = valueTable(std::make_index_sequence<FnCount>());

} // namespace

ValueFunction ValueOf(Fn fn)
{
    // The enumerator's value is the index into the table.
    return kValueFunctions[static_cast<std::size_t>(fn)];
}

bool IsPure(Fn fn)
{
    // Constant names such as PI count as pure. Folding them gives the same value every time.
    return fn != Fn::Rnd && FormOf(fn) != Form::IgnoresArgument;
}

std::optional<Fn> Lookup(QStringView upperName, Users user)
{
    const auto *end = std::end(kNames);
    // lower_bound finds the first entry not less than the name. Equality is then checked
    // separately, and after it the users mask. For example, "CEL" looked up for OwnClass is found
    // but rejected, because it is tagged Component only.
    const auto *it = std::lower_bound(std::begin(kNames), end, upperName, nameLess);
    if (it == end || QStringView(it->name) != upperName || (it->users & user) == 0)
        return std::nullopt;
    return it->fn;
}

Form FormOf(Fn fn)
{
    switch (fn) {
    case Fn::Pi:
    case Fn::Degree:
    case Fn::E:
        return Form::Constant;
    case Fn::Timer:
    case Fn::Year:
    case Fn::Month:
    case Fn::Day:
    case Fn::Weekday:
    case Fn::Hour:
    case Fn::Minute:
    case Fn::Second:
        return Form::IgnoresArgument;
    default:
        return Form::Function;
    }
}

std::vector<QStringView> Names(Users user)
{
    std::vector<QStringView> names;
    // Keeps the table's order, so the names come out alphabetical with ² and ³ last.
    for (const NameEntry &entry : kNames)
        if ((entry.users & user) != 0)
            names.push_back(entry.name);
    return names;
}

Outcome Apply(Fn fn, double x)
{
    const Form form = FormOf(fn);
    // For an ordinary function with a NaN or infinite argument, the value is kept but the status
    // is forced to Ok, even a domain error's. For example, SQRT(-inf) gives NaN with Ok. Constant
    // and clock names ignore x, so they skip this.
    if (form == Form::Function && !std::isfinite(x))
        return {evaluate(fn, x).value, Status::Ok};
    Outcome outcome = evaluate(fn, x);
    // A finite argument that still produced a non-finite value without a status gets one: NaN
    // becomes Domain and an infinity becomes Overflow. For example, EXP(1000) is infinite, so it
    // is Overflow.
    if (outcome.ok() && !std::isfinite(outcome.value))
        outcome.status = std::isnan(outcome.value) ? Status::Domain : Status::Overflow;
    return outcome;
}

Outcome Power(double b, double p)
{
    // Non-finite operands return pow's result unchecked, with Ok.
    if (!std::isfinite(b) || !std::isfinite(p))
        return ok(std::pow(b, p));
    // (-8)^(1/3) is a domain error here, not -2. (-8)^3 is allowed.
    if (b < 0 && p != std::trunc(p))
        return domainError();
    const double v = std::pow(b, p);
    if (!std::isfinite(v))
        return {v, Status::Overflow};
    return ok(v);
}

Outcome LanczosGamma(double x)
{
    // A NaN x fails the range test, since every comparison with NaN is false, and is reported as
    // an overflow.
    const double poles = 1.00000000019001 * (x + 1) * (x + 2) * (x + 3) * (x + 4) * (x + 5) * (x + 6);
    if (!(std::nearbyint(poles) >= -2147483648.0 && std::nearbyint(poles) <= 2147483647.0))
        return {kNaN, Status::Overflow};
    // Exactly 0 and -1 … -6 make one of the series' denominators zero.
    for (int k = 0; k <= 6; ++k)
        if (x + k == 0)
            return domainError();
    const double s = 76.1800917294715 / (x + 1) - 86.5053203294168 / (x + 2) + 24.0140982408309 / (x + 3)
                     - 1.23173957245016 / (x + 4) + 0.00120865097386618 / (x + 5)
                     - 5.395239384953E-06 / (x + 6) + 1.00000000019001;
    // The base x+5.5 is negative below -5.5. Then Power needs x+0.5 to be whole: x = -6.5 gives
    // (-1)^-6, but x = -6.2 is a domain error.
    const Outcome rise = Power(x + 5.5, x + 0.5);
    if (!rise.ok())
        return rise;
    // The series gives Γ(x+1), and dividing by x turns it into Γ(x).
    const double v = s * (std::sqrt(6.28318530717958) / x) * rise.value * std::pow(2.71828182845905, -(x + 5.5));
    if (!std::isfinite(v))
        return {v, Status::Overflow};
    return ok(v);
}

Outcome Factorial(int n)
{
    // Negative n gives 0 rather than an error.
    if (n < 0)
        return ok(0);
    // 170! is about 7.26e306. 171! is larger than the biggest double, about 1.8e308.
    if (n > 170)
        return {std::numeric_limits<double>::infinity(), Status::Overflow};
    double product = 1;
    for (int i = 1; i <= n; ++i)
        product *= i;
    return ok(product);
}

} // namespace mathlib
