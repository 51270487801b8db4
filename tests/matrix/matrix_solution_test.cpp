/*
 * Checks ComplexMatrix::MatrixSolution, called on the matrix that receives the inverse, with the
 * system matrix A, the right-hand side F and the solution matrix S. One call fills the inverse,
 * its determinant and S. A singular A instead shows one error message, sets
 * modMSGridRoutines::MatrixSingular and leaves the inverse, its determinant and S unchanged, and
 * operands of the wrong size throw before any change. Shown texts are rounded to MatPrecision,
 * which the fixture resets to 3 before each test, while Cell keeps the full value, so the tests
 * check both.
 */
#include "matrix_test_support.h"

#include "platform/dialogs.h"
#include "platform/vb.h"
#include "support/scripted_responder.h"

#include <cmath>
#include <complex>
#include <random>

namespace {

using Texts = std::vector<std::vector<QString>>;
using Complex = std::complex<double>;

// solve makes a fresh n by n inverse and n by 1 solution on each call, so a test may solve several
// matrices in a row and read the latest results from the two fields.
class MatrixSolutionTest : public MatrixCalculatorTest {
protected:
    // As the calculator runs it: MatI.MatrixSolution(MatA, MatB, MatS), with
    // MatI n x n and MatS n x 1 initialised.
    void solve(const ComplexMatrix &a, const ComplexMatrix &f)
    {
        const int n = a.Rows();
        inverse = emptyMatrix(n, n, "Matrix I");
        solution = emptyMatrix(n, 1, "Matrix S");
        inverse.MatrixSolution(a, f, solution);
    }
    // With an all-empty F the solution is all zeros, as the exchange test expects.
    void solve(const ComplexMatrix &a) { solve(a, emptyMatrix(a.Rows(), 1, "Matrix_F")); }

    void expectSingularMessage(const QString &name)
    {
        // Exactly one message must have been shown; tests that expect one queue a vbOK answer
        // first.
        ASSERT_EQ(Dialogs().messageCount(), 1);
        const ShownBox &box = Dialogs().shown().back();
        EXPECT_EQ(box.prompt, name + " is singular and cannot be inverted.");
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(box.buttons, vb::vbOKOnly | vb::vbExclamation);
        EXPECT_TRUE(modMSGridRoutines::MatrixSingular);
    }

