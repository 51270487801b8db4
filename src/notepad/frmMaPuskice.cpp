// The notepad window: its controls, menus and toolbar, its life cycle and the
// members other windows use to hand it text.

#include "notepad/frmMaPuskice.h"

#include "notepad/NotepadIcons.h"
#include "notepad/NotepadRules.h"
#include "notepad/frmFind.h"
#include "notepad/frmansi.h"
#include "platform/dialogs.h"
#include "platform/ownedwindow.h"
#include "platform/richtextbox.h"
#include "shell/TryStep.h"
#include "shell/modRecent.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

namespace {

// QPointer clears this when the window is deleted on close, so Instance then makes a new one.
QPointer<frmMaPuskice> theNotepad;

// Adds a named menu action; an empty key sets no shortcut, so a caption such as "E&xit\tAlt+F4"
// only shows its key.
QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &key = {})
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

} // namespace

frmMaPuskice *frmMaPuskice::Existing()
{
    return theNotepad;
}

frmMaPuskice *frmMaPuskice::Instance()
{
    if (!theNotepad) {
        shell::Workbench *services = shell::Services();
        // The window is owned by the workbench's main window when services exist, and is made with
        // no parent otherwise.
        theNotepad = new frmMaPuskice(services ? services->MainWindow() : nullptr);
    }
    return theNotepad;
}

frmMaPuskice::frmMaPuskice(QWidget *parent)
    : QMainWindow(parent, Qt::Window)
{
    vb::MakeOwnedWindow(this, parent);
    setObjectName(QStringLiteral("frmMaPuskice"));
    // Closing deletes the window, and Existing then returns null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(NotepadRules::UntitledCaption());

    rtbp = new vb::RichTextBox(this);
    rtbp->setObjectName(QStringLiteral("rtbp"));
    // rtbp fills the window, and every text command works on it.
    setCentralWidget(rtbp);

    SB1 = statusBar();
    SB1->setObjectName(QStringLiteral("SB1"));
    // Panels uses indexes 1 and 2: panel 1 holds the document's path, which DocumentPath reads
    // back, and panel 2 holds the saved size.
    for (int i = 1; i <= 2; ++i) {
        Panels[i] = new QLabel(SB1);
        Panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        Panels[i]->setContentsMargins(4, 0, 4, 0);
    }
    Panels[1]->setToolTip(QStringLiteral("Current document"));
    Panels[2]->setToolTip(QStringLiteral("Size of the document when saved"));
    // The Ignored width lets a long path shrink instead of widening the window, and the stretch of
    // 1 gives panel 1 the spare room.
    Panels[1]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Panels[2]->setMinimumWidth(110);
    SB1->addPermanentWidget(Panels[1], 1);
    SB1->addPermanentWidget(Panels[2]);

    BuildMenus();
    BuildToolbar();

    // Each Change signal from the text box marks the document modified.
    connect(rtbp, &vb::RichTextBox::Change, this, [this] { SetDocModified(true); });
    connect(rtbp, &vb::RichTextBox::SelChange, this, [this] {
        // A selection change refreshes the edit commands first, then AdjustButtons2.
        TryStep([&] { UpdateNotepadEditCommands(); });
        TryStep([&] { AdjustButtons2(); });
    });
    // Whether Undo is available also feeds the edit commands.
    connect(rtbp, &QTextEdit::undoAvailable, this, [this] { TryStep([&] { UpdateNotepadEditCommands(); }); });
    // The caret's format also changes where the caret stays (an undone font
    // change): the boxes follow it.
    connect(rtbp, &QTextEdit::currentCharFormatChanged, this, [this] { TryStep([&] { AdjustButtons2(); }); });
    // Paste follows what is on the clipboard, whoever put it there (a picture
    // copied from a graph window too).
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, [this] { TryStep([&] { UpdateNotepadEditCommands(); }); });

    resize(920, 600);
    // Form_Load runs after the menus and toolbar exist, because it refreshes their actions and
    // fills the recent-file entries.
    Form_Load();
}

frmMaPuskice::~frmMaPuskice()
{
    if (theNotepad == this)
        theNotepad = nullptr;
}

