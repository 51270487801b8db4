/*
 * Computes, without drawing anything, where the graph's grid lines, axis ticks, axes, polar
 * circles, radial lines and axis numbers fall, from a View holding the origin, the area's size and
 * the grid step. Every stepped set comes from LoopStops, which keeps the numbered positions that a
 * loop from the origin towards an edge would reach inside a range. It does this without walking
 * the positions that come before that range. Each axis is handled in two passes, one with a
 * positive step towards the far edge and one with a negative step towards edge 0. The index of
 * each stop gives the number its label shows.
 */
#include "CoordinateGrid.h"

#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace CoordinateGrid {

namespace {

// Beyond this count the loop's positions no longer differ by a step (the
// origin lies absurdly far away); such a loop shows nothing.
constexpr double kMaxIndex = 1e12;

bool AllFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double x) { return std::isfinite(x); });
}

bool PassesStop(double at, double to, double step)
{
    return step > 0 ? at > to : at < to;
}

QString NumberText(long long n)
{
    return vb::PrintForm(static_cast<double>(n));
}

} // namespace

// For example, from 100, to 700, step 20 and a range of -50 to 700 give a = -7.5 and b = 30, so
// indices 0 to 31 are tried. Positions 100 to 700 are kept, and 720 ends the loop because it
// passes to.
std::vector<Stop> LoopStops(double from, double to, double step, double low, double high)
{
    std::vector<Stop> stops;
    // Non-finite inputs, or a step smaller than kMinStepPixels in size, give no stops; a NaN step
    // fails the negated test as well.
    if (!AllFinite({from, to, step, low, high}) || !(std::fabs(step) >= kMinStepPixels))
        return stops;
    // The counts whose positions may lie within [low, high]; one either side
    // more, the exact tests below decide.
    const double a = (low - from) / step;
    const double b = (high - from) / step;
    // Index 0 is the loop's own start, so the range never reaches back before from.
    const double first = std::max(0.0, std::floor(std::min(a, b)) - 1);
    const double last = std::ceil(std::max(a, b)) + 1;
    if (last < first || first > kMaxIndex)
        return stops;
    for (long long i = static_cast<long long>(first); i <= static_cast<long long>(std::min(last, kMaxIndex)); ++i) {
        const double at = from + static_cast<double>(i) * step;
        // As with a For loop's end test, a position equal to to is kept, and the first position
        // beyond it stops the walk.
        if (PassesStop(at, to, step))
            break;
        if (at >= low && at <= high)
            stops.push_back({i, at});
    }
    return stops;
}

std::vector<Stop> VisibleStops(double from, double to, double step, double extent)
{
    // The range reaches kOffAreaMargin past both edges, so lines just outside the area still
    // appear.
    return LoopStops(from, to, step, -kOffAreaMargin, extent + kOffAreaMargin);
}

std::vector<Segment> GridLines(const View &v, double d, double e)
{
    std::vector<Segment> lines;
    // When the origin lies in range, it is a stop of both passes, as index 0 of each.
    for (double step : {d, -d})
        for (const Stop &s : VisibleStops(v.originX, step > 0 ? v.width : 0, step, v.width))
            lines.push_back({s.at, 0, s.at, v.height});
    for (double step : {e, -e})
        for (const Stop &s : VisibleStops(v.originY, step > 0 ? v.height : 0, step, v.height))
            lines.push_back({0, s.at, v.width, s.at});
    return lines;
}

std::vector<Segment> AxisTicks(const View &v, double d, double e)
{
    std::vector<Segment> ticks;
    for (double step : {d, -d})
        for (const Stop &s : VisibleStops(v.originX, step > 0 ? v.width : 0, step, v.width))
            ticks.push_back({s.at, v.originY - 3, s.at, v.originY + 4});
    for (double step : {e, -e})
        for (const Stop &s : VisibleStops(v.originY, step > 0 ? v.height : 0, step, v.height))
            ticks.push_back({v.originX - 3, s.at, v.originX + 4, s.at});
    return ticks;
}

std::vector<Segment> Axes(const View &v)
{
    return {{v.originX, 0, v.originX, v.height}, {0, v.originY, v.width, v.originY}};
}

std::vector<double> PolarRadii(const View &v, double d)
{
    std::vector<double> radii;
    // Radii run from 0 in steps of d up to twice the width.
    for (const Stop &s : LoopStops(0, 2 * v.width, d, 0, 2 * v.width))
        radii.push_back(s.at);
    return radii;
}

std::vector<Segment> PolarRadialLines(const View &v)
{
    // The angles as the program has always drawn them: with 3.14 for pi.
    const double t60 = std::tan(3.14 / 3);
    const double t30 = std::tan(3.14 / 6);
    // When the origin is in the lower half, the lines run down to 2 * originY, as far below the
    // origin as the top is above it. Otherwise they run to the bottom edge.
    const double bottom = v.originY >= v.height / 2 ? 2 * v.originY : v.height;
    const double below = bottom - v.originY;
    // Each line passes through the origin. For t = tan(60 degrees), it meets the bottom below / t
    // left of the origin and the top originY / t right of it.
    const auto rising = [&](double t) { return Segment{v.originX - below / t, bottom, v.originX + v.originY / t, 0}; };
    const auto falling = [&](double t) { return Segment{v.originX - v.originY / t, 0, v.originX + below / t, bottom}; };
    return {rising(t60), rising(t30), falling(t60), falling(t30)};
}

