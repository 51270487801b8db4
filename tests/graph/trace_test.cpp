// The mouse read-out and the right-button trace over the drawing area.

#include "plot_fixture.h"

#include "graph/MouseReadout.h"

#include <QApplication>
#include <QMouseEvent>

class TraceTest : public PlotTest {
protected:
    // A mouse move over the drawing area, the buttons held.
    static void MoveTo(frmFunc &w, double x, double y, Qt::MouseButtons buttons = Qt::NoButton)
    {
        // A move event has no triggering button, so it passes NoButton; the held buttons are given
        // separately, and the global position is mapped from pDraw.
        QMouseEvent event(QEvent::MouseMove, QPointF(x, y), w.pDraw->mapToGlobal(QPointF(x, y)), Qt::NoButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(w.pDraw, &event);
    }
    static void Press(frmFunc &w, double x, double y, Qt::MouseButton button)
    {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, y), w.pDraw->mapToGlobal(QPointF(x, y)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(w.pDraw, &event);
    }
    static void Release(frmFunc &w, double x, double y, Qt::MouseButton button)
    {
        // On release the button is no longer held, so the set of held buttons is NoButton.
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(x, y), w.pDraw->mapToGlobal(QPointF(x, y)), button,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.pDraw, &event);
    }
    // OX and OY return the origin in pDraw pixels, so pointer positions can be given relative to
    // the axes whatever the size of the area.
    static double OX(const frmFunc &w) { return w.View().OriginX; }
    static double OY(const frmFunc &w) { return w.View().OriginY; }
    static QString Caption(const frmFunc &w) { return w.LblChart->text(); }
};

TEST(MouseReadoutRules, PositionsRoundHalvesToEven)
{
    using namespace MouseReadout;
    // With 30 pixels per unit and the origin at (200, 200), 45 pixels to the right is x = 1.5, and
    // 185 (15 pixels up, since screen y grows downward) is y = 0.5.
    EXPECT_EQ(PositionCaption(PointerPosition(245, 185, 200, 200, 30)), QStringLiteral("   x = 1.5, y = 0.5"));
    // 0.25 units shows 0.2, 0.35 shows 0.4.
    EXPECT_EQ(PointerPosition(202.5, 200, 200, 200, 10).x1, 0.2);
    EXPECT_EQ(PointerPosition(203.5, 200, 200, 200, 10).x1, 0.4);
    EXPECT_EQ(ErrorCaption(1.5), QStringLiteral("    (x1 , y1) = (1.5 , Error )"));
}

TEST(MouseReadoutRules, PolarAngles)
{
    using MouseReadout::PolarAngle;
    // Angles are in radians, rounded to about six significant digits.
    EXPECT_EQ(PolarAngle(2, 0), 0);
    EXPECT_EQ(PolarAngle(0, 1), 1.5708);
    EXPECT_EQ(PolarAngle(-2, 0), 3.14159);
    EXPECT_EQ(PolarAngle(0, -1), 4.71239);
    EXPECT_EQ(PolarAngle(1, 1), 0.7854);
    EXPECT_EQ(PolarAngle(-1, 1), 2.35619);
    EXPECT_EQ(PolarAngle(-1, -1), 3.92699);
    // Points in the fourth quadrant come out negative, while the point straight down, (0, -1),
    // gives 4.71239.
    EXPECT_EQ(PolarAngle(1, -1), -0.7854);
}