    ComplexMatrix inverse;
    ComplexMatrix solution;
};

TEST_F(MatrixSolutionTest, AnExchangeIsItsOwnInverseWithDeterminantMinusOne)
{
    const ComplexMatrix a = matrixOf("Matrix A", {{"0", "1"}, {"1", "0"}});
    solve(a);
    // Swapping the two rows of the identity gives a matrix equal to its own inverse, and that
    // single exchange gives determinant -1.
    EXPECT_EQ(inverse.Determinant().Expression(), "-1");
    EXPECT_EQ(shownTexts(inverse), shownTexts(a));
    EXPECT_EQ(shownTexts(solution), (Texts{{"0"}, {"0"}}));
    EXPECT_FALSE(modMSGridRoutines::MatrixSingular);
}

TEST_F(MatrixSolutionTest, InverseDeterminantAndSolutionInOnePass)
{
    // Worked example: A = 2I gives inverse 0.5I, determinant 2 times 2 = 4, and S = (2/2, 4/2) =
    // (1, 2).
    solve(matrixOf("Matrix A", {{"2", "0"}, {"0", "2"}}), matrixOf("Matrix_F", {{"2"}, {"4"}}));
    EXPECT_EQ(shownTexts(solution), (Texts{{"1"}, {"2"}}));
    EXPECT_EQ(shownTexts(inverse), (Texts{{"0.5", "0"}, {"0", "0.5"}}));
    EXPECT_EQ(inverse.Determinant().Expression(), "4");
}

TEST_F(MatrixSolutionTest, PivotsInAnyOrderGiveTheRightInverseAndSign)
{
    // This A has determinant 1(0 - 24) - 2(0 - 20) + 3(0 - 5) = 1, so every entry of its inverse
    // is an integer; F is A times (1, 2, 3).
    solve(matrixOf("Matrix A", {{"1", "2", "3"}, {"0", "1", "4"}, {"5", "6", "0"}}),
          matrixOf("Matrix_F", {{"14"}, {"14"}, {"17"}}));
    EXPECT_EQ(shownTexts(inverse), (Texts{{"-24", "18", "5"}, {"20", "-15", "-4"}, {"-5", "4", "1"}}));
    EXPECT_EQ(inverse.Determinant().Expression(), "1");
    EXPECT_EQ(shownTexts(solution), (Texts{{"1"}, {"2"}, {"3"}}));

    const struct {
        CellTexts rows;
        const char *determinant;
    } permutations[] = {{{{"0", "0", "1"}, {"1", "0", "0"}, {"0", "1", "0"}}, "1"},
                        {{{"0", "1", "0"}, {"1", "0", "0"}, {"0", "0", "1"}}, "-1"},
                        {{{"0", "0", "2"}, {"0", "3", "0"}, {"j", "0", "0"}}, "0-j6"}};
    // Each permutation has zeros where a pivot would first be looked for, so rows must be
    // exchanged, and each exchange flips the determinant's sign: the cyclic shift gives 1, the
    // single swap -1, and the last gives -(2 · 3 · j) = -j6.
    for (const auto &p : permutations) {
        solve(matrixOf("Matrix A", p.rows));
        EXPECT_EQ(inverse.Determinant().Expression(), p.determinant);
    }
}

TEST_F(MatrixSolutionTest, ComplexPivots)
{
    // 1 / j2 = -j0.5, shown with its zero real part.
    solve(matrixOf("Matrix A", {{"j2"}}));
    EXPECT_EQ(inverse.Determinant().Expression(), "0+j2");
    EXPECT_EQ(shownTexts(inverse), (Texts{{"0-j0.5"}}));

    solve(matrixOf("Matrix A", {{"j", "0"}, {"0", "1"}}));
    // Det and Determinant hold the same value; Det's text has blanks around the sign,
    // Determinant's has none.
    EXPECT_EQ(inverse.Det().Expression(), "0 + j1");
    EXPECT_EQ(inverse.Determinant().Expression(), "0+j1");
    EXPECT_EQ(shownTexts(inverse), (Texts{{"0-j1", "0"}, {"0", "1"}}));
}

TEST_F(MatrixSolutionTest, ResultsAreRoundedToThePrecisionOnly)
{
    solve(matrixOf("Matrix A", {{"3"}}));
    // The fixture's precision of 3 rounds the shown 1/3, while Cell keeps the full double.
    EXPECT_EQ(shownTexts(inverse), (Texts{{"0.333"}}));
    EXPECT_DOUBLE_EQ(inverse.Cell(0, 0).Real(), 1.0 / 3);

    // a small result is a number, not an imaginary unit
    modMSGridRoutines::MatPrecision = 5;
    solve(matrixOf("Matrix A", {{"20000"}}));
    // CellVal returns the value of the shown text, so 1/20000 at precision 5 reads back as exactly
    // 0.00005 with no imaginary part.
    const ComplexNumber shown = inverse.CellVal(0, 0);
    EXPECT_EQ(shown.Expression(), "5E-05");
    EXPECT_EQ(shown.Real(), 0.00005);
    EXPECT_EQ(shown.Imaginary(), 0);
}

TEST_F(MatrixSolutionTest, EntriesOfAnyMagnitudeKeepTheirPrecision)
{
    // Worked example: A = [[2, 1], [1, 3]] times factor has determinant 5 factor², inverse [[3,
    // -1], [-1, 2]] / (5 factor), and with F = (1, 2) gives S = (0.2, 0.6) / factor; the squared
    // factor, 1E+300 or 1E-300, stays within double range, and none of the three scales may be
    // judged singular.
    const struct {
        const char *scale;
        double factor;
    } scales[] = {{"E-20", 1e-20}, {"E+150", 1e150}, {"E-150", 1e-150}};
    for (const auto &s : scales) {
        const QString e = QString::fromLatin1(s.scale);
        ComplexMatrix a = emptyMatrix(2, 2, "Matrix A");
        const char *const texts[2][2] = {{"2", "1"}, {"1", "3"}};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                ComplexNumber value;
                value.setExpression(QString::fromLatin1(texts[i][j]) + e);
                a.setCellVal(i, j, value);
            }
        solve(a, matrixOf("Matrix_F", {{"1"}, {"2"}}));
        ASSERT_FALSE(modMSGridRoutines::MatrixSingular) << s.scale;
        // inverse = [[3, -1], [-1, 2]] / (5 factor), det = 5 factor^2
        EXPECT_NEAR(inverse.Cell(0, 0).Real() * s.factor, 0.6, 1e-15) << s.scale;
        EXPECT_NEAR(inverse.Cell(0, 1).Real() * s.factor, -0.2, 1e-15) << s.scale;
        EXPECT_NEAR(inverse.Det().Real() / (s.factor * s.factor), 5, 1e-14) << s.scale;
        EXPECT_NEAR(solution.Cell(1, 0).Real() * s.factor, 0.6, 1e-15) << s.scale;
    }

