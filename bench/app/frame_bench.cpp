// What the user waits for in the real frame: the main window with its menus,
// toolbars, recent lists and status bar, the settings and data as a user's
// start has them. Enter on a new function, a zoom with five curves drawn,
// each tool window opened for the first time, and the start up to the first
// painted graph window. Each command is measured until the program waits for
// the user again, which is when it writes the settings.
//
// The settings and data folders are on disk (a folder in the user's cache
// folder, beside the user's own settings) or on a RAM disk (/dev/shm): the
// difference is what writing the settings costs. Run offscreen, or on a
// display (QT_QPA_PLATFORM=xcb).

#include "app/frmMain.h"
#include "app/modNew.h"
#include "graph/frmFunc.h"
#include "platform/paths.h"
#include "platform/picturebox.h"
#include "shell/modRegisryAll.h"
#include "tables/frmAnalizaNew.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <algorithm>
#include <map>
#include <memory>
#include <sys/vfs.h>

namespace {

// ---- where the settings live ---------------------------------------------------

enum Place { OnDisk = 0, InRam = 1 };

QString FileSystemOf(const QString &path)
{
    struct statfs fs {};
    if (::statfs(QFile::encodeName(path).constData(), &fs) != 0)
        return QStringLiteral("?");
    return fs.f_type == 0x01021994 ? QStringLiteral("tmpfs") : QStringLiteral("0x%1").arg(ulong(fs.f_type), 0, 16);
}

// The folders of a user's start: in the user's cache folder (on the disk the
// user's own settings are on), or on the RAM disk.
const QString &Root(Place place)
{
    static std::unique_ptr<QTemporaryDir> folders[2];
    auto &dir = folders[place];
    if (!dir) {
        const QString base = place == OnDisk ? QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                                             : QStringLiteral("/dev/shm");
        QDir().mkpath(base);
        dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/orvalis-bench-XXXXXX"));
        std::fprintf(stderr, "Settings %s: %s (%s)\n", place == OnDisk ? "on disk" : "in RAM", qPrintable(dir->path()),
                     qPrintable(FileSystemOf(dir->path())));
    }
    static QString path[2];
    path[place] = dir->path();
    return path[place];
}

// The settings a user has after a while: a full recent list, colours, grid
// options, toolbar layout, notepad font and margins, the file type registered.
void UseUsersSettings(Place place)
{
    vb::SetRootForTests(Root(place));
    if (QFile::exists(vb::SettingsFile()))
        return;
    using modRegisryAll::SaveSetting;
    const char *functions[] = {"sin(x) ; K | Cartesian",     "x^2-3 ; K | Cartesian", "cos(k) ; sin(2*k) | Parametric",
                               "2*sin(4*k) ; K | Polar",     "exp(-x^2) ; K | Cartesian", "tan(x) ; K | Cartesian",
                               "log(x) ; K | Cartesian",     "1+cos(k) ; K | Polar"};
    for (int i = 0; i < 8; ++i)
        SaveSetting(QStringLiteral("Recent Functions"), QStringLiteral("Recent%1").arg(i + 1), QString::fromLatin1(functions[i]));
    for (int i = 1; i <= 5; ++i)
        SaveSetting(QStringLiteral("Scrivel"), QStringLiteral("Recent%1").arg(i), QStringLiteral("/home/user/notes%1.rtf").arg(i));
    const char *grid[][2] = {{"ScaleX", "1"}, {"ScaleY", "1"}, {"Axes", "0"},   {"Ozna", "1"},     {"Crte", "0"},
                             {"Rnd", "0"},    {"Autored", "1"}, {"PolarP", "0"}, {"BrojX", "1"},   {"BrojY", "1"},
                             {"BrojBoja", "1"}, {"Trigo", "0"}, {"Dash", "0"},   {"Ram", "0"}};
    for (const auto &g : grid)
        SaveSetting(QStringLiteral("Grid"), QString::fromLatin1(g[0]), QString::fromLatin1(g[1]));
    const char *colours[][2] = {{"Pozadina", "16119285"}, {"Grafik", "255"}, {"Grid", "12566463"}, {"Ose", "0"}};
    for (const auto &c : colours)
        SaveSetting(QStringLiteral("Boje"), QString::fromLatin1(c[0]), QString::fromLatin1(c[1]));
    SaveSetting(QStringLiteral("TB"), QStringLiteral("Rows"), QStringLiteral("1"));
    for (int band = 1; band <= 4; ++band) {
        SaveSetting(QStringLiteral("TB"), QStringLiteral("TB%1").arg(band), band == 3 ? QStringLiteral("0") : QStringLiteral("1"));
        SaveSetting(QStringLiteral("TBW"), QStringLiteral("TB%1").arg(band), QStringLiteral("%1").arg(1000 + band * 500));
    }
    SaveSetting(QStringLiteral("mpad"), QStringLiteral("font"), QStringLiteral("Arial"));
    SaveSetting(QStringLiteral("mpad"), QStringLiteral("size"), QStringLiteral("10"));
    for (const char *m : {"levo", "desno", "gore", "dole"})
        SaveSetting(QStringLiteral("Print"), QString::fromLatin1(m), QStringLiteral("1"));
    SaveSetting(QStringLiteral("Mat"), QStringLiteral("Fajl"), QStringLiteral("True"));
    modRegisryAll::FlushSettings();
}

// ---- the frame -------------------------------------------------------------------

// Lets the program wait for the user once, as it does after every command.
void WaitForTheUser()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Waits (at most a second) until the widget has been painted once more.
void UntilPainted(QWidget *widget)
{
    PaintCounter counter;
    widget->installEventFilter(&counter);
    widget->update();
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == 0 && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    widget->removeEventFilter(&counter);
}

// The program started as the user starts it: the frame loaded, shown and its
// first graph window painted.
std::unique_ptr<frmMain> StartProgram()
{
    modNew::Reset();
    auto frame = std::make_unique<frmMain>();
    if (!frame->Form_Load())
        return nullptr;
    frame->ShowAfterLoad();
    if (frmFunc *w = frmMain::ActiveForm())
        UntilPainted(w->pDraw);
    WaitForTheUser();
    return frame;
}

// Leaves as the user does: the frame closed, its settings written.
void LeaveProgram(std::unique_ptr<frmMain> &frame)
{
    frame->close();
    frame.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modNew::Reset();
}

void PressEnter(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(target, &press);
}

// ---- the commands ------------------------------------------------------------------

// Enter in the function box on a function not drawn before: the plot, its
// history entry, lists and table, the recent list and its one settings write.
void BM_FrameEnterNewFunction(benchmark::State &state)
{
    UseUsersSettings(Place(state.range(0)));
    auto frame = StartProgram();
    frmFunc *w = frmMain::ActiveForm();
    const int writesBefore = modRegisryAll::SettingsWriteCount();
    int n = 0;
    for (auto _ : state) {
        w->txtY->setEditText(QStringLiteral("sin(x)+%1/100").arg(++n));
        PressEnter(w->txtY);
        WaitForTheUser();
        w->pDraw->repaint();
        if (n % 8 == 0) {
            state.PauseTiming();
            w->ClearGraph(false);
            QFile::remove(vb::DataFolder() + QStringLiteral("/GraphLog.txt"));
            state.ResumeTiming();
        }
    }
    state.counters["writes/command"] = double(modRegisryAll::SettingsWriteCount() - writesBefore) / n;
    LeaveProgram(frame);
}
BENCHMARK(BM_FrameEnterNewFunction)->ArgName("ram")->Arg(OnDisk)->Arg(InRam)->Unit(benchmark::kMillisecond);

// A zoom from the Edit menu's Zoom items with five curves drawn (two
// Cartesian, a parametric circle, two polar curves): the area cleared, the
// grid and the five replotted, the status bar and menus kept in step.
void BM_FrameZoomFiveCurves(benchmark::State &state)
{
    UseUsersSettings(Place(state.range(0)));
    auto frame = StartProgram();
    frmFunc *w = frmMain::ActiveForm();
    const struct {
        int kind;
        const char *y, *x;
    } curves[] = {
        {frmFunc::Cartesian, "sin(x)", "K"},           {frmFunc::Cartesian, "x^3/10-x", "K"},
        {frmFunc::Parametric, "3*sin(k)", "3*cos(k)"}, {frmFunc::Polar, "4*sin(3*k)", "K"},
        {frmFunc::Polar, "1+cos(k)", "K"},
    };
    for (const auto &c : curves) {
        w->optFunk(c.kind);
        w->txtY->setEditText(QString::fromLatin1(c.y));
        w->txtX->setEditText(QString::fromLatin1(c.x));
        PressEnter(w->txtY);
        WaitForTheUser();
    }
    const int writesBefore = modRegisryAll::SettingsWriteCount();
    int zooms = 0;
    for (auto _ : state) {
        frame->mnuZoom[zooms++ % 2 == 0 ? 0 : 2]->trigger();
        WaitForTheUser();
        w->pDraw->repaint();
    }
    state.counters["functions"] = w->KolkoFunkc;
    state.counters["area w"] = w->pDraw->width();
    state.counters["area h"] = w->pDraw->height();
    state.counters["writes/command"] = double(modRegisryAll::SettingsWriteCount() - writesBefore) / zooms;
    LeaveProgram(frame);
}
BENCHMARK(BM_FrameZoomFiveCurves)->ArgName("ram")->Arg(OnDisk)->Arg(InRam)->Unit(benchmark::kMillisecond);

// The tool windows of the Tools menu (the label dialog is modal and left out).
struct Tool {
    int item;
    const char *name;
};
constexpr Tool kTools[] = {
    {0, "Evaluator"},          {1, "Point Evaluate"},     {3, "Integrate"},           {4, "Critical Points"},
    {5, "Zeros"},              {6, "Intersection"},       {9, "Value Tables"},        {12, "Complex Calculator"},
    {13, "Geometry Calculator"}, {14, "Matrix Calculator"}, {15, "Units Converter"}, {17, "Scrivel"},
};

QList<QWidget *> OpenToolWindows(const frmMain &frame)
{
    QList<QWidget *> open;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != &frame && top->isVisible() && top->windowType() != Qt::Popup && top->windowType() != Qt::ToolTip)
            open << top;
    return open;
}

