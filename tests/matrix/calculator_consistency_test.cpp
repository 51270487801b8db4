// The matrix calculator keeps what the user typed and shows only what it
// computed: exchanges keep both grids, an edited operand makes the results
// stale, the sizes on screen are the sizes computed, coefficients are shown
// at the window's precision, and only numbers are numbers (also when a cell
// holds megabytes).

#include "calculator_support.h"

#include "matrix/modMSGridRoutines.h"
#include "platform/paths.h"

#include <QClipboard>
#include <QGuiApplication>
#include <functional>

namespace {

// The exact text File menu item 4 (publish) shows when there are no current results; the
// stale-result tests compare against it.
const QString kNoResult = QStringLiteral("There is no result to publish: run Calculate first.");

// ---- exchanges ------------------------------------------------------------------------------------

TEST_F(CalculatorTest, ExchangingASquareOperandWithTheSolutionColumnAndBackKeepsBoth)
{
    // [A] and the right-hand side give 2x − y = 5 and x + 3y = 10. The solution is x = 25/7 ≈
    // 3.571 and y = 15/7 ≈ 2.143, shown to three decimals.
    const GridTexts a = {{"2", "-1"}, {"1", "3"}};
    prepare(7, a, {{"5"}, {"10"}});
    calc.cmdGo2_Click();
    // The solution texts are captured so the round trip can compare them exactly.
    const GridTexts solution = textsOfGrid(calc.grdSolution);
    ASSERT_EQ(solution, (GridTexts{{"3.571"}, {"2.143"}}));

    // One OK is queued because after the exchange [A] holds the 2x1 solution, which is not square.
    // The size step complains once, yet the exchange still goes through.
    Dialogs().answerMsg(vb::vbOK);
    calc.mnusw_Click(1); // [A] <->  [S]
    EXPECT_EQ(Dialogs().lastMessage(), "Matrix A must be square compute the solution set.");
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), solution);
    EXPECT_EQ(textsOfGrid(calc.grdSolution), a);

    // Exchanging again through the toolbar's button menu puts both grids back. The size box and
    // the enabled tabs return as well, since [A] is square again.
    calc.Toolbar1_ButtonMenuClick(QStringLiteral("2a")); // and back
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), a);
    EXPECT_EQ(textsOfGrid(calc.grdSolution), solution);
    EXPECT_EQ(calc.txtEntry1(), "2x2");
    EXPECT_TRUE(calc.TabsEnabled);
}

TEST_F(CalculatorTest, ExchangingATransposeWithItsSourceAndBackKeepsBoth)
{
    const GridTexts a = {{"1", "2", "3"}, {"4", "5", "6"}};
    // Operation 4 has no [B]: only "2" goes into the second size box, and the transpose tool
    // writes [T] from [A].
    prepare(4, a, {}, QStringLiteral("2"));
    calc.mnut_Click(4); // transpose onto [T]
    const GridTexts transpose = {{"1", "4"}, {"2", "5"}, {"3", "6"}};
    // The 2x3 [A] becomes a 3x2 [T].
    ASSERT_EQ(textsOfGrid(calc.grdSwap), transpose);

    calc.mnusw_Click(3); // [A] <->  [T]
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), transpose);
    EXPECT_EQ(textsOfGrid(calc.grdSwap), a);
    // The size box follows the new [A]: 3 rows, 2 columns.
    EXPECT_EQ(calc.txtEntry1(), "3x2");
    calc.mnusw_Click(3);
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), a);
    EXPECT_EQ(textsOfGrid(calc.grdSwap), transpose);
}

// One row of the exchange table. It holds the operation to prepare, the menu item to click and how
// many OK answers to queue for the size step.
struct Exchange {
    // The operation number passed to prepare; 3, 4 and 7 need operands of their own shapes.
    int operation;
    int item;     // Tools > Swap Matrixes item
    int messages; // size messages the size step shows afterwards
};

class Exchanges : public CalculatorTest, public ::testing::WithParamInterface<Exchange> {};

