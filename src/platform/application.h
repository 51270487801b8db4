#pragma once
// The program's application object. Besides Qt's own work it keeps one rule
// of the desktop: a box or dialog belongs to the window that asks
// (dialogs.h, AskingWindow), which is the window where the user's key, click
// or shortcut that runs the command arrived. A command that lets events
// through while it runs (a plot, a search) keeps its own window as the asker,
// whatever the user clicks meanwhile.

#include <QApplication>

namespace vb {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace vb
