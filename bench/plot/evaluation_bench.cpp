// How fast a typed function becomes numbers, beside muparser on the same
// texts and values (601, one per pixel column of a plot):
// - the plot's value requests (F and F2 per column), whose compiled form is
//   kept and the numbers bound;
// - text in, number out: the evaluator component and muparser parsing and
//   evaluating every substituted text;
// - one compiled expression at 601 values: the component's compiled form
//   and muparser's bytecode with the variable bound;
// - a derivative, an integral and a syntax check;
// - the evaluations of f one slope takes (counter "evaluations") and its
//   time, over functions from smooth to noisy, with and without a tolerance.
// Run with --benchmark_repetitions=10: the "_min" rows are the ones least
// disturbed by the rest of the machine.

#include "evaluation/TobraneEvaluator.h"
#include "plot/Evaluator.h"
#include "plot/FunctionText.h"
#include "plot/PowerFieldSource.h"
#include "platform/vb.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#ifdef ORVALIS_WITH_MUPARSER
#include <muParser.h>
#endif

namespace {

// The plot's sample parameters: one per pixel column of a 600-pixel area
// with 30 pixels per unit and the origin in the middle, cut to 0.001.
std::vector<double> columnParameters()
{
    std::vector<double> ts;
    const double step = 1.0 / 30;
    for (double k = -10; k <= 10; k += step)
        ts.push_back(std::floor(k * 1000) / 1000);
    return ts;
}

// Text families the program sends, as template with K for the value.
const char *const kFamilies[] = {
    "SIN(K)*K^2+EP(K)",                       // a plotted function
    "(K)^3-2*(K)^2+(K)-1",                    // a polynomial from the tools
    "SQR(ABS(K))+LN(K^2+1)/LOG(K^2+2)-COS(K)", // several functions
    // a long one: constants to fold, nested calls, every operator
    "(SIN(K)^2+COS(2*K)/3)*EP(-K^2/50)-ATN(K/2)*(K-1)*(K+2)/(K^2+4)+SQR(ABS(K)+PI/2)*LN(1+ABS(K))^2-2^(K/10)",
};
constexpr int kFamilyCount = 4;

// The fastest of the repetitions is the one least disturbed by whatever
// else the machine does (run with --benchmark_repetitions).
double fastest(const std::vector<double> &v)
{
    return *std::min_element(v.begin(), v.end());
}

std::vector<QString> substitutedTexts(const char *family)
{
    std::vector<QString> texts;
    const QString prepared = QString::fromLatin1(family);
    for (double t : columnParameters())
        texts.push_back(QString(prepared).replace(u'K', u'(' + vb::CStr(t) + u')'));
    return texts;
}

// The plot's value requests: F and F2 for every column, the y text one of
// the families, the x text "K" (a Cartesian function), as the curve tracer
// sends them (y cut to 0.001 for F2).
void BM_PlotValueRequests(benchmark::State &state)
{
    Tobrane::Evaluator evaluator1;
    plot::FunctionPipeline pipeline(evaluator1);
    pipeline.YText = QString::fromLatin1(kFamilies[state.range(0)]);
    pipeline.XText = QStringLiteral("K");
    const std::vector<double> ts = columnParameters();
    for (auto _ : state) {
        double sum = 0;
        for (double t : ts) {
            const double y = pipeline.F(t);
            sum += pipeline.F2(t, std::floor(y * 1000) / 1000);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * ts.size()));
    state.SetLabel(kFamilies[state.range(0)]);
}
BENCHMARK(BM_PlotValueRequests)->DenseRange(0, kFamilyCount - 1)->ComputeStatistics("min", fastest)->Unit(benchmark::kMicrosecond);

void BM_ComponentValueRequest(benchmark::State &state)
{
    const std::vector<QString> texts = substitutedTexts(kFamilies[state.range(0)]);
    Tobrane::Evaluator control;
    for (auto _ : state) {
        for (const QString &text : texts)
            benchmark::DoNotOptimize(plot::ValueRequest(control, text));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
    state.SetLabel(kFamilies[state.range(0)]);
}
BENCHMARK(BM_ComponentValueRequest)->DenseRange(0, kFamilyCount - 1)->ComputeStatistics("min", fastest)->Unit(benchmark::kMicrosecond);

// One compiled expression at every column of the plot: the variable is the
// component's X, the text compiled once.
void BM_CompiledAt601(benchmark::State &state)
{
    Tobrane::Program program;
    program.compile(QString::fromLatin1(kFamilies[state.range(0)]).replace(u'K', u'X'), true);
    const std::vector<double> ts = columnParameters();
    for (auto _ : state) {
        for (double t : ts)
            benchmark::DoNotOptimize(program.evaluate(t));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * ts.size()));
    state.SetLabel(kFamilies[state.range(0)]);
}
BENCHMARK(BM_CompiledAt601)->DenseRange(0, kFamilyCount - 1)->ComputeStatistics("min", fastest)->Unit(benchmark::kMicrosecond);

#ifdef ORVALIS_WITH_MUPARSER
double muSqr(double x)
{
    return std::sqrt(x);
}
double muLog10(double x)
{
    return std::log10(x);
}

// muparser with the program's names for the functions the families use.
void defineNames(mu::Parser &parser)
{
    parser.DefineFun("SIN", static_cast<double (*)(double)>(std::sin));
    parser.DefineFun("COS", static_cast<double (*)(double)>(std::cos));
    parser.DefineFun("EP", static_cast<double (*)(double)>(std::exp));
    parser.DefineFun("ABS", static_cast<double (*)(double)>(std::fabs));
    parser.DefineFun("LN", static_cast<double (*)(double)>(std::log));
    parser.DefineFun("ATN", static_cast<double (*)(double)>(std::atan));
    parser.DefineFun("SQR", muSqr);
    parser.DefineFun("LOG", muLog10);
    parser.DefineConst("PI", 3.14159265358979323846);
}

// The same texts parsed and evaluated by muparser, one text after the other.
void BM_MuparserValueRequest(benchmark::State &state)
{
    std::vector<std::string> texts;
    for (const QString &text : substitutedTexts(kFamilies[state.range(0)]))
        texts.push_back(text.toStdString());
    mu::Parser parser;
    defineNames(parser);
    for (auto _ : state) {
        for (const std::string &text : texts) {
            parser.SetExpr(text);
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
    state.SetLabel(kFamilies[state.range(0)]);
}
BENCHMARK(BM_MuparserValueRequest)->DenseRange(0, kFamilyCount - 1)->ComputeStatistics("min", fastest)->Unit(benchmark::kMicrosecond);

// muparser's bytecode: the text parsed once, the variable bound to a double.
void BM_MuparserBytecodeAt601(benchmark::State &state)
{
    double k = 0;
    mu::Parser parser;
    defineNames(parser);
    parser.DefineVar("K", &k);
    parser.SetExpr(kFamilies[state.range(0)]);
    parser.Eval(); // the first evaluation builds the bytecode
    const std::vector<double> ts = columnParameters();
    for (auto _ : state) {
        for (double t : ts) {
            k = t;
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * ts.size()));
    state.SetLabel(kFamilies[state.range(0)]);
}
BENCHMARK(BM_MuparserBytecodeAt601)->DenseRange(0, kFamilyCount - 1)->ComputeStatistics("min", fastest)->Unit(benchmark::kMicrosecond);
#endif

// A derivative request as the value tables send it, at 600 points.
void BM_DerivativeRequest(benchmark::State &state)
{
    Tobrane::Evaluator control;
    const std::vector<double> ts = columnParameters();
    const QString f = QStringLiteral("sin((x))*(x)^2+ep((x))");
    for (auto _ : state) {
        for (double t : ts)
            benchmark::DoNotOptimize(plot::DerivativeRequest(control, t, f));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * ts.size()));
}
BENCHMARK(BM_DerivativeRequest)->Unit(benchmark::kMillisecond);

// Functions whose slopes need very different steps: smooth at ordinary and
// large x, oscillating fast, the 5000-term square-wave sum, near a pole, at
// a kink and a jump.
struct SlopeCase {
    const char *f;
    double x;
};
const SlopeCase kSlopeCases[] = {
    {"(x)^2+3*(x)", 3},      {"sin((x))", 1.3},        {"sin((x))", 77.7},        {"cos((x))", 7000},
    {"ep((x)/10)", -4},      {"sqr((x))", 1e12},       {"sin(1000000*(x))", 0.25}, {"ep(sin(50*(x)))", 30},
    {"four((x))", 0.5},      {"four((x))", 3},         {"1/(x)", 1e-6},           {"tan((x))", 1.5707963},
    {"abs((x))", 0},         {"int((x))", 2},
};
constexpr int kSlopeCaseCount = static_cast<int>(std::size(kSlopeCases));

// One derivative request per iteration; the second argument 1 sets the
// absolute tolerance 1e-7 a table rounding to a few decimals could use.
void BM_SlopeEvaluations(benchmark::State &state)
{
    const SlopeCase &c = kSlopeCases[state.range(0)];
    Tobrane::Evaluator control;
    if (state.range(1) != 0)
        control.setDerivativeTolerance(1e-7);
    const QString f = QString::fromLatin1(c.f);
    for (auto _ : state)
        benchmark::DoNotOptimize(plot::DerivativeRequest(control, c.x, f));
    state.counters["evaluations"] = control.lastDerivativeEvaluations();
    state.SetLabel(std::string(c.f) + " at " + vb::CStr(c.x).toStdString());
}
BENCHMARK(BM_SlopeEvaluations)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kSlopeCaseCount - 1, 1), {0, 1}})
    ->ComputeStatistics("min", fastest)
    ->Unit(benchmark::kMicrosecond);

