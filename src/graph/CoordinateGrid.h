#pragma once
// Where the coordinate system of a graph window goes: grid lines, ticks,
// polar paper, tick numbers and the pi scale, worked out in pixels of the
// drawing area without drawing anything.
//
// A world point (u, v) lies at the pixel (originX + u * gridStep,
// originY - v * gridStep); y grows downward. Every loop starts at the origin,
// so the grid and the numbers stay aligned with it wherever it lies.

#include <QString>
#include <cstdint>
#include <vector>

namespace CoordinateGrid {

// The view a coordinate system is drawn for.
struct View {
    double gridStep = 30; // pixels per world unit
    double originX = 0;   // pixel position of the world origin
    double originY = 0;
    double width = 0;     // the drawing area's size in pixels
    double height = 0;
};

// pi as the program writes it out.
constexpr double kPi = 3.14159265358979;

// Loops refuse a step below this many pixels (or one that is not a finite
// number): such a grid would be a solid smear, and a step near 0 would never end.
constexpr double kMinStepPixels = 2;

// Positions farther than this outside the drawing area are skipped: nothing
// drawn there (a line, or a label a few pixels beside its position) shows.
constexpr double kOffAreaMargin = 100;

// One visit of a loop: its count (0 for the start) and its position.
struct Stop {
    long long index;
    double at;
};

// The loop from `from` towards `to` in steps of `step`: from, from + step,
// from + 2 step, ... while the position has not passed `to` (`to` itself
// included when reached). Only the visits within [low, high] are returned,
// in loop order, so a far-away origin costs nothing. Empty when the step is
// refused (kMinStepPixels) or a bound is not finite.
std::vector<Stop> LoopStops(double from, double to, double step, double low, double high);

// The same loop, keeping only the visits near the drawing area of that extent.
std::vector<Stop> VisibleStops(double from, double to, double step, double extent);

// A straight line between two pixel positions.
struct Segment {
    double x1, y1, x2, y2;
};

// The grid lines, or the ticks on the axes, at every d pixels across and
// every e pixels down: first the vertical ones (rightwards from the origin,
// then leftwards), then the horizontal ones (downwards, then upwards). The
// lines through the origin come once from each loop of a direction.
std::vector<Segment> GridLines(const View &v, double d, double e);
std::vector<Segment> AxisTicks(const View &v, double d, double e);
// The two axes: the y axis first, then the x axis.
std::vector<Segment> Axes(const View &v);
// The radii of the polar paper's circles: from 0 towards twice the width in steps of d.
std::vector<double> PolarRadii(const View &v, double d);
// The polar paper's four radial lines, at 60, 30, 120 and 150 degrees, each
// crossing the whole height of the area.
std::vector<Segment> PolarRadialLines(const View &v);

// A text with the top-left corner of its first character cell.
struct Label {
    double x, y;
    QString text;
};

// Every how many units a number is written: 1 from a grid step of 45 up, 2
// from 20, else 4.
int NumberStride(double gridStep);

// The numbers along the x axis for a scale of sx world units a step (rounded
// to one decimal), "0" below the origin included, in the print form of
// numbers (" 3 ", "-2 ").
std::vector<Label> XNumbers(const View &v, double sx);
// The numbers along the y axis ("0" is not written there).
std::vector<Label> YNumbers(const View &v, double sy);
// The pi scale along the x axis: the multiples of pi ("0", "pi", "2pi",
// "-pi", ...), and from a grid step of 50 up the odd multiples of pi/2.
std::vector<Label> PiLabels(const View &v);

} // namespace CoordinateGrid

namespace modMSGridRoutines {
// True when n is odd (n / 2 has a fractional part).
bool IsOddNumber(std::int32_t n);
} // namespace modMSGridRoutines
