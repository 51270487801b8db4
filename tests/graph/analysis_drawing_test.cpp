// The graph window's analysis drawings: integral and average hatching, the
// Cartesian tangent and normal with their history entries and refusals, the
// negative-region plot and the critical-point pass; what each leaves when it
// is stopped, refused or started while another drawing runs.

#include "plot_fixture.h"

#include "platform/vb.h"
#include "plot/AnalysisDrawing.h"

#include <QComboBox>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <cmath>

namespace {

constexpr std::uint32_t kRed = 0x0000FF; // AvBoja of a new window

QImage Picture(const frmFunc &w)
{
    const int side = static_cast<int>(w.pDraw->ScaleWidth());
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, static_cast<QRgb>(w.pDraw->Point(x, y)));
    return image;
}

// A list of the critical-point pass that records what it is given.
class RecordingList : public plot::CriticalPointList {
public:
    double lo = -5, hi = 5;
    int decimals = 2;
    QStringList nonNegative, nonPositive;
    std::vector<bool> shown;
    int progressCalls = 0;
    bool stop = false;

    double RangeMin() const override { return lo; }
    double RangeMax() const override { return hi; }
    int Decimals() const override { return decimals; }
    void AddNonNegative(const QString &text) override
    {
        if (!nonNegative.contains(text))
            nonNegative << text;
    }
    void AddNonPositive(const QString &text) override
    {
        if (!nonPositive.contains(text))
            nonPositive << text;
    }
    void ShowProgress(bool visible) override { shown.push_back(visible); }
    void SetProgress(int) override { ++progressCalls; }
    bool StopRequested() const override { return stop; }
};

} // namespace

class AnalysisTest : public PlotTest {
protected:
    // Pixels of the colour in the column of world x, between the world heights v1 and v2.
    static int ColumnPixels(const frmFunc &w, double u, double v1, double v2, std::uint32_t colour = kGraphColour)
    {
        const QPoint top = PixelOf(w, u, std::max(v1, v2));
        const QPoint bottom = PixelOf(w, u, std::min(v1, v2));
        return CountIn(w, QRect(QPoint(top.x() - 1, top.y()), QPoint(top.x() + 1, bottom.y())), colour);
    }

    static void Hatch(frmFunc &w, double from, double to, bool showCurve = true)
    {
        w.IntegralFrom = from;
        w.IntegralTo = to;
        w.IntegralShowsCurve = showCurve;
        w.CrtajIntegralNovo();
    }

    static void RequestTangent(frmFunc &w, bool normal, const QString &x0)
    {
        w.Tngenta = !normal;
        w.Normalka = normal;
        w.TngentaX = x0;
        w.fjaT = w.txtY->currentText();
        w.unesix();
    }
};

TEST_F(AnalysisTest, IntegralIsHatchedFromTheCurveToTheAxisBetweenTheLimitsOnly)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    const int countBefore = w.KolkoFunkc;
    const int entriesBefore = LogEntries();
    Hatch(w, 0, 2);
    // Between the limits every column is filled from the curve down to the axis.
    for (double u : {0.5, 1.0, 1.5, 1.9}) {
        const QPoint top = PixelOf(w, u, u * u), axis = PixelOf(w, u, 0);
        int filled = 0;
        for (int y = top.y() + 1; y < axis.y(); ++y)
            filled += At(w, top.x(), y) == kGraphColour;
        EXPECT_GE(filled, axis.y() - top.y() - 2) << u;
    }
    // Outside them only the curve: nothing between the curve and the axis.
    for (double u : {-1.5, -0.5, 2.2, 2.5})
        EXPECT_EQ(ColumnPixels(w, u, 0.15, u * u * 0.8), 0) << u;
    EXPECT_TRUE(CurveAt(w, -1.5, 2.25));
    EXPECT_TRUE(CurveAt(w, 2.5, 6.25));
    // Nothing recorded: no history entry, no count, no busy flag left.
    EXPECT_EQ(w.KolkoFunkc, countBefore);
    EXPECT_EQ(LogEntries(), entriesBefore);
    EXPECT_FALSE(w.View().DrawingBusy);
    EXPECT_FALSE(w.lblPerCent->isVisible());
}

