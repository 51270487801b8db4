/*
 * Builds the matrix calculator's main window and ties its widgets to a MatrixCalculator, calc_,
 * which holds every value, text and enable flag. Each user event goes through Run, which calls one
 * calc_ method and then ShowState, which copies calc_'s state onto the widgets. showing_ is set
 * during that copy, so the signals the widget setters raise do not call back into calc_. ShowGrid
 * keeps a copy of each grid view's contents in shown_ and rewrites only cells that changed. At
 * most one window is reached through instance: Instance creates it, and closing the window deletes
 * it.
 */
#include "matrix/frmMatrice.h"

#include "matrix/MatrixIcons.h"
#include "matrix/frmSwapR.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/ownedwindow.h"
#include "platform/vb.h"
#include "shell/Workbench.h"
#include "shell/modRegisryAll.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

// As a QPointer, this becomes null once the window is deleted, so Instance then creates a fresh
// window.
QPointer<frmMatrice> instance;

// Twips of the window's design to pixels, a quarter larger than the design
// so that today's screen fonts fit the design's places.
int px(int twips)
{
    // For example, with vb::TwipsPerPixel at 15, 1200 design twips give 100 pixels.
    return static_cast<int>(twips * 1.25 / vb::TwipsPerPixel);
}

void place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// Returns the same pointer, so a widget can be created and named in one expression.
template <class T>
T *named(T *object, const QString &name)
{
    object->setObjectName(name);
    return object;
}

// Appends the index to the name: "mnuf" and 3 give "mnuf3".
QString indexedName(const char *name, int index)
{
    return QString::fromLatin1(name) + QString::number(index);
}

// The file type is registered once per user; "True" is stored only when
// the registration was written.
void RegisterFileTypeOnce()
{
    // An absent setting reads as "False", so the first load registers the type.
    const QString stored = modRegisryAll::GetRegSetting(QStringLiteral("Orvalis"), QStringLiteral("Mat"),
                                                        QStringLiteral("Fajl"), QStringLiteral("False"));
    bool registered = false;
    try {
        // vb::CBool throws on text it cannot read as a boolean, and that counts as not registered.
        registered = vb::CBool(stored);
    } catch (const vb::RuntimeError &) {
        registered = false; // another text: register again
    }
    if (registered)
        return;
    // "True" is saved only when RegisterFileType succeeds, so a failed registration is tried again
    // at the next load.
    if (modRegisryAll::RegisterFileType(QStringLiteral("mcf"), false))
        modRegisryAll::SaveRegSetting(QStringLiteral("Orvalis"), QStringLiteral("Mat"), QStringLiteral("Fajl"),
                                      QStringLiteral("True"));
}

} // namespace

frmMatrice::frmMatrice(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMatrice"));
    // Menus, toolbar and controls must all exist before Form_Load: it measures the grids' font and
    // calls ShowState, which touches every widget, button and menu item.
    vb::MakeOwnedWindow(this, parent);
    // Closing unloads: the next showing loads a fresh calculator.
    setAttribute(Qt::WA_DeleteOnClose);
    BuildMenus();
    BuildToolbar();
    BuildControls();
    Form_Load();
}

frmMatrice::~frmMatrice() = default;

frmMatrice *frmMatrice::Existing()
{
    // Returns null when no window exists; unlike Instance, it never creates one.
    return instance;
}

frmMatrice *frmMatrice::Instance()
{
    if (!instance) {
        shell::Workbench *services = shell::Services();
        // The window is owned by the workbench's main window when the workbench services exist;
        // otherwise it has no parent.
        instance = new frmMatrice(services ? services->MainWindow() : nullptr);
    }
    return instance;
}

void frmMatrice::ShowWindow(bool restore)
{
    vb::ShowOwnedWindow(Instance(), restore);
}

void frmMatrice::otvoricomm(const QString &fileName)
{
    ShowWindow(false);
    frmMatrice *w = Instance();
    // No click of the user's runs this: the file's messages are the matrix window's.
    const vb::DialogParentScope asking(w);
    // Going through Run makes ShowState show the loaded matrices afterwards.
    w->Run([&] { w->calc_.otvoricomm(fileName); });
}

// ---- make-up ------------------------------------------------------------------------

