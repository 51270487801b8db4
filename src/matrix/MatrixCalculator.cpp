/*
 * Runs the matrix calculator's form logic in two steps. The size step (cmdGo_Click) reads the size
 * boxes or scalar and prepares MatA, MatB, MatS and MatI, then sizes the operand grids. The
 * compute step (cmdGo2_Click) reads the grids into those matrices, runs the operation chosen by
 * MatOperation and either shows the results or clears them. The codes are 1 add, 2 subtract, 3
 * multiply, 4 scalar multiply, 5 scalar divide, 6 determinant and inverse, and 7 linear system.
 * Every change to a box goes through ResetResults, so results left on show always belong to the
 * current boxes. HasResults also checks that the grids still match the snapshots taken when the
 * results were shown.
 */
#include "matrix/MatrixCalculator.h"

#include "matrix/MatrixState.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

using modMSGridRoutines::ShowMatrixError;

const QString MatrixCalculator::SizeHint = QStringLiteral("Define matrix size: 3x3, 2x5... (spaces are ignored)");

namespace {

// Passed with error code 1 by reportOverflow, after the name of the matrix that overflowed.
const QString kOverflowText = QStringLiteral(" cannot be computed: a result is too large for a number.");

} // namespace

// Every grid starts at 2x2. The precision is 3, both in the shared MatPrecision and in the box,
// and the operation is addition.
MatrixCalculator::MatrixCalculator()
{
    for (CellGrid *grid : {&grdGrid1, &grdGrid2, &grdSolution, &grdInverse, &grdSwap, &grdCopy}) {
        grid->setRows(2);
        grid->setCols(2);
    }
    modMSGridRoutines::MatPrecision = 3;
    setTxtPrecision(QStringLiteral("3"));
    SetOperationAdd();
    MatrixCopied = false;
    MatOperation = 1;
    Status1 = SizeHint;
    Status2 = QStringLiteral("Matrix Addition: matrixes [A] and [B] must be the same size");
    ContinueEnabled = false;
}

QString MatrixCalculator::Caption() const
{
    return QStringLiteral("Matrix Calculator  ") + lblAction;
}

// TabT and any other unknown tab are named "Matrix T".
QString MatrixCalculator::GridName(int tab) const
{
    switch (tab) {
    case TabA:
        return NameA();
    case TabB:
        return NameB();
    case TabS:
        return NameS();
    case TabI:
        return NameI();
    default:
        return QStringLiteral("Matrix T");
    }
}

// Results count only while grid A, and grid B when the operation reads it, still hold the cells
// copied into computedA_ and computedB_ when the results were shown. Editing a cell afterwards
// makes this false without any reset.
bool MatrixCalculator::HasResults() const
{
    return hasResults_ && grdGrid1.SameCells(computedA_)
           && (!ReadsGridB(MatOperation) || grdGrid2.SameCells(computedB_));
}

// Operations 4 and 5 take a scalar and operation 6 takes only [A], so grid B holds an operand only
// for 1, 2, 3 and 7. For 7 it holds the forcing column.
bool MatrixCalculator::ReadsGridB(int operation)
{
    return operation == 1 || operation == 2 || operation == 3 || operation == 7;
}

// TabT and any unknown tab map to the swap grid.
CellGrid &MatrixCalculator::GridOfTab(int tab)
{
    switch (tab) {
    case TabA:
        return grdGrid1;
    case TabB:
        return grdGrid2;
    case TabS:
        return grdSolution;
    case TabI:
        return grdInverse;
    default:
        return grdSwap;
    }
}

// ---- boxes ------------------------------------------------------------------------

void MatrixCalculator::setTxtPrecision(const QString &text)
{
    // The early return on an unchanged text also ends the recursion below. An invalid entry such
    // as "0" shows the message and then sets "2", which passes the check, so the call nests only
    // once.
    if (text == precision_)
        return;
    precision_ = text;
    ResetResults();
    const double value = vb::ValTyped(text);
    // The negated range test also rejects a text that is not a number (NaN).
    if (!(value >= 1 && value <= 15)) {
        vb::MsgBox(QStringLiteral("Invalid input (1 - 15)."), vb::vbInformation);
        setTxtPrecision(QStringLiteral("2"));
        return;
    }
    CalculateEnabled = false;
}

