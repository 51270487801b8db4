// The frame's drawing commands: Draw Function and its toolbar button, the
// derivative from the menu and the toolbar, Swap Y - X, the recent
// functions, and leaving the program while a plot runs.

#include "graph/plot_fixture.h"

#include "platform/vb.h"

#include <QAction>
#include <QMdiArea>
#include <QPointer>

// Draw Function in the File menu and the toolbar's Draw Graph button both plot by the window's
// current kind. The Cartesian x/2 passes through (2, 1) and the polar r = 3 through (0, 3). The
// first status panel names each formula with its kind's letters. The two plots count two functions
// and two log entries.
TEST_F(PlotTest, DrawFunctionPlotsByTheWindowsKind)
{
    frmFunc &w = Window();
    w.txtY->setEditText("x/2");
    frame_->mnuFile[3]->trigger();
    EXPECT_TRUE(CurveAt(w, 2, 1));
    EXPECT_EQ(Panels()[0], "Y (X) = x/2");

    w.optFunk(frmFunc::Polar);
    w.txtY->setEditText("3");
    frmMain::Button(frame_->Toolbar1, "Draw Graph")->trigger();
    EXPECT_TRUE(CurveAt(w, 0, 3));
    EXPECT_EQ(Panels()[0], "R (K) = 3");
    EXPECT_FALSE(w.Zezaj); // the button never redraws
    EXPECT_EQ(w.KolkoFunkc, 2);
    EXPECT_EQ(LogEntries(), 2);
}

// Both derivative commands refuse a parametric window, each with its own prompt, under the title
// Derivative with OK only.
TEST_F(PlotTest, TheDerivativeOnlyOfACartesianFunction)
{
    frmFunc &w = Window();
    w.optFunk(frmFunc::Parametric);
    const struct {
        QAction *command;
        const char *message;
    } refusals[] = {
        {frame_->mnuFile[6], "Available for Cartesian functions only."},
        {frmMain::Button(frame_->Toolbar1, "Izvod"), "Available for Cartesian (standard) functions only."},
    };
    for (const auto &r : refusals) {
        Dialogs().answerMsg(vb::vbOK);
        r.command->trigger();
        const ShownBox box = Dialogs().shown().back();
        EXPECT_EQ(box.prompt, r.message);
        EXPECT_EQ(box.title, "Derivative");
        EXPECT_EQ(box.buttons, vb::vbOKOnly);
    }
    // Baseline pixel count with only the refusals behind it, so the later derivative must add
    // pixels to pass.
    const int axes = GraphPixels(w, 0);

    w.optFunk(frmFunc::Cartesian);
    w.txtY->setEditText("x^2/4");
    frame_->mnuFile[6]->trigger();
    // The derivative of x^2/4 is x/2, which passes through (2, 1).
    EXPECT_TRUE(CurveAt(w, 2, 1, 0));
    EXPECT_GT(GraphPixels(w, 0), axes);
    w.ClearGraph(false);
    frmMain::Button(frame_->Toolbar1, "Izvod")->trigger();
    // After the clear, the toolbar button draws the same derivative again; (-2, -1) also lies on
    // x/2.
    EXPECT_TRUE(CurveAt(w, -2, -1, 0));
    // Derivatives are not counted as functions and leave no history log file.
    EXPECT_EQ(w.KolkoFunkc, 0);
    EXPECT_FALSE(QFile::exists(HistoryLog::FilePath()));
}

// Swap turns y = x^2/4 into the parametric Y = K, X = x^2/4, whose curve x = y^2/4 passes (1, 2)
// and (1, -2).
TEST_F(PlotTest, SwapDrawsTheMirrorImage)
{
    frmFunc &w = Window();
    w.txtY->setEditText("x^2/4");
    frame_->mnuFile[7]->trigger();
    EXPECT_EQ(w.functionKind(), frmFunc::Parametric);
    EXPECT_EQ(w.txtY->currentText(), "K");
    EXPECT_EQ(w.txtX->currentText(), "x^2/4");
    EXPECT_TRUE(CurveAt(w, 1, 2));
    EXPECT_TRUE(CurveAt(w, 1, -2));
    EXPECT_EQ(Panels()[0], "Y (K) = K ; X (K) = x^2/4");

    // In a polar window Swap only informs, under the program's title, and draws nothing more.
    w.optFunk(frmFunc::Polar);
    Dialogs().answerMsg(vb::vbOK);
    frame_->mnuFile[7]->trigger();
    EXPECT_EQ(Dialogs().lastMessage(), "Not available for polar functions.");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbInformation | vb::vbOKOnly);
    EXPECT_EQ(Dialogs().shown().back().title, vb::AppTitle());
    EXPECT_EQ(w.KolkoFunkc, 1);
}

// After three draws, the second recent entry is the polar one. Choosing it restores kind and
// texts, draws it, and moves it to the first entry. At k = pi/6 the curve reaches r = 4, the point
// (4 cos(pi/6), 2).
TEST_F(PlotTest, ARecentFunctionIsPutBackAndDrawn)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    Draw(w, frmFunc::Polar, "4*sin(3*k)");
    Draw(w, frmFunc::Parametric, "sin(k)", "cos(k)");
    ASSERT_EQ(frame_->mnuRecent[2]->text(), "4*sin(3*k) ; K | Polar");
    w.ClearGraph(false);
    frame_->mnuRecent[2]->trigger();
    EXPECT_EQ(w.functionKind(), frmFunc::Polar);
    EXPECT_EQ(w.txtY->currentText(), "4*sin(3*k)");
    EXPECT_EQ(w.txtX->currentText(), "K");
    EXPECT_TRUE(CurveAt(w, 4 * std::cos(M_PI / 6), 2));
    EXPECT_EQ(frame_->mnuRecent[1]->text(), "4*sin(3*k) ; K | Polar");
    EXPECT_EQ(w.KolkoFunkc, 4);

    // The second entry is now the parametric one, since the polar moved up.
    frame_->mnuRecent[2]->trigger(); // the parametric circle, its x text back as well
    EXPECT_EQ(w.functionKind(), frmFunc::Parametric);
    EXPECT_EQ(w.txtX->currentText(), "cos(k)");
    EXPECT_EQ(frame_->mnuRecent[1]->text(), "sin(k) ; cos(k) | Parametric");

    // With no window open, a new one draws it.
    w.Unload();
    FlushDeletes();
    ASSERT_EQ(frmMain::ActiveForm(), nullptr);
    frame_->mnuRecent[3]->trigger();
    frmFunc *fresh = frmMain::ActiveForm();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->txtY->currentText(), "x^2");
    EXPECT_TRUE(CurveAt(*fresh, 2, 4));
}

// Exit during a plot fires Unloaded once and logs nothing. The window stays alive, marked as
// unloading, until deferred deletes run.
TEST_F(PlotTest, LeavingTheProgramDuringAPlotStopsIt)
{
    frmFunc &w = Window();
    QPointer<frmFunc> window = &w;
    int unloaded = 0;
    QObject::connect(frame_.get(), &frmMain::Unloaded, [&] { ++unloaded; });
    DuringThePlot([&] { frame_->mnuFile[15]->trigger(); });
    Draw(w, frmFunc::Cartesian, "x");
    EXPECT_EQ(unloaded, 1);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsUnloading());
    EXPECT_EQ(LogEntries(), 0);
    FlushDeletes();
    EXPECT_FALSE(window);
}