// Whatever the size step then says about the new sizes, each grid ends with
// the other's cells and size.
TEST_P(Exchanges, LeaveEachGridWithTheOthersCellsAndSize)
{
    const Exchange &c = GetParam();
    const GridTexts square = {{"1", "2"}, {"3", "4"}};
    // Each operation gets operands it accepts. Multiplication (3) gets a 2x3 by a 3x2, operation 4
    // a square [A] with "2" in the second box, and the system (7) a square [A] with a column.
    // Others get two 2x2 grids.
    switch (c.operation) {
    case 3:
        prepare(3, {{"1", "2", "3"}, {"4", "5", "6"}}, {{"7", "8"}, {"9", "10"}, {"11", "12"}});
        break;
    case 4:
        prepare(4, square, {}, QStringLiteral("2"));
        break;
    case 7:
        prepare(7, square, {{"5"}, {"6"}});
        break;
    default:
        prepare(c.operation, square);
        break;
    }
    // Calculating fills [S]. [Inverse] and [T] are then overwritten with sentinel texts of
    // distinct shapes, 3x1 and 1x4, so an exchange with either shows in both cells and size.
    calc.cmdGo2_Click();
    fillGrid((calc.grdInverse.setRows(3), calc.grdInverse.setCols(1), calc.grdInverse), {{"i1"}, {"i2"}, {"i3"}});
    fillGrid((calc.grdSwap.setRows(1), calc.grdSwap.setCols(4), calc.grdSwap), {{"t1", "t2", "t3", "t4"}});
    // Grid indexes used by pairs: 0 is [A], 1 [B], 2 [S], 3 [Inverse], 4 [T].
    CellGrid *grids[] = {&calc.grdGrid1, &calc.grdGrid2, &calc.grdSolution, &calc.grdInverse, &calc.grdSwap};
    // Maps a menu item to the two grid indexes it exchanges. For example, item 3 gives {0, 4}, [A]
    // with [T], and item 7 gives {1, 4}, [B] with [T].
    const std::pair<int, int> pairs[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {-1, -1}, {1, 2}, {1, 3}, {1, 4}};
    const auto [first, second] = pairs[c.item];
    const GridTexts before1 = textsOfGrid(*grids[first]);
    const GridTexts before2 = textsOfGrid(*grids[second]);
    // One OK is queued per expected message; messageCount then checks that the total shown is
    // exactly that many.
    for (int i = 0; i < c.messages; ++i)
        Dialogs().answerMsg(vb::vbOK);

    calc.mnusw_Click(c.item);
    EXPECT_EQ(Dialogs().messageCount(), c.messages);
    EXPECT_EQ(textsOfGrid(*grids[first]), before2);
    EXPECT_EQ(textsOfGrid(*grids[second]), before1);
}

// Worked rows: {3, 0, 0} swaps a 2x3 [A] with a 3x2 [B], still multipliable, so no message. {3, 6,
// 0} puts the 3x1 sentinel into [B], and 2x3 by 3x1 still multiplies. {3, 7, 1} puts the 1x4 [T]
// into [B], and 2x3 by 1x4 does not, so one message.
INSTANTIATE_TEST_SUITE_P(Table, Exchanges,
                         ::testing::Values(Exchange{3, 0, 0}, Exchange{3, 1, 1}, Exchange{3, 2, 1}, Exchange{3, 3, 1},
                                           Exchange{3, 5, 1}, Exchange{3, 6, 0}, Exchange{3, 7, 1},
                                           Exchange{7, 7, 0}, Exchange{7, 1, 1}, Exchange{4, 0, 1},
                                           Exchange{4, 5, 1}, Exchange{6, 2, 1}));

// ---- a report publishes only what was computed ---------------------------------------------------------

struct OperandEdit {
    // The name each generated case gets through the name generator at the end of the
    // instantiation.
    const char *name;
    // The change applied to the calculator once results exist; each case alters an operand in a
    // different way.
    std::function<void(MatrixCalculator &)> edit;
};

