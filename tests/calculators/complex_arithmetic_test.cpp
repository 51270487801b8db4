// The complex arithmetic against independently computed values
// (std::complex), and its failures.

#include "calculators/Complex.h"

#include <gtest/gtest.h>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

using Complex::Outcome;
using C = std::complex<double>;

namespace {

// A routine takes two complex inputs as four doubles and writes the result through two references;
// one-argument routines ignore the second input w.
struct Case {
    const char *name;
    std::function<Outcome(double, double, double, double, double &, double &)> routine;
    C z, w;
    std::function<C(C, C)> reference;
};

// Calls a one-argument routine with the first input only.
Outcome one(Outcome (*f)(double, double, double &, double &), double a, double b, double &re, double &im)
{
    return f(a, b, re, im);
}

// Wraps a one-argument routine from Complex in a lambda that drops the third and fourth doubles,
// so it fits Case::routine.
#define ONE(f) [](double a, double b, double, double, double &re, double &im) { return one(Complex::f, a, b, re, im); }

// References come from std::complex unless an exact value is typed. For example,
// (1e300+1e300i)/(1e300−1e300i) equals (1+i)/(1−i) = (1+i)²/2 = 2i/2 = i; 0^0 is taken as 1, and 0
// raised to a power with positive real part as 0; arguments in degrees lie in (−180, 180], so −1−i
// gives −135 and −1 gives 180.
const Case cases[] = {
    {"sum", Complex::ComplexAdd, {1, 2}, {3, 4}, [](C z, C w) { return z + w; }},
    {"difference", Complex::ComplexSubtract, {1, 2}, {3, 4}, [](C z, C w) { return z - w; }},
    {"product", Complex::ComplexMultiply, {1, 2}, {3, 4}, [](C z, C w) { return z * w; }},
    {"quotient", Complex::ComplexDivide, {3, 4}, {1, -2}, [](C z, C w) { return z / w; }},
    {"quotient small", Complex::ComplexDivide, {1, 2}, {3, 4}, [](C z, C w) { return z / w; }},
    {"quotient huge divisor", Complex::ComplexDivide, {1e300, 1e300}, {1e300, -1e300}, [](C, C) { return C(0, 1); }},
    {"power (1+i)^(1-i)", Complex::ComplexPower, {1, 1}, {1, -1}, [](C z, C w) { return std::pow(z, w); }},
    {"power 2^3", Complex::ComplexPower, {2, 0}, {3, 0}, [](C, C) { return C(8, 0); }},
    {"power i^2", Complex::ComplexPower, {0, 1}, {2, 0}, [](C, C) { return C(-1, 0); }},
    {"power (-8)^(1/3)", Complex::ComplexPower, {-8, 0}, {1.0 / 3, 0}, [](C z, C w) { return std::pow(z, w); }},
    {"power (2+3i)^(0.5-1.5i)", Complex::ComplexPower, {2, 3}, {0.5, -1.5}, [](C z, C w) { return std::pow(z, w); }},
    {"power 0^0", Complex::ComplexPower, {0, 0}, {0, 0}, [](C, C) { return C(1, 0); }},
    {"power 0^(2+3i)", Complex::ComplexPower, {0, 0}, {2, 3}, [](C, C) { return C(0, 0); }},
    {"log to base 2 of 8", Complex::ComplexLogBase, {8, 0}, {2, 0}, [](C, C) { return C(3, 0); }},
    {"log to base -1 of 3+4i", Complex::ComplexLogBase, {3, 4}, {-1, 0}, [](C z, C w) { return std::log(z) / std::log(w); }},
    {"sqrt(-4)", ONE(ComplexSqrt), {-4, 0}, {}, [](C z, C) { return std::sqrt(z); }},
    {"sqrt(-1-i)", ONE(ComplexSqrt), {-1, -1}, {}, [](C z, C) { return std::sqrt(z); }},
    {"sqrt(3+4i)", ONE(ComplexSqrt), {3, 4}, {}, [](C, C) { return C(2, 1); }},
    {"sqrt(1e308+1e308i)", ONE(ComplexSqrt), {1e308, 1e308}, {}, [](C z, C) { return std::sqrt(z); }},
    {"square (1+i)", ONE(ComplexSquare), {1, 1}, {}, [](C, C) { return C(0, 2); }},
    {"cube 2", ONE(ComplexCube), {2, 0}, {}, [](C, C) { return C(8, 0); }},
    {"cube 1-2i", ONE(ComplexCube), {1, -2}, {}, [](C z, C) { return z * z * z; }},
    {"ln(-1)", ONE(ComplexLn), {-1, 0}, {}, [](C, C) { return C(0, std::numbers::pi); }},
    {"ln(-i)", ONE(ComplexLn), {0, -1}, {}, [](C z, C) { return std::log(z); }},
    {"ln(-1-i)", ONE(ComplexLn), {-1, -1}, {}, [](C z, C) { return std::log(z); }},
    {"ln(3+4i)", ONE(ComplexLn), {3, 4}, {}, [](C z, C) { return std::log(z); }},
    {"ln(1e-7)", ONE(ComplexLn), {1e-7, 0}, {}, [](C z, C) { return std::log(z); }},
    {"exp(1+i)", ONE(ComplexExp), {1, 1}, {}, [](C z, C) { return std::exp(z); }},
    {"reciprocal 3+4i", ONE(ComplexReciprocal), {3, 4}, {}, [](C z, C) { return 1.0 / z; }},
    {"sin(1+2i)", ONE(ComplexSin), {1, 2}, {}, [](C z, C) { return std::sin(z); }},
    {"cos(1+2i)", ONE(ComplexCos), {1, 2}, {}, [](C z, C) { return std::cos(z); }},
    {"tan(1+2i)", ONE(ComplexTan), {1, 2}, {}, [](C z, C) { return std::tan(z); }},
    {"sinh(1+2i)", ONE(ComplexSinh), {1, 2}, {}, [](C z, C) { return std::sinh(z); }},
    {"cosh(1+2i)", ONE(ComplexCosh), {1, 2}, {}, [](C z, C) { return std::cosh(z); }},
    {"tanh(1+2i)", ONE(ComplexTanh), {1, 2}, {}, [](C z, C) { return std::tanh(z); }},
    {"sin(2+3i)", ONE(ComplexSin), {2, 3}, {}, [](C z, C) { return std::sin(z); }},
    {"tan(1)", ONE(ComplexTan), {1, 0}, {}, [](C z, C) { return std::tan(z); }},
    {"tan(1.570796)", ONE(ComplexTan), {1.570796, 0}, {}, [](C z, C) { return std::tan(z); }},
    {"tanh(1000)", ONE(ComplexTanh), {1000, 0}, {}, [](C, C) { return C(1, 0); }},
    {"tanh(-1000+3i)", ONE(ComplexTanh), {-1000, 3}, {}, [](C, C) { return C(-1, 0); }},
    {"tan(1000i)", ONE(ComplexTan), {0, 1000}, {}, [](C, C) { return C(0, 1); }},
    {"tanh(20+1i)", ONE(ComplexTanh), {20, 1}, {}, [](C z, C) { return std::tanh(z); }},
    {"cosh(700)", ONE(ComplexCosh), {700, 0}, {}, [](C z, C) { return std::cosh(z); }},
    {"arg(-1) rad", ONE(ComplexArgRad), {-1, 0}, {}, [](C, C) { return C(std::numbers::pi, 0); }},
    {"arg(-1+i) rad", ONE(ComplexArgRad), {-1, 1}, {}, [](C z, C) { return C(std::arg(z), 0); }},
    {"arg(5i) rad", ONE(ComplexArgRad), {0, 5}, {}, [](C z, C) { return C(std::arg(z), 0); }},
    {"arg(-1-i) deg", ONE(ComplexArgDeg), {-1, -1}, {}, [](C, C) { return C(-135, 0); }},
    {"arg(-1) deg", ONE(ComplexArgDeg), {-1, 0}, {}, [](C, C) { return C(180, 0); }},
    {"arg(1+i) deg", ONE(ComplexArgDeg), {1, 1}, {}, [](C, C) { return C(45, 0); }},
};

// A value counts as on six decimals when Complex::R leaves it unchanged.
bool onSixDecimals(double x) { return Complex::R(x) == x; }

} // namespace

