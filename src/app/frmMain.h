#pragma once
// The main frame: a multiple-document window holding the graph windows, with
// its menus, four toolbars in fixed bands and a four-panel status bar.
//
// The frame keeps no graph data: every graph command goes to the active
// graph window (ActiveForm). Each menu item and toolbar button is connected
// to its handler in one place, WireCommands(); an item whose command is not
// available stays disabled.

#include "shell/Workbench.h"
#include "platform/desktop.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QStatusBar;
class frmFunc;
namespace ViewRules {
struct ZoomDisplay;
} // namespace ViewRules

class frmMain : public QMainWindow, public shell::Workbench {
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The program's frame (the first one built; null when there is none).
    static frmMain *Instance();
    // The frame's active graph window; null when none is open (a window
    // being unloaded no longer counts).
    static frmFunc *ActiveForm();
    // The active graph window's function kind (frmFunc::Kind), 0 when none is open.
    static int ActiveKind();

    // The frame's loading. False when another copy of the program runs: the
    // warning has been shown and the program must end without showing the frame.
    bool Form_Load(const QString &commandLine = {});

    // Refreshes the active window's caption and the four status-bar panels.
    void Statusbarka();
    // The text of status-bar panel 3 (the plot-centre offset), written by the graph windows.
    QString Movetext;
    // Every occurrence of find replaced (case-sensitive, left to right);
    // an empty find leaves the text as it is.
    static QString ReplaceAll(const QString &text, const QString &find, const QString &replacement);

    // ---- what the windows ask of the frame (shell::Workbench) ----
    QWidget *MainWindow() const override;
    frmFunc *ActiveGraphWindow() const override;
    // The open graph windows in the order they were created.
    QList<frmFunc *> GraphWindows() const override;
    void RefreshStatusBar() override;
    void MaximizeMainWindow() override;
    shell::NotepadSink *Notepad() override;
    void ShowUnitsConverter() override;
    // Puts a new graph window into the frame and activates it (the window factory's last step).
    void ShowGraphWindow(frmFunc *window);
    // Shows the frame once it has loaded: maximized when its first graph
    // window maximized it, else in the middle of the screen.
    void ShowAfterLoad();

    // The items of the File menu's recent-functions list.
    modRecent::RecentMenu RecentFunctionsMenu() const override;

    // ---- menus (arrays are indexed as their items; unused indexes are null) ----

    QMenu *mnuFile0 = nullptr; // "&File"
    std::array<QAction *, 16> mnuFile{};
    QAction *mnubmp = nullptr, *mnujpg = nullptr;     // "Save Graph &As" sub-menu
    QAction *mnuFile2 = nullptr, *mnuFile3 = nullptr; // "&Print" sub-menu
    QAction *mnuSeparator2 = nullptr;
    std::array<QAction *, 9> mnuRecent{}; // 1 to 8

    QMenu *mnuFormat0 = nullptr; // "&Edit"
    QAction *mnued1 = nullptr, *mnued2 = nullptr, *mnued3 = nullptr, *mnued4 = nullptr;
    QAction *mnuclearall = nullptr, *mnuredraw = nullptr, *mnuglwidth = nullptr;
    std::array<QAction *, 6> mnuColor{}; // 0 to 5
    std::array<QAction *, 5> mnuZoom{};  // 0 to 4
    std::array<QAction *, 6> mnuMove{};  // 0 to 5
    std::array<QAction *, 4> mnuftype{}; // 1 to 3
    QAction *mnuOptions = nullptr;

    QMenu *mnuttols0 = nullptr; // "&Tools"
    std::array<QAction *, 18> mnuTools{};

    QMenu *mnuExamples0 = nullptr; // "&Examples"

    QMenu *mnuWin0 = nullptr;               // "&Window"
    std::array<QAction *, 3> mnuWin{};      // 1 "&Tile", 2 "&Cascade"
    std::array<QAction *, 5> mnuWinall{};   // 1 to 4
    std::array<QAction *, 5> mnuView{};     // 1 to 4: the toolbar bands
    QList<QAction *> WindowListItems;       // one per open graph window, while the menu is open

    QMenu *mnuHelp0 = nullptr; // "&Help"
    std::array<QAction *, 5> mnuHelp{};

    // ---- toolbars, status bar, child area ----

    QToolBar *Toolbar1 = nullptr; // drawing (band 2)
    QToolBar *Toolbar2 = nullptr; // file (band 1)
    QToolBar *Toolbar3 = nullptr; // calculators (band 3)
    QToolBar *Toolbar4 = nullptr; // tools (band 4)
    // The toolbar of rebar band 1 to 4.
    QToolBar *Band(int band) const;
    // A toolbar's button by key, or one of its drop-down items (1-based).
    static QAction *Button(const QToolBar *toolbar, const QString &key);
    static QAction *ButtonMenu(const QToolBar *toolbar, const QString &buttonKey, int index);
    // Size of band 1 to 4 in twips, as read from the settings (or the default).
    float BandWidth(int band) const;
    // Whether band 3 begins a second row.
    bool Band3BeginsNewRow() const;
    // Rows of the rebar (bands on the first row, and those of band 3 on when it begins a new one).
    int RebarRows() const;

