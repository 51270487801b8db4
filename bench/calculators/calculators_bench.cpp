// The complex calculator's arithmetic against std::complex (the same
// functions, unrounded), and one whole command through the calculator window:
// parsing both operand boxes, computing, the result line and a history record.

#include "calculators/Complex.h"
#include "calculators/ComplexEntry.h"
#include "calculators/frmComplex.h"
#include "calculators/frmTast.h"
#include "platform/paths.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <complex>
#include <vector>

namespace {

std::vector<std::complex<double>> operands()
{
    std::vector<std::complex<double>> z;
    for (int i = 0; i < 256; ++i)
        z.emplace_back(-4.0 + i * 0.031, 3.0 - i * 0.027);
    return z;
}

// The nine functions of one operand and the power, over 256 operands.
void BM_ComplexFunctions(benchmark::State &state)
{
    const auto z = operands();
    double re = 0, im = 0, sum = 0;
    for (auto _ : state) {
        for (const auto &v : z) {
            const double a = v.real(), b = v.imag();
            Complex::ComplexSin(a, b, re, im); sum += re;
            Complex::ComplexCos(a, b, re, im); sum += re;
            Complex::ComplexTan(a, b, re, im); sum += re;
            Complex::ComplexSinh(a, b, re, im); sum += re;
            Complex::ComplexCosh(a, b, re, im); sum += re;
            Complex::ComplexTanh(a, b, re, im); sum += re;
            Complex::ComplexExp(a, b, re, im); sum += re;
            Complex::ComplexLn(a, b, re, im); sum += re;
            Complex::ComplexSqrt(a, b, re, im); sum += re;
            Complex::ComplexPower(a, b, 0.5, -1.5, re, im); sum += re;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * z.size() * 10);
}
BENCHMARK(BM_ComplexFunctions);

void BM_StdComplexFunctions(benchmark::State &state)
{
    const auto z = operands();
    const std::complex<double> w(0.5, -1.5);
    double sum = 0;
    for (auto _ : state) {
        for (const auto &v : z) {
            sum += std::sin(v).real() + std::cos(v).real() + std::tan(v).real() + std::sinh(v).real() +
                   std::cosh(v).real() + std::tanh(v).real() + std::exp(v).real() + std::log(v).real() +
                   std::sqrt(v).real() + std::pow(v, w).real();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * z.size() * 10);
}
BENCHMARK(BM_StdComplexFunctions);

// One press of the power button with the history panel open.
void BM_CalculatorCommand(benchmark::State &state)
{
    frmComplex calc;
    calc.show();
    calc.cmdPan->click();
    calc.lblZ1->setText(QStringLiteral("1.5-2.25i"));
    calc.lblZ2->setText(QStringLiteral("0.5+j1.5"));
    int n = 0;
    for (auto _ : state) {
        calc.lblZ1->setText(QStringLiteral("1.5-2.%1i").arg(n++ % 100));
        calc.cmdExp->click();
    }
}
BENCHMARK(BM_CalculatorCommand)->Unit(benchmark::kMicrosecond);

// One evaluation in the evaluator window: expression, label, history and log.
void BM_EvaluatorEvaluate(benchmark::State &state)
{
    frmTast evaluator;
    int n = 0;
    for (auto _ : state) {
        evaluator.Text1->setEditText(QStringLiteral("2*pi*(%1)+sin(3)^2").arg(n++ % 50));
        evaluator.EvaluateExpression();
    }
}
BENCHMARK(BM_EvaluatorEvaluate)->Unit(benchmark::kMicrosecond);

} // namespace