    // Pivots of 1E10 and 1E-10 in one matrix: the small one must not count as zero, and the
    // determinant is exactly 1.
    solve(matrixOf("Matrix A", {{"1E10", "0"}, {"0", "1E-10"}}));
    EXPECT_FALSE(modMSGridRoutines::MatrixSingular);
    EXPECT_DOUBLE_EQ(inverse.Cell(1, 1).Real(), 1e10);
    EXPECT_EQ(inverse.Determinant().Expression(), "1");
}

TEST_F(MatrixSolutionTest, ASingularMatrixIsReportedOnceAndChangesNoResult)
{
    const ComplexMatrix a = matrixOf("Matrix A", {{"1", "2"}, {"2", "4"}});
    ComplexMatrix i = matrixOf("Matrix I", {{"7", "7"}, {"7", "7"}});
    ComplexMatrix s = matrixOf("Matrix S", {{"5"}, {"5"}});
    const QString determinantBefore = i.Det().Expression();
    Dialogs().answerMsg(vb::vbOK);
    i.MatrixSolution(a, matrixOf("Matrix_F", {{"1"}, {"1"}}), s);
    expectSingularMessage("Matrix A");
    EXPECT_EQ(shownTexts(i), (Texts{{"7", "7"}, {"7", "7"}}));
    EXPECT_EQ(shownTexts(s), (Texts{{"5"}, {"5"}}));
    EXPECT_EQ(i.Det().Expression(), determinantBefore);
}

TEST_F(MatrixSolutionTest, SingularIsDecidedAgainstRoundingNoise)
{
    // Each matrix is singular in exact arithmetic, but decimals such as 0.1 are inexact in binary,
    // so elimination can leave small non-zero remainders that must still be judged zero; the
    // complex case has a second row twice the first, and the last has a second row three times the
    // first, at a scale of 1E-20.
    const CellTexts singular[] = {
        {{"0", "0"}, {"0", "0"}},
        {{"1", "1"}, {"1", "1"}},
        {{"0.1", "0.2", "0.3"}, {"0.4", "0.5", "0.6"}, {"0.7", "0.8", "0.9"}},
        {{"0.1+j0.3", "0.7"}, {"0.2+j0.6", "1.4"}},
        {{"1E-20", "2E-20"}, {"3E-20", "6E-20"}},
    };
    for (const CellTexts &rows : singular) {
        // The flag and the shown messages are reset and one OK is queued, so each matrix must
        // produce its own single message.
        Dialogs().clearShown();
        modMSGridRoutines::MatrixSingular = false;
        Dialogs().answerMsg(vb::vbOK);
        solve(matrixOf("Matrix A", rows));
        expectSingularMessage("Matrix A");
    }
}

// A random matrix of decimal texts, as the user would type them.
ComplexMatrix randomMatrix(std::mt19937 &random, int rows, int cols, int decimals)
{
    std::uniform_real_distribution<double> part(-1, 1);
    ComplexMatrix m = emptyMatrix(rows, cols, "Matrix A");
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            ComplexNumber value;
            value.setReal(part(random));
            value.setImaginary(part(random));
            value.FormatExpression(decimals);
            m.setCellVal(i, j, value);
        }
    return m;
}

