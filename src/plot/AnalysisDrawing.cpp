/*
 * Turns plain numbers into the analysis drawings' geometry and texts: the pixel span an integral
 * or average hatches, the Y text of a tangent or normal line, and whether a sample is a
 * critical-point candidate. The functions share no state. std::isfinite decides definedness, so
 * NaN or an infinity marks a line as not defined instead of producing a number.
 */
#include "AnalysisDrawing.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plot {

namespace {

bool Defined(double v)
{
    return std::isfinite(v);
}

} // namespace

bool HatchSpan::Contains(double px) const
{
    // A sample's x is cut to thousandths and summed column by column; a
    // column standing on a limit must not be lost to that noise.
    const double slack = 1e-9 * std::max({1.0, std::fabs(fromPx), std::fabs(toPx)});
    return px >= fromPx - slack && px <= toPx + slack;
}

HatchSpan HatchColumns(double a, double b, double originX, double gridStep)
{
    // For example, a = 2 with originX 50 and gridStep 20 gives column 90.
    return {originX + gridStep * a, originX + gridStep * b};
}

LineThroughPoint TangentLine(double x0, double y0, double m)
{
    LineThroughPoint line;
    if (!Defined(y0) || !Defined(m)) {
        line.defined = false;
        line.slope = m;
        line.yText = vb::CStr(m) + QStringLiteral("*(x-(") + vb::CStr(x0) + QStringLiteral(")) +(") + vb::CStr(y0) +
                     u')';
        return line;
    }
    // With m = 0.004, x0 = 10 and y0 = 3, the slope becomes 0 and b = 3.
    const double slope = vb::Round(m, 2) == 0 ? 0.0 : m;
    const double b = vb::Round(y0 - slope * x0, 6);
    line.slope = slope;
    line.yText = vb::CStr(slope) + (b < 0 ? QStringLiteral("*x-") + vb::CStr(-b) : QStringLiteral("*x + ") + vb::CStr(b));
    return line;
}

LineThroughPoint NormalLine(double x0, double y0, double m)
{
    LineThroughPoint line;
    if (m == 0 || std::fabs(m) < 0.001) {
        line.yText = QStringLiteral("x");
        line.xText = vb::CStr(x0);
        line.slope = std::numeric_limits<double>::infinity();
        line.defined = Defined(y0) && Defined(x0);
        return line;
    }
    const double n = vb::Round(-1 / m, 6);
    line.slope = n;
    if (!Defined(y0) || !Defined(n)) {
        line.defined = false;
        line.yText = vb::CStr(n) + QStringLiteral("*x-(") + vb::CStr(n) + u'*' + vb::CStr(x0) + QStringLiteral("-(") +
                     vb::CStr(y0) + QStringLiteral("))");
        return line;
    }
    // With m = 2, x0 = 1 and y0 = 3, n = -0.5 and c = -3.5, so the line is y = -0.5x + 3.5, which
    // passes through (1, 3).
    const double c = vb::Round(n * x0 - y0, 6);
    line.yText = vb::CStr(n) + (c < 0 ? QStringLiteral("*x + ") + vb::CStr(-c) : QStringLiteral("*x - ") + vb::CStr(c));
    return line;
}

std::optional<CriticalCandidate> CriticalPointCandidate(double x, double slope, double lo, double hi, int decimals)
{
    if (!Defined(x) || !Defined(slope) || !(lo <= x && x <= hi))
        return std::nullopt;
    // A slope of 0.34 rounds to 0.3 and is kept; 0.36 rounds to 0.4 and is refused.
    if (!(std::fabs(vb::Round(slope, 1)) <= 0.3))
        return std::nullopt;
    const double rounded = vb::Round(x, std::clamp(decimals, 0, 15));
    // A rounded 0 sets both flags, so it goes into both lists.
    return CriticalCandidate{vb::CStr(rounded), rounded >= 0, rounded <= 0};
}

} // namespace plot