void frmMatrice::BuildMenus()
{
    // items is indexed by caption position, separators included, so each handler's index matches
    // the calculator's numbering. Each click runs through Run.
    auto build = [this](QMenu *menu, auto &items, const char *name, const std::vector<const char *> &captions,
                        auto handler) {
        for (size_t i = 0; i < captions.size(); ++i) {
            const QString caption = QString::fromLatin1(captions[i]);
            QAction *item = caption == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(caption);
            item->setObjectName(indexedName(name, static_cast<int>(i)));
            items[i] = item;
            const int index = static_cast<int>(i);
            if (!item->isSeparator())
                connect(item, &QAction::triggered, this, [this, handler, index] { Run([&] { handler(index); }); });
        }
    };

    mnuFile0 = named(menuBar()->addMenu(QStringLiteral("&File")), QStringLiteral("mnuFile0"));
    build(mnuFile0, mnuf, "mnuf",
          {"&New", "&Open Matrix...", "&Save Matrix As...", "-", "&Publish as HTML...", "&Edit matrix in Scrivel...",
           "-", "&Close"},
          [this](int i) {
              // Index 7 is Close, which the window handles itself; every other index goes to the
              // calculator.
              if (i == 7)
                  close();
              else
                  calc_.mnuf_Click(i);
          });
    // Opening the menu lets the calculator update its enable flags. Run's ShowState then applies
    // mnufEnabled before the items appear.
    connect(mnuFile0, &QMenu::aboutToShow, this, [this] { Run([&] { calc_.mnuFile0_Click(); }); });

    mnuEdit = named(menuBar()->addMenu(QStringLiteral("&Edit")), QStringLiteral("mnuEdit"));
    build(mnuEdit, mnued, "mnued",
          {"&Copy Matrix", "&Paste Matrix", "C&ut Matrix", "-", "Cl&ear Matrix", "Clear &All", "-", "Delete &Row...",
           "Delete &Column..."},
          [this](int i) { calc_.mnued_Click(i); });
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { Run([&] { calc_.mnuEdit_Click(); }); });

    mnut0 = named(menuBar()->addMenu(QStringLiteral("&Tools")), QStringLiteral("mnut0"));
    // Positions 0 to 13 are kept, separators included, so mnut and mnutEnabled line up with the
    // calculator's indices.
    const std::vector<const char *> tools = {"Swap &Rows...", "Swap &Columns...", "Swap &Matrixes", "-",
                                             "&Transpose Matrix", "A&djoint Matrix", "Set &Identity Matrix", "-",
                                             "&Trace Matrix...", "Characteristic &Equation", "-", "M&ultiply", "-",
                                             "Submit"};
    for (size_t i = 0; i < tools.size(); ++i) {
        const QString caption = QString::fromLatin1(tools[i]);
        const int index = static_cast<int>(i);
        QAction *item = nullptr;
        if (caption == QStringLiteral("-")) {
            item = mnut0->addSeparator();
        } else if (index == 2 || index == 11 || index == 13) {
            QMenu *sub = mnut0->addMenu(caption);
            sub->setObjectName(indexedName("mnuSub", index));
            item = sub->menuAction();
            connect(sub, &QMenu::aboutToShow, this, [this, index] { Run([&] { calc_.mnut_Click(index); }); });
            if (index == 2) {
                const char *swaps[] = {"[A] <->  [B]", "[A] <->  [S]", "[A] <->  [ I ]", "[A] <->  [T]", "-",
                                       "[B] <->  [S]", "[B] <->  [ I ]", "[B] <->  [T]"};
                build(sub, mnusw, "mnusw", std::vector<const char *>(std::begin(swaps), std::end(swaps)),
                      [this](int k) { calc_.mnusw_Click(k); });
            } else if (index == 11) {
                build(sub, mnut1, "mnut1_", {"Column...", "&Row..."}, [this](int k) { calc_.mnut1_Click(k); });
            } else {
                build(sub, mnut2, "mnut2_", {"Column", "Row"}, [this](int k) { calc_.mnut2_Click(k); });
            }
        } else {
            item = mnut0->addAction(caption);
            connect(item, &QAction::triggered, this, [this, index] { Run([&] { calc_.mnut_Click(index); }); });
        }
        // Separators and submenu actions are stored too, so ShowState can index every entry by
        // position.
        item->setObjectName(indexedName("mnut", index));
        mnut[i] = item;
    }
    // The shortcuts go to Transpose (4), Adjoint (5) and Set Identity (6).
    mnut[4]->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    mnut[5]->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    mnut[6]->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    connect(mnut0, &QMenu::aboutToShow, this, [this] { Run([&] { calc_.mnut0_Click(); }); });

    // This menu is not on the menu bar; GridMouseDown pops it up on a right click in a grid.
    mnue2 = new QMenu(QStringLiteral("Edit2"), this);
    mnue2->setObjectName(QStringLiteral("mnue2"));
    build(mnue2, mnue, "mnue", {"Copy Cell", "Paste to Cell", "-", "Clear Cell"},
          [this](int i) { calc_.mnue_Click(i); });
}

