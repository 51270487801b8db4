/*
 * Implements the matrix operations over cells stored row-major in cells_, sized cellRows_ x
 * cellCols_, which can differ from Rows and Cols until InitMatrix or CreateCplxNr runs. Each
 * operation first checks that its operands hold the cells it will read. It reads each cell as the
 * value of its shown text, computes in std::complex<double> and hands the values to storeResults,
 * which re-initialises this matrix and writes each result rounded to MatPrecision. All operand
 * reads finish before storeResults, so an operand may be this matrix. MatrixSolution leaves the
 * elimination to gaussjordan::invertAndSolve and writes nothing when the matrix is singular.
 */
#include "matrix/ComplexMatrix.h"

#include "matrix/GaussJordan.h"
#include "matrix/MatrixState.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

#include <algorithm>

namespace {

using Cplx = std::complex<double>;

// Plain component formulas (no special infinity handling), as the number
// class multiplies.
Cplx times(Cplx a, Cplx b)
{
    // For example, (1 + 2j)(3 + 4j) gives (3 - 8) + (6 + 4)j = -5 + 10j.
    return {a.real() * b.real() - a.imag() * b.imag(), a.imag() * b.real() + a.real() * b.imag()};
}

Cplx fullValue(const ComplexNumber &z)
{
    // Takes the number's full-precision parts, not the value of its rounded text.
    return {z.Real(), z.Imaginary()};
}

} // namespace

// ---- cells -------------------------------------------------------------------

bool ComplexMatrix::hasCells(int rows, int cols) const
{
    // A count of zero needs no cells, so a 3x0 operation passes even on a matrix with none;
    // negative counts always fail.
    return rows >= 0 && cols >= 0 && (rows == 0 || cols == 0 || (rows <= cellRows_ && cols <= cellCols_));
}

void ComplexMatrix::requireCells(int rows, int cols) const
{
    if (!hasCells(rows, cols))
        vb::Raise(vb::errSubscript);
}

const ComplexNumber &ComplexMatrix::Cell(int row, int col) const
{
    // Bounds are the allocated cells, not Rows and Cols.
    if (row < 0 || col < 0 || row >= cellRows_ || col >= cellCols_)
        vb::Raise(vb::errSubscript);
    return cells_[static_cast<size_t>(row) * cellCols_ + col];
}

ComplexNumber &ComplexMatrix::cell(int row, int col)
{
    // Reuses Cell's bounds check for write access.
    return const_cast<ComplexNumber &>(Cell(row, col));
}

Cplx ComplexMatrix::shown(int row, int col) const
{
    // A cell whose text fails to parse reads as 0 here.
    return Cell(row, col).shownValue();
}

ComplexNumber ComplexMatrix::CellVal(int row, int col) const
{
    return Cell(row, col).reparsed();
}

void ComplexMatrix::setCellVal(int row, int col, const ComplexNumber &value)
{
    // Only the value's text is stored, and the cell reads its value back from that text, so any
    // precision beyond the text is dropped.
    cell(row, col).setExpression(value.Expression());
}

ComplexNumber ComplexMatrix::Determinant() const
{
    return hasDet_ ? det_.reparsed() : ComplexNumber();
}

void ComplexMatrix::setDeterminant(const ComplexNumber &value)
{
    // The first determinant starts from a fresh number, so nothing from an earlier det_ carries
    // over.
    if (!hasDet_)
        det_ = ComplexNumber();
    hasDet_ = true;
    det_.setExpression(value.Expression());
}

// ---- size and life cycle -----------------------------------------------------

void ComplexMatrix::setRowCol(const QString &text)
{
    rowColText_ = text;
    parseRowCol();
}

// Rows are the digits before the first other character, columns all digits
// after it: "2x3", "2 x 3" and "2,3" are 2 by 3, "2x3x4" is 2 by 34.
void ComplexMatrix::parseRowCol()
{
    // An empty text leaves the counts as they were and sets error 0 with a prompt.
    if (rowColText_.isEmpty()) {
        error_ = 0;
        errorDescription_ = QStringLiteral(" - Enter: Rows x Cols (e.g. 2x3).");
        return;
    }
    constexpr int kLargest = 32767; // a longer number counts as too large
    int buffer = 0;
    bool rowsPending = true;
    for (const QChar c : rowColText_) {
        if (c >= u'0' && c <= u'9') {
            // Saturates instead of overflowing: "99999x2" gives 32767 rows, which then fails the
            // MaxOrder check.
            buffer = std::min(buffer * 10 + (c.unicode() - u'0'), kLargest);
        } else if (rowsPending) {
            // Text with no separator never reaches here, so rows_ keeps its old value and every
            // digit goes to cols_; "x3" gives 0 rows and the size error.
            rows_ = static_cast<std::int16_t>(buffer);
            buffer = 0;
            rowsPending = false;
        }
    }
    cols_ = static_cast<std::int16_t>(buffer);
    if (rows_ < 1 || cols_ < 1) {
        error_ = errSize;
        errorDescription_ = QStringLiteral(" must have at least 1 row and 1 column.");
    } else if (rows_ > MaxOrder || cols_ > MaxOrder) {
        error_ = errSize;
        errorDescription_ = QStringLiteral(" maximum size is 50x50.");
    }
}

