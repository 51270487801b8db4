// The matrix calculator's Tools menu: row and column swaps, matrix
// exchanges, transpose, adjoint, identity, trace, characteristic equation,
// multiplying a row or column by a factor and adding one to another, and the
// two dialogs' decisions.

#include "matrix/MatrixCalculator.h"

#include "matrix/MatrixState.h"
#include "matrix/MatrixTools.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

#include <cmath>
#include <functional>
#include <utility>

using Cplx = std::complex<double>;

// ---- the menu -------------------------------------------------------------------------------------

void MatrixCalculator::mnut0_Click()
{
    // With tabs enabled every Tools entry is switched on; otherwise only the listed indices are
    // switched off, and all other entries keep whatever state they already had.
    if (TabsEnabled) {
        mnutEnabled.fill(true);
        return;
    }
    for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 11, 13})
        mnutEnabled[i] = false;
}

// Index 0 swaps rows, 1 swaps columns, 4 transposes, 5 builds the adjoint, 6 sets the identity, 8
// computes the trace and 9 the characteristic equation; any other index only refreshes the status.
void MatrixCalculator::mnut_Click(int index)
{
    switch (index) {
    case 0:
    case 1: {
        const bool rows = index == 0;
        // frmSwapR_OK sets SwaoDosta when it refuses the input, so this loop shows the dialog
        // again. Each pass clears the flag and rechecks the tabs, so the loop ends on valid input,
        // on a cancel, or when the checks fail.
        do {
            SwaoDosta = false;
            if (!TabsEnabled)
                return;
            if (SelectedTab != TabA && SelectedTab != TabB) {
                vb::MsgBox(rows ? QStringLiteral("Select Matrix [A] or [B] to swap rows")
                                : QStringLiteral("Select Matrix [A] or [B] to swap columns"),
                           vb::vbInformation);
                return;
            }
            // frmSwapR_OK uses these as bounds (redi + 1, kolonai + 1), so they must be set before
            // the dialog opens. For example, a 3 x 4 grid gives redi 2 and kolonai 3, so row
            // numbers 1 to 3 are accepted.
            redi = ShownGrid().Rows() - 1;
            kolonai = ShownGrid().Cols() - 1;
            // Starting from -1 means a dialog closed without a valid OK leaves SwapRowsCommand
            // nothing to do.
            RowColFirst = RowColSecond = -1;
            if (dialogs_)
                dialogs_->ShowSwapR(*this, rows ? QStringLiteral("Swap Rows") : QStringLiteral("Swap Columns"),
                                    QStringLiteral("Matrix Size: %1 x %2").arg(redi + 1).arg(kolonai + 1),
                                    rows ? QStringLiteral("Swap row:") : QStringLiteral("Swap column:"),
                                    rows ? QStringLiteral("with the row:") : QStringLiteral("with the column:"));
        } while (SwaoDosta);
        // This is reached after a cancel as well; SwapRowsCommand then returns at its -1 check.
        SwapRowsCommand(rows);
        ShowTabStatus();
        break;
    }
    case 4:
        TransposeCommand();
        break;
    case 5:
        // The flag is cleared before the checks so that a singular result from an earlier run does
        // not carry over into this adjoint.
        modMSGridRoutines::MatrixSingular = false;
        if (!TabsEnabled)
            return;
        if (SelectedTab != TabA) {
            vb::MsgBox(QStringLiteral("Select matrix [A] to compute adjoint matrix."), vb::vbInformation);
            return;
        }
        // The adjoint is only defined for a square [A], so a non-square grid stops here before any
        // matrix work is done.
        if (grdGrid1.Cols() != grdGrid1.Rows()) {
            vb::MsgBox(QStringLiteral("Matrix [A] must be the square matrix."), vb::vbInformation);
            return;
        }
        AdjointTool();
        ShowTabStatus();
        break;
    case 6:
        SetIdentityCommand();
        break;
    case 8:
        TraceCommand();
        break;
    case 9:
        CharEquationCommand();
        break;
    default:
        ShowTabStatus();
        break;
    }
}

