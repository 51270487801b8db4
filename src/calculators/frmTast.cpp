/*
 * An evaluator window: the user types an expression into an editable combo box whose list is the
 * history, can put a value in place of X, picks an accuracy, and evaluates through Evaluator1. The
 * result goes into a large label and TmpRez, and each evaluation is appended to an editable log
 * that can be saved as a text file. Toolbar keys, buttons and Enter in the watched boxes all lead
 * to the same methods, mostly through TryStep, with Toolbar1_ButtonClick dispatching on each
 * action's key name. A file-level QPointer holds the shared window that Instance creates and
 * Existing returns.
 */
#include "calculators/frmTast.h"

#include "calculators/EvaluatorText.h"
#include "calculators/frmZoom2.h"
#include "graph/frmFunc.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/fittingtext.h"
#include "platform/ownedwindow.h"
#include "platform/vb.h"
#include "shell/TryStep.h"
#include "shell/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <limits>

namespace {

// Becomes null once the window is deleted on close, so Instance builds a new one.
QPointer<frmTast> theEvaluator;

// The forty names offered in the Functions box, in this order; choosing one appends its name to
// the expression.
const char *const FunctionNames[] = {
    "Exp",   "Ln",    "Log",    "Sqr",    "Sin",    "Cos",    "Tan",    "Cot",   "Sec",   "Csc",
    "Rad",   "Deg",   "Asin",   "Acos",   "Atan",   "Acot",   "Asec",   "Acsc",  "HSin",  "HCos",
    "HTan",  "HSec",  "HCsc",   "HCot",   "HAsin",  "HAcos",  "HAtan",  "HAsec", "HAcsc", "HAcot",
    "Stef",  "Four",  "Gamma",  "Beta",   "Blanc",  "Abs",    "Int",    "Fac",   "Cel",   "Fah",
};

} // namespace

// Creates the evaluator only when none is live, owned by the main window when shell services
// exist.
frmTast *frmTast::Instance()
{
    if (!theEvaluator) {
        QWidget *owner = shell::Services() ? shell::Services()->MainWindow() : nullptr;
        theEvaluator = new frmTast(owner);
    }
    return theEvaluator;
}

frmTast *frmTast::Existing()
{
    return theEvaluator;
}