// A tool window opened from the Tools menu for the first time: built,
// loaded, shown and painted. (The first opening in a run also loads what
// the toolkit loads once; "first run" is that opening.)
void BM_FrameOpenToolWindow(benchmark::State &state)
{
    const Tool &tool = kTools[state.range(0)];
    state.SetLabel(tool.name);
    UseUsersSettings(OnDisk);
    auto frame = StartProgram();
    frmFunc *w = frmMain::ActiveForm();
    w->txtY->setEditText(QStringLiteral("x^2-2"));
    PressEnter(w->txtY);
    WaitForTheUser();
    static std::map<int, double> firstRun;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        emit frame->mnuttols0->aboutToShow();
        frame->mnuTools[tool.item]->trigger();
        const QList<QWidget *> opened = OpenToolWindows(*frame);
        for (QWidget *window : opened)
            UntilPainted(window);
        WaitForTheUser();
        if (!firstRun.count(tool.item))
            firstRun[tool.item] = timer.nsecsElapsed() / 1e6;
        state.PauseTiming();
        if (opened.isEmpty())
            state.SkipWithError("no window opened");
        for (QWidget *window : opened)
            delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["first run ms"] = firstRun[tool.item];
    LeaveProgram(frame);
}
BENCHMARK(BM_FrameOpenToolWindow)->DenseRange(0, std::size(kTools) - 1)->Unit(benchmark::kMillisecond);

