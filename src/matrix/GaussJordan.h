#pragma once
// Gauss-Jordan elimination with full pivoting on a complex matrix, in full
// double precision: the inverse, the determinant and the solution of one
// right-hand side in one pass.

#include <complex>
#include <vector>

namespace gaussjordan {

struct Outcome {
    // The matrix is singular at double precision: a pivot step found no
    // candidate above rounding noise, measured against the candidate's own
    // row and column. Nothing else is meaningful then.
    bool singular = false;
    std::complex<double> determinant{1.0, 0.0};
};

// matrix: n * n entries row by row, replaced by the inverse; rhs: n entries,
// replaced by the solution of matrix * x = rhs. The pivot of each step is the
// first entry of largest modulus, row by row, among the rows and columns not
// yet used. The matrix is brought to a unit scale by a power of two first,
// so entries of any magnitude keep their precision.
Outcome invertAndSolve(std::vector<std::complex<double>> &matrix, std::vector<std::complex<double>> &rhs, int n);

} // namespace gaussjordan
