// Start-up of the main frame: the first graph window, the status bar, the
// single running copy, and the menus and toolbars as they are built.

#include "frame_fixture.h"

#include "platform/desktop.h"
#include "platform/paths.h"
#include "support/scripted_responder.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolBar>

TEST_F(FrameTest, StartsWithOneGraphWindowAndItsStatus)
{
    // Start() hands back the frame the fixture keeps; the rest of the test checks that the modNew
    // counters, the frame's window list and the active form all agree on a single window.
    frmMain &frame = Start();
    EXPECT_EQ(frame.windowTitle(), "Orvalis");
    EXPECT_EQ(frame.objectName(), "frmMain");
    // Only this pair of asserts shows the two counters starting equal; the closing tests show
    // GraphWindowCount falling when a window closes while GraphWindowSerial only ever grows.
    EXPECT_EQ(modNew::GraphWindowCount, 1);
    EXPECT_EQ(modNew::GraphWindowSerial, 1);
    ASSERT_EQ(frame.GraphWindows().size(), 1);
    frmFunc *first = frame.GraphWindows()[0];
    EXPECT_EQ(first, frmMain::ActiveForm());
    EXPECT_EQ(first, modNew::LastGraphWindow.data());
    // The tag is built from the serial, so serial 1 gives "Graph 1".
    EXPECT_EQ(first->Tag, "Graph 1");
    // Every status-bar refresh writes the function's label and text into the caption.
    EXPECT_EQ(first->windowTitle(), "Y (X) = ");
    // The four panels in order are the caption, the zoom level, the move text and the window
    // total; the "Zoom: 30" here matches the drop-down's "> Default (30)" entry.
    EXPECT_EQ(Panels(), QStringList({"Y (X) = ", "Zoom: 30", "Moved:", "Total: 1"}));
    // Exit is the last mnuFile item, after the separator at 14, and its accelerator hint is
    // written into the text after a tab.
    EXPECT_EQ(frame.mnuFile[15]->text(), "E&xit\tAlt+F4");
    EXPECT_TRUE(first->isVisible());
}

