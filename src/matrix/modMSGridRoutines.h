#pragma once
// Shared routines of the matrix calculator's grids: the matrix files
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

namespace modMSGridRoutines {

// The largest matrix file read; a full 50 by 50 grid of number texts takes
// far less.
constexpr qint64 MaxGridFileSize = 4 * 1024 * 1024;

// The matrix file of the grid.
QByteArray GridFileBytes(const CellGrid &grid);

// Reads matrix-file bytes into the grid: it becomes 1 by 1 and empty, then
// takes each count as soon as it is read and each cell line in turn. Stops
// quietly at a count that is not a whole number from 1 to 50 and at the end
// of the bytes, keeping what it has set so far; lines after the last cell are
// ignored. True when every cell was read.
bool ReadGridBytes(const QByteArray &bytes, CellGrid &grid);

// Writes the grid as a matrix file. The file is replaced only by a complete
// new one: when it cannot be written (or is read-only or not a regular file)
// an existing file stays as it was and vb::RuntimeError is raised (path/file
// access error) with a description naming the file and the reason.
void WriteGridFile(const QString &fileName, const CellGrid &grid);

// Reads a matrix file into the grid as ReadGridBytes does. A missing file,
// one that is not a regular file or one larger than MaxGridFileSize leaves
// the grid 1 by 1 and empty. True when every cell was read.
bool ReadGridFile(const QString &fileName, CellGrid &grid);

} // namespace modMSGridRoutines