class OperandEdits : public CalculatorTest, public ::testing::WithParamInterface<OperandEdit> {};

TEST_P(OperandEdits, MakeTheResultsStaleUntilCalculatedAgain)
{
    // An addition of two 2x2 grids gives results that the edit can make stale.
    prepare(1, {{"1", "2"}, {"3", "4"}}, {{"1", "1"}, {"1", "1"}});
    calc.cmdGo2_Click();
    ASSERT_TRUE(calc.HasResults());
    // Tab A is selected so that typing, pasting and clearing act on [A].
    calc.SSTab1_Click(MatrixCalculator::TabA);
    GetParam().edit(calc);
    // The edit alone must drop the results, before any other command runs.
    EXPECT_FALSE(calc.HasResults());

    Dialogs().answerMsg(vb::vbOK);
    // Publishing with stale results shows kNoResult and writes no .htm file into the data folder.
    calc.mnuf_Click(4);
    EXPECT_EQ(Dialogs().lastMessage(), kNoResult);
    EXPECT_TRUE(QDir(vb::DataFolder()).entryList({QStringLiteral("*.htm")}).isEmpty());

    // Calculate computes anew from what the grids now hold, and that is published.
    calc.chNule = true;
    // Toolbar button 11 runs Calculate here.
    calc.Toolbar1_ButtonClick(11);
    ASSERT_TRUE(calc.HasResults());
    const QString path = pathOf("page.htm");
    // The save path is queued, and No answers the preview question so that no browser opens.
    Dialogs().answerSave(path).answerMsg(vb::vbNo);
    calc.mnuf_Click(4);
    const QString page = QString::fromLatin1(contentsOf(path));
    const GridTexts a = textsOfGrid(calc.grdGrid1);
    const GridTexts b = textsOfGrid(calc.grdGrid2);
    const GridTexts s = textsOfGrid(calc.grdSolution);
    // The first cell of [S] is recomputed independently as the sum of the first cells of [A] and
    // [B], formatted to three decimals and reparsed. The grid must show that value, proving the
    // result comes from the edited operands.
    ComplexNumber x, y, sum;
    x.setExpression(a[0][0]);
    y.setExpression(b[0][0]);
    sum.Add(x, y);
    sum.FormatExpression(3);
    EXPECT_EQ(s[0][0], sum.reparsed().Expression());
    // Every cell of the three grids must appear in the page as a size-2 table cell.
    for (const GridTexts &grid : {a, b, s})
        for (const auto &row : grid)
            for (const QString &cell : row)
                EXPECT_TRUE(page.contains("size='2'>" + cell + "</font>")) << cell.toStdString();
}

// Writes a matrix file: a header with 2 rows and 2 columns in fixed-width fields, then one CRLF
// line per cell in row order, here 5, 6, 7 and 8.
void writeTwoByTwo(const QString &path)
{
    writeBytes(path, QByteArray(" 2") + QByteArray(13, ' ') + "2 \r\n5\r\n6\r\n7\r\n8\r\n");
}

