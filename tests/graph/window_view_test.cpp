// A graph window's zoom levels and presets, the frame's zoom display, the
// moves of the plot centre and the clear and redraw commands.

#include "graph_fixture.h"

#include "graph/GraphSettings.h"
#include "support/scripted_responder.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace {

// The frame's zoom display: the checked Zoom menu items and the drop-down texts 1, 2, 3 and 5.
QStringList ZoomDisplay(const frmMain &frame)
{
    // Only Zoom menu indices 0, 1, 2 and 4 are checked, and drop-down items 1, 2, 3 and 5 are
    // read, so the list gives the checked item first and then the four item texts.
    QStringList shown;
    for (int i : {0, 1, 2, 4})
        if (frame.mnuZoom[i]->isChecked())
            shown << QStringLiteral("checked %1").arg(i);
    for (int i : {1, 2, 3, 5})
        shown << frmMain::ButtonMenu(frame.Toolbar1, "Zoom", i)->text();
    return shown;
}

} // namespace

TEST_F(GraphTest, FixedZoomLevelsRedrawAroundTheOriginAndShowTheirLevel)
{
    frmFunc &w = Window();
    const int o = Middle(w);
    // Line1 is made visible first so the check below can show that zooming hides it.
    w.Line1->SetVisible(true);
    w.mnuzoomin();
    EXPECT_EQ(w.View().GridStep, 50);
    EXPECT_EQ(w.zlevel, 50);
    EXPECT_EQ(w.lblzm->text(), "50");
    EXPECT_FALSE(w.Line1->Visible());
    EXPECT_EQ(At(w, o + 50, 10), kGridColour);
    // The redraw clears the whole picture, so the old grid line at 30 pixels is now background.
    EXPECT_EQ(At(w, o + 30, 10), kBackground); // the old grid is gone
    // The active level's item is marked with "> " and its step in brackets, and only that item is
    // checked.
    EXPECT_EQ(ZoomDisplay(*frame_), QStringList({"checked 0", "> Zoom&In (50)", "Zoom&Out", "&Default", "&Custom..."}));
    w.mnuzoomout();
    EXPECT_EQ(ZoomDisplay(*frame_), QStringList({"checked 1", "Zoom&In", "> Zoom&Out (15)", "&Default", "&Custom..."}));
    EXPECT_EQ(At(w, o + 15, 10), kGridColour);
    w.mnuZoomDef();
    EXPECT_EQ(w.View().GridStep, 30);
    EXPECT_EQ(ZoomDisplay(*frame_), QStringList({"checked 2", "Zoom&In", "Zoom&Out", "> &Default (30)", "&Custom..."}));
    EXPECT_TRUE(w.Zezaj); // left for the frame's replot
}

TEST_F(GraphTest, CustomZoomAcceptsFiveToTwoHundred)
{
    frmFunc &w = Window();
    const int o = Middle(w);
    const struct {
        const char *answer;
        double step;
        const char *item5;
        const char *caption;
    } accepted[] = {{"5", 5, "> &Custom (5)", "5"},
                    {"200", 200, "> &Custom (200)", "200"},
                    {"12,5", 12.5, "> &Custom (12.5)", "12.5"},
                    {"25 and more", 25, "> &Custom (25)", "25 and more"}};
    // "12,5" is read with a comma as the decimal mark, and "25 and more" is read as 25, while
    // lblzm shows exactly what was typed.
    for (const auto &c : accepted) {
        Dialogs().answerInput(c.answer);
        // Zezaj is set before each call so the check below shows that an accepted zoom leaves it
        // set.
        w.Zezaj = true;
        w.mnuFineZoom();
        const ShownBox &box = Dialogs().shown().back();
        EXPECT_EQ(box.prompt, "Select zooming factor in range (5-200).");
        EXPECT_EQ(box.title, "Zooming");
        EXPECT_EQ(box.defaultText, "");
        EXPECT_EQ(w.View().GridStep, c.step);
        EXPECT_EQ(w.zlevel, c.step);
        EXPECT_EQ(w.lblzm->text(), c.caption); // as typed
        EXPECT_TRUE(w.Zezaj);
        EXPECT_EQ(ZoomDisplay(*frame_), QStringList({"checked 4", "Zoom&In", "Zoom&Out", "&Default", c.item5}));
    }
    // The last accepted step is 25, so a grid line must sit 25 pixels from the origin.
    EXPECT_EQ(At(w, o + 25, 10), kGridColour);
}

