// The "Plotting Options" dialog and section "Grid".

#include "plot_fixture.h"

#include "modal.h"
#include "graph/GraphSettings.h"
#include "graph/frmGridOpt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

class GridOptionsTest : public PlotTest {
protected:
    // The sixteen Grid keys in a fixed order, matched position by position against the expected
    // lists.
    static QStringList StoredSwitches()
    {
        QStringList values;
        for (const char *key : {"Axes", "Ozna", "Crte", "Rnd", "Autored", "PolarP", "BrojX", "BrojY", "BrojBoja", "Trigo",
                                "Dash", "Ram", "ScaleX", "ScaleY", "ScaleX1", "ScaleY1"})
            values << Setting("Grid", key);
        return values;
    }
};

TEST_F(GridOptionsTest, AFirstRunShowsTheDefaultsAndApplyStoresAllSixteen)
{
    frmMain &frame = Start();
    bool standard = false;
    QList<bool> checks;
    // Runs when the dialog opens modally and reads its state before Command1 applies it.
    WhenModal<frmGridOpt>([&](frmGridOpt &d) {
        standard = d.Option2[0]->isChecked();
        for (QCheckBox *box : {d.Check1, d.Check2, d.Check3, d.Check5, d.Check6, d.Check8, d.Check9, d.Check10,
                               d.Check12, d.Check13})
            checks << box->isChecked();
        d.Command1->click();
    });
    frame.mnuOptions->trigger();
    // Option2[0] is standard paper.
    EXPECT_TRUE(standard);
    // Automatic redraw and the numbers in the grid colour are on, as the graph window assumes.
    EXPECT_EQ(checks, (QList<bool>{false, false, false, false, true, false, false, true, false, false}));
    // Autored, BrojBoja and the four Scale keys at the end are 1; the other keys are 0.
    EXPECT_EQ(StoredSwitches(), (QStringList{"0", "0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "1", "1", "1", "1"}));
}

TEST_F(GridOptionsTest, EveryDefaultIsTheGraphWindowsDefault)
{
    frmGridOpt d;
    // Loading with nothing stored and saving again writes every key with the value the dialog fell
    // back to.
    d.LoadGridOptions();
    d.SaveGridOptions();
    for (const GraphSettings::GridValue &value : GraphSettings::kGridValues) {
        // Skala is left out of the comparison.
        if (QLatin1String(value.key) == QLatin1String("Skala"))
            continue;
        SCOPED_TRACE(value.key);
        EXPECT_EQ(Setting("Grid", value.key), QString::fromLatin1(value.defaultText));
    }
}

TEST_F(GridOptionsTest, ThePaperTypes)
{
    const struct {
        int option;
        const char *polar, *trig;
    } cases[] = {{1, "1", "0"}, {2, "0", "1"}, {0, "0", "0"}};
    for (const auto &c : cases) {
        frmGridOpt d;
        d.LoadGridOptions();
        d.Option2[c.option]->setChecked(true);
        d.SaveGridOptions();
        EXPECT_EQ(Setting("Grid", "PolarP"), QString::fromLatin1(c.polar));
        EXPECT_EQ(Setting("Grid", "Trigo"), QString::fromLatin1(c.trig));
    }
    // Both switches stored as 1 load as the trigonometric option, and saving then writes PolarP
    // back as 0.
    StoreGrid("PolarP", "1");
    StoreGrid("Trigo", "1");
    frmGridOpt d;
    d.LoadGridOptions();
    EXPECT_TRUE(d.Option2[2]->isChecked());
    d.SaveGridOptions();
    EXPECT_EQ(Setting("Grid", "PolarP"), QStringLiteral("0"));
    // A value no outside edit should have stored reads as its default.
    StoreGrid("Dash", "x");
    d.LoadGridOptions();
    // The unreadable "x" falls back to the default, which leaves Check12 unticked.
    EXPECT_FALSE(d.Check12->isChecked());
}

TEST_F(GridOptionsTest, HideGridDisablesTicksOnly)
{
    frmGridOpt d;
    // Check1 hides the grid, and of the two boxes checked only Check3 follows it.
    d.Check1->setChecked(true);
    EXPECT_FALSE(d.Check3->isEnabled());
    d.Check1->setChecked(false);
    EXPECT_TRUE(d.Check3->isEnabled());
}

// Without automatic redraw the user is asked first; Cancel stores nothing.
TEST_F(GridOptionsTest, ResetThenApplyAsksAndCancelStoresNothing)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    Draw(w, frmFunc::Cartesian, "x");
    StoreGrid("Dash", "1");
    // The queued Cancel answers the confirmation that Apply raises.
    Dialogs().answerMsg(vb::vbCancel);
    bool openAfterCancel = false;
    WhenModal<frmGridOpt>([&](frmGridOpt &d) {
        // Command3 resets to the defaults, which turns automatic redraw off, so Command1 asks
        // before applying.
        d.Command3->click();
        d.Command1->click();
        // Cancel keeps the dialog open; Command2 then closes it.
        openAfterCancel = d.isVisible();
        d.Command2->click();
    });
    frmMain::Button(frame.Toolbar4, "Options")->trigger();
    EXPECT_EQ(Dialogs().lastMessage(),
              QStringLiteral("AutoRedraw options not selected. Your current graphs will be erased.\r\nContinue?"));
    EXPECT_EQ(Dialogs().shown().back().title, QStringLiteral("Plotting Options"));
    EXPECT_TRUE(openAfterCancel);
    EXPECT_EQ(Setting("Grid", "Dash"), QStringLiteral("1"));
    EXPECT_EQ(Setting("Grid", "Autored"), QStringLiteral("<missing>"));
    // The drawing made before the dialog is still on the area.
    EXPECT_TRUE(CurveAt(w, 2, 2));
    // OK stores and erases the graphs, leaving the grid.
    Dialogs().answerMsg(vb::vbOK);
    WhenModal<frmGridOpt>([&](frmGridOpt &d) {
        d.Command3->click();
        d.Command1->click();
    });
    frame.mnuOptions->trigger();
    EXPECT_EQ(Setting("Grid", "Autored"), QStringLiteral("0"));
    // The curve is erased, while the axis at column Middle stays.
    EXPECT_FALSE(CurveAt(w, 2, 2));
    EXPECT_EQ(At(w, Middle(w), 5), kAxesColour);
}

// Polar paper and no numbers show on the next redraw and survive a restart.
TEST_F(GridOptionsTest, ApplyRedrawsAndTheChoiceSurvivesARestart)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    // BrojX stored as 1 makes the dialog open with Check8 ticked.
    StoreGrid("BrojX", "1");
    Draw(w, frmFunc::Cartesian, "x");
    WhenModal<frmGridOpt>([&](frmGridOpt &d) {
        EXPECT_TRUE(d.Check8->isChecked());
        // Option2[1] chooses polar paper.
        d.Option2[1]->setChecked(true);
        d.Check8->setChecked(false);
        d.Command1->click();
    });
    frame.mnuOptions->trigger();
    const int m = Middle(w);
    // A circle of radius one unit crosses the 45 degree line; no vertical grid line at x = 1.
    EXPECT_EQ(At(w, m + 30, m - 60), kBackground);
    // A circle of 30 pixels radius meets the 45 degree line near (m + 21, m - 21), since 30 / sqrt
    // 2 is about 21.2. The 5 by 5 box from (m + 19, m - 23) covers that point.
    EXPECT_GT(CountIn(w, QRect(m + 19, m - 23, 5, 5), kGridColour), 0);
    EXPECT_TRUE(CurveAt(w, 2, 2)); // replotted
    // Destroying the frame and resetting the window count lets Window() start the program again
    // from the stored settings.
    frame_.reset();
    FlushDeletes();
    modNew::Reset();
    frmFunc &again = Window();
    EXPECT_EQ(At(again, Middle(again) + 30, Middle(again) - 60), kBackground);
    EXPECT_EQ(GraphSettings::GridSwitch(QStringLiteral("PolarP")), 1);
    EXPECT_EQ(GraphSettings::GridSwitch(QStringLiteral("BrojX")), 0);
}

TEST_F(GridOptionsTest, AssignAxesTicksTheLabelsTransparency)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    // Unticks the window's Check1 so the dialog's effect on it can be seen.
    w.Check1->setChecked(false);
    WhenModal<frmGridOpt>([&](frmGridOpt &d) {
        d.Check2->setChecked(true);
        // Ticking the dialog's Check2 ticks the window's Check1 at once, before any Apply.
        EXPECT_TRUE(w.Check1->isChecked());
        // Command2 closes without storing, so Ozna stays unwritten.
        d.Command2->click();
    });
    frame.mnuOptions->trigger();
    EXPECT_EQ(Setting("Grid", "Ozna"), QStringLiteral("<missing>"));
}
