// The value tables without a window: arguments, accuracy, the three
// tabulations and their "Error" cells, the table text and the HTML page.

#include "tables/TableExport.h"
#include "tables/ValueTable.h"
#include "tables_test_support.h"

#include "evaluation/TobraneEvaluator.h"
#include "platform/vb.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace tables;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Builds arguments the test expects to be accepted, with the same row limit the real tables use. A
// refusal records a failure, but the test still goes on with whatever MakeArguments left in the
// struct.
Arguments Args(double first, double last, double step)
{
    Arguments a;
    EXPECT_EQ(MakeArguments(first, last, step, kMaxValueTableRows, a), ArgumentProblem::None);
    return a;
}

// Row 0 of Cells holds the headings, so the loop starts at 1. A table with only a heading row, or
// with no rows at all, gives an empty list.
QStringList Column(const Cells &cells, int col)
{
    QStringList texts;
    for (std::size_t r = 1; r < cells.size(); ++r)
        texts << cells[r][col];
    return texts;
}

} // namespace

TEST(ValueTableArguments, CountsAndRefusals)
{
    // Each case gives a range and a step, with either the row count or the reason MakeArguments
    // refuses them. For example, 0 to 2.2 by 0.7854 gives 0, 0.7854 and 1.5708; the next value,
    // 2.3562, passes 2.2, so there are 3 rows. The step must point from first to last, but equal
    // ends accept either sign and give one row. 32767 rows are accepted and 32768 are not.
    const struct {
        double first, last, step;
        ArgumentProblem problem;
        long long count;
    } cases[] = {
        {-5, 5, 1, ArgumentProblem::None, 11},
        {0, 1, 0.1, ArgumentProblem::None, 11}, // the last row is not lost to 0.1's error
        {0, 0.3, 0.1, ArgumentProblem::None, 4},
        {0, 2.2, 0.7854, ArgumentProblem::None, 3},
        {5, -5, -1, ArgumentProblem::None, 11},
        {2, 2, 1, ArgumentProblem::None, 1},
        {2, 2, -1, ArgumentProblem::None, 1},
        {0, 1e-300, 1, ArgumentProblem::None, 1},
        {0, 32766, 1, ArgumentProblem::None, 32767},
        {0, 32767, 1, ArgumentProblem::TooMany, 0},
        {-1e300, 1e300, 1, ArgumentProblem::TooMany, 0},
        {0, 1, 1e-300, ArgumentProblem::TooMany, 0},
        {0, 1, 0, ArgumentProblem::Step, 0},
        {0, 1, -0.1, ArgumentProblem::Step, 0},
        {1, 0, 0.1, ArgumentProblem::Step, 0},
        {0, 1, kNaN, ArgumentProblem::Step, 0},
        {0, 1, INFINITY, ArgumentProblem::Step, 0},
        {kNaN, 1, 1, ArgumentProblem::RangeNotANumber, 0},
        {0, INFINITY, 1, ArgumentProblem::RangeNotANumber, 0},
    };
    // A fresh Arguments for each case keeps an earlier count from carrying over. The count is only
    // compared for ranges that are accepted.
    for (const auto &c : cases) {
        Arguments a;
        EXPECT_EQ(MakeArguments(c.first, c.last, c.step, kMaxValueTableRows, a), c.problem)
            << c.first << " " << c.last << " " << c.step;
        if (c.problem == ArgumentProblem::None) {
            EXPECT_EQ(a.count, c.count) << c.first << " " << c.last << " " << c.step;
        }
    }
    // Each argument is first + i * step, not a running sum.
    const Arguments tenths = Args(0, 1, 0.1);
    // The expectations are written as i * step products and the exact last end. This is how the
    // test pins at(i) to first + i * step rather than to repeated addition.
    EXPECT_EQ(tenths.at(3), 3 * 0.1);
    EXPECT_EQ(tenths.at(10), 1.0);
}

// Empty or non-numeric text gives 0 decimals. Fractions round half to even (2.5 gives 2, 3.5 gives
// 4), and a comma is read as the decimal point. 15 is the highest accepted value, and anything
// above it, negative or too large gives no value.
TEST(ValueTableArguments, Decimals)
{
    const struct {
        const char *text;
        std::optional<int> decimals;
    } cases[] = {
        {"3", 3}, {"", 0}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"3,5", 4}, {"14", 14}, {"15", 15},
        {"16", std::nullopt}, {"-1", std::nullopt}, {"1E400", std::nullopt}, {"1E10", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TableDecimals(c.text), c.decimals) << c.text;
}

