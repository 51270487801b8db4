#pragma once
// The program's windows on the desktop: every window the frame opens besides
// the graph windows (tool windows, tables, calculators, matrix, geometry, the
// notepad and the windows of these) follows one rule, kept here.
//
// - It is owned: a transient window of its owner (the frame, or the window
//   it belongs to), so the desktop keeps it above the owner whatever the user
//   clicks there. It is a window of its own for the keyboard: the owner's
//   window shortcuts never fire while it is active (a tool-type window would
//   let them through).
// - Its first opening places it inside the owner's client area (below the
//   menu bar and the toolbars); later openings keep the place it had, and a
//   place chosen by the window itself is kept too, both moved onto the
//   screen's available area when they lie beyond it.
// - A topmost window stays above the program's other windows while it is
//   shown, never above other programs.
//
// Message boxes and common dialogs belong to the window that asks
// (platform/dialogs.h, AskingWindow).

#include <QRect>
#include <QSize>

class QWidget;

namespace vb {

// Makes window a window owned by owner; called once, when the window is
// made, before it is first shown. Without an owner it is a window of its own
// with the same placement on the screen.
void MakeOwnedWindow(QWidget *window, QWidget *owner);
// Whether window was made an owned window.
bool IsOwnedWindow(const QWidget *window);

// Shows an owned window modeless, in front and active; with restore, a
// minimized or maximized window comes back at its normal size.
void ShowOwnedWindow(QWidget *window, bool restore = false);

// Keeps window above the program's other windows while it is shown (or lets
// it go back among them). Its place and size stay.
void SetTopmost(QWidget *window, bool topmost);
bool IsTopmost(const QWidget *window);

// ---- the placement arithmetic (global coordinates; frames include the
// window's title bar and borders) ----

// The frame of a window of that frame size on its first opening: centred in
// the owner's client area, its top left corner never above or left of that
// area's, and then kept on the screen area.
QRect FirstPlacement(const QSize &frameSize, const QRect &clientArea, const QRect &screenArea);
// A window's frame moved (never resized) so that it lies on the screen area;
// a frame larger than the area keeps its top left corner on it.
QRect KeptOnScreen(const QRect &frame, const QRect &screenArea);

} // namespace vb
