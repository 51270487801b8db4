// The frame's share of the analysis drawings: the tangent and integral
// drawing dialogs a graph window asks for, shown modal by the frame (the
// dialogs belong to the tools, which the graph window cannot reach), and the
// parametric tangent dialog of the File menu's "Draw &Tangent && Normal..."
// and the Drawing toolbar's "Draw Tangent".

#include "app/frmMain.h"
#include "graph/frmFunc.h"
#include "shell/TryStep.h"
#include "tools/TangentDialog.h"
#include "tools/frmMini.h"

void frmMain::ConnectAnalysisDialogs(frmFunc *window)
{
    connect(window, &frmFunc::integralDialogRequested, this, [] { TryStep([] { frmMini::Instance().ShowModal(); }); });
    connect(window, &frmFunc::tangentDialogRequested, this, [](int kind) {
        if (kind == frmFunc::Parametric)
            return ShowParametricTangent();
        TryStep([] {
            frmunesit &dialog = frmunesit::Instance();
            dialog.ShowModal();
            dialog.Osvezi();
        });
    });
}

void frmMain::ShowParametricTangent()
{
    TryStep([] {
        frmUnTP &dialog = frmUnTP::Instance();
        dialog.Osvezi();
        dialog.ShowModal();
    });
}