TEST_F(GraphTest, CustomZoomRefusesOutOfRangeAndLeavesEverythingAsItWas)
{
    frmFunc &w = Window();
    // The picture and the zoom display are saved so that each refusal can be shown to change
    // neither.
    const QImage before = w.pDraw->Image();
    const QStringList display = ZoomDisplay(*frame_);
    // A value below 5, a value above 200 and a non-number all get the same out-of-range message.
    for (const char *answer : {"4.9", "201", "abc"}) {
        Dialogs().clearShown();
        // answerMsg queues the OK reply for the message box that follows the refused input.
        Dialogs().answerInput(answer).answerMsg(vb::vbOK);
        w.Zezaj = true;
        w.Zum();
        ASSERT_EQ(Dialogs().messageCount(), 1) << answer;
        const ShownBox &box = Dialogs().shown().back();
        EXPECT_EQ(box.prompt, "Input out of range (5-200)!");
        EXPECT_EQ(box.title, vb::AppTitle());
        EXPECT_EQ(box.buttons, vb::vbOKOnly);
        // A refused zoom clears Zezaj, so the frame does no replot.
        EXPECT_FALSE(w.Zezaj);
        EXPECT_EQ(w.View().GridStep, 30);
        EXPECT_EQ(w.lblzm->text(), "30");
        EXPECT_EQ(w.pDraw->Image(), before) << answer;
        EXPECT_EQ(ZoomDisplay(*frame_), display);
    }
    // No answer: nothing said, nothing replotted.
    Dialogs().clearShown();
    // A cancelled input gives no message and also clears Zezaj.
    Dialogs().cancelInput();
    w.Zezaj = true;
    w.Zum();
    EXPECT_EQ(Dialogs().messageCount(), 0);
    EXPECT_FALSE(w.Zezaj);
    EXPECT_EQ(w.pDraw->Image(), before);
}

TEST_F(GraphTest, ActivationShowsTheActiveWindowsOwnLevel)
{
    frmFunc &first = Window();
    Dialogs().answerInput("15");
    first.Zum();
    EXPECT_EQ(ZoomDisplay(*frame_).last(), "> &Custom (15)");
    frame_->mnuFile[0]->trigger(); // a second window at 30
    frmFunc *second = frmMain::ActiveForm();
    ASSERT_NE(second, &first);
    // A new window starts at the default step of 30; the item texts here have no ampersands,
    // unlike the display right after a zoom command.
    EXPECT_EQ(ZoomDisplay(*frame_), QStringList({"checked 2", "Zoomin", "Zoomout", "> Default (30)", "Custom..."}));
    frame_->MDIClient->setActiveSubWindow(first.SubWindow());
    // A custom 15 is shown as the fixed level from the next activation on.
    EXPECT_EQ(ZoomDisplay(*frame_), QStringList({"checked 1", "Zoomin", "> Zoomout (15)", "Default", "Custom..."}));
    // The second status panel also shows the re-activated window's level.
    EXPECT_EQ(Panels()[1], "Zoom: 15");
    // ZumDec takes the step from 15 to 8; the display is refreshed only on activation, so the test
    // switches to the second window and back.
    first.ZumDec();
    frame_->MDIClient->setActiveSubWindow(second->SubWindow());
    frame_->MDIClient->setActiveSubWindow(first.SubWindow());
    EXPECT_EQ(ZoomDisplay(*frame_), QStringList({"checked 4", "Zoomin", "Zoomout", "Default", "> Custom (8)"}));
    EXPECT_EQ(first.lblzm->text(), "8");
}