int NumberStride(double gridStep)
{
    // Grid steps of 45 pixels or more label every line, steps of 20 to 44 every second line, and
    // smaller steps every fourth line.
    if (gridStep >= 45)
        return 1;
    if (gridStep >= 20)
        return 2;
    return 4;
}

std::vector<Label> XNumbers(const View &v, double sx)
{
    std::vector<Label> labels;
    const int k = NumberStride(v.gridStep);
    // This is the pixel distance between labels; each label shows its line count, the index times
    // k.
    const double step = k * v.gridStep * vb::Round(sx, 1);
    const double top = v.originY + 3;
    for (const Stop &s : VisibleStops(v.originX, v.width, step, v.width))
        labels.push_back({s.at, top, NumberText(s.index * k)});
    // A stop on the left edge ends the negative pass. Index 0 is skipped because the positive pass
    // already labelled the origin.
    for (const Stop &s : VisibleStops(v.originX, 0, -step, v.width)) {
        // A label on the left edge would be cut; this loop ends there.
        if (s.at == 0)
            break;
        if (s.index != 0)
            labels.push_back({s.at, top, NumberText(-s.index * k)});
    }
    return labels;
}

std::vector<Label> YNumbers(const View &v, double sy)
{
    std::vector<Label> labels;
    const int k = NumberStride(v.gridStep);
    const double step = k * v.gridStep * vb::Round(sy, 1);
    const double left = v.originX + 3;
    // Numbers are negated against the pixel direction, so labels above the origin read positive
    // and labels below it read negative.
    for (double direction : {1.0, -1.0}) {
        for (const Stop &s : VisibleStops(v.originY, direction > 0 ? v.height : 0, direction * step, v.height))
            if (s.index != 0)
                labels.push_back({left, s.at, NumberText(static_cast<long long>(-direction) * s.index * k)});
    }
    return labels;
}

std::vector<Label> PiLabels(const View &v)
{
    std::vector<Label> labels;
    // Below 10 pixels per grid step, only every second multiple of pi is labelled.
    const int j = v.gridStep >= 10 ? 1 : 2;
    const double p = kPi * v.gridStep * j; // pixels between two labelled multiples of pi
    const double top = v.originY + 3;
    for (const Stop &s : VisibleStops(v.originX, v.width, p, v.width)) {
        const long long n = s.index * j;
        if (n == 0)
            labels.push_back({s.at + 3, top, QStringLiteral("0")});
        else if (n == 1)
            labels.push_back({s.at - 3, top, QStringLiteral("pi")});
        else
            labels.push_back({s.at - 6, top, vb::CStr(n) + QStringLiteral("pi")});
    }
    for (const Stop &s : VisibleStops(v.originX, 0, -p, v.width)) {
        if (s.at == 0)
            break;
        const long long n = -s.index * j;
        if (n == -1)
            labels.push_back({s.at - 9, top, QStringLiteral("-pi")});
        else if (n != 0)
            labels.push_back({s.at - 9, top, vb::CStr(n) + QStringLiteral("pi")});
    }
    // Half-pi labels appear only at 50 pixels per grid step or more. Even pi/2 stops fall on the
    // pi labels already placed, so only odd multiples are written.
    if (v.gridStep < 50)
        return labels;
    // The odd multiples of pi/2 between them.
    for (const Stop &s : VisibleStops(v.originX, v.width, p / 2, v.width)) {
        // The index is narrowed to 32 bits for IsOddNumber.
        const auto n = static_cast<std::int32_t>(s.index);
        if (n == 1)
            labels.push_back({s.at - 8, top, QStringLiteral("pi/2")});
        else if (modMSGridRoutines::IsOddNumber(n))
            labels.push_back({s.at - 8, top, vb::CStr(n) + QStringLiteral("pi/2")});
    }
    for (const Stop &s : VisibleStops(v.originX, 0, -p / 2, v.width)) {
        if (s.at == 0)
            break;
        const auto n = static_cast<std::int32_t>(-s.index);
        if (n == -1)
            labels.push_back({s.at - 12, top, QStringLiteral("-pi/2")});
        else if (modMSGridRoutines::IsOddNumber(n))
            labels.push_back({s.at - 12, top, vb::CStr(n) + QStringLiteral("pi/2")});
    }
    return labels;
}

} // namespace CoordinateGrid

namespace modMSGridRoutines {

bool IsOddNumber(std::int32_t n)
{
    // For negative odd n the remainder is -1, hence the comparison with 0 rather than with 1.
    return n % 2 != 0;
}

} // namespace modMSGridRoutines
