#include "evaluation/TobraneEvaluator.h"
#include "platform/vb.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;
const double kE = 2.718281828459045;

// Formula := text, Result read, "PopAll()".
double value(Tobrane::Evaluator &control, const QString &text)
{
    control.setFormula(text);
    const double v = control.Result();
    control.setFormula(QStringLiteral("PopAll()"));
    return v;
}

double send(Tobrane::Evaluator &control, std::initializer_list<const char *> texts)
{
    for (const char *text : texts)
        control.setFormula(QString::fromUtf8(text));
    const double v = control.Result();
    control.setFormula(QStringLiteral("PopAll()"));
    return v;
}

struct ValueCase {
    const char *text;
    double value;
};

TEST(TobraneEvaluator, ReadsEveryTextTheCallersSend)
{
    const double x = 0.5;
    const std::vector<ValueCase> cases = {
        // the plots' value requests, upper case with the variable substituted
        {"SIN((0.5))*(0.5)^2+EP((0.5))", std::sin(x) * x * x + std::exp(x)},
        {"SIN((-0.034))", std::sin(-0.034)},
        {"STL((2.7))", 2}, {"STL((-2.7))", -2},
        // the tools' lower-case texts
        {"sin((0.5))^2+ep((0.5))", std::sin(x) * std::sin(x) + std::exp(x)},
        {"(-1.5)^2-4", -1.75},
        {"stl((-1.5)/2)", 0},
        // numbers in the program's own text form
        {"(3.3E-05)", 3.3e-5}, {"(1e-05)*2", 2e-5}, {"(1E+15)", 1e15}, {"(1.23456789012346E+38)", 1.23456789012346e38},
        {"1E-400", 0}, {".5", 0.5}, {"5.", 5},
        // the decimal comma typed into a box
        {"1,5*2", 3},
        // a sign after an operator, precedence and associativity
        {"2*-2", -4}, {"2^-1", 0.5}, {"-2^2", -4}, {"2--3", 5}, {"2^3^2", 512}, {"8/2/2", 2}, {"2+3*4", 14},
        {"-(2)", -2}, {"+3", 3}, {"2*+3", 6}, {"--2", 2},
        // brackets of three kinds, blanks anywhere
        {"[1+2]*{3}", 9}, {"sin[0]+cos{0}", 1}, {" 1 +\t2 ", 3},
        // constants, also in call form
        {"pi", kPi}, {"PI/2", kPi / 2}, {"e", kE}, {"E^2", kE * kE}, {"d*180", kPi}, {"2*pi(1)", 2 * kPi},
        // the names of the evaluator window and of the shared table
        {"Exp(1)", kE}, {"EXP(0)", 1}, {"Fix(-2.5)", -2}, {"Rad(180)", kPi}, {"Deg(pi)", 180}, {"Cel(212)", 100},
        {"Fah(100)", 212}, {"Cot(1)", 1 / std::tan(1.0)}, {"HAsin(1)", std::asinh(1.0)}, {"Fac(5)", 120},
        {"Gamma(5)", 24}, {"Asec(2)", kPi / 3}, {"Acsc(2)", kPi / 6}, {"Acot(1)", kPi / 4}, {"arcsin(1)", kPi / 2},
        {"arccos(-1)", kPi}, {"\u00B2(3)", 9}, {"cbr(-8)", -2}, {"log(100)", 2}, {"ln(e)", 1},
    };
    Tobrane::Evaluator control;
    for (const ValueCase &c : cases)
        EXPECT_NEAR(value(control, QString::fromUtf8(c.text)), c.value, 1e-9 * std::max(1.0, std::fabs(c.value)))
            << c.text;
    EXPECT_EQ(control.stackSize(), 0);
}