TEST_F(AnalysisTest, LimitsInReverseOrderHatchNothing)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    Hatch(w, 2, 0);
    for (double u : {0.5, 1.0, 1.5})
        EXPECT_EQ(ColumnPixels(w, u, 0.15, u * u * 0.8), 0) << u;
    // The picture is the curve alone, as with limits beyond the area.
    const QImage reversed = Picture(w);
    Hatch(w, 100, 101);
    EXPECT_EQ(Picture(w), reversed);
}

TEST_F(AnalysisTest, EachColumnLeavesThePenOnTheAxis)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    Hatch(w, 0, 2);
    // The axis under the hatched columns is drawn in the graph colour, elsewhere it stays the axes' colour.
    for (double u : {0.3, 1.0, 1.9}) {
        const QPoint foot = PixelOf(w, u, 0);
        EXPECT_EQ(At(w, foot.x(), foot.y()), kGraphColour) << u;
    }
    for (double u : {-1.0, 3.0}) {
        const QPoint foot = PixelOf(w, u, 0);
        EXPECT_EQ(At(w, foot.x(), foot.y()), kAxesColour) << u;
    }
    // The segment after the last column rises from the axis to the curve.
    const QPoint last = PixelOf(w, 2, 0);
    const int top = PixelOf(w, 2, 4).y();
    int rising = 0;
    for (int y = top + 2; y < last.y() - 1; ++y)
        rising += At(w, last.x() + 1, y) == kGraphColour;
    EXPECT_GT(rising, (last.y() - top) / 3);

    // The negative region too: each filled column ends on the axis.
    w.Clearwith();
    w.Redraw();
    w.txtY->setEditText(QStringLiteral("-x^2"));
    w.CrtajNejed();
    for (double u : {-1.5, 0.5, 1.9}) {
        const QPoint foot = PixelOf(w, u, 0);
        EXPECT_EQ(At(w, foot.x(), foot.y()), w.Graph_Clr) << u;
    }
}

TEST_F(AnalysisTest, WithoutTheFunctionOnlyTheColumnsShow)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    Hatch(w, 0, 2, false);
    EXPECT_GT(ColumnPixels(w, 1, 0.1, 0.9), 0);
    EXPECT_FALSE(CurveAt(w, -1.5, 2.25));
    EXPECT_FALSE(CurveAt(w, 2.5, 6.25));
}

TEST_F(AnalysisTest, NegativeValuesAreHatchedUpToTheAxis)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x-3");
    Hatch(w, 0, 2);
    EXPECT_GT(ColumnPixels(w, 1, -0.2, -1.8), 10);
    EXPECT_EQ(ColumnPixels(w, 1, 0.2, 1.8), 0);
}

TEST_F(AnalysisTest, AGapOfUndefinedValuesIsNotBridged)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "sqr(x^2-4)");
    Hatch(w, -4, 4);
    EXPECT_GT(ColumnPixels(w, 3, 0.2, 2), 10);
    EXPECT_GT(ColumnPixels(w, -3, 0.2, 2), 10);
    const QPoint from = PixelOf(w, -1.8, 2), to = PixelOf(w, 1.8, 0.1);
    EXPECT_EQ(CountIn(w, QRect(from, to), kGraphColour), 0);
}

TEST_F(AnalysisTest, EqualLimitsAndLimitsBeyondTheAreaDrawSafely)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    Hatch(w, 1, 1);
    EXPECT_EQ(ColumnPixels(w, 1.2, 0.1, 0.9), 0);
    EXPECT_EQ(ColumnPixels(w, 0.8, 0.1, 0.5), 0);
    Hatch(w, -1e300, 1e300);
    for (double u : {-2.0, 1.0, 2.5})
        EXPECT_GT(ColumnPixels(w, u, 0.1, u * u * 0.9), 0) << u;
}

