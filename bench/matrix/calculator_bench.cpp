// The matrix calculator as the user meets it: a 50 by 50 matrix file read
// into grid [A], inverted, and the inverse shown in the window's grid at 15
// decimals; each part measured beside the arithmetic. And the adjoint beside
// one inversion, both through the calculator.

#include "matrix/MatrixCalculator.h"
#include "matrix/MatrixState.h"
#include "matrix/frmMatrice.h"
#include "matrix/modMSGridRoutines.h"
#include "shell/modRegisryAll.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// A diagonally dominant n x n matrix file of typed 6-decimal complex cells.
QString matrixFile(int n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> part(-1, 1);
    CellGrid grid;
    grid.setRows(n);
    grid.setCols(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            ComplexNumber z;
            z.setReal(part(random) + (i == j ? n : 0));
            z.setImaginary(part(random));
            z.FormatExpression(6);
            grid.setTextMatrix(i, j, z.reparsed().Expression());
        }
    const QString path = QDir(vb::DataFolder()).filePath(QStringLiteral("bench%1-%2.mcf").arg(n).arg(seed));
    modMSGridRoutines::WriteGridFile(path, grid);
    return path;
}

frmMatrice &window()
{
    static frmMatrice *w = [] {
        modRegisryAll::SaveSetting(QStringLiteral("Mat"), QStringLiteral("Fajl"), QStringLiteral("True"));
        return new frmMatrice;
    }();
    return *w;
}

// Determinant and inverse at 15 decimals, ready for a file.
MatrixCalculator &inverseOperation(frmMatrice &w)
{
    MatrixCalculator &c = w.Calculator();
    c.setTxtPrecision(QStringLiteral("15"));
    c.Toolbar1_ButtonClick(8);
    return c;
}

// File -> grid [A] -> inverse -> the window's grid, two files in turn so
// every step does its whole work.
void FileInvertAndShow(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const QString files[] = {matrixFile(n, 1), matrixFile(n, 2)};
    frmMatrice &w = window();
    w.show();
    MatrixCalculator &c = inverseOperation(w);
    int turn = 0;
    for (auto _ : state) {
        c.SSTab1_Click(MatrixCalculator::TabA);
        c.otvoricomm(files[turn++ % 2]);
        c.cmdGo2_Click();
        w.ShowState();
        // The grid's view takes the cells once events are processed.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(c.txtDet);
    }
}

// The parts of the above, one at a time.
void ReadFileIntoGrid(benchmark::State &state)
{
    const QString file = matrixFile(static_cast<int>(state.range(0)), 1);
    CellGrid grid;
    QString reason;
    for (auto _ : state)
        benchmark::DoNotOptimize(modMSGridRoutines::ReadCompleteGridFile(file, grid, reason));
}

void ComputeStep(benchmark::State &state)
{
    const QString file = matrixFile(static_cast<int>(state.range(0)), 1);
    frmMatrice &w = window();
    MatrixCalculator &c = inverseOperation(w);
    c.otvoricomm(file);
    for (auto _ : state) {
        c.cmdGo2_Click();
        benchmark::DoNotOptimize(c.txtDet);
    }
}

void ShowInverseGrid(benchmark::State &state)
{
    const QString files[] = {matrixFile(static_cast<int>(state.range(0)), 1),
                             matrixFile(static_cast<int>(state.range(0)), 2)};
    frmMatrice &w = window();
    w.show();
    MatrixCalculator &c = inverseOperation(w);
    CellGrid results[2];
    // The inverse tab on show, so its view is what is updated.
    for (int k = 0; k < 2; ++k) {
        c.SSTab1_Click(MatrixCalculator::TabA);
        c.otvoricomm(files[k]);
        c.cmdGo2_Click();
        results[k] = c.grdInverse;
    }
    c.SSTab1_Click(MatrixCalculator::TabI);
    int turn = 0;
    for (auto _ : state) {
        c.grdInverse = results[turn++ % 2];
        w.ShowState();
        QCoreApplication::processEvents();
    }
}

// The adjoint (determinant times inverse, shown on tab 4) beside one
// inversion, both from grid [A] through the calculator.
void Inversion(benchmark::State &state)
{
    ComputeStep(state);
}

void Adjoint(benchmark::State &state)
{
    const QString file = matrixFile(static_cast<int>(state.range(0)), 1);
    MatrixCalculator &c = inverseOperation(window());
    c.otvoricomm(file);
    for (auto _ : state) {
        c.SSTab1_Click(MatrixCalculator::TabA);
        c.mnut_Click(5);
        benchmark::DoNotOptimize(c.grdSwap);
    }
}

// A cell text of megabytes: the parser reads it in time proportional to its
// length, and a matrix file holding one is refused at its reading.
void ParseLongText(benchmark::State &state)
{
    const QString text = QStringLiteral("1.").repeated(state.range(0) / 2);
    for (auto _ : state) {
        ComplexNumber z;
        z.setExpression(text);
        benchmark::DoNotOptimize(z.Error());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void RefuseFileWithLongCell(benchmark::State &state)
{
    const QString file = QDir(vb::DataFolder()).filePath(QStringLiteral("long cell.mcf"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray(" 1             1 \r\n") + QByteArray(state.range(0), '1') + "\r\n");
    out.close();
    CellGrid grid;
    QString reason;
    for (auto _ : state)
        benchmark::DoNotOptimize(modMSGridRoutines::ReadCompleteGridFile(file, grid, reason));
}

} // namespace

BENCHMARK(ParseLongText)->Arg(300'000)->Arg(3'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(RefuseFileWithLongCell)->Arg(3'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(FileInvertAndShow)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFileIntoGrid)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeStep)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowInverseGrid)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(Inversion)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(Adjoint)->Arg(50)->Unit(benchmark::kMillisecond);