void frmMatrice::BuildToolbar()
{
    Toolbar1 = named(addToolBar(QStringLiteral("Matrix")), QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    // Pictures keep the whole bar within the restored window's width.
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar1->setIconSize(QSize(20, 20));
    struct ButtonDesign {
        int index;
        const char *face;
        const char *tip;
        const char *picture;
    };
    // index is both the slot in Buttons and the number Toolbar1_ButtonClick receives. Separators
    // take an index too, so the numbers follow the bar's positions.
    static const ButtonDesign buttons[] = {
        {1, "New", "New", "New"},
        {2, "-", "", ""},
        {3, "A+B", "Add [A] + [B]", "Add"},
        {4, "A-B", "Subtract [A] - [B]", "Subtract"},
        {5, "AxB", "Multiply [A] x [B]", "Multiply"},
        {6, "rA", "Scalar product r * [A]", "ScalarProduct"},
        {7, "A/r", "Scalar quotient 1/r * [A]", "ScalarQuotient"},
        {8, "Det", "Determinant and Inverse [A]", "Inverse"},
        {9, "AX=B", "Solution of equations set", "Solution"},
        {10, "-", "", ""},
        {11, "Calc", "Calculate", "Calculate"},
        {12, "-", "", ""},
        {13, "Tr", "Transpose matrix", "Transpose"},
        {14, "Adj", "Adjoint Matrix", "Adjoint"},
        {15, "I", "Set Identity Matrix", "Identity"},
        {16, "-", "", ""},
        {17, "Rows", "Swap Rows", "SwapRows"},
        {18, "Cols", "Swap Columns", "SwapColumns"},
        {19, "Swap", "Swap Matrixes", "SwapMatrixes"},
        {20, "-", "", ""},
        {21, "Mul", "Multiply Col or Row", "MultiplyLine"},
        {22, "Sub", "Submit Col or Row", "SubmitLine"},
        {23, "-", "", ""},
        {24, "Copy", "Copy Matrix", "Copy"},
        {25, "Paste", "Paste Matrix", "Paste"},
    };
    // Buttons 3 to 9 form an exclusive group, so checking one unchecks the rest. ShowState checks
    // Buttons[MatOperation + 2], so operation 1 maps to button 3 and operation 7 to button 9.
    auto *operations = new QActionGroup(this);
    for (const ButtonDesign &s : buttons) {
        QAction *button = nullptr;
        if (QString::fromLatin1(s.face) == QStringLiteral("-")) {
            button = Toolbar1->addSeparator();
        } else {
            button = Toolbar1->addAction(MatrixIcon(QString::fromLatin1(s.picture)), QString::fromLatin1(s.face));
            button->setToolTip(QString::fromLatin1(s.tip));
            const int index = s.index;
            connect(button, &QAction::triggered, this,
                    [this, index] { Run([&] { calc_.Toolbar1_ButtonClick(index); }); });
        }
        button->setObjectName(indexedName("Toolbar1_", s.index));
        Buttons[s.index] = button;
        if (s.index >= 3 && s.index <= 9) {
            button->setCheckable(true);
            operations->addAction(button);
        }
    }
    // Each drop-down item carries its key, which goes to Toolbar1_ButtonMenuClick. MenuButtonPopup
    // keeps the button's own click and opens the menu from its arrow. The button must already be
    // in Buttons.
    auto dropDown = [this](int index, const std::vector<std::pair<const char *, const char *>> &items) {
        auto *menu = new QMenu(this);
        menu->setObjectName(indexedName("Toolbar1Menu", index));
        for (const auto &[text, key] : items) {
            QAction *item = QString::fromLatin1(text) == QStringLiteral("-") ? menu->addSeparator()
                                                                              : menu->addAction(QString::fromLatin1(text));
            item->setProperty("Key", QString::fromLatin1(key));
            const QString k = QString::fromLatin1(key);
            if (!item->isSeparator())
                connect(item, &QAction::triggered, this, [this, k] { Run([&] { calc_.Toolbar1_ButtonMenuClick(k); }); });
        }
        Buttons[index]->setMenu(menu);
        if (auto *tb = qobject_cast<QToolButton *>(Toolbar1->widgetForAction(Buttons[index])))
            tb->setPopupMode(QToolButton::MenuButtonPopup);
    };
    // The "5a" entry is a separator and has no handler.
    dropDown(19, {{"[A] <-> [B]", "1a"},
                  {"[A] <-> [S]", "2a"},
                  {"[A] <-> [ I ]", "3a"},
                  {"[A] <-> [T]", "4a"},
                  {"-", "5a"},
                  {"[B] <-> [S]", "6a"},
                  {"[B] <-> [ I ] ", "7a"},
                  {"[B] <-> [T]", "8a"}});
    dropDown(21, {{"Column", "MnC"}, {"Row", "MnRo"}});
    dropDown(22, {{"Column", "SubC"}, {"Row", "SubRo"}});
}

void frmMatrice::BuildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    // Positions of the design are measured from the top of the client area,
    // which includes the toolbar; the central widget starts below it.
    constexpr int top = 360;

    Frame1 = named(new QGroupBox(QStringLiteral("Options"), client), QStringLiteral("Frame1"));
    place(Frame1, 60, 420 - top, 2415, 3795);
    lblPrecision = named(new QLabel(QStringLiteral("Accuracy (1-15):"), Frame1), QStringLiteral("lblPrecision"));
    place(lblPrecision, 120, 450, 1380, 255);
    txtPrecision = named(new QLineEdit(Frame1), QStringLiteral("txtPrecision"));
    place(txtPrecision, 1500, 420, 735, 285);
    txtPrecision->setToolTip(QStringLiteral("Define matrix calculation precision (up to 15 decimal places)"));
    lblEntry1 = named(new QLabel(Frame1), QStringLiteral("lblEntry1"));
    place(lblEntry1, 120, 780, 2200, 255);
    txtEntry1 = named(new QLineEdit(Frame1), QStringLiteral("txtEntry1"));
    place(txtEntry1, 120, 1065, 2115, 300);
    lblEntry2 = named(new QLabel(Frame1), QStringLiteral("lblEntry2"));
    place(lblEntry2, 120, 1500, 2200, 255);
    txtEntry2 = named(new QLineEdit(Frame1), QStringLiteral("txtEntry2"));
    place(txtEntry2, 120, 1785, 2115, 300);
    // Both size boxes share the calculator's size hint as their tooltip.
    for (QLineEdit *box : {txtEntry1, txtEntry2})
        box->setToolTip(MatrixCalculator::SizeHint);
    chNule = named(new QCheckBox(QStringLiteral("Add &zeros in empty cells"), Frame1), QStringLiteral("chNule"));
    place(chNule, 120, 2220, 2250, 285);
    chkApply = named(new QCheckBox(QStringLiteral("&Apply swap and transpose"), Frame1), QStringLiteral("chkApply"));
    place(chkApply, 120, 2520, 2250, 285);
    chRis = named(new QCheckBox(QStringLiteral("Auto &resize cells"), Frame1), QStringLiteral("chRis"));
    place(chRis, 120, 2880, 2250, 285);
    cmdGo = named(new QPushButton(QStringLiteral("&Continue"), Frame1), QStringLiteral("cmdGo"));
    place(cmdGo, 660 + 540, 3120 + 120, 1035, 345);
    // cmdGo2, lblAction and fraAction stay hidden, but their signals are still connected.
    cmdGo2 = named(new QPushButton(QStringLiteral("go2"), client), QStringLiteral("cmdGo2"));
    cmdGo2->hide();
    lblAction = named(new QLabel(client), QStringLiteral("lblAction"));
    lblAction->hide();
    // The operations' option buttons are never seen: the toolbar chooses.
    fraAction = named(new QGroupBox(QStringLiteral("Action"), client), QStringLiteral("fraAction"));
    fraAction->hide();
    const char *options[][2] = {{"optAdd", "Add"},
                                {"optSubtract", "Subtract"},
                                {"optMultiply", "Multiply"},
                                {"optScalarMult", "Scalar Product"},
                                {"optScalarDiv", "Scalar Quotient"},
                                {"optDetInv", "Determinant - Inverse"},
                                {"optSolutionSet", "Solution Set"}};
    for (int code = 1; code <= 7; ++code) {
        QRadioButton *option = named(new QRadioButton(QString::fromLatin1(options[code - 1][1]), fraAction),
                                     QString::fromLatin1(options[code - 1][0]));
        // Options is indexed by operation code, 1 to 7, as ShowState reads it.
        Options[code] = option;
        connect(option, &QRadioButton::clicked, this, [this, code] { Run([&] { calc_.ChooseOperation(code); }); });
    }

    SSTab1 = named(new QTabWidget(client), QStringLiteral("SSTab1"));
    place(SSTab1, 2580, 420 - top, 6855, 3795);
    // No fixed rows or columns, so view cell (0,0) is the first matrix cell and view indices match
    // the CellGrid ones.
    auto makeGrid = [](QWidget *parent, const QString &name) {
        auto *grid = named(new vb::FlexGrid(parent), name);
        grid->SetFixedRows(0);
        grid->SetFixedCols(0);
        grid->setFont(QFont(vb::ScreenFontFamily(QStringLiteral("Arial")), 9));
        return grid;
    };
    // Tabs 0 to 4 hold grdGrid1, grdGrid2, grdSolution, grdInverse and grdSwap, the order
    // GridOfTab uses.
    const char *captions[] = {" Matrix", " Matrix", " Solution", " Inverse", "Trans"};
    const char *gridNames[] = {"grdGrid1", "grdGrid2", "grdSolution", "grdInverse", "grdSwap"};
    std::array<vb::FlexGrid *, 5> grids{};
    for (int i = 0; i < 5; ++i) {
        auto *page = new QWidget(SSTab1);
        page->setObjectName(indexedName("SSTab1Page", i));
        grids[i] = makeGrid(page, QString::fromLatin1(gridNames[i]));
        SSTab1->addTab(page, QString::fromLatin1(captions[i]));
    }
    // The two operand tabs share their caption: their pictures tell them apart.
    const char *pictures[] = {"TabA", "TabB", "TabS", "Inverse"};
    // Tab 4 gets no picture here; ShowState sets it from Tab4Image.
    for (int i = 0; i < 4; ++i)
        SSTab1->setTabIcon(i, MatrixIcon(QString::fromLatin1(pictures[i])));
    grdGrid1 = grids[0];
    grdGrid2 = grids[1];
    grdSolution = grids[2];
    grdInverse = grids[3];
    grdSwap = grids[4];
    // The three operand pages place their grids alike. The inverse and tools pages put a label and
    // a text box above theirs, so those grids start lower.
    for (vb::FlexGrid *g : {grdGrid1, grdGrid2, grdSolution})
        place(g, 240 - 120, 480 - 360, 6375, 3015);
    QWidget *inversePage = grdInverse->parentWidget();
    lblInverse = named(new QLabel(QStringLiteral("Inverse [ A ]"), inversePage), QStringLiteral("lblInverse"));
    place(lblInverse, 120, 400, 1500, 255);
    lblDet1 = named(new QLabel(QStringLiteral("Determinant [ A ]"), inversePage), QStringLiteral("lblDet1"));
    place(lblDet1, 120, 60, 1800, 255);
    txtDet = named(new QLineEdit(inversePage), QStringLiteral("txtDet"));
    txtDet->setReadOnly(true);
    // The text box takes the grid's width less 3800 twips for the label and the Copy button;
    // ArrangeControls later fits it to the button.
    place(txtDet, 1920, 30, 6375 - 3800, 300);
    Command1 = named(new QPushButton(QStringLiteral("Copy"), inversePage), QStringLiteral("Command1"));
    place(Command1, 120 + 6375 - 975, 30, 975, 315);
    place(grdInverse, 120, 720, 6375, 2595);
    QWidget *swapPage = grdSwap->parentWidget();
    lblEq = named(new QLabel(QStringLiteral("Characteristic equation:"), swapPage), QStringLiteral("lblEq"));
    place(lblEq, 120, 60, 1900, 255);
    auto *lblT = named(new QLabel(QStringLiteral("Matrix [ T ]"), swapPage), QStringLiteral("lblT"));
    place(lblT, 120, 400, 1500, 255);
    txtEq = named(new QLineEdit(swapPage), QStringLiteral("txtEq"));
    txtEq->setReadOnly(true);
    place(txtEq, 2040, 30, 6375 - 3000, 300);
    Command2 = named(new QPushButton(QStringLiteral("Copy"), swapPage), QStringLiteral("Command2"));
    place(Command2, 120 + 6375 - 975, 30, 975, 315);
    place(grdSwap, 120, 720, 6375, 2595);

    // This hidden grid follows calc_.grdCopy through ShowState, using shown_[5].
    grdCopy = makeGrid(client, QStringLiteral("grdCopy"));
    grdCopy->hide();

    for (int i = 1; i <= 2; ++i) {
        // The two panels are indexed 1 and 2 and stretch equally across the status bar.
        STB1[i] = named(new QLabel(statusBar()), indexedName("STB1Panel", i));
        statusBar()->addWidget(STB1[i], 1);
    }
    statusBar()->setObjectName(QStringLiteral("STB1"));
    statusBar()->setSizeGripEnabled(false);

    // The minimum size is the design's client area less the toolbar's 360 twips and a further 315.
    client->setMinimumSize(px(9480), px(4635 - 360 - 315));

    // ---- events ----
    connect(txtPrecision, &QLineEdit::textEdited, this,
            [this](const QString &t) { Run([&] { calc_.setTxtPrecision(t); }); });
    connect(txtEntry1, &QLineEdit::textEdited, this, [this](const QString &t) { Run([&] { calc_.setTxtEntry1(t); }); });
    connect(txtEntry2, &QLineEdit::textEdited, this, [this](const QString &t) { Run([&] { calc_.setTxtEntry2(t); }); });
    // Enter in a box runs the size step.
    for (QLineEdit *box : {txtPrecision, txtEntry1, txtEntry2})
        connect(box, &QLineEdit::returnPressed, this, [this] {
            // Enter in a box clicks Continue only while it is enabled.
            if (cmdGo->isEnabled())
                cmdGo->click();
        });
    connect(cmdGo, &QPushButton::clicked, this, [this] {
        Run([&] { calc_.cmdGo_Click(); });
        // The cells come next.
        if (calc_.TabsEnabled)
            grdGrid1->setFocus();
    });
    connect(cmdGo2, &QPushButton::clicked, this, [this] { Run([&] { calc_.cmdGo2_Click(); }); });
    // The first two boxes write calc_ directly, without Run and its ShowState. ShowState's
    // setChecked writes the same value back through these handlers, which is harmless.
    connect(chNule, &QCheckBox::toggled, this, [this](bool on) { calc_.chNule = on; });
    connect(chkApply, &QCheckBox::toggled, this, [this](bool on) { calc_.chkApply = on; });
    connect(chRis, &QCheckBox::toggled, this, [this](bool on) {
        // The auto-resize box and the tab strip pass only user changes on; during ShowState,
        // showing_ blocks the changes it makes itself.
        if (!showing_)
            Run([&] { calc_.chRis_Click(on); });
    });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!showing_)
            Run([&] { calc_.SSTab1_Click(tab); });
    });
    connect(Command1, &QPushButton::clicked, this, &frmMatrice::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmMatrice::Command2_Click);

    // The models come in the order of grids, so index i pairs each view with its model and with
    // shown_[i].
    std::array<CellGrid *, 5> models{&calc_.grdGrid1, &calc_.grdGrid2, &calc_.grdSolution, &calc_.grdInverse,
                                     &calc_.grdSwap};
    for (int i = 0; i < 5; ++i) {
        vb::FlexGrid *view = grids[i];
        CellGrid *model = models[i];
        // Entering a cell only moves the model's cursor; it does not go through Run.
        connect(view, &vb::FlexGrid::EnterCell, this, [this, view, model] { GridEnterCell(view, *model); });
        connect(view, &vb::FlexGrid::MouseDown, this, [this](int button, int, double, double) { GridMouseDown(button); });
        // Only the two operand grids (numbers 1 and 2) report key presses and focus to the
        // calculator.
        if (i < 2) {
            const int number = i + 1;
            connect(view, &vb::FlexGrid::KeyPress, this,
                    [this, number](int key) { Run([&] { calc_.GridKeyPress(number, key); }); });
            connect(view, &vb::FlexGrid::GotFocus, this, [this, number] {
                if (!showing_)
                    Run([&] { calc_.GridGotFocus(number); });
            });
        }
    }
}

