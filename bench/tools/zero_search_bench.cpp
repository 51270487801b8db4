// The zero finder's range search: every zero of sin(x) on [-100, 100]
// (k * pi for k = -31 .. 31, 63 zeros) with Newton runs from every 0.2,
// and the evaluator requests it takes per zero found.

#include "evaluation/TobraneEvaluator.h"
#include "tools/NewtonMachinery.h"
#include "tools/RootTools.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// The zeros found against k * pi: those missing and those that are not zeros.
void CheckZeros(benchmark::State &state, const std::vector<double> &roots)
{
    int matched = 0;
    for (double r : roots) {
        const double k = std::round(r / M_PI);
        if (std::fabs(r - k * M_PI) <= 1e-9 && std::fabs(k) <= 31)
            ++matched;
    }
    if (matched != 63 || roots.size() != 63)
        state.SkipWithError("zeros missing or spurious");
}

void BM_SineZerosOnAWideRange(benchmark::State &state)
{
    const double step = state.range(0) / 10.0;
    const QString f = tools::FunctionTextPreparation(QStringLiteral("sin(x)"));
    long long requests = 0;
    size_t zeros = 0;
    for (auto _ : state) {
        Tobrane::Evaluator evaluator1, evaluator2;
        tools::ToolRequests tool(evaluator1, evaluator2);
        const tools::SearchResult result = tools::FindZeros(tool, f, -100, 100, step);
        benchmark::DoNotOptimize(result.roots.data());
        CheckZeros(state, result.roots);
        requests = tool.Requests();
        zeros = result.roots.size();
    }
    state.counters["zeros"] = static_cast<double>(zeros);
    state.counters["requests_per_zero"] = static_cast<double>(requests) / static_cast<double>(zeros);
}
BENCHMARK(BM_SineZerosOnAWideRange)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

// The whole Calculate command of the window, result lines included.
void BM_ZerosWindowCalculate(benchmark::State &state)
{
    tools::RootInput input;
    input.function = QStringLiteral("sin(x)");
    input.guessMode = false;
    input.value = QStringLiteral("0");
    input.xmin = QStringLiteral("-100");
    input.xmax = QStringLiteral("100");
    for (auto _ : state) {
        Tobrane::Evaluator evaluator1, evaluator2;
        tools::ToolRequests tool(evaluator1, evaluator2);
        const tools::ToolOutcome outcome = tools::Calculate(tool, input);
        if (outcome.lines.count(QStringLiteral("Zero:")) != 63)
            state.SkipWithError("zeros missing or spurious");
        benchmark::DoNotOptimize(outcome.lines.data());
    }
}
BENCHMARK(BM_ZerosWindowCalculate)->Unit(benchmark::kMillisecond);

} // namespace

