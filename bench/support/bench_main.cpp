// The benchmarks' main: one application on the offscreen platform (unless
// another is asked for), with settings and data in a temporary folder.

#include "platform/paths.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#if defined(__x86_64__)
    // Starting the application leaves the upper halves of the AVX registers
    // in use on some processors; until they are cleared, every switch
    // between SSE code and the math library's AVX code costs dozens of
    // cycles (sin, exp and pow measured ten times slower).
    asm volatile("vzeroupper");
#endif
    QTemporaryDir folders;
    vb::SetRootForTests(folders.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vb::SetRootForTests(QString());
    return 0;
}
