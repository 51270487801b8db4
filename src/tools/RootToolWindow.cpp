/*
 * Hosts one root tool window built from a Design. The constructor builds and resets the controls,
 * EnsureLoaded fills them once from the active graph window, and Command1_Click gathers the boxes
 * into a RootInput for tools::Calculate, then shows its message and lines. The window owns two
 * evaluator instances, passed to requests_ as its Newton instance and its other instance. busy_,
 * stop_ and loaded_ tie a running calculation to Esc, closing and unloading: each of those sets
 * stop_, which the calculation's hooks check between requests, and loaded_ false makes a finished
 * run discard its outcome.
 */
#include "tools/RootToolWindow.h"

#include "evaluation/TobraneEvaluator.h"
#include "graph/frmFunc.h"
#include "platform/dialogs.h"
#include "platform/longstep.h"
#include "platform/ownedwindow.h"
#include "platform/vb.h"
#include "shell/TryStep.h"
#include "shell/Workbench.h"
#include "shell/modOntop.h"
#include "tools/ToolWindowSupport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

// requests_ keeps references to both evaluators, so they must be declared before it in the class
// to exist when it is built; Evaluator1 is the instance Newton runs use, and Evaluator2 serves
// every other request.
RootToolWindow::RootToolWindow(const Design &design, QWidget *parent)
    : QWidget(parent, Qt::Window), Evaluator1(std::make_unique<Tobrane::Evaluator>()),
      Evaluator2(std::make_unique<Tobrane::Evaluator>()), design_(design), requests_(*Evaluator1, *Evaluator2)
{
    vb::MakeOwnedWindow(this, parent);
    setObjectName(QString::fromLatin1(design.objectName));
    setWindowTitle(QString::fromLatin1(design.caption));
    BuildControls();
    // Runs after BuildControls because it writes into the controls; loaded_ stays false until
    // Form_Load.
    ResetToDesign();
}

RootToolWindow::~RootToolWindow()
{
    // A StopRequested check made while the window is torn down then reports a stop.
    stop_ = true;
}

