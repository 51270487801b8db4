// The window factory, the status bar, closing windows, the Window menu and
// leaving the program.

#include "frame_fixture.h"

#include "platform/desktop.h"
#include "support/scripted_responder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

namespace {

// Each File > New trigger runs the same path as the menu, adding one window and one serial.
void OpenWindows(frmMain &frame, int n)
{
    for (int i = 0; i < n; ++i)
        frame.mnuFile[0]->trigger();
}

} // namespace

TEST_F(FrameTest, TheTwentyFirstWindowIsRefused)
{
    frmMain &frame = Start();
    // The first window plus 19 new ones reaches the limit of 20.
    OpenWindows(frame, 19);
    EXPECT_EQ(modNew::GraphWindowCount, 20);
    // The answer is queued before the 21st attempt, whose error box would otherwise wait for
    // input.
    Dialogs().answerMsg(vb::vbOK);
    frame.mnuFile[0]->trigger();
    ASSERT_EQ(Dialogs().messageCount(), 1);
    const ShownBox &box = Dialogs().shown()[0];
    EXPECT_EQ(box.prompt, "Maximum number of windows reached.");
    EXPECT_EQ(box.title, "Error Creating new Window");
    EXPECT_EQ(box.buttons, vb::vbCritical | vb::vbOKOnly);
    // The refused window uses up no serial, so the serial stays at 20 along with the count.
    EXPECT_EQ(modNew::GraphWindowCount, 20);
    EXPECT_EQ(modNew::GraphWindowSerial, 20);
    EXPECT_EQ(frame.GraphWindows().size(), 20);
    EXPECT_EQ(Panels()[3], "Total: 20");
}

TEST_F(FrameTest, ClosingRenumbersNothing)
{
    frmMain &frame = Start();
    OpenWindows(frame, 2);
    ASSERT_EQ(Tags(frame.GraphWindows()), QStringList({"Graph 1", "Graph 2", "Graph 3"}));
    frame.mnuFile[1]->trigger(); // closes the active one, Graph 3
    // FlushDeletes runs the deferred deletions; until then the closed window can still be in the
    // list.
    FlushDeletes();
    EXPECT_EQ(Tags(frame.GraphWindows()), QStringList({"Graph 1", "Graph 2"}));
    EXPECT_EQ(modNew::GraphWindowCount, 2);
    frame.mnuFile[0]->trigger();
    // The new window gets serial 4, so a number freed by closing is never given out again.
    EXPECT_EQ(Tags(frame.GraphWindows()), QStringList({"Graph 1", "Graph 2", "Graph 4"}));
    EXPECT_EQ(modNew::GraphWindowCount, 3);
    EXPECT_EQ(modNew::GraphWindowSerial, 4);
    EXPECT_EQ(frmMain::ActiveForm()->Tag, "Graph 4");
}

TEST_F(FrameTest, StatusBarCountsTheWindowsAndShowsHashWhenNoneIsOpen)
{
    frmMain &frame = Start();
    // The toolbar's New button opens a window just as File > New does.
    frmMain::Button(frame.Toolbar2, "New")->trigger();
    EXPECT_EQ(Panels()[3], "Total: 2");
    frame.mnuFile[1]->trigger();
    FlushDeletes();
    EXPECT_EQ(Panels()[3], "Total: 1");
    // After Graph 2 closes, panel 0 shows the caption of the window left open.
    EXPECT_EQ(Panels()[0], "Y (X) = ");
    frame.mnuFile[1]->trigger();
    FlushDeletes();
    EXPECT_EQ(modNew::GraphWindowCount, 0);
    // With no window open, each of the four panels reads "#" and there is no active form.
    EXPECT_EQ(Panels(), QStringList({"#", "#", "#", "#"}));
    EXPECT_EQ(frmMain::ActiveForm(), nullptr);
    frame.mnuFile[1]->trigger(); // nothing to close
    EXPECT_EQ(modNew::GraphWindowCount, 0);
    frame.mnuFile[0]->trigger();
    // The serial went to 2 before both windows closed, so the next window is "Graph 3".
    EXPECT_EQ(frmMain::ActiveForm()->Tag, "Graph 3");
    EXPECT_EQ(Panels()[3], "Total: 1");
}

