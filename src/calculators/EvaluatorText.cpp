/*
 * Turns evaluator values into the texts its window shows. SubstituteValue prepares an expression
 * for evaluation. Shown and ResultText format a result under the accuracy text, and both read that
 * text through Accuracy. HoldsNoNumber marks the labels that cannot be rounded again. modConvert
 * writes a value in decimal, binary, hexadecimal or octal, and each case of Convert returns a
 * Conversion whose kind tells the window what to do.
 */
#include "calculators/EvaluatorText.h"

#include "platform/vb.h"

#include <cmath>
#include <cstdint>

namespace EvaluatorText {

QString SubstituteValue(const QString &expression, const QString &value)
{
    QString t = QString(expression).remove(u' ');
    // "exp" and "fix" are masked as "ep" and "stl" before k and x are touched, so their own x
    // survives; the last two lines restore them. With value "2", "exp(k)" becomes "ep(k)", then
    // "ep(x)", then "ep((2))", then "exp((2))".
    t = t.toLower().replace(QStringLiteral("exp"), QStringLiteral("ep"));
    t = t.toLower().replace(QStringLiteral("fix"), QStringLiteral("stl"));
    // The k to x step must come after the masking and before the x replacement, so that a k is
    // substituted like an x.
    t = t.toLower().replace(u'k', u'x');
    t = t.toLower().replace(QStringLiteral("x"), u'(' + value + u')');
    t = t.toLower().replace(QStringLiteral("ep"), QStringLiteral("exp"));
    t = t.toLower().replace(QStringLiteral("stl"), QStringLiteral("fix"));
    return t;
}

QString LogEntry(const QString &expression, const QString &shown)
{
    return QStringLiteral("\r\n") + expression + QStringLiteral(" = ") + shown + QStringLiteral("\r\n");
}

std::optional<int> Accuracy(const QString &accuracyText)
{
    try {
        // Val reads only the leading number ("3abc" gives 3), and CLng makes it whole. CLng raises
        // for a value outside 32 bits, and that becomes nothing. A negative count also gives
        // nothing, so the caller shows the value unrounded.
        const int digits = vb::CLng(vb::Val(accuracyText));
        if (digits < 0)
            return std::nullopt;
        return digits;
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
}

QString Shown(double value, const QString &accuracyText)
{
    const QString text = vb::CStr(value);
    // Infinities and NaN keep their CStr text, because there is nothing to round.
    if (!std::isfinite(value))
        return text;
    const std::optional<int> digits = Accuracy(accuracyText);
    if (!digits)
        return text;
    // The rounding works on the number read back from the text already produced, not on the raw
    // double.
    return vb::CStr(vb::Round(vb::Val(text), *digits));
}

QString ResultText(double result, const QString &accuracyText)
{
    // The undefined value's text is checked first and returned unchanged, before any magnitude
    // test.
    if (vb::IsUndefinedText(vb::CStr(result)))
        return vb::CStr(result);
    // Any finite magnitude above this bound is shown as "Error" instead of a number.
    if (std::fabs(result) > 1.23456789012346E+38)
        return QStringLiteral("Error");
    return Shown(result, accuracyText);
}

bool HoldsNoNumber(const QString &label)
{
    return label.isEmpty() || label == QStringLiteral("Error") || vb::IsUndefinedText(label);
}

} // namespace EvaluatorText

namespace modConvert {

namespace {

// Beyond 2^53 not every whole number is a double: no digit string would be right.
constexpr double ExactWholeNumbers = 9007199254740992.0;

// Writes the digits of the magnitude and puts the sign in front, so -5 gives "101" and then
// "-101", and 0 gives "0". The caller keeps the magnitude at or below 2^53, so the cast to 64 bits
// cannot overflow.
QString binaryDigits(double whole)
{
    auto n = static_cast<std::uint64_t>(std::fabs(whole));
    QString digits = n == 0 ? QStringLiteral("0") : QString();
    for (; n > 0; n /= 2)
        digits.prepend(n % 2 ? u'1' : u'0');
    return whole < 0 ? u'-' + digits : digits;
}

} // namespace

QString BinaryBoundMessage()
{
    return QStringLiteral("To convert to binary, the result value must be <= 32767.");
}

Conversion Convert(double value, int index)
{
    switch (index) {
    case 0: return {Conversion::Text, vb::CStr(value)};
    case 1: {
        if (std::isnan(value))
            return {};
        // Values above 32767 are refused, while negatives are accepted down to -2^53. NaN has
        // already returned Nothing, so the label stays.
        if (value > 32767 || value < -ExactWholeNumbers)
            return {Conversion::Refused, {}};
        // With halves to even, 2.5 becomes 2, which is written "10".
        return {Conversion::Text, binaryDigits(std::nearbyint(value))}; // halves to even
    }
    case 2:
    case 3: {
        std::int32_t whole = 0;
        try {
            whole = vb::CLng(value); // halves to even; beyond 32 bits or NaN raises
        } catch (const vb::RuntimeError &) {
            return {};
        }
        // A negative value shows the digits of its two's complement.
        const auto bits = static_cast<std::uint32_t>(whole);
        // The two's complement shows here: -1 becomes 0xFFFFFFFF, written "FFFFFFFF" in base 16 or
        // "37777777777" in base 8. 255 gives "FF".
        return {Conversion::Text, QString::number(bits, index == 2 ? 16 : 8).toUpper()};
    }
    // Any index other than 0 to 3 gives Nothing, and the label is left alone.
    default: return {};
    }
}

} // namespace modConvert