// ---- swaps and exchanges -------------------------------------------------------------------------------

void MatrixCalculator::ExchangeGrids(CellGrid &g1, CellGrid &g2)
{
    // The grids are exchanged whole, sizes and cell texts alike, so neither one needs resizing
    // afterwards.
    std::swap(g1, g2);
}

// The swapped copy is built in grdSwap. With chkApply it is exchanged into the shown grid, and
// grdSwap keeps the old contents. Otherwise the copy is shown on tab T with its status, image and
// caption, and the operand stays as it was.
void MatrixCalculator::SwapRowsCommand(bool rows)
{
    if (SelectedTab != TabA && SelectedTab != TabB) {
        vb::MsgBox(QStringLiteral("Select Matrix [A] or [B] to swap."), vb::vbInformation);
        return;
    }
    // A cancelled or refused dialog changes nothing.
    if (RowColFirst < 0 || RowColSecond < 0)
        return;
    FillEmptyCells();
    CellGrid &grid = ShownGrid();
    grdSwap = rows ? modMSGridRoutines::SwapGridRows(grid, RowColFirst, RowColSecond)
                   : modMSGridRoutines::SwapGridColumns(grid, RowColFirst, RowColSecond);
    if (chkApply) {
        // An exchange rather than a copy: the operand takes the result, and the previous matrix
        // stays reachable in grdSwap.
        ExchangeGrids(grdSwap, grid);
        ShowTabStatus();
        return;
    }
    const QString name = SelectedTab == TabA ? QStringLiteral("Matrix [A]") : QStringLiteral("Matrix [B]");
    Status2 = name + (rows ? QStringLiteral(": Swap rows") : QStringLiteral(": Swap columns"));
    Tab4Image = rows ? PictureSwapRows : PictureSwapColumns;
    Tab4Caption = QStringLiteral("Swap");
    SelectedTab = TabT;
}

// The menu index picks a pair from the table. entry1 and entry2 mark which operand size text must
// be rewritten because [A] or [B] changed. A tab of 0 or more selects that operand after an
// exchange with [T].
void MatrixCalculator::mnusw_Click(int index)
{
    struct Exchange {
        CellGrid *first;
        CellGrid *second;
        const char *status;
        bool entry1;
        bool entry2;
        int tab;
    };
    const Exchange exchanges[] = {
        {&grdGrid1, &grdGrid2, "Swap matrix: [A]<->[B]", true, true, -1},
        {&grdGrid1, &grdSolution, "Swap matrix: [A]<->[S]", true, false, -1},
        {&grdGrid1, &grdInverse, "Swap matrix: [A]<->[I]", true, false, -1},
        {&grdGrid1, &grdSwap, "Swap matrix: [A]<->[T]", true, false, TabA},
        {nullptr, nullptr, "", false, false, -1},
        {&grdGrid2, &grdSolution, "Swap matrix: [B]<->[S]", false, true, -1},
        {&grdGrid2, &grdInverse, "Swap matrix: [B]<->[I]", false, true, -1},
        {&grdGrid2, &grdSwap, "Swap matrix: [B]<->[T]", false, true, TabB},
    };
    // Index 4 is the empty slot with null pointers; it is refused here together with out-of-range
    // indices, before any pointer is dereferenced.
    if (index < 0 || index > 7 || index == 4)
        return;
    const Exchange &e = exchanges[index];
    ExchangeGrids(*e.first, *e.second);
    // The new size texts reset the results and the size step sizes the
    // operands; neither may empty or cut a grid that was just exchanged.
    const CellGrid first = *e.first;
    const CellGrid second = *e.second;
    Status1 = QString::fromLatin1(e.status);
    if (e.entry1)
        WriteSizeText(TabA);
    if (e.entry2)
        WriteSizeText(TabB);
    if (e.tab >= 0)
        SelectedTab = e.tab;
    // The tab chosen here is saved across cmdGo_Click and put back afterwards, together with the
    // two snapshots, so the exchanged contents and the selection survive the recompute.
    const int tab = SelectedTab;
    cmdGo_Click();
    *e.first = first;
    *e.second = second;
    SelectedTab = tab;
}

