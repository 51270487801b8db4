// The graph window's value tables without a window: texts sent, rows,
// rounding, the "Error" rules and the arguments; and the recent-functions
// entry the plots write and the frame splits back.

#include "evaluation/TobraneEvaluator.h"
#include "plot/GraphTables.h"
#include "plot/RecentEntry.h"
#include "platform/vb.h"

#include <gtest/gtest.h>

using namespace plot;

namespace {

// The row whose first cell is that text (empty when there is none).
QStringList RowOf(const TableRows &rows, const QString &first)
{
    for (const QStringList &row : rows)
        if (row.value(0) == first)
            return row;
    return {};
}

} // namespace

TEST(GraphTables, TextsTheTablesSend)
{
    EXPECT_EQ(CartesianTableText("Sin [X] + exp(x)"), "sin((x))+ep((x))");
    EXPECT_EQ(CartesianTableText("fix(x)"), "stl((x))");
    EXPECT_EQ(ParametricTableText("2*K + X"), "2*(x)+x"); // an X takes K's value as the bare number
    EXPECT_EQ(PolarTableText("2*x + Exp(k)"), "2*K+EP(K)");
    EXPECT_TRUE(HasNoTableDerivative("gamma(x)+1"));
    EXPECT_TRUE(HasNoTableDerivative("x*Blanc(x)"));
    EXPECT_FALSE(HasNoTableDerivative("sin(x)"));
    EXPECT_EQ(CartesianTableHeaders(), QStringList({"X", "Y", "Y'"}));
    EXPECT_EQ(ParametricTableHeaders(), QStringList({"K", "X (K)", "Y (K)"}));
    EXPECT_EQ(PolarTableHeaders(), QStringList({"\u00F8", "R", "X", "Y"}));
}

TEST(GraphTables, ArgumentsRoundHalvesToEvenAndStayIn16Bits)
{
    EXPECT_EQ(TableArgument(2.5), 2);
    EXPECT_EQ(TableArgument(3.5), 4);
    EXPECT_EQ(TableArgument(-9.6), -10);
    EXPECT_EQ(TableArgument(std::nullopt), 0);
    EXPECT_THROW(TableArgument(40000.0), vb::RuntimeError);
    EXPECT_TRUE(TableRangeFits(-9, 9));
    EXPECT_TRUE(TableRangeFits(5, 4));
    EXPECT_TRUE(TableRangeFits(0, kMaxTableRows - 1));
    EXPECT_FALSE(TableRangeFits(-32768, 32767));
}

TEST(GraphTables, CartesianRowsWithValueAndSlope)
{
    Tobrane::Evaluator evaluator;
    const TableRows rows = CartesianTableRows(evaluator, "x^2", -2, 3);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.front(), QStringList({"-2", "4", "-4"}));
    EXPECT_EQ(RowOf(rows, "3"), QStringList({"3", "9", "6"}));
    EXPECT_EQ(RowOf(rows, "0"), QStringList({"0", "0", "0"}));
    EXPECT_EQ(evaluator.stackSize(), 0); // every request ends with "PopAll()"
    // Values rounded to 4 decimals; no rows when the range holds no whole number.
    EXPECT_EQ(CartesianTableRows(evaluator, "x/3", 1, 1).front(), QStringList({"1", "0.3333", "0.3333"}));
    EXPECT_TRUE(CartesianTableRows(evaluator, "x", 3, 2).empty());
}

TEST(GraphTables, CartesianErrorRules)
{
    Tobrane::Evaluator evaluator;
    const struct {
        const char *function;
        int x;
        const char *y, *slope;
    } cases[] = {
        {"300+0*x", 1, "300", "0"},        // exactly the limit is shown
        {"300.5+0*x", 1, "Error", "Error"}, // beyond it both cells are "Error"
        {"61+x", 0, "Error", "Error"},     // at x = 0 the limit is 60
        {"61+x", 1, "62", "1"},
        {"x*300", 0, "0", "300"},          // the slope's own limit...
        {"x*301", 0, "0", "Error"},        // ...checked apart from y's
        {"gamma(x+2)", 1, "2", "Error"},   // no derivative shown for GAMMA, BLANC, FOUR
        {"sqr(x)", -1, "Error", "Error"},  // value and slope undefined
        {"1/x", 0, "Error", "Error"},
    };
    for (const auto &c : cases) {
        const TableRows rows = CartesianTableRows(evaluator, c.function, c.x, c.x);
        ASSERT_EQ(rows.size(), 1u) << c.function;
        EXPECT_EQ(rows[0][1], c.y) << c.function << " at " << c.x << ": " << rows[0].join(" | ").toStdString();
        EXPECT_EQ(rows[0][2], c.slope) << c.function << " at " << c.x;
    }
}

