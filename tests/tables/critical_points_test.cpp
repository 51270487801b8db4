// The critical-point engine: its loading, its two tabulations and the search
// against independently known minima and maxima.

#include "tables/frmTabelaNew.h"
#include "tables_test_support.h"

#include "platform/dialogs.h"
#include "platform/vb.h"
#include "support/scripted_responder.h"

#include <gtest/gtest.h>
#include <cmath>

using tables::frmTabelaNew;

namespace {

const QString kNothing = "No critical points found for this function.\r\n"
                         "Try to redefine range and/or increase accuracy.\r\n";
const QString kLostAccuracy = "Lost accuracy in approximation.\r\n"
                              "Please define smaller range around the expected critical points and try again.";

// The search as the analysis window runs it, on a Cartesian function.
QString Search(const QString &function, double lower, double upper, bool increaseAccuracy = false,
               frmTabelaNew::Hooks hooks = {})
{
    frmTabelaNew engine(std::move(hooks));
    tables::GraphFunctionState graph;
    graph.kind = 1;
    graph.yText = function;
    graph.xText = "K";
    engine.Form_Load(graph);
    engine.SetTxtY(function);
    engine.Check1 = increaseAccuracy;
    engine.CalcMaxMin(upper, lower);
    return engine.CalcKritPravo();
}

QString Found(const QString &function, const QStringList &lines)
{
    return "Function: y = " + function + "\r\n\r\n" + lines.join("\r\n");
}

} // namespace

TEST(CriticalPointEngine, LoadsFromTheGraphWindow)
{
    frmTabelaNew engine;
    tables::GraphFunctionState graph;
    graph.yList = {"sin(k)", "x^2"};
    graph.xList = {"cos(k)"};
    graph.r3List = {"sin(k)"};
    graph.kind = 2;
    graph.yText = "sin(k)";
    graph.xText = "cos(k)";
    engine.StopKrit = true;
    engine.Form_Load(graph);
    EXPECT_EQ(engine.txtYList, graph.yList);
    EXPECT_EQ(engine.cmbR3, graph.r3List);
    EXPECT_EQ(engine.Kind, 2);
    EXPECT_EQ(engine.labY, "Y (K) =");
    EXPECT_TRUE(engine.txtXEnabled);
    EXPECT_EQ(engine.txtX, "cos(k)");
    EXPECT_EQ(engine.txtY, "sin(k)");
    EXPECT_TRUE(engine.CalculateEnabled);
    EXPECT_FALSE(engine.StopKrit);
    EXPECT_EQ(engine.txtDecList.size(), 14);
    ASSERT_EQ(engine.MS1.size(), 2u);
    EXPECT_EQ(engine.MS1[0], (QStringList{"X", "Y", "Y'"}));

    graph.kind = 3;
    frmTabelaNew polar;
    polar.Form_Load(graph);
    EXPECT_EQ(polar.labY, "R (K) =");
    EXPECT_FALSE(polar.rangeEnabled);
}

TEST(CriticalPointEngine, UndefinedValues)
{
    EXPECT_TRUE(frmTabelaNew::PrcniFunc(INFINITY));
    EXPECT_TRUE(frmTabelaNew::PrcniFunc(-INFINITY));
    EXPECT_TRUE(frmTabelaNew::PrcniFunc(QString("1.#INF")));
    EXPECT_TRUE(frmTabelaNew::PrcniFunc(QString("-1.#IND")));
    EXPECT_FALSE(frmTabelaNew::PrcniFunc(0.0));
    EXPECT_FALSE(frmTabelaNew::PrcniFunc(1e308));
    EXPECT_FALSE(frmTabelaNew::PrcniFunc(QString("Error")));
    EXPECT_FALSE(frmTabelaNew::PrcniFunc(QString("1.#inf")));
    EXPECT_FALSE(frmTabelaNew::PrcniFunc(QString()));
}

TEST(CriticalPointEngine, CoarseScanKeepsTheNearlyFlatSamples)
{
    frmTabelaNew engine;
    engine.SetTxtY("x^2");
    engine.txtDec = "10";
    engine.Korak = 0.01;
    engine.TabulateCartesian(-1, 1);
    QStringList xs;
    for (std::size_t r = 1; r < engine.MS1.size(); ++r)
        xs << engine.MS1[r][0];
    EXPECT_EQ(xs, (QStringList{"-0.05", "-0.04", "-0.03", "-0.02", "-0.01", "0", "0.01", "0.02", "0.03", "0.04",
                               "0.05"}));
    engine.SetTxtY("x^2+500");
    engine.TabulateCartesian(-0.01, 0.01);
    EXPECT_EQ(engine.MS1[1], (QStringList{"-0.01", "Error", "Error"}));
    engine.TabulateCartesian(1, -1);
    EXPECT_EQ(engine.MS1.size(), 1u);
}