void frmMaPuskice::Form_Load()
{
    // Each of Form_Load's steps goes to TryStep on its own: edit commands first, then the buttons,
    // the recent files and the saved font.
    TryStep([&] { UpdateNotepadEditCommands(); });
    TryStep([&] { AdjustButtons2(); });
    TryStep([&] {
        modRecent::LoadRecentNotepadFiles(RecentMenu());
        modRecent::RefreshRecentNotepadMenu(RecentMenu());
    });
    TryStep([&] { LoadNotepadFont(); });
    // A new window shows "Untitled" as its path and is marked unmodified only after all the
    // loading steps.
    Panels[1]->setText(QStringLiteral("Untitled"));
    SetDocModified(false);
}

modRecent::RecentMenu frmMaPuskice::RecentMenu() const
{
    // Built fresh on each call from mnuSeparator2 and mnuRecent[1] up to
    // mnuRecent[RecentNotepadFileCount]; index 0 is not used.
    modRecent::RecentMenu menu;
    menu.separator = mnuSeparator2;
    for (int i = 1; i <= modRecent::RecentNotepadFileCount; ++i)
        menu.items << mnuRecent[i];
    return menu;
}

QString frmMaPuskice::DocumentPath() const
{
    // The path is whatever panel 1 shows, so a new document's path reads "Untitled".
    return Panels[1]->text();
}

QAction *frmMaPuskice::Key(const QString &key) const
{
    // Finds a toolbar action by its key, which BuildToolbar sets as the object name; Key("Bold")
    // gives the bold toggle, and an unknown key gives nullptr.
    for (QAction *a : Toolbar1->actions())
        if (!a->isSeparator() && a->objectName() == key)
            return a;
    return nullptr;
}

// ---- menus and toolbar -------------------------------------------------------------

