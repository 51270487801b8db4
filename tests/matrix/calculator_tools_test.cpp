// The matrix calculator's Tools menu and its row and column dialogs.

#include "calculator_support.h"

#include "matrix/MatrixTools.h"
#include "platform/paths.h"

#include <QDir>

#include <complex>
#include <functional>
#include <random>
#if ORVALIS_HAVE_EIGEN
#include <Eigen/Dense>
#endif

namespace {

using Cplx = std::complex<double>;

// Parses a cell text as the calculator does and returns it as std::complex for Eigen. A parse
// error is reported non-fatally, naming the text, and the parts are still returned.
Cplx valueOf(const QString &text)
{
    ComplexNumber z;
    z.setExpression(text);
    EXPECT_EQ(z.Error(), 0) << text.toStdString();
    return {z.Real(), z.Imaginary()};
}

// The dialogs answered as a user would answer them: each showing takes the
// next pair of box texts, or Cancel for an empty script.
class ScriptedRowColDialogs : public RowColDialogs {
public:
    // One scripted showing: the texts typed into the first and second boxes, or Cancel when cancel
    // is set, in which case the texts are ignored.
    struct Answer {
        QString first;
        QString second;
        bool cancel = false;
    };
    // Consumed front to back, one entry per showing; tests refill it before each menu click.
    std::vector<Answer> answers;
    // Every showing appends its caption here, and swap dialogs also append their frame text, so
    // tests can check which dialog opened and how often.
    std::vector<QString> captions;
    std::vector<QString> frames;

    // Answers at once by calling back the calculator's OK or Cancel handler with the caption it
    // was shown. One menu click can use several answers when answers are refused: the refusal test
    // sees four showings from one click.
    void ShowSwapR(MatrixCalculator &c, const QString &caption, const QString &frame, const QString &,
                   const QString &) override
    {
        captions.push_back(caption);
        frames.push_back(frame);
        const Answer a = next();
        if (a.cancel)
            c.frmSwapR_Cancel();
        else
            c.frmSwapR_OK(caption, a.first, a.second);
    }
    // Same protocol for the multiply and submit dialogs, which have no frame text to record.
    void ShowMulti(MatrixCalculator &c, const QString &caption, const QString &) override
    {
        captions.push_back(caption);
        const Answer a = next();
        if (a.cancel)
            c.frmMulti_Cancel();
        else
            c.frmMulti_OK(caption, a.first, a.second);
    }

private:
    // An exhausted script answers Cancel, so any showing beyond the scripted ones closes the
    // dialog instead of reading stale texts.
    Answer next()
    {
        if (answers.empty())
            return {{}, {}, true};
        Answer a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
};

class ToolsTest : public CalculatorTest {
protected:
    // Installs the scripted dialogs after the base set-up, so every menu action in these tests
    // answers from dialogs.answers.
    void SetUp() override
    {
        CalculatorTest::SetUp();
        calc.SetDialogs(&dialogs);
        calc.chNule = true;
    }
    ScriptedRowColDialogs dialogs;
};

// Before any matrix size is entered, the listed Tools items are disabled, and clicking items
// directly does nothing and shows no message. Once prepare has given both matrices, every item is
// enabled.
TEST_F(ToolsTest, TheMenuWaitsForTheSizeStep)
{
    calc.mnut0_Click();
    // Items 3, 7, 10 and 12 are not checked here.
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 11, 13})
        EXPECT_FALSE(calc.mnutEnabled[i]) << i;
    calc.mnut_Click(4);
    calc.mnut_Click(5);
    calc.mnut1_Click(0);
    EXPECT_EQ(Dialogs().messageCount(), 0);
    prepare(1, {{"1"}}, {{"2"}});
    calc.mnut0_Click();
    for (bool enabled : calc.mnutEnabled)
        EXPECT_TRUE(enabled);
}

