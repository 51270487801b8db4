// The matrix calculator's steps, operations, messages and cell editor,
// without its window.

#include "calculator_support.h"

#include "platform/dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <complex>

namespace {

using Cplx = std::complex<double>;

// Parses the text with the program's ComplexNumber, expecting no parse error, and returns a
// std::complex so results are checked by value rather than by their printed text.
Cplx valueOf(const QString &text)
{
    ComplexNumber z;
    z.setExpression(text);
    EXPECT_EQ(z.Error(), 0) << text.toStdString();
    return {z.Real(), z.Imaginary()};
}

TEST_F(CalculatorTest, StartsWithAdditionAndNothingSized)
{
    // A fresh calculator is set to addition at precision 3, with Continue, the tabs and Calculate
    // all disabled.
    EXPECT_EQ(calc.Caption(), "Matrix Calculator  [S] = [A] + [B]");
    EXPECT_EQ(calc.txtPrecision(), "3");
    EXPECT_FALSE(calc.ContinueEnabled);
    EXPECT_FALSE(calc.TabsEnabled);
    EXPECT_FALSE(calc.CalculateEnabled);
    EXPECT_EQ(calc.Status1, "Define matrix size: 3x3, 2x5... (spaces are ignored)");
    EXPECT_EQ(calc.Status2, "Matrix Addition: matrixes [A] and [B] must be the same size");
    EXPECT_EQ(calc.lblEntry1, "Size of Matrix A (e.g. 3 x 3)");
    EXPECT_EQ(calc.lblEntry2, "Size of Matrix B (e.g. 3 x 3)");
}

TEST_F(CalculatorTest, TheSizeOfAFollowsIntoBForAdditionAndContinueNeedsThreeCharacters)
{
    // "3x" is shorter than three characters, so Continue stays disabled. For addition, every size
    // typed into A is copied into B.
    calc.setTxtEntry1(QStringLiteral("3x"));
    EXPECT_FALSE(calc.ContinueEnabled);
    calc.setTxtEntry1(QStringLiteral("3x4"));
    EXPECT_EQ(calc.txtEntry2(), "3x4");
    EXPECT_TRUE(calc.ContinueEnabled);
    calc.cmdGo_Click();
    EXPECT_TRUE(calc.TabsEnabled);
    EXPECT_TRUE(calc.CalculateEnabled);
    // Sizing 3x4 gives A 3 rows and B 4 columns.
    EXPECT_EQ(calc.grdGrid1.Rows(), 3);
    EXPECT_EQ(calc.grdGrid2.Cols(), 4);
    // Any change of the inputs asks for the size step again.
    calc.setTxtEntry2(QStringLiteral("3x5"));
    EXPECT_FALSE(calc.TabsEnabled);
    EXPECT_FALSE(calc.CalculateEnabled);
}

struct SizeRefusal {
    int operation;
    const char *entry1;
    const char *entry2;
    const char *message;
};

class SizeStepRefusals : public CalculatorTest, public ::testing::WithParamInterface<SizeRefusal> {};

TEST_P(SizeStepRefusals, ShowTheirMessageAndSizeNothing)
{
    const SizeRefusal &c = GetParam();
    // Toolbar buttons sit two above the operation numbers. The table's messages show that 1 is
    // addition (button 3), 3 is multiplication (button 5), 6 is inverse and determinant (button 8)
    // and 7 is the solution set (button 9).
    calc.Toolbar1_ButtonClick(c.operation + 2);
    calc.setTxtEntry1(QString::fromUtf8(c.entry1));
    calc.setTxtEntry2(QString::fromUtf8(c.entry2));
    Dialogs().answerMsg(vb::vbOK);
    calc.cmdGo_Click();
    EXPECT_EQ(Dialogs().lastMessage(), QString::fromUtf8(c.message));
    EXPECT_EQ(Dialogs().shown().back().title, "Error");
    EXPECT_FALSE(calc.TabsEnabled);
    // A refused size leaves A at its starting 2 rows and the tabs disabled.
    EXPECT_EQ(calc.grdGrid1.Rows(), 2);
}

// 51 is above the limit of 50. 0 rows is refused. 2x3 times 2x3 fails because A's 3 columns differ
// from B's 2 rows. In operations 4 and 5 the second box holds a scalar, so "x+jy" and an empty box
// are refused, and 0+j0 is refused only for operation 5, which divides.
INSTANTIATE_TEST_SUITE_P(
    Table, SizeStepRefusals,
    ::testing::Values(
        SizeRefusal{1, "51x2", "51x2", "Matrix A maximum size is 50x50."},
        SizeRefusal{1, "0x3", "0x3", "Matrix A must have at least 1 row and 1 column."},
        SizeRefusal{1, "2x2", "2x3", "Matrix A and Matrix B must be the same order to perform addition."},
        SizeRefusal{2, "2x2", "3x2", "Matrix A and Matrix B must be the same order to perform subtraction."},
        SizeRefusal{3, "2x3", "2x3",
                    "In order to multiply Matrix A and Matrix B the number of columns in the first matrix must equal "
                    "the number of rows in the second matrix."},
        SizeRefusal{3, "2x3", "2x99999", "Matrix B maximum size is 50x50."},
        SizeRefusal{6, "2x3", "", "Matrix A must be square to compute the inverse and determinant."},
        SizeRefusal{7, "2x3", "", "Matrix A must be square compute the solution set."},
        SizeRefusal{4, "2x2", "x+jy", "The Scalar Constant must be a valid complex number."},
        SizeRefusal{5, "2x2", "", "The Scalar Constant must be a valid complex number."},
        SizeRefusal{5, "2x2", "0+j0", "Division by zero: the Scalar Constant must not be 0."}));

TEST_F(CalculatorTest, AnInvalidScalarIsEmptiedAndGetsTheFocus)
{
    // Button 6 is operation 4, whose second box holds a scalar.
    calc.Toolbar1_ButtonClick(6);
    calc.setTxtEntry1(QStringLiteral("2x2"));
    calc.setTxtEntry2(QStringLiteral("a+b"));
    Dialogs().answerMsg(vb::vbOK);
    calc.cmdGo_Click();
    // The invalid scalar is erased and the focus request names its box, so that box can be retyped
    // at once.
    EXPECT_EQ(calc.txtEntry2(), "");
    EXPECT_EQ(calc.FocusRequest, "txtEntry2");
}

TEST_F(CalculatorTest, AFailedSizeOfBDoesNotStayWithB)
{
    calc.setTxtEntry1(QStringLiteral("2x2"));
    // 2x60 for B is refused. Retyping B as 2x2 must then size the grids, so the refused size is
    // not kept.
    calc.setTxtEntry2(QStringLiteral("2x60"));
    Dialogs().answerMsg(vb::vbOK);
    calc.cmdGo_Click();
    calc.setTxtEntry2(QStringLiteral("2x2"));
    calc.cmdGo_Click();
    EXPECT_TRUE(calc.TabsEnabled);
}

TEST_F(CalculatorTest, PrecisionBoxAcceptsOneToFifteen)
{
    // Each text shows the range message and resets the box to 2. The box is set back to 3 before
    // the next text.
    for (const char *text : {"", "16", "0", "abc"}) {
        Dialogs().answerMsg(vb::vbOK);
        calc.setTxtPrecision(QString::fromUtf8(text));
        EXPECT_EQ(Dialogs().lastMessage(), "Invalid input (1 - 15).") << text;
        EXPECT_EQ(calc.txtPrecision(), "2") << text;
        calc.setTxtPrecision(QStringLiteral("3"));
    }
    // None of these raise a message: a comma is read as a decimal point, and a fractional value is
    // kept in the box and rounded only when read.
    for (const char *text : {"1", "15", "2.5", "3,5"})
        calc.setTxtPrecision(QString::fromUtf8(text));
    // The four messages counted are the four refusals in the first loop.
    EXPECT_EQ(Dialogs().messageCount(), 4);
    EXPECT_EQ(calc.PrecisionFromBox(), 4); // 3,5 reads as 3.5, rounded to even
    calc.setTxtPrecision(QStringLiteral("2.5"));
    EXPECT_EQ(calc.PrecisionFromBox(), 2);
}

// ---- the compute step ----------------------------------------------------------------------

struct Computation {
    // Operation number as in the refusal table. Grids are written as lists of rows, and an empty B
    // or scalar means the operation does not use it.
    int operation;
    GridTexts a;
    GridTexts b;
    const char *scalar;
    GridTexts result;
};

class Operations : public CalculatorTest, public ::testing::WithParamInterface<Computation> {};

TEST_P(Operations, WriteTheirResultIntoS)
{
    const Computation &c = GetParam();
    // Prepares the row's operation and grids. The compute step must then run without a message,
    // select the S tab, fill S and report results.
    prepare(c.operation, c.a, c.b, QString::fromUtf8(c.scalar));
    calc.cmdGo2_Click();
    EXPECT_EQ(Dialogs().messageCount(), 0) << Dialogs().lastMessage().toStdString();
    EXPECT_EQ(calc.SelectedTab, MatrixCalculator::TabS);
    EXPECT_EQ(textsOfGrid(calc.grdSolution), c.result);
    EXPECT_EQ(calc.lblSolution, "Matrix S");
    EXPECT_TRUE(calc.HasResults());
}

// At precision 3, 0.0004 + 0.0004 = 0.0008 prints as 0.001 and −j + j prints as 0. (5, 3+j4) − (2,
// j4) = (3, 3). (1, 2; 3, 4)·(j; 1) = (2+j; 4+3j), printed with explicit coefficients. (1,
// 2)·(10+j20) = (10+j20, 20+j40). 1/3 prints as 0.333.
INSTANTIATE_TEST_SUITE_P(
    Table, Operations,
    ::testing::Values(
        Computation{1, {{"1", "2+j3"}, {"0.0004", "-j"}}, {{"1", "1"}, {"0.0004", "j"}}, "",
                    {{"2", "3+j3"}, {"0.001", "0"}}},
        Computation{2, {{"5", "3 + j4"}}, {{"2", "j4"}}, "", {{"3", "3"}}},
        Computation{3, {{"1", "2"}, {"3", "4"}}, {{"j"}, {"1"}}, "", {{"2+j1"}, {"4+j3"}}},
        Computation{4, {{"1", "2"}}, {}, "10 + j20", {{"10+j20", "20+j40"}}},
        Computation{5, {{"3", "1"}}, {}, "3", {{"1", "0.333"}}},
        // a character that is not part of a number ends it
        Computation{1, {{"3*+j4"}}, {{"1"}}, "", {{"4+j4"}}}));

TEST_F(CalculatorTest, SolvesAComplexSystemWithItsDeterminantAndInverse)
{
    // A complex 3x3 system. Precision 12 keeps enough printed digits for the 1e-9 checks below.
    const GridTexts a = {{"2", "1+j", "0"}, {"-j", "3", "1"}, {"1", "0", "4-j2"}};
    const GridTexts b = {{"1"}, {"2+j"}, {"-3"}};
    calc.setTxtPrecision(QStringLiteral("12"));
    calc.Toolbar1_ButtonClick(9);
    calc.setTxtEntry1(QStringLiteral("3x3"));
    // Sizing A as 3x3 for a system gives B 3 rows and 1 column without a size typed for B.
    calc.cmdGo_Click();
    EXPECT_EQ(calc.grdGrid2.Rows(), 3);
    EXPECT_EQ(calc.grdGrid2.Cols(), 1);
    fillGrid(calc.grdGrid1, a);
    fillGrid(calc.grdGrid2, b);
    calc.cmdGo2_Click();
    ASSERT_EQ(Dialogs().messageCount(), 0);
    EXPECT_EQ(calc.SelectedTab, MatrixCalculator::TabS);
    EXPECT_EQ(calc.Status1, "System of linear equations");
    // A x = b with the shown solution, and A times the shown inverse is I.
    for (int i = 0; i < 3; ++i) {
        // Residual of row i: A[i][k] times x[k], summed over k, must come back to b[i].
        Cplx row = 0;
        for (int k = 0; k < 3; ++k)
            row += valueOf(a[i][k]) * valueOf(calc.grdSolution.TextMatrix(k, 0));
        EXPECT_NEAR(std::abs(row - valueOf(b[i][0])), 0, 1e-9);
        for (int j = 0; j < 3; ++j) {
            // Entry (i, j) of A times the shown inverse must be 1 on the diagonal and 0 elsewhere.
            Cplx product = 0;
            for (int k = 0; k < 3; ++k)
                product += valueOf(a[i][k]) * valueOf(calc.grdInverse.TextMatrix(k, j));
            EXPECT_NEAR(std::abs(product - Cplx(i == j ? 1 : 0)), 0, 1e-9);
        }
    }
    // det = 2(3(4-2j) - 0) - (1+j)(-j(4-2j) - 1) + 0
    const Cplx expected = 2.0 * (3.0 * Cplx(4, -2)) - Cplx(1, 1) * (Cplx(0, -1) * Cplx(4, -2) - 1.0);
    EXPECT_NEAR(std::abs(valueOf(calc.txtDet) - expected), 0, 1e-9);
}

TEST_F(CalculatorTest, DeterminantAndInverseEndOnTheInverseTab)
{
    // The matrix (0, 1; 1, 0) has determinant 0·0 − 1·1 = −1 and is its own inverse. This
    // operation ends on the inverse tab, not on S.
    prepare(6, {{"0", "1"}, {"1", "0"}});
    calc.cmdGo2_Click();
    EXPECT_EQ(calc.SelectedTab, MatrixCalculator::TabI);
    EXPECT_EQ(calc.txtDet, "-1");
    EXPECT_EQ(textsOfGrid(calc.grdInverse), (GridTexts{{"0", "1"}, {"1", "0"}}));
    EXPECT_EQ(calc.Status1, "Matrix determinant and inverse");
}

TEST_F(CalculatorTest, ASingularMatrixShowsItsMessageAndNoResult)
{
    prepare(7, {{"1", "0"}, {"0", "1"}}, {{"1"}, {"1"}});
    calc.cmdGo2_Click();
    // A first, successful solve fills the results, so the singular case below must also clear
    // them.
    ASSERT_TRUE(calc.HasResults());
    // (1, 2; 2, 4) has determinant 1·4 − 2·2 = 0.
    fillGrid(calc.grdGrid1, {{"1", "2"}, {"2", "4"}});
    Dialogs().answerMsg(vb::vbOK);
    calc.cmdGo2_Click();
    EXPECT_EQ(Dialogs().lastMessage(), "Matrix A is singular and cannot be inverted.");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbExclamation);
    // After the warning, the determinant, the inverse and the solution are all blank, and the
    // grids keep their sizes.
    EXPECT_EQ(calc.txtDet, "");
    EXPECT_EQ(textsOfGrid(calc.grdInverse), (GridTexts{{"", ""}, {"", ""}}));
    EXPECT_EQ(textsOfGrid(calc.grdSolution), (GridTexts{{""}, {""}}));
    EXPECT_FALSE(calc.HasResults());
}