void frmMatrice::Form_Load()
{
    RegisterFileTypeOnce();
    calc_.SetDialogs(this);
    // The base width holds 13 characters of the grids' font, as the
    // design's base width held them; longer texts widen a column by the
    // width of a character each.
    charWidth_ = grdGrid1->fontMetrics().horizontalAdvance(QLatin1Char('0')) * vb::TwipsPerPixel;
    DefaultColWidth = static_cast<int>(13 * charWidth_ + 8 * vb::TwipsPerPixel);
    // Every column of the five visible grids starts at the base width.
    for (vb::FlexGrid *g : {grdGrid1, grdGrid2, grdSolution, grdInverse, grdSwap})
        for (int c = 0; c < g->Cols(); ++c)
            g->SetColWidth(c, DefaultColWidth);
    ShowState();
    // The size the layout settles on becomes the restored size that resizeEvent holds the window
    // to.
    adjustSize();
    restoredSize_ = size();
}

// ---- showing the state -------------------------------------------------------------------

vb::FlexGrid *frmMatrice::GridOfTab(int tab) const
{
    switch (tab) {
    case 0:
        return grdGrid1;
    case 1:
        return grdGrid2;
    case 2:
        return grdSolution;
    case 3:
        return grdInverse;
    // Tab 4, and any other number, maps to the tools' grid.
    default:
        return grdSwap;
    }
}

