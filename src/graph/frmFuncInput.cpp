// The graph window's function input panel (kind, formulas, names to insert,
// Enter to draw, the entry checks of the tangent and integral dialogs, the
// line width) and the drawing area's key and mouse events.

#include "frmFunc.h"

#include "shell/Workbench.h"
#include "shell/TryStep.h"
#include "graph/GraphSettings.h"
#include "graph/ViewRules.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/picturebox.h"
#include "platform/vb.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;

bool HasParameter(const QString &text)
{
    return text.contains(u'K', Qt::CaseInsensitive);
}

} // namespace

// ---- function kind ----------------------------------------------------------------------

void frmFunc::optFunk(int kind)
{
    if (kind < Cartesian || kind > Polar)
        return;
    optFunkcije_Click(kind);
    optFunkcije[kind]->setChecked(true);
}

void frmFunc::optFunkcije_Click(int index)
{
    static const char *yCaptions[] = {"", "Y (X) =", "Y (K) =", "R (K) ="};
    if (index < Cartesian || index > Polar)
        return;
    const bool parametric = index == Parametric;
    TryStep([&] { labY->setText(QString::fromLatin1(yCaptions[index])); });
    TryStep([&] {
        if (!parametric)
            txtX->setEditText(QStringLiteral("K"));
    });
    TryStep([&] {
        txtX->setEnabled(parametric);
        LABx->setEnabled(parametric);
    });
    TryStep([&] { emit kindChanged(index); });
    TryStep([&] { txtY->lineEdit()->end(false); });
}

// ---- the formula fields ------------------------------------------------------------------

void frmFunc::XYklik(int index)
{
    if (index == 0) {
        lblxy->setText(QStringLiteral("Y"));
        if (txtX->currentText().isEmpty())
            txtX->setEditText(QStringLiteral("K"));
    } else if (index == 1) {
        lblxy->setText(QStringLiteral("X"));
    }
}

void frmFunc::txtY_KeyPress(int keyAscii)
{
    if (keyAscii == kEscape) {
        StopCrtanje = true;
    } else if (keyAscii == kEnter) {
        if (optFunkcije[Polar]->isChecked())
            CrtajPolar();
        else
            CrtajFJU();
    }
}

void frmFunc::txtX_KeyPress(int keyAscii)
{
    if (keyAscii == kEnter)
        CrtajFJU();
}

void frmFunc::txtX_Click()
{
    if (shell::Workbench *services = shell::Services())
        services->RefreshStatusBar();
}

// An entry of the formula list was chosen: the window takes its kind (and a
// parametric entry its x formula), then shows, draws and tabulates it.
void frmFunc::txtY_Click()
{
    SelectKindOfChosenEntry(txtY->currentText());
    ShowChosenEntry();
}

void frmFunc::SelectKindOfChosenEntry(const QString &text)
{
    // A text this window has drawn goes with the kind and x formula it was drawn with.
    for (auto it = drawn_.crbegin(); it != drawn_.crend(); ++it) {
        if (it->yText != text)
            continue;
        optFunkcije[it->kind]->setChecked(true);
        TakeXText(it->kind, it->yText, it->xText);
        return;
    }
    if (!HasParameter(text)) {
        optFunkcije[Cartesian]->setChecked(true);
        return;
    }
    // A text drawn as a parametric y formula goes with the x formula drawn
    // with it; any other text with K is polar.
    const int i = cmbR3->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        optFunkcije[Polar]->setChecked(true);
        return;
    }
    const QVariant paired = cmbR3->itemData(i);
    txtX->setEditText(paired.isValid() ? paired.toString() : txtX->itemText(i));
    optFunkcije[Parametric]->setChecked(true);
}

void frmFunc::ShowChosenEntry()
{
    if (shell::Workbench *services = shell::Services())
        services->RefreshStatusBar();
    QPalette palette = lblPointtab->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    lblPointtab->setPalette(palette);
    if (GraphSettings::AutoRedraw()) {
        if (optFunkcije[Polar]->isChecked())
            CrtajPolarAuto();
        else
            CrtajFJUAuto();
    }
    switch (functionKind()) {
    case Parametric: FillValueTableParametric(-9, 9); break;
    case Polar: FillValueTablePolar(); break;
    default: FillValueTableCartesian(Xpoc, Xkraj); break;
    }
}

// ---- function names ---------------------------------------------------------------------

void frmFunc::UbaciFje()
{
    static const char *names[] = {
        "Exp",   "Ln",    "Log",   "Sqr",                                     // 1-4
        "Sin",   "Cos",   "Tan",   "Cot",   "Sec",   "Csc",                   // 5-10
        "Asin",  "Acos",  "Atn",   "Acot",  "Asec",  "Acsc",                  // 11-16
        "HSin",  "HCos",  "HTan",  "HSec",  "HCsc",  "HCot",                  // 17-22
        "HAsin", "HAcos", "HAtan", "HAsec", "HAcsc", "HAcot",                 // 23-28
        "Stef",  "Four",  "Blanc", "Gamma", "Abs",                            // 29-33
    };
    for (const char *name : names)
        C1->addItem(QString::fromLatin1(name));
    C1->setCurrentIndex(-1);
    C1->setEditText(QStringLiteral("Functions"));
}