TEST_F(GraphTest, ZoomKeepsTheOriginAndCountsItsOffsetInTheNewUnits)
{
    frmFunc &w = Window();
    const int o = Middle(w);
    Dialogs().answerInput("2");
    // 2 units at 30 pixels per unit moves the origin 60 pixels to the right.
    w.mnuright();
    EXPECT_EQ(w.View().MoveX, 2);
    w.mnuzoomin();
    // The origin keeps its pixel place; the offset in the new units is 60 / 50 = 1.2.
    EXPECT_EQ(w.View().OriginX, o + 60);
    EXPECT_EQ(w.View().MoveX, 1.2);
    EXPECT_EQ(At(w, o + 60, 10), kAxesColour);
    EXPECT_EQ(At(w, o + 110, 10), kGridColour);
    w.ZumDec();
    EXPECT_EQ(w.View().OriginX, o + 60);
    // At a step of 8 the same 60 pixels is 60 / 8 = 7.5 units.
    EXPECT_EQ(w.View().MoveX, 7.5);
}

TEST_F(GraphTest, PresetsCentreAtTheirStep)
{
    frmFunc &w = Window();
    Dialogs().answerInput("3");
    w.mnuup();
    // The preset redraws at step 177 centred: the earlier move up is undone, its text is reset and
    // MovedUp is cleared.
    w.ZumPuding();
    EXPECT_EQ(w.View().GridStep, 177);
    EXPECT_EQ(w.View().OriginY, w.pDraw->ScaleWidth() / 2);
    EXPECT_EQ(w.View().MovedText, "Moved:");
    EXPECT_FALSE(w.View().MovedUp);
    EXPECT_EQ(ZoomDisplay(*frame_), QStringList({"checked 4", "Zoomin", "Zoomout", "Default", "> Custom (177)"}));
    // ZumStef sets step 15 and ZumGama step 44, each shown as a custom level.
    w.ZumStef();
    EXPECT_EQ(w.zlevel, 15);
    EXPECT_EQ(ZoomDisplay(*frame_).last(), "> Custom (15)");
    w.ZumGama();
    EXPECT_EQ(w.lblzm->text(), "44");
}

TEST_F(GraphTest, AMoveShiftsTheOriginAndWritesTheMoveText)
{
    frmFunc &w = Window();
    const int o = Middle(w);
    Dialogs().answerInput("2");
    w.mnuright();
    const ShownBox &box = Dialogs().shown().back();
    EXPECT_EQ(box.prompt, "Enter value for moving center of plotting area.");
    EXPECT_EQ(box.title, "Moving Right");
    // The move dialog offers "1" as its default text.
    EXPECT_EQ(box.defaultText, "1");
    EXPECT_EQ(w.View().OriginX, o + 60);
    EXPECT_EQ(At(w, o + 60, 10), kAxesColour);
    // The old origin column now carries an ordinary grid line.
    EXPECT_EQ(At(w, o, 10), kGridColour);
    EXPECT_TRUE(w.View().MovedRight);
    EXPECT_EQ(w.View().MovedText, "Moved: R: 2");
    EXPECT_EQ(frame_->Movetext, "Moved: R: 2");
    EXPECT_TRUE(w.Zezaj);
    // Back by 2 to the left: centred again, but moved left last; both entries kept.
    Dialogs().answerInput("2");
    // Moving 2 left cancels the earlier 2 right, so the offset is 0, but both entries stay in the
    // move text.
    w.mnuleft();
    EXPECT_EQ(w.View().OriginX, o);
    EXPECT_EQ(w.View().MoveX, 0);
    EXPECT_TRUE(w.View().MovedLeft);
    EXPECT_FALSE(w.View().MovedRight);
    EXPECT_EQ(w.View().MovedText, "Moved: R: 2 L: 2");
    Dialogs().answerInput("0.25");
    w.mnuup();
    // 0.25 is recorded as 0.2 (halves rounded to even), and 0.2 × 30 gives the 6-pixel shift.
    EXPECT_EQ(w.View().OriginY, o - 6);
    EXPECT_EQ(w.View().MoveY, 0.2);
    Dialogs().answerInput("0.75");
    w.mnudown();
    EXPECT_TRUE(w.View().MovedDown);
    EXPECT_FALSE(w.View().MovedUp);
    // 0.75 is recorded as 0.8 and appended after the earlier entries.
    EXPECT_EQ(w.View().MovedText, "Moved: R: 2 L: 2 Up: 0.2 D: 0.8");
    Dialogs().answerInput("abc");
    w.mnuright();
    // A non-number answer counts as 0, and "R: 0" is still appended to the move text.
    EXPECT_EQ(w.View().MovedText, "Moved: R: 2 L: 2 Up: 0.2 D: 0.8 R: 0");
}