TEST_F(AnalysisTest, TheAverageIsDottedInItsColourFromItsLevelToTheAxis)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    Hatch(w, 0, 2);
    w.AverageText = QStringLiteral("4/3");
    w.CrtajAverageNovo();
    // Dotted: some, not all, pixels of the column below 4/3; none above it.
    const int column = ColumnPixels(w, 1.5, 0.1, 1.25, kRed);
    EXPECT_GT(column, 5);
    EXPECT_EQ(ColumnPixels(w, 1.5, 1.45, 2.2, kRed), 0);
    EXPECT_EQ(ColumnPixels(w, 2.5, 0.1, 1.25, kRed), 0);
    EXPECT_EQ(ColumnPixels(w, -0.5, 0.1, 1.25, kRed), 0);
    // The integral's hatching stays under it.
    EXPECT_GT(ColumnPixels(w, 1.5, 1.5, 2.2), 5);

    // Another colour chosen in the dialog.
    w.AvBoja = 0x00FF00;
    Hatch(w, 0, 2);
    w.CrtajAverageNovo();
    EXPECT_GT(ColumnPixels(w, 1, 0.1, 1.25, 0x00FF00), 5);
}

TEST_F(AnalysisTest, StoppingOrClosingDuringTheHatchingIsSafe)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    DuringThePlot([&] { w.StopCrtanje = true; });
    Hatch(w, -10, 10);
    EXPECT_FALSE(w.View().DrawingBusy);
    EXPECT_FALSE(w.StopCrtanje);
    // A plot started from the events of a running hatching returns at once.
    bool started = false;
    DuringThePlot([&] {
        started = true;
        const int count = w.KolkoFunkc;
        w.CrtajFJU();
        EXPECT_EQ(w.KolkoFunkc, count);
        w.CrtajIntegralNovo();
        EXPECT_TRUE(w.View().DrawingBusy);
    });
    Hatch(w, 0, 2);
    EXPECT_TRUE(started);
    EXPECT_FALSE(w.View().DrawingBusy);

    // Closed while it hatches: the loop ends, the window goes only afterwards.
    QPointer<frmFunc> window = &w;
    DuringThePlot([&] { w.Unload(); });
    Hatch(w, 0, 2);
    EXPECT_TRUE(window);
    FlushDeletes();
    EXPECT_FALSE(window);
}

TEST_F(AnalysisTest, TheHatchingOfARefusedTextLeavesThePicture)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    const QImage before = Picture(w);
    w.txtY->setEditText(QStringLiteral("sin(x)/(cos)"));
    Dialogs().answerMsg(vb::vbOK);
    Hatch(w, 0, 2);
    EXPECT_EQ(Dialogs().messageCount(), 1);
    EXPECT_EQ(Picture(w), before);
}

TEST_F(AnalysisTest, TangentOfXSquaredAtOne)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    RequestTangent(w, false, QStringLiteral("1"));
    EXPECT_EQ(w.txtY->currentText(), QStringLiteral("2*x-1"));
    EXPECT_DOUBLE_EQ(w.Slopka, 2);
    // The line passes through (1, 1) and on along y = 2x - 1.
    for (double u : {-1.0, 0.5, 1.0, 2.0, 3.0})
        EXPECT_TRUE(CurveAt(w, u, 2 * u - 1)) << u;
    const QByteArray log = LogBytes();
    EXPECT_TRUE(log.contains(" Tangent for Y = x^2\r\n X = 1; Y = 1\r\n Slope: 2\r\n Tangent Line: 2*x-1\r\n"))
        << log.toStdString();
    EXPECT_FALSE(w.Tngenta);
}

