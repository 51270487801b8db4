// Redrawing the drawn functions after a view change, choosing a drawn entry,
// and what happens while a plot lets window events through: a stop request,
// a second plot, a zoom or move, closing the window.

#include "plot_fixture.h"

#include "evaluation/TobraneEvaluator.h"
#include "platform/vb.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

void PressEscape(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(target, &press);
}

} // namespace

TEST_F(PlotTest, ZoomRedrawsTheFunctionsDrawnWithoutLoggingThemAgain)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x/2");
    Draw(w, frmFunc::Parametric, "sin(k)", "cos(k)");
    Draw(w, frmFunc::Polar, "2");
    ASSERT_EQ(LogEntries(), 3);
    frame_->mnuZoom[0]->trigger(); // 50 pixels a unit
    EXPECT_EQ(w.View().GridStep, 50);
    EXPECT_TRUE(CurveAt(w, 3, 1.5));
    EXPECT_TRUE(CurveAt(w, 0, -1));
    EXPECT_TRUE(CurveAt(w, -2, 0));
    EXPECT_EQ(ColourNear(w, 1.5, 1.5), 0);
    EXPECT_EQ(w.KolkoFunkc, 3);
    EXPECT_EQ(LogEntries(), 3);
    EXPECT_EQ(ListOf(w.txtY), QStringList({"x/2", "sin(k)", "2"}));
    // The last one drawn is the window's function again.
    EXPECT_EQ(w.txtY->currentText(), "2");
    EXPECT_EQ(w.functionKind(), frmFunc::Polar);
    EXPECT_EQ(w.windowTitle(), "R (K) = 2");
    EXPECT_EQ(frame_->mnuRecent[1]->text(), "2 ; K | Polar");
    EXPECT_EQ(frame_->mnuRecent[2]->text(), "sin(k) ; cos(k) | Parametric");
    EXPECT_EQ(frame_->mnuRecent[3]->text(), "x/2 ; K | Cartesian");
    // The Cartesian range is that of the replot at the new scale.
    EXPECT_NEAR(*w.Xkraj, w.pDraw->ScaleWidth() / 2 / 50, 0.03);
}

TEST_F(PlotTest, EachFunctionComesBackAsTheKindItWasDrawn)
{
    frmFunc &w = Window();
    // One text, drawn as a parametric y formula and as a polar radius.
    Draw(w, frmFunc::Parametric, "sin(k)", "cos(k)");
    Draw(w, frmFunc::Polar, "sin(k)");
    Draw(w, frmFunc::Polar, "1+cos(k)");
    ASSERT_EQ(ListOf(w.txtY), QStringList({"sin(k)", "1+cos(k)"}));
    frame_->mnuZoom[0]->trigger();
    EXPECT_TRUE(CurveAt(w, 0, -1));      // the unit circle
    EXPECT_TRUE(CurveAt(w, 0.5, 0.5));  // the polar circle through the origin
    EXPECT_TRUE(CurveAt(w, 2, 0));      // the cardioid
    EXPECT_EQ(w.KolkoFunkc, 3);
}

TEST_F(PlotTest, ARedrawForgetsWhatWasClearedAndAutoRedrawOffForgetsAll)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    frame_->mnued3->trigger(); // Clear Screen
    Draw(w, frmFunc::Cartesian, "x");
    frame_->mnuZoom[0]->trigger();
    EXPECT_TRUE(CurveAt(w, 1.5, 1.5));
    EXPECT_EQ(ColourNear(w, 1.5, 2.25), 0);
    EXPECT_EQ(w.KolkoFunkc, 1);

    StoreGrid("Autored", "0");
    frame_->mnuZoom[2]->trigger();
    EXPECT_EQ(w.KolkoFunkc, 0);
    EXPECT_EQ(GraphPixels(w), 0);
    EXPECT_EQ(w.txtY->currentText(), "x");
    // Back on, nothing comes back until something is drawn again.
    StoreGrid("Autored", "1");
    frame_->mnuZoom[0]->trigger();
    EXPECT_EQ(GraphPixels(w), 0);
}

