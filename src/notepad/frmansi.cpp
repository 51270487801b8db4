/*
 * A single shared symbol window tied to the notepad. It holds a grid of SymbolTable characters
 * drawn in a font chosen from the installed families, a character box, a large preview, and a
 * status bar showing the font, the code line and an Alt hint. Instance creates the window on first
 * use and keeps it in a guarded pointer; Existing returns it without creating one. Clicking a cell
 * copies its character into the box and refreshes the status bar, and Insert or a double-click
 * puts the box's text into the notepad's rich text box in the chosen font. The font list follows
 * the notepad's font box whenever the window is shown or activated.
 */
#include "notepad/frmansi.h"

#include "notepad/SymbolTable.h"
#include "notepad/frmMaPuskice.h"
#include "platform/ownedwindow.h"
#include "platform/richtextbox.h"
#include "shell/TryStep.h"
#include "shell/modOntop.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A QPointer becomes null once the window is deleted on close, so the next Instance call builds a
// fresh window.
QPointer<frmansi> theSymbols;

} // namespace

// Returns the current window or null, and never creates one.
frmansi *frmansi::Existing()
{
    return theSymbols;
}

frmansi *frmansi::Instance(frmMaPuskice *notepad)
{
    if (!theSymbols)
        theSymbols = new frmansi(notepad);
    return theSymbols;
}

frmansi::frmansi(frmMaPuskice *notepad)
    : QWidget(notepad, Qt::Window | Qt::Tool)
    , notepad_(notepad)
{
    vb::MakeOwnedWindow(this, notepad);
    setObjectName(QStringLiteral("frmansi"));
    // Closing deletes the window, while the Close button only hides it, so a hidden window keeps
    // its state for the next ShowSymbols.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Insert Symbol"));

    auto *frame = new QGroupBox(QStringLiteral("Click on Character to Select or Double-Click to Insert"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(200);
    Check1 = new QCheckBox(QStringLiteral("OnTop"), frame);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    Grid1 = new QTableWidget(SymbolTable::Rows, SymbolTable::Columns, frame);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::NoSelection);
    Text1 = new QLineEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont boxFont = Text1->font();
    boxFont.setPointSizeF(13.5);
    Text1->setFont(boxFont);
    Text1->setMaximumWidth(120);
    Label3 = new QLabel(QStringLiteral("Selected"), frame);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setToolTip(QStringLiteral("Click to Copy the Decimal Code to the Clipboard"));
    Label4 = new QLabel(QStringLiteral("Preview"), frame);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setToolTip(QStringLiteral("Click to Copy the Alphanumeric Character to the Clipboard"));
    Label2 = new QLabel(frame);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setMinimumSize(70, 70);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblcodes = new QLabel(this);
    lblcodes->setObjectName(QStringLiteral("lblcodes"));
    lblcodes->hide();
    Command2 = new QPushButton(QStringLiteral("&Insert"), frame);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("&Close"), frame);
    Command3->setObjectName(QStringLiteral("Command3"));
    SB1 = new QStatusBar(this);
    SB1->setObjectName(QStringLiteral("SB1"));
    SB1->setSizeGripEnabled(false);
    // Panels[0] is left unused; panels 1 to 3 are created, and the middle (code) panel gets
    // stretch 2 against 1 for the others.
    for (int i = 1; i <= 3; ++i) {
        Panels[i] = new QLabel(SB1);
        Panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        SB1->addPermanentWidget(Panels[i], i == 2 ? 2 : 1);
    }

    auto *top = new QHBoxLayout;
    top->addWidget(Combo1);
    top->addStretch();
    top->addWidget(Check1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Label3);
    bottom->addWidget(Text1);
    bottom->addSpacing(12);
    bottom->addWidget(Label4);
    bottom->addWidget(Label2);
    bottom->addStretch();
    bottom->addWidget(Command2);
    bottom->addWidget(Command3);
    auto *inFrame = new QVBoxLayout(frame);
    inFrame->addLayout(top);
    inFrame->addWidget(Grid1, 1);
    inFrame->addLayout(bottom);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addWidget(SB1);

    // A font change in the list redraws the grid, preview and box. ApplyFont ignores the empty
    // name that an index of -1 produces.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString &name) { TryStep([&] { ApplyFont(name); }); });
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            modOntop::MakeTopmost(this);
        else
            modOntop::MakeNotTopmost(this);
    });
    // Moving the current cell paints the old cell white and the new one yellow, then shows its
    // character in the preview. On the first move the old position is -1, -1, item() finds
    // nothing, and only the new cell is painted.
    connect(Grid1, &QTableWidget::currentCellChanged, this, [this](int row, int column, int oldRow, int oldColumn) {
        TryStep([&] {
            if (QTableWidgetItem *old = Grid1->item(oldRow, oldColumn))
                old->setBackground(Qt::white);
            if (QTableWidgetItem *cell = Grid1->item(row, column)) {
                cell->setBackground(QColor(255, 255, 0));
                Label2->setText(cell->text());
            }
        });
    });
    // A double-click inserts whatever the character box holds; the click that comes before it has
    // already put this cell's character there through CellClicked.
    connect(Grid1, &QTableWidget::cellClicked, this, [this](int row, int column) { TryStep([&] { CellClicked(row, column); }); });
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int, int) { TryStep([&] { Insert(); }); });
    // Typing in the character box updates the preview directly, without going through the grid.
    connect(Text1, &QLineEdit::textChanged, Label2, &QLabel::setText);
    connect(Command2, &QPushButton::clicked, this, [this] { TryStep([&] { Insert(); }); });
    connect(Command3, &QPushButton::clicked, this, &QWidget::hide);
    // These filters make the two labels act as copy buttons; see eventFilter.
    Label3->installEventFilter(this);
    Label4->installEventFilter(this);

    // The order matters. The grid items must exist, built in InitSymbolWindow, before
    // setCurrentCell, so that the first cell can be coloured and previewed. paneli runs last,
    // since it reads the current cell.
    TryStep([&] { modOntop::MakeTopmost(this); });
    InitSymbolWindow();
    TryStep([&] { Grid1->setCurrentCell(0, 0); });
    TryStep([&] { paneli(); });
    // The 36-point size is set after InitSymbolWindow has applied the font. Later ApplyFont calls
    // change only the family, so the size stays.
    QFont preview = Label2->font();
    preview.setPointSize(36);
    Label2->setFont(preview);
    // The clipboard is the user's: opening the window leaves it as it is.
    Command2->setEnabled(false);
    // Insert stays disabled until the first cell click enables it in CellClicked.
    adjustSize();
}