struct BadCell {
    const char *text;
    const char *message;
};

class BadCells : public CalculatorTest, public ::testing::WithParamInterface<BadCell> {};

TEST_P(BadCells, AreReportedNotReadAsZero)
{
    prepare(1, {{"1", "2"}, {"3", "4"}}, {{"1", "1"}, {"1", "1"}});
    // Cell (1, 0) counts from zero, while the message counts from 1, so it is reported as row 2,
    // column 1. The step returns to the A tab and leaves S blank.
    calc.grdGrid1.setTextMatrix(1, 0, QString::fromUtf8(GetParam().text));
    Dialogs().answerMsg(vb::vbOK);
    calc.cmdGo2_Click();
    EXPECT_EQ(Dialogs().lastMessage(), QString::fromUtf8(GetParam().message));
    EXPECT_EQ(Dialogs().shown().back().title, "Invalid Entry in Matrix Matrix A");
    EXPECT_EQ(textsOfGrid(calc.grdSolution), (GridTexts{{"", ""}, {"", ""}}));
    EXPECT_EQ(calc.SelectedTab, MatrixCalculator::TabA);
}

// An empty cell has its own message. Every other bad text is quoted back, including 1e999, which
// is beyond a double's range, and a second j term.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCells,
    ::testing::Values(BadCell{"", "All cells must contain an entry."},
                      BadCell{"abc", "The entry \"abc\" in row 2, column 1 is not a valid complex number."},
                      BadCell{"1e999", "The entry \"1e999\" in row 2, column 1 is not a valid complex number."},
                      BadCell{"1+j2+j", "The entry \"1+j2+j\" in row 2, column 1 is not a valid complex number."},
                      BadCell{"1.#IND", "The entry \"1.#IND\" in row 2, column 1 is not a valid complex number."},
                      BadCell{"1.#INF", "The entry \"1.#INF\" in row 2, column 1 is not a valid complex number."},
                      BadCell{"3-j1.#INF", "The entry \"3-j1.#INF\" in row 2, column 1 is not a valid complex number."}));

