// The history log of a program used for years: what a 50 MB "GraphLog.txt"
// costs when a graph window opens, and the history step of a plot (the entry
// appended, every open window's pane updated) with five windows open. The
// memory a window holds is reported beside the times.

#include "app/frmMain.h"
#include "graph/HistoryLog.h"
#include "graph/frmFunc.h"
#include "shell/GraphWindowCount.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

constexpr qint64 kLongLog = 50LL << 20;

void WriteLog(qint64 bytes)
{
    QDir().mkpath(QFileInfo(HistoryLog::FilePath()).path());
    QFile file(HistoryLog::FilePath());
    file.open(QIODevice::WriteOnly);
    QByteArray chunk;
    for (int i = 0; chunk.size() < (1 << 20); ++i)
        chunk += HistoryLog::EntryText({QStringLiteral(" Y(X) = sin(x)+%1").arg(i)}).toUtf8();
    for (qint64 written = 0; written < bytes; written += chunk.size())
        file.write(chunk);
}

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
    const double before = ResidentMegabytes();
    for (int i = 0; i < 5; ++i)
        frame->mnuFile[0]->trigger();
    state.counters["MB_per_window"] = (ResidentMegabytes() - before) / 5;
    frame.reset();
    FlushDeletes();
    QFile::remove(HistoryLog::FilePath());
}
BENCHMARK(BM_NewWindowLongLog)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(10);

// A plot's history step with five windows open: its entry appended to the
// log and shown in every pane.
void BM_HistoryStepFiveWindows(benchmark::State &state)
{
    WriteLog(kLongLog);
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
BENCHMARK(BM_HistoryStepFiveWindows)->Unit(benchmark::kMillisecond);

} // namespace
