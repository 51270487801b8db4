#pragma once
// The texts of the evaluator window, without widgets: the value substituted
// for X, the result label under the chosen accuracy, the log entries, and
// the result shown in another base ("&Convert Result").

#include <QString>
#include <optional>

namespace EvaluatorText {

// The expression with the value put in for its variable: blanks removed,
// lower case, k taken as x, every x replaced by "(value)"; the x of "exp"
// and "fix" stays. "Sin(X)+2" with "3" gives "sin((3))+2".
QString SubstituteValue(const QString &expression, const QString &value);

// One log entry: line break, expression, " = ", the label, line break.
QString LogEntry(const QString &expression, const QString &shown);

// The number of decimals the accuracy text asks for (its leading number as
// a whole number); nothing when it cannot be applied.
std::optional<int> Accuracy(const QString &accuracyText);

// A number as the result label shows it: rounded to the accuracy (halves to
// even), unrounded when the accuracy cannot be applied.
QString Shown(double value, const QString &accuracyText);

// The result label after an evaluation: the undefined value's text, "Error"
// for a magnitude above 1.23456789012346E+38, otherwise Shown.
QString ResultText(double result, const QString &accuracyText);

// True for a label that holds no number to round again: empty, "Error" or an
// undefined value's text.
bool HoldsNoNumber(const QString &label);

} // namespace EvaluatorText

namespace modConvert {

// What "&Convert Result" makes of a value: index 0 decimal, 1 binary,
// 2 hexadecimal, 3 octal.
struct Conversion {
    enum Kind {
        Text,    // the label shows text (decimal: then rounded to the accuracy)
        Refused, // binary beyond its bound: "To convert to binary, the result value must be <= 32767."
        Nothing, // the label stays as it is
    } kind = Nothing;
    QString text;
};
Conversion Convert(double value, int index);

// The refusal of the binary conversion.
QString BinaryBoundMessage();

} // namespace modConvert