TEST_F(CalculatorTest, ZerosFillEmptyCellsWhenAsked)
{
    prepare(1, {{"5", ""}, {"", ""}}, {{"1", "1"}, {"1", " "}});
    // With chNule set, A's empty cells are written as 0 into the grid itself before computing. B's
    // blank cell is set to 1 first, so only A has empty cells.
    calc.chNule = true;
    calc.grdGrid2.setTextMatrix(1, 1, QStringLiteral("1"));
    calc.cmdGo2_Click();
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"5", "0"}, {"0", "0"}}));
    // 5 + 1 = 6 in the first cell, and 0 + 1 = 1 in each other cell.
    EXPECT_EQ(textsOfGrid(calc.grdSolution), (GridTexts{{"6", "1"}, {"1", "1"}}));
}

struct Overflow {
    int operation;
    GridTexts a;
    GridTexts b;
    const char *scalar;
    const char *message;
};

class Overflows : public CalculatorTest, public ::testing::WithParamInterface<Overflow> {};

TEST_P(Overflows, EndTheStepWithAMessageAndNoResult)
{
    const Overflow &c = GetParam();
    prepare(c.operation, c.a, c.b, QString::fromUtf8(c.scalar));
    Dialogs().answerMsg(vb::vbOK);
    calc.cmdGo2_Click();
    EXPECT_EQ(Dialogs().lastMessage(), QString::fromUtf8(c.message));
    // S, the inverse and the determinant must all be empty, and no results may be reported.
    for (const CellGrid *grid : {&calc.grdSolution, &calc.grdInverse})
        for (const auto &row : textsOfGrid(*grid))
            for (const QString &cell : row)
                EXPECT_TRUE(cell.isEmpty()) << cell.toStdString();
    EXPECT_EQ(calc.txtDet, "");
    EXPECT_FALSE(calc.HasResults());
}

