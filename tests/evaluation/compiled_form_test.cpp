// The compiled form computes what the plain definitions compute, to the
// bit: the function table's direct entries, and the powers that are
// multiplied out instead of calling std::pow.

#include "evaluation/MathFunctions.h"
#include "evaluation/TobraneExpression.h"

#include <QString>
#include <gtest/gtest.h>
#include <cstdio>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// Same double, or both NaN (the program shows every NaN alike).
bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Doubles of every magnitude and sign, the special ones first.
std::vector<double> sampleArguments(int count, unsigned seed)
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> xs = {0.0, -0.0, 1, -1, 2, 0.5, inf, -inf, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                              0x1p-400, 0x1p400, 0x1.0000000000001p-250, 1e-8, 1e37, 3, -7.5};
    std::mt19937_64 random(seed);
    for (int i = 0; i < count; ++i) {
        // Mostly moderate exponents, some from the whole range.
        const int exponent = i % 10 == 0 ? static_cast<int>(random() % 2046) - 1022
                                         : static_cast<int>(random() % 120) - 60;
        const std::uint64_t mantissa = random() & 0x000FFFFFFFFFFFFFull;
        const std::uint64_t sign = (random() & 1) << 63;
        xs.push_back(std::bit_cast<double>(sign | (static_cast<std::uint64_t>(exponent + 1023) << 52) | mantissa));
        // Short decimals, as the plots send them.
        xs.push_back(static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) / 1000);
    }
    return xs;
}

TEST(CompiledForm, SquaresAndCubesAreWhatPowGives)
{
    for (double x : sampleArguments(150000, 7)) {
        ASSERT_TRUE(same(Tobrane::Program::power(x, 2), std::pow(x, 2.0))) << std::hexfloat << x;
        ASSERT_TRUE(same(Tobrane::Program::power(x, 3), std::pow(x, 3.0))) << std::hexfloat << x;
    }
}

TEST(CompiledForm, EveryTableEntryIsTheFunctionsValue)
{
    const std::vector<double> xs = sampleArguments(300, 11);
    for (int i = 0; i < mathlib::FnCount; ++i) {
        const auto fn = static_cast<mathlib::Fn>(i);
        if (!mathlib::IsPure(fn))
            continue; // changes from call to call
        for (double x : xs)
            ASSERT_TRUE(same(mathlib::ValueOf(fn)(x), mathlib::Apply(fn, x).value)) << i << " at " << x;
    }
}

// A program evaluated at x gives what the text with x written in gives,
// where every part is computed while compiling.
TEST(CompiledForm, EvaluatedAndFoldedAgree)
{
    const char *texts[] = {
        "X^2", "X^3", "-X^2", "2^X", "X^X", "(X)^3-2*(X)^2+(X)-1", "SIN(X)*X^2+EP(X)", "1/X", "X/0", "0/X",
        "SQR(ABS(X))+LN(X^2+1)/LOG(X^2+2)-COS(X)", "COT(X)+FAC(X)+GAMMA(X)", "2-X", "2/X", "X-2", "X*X*X",
        "(SIN(X)^2+COS(2*X)/3)*EP(-X^2/50)-ATN(X/2)*(X-1)*(X+2)/(X^2+4)", "X^2^3", "(X^2)^3", "X^0.5",
    };
    std::mt19937_64 random(3);
    for (const char *text : texts) {
        Tobrane::Program compiled;
        compiled.compile(QString::fromLatin1(text), true);
        for (double x : sampleArguments(200, static_cast<unsigned>(random()))) {
            if (!std::isfinite(x))
                continue;
            char digits[40];
            std::snprintf(digits, sizeof digits, "%.17g", std::fabs(x));
            const QString value = QString::fromLatin1(std::signbit(x) ? "(-" : "(") + QString::fromLatin1(digits) + u')';
            const QString written = QString::fromLatin1(text).replace(u'X', value);
            Tobrane::Program folded;
            try {
                folded.compile(written, false);
            } catch (...) {
                continue; // a number too large for the text's form
            }
            ASSERT_TRUE(same(compiled.evaluate(x), folded.evaluate())) << text << " at " << digits;
        }
    }
}

} // namespace
