#pragma once
// The texts and geometry of the graph window's mouse read-out and trace,
// without widgets: where the pointer is in graph coordinates, the captions
// of the read-out strip, the polar angle and the tangent segment.

#include <QString>
#include <optional>

namespace MouseReadout {

// The pointer in graph units: one decimal (x1, y1) and five (x5, y5).
struct Point {
    double x1 = 0, y1 = 0, x5 = 0, y5 = 0;
};

// The graph point under the pixel (px, py) at the window's origin and grid
// step: the true coordinates, whatever zooms and moves came before.
Point PointerPosition(double px, double py, double originX, double originY, double gridStep);

// "   x = 1.5, y = 0.5"
QString PositionCaption(const Point &p);
// "    (x1 , y1) = (1.5 , Error )"
QString ErrorCaption(double x1);
// "    x = 2 [2], y (x) = 4"
QString CartesianCaption(const Point &p, double y);
// "    k = 0 [0];  x (k) = 1; y (k) = 0"
QString ParametricCaption(const Point &p, double xk, double yk);
// "    x = 2 [2]; y = 0 [0]; r = 2; ø = 0 (0*Pi)"
QString PolarCaption(const Point &p, double r, double angle);

// The angle of the point (x, y) from the positive x axis, rounded to 5
// decimals: in (-pi/2, pi/2) right of the y axis, in (pi/2, 3pi/2) left of
// it; pi/2 on the positive and 3pi/2 on the negative y axis; 0 at the
// origin and on the positive x axis, pi on the negative x axis.
double PolarAngle(double x, double y);

// The Cartesian value as the read-out shows it: rounded to 5 decimals;
// nothing when it is undefined or its magnitude exceeds 1000.
std::optional<double> ShownValue(double y);

// The slope between two curve points, over their actual distance.
double Slope(double xa, double ya, double xb, double yb);
// The argument as the trace samples it: cut to 3 decimals toward minus infinity.
double SampleArgument(double x);

// A segment 8 graph units long through (cx, cy) with slope m, in pixels.
struct Segment {
    double x1, y1, x2, y2;
};
Segment TangentSegment(double cx, double cy, double m, double gridStep, double originX, double originY);

} // namespace MouseReadout
