/*
 * Works out, without a window, what the zoom menu and drop-down show for a grid step, the rounded
 * amounts and offsets of view moves, and whether prompt answers are in range. CustomZoomDisplay
 * starts from the default level's display and then overrides it, so both functions rely on the
 * same unmarked item texts.
 */
#include "ViewRules.h"

#include "platform/vb.h"

#include <cmath>

namespace ViewRules {

ZoomDisplay FixedZoomDisplay(int step, bool accessKeys)
{
    ZoomDisplay d;
    d.item1 = accessKeys ? QStringLiteral("Zoom&In") : QStringLiteral("Zoomin");
    d.item2 = accessKeys ? QStringLiteral("Zoom&Out") : QStringLiteral("Zoomout");
    d.item3 = accessKeys ? QStringLiteral("&Default") : QStringLiteral("Default");
    d.item5 = accessKeys ? QStringLiteral("&Custom...") : QStringLiteral("Custom...");
    const QString level = QStringLiteral(" (%1)").arg(step);
    // Any step other than 50 or 15 falls to the Default item, 30 included; only the chosen item
    // gets the "> " marker and its level, e.g. step 15 gives "> Zoomout (15)".
    switch (step) {
    case kZoomIn:
        d.checkedItem = 0;
        d.item1 = QStringLiteral("> ") + d.item1 + level;
        break;
    case kZoomOut:
        d.checkedItem = 1;
        d.item2 = QStringLiteral("> ") + d.item2 + level;
        break;
    default:
        d.checkedItem = 2;
        d.item3 = QStringLiteral("> ") + d.item3 + level;
        break;
    }
    return d;
}

ZoomDisplay CustomZoomDisplay(double step, bool accessKeys)
{
    // Starting from the default display leaves items 1 and 2 unmarked; item 3 is reset next to
    // drop its "> Default (30)" marker.
    ZoomDisplay d = FixedZoomDisplay(kZoomDefault, accessKeys);
    d.checkedItem = 4;
    d.item3 = accessKeys ? QStringLiteral("&Default") : QStringLiteral("Default");
    d.item5 = (accessKeys ? QStringLiteral("> &Custom (") : QStringLiteral("> Custom (")) + vb::CStr(step) + u')';
    return d;
}

bool IsCustomZoomStep(double step)
{
    return step >= kMinCustomZoom && step <= kMaxCustomZoom;
}

double MoveAmount(double answer, double factor)
{
    return vb::Round(answer * factor, 1);
}

double MoveOffsetX(double originX, double width, double gridStep)
{
    // The origin's pixel offset from the middle, in units: origin 300 in width 500 at step 25
    // gives 2.
    return vb::Round((originX - width / 2) / gridStep, 3);
}

double MoveOffsetY(double originY, double width, double gridStep)
{
    // Negated because pixel y grows downward: an origin above the middle gives a positive offset.
    return vb::Round(-(originY - width / 2) / gridStep, 3);
}

bool IsLineWidthAnswer(const QString &answer)
{
    // A text that is not numeric is refused before conversion is tried.
    if (!vb::IsNumericTyped(answer))
        return false;
    try {
        // Both limits are inclusive, so 1 and 20 are accepted.
        const double width = vb::ValTyped(answer);
        return width >= kMinLineWidth && width <= kMaxLineWidth;
    } catch (const vb::RuntimeError &) {
        return false; // too large for a number
    }
}

} // namespace ViewRules
