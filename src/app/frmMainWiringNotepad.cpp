// The frame's notepad commands: the Tools menu's and the tools toolbar's
// notepad, and the two that hand the active graph window's history to it.

#include "app/frmMain.h"
#include "graph/frmFunc.h"
#include "notepad/frmMaPuskice.h"
#include "platform/ownedwindow.h"
#include "shell/TryStep.h"

#include <QAction>
#include <QToolBar>

void frmMain::WireNotepadCommands()
{
    Wire(mnuFile[10], [this] {
        if (frmFunc *w = ActiveForm())
            TryStep([&] { w->mnusaveHistory(); });
        TryStep([&] { Statusbarka(); });
    });
    Wire(mnuFile3, [this] {
        if (frmFunc *w = ActiveForm())
            TryStep([&] { w->PrintLog2(); });
    });
    // The Tools menu shows the notepad as it is; the toolbar also restores a minimized one.
    Wire(mnuTools[17], [] {
        vb::ShowOwnedWindow(frmMaPuskice::Instance());
    });
    Wire(Button(Toolbar4, QStringLiteral("Scrivel")), [this] {
        if (!ActiveForm())
            return;
        frmMaPuskice::Instance()->ShowNotepad(false);
        TryStep([&] { Statusbarka(); });
    });
}