TEST_F(FrameTest, ClosingThroughTheWindowsOwnCloseBox)
{
    frmMain &frame = Start();
    OpenWindows(frame, 1);
    // Closing the MDI sub-window that holds Graph 1 removes Graph 1 just as File > Close would.
    frame.GraphWindows()[0]->SubWindow()->close();
    FlushDeletes();
    EXPECT_EQ(modNew::GraphWindowCount, 1);
    EXPECT_EQ(Tags(frame.GraphWindows()), QStringList({"Graph 2"}));
    EXPECT_EQ(Panels()[3], "Total: 1");
    // Closing the window itself takes its child window along.
    frame.GraphWindows()[0]->close();
    FlushDeletes();
    EXPECT_EQ(modNew::GraphWindowCount, 0);
    // The MDI area has no sub-windows left, so no empty frame stays behind.
    EXPECT_TRUE(frame.MDIClient->subWindowList().isEmpty());
}

TEST_F(FrameTest, ASerialPastItsRangeOpensNothing)
{
    frmMain &frame = Start();
    // 32767 is the largest std::int16_t value, so the next serial would be past its range.
    modNew::GraphWindowSerial = 32767;
    frame.mnuFile[0]->trigger();
    EXPECT_EQ(modNew::GraphWindowCount, 1);
    EXPECT_EQ(modNew::GraphWindowSerial, 32767);
    EXPECT_EQ(frame.GraphWindows().size(), 1);
    // The window is refused silently: the count and serial do not move and no message box appears.
    EXPECT_EQ(Dialogs().messageCount(), 0);
}

TEST_F(FrameTest, StatusBarShowsTheActiveWindowsFunctionZoomAndMove)
{
    frmMain &frame = Start();
    frmFunc *w = frmMain::ActiveForm();
    // optFunkcije[2] is the parametric kind, which uses both the Y and X fields with K as the
    // variable.
    w->optFunkcije[2]->setChecked(true);
    w->txtY->setEditText("sin(k)");
    w->txtX->setEditText("cos(k)");
    // zlevel supplies the Zoom panel and Movetext the third panel; Statusbarka reads both when it
    // rebuilds the panels.
    w->zlevel = 50;
    frame.Movetext = "Moved: R: 3";
    // Parametric captions join the two equations with " ; ", so Y sin(k) and X cos(k) give "Y (K)
    // = sin(k) ; X (K) = cos(k)".
    frame.Statusbarka();
    EXPECT_EQ(w->windowTitle(), "Y (K) = sin(k) ; X (K) = cos(k)");
    EXPECT_EQ(Panels(), QStringList({"Y (K) = sin(k) ; X (K) = cos(k)", "Zoom: 50", "Moved: R: 3", "Total: 1"}));
    w->optFunkcije[3]->setChecked(true);
    w->txtY->setEditText("1+cos(k)");
    // Polar uses the R label and only the Y field, giving "R (K) = 1+cos(k)".
    frame.Statusbarka();
    EXPECT_EQ(w->windowTitle(), "R (K) = 1+cos(k)");
}

TEST_F(FrameTest, ActivatingAWindowRefreshesTheStatusBar)
{
    frmMain &frame = Start();
    OpenWindows(frame, 1);
    frmFunc *first = frame.GraphWindows()[0];
    first->txtY->setEditText("x^2");
    // No Statusbarka call is made here; activating the sub-window is what refreshes the panels and
    // the caption.
    frame.MDIClient->setActiveSubWindow(first->SubWindow());
    EXPECT_EQ(frmMain::ActiveForm(), first);
    EXPECT_EQ(Panels()[0], "Y (X) = x^2");
    EXPECT_EQ(first->windowTitle(), "Y (X) = x^2");
}