// Rows 1 and 3 of a 3x2 [A] are exchanged. The result goes to grdSwap on the tab captioned "Swap",
// and [A] keeps its texts. With chkApply set, the column swap is written into [A] itself.
TEST_F(ToolsTest, SwapRowsShowsTheResultOnTheSwapTabOrApplies)
{
    prepare(1, {{"1", "2"}, {"3", "4"}, {"5", "6"}}, {{"0", "0"}, {"0", "0"}, {"0", "0"}});
    dialogs.answers = {{"1", "3"}};
    calc.mnut_Click(0);
    EXPECT_EQ(dialogs.captions.back(), "Swap Rows");
    EXPECT_EQ(dialogs.frames.back(), "Matrix Size: 3 x 2");
    EXPECT_EQ(textsOfGrid(calc.grdSwap), (GridTexts{{"5", "6"}, {"3", "4"}, {"1", "2"}}));
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1", "2"}, {"3", "4"}, {"5", "6"}}));
    EXPECT_EQ(calc.SelectedTab, MatrixCalculator::TabT);
    EXPECT_EQ(calc.Tab4Caption, "Swap");

    calc.SSTab1_Click(MatrixCalculator::TabA);
    calc.chkApply = true;
    dialogs.answers = {{"1", "2"}};
    calc.mnut_Click(1);
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"2", "1"}, {"4", "3"}, {"6", "5"}}));
    // After the applied swap, grdSwap holds [A] as it was before the column swap, not the earlier
    // row-swap result.
    EXPECT_EQ(textsOfGrid(calc.grdSwap), (GridTexts{{"1", "2"}, {"3", "4"}, {"5", "6"}}));
}

// Row numbers are 1-based: 0 and 4 fall outside the three rows, and an empty box is not an
// integer. Each refusal shows a message and then the dialog again, so three refusals plus the
// final Cancel make four showings. Nothing is written.
TEST_F(ToolsTest, TheSwapDialogRefusesNumbersOutsideTheMatrixAndCancelChangesNothing)
{
    prepare(1, {{"1", "2"}, {"3", "4"}, {"5", "6"}}, {{"0", "0"}, {"0", "0"}, {"0", "0"}});
    const GridTexts before = textsOfGrid(calc.grdSwap);
    dialogs.answers = {{"0", "1"}, {"1", "4"}, {"", "2"}};
    Dialogs().answerMsg(vb::vbOK).answerMsg(vb::vbOK).answerMsg(vb::vbOK).answerMsg(vb::vbOK);
    calc.mnut_Click(0); // three refusals, then Cancel
    EXPECT_EQ(dialogs.captions.size(), 4u);
    EXPECT_EQ(Dialogs().shown()[0].prompt, "Invalid input.\r\nSwap Rows 0; 1");
    EXPECT_EQ(Dialogs().shown()[1].prompt, "Invalid input.\r\nSwap Rows 1; 4");
    EXPECT_EQ(Dialogs().shown()[2].prompt, "Number of row and column must be an integer.");
    EXPECT_EQ(textsOfGrid(calc.grdSwap), before);
    EXPECT_EQ(calc.SelectedTab, MatrixCalculator::TabA);

    // A number far beyond the matrix is refused before it is converted.
    dialogs.answers = {{"1E300", "1"}};
    Dialogs().answerMsg(vb::vbOK);
    // The refusal leaves RowColFirst at -1, so no index was stored.
    calc.mnut_Click(0);
    EXPECT_EQ(Dialogs().lastMessage(), "Invalid input.\r\nSwap Rows 1E300; 1");
    EXPECT_EQ(calc.RowColFirst, -1);

    // With [S] selected, the swap is refused with a message.
    calc.SSTab1_Click(MatrixCalculator::TabS);
    Dialogs().answerMsg(vb::vbOK);
    calc.mnut_Click(0);
    EXPECT_EQ(Dialogs().lastMessage(), "Select Matrix [A] or [B] to swap rows");
}

