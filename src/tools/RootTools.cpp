/*
 * Turns the texts of a root-finding window into one outcome. Calculate first checks the function
 * texts and the empty boxes, prepares the function and has the component accept it. It then picks
 * guess or range mode by RootInput::guessMode. Guess mode does one Newton run from the guess, or
 * reads one value of the function for point evaluation; range mode runs a stepped search. Every
 * result line ends with CR LF, every refusal is an outcome with only a message, and a stop
 * requested during the work discards whatever was computed.
 */
#include "tools/RootTools.h"

#include "platform/dialogs.h"
#include "platform/vb.h"

#include <cmath>

namespace tools {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

ToolMessage refusal(const QString &prompt, int buttons, const QString &title = {})
{
    return {prompt, buttons, title};
}

// A refusal outcome is a message with no lines, so the window does nothing else, and the results
// box is not scrolled.
ToolOutcome refused(const ToolMessage &message)
{
    ToolOutcome outcome;
    outcome.message = message;
    outcome.scrollToEnd = false;
    return outcome;
}

ToolMessage invalidInput()
{
    return refusal(QStringLiteral("Invalid input."), vb::vbCritical | vb::vbOKOnly);
}

// A typed guess, limit or value: its number, or nothing when the component
// refuses it or it has no finite value.
std::optional<double> typedNumber(ToolRequests &requests, const QString &text)
{
    const std::optional<double> v = requests.TypedValue(text);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

// Formats a range as "[xmin; xmax]", each bound in vb::CStr text, for the not-found lines.
QString rangeText(double xmin, double xmax)
{
    return QStringLiteral("[") + vb::CStr(xmin) + QStringLiteral("; ") + vb::CStr(xmax) + QStringLiteral("]");
}

// The root's text after the component rounds it to the given decimals against the function f, so
// it can differ from the raw digits of r.
QString rootText(ToolRequests &requests, const QString &f, double r, int digits)
{
    return vb::CStr(requests.RoundedRoot(f, r, digits));
}

// Point evaluation reads the function's value at X directly. The other tools run Newton's method
// once from the guess and accept its result only when the component confirms it as a root of f.
ToolOutcome guessMode(ToolRequests &requests, const RootInput &input, const QString &f, int digits)
{
    ToolOutcome outcome;
    const std::optional<double> x = typedNumber(requests, input.guess);
    if (!x)
        return refused(invalidInput());
    if (input.tool == RootTool::PointEvaluate) {
        const std::optional<double> y = requests.ValueAt(f, *x);
        QString yText;
        // A non-finite value keeps its own text, and a finite one beyond 1.23456789012346E+38 in
        // magnitude shows "Error". An absent value leaves just " Y = " before the X part.
        if (y && !std::isfinite(*y))
            yText = vb::CStr(*y); // the undefined value's own text
        else if (y && std::fabs(*y) > 1.23456789012346E+38)
            yText = QStringLiteral("Error");
        else
            yText = QStringLiteral(" Y = ") + (y ? vb::CStr(*y) : QString());
        outcome.lines = yText + QStringLiteral(" ; X = ") + vb::CStr(*x) + kLineEnd;
        return outcome;
    }
    const std::optional<double> r = requests.Njutn(*x, f);
    const bool found = r && requests.IsRoot(f, *r);
    // In guess mode the intersection always reports five decimals and ends with a blank line,
    // whatever Increase accuracy chose; zeros use the chosen digits.
    if (input.tool == RootTool::Intersection) {
        outcome.lines = found ? QStringLiteral("Intersection:  X = ") + rootText(requests, f, *r, 5) + kLineEnd + kLineEnd
                              : QStringLiteral("Intersection not found near the X = ") + vb::CStr(*x) +
                                    QStringLiteral(".") + kLineEnd;
    } else {
        outcome.lines = found ? QStringLiteral("Zero:  X = ") + rootText(requests, f, *r, digits) + kLineEnd
                              : QStringLiteral("Zero not found near the X = ") + vb::CStr(*x) + QStringLiteral(".") +
                                    kLineEnd;
    }
    return outcome;
}

// All three boxes must give finite numbers, and the limits are rounded to one decimal, so 0.26 and
// 3.04 search [0.3; 3].
ToolOutcome rangeMode(ToolRequests &requests, const RootInput &input, QString f, int digits,
                      const SearchHooks &hooks)
{
    ToolOutcome outcome;
    const std::optional<double> low = typedNumber(requests, input.xmin);
    const std::optional<double> high = typedNumber(requests, input.xmax);
    const std::optional<double> c = typedNumber(requests, input.value);
    if (!low || !high || !c)
        return refused(invalidInput());
    const double xmin = vb::Round(*low, 1);
    const double xmax = vb::Round(*high, 1);
    // The value c is moved into the function so its zeros solve f = c: c = 3 appends "-3", c = -2
    // appends "+2", and c = 0 leaves f as it is.
    if (*c > 0)
        f += u'-' + vb::CStr(*c);
    else if (*c < 0)
        f += u'+' + vb::CStr(-*c);
    const double step = input.increaseAccuracy ? 0.2 : 0.5;
    // Only a start count that StartCount gives and that exceeds kMaxStarts is refused. The limit
    // in the message is kMaxStarts times the step, so the accurate step of 0.2 allows a range 2.5
    // times narrower than 0.5 does.
    const std::optional<long long> starts = StartCount(xmin, xmax, step);
    if (starts && *starts > kMaxStarts)
        return refused(refusal(QStringLiteral("Range too wide. Please define a range narrower than ") +
                                   vb::CStr(WidestRange(step)) + QStringLiteral("."),
                               vb::vbInformation | vb::vbOKOnly));

    const SearchResult search = FindZeros(requests, f, xmin, xmax, step, hooks);
    // A stopped search returns no lines and no message.
    if (search.stopped) {
        outcome.stopped = true;
        return outcome;
    }
    if (search.roots.empty()) {
        switch (input.tool) {
        case RootTool::Zeros:
            outcome.lines = QStringLiteral("Zeros not found in range ") + rangeText(xmin, xmax) + kLineEnd;
            break;
        case RootTool::Intersection:
            outcome.lines = QStringLiteral("Intersections not found in range ") + rangeText(xmin, xmax) + kLineEnd;
            break;
        // Only point evaluation shows a message for an empty search; it also appends a NotFound
        // line without scrolling.
        case RootTool::PointEvaluate:
            outcome.message = refusal(QStringLiteral("Values for Y not found in range ") + rangeText(xmin, xmax) +
                                          kLineEnd + QStringLiteral("Please try to redefine range or search value."),
                                      vb::vbOKOnly);
            outcome.lines = QStringLiteral("NotFound in range ") + rangeText(xmin, xmax) + kLineEnd;
            outcome.scrollToEnd = false;
            break;
        }
        return outcome;
    }
    // Each root is rounded against f with c already subtracted, and point-evaluation lines repeat
    // Y as the value of the typed c.
    for (double r : search.roots) {
        const QString x = rootText(requests, f, r, digits);
        switch (input.tool) {
        case RootTool::Zeros: outcome.lines += QStringLiteral("Zero:  X = ") + x + kLineEnd; break;
        case RootTool::Intersection: outcome.lines += QStringLiteral("Intersection: X = ") + x + kLineEnd; break;
        case RootTool::PointEvaluate:
            outcome.lines += QStringLiteral(" X = ") + x + QStringLiteral(" for Y = ") + vb::CStr(*c) + kLineEnd;
            break;
        }
    }
    // Point evaluation keeps the results box where it was, while the other tools scroll to the new
    // end.
    outcome.scrollToEnd = input.tool != RootTool::PointEvaluate;
    return outcome;
}

} // namespace

double WidestRange(double step)
{
    return static_cast<double>(kMaxStarts) * step;
}

// For the intersection the second function is wrapped in parentheses so that all of it is
// subtracted: "x^2" and "x+1" give the preparation of "x^2-(x+1)".
QString PreparedFunction(const RootInput &input)
{
    if (input.tool == RootTool::Intersection)
        return FunctionTextPreparation(input.function + QStringLiteral("-(") + input.function2 + u')');
    return FunctionTextPreparation(input.function);
}

ToolOutcome Calculate(ToolRequests &requests, const RootInput &input, const SearchHooks &hooks)
{
    if (input.tool == RootTool::Intersection) {
        // Two texts that prepare alike are the same function, whatever their case or blanks.
        if (input.function.isEmpty() || input.function2.isEmpty() ||
            FunctionTextPreparation(input.function) == FunctionTextPreparation(input.function2))
            return refused(refusal(QStringLiteral("Please select two different functions."),
                                   vb::vbInformation | vb::vbOKOnly));
    } else if (FunctionTextPreparation(input.function).isEmpty()) {
        return refused(refusal(QStringLiteral("Enter function first."), vb::vbInformation | vb::vbOKOnly));
    }
    const bool pointTool = input.tool == RootTool::PointEvaluate;
    // Empty boxes are checked for the chosen mode only: guess mode ignores empty range boxes, and
    // range mode ignores an empty guess.
    if (input.guessMode && input.guess.isEmpty())
        return refused(pointTool ? refusal(QStringLiteral("Value for X not defined."), vb::vbInformation | vb::vbOKOnly)
                                 : refusal(QStringLiteral("Value for X (Guess) not defined.") + kLineEnd, vb::vbOKOnly));
    if (!input.guessMode && (input.value.isEmpty() || input.xmin.isEmpty() || input.xmax.isEmpty()))
        return refused(refusal(pointTool ? QStringLiteral("Value for Y or range not defined")
                                         : QStringLiteral("Range not defined"),
                               vb::vbInformation | vb::vbOKOnly));

    const QString f = PreparedFunction(input);
    // The component must accept the prepared text before any number is read, so a syntax error is
    // reported ahead of an invalid guess or range.
    if (!requests.Accepts(f))
        return refused(refusal(QStringLiteral("Check syntax!"), vb::vbCritical | vb::vbOKOnly, QStringLiteral("Error")));
    // Lives until Calculate returns, so it spans whichever mode runs.
    const ToolRequests::Paced paced(requests, hooks);
    const int digits = input.increaseAccuracy ? 10 : 5;
    ToolOutcome outcome = input.guessMode ? guessMode(requests, input, f, digits)
                                          : rangeMode(requests, input, f, digits, hooks);
    // A calculation stopped midway has no result to show.
    if (hooks.StopRequested && hooks.StopRequested()) {
        // This is checked after either mode, so even a finished result is dropped when a stop was
        // requested meanwhile.
        ToolOutcome stopped;
        stopped.stopped = true;
        return stopped;
    }
    return outcome;
}

} // namespace tools
