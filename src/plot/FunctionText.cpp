#include "FunctionText.h"

#include "Evaluator.h"

#include "evaluation/TobraneEvaluator.h"
#include "platform/vb.h"

namespace plot {

namespace {

// One step of the protection: the text brought to one case, then one name
// or letter replaced.
QString upperThenReplace(const QString &text, const char *find, const char *replacement)
{
    return ReplaceAll(text.toUpper(), QLatin1String(find), QLatin1String(replacement));
}

QString lowerThenReplace(const QString &text, const char *find, const char *replacement)
{
    return ReplaceAll(text.toLower(), QLatin1String(find), QLatin1String(replacement));
}

QString bracketed(const QString &valueText)
{
    return u'(' + valueText + u')';
}

} // namespace

QString ReplaceAll(const QString &text, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return text;
    QString result = text;
    return result.replace(find, replacement, Qt::CaseSensitive);
}

QString CleanFunctionText(const QString &text)
{
    QString t = ReplaceAll(text, QStringLiteral(" "), QString());
    t = ReplaceAll(t, QStringLiteral("{"), QStringLiteral("("));
    t = ReplaceAll(t, QStringLiteral("}"), QStringLiteral(")"));
    t = ReplaceAll(t, QStringLiteral("["), QStringLiteral("("));
    return ReplaceAll(t, QStringLiteral("]"), QStringLiteral(")"));
}

QString ProtectFunctionText(const QString &cleanedText)
{
    QString t = upperThenReplace(cleanedText, "EXP", "EP");
    t = upperThenReplace(t, "FIX", "STL");
    return upperThenReplace(t, "X", "K");
}

QString FunctionTextPreparationLower(const QString &text)
{
    QString t = lowerThenReplace(CleanFunctionText(text), "exp", "ep");
    t = lowerThenReplace(t, "fix", "stl");
    t = lowerThenReplace(t, "k", "x");
    return lowerThenReplace(t, "x", "(x)");
}

QString ProveriSyn(const QString &text)
{
    // QVD before D keeps QVD's D; FIX before X keeps FIX's X.
    static const char *const steps[][2] = {
        {"EXP", "E(1)^"}, {"E^", "E(1)^"}, {"E*", "E(1)*"}, {"E+", "E(1)+"}, {"E/", "E(1)/"},
        {"E-", "E(1)-"},  {"QVD", "QVT"},  {"D", "D(1)"},   {"FIX", "FI"},  {"PI", "PI(1)"},
        {"X", "(K)"},     {"K", "(K)"},    {"K", "1"},
    };
    QString t = text;
    for (const auto &step : steps)
        t = upperThenReplace(t, step[0], step[1]);
    return t;
}

const QStringList &InvalidNumberTexts()
{
    static const QStringList texts = {QStringLiteral("-1.#IND"), QStringLiteral("1.#QNAN"), QStringLiteral("1.#IND"),
                                      QStringLiteral("1.#INF"), QStringLiteral("-1.#INF")};
    return texts;
}

bool PrcniFunc(double value)
{
    return PrcniFunc(vb::CStr(value));
}

bool PrcniFunc(const QString &valueText)
{
    return InvalidNumberTexts().contains(valueText, Qt::CaseSensitive);
}

double ValueRequest(Tobrane::Evaluator &control, const QString &text)
{
    control.setFormula(text);
    const double value = control.Result();
    control.setFormula(QStringLiteral("PopAll()"));
    return value;
}

double DerivativeRequest(Tobrane::Evaluator &control, const QString &xText, const QString &f,
                         DerivativeOptions options)
{
    if (options.popAllFirst)
        control.setFormula(QStringLiteral("PopAll()"));
    control.setFormula(QStringLiteral("Push(2000)"));
    const QString point = options.extraBrackets ? bracketed(xText) : xText;
    control.setFormula(QStringLiteral("Push(") + point + u')');
    control.setFormula(QStringLiteral("diff(") + f + u')');
    const double slope = control.Result();
    control.setFormula(QStringLiteral("PopAll()"));
    return slope;
}

double DerivativeRequest(Tobrane::Evaluator &control, double x, const QString &f, DerivativeOptions options)
{
    return DerivativeRequest(control, vb::CStr(x), f, options);
}

// ---- the graph window's pipeline -------------------------------------------

FunctionPipeline::FunctionPipeline(Tobrane::Evaluator &evaluator1) : evaluator1_(evaluator1) {}

FunctionPipeline::~FunctionPipeline() = default;

Evaluator &FunctionPipeline::SyntaxEval()
{
    if (!syntaxEval_)
        syntaxEval_ = std::make_unique<Evaluator>();
    return *syntaxEval_;
}

void FunctionPipeline::CleanTexts(QString &txtYText, QString &txtXText)
{
    txtYText = ReplaceAll(txtYText, QStringLiteral(" "), QString());
    txtXText = ReplaceAll(txtXText, QStringLiteral(" "), QString());
    YText = CleanFunctionText(txtYText);
    XText = CleanFunctionText(txtXText);
}

void FunctionPipeline::ProtectTexts()
{
    YText = ProtectFunctionText(YText);
    XText = ProtectFunctionText(XText);
}

bool FunctionPipeline::SyntaxPreCheck(const QString &text)
{
    Evaluator &check = SyntaxEval();
    check.Evaluate(ProveriSyn(text), false);
    return check.Error() == Evaluator::NoError;
}

double FunctionPipeline::F(double x)
{
    return TryF(x).value_or(0);
}

double FunctionPipeline::F2(double k, double y)
{
    return TryF2(k, y).value_or(0);
}

double FunctionPipeline::FMis(double x)
{
    return valueAt(ReadoutText, x, nullptr).value_or(0);
}

std::optional<double> FunctionPipeline::TryF(double x)
{
    return valueAt(YText, x, nullptr);
}

std::optional<double> FunctionPipeline::TryF2(double k, double y)
{
    return valueAt(XText, k, &y);
}

// The value of a prepared text with K, and optionally Y, replaced by the
// bracketed value texts; nullopt when a step fails (no closing "PopAll()" then).
std::optional<double> FunctionPipeline::valueAt(const QString &prepared, double k, const double *y)
{
    try {
        Evaluator &replacer = SyntaxEval();
        QString text = replacer.ReplaceText(prepared.toUpper(), QStringLiteral("K"), bracketed(vb::CStr(k)));
        if (y)
            text = replacer.ReplaceText(text, QStringLiteral("Y"), bracketed(vb::CStr(*y)));
        return ValueRequest(evaluator1_, text);
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
}

} // namespace plot