TEST(ComplexArithmetic, AgreesWithIndependentValuesToSixDecimals)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Start values away from any expected result, so an output that is not written fails the
        // checks.
        double re = 99, im = 99;
        // ASSERT ends the whole test at the first routine that reports anything but Ok.
        ASSERT_EQ(c.routine(c.z.real(), c.z.imag(), c.w.real(), c.w.imag(), re, im), Outcome::Ok);
        const C expected = c.reference(c.z, c.w);
        // Rounded to 6 decimals: within half a unit of the sixth decimal.
        const double tolerance = 5.0000001e-7 * std::max(1.0, std::abs(expected) * 1e-9);
        // The relative bound of 1e-15 takes over for very large parts, as with cosh(700).
        EXPECT_NEAR(re, expected.real(), std::max(tolerance, std::abs(expected.real()) * 1e-15));
        EXPECT_NEAR(im, expected.imag(), std::max(tolerance, std::abs(expected.imag()) * 1e-15));
        // Both parts must already be fixed points of Complex::R, not just close.
        EXPECT_TRUE(onSixDecimals(re) && onSixDecimals(im));
    }
}

TEST(ComplexArithmetic, ExactValuesTheCalculatorShows)
{
    double re = 0, im = 0;
    // (3+4i)/(1−2i) = (3+4i)(1+2i)/5 = (−5+10i)/5 = −1+2i exactly.
    Complex::ComplexDivide(3, 4, 1, -2, re, im);
    EXPECT_EQ(re, -1);
    EXPECT_EQ(im, 2);
    Complex::ComplexSqrt(-4, 0, re, im);
    EXPECT_EQ(re, 0);
    EXPECT_EQ(im, 2);
    Complex::ComplexLn(-1, -0.0, re, im); // a typed -0 is zero: the upper side of the cut
    EXPECT_EQ(re, 0);
    // π rounded to six decimals.
    EXPECT_EQ(im, 3.141593);
    Complex::ComplexPower(2, 0, 3, 0, re, im);
    EXPECT_EQ(re, 8);
    Complex::ComplexSquare(1, 1, re, im);
    EXPECT_EQ(re, 0);
    EXPECT_EQ(im, 2);
    Complex::ComplexLogBase(8, 0, 2, 0, re, im);
    EXPECT_EQ(re, 3);
    Complex::ComplexTan(1, 0, re, im);
    // tan 1 rounded to six decimals.
    EXPECT_EQ(re, 1.557408);
    double m = 0;
    ASSERT_EQ(Complex::ComplexModulus(3, 4, m), Outcome::Ok);
    EXPECT_EQ(m, 5);
    // 1e200 squared is beyond the double range, so an exact 1e200 shows the modulus comes out
    // without that overflow.
    ASSERT_EQ(Complex::ComplexModulus(1e200, 0, m), Outcome::Ok);
    EXPECT_EQ(m, 1e200);
}