// The lambda at the end names each instance after its name field, for example
// Table/OperandEdits.MakeTheResultsStaleUntilCalculatedAgain/typed.
INSTANTIATE_TEST_SUITE_P(
    Table, OperandEdits,
    ::testing::Values(
        OperandEdit{"typed", [](MatrixCalculator &c) { c.GridKeyPress(1, '7'); }},
        OperandEdit{"typedIntoB", [](MatrixCalculator &c) { c.GridKeyPress(2, '5'); }},
        OperandEdit{"pasted",
                    [](MatrixCalculator &c) {
                        // Edit item 1 pastes the clipboard text into the current cell.
                        QGuiApplication::clipboard()->setText(QStringLiteral("-9"));
                        c.mnue_Click(1);
                    }},
        OperandEdit{"cleared", [](MatrixCalculator &c) { c.mnue_Click(3); }},
        OperandEdit{"clearMatrix",
                    [](MatrixCalculator &c) {
                        // Clearing the whole matrix asks first, so Yes is queued.
                        Dialogs().answerMsg(vb::vbYes);
                        c.mnued_Click(4);
                    }},
        OperandEdit{"rowDeleted",
                    [](MatrixCalculator &c) {
                        // Deleting a row asks which one, so "1" is queued as the answer.
                        Dialogs().answerInput(QStringLiteral("1"));
                        c.mnued_Click(7);
                    }},
        OperandEdit{"fileOpened",
                    [](MatrixCalculator &c) {
                        // Opening the 2x2 file into the selected [A] replaces its cells.
                        writeTwoByTwo(pathOf("other.mcf"));
                        Dialogs().answerOpen(pathOf("other.mcf"));
                        c.mnuf_Click(1);
                    }},
        OperandEdit{"swapApplied",
                    [](MatrixCalculator &c) {
                        c.chkApply = true;
                        c.mnut_Click(4); // transpose put back into [A]
                    }}),
    [](const ::testing::TestParamInfo<OperandEdit> &info) { return std::string(info.param.name); });

TEST_F(CalculatorTest, MovingTheCurrentCellLeavesTheResultsPublishable)
{
    prepare(1, {{"1", "2"}, {"3", "4"}}, {{"1", "1"}, {"1", "1"}});
    calc.cmdGo2_Click();
    // Row 1 is selected, then Enter (13) moves the current cell without typing anything. Moving
    // alone is not an edit, so the results stay.
    calc.grdGrid1.setRow(1);
    calc.GridKeyPress(1, 13); // Enter: the next cell, nothing typed
    EXPECT_TRUE(calc.HasResults());
}

// ---- the sizes on screen are the sizes computed ------------------------------------------------------------

TEST_F(CalculatorTest, PastingAMatrixOfAnotherSizeRewritesTheSizeBoxes)
{
    const GridTexts three = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}};
    prepare(1, three, three);
    calc.mnued_Click(0); // copy [A]
    calc.setTxtEntry1(QStringLiteral("2x2"));
    // The size step shrinks both grids to 2x2 before they are filled.
    calc.cmdGo_Click();
    fillGrid(calc.grdGrid1, {{"1", "1"}, {"1", "1"}});
    fillGrid(calc.grdGrid2, {{"1", "1"}, {"1", "1"}});

    calc.mnued_Click(1); // paste into [A]
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), three);
    EXPECT_EQ(calc.txtEntry1(), "3x3");
    EXPECT_EQ(calc.txtEntry2(), "3x3"); // [B] follows [A] for an addition
    EXPECT_EQ(calc.grdGrid2.Rows(), 3);
    // The paste ran the size step itself, so the tabs are enabled without pressing it again.
    EXPECT_TRUE(calc.TabsEnabled);
    calc.chNule = true;
    calc.cmdGo2_Click();
    // Only the top-left 2x2 of [B] holds ones; the rest is empty and counts as zero. The first row
    // is 1+1, 2+1, 3+0, giving 2, 3, 3, and the third row stays [A]'s 7, 8, 9.
    EXPECT_EQ(textsOfGrid(calc.grdSolution), (GridTexts{{"2", "3", "3"}, {"5", "6", "6"}, {"7", "8", "9"}}));
}

