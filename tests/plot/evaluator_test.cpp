/*
 * Tests the own class's expression evaluator: its reading order and precedence, the error codes
 * Error() reports, the values of its function table, the power rule driven by the active graph
 * window's fields, the dialogs shown when not quiet, and its helper methods. FakePowerFields is
 * the active window for as long as it exists, and PowerFieldSource::Active() returns it; without
 * one, powers and inverse secants fail. Most cases run through expectCase, which checks the code
 * and, unless told otherwise, the value. Dialogs() records each message box shown and answers it
 * with the response queued beforehand.
 */
#include "fake_power_fields.h"

#include "plot/Evaluator.h"
#include "evaluation/MathFunctions.h"
#include "platform/vb.h"
#include "support/scripted_responder.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;
const double kE = 2.718281828459045;
// The largest int converts exactly to double, and no case expects it as a result, so comparing
// against it tells "code only" cases apart.
constexpr int kAnyValue = 0x7fffffff; // the case checks the code only

// One quiet evaluation: the text, the Error() code expected after it, and the value expected when
// the code alone is not enough.
struct Case {
    const char *text;
    int code;
    double value = kAnyValue;
};

// Passing true evaluates quietly, so no dialog is needed. The tolerance is relative, with a floor
// of 1e-12: an expected 14 allows 1.4e-11, while an expected 0.5 still allows 1e-12.
void expectCase(Evaluator &evaluator, const Case &c)
{
    const double value = evaluator.Evaluate(QString::fromUtf8(c.text), true);
    EXPECT_EQ(evaluator.Error(), c.code) << '"' << c.text << '"';
    if (c.value != kAnyValue) {
        EXPECT_NEAR(value, c.value, 1e-12 * std::max(1.0, std::fabs(c.value))) << '"' << c.text << '"';
    }
}

// Members are constructed in declaration order, so the window exists before the evaluator and is
// destroyed after it; the evaluator always sees an active window here.
class EvaluatorTest : public ::testing::Test {
protected:
    FakePowerFields window; // the active graph window with its design values
    Evaluator evaluator;
};