TEST_F(PlotTest, ChoosingADrawnEntryDrawsItAgainUnlessAutoRedrawIsOff)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Parametric, "k^2/4", "k");
    Draw(w, frmFunc::Cartesian, "x/3");
    w.ClearGraph(false);
    const QByteArray log = LogBytes();
    w.txtY->setCurrentIndex(0);
    emit w.txtY->activated(0);
    EXPECT_EQ(w.functionKind(), frmFunc::Parametric);
    EXPECT_EQ(w.txtX->currentText(), "k");
    EXPECT_TRUE(CurveAt(w, 2, 1));
    EXPECT_EQ(TableRowOf(w, "2"), QStringList({"2", "2", "1"}));
    EXPECT_EQ(LogBytes(), log);
    EXPECT_EQ(w.KolkoFunkc, 2);

    w.ClearGraph(false);
    StoreGrid("Autored", "0");
    w.txtY->setCurrentIndex(1);
    emit w.txtY->activated(1);
    EXPECT_EQ(w.functionKind(), frmFunc::Cartesian);
    EXPECT_EQ(GraphPixels(w), 0);
    EXPECT_EQ(TableRowOf(w, "3"), QStringList({"3", "1", "0.3333"}));
}

TEST_F(PlotTest, AReplotSamplesATextTheCheckWouldRefuseAndSkipsItsFailures)
{
    frmFunc &w = Window();
    Tobrane::Evaluator component;
    ASSERT_THROW(component.setFormula("nosuchname((1))"), vb::RuntimeError);
    // A parametric y formula listed with an x formula the evaluator cannot read:
    // its points are skipped, none lands on the y axis.
    w.txtY->addItem("k");
    w.cmbR3->addItem("k", QStringLiteral("nosuchname(k)"));
    w.txtX->addItem("nosuchname(k)");
    w.txtY->setCurrentIndex(0);
    emit w.txtY->activated(0);
    EXPECT_EQ(w.functionKind(), frmFunc::Parametric);
    EXPECT_EQ(GraphPixels(w), 0);
    EXPECT_EQ(Dialogs().messageCount(), 0);
}

TEST_F(PlotTest, AStopRequestEndsThePlotWhichIsRecordedAsDrawn)
{
    frmFunc &w = Window();
    DuringThePlot([&] {
        EXPECT_TRUE(w.lblPerCent->isVisible());
        EXPECT_TRUE(w.lblPerCent->text().startsWith("Done...    "));
        PressEscape(w.pDraw);
    });
    Draw(w, frmFunc::Cartesian, "x/4");
    EXPECT_FALSE(w.lblPerCent->isVisible());
    EXPECT_TRUE(w.StopCrtanje);
    // Only the left end is drawn.
    EXPECT_EQ(ColourNear(w, 2, 0.5), 0);
    ASSERT_TRUE(w.Xkraj);
    EXPECT_LT(*w.Xkraj, *w.Xpoc + 0.5);
    EXPECT_EQ(w.KolkoFunkc, 1);
    EXPECT_EQ(LogEntries(), 1);

    // A click on the progress label stops a polar plot; its flag is cleared afterwards.
    DuringThePlot([&] {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w.lblPerCent, &release);
    });
    Draw(w, frmFunc::Polar, "3");
    EXPECT_FALSE(w.StopCrtanje);
    EXPECT_FALSE(CurveAt(w, 0, -3));
    EXPECT_EQ(w.KolkoFunkc, 2);
}

TEST_F(PlotTest, ASecondPlotWhileOneRunsReturnsAtOnce)
{
    frmFunc &w = Window();
    bool secondReturned = false;
    DuringThePlot([&] {
        w.txtY->setEditText("5");
        w.CrtajFJU();
        w.CrtajPolar();
        w.CrtajFJUDeriv();
        secondReturned = true;
        EXPECT_TRUE(w.View().DrawingBusy);
    });
    Draw(w, frmFunc::Cartesian, "x");
    EXPECT_TRUE(secondReturned);
    // The running plot drew and recorded its own function.
    EXPECT_TRUE(CurveAt(w, 3, 3));
    EXPECT_EQ(ColourNear(w, 3, 5), 0);
    EXPECT_EQ(LogEntries(), 1);
    EXPECT_TRUE(LogBytes().contains(" Y(X) = x\r\n"));
    EXPECT_EQ(ListOf(w.txtY), QStringList({"x"}));
    EXPECT_EQ(w.KolkoFunkc, 1);
    EXPECT_EQ(frame_->mnuRecent[1]->text(), "x ; K | Cartesian");
    EXPECT_EQ(w.Graph_Clr, kGraphColour);

    // A stop asked for before a second request is not lost.
    DuringThePlot([&] {
        w.StopCrtanje = true;
        w.CrtajFJU();
    });
    w.ClearGraph(false);
    Draw(w, frmFunc::Cartesian, "x");
    EXPECT_EQ(ColourNear(w, 3, 3), 0);
}