TEST_F(FrameTest, MenuBarInItsOrder)
{
    frmMain &frame = Start();
    QStringList titles;
    // Top-level menus are the menu bar's actions, so their texts come back in the order they were
    // added.
    for (QAction *a : frame.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Tools", "&Examples", "&Window", "&Help"}));
    // Named items are found by their names.
    EXPECT_EQ(frame.findChild<QAction *>("mnuFile(13)"), frame.mnuFile[13]);
    EXPECT_EQ(frame.findChild<QAction *>("mnued3"), frame.mnued3);
    EXPECT_EQ(frame.findChild<QMenu *>("mnuWin0"), frame.mnuWin0);
}

TEST_F(FrameTest, FileMenuItemsAndShortcuts)
{
    frmMain &frame = Start();
    // An empty shortcut builds an empty QKeySequence, so those rows assert that the item has no
    // shortcut; "&&" shows a literal ampersand in the menu.
    const struct {
        int index;
        const char *caption;
        const char *shortcut;
    } items[] = {
        {0, "&New", "Ctrl+N"},
        {1, "&Close", "Ctrl+W"},
        {3, "&Draw Function", "Ctrl+F"},
        {4, "Draw &Tangent && Normal...", ""},
        {5, "Draw &Integral && Average...", ""},
        {6, "Draw D&erivative", "Ctrl+D"},
        {7, "S&wap Y - X", "F4"},
        {9, "Save Graph &As", ""},
        {10, "&Save History...", "Ctrl+H"},
        {12, "&Print", ""},
        {13, "Print Set&up...", ""},
    };
    // The caption streamed after the assert names the failing row, since the index alone is hard
    // to read in the output.
    for (const auto &item : items) {
        EXPECT_EQ(frame.mnuFile[item.index]->text(), item.caption);
        EXPECT_EQ(frame.mnuFile[item.index]->shortcut(), QKeySequence(item.shortcut)) << item.caption;
    }
    // The indices missing from the table above are the separators that split the menu into groups.
    for (int separator : {2, 8, 11, 14})
        EXPECT_TRUE(frame.mnuFile[separator]->isSeparator());
    // Ctrl+S and Ctrl+P sit on separately named items, not on the indexed Save Graph As (9) and
    // Print (12) entries, which the table shows without shortcuts.
    EXPECT_EQ(frame.mnujpg->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(frame.mnuFile2->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(frame.mnubmp->text(), "&BMP, WMF");
    EXPECT_EQ(frame.mnuFile3->text(), "&History...");
}

TEST_F(FrameTest, ToolsAndWindowMenus)
{
    frmMain &frame = Start();
    EXPECT_EQ(frame.mnuTools[0]->text(), "&Evaluator...");
    EXPECT_EQ(frame.mnuTools[0]->shortcut(), QKeySequence("Ctrl+E"));
    EXPECT_EQ(frame.mnuTools[3]->shortcut(), QKeySequence("Ctrl+I"));
    EXPECT_EQ(frame.mnuTools[9]->shortcut(), QKeySequence("Ctrl+T"));
    // Tools item 11 starts hidden.
    EXPECT_FALSE(frame.mnuTools[11]->isVisible());
    EXPECT_EQ(frame.mnuTools[17]->text(), "Scri&vel");
    EXPECT_EQ(frame.mnuWinall[4]->text(), "&Close ");
    // Slot 0 is empty so the array's indices line up with mnuView's 1 to 4.
    const char *bands[] = {"", "&File", "&Drawing", "&Calculators", "&Tools"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(frame.mnuView[i]->text(), bands[i]);
        // Only band 3, Calculators, starts unchecked; the other three are checked.
        EXPECT_EQ(frame.mnuView[i]->isChecked(), i != 3) << i;
    }
    // These are the zoom and function-type choices checked at start.
    EXPECT_TRUE(frame.mnuZoom[2]->isChecked());
    EXPECT_TRUE(frame.mnuftype[1]->isChecked());
}

TEST_F(FrameTest, ToolbarsCarryTheirButtons)
{
    frmMain &frame = Start();
    // The shown flag is each button's expected visibility, so hidden buttons such as ClearF and
    // Scientific are checked as well.
    const struct {
        QToolBar *bar;
        const char *key;
        const char *tooltip;
        bool shown;
    } buttons[] = {
        {frame.Toolbar2, "New", "New Window", true},         {frame.Toolbar2, "Save", "Save Graph", true},
        {frame.Toolbar1, "Izvod", "Draw Derivative", true},  {frame.Toolbar1, "ClearF", "Clear Function Field", false},
        {frame.Toolbar3, "Scientific", "Scientific Calculator", false},
        {frame.Toolbar3, "Complex", "Compex Calculator", true},
        {frame.Toolbar4, "Integral", "Integrate/Derivavative", true},
        {frame.Toolbar4, "Options", "Plotting Options", true},
    };
    for (const auto &b : buttons) {
        // The ASSERT stops this test when the key is not found, so the calls below never go
        // through a null pointer.
        QAction *button = frmMain::Button(b.bar, b.key);
        ASSERT_NE(button, nullptr) << b.key;
        EXPECT_EQ(button->toolTip(), b.tooltip);
        EXPECT_EQ(button->isVisible(), b.shown) << b.key;
        EXPECT_FALSE(button->icon().isNull()) << b.key;
    }
    // The zoom drop-down's items 1 to 5, as the first window's activation rewrote them.
    const char *zoomItems[] = {"", "Zoomin", "Zoomout", "> Default (30)", "", "Custom..."};
    // Index 0 is not checked, and index 4 is tested on its own below because it is a separator
    // with no text.
    for (int i : {1, 2, 3, 5})
        EXPECT_EQ(frmMain::ButtonMenu(frame.Toolbar1, "Zoom", i)->text(), zoomItems[i]);
    EXPECT_TRUE(frmMain::ButtonMenu(frame.Toolbar1, "Zoom", 4)->isSeparator());
    EXPECT_FALSE(frmMain::ButtonMenu(frame.Toolbar4, "Calc", 1)->isVisible());
    // This Save item is identified by its "Key" property rather than by its text.
    EXPECT_EQ(frmMain::ButtonMenu(frame.Toolbar2, "Save", 4)->property("Key").toString(), "jpg");
    // The button's key is also its object name, so searching the toolbar's children finds the same
    // action.
    EXPECT_EQ(frame.Toolbar2->findChild<QAction *>("New"), frmMain::Button(frame.Toolbar2, "New"));
}

TEST_F(FrameTest, CommandsWithoutTheirWindowsAreDisabled)
{
    frmMain &frame = Start();
    // Right after start, every one of these must be enabled whether or not a graph window of the
    // matching kind is open.
    for (QAction *available : {frame.mnuFile[0], frame.mnuFile[1], frame.mnuFile[13], frame.mnuFile[15],
                               frame.mnuWin[1], frame.mnuWinall[4], frame.mnuView[3], frame.mnuHelp[0],
                               frame.mnuHelp[4], frame.mnuZoom[0], frame.mnued3, frame.mnuFile[3], frame.mnuFile[6],
                               frmMain::Button(frame.Toolbar2, "New"), frmMain::Button(frame.Toolbar1, "ClearG"),
                               frmMain::Button(frame.Toolbar1, "Draw Graph"), frame.mnuTools[14],
                               frmMain::Button(frame.Toolbar3, "Matrix"), frame.mnuFile[10], frame.mnuTools[17],
                               frame.mnujpg, frame.mnued1, frame.mnuColor[0], frame.mnuOptions})
        EXPECT_TRUE(available->isEnabled()) << available->objectName().toStdString();
    // Opening a menu enables by the window's kind only what is available.
    emit frame.mnuFile0->aboutToShow();
    // Both menus are refreshed, since each recomputes its own items' enabled state only when it is
    // about to open.
    emit frame.mnuttols0->aboutToShow();
    // With the first window of the starting kind, Draw Derivative stays enabled.
    EXPECT_TRUE(frame.mnuFile[6]->isEnabled());
    // A Cartesian-only item whose window does not exist yet stays disabled.
    for (int i : {3, 4, 5, 6, 9}) {
        // Items marked "wired" follow the window's kind instead, as the next test shows, so only
        // unwired ones must stay disabled.
        if (!frame.mnuTools[i]->property("wired").toBool()) {
            EXPECT_FALSE(frame.mnuTools[i]->isEnabled()) << i;
        }
    }
}

TEST_F(FrameTest, EnablingFollowsTheWindowsKindOnceACommandIsWired)
{
    frmMain &frame = Start();
    int runs = 0;
    // Wire attaches a handler to an item; after that its enabled state follows the active window's
    // kind each time its menu opens.
    frame.Wire(frame.mnuTools[3], [&] { ++runs; });
    frame.Wire(frame.mnuTools[1], [&] { ++runs; });
    frmFunc *w = frmMain::ActiveForm();
    w->optFunkcije[3]->setChecked(true); // polar
    emit frame.mnuFile0->aboutToShow();
    emit frame.mnuttols0->aboutToShow();
    // In polar mode, Draw Derivative and both wired Tools items are disabled.
    EXPECT_FALSE(frame.mnuFile[6]->isEnabled());
    EXPECT_FALSE(frame.mnuTools[3]->isEnabled());
    EXPECT_FALSE(frame.mnuTools[1]->isEnabled());
    w->optFunkcije[2]->setChecked(true); // parametric
    emit frame.mnuttols0->aboutToShow();
    // Switching to parametric enables Tools 1 but not Tools 3.
    EXPECT_TRUE(frame.mnuTools[1]->isEnabled());
    EXPECT_FALSE(frame.mnuTools[3]->isEnabled());
    // Index 1 is the kind whose caption reads "Y (X)"; it enables both Draw Derivative and Tools 3
    // again.
    w->optFunkcije[1]->setChecked(true);
    emit frame.mnuFile0->aboutToShow();
    emit frame.mnuttols0->aboutToShow();
    EXPECT_TRUE(frame.mnuFile[6]->isEnabled());
    EXPECT_TRUE(frame.mnuTools[3]->isEnabled());
    // Only Tools 3 is triggered, so the shared counter reaching 1 shows its handler ran exactly
    // once.
    frame.mnuTools[3]->trigger();
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameTest, SecondCopyIsWarnedAndNeverShown)
{
    Start();
    // A second frame is built while the fixture's frame still holds the single-instance lock.
    frmMain second;
    // The OK answer is queued before loading, so the warning box is answered instead of waiting
    // for a click.
    Dialogs().answerMsg(vb::vbOK);
    // Form_Load returning false means the load stopped, so no graph window was created and nothing
    // was shown.
    EXPECT_FALSE(second.Form_Load());
    ASSERT_EQ(Dialogs().shown().size(), 1u);
    const ShownBox &box = Dialogs().shown()[0];
    EXPECT_EQ(box.prompt, vb::ProgramName() + " is already running!");
    EXPECT_EQ(box.title, "Orvalis Warning");
    // The buttons value combines the exclamation icon with the OK-only flag.
    EXPECT_EQ(box.buttons, vb::vbExclamation | vb::vbOKOnly);
    EXPECT_FALSE(second.isVisible());
    EXPECT_TRUE(second.GraphWindows().isEmpty());
    EXPECT_EQ(modNew::GraphWindowCount, 1); // the first copy is untouched
    // The frame's single instance is still the fixture's frame, not the refused copy.
    EXPECT_EQ(frmMain::Instance(), frame_.get());
}

TEST_F(FrameTest, TheLockIsFreeAgainAfterTheFrameIsClosed)
{
    frmMain &frame = Start();
    frame.close();
    // Closing the frame must release the lock, or this fresh lock could not be taken.
    vb::SingleInstanceLock next;
    EXPECT_TRUE(next.acquire());
}

TEST_F(FrameTest, ACrashedEarlierCopyDoesNotBlockTheStart)
{
    // Each candidate folder gets a lock file of three lines, the last holding this machine's host
    // name, as if a copy had started here and then ended without removing it.
    for (const QString &folder : vb::ProgramLockFolders()) {
        QDir().mkpath(folder);
        QFile stale(folder + "/orvalis.lock");
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("999999\norvalis\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    // Start must still open its window; a count of 1 shows the stale lock was set aside.
    Start();
    EXPECT_EQ(modNew::GraphWindowCount, 1);
}

// A lock that cannot be taken although no copy runs (here a folder in its
// place, beside the settings or in the data folder) does not keep the
// program from starting: it warns, naming the folder, and starts.
TEST_F(FrameTest, ALockThatCannotBeTakenWarnsAndStarts)
{
    for (const QString &folder : vb::ProgramLockFolders()) {
        // A directory made at the lock file's path means the lock cannot be created there,
        // although no copy runs.
        ASSERT_TRUE(QDir().mkpath(folder + "/orvalis.lock"));
        // The warning is answered ahead of time so Start does not block on it.
        Dialogs().answerMsg(vb::vbOK);
        Start();
        EXPECT_TRUE(Dialogs().lastMessage().startsWith("The lock that keeps a second copy of ")) << folder.toStdString();
        // The folder is named in parentheses, which tells apart the failing location among the
        // folders tried.
        EXPECT_TRUE(Dialogs().lastMessage().contains("(" + folder + ")")) << folder.toStdString();
        EXPECT_EQ(Dialogs().shown().back().title, "Orvalis Warning");
        EXPECT_EQ(modNew::GraphWindowCount, 1);
        // Everything is torn down before the next folder: the frame is dropped, deferred deletes
        // run, the counters are reset and the blocking directory is removed, so the next pass
        // fails only on its own folder.
        frame_.reset();
        FlushDeletes();
        modNew::Reset();
        QDir(folder + "/orvalis.lock").removeRecursively();
    }
}

// The frame ends up maximized once loaded (its first graph window asks for
// it); stored band widths never make it wider than the screen.
TEST_F(FrameTest, TheFrameOpensMaximizedAndNoBandOutgrowsTheScreen)
{
    // The oversized width is stored before the frame exists, so it is read during the load.
    modRegisryAll::SaveSetting("TBW", "TB2", "99999");
    // The frame is built and loaded here rather than through Start(), with ShowAfterLoad called
    // explicitly before checking the maximized state.
    frame_ = std::make_unique<frmMain>();
    ASSERT_TRUE(frame_->Form_Load());
    frame_->ShowAfterLoad();
    EXPECT_TRUE(frame_->isMaximized());
    const int screenWidth = frame_->screen()->availableGeometry().width();
    // Neither the frame's own minimum nor band 2's may exceed the screen's available width.
    EXPECT_LE(frame_->minimumSizeHint().width(), screenWidth);
    EXPECT_LE(frame_->Band(2)->minimumWidth(), screenWidth);
    // Band 2 still ends up wider than band 1, so the stored value still widens it.
    EXPECT_GT(frame_->Band(2)->minimumWidth(), frame_->Band(1)->minimumWidth());
    // The stored width is kept as it was read.
    EXPECT_FLOAT_EQ(frame_->BandWidth(2), 99999);
}

TEST_F(FrameTest, ReplaceAll)
{
    // The rows trace the rules: every match is replaced; an empty find leaves the text as it is;
    // matching is case-sensitive, so "x" misses "X"; an empty replacement deletes; and "aaa" with
    // "aa" gives "ba" because a match is not looked for again inside text already replaced.
    const struct {
        const char *text, *find, *replacement, *result;
    } cases[] = {
        {"(x+1)", "(", "[", "[x+1)"},
        {"(x+1)", "", "[", "(x+1)"},
        {"", "a", "b", ""},
        {"aaa", "aa", "b", "ba"},
        {"Sin(X)", "x", "k", "Sin(X)"},
        {"{ x + 1 }", " ", "", "{x+1}"},
        {"abc", "abc", "", ""},
    };
    // Text and find are streamed so a failure names its row.
    for (const auto &c : cases)
        EXPECT_EQ(frmMain::ReplaceAll(c.text, c.find, c.replacement), c.result) << c.text << " / " << c.find;
}