TEST_F(GraphTest, MovesUseThePlottingOptionsScaleBoxes)
{
    frmFunc &w = Window();
    const int o = Middle(w);
    // With scale boxes 2 and 0.5, answers of 1 move 2 units (60 pixels) right and 0.5 units (15
    // pixels) down; the boxes are emptied afterwards so other tests are not affected.
    GraphSettings::MoveScaleBoxes() = {QStringLiteral("2"), QStringLiteral("0.5")};
    Dialogs().answerInput("1").answerInput("1");
    w.mnuright();
    w.mnudown();
    GraphSettings::MoveScaleBoxes() = {};
    EXPECT_EQ(w.View().OriginX, o + 60);
    EXPECT_EQ(w.View().OriginY, o + 15);
    EXPECT_EQ(w.View().MovedText, "Moved: R: 2 D: 0.5");
}

TEST_F(GraphTest, AMoveWithoutAnAnswerChangesNothing)
{
    frmFunc &w = Window();
    const QImage before = w.pDraw->Image();
    Dialogs().cancelInput();
    // Zezaj is set first so the check shows that a cancelled move clears it.
    w.Zezaj = true;
    w.mnuleft();
    EXPECT_FALSE(w.Zezaj);
    EXPECT_EQ(w.View().OriginX, Middle(w));
    EXPECT_FALSE(w.View().MovedLeft);
    EXPECT_EQ(w.View().MovedText, "Moved:");
    EXPECT_EQ(w.pDraw->Image(), before);
}

TEST_F(GraphTest, CentringClearsTheOffsetsFlagsAndMoveText)
{
    frmFunc &w = Window();
    Dialogs().answerInput("2").answerInput("1");
    w.mnuright();
    w.mnuup();
    w.mnuCenter();
    const frmFunc::ViewState v = w.View();
    EXPECT_EQ(v.OriginX, w.pDraw->ScaleWidth() / 2);
    EXPECT_EQ(v.OriginY, w.pDraw->ScaleWidth() / 2);
    EXPECT_EQ(v.MoveX, 0);
    EXPECT_EQ(v.MoveY, 0);
    EXPECT_FALSE(v.MovedRight || v.MovedUp || v.MovedLeft || v.MovedDown);
    EXPECT_EQ(v.MovedText, "Moved:");
    EXPECT_EQ(frame_->Movetext, "Moved:");
}

TEST_F(GraphTest, MovesAndZoomsNeverClearARunningDrawingsBusyFlag)
{
    frmFunc &w = Window();
    {
        // BusyScope marks the window busy for as long as it exists; after the block ends,
        // DrawingBusy must be false again.
        frmFunc::BusyScope plot(w);
        Dialogs().answerInput("1");
        w.mnuright();
        w.mnuCenter();
        w.mnuzoomin(); // the fixed levels do not wait for the drawing
        EXPECT_TRUE(w.View().DrawingBusy);
        EXPECT_EQ(w.View().GridStep, 50);
        // The custom zoom, the presets and the clears wait: they do nothing.
        w.Zum();
        w.ZumDec();
        w.ZumPuding();
        // The edit text is set so the check can show that ClearGraph(true), which would empty it,
        // did nothing.
        w.txtY->setEditText("x");
        w.ClearGraph(true);
        EXPECT_EQ(w.View().GridStep, 50);
        EXPECT_EQ(w.txtY->currentText(), "x");
        EXPECT_TRUE(w.View().DrawingBusy);
    }
    EXPECT_FALSE(w.View().DrawingBusy);
}