// Accepted texts store their indexes and leave SwaoDosta clear. 3.5 is refused with a message,
// resets MultiIndex to -1 and sets SwaoDosta.
TEST_F(ToolsTest, DialogNumbersRoundHalvesToEven)
{
    prepare(1, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}, {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}});
    calc.redi = 2;
    calc.frmSwapR_OK(QStringLiteral("Swap Rows"), QStringLiteral("2.6"), QStringLiteral("2,5"));
    EXPECT_EQ(calc.RowColFirst, 2);
    EXPECT_EQ(calc.RowColSecond, 2);
    EXPECT_FALSE(calc.SwaoDosta);
    calc.frmMulti_OK(QStringLiteral("Multiply Row"), QStringLiteral("2.5"), QStringLiteral("j"));
    EXPECT_EQ(calc.MultiIndex, 2);
    EXPECT_EQ(calc.MultiFactorText, "j");
    Dialogs().answerMsg(vb::vbOK);
    calc.frmMulti_OK(QStringLiteral("Multiply Row"), QStringLiteral("3.5"), QStringLiteral("j"));
    EXPECT_EQ(calc.MultiIndex, -1); // 3.5 is row 4, beyond the 3 rows
    EXPECT_EQ(Dialogs().lastMessage(), "Invalid input: 3.5");
    EXPECT_TRUE(calc.SwaoDosta);
}

// A 2x3 [A] is transposed to a 3x2 grdSwap on the tab captioned "Trans". Applied twice in place,
// it returns to the original texts and the size box reads 2x3 again, so in-place transposition
// rewrites the size as well.
TEST_F(ToolsTest, TransposeToTheSwapTabOrInPlace)
{
    prepare(3, {{"1", "2", "3"}, {"4", "5", "6"}}, {{"0"}, {"0"}, {"0"}});
    calc.mnut_Click(4);
    EXPECT_EQ(textsOfGrid(calc.grdSwap), (GridTexts{{"1", "4"}, {"2", "5"}, {"3", "6"}}));
    EXPECT_EQ(calc.SelectedTab, MatrixCalculator::TabT);
    EXPECT_EQ(calc.Tab4Caption, "Trans");
    calc.SSTab1_Click(MatrixCalculator::TabA);
    calc.chkApply = true;
    calc.mnut_Click(4);
    calc.mnut_Click(4);
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1", "2", "3"}, {"4", "5", "6"}}));
    EXPECT_EQ(calc.txtEntry1(), "2x3");
}

// The adjoint of [[1,2],[3,4]] is [[4,-2],[-3,1]], with determinant 1*4 - 2*3 = -2, shown on the
// swap tab.
TEST_F(ToolsTest, AdjointOfTheExamples)
{
    prepare(6, {{"1", "2"}, {"3", "4"}});
    calc.mnut_Click(5);
    EXPECT_EQ(textsOfGrid(calc.grdSwap), (GridTexts{{"4", "-2"}, {"-3", "1"}}));
    EXPECT_EQ(calc.txtDet, "-2");
    EXPECT_EQ(calc.SelectedTab, MatrixCalculator::TabT);
    EXPECT_EQ(calc.Tab4Caption, "Adjoint");
    EXPECT_EQ(calc.Status2, "Adjoint");

    // Full precision: det 6 times the inverse's 1/3 is 2, not 6 * 0.333.
    calc.SSTab1_Click(MatrixCalculator::TabA);
    // diag(2, 3) has determinant 6 and adjoint diag(3, 2). grdInverse is filled too, rounded to
    // three decimals.
    fillGrid(calc.grdGrid1, {{"2", "0"}, {"0", "3"}});
    calc.mnut_Click(5);
    EXPECT_EQ(textsOfGrid(calc.grdSwap), (GridTexts{{"3", "0"}, {"0", "2"}}));
    EXPECT_EQ(textsOfGrid(calc.grdInverse), (GridTexts{{"0.5", "0"}, {"0", "0.333"}}));
}

