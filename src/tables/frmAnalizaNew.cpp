/*
 * Runs the Critical Points window: one instance made on first use, its controls built in code, and
 * a search started by Calculate or by Enter in a range box. Calculate evaluates both range boxes
 * with the window's own evaluator and checks that the active graph window holds a Cartesian
 * function. It then hands a lowercased copy of that function, with k turned into x, to a
 * frmTabelaNew engine, whose progress hook moves the bar and lets events through. While searching_
 * is true the inputs are disabled, a second Calculate is ignored, and Esc or closing only set
 * dosta. A close is carried out once the search has returned and its result has been logged.
 */
#include "frmAnalizaNew.h"

#include "tables/frmTabelaNew.h"
#include "tables/ValueTable.h"

#include "evaluation/TobraneEvaluator.h"
#include "graph/frmFunc.h"
#include "plot/FunctionText.h"
#include "platform/dialogs.h"
#include "platform/fittingtext.h"
#include "platform/longstep.h"
#include "platform/ownedwindow.h"
#include "platform/vb.h"
#include "shell/TryStep.h"
#include "shell/Workbench.h"
#include "tables/ToolWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Log lines end with CR LF; the text box is given a copy with plain newlines.
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

frmAnalizaNew *frmAnalizaNew::Instance()
{
    // instance_ is a QPointer, so it reads null again once the window is deleted, and the next
    // call builds a fresh window whose range is read from the active graph.
    if (!instance_) {
        instance_ = new frmAnalizaNew(tables::ToolWindowOwner());
        instance_->Form_Load();
    }
    return instance_;
}

// Unlike Instance, this never creates the window: it returns null when none is open.
frmAnalizaNew *frmAnalizaNew::Loaded()
{
    return instance_;
}

frmAnalizaNew::frmAnalizaNew(QWidget *parent)
    : QWidget(parent, Qt::Window), Evaluator1(std::make_unique<Tobrane::Evaluator>())
{
    vb::MakeOwnedWindow(this, parent);
    setObjectName(QStringLiteral("frmAnalizaNew"));
    setWindowTitle(QStringLiteral("Critical Points"));
    BuildControls();
    resize(460, 420);
}

frmAnalizaNew::~frmAnalizaNew() = default;

