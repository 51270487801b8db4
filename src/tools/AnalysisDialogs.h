#pragma once
// What the integral drawing dialog and the two tangent dialogs compute,
// without widgets: a limit or point typed as an expression, evaluated by the
// dialog's own evaluator component instance, and the average's level test.

#include <QString>
#include <optional>

namespace Tobrane {
class Evaluator;
}

namespace tools {

// A limit of the integral drawing made ready for the component: blanks
// removed, lower case, "exp" -> "ep", "fix" -> "stl", "k" -> "x" (brackets
// stay as typed; the variable is not bracketed).
QString IntegralLimitText(const QString &typed);

// A typed limit or point evaluated on the instance ("Formula", "Result",
// "PopAll()"); a plain number may be typed with a decimal comma. What the
// component refuses or evaluates to an undefined value is no value.
struct TypedValue {
    std::optional<double> value; // a finite number
    bool refused = false;        // the component refused the text (else: undefined)
    QString refusal;             // the component's reason
};
TypedValue EvaluateTyped(Tobrane::Evaluator &instance, const QString &text);

// The average's level is drawn only when its leading number is not 0.
bool AverageLevelAccepted(const QString &text);

} // namespace tools
