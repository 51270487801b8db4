// A graph window's first layout and the coordinate system it draws, read
// from the drawing area's pixels.

#include "graph_fixture.h"

#include "support/scripted_responder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMdiSubWindow>

TEST_F(GraphTest, FirstActivationLaysOutASquareAreaFillingThePaneAndCentresTheOrigin)
{
    frmFunc &w = Window();
    const int side = w.pDraw->width();
    EXPECT_EQ(w.pDraw->height(), side);
    EXPECT_EQ(w.pDraw->ScaleWidth(), side);
    EXPECT_EQ(w.pDraw->ScaleHeight(), side);
    // The pane is the window's height less 1000 twips; the area takes it all
    // but the read-out strip (and 355 twips of margins).
    const int formHeight = w.SubWindow()->height();
    EXPECT_NEAR(w.frkur->height(), formHeight - 1000 / 15.0, 1);
    EXPECT_NEAR(side, formHeight - (1000 + 255 + 355) / 15.0, 1);
    EXPECT_EQ(w.frkur->width(), side + 24);
    EXPECT_EQ(w.LblChart->geometry().top(), side + 17);
    EXPECT_EQ(w.LblChart->width(), side);
    EXPECT_EQ(w.Frame2->x(), w.frkur->width() + 13); // 200 twips after the pane's width
    EXPECT_EQ(w.Frame2->height(), w.frkur->height());
    EXPECT_EQ(w.rtb->width(), w.MS1->width());
    EXPECT_NEAR(w.rtb->geometry().bottom(), w.Frame2->height() - 200 / 15.0, 1);
    EXPECT_TRUE(w.frkur->isVisible());
    EXPECT_TRUE(w.Frame2->isVisible());
    EXPECT_EQ(w.View().OriginX, side / 2.0);
    EXPECT_EQ(w.View().OriginY, side / 2.0);
    // The value table's headers.
    EXPECT_EQ(w.MS1->TextMatrix(0, 2), "Y'");
}

TEST_F(GraphTest, AWindowNeverActivatedShowsNothing)
{
    frmFunc w;
    EXPECT_TRUE(w.frkur->isHidden());
    EXPECT_TRUE(w.Frame2->isHidden());
    EXPECT_EQ(CountIn(w, QRect(0, 0, 20, 20), kBackground), 400);
}

TEST_F(GraphTest, DefaultGridEveryUnitWithAxesAndNoNumbers)
{
    frmFunc &w = Window();
    const int o = Middle(w);
    const int side = w.pDraw->width();
    for (int k = -6; k <= 6; ++k) {
        const std::uint32_t line = k == 0 ? kAxesColour : kGridColour;
        EXPECT_EQ(At(w, o + 30 * k, 10), line) << k;  // vertical lines
        EXPECT_EQ(At(w, 10, o + 30 * k), line) << k;  // horizontal lines
        if (k < 6) {
            EXPECT_EQ(At(w, o + 30 * k + 15, 10), kBackground) << k;
        }
    }
    EXPECT_EQ(At(w, o, side - 1), kAxesColour);
    EXPECT_EQ(At(w, side - 1, o), kAxesColour);
    // No numbers, arrows or note by default.
    EXPECT_EQ(InkIn(w, QRect(o + 32, o + 5, 20, 10)), 0);
    EXPECT_EQ(InkIn(w, QRect(side - 12, o - 12, 10, 8)), 0);
    EXPECT_FALSE(w.Check1->isChecked());
}