void frmAnalizaNew::BuildControls()
{
    const auto label = [this](const char *name, const char *caption) {
        auto *l = new QLabel(QString::fromLatin1(caption), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto button = [this](const char *name, const char *caption) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Label1 = label("Label1", "Function:");
    // A long function shows whole in a smaller size and never widens the window.
    txtformula = new vb::FittingLabel(this);
    txtformula->setObjectName(QStringLiteral("txtformula"));
    txtformula->setText(QStringLiteral("Y = "));
    txtformula->setTextFormat(Qt::PlainText);
    Label3 = label("Label3", "Find in range:");
    Label4 = label("Label4", "Xmin =");
    txtMin = new QLineEdit(QStringLiteral("-2"), this);
    txtMin->setObjectName(QStringLiteral("txtMin"));
    Label5 = label("Label5", "Xmax =");
    txtMax = new QLineEdit(QStringLiteral("2"), this);
    txtMax->setObjectName(QStringLiteral("txtMax"));
    Label4->setBuddy(txtMin);
    Label5->setBuddy(txtMax);
    Label2 = label("Label2", "Accuracy:");
    Check1 = new QCheckBox(QStringLiteral("&Increase accuracy"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command7 = button("Command7", "Calculate");
    Command6 = button("Command6", "Copy Result");
    Command5 = button("Command5", "Cancel");
    Command7->setDefault(true);
    txtRoot = new QPlainTextEdit(this);
    txtRoot->setObjectName(QStringLiteral("txtRoot"));
    txtRoot->setReadOnly(true);
    txtRoot->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setRange(0, 100);
    // The bar shows only while a search runs.
    pb1->setVisible(false);

    auto *layout = new QVBoxLayout(this);
    auto *function = new QHBoxLayout;
    function->addWidget(Label1);
    function->addWidget(txtformula, 1);
    layout->addLayout(function);
    auto *range = new QGridLayout;
    range->addWidget(Label3, 0, 0, 1, 4);
    range->addWidget(Label4, 1, 0);
    range->addWidget(txtMin, 1, 1);
    range->addWidget(Label5, 1, 2);
    range->addWidget(txtMax, 1, 3);
    range->addWidget(Label2, 2, 0);
    range->addWidget(Check1, 2, 1, 1, 3);
    layout->addLayout(range);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command7);
    buttons->addWidget(Command6);
    buttons->addStretch(1);
    buttons->addWidget(Command5);
    layout->addLayout(buttons);
    layout->addWidget(pb1);
    layout->addWidget(txtRoot, 1);

    // The filter turns Return or Enter in either range box into Calculate.
    txtMin->installEventFilter(this);
    txtMax->installEventFilter(this);
    // TryStep runs each handler and reports through its return whether it finished; the click
    // handlers ignore that result.
    connect(Command7, &QPushButton::clicked, this, [this] { TryStep([&] { Command7_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { TryStep([&] { Command6_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { TryStep([&] { Command5_Click(); }); });
}

void frmAnalizaNew::Form_Load()
{
    // With no active graph window the boxes keep their defaults of -2 and 2.
    const frmFunc *w = tables::ActiveGraph();
    if (!w)
        return;
    // An unset limit reads 0. The limits are shown rounded to five decimals, e.g. 3.1415926
    // becomes 3.14159.
    txtMin->setText(vb::CStr(vb::Round(w->Xpoc.value_or(0), 5)));
    txtMax->setText(vb::CStr(vb::Round(w->Xkraj.value_or(0), 5)));
}

void frmAnalizaNew::ShowRestored()
{
    tables::ShowRestored(*this, txtMin);
}

bool frmAnalizaNew::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == txtMin || watched == txtMax) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TryStep([&] { Command7_Click(); });
            // Consumed here, so the line edit never sees the Enter key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmAnalizaNew::keyPressEvent(QKeyEvent *event)
{
    // Outside a search Esc goes to the normal handling; during one it only sets the stop request
    // that the progress hook hands back to the engine.
    if (event->key() == Qt::Key_Escape && searching_) {
        dosta = true;
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmAnalizaNew::EvaluateRange(QLineEdit *box)
{
    const QString typed = box->text();
    // NaN stays when the evaluation throws, so a refused text and a non-finite result lead to the
    // same message.
    double value = std::numeric_limits<double>::quiet_NaN();
    if (!TryStep([&] {
            value = plot::ValueRequest(*Evaluator1, vb::IsNumericTyped(typed) ? vb::TypedNumberText(typed) : typed);
        }))
        tables::ResetEvaluator(*Evaluator1);
    if (!std::isfinite(value)) {
        vb::MsgBox(QStringLiteral("Invalid input."), vb::vbCritical);
        box->setFocus();
        return false;
    }
    // The box is rewritten with the evaluated number, e.g. 1/2 becomes 0.5, because the engine
    // later reads both boxes with vb::Val.
    box->setText(vb::CStr(value));
    return true;
}

void frmAnalizaNew::Command7_Click()
{
    // Re-entry guard: the events that the progress hook lets through can deliver another click or
    // Enter.
    if (searching_)
        return;
    if (txtMin->text().isEmpty() || txtMax->text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Define range."), vb::vbCritical);
        return;
    }
    // Min is evaluated first; if it fails, Max is not checked and focus stays on Min.
    if (!EvaluateRange(txtMin) || !EvaluateRange(txtMax))
        return;
    const frmFunc *w = tables::ActiveGraph();
    if (!w || w->txtY->currentText().isEmpty()) {
        vb::MsgBox(QStringLiteral("Draw function first."), vb::vbInformation);
        return;
    }
    if (w->functionKind() != frmFunc::Cartesian) {
        vb::MsgBox(QStringLiteral("Available for Cartesian functions only."), vb::vbInformation);
        return;
    }
    // The search works on a copy: the graph window's own text is left as it is.
    const QString function = plot::ReplaceAll(w->txtY->currentText().toLower(), QStringLiteral("k"), QStringLiteral("x"));
    // The shown formula is the lowercased text with every k written as x, e.g. K^2-1 shows as Y =
    // x^2-1.
    txtformula->setText(QStringLiteral("Y = ") + function);

    searching_ = true;
    // dosta is cleared only here, so a stop request left over from an earlier search does not end
    // this one at once.
    dosta = false;
    // The range and the switch stay as the search read them.
    for (QWidget *control : std::initializer_list<QWidget *>{Command7, txtMin, txtMax, Check1})
        control->setEnabled(false);
    // Leaving the program stops the search as Esc does.
    std::optional<vb::LongStep> running;
    // Held in an optional so it can be ended explicitly before the log is written, not only when
    // the method returns.
    running.emplace([this] { dosta = true; });
    tables::frmTabelaNew::Hooks hooks;
    // A negative percent leaves the bar alone, and an equal value is not set again. The return
    // value stays true until Esc or a close sets dosta.
    hooks.Progress = [this, &running](int percent) {
        if (percent >= 0 && percent != pb1->value())
            pb1->setValue(percent);
        // Events get their turn here, with YieldIntervalMs as the interval, and that is what lets
        // Esc and a close reach the window during the search.
        running->LetEventsThrough(YieldIntervalMs);
        return !dosta;
    };
    hooks.ProgressDone = [this] { pb1->setVisible(false); };
    auto engine = std::make_unique<tables::frmTabelaNew>(hooks);
    // The engine takes the graph window's state first, then the copied function and the accuracy
    // switch.
    engine->Form_Load(tables::ReadGraphWindow(w));
    engine->SetTxtY(function);
    engine->Check1 = Check1->isChecked();
    pb1->setValue(0);
    pb1->setVisible(true);
    setFocus(); // Esc reaches the window while the search runs
    QString result;
    // CalcMaxMin takes Max before Min. If the search throws, result stays empty, but the range is
    // still logged.
    TryStep([&] {
        engine->CalcMaxMin(vb::Val(txtMax->text()), vb::Val(txtMin->text()));
        result = engine->CalcKritPravo();
    });
    // Teardown runs after the search however it ended, so the bar is hidden and the controls are
    // enabled again.
    running.reset();
    pb1->setVisible(false);
    engine.reset();
    searching_ = false;
    for (QWidget *control : std::initializer_list<QWidget *>{Command7, txtMin, txtMax, Check1})
        control->setEnabled(true);

    // Each run appends a line break, the range line and the result, e.g. CR LF, "Range: (-2; 2)",
    // CR LF, the result, CR LF.
    Log += kCrLf + QStringLiteral("Range: (") + txtMin->text() + QStringLiteral("; ") + txtMax->text() +
           QStringLiteral(")") + kCrLf + result + kCrLf;
    // Log itself keeps CR LF for the clipboard; the text box gets plain newlines and is scrolled
    // to the end.
    txtRoot->setPlainText(QString(Log).replace(kCrLf, QStringLiteral("\n")));
    txtRoot->moveCursor(QTextCursor::End);
    txtRoot->verticalScrollBar()->setValue(txtRoot->verticalScrollBar()->maximum());
    // A close during the search was put off until now, after the result has been logged.
    if (unloadPending_) {
        Unload();
        return;
    }
}

void frmAnalizaNew::Command6_Click()
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(Log);
}

void frmAnalizaNew::Command5_Click()
{
    // This goes through closeEvent, so Cancel during a search first stops it.
    close();
}

void frmAnalizaNew::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Cleared at once so that Instance builds a new window even while this one waits for its
    // search to end.
    if (instance_ == this)
        instance_ = nullptr;
    // A running search stops first; the window goes once it has ended.
    if (searching_) {
        dosta = true;
        unloadPending_ = true;
        return;
    }
    // Unload hides the window and deletes it later from the event loop.
    Unload();
}

void frmAnalizaNew::Unload()
{
    unloadPending_ = false;
    hide();
    deleteLater();
}