void ComplexMatrix::CreateCplxNr()
{
    cells_.clear();
    cellRows_ = cellCols_ = 0;
    // A size outside 1..50 leaves the matrix with no cells at all.
    if (rows_ < 1 || cols_ < 1 || rows_ > MaxOrder || cols_ > MaxOrder)
        return;
    cellRows_ = rows_;
    cellCols_ = cols_;
    cells_.resize(static_cast<size_t>(cellRows_) * cellCols_);
}

void ComplexMatrix::KillCplxNr()
{
    cells_.clear();
    cellRows_ = cellCols_ = 0;
}

ComplexMatrix ComplexMatrix::Empty(const QString &name, int rows, int cols)
{
    ComplexMatrix m;
    m.setName(name);
    m.setRows(static_cast<std::int16_t>(rows));
    m.setCols(static_cast<std::int16_t>(cols));
    m.InitMatrix();
    return m;
}

void ComplexMatrix::InitMatrix()
{
    complex_ = true;
    square_ = rows_ == cols_;
    CreateCplxNr();
    det_ = ComplexNumber();
    // The text "1 + j0" parses to the value 1.
    det_.setExpression(QStringLiteral("1 + j0"));
    hasDet_ = true;
}

void ComplexMatrix::ClearMatrix()
{
    KillCplxNr();
    rowColText_.clear();
    cols_ = rows_ = 0;
    name_.clear();
    square_ = complex_ = solution_ = inverse_ = false;
    error_ = 0;
    errorDescription_.clear();
    det_ = ComplexNumber();
    hasDet_ = false;
}

// ---- operations --------------------------------------------------------------

void ComplexMatrix::storeResults(int rows, int cols, const std::vector<Result> &results)
{
    rows_ = static_cast<std::int16_t>(rows);
    cols_ = static_cast<std::int16_t>(cols);
    // InitMatrix discards the old cells, which is why callers gather every result before this
    // call; cells missing from results stay empty.
    InitMatrix();
    for (const Result &r : results) {
        ComplexNumber &target = cell(r.row, r.col);
        target.assign(r.value.real(), r.value.imag());
        // Rounding and text writing are deferred until the text or shown value is asked for.
        target.FormatExpression(modMSGridRoutines::MatPrecision);
    }
}

template <typename F>
void ComplexMatrix::mapCells(const ComplexMatrix &m, F f)
{
    const int rows = m.Rows(), cols = m.Cols();
    m.requireCells(rows, cols);
    std::vector<Result> results;
    results.reserve(static_cast<size_t>(std::max(rows, 0)) * std::max(cols, 0));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            results.push_back({i, j, f(m.shown(i, j))});
    storeResults(rows, cols, results);
}

template <typename F>
void ComplexMatrix::combineCells(const ComplexMatrix &ma, const ComplexMatrix &mb, F f)
{
    const int rows = ma.Rows(), cols = ma.Cols();
    ma.requireCells(rows, cols);
    // mb only has to hold ma's size; any extra rows or columns of mb are ignored.
    mb.requireCells(rows, cols);
    std::vector<Result> results;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            results.push_back({i, j, f(ma.shown(i, j), mb.shown(i, j))});
    storeResults(rows, cols, results);
}

void ComplexMatrix::AddMatrix(const ComplexMatrix &ma, const ComplexMatrix &mb)
{
    combineCells(ma, mb, [](Cplx a, Cplx b) { return a + b; });
}

void ComplexMatrix::SubtractMatrix(const ComplexMatrix &ma, const ComplexMatrix &mb)
{
    combineCells(ma, mb, [](Cplx a, Cplx b) { return a - b; });
}

// Each entry sums the products of the displayed operand values in full
// precision, in ascending k, and is rounded once.
void ComplexMatrix::MultiplyMatrix(const ComplexMatrix &ma, const ComplexMatrix &mb)
{
    const int rows = ma.Rows(), inner = ma.Cols(), cols = mb.Cols();
    ma.requireCells(rows, inner);
    // mb needs at least inner x cols cells, with inner taken from ma's column count.
    mb.requireCells(inner, cols);
    // Copying the shown values first reads every operand before storeResults wipes them (ma or mb
    // may be this) and parses each cell only once.
    std::vector<Cplx> left, right;
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < inner; ++k)
            left.push_back(ma.shown(i, k));
    for (int k = 0; k < inner; ++k)
        for (int j = 0; j < cols; ++j)
            right.push_back(mb.shown(k, j));
    std::vector<Result> results;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            // For example, a 1x2 [1, 2] times a 2x1 [3, 4] sums 1*3 and then 2*4, giving 11.
            Cplx sum = 0;
            for (int k = 0; k < inner; ++k)
                sum += times(left[static_cast<size_t>(i) * inner + k], right[static_cast<size_t>(k) * cols + j]);
            results.push_back({i, j, sum});
        }
    storeResults(rows, cols, results);
}

