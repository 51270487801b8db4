/*
 * Builds the two tangent/normal dialogs on a common base. The base lays out the Tangent/Normal
 * choice, the point box and OK/Cancel, owns one evaluator instance and turns the typed point into
 * a number. Each subclass supplies its caption refresh (Osvezi) and its OK handler. That handler
 * reads the active graph window, checks the point through TypedPoint, hides the dialog, then
 * writes the window's request fields and asks the window to draw.
 */
#include "tools/TangentDialog.h"

#include "evaluation/TobraneEvaluator.h"
#include "graph/frmFunc.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "shell/TryStep.h"
#include "shell/Workbench.h"
#include "tools/AnalysisDialogs.h"
#include "tools/ToolWindowSupport.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Each dialog owns its own evaluator, created with the dialog and used only by TypedPoint.
TangentDialog::TangentDialog(const Design &design, QWidget *parent)
    : QDialog(parent), Evaluator1(std::make_unique<Tobrane::Evaluator>())
{
    setObjectName(QString::fromLatin1(design.objectName));
    setWindowTitle(QString::fromLatin1(design.caption));
    setModal(true);
    BuildControls(design);
}

TangentDialog::~TangentDialog() = default;

void TangentDialog::BuildControls(const Design &design)
{
    auto *grid = new QGridLayout(this);
    Label2 = new QLabel(QStringLiteral("Draw:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        chkTangent[i] = new QRadioButton(i == 0 ? QStringLiteral("Tangent") : QStringLiteral("Normal"), this);
        chkTangent[i]->setObjectName(QStringLiteral("chkTangent(%1)").arg(i));
        group->addButton(chkTangent[i], i);
    }
    // Tangent starts checked, and the exclusive button group then keeps exactly one of the two
    // checked.
    chkTangent[0]->setChecked(true);
    Label1 = new QLabel(QString::fromLatin1(design.pointLabel), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(QString::fromLatin1(design.pointText), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMinimumWidth(260);
    Label1->setBuddy(Text1);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Enter in the point box runs OK (and only there: the buttons are no default).
    for (QPushButton *button : {Command1, Command2}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(chkTangent[0], 1, 0);
    grid->addWidget(chkTangent[1], 2, 0);
    grid->addWidget(Label1, 3, 0, 1, 2);
    grid->addWidget(Text1, 4, 0, 1, 2);
    // OK spans the first two rows at the right, and Cancel sits beside the Normal row.
    grid->addWidget(Command1, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(Command2, 2, 1, Qt::AlignRight | Qt::AlignTop);

    // Enter in the point box and a click on OK take the same path through TryStep, while Cancel
    // calls its handler directly.
    connect(Text1, &QLineEdit::returnPressed, this, [this] { TryStep([&] { Command1_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { TryStep([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// Null when there are no workbench services or no active graph window; the OK handlers then return
// without doing anything.
frmFunc *TangentDialog::ActiveWindow()
{
    shell::Workbench *services = shell::Services();
    return services ? services->ActiveGraphWindow() : nullptr;
}

// The caption is refreshed before exec so it names the function of the window active at opening,
// and the point text is selected so a new entry replaces the last one.
void TangentDialog::ShowModal()
{
    TryStep([&] { Osvezi(); });
    Text1->setFocus();
    Text1->selectAll();
    exec();
}

// Only hides, so the dialog, its point text and its option survive for the next opening.
void TangentDialog::Command2_Click()
{
    hide();
}

// A failed point keeps the dialog open with the point box focused and selected. A refused text
// shows the component's reason after "Error. ", and any other failure shows "Invalid input.".
std::optional<double> TangentDialog::TypedPoint()
{
    const tools::TypedValue point = tools::EvaluateTyped(*Evaluator1, Text1->text());
    if (point.value)
        return point.value;
    if (point.refused)
        vb::MsgBox(QStringLiteral("Error. ") + point.refusal, vb::vbOKOnly);
    else
        vb::MsgBox(QStringLiteral("Invalid input."), vb::vbCritical | vb::vbOKOnly);
    Text1->setFocus();
    Text1->selectAll();
    return std::nullopt;
}

// ---- the Cartesian dialog ---------------------------------------------------------------------

frmunesit::frmunesit(QWidget *parent)
    : TangentDialog({"frmunesit", "Tangent/Normal to Cartesian Function", "Through the point X:", "0"}, parent)
{
}

frmunesit &frmunesit::Instance()
{
    return toolsupport::SingleInstance(instance_);
}

void frmunesit::Osvezi()
{
    if (const frmFunc *w = ActiveWindow())
        setWindowTitle(QStringLiteral("Y = ") + w->txtY->currentText());
}

void frmunesit::Command1_Click()
{
    // An empty box is rejected before the active window is looked up, so this message needs no
    // graph window.
    if (Text1->text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Enter point value."), vb::vbInformation | vb::vbOKOnly);
        return;
    }
    const QPointer<frmFunc> w = ActiveWindow();
    if (!w)
        return;
    const std::optional<double> x0 = TypedPoint();
    if (!x0)
        return;
    // The dialog hides only once the point has a value. The typed text is then replaced by its
    // value's text, and that text is what TngentaX receives.
    hide();
    Text1->setText(vb::CStr(*x0));
    // The two flags are set as a pair, so the window holds one of tangent or normal and not both.
    if (chkTangent[0]->isChecked()) {
        w->Tngenta = true;
        w->Normalka = false;
    } else if (chkTangent[1]->isChecked()) {
        w->Normalka = true;
        w->Tngenta = false;
    }
    w->TngentaX = Text1->text();
    // fjaT takes the window's Y text as it is at OK, not the text the caption showed at opening.
    w->fjaT = w->txtY->currentText();
    w->unesix();
}

// ---- the parametric dialog --------------------------------------------------------------------

frmUnTP::frmUnTP(QWidget *parent)
    : TangentDialog({"frmUnTP", "Tangent/Normal to Parametric Function", "Through the point K:", ""}, parent)
{
}

frmUnTP &frmUnTP::Instance()
{
    return toolsupport::SingleInstance(instance_);
}

void frmUnTP::Osvezi()
{
    if (const frmFunc *w = ActiveWindow())
        setWindowTitle(QStringLiteral("Y = ") + w->txtY->currentText() + QStringLiteral(" ; ") + QStringLiteral("X = ") +
                       w->txtX->currentText());
}

void frmUnTP::Command1_Click()
{
    if (Text1->text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Enter value for K."), vb::vbInformation | vb::vbOKOnly);
        return;
    }
    const QPointer<frmFunc> w = ActiveWindow();
    if (!w)
        return;
    const std::optional<double> k0 = TypedPoint();
    if (!k0)
        return;
    hide();
    // A drawing of the window is running: the line could not be drawn now.
    if (w->View().DrawingBusy)
        return;
    // Unlike the Cartesian dialog, TngentaXP keeps the point as typed, while the drawing uses its
    // value k0.
    w->TngentaXP = Text1->text();
    w->fja1P = w->txtY->currentText();
    w->fja2P = w->txtX->currentText();
    // Only the flag of the chosen line is set; the other flag is left as the window had it.
    if (chkTangent[0]->isChecked()) {
        w->TngentaP = true;
        w->unesixPara(*k0);
    } else {
        w->NormalkaP = true;
        w->unesixParaNorm(*k0);
    }
}
