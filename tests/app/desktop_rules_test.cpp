// The program's windows on the desktop: every window the frame opens is owned
// by it and opens inside its client area, keys reach the window that has the
// focus, a box belongs to the window that asks, and Cascade keeps the graph
// windows usable.

#include "graph/plot_fixture.h"

#include "calculators/frmComplex.h"
#include "calculators/frmTast.h"
#include "matrix/frmMatrice.h"
#include "notepad/frmFind.h"
#include "notepad/frmMaPuskice.h"
#include "platform/ownedwindow.h"
#include "tables/frmTabela.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

QRect ClientAreaOf(const QMainWindow &frame)
{
    const QWidget *client = frame.centralWidget();
    return {client->mapToGlobal(QPoint(0, 0)), client->size()};
}

// The program's shown windows besides the frame (pop-up menus aside).
QList<QWidget *> OtherWindows(const QWidget *frame)
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != frame && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            windows << w;
    return windows;
}

} // namespace

// Every Tools command's window is owned by the frame: the desktop keeps it in
// front of the frame, whatever the user clicks there. The first opening
// places it in the frame's client area, below the menus and toolbars.
TEST_F(PlotTest, EveryWindowOfTheToolsMenuIsOwnedByTheFrameAndOpensInItsClientArea)
{
    frmFunc &w = Window();
    frame_->setGeometry(frame_->screen()->availableGeometry());
    Draw(w, frmFunc::Cartesian, "x^2-1");
    frame_->mnuttols0->aboutToShow();
    for (int item : {0, 1, 3, 4, 5, 6, 9, 12, 13, 14, 15, 17})
        frame_->mnuTools[item]->trigger();
    const QRect client = ClientAreaOf(*frame_);
    const QRect screen = frame_->screen()->availableGeometry();
    const QList<QWidget *> windows = OtherWindows(frame_.get());
    EXPECT_GE(windows.size(), 12);
    for (const QWidget *window : windows) {
        const QString name = window->objectName();
        EXPECT_TRUE(vb::IsOwnedWindow(window)) << name.toStdString();
        EXPECT_EQ(window->parentWidget(), frame_.get()) << name.toStdString();
        EXPECT_NE(window->windowType(), Qt::Tool) << name.toStdString();
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << name.toStdString();
        // The units converter opens in the middle of the screen by its own rule.
        if (name == "frmConvert")
            continue;
        const QRect frame = window->frameGeometry();
        if (frame.width() > screen.width() || frame.height() > screen.height())
            continue; // larger than the screen: its top left corner on it
        EXPECT_TRUE(screen.contains(frame)) << name.toStdString();
        if (frame.height() <= screen.bottom() - client.top()) {
            EXPECT_GE(frame.top(), client.top()) << name.toStdString();
        }
    }
}

