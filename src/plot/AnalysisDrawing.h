#pragma once
// The arithmetic and texts of the graph window's analysis drawings, without
// widgets: which pixel columns an integral or average hatches, the text of a
// tangent or normal line from the function's value and slope at a point, and
// whether a sample of the critical-point pass lists its x.

#include <QString>
#include <optional>

namespace plot {

// The pixel columns from the first limit of an integral or average drawing
// to the second: limits in reverse order cover no column, equal ones at
// most the column standing on them.
struct HatchSpan {
    double fromPx = 0; // leftmost and rightmost column, in pixels of the area
    double toPx = 0;
    // True for a column between the limits, both ends included (up to the
    // rounding of the sampled x).
    bool Contains(double px) const;
};
// The columns of the limits a and b for a graph whose origin is at pixel
// column originX, gridStep pixels to a unit.
HatchSpan HatchColumns(double a, double b, double originX, double gridStep);

// A tangent or normal line through (x0, y0) as the graph window draws it.
struct LineThroughPoint {
    QString yText;                 // the line's Y text
    std::optional<QString> xText;  // a vertical line: the X text (x0), with the Y text "x"
    double slope = 0;              // as written into the text (infinite for a vertical line)
    bool defined = true;           // false when the value or the slope is undefined
};

// The tangent with slope m through (x0, y0), y0 and m rounded to 5 decimals
// as the window computes them. A slope that rounds to 0 at 2 decimals is
// written as 0, and the intercept is computed from the slope as written, so
// the line always passes through its point: "m*x + b", or "m*x-|b|" for a
// negative intercept. With y0 or m undefined the text is the point-slope
// form "m*(x-(x0)) +(y0)" and the line is not defined.
LineThroughPoint TangentLine(double x0, double y0, double m);

// The normal at (x0, y0) to a curve of slope m there: vertical ("x" with the
// X text x0) when m is 0 or below 0.001 in magnitude; otherwise with the
// slope n = -1/m rounded to 6 decimals and c = n*x0 - y0 to 6 decimals:
// "n*x + |c|" for a negative c, else "n*x - c". With y0 or n undefined the
// text is "n*x-(n*x0-(y0))" and the line is not defined.
LineThroughPoint NormalLine(double x0, double y0, double m);

// A candidate of the critical-point pass: the x of a sample whose slope
// rounds to 0.3 or less in magnitude at one decimal, within [lo, hi],
// rounded to `decimals` (0 to 15) decimals. Its text goes to the list of
// candidates that are not negative, not positive, or both (for 0).
struct CriticalCandidate {
    QString text;
    bool nonNegative = false;
    bool nonPositive = false;
};
std::optional<CriticalCandidate> CriticalPointCandidate(double x, double slope, double lo, double hi, int decimals);

// What the critical-point pass reads from and writes to the analysis window.
class CriticalPointList {
public:
    virtual ~CriticalPointList() = default;
    // The search range (read at every sample) and the decimals of a listed x.
    virtual double RangeMin() const = 0;
    virtual double RangeMax() const = 0;
    virtual int Decimals() const = 0;
    // A candidate's text appended to the list of x >= 0 or of x <= 0; a text
    // already listed is not kept twice.
    virtual void AddNonNegative(const QString &text) = 0;
    virtual void AddNonPositive(const QString &text) = 0;
    // The progress bar: shown at the start, set to the share of columns done, hidden at the end.
    virtual void ShowProgress(bool visible) = 0;
    virtual void SetProgress(int percent) = 0;
    // The window's stop request, read after every sample.
    virtual bool StopRequested() const = 0;
};

} // namespace plot