TEST(ValueTableTabulation, CartesianRowsOfXSquared)
{
    Tobrane::Evaluator ev;
    // In the heading row, Y' is the slope column. For x^2 the slope is 2x, so at -1.5 it shows -3,
    // and the values print without trailing zeros.
    const Cells cells = TabulateCartesian(ev, "x^2", Args(-2, 2, 0.5), 3);
    EXPECT_EQ(cells[0], (QStringList{"X", "Y", "Y'"}));
    EXPECT_EQ(Column(cells, 0), (QStringList{"-2", "-1.5", "-1", "-0.5", "0", "0.5", "1", "1.5", "2"}));
    EXPECT_EQ(Column(cells, 1), (QStringList{"4", "2.25", "1", "0.25", "0", "0.25", "1", "2.25", "4"}));
    EXPECT_EQ(Column(cells, 2), (QStringList{"-4", "-3", "-2", "-1", "0", "1", "2", "3", "4"}));
}

TEST(ValueTableTabulation, CartesianTextPreparationAndTenths)
{
    Tobrane::Evaluator ev;
    // The text is expected to be trimmed, read without regard to case, and to accept [] and {} as
    // parentheses. Otherwise the last row could not equal sin(1) + exp(1).
    const Cells cells = TabulateCartesian(ev, " Sin[x] + EXP{X} ", Args(0, 1, 0.1), 5);
    // The heading row plus the 11 arguments from 0 to 1 by 0.1.
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(Column(cells, 0),
              (QStringList{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}));
    // The expected text goes through the same vb::Round and vb::CStr as a cell, so formatting
    // differences cannot fail the check.
    EXPECT_EQ(cells[11][1], vb::CStr(vb::Round(std::sin(1.0) + std::exp(1.0), 5)));
    // At x = 0 the slope of sin x + e^x is cos 0 + e^0 = 2.
    EXPECT_EQ(cells[1][2], "2");
}

TEST(ValueTableTabulation, ErrorCells)
{
    Tobrane::Evaluator ev;
    // Undefined on the whole range.
    Cells cells = TabulateCartesian(ev, "sqrt(x-100)", Args(-5, 5, 1), 3);
    // sqrt of a negative number for every x from -5 to 5, so all 11 values and all 11 slopes show
    // Error.
    EXPECT_EQ(Column(cells, 1), QStringList(11, "Error"));
    EXPECT_EQ(Column(cells, 2), QStringList(11, "Error"));
    // Exactly 300 is shown, 300.01 is not (nor its slope).
    cells = TabulateCartesian(ev, "300+0*x", Args(1, 1, 1), 2);
    // 300 is the largest magnitude shown. Past it, the slope cell also shows Error, even though
    // the slope here would be 0.
    EXPECT_EQ(cells[1], (QStringList{"1", "300", "0"}));
    cells = TabulateCartesian(ev, "300.01+0*x", Args(1, 1, 1), 2);
    EXPECT_EQ(cells[1], (QStringList{"1", "Error", "Error"}));
    // No slope for GAMMA, BLANC and FOUR.
    cells = TabulateCartesian(ev, "Sin(X)+Gamma(X)", Args(1, 3, 1), 3);
    // Gamma still gets a value; only its slope column is all Error.
    EXPECT_NE(cells[1][1], "Error");
    EXPECT_EQ(Column(cells, 2), QStringList(3, "Error"));
    // An empty accuracy rounds to whole numbers.
    cells = TabulateCartesian(ev, "x/3", Args(1, 1, 1), *TableDecimals(""));
    EXPECT_EQ(cells[1], (QStringList{"1", "0", "0"}));
    EXPECT_TRUE(HasVariableK("2*k"));
    EXPECT_FALSE(HasVariableK("2*x"));
}

TEST(ValueTableTabulation, AFailedTextEndsTheTable)
{
    Tobrane::Evaluator ev;
    // An unbalanced parenthesis throws vb::RuntimeError out of TabulateCartesian instead of
    // filling the table with Error cells.
    EXPECT_THROW(TabulateCartesian(ev, "sin(x", Args(0, 1, 1), 3), vb::RuntimeError);
}

TEST(ValueTableTabulation, Parametric)
{
    Tobrane::Evaluator ev;
    // The first text fills the Y (K) column and the second fills the X (K) column. 20000 is past
    // the limit, so X shows Error while Y shows 5.
    Cells cells = TabulateParametric(ev, "5+0*k", "20000+0*k", Args(0, 1, 1), 3);
    EXPECT_EQ(cells[0], (QStringList{"K", "X (K)", "Y (K)"}));
    EXPECT_EQ(cells[1], (QStringList{"0", "Error", "5"}));
    cells = TabulateParametric(ev, "sin(k)", "sqrt(k)", Args(-1, 1, 1), 3);
    // At k = -1, sqrt(k) is undefined, so X is Error, while Y = sin(-1) rounds to -0.841 at 3
    // decimals.
    EXPECT_EQ(cells[1], (QStringList{"-1", "Error", "-0.841"}));
    EXPECT_EQ(cells[3], (QStringList{"1", "1", "0.841"}));
}