void MatrixCalculator::TransposeCommand()
{
    if (!TabsEnabled)
        return;
    FillEmptyCells();
    if (SelectedTab != TabA && SelectedTab != TabB) {
        vb::MsgBox(QStringLiteral("Select Matrix [A] or [B] to transpose."), vb::vbInformation);
        return;
    }
    // This follows the swap pattern: the transposed copy goes into grdSwap and replaces the
    // operand only when chkApply is set.
    grdSwap = modMSGridRoutines::TransposeGrid(ShownGrid());
    if (chkApply) {
        ExchangeGrids(grdSwap, ShownGrid());
        ShowTabStatus();
        return;
    }
    Tab4Image = PictureTranspose;
    Tab4Caption = QStringLiteral("Trans");
    SelectedTab = TabT;
    ShowTabStatus();
}

// ---- determinant pass, adjoint, identity ---------------------------------------------------------------

std::optional<Cplx> MatrixCalculator::DeterminantPass(int tab)
{
    // The chosen operand is loaded into MatA at the grid's own size and solved through
    // MatI.MatrixSolution. On success the inverse is written to grdInverse, its determinant text
    // to txtDet, and det is returned. The result is empty for a non-square grid, for an order
    // outside 1..MaxOrder, for an unreadable cell, for a thrown error, for a singular matrix, or
    // for a non-finite inverse.
    const CellGrid &grid = tab == TabA ? grdGrid1 : grdGrid2;
    modMSGridRoutines::MatPrecision = PrecisionFromBox();
    // The matrix takes the grid's own size: the size box may hold a scalar
    // or an older size by now.
    MatA.ClearMatrix();
    MatA.setName(tab == TabA ? NameA() : NameB());
    MatA.setRows(static_cast<std::int16_t>(grid.Rows()));
    MatA.setCols(static_cast<std::int16_t>(grid.Cols()));
    MatA.InitMatrix();
    // This check comes before MatS and the inverse matrices are prepared, so a refused size leaves
    // TabsEnabled and those matrices untouched.
    if (!MatA.Square() || MatA.Rows() < 1 || MatA.Rows() > ComplexMatrix::MaxOrder)
        return std::nullopt;
    MatS.setName(NameS());
    MatS.setSolution(true);
    PrepareInverseMatrices();
    TabsEnabled = true;

    if (modMSGridRoutines::GridToMatrix(grid, MatA) != 0)
        return std::nullopt;
    // The flag is reset just before the solve, so the check below only sees singularity found by
    // this solve.
    modMSGridRoutines::MatrixSingular = false;
    try {
        MatI.MatrixSolution(MatA, MatB, MatS);
    } catch (const vb::RuntimeError &) {
        return std::nullopt;
    }
    // A singular matrix fails silently, while non-finite values without singularity are reported
    // as an overflow of [A]. In both cases grdInverse and txtDet are emptied so that no stale
    // inverse or determinant remains on show.
    if (modMSGridRoutines::MatrixSingular || !modMSGridRoutines::HasFiniteValues(MatI, true)) {
        if (!modMSGridRoutines::MatrixSingular)
            reportOverflow(MatA.Name());
        grdInverse.Clear();
        txtDet.clear();
        return std::nullopt;
    }
    // grdInverse is sized to MatI first so that MatrixToGrid has a cell for every entry.
    modMSGridRoutines::SizeGridToMatrix(MatI, grdInverse);
    txtDet = MatI.Determinant().Expression();
    modMSGridRoutines::MatrixToGrid(MatI, grdInverse);
    return Cplx(MatI.Det().Real(), MatI.Det().Imaginary());
}