TEST(TobraneEvaluator, LongDigitRunsAreNumbers)
{
    Tobrane::Evaluator control;
    EXPECT_DOUBLE_EQ(value(control, QString(172, u'8')), 8.8888888888888887e+171);
    EXPECT_EQ(value(control, QStringLiteral("0.") + QString(400, u'0') + u'1'), 0);
    EXPECT_EQ(value(control, QString(400, u'0') + QStringLiteral("7")), 7);
    EXPECT_EQ(value(control, QStringLiteral("0.5e-400")), 0);
    EXPECT_DOUBLE_EQ(value(control, QStringLiteral("0.") + QString(100, u'0') + QStringLiteral("1E+110")), 1e9);
    EXPECT_THROW(control.setFormula(u'1' + QString(400, u'0')), vb::RuntimeError);
    EXPECT_EQ(value(control, QStringLiteral("1.e5")), 1e5);
}

TEST(TobraneEvaluator, UndefinedResultsAreNaNOrInfinity)
{
    const struct {
        const char *text;
        const char *shown;
    } cases[] = {
        {"1/0", "1.#INF"}, {"-1/0", "-1.#INF"}, {"0/0", "-1.#IND"}, {"SQR(-1)", "-1.#IND"}, {"LN(0)", "-1.#IND"},
        {"(-8)^(1/3)", "-1.#IND"}, {"EP(1000)", "1.#INF"}, {"FAC(171)", "1.#INF"}, {"ARCSIN(2)", "-1.#IND"},
        // no marker value outside the inverse secant's domain
        {"ARCSEC(0.5)", "-1.#IND"}, {"ARCCOSEC(0)", "-1.#IND"}, {"10^400", "1.#INF"}, {"SIN(1/0)", "-1.#IND"},
    };
    Tobrane::Evaluator control;
    for (const auto &c : cases)
        EXPECT_EQ(vb::CStr(value(control, QString::fromUtf8(c.text))), QString::fromUtf8(c.shown)) << c.text;
}

TEST(TobraneEvaluator, RefusesTextsThatAreNotExpressions)
{
    const char *refused[] = {
        "", " ", "2 3", "2(3)", "(1", "1)", "(1]", "[1)", "SIN", "SIN 1", "FOO(1)", "1+", "*2", "2*", "-1.#IND",
        "(-1.#IND)", "1.#INF", "1..2", "1.2.3", "2e", "2E+", "x", "X+1", "K", "PopAll(1)", "Push()", "Push(x)",
        "Push(1", "diff()", "Shell(1)", "Eval(1)", "TIMER", "1E400", "2^", "()", "SINX", "AVeryLongUnknownFunctionName(1)",
    };
    Tobrane::Evaluator control;
    for (const char *text : refused) {
        EXPECT_THROW(control.setFormula(QString::fromUtf8(text)), vb::RuntimeError) << '"' << text << '"';
        EXPECT_THROW(control.Result(), vb::RuntimeError) << text;
    }
    control.setFormula(QStringLiteral("1+1"));
    EXPECT_EQ(control.Result(), 2);
}

TEST(TobraneEvaluator, ResultStaysUntilTheNextAssignment)
{
    Tobrane::Evaluator control;
    control.setFormula(QStringLiteral("2*3"));
    EXPECT_EQ(control.Result(), 6);
    EXPECT_EQ(control.Result(), 6);
    control.setFormula(QStringLiteral("PopAll()"));
    EXPECT_EQ(control.Result(), 6);
    control.setFormula(QStringLiteral("Push(7)"));
    EXPECT_EQ(control.Result(), 7);
    EXPECT_EQ(control.stackSize(), 1);
    control.setFormula(QStringLiteral(" popall() "));
    EXPECT_EQ(control.stackSize(), 0);
}

