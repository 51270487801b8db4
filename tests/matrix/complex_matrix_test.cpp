/*
 * Checks ComplexMatrix in three groups: how a size text such as "2x3" sets rows, columns and error
 * 14 with its description; how cells are created, handed out as ComplexNumber values and cleared;
 * and how whole-matrix, row and column operations fill a result matrix. The operation tests use
 * the MatrixCalculatorTest fixture. They build named operands with matrixOf and compare
 * shownTexts, the cell texts rounded to the current precision, while Cell gives the full value
 * kept behind each text.
 */
#include "matrix_test_support.h"

#include "platform/vb.h"

#include <cmath>

namespace {

using Texts = std::vector<std::vector<QString>>;

// ---- size texts ----------------------------------------------------------------

struct SizeCase {
    const char *text;
    int rows;
    int cols;
    // 0 for an accepted size, 14 for a refused one.
    int error;
    const char *description;
};

class SizeTexts : public ::testing::TestWithParam<SizeCase> {};

// Each case sets the text on a matrix preset to seven rows. RowCol returns the text unchanged even
// when it is refused.
TEST_P(SizeTexts, GiveRowsAndColumns)
{
    const SizeCase &c = GetParam();
    ComplexMatrix m;
    m.setRows(7); // kept where the text gives no rows
    m.setRowCol(QString::fromUtf8(c.text));
    EXPECT_EQ(m.RowCol(), QString::fromUtf8(c.text));
    EXPECT_EQ(m.Rows(), c.rows) << c.text;
    EXPECT_EQ(m.Cols(), c.cols) << c.text;
    EXPECT_EQ(m.Error(), c.error) << c.text;
    EXPECT_EQ(m.ErrorDescription(), QString::fromUtf8(c.description)) << c.text;
}

const char *const kAtLeastOne = " must have at least 1 row and 1 column.";
const char *const kMaximum = " maximum size is 50x50.";

// The separators x, * and comma all work, with or without blanks. "23" keeps the preset 7 rows and
// reads 23 columns. " 2x3", with a leading blank, gives 0 rows and 23 columns, and "2x3x4" joins
// the later digits into 34. An oversized row count is held as 32767. An empty text is not an error
// but gets the prompt description.
INSTANTIATE_TEST_SUITE_P(Examples, SizeTexts,
    ::testing::Values(
        SizeCase{"2x3", 2, 3, 0, ""}, SizeCase{"2 x 3", 2, 3, 0, ""}, SizeCase{"2*3", 2, 3, 0, ""},
        SizeCase{"2, 3", 2, 3, 0, ""}, SizeCase{"50x50", 50, 50, 0, ""}, SizeCase{"02x03", 2, 3, 0, ""},
        SizeCase{"23", 7, 23, 0, ""}, SizeCase{"x3", 0, 3, 14, kAtLeastOne}, SizeCase{"0x3", 0, 3, 14, kAtLeastOne},
        SizeCase{"3x0", 3, 0, 14, kAtLeastOne}, SizeCase{"3x", 3, 0, 14, kAtLeastOne},
        SizeCase{" 2x3", 0, 23, 14, kAtLeastOne}, SizeCase{"2x3x4", 2, 34, 0, ""},
        SizeCase{"51x1", 51, 1, 14, kMaximum}, SizeCase{"1x51", 1, 51, 14, kMaximum},
        SizeCase{"99999999999x1", 32767, 1, 14, kMaximum},
        SizeCase{"", 7, 0, 0, " - Enter: Rows x Cols (e.g. 2x3)."}));

// Error 14 stays through a later valid size, and ClearMatrix resets it while also emptying the
// size text.
TEST(ComplexMatrixSize, AValidSizeKeepsAnEarlierError)
{
    ComplexMatrix m;
    m.setRowCol("51x1");
    m.setRowCol("2x2");
    EXPECT_EQ(m.Error(), 14);
    m.ClearMatrix();
    EXPECT_EQ(m.Error(), 0);
    EXPECT_EQ(m.RowCol(), "");
}

// ---- life cycle ----------------------------------------------------------------

TEST(ComplexMatrixCells, InitMatrixGivesEmptyCellsAndADeterminantOfOne)
{
    // Before InitMatrix the determinant text is empty; afterwards it is 1+j0, and every cell has
    // an empty text and value 0. Indexes are 0-based, so row 2 of a 2x3 matrix is past the end and
    // throws.
    ComplexMatrix m;
    EXPECT_EQ(m.Determinant().Expression(), "");
    m.setRowCol("2x3");
    m.InitMatrix();
    EXPECT_TRUE(m.Complex());
    EXPECT_FALSE(m.Square());
    EXPECT_EQ(m.CellVal(1, 2).Expression(), "");
    EXPECT_EQ(m.CellVal(1, 2).Real(), 0);
    EXPECT_EQ(m.Determinant().Real(), 1);
    EXPECT_EQ(m.Determinant().Expression(), "1+j0");
    EXPECT_THROW(m.CellVal(2, 0), vb::RuntimeError);
    EXPECT_THROW(m.CellVal(0, -1), vb::RuntimeError);
}

TEST(ComplexMatrixCells, CellsTakeTextsAndHandOutFreshNumbers)
{
    // CellVal hands out the cell's number with the blanks removed from its text.
    ComplexMatrix m = matrixOf("Matrix A", {{"3 + j4"}});
    const ComplexNumber value = m.CellVal(0, 0);
    EXPECT_EQ(value.Expression(), "3+j4");
    EXPECT_EQ(value.Imaginary(), 4);
    // a text that is no complex number reads as 0 with its error
    ComplexNumber bad;
    bad.setExpression("3+j+j");
    m.setCellVal(0, 0, bad);
    EXPECT_EQ(m.CellVal(0, 0).Expression(), "3+j+j");
    EXPECT_EQ(m.CellVal(0, 0).Error(), 1002);
    EXPECT_EQ(m.CellVal(0, 0).Real(), 0);
}

// ClearMatrix resets name, size, squareness and the solution flag, but keeps the forcing flag and
// the scalar.
TEST(ComplexMatrixCells, ClearMatrixKeepsForcingAndScalar)
{
    ComplexMatrix m = matrixOf("Matrix A", {{"1", "2"}, {"3", "4"}});
    m.setForcing(true);
    m.setSolution(true);
    m.setScalar(2.5f);
    m.ClearMatrix();
    EXPECT_EQ(m.Name(), "");
    EXPECT_EQ(m.Rows(), 0);
    EXPECT_FALSE(m.Square());
    EXPECT_FALSE(m.Solution());
    EXPECT_TRUE(m.Forcing());
    EXPECT_EQ(m.Scalar(), 2.5f);
    EXPECT_THROW(m.CellVal(0, 0), vb::RuntimeError);
}

// Zero rows, or 30000 rows beyond the 50x50 limit, leave InitMatrix with no cells to hand out.
TEST(ComplexMatrixCells, NoCellsOutsideTheCalculatorsSizes)
{
    ComplexMatrix m;
    m.setRows(0);
    m.setCols(3);
    m.InitMatrix();
    EXPECT_THROW(m.CellVal(0, 0), vb::RuntimeError);
    m.setRows(30000);
    m.setCols(30000);
    m.InitMatrix();
    EXPECT_THROW(m.CellVal(0, 0), vb::RuntimeError);
}

// ---- operations ----------------------------------------------------------------

class MatrixOperations : public MatrixCalculatorTest {};

// 0.0004 + 0.0004 = 0.0008 shows as 0.001, so the sum is rounded once and not built from operands
// already rounded to 0. 2.5 - 0.0004 keeps 2.4996 behind its text 2.5.
TEST_F(MatrixOperations, SumsAndDifferencesRoundOnceToThePrecision)
{
    const ComplexMatrix a = matrixOf("Matrix A", {{"0.0004", "1+j1"}, {"-j", "2.5"}});
    const ComplexMatrix b = matrixOf("Matrix B", {{"0.0004", "1-j1"}, {"j", "0.0004"}});
    ComplexMatrix s;
    s.setName("Matrix S");
    s.AddMatrix(a, b);
    EXPECT_EQ(shownTexts(s), (Texts{{"0.001", "2"}, {"0", "2.5"}}));
    EXPECT_EQ(s.Name(), "Matrix S");
    s.SubtractMatrix(a, b);
    EXPECT_EQ(shownTexts(s), (Texts{{"0", "0+j2"}, {"0-j2", "2.5"}}));
    // the result cell keeps the full value behind its text
    EXPECT_DOUBLE_EQ(s.Cell(1, 1).Real(), 2.4996);
    EXPECT_EQ(s.Cell(1, 1).Expression(), "2.5");
}

TEST_F(MatrixOperations, ProductsSumTheDisplayedOperands)
{
    modMSGridRoutines::MatPrecision = 2;
    const ComplexMatrix a = matrixOf("Matrix A", {{"1", "2", "0.004"}, {"j", "0", "1"}});
    const ComplexMatrix b = matrixOf("Matrix B", {{"1", "0"}, {"0", "1"}, {"1", "1"}});
    ComplexMatrix s;
    s.MultiplyMatrix(a, b);
    EXPECT_EQ(s.Rows(), 2);
    EXPECT_EQ(s.Cols(), 2);
    EXPECT_TRUE(s.Square());
    // 1.004 and 2.004 at two decimals
    EXPECT_EQ(shownTexts(s), (Texts{{"1", "2"}, {"1+j1", "1"}}));
    EXPECT_DOUBLE_EQ(s.Cell(0, 0).Real(), 1.004);
}

// 1/3 is kept unrounded, so 0.5 / (1/3) gives 1.5 and 3 / (1/3) gives 9.
TEST_F(MatrixOperations, ScalarMultiplesUseTheScalarsFullValue)
{
    const ComplexMatrix a = matrixOf("Matrix A", {{"1", "j"}, {"3", "0.5"}});
    ComplexNumber third;
    third.setExpression("3");
    ComplexNumber one;
    one.setExpression("1");
    third.Divide(one, third); // 1/3 unrounded
    ComplexMatrix s;
    s.MultiplyScalar(a, third);
    EXPECT_EQ(shownTexts(s), (Texts{{"0.333", "0+j0.333"}, {"1", "0.167"}}));
    s.DivideScalar(a, third);
    EXPECT_EQ(shownTexts(s), (Texts{{"3", "0+j3"}, {"9", "1.5"}}));
}

// Dividing by zero fills cells with NaN, and their texts start with the undefined marker.
TEST_F(MatrixOperations, DivisionByZeroLeavesUndefinedCells)
{
    const ComplexMatrix a = matrixOf("Matrix A", {{"1", "2"}});
    ComplexNumber zero;
    zero.setExpression("0");
    ComplexMatrix s;
    s.DivideScalar(a, zero);
    EXPECT_TRUE(std::isnan(s.Cell(0, 1).Real()));
    EXPECT_TRUE(vb::IsUndefinedText(s.CellVal(0, 1).Expression().left(7)));
}

// The first index names the line that changes. AddRed(m, 0, 1) sets row 0 to row 0 + row 1 = (4,
// 6+j1), and AddKol(m, 1, 0) sets column 1 to (3, 7+j1). Each call rebuilds the whole result,
// leaving the other cells with empty texts and value 0.
TEST_F(MatrixOperations, RowAndColumnOperationsComputeOnlyTheirLine)
{
    const ComplexMatrix m = matrixOf("Matrix A", {{"1", "2"}, {"3", "4+j1"}});
    ComplexNumber two;
    two.setExpression("2");
    ComplexMatrix s;
    s.AddRed(m, 0, 1);
    EXPECT_EQ(shownTexts(s), (Texts{{"4", "6+j1"}, {"", ""}}));
    EXPECT_EQ(s.CellVal(1, 0).Real(), 0);
    s.AddKol(m, 1, 0);
    EXPECT_EQ(shownTexts(s), (Texts{{"", "3"}, {"", "7+j1"}}));
    s.MultiplyRow(m, two, 1);
    EXPECT_EQ(shownTexts(s), (Texts{{"", ""}, {"6", "8+j2"}}));
    s.MultiplyCol(m, two, 0);
    EXPECT_EQ(shownTexts(s), (Texts{{"2", ""}, {"6", ""}}));
}

// s is read before it is overwritten: [[2,3],[4,5]] squared is [[4+12, 6+15], [8+20, 12+25]].
TEST_F(MatrixOperations, AnOperandMayBeTheResultMatrix)
{
    ComplexMatrix s = matrixOf("Matrix S", {{"1", "2"}, {"3", "4"}});
    const ComplexMatrix b = matrixOf("Matrix B", {{"1", "1"}, {"1", "1"}});
    s.AddMatrix(s, b);
    EXPECT_EQ(shownTexts(s), (Texts{{"2", "3"}, {"4", "5"}}));
    s.MultiplyMatrix(s, s);
    EXPECT_EQ(shownTexts(s), (Texts{{"16", "21"}, {"28", "37"}}));
}

// Mismatched sizes and an out-of-range line throw vb::RuntimeError and leave the result as it was.
TEST_F(MatrixOperations, OperandsTooSmallChangeNothing)
{
    const ComplexMatrix a = matrixOf("Matrix A", {{"1", "2"}, {"3", "4"}});
    const ComplexMatrix small = matrixOf("Matrix B", {{"1"}});
    ComplexMatrix s = matrixOf("Matrix S", {{"9"}});
    EXPECT_THROW(s.AddMatrix(a, small), vb::RuntimeError);
    EXPECT_THROW(s.MultiplyMatrix(a, small), vb::RuntimeError);
    EXPECT_THROW(s.AddRed(a, 0, 2), vb::RuntimeError);
    EXPECT_THROW(s.MultiplyCol(a, ComplexNumber(), -1), vb::RuntimeError);
    EXPECT_EQ(shownTexts(s), (Texts{{"9"}}));
}

} // namespace