void frmMatrice::ShowGrid(vb::FlexGrid *view, const CellGrid &model, CellGrid &shown)
{
    // A model equal to the shown copy needs no work.
    if (model == shown)
        return;
    // Redraw is held off while many cells change and turned back on at the end.
    view->SetRedraw(false);
    const int oldCols = view->Cols();
    if (oldCols != model.Cols()) {
        view->SetCols(model.Cols());
        // Only newly added columns get the base width; existing columns keep theirs.
        for (int c = oldCols; c < model.Cols(); ++c)
            view->SetColWidth(c, DefaultColWidth);
    }
    if (view->Rows() != model.Rows())
        view->SetRows(model.Rows());
    // Cells are centred at the top, as the sizing of a grid to a matrix leaves them.
    for (int c = 0; c < view->Cols(); ++c)
        if (view->ColAlignment(c) != vb::flexAlignCenterTop)
            view->SetColAlignment(c, vb::flexAlignCenterTop);
    // When the size has changed, the shown copy's cells cannot be compared, so every cell is
    // written.
    const bool sameSize = shown.Rows() == model.Rows() && shown.Cols() == model.Cols();
    for (int r = 0; r < model.Rows(); ++r)
        for (int c = 0; c < model.Cols(); ++c) {
            const QString text = model.TextMatrix(r, c);
            if (!sameSize || shown.TextMatrix(r, c) != text)
                view->SetTextMatrix(r, c, text);
        }
    // The cursor is moved only for a non-empty model, and only when the view's cursor differs from
    // it.
    if (model.Rows() > 0 && model.Cols() > 0 && (view->Row() != model.Row() || view->Col() != model.Col())) {
        view->SetRow(model.Row());
        view->SetCol(model.Col());
    }
    view->SetRedraw(true);
    // The copy now records what the view holds, for the next comparison.
    shown = model;
}

