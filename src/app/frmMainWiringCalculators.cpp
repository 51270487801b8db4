// The frame's commands that open the calculators: the complex calculator,
// the evaluator window and the units converter.

#include "app/frmMain.h"
#include "calculators/frmComplex.h"
#include "shell/TryStep.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace {

void showTool(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void frmMain::WireCalculatorsCommands()
{
    const auto showComplex = [] { showTool(frmComplex::Instance()); };
    Wire(mnuTools[12], showComplex);
    Wire(Button(Toolbar3, QStringLiteral("Complex")), [this, showComplex] {
        TryStep(showComplex);
        Statusbarka();
    });
    Wire(ButtonMenu(Toolbar4, QStringLiteral("Calc"), 2), [this, showComplex] {
        TryStep(showComplex);
        Statusbarka();
    });
}
