#include "matrix/GaussJordan.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace gaussjordan {

namespace {

using Complex = std::complex<double>;

// The larger of the absolute real and imaginary parts: a cheap modulus
// within a factor of sqrt(2), used for scales.
double partMax(const double *z)
{
    return std::max(std::fabs(z[0]), std::fabs(z[1]));
}

// Multiplies count complex values by 2^exponent (exact but for underflow).
void scaleByPowerOfTwo(double *values, int count, int exponent)
{
    if (exponent == 0)
        return;
    if (std::abs(exponent) < 1000) {
        const double factor = std::ldexp(1.0, exponent);
        for (int i = 0; i < 2 * count; ++i)
            values[i] *= factor;
    } else {
        for (int i = 0; i < 2 * count; ++i)
            values[i] = std::ldexp(values[i], exponent);
    }
}

// Scales count complex values so that the largest part lies in [0.5, 1);
// returns the power of two taken out (0 for all zeros or non-finite values).
int normalise(double *values, int count)
{
    double largest = 0;
    for (int i = 0; i < count; ++i)
        largest = std::max(largest, partMax(values + 2 * i));
    if (largest == 0 || !std::isfinite(largest))
        return 0;
    const int exponent = std::ilogb(largest) + 1;
    scaleByPowerOfTwo(values, count, -exponent);
    return exponent;
}

// A product of many pivots, kept as a mantissa and a power of two so that it
// neither overflows nor underflows on the way.
class RunningProduct {
public:
    void multiply(const double *z)
    {
        const double re = re_ * z[0] - im_ * z[1];
        const double im = re_ * z[1] + im_ * z[0];
        re_ = re;
        im_ = im;
        const double largest = std::max(std::fabs(re_), std::fabs(im_));
        if (largest != 0 && std::isfinite(largest)) {
            const int e = std::ilogb(largest);
            re_ = std::ldexp(re_, -e);
            im_ = std::ldexp(im_, -e);
            exponent_ += e;
        }
    }
    void negate() { negative_ = !negative_; }
    Complex value(int extraExponent) const
    {
        const double sign = negative_ ? -1.0 : 1.0;
        const int e = exponent_ + extraExponent;
        return {sign * std::ldexp(re_, e), sign * std::ldexp(im_, e)};
    }

private:
    double re_ = 1;
    double im_ = 0;
    int exponent_ = 0;
    bool negative_ = false;
};

struct Pivot {
    int row = -1;
    int col = -1;
    double modulus = 0;
};

class Elimination {
public:
    Elimination(double *a, double *b, int n) : a_(a), b_(b), n_(n), used_(n, 0), rowScale_(n, 0.0), colScale_(n, 0.0)
    {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double part = partMax(at(i, j));
                rowScale_[i] = std::max(rowScale_[i], part);
                colScale_[j] = std::max(colScale_[j], part);
            }
    }

    // Runs every step; false when the matrix is singular. Leaves the inverse
    // in a, the solution in b and the determinant in product().
    bool run()
    {
        std::vector<Pivot> pivots;
        pivots.reserve(n_);
        for (int step = 0; step < n_; ++step) {
            const Pivot pivot = findPivot();
            if (pivot.row < 0 || isNoise(pivot))
                return false;
            eliminate(pivot);
            pivots.push_back(pivot);
        }
        // Undo the column order the pivots gave the inverse.
        for (int step = n_ - 1; step >= 0; --step)
            if (pivots[step].row != pivots[step].col)
                swapColumns(pivots[step].row, pivots[step].col);
        return true;
    }

    const RunningProduct &product() const { return determinant_; }

private:
    double *at(int row, int col) { return a_ + 2 * (static_cast<long>(row) * n_ + col); }

    // The first entry of largest modulus, row by row, among unused rows and
    // columns. Squared moduli are compared; when they underflow the moduli
    // themselves are.
    Pivot findPivot()
    {
        Pivot best;
        double bestSquare = 0;
        for (int j = 0; j < n_; ++j) {
            if (used_[j])
                continue;
            const double *row = at(j, 0);
            for (int k = 0; k < n_; ++k) {
                if (used_[k])
                    continue;
                const double square = row[2 * k] * row[2 * k] + row[2 * k + 1] * row[2 * k + 1];
                if (square > bestSquare) {
                    bestSquare = square;
                    best = {j, k, 0};
                }
            }
        }
        if (bestSquare >= DBL_MIN) {
            best.modulus = std::sqrt(bestSquare);
            return best;
        }
        best = {};
        for (int j = 0; j < n_; ++j) {
            if (used_[j])
                continue;
            for (int k = 0; k < n_; ++k) {
                const double modulus = used_[k] ? 0 : std::hypot(at(j, k)[0], at(j, k)[1]);
                if (modulus > best.modulus)
                    best = {j, k, modulus};
            }
        }
        return best;
    }