void frmMatrice::ShowState()
{
    // showing_ stays set for the whole copy, so Run and the guarded handlers ignore the signals
    // the setters raise.
    showing_ = true;
    const MatrixCalculator &c = calc_;
    ShowGrid(grdGrid1, c.grdGrid1, shown_[0]);
    ShowGrid(grdGrid2, c.grdGrid2, shown_[1]);
    ShowGrid(grdSolution, c.grdSolution, shown_[2]);
    ShowGrid(grdInverse, c.grdInverse, shown_[3]);
    ShowGrid(grdSwap, c.grdSwap, shown_[4]);
    ShowGrid(grdCopy, c.grdCopy, shown_[5]);

    auto setText = [](QLineEdit *box, const QString &text) {
        // The text is set only when it differs, so an unchanged box keeps its cursor and
        // selection.
        if (box->text() != text)
            box->setText(text);
    };
    setText(txtPrecision, c.txtPrecision());
    setText(txtEntry1, c.txtEntry1());
    setText(txtEntry2, c.txtEntry2());
    setText(txtDet, c.txtDet);
    txtDet->setToolTip(c.txtDet);
    setText(txtEq, c.txtEq);
    txtEq->setToolTip(c.txtEq);
    lblEq->setText(c.lblEq);
    lblAction->setText(c.lblAction);
    setWindowTitle(c.Caption());
    lblEntry1->setText(c.lblEntry1);
    lblEntry2->setText(c.lblEntry2);
    lblEntry2->setEnabled(c.lblEntry2Enabled);
    txtEntry2->setEnabled(c.txtEntry2Enabled);
    grdGrid2->setEnabled(c.grdGrid2Enabled);
    chNule->setChecked(c.chNule);
    chkApply->setChecked(c.chkApply);
    chRis->setChecked(c.chRis);
    cmdGo->setEnabled(c.ContinueEnabled);
    Buttons[11]->setEnabled(c.CalculateEnabled);
    Buttons[25]->setEnabled(c.PasteEnabled);
    // MatrixCalculator operation codes 1 to 7 check toolbar buttons 3 to 9 and the matching hidden
    // options; any other code changes neither.
    if (c.MatOperation >= 1 && c.MatOperation <= 7) {
        Buttons[c.MatOperation + 2]->setChecked(true);
        Options[c.MatOperation]->setChecked(true);
    }
    SSTab1->setTabText(4, c.Tab4Caption);
    // tab4Picture_ caches the last image number. A number outside 0 to 3 is recorded but leaves
    // the previous picture in place.
    if (tab4Picture_ != c.Tab4Image) {
        // The tools' tab shows the picture of the tool that filled it.
        static const char *pictures[] = {"Transpose", "Adjoint", "SwapRows", "SwapColumns"};
        tab4Picture_ = c.Tab4Image;
        if (tab4Picture_ >= 0 && tab4Picture_ < 4)
            SSTab1->setTabIcon(4, MatrixIcon(QString::fromLatin1(pictures[tab4Picture_])));
    }
    SSTab1->setCurrentIndex(c.SelectedTab);
    SSTab1->setEnabled(c.TabsEnabled);
    STB1[1]->setText(c.Status1);
    STB1[2]->setText(c.Status2);
    for (size_t i = 0; i < mnuf.size(); ++i)
        if (!mnuf[i]->isSeparator())
            mnuf[i]->setEnabled(c.mnufEnabled[i]);
    for (size_t i = 0; i < mnued.size(); ++i)
        if (!mnued[i]->isSeparator())
            mnued[i]->setEnabled(c.mnuedEnabled[i]);
    for (size_t i = 0; i < mnut.size(); ++i)
        if (!mnut[i]->isSeparator())
            mnut[i]->setEnabled(c.mnutEnabled[i]);
    // FitRequests works as a counter: each change fits the columns of the selected tab's grid
    // once.
    if (fitsDone_ != c.FitRequests) {
        fitsDone_ = c.FitRequests;
        FitGridColumns(GridOfTab(c.SelectedTab), calc_.GridOfTab(c.SelectedTab));
    }
    if (!calc_.FocusRequest.isEmpty()) {
        if (calc_.FocusRequest == QStringLiteral("txtEntry1"))
            txtEntry1->setFocus();
        else if (calc_.FocusRequest == QStringLiteral("txtEntry2"))
            txtEntry2->setFocus();
        // A focus request is used once and then cleared.
        calc_.FocusRequest.clear();
    }
    showing_ = false;
}