// The view changing under a running plot lifts its pen: no line joins the
// last point drawn before the change (or the end of the new axes) to the next.
TEST_F(PlotTest, AZoomDuringAPlotLeavesNoStrayLine)
{
    frmFunc &w = Window();
    DuringThePlot([&] { frame_->mnuZoom[0]->trigger(); });
    Draw(w, frmFunc::Cartesian, "1");
    ASSERT_EQ(w.View().GridStep, 50);
    const QPoint low = PixelOf(w, 0, 0.1), high = PixelOf(w, 0, 0.9);
    const QRect between(0, high.y(), static_cast<int>(w.pDraw->ScaleWidth()), low.y() - high.y());
    EXPECT_EQ(CountIn(w, between, kGraphColour), 0);
    EXPECT_TRUE(CurveAt(w, 3, 1));
}

TEST_F(PlotTest, AZoomDuringAPlotIsFollowedByACompleteRedraw)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "-x");
    bool zoomed = false;
    DuringThePlot([&] {
        frame_->mnuZoom[0]->trigger();
        zoomed = true;
    });
    Draw(w, frmFunc::Cartesian, "x");
    ASSERT_TRUE(zoomed);
    EXPECT_EQ(w.View().GridStep, 50);
    for (double u : {-3.0, -1.0, 2.0})
        EXPECT_TRUE(CurveAt(w, u, u)) << u;
    EXPECT_TRUE(CurveAt(w, -2, 2));
    EXPECT_EQ(w.KolkoFunkc, 2);
    EXPECT_EQ(LogEntries(), 2);
}

TEST_F(PlotTest, AMoveDuringAPlotLeavesItBusy)
{
    frmFunc &w = Window();
    DuringThePlot([&] {
        Dialogs().answerInput("1");
        w.mnuright();
        EXPECT_TRUE(w.View().DrawingBusy);
        w.CrtajFJU(); // still held off
    });
    Draw(w, frmFunc::Cartesian, "x/5");
    EXPECT_FALSE(w.View().DrawingBusy);
    EXPECT_EQ(w.KolkoFunkc, 1);
    EXPECT_EQ(LogEntries(), 1);
}

TEST_F(PlotTest, ClosingTheWindowDuringAPlotStopsItAndDeletesItAfterwards)
{
    frmFunc &first = Window();
    frame_->mnuFile[0]->trigger();
    QPointer<frmFunc> w = frmMain::ActiveForm();
    ASSERT_NE(w.data(), &first);
    DuringThePlot([&] { w->Unload(); });
    Draw(*w, frmFunc::Cartesian, "x");
    ASSERT_TRUE(w); // not deleted under the loop
    EXPECT_TRUE(w->IsUnloading());
    EXPECT_EQ(LogEntries(), 0);
    EXPECT_EQ(frame_->GraphWindows().size(), 1);
    EXPECT_EQ(frmMain::ActiveForm(), &first);
    FlushDeletes();
    EXPECT_FALSE(w);
    EXPECT_EQ(modNew::GraphWindowCount, 1);
}

TEST_F(PlotTest, ClosingTheWindowDuringARedrawEndsTheRedraw)
{
    frmFunc &first = Window();
    frame_->mnuFile[0]->trigger();
    QPointer<frmFunc> w = frmMain::ActiveForm();
    Draw(*w, frmFunc::Cartesian, "x");
    Draw(*w, frmFunc::Cartesian, "x/2");
    frmFunc::YieldIntervalMs = 0;
    int closes = 0;
    QTimer::singleShot(0, [&] {
        ++closes;
        w->SubWindow()->close();
    });
    frame_->mnuZoom[0]->trigger();
    ASSERT_EQ(closes, 1);
    ASSERT_TRUE(w);
    FlushDeletes();
    EXPECT_FALSE(w);
    EXPECT_EQ(frame_->GraphWindows(), QList<frmFunc *>({&first}));
}

TEST_F(PlotTest, LeavingTheFunctionBoxIsNoChoiceFromItsList)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    Draw(w, frmFunc::Cartesian, "x/2");
    w.ClearGraph(false);
    w.txtY->setCurrentIndex(1);
    w.txtY->setEditText("x^2"); // typed, and listed
    for (QWidget *leaving : {static_cast<QWidget *>(w.txtY), static_cast<QWidget *>(w.txtY->lineEdit())}) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(leaving, &out);
        EXPECT_EQ(GraphPixels(w), 0);
    }
    EXPECT_EQ(w.txtY->currentText(), "x^2");
    // A choice from the list a moment later is one.
    QCoreApplication::processEvents();
    w.txtY->setCurrentIndex(0);
    emit w.txtY->activated(0);
    EXPECT_TRUE(CurveAt(w, 2, 4));
}
