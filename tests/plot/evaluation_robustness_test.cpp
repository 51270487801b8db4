// Thousands of random and mutated texts through both evaluators and the
// point evaluation: nothing may crash, hang or throw anything but the
// component's refusal.

#include "fake_power_fields.h"

#include "evaluation/TobraneEvaluator.h"
#include "plot/Evaluator.h"
#include "plot/FunctionText.h"
#include "evaluation/MathFunctions.h"
#include "platform/vb.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace {

class TextGenerator {
public:
    explicit TextGenerator(unsigned seed) : random_(seed), names_(mathlib::Names(mathlib::Component)) {}

    QString expression(int depth = 0)
    {
        switch (pick(depth > 4 ? 3 : 8)) {
        case 0: return number();
        case 1: return variable();
        case 2: return name();
        case 3: return expression(depth + 1) + op() + expression(depth + 1);
        case 4: return sign() + expression(depth + 1);
        case 5: return bracketed(expression(depth + 1));
        case 6: return name() + bracketed(expression(depth + 1));
        default: return expression(depth + 1) + QStringLiteral("^") + expression(depth + 1);
        }
    }

    // A few random edits of a text.
    QString mutated(QString text)
    {
        static const QString alphabet = QStringLiteral("0123456789.,+-*/^()[]{} xXkKeEpPiDsSnN\u00B2#$\t");
        const int edits = 1 + pick(5);
        for (int i = 0; i < edits; ++i) {
            const qsizetype at = text.isEmpty() ? 0 : pick(static_cast<int>(text.size()));
            switch (pick(4)) {
            case 0: text.insert(at, alphabet[pick(static_cast<int>(alphabet.size()))]); break;
            case 1: text.remove(at, 1); break;
            case 2: text.insert(at, text.mid(at, pick(8))); break;
            default: text.insert(at, bracketed(text.left(at))); break;
            }
        }
        return text;
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    QString number()
    {
        static const char *const forms[] = {"0", "1", "2.5", "1,5", ".5", "1E-05", "3.3E-05", "1e+300", "1E400",
                                            "1.#INF", "-1.#IND", "123456789012345", "0.000001", "7", "1.2.3"};
        return QString::fromLatin1(forms[pick(std::size(forms))]);
    }
    QString variable()
    {
        static const char *const forms[] = {"x", "X", "K", "k", "(x)", "Y"};
        return QString::fromLatin1(forms[pick(std::size(forms))]);
    }
    QString name()
    {
        if (pick(10) == 0)
            return QStringLiteral("FOO");
        QString n = names_[static_cast<size_t>(pick(static_cast<int>(names_.size())))].toString();
        return pick(2) ? n.toLower() : n;
    }
    QString op()
    {
        static const char *const forms[] = {"+", "-", "*", "/", "^", " + ", "*-", "--"};
        return QString::fromLatin1(forms[pick(std::size(forms))]);
    }
    QString sign() { return pick(2) ? QStringLiteral("-") : QStringLiteral("+"); }
    QString bracketed(const QString &inner)
    {
        static const char *const pairs[] = {"()", "[]", "{}", "(]"};
        const char *pair = pairs[pick(std::size(pairs))];
        return QChar::fromLatin1(pair[0]) + inner + QChar::fromLatin1(pair[1]);
    }

    std::mt19937 random_;
    std::vector<QStringView> names_;
};

// The component: a refusal is its only exception, and Result refuses after
// it ("PopAll()" leaves Result as it was).
void feedComponent(Tobrane::Evaluator &control, const QString &text)
{
    const int stackBefore = control.stackSize();
    try {
        control.setFormula(text);
    } catch (const vb::RuntimeError &) {
        EXPECT_THROW(control.Result(), vb::RuntimeError) << text.toStdString();
        EXPECT_LE(control.stackSize(), stackBefore);
        return;
    }
    try {
        control.Result();
    } catch (const vb::RuntimeError &) {
        EXPECT_EQ(control.stackSize(), 0) << "only PopAll() passes with no result: " << text.toStdString();
    }
}

// Left out of the comparison: names whose value changes from one call to
// the next; the inverse secants, whose syntax check keeps a marker value
// outside their domain; a "*" or "/" opening a bracket or the text, which
// the own class applies to a product's starting 0 and the component
// refuses; and characters beyond ASCII that only the own class's
// upper-casing turns into letters.
bool comparable(const QString &text)
{
    static const QRegularExpression excluded(
        QStringLiteral("RND|TIMER|SECOND|MINUTE|HOUR|SEC\\(|ACSC|COSEC\\(|(^|\\()[*/]|[^ -~\u00B2\u00B3]"),
        QRegularExpression::CaseInsensitiveOption);
    return !text.contains(excluded);
}

int comparisons = 0;

void feedOwnClass(Evaluator &evaluator, const QString &text)
{
    double value = 0;
    EXPECT_NO_THROW(value = evaluator.Evaluate(text, true)) << text.toStdString();
    const int code = evaluator.Error();
    EXPECT_TRUE(code == 0 || code == 1 || code == 2 || code == 4 || code == 8 || code == 16)
        << code << " for " << text.toStdString();
    // What both evaluators read, they read alike; blanks are removed before
    // either sees a text, and the own class removes any that are left.
    const QString withoutBlanks = QString(text).remove(u' ');
    if (code != 0 || !comparable(withoutBlanks))
        return;
    Tobrane::Evaluator reference;
    try {
        reference.setFormula(withoutBlanks);
    } catch (const vb::RuntimeError &) {
        ADD_FAILURE() << "the component refuses " << text.toStdString();
        return;
    }
    ++comparisons;
    EXPECT_NEAR(reference.Result(), value, 1e-12 * std::max(1.0, std::fabs(value))) << text.toStdString();
}

TEST(EvaluationRobustness, RandomAndMutatedTexts)
{
    TextGenerator generator(20240611);
    Tobrane::Limits limits;
    limits.maxSegments = 2000;
    Tobrane::Evaluator control(limits);
    plot::FunctionPipeline pipeline(control);
    Evaluator evaluator;
    std::optional<FakePowerFields> window;

    std::vector<QString> seeds = {QStringLiteral("SIN((0.5))*(0.5)^2+EP((0.5))"), QStringLiteral("(x)^3-2*(x)"),
                                  QStringLiteral("Push(2000)"), QStringLiteral("diff(sin((x)))"),
                                  QStringLiteral("Intg((x)^2)"), QStringLiteral("Trap(ep((x)))"),
                                  QStringLiteral("PopAll()")};
    for (int i = 0; i < 6000; ++i) {
        if (i % 500 == 0) {
            if (window)
                window.reset();
            else
                window.emplace();
        }
        QString text = generator.expression();
        if (generator.pick(2))
            text = generator.mutated(generator.pick(3) ? text : seeds[static_cast<size_t>(generator.pick(7))]);
        if (generator.pick(4) == 0) {
            // A command around the text, with values on the stack for it.
            static const char *const commands[] = {"Push(", "diff(", "Intg(", "Trap("};
            for (int k = generator.pick(4); k > 0; --k)
                feedComponent(control, QStringLiteral("Push(%1)").arg(generator.pick(40) - 10));
            text = QString::fromLatin1(commands[generator.pick(4)]) + text + u')';
        }
        feedComponent(control, text);
        if (generator.pick(3) == 0)
            feedComponent(control, QStringLiteral("PopAll()"));

        feedOwnClass(evaluator, text);
        feedOwnClass(evaluator, plot::ProveriSyn(plot::CleanFunctionText(text)));

        pipeline.YText = plot::ProtectFunctionText(plot::CleanFunctionText(text));
        pipeline.XText = pipeline.YText;
        EXPECT_NO_THROW(pipeline.F(generator.pick(200) / 10.0 - 10)) << text.toStdString();
        EXPECT_NO_THROW(pipeline.F2(0.5, -1.5)) << text.toStdString();
    }
    EXPECT_GT(comparisons, 300); // the generator makes enough texts both evaluators read
}

} // namespace
