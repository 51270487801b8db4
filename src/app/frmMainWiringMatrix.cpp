// The frame's commands that open the matrix calculator, and the hand-over
// of the command-line file to it.

#include "app/frmMain.h"
#include "matrix/frmMatrice.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

void frmMain::WireMatrixCommands()
{
    // The Tools menu restores the window; the toolbar buttons leave its state.
    Wire(mnuTools[14], [] { frmMatrice::ShowWindow(true); });
    Wire(Button(Toolbar3, QStringLiteral("Matrix")), [] { frmMatrice::ShowWindow(false); });
    // The Calculators drop-down's face runs nothing; it only opens its items.
    Wire(Button(Toolbar4, QStringLiteral("Calc")), [] {});
    for (QAction *item : Button(Toolbar4, QStringLiteral("Calc"))->menu()->actions())
        if (item->property("Key").toString() == QStringLiteral("c4"))
            Wire(item, [] { frmMatrice::ShowWindow(false); });
}

void frmMain::OpenCommandLineMatrix()
{
    // Once the frame is on screen, so the calculator comes up in front of it.
    if (!commandLine_.isEmpty())
        QTimer::singleShot(0, this, [file = commandLine_] { frmMatrice::otvoricomm(file); });
}
