// libFuzzer target for matrix files (".mcf"): any bytes go through the
// reading of a matrix file. No cell it takes may hold a line break or be
// longer than a cell takes; each cell text is read as the calculations read
// cells, and a value read is written at 15 decimals and must read back to
// the value its text shows. A file read completely is written again, and the
// written file must read back to the same grid and be written to the same
// bytes. Nothing may crash, hang or read out of bounds.

#include "matrix/CellGrid.h"
#include "matrix/ComplexNumber.h"
#include "matrix/modMSGridRoutines.h"
#include "platform/vb.h"

#include <QByteArray>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s: [%s]\n", what, qPrintable(text));
    std::abort();
}

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

// A cell's value, written as result cells are written, reads back to what
// the number says its text shows.
void checkCell(const QString &text)
{
    if (text.size() > modMSGridRoutines::MaxCellTextLength)
        fail("a cell longer than a cell takes", text.left(80));
    if (text.contains(u'\r') || text.contains(u'\n'))
        fail("a line break inside a cell", text);
    ComplexNumber value;
    if (!modMSGridRoutines::ReadCellValue(text, value))
        return;
    for (int decimals : {3, 15}) {
        ComplexNumber written = value;
        written.FormatExpression(decimals);
        const ComplexNumber shown = written.reparsed();
        ComplexNumber read;
        read.setExpression(shown.Expression());
        if (read.Error() != 0)
            fail("a written value does not read back", shown.Expression());
        if (!sameBits(read.Real(), shown.Real()) || !sameBits(read.Imaginary(), shown.Imaginary()))
            fail("a written value reads back as another value", shown.Expression());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    CellGrid grid;
    modMSGridRoutines::LongCell longCell;
    const bool complete = modMSGridRoutines::ReadGridBytes(bytes, grid, &longCell);
    if (longCell.row >= 0 && (complete || longCell.row >= grid.Rows() || longCell.col >= grid.Cols()))
        fail("a long cell outside the grid or in a complete file", QString::number(longCell.row));
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            checkCell(grid.TextMatrix(r, c));
    if (!complete)
        return 0;

    const QByteArray written = modMSGridRoutines::GridFileBytes(grid);
    CellGrid back;
    if (!modMSGridRoutines::ReadGridBytes(written, back))
        fail("a written file does not read back", QString::fromLatin1(written.left(200)));
    if (!back.SameCells(grid))
        fail("a written file reads back to other cells", QString::fromLatin1(written.left(200)));
    if (modMSGridRoutines::GridFileBytes(back) != written)
        fail("a file read back is written to other bytes", QString::fromLatin1(written.left(200)));
    return 0;
}
