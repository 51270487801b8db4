#pragma once
// What the tables' tool windows share: their owner, the frame (when there is
// one), and their showing: modeless, at normal size, in front (placed by the
// rule for owned windows, platform/ownedwindow.h).

class QWidget;
class frmFunc;

namespace tables {

QWidget *ToolWindowOwner();
// The active graph window; null when there is none.
frmFunc *ActiveGraph();
void ShowRestored(QWidget &window, QWidget *focus);

} // namespace tables
