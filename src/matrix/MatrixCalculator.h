#pragma once
// The matrix calculator without its window: the state of every control the
// window shows (grid texts, boxes, labels, tabs, status panels, which
// commands are enabled) and every command of the window, run on that state.
// The window frmMatrice shows this state and hands each user action to the
// command of the same name; tests drive the commands directly.
//
// The calculator works in two steps: the size step (cmdGo_Click) builds the
// operand matrices from the size texts and sizes the operand grids; the
// compute step (cmdGo2_Click, "Calculate") reads the grids, computes and
// writes the result grids. Any change of a size text, the precision or the
// operation resets the results and asks for the size step again.
//
// Messages go through vb::MsgBox; the row and column dialogs through the
// RowColDialogs interface the window supplies.
//
// The commands are split by concern:
//   MatrixCalculator.cpp       state, size and compute steps, operations, tabs, cell editor
//   MatrixCalculatorMenus.cpp  File, Edit and cell menus, toolbar, files, command line
//   MatrixCalculatorTools.cpp  Tools menu: swaps, transpose, adjoint, identity, trace,
//                              characteristic equation, row and column tools

#include "matrix/CellGrid.h"
#include "matrix/ComplexMatrix.h"
#include "matrix/modMSGridRoutines.h"

#include <QString>
#include <array>
#include <functional>
#include <complex>
#include <optional>
#include <vector>

class MatrixCalculator;

// The two small dialogs of the Tools menu. The window shows the real ones;
// tests answer with scripted texts. Each runs modally and leaves its decision
// in the calculator (RowColFirst/RowColSecond, MultiIndex/MultiFactorText,
// SwaoDosta) through the calculator's OK and Cancel steps.
class RowColDialogs {
public:
    virtual ~RowColDialogs() = default;
    // frmSwapR with this caption, frame caption and labels.
    virtual void ShowSwapR(MatrixCalculator &calculator, const QString &caption, const QString &frameCaption,
                           const QString &label1, const QString &label2) = 0;
    // frmMulti with this caption and first label.
    virtual void ShowMulti(MatrixCalculator &calculator, const QString &caption, const QString &label1) = 0;
};

class MatrixCalculator {
public:
    enum TabIndex { TabA = 0, TabB = 1, TabS = 2, TabI = 3, TabT = 4 };
    // Pictures of tab 4 (the tool that last filled it).
    enum Tab4Picture { PictureTranspose, PictureAdjoint, PictureSwapRows, PictureSwapColumns };

    static const QString SizeHint; // "Define matrix size: 3x3, 2x5... (spaces are ignored)"

    // The start-up state of a freshly loaded window: precision 3, operation
    // Add, tabs disabled, "&Continue" disabled.
    MatrixCalculator();

    // ---- what the window shows ------------------------------------------------------
    CellGrid grdGrid1;    // [A], tab 0
    CellGrid grdGrid2;    // [B], tab 1
    CellGrid grdSolution; // [S], tab 2
    CellGrid grdInverse;  // inverse of [A], tab 3
    CellGrid grdSwap;     // the tools' result [T], tab 4
    CellGrid grdCopy;     // the hidden copy of a copied matrix

    QString txtPrecision() const { return precision_; }
    QString txtEntry1() const { return entry1_; }
    QString txtEntry2() const { return entry2_; }
    QString txtDet;
    QString txtEq;
    QString lblEq = QStringLiteral("Characteristic equation:");
    QString lblAction;
    QString lblEntry1;
    QString lblEntry2;
    QString lblSolution;
    bool lblEntry2Enabled = true;
    bool txtEntry2Enabled = true;
    QString txtEntry2ToolTip;
    bool grdGrid2Enabled = true;

    int SelectedTab = TabA;
    bool TabsEnabled = false; // the operand grids are sized and current
    QString Tab4Caption = QStringLiteral("Trans");
    int Tab4Image = PictureTranspose;

    bool ContinueEnabled = false;  // "&Continue" (cmdGo)
    bool CalculateEnabled = false; // toolbar button 11
    bool PasteEnabled = false;     // toolbar button 25
    bool chNule = false;           // "Add &zeros in empty cells"
    bool chkApply = false;         // "&Apply swap and transpose"
    bool chRis = false;            // "Auto &resize cells"

    QString Status1;
    QString Status2;
    // A box the window should give the focus to ("txtEntry1", "txtEntry2"), once.
    QString FocusRequest;
    // Grows each time the shown grid's columns are to be refitted.
    int FitRequests = 0;

    // The enabled state of the File, Edit and Tools items, as the menus'
    // opening last set it.
    std::array<bool, 8> mnufEnabled{true, true, true, false, true, true, false, true};
    std::array<bool, 9> mnuedEnabled{true, true, true, false, true, true, false, true, true};
    std::array<bool, 14> mnutEnabled{false, false, false, true, false, false, false, true,
                                     false, false, true, true, true,  true};

    // ---- calculator state ----------------------------------------------------------------
    int MatOperation = 1;
    bool MatrixCopied = false;
    ComplexMatrix MatA, MatB, MatS, MatI;
    std::optional<ComplexNumber> ScalarR;
    modMSGridRoutines::MatrixError MatError;

    // Public values of the window that the row and column dialogs use.
    int redi = 0;
    int kolonai = 0;
    bool SwaoDosta = false;
    int RowColFirst = -1;
    int RowColSecond = -1;
    int MultiIndex = -1;
    QString MultiFactorText;

