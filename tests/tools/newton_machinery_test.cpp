// The tools' arithmetic against independently known values: text
// preparation, Newton's method, the range search and the integral requests.

#include "evaluation/TobraneEvaluator.h"
#include "tools/IntegralTool.h"
#include "tools/NewtonMachinery.h"
#include "tools/RootTools.h"

#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// requests is declared after both evaluators because members initialise in declaration order and
// it is built from them. The integral requests push onto other.
class Machinery : public ::testing::Test {
protected:
    Tobrane::Evaluator newton, other;
    tools::ToolRequests requests{newton, other};

    std::vector<double> Zeros(const QString &typed, double xmin, double xmax, double step = 0.2)
    {
        // Prepares the typed text the way the tool windows do, then searches [xmin, xmax] with
        // starts spaced by step, keeping only the roots.
        return tools::FindZeros(requests, tools::FunctionTextPreparation(typed), xmin, xmax, step).roots;
    }
};

TEST(Preparation, FollowsTheToolWindowsRule)
{
    const struct {
        const char *typed, *prepared;
    } cases[] = {
        {"x^2 - 4", "(x)^2-4"},           {"Exp(K) + fix(X)", "ep((x))+stl((x))"},
        {"2*X + K", "2*(x)+(x)"},         {"EXP[x]", "ep((x))"},
        {"fix(x/2)", "stl((x)/2)"},       {"PI/2", "pi/2"},
        {"{x}", "((x))"},
    };
    // The cases show the rule: spaces are dropped, letters are lowered, K is read as x, each x is
    // parenthesised, Exp and fix become ep and stl, and [ ] and { } become parentheses.
    for (const auto &c : cases)
        EXPECT_EQ(tools::FunctionTextPreparation(QString::fromLatin1(c.typed)), QString::fromLatin1(c.prepared))
            << c.typed;
    // Because preparation already wraps each x, a negative value substitutes as (-1.5)^2, not as a
    // bare -1.5^2.
    EXPECT_EQ(tools::Substituted(QStringLiteral("(x)^2-4"), -1.5), QStringLiteral("(-1.5)^2-4"));
}

TEST_F(Machinery, NewtonFindsTheRootOrNothing)
{
    const QString f = tools::FunctionTextPreparation(QStringLiteral("x^2-4"));
    // From 1 on x^2-4 Newton converges to 2, and IsRoot confirms it.
    const std::optional<double> r = requests.Njutn(1, f);
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, 2, 1e-12);
    EXPECT_TRUE(requests.IsRoot(f, *r));
    // A zero slope at the start is no result, never a number.
    EXPECT_FALSE(requests.Njutn(0, f));
    // No real zero: no run converges.
    const QString none = tools::FunctionTextPreparation(QStringLiteral("x^2+1"));
    for (double x0 : {-3.0, -0.5, 0.1, 1.0, 7.0})
        EXPECT_FALSE(requests.Njutn(x0, none)) << x0;
    // A function that is only small somewhere is not given a zero there.
    EXPECT_FALSE(requests.Njutn(1, tools::FunctionTextPreparation(QStringLiteral("ep(-x^2)"))));
    // For 1/x each step is x - (1/x)/(-1/x^2) = 2x, so starting at 2 gives 4, 8, 16 and never
    // converges.
    EXPECT_FALSE(requests.Njutn(2, tools::FunctionTextPreparation(QStringLiteral("1/x"))));
    // Not undefined values either.
    EXPECT_FALSE(requests.Njutn(3, tools::FunctionTextPreparation(QStringLiteral("ln(x)+5"))));
}

TEST_F(Machinery, CubicRoot)
{
    const QString f = tools::FunctionTextPreparation(QStringLiteral("x^3-2*x-5"));
    const std::optional<double> r = requests.Njutn(2, f);
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, 2.0945514815423265, 1e-12);
    // Tacno starts from the text "2" and gives the root rounded to 10 decimals.
    EXPECT_EQ(requests.Tacno(f, QStringLiteral("2"), 10), 2.0945514815);
    // For x^3+px+q with p = -2 and q = -5, -4p^3 - 27q^2 = 32 - 675 < 0, so there is one real root
    // and exactly one is found.
    const std::vector<double> roots = Zeros(QStringLiteral("x^3-2*x-5"), -10, 10);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_NEAR(roots[0], 2.0945514815423265, 1e-12);
}