// Codes: 2 for syntax, 4 for a symbol out of place, 8 for an unmatched closing bracket, 16 for a
// run-time failure. An unclosed "(2+3" gives 2, not 8. A chained "2^3^2" and a signed exponent
// "2^-1" are refused rather than read right to left. Where text after a failure is malformed, as
// in "1/0+2X", the syntax code is reported instead of 16.
TEST_F(EvaluatorTest, ReadsTheExamplesInItsOwnOrder)
{
    const std::vector<Case> cases = {
        // precedence, left to right
        {"2+3*4", 0, 14}, {"2-3*4", 0, -10}, {"8/2/2", 0, 2},
        // the sign binds weaker than "^"; the exponent carries no sign
        {"-2^2", 0, -4}, {"(-2)^2", 0, 4}, {"2^(-1)", 0, 0.5},
        {"2^-1", 2}, {"2*-3", 2}, {"2--3", 2}, {"2^3^2", 2}, {"2(3)", 2},
        {"SIN()", 2}, {"SIN", 2}, {"FOO(1)", 2}, {"", 2},
        {"(2^3)^2", 0, 64}, {"2^(3^2)", 0, 512},
        // symbols after a factor
        {"2X", 4}, {"X", 4}, {".5", 4}, {"1.2.3", 4}, {"1,2,3", 4},
        {"1.5", 0, 1.5}, {"1,5", 0, 1.5}, {"5,", 0, 5},
        // brackets
        {"2)+3", 8}, {"(2+3", 2}, {"SIN(2", 4}, {"((1)", 4},
        // a leading "*" acts on the product's starting 0
        {"*3", 0, 0},
        // case and blanks
        {"sin(0)", 0, 0}, {" 2 + 3 * 4 ", 0, 14}, {"s i n ( 0 ) + 1", 0, 1},
        // run-time failures
        {"1/0", 16}, {"SQR(-1)", 16}, {"LN(0)", 16}, {"(1/0)+2", 16},
        // a syntax code found behind a failure still wins over it
        {"1/SINX", 2}, {"1*SINX", 2}, {"1/2((1))", 2}, {"1/(2((1)))", 2}, {"SIN(((1)))/(COS)", 2},
        {"1/0+2X", 4}, {"LN(0)*2X", 4},
        // constants are calls whose argument is ignored
        {"PI(7)", 0, kPi}, {"D(1)", 0, kPi / 180}, {"E(0)", 0, kE}, {"PI", 2},
        // factorial through the nearest 16-bit integer, halves to even
        {"FAC(5)", 0, 120}, {"FAC(-1)", 0, 0}, {"FAC(2.5)", 0, 2}, {"FAC(3.5)", 0, 24}, {"FAC(171)", 16},
        {"FAC(40000)", 16},
        {"GAMMA(30)", 0, 0}, {"BETA(30)", 0, 0},
        {"0,00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         0, 0},
    };
    for (const Case &c : cases)
        expectCase(evaluator, c);
}

// Gamma throws for zero and negative arguments and above 32; 32 itself is accepted. GAMMA(5) is 4!
// = 24.
TEST_F(EvaluatorTest, GammaByTheLanczosFormula)
{
    EXPECT_NEAR(evaluator.Evaluate(QStringLiteral("GAMMA(5)"), true), 24, 1e-9);
    EXPECT_NEAR(evaluator.Gamma(0.5), std::sqrt(kPi), 1e-9);
    EXPECT_THROW(evaluator.Gamma(0), vb::RuntimeError);
    EXPECT_THROW(evaluator.Gamma(-3), vb::RuntimeError);
    EXPECT_THROW(evaluator.Gamma(-10.3), vb::RuntimeError); // a power of a negative base
    EXPECT_THROW(evaluator.Gamma(33), vb::RuntimeError);    // beyond the 32-bit product of the poles
    EXPECT_NO_THROW(evaluator.Gamma(32));
}

TEST_F(EvaluatorTest, FunctionTableValues)
{
    // STEF(0.5) is expected to equal ten times sin(0.5)·cos(0.5).
    const double s = std::sin(0.5) * std::cos(0.5);
    const std::vector<Case> cases = {
        {"BIN(3)", 0, 9}, {"\u00B2(3)", 0, 9}, {"CUB(2)", 0, 8}, {"\u00B3(2)", 0, 8}, {"QVD(2)", 0, 16},
        {"QVT(2)", 0, 16}, {"PNT(2)", 0, 32}, {"STEF(0.5)", 0, 10 * s},
        {"NIL(-8)", 0, 4}, {"NIL(0)", 0, 0}, {"CBR(-8)", 0, -2}, {"CBR2(8)", 0, 0.5}, {"CBR2(-8)", 0, -0.5},
        {"CBR2(0)", 0, 0}, {"QVR(16)", 0, 2}, {"PBR(-32)", 0, -2},
        {"LOG(1000)", 0, 3}, {"LN(E(1))", 0, 1}, {"EP(1)", 0, kE}, {"EXP(0)", 0, 1},
        {"SGN(-2)", 0, -1}, {"SGN(0)", 0, 0}, {"ABS(-2)", 0, 2}, {"INT(-2.5)", 0, -3}, {"FIX(-2.5)", 0, -2},
        {"FI(2.5)", 0, 2}, {"SQRT(9)", 0, 3}, {"SQR(9)", 0, 3}, {"ATN(1)", 0, kPi / 4},
        {"COTAN(1)", 0, 1 / std::tan(1.0)}, {"SEC(0)", 0, 1}, {"CSC(1)", 0, 1 / std::sin(1.0)},
        // the inverse functions with their mathematics mended
        {"ARCSIN(1)", 0, kPi / 2}, {"ASIN(-1)", 0, -kPi / 2}, {"ARCCOS(-1)", 0, kPi}, {"ACOS(1)", 0, 0},
        {"ARCCOT(1)", 0, kPi / 4}, {"ARCCOTAN(0)", 0, kPi / 2}, {"ACOT(-1)", 0, 3 * kPi / 4},
        {"ARCSEC(2)", 0, kPi / 3}, {"ASEC(-2)", 0, 2 * kPi / 3}, {"ARCSEC(1)", 0, 0},
        {"ARCCOSEC(2)", 0, kPi / 6}, {"ACSC(-1)", 0, -kPi / 2},
        {"HSIN(1)", 0, std::sinh(1.0)}, {"COSH(1)", 0, std::cosh(1.0)}, {"HTAN(800)", 0, 1},
        {"HSEC(0)", 0, 1}, {"CSCH(1)", 0, 1 / std::sinh(1.0)}, {"COTH(1)", 0, 1 / std::tanh(1.0)},
        {"ASINH(1)", 0, std::asinh(1.0)}, {"HACOS(2)", 0, std::acosh(2.0)}, {"ATNH(0.5)", 0, std::atanh(0.5)},
        {"HASEC(1)", 0, 0}, {"HACSC(-1)", 0, std::asinh(-1.0)}, {"ACOTH(2)", 0, std::log(3.0) / 2},
        {"BLANC(0)", 0, 0}, {"BLANC(0.5)", 0, 0.5},
        {"BETA(1)", 0, 1}, {"BETA(2)", 0, 0.5},
        // outside the domain
        {"LOG(-1)", 16}, {"QVR(-1)", 16}, {"ARCSIN(2)", 16}, {"HACOS(0.5)", 16}, {"HATAN(1)", 16},
        {"HASEC(0)", 16}, {"HASEC(2)", 16}, {"HACSC(0)", 16}, {"HACOT(1)", 16}, {"HCSC(0)", 16},
        {"HCOT(0)", 16}, {"COTAN(0)", 16}, {"COSEC(0)", 16}, {"EP(1000)", 16}, {"10^400", 16},
        {"(-8)^(1/3)", 16}, {"0^(-1)", 16}, {"2*1000000000000000000000000000000000000000000000000000000000000000"
                                            "0000000000000000000000000000000000000000000000000000000000000000000"
                                            "0000000000000000000000000000000000000000000000000000000000000000000"
                                            "0000000000000000000000000000000000000000000000000000000000000000000"
                                            "000000000000000000000000000000000000000000000000000000000000000000",
                                            16},
    };
    for (const Case &c : cases)
        expectCase(evaluator, c);
    // FOUR is checked with a looser tolerance of 1e-4, not the table's relative 1e-12.
    EXPECT_NEAR(evaluator.Evaluate(QStringLiteral("FOUR(PI(1)/2)"), true), kPi / 4, 1e-4);
}

// The two tables differ: every listed name resolves in its own table, yet STL is found only in the
// component's.
TEST_F(EvaluatorTest, TheFunctionTableHas103Names)
{
    EXPECT_EQ(mathlib::Names(mathlib::OwnClass).size(), 103u);
    for (QStringView name : mathlib::Names(mathlib::OwnClass))
        EXPECT_TRUE(mathlib::Lookup(name, mathlib::OwnClass).has_value()) << name.toString().toStdString();
    for (QStringView name : mathlib::Names(mathlib::Component))
        EXPECT_TRUE(mathlib::Lookup(name, mathlib::Component).has_value()) << name.toString().toStdString();
    EXPECT_FALSE(mathlib::Lookup(u"STL", mathlib::OwnClass).has_value());
    EXPECT_TRUE(mathlib::Lookup(u"STL", mathlib::Component).has_value());
}

// These names depend on the clock or on generator state, so only ranges and repeats are checked.
// RND with a negative argument gives the same value each time, RND(0) repeats the last value, and
// RND(1) draws the next one in [0, 1).
TEST_F(EvaluatorTest, ClockAndRandomNamesIgnoreOrUseTheirArgument)
{
    const double year = evaluator.Evaluate(QStringLiteral("YEAR(0)"), true);
    EXPECT_GE(year, 2024);
    const double weekday = evaluator.Evaluate(QStringLiteral("WEEKDAY(5)"), true);
    EXPECT_TRUE(weekday >= 1 && weekday <= 7);
    const double seeded = evaluator.Evaluate(QStringLiteral("RND(-3)"), true);
    EXPECT_EQ(evaluator.Evaluate(QStringLiteral("RND(-3)"), true), seeded);
    EXPECT_EQ(evaluator.Evaluate(QStringLiteral("RND(0)"), true), seeded);
    const double next = evaluator.Evaluate(QStringLiteral("RND(1)"), true);
    EXPECT_TRUE(next >= 0 && next < 1);
    EXPECT_EQ(evaluator.Error(), 0);
}

// Not quiet, each syntax code shows exactly one critical "Error" box with its message. Run-time
// failures show nothing and end with Error() at 0.
TEST_F(EvaluatorTest, NonQuietShowsTheSyntaxMessagesAndClearsRunTimeFailures)
{
    struct Shown {
        const char *text;
        int code;
        const char *message;
    };
    const Shown cases[] = {
        {"2^-1", 2, "Check syntax!"},
        {"2X", 4, "Check symbols placement!"},
        {"2)+3", 8, "Check bracket placement!"},
        {"1/SINX", 2, "Check syntax!"},
    };
    for (const Shown &c : cases) {
        // The OK answer is queued before each call so the box the evaluator shows gets a response;
        // clearShown() then lets the next case count exactly one box again.
        Dialogs().answerMsg(vb::vbOK);
        evaluator.Evaluate(QString::fromUtf8(c.text), false);
        EXPECT_EQ(evaluator.Error(), c.code) << c.text;
        ASSERT_EQ(Dialogs().shown().size(), 1u);
        EXPECT_EQ(Dialogs().lastMessage(), QString::fromUtf8(c.message));
        EXPECT_EQ(Dialogs().shown().back().title, QStringLiteral("Error"));
        EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbCritical);
        Dialogs().clearShown();
    }
    for (const char *text : {"1/0", "SQR(-1)", "LN(0)", "2+3"}) {
        evaluator.Evaluate(QString::fromUtf8(text), false);
        EXPECT_EQ(evaluator.Error(), 0) << text;
    }
    EXPECT_TRUE(Dialogs().shown().empty());
    // No case here produces code 1, so its message is checked directly.
    EXPECT_EQ(Evaluator::MessageFor(1), QStringLiteral("Check decimal separator placement!"));
}