TEST_F(GraphTest, NumbersAtThreeSteps)
{
    StoreGrid("BrojX", "1");
    StoreGrid("BrojY", "1");
    frmFunc &w = Window();
    const int o = Middle(w);
    const struct {
        void (frmFunc::*zoom)();
        int step;
        int labelled; // the first labelled unit
        int bare;     // a unit without a label
    } cases[] = {
        {&frmFunc::mnuZoomDef, 30, 2, 1},
        {&frmFunc::mnuzoomin, 50, 1, -99},
        {&frmFunc::mnuzoomout, 15, 4, 2},
    };
    for (const auto &c : cases) {
        (w.*c.zoom)();
        const int s = c.step;
        EXPECT_EQ(At(w, o + s, 10), kGridColour) << s;
        EXPECT_EQ(At(w, o + s / 2 + 1, 10), kBackground) << s;
        // Numbers in the grid colour (the default), their cells' top 3 pixels below the axis.
        const int x = o + c.labelled * s;
        EXPECT_GT(CountIn(w, QRect(x + 2, o + 5, 10, 9), kGridColour), 5) << s;
        EXPECT_GT(CountIn(w, QRect(o + 5, x + 2, 12, 9), kGridColour), 5) << s; // the y number below
        EXPECT_GT(CountIn(w, QRect(o - c.labelled * s + 1, o + 5, 10, 9), kGridColour), 5) << s;
        if (c.bare > 0) {
            EXPECT_EQ(InkIn(w, QRect(o + c.bare * s + 2, o + 5, std::min(10, s - 4), 9)), 0) << s;
        }
        // "0" only below the origin, on the x axis.
        EXPECT_GT(CountIn(w, QRect(o + 2, o + 5, 8, 9), kGridColour), 3) << s;
    }
}

TEST_F(GraphTest, NumbersTakeTheAxesColourWhenAsked)
{
    StoreGrid("BrojX", "1");
    StoreGrid("BrojBoja", "0");
    frmFunc &w = Window();
    const int o = Middle(w);
    EXPECT_GT(CountIn(w, QRect(o + 62, o + 5, 10, 9), kAxesColour), 5);
    EXPECT_EQ(CountIn(w, QRect(o + 62, o + 5, 10, 9), kGridColour), 0);
}

TEST_F(GraphTest, PiScaleWithItsHalvesFromStepFifty)
{
    StoreGrid("Trigo", "1");
    StoreGrid("BrojX", "1");
    frmFunc &w = Window();
    const int o = Middle(w);
    w.mnuzoomin();
    // Vertical lines every quarter of pi, horizontal ones every unit.
    EXPECT_EQ(At(w, o + 50 * 3.14159265358979 / 4, 10), kGridColour);
    EXPECT_EQ(At(w, o + 20, 10), kBackground);
    EXPECT_EQ(At(w, 10, o + 50), kGridColour);
    // "pi/2" begins 8 pixels before its place, "pi" 3 before.
    EXPECT_GT(InkIn(w, QRect(o + 71, o + 6, 6, 7)), 3);
    EXPECT_GT(InkIn(w, QRect(o + 155, o + 6, 6, 7)), 3);
    Dialogs().answerInput("49");
    w.Zum();
    EXPECT_EQ(InkIn(w, QRect(o + 69, o + 6, 6, 7)), 0); // no halves below 50
    EXPECT_GT(InkIn(w, QRect(o + 151, o + 6, 6, 7)), 3);
}

TEST_F(GraphTest, PolarPaperAxesOnlyTicksOnlyAndDottedGrid)
{
    frmFunc &w = Window();
    const int o = Middle(w);
    const auto redrawWith = [&](const char *key, const char *value) {
        StoreGrid(key, value);
        w.ClearGraph(false);
    };
    const auto gridNear = [&](double x, double y) { return CountIn(w, QRect(int(x) - 1, int(y) - 1, 3, 3), kGridColour); };

    redrawWith("PolarP", "1");
    EXPECT_EQ(At(w, o + 30, 10), kBackground);
    EXPECT_GT(gridNear(o + 54, o - 72), 0);                      // on the circle of radius 3 units
    EXPECT_GT(gridNear(o + 100 / std::tan(3.14 / 3), o - 100), 0); // on the 60 degree line
    EXPECT_EQ(At(w, o, 10), kAxesColour);

    redrawWith("Axes", "1"); // wins over the polar paper
    EXPECT_EQ(gridNear(o + 54, o - 72), 0);
    EXPECT_EQ(At(w, o, 10), kAxesColour);
    EXPECT_EQ(At(w, 10, o), kAxesColour);
    redrawWith("Axes", "0");
    redrawWith("PolarP", "0");

    redrawWith("Crte", "1");
    EXPECT_EQ(At(w, o + 30, o - 3), kGridColour);
    EXPECT_EQ(At(w, o + 30, o + 3), kGridColour);
    EXPECT_EQ(At(w, o + 30, o - 5), kBackground);
    EXPECT_EQ(At(w, o - 3, o + 60), kGridColour);
    redrawWith("Crte", "0");

    redrawWith("Dash", "1");
    const int dotted = CountIn(w, QRect(o + 30, 0, 1, w.pDraw->height()), kGridColour);
    EXPECT_GT(dotted, 10);
    EXPECT_LT(dotted, w.pDraw->height() - 30);
}