TEST_F(GraphTest, ClearAllEmptiesTheListsInputsTableAndCaption)
{
    frmFunc &w = Window();
    // Every part that Clear All resets is filled in first: the parametric kind, the lists, the
    // table, the captions, the trace lines and a drawn line.
    w.optFunkcije[frmFunc::Parametric]->setChecked(true);
    w.txtY->addItems({"sin(k)", "k^2"});
    w.txtX->addItems({"cos(k)", "k"});
    w.cmbR3->addItem("sin(k)");
    w.txtY->setEditText("k^2");
    w.txtX->setEditText("k");
    w.MS1->SetRows(5);
    w.MS1->SetTextMatrix(1, 1, "0.5");
    w.lblPointtab->setText("Value Table: Y = k^2");
    w.setWindowTitle("Y (K) = k^2 ; X (K) = k");
    for (vb::LineControl *line : {w.Line1, w.Line2, w.LineY})
        line->SetVisible(true);
    w.pDraw->Line(0, 5, 100, 5, 0x0000FF);
    w.ClearGraph(true);
    EXPECT_EQ(w.txtY->count(), 0);
    EXPECT_EQ(w.txtX->count(), 0);
    EXPECT_EQ(w.cmbR3->count(), 0);
    EXPECT_EQ(w.txtY->currentText(), "");
    // The X input does not go blank but goes back to "K".
    EXPECT_EQ(w.txtX->currentText(), "K");
    EXPECT_EQ(w.functionKind(), frmFunc::Cartesian);
    EXPECT_EQ(w.labY->text(), "Y (X) =");
    EXPECT_EQ(w.lblxy->text(), "Y (X) =");
    EXPECT_EQ(w.lblPointtab->text(), "Value Tables:");
    // The table returns to a header row plus one empty row, with three columns.
    EXPECT_EQ(w.MS1->Rows(), 2);
    EXPECT_EQ(w.MS1->Cols(), 3);
    EXPECT_EQ(w.MS1->TextMatrix(0, 0), "X");
    EXPECT_EQ(w.MS1->TextMatrix(0, 2), "Y'");
    EXPECT_EQ(w.MS1->TextMatrix(1, 1), "");
    EXPECT_EQ(w.windowTitle(), "Graph 1");
    EXPECT_FALSE(w.Line1->Visible() || w.Line2->Visible() || w.LineY->Visible());
    EXPECT_EQ(CountIn(w, QRect(0, 5, 100, 1), 0x0000FF), 0);
    // After clearing, the grid is drawn again, so the axis is back at the centre.
    EXPECT_EQ(At(w, Middle(w), 10), kAxesColour);
}

TEST_F(GraphTest, ClearScreenKeepsTheListsAndCaption)
{
    frmFunc &w = Window();
    w.txtY->addItem("sin(x)");
    w.txtY->setEditText("sin(x)");
    w.setWindowTitle("Y (X) = sin(x)");
    w.pDraw->Line(0, 5, 100, 5, 0x0000FF);
    // ClearGraph(false) repaints only the picture; the lists, the input text and the title stay.
    w.ClearGraph(false);
    EXPECT_EQ(w.txtY->count(), 1);
    EXPECT_EQ(w.txtY->currentText(), "sin(x)");
    EXPECT_EQ(w.windowTitle(), "Y (X) = sin(x)");
    EXPECT_EQ(CountIn(w, QRect(0, 5, 100, 1), 0x0000FF), 0);
    EXPECT_EQ(At(w, Middle(w) + 30, 10), kGridColour);
}

TEST_F(GraphTest, ClearWithLeavesABlankAreaAndRedrawDrawsTheGridOverThePicture)
{
    frmFunc &w = Window();
    w.Clearwith();
    // Clearwith leaves no ink at all, not even axes.
    EXPECT_EQ(InkIn(w, QRect(0, 0, w.pDraw->width(), w.pDraw->height())), 0);
    w.pDraw->Line(0, 5, 100, 5, 0x0000FF);
    w.Redraw();
    // Redraw paints the grid over the existing picture instead of clearing it, so the line drawn
    // earlier survives.
    EXPECT_EQ(At(w, 50, 5), 0x0000FFu);
    EXPECT_EQ(At(w, Middle(w), 10), kAxesColour);
}