// Only [A] has an adjoint. A singular [A] with rows (1,2) and (2,4), determinant 0, is refused
// with the inversion message, and the swap tab caption, grid and determinant box stay as before.
TEST_F(ToolsTest, AdjointRefusals)
{
    prepare(1, {{"1", "2"}, {"2", "4"}}, {{"1", "2"}, {"3", "4"}});
    calc.SSTab1_Click(MatrixCalculator::TabB);
    Dialogs().answerMsg(vb::vbOK);
    calc.mnut_Click(5);
    EXPECT_EQ(Dialogs().lastMessage(), "Select matrix [A] to compute adjoint matrix.");
    calc.SSTab1_Click(MatrixCalculator::TabA);
    Dialogs().answerMsg(vb::vbOK);
    calc.mnut_Click(5);
    EXPECT_EQ(Dialogs().lastMessage(), "Matrix A is singular and cannot be inverted.");
    EXPECT_EQ(calc.Tab4Caption, "Trans");
    EXPECT_EQ(textsOfGrid(calc.grdSwap), (GridTexts{{"", ""}, {"", ""}}));
    EXPECT_EQ(calc.txtDet, "");

    // A new size step through toolbar button 5 and cmdGo makes [A] 2x3, which is refused as not
    // square.
    calc.Toolbar1_ButtonClick(5);
    calc.setTxtEntry1(QStringLiteral("2x3"));
    calc.setTxtEntry2(QStringLiteral("3x1"));
    calc.cmdGo_Click();
    Dialogs().answerMsg(vb::vbOK);
    calc.mnut_Click(5);
    EXPECT_EQ(Dialogs().lastMessage(), "Matrix [A] must be the square matrix.");
}

#if ORVALIS_HAVE_EIGEN
// Compares the adjoint with Eigen for sizes up to the 50x50 maximum. adj(M)·M must equal det(M)·I,
// checked as a Frobenius-norm error scaled by |det| and n, and the shown determinant must lie
// within a relative 1e-9.
TEST_F(ToolsTest, AdjointTimesMIsTheDeterminantTimesIdentity)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> entry(-1, 1);
    for (int n : {2, 5, 17, 50}) {
        Eigen::MatrixXcd m(n, n);
        GridTexts a(n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const Cplx z(entry(random), entry(random));
                m(i, j) = z + (i == j ? Cplx(n, 0) : Cplx()); // well conditioned
                // Each entry is written at 15 decimals and m is rebuilt from that text, so Eigen
                // and the calculator start from the same numbers.
                a[i].push_back(MatrixTools::CellText(m(i, j), 15));
                m(i, j) = valueOf(a[i].back());
            }
        // Precision 15 gives the adjoint and determinant texts enough digits for the 1e-9
        // tolerances.
        calc.setTxtPrecision(QStringLiteral("15"));
        prepare(6, a);
        calc.mnut_Click(5);
        // ASSERT stops at the first size whose adjoint is refused, rather than reading an empty
        // grid.
        ASSERT_EQ(calc.Tab4Caption, "Adjoint") << n;
        Eigen::MatrixXcd adjoint(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                adjoint(i, j) = valueOf(calc.grdSwap.TextMatrix(i, j));
        const Cplx det = m.determinant();
        const Eigen::MatrixXcd product = adjoint * m;
        const double error = (product - det * Eigen::MatrixXcd::Identity(n, n)).norm();
        EXPECT_LT(error, 1e-9 * std::abs(det) * n) << n;
        EXPECT_LT(std::abs(valueOf(calc.txtDet) - det), 1e-9 * std::abs(det)) << n;
    }
}
#endif

// A 2x4 [A] becomes the identity of the smaller count, 2x2, and the 4x1 [B] no longer fits, which
// takes the scripted OK. The identity times a 2x3 [B] then reproduces [B], with texts in the
// calculator's form: "1+j" as "1+j1" and "j" as "0+j1".
TEST_F(ToolsTest, IdentityCutsToTheSmallerCount)
{
    prepare(3, {{"1", "1", "1", "1"}, {"1", "1", "1", "1"}}, {{"0"}, {"0"}, {"0"}, {"0"}});
    Dialogs().answerMsg(vb::vbOK); // the size step: [B] no longer fits
    calc.mnut_Click(6);
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1", "0"}, {"0", "1"}}));
    EXPECT_EQ(calc.txtEntry1(), "2x2");
    // identity times M is M
    calc.setTxtEntry2(QStringLiteral("2x3"));
    calc.cmdGo_Click();
    fillGrid(calc.grdGrid2, {{"1+j", "2", "-3"}, {"0.5", "j", "7"}});
    calc.cmdGo2_Click();
    EXPECT_EQ(textsOfGrid(calc.grdSolution), (GridTexts{{"1+j1", "2", "-3"}, {"0.5", "0+j1", "7"}}));
}