void MatrixCalculator::setTxtEntry1(const QString &text)
{
    if (text == entry1_)
        return;
    entry1_ = text;
    ResetResults();
    // For addition and subtraction [B] must match [A], so [B]'s size box copies [A]'s text. That
    // copy resets the results a second time.
    if (MatOperation == 1 || MatOperation == 2) {
        setTxtEntry2(entry1_);
        Status2 = QStringLiteral("Matrix [A] and matrix [B] must have the same size");
    }
    Status1 = QStringLiteral("Define matrix [A] size (3x3, 2x5...)");
}

void MatrixCalculator::setTxtEntry2(const QString &text)
{
    if (text == entry2_)
        return;
    entry2_ = text;
    ResetResults();
}

int MatrixCalculator::PrecisionFromBox() const
{
    double value = 0;
    try {
        value = vb::ValTyped(precision_);
    } catch (const vb::RuntimeError &) {
        value = ComplexNumber::MaxDecimals; // a number too large to read acts as the largest precision
    }
    // A text that is not a positive number gives 2. Anything above 15 is capped at 15 and the rest
    // is rounded, so "40" gives 15 and "7.8" gives 8.
    if (!(value > 0))
        return 2;
    // Anything above 15 decimals formats as 15.
    return static_cast<int>(vb::Round(std::min(value, double(ComplexNumber::MaxDecimals))));
}

// ---- the size step --------------------------------------------------------------------

void MatrixCalculator::cmdGo_Click()
{
    // The precision is taken at the size step, so it is set before any cell is formatted.
    modMSGridRoutines::MatPrecision = PrecisionFromBox();

    // Clearing first drops any size error left from an earlier step before the new size text is
    // read.
    MatA.ClearMatrix();
    MatA.setName(NameA());
    MatA.setRowCol(entry1_);
    if (MatA.Error() != 0) {
        ShowMatrixError(MatA.Error(), MatA.Name(), MatA.ErrorDescription());
        return;
    }
    MatA.InitMatrix();
    MatS.setName(NameS());
    MatS.setSolution(true);

    switch (MatOperation) {
    case 1:
    case 2:
    case 3:
        // A size error of an earlier step must not stay with [B].
        MatB.ClearMatrix();
        MatB.setName(NameB());
        MatB.setRowCol(entry2_);
        if (MatB.Error() != 0) {
            ShowMatrixError(MatB.Error(), MatB.Name(), MatB.ErrorDescription());
            return;
        }
        MatB.InitMatrix();
        break;
    case 4:
    case 5: {
        // The scalar is parsed here, not at the compute step. A failure resets ScalarR so
        // cmdGo2_Click refuses to run until a valid value is entered again.
        ComplexNumber r;
        r.setExpression(vb::TypedNumberText(entry2_));
        // An empty scalar is no number either, and a quotient needs a divisor.
        const bool invalid = r.Error() != 0 || entry2_.trimmed().isEmpty();
        // Only operation 5 divides by the scalar, so 0 is rejected there alone. Non-finite parts
        // are rejected for both operations.
        const bool zeroDivisor = !invalid && MatOperation == 5 && r.Real() == 0 && r.Imaginary() == 0;
        if (invalid || zeroDivisor || !std::isfinite(r.Real()) || !std::isfinite(r.Imaginary())) {
            ScalarR.reset();
            if (zeroDivisor)
                vb::MsgBox(QStringLiteral("Division by zero: the Scalar Constant must not be 0."), vb::vbOKOnly,
                           QStringLiteral("Error"));
            else
                ShowMatrixError(13, QStringLiteral("Scalar Constant"), r.ErrorDescription());
            // Clearing the box also runs ResetResults, which disables Calculate again.
            setTxtEntry2(QString());
            FocusRequest = QStringLiteral("txtEntry2");
            return;
        }
        ScalarR = r;
        break;
    }
    case 6:
    case 7:
        PrepareInverseMatrices();
        break;
    default:
        break;
    }

    // The sizes are checked against the operation's rules before any grid is resized. A failure
    // puts the size hint back and leaves both buttons disabled.
    MatError = modMSGridRoutines::ValidateOperands(MatA, MatB, MatOperation);
    if (MatError.code != 0) {
        ShowMatrixError(MatError);
        clearMatrixError();
        Status1 = SizeHint;
        ContinueEnabled = false;
        return;
    }
    SizeOperandGrids();
    ContinueEnabled = false;
    CalculateEnabled = true;
}

