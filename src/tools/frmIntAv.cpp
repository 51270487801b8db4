/*
 * Builds the "Integral - Derivative" window in code and runs its three computations. Each button
 * copies the box texts into an IntegralInput or DerivativeInput and hands them, with requests_, to
 * IntegralTool. The window shows the rounded result and keeps the full-precision text in
 * LastIntegralText or LastDerivativeText, so a new accuracy can round it again. Editing an input
 * empties the matching result. The loaded_ flag is set by Form_Load and cleared by Form_Unload on
 * close, so the next Loaded or ShowFromFrame resets and refills the form.
 */
#include "tools/frmIntAv.h"

#include "platform/controls.h"
#include "evaluation/TobraneEvaluator.h"
#include "graph/frmFunc.h"
#include "platform/dialogs.h"
#include "platform/ownedwindow.h"
#include "platform/vb.h"
#include "shell/TryStep.h"
#include "shell/Workbench.h"
#include "tools/IntegralTool.h"
#include "tools/ToolWindowSupport.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// requests_ is built from *Evaluator1. This works only because Evaluator1 is declared before
// requests_ in the class, which makes it constructed first.
frmIntAv::frmIntAv(QWidget *parent)
    : QWidget(parent, Qt::Window), Evaluator1(std::make_unique<Tobrane::Evaluator>()),
      requests_(*Evaluator1, *Evaluator1)
{
    vb::MakeOwnedWindow(this, parent);
    setObjectName(QStringLiteral("frmIntAv"));
    setWindowTitle(QStringLiteral("Integral - Derivative"));
    BuildControls();
    // Gives the controls their defaults straight away. EnsureLoaded runs this again on every load,
    // so a window reopened after closing starts from these defaults.
    ResetToDesign();
}

frmIntAv::~frmIntAv() = default;

frmIntAv &frmIntAv::Loaded()
{
    // The instance is created only once, but it is loaded again whenever it has been unloaded.
    frmIntAv &window = toolsupport::SingleInstance(instance_);
    window.EnsureLoaded();
    return window;
}