void frmMatrice::Run(const std::function<void()> &command)
{
    // Commands raised while ShowState is writing the widgets are dropped.
    if (showing_)
        return;
    try {
        // Only vb::RuntimeError is caught here. ShowState still runs afterwards, so whatever the
        // command changed before failing is shown.
        command();
    } catch (const vb::RuntimeError &) {
        // A failure inside a command ends it; what it did so far stays.
    }
    ShowState();
}

// Column widths: the base width, or wider for long texts while "Auto
// resize cells" is ticked (the longest text of all cells visited so far).
void frmMatrice::FitGridColumns(vb::FlexGrid *grid, const CellGrid &model)
{
    int longest = 0;
    for (int r = 0; r < model.Rows(); ++r)
        for (int c = 0; c < model.Cols() && c < grid->Cols(); ++c) {
            if (calc_.chRis) {
                // longest is a running maximum over cells taken row by row, so each width depends
                // on every text visited before it. A longest text of 16 characters gives
                // DefaultColWidth plus 3 character widths.
                longest = std::max(longest, static_cast<int>(model.TextMatrix(r, c).size()));
                grid->SetColWidth(c, longest <= 13 ? DefaultColWidth
                                                   : static_cast<int>(charWidth_ * (longest - 13)) + DefaultColWidth);
            } else {
                grid->SetColWidth(c, DefaultColWidth);
            }
        }
}

// ---- grids ---------------------------------------------------------------------------------