// The forcing column, the solution column and the inverse for [A]'s order.
void MatrixCalculator::PrepareInverseMatrices()
{
    // For a 3x3 [A] this gives a 3x1 forcing column F, a 3x1 solution S and a 3x3 inverse I.
    MatB.ClearMatrix();
    MatB.setName(QStringLiteral("Matrix_F"));
    MatB.setRows(MatA.Rows());
    MatB.setCols(1);
    MatB.InitMatrix();
    MatS.setRows(MatA.Rows());
    MatS.setCols(1);
    MatS.InitMatrix();
    MatI.setName(NameI());
    MatI.setSolution(false);
    MatI.setInverse(true);
    MatI.setRows(MatA.Rows());
    MatI.setCols(MatA.Cols());
    MatI.InitMatrix();
}

// Grid B is sized only when it holds an operand. For other operations it keeps its size, and the
// fit check uses MatB's own size instead.
void MatrixCalculator::SizeOperandGrids()
{
    TabsEnabled = true;
    modMSGridRoutines::SizeGridToMatrix(MatA, grdGrid1);
    if (ReadsGridB(MatOperation))
        modMSGridRoutines::SizeGridToMatrix(MatB, grdGrid2);
}

void MatrixCalculator::ResetResults()
{
    // Every box change comes here, so results shown never belong to boxes that have since changed.
    SelectedTab = TabA;
    TabsEnabled = false;
    grdInverse.Clear();
    grdSolution.Clear();
    grdSwap.Clear();
    txtDet.clear();
    txtEq.clear();
    CalculateEnabled = false;
    // Continue is enabled only once [A]'s size text has at least three characters, the length of
    // the shortest size such as "2x2".
    ContinueEnabled = entry1_.size() >= 3;
    clearMatrixError();
    hasResults_ = false;
}

void MatrixCalculator::ClearAllGrids()
{
    SelectedTab = TabA;
    TabsEnabled = false;
    grdInverse.Clear();
    grdSolution.Clear();
    grdGrid1.Clear();
    grdGrid1.setCols(2);
    grdGrid1.setRows(2);
    grdGrid2.Clear();
    CalculateEnabled = false;
    grdSwap.Clear();
    hasResults_ = false;
}

// Runs before the grids are read, so that when chNule is ticked every empty cell of both operand
// grids reads as 0 and not as a parse error.
void MatrixCalculator::FillEmptyCells()
{
    if (!chNule)
        return;
    for (CellGrid *grid : {&grdGrid1, &grdGrid2})
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                if (grid->TextMatrix(r, c).isEmpty())
                    grid->setTextMatrix(r, c, QStringLiteral("0"));
}

// ---- the compute step --------------------------------------------------------------------