TEST(TobraneEvaluator, DerivativeRequests)
{
    const struct {
        const char *point;
        const char *f;
        double slope;
        double tolerance;
    } cases[] = {
        {"Push(2)", "diff((x)^3)", 12, 1e-8},
        {"Push((2))", "diff((X)^3)", 12, 1e-8},
        {"Push(1)", "diff(ep((x)))", kE, 1e-9},
        {"Push(1.5707963267949)", "diff(sin((x)))", 0, 1e-9},
        {"Push(0)", "diff(sin((x))*100)", 100, 1e-8},
        {"Push(0.001)", "diff(sqr((x)))", 0.5 / std::sqrt(0.001), 1e-6},
        {"Push(0.001)", "diff(abs((x)))", 1, 1e-9},
        {"Push(0.005)", "diff(1/(x))", -40000, 1e-3},
        {"Push(1000)", "diff((x)^2)", 2000, 1e-6},
        {"Push(-3)", "diff(2*(x)+1)", 2, 1e-10},
        {"Push(1E-05)", "diff((x)^2)", 2e-5, 1e-12},
    };
    Tobrane::Evaluator control;
    for (const auto &c : cases) {
        const double slope = send(control, {"Push(2000)", c.point, c.f});
        EXPECT_NEAR(slope, c.slope, c.tolerance) << c.f << " at " << c.point;
        EXPECT_EQ(control.stackSize(), 0);
    }
    // Undefined where the function is.
    EXPECT_TRUE(std::isnan(send(control, {"Push(2000)", "Push(-1)", "diff(ln((x)))"})));
    EXPECT_TRUE(std::isnan(send(control, {"Push(2000)", "Push(0)", "diff(1/(x))"})));
    // The point is the top of the stack; an empty stack is refused.
    EXPECT_THROW(control.setFormula(QStringLiteral("diff((x)^2)")), vb::RuntimeError);
}

// The slope wherever the function is smooth near the point, to 1e-8 of the
// larger of |f'| and |f| / max(1, |x|): far from 0, oscillating fast, steep,
// flat, and close to where the function is undefined.
TEST(TobraneEvaluator, DerivativesAtEveryScale)
{
    const struct {
        const char *f;
        double x;
        double value; // f(x)
        double slope; // f'(x)
    } cases[] = {
        // far from 0: a step proportional to x would span periods
        {"cos((x))", 7000, std::cos(7000.0), -std::sin(7000.0)},
        {"cos((x))", 123456.5, std::cos(123456.5), -std::sin(123456.5)},
        {"cos((x))", -7000, std::cos(7000.0), std::sin(7000.0)},
        {"sin((x))", 20000.5, std::sin(20000.5), std::cos(20000.5)},
        {"sin((x))", 1e9, std::sin(1e9), std::cos(1e9)},
        {"(x)^2", 1e8, 1e16, 2e8},
        {"sqr((x))", 1e12, 1e6, 0.5e-6},
        // fast oscillation
        {"sin((x)^3)", 20, std::sin(8000.0), 1200 * std::cos(8000.0)},
        {"ep(sin(50*(x)))", 30, std::exp(std::sin(1500.0)), 50 * std::cos(1500.0) * std::exp(std::sin(1500.0))},
        {"sin(1000000*(x))", 0.25, std::sin(250000.0), 1e6 * std::cos(250000.0)},
        // steep
        {"ep(50*(x))", 10, std::exp(500.0), 50 * std::exp(500.0)},
        {"atn(1000*((x)-1))", 1.0005, std::atan(0.5), 1000 / 1.25},
        {"(x)^20", 3, std::pow(3.0, 20), 20 * std::pow(3.0, 19)},
        // flat
        {"ep(-(x)^2)", 10, std::exp(-100.0), -20 * std::exp(-100.0)},
        {"5+(x)/1000000000000", 3, 5 + 3e-12, 1e-12},
        {"cos((x))", 0, 1, 0},
        {"(x)^2", 1E-05, 1e-10, 2e-5},
        // close to undefined values
        {"1/(x)", 1E-06, 1e6, -1e12},
        {"1/(x)", -0.001, -1000, -1e6},
        {"sqr((x))", 1E-10, 1e-5, 0.5 / 1e-5},
        {"ln((x))", 1E-08, std::log(1e-8), 1e8},
        {"tan((x))", 1.5707963, std::tan(1.5707963), 1 / (std::cos(1.5707963) * std::cos(1.5707963))},
        {"1/((x)-2)", 2.001, 1000, -1e6},
    };
    Tobrane::Evaluator control;
    for (const auto &c : cases) {
        const double slope = send(control, {"Push(2000)", qPrintable(QStringLiteral("Push(%1)").arg(vb::CStr(c.x))),
                                            qPrintable(QStringLiteral("diff(%1)").arg(QLatin1String(c.f)))});
        const double tolerance = 1e-8 * std::max(std::fabs(c.slope), std::fabs(c.value) / std::max(1.0, std::fabs(c.x)));
        EXPECT_NEAR(slope, c.slope, tolerance) << c.f << " at " << c.x;
    }
    // An undefined value stays undefined: at the point, or on one side however close.
    const struct {
        const char *f;
        const char *point;
    } undefined[] = {
        {"sqr((x))", "Push(0)"},  {"ln((x))", "Push(0)"},   {"1/(x)", "Push(0)"},
        {"ln((x))", "Push(-1)"},  {"sqr((x))", "Push(-1E-09)"}, {"1/((x)-2)", "Push(2)"},
    };
    for (const auto &c : undefined) {
        const double slope = send(control, {"Push(2000)", c.point, qPrintable(QStringLiteral("diff(%1)").arg(QLatin1String(c.f)))});
        EXPECT_TRUE(std::isnan(slope)) << c.f << " at " << c.point << ": " << slope;
    }
}