TEST(ComplexArithmetic, FailuresWriteNothing)
{
    struct Failure {
        const char *name;
        std::function<Outcome(double &, double &)> run;
        Outcome outcome;
    };
    // Close to the largest double, so adding two of them overflows.
    const double big = 1e308;
    const Failure failures[] = {
        {"division by 0", [](double &r, double &i) { return Complex::ComplexDivide(1, 1, 0, 0, r, i); }, Outcome::Failed},
        {"reciprocal of 0", [](double &r, double &i) { return Complex::ComplexReciprocal(0, 0, r, i); }, Outcome::Failed},
        {"ln 0", [](double &r, double &i) { return Complex::ComplexLn(0, 0, r, i); }, Outcome::Failed},
        {"log to base 1", [](double &r, double &i) { return Complex::ComplexLogBase(3, 4, 1, 0, r, i); }, Outcome::Failed},
        {"log of 0", [](double &r, double &i) { return Complex::ComplexLogBase(0, 0, 2, 0, r, i); }, Outcome::Failed},
        {"0^-1", [](double &r, double &i) { return Complex::ComplexPower(0, 0, -1, 0, r, i); }, Outcome::Failed},
        {"0^-1+5i", [](double &r, double &i) { return Complex::ComplexPower(0, 0, -1, 5, r, i); }, Outcome::Failed},
        {"0^i", [](double &r, double &i) { return Complex::ComplexPower(0, 0, 0, 1, r, i); }, Outcome::Failed},
        {"10^400", [](double &r, double &i) { return Complex::ComplexPower(10, 0, 400, 0, r, i); }, Outcome::Failed},
        {"e^1000", [](double &r, double &i) { return Complex::ComplexExp(1000, 0, r, i); }, Outcome::Failed},
        {"sin 1000i", [](double &r, double &i) { return Complex::ComplexSin(0, 1000, r, i); }, Outcome::Failed},
        {"cos 1000i", [](double &r, double &i) { return Complex::ComplexCos(0, 1000, r, i); }, Outcome::Failed},
        {"cosh 800", [](double &r, double &i) { return Complex::ComplexCosh(800, 0, r, i); }, Outcome::Failed},
        {"sinh 800", [](double &r, double &i) { return Complex::ComplexSinh(800, 1, r, i); }, Outcome::Failed},
        {"square 1e200", [](double &r, double &i) { return Complex::ComplexSquare(1e200, 0, r, i); }, Outcome::Failed},
        {"arg 0", [](double &r, double &i) { return Complex::ComplexArgRad(0, 0, r, i); }, Outcome::Failed},
        {"arg 0 deg", [](double &r, double &i) { return Complex::ComplexArgDeg(0, 0, r, i); }, Outcome::Failed},
        {"sum overflow", [big](double &r, double &i) { return Complex::ComplexAdd(big, 0, big, 0, r, i); }, Outcome::FailedQuietly},
        {"difference overflow", [big](double &r, double &i) { return Complex::ComplexSubtract(big, 0, -big, 0, r, i); }, Outcome::FailedQuietly},
    };
    for (const Failure &f : failures) {
        SCOPED_TRACE(f.name);
        // Sentinels that every failure must leave untouched.
        double re = 7, im = 9;
        // Sum and difference overflow report FailedQuietly; every other row here reports Failed.
        EXPECT_EQ(f.run(re, im), f.outcome);
        EXPECT_EQ(re, 7);
        EXPECT_EQ(im, 9);
    }
    double m = 7;
    // big * 10 is beyond the double range and so is infinity as an input; the modulus fails and
    // leaves m alone.
    EXPECT_EQ(Complex::ComplexModulus(big, big * 10, m), Outcome::Failed);
    EXPECT_EQ(m, 7);
}