frmansi::~frmansi()
{
    // Clears the shared pointer only when it still points at this window.
    if (theSymbols == this)
        theSymbols = nullptr;
}

void frmansi::InitSymbolWindow()
{
    // The wait cursor covers the font enumeration and the grid fill, and is restored at the end of
    // this method.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TryStep([&] {
        QStringList families = QFontDatabase::families();
        families.removeAll(QStringLiteral("Symbol"));
        families.sort(Qt::CaseInsensitive);
        // Signals are blocked while the list is refilled, so clear and addItems fire no
        // currentTextChanged into ApplyFont. The list is left with no selection until SelectFont
        // below picks the notepad's font.
        const QSignalBlocker block(Combo1);
        Combo1->clear();
        Combo1->addItems(families);
        Combo1->setCurrentIndex(-1);
    });
    TryStep([&] {
        QFont f = Grid1->font();
        f.setPointSize(12);
        Grid1->setFont(f);
        for (int c = 0; c < SymbolTable::Columns; ++c)
            Grid1->setColumnWidth(c, 28);
        for (int r = 0; r < SymbolTable::Rows; ++r)
            Grid1->setRowHeight(r, 26);
        // The whole table shows at once.
        Grid1->setMinimumSize(SymbolTable::Columns * 28 + 4, SymbolTable::Rows * 26 + 4);
        Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int r = 0; r < SymbolTable::Rows; ++r)
            for (int c = 0; c < SymbolTable::Columns; ++c) {
                // Each cell holds the character for the code that SymbolTable assigns to its row
                // and column.
                auto *item = new QTableWidgetItem(SymbolTable::CharacterOf(SymbolTable::CodeAt(r, c)));
                item->setTextAlignment(Qt::AlignCenter);
                item->setBackground(Qt::white);
                Grid1->setItem(r, c, item);
            }
    });
    // Runs after the signal blocker has gone out of scope, so the selection reaches ApplyFont and
    // the grid is redrawn in the notepad's font.
    TryStep([&] { SelectFont(notepad_->Combo1->currentText()); });
    QApplication::restoreOverrideCursor();
}