    QStatusBar *SS1 = nullptr;
    std::array<QLabel *, 5> Panels{}; // 1 to 4
    QMdiArea *MDIClient = nullptr;

    // ---- command handlers, named after their menu items -------------------

    void mnuFile0_Click(); // the File menu is opened
    void mnuFile_Click(int index);
    void mnuttols0_Click(); // the Tools menu is opened
    // Recent function 1 to 8: put back into the active window and drawn.
    void mnuRecent_Click(int index);
    // Runs after the click has reversed the item's check mark.
    void mnuView_Click(int index);
    void mnuWin_Click(int index);
    void mnuWinall_Click(int index);
    void mnuHelp_Click(int index);
    void Toolbar2_ButtonClick(const QString &key);
    // The Edit menu's clear, redraw and line-width commands.
    void mnued2_Click();      // "Clear &All"
    void mnued3_Click();      // "Clear &Screen"
    void mnued4_Click();      // "Clear &History"
    void mnuclearall_Click(); // "Clear &Grid"
    void mnuredraw_Click();   // "&Redraw Grid"
    void mnuglwidth_Click();  // "Graph Line &Width..."
    // Run after the click has reversed the item's check mark.
    void mnuZoom_Click(int index);
    void mnuMove_Click(int index);
    void mnuftype_Click(int index);
    // The drawing toolbar: a button face, or an item of a drop-down (by key).
    void Toolbar1_ButtonClick(const QString &key);
    void Toolbar1_ButtonMenuClick(const QString &key);
    // Rebuilds the Window menu's list of open graph windows (when the menu opens).
    void RefreshWindowList();

    // The question before a command clears or redraws w's drawing area:
    // asked only when w has functions drawn and automatic redraw is off.
    // False when the user cancels (the command then changes nothing).
    static bool EraseWarning(const frmFunc &w, const QString &title);

    // Connects a menu item or toolbar button to its handler and enables it.
    void Wire(QAction *item, std::function<void()> handler);
    // Enables or disables an item; an item without a handler stays disabled.
    static void SetCommandEnabled(QAction *item, bool enabled);

signals:
    // The frame has been closed: the program ends.
    void Unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildMenus();
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildToolsMenu();
    void BuildExamplesMenu();
    void BuildWindowMenu();
    void BuildHelpMenu();
    void BuildToolbars();
    void BuildStatusBar();
    void WireCommands();
    void WireMatrixCommands();
    // Hands a file named on the command line to the matrix calculator.
    void OpenCommandLineMatrix();
    // The graph window's picture, colour, label, options and curve commands (frmMainWiringGraph.cpp).
    void WireGraphCommands();
    void WireToolsCommands();
    void WireGeometryCommands();
    void WireTablesCommands();
    void WireCalculatorsCommands();
    // The tangent and integral drawing dialogs a graph window asks for, and
    // the parametric tangent dialog (frmMainWiringAnalysis.cpp).
    void ConnectAnalysisDialogs(frmFunc *window);
    static void ShowParametricTangent();
    void WireNotepadCommands();

    void LoadToolbarLayout();
    void SaveToolbarLayout();
    void ApplyBandWidth(int band, float twips);
    void FitBandsToScreen();
    // Where a new graph window of that size opens, after the one opened before it.
    QPoint CascadePosition(const QMdiSubWindow *previous, const QSize &size) const;
    void ShowBandsAsTicked();
    void SetBand3NewRow(bool newRow);

    QMenu *createPopupMenu() override; // no menu of its own: the Toolbars items switch the bands

    frmFunc *activeGraphWindow() const;
    bool DrawEntryOfFileMenu(int index);
    static void DrawFunction(frmFunc &w);
    static void SwapYAndX(frmFunc &w);
    // The redraw handshake's last step: w replots and the status bar is
    // refreshed when w's Zezaj is still set.
    void RedrawWhenStillWanted(frmFunc *w);
    void ShowHelpContents();
    void TileSideBySide();
    void CascadeAtDesignSize();
    // Closes every other window of the program through its own close; false when one refuses.
    bool CloseOtherWindows();
    // Writes what is left of the settings and releases the single-copy lock.
    void LeaveProgramFiles();
    void GraphWindowActivated(QMdiSubWindow *sub);
    // The menus and panels that follow a graph window's own state.
    void ShowKind(int kind);
    void ShowZoomDisplay(const ViewRules::ZoomDisplay &display);

    vb::SingleInstanceLock instanceLock_;
    QString commandLine_;
    QString savedRows_ = QStringLiteral("1");
    std::array<float, 5> bandWidth_{};
    QPointer<frmFunc> lastActivated_;
};
