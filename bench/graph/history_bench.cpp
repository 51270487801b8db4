// The history log of a program used for years: what a 200 MB "GraphLog.txt"
// costs at start-up (to the first painted graph window), when a graph window
// opens, in the history step of a plot with five windows open, and when Print
// > History hands it to the notepad; each beside the same with no log. The
// memory a window holds is reported beside the times. The benchmark makes its
// log itself in the temporary data folder.

#include "app/frmMain.h"
#include "graph/HistoryLog.h"
#include "graph/frmFunc.h"
#include "platform/dialogs.h"
#include "shell/GraphWindowCount.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr qint64 kLongLogMB = 200;

void WriteLog(qint64 bytes)
{
    QFile::remove(HistoryLog::FilePath());
    if (bytes == 0)
        return;
    QDir().mkpath(QFileInfo(HistoryLog::FilePath()).path());
    QFile file(HistoryLog::FilePath());
    file.open(QIODevice::WriteOnly);
    QByteArray chunk;
    for (int i = 0; chunk.size() < (1 << 20); ++i)
        chunk += HistoryLog::EntryText({QStringLiteral(" Y(X) = sin(x)+%1").arg(i)}).toUtf8();
    for (qint64 written = 0; written < bytes; written += chunk.size())
        file.write(chunk);
}

// The log as a program started afresh finds it: not yet read by any window.
void MakeLogUnread()
{
    static long tick = 0;
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000000L + ++tick, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(HistoryLog::FilePath()).constData(), times, 0);
}

// The memory the program's objects hold (freed memory the process keeps for
// reuse does not count).
double HeapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers the history hand-over's question Yes and the notepad's question
// about the previous document No.
class HandOverAnswers : public vb::UnattendedResponder {
public:
    int msgBox(const QString &, int buttons, const QString &) override
    {
        return (buttons & 7) == vb::vbYesNoCancel ? vb::vbNo : vb::vbYes;
    }
};

// Start-up: the frame loaded and shown, its first graph window painted.
void BM_StartUpLongLog(benchmark::State &state)
{
    WriteLog(state.range(0) << 20);
    {
        // The toolkit's first window costs extra once per process, whatever the log.
        modNew::GraphWindowCount = 0;
        frmMain warmUp;
        warmUp.Form_Load();
        warmUp.ShowAfterLoad();
        benchmark::DoNotOptimize(warmUp.grab().width());
    }
    FlushDeletes();
    for (auto _ : state) {
        state.PauseTiming();
        MakeLogUnread();
        modNew::GraphWindowCount = 0;
        state.ResumeTiming();
        auto frame = std::make_unique<frmMain>();
        frame->Form_Load();
        frame->ShowAfterLoad();
        benchmark::DoNotOptimize(frame->grab().width());
        state.PauseTiming();
        frame.reset();
        FlushDeletes();
        state.ResumeTiming();
    }
    QFile::remove(HistoryLog::FilePath());
}
BENCHMARK(BM_StartUpLongLog)->Arg(0)->Arg(kLongLogMB)->Unit(benchmark::kMillisecond)->Iterations(10);

// A new graph window (File > New) while the log is long; closed again after each run.
void BM_NewWindowLongLog(benchmark::State &state)
{
    WriteLog(state.range(0) << 20);
    modNew::GraphWindowCount = 0;
    auto frame = std::make_unique<frmMain>();
    frame->Form_Load();
    frame->show();
    for (auto _ : state) {
        frame->mnuFile[0]->trigger();
        state.PauseTiming();
        frame->mnuFile[1]->trigger(); // close it
        FlushDeletes();
        state.ResumeTiming();
    }
    // The memory a window adds, five of them open at once.
    const double before = HeapMegabytes();
    for (int i = 0; i < 5; ++i)
        frame->mnuFile[0]->trigger();
    state.counters["MB_per_window"] = (HeapMegabytes() - before) / 5;
    frame.reset();
    FlushDeletes();
    QFile::remove(HistoryLog::FilePath());
}
BENCHMARK(BM_NewWindowLongLog)->Arg(0)->Arg(kLongLogMB)->Unit(benchmark::kMillisecond)->Iterations(20);

// A plot's history step with five windows open: its entry appended to the
// log and shown in every pane.
void BM_HistoryStepFiveWindows(benchmark::State &state)
{
    WriteLog(state.range(0) << 20);
    modNew::GraphWindowCount = 0;
    auto frame = std::make_unique<frmMain>();
    frame->Form_Load();
    frame->show();
    for (int i = 0; i < 4; ++i)
        frame->mnuFile[0]->trigger();
    frmFunc *w = frame->ActiveGraphWindow();
    w->txtY->setEditText(QStringLiteral("sin(x)"));
    w->CrtajFJU();
    for (auto _ : state)
        w->funcSave();
    state.counters["windows"] = static_cast<double>(frame->GraphWindows().size());
    frame.reset();
    FlushDeletes();
    QFile::remove(HistoryLog::FilePath());
}
BENCHMARK(BM_HistoryStepFiveWindows)->Arg(kLongLogMB)->Unit(benchmark::kMillisecond);

// Print > History: the log handed to the notepad, which shows it.
void BM_PrintHistoryLongLog(benchmark::State &state)
{
    WriteLog(state.range(0) << 20);
    HandOverAnswers answers;
    vb::SetDialogResponder(&answers);
    modNew::GraphWindowCount = 0;
    auto frame = std::make_unique<frmMain>();
    frame->Form_Load();
    frame->show();
    frmFunc *w = frame->ActiveGraphWindow();
    for (auto _ : state) {
        w->PrintLog2();
        QCoreApplication::processEvents();
    }
    frame.reset();
    FlushDeletes();
    vb::SetDialogResponder(nullptr);
    QFile::remove(HistoryLog::FilePath());
}
BENCHMARK(BM_PrintHistoryLongLog)->Arg(kLongLogMB)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