// The slope of f at x as the callers ask for it.
double slopeAt(Tobrane::Evaluator &control, const char *f, double x)
{
    return send(control, {"Push(2000)", qPrintable(QStringLiteral("Push(%1)").arg(vb::CStr(x))),
                          qPrintable(QStringLiteral("diff(%1)").arg(QLatin1String(f)))});
}

// The square-wave sum four(x) = sum of sin(kx)/k over odd k up to 9999 has
// the slope sum of cos(kx), in closed form sin(10000x) / (2 sin x).
double fourSlope(double x)
{
    return std::sin(10000 * x) / (2 * std::sin(x));
}

// However f behaves, one slope evaluates it a bounded number of times, and
// far fewer for sums of ordinary functions with frequencies of order 1.
TEST(TobraneEvaluator, EvaluationsPerSlopeAreBounded)
{
    const double kNoCheck = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char *f;
        double x;
        int most;     // evaluations of f
        double slope; // NaN: no particular value
        double tolerance;
    } cases[] = {
        // smooth, at ordinary and large x
        {"(x)^2+3*(x)", 3, 24, 9, 1e-10},
        {"sin((x))", 1.3, 24, std::cos(1.3), 1e-10},
        {"sin((x))", 77.7, 24, std::cos(77.7), 1e-10},
        {"cos((x))", 7000, 24, -std::sin(7000.0), 1e-10},
        {"ep((x)/10)", -4, 24, std::exp(-0.4) / 10, 1e-10},
        {"sqr((x))", 1e12, 24, 0.5e-6, 1e-16},
        // fast oscillation, and a sum of 5000 sines up to frequency 9999
        {"sin(1000000*(x))", 0.25, 40, 1e6 * std::cos(250000.0), 3e-4},
        {"ep(sin(50*(x)))", 30, 40, 50 * std::cos(1500.0) * std::exp(std::sin(1500.0)), 1e-8},
        {"four((x))", 0.5, 40, fourSlope(0.5), 1e-7},
        {"four((x))", 3, 40, fourSlope(3), 1e-7},
        // near a pole
        {"1/(x)", 1e-6, 40, -1e12, 1e2},
        {"tan((x))", 1.5707963, 40, 1 / (std::cos(1.5707963) * std::cos(1.5707963)), 1e5},
        // a kink, a jump, undefined below at every step
        {"abs((x))", 0, 40, 0, 0},
        {"int((x))", 2, 40, kNoCheck, 0},
        {"sqr((x))", 0, 40, kNoCheck, 0},
    };
    Tobrane::Evaluator control;
    for (const auto &c : cases) {
        const double slope = slopeAt(control, c.f, c.x);
        EXPECT_LE(control.lastDerivativeEvaluations(), c.most) << c.f << " at " << c.x;
        if (!std::isnan(c.slope)) {
            EXPECT_NEAR(slope, c.slope, c.tolerance) << c.f << " at " << c.x;
        }
    }
    // Undefined at the point: f(x) is all it takes.
    slopeAt(control, "ln((x))", -1);
    EXPECT_EQ(control.lastDerivativeEvaluations(), 1);
}

