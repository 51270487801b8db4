/*
 * Builds and runs the program's main frame: a QMdiArea holding the graph windows, four toolbar
 * bands, the menus and a status bar of four panels. The first frame constructed becomes theFrame
 * and the shell's services until its destructor clears both; the static Instance and ActiveForm
 * read it. Form_Load must follow the constructor: it takes the single-copy lock, then loads the
 * recent functions and the toolbar layout from the settings. Graph windows come in through
 * ShowGraphWindow, whose signals keep menu checks and status text current; closeEvent closes every
 * other window first, then saves, flushes the settings, releases the lock and emits Unloaded.
 */
#include "frmMain.h"

#include "app/ToolbarIcons.h"
#include "shell/TryStep.h"
#include "shell/clsResize.h"
#include "app/modNew.h"
#include "shell/modRegisryAll.h"
#include "graph/CurveCatalogue.h"
#include "graph/frmFunc.h"
#include "notepad/frmMaPuskice.h"
#include "platform/dialogs.h"
#include "platform/longstep.h"
#include "platform/paths.h"
#include "platform/vb.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

// The first frame constructed; Instance and ActiveForm read it, and only that frame's destructor
// sets it back to null.
frmMain *theFrame = nullptr;

// Forms are laid out in twips: 15 to a pixel at 96 pixels per inch.
constexpr double kTwipsPerPixel = 15.0;
// Rounds to the nearest pixel: 1695 twips are 113 pixels, and 1000 twips (66.7) become 67.
int pixelsOf(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Largest band size accepted from the settings (a band wider than any screen is garbage).
constexpr double kMaxBandTwips = 100000;

// The size a graph window opened at (its designed size): Cascade gives it back.
const char *const kOpenedSize = "openedSize";

// Indexed by band number 1 to 4, so slot 0 is never read; 1695, 3600, 1000 and 2340 twips are 113,
// 240, 67 and 156 pixels.
const char *const kBandWidthDefaults[] = {"", "1695", "3600", "1000", "2340"};
// Read through vb::CBool into the Toolbars menu's ticks; band 3 is the one not shown.
const char *const kBandShownDefaults[] = {"", "True", "True", "False", "True"};

// For example ("mnuFile", 3) gives "mnuFile(3)".
QString itemName(const char *array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// A menu item; it stays disabled until its command is wired.
QAction *addItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    a->setEnabled(false);
    return a;
}

QAction *addSeparator(QMenu *menu, const QString &name = {})
{
    QAction *a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

// The submenu and its action in the parent menu get the same name, so either one can be looked up
// by it.
QMenu *addSubMenu(QMenu *menu, const QString &name, const QString &caption)
{
    QMenu *sub = menu->addMenu(caption);
    sub->setObjectName(name);
    sub->menuAction()->setObjectName(name);
    return sub;
}

// A toolbar element: a button, a drop-down button (with items) or a separator.
struct ButtonSpec {
    // The key picks the picture from ToolbarIcon and becomes the action's object name and its
    // "Key" property, which Button searches by.
    const char *key;
    const char *tooltip;
    enum Style { Plain, DropDown, Separator } style;
    bool hidden = false;
};

// One item of a drop-down button's menu; its key becomes the item's object name and "Key"
// property.
struct ItemSpec {
    const char *text; // "-" is a separator
    const char *key;
    bool hidden = false;
};

// Separators and actions without the property give an empty string.
QString toolbarKey(const QAction *a)
{
    return a->property("Key").toString();
}

QToolBar *makeToolbar(QMainWindow *frame, const QString &name, const QString &title)
{
    // Icons of 20 by 20 pixels without captions; each bar joins the top area after the bars made
    // before it.
    auto *bar = new QToolBar(title, frame);
    bar->setObjectName(name);
    bar->setMovable(false); // the bands keep their fixed order
    bar->setFloatable(false);
    bar->setIconSize(QSize(20, 20));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    frame->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

QAction *addButton(QToolBar *bar, const ButtonSpec &entry)
{
    // A separator gets no key, icon or menu; the bar's own separator action is returned.
    if (entry.style == ButtonSpec::Separator)
        return bar->addSeparator();
    auto *button = new QAction(ToolbarIcon(QString::fromLatin1(entry.key)), QString::fromLatin1(entry.tooltip), bar);
    button->setObjectName(QString::fromLatin1(entry.key));
    button->setProperty("Key", QString::fromLatin1(entry.key));
    button->setToolTip(QString::fromLatin1(entry.tooltip));
    button->setEnabled(false);
    bar->addAction(button);
    button->setVisible(!entry.hidden);
    if (entry.style == ButtonSpec::DropDown) {
        auto *menu = new QMenu(bar);
        menu->setObjectName(QString::fromLatin1(entry.key) + QStringLiteral("Menu"));
        button->setMenu(menu);
        // The tool button exists only once the action is on the bar, so the popup mode is set
        // last; MenuButtonPopup keeps the action on the button's face and opens the menu from its
        // arrow.
        if (auto *tool = qobject_cast<QToolButton *>(bar->widgetForAction(button)))
            tool->setPopupMode(QToolButton::MenuButtonPopup);
    }
    return button;
}

// Items go to the end of the button's menu, so their 1-based positions in ButtonMenu follow the
// order they are added, separators included.
void addButtonMenu(QAction *button, const ItemSpec &entry)
{
    QMenu *menu = button->menu();
    const QString text = QString::fromLatin1(entry.text);
    QAction *item = text == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(text);
    item->setObjectName(QString::fromLatin1(entry.key));
    item->setProperty("Key", QString::fromLatin1(entry.key));
    // Separators come out enabled and every real item starts disabled.
    item->setEnabled(item->isSeparator());
    item->setVisible(!entry.hidden);
}

// A band size read from the settings, in twips; raises when the text is not a usable size.
float bandWidthOf(const QString &text)
{
    const double twips = vb::CDbl(text);
    // Written as a negated range test so a value that is not a number, which fails every
    // comparison, is refused too; 0 and 100000 themselves pass.
    if (!(twips >= 0 && twips <= kMaxBandTwips))
        vb::Raise(380, QStringLiteral("Invalid property value"));
    return static_cast<float>(twips);
}

// A band size as it is stored: the single-precision value's own digits.
QString bandWidthText(float twips)
{
    // Printing the float with 7 significant digits and reading that back keeps the stored text
    // short: the float nearest 1695.1, 1695.0999755859375 as a double, is stored as 1695.1.
    return vb::CStr(QString::number(static_cast<double>(twips), 'g', 7).toDouble());
}

} // namespace

// ---- the frame ---------------------------------------------------------------

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
{
    // A second frame leaves the first one registered.
    if (!theFrame) {
        theFrame = this;
        shell::SetServices(this);
    }
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Orvalis"));
    setWindowIcon(ProgramIcon());

    MDIClient = new QMdiArea(this);
    MDIClient->setObjectName(QStringLiteral("MDIClient"));
    MDIClient->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    MDIClient->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MDIClient->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(MDIClient);
    connect(MDIClient, &QMdiArea::subWindowActivated, this, &frmMain::GraphWindowActivated);

    BuildMenus();
    BuildToolbars();
    BuildStatusBar();
    WireCommands();

    // Client area of 9270 by 7470 twips below the bars.
    const int bars = menuBar()->sizeHint().height() + Toolbar2->sizeHint().height() + SS1->sizeHint().height();
    // 9270 by 7470 twips are 618 by 498 pixels, plus the heights of the menu bar, one band and the
    // status bar.
    resize(pixelsOf(9270), pixelsOf(7470) + bars);
}

frmMain::~frmMain()
{
    if (theFrame == this) {
        theFrame = nullptr;
        shell::SetServices(nullptr);
    }
    // The graph windows go before the frame's own parts; the count follows them.
    disconnect(MDIClient, nullptr, this, nullptr);
    // With the area's signals cut first, deleting it and the graph windows in it cannot call
    // GraphWindowActivated on a frame that is half destroyed.
    delete MDIClient;
    // Later calls of activeGraphWindow and GraphWindows see a null area and return nothing.
    MDIClient = nullptr;
}

frmMain *frmMain::Instance()
{
    return theFrame;
}

frmFunc *frmMain::ActiveForm()
{
    // Null when no frame is registered.
    return theFrame ? theFrame->activeGraphWindow() : nullptr;
}

frmFunc *frmMain::activeGraphWindow() const
{
    if (!MDIClient)
        return nullptr;
    // A window that is being unloaded counts as no window.
    const auto open = [](QMdiSubWindow *sub) -> frmFunc * {
        auto *w = sub ? qobject_cast<frmFunc *>(sub->widget()) : nullptr;
        return w && !w->IsUnloading() ? w : nullptr;
    };
    // The current child stays current while another top-level window has the focus.
    if (frmFunc *w = open(MDIClient->currentSubWindow()))
        return w;
    // Oldest first, so walking it backwards finds the most recently activated window still open.
    const auto history = MDIClient->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.crbegin(); it != history.crend(); ++it)
        if (frmFunc *w = open(*it))
            return w;
    return nullptr;
}

QWidget *frmMain::MainWindow() const
{
    // The services interface hands out a non-const window, so the const is cast away.
    return const_cast<frmMain *>(this);
}

frmFunc *frmMain::ActiveGraphWindow() const
{
    return activeGraphWindow();
}

void frmMain::RefreshStatusBar()
{
    Statusbarka();
}

void frmMain::MaximizeMainWindow()
{
    showMaximized();
    // Without a window manager nothing maximizes a window: give the frame the
    // screen's work area itself once the manager had its chance.
    QPointer<frmMain> target = this;
    QTimer::singleShot(400, this, [target] {
        // The timer belongs to the frame and the QPointer is checked as well; nothing happens when
        // the frame is gone, is no longer maximized or has no screen.
        if (!target || !target->isMaximized() || !target->screen())
            return;
        const QRect area = target->screen()->availableGeometry();
        // Only a frame short of 90 percent of the work area in either direction is given the whole
        // area: on a 1920 by 1040 area that is a frame under 1728 wide or under 936 high.
        if (target->frameGeometry().width() < area.width() * 9 / 10 ||
            target->frameGeometry().height() < area.height() * 9 / 10)
            target->setGeometry(area);
    });
}

shell::NotepadSink *frmMain::Notepad()
{
    // The notepad's single instance serves as the frame's notepad sink.
    return frmMaPuskice::Instance();
}

// Nothing to show until the units converter exists.

QList<frmFunc *> frmMain::GraphWindows() const
{
    QList<frmFunc *> windows;
    if (!MDIClient)
        return windows;
    // Creation order, without windows that are being unloaded.
    for (QMdiSubWindow *sub : MDIClient->subWindowList(QMdiArea::CreationOrder))
        if (auto *w = qobject_cast<frmFunc *>(sub->widget()); w && !w->IsUnloading())
            windows << w;
    return windows;
}

void frmMain::ShowGraphWindow(frmFunc *window)
{
    // Connected before the window is added, so the checks and status follow it from its first
    // activation.
    connect(window, &frmFunc::kindChanged, this, &frmMain::ShowKind);
    connect(window, &frmFunc::zoomDisplayChanged, this, &frmMain::ShowZoomDisplay);
    // Kept for panel 3 of the status bar, which Statusbarka fills.
    connect(window, &frmFunc::movedTextChanged, this, [this](const QString &text) { Movetext = text; });
    ConnectAnalysisDialogs(window);
    // The designed size and the list of earlier windows are read before the window is wrapped, so
    // before.last() is the window opened just before this one.
    const QSize design = window->size();
    const QList<QMdiSubWindow *> before = MDIClient->subWindowList(QMdiArea::CreationOrder);
    QMdiSubWindow *sub = MDIClient->addSubWindow(window);
    sub->setWindowIcon(ProgramIcon());
    // The frame's File > Close owns Ctrl+W; the child window's own menu keeps Ctrl+F4.
    if (QMenu *menu = sub->systemMenu())
        for (QAction *item : menu->actions()) {
            QList<QKeySequence> keys = item->shortcuts();
            // removeAll returns how many were taken out; the shortcuts are set again only when
            // Ctrl+W was among them.
            if (keys.removeAll(QKeySequence(QStringLiteral("Ctrl+W"))) > 0)
                item->setShortcuts(keys);
        }
    // The window's own size plus the child window's title bar and borders.
    sub->resize(design + (sub->sizeHint() - window->sizeHint()));
    // CascadeAtDesignSize puts each window back to this size.
    sub->setProperty(kOpenedSize, sub->size());
    sub->move(CascadePosition(before.isEmpty() ? nullptr : before.last(), sub->size()));
    window->show();
    // Activating it reports it through subWindowActivated to GraphWindowActivated.
    MDIClient->setActiveSubWindow(sub);
}

QPoint frmMain::CascadePosition(const QMdiSubWindow *previous, const QSize &size) const
{
    // The first window opens at the top left corner.
    if (!previous)
        return {0, 0};
    // One title bar down and to the right of the window opened before it;
    // back to the top left corner when it would no longer fit in the area.
    const int step = previous->height() - previous->widget()->height();
    // The step is the title bar and borders: a previous window at (30, 30) with a step of 30 puts
    // the next at (60, 60), or at (0, 0) when 60 plus its width or height passes the viewport.
    const QPoint next = previous->pos() + QPoint(step, step);
    const QSize area = MDIClient->viewport()->size();
    if (next.x() + size.width() > area.width() || next.y() + size.height() > area.height())
        return {0, 0};
    return next;
}

void frmMain::CascadeAtDesignSize()
{
    QList<QMdiSubWindow *> windows;
    // Minimized windows keep their place.
    for (frmFunc *w : GraphWindows())
        if (QMdiSubWindow *sub = w->SubWindow(); sub && !sub->isMinimized())
            windows << sub;
    // One title bar apart, each at its designed size (the drawing area and
    // the input panel whole), the active window last and on top.
    QMdiSubWindow *active = MDIClient->activeSubWindow();
    // The active window is moved to the end, so it is placed and raised last and ends on top.
    if (windows.removeOne(active))
        windows << active;
    const QSize area = MDIClient->viewport()->size();
    QPoint place(0, 0);
    for (QMdiSubWindow *sub : std::as_const(windows)) {
        // A maximized window is restored first so the geometry below applies to a normal window.
        if (sub->isMaximized())
            sub->showNormal();
        sub->setGeometry(QRect(place, sub->property(kOpenedSize).toSize()));
        sub->raise();
        // The next title bar below and right of this one, or back at the top
        // left corner when it would leave the area (a larger window scrolls).
        const int step = sub->height() - sub->widget()->height();
        place += QPoint(step, step);
        if (place.x() + step > area.width() || place.y() + step > area.height())
            place = QPoint(0, 0);
    }
    // Raising does not change which window is active, so the active one is set again.
    if (active)
        MDIClient->setActiveSubWindow(active);
}

void frmMain::ShowAfterLoad()
{
    // The first graph window has maximized the frame already; a frame that is
    // not maximized opens in the middle of the screen.
    if (windowState() & Qt::WindowMaximized) {
        showMaximized();
        return;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        // The frame, borders included, is centred on the primary screen's work area; without a
        // screen it is shown where it is.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
}

void frmMain::FitBandsToScreen()
{
    // Falls back to the primary screen when the frame has none; with no screen at all the bands
    // keep their widths.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Room for a row's bands inside the frame's borders and the bands' handles.
    const int room = screen->availableGeometry().width() - 64;
    // With band 3 on a row of its own the bands are fitted in two rows, 1 with 2 and 3 with 4;
    // otherwise all four share one row.
    const QList<QList<int>> rows = Band3BeginsNewRow() ? QList<QList<int>>{{1, 2}, {3, 4}}
                                                       : QList<QList<int>>{{1, 2, 3, 4}};
    for (const QList<int> &row : rows) {
        double wanted = 0;
        for (int band : row)
            wanted += pixelsOf(bandWidth_[band]);
        // A row wider than the room is shrunk by one factor: if all four default widths shared a
        // row, 113 + 240 + 67 + 156 = 576 pixels, 400 pixels of room would scale each by about
        // 0.69 and band 2 to 166. Hidden bands count too, and bandWidth_ keeps the stored widths.
        const double scale = wanted > room ? room / wanted : 1.0;
        for (int band : row)
            Band(band)->setMinimumWidth(static_cast<int>(pixelsOf(bandWidth_[band]) * scale));
    }
}

void frmMain::GraphWindowActivated(QMdiSubWindow *sub)
{
    // The area also reports a child again when the frame regains the focus;
    // only a change of the active child is an activation.
    auto *w = sub ? qobject_cast<frmFunc *>(sub->widget()) : nullptr;
    if (!w || w->IsUnloading() || w == lastActivated_)
        return;
    // Remembering the window makes a repeat report of the same child do nothing; the status bar is
    // shown before the window's Form_Activate runs.
    lastActivated_ = w;
    SS1->setVisible(true);
    w->Form_Activate();
}

void frmMain::ShowKind(int kind)
{
    // Only the item equal to kind ends checked; null items are skipped.
    for (int i = frmFunc::Cartesian; i <= frmFunc::Polar; ++i)
        if (QAction *item = mnuftype[i])
            item->setChecked(i == kind);
}

void frmMain::ShowZoomDisplay(const ViewRules::ZoomDisplay &display)
{
    // Item 3 is the separator; each other item is checked only when it equals checkedItem.
    for (int item : {0, 1, 2, 4})
        if (QAction *zoom = mnuZoom[item])
            zoom->setChecked(item == display.checkedItem);
    // Positions in the Zoom button's menu are 1-based and count the separator: 1 to 3 are Zoom In,
    // Zoom Out and Default, 4 the separator, 5 Custom.
    const std::pair<int, const QString *> texts[] = {
        {5, &display.item5}, {1, &display.item1}, {2, &display.item2}, {3, &display.item3}};
    for (const auto &[index, text] : texts)
        if (QAction *item = ButtonMenu(Toolbar1, QStringLiteral("Zoom"), index))
            item->setText(*text);
}

modRecent::RecentMenu frmMain::RecentFunctionsMenu() const
{
    // Built afresh on each call from the File menu's recent items 1 to RecentFunctionCount and
    // their separator.
    modRecent::RecentMenu menu;
    menu.separator = mnuSeparator2;
    for (int i = 1; i <= modRecent::RecentFunctionCount; ++i)
        menu.items << mnuRecent[i];
    return menu;
}

QMenu *frmMain::createPopupMenu()
{
    // No right-click menu of toolbars, so bands are shown and hidden only through Window >
    // Toolbars.
    return nullptr;
}

// ---- loading and leaving -------------------------------------------------

bool frmMain::Form_Load(const QString &commandLine)
{
    // When another copy holds the lock the warning is shown and false makes ModManifest::Main
    // return without showing the frame; any other failure only warns and the load goes on.
    if (!instanceLock_.acquire()) {
        if (instanceLock_.heldByAnotherCopy()) {
            vb::MsgBox(vb::ProgramName() + QStringLiteral(" is already running!"), vb::vbExclamation | vb::vbOKOnly,
                       QStringLiteral("Orvalis Warning"));
            return false;
        }
        // No copy runs, but the lock cannot be taken: start, unprotected.
        vb::MsgBox(QStringLiteral("The lock that keeps a second copy of ") + vb::ProgramName() +
                       QStringLiteral(" from starting could not be taken (") + instanceLock_.failedFolder() +
                       QStringLiteral("). A second copy will not be refused."),
                   vb::vbExclamation | vb::vbOKOnly, QStringLiteral("Orvalis Warning"));
    }
    commandLine_ = commandLine;
    TryStep([&] {
        modRecent::LoadRecentFunctions(RecentFunctionsMenu());
        modRecent::RefreshRecentFunctionsMenu(RecentFunctionsMenu());
    });
    // The layout is loaded before the bands are shown from the ticks it sets, savedRows_ is read
    // before the row is chosen, and the rows are known before the bands are fitted.
    TryStep([&] { LoadToolbarLayout(); });
    TryStep([&] { ShowBandsAsTicked(); });
    // A row count that is not a number leaves band 3 as designed, on a row of its own.
    TryStep([&] { SetBand3NewRow(vb::CDbl(savedRows_) != 1); });
    // Stored widths never make the frame wider than the screen.
    TryStep([&] { FitBandsToScreen(); });
    TryStep([&] { mnuFile_Click(0); });
    // Text after the tab is shown in the menu's shortcut column.
    TryStep([&] { mnuFile[15]->setText(QStringLiteral("E&xit\tAlt+F4")); });
    TryStep([&] { clsResize().ResizeBar(this); });
    // commandLine_ names a matrix file for the matrix calculator to open.
    TryStep([&] { OpenCommandLineMatrix(); });
    return true;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Whatever runs long (a plot, a search) stops first, also when the user
    // then keeps the program running: nothing runs on under the questions.
    vb::StopLongSteps();
    // Every window closes through its own close, so a window with unsaved
    // text can ask, and a Cancel there keeps the program running.
    if (!CloseOtherWindows()) {
        event->ignore();
        return;
    }
    // Each graph window gets its own close; one that refuses stays in GraphWindows and the frame
    // stays open.
    MDIClient->closeAllSubWindows();
    if (!GraphWindows().isEmpty()) {
        event->ignore();
        return;
    }
    // The toolbar layout is saved only when the frame is maximized as it closes.
    if (isMaximized())
        TryStep([&] { SaveToolbarLayout(); });
    LeaveProgramFiles();
    event->accept();
    // Emitted after the close is accepted; ModManifest::EndWhenUnloaded ends the event loop on it.
    emit Unloaded();
}

// The settings are complete on disk before the next copy may start.
void frmMain::LeaveProgramFiles()
{
    modRegisryAll::FlushSettings();
    instanceLock_.release();
}

bool frmMain::CloseOtherWindows()
{
    // Skipped are the frame, hidden windows, popups, tool tips and the desktop; the first window
    // that refuses its close ends the loop, and the windows after it stay open.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible())
            continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        if (!w->close()) {
            // The window that kept its work stays in front of the frame.
            w->raise();
            w->activateWindow();
            return false;
        }
    }
    return true;
}

// ---- toolbar layout ---------------------------------------------------------

QToolBar *frmMain::Band(int band) const
{
    switch (band) {
    // Band numbers follow the Toolbars menu (File, Drawing, Calculators, Tools), so band 1 is
    // Toolbar2 and band 2 is Toolbar1; any other number gives null.
    case 1: return Toolbar2;
    case 2: return Toolbar1;
    case 3: return Toolbar3;
    case 4: return Toolbar4;
    default: return nullptr;
    }
}

float frmMain::BandWidth(int band) const
{
    // Zero outside bands 1 to 4.
    return band >= 1 && band <= 4 ? bandWidth_[band] : 0.0f;
}

bool frmMain::Band3BeginsNewRow() const
{
    // Band 3 begins a row when the main window holds a toolbar break before Toolbar3.
    return toolBarBreak(Toolbar3);
}

void frmMain::SetBand3NewRow(bool newRow)
{
    // Returning when nothing changes keeps a second break from being inserted.
    if (newRow == Band3BeginsNewRow())
        return;
    if (newRow)
        insertToolBarBreak(Toolbar3);
    else
        removeToolBarBreak(Toolbar3);
}

int frmMain::RebarRows() const
{
    const auto shown = [this](int band) { return !Band(band)->isHidden(); };
    if (!Band3BeginsNewRow())
        return 1;
    // With the break, a row counts when one of its bands is visible: only band 4 shown gives 1,
    // and no band shown still gives 1. Form_Load puts band 3 on its own row for any saved count
    // but 1, so a saved 1 brings the bands back on one row.
    const int rows = int(shown(1) || shown(2)) + int(shown(3) || shown(4));
    return rows > 0 ? rows : 1;
}

void frmMain::ApplyBandWidth(int band, float twips)
{
    // The twips are kept for SaveToolbarLayout and FitBandsToScreen; the band must be 1 to 4,
    // since Band gives null otherwise.
    bandWidth_[band] = twips;
    Band(band)->setMinimumWidth(pixelsOf(twips));
}

void frmMain::ShowBandsAsTicked()
{
    // Reads mnuView, so the menus must be built before this runs.
    for (int band = 1; band <= 4; ++band)
        Band(band)->setVisible(mnuView[band]->isChecked());
}

// No error handling of its own: a value that does not convert ends the load
// there, and what was set before stays.
void frmMain::LoadToolbarLayout()
{
    savedRows_ = modRegisryAll::GetSetting(QStringLiteral("TB"), QStringLiteral("Rows"), QStringLiteral("1"));
    for (int band = 1; band <= 4; ++band) {
        const QString text = modRegisryAll::GetSetting(QStringLiteral("TBW"), QStringLiteral("TB%1").arg(band),
                                                       QString::fromLatin1(kBandWidthDefaults[band]));
        // Widths are read before the shown flags, so a width that bandWidthOf refuses leaves every
        // Toolbars tick as it was.
        ApplyBandWidth(band, bandWidthOf(text));
    }
    for (int band = 1; band <= 4; ++band) {
        const QString text = modRegisryAll::GetSetting(QStringLiteral("TB"), QStringLiteral("TB%1").arg(band),
                                                       QString::fromLatin1(kBandShownDefaults[band]));
        mnuView[band]->setChecked(vb::CBool(text));
    }
}

void frmMain::SaveToolbarLayout()
{
    // Rows, widths and shown flags go under the sections and names LoadToolbarLayout reads; the
    // flags are written as "1" or "0".
    modRegisryAll::SaveSetting(QStringLiteral("TB"), QStringLiteral("Rows"), vb::CStr(RebarRows()));
    for (int band = 1; band <= 4; ++band)
        modRegisryAll::SaveSetting(QStringLiteral("TBW"), QStringLiteral("TB%1").arg(band),
                                   bandWidthText(bandWidth_[band]));
    for (int band = 1; band <= 4; ++band)
        modRegisryAll::SaveSetting(QStringLiteral("TB"), QStringLiteral("TB%1").arg(band),
                                   mnuView[band]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---- status bar ---------------------------------------------------------------

void frmMain::Statusbarka()
{
    // With windows open but none active, the panels keep their text.
    if (modNew::GraphWindowCount != 0) {
        frmFunc *w = activeGraphWindow();
        if (!w)
            return;
        // The caption is the Y label and text, plus the X label and text for a parametric
        // function; it becomes the window's title, which panel 1 then shows.
        QString caption = w->labY->text() + u' ' + w->txtY->currentText();
        if (w->functionKind() == frmFunc::Parametric)
            caption += QStringLiteral(" ; ") + w->LABx->text() + u' ' + w->txtX->currentText();
        w->setWindowTitle(caption);
        Panels[1]->setText(w->windowTitle());
        Panels[2]->setText(QStringLiteral("Zoom: ") + vb::CStr(w->zlevel));
        Panels[3]->setText(Movetext);
        Panels[4]->setText(QStringLiteral("Total: ") + vb::CStr(modNew::GraphWindowCount));
    } else {
        // With no graph window every panel shows "#".
        for (int i = 1; i <= 4; ++i)
            Panels[i]->setText(QStringLiteral("#"));
    }
    // Panel 1 takes the width the other three leave (the status bar's layout keeps it so).
}

QString frmMain::ReplaceAll(const QString &text, const QString &find, const QString &replacement)
{
    // An empty find gives the text back unchanged; QString::replace with an empty find would put
    // the replacement between every character.
    if (find.isEmpty())
        return text;
    return QString(text).replace(find, replacement, Qt::CaseSensitive);
}

// ---- building the frame ----------------------------------------------------------

void frmMain::BuildMenus()
{
    // The menus join the menu bar in this order.
    BuildFileMenu();
    BuildEditMenu();
    BuildToolsMenu();
    BuildExamplesMenu();
    BuildWindowMenu();
    BuildHelpMenu();
}

void frmMain::BuildFileMenu()
{
    // The mnuFile indices 0 to 15 follow the menu: separators at 2, 8, 11 and 14, while 9 and 12
    // hold the actions of the Save Graph As and Print submenus.
    mnuFile0 = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile0->setToolTipsVisible(true); // a long recent function shows whole
    mnuFile0->setObjectName(QStringLiteral("mnuFile0"));
    QMenu *m = mnuFile0;
    const auto item = [&](int i, const char *caption, const QKeySequence &key = {}) {
        mnuFile[i] = addItem(m, itemName("mnuFile", i), QString::fromLatin1(caption), key);
    };
    item(0, "&New", QKeySequence(QStringLiteral("Ctrl+N")));
    item(1, "&Close", QKeySequence(QStringLiteral("Ctrl+W")));
    mnuFile[2] = addSeparator(m, itemName("mnuFile", 2));
    item(3, "&Draw Function", QKeySequence(QStringLiteral("Ctrl+F")));
    item(4, "Draw &Tangent && Normal...");
    item(5, "Draw &Integral && Average...");
    item(6, "Draw D&erivative", QKeySequence(QStringLiteral("Ctrl+D")));
    item(7, "S&wap Y - X", QKeySequence(QStringLiteral("F4")));
    mnuFile[8] = addSeparator(m, itemName("mnuFile", 8));
    QMenu *saveAs = addSubMenu(m, itemName("mnuFile", 9), QStringLiteral("Save Graph &As"));
    mnuFile[9] = saveAs->menuAction();
    mnubmp = addItem(saveAs, QStringLiteral("mnubmp"), QStringLiteral("&BMP, WMF"));
    mnujpg = addItem(saveAs, QStringLiteral("mnujpg"), QStringLiteral("&JPEG..."), QKeySequence(QStringLiteral("Ctrl+S")));
    item(10, "&Save History...", QKeySequence(QStringLiteral("Ctrl+H")));
    mnuFile[11] = addSeparator(m, itemName("mnuFile", 11));
    QMenu *print = addSubMenu(m, itemName("mnuFile", 12), QStringLiteral("&Print"));
    mnuFile[12] = print->menuAction();
    mnuFile2 = addItem(print, QStringLiteral("mnuFile2"), QStringLiteral("&Graph..."), QKeySequence(QStringLiteral("Ctrl+P")));
    mnuFile3 = addItem(print, QStringLiteral("mnuFile3"), QStringLiteral("&History..."));
    item(13, "Print Set&up...");
    mnuFile[14] = addSeparator(m, itemName("mnuFile", 14));
    item(15, "E&xit");

    // The recent functions: hidden and empty until the list fills them.
    mnuSeparator2 = addSeparator(m, QStringLiteral("mnuSeparator2"));
    // Placed after Exit; the separator and items 1 to RecentFunctionCount stay hidden until the
    // recent list fills them.
    mnuSeparator2->setVisible(false);
    for (int i = 1; i <= modRecent::RecentFunctionCount; ++i) {
        mnuRecent[i] = addItem(m, itemName("mnuRecent", i), QString());
        mnuRecent[i]->setVisible(false);
    }
    // Each opening of the menu runs mnuFile0_Click through TryStep.
    connect(mnuFile0, &QMenu::aboutToShow, this, [this] { TryStep([&] { mnuFile0_Click(); }); });
}

void frmMain::BuildEditMenu()
{
    mnuFormat0 = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuFormat0->setObjectName(QStringLiteral("mnuFormat0"));
    QMenu *m = mnuFormat0;
    mnued1 = addItem(m, QStringLiteral("mnued1"), QStringLiteral("&Copy Graph"), QKeySequence(QStringLiteral("Ctrl+G")));
    addSeparator(m);
    mnued2 = addItem(m, QStringLiteral("mnued2"), QStringLiteral("Clear &All"), QKeySequence(QStringLiteral("Shift+Del")));
    mnued3 = addItem(m, QStringLiteral("mnued3"), QStringLiteral("Clear &Screen"), QKeySequence(QStringLiteral("Del")));
    mnued4 = addItem(m, QStringLiteral("mnued4"), QStringLiteral("Clear &History"));
    addSeparator(m);
    mnuclearall = addItem(m, QStringLiteral("mnuclearall"), QStringLiteral("Clear &Grid"));
    mnuredraw = addItem(m, QStringLiteral("mnuredraw"), QStringLiteral("&Redraw Grid"));
    addSeparator(m);
    mnuglwidth = addItem(m, QStringLiteral("mnuglwidth"), QStringLiteral("Graph Line &Width..."));

    QMenu *color = addSubMenu(m, QStringLiteral("mnuColor0"), QStringLiteral("Co&lor"));
    const char *colorCaptions[] = {"&Background...", "G&rid...", "&Axes...", "&Graph...", "-", "&Default"};
    // Position 4 ("-") becomes a separator, so the indices stay those of the captions.
    for (int i = 0; i <= 5; ++i)
        mnuColor[i] = i == 4 ? addSeparator(color, itemName("mnuColor", i))
                             : addItem(color, itemName("mnuColor", i), QString::fromLatin1(colorCaptions[i]));

    QMenu *zoom = addSubMenu(m, QStringLiteral("mnuZoom0"), QStringLiteral("&Zoom"));
    const char *zoomCaptions[] = {"Zoom&in", "Zoom&out", "&Default", "-", "&Custom..."};
    for (int i = 0; i <= 4; ++i) {
        mnuZoom[i] = i == 3 ? addSeparator(zoom, itemName("mnuZoom", i))
                            : addItem(zoom, itemName("mnuZoom", i), QString::fromLatin1(zoomCaptions[i]));
        // Every entry but the separator is checkable, and Default (2) starts checked.
        mnuZoom[i]->setCheckable(i != 3);
    }
    mnuZoom[2]->setChecked(true);

    QMenu *move = addSubMenu(m, QStringLiteral("mnuMove0"), QStringLiteral("&Move Center..."));
    const char *moveCaptions[] = {"&Left...", "&Right...", "&Up...", "&Down...", "-", "&Center"};
    for (int i = 0; i <= 5; ++i)
        mnuMove[i] = i == 4 ? addSeparator(move, itemName("mnuMove", i))
                            : addItem(move, itemName("mnuMove", i), QString::fromLatin1(moveCaptions[i]));
    addSeparator(m);

    QMenu *kind = addSubMenu(m, QStringLiteral("mnuftype0"), QStringLiteral("Function &Type"));
    const char *kindCaptions[] = {"", "&Cartesian", "&Parametric", "P&olar"};
    // Slot 0 is unused; Cartesian starts checked.
    for (int i = 1; i <= 3; ++i) {
        mnuftype[i] = addItem(kind, itemName("mnuftype", i), QString::fromLatin1(kindCaptions[i]));
        mnuftype[i]->setCheckable(true);
    }
    mnuftype[1]->setChecked(true);
    addSeparator(m);
    mnuOptions = addItem(m, QStringLiteral("mnuOptions"), QStringLiteral("&Options..."), QKeySequence(QStringLiteral("F5")));
}

void frmMain::BuildToolsMenu()
{
    mnuttols0 = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnuttols0->setObjectName(QStringLiteral("mnuttols0"));
    const char *captions[] = {
        "&Evaluator...",         "&Point Evaluate...",        "-",
        "&Integrate...",         "Find Critic&al Points...",  "Find &Zeros...",
        "Find I&ntersection...", "-",                         "Insert &Label...",
        "&Value Tables...",      "-",                         "&Scientific Calculator...",
        "&Complex Calculator...", "&Geometry Calculator...",  "&Matrix Calculator...",
        "&Units Converter...",   "-",                         "Scri&vel",
    };
    // Separators fall at 2, 7, 10 and 16; below, item 11, the scientific calculator, is hidden and
    // items 0, 3 and 9 get shortcuts.
    for (int i = 0; i <= 17; ++i) {
        const QString caption = QString::fromLatin1(captions[i]);
        mnuTools[i] = caption == QStringLiteral("-") ? addSeparator(mnuttols0, itemName("mnuTools", i))
                                                     : addItem(mnuttols0, itemName("mnuTools", i), caption);
    }
    mnuTools[0]->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    mnuTools[3]->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    mnuTools[9]->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    mnuTools[11]->setVisible(false);
    connect(mnuttols0, &QMenu::aboutToShow, this, [this] { TryStep([&] { mnuttols0_Click(); }); });
}

void frmMain::BuildExamplesMenu()
{
    mnuExamples0 = menuBar()->addMenu(QStringLiteral("&Examples"));
    mnuExamples0->setObjectName(QStringLiteral("mnuExamples0"));
    // The catalogue's groups and curves (hidden entries exist but are never offered).
    for (const CurveCatalogue::Group &group : CurveCatalogue::Groups()) {
        if (group.separatorBefore)
            addSeparator(mnuExamples0);
        QMenu *sub = addSubMenu(mnuExamples0, QString::fromLatin1(group.name), QString::fromLatin1(group.caption));
        for (const CurveCatalogue::Entry &entry : group.entries)
            addItem(sub, itemName(group.items, entry.index), QString::fromLatin1(entry.caption))->setVisible(!entry.hidden);
    }
}

void frmMain::BuildWindowMenu()
{
    mnuWin0 = menuBar()->addMenu(QStringLiteral("&Window"));
    mnuWin0->setToolTipsVisible(true);
    mnuWin0->setObjectName(QStringLiteral("mnuWin0"));
    QMenu *m = mnuWin0;
    mnuWin[1] = addItem(m, itemName("mnuWin", 1), QStringLiteral("&Tile"));
    mnuWin[2] = addItem(m, itemName("mnuWin", 2), QStringLiteral("&Cascade"));
    addSeparator(m);
    QMenu *all = addSubMenu(m, QStringLiteral("mnuWinall0"), QStringLiteral("&All Windows"));
    const char *allCaptions[] = {"", "&Minimize", "M&aximize", "&Restore", "&Close "};
    for (int i = 1; i <= 4; ++i)
        mnuWinall[i] = addItem(all, itemName("mnuWinall", i), QString::fromLatin1(allCaptions[i]));
    addSeparator(m);
    QMenu *bands = addSubMenu(m, QStringLiteral("mnuView0"), QStringLiteral("T&oolbars"));
    const char *bandCaptions[] = {"", "&File", "&Drawing", "&Calculators", "&Tools"};
    for (int i = 1; i <= 4; ++i) {
        mnuView[i] = addItem(bands, itemName("mnuView", i), QString::fromLatin1(bandCaptions[i]));
        mnuView[i]->setCheckable(true);
        // Every band but 3 starts ticked, matching kBandShownDefaults until the settings are read.
        mnuView[i]->setChecked(i != 3);
    }
    // The window list is rebuilt each time the menu opens.
    connect(mnuWin0, &QMenu::aboutToShow, this, &frmMain::RefreshWindowList);
}

void frmMain::BuildHelpMenu()
{
    mnuHelp0 = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp0->setObjectName(QStringLiteral("mnuHelp0"));
    // Separators at 1 and 3 keep the items at the indices 0, 2 and 4.
    mnuHelp[0] = addItem(mnuHelp0, itemName("mnuHelp", 0), QStringLiteral("&Contents..."));
    mnuHelp[1] = addSeparator(mnuHelp0, itemName("mnuHelp", 1));
    mnuHelp[2] = addItem(mnuHelp0, itemName("mnuHelp", 2), QStringLiteral("Orvalis on the &Web..."));
    mnuHelp[3] = addSeparator(mnuHelp0, itemName("mnuHelp", 3));
    mnuHelp[4] = addItem(mnuHelp0, itemName("mnuHelp", 4), QStringLiteral("&About..."));
}

void frmMain::BuildToolbars()
{
    using S = ButtonSpec;
    // The bars join the top area in this order, which is band order 1 to 4.
    Toolbar2 = makeToolbar(this, QStringLiteral("Toolbar2"), QStringLiteral("File"));
    addButton(Toolbar2, {"New", "New Window", S::Plain});
    QAction *save = addButton(Toolbar2, {"Save", "Save Graph", S::DropDown});
    for (const ItemSpec &item : {ItemSpec{"Save Graph Image As:", ""}, ItemSpec{"-", ""}, ItemSpec{"&BMP, WMF", "bmp"},
                                 ItemSpec{"&JPG", "jpg"}})
        addButtonMenu(save, item);
    addButton(Toolbar2, {"Print", "Print Graph", S::Plain});
    addButton(Toolbar2, {"Copy", "Copy Graph", S::Plain});

    Toolbar1 = makeToolbar(this, QStringLiteral("Toolbar1"), QStringLiteral("Drawing"));
    addButton(Toolbar1, {"Draw Graph", "Draw Graph", S::Plain});
    addButton(Toolbar1, {"Draw Tangent", "Draw Tangent", S::Plain});
    addButton(Toolbar1, {"Draw Integral", "Draw Integral", S::Plain});
    addButton(Toolbar1, {"Izvod", "Draw Derivative", S::Plain});
    addButton(Toolbar1, {"", "", S::Separator});
    QAction *color = addButton(Toolbar1, {"Color", "Color", S::DropDown});
    for (const ItemSpec &item : {ItemSpec{"&Background...", "Back"}, ItemSpec{"&Grid...", "Grid"},
                                 ItemSpec{"&Axes...", "Axes"}, ItemSpec{"&Graph...", "Graph"}, ItemSpec{"-", "c"},
                                 ItemSpec{"&Default", "Defaultcol"}})
        addButtonMenu(color, item);
    QAction *move = addButton(Toolbar1, {"Move", "Move Center", S::DropDown});
    for (const ItemSpec &item : {ItemSpec{"&Left", "Left"}, ItemSpec{"&Right", "Right"}, ItemSpec{"&Up", "Up"},
                                 ItemSpec{"&Down", "Down"}, ItemSpec{"-", "c2"}, ItemSpec{"&Center", "Defaultmove"},
                                 ItemSpec{"", "", true}})
        addButtonMenu(move, item);
    QAction *zoom = addButton(Toolbar1, {"Zoom", "Zoom", S::DropDown});
    for (const ItemSpec &item : {ItemSpec{"Zoom&In", "Zoomin"}, ItemSpec{"Zoom&Out", "Zoomout"},
                                 ItemSpec{"&Default", "Defaultzoom"}, ItemSpec{"-", "c3"},
                                 ItemSpec{"&Custom...", "Finezoom"}})
        addButtonMenu(zoom, item);
    addButton(Toolbar1, {"", "", S::Separator});
    addButton(Toolbar1, {"ClearG", "Clear All Graphs", S::Plain});
    // ClearF is hidden, as are Scientific and the Calc menu's c1; their actions still exist and
    // Button finds them by key.
    addButton(Toolbar1, {"ClearF", "Clear Function Field", S::Plain, true});

    Toolbar3 = makeToolbar(this, QStringLiteral("Toolbar3"), QStringLiteral("Calculators"));
    addButton(Toolbar3, {"Scientific", "Scientific Calculator", S::Plain, true});
    addButton(Toolbar3, {"Complex", "Compex Calculator", S::Plain});
    addButton(Toolbar3, {"Geometry", "Geometry Calculator", S::Plain});
    addButton(Toolbar3, {"Matrix", "Matrix Calculator", S::Plain});

    Toolbar4 = makeToolbar(this, QStringLiteral("Toolbar4"), QStringLiteral("Tools"));
    addButton(Toolbar4, {"Analiza", "Critical Points", S::Plain});
    addButton(Toolbar4, {"Integral", "Integrate/Derivavative", S::Plain});
    QAction *newton = addButton(Toolbar4, {"Newton", "Find Roots and Intersection", S::DropDown});
    for (const ItemSpec &item : {ItemSpec{"&Zeros...", "newt1"}, ItemSpec{"&Intersection...", "newt2"}})
        addButtonMenu(newton, item);
    addButton(Toolbar4, {"", "", S::Separator});
    QAction *calc = addButton(Toolbar4, {"Calc", "Calculators", S::DropDown});
    for (const ItemSpec &item : {ItemSpec{"&Scientific...", "c1", true}, ItemSpec{"&Complex...", "c2"},
                                 ItemSpec{"&Geometry...", "c3"}, ItemSpec{"&Matrix...", "c4"}, ItemSpec{"-", "c5"},
                                 ItemSpec{"&Units Converter...", "c6"}})
        addButtonMenu(calc, item);
    QAction *evaluator = addButton(Toolbar4, {"Evaluator", "Evaluator", S::DropDown});
    for (const ItemSpec &item : {ItemSpec{"&Evaluator...", "ev1"}, ItemSpec{"&Point Evaluate...", "ev2"}})
        addButtonMenu(evaluator, item);
    addButton(Toolbar4, {"Tabela", "Value Table", S::Plain});
    addButton(Toolbar4, {"Label", "Insert Label", S::Plain});
    addButton(Toolbar4, {"Scrivel", "Scrivel", S::Plain});
    addButton(Toolbar4, {"", "", S::Separator});
    addButton(Toolbar4, {"Options", "Plotting Options", S::Plain});

    // As designed: band 3 hidden, beginning a row of its own; the sizes until the settings are read.
    SetBand3NewRow(true);
    for (int band = 1; band <= 4; ++band)
        ApplyBandWidth(band, bandWidthOf(QString::fromLatin1(kBandWidthDefaults[band])));
    // Reads mnuView, built by BuildMenus before this, and hides band 3 since its tick is off.
    ShowBandsAsTicked();
}

QAction *frmMain::Button(const QToolBar *toolbar, const QString &key)
{
    if (!toolbar)
        return nullptr;
    // The first non-separator action of this toolbar whose "Key" matches; hidden actions are found
    // too.
    for (QAction *a : toolbar->actions())
        if (!a->isSeparator() && toolbarKey(a) == key)
            return a;
    return nullptr;
}

QAction *frmMain::ButtonMenu(const QToolBar *toolbar, const QString &buttonKey, int index)
{
    const QAction *button = Button(toolbar, buttonKey);
    if (!button || !button->menu())
        return nullptr;
    const QList<QAction *> items = button->menu()->actions();
    // index is 1-based and counts separators; anything outside 1 to the item count gives null.
    return index >= 1 && index <= items.size() ? items[index - 1] : nullptr;
}

void frmMain::BuildStatusBar()
{
    SS1 = statusBar();
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->setSizeGripEnabled(true);
    // Panels are indexed 1 to 4; 1300, 2000 and 1300 twips give 87, 133 and 87 pixels as the
    // minimum widths of panels 2 to 4.
    const double minimumTwips[] = {0, 0, 1300, 2000, 1300};
    for (int i = 1; i <= 4; ++i) {
        Panels[i] = new QLabel(QStringLiteral("#"), SS1);
        Panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        Panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Panels[i]->setContentsMargins(4, 0, 4, 0);
        if (i == 1) {
            // Panel 1 takes the width the others leave; a long caption does not push them.
            Panels[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            // Permanent widgets sit at the right of the bar in the order added, so panel 1 is
            // leftmost.
            SS1->addPermanentWidget(Panels[i], 1);
        } else {
            Panels[i]->setMinimumWidth(pixelsOf(minimumTwips[i]));
            SS1->addPermanentWidget(Panels[i]);
        }
    }
}
