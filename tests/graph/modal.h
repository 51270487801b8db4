#pragma once
// Acting on a modal dialog that a command opens: the action runs once the
// dialog of that class is the active modal window.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

template <class Dialog>
void WhenModal(std::function<void(Dialog &)> action, int attempts = 200)
{
    QTimer::singleShot(0, [action = std::move(action), attempts] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            action(*dialog);
            return;
        }
        if (attempts > 0)
            WhenModal<Dialog>(action, attempts - 1);
    });
}
