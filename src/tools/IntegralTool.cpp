/*
 * Runs the integral, average and derivative commands on a ToolRequests and turns the boxes' texts
 * into the texts the window shows. Each command checks for empty boxes, evaluates its limits or
 * point, makes one request and returns the full-precision and the rounded result. A
 * vb::RuntimeError raised on the way becomes the returned message. DecimalsOf reads the accuracy
 * box for the first rounding and for Rerounded, which with ResultBoxText serves a later change of
 * accuracy.
 */
#include "tools/IntegralTool.h"

#include "platform/dialogs.h"
#include "platform/vb.h"

#include <cmath>

namespace tools {

namespace {

// Shared by ResultBoxText as the largest magnitude a result box shows.
constexpr double kResultLimit = 1E+37;

// The message of an error that ends a command: its description, OK only, no icon.
ToolMessage errorMessage(const vb::RuntimeError &e)
{
    return {e.description(), vb::vbOKOnly, QString()};
}

ToolMessage infoMessage(const QString &prompt)
{
    return {prompt, vb::vbInformation | vb::vbOKOnly, QString()};
}

// A limit or point as typed; raises when the component refuses it, nothing
// when its value is undefined.
std::optional<double> typedLimit(ToolRequests &requests, const QString &text)
{
    // A refusal raises out of here into the command's catch, which turns it into the error
    // message.
    const double v = requests.TypedValueOrRaise(text);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

QString roundedText(double value, const QString &decimals)
{
    return vb::CStr(vb::Round(value, DecimalsOf(decimals)));
}

} // namespace

int DecimalsOf(const QString &text)
{
    // A negative count raises, for example "-1"; "2.6" asks for 3 decimals.
    const long d = vb::CLng(vb::ValTyped(text));
    if (d < 0)
        vb::Raise(vb::errInvalidCall);
    return static_cast<int>(d);
}

ToolResult ComputeIntegral(ToolRequests &requests, const IntegralInput &input)
{
    ToolResult result;
    if (input.max.isEmpty() || input.min.isEmpty() || input.function.isEmpty()) {
        result.message = infoMessage(QStringLiteral("Please, Enter function and define range."));
        return result;
    }
    const bool average = input.kind == IntegralKind::Average;
    try {
        QString f = FunctionTextPreparation(input.function);
        const std::optional<double> a = typedLimit(requests, input.min);
        const std::optional<double> b = typedLimit(requests, input.max);
        // An undefined limit is refused before any request for the integral is made.
        if (!a || !b) {
            result.message = ToolMessage{QStringLiteral("Invalid input."), vb::vbCritical | vb::vbOKOnly, QString()};
            return result;
        }
        double n = 0;
        try {
            // An unreadable text counts as 0 and so takes the fallback below.
            n = vb::ValTyped(input.segments);
        } catch (const vb::RuntimeError &) {
            n = 0;
        }
        // Also true for NaN. The fallback, 200 for an average and 256 for an integral, is returned
        // in segmentsText so the box can show the count used.
        if (!(n > 0)) {
            const QString fallback = average ? QStringLiteral("200") : QStringLiteral("256");
            result.segmentsText = fallback;
            n = vb::Val(fallback);
        }
        // The limits travel as their texts and are read back from them.
        const double aRead = vb::Val(vb::CStr(*a));
        const double bRead = vb::Val(vb::CStr(*b));
        if (average) {
            if (bRead - aRead == 0)
                vb::Raise(vb::errDivisionByZero);
            // Dividing by b - a makes the integral the average: for a = 0 and b = 4, k = 0.25 and
            // f becomes "(0.25)*(f)".
            const double k = 1 / (bRead - aRead);
            f = QStringLiteral("(") + vb::CStr(k) + QStringLiteral(")*(") + f + u')';
        }
        const double value = requests.Integral(f, n, aRead, bRead,
                                               input.simpson ? ToolRequests::Rule::Simpson : ToolRequests::Rule::Trapezoid);
        result.fullText = vb::CStr(value);
        result.shownText = roundedText(value, input.decimals);
        // Reached only after a result, so a raised error skips it.
        requests.PopAll();
        result.computed = true;
    } catch (const vb::RuntimeError &e) {
        result.message = errorMessage(e);
    }
    return result;
}

ToolResult ComputeDerivative(ToolRequests &requests, const DerivativeInput &input)
{
    ToolResult result;
    if (input.function.isEmpty() || input.point.isEmpty()) {
        result.message = infoMessage(QStringLiteral("Please, enter function and point value."));
        return result;
    }
    try {
        const QString f = FunctionTextPreparation(input.function);
        const std::optional<double> x0 = typedLimit(requests, input.point);
        if (!x0) {
            result.message = ToolMessage{QStringLiteral("Invalid input."), vb::vbCritical | vb::vbOKOnly, QString()};
            return result;
        }
        const double slope = requests.Derivative(f, *x0);
        result.fullText = vb::CStr(slope);
        result.shownText = roundedText(slope, input.decimals);
        requests.PopAll();
        result.computed = true;
    } catch (const vb::RuntimeError &e) {
        result.message = errorMessage(e);
    }
    return result;
}

std::optional<QString> Rerounded(const QString &shown, const QString &fullText, const QString &decimals)
{
    try {
        // "Error" and other non-numeric shown texts read as 0 here, so the box stays as it is.
        if (vb::Val(shown) == 0 || fullText.isEmpty() || vb::IsUndefinedText(fullText))
            return std::nullopt;
        // Passed through ResultBoxText, so a magnitude above 1E+37 shows "Error" again.
        return ResultBoxText(vb::CStr(vb::Round(vb::Val(fullText), DecimalsOf(decimals))));
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
}

QString ResultBoxText(const QString &text)
{
    try {
        if (std::fabs(vb::Val(text)) > kResultLimit)
            return QStringLiteral("Error");
    } catch (const vb::RuntimeError &) {
        return QStringLiteral("Error"); // beyond any double
    }
    return text;
}

bool TooManySegments(const QString &text)
{
    try {
        // An unreadable count is treated as too many.
        return vb::ValTyped(text) > 2000;
    } catch (const vb::RuntimeError &) {
        return true;
    }
}

} // namespace tools
