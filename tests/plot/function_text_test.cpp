/*
 * Tests the text preparation and point evaluation of the plot's function pipeline, run against a
 * Tobrane evaluator. It covers the cleaning and upper- and lower-case rewriting of typed function
 * texts, the syntax pre-check with its error dialogs, and the values that F, F2 and FMis produce.
 * Before each call expected to fail, an OK answer is queued in the scripted dialogs, and the shown
 * messages are cleared after every case. Stack sizes are checked to show whether a request left
 * the evaluator balanced.
 */
#include "fake_power_fields.h"

#include "evaluation/TobraneEvaluator.h"
#include "plot/Evaluator.h"
#include "plot/FunctionText.h"
#include "platform/vb.h"
#include "support/scripted_responder.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace plot;

namespace {

// An input text and the exact text a rewrite is expected to return for it, for the table-driven
// tests below.
struct Rewrite {
    const char *in;
    const char *out;
};

TEST(FunctionText, ReplaceAllDoesNotSearchReplacedText)
{
    // The search resumes after each replacement, so "AAB" gives "AB" and that new "AB" is not
    // matched again.
    EXPECT_EQ(ReplaceAll("AAB", "AB", "B"), "AB");
    EXPECT_EQ(ReplaceAll("", "A", "B"), "");
    // An empty search text leaves the input unchanged.
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("aXa", "x", "y"), "aXa"); // case matters
    // A replacement that contains the search text is inserted once per match and does not recurse.
    EXPECT_EQ(ReplaceAll("k+k", "k", "(k)"), "(k)+(k)");
}

TEST(FunctionText, UpperCasePreparationCleansTheBoxesAndProtectsTheNames)
{
    Tobrane::Evaluator evaluator1;
    FunctionPipeline pipeline(evaluator1);
    QString txtY = QStringLiteral("Sin [x] + exp(x)");
    QString txtX = QStringLiteral(" K ");
    // CleanTexts edits both box texts in place, removing spaces, and stores in YText a copy with
    // square brackets turned round.
    pipeline.CleanTexts(txtY, txtX);
    EXPECT_EQ(txtY, "Sin[x]+exp(x)"); // the box keeps its brackets
    EXPECT_EQ(txtX, "K");
    EXPECT_EQ(pipeline.YText, "Sin(x)+exp(x)");
    // ProtectTexts upper-cases YText and renames X to K, EXP to EP and FIX to STL; braces become
    // round brackets.
    pipeline.ProtectTexts();
    EXPECT_EQ(pipeline.YText, "SIN(K)+EP(K)");
    EXPECT_EQ(pipeline.XText, "K");

    const Rewrite cases[] = {
        {"fix(x)+{x}", "STL(K)+(K)"}, {"EXP[k]*x", "EP(K)*K"}, {"xfixexp", "KSTLEP"},
    };
    for (const Rewrite &c : cases)
        EXPECT_EQ(ProtectFunctionText(CleanFunctionText(QString::fromUtf8(c.in))), QString::fromUtf8(c.out)) << c.in;
}