TEST_F(Machinery, SevenZerosOfSine)
{
    // 3pi = 9.42 lies inside [-10, 10] and 4pi = 12.57 does not, which gives k from -3 to 3,
    // returned in ascending order.
    const std::vector<double> roots = Zeros(QStringLiteral("sin(x)"), -10, 10);
    ASSERT_EQ(roots.size(), 7u);
    for (int k = -3; k <= 3; ++k)
        EXPECT_NEAR(roots[k + 3], k * M_PI, 1e-12) << k;
}

TEST_F(Machinery, AllZerosOfSineOnAWideRangeAtEitherStep)
{
    for (double step : {0.2, 0.5}) {
        // 32pi = 100.53 falls just outside the range, so both start spacings must reach the
        // outermost zeros.
        const std::vector<double> roots = Zeros(QStringLiteral("sin(x)"), -100, 100, step);
        ASSERT_EQ(roots.size(), 63u) << step; // -31 pi .. 31 pi
        for (size_t i = 0; i < roots.size(); ++i)
            EXPECT_NEAR(roots[i], (static_cast<int>(i) - 31) * M_PI, 1e-9);
    }
}

// k * pi to 10 decimals, as the zero finder prints it: from long double,
// whose error is far below the last printed digit.
QString MultipleOfPiText(long long k)
{
    const long double pi = 3.141592653589793238462643383279502884L;
    QString text = QString::asprintf("%.10Lf", static_cast<long double>(k) * pi);
    // Trailing zeros and then a bare point are dropped, so k = 0 prints "0.0000000000", then "0.",
    // then "0".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

tools::RootInput ZerosInRange(const char *function, const char *xmin, const char *xmax)
{
    tools::RootInput input;
    input.function = QString::fromLatin1(function);
    // guessMode is cleared so that Calculate searches between xmin and xmax. The guess cases below
    // leave it at its default.
    input.guessMode = false;
    input.value = QStringLiteral("0");
    input.xmin = QString::fromLatin1(xmin);
    input.xmax = QString::fromLatin1(xmax);
    return input;
}

TEST_F(Machinery, EveryPrintedDigitOfAZeroIsRight)
{
    // Far from 0 every zero is found, each to its last printed digit.
    const struct {
        const char *xmin, *xmax;
        long long firstK, lastK;
    } ranges[] = {{"20000", "20100", 6367, 6398}, {"-100", "100", -31, 31}, {"9400", "9460", 2993, 3011}};
    for (const auto &range : ranges) {
        QString expected;
        for (long long k = range.firstK; k <= range.lastK; ++k)
            expected += QStringLiteral("Zero:  X = ") + MultipleOfPiText(k) + QStringLiteral("\r\n");
        const tools::ToolOutcome outcome = tools::Calculate(requests, ZerosInRange("sin(x)", range.xmin, range.xmax));
        // Compared as std::string so that a failure prints both texts.
        EXPECT_EQ(outcome.lines.toStdString(), expected.toStdString()) << range.xmin << " .. " << range.xmax;
    }
    // Ties the helper to a fixed literal, so an error in MultipleOfPiText cannot hide a matching
    // error in the tool.
    ASSERT_EQ(MultipleOfPiText(3009), QStringLiteral("9453.0522946517"));

    // From one guess, in the zero and the intersection finders.
    tools::RootInput guess;
    guess.function = QStringLiteral("sin(x)");
    guess.guess = QStringLiteral("9453");
    EXPECT_EQ(tools::Calculate(requests, guess).lines.toStdString(), "Zero:  X = 9453.0522946517\r\n");
    // 20000/pi = 6366.2, so the zero nearest the guess is 6366pi = 19999.28, just below it.
    guess.guess = QStringLiteral("20000");
    EXPECT_EQ(tools::Calculate(requests, guess).lines.toStdString(),
              "Zero:  X = " + MultipleOfPiText(6366).toStdString() + "\r\n");
    // sin(x)+x meets x where sin(x) = 0. The intersection line carries 5 decimals and a blank line
    // after it.
    guess.tool = tools::RootTool::Intersection;
    guess.function = QStringLiteral("sin(x)+x");
    guess.function2 = QStringLiteral("x");
    guess.guess = QStringLiteral("9453");
    EXPECT_EQ(tools::Calculate(requests, guess).lines.toStdString(), "Intersection:  X = 9453.05229\r\n\r\n");
    // A root that is not a whole multiple of anything: x^3 - 2x - 5 to 10 decimals.
    guess = {};
    guess.function = QStringLiteral("x^3-2*x-5");
    guess.guess = QStringLiteral("100");
    EXPECT_EQ(tools::Calculate(requests, guess).lines.toStdString(), "Zero:  X = 2.0945514815\r\n");
}

TEST_F(Machinery, CloseRootsAreBothReportedInOrder)
{
    // 1 and 1.1 lie closer than 0.3; both are roots.
    const std::vector<double> roots = Zeros(QStringLiteral("(x-1.1)*(x-1)*(x+2)"), -3, 3);
    // Roots come back sorted: -2, 1, 1.1.
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_NEAR(roots[0], -2, 1e-12);
    EXPECT_NEAR(roots[1], 1, 1e-12);
    EXPECT_NEAR(roots[2], 1.1, 1e-12);
}

TEST_F(Machinery, NoZerosAndBackwardRanges)
{
    EXPECT_TRUE(Zeros(QStringLiteral("x^2+1"), -5, 5).empty());
    EXPECT_TRUE(Zeros(QStringLiteral("sin(x)"), 5, -5).empty());
    EXPECT_FALSE(tools::StartCount(5, -5, 0.2));
    // 6/0.2 = 30 intervals give 31 starts, and a zero-width range still gives one start.
    EXPECT_EQ(tools::StartCount(-3, 3, 0.2), 31);
    EXPECT_EQ(tools::StartCount(2, 2, 0.5), 1);
    // About 1e10 starts, above kMaxStarts. A zero step, like a backward range, gives no count.
    EXPECT_GT(*tools::StartCount(-1e9, 1e9, 0.2), tools::kMaxStarts);
    EXPECT_FALSE(tools::StartCount(0, 1, 0));
}

TEST_F(Machinery, SearchStopsWhenAsked)
{
    int runs = 0;
    tools::SearchHooks hooks;
    // Yield counts the calls and StopRequested turns true after three, so the search reports that
    // it stopped after 3 starts.
    hooks.Yield = [&] { ++runs; };
    hooks.StopRequested = [&] { return runs >= 3; };
    const tools::SearchResult result =
        tools::FindZeros(requests, tools::FunctionTextPreparation(QStringLiteral("sin(x)")), -10, 10, 0.2, hooks);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.starts, 3);
}

