#pragma once
// What the tables' tool windows share: their owner, the frame (when there is
// one), and their showing: modeless, at normal size, in front, centred over
// the frame the first time.

#include <QString>

class QWidget;
class frmFunc;

namespace tables {

QWidget *ToolWindowOwner();
// The active graph window; null when there is none.
frmFunc *ActiveGraph();
void ShowRestored(QWidget &window, QWidget *focus);
// A message box of the window (vb::MsgBox); the window is in front again afterwards.
int Message(QWidget &window, const QString &prompt, int buttons, const QString &title = {});

} // namespace tables
