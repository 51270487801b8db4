#include "evaluation/TobraneSubstitution.h"

#include "evaluation/ExactProduct.h"
#include "platform/vb.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Tobrane {

namespace {

// The longest text of a finite double, as in "-1.23456789012346E-308", with
// its brackets.
constexpr qsizetype kLongestValueText = 2 + 22;

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr double kUndecided = std::numeric_limits<double>::quiet_NaN();

// The value's 15-digit text read back, without the text: a = |v| is m * 10^-s
// rounded to a whole m of 15 digits, and m / 10^s (or m * 10^-s) is the
// double nearest that decimal, as reading its digits gives; when a itself is
// the double nearest it, that is a. Exact while m and the power of ten are
// exact doubles (1E-08 <= a < 1E+37); NaN outside, and where a lies too near
// the middle between two such decimals to decide cheaply.
template <bool Fma>
[[gnu::always_inline]] inline double fastNumberOfText(double v)
{
    const double a = std::fabs(v);
    if (!(a >= 1e-8 && a < 1e37))
        return kUndecided;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
    // log10(a) from the exponent and the fraction f of the mantissa, with
    // log2(1 + f) taken as f + 0.043: within 0.013 of the truth.
    const double f = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull) - 1;
    const double estimate = (static_cast<int>(bits >> 52) - 1023 + f + 0.043) * 0.30102999566398120;
    int decimalExponent = static_cast<int>(estimate + 64) - 64; // floor, for estimate > -64
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int s = 14 - decimalExponent;
        if (s > 22 || s < -22)
            return kUndecided;
        // a * 10^s = high + low, exactly when multiplying, to far below a unit when dividing.
        double high, low;
        if (s >= 0) {
            high = a * kPowersOfTen[s];
            low = productError<Fma>(a, kPowersOfTen[s], high);
        } else {
            const double p = kPowersOfTen[-s];
            high = a / p;
            const double back = high * p;
            low = ((a - back) - productError<Fma>(high, p, back)) / p;
        }
        if (high < 1e14 || (high == 1e14 && low < 0)) {
            --decimalExponent;
            continue;
        }
        if (high > 1e15 || (high == 1e15 && low >= 0)) {
            ++decimalExponent;
            continue;
        }
        const double nearest = (high + 0x1p52) - 0x1p52; // high < 2^52: the nearest whole number
        const double fraction = (high - nearest) + low;  // a * 10^s - nearest
        constexpr double kMargin = 1e-6;
        // a is the double nearest the decimal when they are less than half
        // a unit of a apart (the smaller unit below a power of two).
        const double unit = std::bit_cast<double>((bits & 0x7FF0000000000000ull) - (52ull << 52)) *
                            ((bits & 0x000FFFFFFFFFFFFFull) == 0 ? 0.5 : 1.0);
        const double scaledUnit = s >= 0 ? unit * kPowersOfTen[s] : unit / kPowersOfTen[-s];
        if (std::fabs(fraction) < 0.49 * scaledUnit)
            return v;
        double m = nearest;
        if (std::fabs(fraction) > 0.5 - kMargin) {
            if (std::fabs(fraction) < 0.5 + kMargin)
                return kUndecided; // a tie, or nearly
            m += fraction > 0 ? 1 : -1;
        }
        const double value = s >= 0 ? m / kPowersOfTen[s] : m * kPowersOfTen[-s];
        return v < 0 ? -value : value;
    }
    return kUndecided;
}

[[gnu::target("fma")]] double fastNumberOfTextWithFma(double v)
{
    return fastNumberOfText<true>(v);
}

double fastNumberOfTextPlain(double v)
{
    return fastNumberOfText<false>(v);
}

const auto fastNumber = __builtin_cpu_supports("fma") ? &fastNumberOfTextWithFma : &fastNumberOfTextPlain;

} // namespace

std::optional<double> SubstitutedText::NumberOfText(double v)
{
    if (!std::isfinite(v))
        return std::nullopt; // "-1.#IND", "1.#INF": no number
    if (v == 0)
        return 0.0; // "0", also for minus zero
    if (const double fast = fastNumber(v); !std::isnan(fast))
        return fast;
    // The text itself, read as the expression reader reads "(" text ")": a
    // sign, then the number.
    const QString text = vb::CStr(v);
    const bool negative = text.startsWith(u'-');
    const QStringView digits = QStringView(text).sliced(negative ? 1 : 0);
    const vb::ScannedNumber n = Program::readNumber(digits, 0);
    if (!n.hasDigits || n.overflow || n.end != digits.size())
        return std::nullopt;
    return negative ? -n.value : n.value;
}

SubstitutedText::SubstitutedText(const QString &templateText, QStringView letters, const Limits &limits)
    : letterCount_(static_cast<int>(std::min<qsizetype>(letters.size(), MaxLetters)))
{
    // The text written with "(0)" for every letter, and where each stands.
    QString text;
    text.reserve(templateText.size() + 8);
    std::vector<Program::Substitution> substitutions;
    qsizetype longestText = 0; // with the longest number texts written in
    for (QChar c : templateText) {
        const qsizetype letter = letters.first(letterCount_).indexOf(c);
        if (letter < 0) {
            text += c;
            ++longestText;
            continue;
        }
        used_[letter] = true;
        substitutions.push_back({text.size(), text.size() + 3, static_cast<std::uint8_t>(letter)});
        text += QStringLiteral("(0)");
        longestText += kLongestValueText;
    }
    // A text that may be too long for some numbers goes as text.
    if (longestText > limits.expression.maxTextLength)
        return;
    QStringView argument;
    if (Evaluator::commandOf(text, argument) != Evaluator::Command::None)
        return;
    try {
        program_.compile(text, false, limits.expression, substitutions);
        compiled_ = true;
    } catch (const vb::RuntimeError &) {
        // Refused as text: every request goes as text and is refused there.
    }
}

} // namespace Tobrane
