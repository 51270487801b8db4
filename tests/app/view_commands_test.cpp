// The frame's view commands on the active graph window: Zoom, Move Center,
// Function Type, the clears, Redraw Grid, the line width, the tangent and
// integral entries, and the drawing toolbar's buttons and drop-downs, with
// the redraw handshake and the erase warning.

#include "frame_fixture.h"

#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "support/scripted_responder.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>

namespace {

// Walks the named toolbar button's drop-down from index 1 and returns the first item whose "Key"
// property equals key; it returns null once ButtonMenu returns null, which is the loop's only
// other way out.
QAction *DropDownItem(const frmMain &frame, const char *button, const char *key)
{
    for (int i = 1;; ++i) {
        QAction *item = frmMain::ButtonMenu(frame.Toolbar1, button, i);
        if (!item || item->property("Key").toString() == QLatin1String(key))
            return item;
    }
}

// Functions drawn with automatic redraw off: the view commands that erase them ask first.
void DrawnWithoutAutoRedraw(frmFunc &w)
{
    // Marks two functions as drawn and turns the "Grid/Autored" setting off, the state in which
    // erasing commands ask first.
    w.KolkoFunkc = 2;
    modRegisryAll::SaveSetting("Grid", "Autored", "0");
}

} // namespace

TEST_F(FrameTest, ZoomMenuZoomsAndRefreshesTheStatusBar)
{
    frmMain &frame = Start();
    frmFunc *w = frmMain::ActiveForm();
    // The first zoom item sets the grid step to 50, shows it in status panel 1 and moves the check
    // mark to itself.
    frame.mnuZoom[0]->trigger();
    EXPECT_EQ(w->View().GridStep, 50);
    EXPECT_EQ(Panels()[1], "Zoom: 50");
    EXPECT_TRUE(frame.mnuZoom[0]->isChecked());
    EXPECT_FALSE(frame.mnuZoom[2]->isChecked());
    // The custom level answered with nothing changes nothing (the menu's replot still runs).
    Dialogs().cancelInput();
    // A cancelled custom level leaves the check mark on the previous item and the grid step at 50.
    frame.mnuZoom[4]->trigger();
    EXPECT_FALSE(frame.mnuZoom[4]->isChecked());
    EXPECT_TRUE(frame.mnuZoom[0]->isChecked());
    EXPECT_EQ(w->View().GridStep, 50);
    Dialogs().answerInput("12.5");
    // An answer of "12.5" reaches the status bar as given and ticks the custom item.
    frame.mnuZoom[4]->trigger();
    EXPECT_EQ(Panels()[1], "Zoom: 12.5");
    EXPECT_TRUE(frame.mnuZoom[4]->isChecked());
    // With no window open the click changes no check mark.
    frame.mnuFile[1]->trigger();
    // Run before the click so that the window closed by the menu item is gone when the zoom item
    // is clicked.
    FlushDeletes();
    frame.mnuZoom[1]->trigger();
    EXPECT_FALSE(frame.mnuZoom[1]->isChecked());
    EXPECT_TRUE(frame.mnuZoom[4]->isChecked());
}

TEST_F(FrameTest, MoveMenuMovesAndShowsTheMoveText)
{
    frmMain &frame = Start();
    frmFunc *w = frmMain::ActiveForm();
    const double middle = w->View().OriginX;
    Dialogs().answerInput("2");
    frame.mnuMove[1]->trigger();
    // Trace: a move right by 2 at the default grid step of 30 shifts the origin by 2 × 30 = 60.
    EXPECT_EQ(w->View().OriginX, middle + 60);
    EXPECT_EQ(Panels()[2], "Moved: R: 2");
    // Cancelled: nothing moves and the status bar is not refreshed.
    Dialogs().cancelInput();
    frame.mnuMove[2]->trigger();
    EXPECT_EQ(w->View().OriginY, middle);
    // The cancelled move leaves the redraw flag off.
    EXPECT_FALSE(w->Zezaj);
    // The default-move item puts the origin back and leaves the move panel with nothing after
    // "Moved:".
    frame.mnuMove[5]->trigger();
    EXPECT_EQ(w->View().OriginX, middle);
    EXPECT_EQ(Panels()[2], "Moved:");
}