// A caller that rounds the slope to a few decimals asks for less and spends
// less, and still gets those decimals right.
TEST(TobraneEvaluator, AnAbsoluteToleranceSavesEvaluations)
{
    const struct {
        const char *f;
        double x;
        double slope;
    } cases[] = {
        {"(x)^2+3*(x)", 3, 9},
        {"sin((x))", 1.3, std::cos(1.3)},
        {"sin((x))", 77.7, std::cos(77.7)},
        {"cos((x))", 7000, -std::sin(7000.0)},
        {"ep((x)/10)", -4, std::exp(-0.4) / 10},
        {"sqr((x))", 1e12, 0.5e-6},
        {"four((x))", 0.5, fourSlope(0.5)},
        // so far from 0 that the longest steps see differences far below the
        // tolerance, which agree without meaning anything
        {"sin((x))", 1e9, std::cos(1e9)},
    };
    const double tolerance = 1e-7;
    Tobrane::Evaluator exact;
    Tobrane::Evaluator rough;
    rough.setDerivativeTolerance(tolerance);
    int saved = 0;
    for (const auto &c : cases) {
        slopeAt(exact, c.f, c.x);
        const double slope = slopeAt(rough, c.f, c.x);
        EXPECT_NEAR(slope, c.slope, tolerance) << c.f << " at " << c.x;
        EXPECT_LE(rough.lastDerivativeEvaluations(), exact.lastDerivativeEvaluations()) << c.f << " at " << c.x;
        saved += exact.lastDerivativeEvaluations() - rough.lastDerivativeEvaluations();
    }
    EXPECT_GT(saved, 0);

    // No tolerance unless a positive one is set.
    EXPECT_EQ(exact.derivativeTolerance(), 0);
    for (double refused : {-1.0, std::numeric_limits<double>::quiet_NaN()}) {
        rough.setDerivativeTolerance(refused);
        EXPECT_EQ(rough.derivativeTolerance(), 0) << refused;
    }
}

TEST(TobraneEvaluator, SimpsonAndTrapezoidForEitherOrderOfLimits)
{
    Tobrane::Evaluator control;
    // Simpson's rule integrates from the first pushed limit to the second.
    EXPECT_NEAR(send(control, {"Push(256)", "Push(0)", "Push(1)", "Intg((x)^2)"}), 1.0 / 3, 1e-14);
    EXPECT_NEAR(send(control, {"Push(256)", "Push(1)", "Push(0)", "Intg((x)^2)"}), -1.0 / 3, 1e-14);
    EXPECT_NEAR(send(control, {"Push(2048)", "Push(0)", "Push(pi)", "Intg(sin((x)))"}), 2, 1e-12);
    // An odd or fractional count becomes the next even one.
    EXPECT_NEAR(send(control, {"Push(3)", "Push(0)", "Push(1)", "Intg((x)^3)"}), 0.25, 1e-14);
    EXPECT_NEAR(send(control, {"Push(0.3)", "Push(0)", "Push(1)", "Intg((x)^3)"}), 0.25, 1e-14);
    EXPECT_EQ(send(control, {"Push(8)", "Push(2)", "Push(2)", "Intg((x)^2)"}), 0);

    // The trapezoid rule gives the sum of the ordinates, half weight at both
    // ends; the caller multiplies by (b - a) / n.
    const double sum = send(control, {"Push(4)", "Push(0)", "Push(2)", "Trap((x)^2)"});
    EXPECT_NEAR(sum, 0 / 2.0 + 0.25 + 1 + 2.25 + 4 / 2.0, 1e-14);
    EXPECT_NEAR(sum * (2 - 0) / 4.0, 2.75, 1e-14);
    const double reversed = send(control, {"Push(4)", "Push(2)", "Push(0)", "Trap((x)^2)"});
    EXPECT_NEAR(reversed * (0 - 2) / 4.0, -2.75, 1e-14);

    // The average: the integral of (1/(b-a))*(f) with the limits pushed as
    // for the integral.
    EXPECT_NEAR(send(control, {"Push(256)", "Push(0)", "Push(2)", "Intg((1/(2-0))*((x)^2))"}), 4.0 / 3, 1e-13);
    EXPECT_NEAR(send(control, {"Push(256)", "Push(2)", "Push(0)", "Intg((1/(0-2))*((x)^2))"}), 4.0 / 3, 1e-13);

    // Limits and counts may be expressions; an integral over an undefined
    // point is undefined.
    EXPECT_NEAR(send(control, {"Push(64)", "Push(-1)", "Push((1))", "Intg(abs((x)))"}), 1, 1e-14);
    EXPECT_TRUE(std::isnan(send(control, {"Push(8)", "Push(-1)", "Push(1)", "Intg(sqr((x)))"})));
}