TEST(ValueTableTabulation, PolarAnglesAndExactZeros)
{
    Tobrane::Evaluator ev;
    // Polar tables take no Arguments. The angle always runs from 0 to 2pi in steps of pi/6: 13
    // rows plus the heading row.
    Cells cells = TabulatePolar(ev, "1", 5);
    ASSERT_EQ(cells.size(), 14u);
    EXPECT_EQ(cells[0], (QStringList{QString(u'\u00F8'), "R", "X", "Y"}));
    // X = R cos and Y = R sin, so at pi/3 the cells show 0.5 and 0.86603 at 5 decimals.
    EXPECT_EQ(cells[3], (QStringList{"pi/3", "1", "0.5", "0.86603"}));
    EXPECT_EQ(cells[13], (QStringList{"2pi", "1", "1", "0"}));
    EXPECT_EQ(Column(cells, 0), (QStringList{"0", "pi/6", "pi/3", "pi/2", "2pi/3", "5pi/6", "pi", "7pi/6", "4pi/3",
                                             "3pi/2", "5pi/3", "11pi/6", "2pi"}));
    // X and Y that are 0 show 0 at every accuracy.
    cells = TabulatePolar(ev, "300", 14);
    for (int row : {4, 10})
        EXPECT_EQ(cells[row][2], "0") << row;
    for (int row : {1, 7, 13})
        EXPECT_EQ(cells[row][3], "0") << row;
    // The variable is K, the angle is evaluated by the component.
    cells = TabulatePolar(ev, "k", 5);
    // Row 4 is pi/2, so R = k shows the angle itself, rounded to 5 decimals.
    EXPECT_EQ(cells[4][1], vb::CStr(vb::Round(M_PI / 2, 5)));
    cells = TabulatePolar(ev, "400+0*k", 3);
    // 400 is past the limit, so R and X are Error. Y at angle 0 still shows its exact 0.
    EXPECT_EQ(cells[1], (QStringList{"0", "Error", "Error", "0"}));
}

// ---- exports -------------------------------------------------------------------------------

TEST(ValueTableText, CartesianAndPolarForms)
{
    TableSource source;
    source.function = "sin(x)";
    source.from = "-pi";
    source.to = "5";
    const Cells cells = {{"X", "Y", "Y'"}, {"-1", "-0.841", "0.54"}};
    // Lines are joined with CRLF, and each row is bracketed, with a ';' and tabs after every cell.
    // Short cells get two tabs; longer ones such as -0.841 get one.
    EXPECT_EQ(BuildTableText(source, cells), "Function: Y = sin(x)\r\nRange:    Xmin = -pi  Xmax = 5\r\n\r\n"
                                             "[X;\t\tY;\t\tY';\t\t]\r\n[-1;\t\t-0.841;\t0.54;\t\t]");
    // The polar form labels the function R (K) and prints the fixed range 0 to 2Pi, whatever from
    // and to hold.
    source.kind = TableKind::Polar;
    const Cells polar = {{QString(u'\u00F8'), "R", "X", "Y"}, {"pi/6", "1", "0.5", "0.86603"}, {"pi", "1", "-1", "0"}};
    EXPECT_EQ(TableText(source, polar), QString("Function: R (K) = sin(x)\r\nRange:    Xmin = 0  Xmax = 2Pi\r\n\r\n[") +
                                            QChar(u'\u00F8') +
                                            ";\t\tR;\t\tX;\t\tY;\t\t]\r\n[pi/6;\t1;\t\t0.5;\t0.86603;\t]\r\n"
                                            "[pi;\t\t1;\t\t-1;\t\t0;\t\t]");
}

