// Inverse, determinant and solution of one right-hand side for random
// complex matrices: the calculator's ComplexMatrix::MatrixSolution (with and
// without writing out every result text) beside Eigen's LU decompositions on
// the same values.

#include "matrix/ComplexMatrix.h"
#include "matrix/GaussJordan.h"
#include "matrix/MatrixState.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>
#include <complex>
#include <random>

namespace {

// A matrix of random cells typed with 6 decimals, as the user enters them.
ComplexMatrix typedMatrix(int rows, int cols, unsigned seed)
{
    // The fixed seed gives the same cells on every run. Problem uses seed 11 for the matrix and 12
    // for the right-hand side, so the calculator and Eigen see identical values.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> part(-1, 1);
    ComplexMatrix m;
    m.setName(QStringLiteral("Matrix A"));
    // Sizes are stored as 16-bit integers, so rows and cols must stay below 32768; the benchmarks
    // use 10 and 50.
    m.setRows(static_cast<std::int16_t>(rows));
    m.setCols(static_cast<std::int16_t>(cols));
    m.InitMatrix();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            ComplexNumber value;
            value.setReal(part(random));
            value.setImaginary(part(random));
            // The value is formatted to 6 decimals and then parsed back from its text, so the cell
            // holds what a user typing that text would get, not the raw random double.
            value.FormatExpression(6);
            ComplexNumber typed;
            typed.setExpression(value.Expression());
            m.setCellVal(i, j, typed);
        }
    return m;
}

ComplexMatrix initialised(int rows, int cols)
{
    ComplexMatrix m;
    m.setRows(static_cast<std::int16_t>(rows));
    m.setCols(static_cast<std::int16_t>(cols));
    m.InitMatrix();
    return m;
}

Eigen::MatrixXcd eigenOf(const ComplexMatrix &m)
{
    // Only the real and imaginary parts are copied, in the same row and column positions, so Eigen
    // works on exactly the parsed values.
    Eigen::MatrixXcd e(m.Rows(), m.Cols());
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Cols(); ++j) {
            const ComplexNumber z = m.CellVal(i, j);
            e(i, j) = {z.Real(), z.Imaginary()};
        }
    return e;
}

struct Problem {
    explicit Problem(int n) : a(typedMatrix(n, n, 11)), f(typedMatrix(n, 1, 12)) {}
    ComplexMatrix a;
    ComplexMatrix f;
};

// What the calculator holds for one solution: the operands and the
// initialised inverse and solution matrices.
struct CalculatorRun {
    // The inverse and solution matrices are built here, outside the timed loop. MatPrecision is a
    // shared modMSGridRoutines value, so setting it to 3 also affects any later benchmark.
    explicit CalculatorRun(int n) : problem(n), inverse(initialised(n, n)), solution(initialised(n, 1))
    {
        modMSGridRoutines::MatPrecision = 3;
    }

    // Each call reuses the same operands and result matrices, so only the solving is timed.
    void solve() { inverse.MatrixSolution(problem.a, problem.f, solution); }

    // Every text the window shows: the inverse, the solution column and the
    // determinant.
    qsizetype shownTextLength() const
    {
        // Asking for each Expression forces every shown text to be built. For n = 10 that is 1
        // determinant, 10 solution cells and 100 inverse cells, 111 texts in all.
        qsizetype length = inverse.Determinant().Expression().size();
        for (int i = 0; i < inverse.Rows(); ++i) {
            length += solution.CellVal(i, 0).Expression().size();
            for (int j = 0; j < inverse.Cols(); ++j)
                length += inverse.CellVal(i, j).Expression().size();
        }
        return length;
    }

    Problem problem;
    ComplexMatrix inverse;
    ComplexMatrix solution;
};

void CalculatorMatrixSolution(benchmark::State &state)
{
    CalculatorRun run(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        run.solve();
        // Reading only the determinant's real part keeps the result observed without building
        // texts; the Shown variant adds that cost.
        benchmark::DoNotOptimize(run.inverse.Det().Real());
    }
}

void CalculatorMatrixSolutionShown(benchmark::State &state)
{
    CalculatorRun run(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        run.solve();
        benchmark::DoNotOptimize(run.shownTextLength());
    }
}

// The elimination alone, on values already read.
void CalculatorGaussJordan(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const Problem p(n);
    const Eigen::MatrixXcd a = eigenOf(p.a);
    const Eigen::MatrixXcd f = eigenOf(p.f);
    // values is row-major, with cell (i, j) at i*n + j; for n = 10, cell (2, 3) is at index 23.
    std::vector<std::complex<double>> values(static_cast<size_t>(n) * n), rhs(n);
    for (auto _ : state) {
        // Refilled every iteration, so each call starts from the same input whatever the previous
        // call left; the copy is part of the timing.
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j)
                values[static_cast<size_t>(i) * n + j] = a(i, j);
            rhs[i] = f(i, 0);
        }
        benchmark::DoNotOptimize(gaussjordan::invertAndSolve(values, rhs, n).determinant);
    }
}

template <typename Decomposition>
void EigenLU(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const Problem p(n);
    const Eigen::MatrixXcd a = eigenOf(p.a);
    const Eigen::VectorXcd b = eigenOf(p.f).col(0);
    for (auto _ : state) {
        // One factorisation per iteration; the inverse, determinant and solve all reuse it.
        const Decomposition lu(a);
        const Eigen::MatrixXcd inverse = lu.inverse();
        const std::complex<double> determinant = lu.determinant();
        const Eigen::VectorXcd x = lu.solve(b);
        // Each of the three results is marked used, so none of them can be skipped.
        benchmark::DoNotOptimize(inverse.data());
        benchmark::DoNotOptimize(determinant);
        benchmark::DoNotOptimize(x.data());
    }
}

// Partial pivoting picks only row pivots; FullPivLU below pivots on rows and columns, which costs
// more per factorisation.
void EigenPartialPivLU(benchmark::State &state)
{
    EigenLU<Eigen::PartialPivLU<Eigen::MatrixXcd>>(state);
}

void EigenFullPivLU(benchmark::State &state)
{
    EigenLU<Eigen::FullPivLU<Eigen::MatrixXcd>>(state);
}

} // namespace

// Every variant runs at sizes 10 and 50, so the calculator and Eigen rows compare directly.
BENCHMARK(CalculatorMatrixSolution)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(CalculatorMatrixSolutionShown)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(CalculatorGaussJordan)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(EigenPartialPivLU)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(EigenFullPivLU)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