void frmMaPuskice::BuildMenus()
{
    // Each menu command runs through TryStep with a DialogParentScope on this window held for the
    // whole handler; the handler is moved into the connection.
    const auto run = [this](QAction *a, std::function<void()> handler) {
        connect(a, &QAction::triggered, this, [this, handler = std::move(handler)] {
            const vb::DialogParentScope dialogs(this);
            TryStep(handler);
        });
    };

    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNew = addItem(mnuFile, "mnuNew", QStringLiteral("&New"), QKeySequence(QStringLiteral("Ctrl+N")));
    mnuOpen = addItem(mnuFile, "mnuOpen", QStringLiteral("&Open..."), QKeySequence(QStringLiteral("Ctrl+O")));
    mnuFile->addSeparator();
    mnuSave = addItem(mnuFile, "mnuSave", QStringLiteral("&Save"), QKeySequence(QStringLiteral("Ctrl+S")));
    mnuSaveas = addItem(mnuFile, "mnuSaveas", QStringLiteral("Save &As..."));
    mnuRevert = addItem(mnuFile, "mnuRevert", QStringLiteral("&Revert"));
    mnuFile->addSeparator();
    mnuEmail = addItem(mnuFile, "mnuEmail", QStringLiteral("Send to &Email..."));
    mnuFile->addSeparator();
    mnuprint = addItem(mnuFile, "mnuprint", QStringLiteral("&Print..."), QKeySequence(QStringLiteral("Ctrl+P")));
    mnuPrSetup = addItem(mnuFile, "mnuPrSetup", QStringLiteral("Print Set&up..."));
    mnuFile->addSeparator();
    mnuExit = addItem(mnuFile, "mnuExit", QStringLiteral("E&xit\tAlt+F4"));
    // This hidden separator sits before the recent entries, and RecentMenu hands it to modRecent
    // together with them.
    mnuSeparator2 = mnuFile->addSeparator();
    mnuSeparator2->setObjectName(QStringLiteral("mnuSeparator2"));
    mnuSeparator2->setVisible(false);
    for (int i = 1; i <= modRecent::RecentNotepadFileCount; ++i) {
        mnuRecent[i] = mnuFile->addAction(QString());
        mnuRecent[i]->setObjectName(QStringLiteral("mnuRecent(%1)").arg(i));
        mnuRecent[i]->setVisible(false);
        // Each recent entry captures its own index, from 1 to RecentNotepadFileCount.
        run(mnuRecent[i], [this, i] { mnuRecent_Click(i); });
    }
    run(mnuNew, [this] { mnuNew_Click(); });
    run(mnuOpen, [this] { mnuOpen_Click(); });
    run(mnuSave, [this] { mnuSave_Click(); });
    run(mnuSaveas, [this] { mnuSaveas_Click(); });
    run(mnuRevert, [this] { mnuRevert_Click(); });
    run(mnuEmail, [this] { mnuEmail_Click(); });
    run(mnuprint, [this] { mnuprint_Click(); });
    run(mnuPrSetup, [this] { mnuPrSetup_Click(); });
    run(mnuExit, [this] { close(); });
    // Opening the File menu runs mnuFile_Click first.
    connect(mnuFile, &QMenu::aboutToShow, this, [this] { TryStep([&] { mnuFile_Click(); }); });

    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    // The keys themselves are the text box's own; the captions only show them.
    mnuEditUndo = addItem(mnuEdit, "mnuEditUndo", QStringLiteral("&Undo\tCtrl+Z"));
    mnuEdit->addSeparator();
    mnuEditCut = addItem(mnuEdit, "mnuEditCut", QStringLiteral("Cu&t\tCtrl+X"));
    mnuEditCopy = addItem(mnuEdit, "mnuEditCopy", QStringLiteral("&Copy\tCtrl+C"));
    mnuEditPaste = addItem(mnuEdit, "mnuEditPaste", QStringLiteral("&Paste\tCtrl+V"));
    mnuEditClear = addItem(mnuEdit, "mnuEditClear", QStringLiteral("&Delete\tDelete"));
    mnuEdit->addSeparator();
    // Unlike the Edit keys above, Ctrl+A is a real shortcut on this action.
    mnuSelAll = addItem(mnuEdit, "mnuSelAll", QStringLiteral("Sellect All"), QKeySequence(QStringLiteral("Ctrl+A")));
    mnuSelLine = addItem(mnuEdit, "mnuSelLine", QStringLiteral("Select Line"));
    run(mnuEditUndo, [this] { rtbp->undo(); });
    run(mnuEditCut, [this] { rtbp->cut(); });
    run(mnuEditCopy, [this] { rtbp->copy(); });
    run(mnuEditPaste, [this] { rtbp->paste(); });
    // Delete replaces the selection with nothing.
    run(mnuEditClear, [this] { rtbp->SetSelText(QString()); });
    run(mnuSelAll, [this] {
        // Select All is a selection that starts at 0 and covers the whole text's length.
        rtbp->SetSelStart(0);
        rtbp->SetSelLength(int(rtbp->Text().size()));
    });
    run(mnuSelLine, [this] { mnuSelLine_Click(); });
    // The edit commands are refreshed again each time the Edit menu opens.
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { TryStep([&] { UpdateNotepadEditCommands(); }); });

    mnuTools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuInsGraph = addItem(mnuTools, "mnuInsGraph", QStringLiteral("Insert Graph Image..."));
    mnuInSymbol = addItem(mnuTools, "mnuInSymbol", QStringLiteral("Insert &Symbol..."));
    mniInsDate = addItem(mnuTools, "mniInsDate", QStringLiteral("Insert Date/Time..."));
    mnuTools->addSeparator();
    mnuFind = addItem(mnuTools, "mnuFind", QStringLiteral("&Find && Replace..."), QKeySequence(QStringLiteral("Ctrl+F")));
    // F3 is a window-wide shortcut here; frmFind claims the same key for itself while it is the
    // active window.
    mnuFNext = addItem(mnuTools, "mnuFNext", QStringLiteral("Find &Next..."), QKeySequence(QStringLiteral("F3")));
    run(mnuInsGraph, [this] { InsertImageFile(); });
    run(mnuInSymbol, [this] { frmansi::Instance(this)->ShowSymbols(); });
    run(mniInsDate, [this] { mniInsDate_Click(); });
    run(mnuFind, [this] { frmFind::Instance(this)->ShowFind(); });
    // Instance creates the find window hidden if none exists yet, and FindNext then runs without
    // showing it.
    run(mnuFNext, [this] { frmFind::Instance(this)->FindNext(); });

    mnuformat = menuBar()->addMenu(QStringLiteral("F&ormat"));
    mnuformat->setObjectName(QStringLiteral("mnuformat"));
    mnuFont = addItem(mnuformat, "mnuFont", QStringLiteral("&Font..."));
    mnuFontColor = addItem(mnuformat, "mnuFontColor", QStringLiteral("Font &Color..."));
    mnuformat->addSeparator();
    QMenu *chCase = mnuformat->addMenu(QStringLiteral("C&hange Case"));
    chCase->setObjectName(QStringLiteral("mnuChCase"));
    mnuuperrcase = addItem(chCase, "mnuuperrcase", QStringLiteral("&UPPERCASE"), QKeySequence(QStringLiteral("Ctrl+U")));
    mnulowercase = addItem(chCase, "mnulowercase", QStringLiteral("&lowercase"), QKeySequence(QStringLiteral("Ctrl+L")));
    mnuBullets = addItem(mnuformat, "mnuBullets", QStringLiteral("&Bullets"));
    mnuBullets->setCheckable(true);
    mnuformat->addSeparator();
    mnusup = addItem(mnuformat, "mnusup", QStringLiteral("Su&perscript"));
    mnusub = addItem(mnuformat, "mnusub", QStringLiteral("Su&bscript"));
    mnusup->setCheckable(true);
    mnusub->setCheckable(true);
    mnuformat->addSeparator();
    QMenu *view = mnuformat->addMenu(QStringLiteral("Set &View"));
    view->setObjectName(QStringLiteral("mnusetview"));
    // The three view entries have indexes 0 to 2, each passes its index to mnuViewMode_Click, and
    // entry 1 starts checked.
    const char *viewCaptions[] = {"&No Wrap", "&WordWrap", "&PrintView"};
    for (int i = 0; i < 3; ++i) {
        mnuViewMode[i] = view->addAction(QString::fromLatin1(viewCaptions[i]));
        mnuViewMode[i]->setObjectName(QStringLiteral("mnuViewMode(%1)").arg(i));
        mnuViewMode[i]->setCheckable(true);
        run(mnuViewMode[i], [this, i] { mnuViewMode_Click(i); });
    }
    mnuViewMode[1]->setChecked(true);
    run(mnuFont, [this] { mnuFont_Click(); });
    run(mnuFontColor, [this] { mnuFontColor_Click(); });
    // One handler serves both commands: true for upper case and false for lower case.
    run(mnuuperrcase, [this] { mnuChangeCase(true); });
    run(mnulowercase, [this] { mnuChangeCase(false); });
    // The click has already reversed the check; the commands reverse it themselves.
    run(mnuBullets, [this] {
        mnuBullets->setChecked(!mnuBullets->isChecked());
        mnuBullets_Click();
    });
    run(mnusup, [this] {
        mnusup->setChecked(!mnusup->isChecked());
        mnusup_Click();
    });
    run(mnusub, [this] {
        mnusub->setChecked(!mnusub->isChecked());
        mnusub_Click();
    });
}

