#include "FunctionText.h"

#include "Evaluator.h"

#include "evaluation/TobraneEvaluator.h"
#include "evaluation/TobraneSubstitution.h"
#include "platform/vb.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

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

// A slope rounded to d decimals needs an error well below 10^-d, not the
// full accuracy: for one request the component accepts an error of a
// thousandth of the last decimal, then its tolerance is as it was.
class SlopeTolerance {
public:
    SlopeTolerance(Tobrane::Evaluator &control, int roundedTo) : control_(control), was_(control.derivativeTolerance())
    {
        if (roundedTo >= 0)
            control.setDerivativeTolerance(1e-3 * std::pow(10.0, -roundedTo));
    }
    ~SlopeTolerance() { control_.setDerivativeTolerance(was_); }
    SlopeTolerance(const SlopeTolerance &) = delete;
    SlopeTolerance &operator=(const SlopeTolerance &) = delete;

private:
    Tobrane::Evaluator &control_;
    double was_;
};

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
    {
        const SlopeTolerance tolerance(control, options.roundedTo);
        control.setFormula(QStringLiteral("diff(") + f + u')');
    }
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

// F and F2 of one sample read the same K: its number is kept (NaN: the
// value's text is no number).
inline double FunctionPipeline::numberOfText(double value)
{
    if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(lastValue_)) {
        lastValue_ = value;
        lastNumber_ = Tobrane::SubstitutedText::NumberOfText(value).value_or(std::numeric_limits<double>::quiet_NaN());
    }
    return lastNumber_;
}

// The value of a prepared text with K, and optionally Y, replaced by the
// bracketed value texts; nullopt when a step fails (no closing "PopAll()" then).
//
// A plot sends one prepared text for every column with only the numbers for
// K and Y changed, so F, F2 and FMis each keep the compiled form of their
// last text and bind the numbers to it (see Tobrane::SubstitutedText): same
// value, same state of the control, to the bit, as sending the text. The
// forms are kept here rather than in the component because only here is it
// known which numbers were written in for K and Y. What a compiled form
// cannot answer (an undefined value, a refused text) takes the text's way.
inline std::optional<double> FunctionPipeline::valueAt(CompiledText &compiled, const QString &prepared, double k,
                                                       const double *y)
{
    // The same text is usually the same string, which saves comparing it.
    if (!compiled.form || compiled.prepared.constData() != prepared.constData() ||
        compiled.prepared.size() != prepared.size())
        compile(compiled, prepared, y != nullptr);
    if (compiled.form->compiled()) {
        const double numbers[2] = {numberOfText(k), y && compiled.form->uses(1) ? numberOfText(*y) : 0.0};
        if (!std::isnan(numbers[0]) && !std::isnan(numbers[1]))
            return compiled.form->answer(evaluator1_, numbers);
    }
    return sentAsText(prepared, k, y);
}

void FunctionPipeline::compile(CompiledText &compiled, const QString &prepared, bool withY)
{
    const bool same = compiled.form && compiled.prepared == prepared;
    compiled.prepared = prepared;
    if (!same)
        compiled.form = std::make_unique<Tobrane::SubstitutedText>(prepared.toUpper(), withY ? u"KY" : u"K",
                                                                   evaluator1_.limits());
}

// The request as the text it stands for.
std::optional<double> FunctionPipeline::sentAsText(const QString &prepared, double k, const double *y)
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

double FunctionPipeline::F(double x)
{
    return valueAt(yCompiled_, YText, x, nullptr).value_or(0);
}

double FunctionPipeline::F2(double k, double y)
{
    return valueAt(xCompiled_, XText, k, &y).value_or(0);
}

double FunctionPipeline::FMis(double x)
{
    return valueAt(readoutCompiled_, ReadoutText, x, nullptr).value_or(0);
}

std::optional<double> FunctionPipeline::TryF(double x)
{
    return valueAt(yCompiled_, YText, x, nullptr);
}

std::optional<double> FunctionPipeline::TryF2(double k, double y)
{
    return valueAt(xCompiled_, XText, k, &y);
}

} // namespace plot