TEST(CriticalPointEngine, KnownMinimaAndMaxima)
{
    EXPECT_EQ(Search("x^2", -2, 2), Found("x^2", {"Min: Y = 0 ; X = 0"}));
    EXPECT_EQ(Search("-x^2", -2, 2), Found("-x^2", {"Max: Y = 0 ; X = 0"}));
    EXPECT_EQ(Search("x^3-3*x", -3, 3), Found("x^3-3*x", {"Max: Y = 2 ; X = -1", "Min: Y = -2 ; X = 1"}));
    // pi/2, 3pi/2 and 5pi/2 to the fine table's 0.001, with sin there to 10 decimals.
    const auto sine = [](double x) { return vb::CStr(vb::Round(std::sin(x), 10)); };
    EXPECT_EQ(Search("sin(x)", 0, 10), Found("sin(x)", {"Max: Y = " + sine(1.571) + " ; X = 1.571",
                                                        "Min: Y = " + sine(4.712) + " ; X = 4.712",
                                                        "Max: Y = " + sine(7.854) + " ; X = 7.854"}));
    EXPECT_EQ(Search("sin(x)", 0, 10, true), Search("sin(x)", 0, 10));
}

TEST(CriticalPointEngine, NoneFound)
{
    EXPECT_EQ(Search("x^3", -1, 1), kNothing);
    EXPECT_EQ(Search("gamma(x)", 1, 3), kNothing);
    EXPECT_EQ(Search("x^2", 2, -2), kNothing); // start above end scans nothing
    EXPECT_EQ(Search("sqrt(x-100)", -5, 5), kNothing);
}

TEST(CriticalPointEngine, AbsoluteValueAtItsCorner)
{
    // The evaluator's central difference gives 0 at the corner: reported as a minimum.
    EXPECT_EQ(Search("abs(x)", -2, 2), Found("abs(x)", {"Min: Y = 0 ; X = 0"}));
}

TEST(CriticalPointEngine, AnUndefinedSlopeIsNeverAZero)
{
    // The fine window's first rows lie left of the domain: their "Error" is
    // not a slope of 0 that would hide the minimum.
    EXPECT_EQ(Search("x^2+0*sqrt(x+0.2)", -0.15, 1), Found("x^2+0*sqrt(x+0.2)", {"Min: Y = 0 ; X = 0"}));
}

TEST(CriticalPointEngine, AnEdgeOfTheFineTableIsNeitherMinimumNorMaximum)
{
    // A slope under 0.1 over a wide band makes candidates every 0.31 whose
    // fine tables have their least |slope| at their last row: without the
    // rows beyond it that is no minimum. Only x = 1 is one.
    EXPECT_EQ(Search("0.02*(x-1)^2", 0, 2, true), Found("0.02*(x-1)^2", {"Min: Y = 0 ; X = 1"}));
}

TEST(CriticalPointEngine, TooManyCandidatesLogsTheMessageShown)
{
    Dialogs().answerMsg(vb::vbOK);
    EXPECT_EQ(Search("0.01*x", 0, 10), kLostAccuracy + "\r\n");
    ASSERT_EQ(Dialogs().messageCount(), 1);
    EXPECT_EQ(Dialogs().lastMessage(), kLostAccuracy);
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbInformation);
}

TEST(CriticalPointEngine, ATooLongRangeIsRefused)
{
    Dialogs().answerMsg(vb::vbOK);
    const QString result = Search("x^2", -1e6, 1e6);
    EXPECT_TRUE(Dialogs().lastMessage().startsWith("The range needs more than 10000000 samples."));
    EXPECT_EQ(result, Dialogs().lastMessage() + "\r\n");
}

TEST(CriticalPointEngine, StopsWhenAsked)
{
    int calls = 0;
    int lastPercent = -1;
    bool done = false;
    frmTabelaNew::Hooks hooks;
    hooks.Progress = [&](int percent) {
        lastPercent = percent;
        return ++calls < 50;
    };
    hooks.ProgressDone = [&] { done = true; };
    EXPECT_EQ(Search("sin(x)", -25, 25, false, hooks), "Stoped by user.\r\n");
    EXPECT_EQ(calls, 50);
    EXPECT_TRUE(done);
    EXPECT_EQ(lastPercent, 0);

    // The progress runs from 0 to 100 over the scan.
    int most = 0;
    hooks.Progress = [&](int percent) {
        most = std::max(most, percent);
        return true;
    };
    Search("sin(x)", 0, 2, false, hooks);
    EXPECT_EQ(most, 100);
}

TEST(CriticalPointEngine, ExtremaFarFromZero)
{
    // sin(x) on [20000, 20010]: a maximum or minimum at every (k + 1/2) pi,
    // k = 6366 .. 6368, found to the fine table's 0.001.
    const QString result = Search("sin(x)", 20000, 20010);
    const QStringList lines = result.split("\r\n");
    ASSERT_EQ(lines.size(), 5) << result.toStdString();
    EXPECT_EQ(lines[0], "Function: y = sin(x)");
    for (int k = 6366; k <= 6368; ++k) {
        const QString line = lines[k - 6366 + 2];
        const QString x = line.section(" ; X = ", 1);
        const double extremum = (k + 0.5) * M_PI;
        EXPECT_NEAR(x.toDouble(), extremum, 0.0005) << line.toStdString();
        const QString kind = k % 2 == 0 ? "Max: " : "Min: ";
        EXPECT_EQ(line, kind + "Y = " + vb::CStr(vb::Round(std::sin(vb::Val(x)), 10)) + " ; X = " + x);
    }
}