// The trace of [B] is (1+j2) + (3-j5) = 4-j3, and of [A] 1 + 4 = 5, shown in txtEq on the swap
// tab. A 3x2 [A] is refused.
TEST_F(ToolsTest, TraceOfAOrB)
{
    prepare(1, {{"1", "2"}, {"3", "4"}}, {{"1+j2", "0"}, {"0", "3-j5"}});
    calc.SSTab1_Click(MatrixCalculator::TabB);
    calc.mnut_Click(8);
    EXPECT_EQ(calc.lblEq, "Trace Matrix [B]:");
    EXPECT_EQ(calc.txtEq, "4 - j3");
    EXPECT_EQ(calc.SelectedTab, MatrixCalculator::TabT);
    EXPECT_EQ(calc.Tab4Caption, "Trace");
    EXPECT_EQ(calc.Status2, "Trace");
    calc.SSTab1_Click(MatrixCalculator::TabA);
    calc.mnut_Click(8);
    EXPECT_EQ(calc.txtEq, "5");

    calc.Toolbar1_ButtonClick(5);
    calc.setTxtEntry1(QStringLiteral("3x2"));
    calc.setTxtEntry2(QStringLiteral("2x1"));
    calc.cmdGo_Click();
    Dialogs().answerMsg(vb::vbOK);
    calc.mnut_Click(8);
    EXPECT_EQ(Dialogs().lastMessage(), "The trace needs a square matrix.");
}

// One table row: the matrix texts and the exact equation text expected.
struct Equation {
    GridTexts m;
    const char *text;
};

class CharacteristicEquations : public ToolsTest, public ::testing::WithParamInterface<Equation> {};

// The matrix goes into both [A] and [B] and [B] is selected, so each equation is taken from [B].
// Afterwards the swap tab caption is empty and the tabs are enabled.
TEST_P(CharacteristicEquations, AreWrittenHighestPowerFirst)
{
    const Equation &c = GetParam();
    prepare(1, c.m, c.m);
    calc.SSTab1_Click(MatrixCalculator::TabB);
    calc.mnut_Click(9);
    EXPECT_EQ(calc.txtEq, QString::fromUtf8(c.text));
    EXPECT_EQ(calc.lblEq, "Characteristic equation:");
    EXPECT_EQ(calc.Tab4Caption, "");
    EXPECT_EQ(calc.MatOperation, 1);
    EXPECT_TRUE(calc.TabsEnabled);
}

// For 2x2 the form is X^2 - t*X + det, with t the trace: [[1,2],[3,4]] has t 5 and det -2. Zero
// terms are dropped, complex coefficients are bracketed, and the 2x2 spacing differs from the 3x3
// one. 1.0004*2 = 2.0008 shows as 2.001.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacteristicEquations,
    ::testing::Values(Equation{{{"1", "2"}, {"3", "4"}}, "X^2 - 5*X -2 = 0"},
                      Equation{{{"2", "1"}, {"1", "2"}}, "X^2 - 4*X +3 = 0"},
                      Equation{{{"2", "0"}, {"0", "3"}}, "X^2 - 5*X +6 = 0"},
                      Equation{{{"0", "1"}, {"1", "0"}}, "X^2  -1 = 0"},
                      Equation{{{"1+j1", "0"}, {"0", "2"}}, "X^2 - (3+j1)*X + (2 + j2) = 0"},
                      Equation{{{"1", "0", "0"}, {"0", "2", "0"}, {"0", "0", "3"}}, "X^3 - 6*X^2 + 11*X - 6 = 0"},
                      Equation{{{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}, "X^3 - 3*X^2 + 3*X - 1 = 0"},
                      Equation{{{"2", "1", "0"}, {"1", "2", "0"}, {"0", "0", "1"}}, "X^3 - 5*X^2 + 7*X - 3 = 0"},
                      Equation{{{"0.5", "0", "0"}, {"0", "0.5", "0"}, {"0", "0", "0.5"}},
                               "X^3 - 1.5*X^2 + 0.75*X - 0.125 = 0"},
                      Equation{{{"-1", "0", "0"}, {"0", "1", "1"}, {"0", "-2", "-1"}}, "X^3 + X^2 + X + 1 = 0"},
                      // Coefficients are rounded as the determinant box shows it.
                      Equation{{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "10"}}, "X^3 - 16*X^2 - 12*X + 3 = 0"},
                      Equation{{{"0.1", "0.2"}, {"0.3", "0.4"}}, "X^2 - 0.5*X -0.02 = 0"},
                      Equation{{{"1.0004", "0"}, {"0", "2"}}, "X^2 - 3*X +2.001 = 0"}));