TEST(ValueTablePage, BytesOfASmallTable)
{
    TableSource source;
    source.labY = "Y (X) =";
    source.function = "x^2";
    source.from = "-1";
    source.to = "1";
    source.step = "1";
    // Three columns make each cell 33% wide. The title joins labY and the function with no space
    // between them.
    const Cells cells = {{"X", "Y", "Y'"}, {"-1", "1", "-2"}, {"0", "0", "0"}};
    // head and tail are the two halves of a heading cell. After head, the first heading cell has
    // one space and the others have two.
    const QByteArray head = "<td width='33%' align='center'";
    const QByteArray tail = "bgcolor='#D6D6D6' style='border-style: outset; border-width: 3'><font face='Arial' "
                            "size='2'><b>";
    QByteArray expected =
        "   <!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>\r\n"
        "<html>\r\n"
        "   <head>\r\n"
        "     <meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>\r\n"
        "     <meta name='GENERATOR' content='Orvalis https://orvalis.example.org/'>\r\n"
        "     <TITLE>Value Tables for Y (X) =x^2</TITLE>\r\n"
        "  </head>\r\n"
        "  <body bgcolor=#FFFFFF link='#000000' vlink='#000000' alink='#000000'>\r\n"
        "  <hr noshade size='1'>\r\n"
        "  <p><font face='Arial' size='2'><b>Value Tables for Function:&nbsp;</b></font></p>\r\n"
        "  <p align='center'><font face='Arial' size='3'><b>Y (X) =x^2</b> &nbsp;</font></p>\r\n"
        "  <p align='center'><font face='Arial' size='3'><b>Range: (-1 ; 1)</b> &nbsp;</font></p>\r\n"
        "  <p align='center'><font face='Arial' size='3'><b>Step: 1</b> &nbsp;</font></p>\r\n"
        "  <div align='center'>\r\n"
        "  <center>\r\n"
        "  <table border='1' cellspacing='1' width='80%'>\r\n"
        "  <tr>\r\n";
    expected += "  " + head + " " + tail + "X</b></font></td>\r\n";
    expected += "  " + head + "  " + tail + "Y</b></font></td>\r\n";
    expected += "  " + head + "  " + tail + "Y'</b></font></td>\r\n";
    expected += "  </tr>\r\n";
    // Each data row is written as '|'-separated texts and split back into cells.
    for (const char *row : {"-1|1|-2", "0|0|0"}) {
        expected += "  <tr>\r\n";
        for (const QByteArray &cell : QByteArray(row).split('|'))
            expected += "  <td width='33%'><font face='Arial' size='2'>" + cell + "</font></td>\r\n";
        expected += "  </tr>\r\n";
    }
    expected += "  </table>\r\n"
                "  </center>\r\n"
                "  </div>\r\n"
                "  <p>&nbsp;</p>\r\n"
                "  <hr noshade size='1'>\r\n"
                "    <p><font face='Arial' size='1'><a href='https://orvalis.example.org/' target='_blank'>Orvalis "
                "https://orvalis.example.org/</a></font></p>\r\n"
                "  </body>\r\n"
                "</html>\r\n";
    // The whole page is compared byte for byte, including the leading spaces and CRLF line ends.
    EXPECT_EQ(TablePage(source, cells), expected);
}

TEST(ValueTablePage, PolarWidthsEscapesAndCodePage)
{
    TableSource source;
    source.kind = TableKind::Polar;
    source.labY = "R (K) =";
    source.function = "k<2 & k>1 \u03C0\u20AC";
    source.from = "0";
    source.to = "2Pi";
    source.step = "pi/6";
    // Four columns make each cell 25% wide. The empty fourth data cell tests how empty cells are
    // handled.
    const Cells cells = {{QString(u'\u00F8'), "R", "X", "Y"}, {"0", "1", "1", ""}};
    const QByteArray page = TablePage(source, cells);
    // <, & and > become entities. A character the code page lacks is written as a numeric
    // character reference, and one it holds is written as its single byte.
    EXPECT_TRUE(page.contains("<TITLE>Value Tables for R (K) =k&lt;2 &amp; k&gt;1 &#960;\x80</TITLE>"));
    EXPECT_FALSE(page.contains("k<2"));
    EXPECT_TRUE(page.contains("<td width='25%' align='center' bgcolor='#D6D6D6' style='border-style: outset; "
                              "border-width: 3'><font face='Arial' size='2'><b>\xF8</b>"));
    // An empty fourth cell is left out of its row.
    EXPECT_EQ(page.count("<td width='25%'><font face='Arial' size='2'>"), 3);
    EXPECT_FALSE(page.contains("\r\r"));
    // Every newline belongs to a CRLF, and no carriage return is doubled.
    EXPECT_EQ(page.count("\n"), page.count("\r\n"));
}

TEST(ValueTablePage, HtmlNames)
{
    // The .htm and .html extensions are matched without regard to case.
    EXPECT_TRUE(IsHtmlFileName("/tmp/a.HTM"));
    EXPECT_TRUE(IsHtmlFileName("/tmp/a.html"));
    EXPECT_FALSE(IsHtmlFileName("/tmp/a.txt"));
    // A name that merely ends in htm, with no dot, is not an HTML name.
    EXPECT_FALSE(IsHtmlFileName("/tmp/htm"));
    EXPECT_EQ(WithHtmlExtension("/tmp/table"), "/tmp/table.htm");
    // Any other extension is kept and .htm is appended after it. An existing HTML extension is
    // left in its own case.
    EXPECT_EQ(WithHtmlExtension("/tmp/t.sh"), "/tmp/t.sh.htm");
    EXPECT_EQ(WithHtmlExtension("/tmp/t.Html"), "/tmp/t.Html");
}
