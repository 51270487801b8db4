/*
 * Pure functions that turn the drawing area's pixel coordinates into graph coordinates and
 * read-out captions, and graph quantities back into pixels for the trace's tangent segment.
 * PointerPosition and TangentSegment are inverse mappings around the same origin and grid step,
 * with y negated because pixel rows grow downward. The caption functions only format values the
 * window has already computed, through vb::CStr. No state is kept between calls.
 */
#include "MouseReadout.h"

#include "platform/vb.h"

#include <cmath>

namespace MouseReadout {

namespace {

// Pi to 14 decimals; every angle built from it is rounded to 5 decimals, so the cut digits never
// show in the read-out.
constexpr double kPi = 3.14159265358979;
// Magnitude limit applied after rounding: a rounded 1000 is still shown, 1000.00001 is not.
constexpr double kMaxShownValue = 1000;

} // namespace

Point PointerPosition(double px, double py, double originX, double originY, double gridStep)
{
    // Pixel offset from the origin over pixels per unit: at originX 200 and step 30, px 245 gives
    // 1.5.
    const double xr = (px - originX) / gridStep;
    // Negated because pixel y grows downward: py 185 with originY 200 and step 30 gives +0.5.
    const double yr = -(py - originY) / gridStep;
    return {vb::Round(xr, 1), vb::Round(yr, 1), vb::Round(xr, 5), vb::Round(yr, 5)};
}

QString PositionCaption(const Point &p)
{
    return QStringLiteral("   x = ") + vb::CStr(p.x1) + QStringLiteral(", y = ") + vb::CStr(p.y1);
}

QString ErrorCaption(double x1)
{
    return QStringLiteral("   ") + QStringLiteral(" (x1 , y1) = (") + vb::CStr(x1) + QStringLiteral(" , Error )");
}

QString CartesianCaption(const Point &p, double y)
{
    return QStringLiteral("   ") + QStringLiteral(" x = ") + vb::CStr(p.x1) + QStringLiteral(" [") + vb::CStr(p.x5) +
           QStringLiteral("], ") + QStringLiteral("y (x) = ") + vb::CStr(y);
}

QString ParametricCaption(const Point &p, double xk, double yk)
{
    return QStringLiteral("   ") + QStringLiteral(" k = ") + vb::CStr(p.x1) + QStringLiteral(" [") + vb::CStr(p.x5) +
           QStringLiteral("]; ") + QStringLiteral(" x (k) = ") + vb::CStr(xk) + QStringLiteral("; y (k) = ") +
           vb::CStr(yk);
}

QString PolarCaption(const Point &p, double r, double angle)
{
    return QStringLiteral("   ") + QStringLiteral(" x = ") + vb::CStr(p.x1) + QStringLiteral(" [") + vb::CStr(p.x5) +
           QStringLiteral("]; ") + QStringLiteral("y = ") + vb::CStr(p.y1) + QStringLiteral(" [") + vb::CStr(p.y5) +
           QStringLiteral("];") + QStringLiteral(" r = ") + vb::CStr(r) + QStringLiteral("; ø = ") + vb::CStr(angle) +
           QStringLiteral(" (") + vb::CStr(vb::Round(angle / kPi, 3)) + QStringLiteral("*Pi)");
}

double PolarAngle(double x, double y)
{
    if (y == 0)
        return x < 0 ? vb::Round(kPi, 5) : 0;
    if (x > 0)
        return vb::Round(std::atan(y / x), 5);
    if (x < 0)
        return vb::Round(kPi - std::atan(y / std::fabs(x)), 5);
    // Reached only with x == 0 and y nonzero, that is on the y axis.
    return vb::Round(y > 0 ? kPi / 2 : 3 * kPi / 2, 5);
}

std::optional<double> ShownValue(double y)
{
    // NaN and infinities are dropped before rounding, so the bound check only sees finite values.
    if (!std::isfinite(y))
        return std::nullopt;
    const double shown = vb::Round(y, 5);
    if (std::fabs(shown) > kMaxShownValue)
        return std::nullopt;
    return shown;
}

double Slope(double xa, double ya, double xb, double yb)
{
    return (yb - ya) / (xb - xa);
}

double SampleArgument(double x)
{
    // floor rather than truncation: 0.0019 becomes 0.001, while -0.0015 becomes -0.002.
    return std::floor(1000 * x) / 1000;
}

Segment TangentSegment(double cx, double cy, double m, double gridStep, double originX, double originY)
{
    // The slope's angle gives a unit direction (c, s); stepping 4 units each way makes the segment
    // 8 units long however steep it is.
    const double t = std::atan(m);
    const double c = std::cos(t), s = std::sin(t);
    // Each end is mapped back to pixels as the inverse of PointerPosition: times the step plus the
    // origin, with y negated.
    return {(cx - 4 * c) * gridStep + originX, -(cy - 4 * s) * gridStep + originY, (cx + 4 * c) * gridStep + originX,
            -(cy + 4 * s) * gridStep + originY};
}

} // namespace MouseReadout