// 1E308 + 1E308 = 2E308, above the largest double, about 1.8E308. 1E200·1E200 = 1E400, 1E300·1E10
// = 1E310 and 1E300 / 1E-100 = 1E400. The 1E308 diagonal gives determinant 1E616. With 1E-320 on
// the diagonal, x1 = 1E300 / 1E-320 = 1E620.
INSTANTIATE_TEST_SUITE_P(
    Table, Overflows,
    ::testing::Values(
        Overflow{1, {{"1E308", "1"}}, {{"1E308", "1"}}, "",
                 "Matrix S cannot be computed: a result is too large for a number."},
        Overflow{3, {{"1E200"}}, {{"1E200"}}, "", "Matrix S cannot be computed: a result is too large for a number."},
        Overflow{4, {{"1E300"}}, {}, "1E10", "Matrix S cannot be computed: a result is too large for a number."},
        Overflow{5, {{"1E300"}}, {}, "1E-100", "Matrix S cannot be computed: a result is too large for a number."},
        Overflow{6, {{"4.9E-324", "0"}, {"0", "4.9E-324"}}, {}, "",
                 "Matrix A cannot be computed: a result is too large for a number."},
        Overflow{6, {{"4.9E-324", "0"}, {"0", "1"}}, {}, "", "Matrix A is singular and cannot be inverted."},
        Overflow{7, {{"1E308", "0"}, {"0", "1E308"}}, {{"1E308"}, {"1"}}, "",
                 "Matrix A cannot be computed: a result is too large for a number."},
        Overflow{7, {{"1E-320", "0"}, {"0", "1"}}, {{"1E300"}, {"1"}}, "",
                 "Matrix A cannot be computed: a result is too large for a number."}));

