#pragma once
// What the tables' tool windows share: their owner, the frame (when there is
// one), and their showing: modeless, at normal size, in front, centred over
// the frame the first time.

class QWidget;
class frmFunc;

namespace tables {

QWidget *ToolWindowOwner();
// The active graph window; null when there is none.
frmFunc *ActiveGraph();
void ShowRestored(QWidget &window, QWidget *focus);

} // namespace tables