TEST_F(CalculatorTest, APastedMatrixThatDoesNotFitTheOperationIsRefusedBeforeAnyCalculation)
{
    // Multiplication of a 1x3 [A] by a 3x1 [B].
    prepare(3, {{"1", "2", "3"}}, {{"1"}, {"2"}, {"3"}});
    calc.mnued_Click(0); // copy the 1 x 3 [A]
    calc.SSTab1_Click(MatrixCalculator::TabB);
    Dialogs().answerMsg(vb::vbOK);
    calc.mnued_Click(1); // into [B]: 1 x 3 cannot multiply a 1 x 3
    EXPECT_EQ(Dialogs().lastMessage(), "In order to multiply Matrix A and Matrix B the number of columns in the "
                                       "first matrix must equal the number of rows in the second matrix.");
    // The paste is kept, so [B] shows the 1x3 row and its size. The size step rejects it, leaving
    // tabs and Calculate disabled.
    EXPECT_EQ(calc.txtEntry2(), "1x3");
    EXPECT_EQ(textsOfGrid(calc.grdGrid2), (GridTexts{{"1", "2", "3"}}));
    EXPECT_FALSE(calc.TabsEnabled);
    EXPECT_FALSE(calc.CalculateEnabled);
}

TEST_F(CalculatorTest, TheRightHandSideOfASystemTakesOnlyAColumnOfItsRows)
{
    // A system: a square [A] and a column of right-hand values.
    prepare(7, {{"2", "-1"}, {"1", "3"}}, {{"5"}, {"10"}});
    calc.mnued_Click(0); // copy the 2 x 2 [A]
    calc.SSTab1_Click(MatrixCalculator::TabB);
    // The same text answers each way a wrongly shaped right-hand side can reach [B]: paste, file
    // and exchange.
    const QString sizeMessage =
        "The number of rows in Matrix A and Matrix_F must equal the number of rows in the solution set.";
    Dialogs().answerMsg(vb::vbOK);
    // Pasting the 2x2 copy into [B] is refused and the column stays.
    calc.mnued_Click(1);
    EXPECT_EQ(Dialogs().lastMessage(), sizeMessage);
    EXPECT_EQ(textsOfGrid(calc.grdGrid2), (GridTexts{{"5"}, {"10"}}));

    writeTwoByTwo(pathOf("square.mcf"));
    Dialogs().answerOpen(pathOf("square.mcf")).answerMsg(vb::vbOK);
    // Opening the 2x2 file from writeTwoByTwo into [B] is refused the same way.
    calc.mnuf_Click(1);
    EXPECT_EQ(Dialogs().lastMessage(), sizeMessage);
    EXPECT_EQ(textsOfGrid(calc.grdGrid2), (GridTexts{{"5"}, {"10"}}));

    // An exchange may still leave [B] another shape: Calculate then refuses it.
    calc.SSTab1_Click(MatrixCalculator::TabA);
    calc.mnut_Click(4); // the transpose of [A] onto [T]
    calc.mnusw_Click(7); // [B] <->  [T]
    // The exchange let the 2x2 transpose of [A] into [B].
    ASSERT_EQ(calc.grdGrid2.Cols(), 2);
    Dialogs().answerMsg(vb::vbOK);
    // Calculate checks the shapes itself. It refuses, keeps no results and leaves every cell of
    // [S] empty.
    calc.cmdGo2_Click();
    EXPECT_EQ(Dialogs().lastMessage(), sizeMessage);
    EXPECT_FALSE(calc.HasResults());
    for (const auto &row : textsOfGrid(calc.grdSolution))
        for (const QString &cell : row)
            EXPECT_TRUE(cell.isEmpty()) << cell.toStdString();
}

// ---- only numbers are numbers -----------------------------------------------------------------------------------

TEST_F(CalculatorTest, AnUndefinedValueReadFromAFileIsNotANumber)
{
    // A 2x2 file whose cells, in row order, are 1.#IND, 2, 3 and -1.#INF. Opening puts these texts
    // into [A] as they stand.
    writeBytes(pathOf("undefined.mcf"),
               QByteArray(" 2") + QByteArray(13, ' ') + "2 \r\n1.#IND\r\n2\r\n3\r\n-1.#INF\r\n");
    prepare(1, {{"1", "2"}, {"3", "4"}}, {{"1", "1"}, {"1", "1"}});
    Dialogs().answerOpen(pathOf("undefined.mcf"));
    calc.mnuf_Click(1);
    Dialogs().answerMsg(vb::vbOK);
    calc.cmdGo2_Click();
    // Rows and columns in the message count from one: cell (0, 0) is row 1, column 1.
    EXPECT_EQ(Dialogs().lastMessage(), "The entry \"1.#IND\" in row 1, column 1 is not a valid complex number.");
    EXPECT_FALSE(calc.HasResults());

    // The tools read cells by the same rule.
    calc.grdGrid1.setTextMatrix(0, 0, QStringLiteral("1"));
    Dialogs().answerMsg(vb::vbOK);
    calc.mnut_Click(8); // trace
    EXPECT_EQ(Dialogs().lastMessage(), "The entry \"-1.#INF\" in row 2, column 2 is not a valid complex number.");
}