    // A pivot no larger than the rounding noise that elimination leaves in
    // its row and column: what is left of the matrix is zero.
    bool isNoise(const Pivot &pivot) const
    {
        const double scale = std::min(rowScale_[pivot.row], colScale_[pivot.col]);
        return pivot.modulus <= 4.0 * n_ * DBL_EPSILON * scale;
    }

    void eliminate(const Pivot &pivot)
    {
        const int k = pivot.col;
        used_[k] = 1;
        if (pivot.row != k) {
            std::swap_ranges(at(pivot.row, 0), at(pivot.row, 0) + 2 * n_, at(k, 0));
            std::swap(b_[2 * pivot.row], b_[2 * k]);
            std::swap(b_[2 * pivot.row + 1], b_[2 * k + 1]);
            std::swap(rowScale_[pivot.row], rowScale_[k]);
            determinant_.negate();
        }
        double *pivotRow = at(k, 0);
        determinant_.multiply(pivotRow + 2 * k);

        // The pivot row divided by the pivot; the pivot's place takes 1/p.
        double ir = 0, ii = 0;
        reciprocal(pivotRow + 2 * k, ir, ii);
        pivotRow[2 * k] = 1;
        pivotRow[2 * k + 1] = 0;
        multiplyRow(pivotRow, n_, ir, ii);
        multiplyRow(b_ + 2 * k, 1, ir, ii);

        for (int l = 0; l < n_; ++l) {
            if (l == k)
                continue;
            double *row = at(l, 0);
            const double dr = row[2 * k], di = row[2 * k + 1];
            if (dr == 0 && di == 0)
                continue;
            row[2 * k] = 0;
            row[2 * k + 1] = 0;
            subtractMultiple(row, pivotRow, n_, dr, di);
            subtractMultiple(b_ + 2 * l, b_ + 2 * k, 1, dr, di);
        }
    }

    // 1/z, scaled by z's larger part (exact 1/x for a real z).
    static void reciprocal(const double *z, double &re, double &im)
    {
        if (std::fabs(z[0]) >= std::fabs(z[1])) {
            const double ratio = z[1] / z[0];
            const double denominator = z[0] + z[1] * ratio;
            re = 1 / denominator;
            im = -ratio / denominator;
        } else {
            const double ratio = z[0] / z[1];
            const double denominator = z[0] * ratio + z[1];
            re = ratio / denominator;
            im = -1 / denominator;
        }
    }

    static void multiplyRow(double *row, int count, double fr, double fi)
    {
        for (int c = 0; c < count; ++c) {
            const double xr = row[2 * c], xi = row[2 * c + 1];
            row[2 * c] = xr * fr - xi * fi;
            row[2 * c + 1] = xr * fi + xi * fr;
        }
    }

    // target -= factor * source, count complex values.
    static void subtractMultiple(double *__restrict target, const double *__restrict source, int count, double fr,
                                 double fi)
    {
        for (int c = 0; c < count; ++c) {
            const double xr = source[2 * c], xi = source[2 * c + 1];
            target[2 * c] -= xr * fr - xi * fi;
            target[2 * c + 1] -= xr * fi + xi * fr;
        }
    }

    void swapColumns(int c1, int c2)
    {
        for (int i = 0; i < n_; ++i) {
            std::swap(at(i, c1)[0], at(i, c2)[0]);
            std::swap(at(i, c1)[1], at(i, c2)[1]);
        }
    }

    double *a_;
    double *b_;
    int n_;
    std::vector<char> used_;
    std::vector<double> rowScale_;
    std::vector<double> colScale_;
    RunningProduct determinant_;
};

} // namespace

Outcome invertAndSolve(std::vector<Complex> &matrix, std::vector<Complex> &rhs, int n)
{
    // Complex numbers are laid out as pairs of doubles; the loops work on those.
    double *a = reinterpret_cast<double *>(matrix.data());
    double *b = reinterpret_cast<double *>(rhs.data());
    const int aExponent = normalise(a, n * n);
    const int bExponent = normalise(b, n);

    Elimination elimination(a, b, n);
    Outcome outcome;
    if (!elimination.run()) {
        outcome.singular = true;
        return outcome;
    }
    // A = 2^aExponent A', b = 2^bExponent b'.
    scaleByPowerOfTwo(a, n * n, -aExponent);
    scaleByPowerOfTwo(b, n, bExponent - aExponent);
    outcome.determinant = elimination.product().value(n * aExponent);
    return outcome;
}

} // namespace gaussjordan