    static QString NameA() { return QStringLiteral("Matrix A"); }
    static QString NameB() { return QStringLiteral("Matrix B"); }
    static QString NameI() { return QStringLiteral("Matrix I"); }
    static QString NameS() { return QStringLiteral("Matrix S"); }

    // The window caption: "Matrix Calculator", two blanks and the operation's formula.
    QString Caption() const;
    // The grid on a tab (tab 0 to 4).
    CellGrid &GridOfTab(int tab);
    CellGrid &ShownGrid() { return GridOfTab(SelectedTab); }
    // True while the result grids hold a result that was computed from what
    // the operand grids hold now (not reset, failed or edited since): only
    // then is there something to publish.
    bool HasResults() const;

    // ---- boxes (their change handlers) ------------------------------------------------------
    void setTxtPrecision(const QString &text);
    void setTxtEntry1(const QString &text);
    void setTxtEntry2(const QString &text);

    // ---- the two steps ---------------------------------------------------------------------------
    void cmdGo_Click();  // size step
    void cmdGo2_Click(); // compute step ("Calculate")

    // ---- operation choice and tabs ----------------------------------------------------------------
    // Operation 1 to 7, as its option button's click.
    void ChooseOperation(int operation);
    void SSTab1_Click(int tab);
    // The shown tab's text into status panel 2 and its columns refitted.
    void ShowTabStatus();
    void chRis_Click(bool ticked);

    // ---- cell editor -------------------------------------------------------------------------------
    // A key typed into grid [A] (grid 1) or [B] (grid 2), on its current cell.
    void GridKeyPress(int grid, int keyAscii);
    void GridGotFocus(int grid);

    // ---- menus and toolbar (MatrixCalculatorMenus.cpp) ------------------------------------------------
    void mnuFile0_Click();
    void mnuf_Click(int index);
    void mnuEdit_Click();
    void mnued_Click(int index);
    void mnue_Click(int index);
    void Toolbar1_ButtonClick(int index);
    void Toolbar1_ButtonMenuClick(const QString &key);
    // Reads a matrix file into the grid of the shown tab ([A] or [B]) and runs
    // the size step; the command-line hand-over.
    void otvoricomm(const QString &fileName);
    // The text of the shown grid for the notepad, titled by its tab.
    QString NotepadText();

    // ---- Tools menu (MatrixCalculatorTools.cpp) ----------------------------------------------------------
    void SetDialogs(RowColDialogs *dialogs) { dialogs_ = dialogs; }
    void mnut0_Click();
    void mnut_Click(int index);
    void mnusw_Click(int index);
    void mnut1_Click(int index);
    void mnut2_Click(int index);
    // The dialogs' OK and Cancel steps, reading their boxes' texts.
    void frmSwapR_OK(const QString &caption, const QString &txtRI, const QString &txtCI);
    void frmSwapR_Cancel();
    void frmMulti_OK(const QString &caption, const QString &txtRI, const QString &txtCI);
    void frmMulti_Cancel();

    // ---- exposed for the tools and tests ----------------------------------------------------------------
    void ResetResults();
    void ClearAllGrids();
    void FillEmptyCells();
    void SizeOperandGrids();
    // The precision the size step takes from the precision box.
    int PrecisionFromBox() const;

private:
    friend class MatrixCalculatorTest;

    void SetOperationAdd();
    void PrepareInverseMatrices();
    // Operations that read grid [B] as an operand.
    static bool ReadsGridB(int operation);
    // The compute step's check that each operand grid holds the size its
    // matrix was given; false after the size message.
    bool OperandGridsFitTheirMatrices();
    // The order of a system as the size of [A] gives it, and the check that
    // a column for its right-hand side has that many rows and one column.
    int SystemOrder() const;
    bool FitsRightHandSide(const CellGrid &column);
    // Edit > Paste Matrix into the shown grid.
    void PasteMatrix();
    QString GridName(int tab) const;
    void clearMatrixError() { MatError = {}; }
    // The compute step's result display and failure (7d: no stale results).
    void showOperationResults();
    void clearResultsOf(int operation);
    bool resultsAreFinite(int operation) const;
    void reportOverflow(const QString &name);

    // Menus
    void SaveMatrixAs();
    void OpenMatrix();
    void PublishHtml();
    void EditInNotepad();
    void ClearMatrixCommand();
    void DeleteRowOrColumn(bool rows);
    bool ReadIntoOperand(const QString &fileName, int tab);

    // Tools
    void SwapRowsCommand(bool rows);
    void TransposeCommand();
    bool AdjointTool();
    void SetIdentityCommand();
    void TraceCommand();
    void CharEquationCommand();
    bool AskForMatrixA(const std::function<void()> &showDialog);
    void MultiplyTool(bool rows, int number, const QString &factorText);
    void SubmitTool(bool rows, int target, int added);
    void StoreToolResult(const std::vector<std::complex<double>> &cells);
    void ExchangeGrids(CellGrid &g1, CellGrid &g2);
    // Determinant and inverse of the matrix on tab 0 or 1 into the inverse tab
    // and txtDet; the full-precision determinant, or nothing when it failed.
    std::optional<std::complex<double>> DeterminantPass(int tab);
    void WriteSizeText(int tab);

    QString precision_;
    QString entry1_;
    QString entry2_;
    bool hasResults_ = false;
    // The operand grids as the last result was computed from them.
    CellGrid computedA_;
    CellGrid computedB_;
    RowColDialogs *dialogs_ = nullptr;
};
