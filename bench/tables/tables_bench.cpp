// How long the user waits for a value table and a critical-point search: a
// 32,767-row Cartesian table with its slope column computed, shown in the
// grid and published as an HTML page; the search of sin(x) on [-25, 25]; and
// beside each the bare evaluator requests they make. Run offscreen.

#include "evaluation/TobraneEvaluator.h"
#include "platform/flexgrid.h"
#include "platform/paths.h"
#include "platform/savefile.h"
#include "platform/vb.h"
#include "plot/FunctionText.h"
#include "plot/GraphTables.h"
#include "tables/TableExport.h"
#include "tables/ValueTable.h"
#include "tables/frmTabela.h"
#include "tables/frmTabelaNew.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 32767;
const QString kFunction = QStringLiteral("sin(x)*x^2");
const QString kTo = QStringLiteral("32.766");
const QString kStep = QStringLiteral("0.001");

QString PagePath()
{
    return vb::DataFolder() + QStringLiteral("/table.htm");
}

// The table window with the function, range and step typed.
frmTabela &TableWindow()
{
    frmTabela &t = *frmTabela::Instance();
    t.resize(560, 600);
    t.show();
    t.txtY->setEditText(kFunction);
    t.txtdole->setText(QStringLiteral("0"));
    t.txtgore->setText(kTo);
    t.Combo1->setEditText(kStep);
    t.txtDec->setEditText(QStringLiteral("3"));
    return t;
}

// Calculate pressed, the grid filled and painted, the page written.
void BM_TableComputedShownAndPublished(benchmark::State &state)
{
    frmTabela &t = TableWindow();
    for (auto _ : state) {
        t.Button(QStringLiteral("Calculate"))->trigger();
        t.MS1->repaint();
        const vb::SaveResult saved = vb::SaveFileAtomically(PagePath(), tables::TablePage(t.ShownSource(), t.GridCells()));
        if (!saved.ok || t.MS1->Rows() != kRows + 1)
            state.SkipWithError("the table was not made");
    }
}
BENCHMARK(BM_TableComputedShownAndPublished)->Unit(benchmark::kMillisecond);

// The parts alone: the rows, the grid, the page.
void BM_TableRowsOnly(benchmark::State &state)
{
    Tobrane::Evaluator ev;
    tables::Arguments arguments;
    tables::MakeArguments(0, 32.766, 0.001, tables::kMaxValueTableRows, arguments);
    for (auto _ : state)
        benchmark::DoNotOptimize(tables::TabulateCartesian(ev, kFunction, arguments, 3).size());
}
BENCHMARK(BM_TableRowsOnly)->Unit(benchmark::kMillisecond);

void BM_TablePageOnly(benchmark::State &state)
{
    frmTabela &t = TableWindow();
    t.Button(QStringLiteral("Calculate"))->trigger();
    for (auto _ : state)
        vb::SaveFileAtomically(PagePath(), tables::TablePage(t.ShownSource(), t.GridCells()));
}
BENCHMARK(BM_TablePageOnly)->Unit(benchmark::kMillisecond);

// The bare requests the table makes: one value and one slope a row.
void BM_TableBareEvaluations(benchmark::State &state)
{
    Tobrane::Evaluator ev;
    const QString f = plot::CartesianTableText(kFunction);
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < kRows; ++i) {
            const QString x = vb::CStr(i * 0.001);
            sum += plot::ValueRequest(ev, plot::ReplaceAll(f, QStringLiteral("x"), x));
            sum += plot::DerivativeRequest(ev, x, f);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TableBareEvaluations)->Unit(benchmark::kMillisecond);

// The whole search of sin(x) on [-25, 25]: 16 extrema, all found and classified.
void BM_CriticalPointsOfSine(benchmark::State &state)
{
    for (auto _ : state) {
        tables::frmTabelaNew engine;
        engine.SetTxtY(QStringLiteral("sin(x)"));
        engine.CalcMaxMin(25, -25);
        const QString result = engine.CalcKritPravo();
        if (result.count(QStringLiteral("Max: ")) + result.count(QStringLiteral("Min: ")) != 16)
            state.SkipWithError("not all 16 extrema found");
    }
}
BENCHMARK(BM_CriticalPointsOfSine)->Unit(benchmark::kMillisecond);

// The bare requests of that search: a value and a slope at each of the 5,001
// samples of the scan and at 461 samples around each of the 16 candidates.
void BM_CriticalPointsBareEvaluations(benchmark::State &state)
{
    Tobrane::Evaluator ev;
    const QString f = plot::CartesianTableText(QStringLiteral("sin(x)"));
    const auto sample = [&](double x) {
        const QString text = vb::CStr(x);
        return plot::ValueRequest(ev, plot::ReplaceAll(f, QStringLiteral("x"), text)) +
               plot::DerivativeRequest(ev, text, f);
    };
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i <= 5000; ++i)
            sum += sample(-25 + i * 0.01);
        for (int c = 0; c < 16; ++c)
            for (int i = 0; i <= 460; ++i)
                sum += sample(c + i * 0.001);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CriticalPointsBareEvaluations)->Unit(benchmark::kMillisecond);

} // namespace
