// The frame's commands that open the numeric tool windows: zeros,
// intersections, point evaluation and the integral window, from the Tools
// menu and the Tools toolbar.

#include "app/frmMain.h"
#include "graph/frmFunc.h"
#include "platform/dialogs.h"
#include "shell/TryStep.h"
#include "tools/frmEvalPoint.h"
#include "tools/frmIntAv.h"
#include "tools/frmNjutn.h"
#include "tools/frmNjutnDve.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolBar>

namespace {

void ShowCartesianOnly()
{
    vb::MsgBox(QStringLiteral("Available for Cartesian functions only."), vb::vbInformation | vb::vbOKOnly);
}

// The point window gets the graph window's function when its own box is empty.
void OpenPointEvaluate(const frmFunc &w)
{
    frmEvalPoint &window = frmEvalPoint::Loaded();
    if (window.Text1->currentText().isEmpty())
        window.Text1->setEditText(w.txtY->currentText());
    window.ShowFromFrame();
}

// The integral window gets the function in both boxes and its other boxes emptied.
void OpenIntegrate(const frmFunc &w)
{
    frmIntAv &window = frmIntAv::Loaded();
    const QString function = w.txtY->currentText();
    window.Text4->setEditText(function);
    window.Text7->setEditText(function);
    frmIntAv::brisi(&window);
    window.ShowFromFrame();
}

} // namespace

void frmMain::WireToolsCommands()
{
    // Tools menu; which items are enabled follows the kind when the menu opens.
    Wire(mnuTools[1], [] {
        if (const frmFunc *w = ActiveForm())
            OpenPointEvaluate(*w);
    });
    Wire(mnuTools[3], [] {
        if (const frmFunc *w = ActiveForm())
            OpenIntegrate(*w);
    });
    Wire(mnuTools[5], [] {
        if (ActiveForm())
            frmNjutn::Loaded().ShowFromFrame();
    });
    Wire(mnuTools[6], [] {
        if (ActiveForm())
            frmNjutnDve::Loaded().ShowFromFrame();
    });

    // Tools toolbar: the buttons do nothing without a graph window; a refusal
    // leaves the status bar as it is.
    Wire(Button(Toolbar4, QStringLiteral("Integral")), [this] {
        const frmFunc *w = ActiveForm();
        if (!w)
            return;
        if (w->functionKind() != frmFunc::Cartesian)
            return ShowCartesianOnly();
        OpenIntegrate(*w);
        Statusbarka();
    });
    Wire(Button(Toolbar4, QStringLiteral("Newton")), [this] {
        const frmFunc *w = ActiveForm();
        if (!w)
            return;
        if (w->functionKind() == frmFunc::Polar)
            return ShowCartesianOnly();
        frmNjutn::Loaded().ShowFromFrame();
        Statusbarka();
    });
    // The drop-down items refuse when no kind can be read (no graph window) as for a polar one.
    const auto dropDownItem = [this](const char *button, const char *key, std::function<void(const frmFunc &)> open) {
        QAction *face = Button(Toolbar4, QString::fromLatin1(button));
        for (QAction *item : face->menu()->actions()) {
            if (item->property("Key").toString() != QLatin1String(key))
                continue;
            Wire(item, [this, open] {
                const frmFunc *w = ActiveForm();
                if (!w || w->functionKind() == frmFunc::Polar)
                    return ShowCartesianOnly();
                open(*w);
                Statusbarka();
            });
        }
        // The drop-down opens from an enabled face only; the face's own command may come later.
        if (!face->property("wired").toBool())
            face->setEnabled(true);
    };
    dropDownItem("Newton", "newt1", [](const frmFunc &) { frmNjutn::Loaded().ShowFromFrame(); });
    dropDownItem("Newton", "newt2", [](const frmFunc &) { frmNjutnDve::Loaded().ShowFromFrame(); });
    dropDownItem("Evaluator", "ev2", [](const frmFunc &w) { OpenPointEvaluate(w); });
}