// ---- cells of megabytes ------------------------------------------------------------------------------------------

const QString kLongCellMessage = QStringLiteral("The entry \"") + QString(40, u'1')
                                 + QStringLiteral("...\" in row 1, column 2 is not a valid complex number.");

TEST_F(CalculatorTest, AMatrixFileWithACellOfMegabytesIsRefusedWithTheInvalidCellMessage)
{
    const QString path = pathOf("huge cell.mcf");
    // A 1x2 file whose second cell is three million digits. The message shows only the first 40
    // characters followed by "...".
    writeBytes(path, QByteArray(" 1") + QByteArray(13, ' ') + "2 \r\n1\r\n" + QByteArray(3'000'000, '1') + "\r\n");
    prepare(1, {{"1", "2"}}, {{"3", "4"}});
    Dialogs().answerOpen(path).answerMsg(vb::vbOK);
    calc.mnuf_Click(1);
    EXPECT_EQ(Dialogs().lastMessage(), kLongCellMessage);
    // The dialog title names the matrix being loaded.
    EXPECT_EQ(Dialogs().shown().back().title, "Invalid Entry in Matrix Matrix A");
    // The open is refused as a whole: [A] keeps its former cells.
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1", "2"}}));

    Dialogs().answerMsg(vb::vbOK);
    // The command-line open applies the same check and also leaves [A] unchanged.
    calc.otvoricomm(path);
    EXPECT_EQ(Dialogs().lastMessage(), kLongCellMessage);
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1", "2"}}));
}

TEST_F(CalculatorTest, ACellTakesNoMoreThanANumbersLength)
{
    prepare(1, {{"1", "2"}}, {{"3", "4"}});
    // A text exactly at the limit is accepted when set directly; the message still quotes only 40
    // characters of it.
    const QString longest = QString(modMSGridRoutines::MaxCellTextLength, u'1');
    calc.grdGrid1.setTextMatrix(0, 1, longest);
    calc.grdGrid1.setCol(1);
    Dialogs().answerMsg(vb::vbOK);
    // Typing another digit into the full cell would pass MaxCellTextLength, so it is refused and
    // the cell keeps its text.
    calc.GridKeyPress(1, '1');
    EXPECT_EQ(Dialogs().lastMessage(), kLongCellMessage);
    EXPECT_EQ(calc.grdGrid1.TextMatrix(0, 1), longest);

    // Pasting three million digits is refused before the cell changes, so it still reads "2".
    QGuiApplication::clipboard()->setText(QString(3'000'000, u'1'));
    calc.grdGrid1.setTextMatrix(0, 1, QStringLiteral("2"));
    Dialogs().answerMsg(vb::vbOK);
    calc.mnue_Click(1); // Paste to Cell
    EXPECT_EQ(Dialogs().lastMessage(), kLongCellMessage);
    EXPECT_EQ(calc.grdGrid1.TextMatrix(0, 1), "2");

    // However a long text got into a cell, Calculate refuses it.
    calc.grdGrid1.setTextMatrix(0, 1, longest + u'1');
    Dialogs().answerMsg(vb::vbOK);
    calc.cmdGo2_Click();
    EXPECT_EQ(Dialogs().lastMessage(), kLongCellMessage);
    EXPECT_FALSE(calc.HasResults());
}

} // namespace
