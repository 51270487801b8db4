#pragma once
// The value tables without a window: the arguments of a table, the three
// tabulations (Cartesian with its slope, parametric, polar) and the cell
// rules that turn a value into "Error". The window writes the cells into its
// grid as they come out of here.
//
// Every value comes from the evaluator component; a text it refuses raises
// vb::RuntimeError, which ends the whole table (the window then shows the
// empty table of the kind).

#include "plot/FunctionText.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Tobrane {
class Evaluator;
}

namespace tables {

enum class TableKind : int { Cartesian = 1, Parametric = 2, Polar = 3 };

// A table's cells: row 0 the headers, then one row a value.
using Cells = std::vector<QStringList>;

QStringList TableHeaders(TableKind kind);
// The headers and one empty row: the table before (or instead of) a calculation.
Cells EmptyTable(TableKind kind);

// The arguments of a table: first + i * step for i = 0 .. count - 1, so
// every argument is as exact as one multiplication makes it.
struct Arguments {
    double first = 0;
    double step = 0;
    long long count = 0;
    double at(long long i) const { return first + static_cast<double>(i) * step; }
};

enum class ArgumentProblem {
    None,
    RangeNotANumber, // a limit is not a finite number
    Step,            // the step is 0, not a finite number, or leads away from the end
    TooMany,         // more arguments than allowed
};

// The arguments from first to last (last included, within a hair of
// rounding) by step. With first equal to last there is one argument whatever
// the step; a step leading away from last is refused.
ArgumentProblem MakeArguments(double first, double last, double step, long long maxCount, Arguments &arguments);

// The most data rows a value table holds.
constexpr long long kMaxValueTableRows = 32767;

// The number of decimals of the accuracy box: its leading number rounded to a
// whole number (empty reads 0); nothing when that is not 0 to kMaxDecimals.
constexpr int kMaxDecimals = 15;
std::optional<int> TableDecimals(const QString &accuracyText);

// One Cartesian row: the argument rounded, the value and the slope, each
// "Error" when undefined or beyond 300 (the slope also when the value is, and
// always for BLANC, GAMMA and FOUR).
struct CartesianRow {
    QString x, y, slope;
    double yValue = 0, slopeValue = 0; // the rounded numbers behind y and slope
    bool yError = false, slopeError = false;
};

// Evaluates a typed Cartesian function at arguments: one value request and
// one derivative request per argument, both rounded to the decimals. A
// table asks for the slope only where it shows it; a search reads every
// slope's number.
class CartesianSampler {
public:
    enum class Slopes { Shown, All };
    CartesianSampler(Tobrane::Evaluator &evaluator, const QString &typed, int decimals, Slopes slopes = Slopes::All);
    CartesianRow at(double x) const;

private:
    Tobrane::Evaluator &evaluator_;
    QString f_;
    bool noDerivative_;
    int decimals_;
    Slopes slopes_;
};

// True when a Cartesian text holds the parametric variable K (either case).
bool HasVariableK(const QString &typed);

// The tables: `between` is asked before every row; when it says stop, the
// rows made so far are the table.
Cells TabulateCartesian(Tobrane::Evaluator &evaluator, const QString &typed, const Arguments &arguments, int decimals,
                        const plot::BetweenRequests &between = {});
Cells TabulateParametric(Tobrane::Evaluator &evaluator, const QString &yTyped, const QString &xTyped,
                         const Arguments &arguments, int decimals, const plot::BetweenRequests &between = {});
// The thirteen angles 0, pi/6, ..., 2pi; the range and step play no part.
Cells TabulatePolar(Tobrane::Evaluator &evaluator, const QString &typed, int decimals,
                    const plot::BetweenRequests &between = {});

// Empties the evaluator's value stack after a refused text left values on it.
void ResetEvaluator(Tobrane::Evaluator &evaluator);

// cos and sin of i * pi/6, exact where they are 0, 1/2 or 1.
double CosOfSixthPi(int i);
double SinOfSixthPi(int i);

} // namespace tables
