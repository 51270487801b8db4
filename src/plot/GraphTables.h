#pragma once
// The graph window's small value table: the rows of a Cartesian function
// (x, y, y' for whole x over the plotted range), of a parametric one (K,
// x(K), y(K) for K = -9 .. 9) and of a polar one (the angle, r, x, y at
// thirteen angles from 0 to 2 pi), with the rules that turn a value into
// "Error". No widgets: the window writes the rows into its grid.
//
// Every value comes from the evaluator component; a text it refuses raises
// vb::RuntimeError, which ends the whole table (the window then shows the
// empty table). Values are rounded (4 decimals, 5 for the polar table)
// before they are judged and written.

#include "plot/FunctionText.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Tobrane {
class Evaluator;
}

namespace plot {

// Header rows of the three tables.
QStringList CartesianTableHeaders();  // "X", "Y", "Y'"
QStringList ParametricTableHeaders(); // "K", "X (K)", "Y (K)"
QStringList PolarTableHeaders();      // "ø", "R", "X", "Y"

// The most rows a table may have (the header row not counted).
constexpr int kMaxTableRows = 32767;
// True when the arguments first .. last make no more rows than that.
bool TableRangeFits(int first, int last);

// A table's argument: a number rounded to a whole number, halves to even
// (none reads as 0). Raises vb::RuntimeError (overflow) outside 16 bits.
int TableArgument(const std::optional<double> &value);

// The texts the tables send, with the variable written "(x)": blanks
// removed, brackets made parentheses, EXP and FIX protected, the kind's own
// variable letter ("X" Cartesian, "K" parametric) bracketed, then lower case.
QString CartesianTableText(const QString &typed);
QString ParametricTableText(const QString &typed);
// The polar text: upper case, X made K ("2*x+Exp(k)" gives "2*K+EP(K)").
QString PolarTableText(const QString &typed);

// True when a Cartesian text names BLANC, GAMMA or FOUR (no derivative shown).
bool HasNoTableDerivative(const QString &typed);

using TableRows = std::vector<QStringList>;

// Rows for x = first .. last (none when first > last). Raises
// vb::RuntimeError when the evaluator refuses a text. `between` is asked
// before every request; when it says stop, the rows made so far are the
// table.
TableRows CartesianTableRows(Tobrane::Evaluator &evaluator, const QString &typed, int first, int last,
                             const BetweenRequests &between = {});
// Rows for K = first .. last.
TableRows ParametricTableRows(Tobrane::Evaluator &evaluator, const QString &yTyped, const QString &xTyped, int first,
                              int last, const BetweenRequests &between = {});
// The thirteen rows at K = i pi/6, i = 0 .. 12.
TableRows PolarTableRows(Tobrane::Evaluator &evaluator, const QString &typed, const BetweenRequests &between = {});

// The label of the polar table's row i ("0", "pi/6", "pi/3", ... "2pi").
QString PolarAngleLabel(int i);

} // namespace plot