// The adjoint is computed as det times the inverse. For example, A = [[2,0],[0,4]] has det 8 and
// inverse [[0.5,0],[0,0.25]], which gives [[4,0],[0,2]]. MatOperation is 6 during the pass and is
// restored before the recompute, which also runs on failure.
bool MatrixCalculator::AdjointTool()
{
    const int saved = MatOperation;
    FillEmptyCells();
    MatOperation = 6;
    bool done = false;
    if (const std::optional<Cplx> det = DeterminantPass(TabA)) {
        // The adjoint is det times the inverse, both at full precision.
        const int n = MatI.Rows();
        CellGrid adjoint;
        adjoint.setRows(n);
        adjoint.setCols(n);
        bool finite = true;
        // The loops stop at the first non-finite product; the partly filled grid is then dropped
        // and an overflow is reported.
        for (int i = 0; i < n && finite; ++i)
            for (int j = 0; j < n && finite; ++j) {
                const ComplexNumber &inverse = MatI.Cell(i, j);
                const Cplx value = MatrixTools::Times(Cplx(inverse.Real(), inverse.Imaginary()), *det);
                finite = std::isfinite(value.real()) && std::isfinite(value.imag());
                adjoint.setTextMatrix(i, j, MatrixTools::CellText(value, modMSGridRoutines::MatPrecision));
            }
        if (!finite) {
            reportOverflow(MatA.Name());
        } else {
            // The previous contents of grdSwap move into grdSolution before the adjoint takes
            // their place on tab T.
            grdSolution = grdSwap;
            grdSwap = adjoint;
            Tab4Image = PictureAdjoint;
            SelectedTab = TabT;
            Status2 = QStringLiteral("Adjoint [A]");
            Tab4Caption = QStringLiteral("Adjoint");
            done = true;
        }
    }
    MatOperation = saved;
    const int tab = SelectedTab;
    cmdGo_Click();
    SelectedTab = tab;
    return done;
}

void MatrixCalculator::SetIdentityCommand()
{
    if (!TabsEnabled)
        return;
    if (SelectedTab != TabA && SelectedTab != TabB) {
        vb::MsgBox(QStringLiteral("Select Matrix [ A ] or Matrix [ B ] to set Identity Matrix."), vb::vbInformation);
        return;
    }
    // The tab is saved because it is put back after cmdGo_Click, which recomputes with the
    // identity grid and its rewritten size text.
    const int tab = SelectedTab;
    MatrixTools::SetIdentity(ShownGrid());
    WriteSizeText(tab);
    cmdGo_Click();
    SelectedTab = tab;
    ShowTabStatus();
}

// ---- trace and characteristic equation -------------------------------------------------------------------

void MatrixCalculator::TraceCommand()
{
    // The operand must be square and non-empty. An empty result from GridTrace ends the command
    // without a message here, and a non-finite sum is reported as an overflow. The trace text goes
    // into txtEq under lblEq and is shown on tab T.
    FillEmptyCells();
    if (SelectedTab != TabA && SelectedTab != TabB) {
        vb::MsgBox(QStringLiteral("Select matrix [A] or [B] to trace."), vb::vbInformation);
        return;
    }
    const CellGrid &grid = ShownGrid();
    if (grid.Rows() != grid.Cols() || grid.Rows() < 1) {
        vb::MsgBox(QStringLiteral("The trace needs a square matrix."), vb::vbInformation);
        return;
    }
    const QString name = SelectedTab == TabA ? NameA() : NameB();
    const std::optional<Cplx> trace = MatrixTools::GridTrace(grid, name);
    if (!trace)
        return;
    if (!std::isfinite(trace->real()) || !std::isfinite(trace->imag())) {
        reportOverflow(name);
        return;
    }
    lblEq = SelectedTab == TabA ? QStringLiteral("Trace Matrix [A]:") : QStringLiteral("Trace Matrix [B]:");
    txtEq = MatrixTools::TraceText(*trace);
    SelectedTab = TabT;
    Tab4Caption = QStringLiteral("Trace");
    ShowTabStatus();
}

