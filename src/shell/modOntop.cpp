#include "shell/modOntop.h"

#include "platform/dialogs.h"
#include "platform/ownedwindow.h"
#include "platform/vb.h"

#include <QWidget>

namespace modOntop {

namespace {

void setTopmost(QWidget *window, bool on)
{
    if (!window) {
        vb::MsgBox(vb::ErrorDescription(vb::errObjectNotSet), vb::vbExclamation, QStringLiteral("Error"));
        return;
    }
    // Above the program's own windows only, never above other programs.
    vb::SetTopmost(window->window(), on);
}

} // namespace

void MakeTopmost(QWidget *window)
{
    setTopmost(window, true);
}

void MakeNotTopmost(QWidget *window)
{
    setTopmost(window, false);
}

} // namespace modOntop