TEST_F(AnalysisTest, NormalsAndTheirEntries)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    RequestTangent(w, true, QStringLiteral("1"));
    EXPECT_EQ(w.txtY->currentText(), QStringLiteral("-0.5*x+1.5"));
    EXPECT_TRUE(CurveAt(w, 1, 1));
    EXPECT_TRUE(CurveAt(w, 3, 0));
    EXPECT_TRUE(LogBytes().contains(" Normal for Y = x^2\r\n X = 1; Y = 1\r\n Slope: -0.5\r\n"));

    // At the vertex the normal is the vertical line x = 0; the x of a
    // Cartesian function stays its own.
    Draw(w, frmFunc::Cartesian, "x^2");
    RequestTangent(w, true, QStringLiteral("0"));
    EXPECT_EQ(w.txtY->currentText(), QStringLiteral("x"));
    EXPECT_EQ(w.txtX->currentText(), QStringLiteral("K"));
    EXPECT_TRUE(CurveAt(w, 0, 3));
    EXPECT_TRUE(CurveAt(w, 0, -3));
    EXPECT_TRUE(LogBytes().contains(" Slope: 1.#INF\r\n Normal Line: x\r\n"));
}

TEST_F(AnalysisTest, TheXOfAVerticalNormalBelongsToThatLineAlone)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    RequestTangent(w, true, QStringLiteral("0"));
    EXPECT_TRUE(CurveAt(w, 0, -3));
    // The next function typed is drawn as a function of x, not at x = 0.
    w.txtY->setEditText(QStringLiteral("x+1"));
    w.CrtajFJU();
    EXPECT_TRUE(CurveAt(w, 2, 3));
    EXPECT_TRUE(CurveAt(w, -3, -2));
    EXPECT_TRUE(LogBytes().endsWith(" Y(X) = x+1\r\n ____________________________________\r\n"));
    EXPECT_EQ(w.txtX->currentText(), QStringLiteral("K"));

    // A redraw draws the vertical line again where it was.
    frame_->mnuZoom[0]->trigger();
    EXPECT_TRUE(CurveAt(w, 0, -3));
    EXPECT_TRUE(CurveAt(w, 2, 3));
    EXPECT_EQ(w.txtX->currentText(), QStringLiteral("K"));
    w.txtY->setEditText(QStringLiteral("x/2"));
    w.CrtajFJU();
    EXPECT_TRUE(CurveAt(w, 3, 1.5));

    // The line chosen again from the list is the vertical line; a function
    // typed after it is not.
    w.Clearwith();
    const int line = w.txtY->findText(QStringLiteral("x"));
    ASSERT_GE(line, 0);
    w.txtY->setCurrentIndex(line);
    emit w.txtY->activated(line);
    EXPECT_TRUE(CurveAt(w, 0, -3));
    EXPECT_FALSE(CurveAt(w, -2, -2));
    EXPECT_EQ(w.txtX->currentText(), QStringLiteral("K"));
    w.txtY->setEditText(QStringLiteral("x"));
    w.CrtajFJU();
    EXPECT_TRUE(CurveAt(w, -2, -2));
}

TEST_F(AnalysisTest, ASlopeWrittenAsZeroKeepsThePointOnTheLine)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "0.003*x+2");
    RequestTangent(w, false, QStringLiteral("1"));
    EXPECT_EQ(w.txtY->currentText(), QStringLiteral("0*x+2.003"));
    EXPECT_DOUBLE_EQ(w.Slopka, 0);
}

