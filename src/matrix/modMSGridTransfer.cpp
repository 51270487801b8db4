/*
 * Moves values between ComplexMatrix and CellGrid, checks operands and reports errors in message
 * boxes. It also holds the grid routines that work on cell texts alone, and the open-file check.
 * GridToMatrix parses each cell with ReadCellValue and reports the first bad cell through
 * ReportEmptyEntry or ReportInvalidEntry. ValidateOperands returns a MatrixError that
 * ShowMatrixError turns into a box. ReadCompleteGridFile guards ReadGridFile so that a failed open
 * leaves the caller's grid untouched.
 */
#include "matrix/ComplexMatrix.h"
#include "matrix/modMSGridRoutines.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

#include <QFileInfo>
#include <cmath>

namespace modMSGridRoutines {

void ShowMatrixError(int code, const QString &subject, const QString &text)
{
    QString message;
    // The text is shown only for codes 1 and 14; the other codes build a fixed sentence around the
    // subject. For example, code 5 with subject "X and Y" shows "X and Y must be the same order to
    // perform addition."
    switch (code) {
    case 1:
    case 14:
        message = subject + text;
        break;
    case 5:
        message = subject + QStringLiteral(" must be the same order to perform addition.");
        break;
    case 6:
        message = subject + QStringLiteral(" must be the same order to perform subtraction.");
        break;
    case 7:
        message = QStringLiteral("In order to multiply ") + subject
                  + QStringLiteral(" the number of columns in the first matrix ")
                  + QStringLiteral("must equal the number of rows in the second matrix.");
        break;
    case 10:
        message = subject + QStringLiteral(" must be square to compute the inverse and determinant.");
        break;
    case 11:
        message = subject + QStringLiteral(" must be square compute the solution set.");
        break;
    case 12:
        message = QStringLiteral("The number of rows in ") + subject
                  + QStringLiteral(" must equal the number of rows in the solution set.");
        break;
    case 13:
        message = QStringLiteral("The ") + subject + QStringLiteral(" must be a valid complex number.");
        break;
    default:
        // Unknown codes, including 0, show no box.
        return;
    }
    vb::MsgBox(message, vb::vbOKOnly, QStringLiteral("Error"));
}

MatrixError ValidateOperands(const ComplexMatrix &ma, const ComplexMatrix &mb, int operation)
{
    // Size comes first for both operands, so an oversize matrix is reported before any shape
    // problem.
    const QString tooLarge = QStringLiteral(" maximum size is 50x50.");
    if (ma.Rows() > ComplexMatrix::MaxOrder || ma.Cols() > ComplexMatrix::MaxOrder)
        return {14, ma.Name(), tooLarge};
    if (mb.Rows() > ComplexMatrix::MaxOrder || mb.Cols() > ComplexMatrix::MaxOrder)
        return {14, mb.Name(), tooLarge};
    const QString both = ma.Name() + QStringLiteral(" and ") + mb.Name();
    const bool sameSize = ma.Rows() == mb.Rows() && ma.Cols() == mb.Cols();
    // Operations 4 and 5 have no shape rule here; they pass after the size check.
    switch (operation) {
    case 1:
        if (!sameSize)
            return {5, both, QStringLiteral(" must be the same size.")};
        break;
    case 2:
        if (!sameSize)
            return {6, both, QStringLiteral(" must be the same size.")};
        break;
    case 3:
        if (ma.Cols() != mb.Rows())
            return {7, both, QStringLiteral("[A] must have the same number of columns as [B] has rows.")};
        break;
    case 6:
        if (!ma.Square())
            return {10, ma.Name(), QStringLiteral(" must be a square matrix.")};
        break;
    case 7:
        if (!ma.Square())
            return {11, ma.Name(), QStringLiteral(" must be a square matrix.")};
        // [B] must be a single column with [A]'s row count. For example, a 3x3 [A] with a 3x2 [B]
        // gives code 12.
        if (mb.Rows() != ma.Rows() || mb.Cols() >= 2)
            return {12, both,
                    QStringLiteral(" [A] and [B] must have the same number of rows, and number of matrix [B] "
                                   "columns is 1.")};
        break;
    default:
        break;
    }
    return {};
}

// Never resizes the grid, so a smaller grid must be sized by SizeGridToMatrix beforehand.
void MatrixToGrid(const ComplexMatrix &m, CellGrid &grid)
{
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Cols(); ++j)
            grid.setTextMatrix(i, j, m.CellVal(i, j).Expression());
}

