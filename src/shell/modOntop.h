#pragma once
// Keeping a window above the program's other windows, or letting it go back
// among them (never above other programs: platform/ownedwindow.h).

class QWidget;

namespace modOntop {

// The window keeps its place and size; only its stacking changes. Without a
// window: a message with the error's description (exclamation, "Error").
void MakeTopmost(QWidget *window);
void MakeNotTopmost(QWidget *window);

} // namespace modOntop
