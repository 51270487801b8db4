#pragma once
// Shared routines of the matrix calculator's grids: moving matrices into and
// out of grids, the operand checks and their messages, the text-only grid
// routines (transpose, row and column exchange), and the matrix files
// ("*.mcf").
//
// A matrix file holds one grid as text, one byte a character, lines ended by
// CR LF: the first line has the row and column counts as numbers printed into
// 14-character print zones (" 3             4 "), then one line a cell text,
// row by row. Reading takes CR LF, CR or LF as a line end.

#include "matrix/CellGrid.h"
#include "matrix/MatrixState.h"

#include <QByteArray>
#include <QString>

class ComplexMatrix;
class ComplexNumber;

namespace modMSGridRoutines {

// ---- operand checks and messages ----------------------------------------------

// What an operand check found: code 0 when it passed.
struct MatrixError {
    int code = 0;
    QString subject;
    QString text;
};

// Shows the message of an error code in a box titled "Error" without an
// icon: codes 1 and 14 show the subject followed by the text, codes 5 to 7
// and 10 to 13 their fixed messages about the subject; other codes show
// nothing.
void ShowMatrixError(int code, const QString &subject, const QString &text);
inline void ShowMatrixError(const MatrixError &error)
{
    ShowMatrixError(error.code, error.subject, error.text);
}

// Checks two operands against operation 1 to 7: both at most 50 by 50, then
// the shapes the operation needs. The first failure is returned.
MatrixError ValidateOperands(const ComplexMatrix &ma, const ComplexMatrix &mb, int operation);

// ---- matrices and grids ----------------------------------------------------------

// Writes every cell's blank-free text into the grid, which must hold the
// matrix's rows and columns (SizeGridToMatrix first).
void MatrixToGrid(const ComplexMatrix &m, CellGrid &grid);

// The longest cell text taken. The longest text the program writes into a
// cell is a complex value at 15 decimals with both parts in exponent form,
// "-1.23456789012346E+307-j1.23456789012346E+307" (45 characters); the
// bound leaves room for typed blanks and leading zeros, and keeps a cell of
// megabytes from reaching the parser, the grids and the message boxes.
constexpr int MaxCellTextLength = 256;

// Reads a cell text as the calculations read it. False for a text longer
// than MaxCellTextLength, one that is not a complex number, and one whose
// value is undefined or infinite ("1.#IND", "1.#INF").
bool ReadCellValue(const QString &text, ComplexNumber &value);

// Reads the grid's cells into the matrix's own size, row by row. An empty
// cell ("All cells must contain an entry.") or a cell that is not a complex
// number (named by its row and column) is reported and stops the reading
// with 1; a grid smaller than the matrix is reported ("Invalid Matrix
// order.") and gives 2; a complete reading gives 0.
int GridToMatrix(const CellGrid &grid, ComplexMatrix &m);

// Reports a cell text that is not a complex number, by its row and column
// (0-based, shown from 1), in a box titled after the matrix. A long text is
// shown by its beginning.
void ReportInvalidEntry(const QString &matrixName, const QString &text, int row, int col);
// Reports an empty cell ("All cells must contain an entry.").
void ReportEmptyEntry(const QString &matrixName);

// Gives the grid the matrix's rows and columns (a result matrix also when
// it has none).
void SizeGridToMatrix(const ComplexMatrix &m, CellGrid &grid);

// True when every cell, and the determinant when asked, holds a finite value.
bool HasFiniteValues(const ComplexMatrix &m, bool withDeterminant = false);

// ---- text-only grid routines --------------------------------------------------------

// The transpose of the grid: cell (i, j) of the result is cell (j, i).
CellGrid TransposeGrid(const CellGrid &grid);
// The grid with two rows (columns) exchanged; a row or column outside the
// grid counts as empty.
CellGrid SwapGridRows(const CellGrid &grid, int r1, int r2);
CellGrid SwapGridColumns(const CellGrid &grid, int c1, int c2);
// Empties every cell; the size stays.
void ClearGridCells(CellGrid &grid);
// A text that is one real number (blanks around it, a sign, digits with one
// point, an exponent); false for "" and for complex texts such as "3+j1".
bool IsNumber(const QString &text);

// ---- matrix files ----------------------------------------------------------------

// The largest matrix file read; a full 50 by 50 grid of number texts takes
// far less.
constexpr qint64 MaxGridFileSize = 4 * 1024 * 1024;

// The matrix file of the grid.
QByteArray GridFileBytes(const CellGrid &grid);

// A cell line too long for a cell (longer than MaxCellTextLength): where it
// is and how it begins.
struct LongCell {
    int row = -1;
    int col = -1;
    QString start;
};

// Reads matrix-file bytes into the grid: it becomes 1 by 1 and empty, then
// takes each count as soon as it is read and each cell line in turn. Stops
// quietly at a count that is not a whole number from 1 to 50, at a cell line
// longer than MaxCellTextLength (described in longCell when given) and at the
// end of the bytes, keeping what it has set so far; lines after the last cell
// are ignored. True when every cell was read.
bool ReadGridBytes(const QByteArray &bytes, CellGrid &grid, LongCell *longCell = nullptr);

// Writes the grid as a matrix file. The file is replaced only by a complete
// new one: when it cannot be written (or is read-only or not a regular file)
// an existing file stays as it was and vb::RuntimeError is raised (path/file
// access error) with a description naming the file and the reason.
void WriteGridFile(const QString &fileName, const CellGrid &grid);
// The same for any bytes (the HTML reports).
void WriteBytesFile(const QString &fileName, const QByteArray &bytes);

// Reads a matrix file into the grid as ReadGridBytes does. A missing file,
// one that is not a regular file or one larger than MaxGridFileSize leaves
// the grid 1 by 1 and empty. True when every cell was read.
bool ReadGridFile(const QString &fileName, CellGrid &grid, LongCell *longCell = nullptr);

// Reads a matrix file for the window's open commands: only a regular file
// of at most MaxGridFileSize that holds a complete matrix file is taken.
// Otherwise the grid is left as it was and reason says what was wrong; a
// cell too long to be a number is described in longCell as well.
bool ReadCompleteGridFile(const QString &fileName, CellGrid &grid, QString &reason, LongCell *longCell = nullptr);

} // namespace modMSGridRoutines
