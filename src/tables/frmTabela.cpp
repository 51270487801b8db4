/*
 * Runs the Value Tables window: a single instance, built in code, whose inputs are the kind
 * (Cartesian, parametric, polar), the function boxes, the range, the step and the accuracy.
 * RunTable reads these, turns the range into Arguments and calls the tabulation for the kind.
 * Between rows it lets events through, so Esc or a close can stop the table. ShowCells puts the
 * cells in the grid and keeps them in shown_, and a finished run records its TableSource in
 * computed_. The exports (copy, notepad, HTML page) build their text from shown_ and computed_, or
 * from the boxes when nothing has been computed since the last reset. Every edit of the function
 * box resets the grid to the empty Cartesian table and drops computed_.
 */
#include "frmTabela.h"

#include "tables/GraphFunctionState.h"

#include "evaluation/TobraneEvaluator.h"
#include "graph/frmFunc.h"
#include "plot/FunctionText.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/ownedwindow.h"
#include "platform/flexgrid.h"
#include "platform/savefile.h"
#include "platform/longstep.h"
#include "platform/vb.h"
#include "shell/TryStep.h"
#include "shell/Workbench.h"
#include "tables/ToolWindow.h"
#include "shell/modShel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using tables::Cells;
using tables::TableKind;
using tables::TableSource;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kCalculationTitle = QStringLiteral("Error Calculating Values");

// The grid's width shared by a table's columns: 3.2 parts for three columns, 4.3 for four.
int ColumnWidth(const vb::FlexGrid &grid, int columns)
{
    // For example, a grid 640 wide gives 200 per column with three columns and 149 with four (640
    // / 4.3 = 148.8), leaving some spare width.
    return static_cast<int>(vb::Round(grid.Width() / (columns == 4 ? 4.3 : 3.2)));
}

// A number typed with "," as its decimal separator is read with "."; an
// expression is sent as typed.
QString TypedForEvaluator(const QString &text)
{
    // e.g. "2,5" goes out in its dot form, while "pi/4" is passed unchanged.
    return vb::IsNumericTyped(text) ? vb::TypedNumberText(text) : text;
}

} // namespace

frmTabela *frmTabela::Instance()
{
    // instance_ reads null again after the window is deleted, so the next call builds and loads a
    // fresh one.
    if (!instance_) {
        instance_ = new frmTabela(tables::ToolWindowOwner());
        instance_->Form_Load();
    }
    return instance_;
}

frmTabela *frmTabela::Loaded()
{
    return instance_;
}

frmTabela::frmTabela(QWidget *parent) : QWidget(parent, Qt::Window), Evaluator1(std::make_unique<Tobrane::Evaluator>())
{
    vb::MakeOwnedWindow(this, parent);
    setObjectName(QStringLiteral("frmTabela"));
    setWindowTitle(QStringLiteral("Value Tables"));
    BuildControls();
    resize(560, 600);
}

frmTabela::~frmTabela() = default;