TEST_F(AnalysisTest, ATangentWhereTheFunctionOrItsSlopeIsUndefinedIsRefused)
{
    frmFunc &w = Window();
    const struct {
        const char *function, *point;
        bool normal;
    } cases[] = {{"sqr(x)", "-1", false}, {"sqr(x)", "0", false}, {"sqr(x)", "0", true}, {"1/x", "0", false},
                 {"x^2", "abc", false}};
    for (const auto &c : cases) {
        Draw(w, frmFunc::Cartesian, c.function);
        const QImage before = Picture(w);
        const int entries = LogEntries();
        const int count = w.KolkoFunkc;
        Dialogs().answerMsg(vb::vbOK);
        RequestTangent(w, c.normal, QString::fromLatin1(c.point));
        EXPECT_EQ(Dialogs().messageCount(), 1) << c.function << " at " << c.point;
        EXPECT_EQ(Dialogs().shown().back().title, QStringLiteral("Tangent/Normal"));
        Dialogs().clearShown();
        EXPECT_EQ(w.txtY->currentText(), QString::fromLatin1(c.function));
        EXPECT_EQ(Picture(w), before);
        EXPECT_EQ(LogEntries(), entries);
        EXPECT_EQ(w.KolkoFunkc, count);
        EXPECT_FALSE(w.Tngenta || w.Normalka);
    }
    // The next plot is logged as a function, not as a tangent.
    Draw(w, frmFunc::Cartesian, "x^3");
    EXPECT_TRUE(LogBytes().endsWith(" Y(X) = x^3\r\n ____________________________________\r\n")) << LogBytes().toStdString();
}

TEST_F(AnalysisTest, TheNegativeRegionPlotShowsOnlyWhereTheFunctionIsNegative)
{
    frmFunc &w = Window();
    w.Graph_Clr = kGraphColour;
    w.txtY->setEditText(QStringLiteral("sin(x)"));
    w.CrtajNejed();
    const double half = M_PI / 2;
    EXPECT_GT(ColumnPixels(w, -half, -0.1, -0.9), 10);
    EXPECT_GT(ColumnPixels(w, 3 * half, -0.1, -0.9), 10);
    EXPECT_EQ(ColumnPixels(w, half, 0.1, 1.2), 0);
    EXPECT_EQ(ColumnPixels(w, -3 * half, 0.1, 1.2), 0);
    EXPECT_EQ(w.KolkoFunkc, 0);
    EXPECT_EQ(LogEntries(), 0);

    // Over other graphs, which stay.
    w.ClearGraph(false);
    Draw(w, frmFunc::Cartesian, "x");
    w.txtY->setEditText(QStringLiteral("x^2+1"));
    const QImage before = Picture(w);
    w.CrtajNejed();
    EXPECT_EQ(Picture(w), before);
}

TEST_F(AnalysisTest, TheCriticalPointPassListsFlatColumnsAndDrawsNothing)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "(x-1)^2+1");
    const QImage before = Picture(w);
    RecordingList list;
    list.lo = 0;
    list.hi = 3;
    w.Tngenta = true;
    w.CrtajFJUKrit(list);
    EXPECT_EQ(Picture(w), before);
    EXPECT_TRUE(list.nonNegative.contains(QStringLiteral("1"))) << list.nonNegative.join(u' ').toStdString();
    for (const QString &x : list.nonNegative)
        EXPECT_NEAR(x.toDouble(), 1, 0.2) << x.toStdString();
    EXPECT_TRUE(list.nonPositive.isEmpty());
    EXPECT_EQ(list.shown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(w.Tngenta);

    // The minimum of x^2 at 0 goes into both lists; a range beside it lists nothing.
    Draw(w, frmFunc::Cartesian, "x^2");
    RecordingList around;
    around.decimals = 1;
    w.CrtajFJUKrit(around);
    EXPECT_TRUE(around.nonNegative.contains(QStringLiteral("0")));
    EXPECT_TRUE(around.nonPositive.contains(QStringLiteral("0")));
    RecordingList beside;
    beside.lo = 2;
    beside.hi = 4;
    w.CrtajFJUKrit(beside);
    EXPECT_TRUE(beside.nonNegative.isEmpty() && beside.nonPositive.isEmpty());

    // A stop request already set ends the pass after its first sample.
    RecordingList stopped;
    stopped.stop = true;
    w.CrtajFJUKrit(stopped);
    EXPECT_TRUE(stopped.nonNegative.isEmpty());
    EXPECT_FALSE(w.View().DrawingBusy);
}