void ComplexMatrix::MultiplyScalar(const ComplexMatrix &m, const ComplexNumber &r)
{
    // The factor uses r's full value, while the cells use their shown values.
    const Cplx factor = fullValue(r);
    mapCells(m, [factor](Cplx x) { return times(x, factor); });
}

// Each quotient as ComplexNumber::Divide gives it (a zero divisor leaves it
// undefined).
void ComplexMatrix::DivideScalar(const ComplexMatrix &m, const ComplexNumber &r)
{
    // Each cell goes through ComplexNumber::Divide, so a zero r makes every quotient NaN; the
    // quotient's error code is not looked at.
    mapCells(m, [&r](Cplx x) {
        ComplexNumber dividend;
        dividend.assign(x.real(), x.imag());
        ComplexNumber quotient;
        quotient.Divide(dividend, r);
        return fullValue(quotient);
    });
}

template <typename F>
void ComplexMatrix::computeLine(const ComplexMatrix &m, Line line, int index, F valueAt)
{
    const int rows = m.Rows(), cols = m.Cols();
    // An out-of-range index is caught when valueAt reads through Cell, which raises before
    // storeResults changes anything.
    m.requireCells(rows, cols);
    std::vector<Result> results;
    // A row walks the columns and a column walks the rows: MultiplyRow on a 3x4 matrix with row 1
    // fills cells (1, 0) to (1, 3).
    const int count = line == Line::Row ? cols : rows;
    for (int t = 0; t < count; ++t) {
        const int i = line == Line::Row ? index : t;
        const int j = line == Line::Row ? t : index;
        results.push_back({i, j, valueAt(i, j)});
    }
    storeResults(rows, cols, results);
}

void ComplexMatrix::MultiplyRow(const ComplexMatrix &m, const ComplexNumber &r, int row)
{
    const Cplx factor = fullValue(r);
    computeLine(m, Line::Row, row, [&](int i, int j) { return times(m.shown(i, j), factor); });
}

void ComplexMatrix::MultiplyCol(const ComplexMatrix &m, const ComplexNumber &r, int col)
{
    const Cplx factor = fullValue(r);
    computeLine(m, Line::Column, col, [&](int i, int j) { return times(m.shown(i, j), factor); });
}

void ComplexMatrix::AddRed(const ComplexMatrix &m, int row1, int row2)
{
    // Row row1 becomes row1 plus row2; for example, with row1 = 0 and row2 = 2, cell (0, j) gets
    // m(0, j) + m(2, j).
    computeLine(m, Line::Row, row1, [&](int, int j) { return m.shown(row1, j) + m.shown(row2, j); });
}

void ComplexMatrix::AddKol(const ComplexMatrix &m, int col1, int col2)
{
    computeLine(m, Line::Column, col1, [&](int i, int) { return m.shown(i, col1) + m.shown(i, col2); });
}

// ---- inverse, determinant and solution ------------------------------------

void ComplexMatrix::MatrixSolution(const ComplexMatrix &mc, const ComplexMatrix &mf, ComplexMatrix &ms)
{
    const int n = mc.Rows();
    // An empty coefficient matrix cannot be solved and raises here.
    if (n < 1)
        vb::Raise(vb::errSubscript);
    mc.requireCells(n, n);
    mf.requireCells(n, 1);
    ms.requireCells(n, 1);
    // Unlike the other operations this one does not re-initialise: this matrix and ms must already
    // hold their cells.
    requireCells(n, n);

    std::vector<Cplx> a(static_cast<size_t>(n) * n);
    std::vector<Cplx> b(n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            a[static_cast<size_t>(i) * n + j] = mc.shown(i, j);
        b[i] = mf.shown(i, 0);
    }

    // Afterwards a is read as the inverse and b as the solution vector.
    const gaussjordan::Outcome outcome = gaussjordan::invertAndSolve(a, b, n);
    if (outcome.singular) {
        vb::MsgBox(mc.Name() + QStringLiteral(" is singular and cannot be inverted."), vb::vbExclamation,
                   QStringLiteral("Error"));
        // The early return leaves this matrix, ms and det_ as they were.
        modMSGridRoutines::MatrixSingular = true;
        return;
    }

    const int precision = modMSGridRoutines::MatPrecision;
    auto store = [precision](ComplexNumber &target, Cplx value) {
        target.assign(value.real(), value.imag());
        target.FormatExpression(precision);
    };
    for (int i = 0; i < n; ++i)
        store(ms.cell(i, 0), b[i]);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            store(cell(i, j), a[static_cast<size_t>(i) * n + j]);
    // det_ gets the rounded text like the other results; hasDet_ is left as it was.
    store(det_, outcome.determinant);
}
