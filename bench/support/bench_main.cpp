// The benchmarks' main: one application on the offscreen platform (unless
// another is asked for), with settings and data in a temporary folder.

#include "platform/cpustate.h"
#include "platform/paths.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vb::ClearVectorUpperState();
    QTemporaryDir folders;
    vb::SetRootForTests(folders.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vb::SetRootForTests(QString());
    return 0;
}