void MatrixCalculator::cmdGo2_Click()
{
    // The order matters: check grid sizes, fill empty cells, read [A], read [B] only when it is an
    // operand, then require a valid scalar for 4 and 5. Any failure ends the step before an
    // operation runs.
    if (!OperandGridsFitTheirMatrices())
        return;
    FillEmptyCells();
    if (modMSGridRoutines::GridToMatrix(grdGrid1, MatA) != 0)
        return;
    const int op = MatOperation;
    if (ReadsGridB(op) && modMSGridRoutines::GridToMatrix(grdGrid2, MatB) != 0)
        return;
    if ((op == 4 || op == 5) && !ScalarR)
        return;

    try {
        switch (op) {
        case 1:
            MatS.AddMatrix(MatA, MatB);
            break;
        case 2:
            MatS.SubtractMatrix(MatA, MatB);
            break;
        case 3:
            MatS.MultiplyMatrix(MatA, MatB);
            break;
        case 4:
            MatS.MultiplyScalar(MatA, *ScalarR);
            break;
        case 5:
            MatS.DivideScalar(MatA, *ScalarR);
            break;
        case 6:
        case 7:
            // The singular flag is shared, so it is reset before the solve; a flag left from an
            // earlier run would otherwise reject this one.
            modMSGridRoutines::MatrixSingular = false;
            MatI.MatrixSolution(MatA, MatB, MatS);
            break;
        default:
            return;
        }
    } catch (const vb::RuntimeError &) {
        // A failure inside ends the step; nothing stale stays on show.
        clearResultsOf(op);
        return;
    }
    // The solution tab is selected before the checks, so it stays selected even when the results
    // are then cleared.
    SelectedTab = TabS;
    if ((op >= 1 && op <= 3) && MatS.Error() != 0) {
        ShowMatrixError(MatS.Error(), MatS.Name(), MatS.ErrorDescription());
        clearResultsOf(op);
        return;
    }
    if ((op == 6 || op == 7) && modMSGridRoutines::MatrixSingular) {
        clearResultsOf(op);
        return;
    }
    if (!resultsAreFinite(op)) {
        // For 6 and 7 the overflow comes from inverting [A], so [A]'s name is reported; for the
        // others it is the result [S].
        reportOverflow(op >= 6 ? MatA.Name() : MatS.Name());
        clearResultsOf(op);
        return;
    }
    showOperationResults();
}

bool MatrixCalculator::OperandGridsFitTheirMatrices()
{
    const int op = MatOperation;
    const bool readsB = ReadsGridB(op);
    // Without a grid B the matrix's own size is used, so only grid A can mismatch.
    const int rowsB = readsB ? grdGrid2.Rows() : MatB.Rows();
    const int colsB = readsB ? grdGrid2.Cols() : MatB.Cols();
    if (grdGrid1.Rows() == MatA.Rows() && grdGrid1.Cols() == MatA.Cols() && rowsB == MatB.Rows()
        && colsB == MatB.Cols())
        return true;
    // The grids' own sizes are what the user sees: say what is wrong with them.
    const modMSGridRoutines::MatrixError error =
        modMSGridRoutines::ValidateOperands(ComplexMatrix::Empty(MatA.Name(), grdGrid1.Rows(), grdGrid1.Cols()),
                                            ComplexMatrix::Empty(MatB.Name(), rowsB, colsB), op);
    if (error.code != 0)
        ShowMatrixError(error);
    else
        vb::MsgBox(QStringLiteral("Invalid Matrix order."), vb::vbExclamation, QStringLiteral("Error"));
    return false;
}

// The order is read from [A]'s size text, so "4x4" gives 4. A text that does not parse, or gives
// no rows, falls back to grid A's row count.
int MatrixCalculator::SystemOrder() const
{
    ComplexMatrix a;
    a.setRowCol(entry1_);
    return a.Error() == 0 && a.Rows() >= 1 ? a.Rows() : grdGrid1.Rows();
}

// The column is checked as operation 7 would check the forcing column against a square [A] of the
// system's order.
bool MatrixCalculator::FitsRightHandSide(const CellGrid &column)
{
    const int order = SystemOrder();
    const modMSGridRoutines::MatrixError error = modMSGridRoutines::ValidateOperands(
        ComplexMatrix::Empty(NameA(), order, order),
        ComplexMatrix::Empty(QStringLiteral("Matrix_F"), column.Rows(), column.Cols()), 7);
    if (error.code == 0)
        return true;
    ShowMatrixError(error);
    return false;
}

