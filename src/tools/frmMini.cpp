/*
 * Builds the modal "Draw Integral & Average" dialog in code. ShowModal first takes the active
 * graph window's average colour into the swatch, focuses Xmin and runs exec. OK evaluates both
 * limits with Evaluator1 and stores them and the choices on the graph window. It then hides the
 * dialog, which ends exec, and asks the window to draw. The swatch keeps its colour in a "colour"
 * property, which Shape1_Click reads and the colour dialog updates.
 */
#include "tools/frmMini.h"

#include "evaluation/TobraneEvaluator.h"
#include "graph/frmFunc.h"
#include "platform/dialogs.h"
#include "platform/qtcolor.h"
#include "platform/vb.h"
#include "shell/TryStep.h"
#include "shell/Workbench.h"
#include "tools/AnalysisDialogs.h"
#include "tools/ToolWindowSupport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

frmMini::frmMini(QWidget *parent) : QDialog(parent), Evaluator1(std::make_unique<Tobrane::Evaluator>())
{
    setObjectName(QStringLiteral("frmMini"));
    setWindowTitle(QStringLiteral("Draw Integral & Average"));
    setModal(true);
    BuildControls();
}

frmMini::~frmMini() = default;

// Unlike the tool windows, nothing is loaded here. ShowModal prepares the dialog on each showing.
frmMini &frmMini::Instance()
{
    return toolsupport::SingleInstance(instance_);
}

void frmMini::BuildControls()
{
    const auto named = [](auto *widget, const char *name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    auto *outer = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    outer->addLayout(left);

    Frame1 = named(new QGroupBox(QStringLiteral("Define range of integral"), this), "Frame1");
    auto *range = new QGridLayout(Frame1);
    Text1 = named(new QLineEdit(Frame1), "Text1");
    Text2 = named(new QLineEdit(Frame1), "Text2");
    auto *xmin = new QLabel(QStringLiteral("Xmin"), Frame1);
    auto *xmax = new QLabel(QStringLiteral("Xmax"), Frame1);
    xmin->setBuddy(Text1);
    xmax->setBuddy(Text2);
    range->addWidget(xmin, 0, 0);
    range->addWidget(Text1, 0, 1);
    range->addWidget(xmax, 1, 0);
    range->addWidget(Text2, 1, 1);
    left->addWidget(Frame1);

    Check1 = named(new QCheckBox(QStringLiteral("&Draw Average "), this), "Check1");
    left->addWidget(Check1);
    Frame2 = named(new QGroupBox(this), "Frame2");
    auto *average = new QGridLayout(Frame2);
    Text3 = named(new QLineEdit(Frame2), "Text3");
    Shape1 = named(new QToolButton(Frame2), "Shape1");
    Shape1->setToolTip(QStringLiteral("Click to change color"));
    Shape1->setAutoRaise(false);
    Shape1->setFixedSize(40, 20);
    average->addWidget(new QLabel(QStringLiteral("Value:"), Frame2), 0, 0);
    average->addWidget(Text3, 0, 1);
    average->addWidget(new QLabel(QStringLiteral("Color:"), Frame2), 1, 0);
    average->addWidget(Shape1, 1, 1, Qt::AlignLeft);
    // Starts disabled to match the unticked Check1.
    Frame2->setEnabled(false);
    left->addWidget(Frame2);
    Check2 = named(new QCheckBox(QStringLiteral("Draw Function"), this), "Check2");
    left->addWidget(Check2);

    auto *buttons = new QVBoxLayout;
    Command1 = named(new QPushButton(QStringLiteral("OK"), this), "Command1");
    Command2 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
    // The commands run from their buttons only: Enter in a box does nothing.
    for (QPushButton *button : {Command1, Command2}) {
        // No button is default, so Enter in a text box never presses OK or Cancel.
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    outer->addLayout(buttons);
    // A starting colour, shown until Form_Activate finds a graph window.
    ShowSwatch(0x0000FF);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // toggled also fires when the tick is set in code, so Frame2 follows every change.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(Shape1, &QToolButton::clicked, this, [this] { Shape1_Click(); });
}

frmFunc *frmMini::ActiveWindow()
{
    shell::Workbench *services = shell::Services();
    return services ? services->ActiveGraphWindow() : nullptr;
}

void frmMini::ShowSwatch(std::uint32_t colour)
{
    Shape1->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                              .arg(vb::ToQColor(colour).name()));
    // Stored as a number so Shape1_Click can read the colour back. The style sheet holds only its
    // name.
    Shape1->setProperty("colour", static_cast<qulonglong>(colour));
}

void frmMini::ShowModal()
{
    // Runs before each showing. With no graph window, the swatch keeps its previous colour.
    Form_Activate();
    Text1->setFocus();
    Text1->selectAll();
    // Blocks until OK, Cancel or closing hides the dialog.
    exec();
}

void frmMini::Form_Activate()
{
    if (const frmFunc *w = ActiveWindow())
        ShowSwatch(w->AvBoja);
}

void frmMini::Check1_Click()
{
    Frame2->setEnabled(Check1->isChecked());
}

void frmMini::Shape1_Click()
{
    const std::uint32_t shown = static_cast<std::uint32_t>(Shape1->property("colour").toULongLong());
    const std::optional<std::uint32_t> chosen = vb::ShowColor(shown, QStringLiteral("Average Color"));
    // Cancelled: the hatching colour stays as it is.
    if (!chosen)
        return;
    ShowSwatch(*chosen);
    // The graph window's colour changes at once, even if the dialog is then cancelled.
    if (frmFunc *w = ActiveWindow())
        w->AvBoja = *chosen;
}

void frmMini::Command1_Click()
{
    const QPointer<frmFunc> w = ActiveWindow();
    // With no active graph window, OK does nothing and the dialog stays open.
    if (!w)
        return;
    const tools::TypedValue from = tools::EvaluateTyped(*Evaluator1, tools::IntegralLimitText(Text1->text()));
    const tools::TypedValue to = tools::EvaluateTyped(*Evaluator1, tools::IntegralLimitText(Text2->text()));
    // Focus goes to the first limit that failed: Text1 if the lower one failed, otherwise Text2.
    if (!from.value || !to.value) {
        vb::MsgBox(QStringLiteral("Invalid input."), vb::vbCritical | vb::vbOKOnly);
        (from.value ? Text2 : Text1)->setFocus();
        return;
    }
    // The limits are stored before the average check, so a rejected average still leaves the new
    // limits on the window.
    w->IntegralFrom = *from.value;
    w->IntegralTo = *to.value;
    const bool average = Check1->isChecked();
    if (average && !tools::AverageLevelAccepted(Text3->text())) {
        vb::MsgBox(QStringLiteral("Invalid input for Average value."), vb::vbCritical | vb::vbOKOnly);
        return;
    }
    w->IntegralShowsCurve = Check2->isChecked();
    const QString level = Text3->text();
    // Stored even when the average is not ticked. A numeric text is normalised by TypedNumberText;
    // any other text is kept as typed.
    w->AverageText = vb::IsNumericTyped(level) ? vb::TypedNumberText(level) : level;
    // Hidden before drawing, so the modal loop ends and the dialog is no longer shown while the
    // window draws.
    hide();
    TryStep([&] { w->CrtajIntegralNovo(); });
    if (average && w)
        TryStep([&] { w->CrtajAverageNovo(); });
}

void frmMini::Command2_Click()
{
    // Cancel only hides the dialog. The texts and ticks stay, and nothing is written to the graph
    // window.
    hide();
}
