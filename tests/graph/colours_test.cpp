// The colour commands of the graph window and the frame's colour items.

#include "plot_fixture.h"

#include <QMenu>
#include <QToolBar>

class ColoursTest : public PlotTest {
protected:
    // Reads a key from the "Boje" section, where the colour commands store colours as decimal
    // numbers.
    static QString Stored(const char *key) { return Setting("Boje", key); }
};

TEST_F(ColoursTest, ANewBackgroundErasesAndTheFrameReplots)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    Draw(w, frmFunc::Cartesian, "x");
    // The answer waits for the next colour dialog; mnuColor[0] is the background item.
    Dialogs().answerColor(0x00FFFF);
    frame.mnuColor[0]->trigger();
    EXPECT_EQ(w.pDraw->BackColor(), 0x00FFFFu);
    // Pixel (3, 3) takes the new colour, so the whole area was erased in it.
    EXPECT_EQ(At(w, 3, 3), 0x00FFFFu);
    EXPECT_TRUE(CurveAt(w, 2, 2)); // replotted
    // 0x00FFFF written as decimal is 65535.
    EXPECT_EQ(Stored("Pozadina"), QStringLiteral("65535"));
    // A new window starts with it.
    frame.mnuFile[0]->trigger();
    EXPECT_EQ(frmMain::ActiveForm()->pDraw->BackColor(), 0x00FFFFu);
}

TEST_F(ColoursTest, GridAndAxesColoursRedrawTheGrid)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    // Answers are used in order: the first goes to the grid item, the second to the axes item.
    Dialogs().answerColor(0x0000FF).answerColor(0x00FF00);
    frame.mnuColor[1]->trigger();
    frame.mnuColor[2]->trigger();
    EXPECT_EQ(w.View().GridColor, 0x0000FFu);
    EXPECT_EQ(w.View().AxesColor, 0x00FF00u);
    const int m = Middle(w);
    // Column m is the y axis and column m + 30 a grid line, each in the colour just chosen.
    EXPECT_EQ(At(w, m, 5), 0x00FF00u);        // the y axis
    EXPECT_EQ(At(w, m + 30, 5), 0x0000FFu);   // a grid line
    // 255 and 65280 are 0x0000FF and 0x00FF00 written as decimal.
    EXPECT_EQ(Stored("Grid"), QStringLiteral("255"));
    EXPECT_EQ(Stored("Ose"), QStringLiteral("65280"));
}

TEST_F(ColoursTest, AGraphColourDrawsNothingAtOnceAndEndsRandomColours)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    // Random graph colours are switched on first, so the check below shows that choosing a colour
    // turns them off.
    StoreGrid("Rnd", "1");
    Dialogs().answerColor(0x123456);
    frame.mnuColor[3]->trigger();
    EXPECT_EQ(Setting("Grid", "Rnd"), QStringLiteral("0"));
    EXPECT_EQ(w.Graph_Clr, 0x123456u);
    EXPECT_EQ(Stored("Grafik"), QString::number(0x123456));
    // Only this draw uses the new colour, since the trigger itself plotted nothing.
    Draw(w, frmFunc::Cartesian, "x");
    EXPECT_TRUE(CurveAt(w, 1, 1, 0x123456));
}

// Cancelling changes nothing: no colour, no setting, the random colours
// switch included, and nothing is replotted over the drawing.
TEST_F(ColoursTest, ACancelledColourDialogChangesNothing)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    StoreGrid("Rnd", "1");
    modRegisryAll::SaveSetting("Boje", "Grafik", "255");
    Draw(w, frmFunc::Cartesian, "x");
    // One cancelled dialog per colour item, each cancel queued just before its trigger.
    for (int item : {0, 1, 2, 3}) {
        Dialogs().cancelColor();
        frame.mnuColor[item]->trigger();
    }
    Dialogs().cancelColor();
    // Toolbar Color item 4 opens a fifth dialog.
    frmMain::ButtonMenu(frame.Toolbar1, "Color", 4)->trigger();
    EXPECT_EQ(Setting("Grid", "Rnd"), QStringLiteral("1"));
    EXPECT_EQ(Stored("Grafik"), QStringLiteral("255"));
    // "<missing>" is what Setting gives for a key never stored, so no background was written.
    EXPECT_EQ(Stored("Pozadina"), QStringLiteral("<missing>"));
    EXPECT_EQ(w.pDraw->BackColor(), kBackground);
    EXPECT_FALSE(w.Line1->Visible());
    // Every queued cancel was used, and exactly five dialogs opened.
    EXPECT_EQ(Dialogs().pending(), 0u);
    ASSERT_EQ(Dialogs().shown().size(), 5u);
    for (const ShownBox &box : Dialogs().shown())
        EXPECT_EQ(box.title, QStringLiteral("Choose Color"));
}

TEST_F(ColoursTest, DefaultColoursAreAppliedAndStored)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    Dialogs().answerColor(0x00FFFF);
    frame.mnuColor[0]->trigger();
    // Defaults are restored after the background change, so a leftover cyan would show.
    frmMain::ButtonMenu(frame.Toolbar1, "Color", 6)->trigger(); // "&Default"
    EXPECT_EQ(w.pDraw->BackColor(), kBackground);
    // These are kBackground, kGridColour and kAxesColour written as decimal.
    EXPECT_EQ(Stored("Pozadina"), QStringLiteral("16119285"));
    EXPECT_EQ(Stored("Grid"), QStringLiteral("12566463"));
    EXPECT_EQ(Stored("Ose"), QStringLiteral("0"));
    EXPECT_EQ(Stored("Grafik"), QStringLiteral("12615680"));
    EXPECT_EQ(At(w, Middle(w), 5), kAxesColour);
}

TEST_F(ColoursTest, NoColourDialogWhileADrawingRuns)
{
    frmFunc &w = Window();
    bool changed = true;
    // DuringThePlot runs the callback while the sin(x) draw is under way. changed starts true, so
    // a callback that never ran also fails.
    DuringThePlot([&] { changed = w.mnuBojeBack(); });
    Draw(w, frmFunc::Cartesian, "sin(x)");
    EXPECT_FALSE(changed);
    // The curve still reaches sin(pi/2) = 1, so the refused dialog did not stop the drawing.
    EXPECT_TRUE(CurveAt(w, 3.14159 / 2, 1));
}