void MatrixCalculator::CharEquationCommand()
{
    if (!TabsEnabled)
        return;
    if (SelectedTab != TabA && SelectedTab != TabB) {
        vb::MsgBox(QStringLiteral("Select matrix [A] or [B]."), vb::vbInformation);
        return;
    }
    const int tab = SelectedTab;
    const CellGrid &grid = ShownGrid();
    const int n = grid.Rows();
    // Only orders 2 and 3 have a formula here; for any other order the command ends with a
    // critical message and changes nothing.
    if (grid.Cols() != n || (n != 2 && n != 3)) {
        vb::MsgBox(QStringLiteral("Available only for square matrix (2 x 2) or (3 x 3) in size."), vb::vbCritical);
        return;
    }
    lblEq = QStringLiteral("Characteristic equation:");
    const QString name = tab == TabA ? NameA() : NameB();
    QString equation;
    std::vector<Cplx> cells;
    // If the cells cannot be read, or the determinant pass fails, equation stays empty, yet tab T
    // is still selected with an empty txtEq.
    if (MatrixTools::ReadCells(grid, name, cells)) {
        const int saved = MatOperation;
        MatOperation = 6;
        const std::optional<Cplx> det = DeterminantPass(tab);
        MatOperation = saved;
        if (det) {
            // DeterminantPass has just set MatPrecision from the precision box, so the equation
            // uses the same number of decimals as the inverse.
            const int decimals = modMSGridRoutines::MatPrecision;
            equation = n == 2 ? MatrixTools::CharEquation2(cells, *det, decimals)
                              : MatrixTools::CharEquation3(cells, *det, decimals);
        }
        // The determinant pass took the matrices for itself: the size step
        // gives the operands back their own sizes.
        cmdGo_Click();
    }
    txtEq = equation;
    SelectedTab = TabT;
    Tab4Caption.clear();
    ShowTabStatus();
}

// ---- multiply and submit -------------------------------------------------------------------------------------

// Shows a dialog of the tools that work on [A] until its input is valid or
// cancelled; false when the tool may not run (tabs disabled, another tab).
bool MatrixCalculator::AskForMatrixA(const std::function<void()> &showDialog)
{
    // This is the same retry loop as the swap dialog: an OK handler that refuses input sets
    // SwaoDosta, and the dialog is shown again.
    do {
        SwaoDosta = false;
        if (!TabsEnabled)
            return false;
        if (SelectedTab != TabA) {
            vb::MsgBox(QStringLiteral("Available only for matrix [A]"), vb::vbInformation);
            return false;
        }
        showDialog();
    } while (SwaoDosta);
    return true;
}

void MatrixCalculator::mnut1_Click(int index)
{
    const bool rows = index == 1;
    // MultiIndex and MultiFactorText are reset before each showing, so a cancel or refused input
    // leaves them empty and nothing runs. frmMulti_OK fills MultiIndex with a 1-based number.
    const bool asked = AskForMatrixA([&] {
        MultiIndex = -1;
        MultiFactorText.clear();
        if (dialogs_)
            dialogs_->ShowMulti(*this, rows ? QStringLiteral("Multiply Row") : QStringLiteral("Multiply Column"),
                                rows ? QStringLiteral("Row number:") : QStringLiteral("Column number:"));
    });
    if (!asked || MultiFactorText.isEmpty() || MultiIndex < 0)
        return;
    MultiplyTool(rows, MultiIndex, MultiFactorText);
    ShowTabStatus();
}