// At precision 1 the 0.5 diagonal gives det 0.125, shown as 0.1, and X coefficient 0.75, shown as
// 0.8.
TEST_F(ToolsTest, CharacteristicEquationCoefficientsFollowThePrecision)
{
    calc.setTxtPrecision(QStringLiteral("1"));
    const GridTexts half = {{"0.5", "0", "0"}, {"0", "0.5", "0"}, {"0", "0", "0.5"}};
    prepare(1, half, half);
    calc.mnut_Click(9);
    EXPECT_EQ(calc.txtDet, "0.1");
    EXPECT_EQ(calc.txtEq, "X^3 - 1.5*X^2 + 0.8*X - 0.1 = 0");
}

TEST_F(ToolsTest, CharacteristicEquationCoefficientsAreTraceMinorsAndDeterminant)
{
    // X^3 - t X^2 + S2 X - det for a matrix without special values
    prepare(1, {{"2", "-1", "3"}, {"0.5", "4", "1"}, {"1", "2", "-2"}},
            {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}});
    calc.mnut_Click(9);
    // t = 4; S2 = (8 + 0.5) + (-4 - 3) + (-8 - 2) = -8.5; det = -31
    EXPECT_EQ(calc.txtEq, "X^3 - 4*X^2 - 8.5*X + 31 = 0");
}

// A singular [A] is refused with the inversion message and txtEq stays empty. A 2x3 [B] is refused
// with a critical icon, and [S] is refused outright.
TEST_F(ToolsTest, CharacteristicEquationRefusals)
{
    prepare(3, {{"1", "2"}, {"2", "4"}}, {{"1", "2", "3"}, {"1", "2", "3"}});
    Dialogs().answerMsg(vb::vbOK);
    calc.mnut_Click(9);
    EXPECT_EQ(Dialogs().lastMessage(), "Matrix A is singular and cannot be inverted.");
    EXPECT_EQ(calc.txtEq, "");
    calc.SSTab1_Click(MatrixCalculator::TabB);
    Dialogs().answerMsg(vb::vbOK);
    calc.mnut_Click(9);
    EXPECT_EQ(Dialogs().lastMessage(), "Available only for square matrix (2 x 2) or (3 x 3) in size.");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbCritical);
    calc.SSTab1_Click(MatrixCalculator::TabS);
    Dialogs().answerMsg(vb::vbOK);
    calc.mnut_Click(9);
    EXPECT_EQ(Dialogs().lastMessage(), "Select matrix [A] or [B].");
}

