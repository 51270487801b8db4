#pragma once
// Arithmetic and texts of the matrix calculator's tools, without a window:
// cell values read from grid texts, results written back as cell texts,
// identity, trace and characteristic-equation texts.

#include "matrix/CellGrid.h"

#include <QString>
#include <complex>
#include <optional>
#include <vector>

namespace MatrixTools {

using Cplx = std::complex<double>;

// The product by the component formulas, as the calculator multiplies.
Cplx Times(Cplx a, Cplx b);

// The cell text of a value rounded to the decimals, as result cells show it
// ("3+j4", "0.333", "-j2" is written "0-j2").
QString CellText(Cplx value, int decimals);

// Reads every cell of the grid, row by row. An empty cell reads 0 when
// emptyIsZero, else it is reported ("All cells must contain an entry."); a
// text that is not a complex number is reported with its row and column.
// False after a report.
bool ReadCells(const CellGrid &grid, const QString &matrixName, std::vector<Cplx> &cells,
               bool emptyIsZero = false);

// Writes the values (row by row, the grid's size) as result texts. False,
// and nothing written, when a value is not finite.
bool StoreCells(CellGrid &grid, const std::vector<Cplx> &cells, int decimals);

// Makes the grid square (the larger count cut to the smaller) and an
// identity matrix.
void SetIdentity(CellGrid &grid);

// The sum of the diagonal cells of a square grid (empty cells count 0);
// nothing after a reported cell.
std::optional<Cplx> GridTrace(const CellGrid &grid, const QString &matrixName);

// "5 - j2", "7": the real part, and the imaginary part when it is not 0.
QString TraceText(Cplx trace);

// "-" below 0, "+" above, "" for 0.
QString SignText(double value);

// The characteristic equation det(X I - M) = 0 of a 2 x 2 or 3 x 3 matrix
// (cells row by row) with its determinant, written highest power first:
// "X^2 - 5*X -2 = 0", "X^3 - 6*X^2 + 11*X - 6 = 0". Each coefficient is
// rounded to the decimals (1..15; anything else means 15), as the
// determinant box shows the determinant.
QString CharEquation2(const std::vector<Cplx> &cells, Cplx det, int decimals);
QString CharEquation3(const std::vector<Cplx> &cells, Cplx det, int decimals);

} // namespace MatrixTools