void ReportInvalidEntry(const QString &matrixName, const QString &text, int row, int col)
{
    // A text too long for a number is named by its beginning.
    constexpr int kShownLength = 40;
    // Only texts over 256 characters are cut to 40 characters plus "..."; a 100-character text is
    // shown in full.
    const QString shown = text.size() > MaxCellTextLength ? text.left(kShownLength) + QStringLiteral("...") : text;
    vb::MsgBox(QStringLiteral("The entry \"%1\" in row %2, column %3 is not a valid complex number.")
                   .arg(shown)
                   .arg(row + 1)
                   .arg(col + 1),
               vb::vbExclamation, QStringLiteral("Invalid Entry in Matrix ") + matrixName);
}

void ReportEmptyEntry(const QString &matrixName)
{
    vb::MsgBox(QStringLiteral("All cells must contain an entry."), vb::vbExclamation,
               QStringLiteral("Invalid Entry in Matrix ") + matrixName);
}

bool ReadCellValue(const QString &text, ComplexNumber &value)
{
    // Checked before parsing, so an over-long text never reaches the parser.
    if (text.size() > MaxCellTextLength)
        return false;
    value.setExpression(text);
    // A parse that succeeds but yields an infinite or undefined part still counts as invalid.
    return value.Error() == 0 && std::isfinite(value.Real()) && std::isfinite(value.Imaginary());
}

int GridToMatrix(const CellGrid &grid, ComplexMatrix &m)
{
    // Extra grid rows or columns are ignored; only a grid too small is refused.
    if (grid.Rows() < m.Rows() || grid.Cols() < m.Cols()) {
        vb::MsgBox(QStringLiteral("Invalid Matrix order."), vb::vbExclamation, QStringLiteral("Error"));
        return 2;
    }
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Cols(); ++j) {
            const QString text = grid.TextMatrix(i, j);
            // Empty cells get their own message before any parse.
            if (text.isEmpty()) {
                ReportEmptyEntry(m.Name());
                return 1;
            }
            ComplexNumber t;
            if (!ReadCellValue(text, t)) {
                ReportInvalidEntry(m.Name(), text, i, j);
                // Cells read before the bad one have already been stored in m.
                return 1;
            }
            m.setCellVal(i, j, t);
        }
    return 0;
}

void SizeGridToMatrix(const ComplexMatrix &m, CellGrid &grid)
{
    // A matrix with no rows or columns leaves the grid as it is, unless it is a solution matrix.
    if (!(m.Solution() || (m.Rows() >= 1 && m.Cols() >= 1)))
        return;
    grid.setRows(std::max<int>(m.Rows(), 0));
    grid.setCols(std::max<int>(m.Cols(), 0));
    // The current cell is moved to the corner only when the grid has at least one cell.
    if (grid.Rows() > 0 && grid.Cols() > 0) {
        grid.setRow(0);
        grid.setCol(0);
    }
}

bool HasFiniteValues(const ComplexMatrix &m, bool withDeterminant)
{
    auto finite = [](const ComplexNumber &z) { return std::isfinite(z.Real()) && std::isfinite(z.Imaginary()); };
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Cols(); ++j)
            if (!finite(m.Cell(i, j)))
                return false;
    // The determinant is evaluated only when withDeterminant is set.
    return !withDeterminant || finite(m.Det());
}