// Each X or K becomes "(x)" and renamed functions stay lower case, so "EXP[x]" gives "ep((x))".
TEST(FunctionText, LowerCasePreparationWrapsTheVariable)
{
    const Rewrite cases[] = {
        {"2*X + K", "2*(x)+(x)"}, {"EXP[x]", "ep((x))"}, {"fix(x/2)", "stl((x)/2)"}, {"Sin {K}", "sin((x))"},
    };
    for (const Rewrite &c : cases)
        EXPECT_EQ(FunctionTextPreparationLower(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// Variables and constants are replaced by 1. In "x*e" the trailing E stays bare, and in "2.5e-3"
// E(1) lands inside the number; SyntaxPreCheck rejects both texts.
TEST(FunctionText, ProveriSynMakesConstantsCallsAndVariablesOne)
{
    const Rewrite cases[] = {
        {"sin(x)", "SIN(((1)))"}, {"e^x", "E(1)^((1))"}, {"exp(x)", "E(1)^(((1)))"},
        // a typed K ends as (1), a typed X as ((1))
        {"pi*k", "PI(1)*(1)"}, {"qvd(x)", "QVT(((1)))"}, {"fix(x)", "FI(((1)))"}, {"d*x", "D(1)*((1))"},
        {"e*x", "E(1)*((1))"}, {"x*e", "((1))*E"}, {"2.5e-3*x", "2.5E(1)-3*((1))"}, {"rnd(x)", "RND(1)(((1)))"},
    };
    for (const Rewrite &c : cases)
        EXPECT_EQ(ProveriSyn(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(FunctionText, SyntaxPreCheck)
{
    // The constructor registers this fake as the active power-field source for the rest of the
    // test.
    FakePowerFields window;
    Tobrane::Evaluator evaluator1;
    FunctionPipeline pipeline(evaluator1);
    const struct {
        const char *text;
        const char *message; // nullptr: passes silently
    } cases[] = {
        {"sin(x)", nullptr}, {"x^2+2*x", nullptr}, {"e*x", nullptr}, {"e^x", nullptr}, {"exp(x)*pi", nullptr},
        {"1/(x-1)", nullptr}, {"ln(x-1)", nullptr}, {"k^(1/3)", nullptr},
        {"x*e", "Check symbols placement!"}, {"2.5e-3*x", "Check symbols placement!"}, {"2x", "Check syntax!"},
        {"rnd(x)", "Check syntax!"}, {"sin(x", "Check symbols placement!"}, {"x)", "Check bracket placement!"},
        // a division by the failed factor's 0 does not hide the syntax error
        {"1/2x", "Check syntax!"}, {"1/(2x)", "Check syntax!"}, {"sin(x)/(cos)", "Check syntax!"},
    };
    for (const auto &c : cases) {
        // Each failing case shows one message box, whose OK answer is queued before the call.
        if (c.message)
            Dialogs().answerMsg(vb::vbOK);
        const bool passed = pipeline.SyntaxPreCheck(CleanFunctionText(QString::fromUtf8(c.text)));
        EXPECT_EQ(passed, c.message == nullptr) << c.text;
        if (c.message) {
            EXPECT_EQ(Dialogs().lastMessage(), QString::fromUtf8(c.message)) << c.text;
            EXPECT_EQ(Dialogs().shown().back().title, "Error");
        }
        // Passing texts must show no message and failing ones exactly one; clearing afterwards
        // keeps the counts per case.
        EXPECT_EQ(Dialogs().messageCount(), c.message ? 1 : 0) << c.text;
        Dialogs().clearShown();
    }
}

TEST(FunctionText, PointValuesThroughTheComponent)
{
    Tobrane::Evaluator evaluator1;
    FunctionPipeline pipeline(evaluator1);
    pipeline.YText = QStringLiteral("SIN(K)");
    pipeline.XText = QStringLiteral("K");
    EXPECT_DOUBLE_EQ(pipeline.F(-0.034), std::sin(-0.034));
    // A successful request leaves the evaluator's stack empty.
    EXPECT_EQ(evaluator1.stackSize(), 0);
    // With XText "K", F2 returns its first argument, and the 3 is not used.
    EXPECT_EQ(pipeline.F2(0.5, 3), 0.5); // a Cartesian function's x is its parameter

    pipeline.YText = QStringLiteral("SIN(K)*K^2+EP(K)");
    EXPECT_DOUBLE_EQ(pipeline.F(0.5), std::sin(0.5) * 0.25 + std::exp(0.5));
    pipeline.YText = QStringLiteral("k*1E-05"); // the text is upper-cased before K is replaced
    EXPECT_DOUBLE_EQ(pipeline.F(2), 2e-5);
    EXPECT_DOUBLE_EQ(pipeline.F(1e-7), 1e-12);

    // F2(1, 2) substitutes K = 1 and Y = 2, giving 3; FMis reads ReadoutText the same way, (-3)^2
    // = 9.
    pipeline.XText = QStringLiteral("K+Y");
    EXPECT_EQ(pipeline.F2(1, 2), 3);
    pipeline.ReadoutText = QStringLiteral("K^2");
    EXPECT_EQ(pipeline.FMis(-3), 9);

    // Undefined values come back as they are.
    pipeline.YText = QStringLiteral("1/K");
    // The infinity from 1/0 is returned unchanged rather than as 0.
    EXPECT_TRUE(PrcniFunc(pipeline.F(0)));

    // A refused text gives 0, and no closing "PopAll()" is sent.
    evaluator1.setFormula(QStringLiteral("Push(5)"));
    pipeline.YText = QStringLiteral("SIN(K");
    EXPECT_EQ(pipeline.F(1), 0);
    EXPECT_EQ(evaluator1.stackSize(), 1);
    pipeline.YText = QStringLiteral("K");
    EXPECT_EQ(pipeline.F(std::numeric_limits<double>::quiet_NaN()), 0); // "(-1.#IND)" is not a number
}

TEST(FunctionText, DerivativeAndValueRequests)
{
    Tobrane::Evaluator control;
    EXPECT_NEAR(DerivativeRequest(control, 2.0, QStringLiteral("(x)^3")), 12, 1e-8);
    // The text form of the point gives the same slope: for x^3 at 2 it is 3*2^2 = 12.
    EXPECT_NEAR(DerivativeRequest(control, QStringLiteral("2"), QStringLiteral("(X)^3"), {true, true}), 12, 1e-8);
    EXPECT_EQ(control.stackSize(), 0);
    EXPECT_EQ(ValueRequest(control, QStringLiteral("pi/2")), std::acos(0.0));
    // An incomplete text, or an empty point, throws instead of returning a value.
    EXPECT_THROW(ValueRequest(control, QStringLiteral("pi/")), vb::RuntimeError);
    EXPECT_THROW(DerivativeRequest(control, QString(), QStringLiteral("(x)")), vb::RuntimeError);
}

// A caller that rounds the slope asks for no more digits than it shows: the
// rounded slope is the same, it costs no more values, and the component's
// own tolerance is as it was afterwards, also after a refused text.
TEST(FunctionText, ARoundedSlopeCostsNoMoreAndLeavesTheToleranceAlone)
{
    struct Case {
        const char *f;
        double x;
    };
    const Case cases[] = {{"sin((x))", 77.7}, {"cos((x))", 7000}, {"ep((x)/10)", -4}, {"four((x))", 0.5}};
    Tobrane::Evaluator control;
    for (const Case &c : cases) {
        const QString f = QString::fromLatin1(c.f);
        // The full-precision request's evaluation count is the upper bound for the request rounded
        // to 4 decimals.
        const double full = DerivativeRequest(control, c.x, f);
        const int fullCost = control.lastDerivativeEvaluations();
        const double rounded = DerivativeRequest(control, c.x, f, {.roundedTo = 4});
        EXPECT_EQ(vb::Round(rounded, 4), vb::Round(full, 4)) << c.f;
        EXPECT_LE(control.lastDerivativeEvaluations(), fullCost) << c.f;
        // The tolerance must read 0 after every call.
        EXPECT_EQ(control.derivativeTolerance(), 0) << c.f;
    }
    // A refused text throws, and the tolerance still reads 0 afterwards.
    EXPECT_THROW(DerivativeRequest(control, 1.0, QStringLiteral("(x"), {.roundedTo = 4}), vb::RuntimeError);
    EXPECT_EQ(control.derivativeTolerance(), 0);
}

TEST(FunctionText, PrcniFuncRecognisesTheUndefinedTexts)
{
    const double huge = 1E+300;
    EXPECT_FALSE(PrcniFunc(0.0));
    EXPECT_FALSE(PrcniFunc(huge));
    EXPECT_TRUE(PrcniFunc(std::numeric_limits<double>::quiet_NaN()));
    // huge*huge overflows to infinity, while 1E+300 on its own is finite and not flagged.
    EXPECT_TRUE(PrcniFunc(huge * huge));
    EXPECT_TRUE(PrcniFunc(-huge * huge));
    EXPECT_TRUE(PrcniFunc(QStringLiteral("1.#INF")));
    EXPECT_TRUE(PrcniFunc(QStringLiteral("1.#QNAN")));
    // The text check is case-sensitive: only the exact upper-case forms count.
    EXPECT_FALSE(PrcniFunc(QStringLiteral("1.#inf")));
    EXPECT_EQ(InvalidNumberTexts(),
              QStringList({"-1.#IND", "1.#QNAN", "1.#IND", "1.#INF", "-1.#INF"}));
}

} // namespace
