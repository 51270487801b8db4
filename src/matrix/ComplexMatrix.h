#pragma once
// A complex matrix of the matrix calculator: a name, a size given as a text
// such as "3x4", a few descriptive flags, a determinant and the cells, each a
// ComplexNumber.
//
// Values move between matrices as texts: an operation reads its operands'
// cells as the values of their texts (what the user sees) and gives every
// result cell a text rounded to modMSGridRoutines::MatPrecision decimals,
// while the result cell itself keeps the full-precision value
// (Cell(i, j).Real(), .Imaginary()) for callers that need it.
//
// Operations fill the matrix they are called on and re-initialise it first;
// they read all operands before, so an operand may be the result matrix
// itself. Row and column numbers are 0-based. A cell outside the cells
// raises vb::RuntimeError (subscript out of range) before anything changes.

#include "matrix/ComplexNumber.h"

#include <QString>
#include <complex>
#include <cstdint>
#include <vector>

class ComplexMatrix {
public:
    // The largest number of rows and of columns.
    static constexpr int MaxOrder = 50;
    // Error of a size text.
    static constexpr std::int16_t errSize = 14;

    QString Name() const { return name_; }
    void setName(const QString &name) { name_ = name; }

    // A new number whose Expression is the cell's text: the displayed value
    // with the blank-free text (an empty, never computed cell reads 0).
    ComplexNumber CellVal(int row, int col) const;
    // The cell takes the value's text and reads it.
    void setCellVal(int row, int col, const ComplexNumber &value);

    float Scalar() const { return scalar_; }
    void setScalar(float value) { scalar_ = value; }
    // The setters store only; InitMatrix sizes the cells.
    std::int16_t Rows() const { return rows_; }
    void setRows(std::int16_t rows) { rows_ = rows; }
    std::int16_t Cols() const { return cols_; }
    void setCols(std::int16_t cols) { cols_ = cols; }
    // The size text; setting it reads rows and columns from it (see
    // ErrorDescription for what was wrong with it).
    QString RowCol() const { return rowColText_; }
    void setRowCol(const QString &text);
    bool Square() const { return square_; }
    bool Complex() const { return complex_; }
    void setComplex(bool value) { complex_ = value; }
    bool Solution() const { return solution_; }
    void setSolution(bool value) { solution_ = value; }
    bool Forcing() const { return forcing_; }
    void setForcing(bool value) { forcing_ = value; }
    bool Inverse() const { return inverse_; }
    void setInverse(bool value) { inverse_ = value; }
    // A new number parsed from the determinant's text (an empty number before
    // InitMatrix).
    ComplexNumber Determinant() const;
    void setDeterminant(const ComplexNumber &value);
    std::int16_t Error() const { return error_; }
    // Written to follow the matrix name: " maximum size is 50x50.".
    QString ErrorDescription() const { return errorDescription_; }

    // this := ma + mb, ma - mb, ma * mb cell by cell / as a matrix product.
    void AddMatrix(const ComplexMatrix &ma, const ComplexMatrix &mb);
    void SubtractMatrix(const ComplexMatrix &ma, const ComplexMatrix &mb);
    void MultiplyMatrix(const ComplexMatrix &ma, const ComplexMatrix &mb);
    // this := r * m, m / r (r with its full precision).
    void MultiplyScalar(const ComplexMatrix &m, const ComplexNumber &r);
    void DivideScalar(const ComplexMatrix &m, const ComplexNumber &r);
    // this := m with only the one row or column computed (times r, or plus
    // another row or column); every other cell is empty.
    void MultiplyRow(const ComplexMatrix &m, const ComplexNumber &r, int row);
    void MultiplyCol(const ComplexMatrix &m, const ComplexNumber &r, int col);
    void AddRed(const ComplexMatrix &m, int row1, int row2);
    void AddKol(const ComplexMatrix &m, int col1, int col2);

    // Inverts mc into this matrix, its determinant into this matrix's
    // Determinant, and solves mc * x = column 0 of mf into column 0 of ms.
    // This matrix must be initialised to n x n and ms to at least n x 1.
    // A singular mc shows "<name> is singular and cannot be inverted.", sets
    // modMSGridRoutines::MatrixSingular and changes no result.
    void MatrixSolution(const ComplexMatrix &mc, const ComplexMatrix &mf, ComplexMatrix &ms);

    // Back to the empty state (Forcing and Scalar stay).
    void ClearMatrix();
    // Rows x Cols new empty cells (none when a count lies outside 1..50).
    void CreateCplxNr();
    void KillCplxNr();
    // Complex, Square, new empty cells and a determinant of 1.
    void InitMatrix();
    // A matrix of that name and size, initialised, with empty cells.
    static ComplexMatrix Empty(const QString &name, int rows, int cols);

    // The cell itself: its text as shown and its full-precision value.
    const ComplexNumber &Cell(int row, int col) const;
    // The determinant itself, with its full-precision value.
    const ComplexNumber &Det() const { return det_; }

private:
    struct Result {
        int row;
        int col;
        std::complex<double> value;
    };

    void parseRowCol();
    bool hasCells(int rows, int cols) const;
    void requireCells(int rows, int cols) const;
    ComplexNumber &cell(int row, int col);
    std::complex<double> shown(int row, int col) const;
    // Re-initialises this matrix to rows x cols and stores the results.
    void storeResults(int rows, int cols, const std::vector<Result> &results);
    // this := f(m(i, j)) for every cell of m.
    template <typename F>
    void mapCells(const ComplexMatrix &m, F f);
    // this := ma(i, j) op mb(i, j).
    template <typename F>
    void combineCells(const ComplexMatrix &ma, const ComplexMatrix &mb, F f);
    // this := m's size with only one row or column computed, cell (i, j) as
    // valueAt(i, j); the other cells stay empty.
    enum class Line { Row, Column };
    template <typename F>
    void computeLine(const ComplexMatrix &m, Line line, int index, F valueAt);

    QString name_;
    std::int16_t rows_ = 0;
    std::int16_t cols_ = 0;
    QString rowColText_;
    bool square_ = false;
    bool complex_ = false;
    bool solution_ = false;
    bool forcing_ = false;
    bool inverse_ = false;
    bool hasDet_ = false;
    ComplexNumber det_;
    int cellRows_ = 0;
    int cellCols_ = 0;
    std::vector<ComplexNumber> cells_;
    std::int16_t error_ = 0;
    QString errorDescription_;
    float scalar_ = 0;
};
