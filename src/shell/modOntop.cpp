#include "shell/modOntop.h"

#include "platform/dialogs.h"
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
    QWidget *top = window->window();
    if (top->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const bool wasVisible = top->isVisible();
    const QRect place = top->geometry();
    // Changing the flag re-creates the native window, which hides it.
    top->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible) {
        top->setGeometry(place);
        top->show();
    }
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