bool frmansi::SelectFont(const QString &name)
{
    // MatchFixedString compares whole strings without regard to case, so "arial" finds "Arial".
    const int index = Combo1->findText(name, Qt::MatchFixedString);
    if (index < 0)
        return false;
    Combo1->setCurrentIndex(index);
    return true;
}

void frmansi::ApplyFont(const QString &name)
{
    // An empty name arrives when the list has no selection; the fonts then stay as they are.
    if (name.isEmpty())
        return;
    QFont grid = Grid1->font();
    grid.setFamilies({name});
    Grid1->setFont(grid);
    QFont preview = Label2->font();
    preview.setFamilies({name});
    Label2->setFont(preview);
    QFont box = Text1->font();
    box.setFamilies({name});
    Text1->setFont(box);
    Panels[1]->setText(name);
}

void frmansi::ShowSymbols()
{
    // The window is centred on the notepad only when it is opened from hidden, so a visible window
    // the user has moved stays where it is.
    if (!isVisible() && notepad_)
        move(notepad_->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    // If the notepad's font is not in the list, the list keeps its current choice.
    SelectFont(notepad_->Combo1->currentText());
}

void frmansi::paneli()
{
    const QTableWidgetItem *cell = Grid1->currentItem();
    // Does nothing when no cell is current or the cell is blank.
    if (!cell || cell->text().isEmpty())
        return;
    Panels[1]->setText(Combo1->currentText());
    Panels[3]->setText(SymbolTable::AltHint(SymbolTable::CodeOf(cell->text())));
    ShowCharacterCodes();
}

void frmansi::ShowCharacterCodes()
{
    const QTableWidgetItem *cell = Grid1->currentItem();
    if (!cell)
        return;
    // The code line goes both to the hidden label and to status panel 2.
    const QString line = SymbolTable::CodeLine(SymbolTable::CodeOf(cell->text()));
    lblcodes->setText(line);
    Panels[1]->setText(Combo1->currentText());
    Panels[2]->setText(line);
}

void frmansi::CellClicked(int row, int column)
{
    // Making the cell current fires currentCellChanged, which recolours it and updates the preview
    // before the box text is set.
    Grid1->setCurrentCell(row, column);
    const QTableWidgetItem *cell = Grid1->item(row, column);
    Text1->setText(cell ? cell->text() : QString());
    paneli();
    // From the first click on, Insert stays enabled.
    Command2->setEnabled(true);
}

void frmansi::Insert()
{
    const QString text = Text1->text();
    // An empty character box inserts nothing and changes nothing.
    if (text.isEmpty() || !notepad_)
        return;
    vb::RichTextBox *box = notepad_->rtbp;
    // The font is applied to the selection before the text is set, so the inserted text is in that
    // font. With no font chosen, the rich text box's own font is left alone.
    if (!Combo1->currentText().isEmpty())
        box->SetSelFontName(Combo1->currentText());
    box->SetSelText(text);
}

void frmansi::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Each time this window becomes active, it picks up the notepad's current font again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && notepad_)
        SelectFont(notepad_->Combo1->currentText());
}

bool frmansi::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && (label == Label3 || label == Label4)) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The label turns red while it is pressed and back to black on release.
            label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
            QString text;
            if (label == Label4) {
                // The Preview label copies the box's selected text as it is, empty or not. The
                // Selected label copies only when it has a code to give.
                text = Text1->selectedText();
            } else if (Text1->hasSelectedText()) {
                const int code = SymbolTable::CodeOf(Text1->selectedText());
                // A negative code from SymbolTable falls back to the Unicode value of the first
                // selected character; for example, a selected "Ω" that CodeOf rejects copies 937.
                text = code >= 0 ? QString::number(code) : QString::number(Text1->selectedText().at(0).unicode());
            }
            if (label == Label4 || !text.isEmpty())
                QApplication::clipboard()->setText(text);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0)"));
        }
    }
    // The base result is returned, so the labels still receive their mouse events.
    return QWidget::eventFilter(watched, event);
}