TEST_F(FrameTest, ToolbarDropDownsMoveAndZoomAfterTheEraseWarning)
{
    frmMain &frame = Start();
    frmFunc *w = frmMain::ActiveForm();
    const double middle = w->View().OriginX;
    Dialogs().answerInput("1");
    DropDownItem(frame, "Move", "Left")->trigger();
    // One step left at grid step 30 moves the origin by 30.
    EXPECT_EQ(w->View().OriginX, middle - 30);
    EXPECT_EQ(Panels()[2], "Moved: L: 1");
    DropDownItem(frame, "Move", "Defaultmove")->trigger();
    EXPECT_EQ(w->View().OriginX, middle);

    // Automatic redraw on: no question.
    w->KolkoFunkc = 2;
    // With drawn functions but automatic redraw on, zooming in asks nothing.
    DropDownItem(frame, "Zoom", "Zoomin")->trigger();
    EXPECT_EQ(w->View().GridStep, 50);
    EXPECT_EQ(Dialogs().messageCount(), 0);

    DrawnWithoutAutoRedraw(*w);
    const struct {
        const char *key;
        const char *title;
    } zooms[] = {{"Zoomout", "Zoom Out"}, {"Defaultzoom", ""}, {"Finezoom", "Custom Zooming"}};
    for (const auto &z : zooms) {
        Dialogs().clearShown();
        // Every case answers Cancel, so the grid step must stay at 50 after each.
        Dialogs().answerMsg(vb::vbCancel);
        DropDownItem(frame, "Zoom", z.key)->trigger();
        ASSERT_EQ(Dialogs().messageCount(), 1) << z.key;
        EXPECT_EQ(Dialogs().lastMessage(), "Your current graph(s) will be erased.\r\nContinue?");
        EXPECT_EQ(Dialogs().shown().back().title, *z.title ? QString(z.title) : vb::AppTitle());
        EXPECT_EQ(w->View().GridStep, 50);
    }
    Dialogs().answerMsg(vb::vbOK);
    // Confirmed, zooming out from 50 sets the step to 15.
    DropDownItem(frame, "Zoom", "Zoomout")->trigger();
    EXPECT_EQ(w->View().GridStep, 15);
    EXPECT_EQ(Panels()[1], "Zoom: 15");
}

TEST_F(FrameTest, ClearAllAsksOnlyWithFunctionsDrawn)
{
    frmMain &frame = Start();
    frmFunc *w = frmMain::ActiveForm();
    w->txtY->addItem("sin(x)");
    // With no function drawn the command asks nothing and keeps the equation list.
    frame.mnued2->trigger(); // nothing drawn: nothing asked, nothing cleared
    EXPECT_EQ(w->txtY->count(), 1);
    w->KolkoFunkc = 1;
    Dialogs().answerMsg(vb::vbCancel);
    // Cancelled, the box is shown but the list and the count stay.
    frame.mnued2->trigger();
    const ShownBox &box = Dialogs().shown().back();
    EXPECT_EQ(box.prompt, "Clear graphs and equation lists?");
    EXPECT_EQ(box.title, "Clear All");
    EXPECT_EQ(box.buttons, vb::vbOKCancel | vb::vbExclamation);
    EXPECT_EQ(w->txtY->count(), 1);
    EXPECT_EQ(w->KolkoFunkc, 1);
    Dialogs().answerMsg(vb::vbOK);
    // Confirmed, both the equation list and the drawn count go to zero.
    frame.mnued2->trigger();
    EXPECT_EQ(w->txtY->count(), 0);
    EXPECT_EQ(w->KolkoFunkc, 0);
}

TEST_F(FrameTest, ClearScreenAndTheClearButtonAskNothingAndKeepTheLists)
{
    frmMain &frame = Start();
    frmFunc *w = frmMain::ActiveForm();
    w->txtY->addItem("sin(x)");
    // The menu command and the toolbar button take the same path.
    for (QAction *clear : {frame.mnued3, frmMain::Button(frame.Toolbar1, "ClearG")}) {
        w->KolkoFunkc = 3;
        w->Zezaj = true;
        // A line across row 5 whose pixel at x 50 must be erased by the clear.
        w->pDraw->Line(0, 5, 100, 5, 0x0000FF);
        clear->trigger();
        EXPECT_EQ(w->KolkoFunkc, 0);
        EXPECT_FALSE(w->Zezaj);
        EXPECT_EQ(w->txtY->count(), 1);
        // The list still holds its entry while the drawn line is gone.
        EXPECT_NE(w->pDraw->Point(50, 5), 0x0000FF);
    }
    EXPECT_EQ(Dialogs().messageCount(), 0);
}

TEST_F(FrameTest, ClearGridAndRedrawGridAskBeforeErasing)
{
    frmMain &frame = Start();
    frmFunc *w = frmMain::ActiveForm();
    // The column of the vertical axis, where the pixel at height 10 shows whether the grid is
    // drawn.
    const int o = static_cast<int>(w->View().OriginX);
    DrawnWithoutAutoRedraw(*w);
    Dialogs().answerMsg(vb::vbCancel);
    frame.mnuclearall->trigger();
    EXPECT_EQ(Dialogs().shown().back().title, "Clear");
    EXPECT_EQ(w->pDraw->Point(o, 10), 0); // the axis is still there
    Dialogs().answerMsg(vb::vbOK);
    frame.mnuclearall->trigger();
    // Confirmed, the pixel on the axis takes the blank colour.
    EXPECT_EQ(w->pDraw->Point(o, 10), 0xF5F5F5); // blank
    // The erased functions are forgotten: nothing more to ask about.
    EXPECT_EQ(w->KolkoFunkc, 0);
    DrawnWithoutAutoRedraw(*w);
    Dialogs().answerMsg(vb::vbOK);
    frame.mnuredraw->trigger();
    // Redraw Grid brings the axis back after the question is confirmed, and the count stays at
    // zero.
    EXPECT_EQ(w->pDraw->Point(o, 10), 0);
    EXPECT_EQ(w->KolkoFunkc, 0);
}