TEST_F(CalculatorTest, LargeEntriesAreSolvedWhileTheDeterminantIsANumber)
{
    calc.setTxtPrecision(QStringLiteral("15"));
    // The diagonal 1E150 gives determinant 1E300, still a finite double, so x = (1E150/1E150,
    // −1E150/1E150) = (1, −1).
    prepare(7, {{"1E150", "0"}, {"0", "1E150"}}, {{"1E150"}, {"-1E150"}});
    calc.cmdGo2_Click();
    ASSERT_EQ(Dialogs().messageCount(), 0) << Dialogs().lastMessage().toStdString();
    EXPECT_EQ(textsOfGrid(calc.grdSolution), (GridTexts{{"1"}, {"-1"}}));
}

// ---- operations and tabs -------------------------------------------------------------------------

TEST_F(CalculatorTest, OperationButtonsRelabelTheBoxes)
{
    calc.setTxtEntry2(QStringLiteral("3x3"));
    // Button 6 (operation 4) clears the 3x3 typed into B, relabels the box for the scalar,
    // disables B's grid and rewrites both status fields.
    calc.Toolbar1_ButtonClick(6);
    EXPECT_EQ(calc.lblEntry2, "Value of scalar r:");
    EXPECT_EQ(calc.txtEntry2(), "");
    EXPECT_FALSE(calc.grdGrid2Enabled);
    EXPECT_EQ(calc.Status1, "Define size of matrix [A] (m x n) and scalar ( r )");
    EXPECT_EQ(calc.Status2, "Matrix [A]"); // the tab status follows every button
    calc.Toolbar1_ButtonClick(7);
    EXPECT_TRUE(calc.grdGrid2Enabled);
    // Button 8, inverse and determinant, uses no B, so its box is disabled.
    calc.Toolbar1_ButtonClick(8);
    EXPECT_EQ(calc.lblEntry2, "Disabled");
    EXPECT_FALSE(calc.txtEntry2Enabled);
    calc.setTxtEntry1(QStringLiteral("4x4"));
    // Button 9 clears B's box. ChooseOperation takes the operation number, 7 for the same solution
    // set, and copies A's 4x4 into B's box.
    calc.Toolbar1_ButtonClick(9);
    EXPECT_EQ(calc.Caption(), "Matrix Calculator  [S] = [I] * [B]");
    EXPECT_EQ(calc.txtEntry2(), "");
    calc.ChooseOperation(7);
    EXPECT_EQ(calc.txtEntry2(), "4x4");
    EXPECT_EQ(calc.lblEntry2, "Size of Matrix B");
    // Button 3, addition, enables B's box again and keeps 4x4 in it.
    calc.Toolbar1_ButtonClick(3);
    EXPECT_TRUE(calc.txtEntry2Enabled);
    EXPECT_EQ(calc.lblEntry2, "Size of Matrix B (e.g. 3 x 3)");
    EXPECT_EQ(calc.txtEntry2(), "4x4");
}