void MatrixCalculator::mnut2_Click(int index)
{
    const bool rows = index == 1;
    // The first dialog entry is the line that is added and the second is the line that receives
    // it. For example, entries 1 and 3 add row index 0 into row index 2.
    const bool asked = AskForMatrixA([&] {
        RowColFirst = RowColSecond = -1;
        const QString caption = rows ? QStringLiteral("Submit row") : QStringLiteral("Submit column");
        if (dialogs_)
            dialogs_->ShowSwapR(*this, caption, QString(), caption,
                                rows ? QStringLiteral("to the row") : QStringLiteral("to the column"));
    });
    if (!asked || RowColSecond < 0 || RowColFirst < 0)
        return;
    SubmitTool(rows, RowColSecond, RowColFirst);
    ShowTabStatus();
}

// number is 1-based and is checked against the row or column count. The factor is parsed as a
// complex expression; a parse error or a non-finite part is reported with code 13. Only the cells
// in the chosen line are multiplied; for example, row 2 times 3 turns [[1,2],[3,4]] into
// [[1,2],[9,12]].
void MatrixCalculator::MultiplyTool(bool rows, int number, const QString &factorText)
{
    const int count = rows ? grdGrid1.Rows() : grdGrid1.Cols();
    if (number < 1 || number > count) {
        vb::MsgBox((rows ? QStringLiteral("Invalid input for row:") : QStringLiteral("Invalid input for column:"))
                       + QString::number(number),
                   vb::vbCritical);
        return;
    }
    ComplexNumber factor;
    factor.setExpression(vb::TypedNumberText(factorText));
    if (factor.Error() != 0 || !std::isfinite(factor.Real()) || !std::isfinite(factor.Imaginary())) {
        modMSGridRoutines::ShowMatrixError(13, QStringLiteral("factor"), factor.ErrorDescription());
        return;
    }
    const Cplx r(factor.Real(), factor.Imaginary());
    const int line = number - 1;
    FillEmptyCells();
    std::vector<Cplx> cells;
    if (!MatrixTools::ReadCells(grdGrid1, NameA(), cells))
        return;
    const int cols = grdGrid1.Cols();
    // cells is row-major, so cell (i, j) sits at i * cols + j. In a 2 x 3 grid, cell (1, 2) is at
    // index 5.
    for (int i = 0; i < grdGrid1.Rows(); ++i)
        for (int j = 0; j < cols; ++j)
            if ((rows ? i : j) == line)
                cells[static_cast<size_t>(i) * cols + j] = MatrixTools::Times(cells[static_cast<size_t>(i) * cols + j], r);
    StoreToolResult(cells);
}

// target and added are 0-based, and any out-of-range index returns silently. The added line is
// summed into the target element by element. For example, target 0 with added 1 turns
// [[1,2],[3,4]] into [[4,6],[3,4]]; equal indices double the line.
void MatrixCalculator::SubmitTool(bool rows, int target, int added)
{
    const int count = rows ? grdGrid1.Rows() : grdGrid1.Cols();
    if (target < 0 || added < 0 || target >= count || added >= count)
        return;
    FillEmptyCells();
    std::vector<Cplx> cells;
    if (!MatrixTools::ReadCells(grdGrid1, NameA(), cells))
        return;
    const int cols = grdGrid1.Cols();
    auto at = [&](int i, int j) -> Cplx & { return cells[static_cast<size_t>(i) * cols + j]; };
    const int other = rows ? cols : grdGrid1.Rows();
    for (int k = 0; k < other; ++k) {
        if (rows)
            at(target, k) += at(added, k);
        else
            at(k, target) += at(k, added);
    }
    SelectedTab = TabA;
    StoreToolResult(cells);
}

