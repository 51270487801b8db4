// The graph window's value requests answered from a kept compiled form give
// what sending the substituted text gives, to the bit: the same value, the
// same failure, the same state of the control afterwards. Compared on many
// random texts and values against the text's own way (the text with K and Y
// replaced by the bracketed number texts, sent to a second control).

#include "evaluation/MathFunctions.h"
#include "evaluation/TobraneEvaluator.h"
#include "evaluation/TobraneSubstitution.h"
#include "plot/Evaluator.h"
#include "plot/FunctionText.h"
#include "platform/vb.h"

#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// What the control gives for a text: its value, or nothing when it refuses it.
std::optional<double> sent(Tobrane::Evaluator &control, const QString &text)
{
    try {
        return plot::ValueRequest(control, text);
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
}

// The text's own way, as the graph window's F, F2 and FMis are specified.
std::optional<double> substitutedAndSent(Tobrane::Evaluator &control, const QString &prepared, double k,
                                         const double *y)
{
    const Evaluator replacer;
    const auto bracketed = [](double v) { return u'(' + vb::CStr(v) + u')'; };
    QString text;
    try {
        text = replacer.ReplaceText(prepared.toUpper(), QStringLiteral("K"), bracketed(k));
        if (y)
            text = replacer.ReplaceText(text, QStringLiteral("Y"), bracketed(*y));
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
    return sent(control, text);
}

// Values of every kind a request may carry.
class ValueGenerator {
public:
    explicit ValueGenerator(unsigned seed) : random_(seed) {}

    double next()
    {
        switch (pick(12)) {
        case 0: {
            static const double special[] = {0.0, -0.0, kNaN, kInf, -kInf, 1, -1, 0.5,
                                             1.7976931348623157e308, -1.79769313486231e308, 4.9e-324, 1e-320,
                                             1e-8, 9.9999999999999995e-9, 1e37, 9.99999999999999e36, 1e15, 1e22,
                                             100000000000000.5, 999999999999999.5, 123456789012345.5, 0.1 * 3};
            return special[pick(std::size(special))];
        }
        case 1: // any double
            return std::bit_cast<double>(random_());
        case 2: case 3: { // any magnitude, random digits
            const int exponent = pick(2046) - 1022;
            return std::ldexp(1 + std::uniform_real_distribution<double>(0, 1)(random_), exponent) * sign();
        }
        case 4: case 5: case 6: // the plots' parameters, cut to 0.001
            return std::floor(std::uniform_real_distribution<double>(-50, 50)(random_) * 1000) / 1000;
        case 7: case 8: // a table's start + i * step
            return (pick(200) - 100) * 0.1 + pick(1000) * 0.01;
        case 9: // a tie between two 15-digit decimals
            return (1e14 + pick(900000000) * 1000.0 + 0.5) * sign() * std::pow(10.0, pick(30) - 15);
        case 10: // moderate magnitudes
            return std::uniform_real_distribution<double>(-1e6, 1e6)(random_) * std::pow(10.0, pick(40) - 20);
        default: // the y of a previous sample, cut
            return std::floor(std::uniform_real_distribution<double>(-200, 200)(random_) * 1000) / 1000;
        }
    }

    int pick(size_t n) { return static_cast<int>(std::uniform_int_distribution<size_t>(0, n - 1)(random_)); }

private:
    double sign() { return pick(2) ? 1.0 : -1.0; }
    std::mt19937_64 random_;
};

// Prepared texts: names, numbers, operators and brackets around K and Y,
// including the awkward neighbours of a substituted value ("2K", "SINK",
// "1EK", ".K") and the component's commands.
class TextGenerator {
public:
    explicit TextGenerator(unsigned seed) : random_(seed)
    {
        for (QStringView name : mathlib::Names(mathlib::Component)) {
            // Leave out the names whose value changes from one call to the next.
            static const QStringView changing[] = {u"RND", u"TIMER", u"SECOND", u"MINUTE", u"HOUR"};
            if (std::find(std::begin(changing), std::end(changing), name) == std::end(changing))
                names_.push_back(name.toString());
        }
    }

    QString expression(int depth = 0)
    {
        switch (pick(depth > 3 ? 4 : 10)) {
        case 0: return variable();
        case 1: return number();
        case 2: return variable() + op() + variable();
        case 3: return name() + variable();
        case 4: return expression(depth + 1) + op() + expression(depth + 1);
        case 5: return u'-' + expression(depth + 1);
        case 6: return u'(' + expression(depth + 1) + u')';
        case 7: return name() + u'(' + expression(depth + 1) + u')';
        case 8: return expression(depth + 1) + u'^' + (pick(2) ? QStringLiteral("2") : number());
        default: return oddNeighbour();
        }
    }

    int pick(size_t n) { return static_cast<int>(std::uniform_int_distribution<size_t>(0, n - 1)(random_)); }

private:
    QString variable()
    {
        static const char *const forms[] = {"K", "K", "K", "(K)", "k", "Y", "(Y)", "X"};
        return QString::fromLatin1(forms[pick(std::size(forms))]);
    }
    QString number()
    {
        static const char *const forms[] = {"2", "3", "0.5", "1E-05", "1,5", ".5", "1E400", "0", "10", "1E+300"};
        return QString::fromLatin1(forms[pick(std::size(forms))]);
    }
    QString op()
    {
        static const char *const forms[] = {"+", "-", "*", "/", "^", "*-", " - ", "--"};
        return QString::fromLatin1(forms[pick(std::size(forms))]);
    }
    QString name() { return names_[static_cast<size_t>(pick(names_.size()))]; }
    QString oddNeighbour()
    {
        static const char *const forms[] = {"2K",      "K2",       "SINK",    "1EK",       ".K",     "K.5",
                                            "1E-K",    "PUSH(K)",  "DIFF(K)", "POPALL()",  "INTG(K)", "PI(K)",
                                            "TRAP(K)", "PUSHK)",   "K(2)",    "[K]",       "{K}",    "K E",
                                            "E^K",     "EK",       "DAY(K)",  "YEAR(K)",   "K\t+K",  "SQR(K"};
        return QString::fromLatin1(forms[pick(std::size(forms))]);
    }

    std::mt19937_64 random_;
    std::vector<QString> names_;
};

TEST(SubstitutedRequest, NumbersAreWhatTheirTextsRead)
{
    ValueGenerator values(1);
    Tobrane::Evaluator reference;
    int fastAnswers = 0;
    for (int i = 0; i < 100000; ++i) {
        const double v = values.next();
        const std::optional<double> number = Tobrane::SubstitutedText::NumberOfText(v);
        const std::optional<double> read = sent(reference, u'(' + vb::CStr(v) + u')');
        ASSERT_EQ(number.has_value(), read.has_value()) << std::hexfloat << v;
        if (number) {
            ASSERT_TRUE(sameBits(*number, *read)) << std::hexfloat << v << " gives " << *number << ", text " << *read;
            fastAnswers += 1;
        }
    }
    EXPECT_GT(fastAnswers, 75000);
}

TEST(SubstitutedRequest, SameAsSendingTheTextOnRandomTextsAndValues)
{
    TextGenerator texts(2);
    ValueGenerator values(3);
    Tobrane::Evaluator control;
    Tobrane::Evaluator reference;
    plot::FunctionPipeline pipeline(control);
    int answered = 0;
    int refused = 0;

    std::vector<QString> prepared = {
        // the point evaluation's documented examples
        QStringLiteral("SIN(K)+EP(K)"), QStringLiteral("SIN(K)"), QStringLiteral("K"), QStringLiteral("K+Y"),
        QStringLiteral("SIN(K)*K^2+EP(K)"), QStringLiteral("(K)^3-2*(K)^2+(K)-1"),
        QStringLiteral("SQR(ABS(K))+LN(K^2+1)/LOG(K^2+2)-COS(K)"), QStringLiteral("1/(K-1)"),
        QStringLiteral("(SIN(5*K))*(SINK)"), QStringLiteral("(1-3*COSK)*(COSK)"), QStringLiteral("k*1E-05"),
        // undefined values of either sign meeting in one operation
        QStringLiteral("ATANHY*-CSCH(0)"), QStringLiteral("-CSCH(0)*ATANH(K)"), QStringLiteral("ATANH(K)+-(0/0)"),
        QStringLiteral("-(0/0)-SQR(K)"), QStringLiteral("(-LN(0))/ATANH(K)"),
    };
    for (int i = 0; i < 2000; ++i)
        prepared.push_back(texts.expression());

    for (const QString &text : prepared) {
        // Each text is used by F, F2 and FMis at a run of values, as a plot,
        // a table and the mouse read-out use them.
        pipeline.YText = text;
        pipeline.XText = text;
        pipeline.ReadoutText = QString(text); // the same text in a string of its own
        for (int j = 0; j < 24; ++j) {
            // Sometimes values on the stack from before: a refused request leaves them.
            if (values.pick(6) == 0) {
                control.setFormula(QStringLiteral("Push(7)"));
                reference.setFormula(QStringLiteral("Push(7)"));
            }
            const double k = values.next();
            const double y = values.next();
            std::optional<double> got;
            std::optional<double> expected;
            switch (j % 3) {
            case 0:
                got = pipeline.TryF(k);
                expected = substitutedAndSent(reference, text, k, nullptr);
                break;
            case 1:
                got = pipeline.TryF2(k, y);
                expected = substitutedAndSent(reference, text, k, &y);
                break;
            default: {
                const double value = pipeline.FMis(k);
                got = value;
                expected = substitutedAndSent(reference, text, k, nullptr).value_or(0);
                break;
            }
            }
            ASSERT_EQ(got.has_value(), expected.has_value()) << text.toStdString() << " at " << vb::CStr(k).toStdString();
            if (got) {
                ASSERT_TRUE(sameBits(*got, *expected))
                    << text.toStdString() << " at " << std::hexfloat << k << ", " << y << ": " << *got << " against "
                    << *expected;
                ++answered;
            } else {
                ++refused;
            }
            // The controls are left alike: the same stack, the same Result.
            ASSERT_EQ(control.stackSize(), reference.stackSize()) << text.toStdString();
            std::optional<double> result;
            std::optional<double> referenceResult;
            try {
                result = control.Result();
            } catch (const vb::RuntimeError &) {
            }
            try {
                referenceResult = reference.Result();
            } catch (const vb::RuntimeError &) {
            }
            ASSERT_EQ(result.has_value(), referenceResult.has_value()) << text.toStdString();
            if (result) {
                ASSERT_TRUE(sameBits(*result, *referenceResult)) << text.toStdString();
            }
        }
    }
    // Both ways are well exercised.
    EXPECT_GT(answered, 15000);
    EXPECT_GT(refused, 3000);
}

// The examples of the point evaluation, answered from the compiled form.
TEST(SubstitutedRequest, TheSpecifiedExamples)
{
    Tobrane::Evaluator control;
    plot::FunctionPipeline pipeline(control);
    pipeline.YText = QStringLiteral("SIN(K)+EP(K)");
    EXPECT_EQ(pipeline.F(0.5), std::sin(0.5) + std::exp(0.5)); // SIN((0.5))+EP((0.5))
    pipeline.YText = QStringLiteral("SIN(K)");
    EXPECT_EQ(pipeline.F(-0.034), std::sin(-0.034)); // SIN((-0.034))
    EXPECT_EQ(control.stackSize(), 0);
    // The number bound is the 15-digit text's: 0.1 * 3 is sent as 0.3.
    pipeline.XText = QStringLiteral("K");
    EXPECT_EQ(pipeline.F2(0.1 * 3, 0), 0.3);
    EXPECT_NE(0.1 * 3, 0.3);
    // Minus zero is sent as "0".
    pipeline.YText = QStringLiteral("1/K");
    EXPECT_EQ(pipeline.F(-0.0), kInf);
    // An undefined value's text is no number: the request fails.
    EXPECT_EQ(pipeline.TryF(kNaN), std::nullopt);
    // A number whose 15-digit text overflows fails as the text does.
    EXPECT_EQ(pipeline.TryF(1.7976931348623157e308), std::nullopt);
    EXPECT_TRUE(pipeline.TryF(1.79769313486231e308).has_value());
}

// A negative number nests one level deeper than a positive one ("(-0.5)" is
// a sign inside a bracket): at the nesting limit only the positive one is
// read, whichever way the request goes.
TEST(SubstitutedRequest, NestingLimitCountsTheSign)
{
    Tobrane::Evaluator control;
    Tobrane::Evaluator reference;
    plot::FunctionPipeline pipeline(control);
    for (int depth = 250; depth <= 256; ++depth) {
        pipeline.YText = QString(depth, u'(') + u'K' + QString(depth, u')');
        for (double k : {0.5, -0.5}) {
            const std::optional<double> expected = substitutedAndSent(reference, pipeline.YText, k, nullptr);
            EXPECT_EQ(pipeline.TryF(k), expected) << depth << " at " << k;
        }
    }
    pipeline.YText = QString(254, u'(') + u'K' + QString(254, u')');
    EXPECT_EQ(pipeline.TryF(0.5), 0.5);
    EXPECT_EQ(pipeline.TryF(-0.5), std::nullopt);
}

} // namespace