// Storing an expression removes blanks, upper-cases it and writes the decimal point as a comma;
// Result() evaluates the stored text.
TEST_F(EvaluatorTest, ExpressionIsStoredNormalised)
{
    evaluator.setExpression(QStringLiteral(" sin ( 1.5 ) "));
    EXPECT_EQ(evaluator.Expression(), QStringLiteral("SIN(1,5)"));
    EXPECT_NEAR(evaluator.Result(), std::sin(1.5), 1e-15);
}

// Outside its domain an inverse secant returns 100 and calls boje2 on the window; inside it, it
// calls boje3.
TEST_F(EvaluatorTest, InverseSecantsSwitchTheWindowsPen)
{
    expectCase(evaluator, {"ARCSEC(0.5)", 0, 100});
    EXPECT_EQ(window.boje2Calls, 1);
    expectCase(evaluator, {"ARCSEC(2)", 0, kPi / 3});
    EXPECT_EQ(window.boje3Calls, 1);
    expectCase(evaluator, {"ARCCOSEC(0)", 0, 100});
    EXPECT_EQ(window.boje2Calls, 2);
}

// The rule reads the window's numerator, denominator, second denominator and caption. With design
// values a negative base and a fractional exponent fail. With a stored "X^(1/3" and caption "OK",
// an odd root keeps the sign: (-8)^(2/3) takes the cube root -2 and squares it to 4. A negative
// exponent also needs the second field to match the denominator.
TEST_F(EvaluatorTest, PowerRuleOfTheFractionalExponentFields)
{
    struct PowerCase {
        const char *numerator;
        const char *denominator;
        const char *second;
        const char *caption;
        const char *text;
        int code;
        double value;
    };
    const PowerCase cases[] = {
        // design values: the rule does not apply
        {"1", "1", "", "OK", "(-8)^(1/3)", 16, 0},
        {"1", "1", "", "OK", "2^3", 0, 8},
        {"1", "1", "", "OK", "(-2)^3", 0, -8},
        // a curve stored x^(1/3): odd root keeps the sign
        {"X^1", "X^(1/3", "X^(1/3", "OK", "(-8)^(1/3)", 0, -2},
        {"X^2", "X^(2/3", "X^(2/3", "OK", "(-8)^(2/3)", 0, 4},
        {"X^1", "X^(1/3", "X^(1/3", "OK", "8^(1/3)", 0, 2},
        {"X^1", "X^(1/3", "X^(1/3", "OK", "(-8)^1", 0, -8},
        // a negative exponent goes through the second field
        {"X^1", "X^(1/3", "X^(1/3", "OK", "(-8)^(-1/3)", 0, -0.5},
        {"X^1", "X^(1/3", "", "OK", "(-8)^(-1/3)", 16, 0},
        {"X^1", "X^(1/3", "X^(1/2", "OK", "(-8)^(-1/3)", 16, 0},
        // the rule is off without the caption "OK", and with equal texts
        {"X^1", "X^(1/3", "X^(1/3", "", "(-8)^(1/3)", 16, 0},
        {"X^3", "X^3", "X^3", "OK", "(-8)^(1/3)", 16, 0},
        // empty fields fail every power
        {"", "1", "", "OK", "2^2", 16, 0},
        {"1", "", "", "OK", "2^2", 16, 0},
        // a field not ending in a digit: the ordinary power
        {"X^1", "X^(1/3)", "", "OK", "2^2", 0, 4},
    };
    for (const PowerCase &c : cases) {
        window.numerator = QString::fromUtf8(c.numerator);
        window.denominator = QString::fromUtf8(c.denominator);
        window.secondDenominator = QString::fromUtf8(c.second);
        window.caption = QString::fromUtf8(c.caption);
        const double value = evaluator.Evaluate(QString::fromUtf8(c.text), true);
        EXPECT_EQ(evaluator.Error(), c.code) << c.text << " with " << c.numerator << " / " << c.denominator;
        // Failing cases carry 0 as a filler value, so the value is compared only on success.
        if (c.code == 0) {
            EXPECT_NEAR(value, c.value, 1e-12) << c.text;
        }
    }
}

