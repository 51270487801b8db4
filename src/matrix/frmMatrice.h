#pragma once
// "Matrix Calculator": the window of the matrix calculator, a thin
// controller over MatrixCalculator. It shows the calculator's state in its
// controls (ShowState) and hands every user action to the calculator's
// command of the same name.
//
// One instance, created on first use (Instance()) and reused while it is
// open; closing it unloads it, and the next showing loads it anew.

#include "matrix/MatrixCalculator.h"

#include <QMainWindow>
#include <QPointer>
#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class frmSwapR;
class frmMulti;
namespace vb {
class FlexGrid;
}

class frmMatrice : public QMainWindow, private RowColDialogs {
    Q_OBJECT

public:
    explicit frmMatrice(QWidget *parent = nullptr);
    ~frmMatrice() override;

    // The window, created on first use with the program's main window as parent.
    static frmMatrice *Instance();
    // The instance when it exists (no creation).
    static frmMatrice *Existing();
    // Shows the window (restored to its normal state when asked, as the Tools
    // menu does) and brings it up.
    static void ShowWindow(bool restore);
    // Shows the window and reads the matrix file into the grid of the shown
    // tab ([A] or [B]): the command-line hand-over.
    static void otvoricomm(const QString &fileName);

    MatrixCalculator &Calculator() { return calc_; }
    // Shows the calculator's state in the controls.
    void ShowState();

    // ---- controls (named as the window's design names them) ----
    QToolBar *Toolbar1 = nullptr;
    std::array<QAction *, 26> Buttons{}; // toolbar buttons 1 to 25
    QGroupBox *Frame1 = nullptr;
    QLabel *lblPrecision = nullptr;
    QLineEdit *txtPrecision = nullptr;
    QLabel *lblEntry1 = nullptr;
    QLineEdit *txtEntry1 = nullptr;
    QLabel *lblEntry2 = nullptr;
    QLineEdit *txtEntry2 = nullptr;
    QCheckBox *chNule = nullptr;
    QCheckBox *chkApply = nullptr;
    QCheckBox *chRis = nullptr;
    QPushButton *cmdGo = nullptr;
    QPushButton *cmdGo2 = nullptr; // hidden: the compute step
    QLabel *lblAction = nullptr;   // hidden: the operation's formula
    QGroupBox *fraAction = nullptr; // hidden: the operations' option buttons
    // optAdd, optSubtract, optMultiply, optScalarMult, optScalarDiv, optDetInv,
    // optSolutionSet for the operation codes 1 to 7.
    std::array<QRadioButton *, 8> Options{};
    QTabWidget *SSTab1 = nullptr;
    vb::FlexGrid *grdGrid1 = nullptr;
    vb::FlexGrid *grdGrid2 = nullptr;
    vb::FlexGrid *grdSolution = nullptr;
    vb::FlexGrid *grdInverse = nullptr;
    vb::FlexGrid *grdSwap = nullptr;
    vb::FlexGrid *grdCopy = nullptr; // hidden copy buffer
    QLabel *lblInverse = nullptr;
    QLabel *lblDet1 = nullptr;
    QLineEdit *txtDet = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *lblEq = nullptr;
    QLineEdit *txtEq = nullptr;
    QPushButton *Command2 = nullptr;
    std::array<QLabel *, 3> STB1{}; // status panels 1 and 2

    QMenu *mnuFile0 = nullptr;
    std::array<QAction *, 8> mnuf{};
    QMenu *mnuEdit = nullptr;
    std::array<QAction *, 9> mnued{};
    QMenu *mnut0 = nullptr;
    std::array<QAction *, 14> mnut{};
    std::array<QAction *, 8> mnusw{};
    std::array<QAction *, 2> mnut1{};
    std::array<QAction *, 2> mnut2{};
    QMenu *mnue2 = nullptr; // the grids' right-click menu
    std::array<QAction *, 4> mnue{};

    void Command1_Click();
    void Command2_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void BuildMenus();
    void BuildToolbar();
    void BuildControls();
    void ArrangeControls();
    // Runs a command of the calculator and shows the state it leaves; a
    // failure inside ends the command.
    void Run(const std::function<void()> &command);
    vb::FlexGrid *GridOfTab(int tab) const;
    void ShowGrid(vb::FlexGrid *view, const CellGrid &model, CellGrid &shown);
    void FitGridColumns(vb::FlexGrid *grid, const CellGrid &model);
    void GridMouseDown(int button);
    void GridEnterCell(vb::FlexGrid *view, CellGrid &model);

    // RowColDialogs
    void ShowSwapR(MatrixCalculator &calculator, const QString &caption, const QString &frameCaption,
                   const QString &label1, const QString &label2) override;
    void ShowMulti(MatrixCalculator &calculator, const QString &caption, const QString &label1) override;

    MatrixCalculator calc_;
    // What each view grid shows now, to write only what changed.
    std::array<CellGrid, 6> shown_;
    bool showing_ = false;
    bool resizeBackAsked_ = false;
    int fitsDone_ = 0;
    int tab4Picture_ = -1; // the picture tab 4 shows
    int DefaultColWidth = 0; // twips
    double charWidth_ = 0;    // twips
    QSize restoredSize_;
    QPointer<frmSwapR> swapDialog_;
    QPointer<frmMulti> multiDialog_;
};
