#pragma once
// The result text of the geometry calculator's current tab, as "Copy current
// result" puts it on the clipboard: the boxes' texts joined with their
// names, one line each, every line ending in CR LF.

#include "geometry/GeoCases.h"

namespace geo {

// tab is the tab's caption; mode the selected option of tabs with modes
// (Circle: 0 circle, 1 arc, 2 ring; Frustrum: 0 sphere, 1 cone; Ellipsoid:
// 0 ellipsoid, 1 ellipse). An unknown tab gives "".
QString ResultText(const QString &tab, int mode, const Boxes &boxes);

} // namespace geo
