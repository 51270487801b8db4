/*
 * Tests FlexGrid, a QTableWidget kept to the desktop grid control's rules: starting sizes, texts
 * that survive resizing and numbered errors for cells out of range. Further tests cover fixed
 * cells the user cannot reach, the current cell and selection under code, mouse and keys, widths
 * in twips, and per-cell alignment and colour. Table builds a grid with a header row, and its
 * click, drag and key helpers send synthetic events, the mouse ones to the viewport. ErrorNumberOf
 * turns a thrown RuntimeError into its number.
 */
#include "platform/flexgrid.h"
#include "platform/vb.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <vector>

using namespace vb;

namespace {

// A value-table grid: one fixed header row, no fixed column, 3 columns.
struct Table {
    FlexGrid grid;
    explicit Table(int rows = 4)
    {
        // A fixed size keeps cell positions known; 300 pixels is the 4500 twips Width reports, at
        // 15 twips a pixel.
        grid.resize(300, 200);
        grid.SetCols(3);
        grid.SetRows(rows);
        grid.SetFixedCols(0);
        grid.SetTextMatrix(0, 0, "X");
        grid.SetTextMatrix(0, 1, "Y");
        grid.SetTextMatrix(0, 2, "Y'");
    }
    // The centre of a cell, in the grid's viewport.
    QPoint cellCentre(int row, int col) const { return grid.visualRect(grid.model()->index(row, col)).center(); }
    void click(int row, int col, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        const QPointF at = cellCentre(row, col);
        QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), button, button, mods);
        QApplication::sendEvent(grid.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), button, {}, mods);
        QApplication::sendEvent(grid.viewport(), &release);
    }
    void drag(int row1, int col1, int row2, int col2)
    {
        const QPointF from = cellCentre(row1, col1), to = cellCentre(row2, col2);
        QMouseEvent press(QEvent::MouseButtonPress, from, grid.viewport()->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(grid.viewport(), &press);
        // A move with the left button held and no button changing is what makes this a drag.
        QMouseEvent move(QEvent::MouseMove, to, grid.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(grid.viewport(), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, grid.viewport()->mapToGlobal(to), Qt::LeftButton, {}, {});
        QApplication::sendEvent(grid.viewport(), &release);
    }
    void key(int key, const QString &text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&grid, &press);
    }
};

// Returns 0 when nothing is thrown, so a missing error fails against the expected number.
long ErrorNumberOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const RuntimeError &e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(FlexGrid, StartsAsTheDesktopControlDoes)
{
    FlexGrid grid;
    // The current cell starts at 1,1, the first cell past the fixed row and column.
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.ColAlignment(0), flexAlignGeneral);
    EXPECT_EQ(grid.Text(), "");
}

TEST(FlexGrid, SizesKeepTheTextsThatRemain)
{
    Table t(2);
    t.grid.SetTextMatrix(1, 2, "0.5");
    // Growing keeps every existing text; the new rows are empty.
    t.grid.SetRows(5);
    EXPECT_EQ(t.grid.TextMatrix(0, 2), "Y'");
    EXPECT_EQ(t.grid.TextMatrix(1, 2), "0.5");
    EXPECT_EQ(t.grid.TextMatrix(4, 0), "");

    // Only the header row left: a table without data rows.
    t.grid.SetRows(1);
    EXPECT_EQ(t.grid.Rows(), 1);
    // With the header row only, fixed rows stay at 1 and the current row moves to the header.
    EXPECT_EQ(t.grid.FixedRows(), 1);
    EXPECT_EQ(t.grid.Row(), 0);
    t.grid.SetRows(2);
    EXPECT_EQ(t.grid.TextMatrix(1, 2), ""); // the dropped row does not come back

    t.grid.SetCols(2);
    EXPECT_EQ(t.grid.TextMatrix(0, 1), "Y");
    // Zero rows cannot keep a fixed row, so FixedRows drops to 0.
    t.grid.SetRows(0);
    EXPECT_EQ(t.grid.FixedRows(), 0);
}

