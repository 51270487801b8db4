/*
 * Gives the tables' tool windows their owner and the active graph from the shell services, or null
 * when none are set. It also shows those windows owned and restored, then focuses them.
 */
#include "ToolWindow.h"

#include "platform/ownedwindow.h"
#include "shell/Workbench.h"

#include <QWidget>

namespace tables {

QWidget *ToolWindowOwner()
{
    return shell::Services() ? shell::Services()->MainWindow() : nullptr;
}

frmFunc *ActiveGraph()
{
    return shell::Services() ? shell::Services()->ActiveGraphWindow() : nullptr;
}

void ShowRestored(QWidget &window, QWidget *focus)
{
    vb::ShowOwnedWindow(&window, true);
    if (focus)
        focus->setFocus();
}

} // namespace tables