TEST(TobraneEvaluator, IntegralsNeedTheirThreeValuesAndASaneCount)
{
    Tobrane::Evaluator control;
    control.setFormula(QStringLiteral("Push(1)"));
    control.setFormula(QStringLiteral("Push(2)"));
    EXPECT_THROW(control.setFormula(QStringLiteral("Intg((x))")), vb::RuntimeError);
    control.setFormula(QStringLiteral("PopAll()"));
    for (const char *count : {"Push(0)", "Push(-4)", "Push(0/0)", "Push(1E9)"}) {
        control.setFormula(QString::fromUtf8(count));
        control.setFormula(QStringLiteral("Push(0)"));
        control.setFormula(QStringLiteral("Push(1)"));
        EXPECT_THROW(control.setFormula(QStringLiteral("Trap((x))")), vb::RuntimeError) << count;
        control.setFormula(QStringLiteral("PopAll()"));
    }
    EXPECT_THROW(control.setFormula(QStringLiteral("Push(-1.#IND)")), vb::RuntimeError);
    EXPECT_EQ(control.stackSize(), 0);
}

TEST(TobraneEvaluator, LimitsOnLengthNestingAndStack)
{
    Tobrane::Evaluator control;
    const auto nested = [](int depth, const QString &inner) {
        return QString(depth, u'(') + inner + QString(depth, u')');
    };
    EXPECT_EQ(value(control, nested(200, QStringLiteral("1"))), 1);
    EXPECT_THROW(control.setFormula(nested(10000, QStringLiteral("1"))), vb::RuntimeError);
    EXPECT_THROW(control.setFormula(nested(100000, QStringLiteral("1"))), vb::RuntimeError);
    EXPECT_THROW(control.setFormula(QString(100000, u'(')), vb::RuntimeError);
    EXPECT_THROW(control.setFormula(QString(10000, u'-') + u'1'), vb::RuntimeError);
    EXPECT_THROW(control.setFormula(QStringLiteral("2") + QStringLiteral("^2").repeated(5000)), vb::RuntimeError);
    control.setFormula(QStringLiteral("Push(1)"));
    EXPECT_THROW(control.setFormula(QStringLiteral("diff(") + nested(10000, QStringLiteral("x")) + u')'),
                 vb::RuntimeError);
    control.setFormula(QStringLiteral("PopAll()"));

    // A long flat text is fine.
    QString sum = QStringLiteral("1");
    for (int i = 0; i < 20000; ++i)
        sum += QStringLiteral("+1");
    EXPECT_EQ(value(control, sum), 20001);

    for (int i = 0; i < 1024; ++i)
        control.setFormula(QStringLiteral("Push(1)"));
    EXPECT_THROW(control.setFormula(QStringLiteral("Push(1)")), vb::RuntimeError);
    control.setFormula(QStringLiteral("PopAll()"));
    EXPECT_EQ(control.stackSize(), 0);
}

TEST(TobraneEvaluator, CompiledFunctionsAreReused)
{
    Tobrane::Evaluator control;
    // More texts than the cache holds, each asked twice in a row.
    for (int round = 0; round < 2; ++round) {
        for (int k = 1; k <= 12; ++k) {
            const QString f = QStringLiteral("diff((x)^%1)").arg(k);
            for (int again = 0; again < 2; ++again) {
                control.setFormula(QStringLiteral("Push(2000)"));
                control.setFormula(QStringLiteral("Push(1)"));
                control.setFormula(f);
                EXPECT_NEAR(control.Result(), k, 1e-8 * k) << f.toStdString();
                control.setFormula(QStringLiteral("PopAll()"));
            }
        }
    }
}

} // namespace