TEST(EvaluatorWithoutWindow, PowersAndInverseSecantsFail)
{
    // Asserted first, so a window left registered by another test cannot hide the failures.
    ASSERT_EQ(PowerFieldSource::Active(), nullptr);
    Evaluator evaluator;
    for (const char *text : {"2^2", "ARCSEC(2)", "ARCCOSEC(0.5)"}) {
        evaluator.Evaluate(QString::fromUtf8(text), true);
        EXPECT_EQ(evaluator.Error(), 16) << text;
    }
    evaluator.Evaluate(QStringLiteral("2*3"), true);
    EXPECT_EQ(evaluator.Error(), 0);
}

TEST(EvaluatorWithoutWindow, AClosedWindowUnregistersItself)
{
    {
        FakePowerFields window;
        EXPECT_EQ(PowerFieldSource::Active(), &window);
    }
    EXPECT_EQ(PowerFieldSource::Active(), nullptr);
}

// The first occurrence is replaced, and the search then starts again from the front: "AAAB" with
// AB→BB goes AABB, ABBB, BBBB. An empty search text, or a replacement equal to it, returns "". A
// longer replacement containing the search text throws.
TEST_F(EvaluatorTest, ReplaceTextSearchesAgainFromTheFront)
{
    EXPECT_EQ(evaluator.ReplaceText("AAB", "AB", "B"), "B");
    EXPECT_EQ(evaluator.ReplaceText("a.b.c", ".", ","), "a,b,c");
    EXPECT_EQ(evaluator.ReplaceText("abc", "", "x"), "");
    EXPECT_EQ(evaluator.ReplaceText("abc", "b", "b"), "");
    EXPECT_EQ(evaluator.ReplaceText("SIN(K)+EP(K)", "K", "(0.5)"), "SIN((0.5))+EP((0.5))");
    EXPECT_EQ(evaluator.ReplaceText("xyz", "q", "r"), "xyz");
    EXPECT_EQ(evaluator.ReplaceText("AAAB", "AB", "BB"), "BBBB");
    EXPECT_THROW(evaluator.ReplaceText("abc", "b", "bb"), vb::RuntimeError);
}