// shownValue is the value of the cell's shown text, fullValue the full stored value; the checks
// below use both.
Complex shownValue(const ComplexMatrix &m, int i, int j)
{
    const ComplexNumber z = m.CellVal(i, j);
    return {z.Real(), z.Imaginary()};
}

Complex fullValue(const ComplexMatrix &m, int i, int j)
{
    return {m.Cell(i, j).Real(), m.Cell(i, j).Imaginary()};
}

TEST_F(MatrixSolutionTest, FiftyByFiftyInversesAreExact)
{
    // Precision 15 makes the shown inverse nearly as exact as the stored one; the fixed seed makes
    // every run use the same three random systems.
    modMSGridRoutines::MatPrecision = 15;
    std::mt19937 random(2024);
    const int n = 50;
    for (int trial = 0; trial < 3; ++trial) {
        const ComplexMatrix a = randomMatrix(random, n, n, 6);
        const ComplexMatrix f = randomMatrix(random, n, 1, 6);
        solve(a, f);
        ASSERT_FALSE(modMSGridRoutines::MatrixSingular);
        double worstFull = 0;
        double worstShown = 0;
        // Each entry of A times the inverse, with the stored and with the shown inverse, must be
        // within 1E-9 of the identity, and each row of A times S must match F to the same bound.
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                Complex full = 0;
                Complex shown = 0;
                for (int k = 0; k < n; ++k) {
                    full += shownValue(a, i, k) * fullValue(inverse, k, j);
                    shown += shownValue(a, i, k) * shownValue(inverse, k, j);
                }
                const Complex identity = i == j ? 1.0 : 0.0;
                worstFull = std::max(worstFull, std::abs(full - identity));
                worstShown = std::max(worstShown, std::abs(shown - identity));
            }
            Complex residual = -shownValue(f, i, 0);
            for (int k = 0; k < n; ++k)
                residual += shownValue(a, i, k) * fullValue(solution, k, 0);
            EXPECT_LT(std::abs(residual), 1e-9);
        }
        EXPECT_LT(worstFull, 1e-9);
        EXPECT_LT(worstShown, 1e-9);
    }
}

TEST_F(MatrixSolutionTest, ARowThatIsTheSumOfTwoOthersIsSingular)
{
    std::mt19937 random(99);
    const int n = 50;
    ComplexMatrix a = randomMatrix(random, n, n, 3);
    // The last row becomes row 0 plus row 1; a sum of two 3-decimal values has an exact 3-decimal
    // text, so the matrix stays singular after formatting.
    for (int j = 0; j < n; ++j) {
        ComplexNumber sum;
        sum.Add(a.CellVal(0, j), a.CellVal(1, j));
        sum.FormatExpression(3);
        a.setCellVal(n - 1, j, sum);
    }
    Dialogs().answerMsg(vb::vbOK);
    solve(a);
    expectSingularMessage("Matrix A");
}

TEST_F(MatrixSolutionTest, OperandsOfTheWrongSizeRaiseBeforeAnyChange)
{
    const ComplexMatrix a = matrixOf("Matrix A", {{"1", "2"}, {"3", "4"}});
    ComplexMatrix small = emptyMatrix(1, 1);
    ComplexMatrix s = emptyMatrix(2, 1);
    // Each call has one operand of the wrong size: a 1 by 1 inverse, then a 1 by 1 F, then a 1 by
    // 1 S; afterwards the inverse still reports the determinant of a fresh empty matrix.
    EXPECT_THROW(small.MatrixSolution(a, emptyMatrix(2, 1), s), vb::RuntimeError);
    ComplexMatrix i = emptyMatrix(2, 2);
    EXPECT_THROW(i.MatrixSolution(a, emptyMatrix(1, 1), s), vb::RuntimeError);
    EXPECT_THROW(i.MatrixSolution(a, emptyMatrix(2, 1), small), vb::RuntimeError);
    EXPECT_EQ(i.Determinant().Expression(), "1+j0");
}

} // namespace
