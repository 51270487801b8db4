#pragma once
// Keeping a window above all others, or letting it go back among them.

class QWidget;

namespace modOntop {

// The window keeps its place and size; only its stacking changes. Without a
// window: a message with the error's description (exclamation, "Error").
void MakeTopmost(QWidget *window);
void MakeNotTopmost(QWidget *window);

} // namespace modOntop