// [A] takes the tool's values in the result format; [S] is left empty at
// [A]'s size, and the size step rebuilds the operands.
void MatrixCalculator::StoreToolResult(const std::vector<Cplx> &cells)
{
    // The assignment inside the call updates MatPrecision from the precision box before the cells
    // are formatted, so later work uses the same decimals.
    if (MatrixTools::StoreCells(grdGrid1, cells, modMSGridRoutines::MatPrecision = PrecisionFromBox())) {
        grdSolution.setRows(grdGrid1.Rows());
        grdSolution.setCols(grdGrid1.Cols());
        grdSolution.Clear();
    } else {
        reportOverflow(NameA());
    }
    const int tab = SelectedTab;
    cmdGo_Click();
    SelectedTab = tab;
}

// ---- the dialogs' decisions -------------------------------------------------------------------------------------

void MatrixCalculator::frmSwapR_OK(const QString &caption, const QString &txtRI, const QString &txtCI)
{
    // The bound comes from the dialog caption; an unknown caption leaves it at 0, which refuses
    // every input.
    const QString first = vb::TypedNumberText(txtRI);
    const QString second = vb::TypedNumberText(txtCI);
    int bound = 0;
    if (caption == QStringLiteral("Swap Rows"))
        bound = redi + 1;
    else if (caption == QStringLiteral("Swap Columns"))
        bound = kolonai + 1;
    else if (caption == QStringLiteral("Submit column"))
        bound = grdGrid1.Cols();
    else if (caption == QStringLiteral("Submit row"))
        bound = grdGrid1.Rows();
    bool valid = true;
    if (!modMSGridRoutines::IsNumber(first) || !modMSGridRoutines::IsNumber(second)) {
        vb::MsgBox(QStringLiteral("Number of row and column must be an integer."), vb::vbOKOnly);
        valid = false;
    }
    double a = 0, b = 0;
    if (valid) {
        try {
            a = vb::Val(first);
            b = vb::Val(second);
        } catch (const vb::RuntimeError &) {
            valid = false;
        }
    }
    // Bounds first, so only numbers within the matrix are converted.
    valid = valid && a > 0 && b > 0 && a <= bound && b <= bound;
    if (!valid) {
        SwaoDosta = true;
        vb::MsgBox(QStringLiteral("Invalid input.\r\n") + caption + u' ' + txtRI + QStringLiteral("; ") + txtCI,
                   vb::vbInformation);
        RowColFirst = RowColSecond = -1;
        return;
    }
    // Numbers are converted from 1-based to 0-based; for example, entries "1" and "3" become 0 and
    // 2.
    RowColFirst = static_cast<int>(vb::Round(a - 1));
    RowColSecond = static_cast<int>(vb::Round(b - 1));
}

void MatrixCalculator::frmSwapR_Cancel()
{
    RowColFirst = RowColSecond = -1;
}

// txtRI holds the row or column number and txtCI the factor text, which MultiplyTool checks later.
// Zero, negative or unreadable numbers are refused, and so is a rounded value above the bound. An
// input like "0.3" passes here as 0, and MultiplyTool then rejects it as number 0.
void MatrixCalculator::frmMulti_OK(const QString &caption, const QString &txtRI, const QString &txtCI)
{
    double a = 0;
    try {
        a = vb::ValTyped(txtRI);
    } catch (const vb::RuntimeError &) {
        a = -1; // too large to read: refused
    }
    const int bound = caption == QStringLiteral("Multiply Row") ? grdGrid1.Rows()
                      : caption == QStringLiteral("Multiply Column") ? grdGrid1.Cols()
                                                                     : 0;
    const double rounded = a > 0 ? vb::Round(a) : a;
    if (!(a > 0) || rounded > bound) {
        SwaoDosta = true;
        vb::MsgBox(QStringLiteral("Invalid input: ") + txtRI, vb::vbCritical);
        MultiFactorText.clear();
        MultiIndex = -1;
        return;
    }
    MultiIndex = static_cast<int>(rounded);
    MultiFactorText = txtCI;
}

void MatrixCalculator::frmMulti_Cancel()
{
    MultiFactorText.clear();
    MultiIndex = -1;
}