// Delete on the complex calculator asks its "Clear All?" and leaves the
// graph behind it alone: the frame's Del (Clear Screen) is the frame's.
TEST_F(PlotTest, KeysReachTheWindowThatHasTheFocus)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x/2");
    ASSERT_TRUE(CurveAt(w, 2, 1));
    frame_->mnuTools[12]->trigger();
    frmComplex *calc = frmComplex::Existing();
    ASSERT_TRUE(calc);
    QApplication::setActiveWindow(calc);
    calc->Picture1->setFocus();
    Dialogs().answerMsg(vb::vbCancel);
    QTest::keyClick(calc->Picture1, Qt::Key_Delete);
    ASSERT_EQ(Dialogs().messageCount(), 1);
    EXPECT_EQ(Dialogs().lastMessage(), "Clear All?");
    EXPECT_EQ(Dialogs().shown().back().owner, calc);
    EXPECT_TRUE(CurveAt(w, 2, 1));
    EXPECT_EQ(w.KolkoFunkc, 1);
    // The keypad's plus adds; the frame's Ctrl+T (Value Tables) and Ctrl+D
    // (derivative) stay in the frame.
    calc->lblZ1->setText("1+i2");
    calc->lblZ2->setText("3+i4");
    QTest::keyClick(calc->Picture1, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(calc->ResultRe, 4);
    EXPECT_EQ(calc->ResultIm, 6);
    QTest::keyClick(calc->Picture1, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(calc->Picture1, Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(frmTabela::Loaded() && frmTabela::Loaded()->isVisible());
    EXPECT_EQ(w.KolkoFunkc, 1);

    // Enter in the value tables' function box computes the table there.
    frame_->mnuTools[9]->trigger();
    frmTabela *tables = frmTabela::Loaded();
    ASSERT_TRUE(tables);
    QApplication::setActiveWindow(tables);
    QTest::keyClick(tables->txtY, Qt::Key_Return);
    EXPECT_GT(tables->MS1->Rows(), 2);
    EXPECT_EQ(w.KolkoFunkc, 1);

    // The notepad's Ctrl+F is its Find, not the frame's Draw Function; Esc closes Find.
    frame_->mnuTools[17]->trigger();
    frmMaPuskice *pad = frmMaPuskice::Instance();
    QApplication::setActiveWindow(pad);
    pad->rtbp->setFocus();
    QTest::keyClick(pad->rtbp, Qt::Key_F, Qt::ControlModifier);
    frmFind *find = frmFind::Existing();
    ASSERT_TRUE(find);
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(w.KolkoFunkc, 1);
    QApplication::setActiveWindow(find);
    QTest::keyClick(find, Qt::Key_Escape);
    EXPECT_FALSE(find && find->isVisible());

    // With the frame active, Del is Clear Screen again.
    QApplication::setActiveWindow(frame_.get());
    w.pDraw->setFocus();
    QTest::keyClick(w.pDraw, Qt::Key_Delete);
    EXPECT_FALSE(CurveAt(w, 2, 1));
    EXPECT_EQ(w.KolkoFunkc, 0);
}

// A tool window's message belongs to it (centred on it, and it is in front
// again afterwards), whatever window is active.
TEST_F(PlotTest, AToolWindowsMessageBelongsToIt)
{
    Window();
    frame_->mnuTools[9]->trigger();
    frmTabela *tables = frmTabela::Loaded();
    ASSERT_TRUE(tables);
    QApplication::setActiveWindow(frame_.get());
    tables->txtdole->clear();
    Dialogs().answerMsg(vb::vbOK);
    QTest::keyClick(tables->txtdole, Qt::Key_Return);
    ASSERT_EQ(Dialogs().messageCount(), 1);
    EXPECT_EQ(Dialogs().lastMessage(), "Range not defined");
    EXPECT_EQ(Dialogs().shown().back().owner, tables);

    frame_->mnuTools[0]->trigger();
    frmTast *evaluator = frmTast::Instance();
    evaluator->Text2->clear();
    Dialogs().answerMsg(vb::vbOK);
    QTest::mouseClick(evaluator->Command1, Qt::LeftButton);
    ASSERT_EQ(Dialogs().messageCount(), 2);
    EXPECT_EQ(Dialogs().shown().back().owner, evaluator);
}

// Cascade places the graph windows one title bar apart at their designed
// size, so each shows its drawing area and its input panel; All Windows >
// Restore keeps that size.
TEST_F(FrameTest, CascadeKeepsTheGraphWindowsUsable)
{
    frmMain &frame = Start();
    frame.resize(1500, 1000);
    const QSize opened = frmMain::ActiveForm()->SubWindow()->size();
    frame.mnuFile[0]->trigger();
    frame.mnuFile[0]->trigger();
    frame.mnuWin[1]->trigger(); // tiled: smaller than designed
    frame.mnuWin[2]->trigger();
    const QList<frmFunc *> windows = frame.GraphWindows();
    ASSERT_EQ(windows.size(), 3);
    const auto check = [&] {
        QList<QPoint> places;
        for (frmFunc *w : windows) {
            EXPECT_EQ(w->SubWindow()->size(), opened);
            EXPECT_GE(w->size().width(), w->Frame2->geometry().right());
            EXPECT_GE(w->size().height(), w->frkur->geometry().bottom());
            places << w->SubWindow()->pos();
        }
        std::sort(places.begin(), places.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
        const int step = places[1].y() - places[0].y();
        EXPECT_GT(step, 10); // a title bar
        EXPECT_LT(step, 60);
        EXPECT_EQ(places[1] - places[0], QPoint(step, step));
        EXPECT_EQ(places[2] - places[1], QPoint(step, step));
    };
    check();
    EXPECT_EQ(frame.MDIClient->activeSubWindow(), frame.MDIClient->subWindowList(QMdiArea::StackingOrder).last());
    frame.mnuWinall[3]->trigger();
    check();
}
