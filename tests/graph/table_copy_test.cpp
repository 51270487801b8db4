// The value table as text: Copy All and Copy Selected.

#include "plot_fixture.h"

#include "graph/TableText.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QApplication>

namespace {

// Expected strings are written with a {tab} marker, swapped here for real tab characters so each
// padding count can be read at a glance; the parameter is taken by value, so replace() changes
// only the copy.
QString Tabbed(QString text)
{
    return text.replace(QStringLiteral("{tab}"), QStringLiteral("\t"));
}

} // namespace

TEST(TableTextRules, CellsGetOneOrTwoTabsByTheirLength)
{
    // With a width of 4, "0.25" (four characters) is padded with two tabs, while "0.125" (five
    // characters) is padded with one.
    EXPECT_EQ(TableText::Cell(QStringLiteral("0.25"), 4), QStringLiteral("0.25;\t\t"));
    EXPECT_EQ(TableText::Cell(QStringLiteral("0.125"), 4), QStringLiteral("0.125;\t"));
    EXPECT_EQ(TableText::Row({"X", "Y", "Y'"}, 4, 4), Tabbed("[X;{tab}{tab}Y;{tab}{tab}Y';{tab}{tab}]"));
    // Unlike Row, OneRow starts with a line break, so a selected row can be pasted straight after
    // existing text.
    EXPECT_EQ(TableText::OneRow({"pi/6", "2", "1.73205", "1"}), Tabbed("\r\n[pi/6;{tab}2;{tab}{tab}1.73205;{tab}]"));
}

class TableCopyTest : public PlotTest {
protected:
    static QStringList Lines(const frmFunc &w)
    {
        // SveTable writes its output to Text4's Text property; splitting on CRLF lets each table
        // line be checked on its own.
        return w.Text4->property("Text").toString().split(QStringLiteral("\r\n"));
    }
};

TEST_F(TableCopyTest, CopyAllOfACartesianTable)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "sin(x)");
    // The clipboard is cleared first, so any text found afterwards can only have come from Copy
    // All.
    QGuiApplication::clipboard()->clear();
    w.TablePopup->findChild<QAction *>(QStringLiteral("mnuCT(2)"))->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Function: Y = sin(x) X = K\r\n\r\n[X;\t\tY;\t\tY';\t\t]\r\n[")));
    EXPECT_TRUE(text.endsWith(u']'));
    // Every table row starts with "\r\n[", the header row included, so the count of that sequence
    // must equal MS1's row count.
    EXPECT_EQ(text.count(QStringLiteral("\r\n[")), w.MS1->Rows());
}

TEST_F(TableCopyTest, CopyAllOfAPolarTableAndCopySelected)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Polar, "2");
    w.SveTable();
    const QStringList lines = Lines(w);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], QStringLiteral("Function: R (K) = 2"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], Tabbed("[ø;{tab}{tab}R;{tab}{tab}X;{tab}{tab}Y;{tab}{tab}]"));
    // The selection dragged from row 5 up to row 3 (pi/3): that row's angle, R and X.
    w.MS1->SetRow(5);
    // SetRow is called before SetRowSel, so row 5 is the anchor and the selection ends at row 3.
    w.MS1->SetRowSel(3);
    w.TablePopup->findChild<QAction *>(QStringLiteral("mnuCT(1)"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Tabbed("\r\n[pi/3;{tab}2;{tab}{tab}1;{tab}{tab}]"));
}

TEST_F(TableCopyTest, TheMenuOpensOnlyOnAFilledTable)
{
    frmFunc &w = Window();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), w.MS1->mapToGlobal(QPointF(10, 10)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    // Before anything is plotted, the right-click lands on an empty table, so the popup must stay
    // hidden.
    QApplication::sendEvent(w.MS1->viewport(), &press);
    EXPECT_FALSE(w.TablePopup->isVisible());
    Draw(w, frmFunc::Cartesian, "x");
    QApplication::sendEvent(w.MS1->viewport(), &press);
    EXPECT_TRUE(w.TablePopup->isVisible());
    // The popup is closed here so it does not stay open after the check.
    w.TablePopup->close();
}