TEST_F(FrameTest, TileAndCascade)
{
    frmMain &frame = Start();
    // showNormal leaves the maximized state the frame opens in, so the resize takes effect.
    frame.showNormal();
    frame.resize(900, 700);
    // Tiling with one window open is exercised first, before a second window exists.
    frame.mnuWin[1]->trigger(); // a single window fills the area
    OpenWindows(frame, 1);
    frame.mnuWin[1]->trigger();
    const QRect a = frame.GraphWindows()[0]->SubWindow()->geometry();
    const QRect b = frame.GraphWindows()[1]->SubWindow()->geometry();
    EXPECT_EQ(a.top(), b.top());
    EXPECT_EQ(a.height(), b.height());
    EXPECT_EQ(a.width(), b.width());
    EXPECT_LE(a.right(), b.left());
    // Tiling two windows puts them side by side at half the viewport's width each, with the same
    // top and height.
    EXPECT_EQ(a.width(), frame.MDIClient->viewport()->width() / 2);
    frame.mnuWin[2]->trigger();
    const QRect c = frame.GraphWindows()[0]->SubWindow()->geometry();
    const QRect d = frame.GraphWindows()[1]->SubWindow()->geometry();
    EXPECT_NE(c.topLeft(), d.topLeft());
    // Cascading moves the second window below the first.
    EXPECT_LT(c.top(), d.top());
}

TEST_F(FrameTest, TileAndCascadeWithoutWindowsDoNothing)
{
    frmMain &frame = Start();
    frame.mnuFile[1]->trigger();
    FlushDeletes();
    // Tile and cascade with no window must neither fail nor create one.
    frame.mnuWin[1]->trigger();
    frame.mnuWin[2]->trigger();
    EXPECT_TRUE(frame.GraphWindows().isEmpty());
}

TEST_F(FrameTest, WindowMenuListsTheOpenWindows)
{
    frmMain &frame = Start();
    OpenWindows(frame, 2);
    emit frame.mnuWin0->aboutToShow();
    // The items added for each open window are named "WindowList", which lets them be found among
    // the frame's children.
    const QList<QAction *> items = frame.findChildren<QAction *>("WindowList");
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(frame.mnuWin0->actions().contains(items[0]));
    // The last window opened is active, so its item is the checked one.
    EXPECT_TRUE(items[2]->isChecked());
    EXPECT_FALSE(items[0]->isChecked());
    // The "&1 " prefix gives the first item its number as the accelerator, followed by the
    // window's caption.
    EXPECT_EQ(items[0]->text(), "&1 Y (X) = ");
    items[0]->trigger();
    EXPECT_EQ(frmMain::ActiveForm()->Tag, "Graph 1");
    // Reopening the menu lists the windows again, not twice.
    frame.mnuFile[1]->trigger();
    FlushDeletes();
    emit frame.mnuWin0->aboutToShow();
    // Two items remain, not five: the old items are removed before the list is rebuilt.
    EXPECT_EQ(frame.findChildren<QAction *>("WindowList").size(), 2);
}

// New windows open cascaded from the one before, inside the area; one that
// would no longer fit starts again at the top left corner.
TEST_F(FrameTest, NewWindowsOpenCascadedInsideTheArea)
{
    frmMain &frame = Start();
    // A large frame leaves room for several cascade steps inside the area.
    frame.resize(1500, 1000);
    OpenWindows(frame, 2);
    const QList<frmFunc *> windows = frame.GraphWindows();
    ASSERT_EQ(windows.size(), 3);
    const QRect area(QPoint(0, 0), frame.MDIClient->viewport()->size());
    const QPoint first = windows[0]->SubWindow()->pos(), second = windows[1]->SubWindow()->pos();
    EXPECT_GT(second.x(), first.x());
    EXPECT_GT(second.y(), first.y());
    // Equal steps in x and y mean each new window is placed diagonally down and right from the one
    // before.
    EXPECT_EQ(second.x() - first.x(), second.y() - first.y());
    for (frmFunc *w : windows) {
        const QRect placed = w->SubWindow()->geometry();
        // A window either fits wholly inside the viewport or was placed back at the top left
        // corner.
        EXPECT_TRUE(area.contains(placed) || placed.topLeft() == QPoint(0, 0));
    }
}

