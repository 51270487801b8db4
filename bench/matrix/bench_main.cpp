// The matrix benchmarks' main: an offscreen application for the window's
// grids, and settings and files in a temporary folder.

#include "platform/paths.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root;
    vb::SetRootForTests(root.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vb::SetRootForTests(QString());
    return 0;
}