TEST_F(GraphTest, ArrowsAxisNamesAndTheScaleNote)
{
    StoreGrid("Ozna", "1");
    StoreGrid("Skala", "1");
    StoreGrid("ScaleX1", "2");
    frmFunc &w = Window();
    const int o = Middle(w);
    const int side = w.pDraw->width();
    EXPECT_TRUE(w.Check1->isChecked());
    // The right arrow ends on the right edge, centred on the x axis; the up arrow on the y axis.
    EXPECT_EQ(At(w, side - 2, o), kAxesColour);
    EXPECT_EQ(At(w, side - 11, o - 5), kAxesColour);
    EXPECT_EQ(At(w, side - 11, o + 5), kAxesColour);
    EXPECT_EQ(At(w, o - 4, 8), kAxesColour);
    EXPECT_EQ(At(w, o + 4, 8), kAxesColour);
    EXPECT_GT(CountIn(w, QRect(o - 14, 0, 8, 10), kAxesColour), 3);       // "y"
    EXPECT_GT(CountIn(w, QRect(side - 10, o - 18, 8, 10), kAxesColour), 3); // "x"
    // "[2 , 1]" on an opaque background near the bottom-left corner.
    EXPECT_GT(CountIn(w, QRect(8, side - 18, 30, 11), kAxesColour), 10);
}

TEST_F(GraphTest, UnusableScalesFallBackAndStepsBelowTwoPixelsDrawNothing)
{
    StoreGrid("BrojX", "1");
    StoreGrid("ScaleX", "0");
    frmFunc &w = Window();
    const int o = Middle(w);
    EXPECT_EQ(At(w, o + 30, 10), kGridColour);
    // A spacing of 0.04 units is 1.2 pixels: no vertical lines and no x numbers,
    // while the horizontal lines and the axes stay.
    StoreGrid("ScaleX", "0.04");
    w.ClearGraph(false);
    EXPECT_EQ(CountIn(w, QRect(0, 5, w.pDraw->width(), 1), kGridColour), 0);
    EXPECT_EQ(At(w, 10, o + 30), kGridColour);
    EXPECT_EQ(At(w, o, 10), kAxesColour);
    EXPECT_EQ(InkIn(w, QRect(o + 2, o + 5, 8, 9)), 0);
    // The smallest custom zoom still draws every line.
    StoreGrid("ScaleX", "1");
    Dialogs().answerInput("5");
    w.Zum();
    EXPECT_EQ(At(w, o + 5, 10), kGridColour);
    EXPECT_EQ(At(w, o + 7, 10), kBackground);
}

TEST_F(GraphTest, StoredColoursAreUsed)
{
    modRegisryAll::SaveSetting("Boje", "Pozadina", "16777215");
    modRegisryAll::SaveSetting("Boje", "Grid", "255");
    modRegisryAll::SaveSetting("Boje", "Ose", "16711680");
    modRegisryAll::SaveSetting("Boje", "Grafik", "not a colour");
    frmFunc &w = Window();
    const int o = Middle(w);
    EXPECT_EQ(At(w, o + 15, 10), 0xFFFFFFu);
    EXPECT_EQ(At(w, o + 30, 10), 0x0000FFu);
    EXPECT_EQ(At(w, o, 10), 0xFF0000u);
    EXPECT_EQ(w.Graph_Clr, 0xC08000u);
    EXPECT_EQ(frmFunc::SwatchColor(w.lblBoja), 0xC08000u);
    EXPECT_EQ(frmFunc::SwatchColor(w.lblgrid), 255u);
    EXPECT_EQ(w.AvBoja, 255u);
}
