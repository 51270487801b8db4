// How fast a typed function becomes numbers: a full-width plot's value
// requests, the evaluator component's text-in, number-out request beside
// muparser on the same texts, a derivative, an integral and a syntax check.

#include "evaluation/TobraneEvaluator.h"
#include "plot/Evaluator.h"
#include "plot/FunctionText.h"
#include "plot/PowerFieldSource.h"
#include "platform/vb.h"

#include <benchmark/benchmark.h>
#include <cmath>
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
};

std::vector<QString> substitutedTexts(const char *family)
{
    std::vector<QString> texts;
    const QString prepared = QString::fromLatin1(family);
    for (double t : columnParameters())
        texts.push_back(QString(prepared).replace(u'K', u'(' + vb::CStr(t) + u')'));
    return texts;
}

// The whole set of a full-width plot: F and F2 for every column.
void BM_FullWidthPlot(benchmark::State &state)
{
    Tobrane::Evaluator evaluator1;
    plot::FunctionPipeline pipeline(evaluator1);
    pipeline.YText = QStringLiteral("SIN(K)*K^2+EP(K)");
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
    state.counters["samples"] = static_cast<double>(ts.size());
}
BENCHMARK(BM_FullWidthPlot)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_ComponentValueRequest)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

#ifdef ORVALIS_WITH_MUPARSER
double muSqr(double x)
{
    return std::sqrt(x);
}
double muLog10(double x)
{
    return std::log10(x);
}

// The same texts parsed and evaluated by muparser, one text after the other.
void BM_MuparserValueRequest(benchmark::State &state)
{
    std::vector<std::string> texts;
    for (const QString &text : substitutedTexts(kFamilies[state.range(0)]))
        texts.push_back(text.toStdString());
    mu::Parser parser;
    parser.DefineFun("SIN", static_cast<double (*)(double)>(std::sin));
    parser.DefineFun("COS", static_cast<double (*)(double)>(std::cos));
    parser.DefineFun("EP", static_cast<double (*)(double)>(std::exp));
    parser.DefineFun("ABS", static_cast<double (*)(double)>(std::fabs));
    parser.DefineFun("LN", static_cast<double (*)(double)>(std::log));
    parser.DefineFun("SQR", muSqr);
    parser.DefineFun("LOG", muLog10);
    for (auto _ : state) {
        for (const std::string &text : texts) {
            parser.SetExpr(text);
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
    state.SetLabel(kFamilies[state.range(0)]);
}
BENCHMARK(BM_MuparserValueRequest)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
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