void frmIntAv::BuildControls()
{
    // Returns the same pointer it was given, keeping its concrete type, so the result can be
    // assigned straight to a typed member.
    const auto named = [](auto *widget, const char *name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    // These buttons are parented to the window. Adding them to a group box's layout later moves
    // them into that box.
    const auto button = [&](const char *name, const char *caption) {
        return named(new QPushButton(QString::fromLatin1(caption), this), name);
    };
    auto *outer = new QVBoxLayout(this);

    Frame1 = named(new QGroupBox(QStringLiteral("Enter Function to calculate Integral or Average:"), this), "Frame1");
    auto *integral = new QGridLayout(Frame1);
    Text4 = toolsupport::FunctionBox(Frame1, QStringLiteral("Text4"));
    txtMin = named(new QLineEdit(Frame1), "txtMin");
    txtMax = named(new QLineEdit(Frame1), "txtMax");
    lblkorak = named(new QLabel(QStringLiteral("Number of Segments:"), Frame1), "lblkorak");
    txtkorak = vb::TypedComboBox(Frame1, QStringLiteral("txtkorak"));
    // The group keeps the two rules exclusive. Button ids 0 and 1 match the Option1 indexes.
    auto *rules = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(i == 0 ? QStringLiteral("&Trapezoidal Rule") : QStringLiteral("&Simpson's Rule"), Frame1);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        rules->addButton(Option1[i], i);
    }
    Command1 = button("Command1", "Integral");
    Command2 = button("Command2", "Average");
    lblintg = named(new QLabel(QStringLiteral("Integral:"), Frame1), "lblintg");
    Text10 = named(new QLineEdit(Frame1), "Text10");
    Command5 = button("Command5", "Copy Result");
    integral->addWidget(Text4, 0, 0, 1, 4);
    integral->addWidget(new QLabel(QStringLiteral("Min:"), Frame1), 1, 0);
    integral->addWidget(txtMin, 1, 1);
    integral->addWidget(new QLabel(QStringLiteral("Max:"), Frame1), 1, 2);
    integral->addWidget(txtMax, 1, 3);
    integral->addWidget(lblkorak, 2, 0, 1, 2);
    integral->addWidget(txtkorak, 2, 2, 1, 2);
    integral->addWidget(Option1[0], 3, 0, 1, 2);
    integral->addWidget(Option1[1], 3, 2, 1, 2);
    integral->addWidget(Command1, 4, 0, 1, 2);
    integral->addWidget(Command2, 4, 2, 1, 2);
    integral->addWidget(lblintg, 5, 0);
    integral->addWidget(Text10, 5, 1, 1, 2);
    integral->addWidget(Command5, 5, 3);
    outer->addWidget(Frame1);

    Frame2 = named(new QGroupBox(QStringLiteral("Enter Function to calculate Derivative:"), this), "Frame2");
    auto *derivative = new QGridLayout(Frame2);
    Text7 = toolsupport::FunctionBox(Frame2, QStringLiteral("Text7"));
    Text8 = named(new QLineEdit(Frame2), "Text8");
    Command3 = button("Command3", "Derivative");
    Text11 = named(new QLineEdit(Frame2), "Text11");
    Command4 = button("Command4", "Copy Result");
    derivative->addWidget(Text7, 0, 0, 1, 4);
    derivative->addWidget(new QLabel(QStringLiteral("Point:"), Frame2), 1, 0);
    derivative->addWidget(Text8, 1, 1);
    derivative->addWidget(Command3, 1, 2, 1, 2);
    derivative->addWidget(new QLabel(QStringLiteral("Derivative:"), Frame2), 2, 0);
    derivative->addWidget(Text11, 2, 1, 1, 2);
    derivative->addWidget(Command4, 2, 3);
    outer->addWidget(Frame2);

    auto *accuracy = new QHBoxLayout;
    Combo1 = vb::TypedComboBox(this, QStringLiteral("Combo1"));
    accuracy->addWidget(new QLabel(QStringLiteral("Accuracy:"), this));
    accuracy->addWidget(Combo1);
    accuracy->addStretch();
    outer->addLayout(accuracy);

    // Tab follows the rows from top to bottom.
    const QList<QWidget *> order{Text4,    txtMin, txtMax, txtkorak, Option1[0], Option1[1], Command1, Command2, Text10,
                                 Command5, Text7,  Text8,  Command3, Text11,     Command4,   Combo1};
    // Chains each widget to the next one, so Tab goes from Text4 through to Combo1.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Wraps a member handler so that each button click runs it inside TryStep.
    const auto guarded = [this](void (frmIntAv::*handler)()) {
        return [this, handler] { TryStep([&] { (this->*handler)(); }); };
    };
    connect(Command1, &QPushButton::clicked, this, guarded(&frmIntAv::Integrali));
    connect(Command2, &QPushButton::clicked, this, guarded(&frmIntAv::Average));
    connect(Command3, &QPushButton::clicked, this, guarded(&frmIntAv::Derivative));
    // The copy buttons copy the rounded text that is shown, not the full-precision text.
    connect(Command4, &QPushButton::clicked, this, [this] { toolsupport::CopyText(Text11->text()); });
    connect(Command5, &QPushButton::clicked, this, [this] { toolsupport::CopyText(Text10->text()); });
    // A typed function or limit makes the shown integral and its stored text stale.
    const auto integralInputChanged = [this] {
        Text10->clear();
        LastIntegralText.clear();
    };
    // textEdited fires only on typing, so setting the edit text in code (in Form_Load or from the
    // history) keeps the result. The limits use textChanged, so clearing them in code also counts
    // as a change.
    connect(Text4->lineEdit(), &QLineEdit::textEdited, this, integralInputChanged);
    connect(txtMin, &QLineEdit::textChanged, this, integralInputChanged);
    connect(txtMax, &QLineEdit::textChanged, this, integralInputChanged);
    // Another rule or a segment count from the list empties only the shown integral.
    for (QRadioButton *option : Option1)
        connect(option, &QRadioButton::clicked, this, [this] { Text10->clear(); });
    // Only a pick from the list empties the result here. Typing a segment count goes through
    // txtkorak_Change instead, which leaves Text10 as it is.
    connect(txtkorak, &QComboBox::activated, this, [this] { Text10->clear(); });
    // Checked on every keystroke, so a count that is too large is replaced as soon as it is typed.
    connect(txtkorak->lineEdit(), &QLineEdit::textEdited, this, guarded(&frmIntAv::txtkorak_Change));
    const auto derivativeInputChanged = [this] {
        LastDerivativeText.clear();
        Text11->clear();
    };
    connect(Text7->lineEdit(), &QLineEdit::textEdited, this, derivativeInputChanged);
    connect(Text8, &QLineEdit::textChanged, this, derivativeInputChanged);
    // A new accuracy rounds the kept full-precision results again, without computing anything
    // anew.
    connect(Combo1, &QComboBox::activated, this, guarded(&frmIntAv::Combo1_Click));
    // Runs on every change, including this window's own setText calls. ResultChanged writes only
    // when the text differs, so the textChanged signal it causes stops at the second pass.
    connect(Text10, &QLineEdit::textChanged, this, [this] { ResultChanged(Text10); });
    connect(Text11, &QLineEdit::textChanged, this, [this] { ResultChanged(Text11); });
}