// ---- a slow function ---------------------------------------------------------------

// A function whose every value costs about 10 ms: the mean of 200
// square-wave series.
QString SlowFunction()
{
    return u'(' + QStringList(200, QStringLiteral("four(x)")).join(u'+') + QStringLiteral(")/200");
}

// The longest stretch without processed events from `from` on, as a 5 ms
// timer's longest wait sees it.
class QuietStretches {
public:
    QuietStretches()
    {
        clock_.start();
        QObject::connect(&beat_, &QTimer::timeout, [this] { Mark(); });
        beat_.start(5);
    }
    qint64 Now() const { return clock_.elapsed(); }
    void Mark()
    {
        const qint64 now = clock_.elapsed();
        if (last_ >= from_)
            longest_ = std::max(longest_, now - last_);
        last_ = now;
    }
    void CountFrom(qint64 from)
    {
        from_ = from;
        longest_ = 0;
    }
    qint64 Longest() const { return longest_; }

private:
    QElapsedTimer clock_;
    QTimer beat_;
    qint64 last_ = 0, from_ = 0, longest_ = 0;
};

// Enter on the slow function, Esc two seconds later: the plot stops and the
// value table of what was drawn is made, the window answering meanwhile.
// Counters: the longest stretch without processed events after the Esc, and
// the time from the Esc until the program waits for the user again.
void BM_FrameSlowFunctionEnterThenEsc(benchmark::State &state)
{
    UseUsersSettings(InRam);
    auto frame = StartProgram();
    frmFunc *w = frmMain::ActiveForm();
    qint64 longest = 0, escToEnd = 0;
    for (auto _ : state) {
        QuietStretches quiet;
        qint64 escAt = 0;
        QTimer::singleShot(2000, [&] {
            escAt = quiet.Now();
            quiet.CountFrom(escAt);
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            QApplication::sendEvent(w->pDraw, &esc);
        });
        w->txtY->setEditText(SlowFunction());
        PressEnter(w->txtY);
        quiet.Mark();
        WaitForTheUser();
        longest = std::max(longest, quiet.Longest());
        escToEnd = std::max(escToEnd, quiet.Now() - escAt);
        state.PauseTiming();
        w->ClearGraph(false);
        state.ResumeTiming();
    }
    state.counters["longest quiet ms"] = double(longest);
    state.counters["Esc to end ms"] = double(escToEnd);
    LeaveProgram(frame);
}
BENCHMARK(BM_FrameSlowFunctionEnterThenEsc)->Iterations(2)->Unit(benchmark::kMillisecond);