void frmTabela::BuildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    struct ButtonDesign {
        const char *key, *text, *tooltip;
        QStyle::StandardPixmap icon;
    };
    // Each action is later found through its "Key" property by Button, not by its position in the
    // toolbar.
    const ButtonDesign buttons[] = {
        {"New", "New", "Clear Table", QStyle::SP_FileIcon},
        {"Copy", "Copy", "Copy Table", QStyle::SP_FileDialogDetailedView},
        {"Save", "Scrivel", "Paste Table in Scrivel", QStyle::SP_FileDialogContentsView},
        {"HTML", "HTML", "Publish Table as HTML", QStyle::SP_DriveNetIcon},
        {"Calculate", "Calculate", "Calculate Table", QStyle::SP_MediaPlay},
    };
    for (const ButtonDesign &design : buttons) {
        const QString key = QString::fromLatin1(design.key);
        QAction *button = Toolbar1->addAction(style()->standardIcon(design.icon), QString::fromLatin1(design.text));
        button->setObjectName(key);
        button->setProperty("Key", key);
        button->setToolTip(QString::fromLatin1(design.tooltip));
        // key is captured by value, so each action reports its own key.
        connect(button, &QAction::triggered, this, [this, key] { TryStep([&] { Toolbar1_ButtonClick(key); }); });
    }
    auto *copyMenu = new QMenu(this);
    // The Copy button's drop-down offers the same two items as the grid's context menu, routed
    // through Toolbar1_ButtonMenuClick.
    for (const auto &[key, text] : {std::pair{"copy1", "&Copy Table"}, std::pair{"copy2", "C&opy Cell"}}) {
        QAction *item = copyMenu->addAction(QString::fromLatin1(text));
        item->setObjectName(QString::fromLatin1(key));
        item->setProperty("Key", QString::fromLatin1(key));
        const QString itemKey = QString::fromLatin1(key);
        connect(item, &QAction::triggered, this, [this, itemKey] { TryStep([&] { Toolbar1_ButtonMenuClick(itemKey); }); });
    }
    Button(QStringLiteral("Copy"))->setMenu(copyMenu);
    // MenuButtonPopup keeps the button's own click, which copies the table, apart from the arrow
    // that opens the menu.
    if (auto *tool = qobject_cast<QToolButton *>(Toolbar1->widgetForAction(Button(QStringLiteral("Copy")))))
        tool->setPopupMode(QToolButton::MenuButtonPopup);
    layout->addWidget(Toolbar1);

    auto *inputs = new QGridLayout;
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Picture1 = new QWidget(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto *kinds = new QVBoxLayout(Picture1);
    kinds->setContentsMargins(0, 0, 0, 0);
    // Index 0 is unused, so optFunkcije[i] lines up with the TableKind values 1 to 3.
    const char *kindCaptions[] = {"", "&Cartesian", "&Parametric", "P&olar"};
    for (int i = 1; i <= 3; ++i) {
        optFunkcije[i] = new QRadioButton(QString::fromLatin1(kindCaptions[i]), Picture1);
        optFunkcije[i]->setObjectName(QStringLiteral("optFunkcije_%1").arg(i));
        kinds->addWidget(optFunkcije[i]);
    }
    // Checked before the toggled signals are connected, so this start state runs no handler.
    optFunkcije[1]->setChecked(true);
    auto *frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addWidget(Picture1);
    inputs->addWidget(Frame1, 0, 0, 4, 1);

    const auto label = [this](const char *name, const char *caption) {
        auto *l = new QLabel(QString::fromLatin1(caption), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto combo = [this](const char *name, const QString &text) {
        QComboBox *box = vb::TypedComboBox(this, QString::fromLatin1(name));
        box->setEditText(text);
        // The filter is installed on both the combo and its line edit, since key and focus events
        // can reach either one.
        box->lineEdit()->installEventFilter(this);
        box->installEventFilter(this);
        return box;
    };
    const auto lineEdit = [this](const char *name, const char *text) {
        auto *box = new QLineEdit(QString::fromLatin1(text), this);
        box->setObjectName(QString::fromLatin1(name));
        box->installEventFilter(this);
        return box;
    };
    labY = label("labY", "Y (X) = ");
    txtY = combo("txtY", QString());
    txtY->setMinimumWidth(240);
    LABx = label("LABx", "X (K) =");
    txtX = combo("txtX", QStringLiteral("K"));
    // The x box is used only by the parametric kind, and the window starts as Cartesian.
    txtX->setEnabled(false);
    LABx->setEnabled(false);
    Label1 = label("Label1", "Xmin:");
    txtdole = lineEdit("txtdole", "-5");
    Label2 = label("Label2", "Xmax:");
    txtgore = lineEdit("txtgore", "5");
    Label3 = label("Label3", "Step:");
    Combo1 = combo("Combo1", QStringLiteral("1"));
    Combo1->addItems({"1", "10", "0.1", "pi/4", "e/2"});
    Combo1->setEditText(QStringLiteral("1"));
    Label4 = label("Label4", "Accuracy:");
    txtDec = combo("txtDec", QStringLiteral("3"));
    labY->setBuddy(txtY);
    LABx->setBuddy(txtX);
    Label1->setBuddy(txtdole);
    Label2->setBuddy(txtgore);
    Label3->setBuddy(Combo1);
    Label4->setBuddy(txtDec);
    inputs->addWidget(labY, 0, 1);
    inputs->addWidget(txtY, 0, 2, 1, 3);
    inputs->addWidget(LABx, 1, 1);
    inputs->addWidget(txtX, 1, 2, 1, 3);
    inputs->addWidget(Label1, 2, 1);
    inputs->addWidget(txtdole, 2, 2);
    inputs->addWidget(Label2, 2, 3);
    inputs->addWidget(txtgore, 2, 4);
    inputs->addWidget(Label3, 3, 1);
    inputs->addWidget(Combo1, 3, 2);
    inputs->addWidget(Label4, 3, 3);
    inputs->addWidget(txtDec, 3, 4);
    inputs->setColumnStretch(2, 1);
    inputs->setColumnStretch(4, 1);
    layout->addLayout(inputs);

    MS1 = new vb::FlexGrid(this);
    MS1->setObjectName(QStringLiteral("MS1"));
    MS1->setFont(QFont(vb::ScreenFontFamily(QStringLiteral("Tahoma")), 9));
    MS1->SetFixedCols(0);
    // The filter on the grid re-spreads the column widths on each resize.
    MS1->installEventFilter(this);
    layout->addWidget(MS1, 1);
    // Only the button is passed on; a right click over a filled grid opens the copy menu.
    connect(MS1, &vb::FlexGrid::MouseDown, this,
            [this](int button, int, double, double) { TryStep([&] { MS1_MouseDown(button); }); });

    mnuKopt = new QMenu(this);
    mnuKopt->setObjectName(QStringLiteral("mnuKopt"));
    mnuCopytable = mnuKopt->addAction(QStringLiteral("&Copy Table"));
    mnuCopytable->setObjectName(QStringLiteral("mnuCopytable"));
    mnuCopyCell = mnuKopt->addAction(QStringLiteral("C&opy Cell"));
    mnuCopyCell->setObjectName(QStringLiteral("mnuCopyCell"));
    connect(mnuCopytable, &QAction::triggered, this, [this] { TryStep([&] { mnuCopytable_Click(); }); });
    connect(mnuCopyCell, &QAction::triggered, this, [this] { TryStep([&] { mnuCopyCell_Click(); }); });

    for (int i = 1; i <= 3; ++i) {
        // Only the button that turns on calls the handler, so a switch of kind runs it once.
        connect(optFunkcije[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optFunkcije_Click(i);
        });
    }
    // Every edit resets the grid and enables Calculate only when the box is not empty.
    connect(txtY, &QComboBox::editTextChanged, this, [this] { TryStep([&] { txtY_Change(); }); });
    // A pick from the list calculates at once, but an activated signal that arrives while focus is
    // leaving the box is not taken as a pick.
    connect(txtY, &QComboBox::activated, this, [this] {
        if (!leavingFunctionBox_)
            TryStep([&] { txtY_Click(); });
    });
}

QAction *frmTabela::Button(const QString &key) const
{
    // Returns null for an unknown key; the callers pass only the keys built in BuildControls.
    for (QAction *a : Toolbar1->actions())
        if (a->property("Key").toString() == key)
            return a;
    return nullptr;
}

QAction *frmTabela::ButtonMenu(const QString &key) const
{
    // Looks through the Copy button's menu, which BuildControls sets.
    for (QAction *a : Button(QStringLiteral("Copy"))->menu()->actions())
        if (a->property("Key").toString() == key)
            return a;
    return nullptr;
}

// ---- loading and showing ---------------------------------------------------------------------

void frmTabela::Form_Load()
{
    const tables::GraphFunctionState graph =
        tables::ReadGraphWindow(tables::ActiveGraph());
    txtY->addItems(graph.yList);
    txtX->addItems(graph.xList);
    cmbR3 = graph.r3List;
    // A kind outside 1 to 3 leaves Cartesian selected.
    if (graph.kind >= 1 && graph.kind <= 3) {
        // Selecting the kind runs its handler, also when it was selected already.
        QSignalBlocker quiet(optFunkcije[graph.kind]);
        // The blocker keeps toggled from firing, so the handler runs once, explicitly, on the next
        // line, even when the button was already checked.
        optFunkcije[graph.kind]->setChecked(true);
        optFunkcije_Click(graph.kind);
    }
    // The edit texts are taken only with an active graph; otherwise the function box stays empty
    // and the x box stays K.
    if (tables::ActiveGraph()) {
        txtY->setEditText(graph.yText);
        txtX->setEditText(graph.xText);
    }
    // The list offers 1 to 14, while a typed accuracy from 0 to kMaxDecimals is accepted by
    // TableDecimals.
    for (int i = 1; i <= 14; ++i)
        txtDec->addItem(QString::number(i));
    txtDec->setEditText(QStringLiteral("3"));
    // txtY_Change comes last, so Calculate's enabled state matches the function text just loaded.
    PodeliGrid();
    txtY_Change();
}

void frmTabela::ShowRestored()
{
    tables::ShowRestored(*this, txtY);
}

void frmTabela::closeEvent(QCloseEvent *event)
{
    // Closing unloads the window; the next use loads it again.
    event->accept();
    // Cleared at once so that the next Instance builds a new window even while this one finishes
    // its table.
    if (instance_ == this)
        instance_ = nullptr;
    // A running calculation stops first; the window goes once it has ended.
    if (calculating_) {
        stopRequested_ = true;
        unloadPending_ = true;
        // The window is hidden now; RunTable deletes it once its rows have stopped, through
        // unloadPending_.
        hide();
        return;
    }
    deleteLater();
}

void frmTabela::keyPressEvent(QKeyEvent *event)
{
    // Outside a calculation Esc goes to the base handler.
    if (event->key() == Qt::Key_Escape && calculating_) {
        stopRequested_ = true;
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmTabela::eventFilter(QObject *watched, QEvent *event)
{
    // The columns share the grid's width as it is now.
    if (watched == MS1 && event->type() == QEvent::Resize) {
        // Every column gets the same width, e.g. 200 each for three columns of a 640-wide grid.
        const int width = ColumnWidth(*MS1, MS1->Cols());
        for (int col = 0; col < MS1->Cols(); ++col)
            MS1->SetColWidth(col, width);
    }
    // The combo and its inner line edit both count as the function box.
    const bool functionBox = watched == txtY || watched == txtY->lineEdit();
    if (event->type() == QEvent::FocusOut && functionBox) {
        // Leaving the box is no choice from its list.
        leavingFunctionBox_ = true;
        // The flag lasts until the queued timer runs on the next event-loop pass, so an activated
        // signal sent during the focus change is ignored.
        QTimer::singleShot(0, this, [this] { leavingFunctionBox_ = false; });
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter calculates from the function, step, accuracy and range boxes; in any other
            // filtered widget it is swallowed.
            const bool calculates = functionBox || watched == Combo1 || watched == Combo1->lineEdit() ||
                                    watched == txtDec || watched == txtDec->lineEdit() || watched == txtdole ||
                                    watched == txtgore;
            if (calculates)
                TryStep([&] { CalculateTable(); });
            return true; // Enter in the x box does nothing
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the grid ------------------------------------------------------------------------------

void frmTabela::PodeliGrid()
{
    // Resets the grid to the empty Cartesian shape, whatever kind is selected: three columns, the
    // headers and one blank row.
    MS1->Clear();
    MS1->SetCols(3);
    MS1->SetRows(2);
    const int width = ColumnWidth(*MS1, 3);
    const QStringList headers = tables::TableHeaders(TableKind::Cartesian);
    for (int col = 0; col < 3; ++col) {
        MS1->SetColWidth(col, width);
        MS1->SetTextMatrix(0, col, headers[col]);
    }
    // shown_ mirrors the reset grid and computed_ is dropped, so later exports describe the boxes
    // and not an earlier run.
    shown_ = tables::EmptyTable(TableKind::Cartesian);
    computed_.reset();
    EnableExports();
}

void frmTabela::ShowCells(const Cells &cells)
{
    // cells must hold at least the header row, whose length sets the column count.
    const int columns = static_cast<int>(cells.front().size());
    // Drawing is held off while the cells are written, so the grid repaints once.
    MS1->setUpdatesEnabled(false);
    MS1->setVisible(false);
    MS1->Clear();
    MS1->SetCols(columns);
    // A table of headers alone still shows one empty row below them.
    MS1->SetRows(std::max(2, static_cast<int>(cells.size())));
    const int width = ColumnWidth(*MS1, columns);
    for (int col = 0; col < columns; ++col) {
        MS1->SetColAlignment(col, vb::flexAlignLeftCenter);
        MS1->SetColWidth(col, width);
    }
    for (int row = 0; row < static_cast<int>(cells.size()); ++row)
        for (int col = 0; col < columns; ++col)
            MS1->SetTextMatrix(row, col, cells[row][col]);
    // shown_ is padded the same way, so its row count matches the grid's.
    shown_ = cells;
    if (shown_.size() < 2)
        shown_.push_back(QStringList(columns, QString()));
    MS1->setVisible(true);
    MS1->setUpdatesEnabled(true);
    EnableExports();
}

void frmTabela::EnableExports()
{
    // Two rows is the shape of the empty table (headers and one row); with that shape Copy, HTML
    // and Save are disabled.
    const bool table = MS1->Rows() != 2;
    for (const char *key : {"Copy", "HTML", "Save"})
        Button(QString::fromLatin1(key))->setEnabled(table);
}

Cells frmTabela::GridCells() const
{
    // Read from shown_, the copy that ShowCells keeps, not from the grid's cells.
    return shown_;
}

// ---- the kind and the function box -----------------------------------------------------------

int frmTabela::SelectedKind() const
{
    for (int i = 1; i <= 3; ++i)
        if (optFunkcije[i]->isChecked())
            return i;
    // Cartesian when no button is checked.
    return 1;
}

void frmTabela::optFunkcije_Click(int index)
{
    // Sets the labels and boxes for the kind: the x box is enabled only for parametric, and the
    // range boxes are disabled for polar, whose angles are fixed.
    switch (index) {
    case 1:
        labY->setText(QStringLiteral("Y (X) ="));
        // Cartesian and polar put K back into the x box.
        txtX->setEditText(QStringLiteral("K"));
        txtX->setEnabled(false);
        LABx->setEnabled(false);
        txtgore->setEnabled(true);
        txtdole->setEnabled(true);
        break;
    case 2:
        labY->setText(QStringLiteral("Y (K) ="));
        txtX->setEnabled(true);
        LABx->setEnabled(true);
        txtX->setVisible(true);
        LABx->setVisible(true);
        txtgore->setEnabled(true);
        txtdole->setEnabled(true);
        break;
    case 3:
        labY->setText(QStringLiteral("R (K) ="));
        txtX->setEditText(QStringLiteral("K"));
        txtX->setEnabled(false);
        LABx->setEnabled(false);
        txtgore->setEnabled(false);
        txtdole->setEnabled(false);
        break;
    default: break;
    }
    // Puts the caret at the end of the function text.
    txtY->lineEdit()->setCursorPosition(static_cast<int>(txtY->currentText().size()));
}

void frmTabela::txtY_Change()
{
    // Any edit makes the shown table stale, so it is cleared instead of being left next to a
    // different function.
    PodeliGrid();
    Button(QStringLiteral("Calculate"))->setEnabled(!txtY->currentText().isEmpty());
}

void frmTabela::txtY_Click()
{
    const QString text = txtY->currentText();
    // A text containing K in either case is matched against cmbR3. At a match, the x text at the
    // same index in txtX's list is loaded and parametric is chosen.
    if (text.toUpper().contains(u'K')) {
        for (int i = 0; i < cmbR3.size(); ++i) {
            if (cmbR3[i] == text) {
                if (i < txtX->count())
                    txtX->setEditText(txtX->itemText(i));
                optFunkcije[2]->setChecked(true);
                break;
            }
            optFunkcije[3]->setChecked(true);
        }
    } else {
        // A text without K is taken as Cartesian.
        optFunkcije[1]->setChecked(true);
    }
    // With picked set to true, a parametric pick uses the range -9 to 9 instead of the range
    // boxes.
    RunTable(true);
    // Services may be null, and then no status bar is refreshed.
    if (shell::Services())
        shell::Services()->RefreshStatusBar();
}

// ---- calculating -----------------------------------------------------------------------------

bool frmTabela::ReadLimit(const QString &text, double &value)
{
    try {
        // Limits and step are rounded to five decimals, e.g. pi/4 is read as 0.7854.
        value = vb::Round(plot::ValueRequest(*Evaluator1, TypedForEvaluator(text)), 5);
    } catch (const vb::RuntimeError &) {
        // A refused text can leave values on the evaluator's stack; they are cleared so the next
        // request starts empty.
        tables::ResetEvaluator(*Evaluator1);
        // NaN sends a refusal down the same Invalid input path as a non-finite result.
        value = std::numeric_limits<double>::quiet_NaN();
    }
    if (std::isfinite(value))
        return true;
    vb::MsgBox(QStringLiteral("Invalid input."), vb::vbCritical);
    return false;
}

void frmTabela::CalculateTable()
{
    // Only checks that the boxes are not empty; RunTable evaluates them.
    if (txtdole->text().isEmpty() || txtgore->text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Range not defined"), vb::vbInformation);
        return;
    }
    RunTable(false);
    // The texts go into the lists after every run, whether or not the table was made.
    AddToHistory(txtY);
    AddToHistory(txtX);
}

void frmTabela::AddToHistory(QComboBox *box)
{
    const QString text = box->currentText();
    // The match is exact and case-sensitive, so "Sin(x)" and "sin(x)" become two entries, while an
    // exact duplicate is not added again.
    if (box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        box->addItem(text);
        box->setEditText(text);
    }
}

void frmTabela::RunTable(bool picked)
{
    // One table at a time: a calculation asked for while one runs is dropped.
    if (calculating_)
        return;
    const auto kind = static_cast<TableKind>(SelectedKind());
    TableSource source;
    source.kind = kind;
    source.labY = labY->text();
    source.function = txtY->currentText();
    source.from = txtdole->text();
    source.to = txtgore->text();
    source.step = Combo1->currentText();

    // Checked before the range, so a bad accuracy is reported for polar tables as well.
    const std::optional<int> decimals = tables::TableDecimals(txtDec->currentText());
    if (!decimals) {
        vb::MsgBox(QStringLiteral("Accuracy: enter a whole number of decimals from 0 to %1.").arg(tables::kMaxDecimals),
                   vb::vbCritical, kCalculationTitle);
        return;
    }
    tables::Arguments arguments;
    if (kind == TableKind::Polar) {
        // The polar table always covers 0 to 2 pi by pi/6.
        source.from = QStringLiteral("0");
        source.to = QStringLiteral("2Pi");
        source.step = QStringLiteral("pi/6");
    } else {
        double first = 0, last = 0, step = 0;
        // A parametric function picked from the list uses -9 to 9 whatever the range boxes hold;
        // the step still comes from the step box.
        if (picked && kind == TableKind::Parametric) {
            first = -9;
            last = 9;
            source.from = QStringLiteral("-9");
            source.to = QStringLiteral("9");
        } else if (!ReadLimit(source.from, first) || !ReadLimit(source.to, last)) {
            return;
        }
        // The step is read even when the range came from the pick.
        if (!ReadLimit(source.step, step))
            return;
        // TableStep keeps the evaluated step, e.g. 0.7854 for pi/4.
        TableStep = step;
        // For example, -5 to 5 by 1 gives 11 arguments; 0 to 1 by -0.1 is refused as Step; more
        // than 32767 arguments is TooMany.
        switch (tables::MakeArguments(first, last, step, tables::kMaxValueTableRows, arguments)) {
        case tables::ArgumentProblem::None: break;
        case tables::ArgumentProblem::RangeNotANumber:
            vb::MsgBox(QStringLiteral("Invalid input."), vb::vbCritical);
            return;
        case tables::ArgumentProblem::Step:
            vb::MsgBox(QStringLiteral("The step must be a number other than 0 that leads from Xmin to Xmax."),
                       vb::vbCritical, kCalculationTitle);
            return;
        case tables::ArgumentProblem::TooMany:
            vb::MsgBox(QStringLiteral("The value table holds at most %1 rows.").arg(tables::kMaxValueTableRows),
                       vb::vbExclamation, kCalculationTitle);
            return;
        }
    }
    // Checked after the arguments, so a range error is reported first. After this message the grid
    // shows the empty table of the kind.
    if (kind == TableKind::Cartesian && tables::HasVariableK(source.function)) {
        vb::MsgBox(QStringLiteral("Expression included a variable K instead of X for Cartesian Functions. Please "
                                  "edit the equation and try again."),
                   vb::vbCritical, kCalculationTitle);
        ShowCells(tables::EmptyTable(kind));
        return;
    }
    Cells cells = tables::EmptyTable(kind);
    const QString xText = txtX->currentText();
    bool made = false;
    {
        // Window events get through between the rows; Esc, closing the window
        // or leaving the program stop the table with the rows made so far.
        calculating_ = true;
        // Cleared before each run, so a stop from the previous run does not carry over.
        stopRequested_ = false;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        vb::LongStep running([this] { stopRequested_ = true; });
        // Captures running by reference, so it is valid only inside this block, which is the only
        // place the tabulation runs.
        const plot::BetweenRequests between = [&] {
            running.LetEventsThrough(YieldIntervalMs);
            return !stopRequested_;
        };
        // made is false when the tabulation threw, e.g. on a text the evaluator refuses.
        made = TryStep([&] {
            switch (kind) {
            case TableKind::Cartesian:
                cells = tables::TabulateCartesian(*Evaluator1, source.function, arguments, *decimals, between);
                break;
            case TableKind::Parametric:
                cells = tables::TabulateParametric(*Evaluator1, source.function, xText, arguments, *decimals, between);
                break;
            case TableKind::Polar:
                cells = tables::TabulatePolar(*Evaluator1, source.function, *decimals, between);
                break;
            }
        });
        QApplication::restoreOverrideCursor();
        // Reset before unloadPending_ is read, so the next table can run once this one is done.
        calculating_ = false;
    }
    // A close during the run only hid the window; it is deleted here, after the rows have stopped,
    // and the grid is left untouched.
    if (unloadPending_) {
        deleteLater();
        return;
    }
    if (!made) {
        // The refused text's leftovers are cleared from the evaluator, and the grid gets the empty
        // table of the kind.
        tables::ResetEvaluator(*Evaluator1);
        cells = tables::EmptyTable(kind);
    }
    // A table stopped early ends at its last row: the exports state the range
    // the rows were computed over.
    if (made && stopRequested_ && cells.size() > 1)
        source.to = cells.back()[0];
    ShowCells(cells);
    // Only a table that was made becomes the export source; a failed run leaves computed_ as it
    // was.
    if (made)
        computed_ = source;
}

// ---- exports ---------------------------------------------------------------------------------

TableSource frmTabela::ShownSource() const
{
    // The last computed source, or the boxes as they read now when the grid has been reset since.
    if (computed_)
        return *computed_;
    TableSource source;
    source.kind = static_cast<TableKind>(SelectedKind());
    source.labY = labY->text();
    source.function = txtY->currentText();
    source.from = txtdole->text();
    source.to = txtgore->text();
    source.step = Combo1->currentText();
    return source;
}

void frmTabela::BuildTableText()
{
    const TableSource source = ShownSource();
    Text2 = tables::TableText(source, GridCells());
    // Reading the grid leaves its current cell at the last cell read.
    MS1->SetRow(MS1->Rows() - 1);
    // The column is the last of the kind's columns that the grid has: 3 for a four-column polar
    // table, 2 otherwise.
    MS1->SetCol(std::min(MS1->Cols(), source.kind == TableKind::Polar ? 4 : 3) - 1);
}

void frmTabela::CopyTableText()
{
    // Text2 is empty only while no table text has been built.
    if (Text2.isEmpty()) {
        vb::MsgBox(QStringLiteral("Calculate table first."), vb::vbInformation, QStringLiteral("Value Table"));
        return;
    }
    QApplication::clipboard()->setText(Text2);
}

void frmTabela::PasteIntoNotepad()
{
    // Without services or a notepad, the paste does nothing and shows no message.
    shell::NotepadSink *notepad = shell::Services() ? shell::Services()->Notepad() : nullptr;
    if (!notepad)
        return;
    // Two line breaks separate the table from earlier text, and it is inserted in Courier New, a
    // fixed-width font.
    notepad->InsertAtCaretInFont(kCrLf + kCrLf + Text2, QStringLiteral("Courier New"), 10);
    notepad->ShowNotepad(false);
}

void frmTabela::Toolbar1_ButtonClick(const QString &key)
{
    // Every button, New included, does nothing while the function box is empty.
    if (txtY->currentText().isEmpty())
        return;
    if (key == QLatin1String("Calculate")) {
        TryStep([&] { CalculateTable(); });
    } else if (key == QLatin1String("Copy")) {
        // Each step runs in its own TryStep, so the copy still runs with the previous Text2 when
        // building the text fails.
        TryStep([&] { BuildTableText(); });
        TryStep([&] { CopyTableText(); });
    } else if (key == QLatin1String("New")) {
        TryStep([&] { PodeliGrid(); });
    } else if (key == QLatin1String("Save")) {
        TryStep([&] { BuildTableText(); });
        TryStep([&] { PasteIntoNotepad(); });
    } else if (key == QLatin1String("HTML")) {
        TryStep([&] { BuildTableText(); });
        TryStep([&] { kaohtml(); });
    }
}

void frmTabela::Toolbar1_ButtonMenuClick(const QString &key)
{
    if (key == QLatin1String("copy1"))
        mnuCopytable_Click();
    else if (key == QLatin1String("copy2"))
        mnuCopyCell_Click();
}

void frmTabela::MS1_MouseDown(int button)
{
    // The menu appears only when the grid has a shape other than the empty table's two rows.
    if (MS1->Rows() != 2 && button == vb::vbRightButton)
        mnuKopt->popup(QCursor::pos());
}

void frmTabela::mnuCopytable_Click()
{
    BuildTableText();
    CopyTableText();
}

void frmTabela::mnuCopyCell_Click()
{
    QApplication::clipboard()->clear();
    // MS1->Text() is the text of the grid's current cell.
    QApplication::clipboard()->setText(MS1->Text());
}

void frmTabela::kaohtml()
{
    PublishTableHtml();
}

void frmTabela::PublishTableHtml()
{
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Publish Table");
    request.filter = QStringLiteral("HTML (*.htm;*.html)|*.htm;*.html");
    const std::optional<QString> chosen = vb::ShowSave(request);
    // A cancelled dialog or an empty name ends without a message.
    if (!chosen || chosen->isEmpty())
        return;
    // The page always gets an HTML name, so the preview opens it as a page.
    const QString path = tables::WithHtmlExtension(*chosen);
    // An existing file is replaced only after a Yes.
    if (QFileInfo::exists(path) &&
        vb::MsgBox(QFileInfo(path).fileName() + QStringLiteral(" already exists.") + kCrLf +
                       QStringLiteral("Do you want to replace it?"),
                   vb::vbYesNo, QStringLiteral("Save As")) != vb::vbYes)
        return;
    if (!WriteTableHtml(path))
        return;
    if (vb::MsgBox(QStringLiteral("Preview in Browser?"), vb::vbQuestion | vb::vbYesNo,
                   QStringLiteral("Table Preview")) != vb::vbYes)
        return;
    // The error state is cleared so the check after opening sees only the open's own error.
    vb::Err().Clear();
    if (!tables::IsHtmlFileName(path))
        return;
    modShel::ShellOpenDocument(path, 10, QString(), QString(), QStringLiteral("open"), this);
    if (vb::Err().Number == vb::errPathFileAccess)
        vb::MsgBox(QStringLiteral("Error. Specified file path cannot be acceded (file is ReadOnly etc.)"),
                   vb::vbExclamation);
}

bool frmTabela::WriteTableHtml(const QString &path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The page is built from the same source and cells as the copied text, under a wait cursor
    // that is restored before any message.
    const vb::SaveResult saved = vb::SaveFileAtomically(path, tables::TablePage(ShownSource(), GridCells()));
    QApplication::restoreOverrideCursor();
    if (saved.ok)
        return true;
    const QString where = path + kCrLf + saved.reason;
    // Denied access gets the read-only message and any other failure the general one, both
    // followed by the path and the reason.
    if (saved.accessDenied)
        vb::MsgBox(QStringLiteral("Error. Specified file path cannot be acceded (file is ReadOnly etc.)") + kCrLf +
                       where,
                   vb::vbExclamation);
    else
        vb::MsgBox(QStringLiteral("The table could not be written to") + kCrLf + where, vb::vbExclamation);
    return false;
}

QString frmTabela::ReplaceAll(const QString &text, const QString &find, const QString &replacement)
{
    return plot::ReplaceAll(text, find, replacement);
}

bool frmTabela::PrcniFunc(double value)
{
    return plot::PrcniFunc(value);
}