void frmIntAv::ResetToDesign()
{
    // Both the lists and the edit texts are emptied, so DajKorak and Form_Load can refill them
    // without duplicates.
    for (QComboBox *box : {Text4, Text7, txtkorak, Combo1}) {
        box->clear();
        box->setEditText(QString());
    }
    // Empties txtMin, txtMax, Text8, Text10 and Text11.
    brisi(this);
    // Defaults are 256 segments, 6 decimals and Simpson's rule.
    txtkorak->setEditText(QStringLiteral("256"));
    Combo1->setEditText(QStringLiteral("6"));
    Option1[1]->setChecked(true);
    lblintg->setText(QStringLiteral("Integral:"));
    LastIntegralText.clear();
    LastDerivativeText.clear();
}

void frmIntAv::EnsureLoaded()
{
    if (loaded_)
        return;
    ResetToDesign();
    Form_Load();
}

void frmIntAv::DajKorak()
{
    // Filling a list leaves the box's text as it was.
    const QString segments = txtkorak->currentText();
    // Saved because adding the first item to an empty combo box makes that item current, which
    // would replace the typed text.
    const QString decimals = Combo1->currentText();
    // The segment list is 2, 4, 8, and so on up to 2048; the accuracy list is 1 to 14.
    for (int i = 1; i <= 11; ++i)
        txtkorak->addItem(vb::CStr(1LL << i));
    for (int i = 1; i <= 14; ++i)
        Combo1->addItem(vb::CStr(i));
    txtkorak->setEditText(segments);
    Combo1->setEditText(decimals);
}

void frmIntAv::Form_Load()
{
    // Set before the early return, so a load without a graph window still counts as loaded.
    loaded_ = true;
    DajKorak();
    shell::Workbench *services = shell::Services();
    // With no workbench or no active graph window, the function boxes stay empty.
    frmFunc *w = services ? services->ActiveGraphWindow() : nullptr;
    if (!w)
        return;
    // Both function histories get the same Cartesian entries. Both edit texts take the graph
    // window's current Y function.
    const QStringList cartesian = toolsupport::CartesianEntries(*w);
    Text4->addItems(cartesian);
    Text7->addItems(cartesian);
    Text4->setEditText(w->txtY->currentText());
    Text7->setEditText(w->txtY->currentText());
}

void frmIntAv::ShowFromFrame()
{
    EnsureLoaded();
    toolsupport::ShowModeless(this, true);
}

void frmIntAv::brisi(QWidget *form)
{
    // findChildren searches recursively, so this also reaches the boxes inside Frame1 and Frame2.
    for (QLineEdit *box : form->findChildren<QLineEdit *>()) {
        // The edit fields of combo boxes are not text boxes.
        if (!qobject_cast<QComboBox *>(box->parentWidget()))
            box->clear();
    }
}

void frmIntAv::Integrali()
{
    // The kind is passed as an int and cast back in RunIntegral.
    RunIntegral(static_cast<int>(tools::IntegralKind::Integral));
}