// A name chosen from the list goes into the active field at the caret.
void frmFunc::C1_Click()
{
    const QString name = C1->currentText();
    TryStep([&] {
        const QString marker = lblxy->text();
        if (marker == QLatin1String("Y") || marker == QLatin1String("X")) {
            QComboBox *field = marker == QLatin1String("Y") ? txtY : txtX;
            field->setFocus();
            field->lineEdit()->insert(name);
            field->setFocus();
        } else {
            Text1->insert(name);
        }
    });
}

// ---- entry checks of the tangent and integral dialogs ------------------------------------------

void frmFunc::mnuDrawTangent()
{
    crtajt();
}

void frmFunc::crtajt()
{
    if (txtY->currentText().isEmpty()) {
        vb::MsgBox(QStringLiteral("Draw function first."), vb::vbInformation | vb::vbOKOnly,
                   QStringLiteral("Tangent/Normal"));
        return;
    }
    const QString x = txtX->currentText();
    if (x != QLatin1String("K") && x != QLatin1String("k")) {
        vb::MsgBox(QStringLiteral("This option is available only for Cartesian (Standard) functions."),
                   vb::vbInformation | vb::vbOKOnly, QStringLiteral("Tangent/Normal"));
        return;
    }
    try {
        const QString marker = lblxy->text();
        QComboBox *field = marker == QLatin1String("Y") ? txtY : marker == QLatin1String("X") ? txtX : nullptr;
        // The spare field cannot take the focus (it is never shown).
        if (!field)
            vb::Raise(vb::errInvalidCall);
        field->setFocus();
        field->lineEdit()->end(false);
        ShowTangentDialog();
    } catch (const vb::RuntimeError &e) {
        vb::MsgBox(QStringLiteral("Error. ") + e.description(), vb::vbOKOnly);
    }
}

void frmFunc::mnuDrawIntegral()
{
    if (txtY->currentText().isEmpty()) {
        vb::MsgBox(QStringLiteral("Enter function first."), vb::vbCritical | vb::vbOKOnly);
        return;
    }
    // Here a lower-case "k" counts as parametric.
    if (txtX->currentText() != QLatin1String("K")) {
        vb::MsgBox(QStringLiteral("Not available for parametric functions."), vb::vbCritical | vb::vbOKOnly);
        return;
    }
    ShowIntegralDialog();
}

// ---- graph line width ---------------------------------------------------------------------

void frmFunc::mnuPlotWidth()
{
    const QString title = QStringLiteral("Graph-Line Width");
    for (;;) {
        const QString answer =
            vb::InputBox(QStringLiteral("Enter value for Graph-Line Width (e.g. 1, 1.6 ...)."), title, QStringLiteral("1"));
        if (answer.isEmpty())
            return;
        if (ViewRules::IsLineWidthAnswer(answer)) {
            // Held as typed (1.6 stays 1.6); it applies from the next plot on.
            LineWidth = vb::ValTyped(answer);
            return;
        }
        vb::MsgBox(QStringLiteral("Invalid input: Line width = ") + answer + QStringLiteral("."),
                   vb::vbCritical | vb::vbOKOnly, title);
    }
}

// ---- value table and label transparency ------------------------------------------------------

void frmFunc::MS1_MouseDown(int button, int, double, double)
{
    // A cleared table (its title row and one empty row) has nothing to copy.
    if (button == vb::vbRightButton && MS1->Rows() != 2)
        PopupValueTableMenu();
}

void frmFunc::Check1_Click()
{
    pDraw->SetFontTransparent(Check1->isChecked());
}

// ---- the drawing area's and the progress label's events ----------------------------------------

void frmFunc::pDraw_KeyPress(int keyAscii)
{
    if (keyAscii == kEscape)
        StopCrtanje = true;
}

void frmFunc::pDraw_MouseDown(int button, int shift, double x, double y)
{
    // The right button shows the read-out of the pressed point at once.
    if (button == vb::vbRightButton)
        pDraw_MouseMove(button, shift, x, y);
}

void frmFunc::pDraw_MouseUp(int, int, double, double)
{
    for (vb::LineControl *line : {Line1, Line2, LineY})
        line->SetVisible(false);
}

void frmFunc::lblPerCent_Click()
{
    StopCrtanje = true;
}

void frmFunc::lblPointtab_MouseMove()
{
    // A title too long for the label can be read in full.
    lblPointtab->setToolTip(lblPointtab->text());
}

// ---- dialogs of the tools ---------------------------------------------------------------------

// The tangent and normal dialog of a Cartesian function and the integral
// and average dialog belong to the tools: the frame shows them modal.
void frmFunc::ShowTangentDialog()
{
    emit tangentDialogRequested(Cartesian);
}

void frmFunc::ShowIntegralDialog()
{
    emit integralDialogRequested();
}