void frmMaPuskice::BuildToolbar()
{
    // The toolbar is fixed in place and uses 20-pixel icons, the size NotepadIcon draws.
    Toolbar1 = addToolBar(QStringLiteral("Toolbar"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(20, 20));
    // Each entry's key serves as the action's object name, the icon key for NotepadIcon and the
    // value passed to Toolbar1_ButtonClick; a null key adds a separator, and toggle makes the
    // button checkable.
    const struct {
        const char *key, *tip;
        bool toggle;
    } keys[] = {
        {"New", "New", false},       {"Open", "Open", false},        {"Save", "Save", false},
        {"Print", "Print", false},   {nullptr, nullptr, false},      {"Copy", "Copy", false},
        {"Paste", "Paste", false},   {"Undo", "Undo", false},        {nullptr, nullptr, false},
        {"Left", "Aligne Left", true}, {"Center", "Center", true},   {"Right", "Aligne Right", true},
        {nullptr, nullptr, false},   {"Bold", "Bold", true},         {"Italic", "Italic", true},
        {"Underline", "Underline", true}, {nullptr, nullptr, false}, {"Sup", "Superscript", true},
        {"Sub", "Subscript", true},  {"Bul", "Bullets", true},       {nullptr, nullptr, false},
        {"Insert", "Insert Image", false}, {"Find", "Find/Replace", false}, {"simbol", "Insert Symbol", false},
    };
    for (const auto &k : keys) {
        if (!k.key) {
            Toolbar1->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(k.key);
        QAction *a = Toolbar1->addAction(NotepadIcon(key), QString::fromLatin1(k.tip));
        a->setObjectName(key);
        a->setToolTip(QString::fromLatin1(k.tip));
        a->setCheckable(k.toggle);
        // The key shows the state its command leaves, not the click's.
        connect(a, &QAction::triggered, this, [this, a, key] {
            // Qt has already flipped the check before triggered fires, so flipping it back leaves
            // the state to the command.
            if (a->isCheckable())
                a->setChecked(!a->isChecked());
            // As with the menu commands, the dialog scope spans the whole click handler.
            const vb::DialogParentScope dialogs(this);
            TryStep([&] { Toolbar1_ButtonClick(key); });
        });
    }
    Toolbar1->addSeparator();
    Combo1 = new QComboBox(Toolbar1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(150);
    Combo1->setToolTip(QStringLiteral("Font"));
    // The filter on both the combo and its line edit refills the font list in eventFilter whenever
    // either one takes focus.
    Combo1->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);
    Toolbar1->addWidget(Combo1);
    cmbSize = new QComboBox(Toolbar1);
    cmbSize->setObjectName(QStringLiteral("cmbSize"));
    cmbSize->setEditable(true);
    cmbSize->setInsertPolicy(QComboBox::NoInsert);
    cmbSize->setMinimumWidth(65);
    cmbSize->setToolTip(QStringLiteral("Size"));
    // Sorted as text, as the list has always shown them.
    cmbSize->addItems({"10", "11", "12", "14", "16", "18", "20", "24", "28", "32", "36", "40", "48", "56", "6", "64",
                       "7", "72", "8", "80", "88", "9", "96"});
    Toolbar1->addWidget(cmbSize);
    // A chosen font applies to the selection, and then the focus goes back to the text so typing
    // goes on there.
    connect(Combo1, &QComboBox::activated, this, [this](int) {
        TryStep([&] { rtbp->SetSelFontName(Combo1->currentText()); });
        rtbp->setFocus();
    });
    connect(cmbSize, &QComboBox::activated, this, [this](int) {
        // The size text goes through vb::Val before it reaches the selection.
        TryStep([&] { rtbp->SetSelFontSize(vb::Val(cmbSize->currentText())); });
        rtbp->setFocus();
    });
}

bool frmMaPuskice::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only watched, never consumed: it always goes on to the base class.
    if (event->type() == QEvent::FocusIn && (watched == Combo1 || (Combo1 && watched == Combo1->lineEdit())))
        TryStep([&] { FillFontList(); });
    return QMainWindow::eventFilter(watched, event);
}

// ---- what other windows use ------------------------------------------------------------

void frmMaPuskice::SetDocumentText(const QString &text)
{
    rtbp->SetText(text);
}

void frmMaPuskice::InsertAtCaret(const QString &text)
{
    // An empty font and a size of 0 keep the caret's current format.
    InsertAtCaretInFont(text, QString(), 0);
}

void frmMaPuskice::InsertAtCaretInFont(const QString &text, const QString &font, double size)
{
    // Handed-over text goes in at the caret and never replaces a selection.
    QTextCursor c = rtbp->textCursor();
    // clearSelection drops the anchor and keeps the cursor's position, so the text goes in at the
    // caret end of any selection and the selected text stays.
    c.clearSelection();
    // textCursor returns a copy, so the collapsed cursor must be set back on the box.
    rtbp->setTextCursor(c);
    if (!font.isEmpty())
        rtbp->SetSelFontName(font);
    if (size > 0)
        rtbp->SetSelFontSize(size);
    rtbp->SetSelText(text);
}

void frmMaPuskice::ShowNotepad(bool maximized)
{
    // Maximizing comes first, so ShowOwnedWindow is then told whether the window is minimized.
    if (maximized)
        showMaximized();
    vb::ShowOwnedWindow(this, isMinimized());
}