TEST(FlexGrid, CellsOutsideTheGridRaise)
{
    Table t;
    struct Case {
        const char *what;
        std::function<void()> action;
        long number;
    };
    const std::vector<Case> cases = {
        {"row past the end", [&] { t.grid.TextMatrix(4, 0); }, 30009},
        {"negative row", [&] { t.grid.SetTextMatrix(-1, 0, "x"); }, 30009},
        {"column past the end", [&] { t.grid.TextMatrix(1, 3); }, 30010},
        {"current row", [&] { t.grid.SetRow(4); }, 30009},
        {"selection column", [&] { t.grid.SetColSel(3); }, 30010},
        {"column width", [&] { t.grid.SetColWidth(3, 100); }, 30010},
        {"negative rows", [&] { t.grid.SetRows(-1); }, 380},
        {"fixed rows beyond the rows", [&] { t.grid.SetFixedRows(5); }, 380},
        {"alignment", [&] { t.grid.SetColAlignment(0, 10); }, 380},
        {"too many cells", [&] { t.grid.SetRows(5'000'000); }, errOutOfMemory},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ErrorNumberOf(c.action), c.number) << c.what;
    EXPECT_EQ(t.grid.Rows(), 4);
}

TEST(FlexGrid, FixedCellsHoldTextButAreOutOfTheUsersReach)
{
    Table t;
    const QTableWidgetItem *header = t.grid.item(0, 1);
    ASSERT_NE(header, nullptr);
    // Header cells carry no item flags, so they cannot be selected, edited or enabled.
    EXPECT_EQ(header->flags(), Qt::NoItemFlags);
    EXPECT_EQ(header->text(), "Y");

    // Code may make a fixed cell current and write it through Text.
    t.grid.SetRow(0);
    t.grid.SetCol(2);
    t.grid.SetText("dY");
    EXPECT_EQ(t.grid.TextMatrix(0, 2), "dY");

    // New columns get fixed header cells; no fixed rows makes them ordinary.
    t.grid.SetCols(4);
    ASSERT_NE(t.grid.item(0, 3), nullptr);
    EXPECT_EQ(t.grid.item(0, 3)->flags(), Qt::NoItemFlags);
    t.grid.SetFixedRows(0);
    EXPECT_TRUE(t.grid.item(0, 1)->flags() & Qt::ItemIsSelectable);

    // The user cannot click a fixed cell current.
    t.grid.SetFixedRows(1);
    t.grid.show();
    QCoreApplication::processEvents();
    t.click(2, 1);
    // The click on header row 0 changes nothing, leaving the cell from the first click current.
    t.click(0, 2);
    EXPECT_EQ(t.grid.Row(), 2);
    EXPECT_EQ(t.grid.Col(), 1);
}