TEST_F(Machinery, IntegralsAndAverage)
{
    const QString sine = tools::FunctionTextPreparation(QStringLiteral("sin(x)"));
    // Simpson's rule with 100 segments: its own error for this function is 1.08e-8.
    EXPECT_NEAR(requests.Integral(sine, 100, 0, M_PI, tools::ToolRequests::Rule::Simpson), 2, 1.1e-8);
    // The trapezoid error is about (b-a)h^2/12 times the mean |f''| = pi*(pi/1000)^2/12*(2/pi) =
    // pi^2/6e6 = 1.64e-6, within 2e-6.
    EXPECT_NEAR(requests.Integral(sine, 1000, 0, M_PI, tools::ToolRequests::Rule::Trapezoid), 2, 2e-6);
    // A fractional count is used as the whole count the sum was made with.
    EXPECT_NEAR(requests.Integral(sine, 999.6, 0, M_PI, tools::ToolRequests::Rule::Trapezoid), 2, 2e-6);
    EXPECT_EQ(other.stackSize(), 9); // each request leaves its three pushes until PopAll
    requests.PopAll();
    EXPECT_EQ(other.stackSize(), 0);
}

tools::ToolResult Integrate(tools::ToolRequests &requests, tools::IntegralKind kind, const char *min, const char *max,
                            const char *segments = "100", bool simpson = true)
{
    // The integral request for sin(x) at 6 decimals. It defaults to 100 segments and Simpson's
    // rule.
    tools::IntegralInput in;
    in.kind = kind;
    in.function = QStringLiteral("sin(x)");
    in.min = QString::fromLatin1(min);
    in.max = QString::fromLatin1(max);
    in.segments = QString::fromLatin1(segments);
    in.simpson = simpson;
    in.decimals = QStringLiteral("6");
    return tools::ComputeIntegral(requests, in);
}

TEST_F(Machinery, IntegralCommandTexts)
{
    using K = tools::IntegralKind;
    tools::ToolResult r = Integrate(requests, K::Integral, "0", "pi");
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.shownText, QStringLiteral("2"));
    EXPECT_NEAR(r.fullText.toDouble(), 2, 1.1e-8);
    r = Integrate(requests, K::Average, "0", "pi");
    ASSERT_TRUE(r.computed);
    EXPECT_NEAR(r.fullText.toDouble(), 2 / M_PI, 1e-8);
    // 2/pi = 0.636620 at 6 decimals, shown without the trailing zero.
    EXPECT_EQ(r.shownText, QStringLiteral("0.63662"));
    // Limits the other way round: the average is the same, the integral changes sign.
    EXPECT_NEAR(Integrate(requests, K::Average, "pi", "0", "100", false).fullText.toDouble(), 2 / M_PI, 1e-4);
    EXPECT_NEAR(Integrate(requests, K::Integral, "pi", "0").fullText.toDouble(), -2, 1.1e-8);
    // Unusable segment counts take the defaults.
    r = Integrate(requests, K::Integral, "0", "1", "0");
    EXPECT_EQ(r.segmentsText, QStringLiteral("256"));
    r = Integrate(requests, K::Average, "0", "1", "abc");
    EXPECT_EQ(r.segmentsText, QStringLiteral("200"));
    // Unlike bare Integral requests, ComputeIntegral leaves nothing on the stack of other.
    EXPECT_EQ(other.stackSize(), 0);
}

