// The frame's commands that open the value tables and the critical-point
// analysis: the Tools menu's "Find Critic&al Points..." and "&Value
// Tables...", and the Tools toolbar's "Analiza" and "Tabela" buttons.

#include "app/frmMain.h"
#include "graph/frmFunc.h"
#include "platform/dialogs.h"
#include "shell/TryStep.h"
#include "tables/frmAnalizaNew.h"
#include "tables/frmTabela.h"

#include <QComboBox>
#include <QLabel>
#include <QToolBar>

namespace {

// Opens the analysis for w's function, or says why not; false when refused.
bool OpenCriticalPoints(const frmFunc &w)
{
    const QString text = w.txtY->currentText();
    if (text.isEmpty())
        return false;
    if (text.toLower().contains(u'k')) {
        vb::MsgBox(QStringLiteral("Replace K with X, draw the function and try again."), vb::vbCritical);
        return false;
    }
    frmAnalizaNew *window = frmAnalizaNew::Instance();
    window->txtformula->setText(QStringLiteral("Y = ") + text);
    window->ShowRestored();
    return true;
}

} // namespace

void frmMain::WireTablesCommands()
{
    Wire(mnuTools[4], [] {
        if (const frmFunc *w = ActiveForm())
            TryStep([&] { OpenCriticalPoints(*w); });
    });
    Wire(mnuTools[9], [] {
        frmTabela *window = frmTabela::Instance();
        if (const frmFunc *w = ActiveForm())
            TryStep([&] { window->txtY->setEditText(w->txtY->currentText()); });
        TryStep([&] { window->ShowRestored(); });
    });
    Wire(Button(Toolbar4, QStringLiteral("Analiza")), [this] {
        const frmFunc *w = ActiveForm();
        if (!w)
            return;
        if (w->functionKind() != frmFunc::Cartesian) {
            vb::MsgBox(QStringLiteral("Available for Cartesian functions only."), vb::vbInformation);
            return;
        }
        if (OpenCriticalPoints(*w))
            Statusbarka();
    });
    Wire(Button(Toolbar4, QStringLiteral("Tabela")), [this] {
        if (!ActiveForm())
            return;
        TryStep([] { frmTabela::Instance()->ShowRestored(); });
        Statusbarka();
    });
}