// ---- text-only grid routines -------------------------------------------------------

CellGrid TransposeGrid(const CellGrid &grid)
{
    // The counts are swapped, so a 2x3 grid gives 3x2, and cell (0, 2) lands at (2, 0).
    CellGrid target;
    target.setRows(grid.Cols());
    target.setCols(grid.Rows());
    for (int i = 0; i < grid.Rows(); ++i)
        for (int j = 0; j < grid.Cols(); ++j)
            target.setTextMatrix(j, i, grid.TextMatrix(i, j));
    return target;
}

namespace {

QString textOrEmpty(const CellGrid &grid, int row, int col)
{
    return row >= 0 && col >= 0 && row < grid.Rows() && col < grid.Cols() ? grid.TextMatrix(row, col) : QString();
}

} // namespace

CellGrid SwapGridRows(const CellGrid &grid, int r1, int r2)
{
    // Both texts are read from the unchanged source before writing into the copy, so no cell is
    // overwritten before it is read. With r1 = 0 and r2 = 9 on a 3-row grid, row 0 becomes empty
    // and nothing is written for row 9.
    CellGrid target = grid;
    for (int j = 0; j < grid.Cols(); ++j) {
        const QString first = textOrEmpty(grid, r1, j);
        const QString second = textOrEmpty(grid, r2, j);
        if (r2 >= 0 && r2 < grid.Rows())
            target.setTextMatrix(r2, j, first);
        if (r1 >= 0 && r1 < grid.Rows())
            target.setTextMatrix(r1, j, second);
    }
    return target;
}

CellGrid SwapGridColumns(const CellGrid &grid, int c1, int c2)
{
    CellGrid target = grid;
    for (int i = 0; i < grid.Rows(); ++i) {
        const QString first = textOrEmpty(grid, i, c1);
        const QString second = textOrEmpty(grid, i, c2);
        if (c2 >= 0 && c2 < grid.Cols())
            target.setTextMatrix(i, c2, first);
        if (c1 >= 0 && c1 < grid.Cols())
            target.setTextMatrix(i, c1, second);
    }
    return target;
}

void ClearGridCells(CellGrid &grid)
{
    grid.Clear();
}

bool IsNumber(const QString &text)
{
    const QString s = text.trimmed();
    if (s.isEmpty() || s.startsWith(u'&'))
        return false; // no radix prefixes here
    return vb::IsNumeric(s);
}

// ---- matrix files ------------------------------------------------------------------------

bool ReadCompleteGridFile(const QString &fileName, CellGrid &grid, QString &reason, LongCell *longCell)
{
    const QFileInfo info(fileName);
    // The checks run from existence to size, so the reason names the first problem found.
    if (fileName.isEmpty() || !info.exists()) {
        reason = QStringLiteral("the file does not exist");
        return false;
    }
    if (!info.isFile()) {
        reason = QStringLiteral("it is not a regular file");
        return false;
    }
    if (!info.isReadable()) {
        reason = QStringLiteral("the file cannot be read");
        return false;
    }
    if (info.size() > MaxGridFileSize) {
        reason = QStringLiteral("it is too large for a matrix file");
        return false;
    }
    // Reading into a local grid keeps the caller's grid unchanged on failure, since ReadGridFile
    // first shrinks its grid to 1 by 1.
    CellGrid read;
    LongCell tooLong;
    if (!ReadGridFile(fileName, read, &tooLong)) {
        // A LongCell row stays at -1 unless ReadGridBytes stopped at an over-long cell, so this
        // tells the two failures apart.
        reason = tooLong.row >= 0
                     ? QStringLiteral("a cell holds a text too long for a number")
                     : QStringLiteral("it is not a complete matrix file of at most 50 rows and 50 columns");
        if (longCell)
            *longCell = tooLong;
        return false;
    }
    grid = read;
    return true;
}

} // namespace modMSGridRoutines