// Ctrl+W is the frame's File > Close, never claimed by a child window too.
TEST_F(FrameTest, CtrlWClosesTheActiveGraphWindow)
{
    frmMain &frame = Start();
    OpenWindows(frame, 1);
    // The frame is made the active window so the key press is handled as a shortcut.
    QApplication::setActiveWindow(&frame);
    QTest::keyClick(frmMain::ActiveForm()->txtY, Qt::Key_W, Qt::ControlModifier);
    FlushDeletes();
    // Only one window closed; had a child window also claimed Ctrl+W, the count would not be 1.
    EXPECT_EQ(modNew::GraphWindowCount, 1);
    EXPECT_EQ(frmMain::ActiveForm()->Tag, "Graph 1");
}

// A long caption is shown shortened in the middle, whole in its tooltip; the
// item still stands for the whole text.
TEST_F(FrameTest, LongCaptionsAreShortenedInTheMenus)
{
    frmMain &frame = Start();
    // The entry is a little over 400 characters; only its shown text is cut down.
    const QString entry = "x+" + QString("1+").repeated(200) + "x ; K | Cartesian";
    modRecent::AddRecentFunction(entry);
    EXPECT_LE(frame.mnuRecent[1]->text().size(), 64);
    EXPECT_TRUE(frame.mnuRecent[1]->text().startsWith("x+1+"));
    EXPECT_TRUE(frame.mnuRecent[1]->text().endsWith("| Cartesian"));
    EXPECT_EQ(frame.mnuRecent[1]->toolTip(), entry);
    // The stored value and the recent-functions setting both keep the whole entry.
    EXPECT_EQ(modRecent::RecentFunction(1), entry);
    EXPECT_EQ(modRegisryAll::GetSetting("Recent Functions", "Recent1", ""), entry);
    frame.mnuRecent[1]->trigger();
    // Triggering the item puts the function part, the text before " ; ", into the active window's
    // Y field.
    EXPECT_EQ(frmMain::ActiveForm()->txtY->currentText(), "x+" + QString("1+").repeated(200) + "x");

    emit frame.mnuWin0->aboutToShow();
    const QAction *item = frame.findChildren<QAction *>("WindowList").value(0);
    ASSERT_TRUE(item);
    // Window-list items are cut down as well, to at most 70 characters, with the whole caption
    // kept in the tooltip.
    EXPECT_LE(item->text().size(), 70);
    EXPECT_EQ(item->toolTip(), frmMain::ActiveForm()->windowTitle());
}

TEST_F(FrameTest, AllWindowsCommands)
{
    frmMain &frame = Start();
    OpenWindows(frame, 2);
    // mnuWinall 1 minimizes every window, 3 restores them all and 2 maximizes the active one.
    frame.mnuWinall[1]->trigger();
    for (frmFunc *w : frame.GraphWindows())
        EXPECT_TRUE(w->SubWindow()->isMinimized());
    frame.mnuWinall[3]->trigger();
    for (frmFunc *w : frame.GraphWindows())
        EXPECT_FALSE(w->SubWindow()->isMinimized() || w->SubWindow()->isMaximized());
    frame.mnuWinall[2]->trigger();
    EXPECT_TRUE(frmMain::ActiveForm()->SubWindow()->isMaximized());
    // Item 4 closes every window, which leaves all four panels at "#".
    frame.mnuWinall[4]->trigger();
    FlushDeletes();
    EXPECT_EQ(modNew::GraphWindowCount, 0);
    EXPECT_TRUE(frame.GraphWindows().isEmpty());
    EXPECT_EQ(Panels(), QStringList({"#", "#", "#", "#"}));
    // Closing all with nothing open leaves the panels as they were.
    frame.mnuWinall[4]->trigger(); // nothing left to close
    EXPECT_EQ(Panels(), QStringList({"#", "#", "#", "#"}));
}

TEST_F(FrameTest, PrintSetupCancelledChangesNothing)
{
    frmMain &frame = Start();
    // Cancel is queued for the print setup dialog, which must still be shown once.
    Dialogs().answerPrintSetup(false);
    frame.mnuFile[13]->trigger();
    ASSERT_EQ(Dialogs().shown().size(), 1u);
    EXPECT_EQ(Dialogs().shown()[0].kind, ShownBox::PrintSetup);
    EXPECT_EQ(modNew::GraphWindowCount, 1);
}

