/*
 * Turns the texts typed into the integral and tangent dialogs into what they compute. Limit texts
 * are rewritten by fixed substitutions. A text is evaluated on the dialog's own instance, with a
 * refusal recorded in the result instead of thrown. The average's level is tested by its leading
 * number.
 */
#include "tools/AnalysisDialogs.h"

#include "evaluation/TobraneEvaluator.h"
#include "platform/vb.h"
#include "plot/FunctionText.h"

#include <cmath>

namespace tools {

QString IntegralLimitText(const QString &typed)
{
    QString text = plot::ReplaceAll(typed, QStringLiteral(" "), QString());
    // Each step lowers the case again, and "exp" is replaced before "k" becomes "x", so a typed
    // "ekp" ends as "exp".
    text = plot::ReplaceAll(text.toLower(), QStringLiteral("exp"), QStringLiteral("ep"));
    text = plot::ReplaceAll(text.toLower(), QStringLiteral("fix"), QStringLiteral("stl"));
    return plot::ReplaceAll(text.toLower(), QStringLiteral("k"), QStringLiteral("x"));
}

TypedValue EvaluateTyped(Tobrane::Evaluator &instance, const QString &text)
{
    TypedValue result;
    const QString sent = vb::IsNumericTyped(text) ? vb::TypedNumberText(text) : text;
    try {
        const double v = plot::ValueRequest(instance, sent);
        if (std::isfinite(v))
            result.value = v;
    } catch (const vb::RuntimeError &e) {
        result.refused = true;
        result.refusal = e.description();
        // A refused text leaves the stack as it was: empty it for the next request.
        try {
            instance.setFormula(QStringLiteral("PopAll()"));
        } catch (const vb::RuntimeError &) {
        }
    }
    return result;
}

bool AverageLevelAccepted(const QString &text)
{
    return vb::ValTyped(text) != 0;
}

} // namespace tools