void RootToolWindow::BuildControls()
{
    auto *grid = new QGridLayout(this);
    const auto label = [this](const char *name, const char *caption) {
        auto *l = new QLabel(QString::fromLatin1(caption), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto textBox = [this](const char *name) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    Label1 = label("Label1", design_.label1);
    Label2 = label("Label2", design_.label2);
    Label3 = label("Label3", design_.label3);
    Label4 = label("Label4", "Xmin =");
    Label5 = label("Label5", "Xmax =");
    Text1 = toolsupport::FunctionBox(this, QStringLiteral("Text1"));
    Text2 = textBox("Text2");
    Text4 = textBox("Text4");
    Text5 = textBox("Text5");
    Text6 = textBox("Text6");
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(i == 0 ? design_.option0 : design_.option1), this);
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        group->addButton(Option1[i], i);
    }
    Check1 = new QCheckBox(QStringLiteral("&Increase accuracy"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Text3 = new QPlainTextEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setMinimumHeight(140);
    Text3->setTabChangesFocus(true);
    Command1 = new QPushButton(QStringLiteral("Calculate"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Copy Result"), this);
    Command3->setObjectName(QStringLiteral("Command3"));

    // Only the intersection design has a second function box; elsewhere Text7 stays null, and
    // every later use tests it first.
    const bool twoFunctions = design_.tool == tools::RootTool::Intersection;
    if (twoFunctions) {
        Text7 = toolsupport::FunctionBox(this, QStringLiteral("Text7"));
        grid->addWidget(Label3, 0, 0);
        grid->addWidget(Text1, 0, 1, 1, 3);
        grid->addWidget(Label2, 1, 0);
        grid->addWidget(Text7, 1, 1, 1, 3);
    } else {
        grid->addWidget(Label3, 0, 0, 1, 4);
        grid->addWidget(Label2, 1, 0);
        grid->addWidget(Text1, 1, 1, 1, 3);
    }
    grid->addWidget(Option1[0], 2, 0, 1, 2);
    grid->addWidget(Text2, 2, 2, 1, 2);
    grid->addWidget(Option1[1], 3, 0, 1, 2);
    grid->addWidget(Text4, 3, 2, 1, 2);
    Text4->setVisible(design_.valueBoxShown);
    grid->addWidget(Label1, 4, 0, 1, 4);
    grid->addWidget(Label4, 5, 0);
    grid->addWidget(Text5, 5, 1);
    grid->addWidget(Label5, 5, 2);
    grid->addWidget(Text6, 5, 3);
    grid->addWidget(Check1, 6, 0, 1, 4);
    grid->addWidget(Text3, 7, 0, 1, 4);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command2);
    grid->addLayout(buttons, 8, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Tab follows the rows from top to bottom.
    QList<QWidget *> order{Text1};
    if (Text7)
        order << Text7;
    order << Option1[0] << Text2 << Option1[1] << Text4 << Text5 << Text6 << Check1 << Text3 << Command1 << Command3
          << Command2;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(Command1, &QPushButton::clicked, this, [this] { TryStep([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { TryStep([&] { Command3_Click(); }); });
    // toggled fires on both buttons when the choice changes, so Option1_Click may run twice; it
    // only reads the current state.
    for (QRadioButton *option : Option1)
        connect(option, &QRadioButton::toggled, this, [this] { Option1_Click(); });
    // Typing into or clicking a box selects the mode it belongs to.
    connect(Text2, &QLineEdit::textChanged, this, [this] { Option1[0]->setChecked(true); });
    for (QLineEdit *box : {Text4, Text5, Text6})
        connect(box, &QLineEdit::textChanged, this, [this] { Option1[1]->setChecked(true); });
    for (QLineEdit *box : {Text2, Text4, Text5})
        box->installEventFilter(this);
    // Enter in the guess box or the value box calculates.
    for (QLineEdit *box : {Text2, Text4})
        connect(box, &QLineEdit::returnPressed, this, [this] { TryStep([&] { Command1_Click(); }); });
}

void RootToolWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc stops a running calculation, as closing the window does.
    if (event->key() == Qt::Key_Escape && busy_) {
        stop_ = true;
        return;
    }
    QWidget::keyPressEvent(event);
}

bool RootToolWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Text2)
            Option1[0]->setChecked(true);
        else if (watched == Text4 || watched == Text5)
            Option1[1]->setChecked(true);
    }
    // The click is never consumed, so it still reaches the box.
    return QWidget::eventFilter(watched, event);
}

void RootToolWindow::Option1_Click()
{
    // Xmin and Xmax are editable only in range mode.
    const bool range = Option1[1]->isChecked();
    Text5->setEnabled(range);
    Text6->setEnabled(range);
}

// The controls as designed: what a window shows before its loading.
void RootToolWindow::ResetToDesign()
{
    // Text7 is null in single-function designs.
    for (QComboBox *box : {Text1, Text7}) {
        if (box) {
            box->clear();
            box->setEditText(QString());
        }
    }
    Text2->clear();
    Text5->clear();
    Text6->clear();
    // A hidden value box holds "0", so Input() still reads a number from it.
    Text4->setText(design_.valueBoxShown ? QString() : QStringLiteral("0"));
    Check1->setChecked(true);
    Text3->clear();
    Option1[0]->setChecked(true);
    Option1_Click();
}

void RootToolWindow::EnsureLoaded()
{
    // Loads once; Form_Unload clears loaded_, so the next showing resets and reloads.
    if (loaded_)
        return;
    ResetToDesign();
    Form_Load();
}

void RootToolWindow::Form_Load()
{
    loaded_ = true;
    if (design_.topmost)
        TryStep([&] { modOntop::MakeTopmost(this); });
    shell::Workbench *services = shell::Services();
    // Without services or an active graph window, the boxes keep their reset state.
    frmFunc *w = services ? services->ActiveGraphWindow() : nullptr;
    if (w) {
        // Entries in K are parametric or polar functions.
        const QStringList cartesian = toolsupport::CartesianEntries(*w);
        Text1->addItems(cartesian);
        if (Text7) {
            Text7->addItems(cartesian);
            Text7->setEditText(QString()); // the second function stays to be chosen
        }
        Text1->setEditText(w->txtY->currentText());
        // A missing Xpoc or Xkraj gives 0; the ends are rounded to 5 decimals, for example
        // -3.1415926 to -3.14159.
        Text5->setText(vb::CStr(vb::Round(w->Xpoc.value_or(0), 5)));
        Text6->setText(vb::CStr(vb::Round(w->Xkraj.value_or(0), 5)));
    }
    // Needed again because writing Text5 and Text6 above checked the range option through their
    // textChanged connections.
    Option1[0]->setChecked(true);
    Option1_Click();
}

void RootToolWindow::ShowFromFrame()
{
    EnsureLoaded();
    toolsupport::ShowModeless(this, false);
}

tools::RootInput RootToolWindow::Input() const
{
    tools::RootInput in;
    in.tool = design_.tool;
    in.function = Text1->currentText();
    if (Text7)
        in.function2 = Text7->currentText();
    in.guessMode = Option1[0]->isChecked();
    in.guess = Text2->text();
    in.value = Text4->text();
    in.xmin = Text5->text();
    in.xmax = Text6->text();
    in.increaseAccuracy = Check1->isChecked();
    return in;
}

void RootToolWindow::Command1_Click()
{
    // Yield lets events through during a run, so a second click or Enter can arrive here; busy_
    // turns it away.
    if (busy_ || !loaded_)
        return;
    const tools::RootInput input = Input();
    busy_ = true;
    stop_ = false;
    // The window can be destroyed while events are let through; self becomes null then.
    QPointer<RootToolWindow> self = this;
    tools::ToolOutcome outcome;
    {
        // The hourglass is shown only for a range search, not for a guess.
        const toolsupport::Hourglass hourglass(!input.guessMode);
        // Leaving the program stops the search as closing the window or Esc does.
        vb::LongStep running([self] {
            if (self)
                self->stop_ = true;
        });
        tools::SearchHooks hooks;
        hooks.Yield = [&] { running.LetEventsThrough(YieldIntervalMs); };
        // !self is tested first, so stop_ is read only while the window still exists.
        hooks.StopRequested = [&] { return !self || stop_; };
        outcome = tools::Calculate(requests_, input, hooks);
    }
    // If the window was destroyed during the run, no member may be touched.
    if (!self)
        return;
    busy_ = false;
    // A stopped run, or one whose window was closed meanwhile, shows nothing.
    if (outcome.stopped || !loaded_)
        return;
    if (outcome.message)
        vb::MsgBox(outcome.message->prompt, outcome.message->buttons, outcome.message->title);
    // Lines are appended even when a message was shown.
    if (!outcome.lines.isEmpty())
        Append(outcome.lines, outcome.scrollToEnd);
}

void RootToolWindow::Append(const QString &lines, bool scrollToEnd)
{
    toolsupport::AppendLines(Text3, lines);
    // The view moves to the end only when the outcome asks for it.
    if (scrollToEnd) {
        Text3->moveCursor(QTextCursor::End);
        Text3->ensureCursorVisible();
    }
}

void RootToolWindow::Command2_Click()
{
    // close() goes through closeEvent, which unloads the window.
    close();
}

void RootToolWindow::Command3_Click()
{
    toolsupport::CopyResults(Text3);
}

void RootToolWindow::closeEvent(QCloseEvent *event)
{
    // Unloading first sets stop_, so a running search ends at its next check, and it clears
    // loaded_, so that search's outcome is discarded.
    Form_Unload();
    QWidget::closeEvent(event);
}

void RootToolWindow::Form_Unload()
{
    stop_ = true;
    if (loaded_) {
        // Each instance gets its own TryStep, so a failure on the first does not skip the second;
        // this is done only while loaded.
        TryStep([&] { Evaluator2->setFormula(QStringLiteral("PopAll()")); });
        TryStep([&] { Evaluator1->setFormula(QStringLiteral("PopAll()")); });
    }
    loaded_ = false;
}