bool MatrixCalculator::resultsAreFinite(int operation) const
{
    if (operation == 6)
        return modMSGridRoutines::HasFiniteValues(MatI, true);
    if (operation == 7)
        return modMSGridRoutines::HasFiniteValues(MatI, true) && modMSGridRoutines::HasFiniteValues(MatS);
    return modMSGridRoutines::HasFiniteValues(MatS);
}

void MatrixCalculator::reportOverflow(const QString &name)
{
    ShowMatrixError(1, name, kOverflowText);
}

// A failed or singular calculation leaves no earlier result in sight.
void MatrixCalculator::clearResultsOf(int operation)
{
    hasResults_ = false;
    // Operations 6 and 7 leave an inverse and a determinant, and every operation but 6 leaves a
    // solution, so operation 7 clears both.
    if (operation == 6 || operation == 7) {
        grdInverse.Clear();
        txtDet.clear();
    }
    if (operation != 6) {
        grdSolution.Clear();
        lblSolution.clear();
    }
}

void MatrixCalculator::showOperationResults()
{
    using namespace modMSGridRoutines;
    const int op = MatOperation;
    // Indexed by the operation code. Entry 0 is never read, since ChooseOperation only stores
    // codes 1 to 7.
    static const char *firstPanel[] = {"",
                                       "Matrix Addition",
                                       "Matrix Subtraction",
                                       "Matrix Multiplication",
                                       "Scalar Multiplication",
                                       "Scalar Division",
                                       "Matrix determinant and inverse",
                                       "System of linear equations"};
    if (op == 6 || op == 7) {
        // Only the system of equations has a solution column to show. Operation 6 shows just the
        // inverse and the determinant.
        if (op == 7) {
            SizeGridToMatrix(MatS, grdSolution);
            lblSolution = MatS.Name();
            MatrixToGrid(MatS, grdSolution);
        }
        SizeGridToMatrix(MatI, grdInverse);
        txtDet = MatI.Determinant().Expression();
        MatrixToGrid(MatI, grdInverse);
        // Each operation lands on the tab of its main result: the inverse for 6, the solution for
        // 7.
        SelectedTab = op == 6 ? TabI : TabS;
    } else {
        SizeGridToMatrix(MatS, grdSolution);
        lblSolution = MatS.Name();
        MatrixToGrid(MatS, grdSolution);
        SelectedTab = TabS;
    }
    Status1 = QString::fromLatin1(firstPanel[op]);
    hasResults_ = true;
    // The snapshots are taken last, from the grids just computed, and HasResults compares against
    // them.
    computedA_ = grdGrid1;
    computedB_ = grdGrid2;
}

// ---- operation choice and tabs -----------------------------------------------------------

void MatrixCalculator::SetOperationAdd()
{
    ChooseOperation(1);
}

void MatrixCalculator::ChooseOperation(int operation)
{
    static const char *formulas[] = {"",
                                     "[S] = [A] + [B]",
                                     "[S] = [A] - [B]",
                                     "[S] = [A] * [B]",
                                     "[S] = r * [M]",
                                     "[S] = 1/r * [M]",
                                     "Det[A] and Inv[A]",
                                     // The solution is the inverse of [A] times [B].
                                     "[S] = [I] * [B]"};
    // An unknown code changes nothing, so MatOperation always stays within 1 to 7.
    if (operation < 1 || operation > 7)
        return;
    MatOperation = operation;
    lblAction = QString::fromLatin1(formulas[operation]);
    lblEntry1 = QStringLiteral("Size of ") + NameA() + QStringLiteral(" (e.g. 3 x 3)");
    const QString sizeOfB = QStringLiteral("Size of ") + NameB();
    switch (operation) {
    case 1:
    case 2:
    case 3:
        lblEntry2 = sizeOfB + QStringLiteral(" (e.g. 3 x 3)");
        lblEntry2Enabled = txtEntry2Enabled = true;
        txtEntry2ToolTip = QString::fromLatin1(operation == 3 ? "Example: 2 x 3" : "Example: 2 x 2");
        break;
    case 4:
    case 5:
        lblEntry2 = QStringLiteral("Value of scalar r:");
        lblEntry2Enabled = txtEntry2Enabled = true;
        txtEntry2ToolTip = QStringLiteral("Example: 10 + j20");
        break;
    case 6:
        lblEntry2 = QStringLiteral("Disabled");
        lblEntry2Enabled = txtEntry2Enabled = false;
        break;
    case 7:
        lblEntry2 = sizeOfB;
        lblEntry2Enabled = txtEntry2Enabled = false;
        txtEntry2ToolTip.clear();
        // For the system, [B]'s size box is disabled and copies [A]'s size text, because the
        // forcing column's size follows from [A].
        setTxtEntry2(entry1_);
        break;
    }
    if (operation != 1 && operation != 7)
        FocusRequest = QStringLiteral("txtEntry1");
}