TEST_F(CalculatorTest, TabsWriteTheirNameIntoTheStatusBar)
{
    const char *texts[] = {"Matrix [A]", "Matrix [B]", "Solution [S]", "Matrix Inverse and Determinant [A]", "Trans"};
    // Tab indices 0 to 4 in order; each click writes that tab's name into the second status field.
    for (int tab = 0; tab < 5; ++tab) {
        calc.SSTab1_Click(tab);
        EXPECT_EQ(calc.Status2, QString::fromUtf8(texts[tab]));
    }
}

// ---- cell editor ---------------------------------------------------------------------------------

TEST_F(CalculatorTest, TheCellEditorTakesOnlyTheCharactersOfAComplexNumber)
{
    prepare(1, {{"", ""}, {"", ""}}, {{"", ""}, {"", ""}});
    // Sends each character's code to the current cell of grid 1 or grid 2.
    auto type = [&](int grid, const char *keys) {
        for (const char *k = keys; *k; ++k)
            calc.GridKeyPress(grid, static_cast<unsigned char>(*k));
    };
    type(1, "1+j2");
    EXPECT_EQ(calc.grdGrid1.TextMatrix(0, 0), "1+j2");
    // Code 8 is backspace and removes the last character.
    calc.GridKeyPress(1, 8);
    EXPECT_EQ(calc.grdGrid1.TextMatrix(0, 0), "1+j");
    type(1, "C5=Jie/ x");
    EXPECT_EQ(calc.grdGrid1.TextMatrix(0, 0), "5+Ji");
    // Grid 2 keeps the 1 but not the J. Two backspaces then leave the cell empty.
    type(2, "1J");
    EXPECT_EQ(calc.grdGrid2.TextMatrix(0, 0), "1");
    calc.GridKeyPress(2, 8);
    calc.GridKeyPress(2, 8);
    EXPECT_EQ(calc.grdGrid2.TextMatrix(0, 0), "");
    // Enter walks the cells row by row and wraps around.
    for (int expected : {1, 2, 3, 0}) {
        calc.GridKeyPress(1, 13);
        // row·2 + col numbers the 2x2 cells 0 to 3, so each Enter is checked against the next
        // cell.
        EXPECT_EQ(calc.grdGrid1.Row() * 2 + calc.grdGrid1.Col(), expected);
    }
    // Focusing grid 2 writes B's entry hint into the status field.
    calc.GridGotFocus(2);
    EXPECT_EQ(calc.Status2, "Matrix [B]: complex numbers must be in a form A+jB");
}

