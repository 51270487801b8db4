// Leaving the program while a long step runs: File > Exit or the frame's
// close box stops whatever runs (a plot, a hatching, a zero search, a
// critical-point search) and the program's event loop ends, also when the
// frame closed inside the step's own handling of events.

#include "graph/plot_fixture.h"

#include "app/ModManifest.h"
#include "platform/longstep.h"
#include "notepad/frmMaPuskice.h"
#include "platform/richtextbox.h"
#include "tables/frmAnalizaNew.h"
#include "tables/frmTabela.h"
#include "tools/RootToolWindow.h"
#include "tools/frmMini.h"
#include "tools/frmNjutn.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

// The two ways of leaving: File > Exit and the frame's close box.
enum class Way { Exit, CloseBox };

class LeavingTest : public PlotTest, public ::testing::WithParamInterface<Way> {
protected:
    void TearDown() override
    {
        RootToolWindow::YieldIntervalMs = 30;
        frmAnalizaNew::YieldIntervalMs = 30;
        frmTabela::YieldIntervalMs = 30;
        PlotTest::TearDown();
    }

    void Leave()
    {
        if (GetParam() == Way::Exit)
            frame_->mnuFile[15]->trigger();
        else
            frame_->close();
    }

    // Runs the program's event loop as main() does, with start as its first
    // event, and leaves the program as soon as a long step lets events
    // through. True when the program ended by itself.
    bool EndsWhileAStepRuns(const std::function<void()> &start)
    {
        ModManifest::EndWhenUnloaded(*frame_);
        frmFunc::YieldIntervalMs = 0;
        RootToolWindow::YieldIntervalMs = 0;
        frmAnalizaNew::YieldIntervalMs = 0;
        frmTabela::YieldIntervalMs = 0;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                stepsWhenLeaving_ = vb::RunningLongSteps();
                Leave();
            });
            start();
        });
        // A program that would never end fails the test instead of hanging it.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(20000);
        return QApplication::exec() == 0;
    }

    int stepsWhenLeaving_ = 0;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(ExitAndCloseBox, LeavingTest, ::testing::Values(Way::Exit, Way::CloseBox));

TEST_P(LeavingTest, APlot)
{
    frmFunc &w = Window();
    QPointer<frmFunc> window = &w;
    EXPECT_TRUE(EndsWhileAStepRuns([&] { Draw(w, frmFunc::Cartesian, "sin(x)"); }));
    EXPECT_EQ(stepsWhenLeaving_, 1);
    EXPECT_EQ(vb::RunningLongSteps(), 0);
    EXPECT_EQ(LogEntries(), 0); // the plot ended before it was recorded
    EXPECT_FALSE(window);
}

TEST_P(LeavingTest, AHatching)
{
    frmFunc &w = Drawn("x^2");
    frmMini &d = frmMini::Instance();
    d.show();
    d.Text1->setText(QStringLiteral("-5"));
    d.Text2->setText(QStringLiteral("5"));
    d.Check1->setChecked(true);
    d.Text3->setText(QStringLiteral("2"));
    QPointer<frmFunc> window = &w;
    EXPECT_TRUE(EndsWhileAStepRuns([&] { d.Command1_Click(); }));
    EXPECT_EQ(stepsWhenLeaving_, 1);
    EXPECT_EQ(vb::RunningLongSteps(), 0);
    EXPECT_FALSE(window);
}

TEST_P(LeavingTest, AZeroSearch)
{
    Drawn("sin(x)");
    frame_->mnuTools[5]->trigger();
    QPointer<frmNjutn> z = frmNjutn::Existing();
    ASSERT_TRUE(z);
    z->Option1[1]->click();
    z->Text5->setText(QStringLiteral("-9000"));
    z->Text6->setText(QStringLiteral("9000"));
    EXPECT_TRUE(EndsWhileAStepRuns([&] { z->Command1->click(); }));
    EXPECT_EQ(stepsWhenLeaving_, 1);
    EXPECT_EQ(vb::RunningLongSteps(), 0);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->Text3->toPlainText(), "");
}

TEST_P(LeavingTest, ACriticalPointSearch)
{
    Drawn("sin(x)");
    frame_->mnuTools[4]->trigger();
    QPointer<frmAnalizaNew> a = frmAnalizaNew::Loaded();
    ASSERT_TRUE(a);
    a->txtMin->setText(QStringLiteral("-1000"));
    a->txtMax->setText(QStringLiteral("1000"));
    EXPECT_TRUE(EndsWhileAStepRuns([&] { a->Command7->click(); }));
    EXPECT_EQ(stepsWhenLeaving_, 1);
    EXPECT_EQ(vb::RunningLongSteps(), 0);
    // The window went with the program once its search had stopped.
    EXPECT_FALSE(a);
}

// A value table of a function whose every value is slow (the sum of forty
// square-wave series).
QString SlowFunction()
{
    return u'(' + QStringList(40, QStringLiteral("four(x)")).join(u'+') + QStringLiteral(")/40");
}

TEST_P(LeavingTest, TheGraphWindowsValueTable)
{
    frmFunc &w = Drawn("x");
    QPointer<frmFunc> window = &w;
    w.txtY->setEditText(SlowFunction());
    const int entries = LogEntries();
    EXPECT_TRUE(EndsWhileAStepRuns([&] { w.FillValueTableCartesian(-3000, 3000); }));
    EXPECT_EQ(stepsWhenLeaving_, 1);
    EXPECT_EQ(vb::RunningLongSteps(), 0);
    EXPECT_EQ(LogEntries(), entries); // the log is kept whole
    EXPECT_FALSE(window);
}

TEST_P(LeavingTest, TheValueTablesWindow)
{
    Drawn("x");
    frame_->mnuttols0_Click();
    frame_->mnuTools[9]->trigger();
    QPointer<frmTabela> t = frmTabela::Loaded();
    ASSERT_TRUE(t);
    t->txtY->setEditText(SlowFunction());
    t->txtdole->setText(QStringLiteral("0"));
    t->txtgore->setText(QStringLiteral("3000"));
    t->Combo1->setEditText(QStringLiteral("0.5"));
    EXPECT_TRUE(EndsWhileAStepRuns([&] { t->Button("Calculate")->trigger(); }));
    EXPECT_EQ(stepsWhenLeaving_, 1);
    EXPECT_EQ(vb::RunningLongSteps(), 0);
    EXPECT_FALSE(t);
}

// The running plot stops before the notepad asks about its unsaved text,
// and stays stopped when the user answers Cancel and keeps the program.
TEST_P(LeavingTest, AStepStopsAlsoWhenTheUserStays)
{
    frmFunc &w = Window();
    frmMaPuskice &notepad = *frmMaPuskice::Instance();
    notepad.show();
    notepad.rtbp->SetText(QStringLiteral("unsaved"));
    notepad.DocModified = true;
    DuringThePlot([&] {
        Dialogs().answerMsg(vb::vbCancel);
        Leave();
    });
    Draw(w, frmFunc::Cartesian, "sin(x)");
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Save changes before closing?"));
    EXPECT_TRUE(frame_->isVisible());
    EXPECT_EQ(frmMain::ActiveForm(), &w);
    // The plot ended near the area's left edge.
    EXPECT_FALSE(CurveAt(w, 2, std::sin(2)));
    EXPECT_EQ(vb::RunningLongSteps(), 0);
    notepad.DocModified = false;
    notepad.close();
}
