// The settings store with a settings file of 30 MB that something else
// wrote (a huge recent list, garbage lines): reading it at the program's
// start and writing it back after the next command.

#include "platform/paths.h"
#include "shell/modRegisryAll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

void WriteHugeSettingsFile()
{
    QByteArray content = "[Recent%20Functions]\nRecent1=\"sin(x) ; K | Cartesian\"\nRecent2=" + QByteArray(3 << 20, 'x') + '\n';
    for (int i = 9; content.size() < (20 << 20); ++i)
        content += "Recent" + QByteArray::number(i) + '=' + QByteArray(40, 'z') + '\n';
    for (int i = 0; content.size() < (30 << 20); ++i)
        content += "[Other" + QByteArray::number(i) + "]\nv=" + QByteArray(200, 'w') + "\n\x01\xff garbage\n";
    content += "[Boje]\nPozadina=255\n";
    QDir().mkpath(QFileInfo(vb::SettingsFile()).absolutePath());
    QFile file(vb::SettingsFile());
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

// The first read of a setting reads the whole file.
void BM_ReadHugeSettingsFile(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        WriteHugeSettingsFile();
        state.ResumeTiming();
        benchmark::DoNotOptimize(modRegisryAll::GetSetting(QStringLiteral("Boje"), QStringLiteral("Pozadina"), QString()));
    }
    state.counters["file MB"] = QFileInfo(vb::SettingsFile()).size() / 1e6;
}
BENCHMARK(BM_ReadHugeSettingsFile)->Unit(benchmark::kMillisecond);

// Reading it and writing back what was kept, once on disk.
void BM_ReadAndWriteBackHugeSettingsFile(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WriteHugeSettingsFile();
        state.ResumeTiming();
        modRegisryAll::SaveSetting(QStringLiteral("Recent Functions"), QStringLiteral("Recent1"), QString::number(++n));
        modRegisryAll::FlushSettings();
    }
    state.counters["written kB"] = QFileInfo(vb::SettingsFile()).size() / 1e3;
}
BENCHMARK(BM_ReadAndWriteBackHugeSettingsFile)->Unit(benchmark::kMillisecond);

} // namespace