void frmMatrice::GridEnterCell(vb::FlexGrid *view, CellGrid &model)
{
    // A cursor outside the model is ignored, as is any move made while ShowState is writing.
    if (showing_ || view->Row() >= model.Rows() || view->Col() >= model.Cols())
        return;
    model.setRow(view->Row());
    model.setCol(view->Col());
    // The shown copy follows, so the next ShowState leaves the cell where the user put it.
    const std::array<vb::FlexGrid *, 5> views{grdGrid1, grdGrid2, grdSolution, grdInverse, grdSwap};
    for (size_t i = 0; i < views.size(); ++i) {
        CellGrid &shown = shown_[i];
        // The shown copy is updated only when it has the model's size; otherwise ShowGrid rewrites
        // the whole view anyway.
        if (views[i] == view && shown.Rows() == model.Rows() && shown.Cols() == model.Cols()) {
            shown.setRow(model.Row());
            shown.setCol(model.Col());
        }
    }
}

void frmMatrice::GridMouseDown(int button)
{
    // The cell menu opens only while the tabs are enabled.
    if (calc_.TabsEnabled && button == vb::vbRightButton)
        mnue2->popup(QCursor::pos());
}

// ---- small handlers ---------------------------------------------------------------------------

namespace {

void copyToClipboard(const QString &text)
{
    if (QClipboard *c = QApplication::clipboard()) {
        // The clipboard is cleared before the new text is set.
        c->clear();
        c->setText(text);
    }
}

} // namespace

void frmMatrice::Command1_Click()
{
    copyToClipboard(txtDet->text());
}

void frmMatrice::Command2_Click()
{
    copyToClipboard(txtEq->text());
}

void frmMatrice::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized())
        return;
    // The restored window keeps its size. Asked once per change, so a
    // window manager that insists on another size is not fought in a loop.
    const bool askedBefore = resizeBackAsked_;
    resizeBackAsked_ = false;
    // The window goes back to the restored size only when it is neither maximized nor full screen,
    // a restored size is known, and no resize back was asked for just before.
    if (!isMaximized() && !isFullScreen() && restoredSize_.isValid() && size() != restoredSize_ && !askedBefore) {
        resizeBackAsked_ = true;
        resize(restoredSize_);
        return;
    }
    // The layout is redone only for a size the window keeps.
    ArrangeControls();
}

void frmMatrice::ArrangeControls()
{
    QWidget *client = centralWidget();
    if (!client)
        return;
    // The tab strip takes the room right of the options; the grids fill it.
    const int width = std::max(client->width() - SSTab1->x() - px(200) + px(120), px(6855));
    const int height = std::max(client->height() - SSTab1->y() - px(60), px(3795));
    SSTab1->resize(width, height);
    const int pageWidth = SSTab1->width() - 4;
    // The page area is the strip less its tab bar and a 4-pixel frame.
    const int pageHeight = SSTab1->height() - SSTab1->tabBar()->sizeHint().height() - 4;
    // The grids keep the same margin on both sides, with floors of 3000 twips across and 1500
    // down.
    const int gridWidth = std::max(pageWidth - 2 * grdGrid1->x(), px(3000));
    const int gridHeight = std::max(pageHeight - grdGrid1->y() - px(120), px(1500));
    for (vb::FlexGrid *g : {grdGrid1, grdGrid2, grdSolution})
        g->resize(gridWidth, gridHeight);
    for (vb::FlexGrid *g : {grdInverse, grdSwap})
        g->resize(gridWidth, std::max(pageHeight - g->y() - px(120), px(1000)));
    // The Copy buttons stay flush with the grids' right edge. The text boxes fill the space up to
    // 120 twips before the buttons, and are at least 600 twips wide.
    Command1->move(grdInverse->x() + gridWidth - Command1->width(), Command1->y());
    Command2->move(grdSwap->x() + gridWidth - Command2->width(), Command2->y());
    txtDet->resize(std::max(Command1->x() - txtDet->x() - px(120), px(600)), txtDet->height());
    txtEq->resize(std::max(Command2->x() - txtEq->x() - px(120), px(600)), txtEq->height());
}

void frmMatrice::closeEvent(QCloseEvent *event)
{
    // The window goes with its matrices; until it is deleted, the next
    // showing already makes a new one.
    event->accept();
    // instance is cleared at once, before the delete that WA_DeleteOnClose makes, so Instance
    // builds a new window even while this one still exists.
    if (instance == this)
        instance = nullptr;
}

// ---- row and column dialogs --------------------------------------------------------------------

void frmMatrice::ShowSwapR(MatrixCalculator &calculator, const QString &caption, const QString &frameCaption,
                           const QString &label1, const QString &label2)
{
    // Each dialog is created on first use as a child of the window and is reused after that.
    if (!swapDialog_)
        swapDialog_ = new frmSwapR(this);
    swapDialog_->Run(calculator, caption, frameCaption, label1, label2);
}

void frmMatrice::ShowMulti(MatrixCalculator &calculator, const QString &caption, const QString &label1)
{
    if (!multiDialog_)
        multiDialog_ = new frmMulti(this);
    multiDialog_->Run(calculator, caption, label1);
}