// Column 2 times 2 changes only [A]; [B] and the solution grid are untouched. Row 1 times j
// rewrites the whole grid, so the untouched 1.23456 comes back at three decimals. For submit, the
// second number names the line that changes and the first the line added to it: column 2 becomes
// (2,4)+(1,3) = (3,7), and row 1 becomes (1,2)+(3,4) = (4,6).
TEST_F(ToolsTest, MultiplyAndSubmitChangeA)
{
    const GridTexts a = {{"1", "2"}, {"3", "4"}};
    const GridTexts b = {{"9", "9"}, {"9", "9"}};
    prepare(1, a, b);
    dialogs.answers = {{"2", "2"}};
    calc.mnut1_Click(0);
    EXPECT_EQ(dialogs.captions.back(), "Multiply Column");
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1", "4"}, {"3", "8"}}));
    EXPECT_EQ(textsOfGrid(calc.grdGrid2), b);
    EXPECT_EQ(textsOfGrid(calc.grdSolution), (GridTexts{{"", ""}, {"", ""}}));

    fillGrid(calc.grdGrid1, {{"1", "2"}, {"3", "1.23456"}});
    dialogs.answers = {{"1", "0+j1"}};
    calc.mnut1_Click(1);
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"0+j1", "0+j2"}, {"3", "1.235"}}));

    fillGrid(calc.grdGrid1, a);
    dialogs.answers = {{"1", "2"}};
    calc.mnut2_Click(0);
    EXPECT_EQ(dialogs.captions.back(), "Submit column");
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1", "3"}, {"3", "7"}}));
    fillGrid(calc.grdGrid1, a);
    dialogs.answers = {{"2", "1"}};
    calc.mnut2_Click(1);
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"4", "6"}, {"3", "4"}}));
    EXPECT_EQ(textsOfGrid(calc.grdGrid2), b);
}

// 0.4 rounds to column 0, which is refused. An empty factor does nothing and shows no message. An
// unparsable factor and a negative column are refused. [A] ends unchanged, and on [B] both
// multiply and submit are refused.
TEST_F(ToolsTest, MultiplyRefusals)
{
    prepare(1, {{"1", "2"}, {"3", "4"}}, {{"0", "0"}, {"0", "0"}});
    dialogs.answers = {{"0.4", "2"}};
    Dialogs().answerMsg(vb::vbOK);
    calc.mnut1_Click(0);
    EXPECT_EQ(Dialogs().lastMessage(), "Invalid input for column:0");
    dialogs.answers = {{"1", ""}};
    calc.mnut1_Click(0); // no factor: nothing happens
    dialogs.answers = {{"1", "ab"}};
    Dialogs().answerMsg(vb::vbOK);
    calc.mnut1_Click(0);
    EXPECT_EQ(Dialogs().lastMessage(), "The factor must be a valid complex number.");
    dialogs.answers = {{"-1", "2"}};
    Dialogs().answerMsg(vb::vbOK);
    calc.mnut1_Click(0);
    EXPECT_EQ(Dialogs().shown().back().prompt, "Invalid input: -1");
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1", "2"}, {"3", "4"}}));
    calc.SSTab1_Click(MatrixCalculator::TabB);
    Dialogs().answerMsg(vb::vbOK).answerMsg(vb::vbOK);
    calc.mnut1_Click(0);
    calc.mnut2_Click(1);
    EXPECT_EQ(Dialogs().lastMessage(), "Available only for matrix [A]");
}

TEST_F(ToolsTest, ExchangingMatrices)
{
    prepare(3, {{"1", "2", "3"}, {"4", "5", "6"}}, {{"7", "8"}, {"9", "10"}, {"11", "12"}});
    // Item 0 exchanges [A] and [B] together with their sizes, so [A] becomes the 3x2 and the size
    // boxes swap.
    calc.mnusw_Click(0);
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"7", "8"}, {"9", "10"}, {"11", "12"}}));
    EXPECT_EQ(calc.txtEntry1(), "3x2");
    EXPECT_EQ(calc.txtEntry2(), "2x3");
    EXPECT_TRUE(calc.TabsEnabled);
    calc.mnusw_Click(5);
    EXPECT_EQ(calc.Status1, "Swap matrix: [B]<->[S]");
    calc.SSTab1_Click(MatrixCalculator::TabS);
    // From [S], toolbar item 8a selects [B].
    calc.Toolbar1_ButtonMenuClick(QStringLiteral("8a"));
    EXPECT_EQ(calc.SelectedTab, MatrixCalculator::TabB);
    // Grids change hands in memory: no temporary matrix files anywhere.
    for (const QString &folder : {vb::DataFolder(), vb::ProgramFolder(), QDir::currentPath()})
        EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("tmp*.mcf")}).isEmpty()) << folder.toStdString();
}

} // namespace
