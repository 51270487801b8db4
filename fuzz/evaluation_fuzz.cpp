// libFuzzer target: each input is a few lines of text; every line goes to
// the evaluator component (as an expression or a command), to the own
// Evaluator (quietly and with its messages answered), through the syntax
// rewrite and the graph window's point evaluation. Nothing may crash, hang,
// read out of bounds or throw anything but the component's refusal, and the
// point evaluation's compiled form must give what sending the substituted
// text gives, to the bit.

#include "evaluation/TobraneEvaluator.h"
#include "plot/Evaluator.h"
#include "plot/FunctionText.h"
#include "plot/PowerFieldSource.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// Answers every message box with OK.
class AnswerOk final : public vb::UnattendedResponder {
public:
    int msgBox(const QString &, int, const QString &) override { return vb::vbOK; }
};

// A graph window's power fields: the design values ("1", "1"), or those a
// curve with the exponent 1/3 stores.
class PowerFields final : public PowerFieldSource {
public:
    explicit PowerFields(bool curve) : curve_(curve) {}
    QString txtImenilacText() const override { return curve_ ? QStringLiteral("X^1") : QStringLiteral("1"); }
    QString txtY3Text() const override { return curve_ ? QStringLiteral("X^(1/3") : QStringLiteral("1"); }
    QString txtY2Text() const override { return curve_ ? QStringLiteral("X^(1/3") : QString(); }
    QString lblY3Caption() const override { return QStringLiteral("OK"); }
    void Boje2() override {}
    void Boje3() override {}

private:
    bool curve_;
};

struct Fixture {
    AnswerOk answers;
    PowerFields designWindow{false};
    PowerFields curveWindow{true};
    Tobrane::Evaluator component{limits()};
    plot::FunctionPipeline pipeline{component};
    Tobrane::Evaluator reference{limits()};
    Evaluator own;

    Fixture() { vb::SetDialogResponder(&answers); }

    static Tobrane::Limits limits()
    {
        Tobrane::Limits l;
        l.maxSegments = 1000; // keeps every input fast
        return l;
    }
};

// What the own class reads without a code, the component reads, without
// the blanks, to the same value (leaving out changing names, the inverse
// secants' marker, a leading "*" or "/", which the own class applies to 0,
// and characters beyond ASCII, which only the own class upper-cases).
void compareEvaluators(const QString &line, double ownValue)
{
    static const QRegularExpression excluded(
        QStringLiteral("RND|TIMER|SECOND|MINUTE|HOUR|SEC\\(|ACSC|COSEC\\(|(^|\\()[*/]|[^ -~\u00B2\u00B3]"),
        QRegularExpression::CaseInsensitiveOption);
    const QString withoutBlanks = QString(line).remove(u' ');
    if (withoutBlanks.contains(excluded))
        return;
    Tobrane::Evaluator reference;
    double value = 0;
    try {
        reference.setFormula(withoutBlanks);
        value = reference.Result();
    } catch (const vb::RuntimeError &) {
        std::abort(); // the component refuses a text the syntax check passes
    }
    if (!(std::fabs(value - ownValue) <= 1e-12 * std::max(1.0, std::fabs(ownValue))))
        std::abort();
}

// The text's own way of the graph window's F and F2: K and Y replaced by the
// bracketed number texts, the text sent.
std::optional<double> substitutedAndSent(Tobrane::Evaluator &control, const Evaluator &replacer,
                                         const QString &prepared, double k, const double *y)
{
    try {
        QString text = replacer.ReplaceText(prepared.toUpper(), QStringLiteral("K"), u'(' + vb::CStr(k) + u')');
        if (y)
            text = replacer.ReplaceText(text, QStringLiteral("Y"), u'(' + vb::CStr(*y) + u')');
        control.setFormula(text);
        const double value = control.Result();
        control.setFormula(QStringLiteral("PopAll()"));
        return value;
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
}

void expectSame(const std::optional<double> &got, const std::optional<double> &expected)
{
    if (got.has_value() != expected.has_value())
        std::abort();
    if (got && std::bit_cast<std::uint64_t>(*got) != std::bit_cast<std::uint64_t>(*expected))
        std::abort();
}

void feedComponent(Tobrane::Evaluator &component, const QString &line)
{
    try {
        component.setFormula(line);
    } catch (const vb::RuntimeError &) {
    }
    try {
        component.Result();
    } catch (const vb::RuntimeError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Fixture fixture;
    if (size == 0)
        return 0;
    // The first byte chooses the active graph window: none, one with the
    // design values, or one after a curve with a fractional exponent.
    PowerFieldSource *windows[] = {nullptr, &fixture.designWindow, &fixture.curveWindow};
    PowerFieldSource::SetActive(windows[data[0] % 3]);
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const QStringList lines = input.split(u'\n');
    int count = 0;
    for (const QString &line : lines) {
        if (++count > 16)
            break;
        feedComponent(fixture.component, line);
        const double ownValue = fixture.own.Evaluate(line, true);
        if (fixture.own.Error() == 0 && PowerFieldSource::Active() != &fixture.curveWindow)
            compareEvaluators(line, ownValue);
        if (data[0] & 2)
            fixture.own.Evaluate(line, false);
        const QString cleaned = plot::CleanFunctionText(line);
        fixture.pipeline.SyntaxPreCheck(cleaned);
        fixture.pipeline.YText = plot::ProtectFunctionText(cleaned);
        fixture.pipeline.XText = fixture.pipeline.YText;
        // The line's own text too: F and F2 take any text.
        const QString prepared = (data[0] & 4) ? line : fixture.pipeline.YText;
        fixture.pipeline.YText = prepared;
        fixture.pipeline.XText = prepared;
        // Both controls start alike: a command text uses the stack, and
        // "PopAll()" leaves the last Result.
        for (Tobrane::Evaluator *control : {&fixture.component, &fixture.reference}) {
            control->setFormula(QStringLiteral("0"));
            control->setFormula(QStringLiteral("PopAll()"));
        }
        // Values from the input's first bytes as well as fixed ones.
        double fromInput = 0;
        std::memcpy(&fromInput, data, std::min<std::size_t>(size, sizeof fromInput));
        const double ks[] = {fromInput, std::floor(fromInput * 1000) / 1000};
        // Names whose value changes from one call to the next give the two
        // ways different values.
        static const QRegularExpression changing(QStringLiteral("RND|TIMER|SECOND|MINUTE|HOUR"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const bool comparable = !prepared.contains(changing);
        for (double k : ks) {
            const double y = -k / 3;
            const std::optional<double> f = fixture.pipeline.TryF(k);
            if (comparable)
                expectSame(f, substitutedAndSent(fixture.reference, fixture.own, prepared, k, nullptr));
            const std::optional<double> f2 = fixture.pipeline.TryF2(k, y);
            if (comparable)
                expectSame(f2, substitutedAndSent(fixture.reference, fixture.own, prepared, k, &y));
        }
        plot::FunctionTextPreparationLower(line);
        try {
            fixture.own.ReplaceText(line, QStringLiteral("AB"), QStringLiteral("BA"));
        } catch (const vb::RuntimeError &) {
        }
        const int code = fixture.own.Error();
        if (code != 0 && code != 1 && code != 2 && code != 4 && code != 8 && code != 16)
            std::abort();
    }
    if (data[0] & 8)
        feedComponent(fixture.component, QStringLiteral("PopAll()"));
    return 0;
}