TEST_F(FrameTest, FunctionTypeMenuSwitchesTheWindowsKind)
{
    frmMain &frame = Start();
    frmFunc *w = frmMain::ActiveForm();
    // Choosing Polar changes the window's kind and its input label.
    frame.mnuftype[3]->trigger();
    EXPECT_EQ(w->functionKind(), frmFunc::Polar);
    EXPECT_EQ(w->labY->text(), "R (K) =");
    EXPECT_TRUE(frame.mnuftype[3]->isChecked());
    EXPECT_FALSE(frame.mnuftype[1]->isChecked());
    frame.mnuftype[3]->trigger(); // chosen again: stays ticked
    EXPECT_TRUE(frame.mnuftype[3]->isChecked());
    frame.mnuFile[1]->trigger();
    FlushDeletes();
    // With no window open the item neither runs nor moves the check mark from Polar.
    frame.mnuftype[2]->trigger();
    EXPECT_FALSE(frame.mnuftype[2]->isChecked());
    EXPECT_TRUE(frame.mnuftype[3]->isChecked());
}

TEST_F(FrameTest, LineWidthGoesToTheActiveWindow)
{
    frmMain &frame = Start();
    Dialogs().answerInput("3");
    frame.mnuglwidth->trigger();
    EXPECT_EQ(frmMain::ActiveForm()->View().LineWidth, 3);
}

// Each row gives a command, the kind the window is switched to first, and the box it must raise.
TEST_F(FrameTest, TangentAndIntegralEntriesRefuseOtherKinds)
{
    frmMain &frame = Start();
    frmFunc *w = frmMain::ActiveForm();
    const struct {
        QAction *command;
        int kind;
        const char *message;
        const char *title;
        int buttons;
    } cases[] = {
        {frame.mnuFile[4], frmFunc::Polar, "Available for Cartesian and Parametric functions.", "Tangent/Normal",
         vb::vbOKOnly},
        {frame.mnuFile[5], frmFunc::Parametric, "Available for Cartesian functions only.", "Integral/Average",
         vb::vbOKOnly},
        {frmMain::Button(frame.Toolbar1, "Draw Tangent"), frmFunc::Polar,
         "Available for Cartesian and Parametric functions.", "Tangent/Normal", vb::vbOKOnly},
        {frmMain::Button(frame.Toolbar1, "Draw Integral"), frmFunc::Polar, "Available for Cartesian functions only.",
         "", vb::vbInformation | vb::vbOKOnly},
        // A Cartesian window with no function: the window's own check answers.
        {frame.mnuFile[4], frmFunc::Cartesian, "Draw function first.", "Tangent/Normal",
         vb::vbInformation | vb::vbOKOnly},
        {frmMain::Button(frame.Toolbar1, "Draw Integral"), frmFunc::Cartesian, "Enter function first.", "",
         vb::vbCritical | vb::vbOKOnly},
    };
    for (const auto &c : cases) {
        w->optFunk(c.kind);
        Dialogs().clearShown();
        Dialogs().answerMsg(vb::vbOK);
        // Enabled first, because QAction::trigger does nothing on a disabled action.
        c.command->setEnabled(true);
        c.command->trigger();
        ASSERT_EQ(Dialogs().messageCount(), 1) << c.message;
        const ShownBox &box = Dialogs().shown().back();
        EXPECT_EQ(box.prompt, c.message);
        // As above, an empty title stands for the application title.
        EXPECT_EQ(box.title, *c.title ? QString(c.title) : vb::AppTitle());
        EXPECT_EQ(box.buttons, c.buttons) << c.message;
    }
}

TEST_F(FrameTest, ButtonFacesRunNoCommandAndNeverRedraw)
{
    frmMain &frame = Start();
    frmFunc *w = frmMain::ActiveForm();
    // Each face is set to redraw beforehand, so a face that started a redraw would leave the flag
    // on.
    for (const char *face : {"Color", "Move", "Zoom"}) {
        w->Zezaj = true;
        frmMain::Button(frame.Toolbar1, face)->trigger();
        EXPECT_FALSE(w->Zezaj) << face;
    }
    // The grid step keeps its default of 30, so neither face zoomed.
    EXPECT_EQ(w->View().GridStep, 30);
    EXPECT_EQ(Dialogs().messageCount(), 0);
}