// ---- Edit menu ----------------------------------------------------------------------------------------

TEST_F(CalculatorTest, CopyAndPasteAMatrixBetweenTabs)
{
    // mnuEdit_Click sets the Edit items' enabled flags; before sizing, item 0 is off.
    calc.mnuEdit_Click();
    EXPECT_FALSE(calc.mnuedEnabled[0]);
    prepare(1, {{"1", "2"}, {"3", "4"}}, {{"1", "1"}, {"1", "1"}});
    calc.mnuEdit_Click();
    EXPECT_TRUE(calc.mnuedEnabled[0]);
    EXPECT_FALSE(calc.mnuedEnabled[1]);
    // Button 24 copies the current matrix and enables Paste. Item 1 then pastes it into the
    // transpose tab.
    calc.Toolbar1_ButtonClick(24);
    EXPECT_EQ(calc.Status1, "Matrix copied");
    EXPECT_TRUE(calc.PasteEnabled);
    calc.SSTab1_Click(MatrixCalculator::TabT);
    calc.mnued_Click(1);
    EXPECT_EQ(textsOfGrid(calc.grdSwap), textsOfGrid(calc.grdGrid1));
    calc.SSTab1_Click(MatrixCalculator::TabA);
    calc.mnued_Click(2); // cut
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"", ""}, {"", ""}}));
}

TEST_F(CalculatorTest, ClearMatrixAsksFirst)
{
    prepare(1, {{"1", "2"}, {"3", "4"}}, {{"1", "1"}, {"1", "1"}});
    // On the S tab, clearing is refused; only A or B can be cleared.
    calc.SSTab1_Click(MatrixCalculator::TabS);
    Dialogs().answerMsg(vb::vbOK);
    calc.mnued_Click(4);
    EXPECT_EQ(Dialogs().lastMessage(), "Select Matrix [A] or [B] to clear.");
    calc.SSTab1_Click(MatrixCalculator::TabB);
    // Scripted answers are used in order: No leaves B as it is, and the next Yes clears it.
    Dialogs().answerMsg(vb::vbNo).answerMsg(vb::vbYes);
    calc.mnued_Click(4);
    EXPECT_EQ(calc.grdGrid2.TextMatrix(0, 0), "1");
    calc.mnued_Click(4);
    EXPECT_EQ(Dialogs().lastMessage(), "Clear active matrix?");
    EXPECT_EQ(textsOfGrid(calc.grdGrid2), (GridTexts{{"", ""}, {"", ""}}));
}

