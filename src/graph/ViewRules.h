#pragma once
// Rules of a graph window's view that need no window: what the frame's zoom
// display shows for a grid step, the amounts and offsets of the moves, and
// which answers the zoom and line-width prompts accept.

#include <QString>

namespace ViewRules {

// The frame's zoom display: the Zoom menu item that carries the check mark
// (0 in, 1 out, 2 default, 4 custom) and the texts of the drawing toolbar's
// zoom drop-down items 1, 2, 3 and 5.
struct ZoomDisplay {
    int checkedItem = 2;
    QString item1, item2, item3, item5;
};

// The fixed levels: pixels per unit of Zoom in, Zoom out and Default.
constexpr int kZoomIn = 50;
constexpr int kZoomOut = 15;
constexpr int kZoomDefault = 30;

// The display of a fixed level (50, 15 or 30). With access keys the texts
// carry their "&" marks ("> Zoom&In (50)"), without them they read "> Zoomout (15)".
ZoomDisplay FixedZoomDisplay(int step, bool accessKeys);
// The display of any other step: "> &Custom (12.5)" with access keys, "> Custom (12.5)" without.
ZoomDisplay CustomZoomDisplay(double step, bool accessKeys);

// The custom zoom accepts steps from 5 to 200 pixels per unit.
constexpr double kMinCustomZoom = 5;
constexpr double kMaxCustomZoom = 200;
bool IsCustomZoomStep(double step);

// The amount of a move: the answer times the scale factor, rounded to one decimal (halves to even).
double MoveAmount(double answer, double factor);
// The origin's offset from the middle of a square area of width w, in world
// units rounded to 3 decimals: positive right of the middle (x) and above it (y).
double MoveOffsetX(double originX, double width, double gridStep);
double MoveOffsetY(double originY, double width, double gridStep);

// The graph-line width prompt accepts a number from 1 to 20.
constexpr double kMinLineWidth = 1;
constexpr double kMaxLineWidth = 20;
bool IsLineWidthAnswer(const QString &answer);

} // namespace ViewRules
