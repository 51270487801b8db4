// How often the frame's commands write the settings file: at most once a
// command, and not at all when the command leaves the values as the file
// holds them; the file holds the same values as before.

#include "graph/plot_fixture.h"

#include "platform/paths.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QSettings>
#include <QTimer>

namespace {

// Lets the program wait for the user once, as it does after every command.
void WaitForTheUser()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

void PressEnter(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(target, &press);
}

// The recent functions as the file holds them, for the copy started next
// (once what was handed to the writer is written).
QStringList RecentFunctionsOnDisk()
{
    modRegisryAll::FlushSettings();
    const QSettings file(vb::SettingsFile(), QSettings::IniFormat);
    QStringList list;
    for (int i = 1; i <= 8; ++i)
        list << file.value(QStringLiteral("Recent Functions/Recent%1").arg(i), QStringLiteral("<missing>")).toString();
    return list;
}

} // namespace

TEST_F(PlotTest, EnterOnANewFunctionWritesTheSettingsOnce)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x/2");
    WaitForTheUser();
    const int before = modRegisryAll::SettingsWriteCount();
    w.txtY->setEditText("sin(x)");
    PressEnter(w.txtY);
    WaitForTheUser();
    EXPECT_EQ(modRegisryAll::SettingsWriteCount() - before, 1);
    // The same values as ever: the new entry on top, empty texts below the filled ones.
    EXPECT_EQ(RecentFunctionsOnDisk(), QStringList({"sin(x) ; K | Cartesian", "x/2 ; K | Cartesian", "", "", "", "", "", ""}));
}

// A zoom replots the five curves, each of which is already in the recent
// list: the list ends as the file holds it, so nothing is written.
TEST_F(PlotTest, AZoomWithFiveCurvesWritesNothing)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "sin(x)");
    Draw(w, frmFunc::Cartesian, "x^2/4");
    Draw(w, frmFunc::Parametric, "3*sin(k)", "3*cos(k)");
    Draw(w, frmFunc::Polar, "2+cos(k)");
    Draw(w, frmFunc::Polar, "4*sin(3*k)");
    WaitForTheUser();
    const QStringList stored = RecentFunctionsOnDisk();
    ASSERT_EQ(stored.first(), "4*sin(3*k) ; K | Polar");
    const int before = modRegisryAll::SettingsWriteCount();
    frame_->mnuZoom[0]->trigger();
    WaitForTheUser();
    EXPECT_EQ(w.KolkoFunkc, 5);
    EXPECT_EQ(modRegisryAll::SettingsWriteCount() - before, 0);
    EXPECT_EQ(RecentFunctionsOnDisk(), stored);
    EXPECT_EQ(frame_->mnuRecent[1]->text(), "4*sin(3*k) ; K | Polar");
}

// Another window's function on top: the zoom's replots move this window's
// five up again (as drawing them does), and that is written once.
TEST_F(PlotTest, AZoomThatReordersTheRecentListWritesItOnce)
{
    frmFunc &w = Window();
    for (const char *f : {"x", "x^2", "x^3", "x^4", "x^5"})
        Draw(w, frmFunc::Cartesian, f);
    frame_->mnuFile[0]->trigger();
    Draw(*frmMain::ActiveForm(), frmFunc::Cartesian, "cos(x)");
    WaitForTheUser();
    frame_->MDIClient->setActiveSubWindow(frame_->MDIClient->subWindowList().first());
    ASSERT_EQ(frmMain::ActiveForm(), &w);
    const int before = modRegisryAll::SettingsWriteCount();
    frame_->mnuZoom[0]->trigger();
    WaitForTheUser();
    EXPECT_EQ(modRegisryAll::SettingsWriteCount() - before, 1);
    EXPECT_EQ(RecentFunctionsOnDisk().mid(0, 6),
              QStringList({"x^5 ; K | Cartesian", "x^4 ; K | Cartesian", "x^3 ; K | Cartesian", "x^2 ; K | Cartesian",
                           "x ; K | Cartesian", "cos(x) ; K | Cartesian"}));
}