TEST(MouseReadoutRules, ShownValuesAndSlope)
{
    using namespace MouseReadout;
    // ShownValue returns an optional: 4.000001 is shown as 4, while 1000.5 and NaN give no value.
    EXPECT_EQ(ShownValue(4.000001).value(), 4);
    EXPECT_FALSE(ShownValue(1000.5));
    EXPECT_FALSE(ShownValue(std::nan("")));
    // The slope over the actual distance between the two samples.
    EXPECT_NEAR(Slope(1.999, 1.999 * 1.999, 2.002, 2.002 * 2.002), 1.999 + 2.002, 1e-9);
    // 2.0019 becomes 2.001 and -0.0001 becomes -0.001, as if rounded down to a multiple of 0.001.
    EXPECT_EQ(SampleArgument(2.0019), 2.001);
    EXPECT_EQ(SampleArgument(-0.0001), -0.001);
    // A slope of 0 at the origin, with a scale of 30 and the origin at pixel (200, 200), gives a
    // horizontal segment reaching 120 pixels (4 units) on each side: from 80 to 320 at y = 200.
    const Segment s = TangentSegment(0, 0, 0, 30, 200, 200);
    EXPECT_DOUBLE_EQ(s.x1, 80);
    EXPECT_DOUBLE_EQ(s.x2, 320);
    EXPECT_DOUBLE_EQ(s.y1, 200);
}

TEST_F(TraceTest, TheReadOutShowsThePointerInGraphUnits)
{
    frmFunc &w = Window();
    MoveTo(w, OX(w), OY(w));
    EXPECT_EQ(Caption(w), QStringLiteral("   x = 0, y = 0"));
    MoveTo(w, OX(w) + 45, OY(w) - 15);
    EXPECT_EQ(Caption(w), QStringLiteral("   x = 1.5, y = 0.5"));
    // The right button before any function is drawn shows only the position.
    MoveTo(w, OX(w) + 45, OY(w) - 15, Qt::RightButton);
    EXPECT_EQ(Caption(w), QStringLiteral("   x = 1.5, y = 0.5"));
    // With no function drawn, the right button draws no trace line.
    EXPECT_FALSE(w.Line2->Visible());
}

TEST_F(TraceTest, AfterMovesAndZoomsTheReadOutKeepsTrueCoordinates)
{
    frmFunc &w = Window();
    Dialogs().answerInput("2");
    // The answer "2" moves the centre 2 units to the right; the read-out must still show 0 at the
    // new origin.
    w.mnuright();
    MoveTo(w, OX(w), OY(w));
    EXPECT_EQ(Caption(w), QStringLiteral("   x = 0, y = 0"));
    w.mnuzoomin();
    // After zooming in, the step is 50 pixels, so 50 pixels right is x = 1 and 100 pixels up is y
    // = 2.
    MoveTo(w, OX(w) + 50, OY(w) - 100);
    EXPECT_EQ(Caption(w), QStringLiteral("   x = 1, y = 2"));
    Dialogs().answerInput("44");
    w.mnuFineZoom();
    MoveTo(w, OX(w) + 22, OY(w) - 11);
    // At step 44, 22 pixels is 0.5 and 11 pixels is 0.25, which is shown as 0.2 by rounding halves
    // to even.
    EXPECT_EQ(Caption(w), QStringLiteral("   x = 0.5, y = 0.2"));
    // A Cartesian plot's range is in the same units.
    Draw(w, frmFunc::Cartesian, "x");
    ASSERT_TRUE(w.Xpoc && w.Xkraj);
    // Xpoc is the left edge (pixel 0) in graph units; Xkraj, the last pixel column, is checked to
    // within one pixel.
    EXPECT_NEAR(*w.Xpoc, (0 - OX(w)) / 44, 1e-9);
    EXPECT_NEAR(*w.Xkraj, (w.pDraw->ScaleWidth() - 1 - OX(w)) / 44, 1.0 / 44);
}

