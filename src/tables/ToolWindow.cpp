#include "ToolWindow.h"

#include "platform/dialogs.h"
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
    if (!window.isVisible() && window.parentWidget())
        window.move(window.parentWidget()->frameGeometry().center() - window.rect().center());
    window.show();
    window.setWindowState(window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    window.raise();
    window.activateWindow();
    if (focus)
        focus->setFocus();
}

int Message(QWidget &window, const QString &prompt, int buttons, const QString &title)
{
    const int answer = vb::MsgBox(prompt, buttons, title);
    if (window.isVisible()) {
        window.raise();
        window.activateWindow();
    }
    return answer;
}

} // namespace tables