// Modeless, in front of the frame that owns it.
frmTast::frmTast(QWidget *parent) : QWidget(parent, Qt::Dialog)
{
    vb::MakeOwnedWindow(this, parent);
    setObjectName(QStringLiteral("frmTast"));
    setWindowTitle(QStringLiteral("Evaluator"));
    // Closing unloads the window: history, log and result go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    if (!theEvaluator)
        theEvaluator = this;

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(16, 16));
    // Adds a toolbar action with a standard icon; the name becomes its object name and its "Key"
    // property, and is the key handed to Toolbar1_ButtonClick.
    const auto key = [this](const char *name, const char *tooltip, QStyle::StandardPixmap icon) {
        QAction *a = Toolbar1->addAction(style()->standardIcon(icon), QString::fromLatin1(tooltip));
        a->setObjectName(QString::fromLatin1(name));
        a->setProperty("Key", QString::fromLatin1(name));
        a->setToolTip(QString::fromLatin1(tooltip));
        const QString k = QString::fromLatin1(name);
        connect(a, &QAction::triggered, this, [this, k] { TryStep([&] { Toolbar1_ButtonClick(k); }); });
        return a;
    };
    key("Save", "Save Log", QStyle::SP_DialogSaveButton);
    key("kpi", "Copy Result", QStyle::SP_FileDialogContentsView);
    // Paste has no handler of its own; it only opens the menu holding the p1 and p2 items.
    auto *paste = new QAction(style()->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("Paste"), this);
    paste->setObjectName(QStringLiteral("Paste"));
    paste->setToolTip(QStringLiteral("Paste"));
    auto *pasteMenu = new QMenu(this);
    for (const auto &[name, caption] : {std::pair{"p1", "&Expression"}, std::pair{"p2", "&Argument"}}) {
        QAction *item = pasteMenu->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        const QString k = QString::fromLatin1(name);
        connect(item, &QAction::triggered, this, [this, k] { TryStep([&] { Toolbar1_ButtonClick(k); }); });
    }
    paste->setMenu(pasteMenu);
    Toolbar1->addAction(paste);
    // With InstantPopup, a click on the Paste button opens its menu at once.
    if (auto *button = qobject_cast<QToolButton *>(Toolbar1->widgetForAction(paste)))
        button->setPopupMode(QToolButton::InstantPopup);
    Toolbar1->addSeparator();
    key("Clear", "Clear All", QStyle::SP_DialogResetButton);
    key("Replace", "Replace X with its Value", QStyle::SP_BrowserReload);
    key("Evaluate", "Evaluate", QStyle::SP_MediaPlay);

    Text1 = vb::TypedComboBox(this, QStringLiteral("Text1"));
    Text1->setMinimumWidth(260);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    boxC1 = new QComboBox(this);
    boxC1->setObjectName(QStringLiteral("boxC1"));
    boxC1->setPlaceholderText(QStringLiteral("Functions "));
    Combo1 = vb::TypedComboBox(this, QStringLiteral("Combo1"));
    lbRezultat = new vb::FittingLabel(this);
    lbRezultat->setObjectName(QStringLiteral("lbRezultat"));
    lbRezultat->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lbRezultat->setMinimumHeight(26);
    lbRezultat->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = lbRezultat->font();
    // The result is shown bold at 1.25 times the base point size.
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    lbRezultat->setFont(big);
    rtf = new QTextEdit(this);
    rtf->setObjectName(QStringLiteral("rtf"));
    rtf->setAcceptRichText(false);
    // The log stays editable, and SaveLog saves whatever text it holds.
    rtf->setReadOnly(false);
    Command1 = new QPushButton(QStringLiteral("Replace"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3 = new QPushButton(QStringLiteral("Evaluate"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    // Evaluate is the default button.
    Command3->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command4 = new QPushButton(QStringLiteral("..."), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("More..."));
    Command4->setFixedWidth(32);

    auto *grid = new QGridLayout(this);
    // Placed as the layout's menu bar so the toolbar spans the top of the window.
    grid->setMenuBar(Toolbar1);
    const auto label = [this](const char *text, QWidget *buddy) {
        auto *l = new QLabel(QString::fromLatin1(text), this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label("&Expression:", Text1), 0, 0);
    grid->addWidget(Text1, 0, 1, 1, 3);
    grid->addWidget(label("&Value for X:", Text2), 1, 0);
    grid->addWidget(Text2, 1, 1, 1, 2);
    grid->addWidget(Command1, 1, 3);
    grid->addWidget(label("&Functions:", boxC1), 2, 0);
    grid->addWidget(boxC1, 2, 1);
    grid->addWidget(label("Acc&uracy:", Combo1), 2, 2, Qt::AlignRight);
    grid->addWidget(Combo1, 2, 3);
    grid->addWidget(label("Result:", lbRezultat), 3, 0);
    grid->addWidget(lbRezultat, 3, 1, 1, 2);
    grid->addWidget(Command4, 3, 3, Qt::AlignLeft);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command2);
    grid->addLayout(buttons, 4, 0, 1, 4);
    grid->addWidget(rtf, 5, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    resize(440, 420);

    connect(Command1, &QPushButton::clicked, this, [this] { TryStep([this] { ReplaceXWithValue(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { TryStep([this] { EvaluateExpression(); }); });
    // Cancel is the only button not wrapped in TryStep.
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { TryStep([this] { Command4_Click(); }); });
    // Typing empties the result label; a choice from the list keeps it.
    connect(Text1->lineEdit(), &QLineEdit::textEdited, lbRezultat, &QLabel::clear);
    connect(Combo1, &QComboBox::activated, this, [this] { TryStep([this] { Combo1_Click(); }); });
    // boxC1_Click receives the activated index.
    connect(boxC1, &QComboBox::activated, this, [this](int index) { boxC1_Click(index); });
    // The X value's tooltip follows its text so a long value can be read in full.
    connect(Text2, &QLineEdit::textChanged, Text2, [this](const QString &t) { Text2->setToolTip(t); });
    // The editable box takes keys itself or through its line, as focus lies.
    for (QObject *box : {static_cast<QObject *>(Text1), static_cast<QObject *>(Text1->lineEdit()),
                         static_cast<QObject *>(Text2), static_cast<QObject *>(boxC1)})
        box->installEventFilter(this);
    // Filtered for its Enter event, which sets the full result as its tooltip.
    lbRezultat->installEventFilter(this);

    // Loading: accuracies, function names, and the active graph window's
    // Cartesian functions as the first history.
    for (int i = 1; i <= 14; ++i)
        Combo1->addItem(QString::number(i));
    Combo1->setEditText(QStringLiteral("3"));
    UbaciFje();
    // The active graph window's function entries become history, except any holding a K in either
    // case.
    if (const frmFunc *w = shell::Services() ? shell::Services()->ActiveGraphWindow() : nullptr) {
        for (int i = 0; i < w->txtY->count(); ++i) {
            const QString entry = w->txtY->itemText(i);
            if (!entry.toUpper().contains(u'K'))
                AddToHistory(entry);
        }
    }
    // The box starts empty, even after history has been added.
    Text1->setEditText(QString());
}

frmTast::~frmTast() = default;

// Index -1 leaves no function selected, so the placeholder shows.
void frmTast::UbaciFje()
{
    for (const char *name : FunctionNames)
        boxC1->addItem(QString::fromLatin1(name));
    boxC1->setCurrentIndex(-1);
}

// Returns true and stores the value in LastInvalidResult when its text form counts as undefined to
// vb::IsUndefinedText; otherwise returns false and leaves LastInvalidResult unchanged.
bool frmTast::PrcniFunc(double value)
{
    if (!vb::IsUndefinedText(vb::CStr(value)))
        return false;
    LastInvalidResult = value;
    return true;
}

// Adds an expression to the history list unless an exact, case-sensitive match is already there,
// keeping the text being edited.
void frmTast::AddToHistory(const QString &expression)
{
    // The first occurrence stays in its place: the list grows only by new expressions.
    if (Text1->findText(expression, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    const QString shown = Text1->currentText();
    Text1->addItem(expression);
    Text1->setEditText(shown);
}

// The result is cleared only when the text really changes, so setting the same expression keeps
// it.
void frmTast::SetExpression(const QString &text)
{
    if (Text1->currentText() != text)
        lbRezultat->clear();
    Text1->setEditText(text);
}

// Focuses the expression box and puts the cursor at the end of its text.
void frmTast::FocusExpression()
{
    Text1->setFocus();
    Text1->lineEdit()->setCursorPosition(Text1->currentText().size());
}

// Formats a number at the accuracy currently chosen in Combo1.
void frmTast::ShowNumber(double value)
{
    lbRezultat->setText(EvaluatorText::Shown(value, Combo1->currentText()));
}

// Evaluates the expression, shows the result, remembers it in TmpRez, adds the expression to
// history and appends a log entry; an empty expression does nothing.
void frmTast::EvaluateExpression()
{
    const QString expression = Text1->currentText();
    if (expression.isEmpty())
        return;
    double r = 0;
    QString shown;
    try {
        // Any error other than overflow returns here, leaving the result, history and log as they
        // were.
        Evaluator1.setFormula(expression);
        r = Evaluator1.Result();
    } catch (const vb::RuntimeError &e) {
        // A number beyond the range of numbers is a result too large to show;
        // any other refusal ends the evaluation without a trace.
        if (e.number() != vb::errOverflow)
            return;
        // On overflow, TmpRez holds infinity and the label shows "Error".
        r = std::numeric_limits<double>::infinity();
        shown = QStringLiteral("Error");
    }
    if (shown.isEmpty()) {
        PrcniFunc(r);
        shown = EvaluatorText::ResultText(r, Combo1->currentText());
    }
    lbRezultat->setText(shown);
    // TmpRez lets Combo1_Click reformat the last result at a new accuracy.
    TmpRez = r;
    // "PopAll()" is set in its own TryStep, apart from the evaluation.
    TryStep([this] { Evaluator1.setFormula(QStringLiteral("PopAll()")); });
    AddToHistory(expression);
    QTextCursor end(rtf->document());
    end.movePosition(QTextCursor::End);
    // Line breaks in the log entry are turned into the editor's "\n"; SaveLog turns them back into
    // "\r\n".
    end.insertText(EvaluatorText::LogEntry(expression, shown).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    rtf->setTextCursor(end);
    rtf->ensureCursorVisible();
    // Focus returns to the expression, with the cursor at its end, ready for the next entry.
    FocusExpression();
}

// Needs both an expression and a value. The expression is added to history before substitution, so
// its X form stays in the list.
void frmTast::ReplaceXWithValue()
{
    if (Text1->currentText().isEmpty() || Text2->text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Enter Function and value for X."), vb::vbInformation);
        return;
    }
    AddToHistory(Text1->currentText());
    // A number typed with a decimal comma goes in with a point.
    QString value = Text2->text();
    if (vb::IsNumericTyped(value))
        value = vb::TypedNumberText(value);
    SetExpression(EvaluatorText::SubstituteValue(Text1->currentText(), value));
}

// Reformats the last result at the new accuracy, unless the label holds no number by HoldsNoNumber
// or no result exists yet.
void frmTast::Combo1_Click()
{
    if (EvaluatorText::HoldsNoNumber(lbRezultat->text()) || !TmpRez)
        return;
    ShowNumber(*TmpRez);
}

// Appends the function name to the current text: "2*" followed by "Sin" gives "2*Sin".
void frmTast::boxC1_Click(int index)
{
    if (index < 0)
        return;
    SetExpression(Text1->currentText() + boxC1->itemText(index));
    FocusExpression();
}

// Cancel clears the expression, value and result and hides the window; hide does not close it, so
// the history and log survive.
void frmTast::Command2_Click()
{
    SetExpression(QString());
    Text2->clear();
    lbRezultat->clear();
    hide();
}

// Builds the frmZoom2 menus on first use and reuses them afterwards.
calculators::frmZoom2 *frmTast::ModeMenu()
{
    if (!zoom2_)
        zoom2_ = new calculators::frmZoom2(this);
    return zoom2_;
}

void frmTast::Command4_Click()
{
    calculators::frmZoom2 *menus = ModeMenu();
    // The mnuconv0 submenu is enabled only while the result label holds text.
    menus->mnuconv0->menuAction()->setEnabled(!lbRezultat->text().isEmpty());
    menus->mnumode->exec(QCursor::pos());
}

// Dispatches a toolbar or paste-menu key; an unknown key does nothing.
void frmTast::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QStringLiteral("Save")) {
        SaveLog();
    } else if (key == QStringLiteral("kpi")) {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(lbRezultat->text());
    } else if (key == QStringLiteral("p1")) {
        SetExpression(QApplication::clipboard()->text());
    } else if (key == QStringLiteral("p2")) {
        Text2->setText(QApplication::clipboard()->text());
    } else if (key == QStringLiteral("Clear")) {
        // Clear All runs only on OK; it empties the boxes, result and log but keeps the history
        // list.
        if (vb::MsgBox(QStringLiteral("Clear All?"), vb::vbOKCancel | vb::vbQuestion) != vb::vbOK)
            return;
        SetExpression(QString());
        Text2->clear();
        lbRezultat->clear();
        rtf->clear();
        Text1->setFocus();
    } else if (key == QStringLiteral("Replace")) {
        ReplaceXWithValue();
    } else if (key == QStringLiteral("Evaluate")) {
        EvaluateExpression();
    }
}

// Saves the log as a text file, asking before it replaces an existing one.
void frmTast::SaveLog()
{
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Save Log");
    request.filter = QStringLiteral("Text File (*.txt)|*.txt");
    request.confirmOverwrite = false; // asked below, through the program's own question
    const std::optional<QString> chosen = vb::ShowSave(request);
    if (!chosen || chosen->isEmpty())
        return;
    const QString name = *chosen;
    const QFileInfo existing(name);
    // A dangling link does not exist yet is a link; isFile then fails for it, as it does for a
    // folder, so both are refused.
    if (existing.exists() || existing.isSymLink()) {
        if (!existing.isFile()) {
            vb::MsgBox(name + QStringLiteral(" is not a file that can be replaced."), vb::vbExclamation);
            return;
        }
        if (vb::MsgBox(name + QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                       vb::vbYesNo | vb::vbExclamation) != vb::vbYes)
            return;
    }
    // The log is written with "\r\n" line breaks, encoded as UTF-8.
    const QByteArray bytes = rtf->toPlainText().replace(u'\n', QStringLiteral("\r\n")).toUtf8();
    QSaveFile file(name);
    // QSaveFile writes to a temporary file; a short write counts as failure, and cancelWriting
    // drops the attempt, leaving any existing file untouched.
    bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    QString reason = file.errorString();
    if (written) {
        // The file is replaced only by a successful commit, whose error text becomes the reason
        // shown.
        written = file.commit();
        reason = file.errorString();
    } else {
        file.cancelWriting();
    }
    if (!written)
        vb::MsgBox(QStringLiteral("The log could not be saved as ") + name + QStringLiteral(": ") + reason, vb::vbCritical);
}

// Return or Enter in any watched box evaluates and consumes the key, first moving focus from the
// Functions box to the expression. The mouse entering the result label sets its full text as the
// tooltip.
bool frmTast::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == boxC1)
                Text1->setFocus();
            TryStep([this] { EvaluateExpression(); });
            return true;
        }
    } else if (event->type() == QEvent::Enter && watched == lbRezultat) {
        lbRezultat->setToolTip(lbRezultat->text());
    }
    // All other events go on to default handling.
    return QWidget::eventFilter(watched, event);
}