TEST_F(Machinery, IntegralCommandRefusals)
{
    using K = tools::IntegralKind;
    EXPECT_EQ(Integrate(requests, K::Integral, "", "1").message->prompt,
              QStringLiteral("Please, Enter function and define range."));
    // Undefined limits are invalid input, never read as a number.
    EXPECT_EQ(Integrate(requests, K::Integral, "1/0", "1").message->prompt, QStringLiteral("Invalid input."));
    EXPECT_EQ(Integrate(requests, K::Integral, "0", "ln(-1)").message->prompt, QStringLiteral("Invalid input."));
    // Equal limits: the average divides by zero.
    EXPECT_EQ(Integrate(requests, K::Average, "1", "1").message->prompt, QStringLiteral("Division by zero"));
    // With equal limits the integral itself is 0, while the average fails.
    EXPECT_EQ(Integrate(requests, K::Integral, "1", "1", "256", false).shownText, QStringLiteral("0"));
    // A limit the component refuses: its own description.
    const tools::ToolResult bad = Integrate(requests, K::Integral, "1+*", "2");
    ASSERT_TRUE(bad.message);
    EXPECT_FALSE(bad.computed);
    EXPECT_TRUE(bad.message->prompt.contains(QStringLiteral("Syntax"))) << bad.message->prompt.toStdString();
    // Segment counts beyond the component's limit end in its message.
    EXPECT_TRUE(Integrate(requests, K::Integral, "0", "1", "1000000000").message);
}

TEST_F(Machinery, DerivativeAndRounding)
{
    tools::DerivativeInput in{QStringLiteral("x^3"), QStringLiteral("2"), QStringLiteral("6")};
    tools::ToolResult r = tools::ComputeDerivative(requests, in);
    ASSERT_TRUE(r.computed);
    // d/dx x^3 = 3x^2, which is 12 at 2.
    EXPECT_EQ(r.shownText, QStringLiteral("12"));
    // A point the evaluator cannot give a real value for is refused like an undefined limit.
    in.point = QStringLiteral("sqr(-1)");
    EXPECT_EQ(tools::ComputeDerivative(requests, in).message->prompt, QStringLiteral("Invalid input."));
    in.point.clear();
    EXPECT_EQ(tools::ComputeDerivative(requests, in).message->prompt,
              QStringLiteral("Please, enter function and point value."));

    // The rounding works from the full text, so 10 decimals yields digits that the 6-decimal shown
    // text never had.
    EXPECT_EQ(tools::Rerounded(QStringLiteral("0.333333"), QStringLiteral("0.333333333333333"), QStringLiteral("2")),
              QStringLiteral("0.33"));
    EXPECT_EQ(tools::Rerounded(QStringLiteral("0.333333"), QStringLiteral("0.333333333333333"), QStringLiteral("10")),
              QStringLiteral("0.3333333333"));
    // A zero result, "Error" and an undefined result give nothing to re-round.
    EXPECT_FALSE(tools::Rerounded(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2")));
    EXPECT_FALSE(tools::Rerounded(QStringLiteral("Error"), QStringLiteral("1E+40"), QStringLiteral("2")));
    EXPECT_FALSE(tools::Rerounded(QStringLiteral("-1.#IND"), QStringLiteral("-1.#IND"), QStringLiteral("2")));
    // Only values above 1E+37 become "Error"; 1E+37 itself passes.
    EXPECT_EQ(tools::ResultBoxText(QStringLiteral("1E+38")), QStringLiteral("Error"));
    EXPECT_EQ(tools::ResultBoxText(QStringLiteral("1E+37")), QStringLiteral("1E+37"));
    EXPECT_TRUE(tools::TooManySegments(QStringLiteral("2500")));
    EXPECT_FALSE(tools::TooManySegments(QStringLiteral("2000")));
    // 1e400 lies beyond the double range yet is still counted as too many.
    EXPECT_TRUE(tools::TooManySegments(QStringLiteral("1e400")));
}

} // namespace
