#include "application.h"

#include "dialogs.h"

#include <QWidget>

namespace vb {

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::Drop: return true;
    default: return false;
    }
}

// The window the input belongs to. A shortcut belongs to the active window
// (its window shortcuts matched there); a pop-up menu to the window that
// opened it, which stays active while the menu is open, or to the command
// that opened it and waits for the choice.
QWidget *AskerOf(QObject *receiver, QEvent::Type type, bool askerSet)
{
    if (type == QEvent::Shortcut)
        return QApplication::activeWindow();
    if (!receiver->isWidgetType())
        return nullptr;
    QWidget *window = static_cast<QWidget *>(receiver)->window();
    if (window->windowType() == Qt::Popup)
        return askerSet ? nullptr : QApplication::activeWindow();
    return window;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    if (receiver && event && IsUserInput(event->type())) {
        if (QWidget *asker = AskerOf(receiver, event->type(), AskingWindowIsSet())) {
            const DialogParentScope scope(asker);
            return QApplication::notify(receiver, event);
        }
    }
    return QApplication::notify(receiver, event);
}

} // namespace vb
