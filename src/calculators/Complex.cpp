/*
 * Implements the complex calculator's routines on pairs of doubles. Each routine sends its result
 * through deliver, which rejects non-finite parts and rounds both through R. The helpers guard
 * against overflow along the way: modulus and ln halve the parts when hypot overflows, divide uses
 * Smith's scaling, and tanh switches to its limit for large real parts. The branch-sensitive
 * routines (ln, log base, power, sqrt, arg) pass their inputs through part() first, so their zero
 * checks and atan2 always see +0 instead of -0.
 */
#include "calculators/Complex.h"

#include "platform/vb.h"

#include <cmath>
#include <numbers>

namespace Complex {

namespace {

// The parts as the routines see them: a typed "-0" is zero, so that the
// logarithm of -1 lies on the upper side of the cut (i*pi, not -i*pi).
inline double part(double x) { return x + 0.0; }

// Delivers a result: rounded, or a failure when a part is not finite.
Outcome deliver(double x, double y, double &re, double &im, Outcome failure = Outcome::Failed)
{
    // An infinite or NaN part leaves re and im untouched and returns the caller's failure kind,
    // which is Failed unless the caller passes another.
    if (!std::isfinite(x) || !std::isfinite(y))
        return failure;
    re = R(x);
    im = R(y);
    return Outcome::Ok;
}

// |a + ib| without overflow of the squares.
double modulus(double a, double b)
{
    const double m = std::hypot(a, b);
    // A finite hypot is returned as is, and so is the result when a part is already infinite or
    // NaN; otherwise the halved parts are tried once more.
    if (std::isfinite(m) || !std::isfinite(a) || !std::isfinite(b))
        return m;
    return 2.0 * std::hypot(a / 2.0, b / 2.0); // infinite all the same when beyond the range
}

struct Value {
    double re = 0, im = 0;
};

bool finite(Value z) { return std::isfinite(z.re) && std::isfinite(z.im); }

// ln z on the principal branch: ln|z| + i arg z with arg in (-pi, pi].
Value ln(double a, double b)
{
    const double m = std::hypot(a, b);
    double logModulus = std::log(m);
    // With finite parts whose modulus overflows, ln|z| = ln|z/2| + ln 2 stays finite; for example,
    // a = b = 1.5e308 gives a real part of about 709.95.
    if (!std::isfinite(m) && std::isfinite(a) && std::isfinite(b))
        logModulus = std::log(std::hypot(a / 2.0, b / 2.0)) + std::numbers::ln2;
    return {logModulus, std::atan2(b, a)};
}

// z / w by Smith's scaling (no overflow of c^2 + d^2); w must not be 0.
Value divide(double a, double b, double c, double d)
{
    // Divides through by the larger of |c| and |d|, so |r| <= 1. For example, (1+0i)/(0+2i) takes
    // the second branch: r = 0, den = 2, giving 0 - 0.5i.
    if (std::fabs(c) >= std::fabs(d)) {
        const double r = d / c;
        const double den = c + d * r;
        return {(a + b * r) / den, (b - a * r) / den};
    }
    const double r = c / d;
    const double den = c * r + d;
    return {(a * r + b) / den, (b * r - a) / den};
}

// tanh(x + iy), computed so that large |x| gives its limit +-1 instead of
// overflowing through e^z (after Kahan).
Value tanh(double x, double y)
{
    // Past |x| = 22, e^(-2|x|) is far below double precision relative to 1, so the real part is
    // exactly +-1 and the imaginary part is 2 sin 2y e^(-2|x|).
    if (std::fabs(x) > 22.0) {
        const double e = std::exp(-2.0 * std::fabs(x));
        return {std::copysign(1.0, x), 4.0 * std::sin(y) * std::cos(y) * e};
    }
    // With t = tan y, s = sinh x and beta = 1 + t^2, tanh z = (beta rho s + i t) / (1 + beta s^2).
    // For example, y = 0 gives t = 0 and beta = 1, so the real part is s/sqrt(1+s^2) = tanh x.
    const double t = std::tan(y);
    const double beta = 1.0 + t * t;
    const double s = std::sinh(x);
    const double rho = std::sqrt(1.0 + s * s);
    const double den = 1.0 + beta * s * s;
    return {beta * rho * s / den, t / den};
}

} // namespace

double R(double x)
{
    return vb::Round(x, 6);
}

Outcome ComplexAdd(double a, double b, double c, double d, double &re, double &im)
{
    return deliver(a + c, b + d, re, im, Outcome::FailedQuietly);
}

Outcome ComplexSubtract(double a, double b, double c, double d, double &re, double &im)
{
    return deliver(a - c, b - d, re, im, Outcome::FailedQuietly);
}

Outcome ComplexMultiply(double a, double b, double c, double d, double &re, double &im)
{
    return deliver(a * c - b * d, a * d + b * c, re, im);
}

Outcome ComplexDivide(double a, double b, double c, double d, double &re, double &im)
{
    // Tested here because divide assumes a nonzero divisor.
    if (c == 0 && d == 0)
        return Outcome::Failed;
    const Value q = divide(a, b, c, d);
    return deliver(q.re, q.im, re, im);
}

Outcome ComplexReciprocal(double a, double b, double &re, double &im)
{
    // Computes 1/z as (1 + 0i) / z, so z = 0 fails just as division does.
    return ComplexDivide(1, 0, a, b, re, im);
}

Outcome ComplexModulus(double a, double b, double &result)
{
    const double m = modulus(a, b);
    if (!std::isfinite(m))
        return Outcome::Failed;
    result = R(m);
    return Outcome::Ok;
}

Outcome ComplexExp(double a, double b, double &re, double &im)
{
    const double e = std::exp(a);
    return deliver(e * std::cos(b), e * std::sin(b), re, im);
}

Outcome ComplexLn(double a, double b, double &re, double &im)
{
    a = part(a);
    b = part(b);
    if (a == 0 && b == 0)
        return Outcome::Failed;
    const Value l = ln(a, b);
    return deliver(l.re, l.im, re, im);
}

Outcome ComplexLogBase(double a, double b, double c, double d, double &re, double &im)
{
    a = part(a);
    b = part(b);
    c = part(c);
    d = part(d);
    if ((a == 0 && b == 0) || (c == 0 && d == 0))
        return Outcome::Failed;
    const Value number = ln(a, b);
    const Value base = ln(c, d);
    // A base whose logarithm is 0 (w = 1) is refused instead of divided by.
    if ((base.re == 0 && base.im == 0) || !finite(number) || !finite(base))
        return Outcome::Failed;
    const Value q = divide(number.re, number.im, base.re, base.im);
    return deliver(q.re, q.im, re, im);
}

Outcome ComplexPower(double a, double b, double c, double d, double &re, double &im)
{
    a = part(a);
    b = part(b);
    c = part(c);
    d = part(d);
    // A zero base is settled before ln, which would give -infinity: 0^0 = 1, while 0^(-2) and
    // 0^(3i) fail and 0^(2+i) is 0.
    if (a == 0 && b == 0) {
        if (c == 0 && d == 0)
            return deliver(1, 0, re, im);
        if (c < 0 || (c == 0 && d != 0))
            return Outcome::Failed;
        return deliver(0, 0, re, im);
    }
    // A positive real base with a real exponent goes straight to pow, skipping the exp/ln round
    // trip.
    if (b == 0 && d == 0 && a > 0)
        return deliver(std::pow(a, c), 0, re, im);
    const Value l = ln(a, b);
    if (!finite(l))
        return Outcome::Failed;
    // w * ln z, then e to that power.
    const double x = c * l.re - d * l.im;
    const double y = c * l.im + d * l.re;
    // Tested before exp, so an infinite or NaN exponent fails instead of reaching cos and sin.
    if (!std::isfinite(x) || !std::isfinite(y))
        return Outcome::Failed;
    const double e = std::exp(x);
    return deliver(e * std::cos(y), e * std::sin(y), re, im);
}

Outcome ComplexSquare(double a, double b, double &re, double &im)
{
    return deliver(a * a - b * b, 2.0 * a * b, re, im);
}

Outcome ComplexCube(double a, double b, double &re, double &im)
{
    const double x = a * a - b * b;
    // Cubes as z^2 times z, reusing the square's parts.
    const double y = 2.0 * a * b;
    return deliver(x * a - y * b, x * b + y * a, re, im);
}

Outcome ComplexSqrt(double a, double b, double &re, double &im)
{
    a = part(a);
    b = part(b);
    if (a == 0 && b == 0)
        return deliver(0, 0, re, im);
    double scale = 1.0;
    double m = std::hypot(a, b);
    if (!std::isfinite(m) || m > 1e300) {
        // sqrt(z) = 2 sqrt(z / 4): keeps (|z| + |a|) / 2 in range.
        a /= 4.0;
        b /= 4.0;
        scale = 2.0;
        m = std::hypot(a, b);
    }
    double x = 0, y = 0;
    // Each branch takes the root of (m + |a|)/2, which avoids the cancellation in m - |a|. For
    // example, z = -4 has b = +0 after part(), so t = sqrt((4+4)/2) = 2, x = 0 and y = copysign(2,
    // +0): the result is 2i.
    if (a >= 0) {
        const double t = std::sqrt((m + a) / 2.0);
        x = t;
        y = b / (2.0 * t);
    } else {
        const double t = std::sqrt((m - a) / 2.0);
        x = std::fabs(b) / (2.0 * t);
        y = std::copysign(t, b);
    }
    return deliver(scale * x, scale * y, re, im);
}

Outcome ComplexSin(double a, double b, double &re, double &im)
{
    return deliver(std::sin(a) * std::cosh(b), std::cos(a) * std::sinh(b), re, im);
}

Outcome ComplexCos(double a, double b, double &re, double &im)
{
    return deliver(std::cos(a) * std::cosh(b), -std::sin(a) * std::sinh(b), re, im);
}

Outcome ComplexTan(double a, double b, double &re, double &im)
{
    // tan z = -i tanh(iz), with iz = -b + ia.
    const Value t = tanh(-b, a);
    return deliver(t.im, -t.re, re, im);
}

Outcome ComplexSinh(double a, double b, double &re, double &im)
{
    return deliver(std::sinh(a) * std::cos(b), std::cosh(a) * std::sin(b), re, im);
}

Outcome ComplexCosh(double a, double b, double &re, double &im)
{
    return deliver(std::cosh(a) * std::cos(b), std::sinh(a) * std::sin(b), re, im);
}

Outcome ComplexTanh(double a, double b, double &re, double &im)
{
    const Value t = tanh(a, b);
    return deliver(t.re, t.im, re, im);
}

Outcome ComplexArgRad(double a, double b, double &re, double &im)
{
    a = part(a);
    b = part(b);
    if (a == 0 && b == 0)
        return Outcome::Failed;
    // The argument goes in re. For example, -1 with a typed -0 imaginary part becomes +0 through
    // part(), so atan2 gives pi, not -pi.
    return deliver(std::atan2(b, a), 0, re, im);
}

Outcome ComplexArgDeg(double a, double b, double &re, double &im)
{
    a = part(a);
    b = part(b);
    if (a == 0 && b == 0)
        return Outcome::Failed;
    // For example, 0 + 1i gives atan2(1, 0) = pi/2, which is 90 degrees.
    return deliver(std::atan2(b, a) * (180.0 / std::numbers::pi), 0, re, im);
}

} // namespace Complex
