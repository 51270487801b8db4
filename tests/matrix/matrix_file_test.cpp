/*
 * Checks the grid file format that modMSGridRoutines writes and reads for CellGrid cells: a first
 * line with the row and column counts, then one cell text per line in row order. WriteGridFile and
 * ReadGridFile work on paths, while GridFileBytes and ReadGridBytes do the same conversion in
 * memory, so most cases here never touch a file. Each read expected here starts from a cleared
 * grid, and a read that fails keeps the cells taken up to the first fault and returns false. The
 * last test covers CellGrid's own resizing and range checks.
 */
#include "matrix/modMSGridRoutines.h"
#include "matrix_test_support.h"

#include "platform/paths.h"
#include "platform/vb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace {

using modMSGridRoutines::ReadGridBytes;
using modMSGridRoutines::ReadGridFile;
using modMSGridRoutines::WriteGridFile;

using Rows = std::vector<std::vector<QString>>;

// Sizes the grid from the number of rows and the length of the first row, so every row must be at
// least that long; an empty list gives a 0 by 0 grid.
CellGrid gridOf(const Rows &rows)
{
    CellGrid grid;
    grid.setRows(static_cast<int>(rows.size()));
    grid.setCols(rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            grid.setTextMatrix(r, c, rows[r][c]);
    return grid;
}

// Reads back every cell row by row, so two grids compare equal only when both their size and their
// texts match.
Rows textsOf(const CellGrid &grid)
{
    Rows rows(grid.Rows());
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            rows[r].push_back(grid.TextMatrix(r, c));
    return rows;
}

// A grid that has held something, to see that reading starts afresh.
CellGrid usedGrid()
{
    return gridOf({{"old", "old"}, {"old", "old"}});
}

// Worked example: each count is printed with a blank before and after it, and the first is padded
// to a 14-column zone, so " 2 " plus 11 blanks, then " 2 ", then CR LF makes a 19-byte first line;
// the four cells follow in row order, and the empty cell at row 1, column 0 is a bare line break.
const QByteArray kTwoByTwo = QByteArray(" 2") + QByteArray(13, ' ') + "2 \r\n1\r\n2+j3\r\n\r\n-j4\r\n";

TEST(MatrixFile, WritesTheCountsInPrintZonesAndOneCellALine)
{
    const CellGrid grid = gridOf({{"1", "2+j3"}, {"", "-j4"}});
    const QString path = pathOf("a.mcf");
    WriteGridFile(path, grid);
    EXPECT_EQ(contentsOf(path), kTwoByTwo);

    CellGrid back = usedGrid();
    // Reading into a grid that still holds "old" texts must give back exactly the written cells,
    // and must leave the current cell at row 1, column 1.
    EXPECT_TRUE(ReadGridFile(path, back));
    EXPECT_EQ(textsOf(back), textsOf(grid));
    EXPECT_EQ(back.Row(), 1);
    EXPECT_EQ(back.Col(), 1);
}

TEST(MatrixFile, FirstLinesOfOtherSizes)
{
    // With 12 rows the count takes one more column, so the zone padding loses one blank and the
    // first line stays 19 bytes.
    EXPECT_EQ(modMSGridRoutines::GridFileBytes(gridOf(Rows(3, std::vector<QString>(4)))).left(19),
              QByteArray(" 3") + QByteArray(13, ' ') + "4 \r\n");
    EXPECT_EQ(modMSGridRoutines::GridFileBytes(gridOf(Rows(12, std::vector<QString>(2)))).left(19),
              QByteArray(" 12") + QByteArray(12, ' ') + "2 \r\n");
    // A 50 by 50 grid: " 50 " padded to 14, then " 50 " and CR LF make 20 bytes, and each of the
    // 2500 empty cells adds only its 2-byte line break.
    EXPECT_EQ(modMSGridRoutines::GridFileBytes(gridOf(Rows(50, std::vector<QString>(50)))).size(), 20 + 2 * 2500);
}

TEST(MatrixFile, CellTextsTravelExactly)
{
    // Leading and trailing blanks, a lone blank, a non-ASCII character and an exponent-style text
    // must all come back unchanged, so neither side trims or reformats cell texts.
    const CellGrid grid = gridOf({{"  3 + j4  ", " "}, {QString::fromUtf8("\xc3\xa9"), "1E-05"}});
    CellGrid back;
    EXPECT_TRUE(ReadGridBytes(modMSGridRoutines::GridFileBytes(grid), back));
    EXPECT_EQ(textsOf(back), textsOf(grid));
}

TEST(MatrixFile, LineBreaksNeverEnterACell)
{
    CellGrid grid = gridOf({{"a"}, {"b"}});
    // setTextMatrix turns CR LF, a lone LF and a lone CR each into one blank, so no cell text can
    // split across two lines of the file.
    grid.setTextMatrix(0, 0, "3\r\n+j4\nx\ry");
    EXPECT_EQ(grid.TextMatrix(0, 0), "3 +j4 x y");
    EXPECT_EQ(modMSGridRoutines::GridFileBytes(grid), QByteArray(" 2") + QByteArray(13, ' ') + "1 \r\n3 +j4 x y\r\nb\r\n");
}

// One read example: the input bytes, whether the read should report success, and the cells
// expected afterwards.
struct ReadCase {
    const char *name;
    QByteArray bytes;
    bool complete;
    Rows cells;
};

class ReadingFiles : public ::testing::TestWithParam<ReadCase> {};

// Every case starts from a grid of "old" texts, so the expected cells also prove that nothing from
// before the read survives, even when the read fails.
TEST_P(ReadingFiles, KeepWhatWasReadUpToTheFirstFault)
{
    const ReadCase &c = GetParam();
    CellGrid grid = usedGrid();
    EXPECT_EQ(ReadGridBytes(c.bytes, grid), c.complete);
    EXPECT_EQ(textsOf(grid), c.cells);
}

const Rows kTwoByThree = {{"a", "b", "c"}, {"d", "e", "f"}};

// Counts may be split by a comma, blank or tab and padded with blanks; line ends may be CR LF, LF,
// CR or a mix; the last line needs no break, and lines after the last cell are ignored. A short
// file still resizes the grid to its counts. Zero, too large, fractional or non-numeric counts and
// a missing column count fail, keeping an accepted row count with one column, or else one cell. A
// cell of exactly MaxCellTextLength characters is read; one more character fails.
INSTANTIATE_TEST_SUITE_P(Examples, ReadingFiles,
    ::testing::Values(
        ReadCase{"comma", "2,3\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\n", true, kTwoByThree},
        ReadCase{"blank", "2 3\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\n", true, kTwoByThree},
        ReadCase{"zones", " 2 ,  3  \r\na\r\nb\r\nc\r\nd\r\ne\r\nf", true, kTwoByThree},
        ReadCase{"lf", "2 3\na\nb\nc\nd\ne\nf\n", true, kTwoByThree},
        ReadCase{"cr", "2 3\ra\rb\rc\rd\re\rf\r", true, kTwoByThree},
        ReadCase{"mixed", "2\t3\r\na\nb\rc\r\nd\ne\r\nf", true, kTwoByThree},
        ReadCase{"extra", "2 3\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n", true, kTwoByThree},
        ReadCase{"empties", "2 1\r\n\r\n\r\n", true, {{""}, {""}}},
        ReadCase{"short", "3 3\r\na\r\nb\r\nc\r\nd\r\n", false, {{"a", "b", "c"}, {"d", "", ""}, {"", "", ""}}},
        ReadCase{"noRows", "0 3\r\na\r\n", false, {{""}}},
        ReadCase{"noCols", "3 0\r\na\r\n", false, {{""}, {""}, {""}}},
        ReadCase{"hugeRows", "99999 2\r\na\r\n", false, {{""}}},
        ReadCase{"hugeCols", "2 51\r\na\r\n", false, {{""}, {""}}},
        ReadCase{"fraction", "2.5 2\r\na\r\n", false, {{""}}},
        ReadCase{"word", "two 2\r\na\r\n", false, {{""}}},
        ReadCase{"oneCount", "2\r\na\r\nb\r\n", false, {{""}, {""}}},
        ReadCase{"emptyFile", "", false, {{""}}},
        ReadCase{"longestCell", "1 1\r\n" + QByteArray(modMSGridRoutines::MaxCellTextLength, '1'), true,
                 {{QString(modMSGridRoutines::MaxCellTextLength, u'1')}}},
        ReadCase{"tooLongCell", "1 2\r\na\r\n" + QByteArray(modMSGridRoutines::MaxCellTextLength + 1, '1'), false,
                 {{"a", ""}}}),
    [](const ::testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

TEST(MatrixFile, ACellTooLongForANumberIsNamedByItsPlace)
{
    CellGrid grid;
    modMSGridRoutines::LongCell longCell;
    // The fourth cell, at row 1, column 1, is 3,000,000 digits long; the read fails, and LongCell
    // reports the cell's place and only the start of its text, at most MaxCellTextLength plus one
    // characters.
    const QByteArray bytes = "2 2\r\na\r\nb\r\nc\r\n" + QByteArray(3'000'000, '7') + "\r\n";
    EXPECT_FALSE(ReadGridBytes(bytes, grid, &longCell));
    EXPECT_EQ(longCell.row, 1);
    EXPECT_EQ(longCell.col, 1);
    EXPECT_TRUE(longCell.start.startsWith("777"));
    EXPECT_LE(longCell.start.size(), modMSGridRoutines::MaxCellTextLength + 1);
}

TEST(MatrixFile, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    const QString path = pathOf("kept.mcf");
    writeBytes(path, "old");
    // The file is made read-only, so the write must throw vb::RuntimeError with errPathFileAccess
    // and a description naming the path in native separators, and must leave the old bytes in
    // place.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
    try {
        WriteGridFile(path, gridOf({{"1"}}));
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const vb::RuntimeError &e) {
        EXPECT_EQ(e.number(), vb::errPathFileAccess);
        EXPECT_TRUE(e.description().contains(QDir::toNativeSeparators(path))) << e.description().toStdString();
    }
    EXPECT_EQ(contentsOf(path), "old");

    // A folder that does not exist and a path that is itself a folder both make the write throw.
    EXPECT_THROW(WriteGridFile(pathOf("missing/folder/a.mcf"), gridOf({{"1"}})), vb::RuntimeError);
    EXPECT_THROW(WriteGridFile(vb::DataFolder(), gridOf({{"1"}})), vb::RuntimeError);
}

TEST(MatrixFile, ASaveReplacesAWritableFileKeepingItsPermissions)
{
    const QString path = pathOf("replaced.mcf");
    // The old contents are longer than the new ones, so the exact match below shows that none of
    // them is left at the end; the permissions set here must survive the save.
    writeBytes(path, "old contents that are longer");
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
    QFile::setPermissions(path, permissions);
    WriteGridFile(path, gridOf({{"1", "2+j3"}, {"", "-j4"}}));
    EXPECT_EQ(contentsOf(path), kTwoByTwo);
    // The mask keeps the owner, group and other bits and drops the bits Qt reports for the current
    // user.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, permissions);
}

TEST(MatrixFile, OnlySaneRegularFilesAreRead)
{
    CellGrid grid = usedGrid();
    // A missing file, a folder and a file over MaxGridFileSize each fail and leave a single empty
    // cell instead of the old texts.
    EXPECT_FALSE(ReadGridFile(pathOf("nothing.mcf"), grid));
    EXPECT_EQ(textsOf(grid), (Rows{{""}}));

    grid = usedGrid();
    EXPECT_FALSE(ReadGridFile(vb::DataFolder(), grid));
    EXPECT_EQ(textsOf(grid), (Rows{{""}}));

    const QString big = pathOf("big.mcf");
    // The header and one cell fit, but the total exceeds MaxGridFileSize by the header's length,
    // so the size check alone must reject the file.
    writeBytes(big, "1 1\r\nx\r\n" + QByteArray(modMSGridRoutines::MaxGridFileSize, 'x'));
    grid = usedGrid();
    EXPECT_FALSE(ReadGridFile(big, grid));
    EXPECT_EQ(textsOf(grid), (Rows{{""}}));
}

TEST(CellGridModel, ResizingKeepsTheCellsThatStay)
{
    CellGrid grid = gridOf({{"a", "b"}, {"c", "d"}});
    grid.setRow(1);
    grid.setCol(1);
    // With the current cell at (1, 1), widening to 3 columns keeps the column; cutting to 1 row
    // keeps cells (0, 0) and (0, 1) and moves the current row back to 0.
    grid.setCols(3);
    grid.setRows(1);
    EXPECT_EQ(textsOf(grid), (Rows{{"a", "b", ""}}));
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 1);
    // Clear empties every text but keeps the 1 by 3 size; out-of-range reads, a negative row count
    // and a column count above CellGrid::MaxCount throw.
    grid.Clear();
    EXPECT_EQ(textsOf(grid), (Rows{{"", "", ""}}));
    EXPECT_THROW(grid.TextMatrix(1, 0), vb::RuntimeError);
    EXPECT_THROW(grid.setRows(-1), vb::RuntimeError);
    EXPECT_THROW(grid.setCols(CellGrid::MaxCount + 1), vb::RuntimeError);
}

} // namespace