// Critical Points on the slow function over [0, 0.05]: six samples, each a
// value and a slope, then the fine pass near each candidate. Counter: the
// longest stretch without processed events (a slope at most).
void BM_FrameSlowFunctionCriticalPoints(benchmark::State &state)
{
    UseUsersSettings(InRam);
    auto frame = StartProgram();
    frmFunc *w = frmMain::ActiveForm();
    w->txtY->setEditText(QStringLiteral("x"));
    PressEnter(w->txtY);
    w->txtY->setEditText(SlowFunction());
    emit frame->mnuttols0->aboutToShow();
    frame->mnuTools[4]->trigger();
    frmAnalizaNew *window = frmAnalizaNew::Loaded();
    if (!window) {
        state.SkipWithError("no window opened");
        return;
    }
    window->txtMin->setText(QStringLiteral("0"));
    window->txtMax->setText(QStringLiteral("0.05"));
    qint64 longest = 0;
    for (auto _ : state) {
        QuietStretches quiet;
        window->Command7->click();
        quiet.Mark();
        longest = std::max(longest, quiet.Longest());
    }
    state.counters["longest quiet ms"] = double(longest);
    LeaveProgram(frame);
}
BENCHMARK(BM_FrameSlowFunctionCriticalPoints)->Iterations(1)->Unit(benchmark::kMillisecond);

// From nothing to the first graph window painted: the frame built, the
// single-copy locks taken, the settings read, the toolbars laid out, the
// first graph window opened, laid out, drawn and painted.
void BM_FrameStartUp(benchmark::State &state)
{
    UseUsersSettings(Place(state.range(0)));
    for (auto _ : state) {
        auto frame = StartProgram();
        state.PauseTiming();
        if (!frame)
            state.SkipWithError("the frame did not load");
        else
            LeaveProgram(frame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameStartUp)->ArgName("ram")->Arg(OnDisk)->Arg(InRam)->Unit(benchmark::kMillisecond);

} // namespace