// Simpson's rule with the largest segment count the integral tool offers.
void BM_SimpsonIntegral(benchmark::State &state)
{
    Tobrane::Evaluator control;
    for (auto _ : state) {
        control.setFormula(QStringLiteral("Push(2048)"));
        control.setFormula(QStringLiteral("Push(0)"));
        control.setFormula(QStringLiteral("Push(pi)"));
        control.setFormula(QStringLiteral("Intg(sin((x))*(x)^2+ep((x)))"));
        benchmark::DoNotOptimize(control.Result());
        control.setFormula(QStringLiteral("PopAll()"));
    }
}
BENCHMARK(BM_SimpsonIntegral)->Unit(benchmark::kMicrosecond);

// A graph window's power fields with their design values.
class DesignPowerFields : public PowerFieldSource {
public:
    QString txtImenilacText() const override { return QStringLiteral("1"); }
    QString txtY3Text() const override { return QStringLiteral("1"); }
    QString txtY2Text() const override { return QString(); }
    QString lblY3Caption() const override { return QStringLiteral("OK"); }
    void Boje2() override {}
    void Boje3() override {}
};

// The syntax check before a plot (quiet: no message box in a benchmark).
void BM_SyntaxCheck(benchmark::State &state)
{
    DesignPowerFields window;
    PowerFieldSource::SetActive(&window);
    Evaluator check;
    const QString text = plot::ProveriSyn(QStringLiteral("sin(x)*x^2+exp(x)-ln(abs(x)+1)"));
    for (auto _ : state)
        benchmark::DoNotOptimize(check.Evaluate(text, true));
}
BENCHMARK(BM_SyntaxCheck)->Unit(benchmark::kMicrosecond);

} // namespace