TEST_F(CalculatorTest, DeleteARowOfA)
{
    // A is 3x2. Deleting row 2 keeps rows 1 and 3, and both size boxes become 2x2 because addition
    // keeps B at A's size.
    prepare(1, {{"1", "2"}, {"3", "4"}, {"5", "6"}}, {{"1", "1"}, {"1", "1"}, {"1", "1"}});
    Dialogs().answerInput(QStringLiteral("2"));
    calc.mnued_Click(7);
    EXPECT_EQ(Dialogs().shown().back().title, "Delete row (Matrix size: 3x2)");
    EXPECT_EQ(Dialogs().shown().back().prompt, "Eneter row number to delete.");
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1", "2"}, {"5", "6"}}));
    EXPECT_EQ(calc.txtEntry1(), "2x2");
    EXPECT_EQ(calc.txtEntry2(), "2x2"); // addition: [B] follows
    EXPECT_TRUE(calc.TabsEnabled);
    EXPECT_EQ(calc.grdGrid2.Rows(), 2);

    // With two rows left, each of these answers must be refused with the same title.
    for (const char *answer : {"4", "abc", "1E400"}) {
        Dialogs().answerInput(QString::fromUtf8(answer)).answerMsg(vb::vbOK);
        calc.mnued_Click(7);
        EXPECT_TRUE(Dialogs().lastMessage().endsWith(" is an invalid input for the row to delete.")) << answer;
        EXPECT_EQ(Dialogs().shown().back().title, "Delete row Error");
    }
    // Each try shows an input and then a message, so entry size−5 is the first try's message and
    // size−3 the second's. "abc" is therefore reported as 0.
    EXPECT_TRUE(Dialogs().shown()[Dialogs().shown().size() - 5].prompt.startsWith("4 is"));
    EXPECT_TRUE(Dialogs().shown()[Dialogs().shown().size() - 3].prompt.startsWith("0 is"));
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1", "2"}, {"5", "6"}}));

    Dialogs().answerInput(QStringLiteral("2"));
    // Item 8 deletes a column; removing column 2 leaves A as 2x1.
    calc.mnued_Click(8);
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1"}, {"5"}}));
    EXPECT_EQ(calc.txtEntry1(), "2x1");

    calc.SSTab1_Click(MatrixCalculator::TabS);
    Dialogs().answerMsg(vb::vbOK);
    // Editing rows is refused on the S tab.
    calc.mnued_Click(7);
    EXPECT_EQ(Dialogs().lastMessage(), "Select Matrix [A] or [B] to edit.");
}

TEST_F(CalculatorTest, TheCellMenuCopiesPastesAndClearsTheCurrentCell)
{
    // Before sizing, the cell menu does nothing.
    calc.mnue_Click(3); // tabs disabled: nothing
    prepare(1, {{"1+j2", "3"}}, {{"0", "0"}});
    // Item 0 copies the current cell. After moving to column 1, item 1 pastes there and item 3
    // clears it.
    calc.mnue_Click(0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1+j2");
    calc.grdGrid1.setCol(1);
    calc.mnue_Click(1);
    EXPECT_EQ(calc.grdGrid1.TextMatrix(0, 1), "1+j2");
    calc.mnue_Click(3);
    EXPECT_EQ(calc.grdGrid1.TextMatrix(0, 1), "");
}

TEST_F(CalculatorTest, CancellingTheDeleteQuestionDeletesNothing)
{
    prepare(1, {{"1", "2"}, {"3", "4"}}, {{"0", "0"}, {"0", "0"}});
    // A cancelled input deletes nothing and keeps the sizes and the tabs.
    Dialogs().cancelInput();
    calc.mnued_Click(7);
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1", "2"}, {"3", "4"}}));
    EXPECT_EQ(calc.txtEntry1(), "2x2");
    EXPECT_TRUE(calc.TabsEnabled);
}

TEST_F(CalculatorTest, FileMenuRulesAndNew)
{
    // mnuFile0_Click sets the File items' enabled flags: before sizing, items 2, 4 and 5 are off
    // and item 1 is on.
    calc.mnuFile0_Click();
    EXPECT_FALSE(calc.mnufEnabled[2]);
    EXPECT_FALSE(calc.mnufEnabled[4]);
    EXPECT_FALSE(calc.mnufEnabled[5]);
    EXPECT_TRUE(calc.mnufEnabled[1]);
    prepare(1, {{"1", "2", "3"}}, {{"1", "1", "1"}});
    calc.mnuFile0_Click();
    EXPECT_TRUE(calc.mnufEnabled[2]);
    // Item 0, New, empties A's box, shrinks A to 2x2 and disables the tabs, while B keeps its 3
    // columns.
    calc.mnuf_Click(0);
    EXPECT_EQ(calc.txtEntry1(), "");
    EXPECT_EQ(calc.grdGrid1.Rows(), 2);
    EXPECT_EQ(calc.grdGrid1.Cols(), 2);
    EXPECT_EQ(calc.grdGrid2.Cols(), 3);
    EXPECT_FALSE(calc.TabsEnabled);
}

} // namespace