TEST(FlexGrid, CurrentCellAndSelectionFollowCodeAndUser)
{
    Table t(6);
    int entered = 0, left = 0;
    QObject::connect(&t.grid, &FlexGrid::EnterCell, [&] { ++entered; });
    QObject::connect(&t.grid, &FlexGrid::LeaveCell, [&] { ++left; });

    t.grid.SetRow(2);
    t.grid.SetCol(0);
    t.grid.SetRowSel(4);
    t.grid.SetColSel(2);
    // Two enter and two leave signals for four calls: one for each call that moves the current
    // cell.
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(t.grid.RowSel(), 4);
    // Moving the current cell makes the selection that cell alone.
    t.grid.SetRow(3);
    EXPECT_EQ(t.grid.RowSel(), 3);
    EXPECT_EQ(t.grid.ColSel(), 0);

    t.grid.SetRowSel(5);
    t.grid.show();
    QCoreApplication::processEvents();
    // Once shown, the widget's own selection spans rows 3 to 5, from Row to RowSel.
    const QList<QTableWidgetSelectionRange> ranges = t.grid.selectedRanges();
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(ranges[0].topRow(), 3);
    EXPECT_EQ(ranges[0].bottomRow(), 5);

    // The user clicks a cell, then extends the selection with Shift.
    t.click(2, 1);
    EXPECT_EQ(t.grid.Row(), 2);
    EXPECT_EQ(t.grid.Col(), 1);
    EXPECT_EQ(t.grid.RowSel(), 2);
    // Shift moves only the far corner of the selection; the current cell stays at 2,1.
    t.click(4, 2, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(t.grid.Row(), 2);
    EXPECT_EQ(t.grid.Col(), 1);
    EXPECT_EQ(t.grid.RowSel(), 4);
    EXPECT_EQ(t.grid.ColSel(), 2);

    // Dragging from a cell: the current cell stays where the drag began.
    t.drag(5, 0, 3, 1);
    EXPECT_EQ(t.grid.Row(), 5);
    EXPECT_EQ(t.grid.Col(), 0);
    EXPECT_EQ(t.grid.RowSel(), 3);
    EXPECT_EQ(t.grid.ColSel(), 1);

    // A right click (for the pop-up menu) keeps the selection.
    std::vector<int> buttons;
    QObject::connect(&t.grid, &FlexGrid::MouseDown,
                     [&](int button, int, double, double) { buttons.push_back(button); });
    // The right click is reported through MouseDown with vbRightButton, yet it moves neither the
    // current cell nor RowSel.
    t.click(1, 0, Qt::RightButton);
    EXPECT_EQ(buttons, std::vector<int>{vbRightButton});
    EXPECT_EQ(t.grid.Row(), 5);
    EXPECT_EQ(t.grid.RowSel(), 3);
}

TEST(FlexGrid, KeysReachTheWindowAndArrowsMove)
{
    Table t;
    t.grid.show();
    t.grid.SetRow(1);
    t.grid.SetCol(0);
    QCoreApplication::processEvents();
    std::vector<int> typed;
    QObject::connect(&t.grid, &FlexGrid::KeyPress, [&](int keyAscii) { typed.push_back(keyAscii); });
    t.key(Qt::Key_1, "1");
    t.key(Qt::Key_J, "j");
    t.key(Qt::Key_Return, "\r");
    t.key(Qt::Key_Backspace, "\b");
    // Printable keys arrive as their characters, and Enter and Backspace as 13 and 8, all through
    // the KeyPress signal.
    EXPECT_EQ(typed, (std::vector<int>{'1', 'j', 13, 8}));
    EXPECT_EQ(t.grid.Row(), 1); // Enter is the window's to handle

    t.key(Qt::Key_Down);
    EXPECT_EQ(t.grid.Row(), 2);
    t.key(Qt::Key_Up);
    // The second Up stops at row 1, the first row below the fixed header.
    t.key(Qt::Key_Up); // not into the fixed header row
    EXPECT_EQ(t.grid.Row(), 1);
}

TEST(FlexGrid, WidthsAreInTwipsOfWholePixels)
{
    Table t;
    EXPECT_EQ(t.grid.Width(), 4500);
    t.grid.SetColWidth(0, 1000);
    // Widths round to whole pixels of 15 twips: 1000 twips is 66.7 pixels, kept as 67, which is
    // 1005 twips; 4500 / 3.2 is 1406.25 twips, 93.75 pixels, kept as 94, which is 1410.
    EXPECT_EQ(t.grid.ColWidth(0), 1005); // 67 pixels
    t.grid.SetColWidth(1, t.grid.Width() / 3.2);
    EXPECT_EQ(t.grid.ColWidth(1), 1410);
    t.grid.SetColWidth(0, -1);
    EXPECT_EQ(t.grid.ColWidth(0), 960);
}

TEST(FlexGrid, AlignmentColourAndClear)
{
    Table t;
    t.grid.SetColAlignment(1, flexAlignLeftCenter);
    EXPECT_EQ(t.grid.ColAlignment(1), flexAlignLeftCenter);
    t.grid.SetRow(2);
    t.grid.SetCol(1);
    // A cell without its own alignment reports its column's.
    EXPECT_EQ(t.grid.CellAlignment(), flexAlignLeftCenter);
    t.grid.SetCellAlignment(flexAlignCenterTop);
    EXPECT_EQ(t.grid.CellAlignment(), flexAlignCenterTop);
    EXPECT_EQ(t.grid.CellBackColor(), 0u);
    t.grid.SetCellBackColor(0xFFFF);
    EXPECT_EQ(t.grid.CellBackColor(), 0xFFFFu);
    t.grid.SetText("3+j4");

    // Clear empties every text and the cells' own colour and alignment, but keeps the size, the
    // column alignment and the header cells' flags.
    t.grid.Clear();
    EXPECT_EQ(t.grid.Rows(), 4);
    EXPECT_EQ(t.grid.Cols(), 3);
    EXPECT_EQ(t.grid.TextMatrix(0, 0), "");
    EXPECT_EQ(t.grid.Text(), "");
    EXPECT_EQ(t.grid.CellBackColor(), 0u);
    EXPECT_EQ(t.grid.CellAlignment(), flexAlignLeftCenter); // the column's alignment stays
    EXPECT_EQ(t.grid.item(0, 0)->flags(), Qt::NoItemFlags);

    t.grid.SetRedraw(false);
    EXPECT_FALSE(t.grid.Redraw());
    EXPECT_FALSE(t.grid.updatesEnabled());
    t.grid.SetRedraw(true);
    EXPECT_TRUE(t.grid.updatesEnabled());
}