namespace {

// A window that keeps unsaved text and whose user answers Cancel.
class Refusing : public QWidget {
public:
    // asked counts the close requests this widget has received.
    int asked = 0;
    // refuse picks whether the next close request is ignored or accepted.
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++asked;
        if (refuse)
            event->ignore();
        else
            event->accept();
    }
};

} // namespace

TEST_F(FrameTest, ExitClosesEveryWindowThroughItsOwnClose)
{
    frmMain &frame = Start();
    OpenWindows(frame, 2);
    int unloaded = 0;
    QObject::connect(&frame, &frmMain::Unloaded, [&] { ++unloaded; });
    // A separate top-level window that Exit has to close as well.
    Refusing notepad;
    notepad.show();

    // The notepad ignores the close, so the exit stops: no Unloaded signal, the frame stays
    // visible and all three graph windows stay open.
    frame.mnuFile[15]->trigger(); // the user cancels in the other window
    EXPECT_EQ(notepad.asked, 1);
    EXPECT_EQ(unloaded, 0);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(modNew::GraphWindowCount, 3);

    notepad.refuse = false;
    // This time the notepad accepts, so the exit goes through to the end.
    frame.mnuFile[15]->trigger();
    FlushDeletes();
    // asked is 2 in total, once for each Exit.
    EXPECT_EQ(notepad.asked, 2);
    EXPECT_EQ(unloaded, 1);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_FALSE(notepad.isVisible());
    EXPECT_EQ(modNew::GraphWindowCount, 0);
}

TEST_F(FrameTest, AWindowBeingClosedIsNoLongerTheActiveOne)
{
    frmMain &frame = Start();
    frmFunc *w = frmMain::ActiveForm();
    // Unload takes the window out of the active form and the frame's list at once; only the count
    // waits for the deferred delete.
    w->Unload();
    EXPECT_TRUE(w->IsUnloading());
    EXPECT_EQ(frmMain::ActiveForm(), nullptr);
    EXPECT_TRUE(frame.GraphWindows().isEmpty());
    FlushDeletes();
    EXPECT_EQ(modNew::GraphWindowCount, 0);
}

TEST_F(FrameTest, EraseWarningAsksOnlyWithGraphsDrawnAndAutomaticRedrawOff)
{
    frmFunc w;
    const struct {
        int drawn;
        const char *autoRedraw; // nullptr: not stored (yet)
        bool asks;
    } cases[] = {
        // A value that is not a number reads as the default "1", as for the redraw itself.
        {2, nullptr, false}, {0, "0", false}, {2, "1", false}, {1, "abc", false}, {1, "2", false}, {2, "0", true},
    };
    for (const auto &c : cases) {
        // KolkoFunkc is the number of graphs drawn in the window.
        w.KolkoFunkc = static_cast<std::int16_t>(c.drawn);
        // A null autoRedraw stores nothing, and each stored value stays in place for the rows
        // after it, so the rows run in order.
        if (c.autoRedraw)
            modRegisryAll::SaveSetting("Grid", "Autored", c.autoRedraw);
        Dialogs().clearShown();
        if (c.asks)
            Dialogs().answerMsg(vb::vbCancel);
        // True means go ahead, either because no box was needed (no graph drawn, or automatic
        // redraw not 0) or because the user chose OK.
        EXPECT_EQ(frmMain::EraseWarning(w, "Clear"), !c.asks) << c.drawn << " " << (c.autoRedraw ? c.autoRedraw : "-");
        EXPECT_EQ(Dialogs().messageCount(), c.asks ? 1 : 0);
    }
    Dialogs().clearShown();
    Dialogs().answerMsg(vb::vbOK);
    // With OK queued it returns true, and the box's title is the command name passed in.
    EXPECT_TRUE(frmMain::EraseWarning(w, "Zoom In"));
    const ShownBox &box = Dialogs().shown()[0];
    EXPECT_EQ(box.prompt, "Your current graph(s) will be erased.\r\nContinue?");
    EXPECT_EQ(box.title, "Zoom In");
    EXPECT_EQ(box.buttons, vb::vbOKCancel);
}