TEST_F(TraceTest, TheRightButtonTracesTheCartesianCurve)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    // 60 pixels right at 30 pixels per unit is x = 2; the pointer's height is ignored, and the
    // caption shows y = 2² = 4.
    Press(w, OX(w) + 60, OY(w) - 10, Qt::RightButton);
    EXPECT_EQ(Caption(w), QStringLiteral("    x = 2 [2], y (x) = 4"));
    ASSERT_TRUE(w.Line1->Visible());
    ASSERT_TRUE(w.Line2->Visible());
    // The tangent segment through (2, 4) with slope 4.
    const double slope = -(w.Line1->Y2() - w.Line1->Y1()) / (w.Line1->X2() - w.Line1->X1());
    EXPECT_NEAR(slope, 4, 0.01);
    EXPECT_NEAR((w.Line1->X1() + w.Line1->X2()) / 2, OX(w) + 60, 0.1);
    // The segment is centred on (2, 4): 4 units times 30 pixels is 120 pixels above the origin.
    EXPECT_NEAR((w.Line1->Y1() + w.Line1->Y2()) / 2, OY(w) - 120, 0.5);
    EXPECT_DOUBLE_EQ(w.Line2->X1(), OX(w) + 60);
    Release(w, OX(w) + 60, OY(w), Qt::RightButton);
    // Releasing the button hides both trace lines, but the caption keeps the last traced values.
    EXPECT_FALSE(w.Line1->Visible());
    EXPECT_FALSE(w.Line2->Visible());
    EXPECT_EQ(Caption(w), QStringLiteral("    x = 2 [2], y (x) = 4"));
}

TEST_F(TraceTest, ValuesTooLargeOrUndefinedShowTheErrorCaption)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "2000+x");
    MoveTo(w, OX(w) + 45, OY(w), Qt::RightButton);
    // At x = 1.5, 2000 + x = 2001.5 is refused by ShownValue, just as 1000.5 is above, so the
    // error caption appears.
    EXPECT_EQ(Caption(w), QStringLiteral("    (x1 , y1) = (1.5 , Error )"));
    Draw(w, frmFunc::Cartesian, "sqr(x)");
    MoveTo(w, OX(w) - 30, OY(w), Qt::RightButton);
    // 30 pixels left is x = -1, where sqr(x) gives no shown value.
    EXPECT_EQ(Caption(w), QStringLiteral("    (x1 , y1) = (-1 , Error )"));
}

TEST_F(TraceTest, ParametricAndPolarTraces)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Parametric, "sin(k)", "cos(k)");
    MoveTo(w, OX(w), OY(w) - 30, Qt::RightButton);
    EXPECT_EQ(Caption(w), QStringLiteral("    k = 0 [0];  x (k) = 1; y (k) = 0"));
    EXPECT_TRUE(w.Line2->Visible());
    Draw(w, frmFunc::Polar, "2");
    MoveTo(w, OX(w) + 60, OY(w), Qt::RightButton);
    // 60 pixels right is the point (2, 0): r = 2 at angle 0.
    EXPECT_EQ(Caption(w), QStringLiteral("    x = 2 [2]; y = 0 [0]; r = 2; ø = 0 (0*Pi)"));
    MoveTo(w, OX(w), OY(w) - 30, Qt::RightButton);
    // 30 pixels up is (0, 1): r = 1 and angle 1.5708, given as 0.5*Pi.
    EXPECT_EQ(Caption(w), QStringLiteral("    x = 0 [0]; y = 1 [1]; r = 1; ø = 1.5708 (0.5*Pi)"));
}

// A trace during a running plot does nothing (it never shares the plot's evaluator).
TEST_F(TraceTest, ATraceDuringAPlotIsHarmless)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x");
    const int before = GraphPixels(w);
    QString during;
    // Per the test's comment, the lambda runs while the next plot is in progress, and a trace in
    // that state must not reach the plot's evaluator.
    DuringThePlot([&] {
        MoveTo(w, OX(w) + 30, OY(w) - 30, Qt::RightButton);
        during = Caption(w);
    });
    Draw(w, frmFunc::Cartesian, "sin(x)");
    // While the plot is running, the caption never shows a y (x) value.
    EXPECT_FALSE(during.contains(QStringLiteral("y (x)")));
    EXPECT_GT(GraphPixels(w), before);
    EXPECT_TRUE(CurveAt(w, 3.14159 / 2, 1));
    MoveTo(w, OX(w) + 30, OY(w), Qt::RightButton);
    // Once the plot has finished, tracing works again: 30 pixels is x = 1, and sin(1) is shown as
    // 0.84147.
    EXPECT_EQ(Caption(w), QStringLiteral("    x = 1 [1], y (x) = 0.84147"));
}