TEST(GraphTables, ParametricRowsForKFromMinus9To9)
{
    Tobrane::Evaluator evaluator;
    const TableRows rows = ParametricTableRows(evaluator, "k^2", "2*k", -9, 9);
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows.front(), QStringList({"-9", "-18", "81"}));
    EXPECT_EQ(RowOf(rows, "3"), QStringList({"3", "6", "9"}));
    // An undefined y makes both value cells "Error"; an undefined x only its own.
    EXPECT_EQ(ParametricTableRows(evaluator, "sqr(k)", "k", -1, -1).front(), QStringList({"-1", "Error", "Error"}));
    EXPECT_EQ(ParametricTableRows(evaluator, "k", "sqr(k)", -1, -1).front(), QStringList({"-1", "Error", "-1"}));
    EXPECT_EQ(ParametricTableRows(evaluator, "k*10001", "k", 1, 1).front(), QStringList({"1", "Error", "Error"}));
    EXPECT_EQ(ParametricTableRows(evaluator, "k", "k*10000", 1, 1).front(), QStringList({"1", "10000", "1"}));
}

TEST(GraphTables, PolarRowsAtThirteenAngles)
{
    Tobrane::Evaluator evaluator;
    const TableRows rows = PolarTableRows(evaluator, "2");
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[2], QStringList({"pi/3", "2", "1", "1.73205"}));
    EXPECT_EQ(rows[12], QStringList({"2pi", "2", "2", "0"}));
    const QStringList labels = {"0",   "pi/6", "pi/3", "pi/2",  "2pi/3",  "5pi/6", "pi",
                                "7pi/6", "4pi/3", "3pi/2", "5pi/3", "11pi/6", "2pi"};
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(rows[i][0], labels[i]);
    // Each cell is judged on its own: only the coordinates beyond 300 are "Error".
    const TableRows wide = PolarTableRows(evaluator, "400");
    EXPECT_EQ(wide[0], QStringList({"0", "Error", "Error", "0"}));
    EXPECT_EQ(wide[1], QStringList({"pi/6", "Error", "Error", "200"}));
    // A radius typed with x is the same as with k.
    EXPECT_EQ(PolarTableRows(evaluator, "1+cos(x)"), PolarTableRows(evaluator, "1+cos(k)"));
}

TEST(GraphTables, ARefusedTextEndsTheTable)
{
    Tobrane::Evaluator evaluator;
    EXPECT_THROW(CartesianTableRows(evaluator, "x+", 1, 3), vb::RuntimeError);
    EXPECT_THROW(PolarTableRows(evaluator, "(k"), vb::RuntimeError);
}

TEST(RecentEntry, WrittenAndSplitBack)
{
    EXPECT_EQ(RecentFunctionEntry("sin(x)", "K", 1), "sin(x) ; K | Cartesian");
    EXPECT_EQ(RecentFunctionEntry("sin(k)", "cos(k)", 2), "sin(k) ; cos(k) | Parametric");
    EXPECT_EQ(RecentFunctionEntry("1+cosX", "K", 3), "1+cosX ; K | Polar");

    const struct {
        const char *entry;
        std::optional<QString> y, x;
        int kind;
    } cases[] = {
        {"sin(x) ; K | Cartesian", "sin(x) ", " K ", 1},
        {"sin(k) ; cos(k) | Parametric", "sin(k) ", " cos(k) ", 2},
        {"2*sin(3*k) ; K | Polar", "2*sin(3*k) ", " K ", 3},
        {"a;|Polar", "a", "", 3},                        // separators side by side: an empty x
        {"x^2 ; K | CARTESIAN", "x^2 ", " K ", 0},         // the kind letter is compared exactly
        {"x^2 ; K", "x^2 ", std::nullopt, 0},             // no "|": only the y text
        {"x|2 ; K | Cartesian", "x|2 ", std::nullopt, 0}, // the first "|" before the ";"
        {"no separators", std::nullopt, std::nullopt, 0},
        {"", std::nullopt, std::nullopt, 0},
    };
    for (const auto &c : cases) {
        const RecentEntrySplit split = SplitRecentFunctionEntry(QString::fromUtf8(c.entry));
        EXPECT_EQ(split.yText, c.y) << c.entry;
        EXPECT_EQ(split.xText, c.x) << c.entry;
        EXPECT_EQ(split.kind, c.kind) << c.entry;
    }
}