void MatrixCalculator::SSTab1_Click(int tab)
{
    // Out-of-range tabs are ignored, so the status text table is only read within its range.
    if (tab < TabA || tab > TabT)
        return;
    SelectedTab = tab;
    ShowTabStatus();
}

void MatrixCalculator::ShowTabStatus()
{
    static const char *texts[] = {"Matrix [A]", "Matrix [B]", "Solution [S]", "Matrix Inverse and Determinant [A]"};
    if (SelectedTab < TabA || SelectedTab > TabT)
        return;
    // Tabs other than T take their fixed text in the order A, B, S, inverse. Tab T shows
    // Tab4Caption.
    Status2 = SelectedTab == TabT ? Tab4Caption : QString::fromLatin1(texts[SelectedTab]);
    ++FitRequests;
}

void MatrixCalculator::chRis_Click(bool ticked)
{
    chRis = ticked;
    ShowTabStatus();
}

// ---- cell editor --------------------------------------------------------------------------------

void MatrixCalculator::GridKeyPress(int grid, int keyAscii)
{
    // Any grid number other than 1 edits grid B.
    CellGrid &g = grid == 1 ? grdGrid1 : grdGrid2;
    if (g.Rows() < 1 || g.Cols() < 1)
        return;
    const QString text = g.Text();
    const QChar c(keyAscii);
    // Only characters of a complex number are accepted. "=" stands for "+", and capital "J" is
    // accepted in grid A alone.
    const bool appends = (c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'i' || c == u'j'
                         || (c == u'J' && grid == 1) || c == u'=';
    // A key that would grow a full cell is reported and dropped, so a cell never exceeds
    // MaxCellTextLength.
    if (appends && text.size() >= modMSGridRoutines::MaxCellTextLength) {
        modMSGridRoutines::ReportInvalidEntry(GridName(grid == 1 ? TabA : TabB), text + c, g.Row(), g.Col());
        return;
    }
    if (c == u'=') {
        g.setText(text + u'+');
    } else if (appends) {
        g.setText(text + c);
    } else if (keyAscii == 8) {
        // On an empty cell this leaves the cell empty.
        g.setText(text.left(text.size() - 1));
    } else if (keyAscii == 13) {
        // Enter moves right, then to the first column of the next row, then wraps from the last
        // cell to the top left. In a 2x3 grid, (0,2) goes to (1,0) and (1,2) goes to (0,0).
        if (g.Col() < g.Cols() - 1) {
            g.setCol(g.Col() + 1);
        } else if (g.Row() < g.Rows() - 1) {
            g.setCol(0);
            g.setRow(g.Row() + 1);
        } else {
            g.setRow(0);
            g.setCol(0);
        }
    } else if (c == u'C' || c == u'c') {
        // C or c empties the cell; any other key is ignored.
        g.setText(QString());
    }
}

void MatrixCalculator::GridGotFocus(int grid)
{
    Status2 = grid == 1 ? QStringLiteral("Matrix [A]: complex numbers must be in a form A+jB")
                        : QStringLiteral("Matrix [B]: complex numbers must be in a form A+jB");
}