// IsItOdd throws on an empty text and on one ending in ")". factorial2 gives 0 for negatives, and
// 170! is the largest factorial a double holds, so 171 throws.
TEST_F(EvaluatorTest, IsItOddAndFactorial)
{
    EXPECT_TRUE(evaluator.IsItOdd("X^(1/3"));
    EXPECT_FALSE(evaluator.IsItOdd("4"));
    EXPECT_THROW(evaluator.IsItOdd(""), vb::RuntimeError);
    EXPECT_THROW(evaluator.IsItOdd("X^3)"), vb::RuntimeError);
    EXPECT_EQ(evaluator.factorial2(0), 1);
    EXPECT_EQ(evaluator.factorial2(5), 120);
    EXPECT_EQ(evaluator.factorial2(-3), 0);
    EXPECT_NEAR(evaluator.factorial2(170), 7.257415615307994e306, 1e294);
    EXPECT_THROW(evaluator.factorial2(171), vb::RuntimeError);
}

// 150 levels of brackets are read, 1000 give code 8 and 100000 give 2. 1000 nested calls also give
// 8, and a flat sum of 20001 ones comes out exact.
TEST_F(EvaluatorTest, DeepNestingAndLongTextsFailCleanly)
{
    const auto nested = [](int depth) {
        return QString(depth, u'(') + u'1' + QString(depth, u')');
    };
    evaluator.Evaluate(nested(150), true);
    EXPECT_EQ(evaluator.Error(), 0);
    evaluator.Evaluate(nested(1000), true);
    EXPECT_EQ(evaluator.Error(), 8);
    evaluator.Evaluate(nested(100000), true);
    EXPECT_EQ(evaluator.Error(), 2);
    evaluator.Evaluate(QString(100000, u'('), true);
    EXPECT_NE(evaluator.Error(), 0);
    QString calls;
    for (int i = 0; i < 1000; ++i)
        calls += QStringLiteral("SIN(");
    calls += u'1' + QString(1000, u')');
    evaluator.Evaluate(calls, true);
    EXPECT_EQ(evaluator.Error(), 8);

    // A long flat sum is read in linear time.
    QString sum = QStringLiteral("1");
    for (int i = 0; i < 20000; ++i)
        sum += QStringLiteral("+1");
    EXPECT_EQ(evaluator.Evaluate(sum, true), 20001);
    EXPECT_EQ(evaluator.Error(), 0);
}

} // namespace