void frmIntAv::Average()
{
    RunIntegral(static_cast<int>(tools::IntegralKind::Average));
}

void frmIntAv::RunIntegral(int kind)
{
    // Only raw texts are gathered here. Checking and parsing them is left to ComputeIntegral.
    tools::IntegralInput input;
    input.kind = static_cast<tools::IntegralKind>(kind);
    input.function = Text4->currentText();
    input.min = txtMin->text();
    input.max = txtMax->text();
    input.segments = txtkorak->currentText();
    input.simpson = Option1[1]->isChecked();
    input.decimals = Combo1->currentText();
    tools::ToolResult result;
    {
        // The hourglass shows only when the function and both limits are filled in. The block ends
        // before any message box, so the normal pointer is back by then.
        const toolsupport::Hourglass hourglass(!input.function.isEmpty() && !input.min.isEmpty() && !input.max.isEmpty());
        result = tools::ComputeIntegral(requests_, input);
        // When the computation gives back a segment count, that count replaces the typed one.
        if (result.segmentsText)
            txtkorak->setEditText(*result.segmentsText);
    }
    // A message can come together with a computed result, so it is shown before checking computed.
    if (result.message)
        vb::MsgBox(result.message->prompt, result.message->buttons, result.message->title);
    if (!result.computed)
        return;
    // Setting Text10 fires only ResultChanged, not integralInputChanged, so the full text just
    // stored is kept.
    LastIntegralText = result.fullText;
    Text10->setText(result.shownText);
    // The label follows the kind of the last successful computation.
    lblintg->setText(input.kind == tools::IntegralKind::Average ? QStringLiteral("Average:") : QStringLiteral("Integral:"));
    // The function joins its history only after a successful computation.
    toolsupport::AddToHistory(Text4, input.function);
}

void frmIntAv::Derivative()
{
    tools::DerivativeInput input;
    input.function = Text7->currentText();
    input.point = Text8->text();
    input.decimals = Combo1->currentText();
    // Unlike the integral, the derivative runs without the hourglass.
    const tools::ToolResult result = tools::ComputeDerivative(requests_, input);
    if (result.message)
        vb::MsgBox(result.message->prompt, result.message->buttons, result.message->title);
    if (!result.computed)
        return;
    LastDerivativeText = result.fullText;
    Text11->setText(result.shownText);
    toolsupport::AddToHistory(Text7, input.function);
}

void frmIntAv::Combo1_Click()
{
    const QString decimals = Combo1->currentText();
    // A box is replaced only when Rerounded gives back a text.
    if (const std::optional<QString> text = tools::Rerounded(Text11->text(), LastDerivativeText, decimals))
        Text11->setText(*text);
    if (const std::optional<QString> text = tools::Rerounded(Text10->text(), LastIntegralText, decimals))
        Text10->setText(*text);
}

void frmIntAv::txtkorak_Change()
{
    // Returns at once unless TooManySegments rejects the count. A rejected count is then replaced
    // by 2000.
    if (!tools::TooManySegments(txtkorak->currentText()))
        return;
    vb::MsgBox(QStringLiteral("Please, define step in range [200 ; 2000]."), vb::vbInformation | vb::vbOKOnly,
               QStringLiteral("Invalid Input"));
    txtkorak->setEditText(QStringLiteral("2000"));
}

void frmIntAv::ResultChanged(QLineEdit *box)
{
    // ResultBoxText decides what the box shows for the current text.
    const QString shown = tools::ResultBoxText(box->text());
    if (shown != box->text())
        box->setText(shown);
}

void frmIntAv::closeEvent(QCloseEvent *event)
{
    // Unloads before the base handler so the next use loads the window again.
    Form_Unload();
    QWidget::closeEvent(event);
}

void frmIntAv::Form_Unload()
{
    // The formula goes to the evaluator only if the window was loaded, so closing an unloaded
    // window sends nothing.
    if (loaded_)
        TryStep([&] { Evaluator1->setFormula(QStringLiteral("PopAll()")); });
    loaded_ = false;
}
