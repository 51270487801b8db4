// The matrix calculator's File, Edit and cell menus, its toolbar, its files
// (matrix files, HTML reports, the command-line file) and the notepad text.

#include "matrix/MatrixCalculator.h"

#include "matrix/MatrixHtml.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "shell/Workbench.h"
#include "shell/modShel.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cmath>

namespace {

// The filter shared by Save and Open, with the description and the pattern split by "|" as the
// file dialog request takes them.
const QString kMatrixFilter = QStringLiteral("Matrix Calculator Files (*.mcf)|*.mcf");

// An empty path is refused before the file system is asked, so an empty name never leads to the
// replace question.
bool fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool replaceQuestion(const QString &prompt)
{
    // True only when the user answers Yes; any other answer makes the caller stop without writing.
    return vb::MsgBox(prompt + QStringLiteral("\r\nDo you want to replace it?"), vb::vbYesNo,
                      QStringLiteral("Save As")) == vb::vbYes;
}

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

} // namespace

// ---- File menu ------------------------------------------------------------------------------

void MatrixCalculator::mnuFile0_Click()
{
    // With the operand grids sized, every item is enabled except separators 3 and 6. Without them,
    // only items 2, 4 and 5 (save, publish, notepad) are turned off, and the other items keep
    // whatever state they had last.
    if (TabsEnabled) {
        mnufEnabled.fill(true);
        mnufEnabled[3] = mnufEnabled[6] = false; // separators
    } else {
        for (int i : {2, 4, 5})
            mnufEnabled[i] = false;
    }
}

void MatrixCalculator::mnuf_Click(int index)
{
    // Each File command starts with MatError cleared, so an error left by an earlier command is
    // not carried into this one.
    clearMatrixError();
    switch (index) {
    case 0:
        ClearAllGrids();
        // Emptying both size boxes goes through their change handlers, just as typing would, and
        // so resets the results too.
        setTxtEntry1(QString());
        setTxtEntry2(QString());
        Status1 = SizeHint;
        ShowTabStatus();
        break;
    case 1:
        OpenMatrix();
        ShowTabStatus();
        break;
    case 2:
        // Save does nothing, not even the status refresh, until the operand grids are sized. It
        // writes the shown grid, which can be any tab, including a result tab.
        if (TabsEnabled) {
            SaveMatrixAs();
            ShowTabStatus();
        }
        break;
    case 4:
        // Publishing first switches to tab [A], so the status that follows is tab [A]'s.
        SSTab1_Click(TabA);
        PublishHtml();
        ShowTabStatus();
        break;
    case 5:
        EditInNotepad();
        ShowTabStatus();
        break;
    default:
        break; // "&Close" is the window's
    }
}

void MatrixCalculator::SaveMatrixAs()
{
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Save as Text");
    request.filter = kMatrixFilter;
    const std::optional<QString> chosen = vb::ShowSave(request);
    // Both a missing value and an empty name count as a cancelled dialog.
    if (!chosen || chosen->isEmpty())
        return;
    const QString name = *chosen;
    if (fileExists(name) && !replaceQuestion(name + QStringLiteral(" already exists.")))
        return;
    // A write failure is only reported; the calculator's state is not touched.
    try {
        modMSGridRoutines::WriteGridFile(name, ShownGrid());
    } catch (const vb::RuntimeError &e) {
        vb::MsgBox(e.description(), vb::vbExclamation);
    }
}

void MatrixCalculator::OpenMatrix()
{
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.filter = kMatrixFilter;
    const std::optional<QString> chosen = vb::ShowOpen(request);
    if (!chosen || chosen->isEmpty())
        return;
    // The dialog is shown before this check, so the file is chosen before a wrong tab is reported.
    if (SelectedTab != TabA && SelectedTab != TabB) {
        vb::MsgBox(QStringLiteral("Select Matrix [ A ] or Matrix [ B ] to open Matrix file."), vb::vbInformation);
        return;
    }
    ReadIntoOperand(*chosen, SelectedTab);
}

// Reads the file into grid [A] or [B], writes its size text and runs the
// size step. A file that is not a complete matrix file, one with a cell too
// long for a number, and a right-hand side of a system that is not a column
// of [A]'s rows are refused with a message and change nothing.
bool MatrixCalculator::ReadIntoOperand(const QString &fileName, int tab)
{
    CellGrid read;
    QString reason;
    modMSGridRoutines::LongCell longCell;
    if (!modMSGridRoutines::ReadCompleteGridFile(fileName, read, reason, &longCell)) {
        // A non-negative row marks a cell too long for a number; it is reported with the grid's
        // name and its position. Any other failure shows the reason with the path in the
        // platform's separators.
        if (longCell.row >= 0)
            modMSGridRoutines::ReportInvalidEntry(GridName(tab), longCell.start, longCell.row, longCell.col);
        else
            vb::MsgBox(QStringLiteral("The matrix file %1 cannot be opened: %2.")
                           .arg(QDir::toNativeSeparators(fileName), reason),
                       vb::vbExclamation);
        return false;
    }
    // Only for operation 7 must a file read into [B] be a right-hand-side column that fits [A].
    if (tab == TabB && MatOperation == 7 && !FitsRightHandSide(read))
        return false;
    (tab == TabA ? grdGrid1 : grdGrid2) = read;
    // The size text is written from the grid as read, so the size step builds the matrix at the
    // file's size.
    WriteSizeText(tab);
    cmdGo_Click();
    return true;
}

void MatrixCalculator::WriteSizeText(int tab)
{
    const CellGrid &grid = tab == TabA ? grdGrid1 : grdGrid2;
    // For example, a grid of 3 rows and 4 columns gives "3x4". Writing it through the setter runs
    // the box's change handler.
    const QString size = QString::number(grid.Rows()) + u'x' + QString::number(grid.Cols());
    if (tab == TabA)
        setTxtEntry1(size);
    else
        setTxtEntry2(size);
}

void MatrixCalculator::otvoricomm(const QString &fileName)
{
    // A command-line file is read only while [A] or [B] is shown; on any other tab it is ignored
    // without a message.
    if (SelectedTab == TabA || SelectedTab == TabB)
        ReadIntoOperand(fileName, SelectedTab);
}

// ---- HTML report ---------------------------------------------------------------------------

void MatrixCalculator::PublishHtml()
{
    // A page shows a calculation: without one (or after a failed one) there
    // is nothing to publish.
    if (!HasResults()) {
        vb::MsgBox(QStringLiteral("There is no result to publish: run Calculate first."), vb::vbInformation);
        return;
    }
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Publish Table");
    request.filter = QStringLiteral("HTML (*.htm;*.html)|*.htm;*.html");
    const std::optional<QString> chosen = vb::ShowSave(request);
    if (!chosen || chosen->isEmpty())
        return;
    QString name = *chosen;
    // A name that is not an HTML name gets ".htm" added, for example "report" becomes
    // "report.htm". This happens before the existence check, so the replace question is about the
    // file that will really be written.
    if (!MatrixHtml::IsHtmlName(name))
        name += QStringLiteral(".htm");
    if (fileExists(name) && !replaceQuestion(QStringLiteral("The file ") + name + QStringLiteral(" already exists.")))
        return;
    // The page holds pointers to this calculator's grids, so it is built and written within this
    // call.
    MatrixHtml::Page page;
    page.operation = MatOperation;
    page.a = &grdGrid1;
    page.b = &grdGrid2;
    page.s = &grdSolution;
    page.inverse = &grdInverse;
    page.adjoint = &grdSwap;
    page.scalarEntry = entry2_;
    page.equation = txtEq;
    // For operation 6 the adjoint tool runs first. The equation is then taken again, so the page
    // carries txtEq as it stands after the tool. The determinant below is likewise read after it.
    if (MatOperation == 6) {
        // The page shows the adjoint too; a failed adjoint leaves nothing to publish.
        if (!AdjointTool())
            return;
        page.equation = txtEq;
    }
    page.determinant = txtDet;
    try {
        // If the write fails, the message is shown and the preview question is never asked.
        modMSGridRoutines::WriteBytesFile(name, MatrixHtml::PageBytes(page));
    } catch (const vb::RuntimeError &e) {
        vb::MsgBox(QStringLiteral("Error. Specified file path cannot be acceded (file is ReadOnly etc.)\r\n")
                       + e.description(),
                   vb::vbExclamation);
        return;
    }
    if (vb::MsgBox(QStringLiteral("Preview in Browser?"), vb::vbYesNo | vb::vbQuestion, QStringLiteral("Preview HTML"))
        == vb::vbYes)
        modShel::ShellOpenDocument(name, 1, QString(), QString(), QStringLiteral("open"), nullptr);
}

// ---- notepad ----------------------------------------------------------------------------------

QString MatrixCalculator::NotepadText()
{
    // One title per tab, in the order of TabIndex, indexed by SelectedTab.
    static const char *titles[] = {"Matrix [A]", "Matrix [B]", "Solution Matrix [S]", "Inverse Matrix [A]",
                                   "Matrix [T]"};
    const CellGrid &grid = ShownGrid();
    QString text = QString::fromLatin1(titles[SelectedTab]) + QStringLiteral("\r\n\r\n");
    // Each row is framed by "|" and its cells are separated by tabs. For example, the cells "1"
    // and "-3" give "| 1\t-3|\r\n".
    for (int r = 0; r < grid.Rows(); ++r) {
        text += u'|';
        for (int c = 0; c < grid.Cols(); ++c) {
            const QString s = grid.TextMatrix(r, c);
            double value = 0;
            // Only a numeric cell is given a value. If Val throws, the value stays 0.
            const bool number = modMSGridRoutines::IsNumber(s);
            if (number) {
                try {
                    value = vb::Val(s);
                } catch (const vb::RuntimeError &) {
                }
            }
            // Every cell gets a leading blank except a number that is zero or negative, so a minus
            // sign stands where the blank would be.
            if (!(number && value <= 0))
                text += u' ';
            text += s;
            if (c < grid.Cols() - 1)
                text += u'\t';
        }
        text += QStringLiteral("|\r\n");
    }
    return text;
}

void MatrixCalculator::EditInNotepad()
{
    const QString text = NotepadText();
    shell::Workbench *services = shell::Services();
    // If there are no services or no notepad, the command does nothing.
    shell::NotepadSink *notepad = services ? services->Notepad() : nullptr;
    if (!notepad)
        return;
    notepad->InsertAtCaret(text + QStringLiteral("\r\n"));
    notepad->ShowNotepad(false);
}

// ---- Edit menu ---------------------------------------------------------------------------------

void MatrixCalculator::mnuEdit_Click()
{
    // Paste (item 1) is enabled only after a copy. Without sized grids, every item except
    // separators 3 and 6 is turned off.
    if (TabsEnabled) {
        mnuedEnabled.fill(true);
        mnuedEnabled[3] = mnuedEnabled[6] = false; // separators
        mnuedEnabled[1] = MatrixCopied;
    } else {
        for (int i : {0, 1, 2, 4, 5, 7, 8})
            mnuedEnabled[i] = false;
    }
}

void MatrixCalculator::mnued_Click(int index)
{
    if (!TabsEnabled)
        return;
    switch (index) {
    // Copy (0) and cut (2) both store the whole shown grid in grdCopy and enable the toolbar's
    // paste. Cut then clears the shown grid's cells.
    case 0:
    case 2:
        grdCopy = ShownGrid();
        MatrixCopied = true;
        PasteEnabled = true;
        if (index == 2)
            modMSGridRoutines::ClearGridCells(ShownGrid());
        ShowTabStatus();
        break;
    case 1:
        if (MatrixCopied) {
            PasteMatrix();
            ShowTabStatus();
        }
        break;
    case 4:
        ClearMatrixCommand();
        break;
    case 5:
        // All five visible grids are cleared, but grdCopy is not, so a copied matrix can still be
        // pasted.
        for (CellGrid *grid : {&grdGrid1, &grdGrid2, &grdSolution, &grdInverse, &grdSwap})
            modMSGridRoutines::ClearGridCells(*grid);
        ShowTabStatus();
        break;
    case 7:
    case 8:
        DeleteRowOrColumn(index == 7);
        break;
    default:
        break;
    }
}

// A matrix of another size pasted into an operand gives its size to the
// operand's size box, and the size step checks it against the operation, so
// that what is calculated is what is shown.
void MatrixCalculator::PasteMatrix()
{
    // The tab is saved first and set back after the size step, so the grid that was pasted into
    // stays shown.
    const int tab = SelectedTab;
    if (tab == TabB && MatOperation == 7 && !FitsRightHandSide(grdCopy))
        return;
    CellGrid &grid = ShownGrid();
    const bool resized = grid.Rows() != grdCopy.Rows() || grid.Cols() != grdCopy.Cols();
    grid = grdCopy;
    // [B] has a size box only for operations 1 to 3. A paste of the same size, or into a grid with
    // no size box, just replaces the cells and runs no size step. For example, a 2x3 copy pasted
    // onto a 3x3 [A] writes "2x3" and runs the size step.
    const bool hasSizeBox = tab == TabA || (tab == TabB && MatOperation >= 1 && MatOperation <= 3);
    if (resized && hasSizeBox) {
        WriteSizeText(tab);
        cmdGo_Click();
        SelectedTab = tab;
    }
}

void MatrixCalculator::ClearMatrixCommand()
{
    if (SelectedTab != TabA && SelectedTab != TabB) {
        vb::MsgBox(QStringLiteral("Select Matrix [A] or [B] to clear."), vb::vbInformation);
        return;
    }
    // The cells of [A] or [B] are cleared only after a Yes.
    if (vb::MsgBox(QStringLiteral("Clear active matrix?"), vb::vbYesNo | vb::vbQuestion) != vb::vbYes)
        return;
    modMSGridRoutines::ClearGridCells(ShownGrid());
    ShowTabStatus();
}

void MatrixCalculator::DeleteRowOrColumn(bool rows)
{
    if (SelectedTab != TabA && SelectedTab != TabB) {
        vb::MsgBox(QStringLiteral("Select Matrix [A] or [B] to edit."), vb::vbInformation);
        return;
    }
    const int tab = SelectedTab;
    CellGrid &grid = ShownGrid();
    const QString what = rows ? QStringLiteral("row") : QStringLiteral("column");
    // Numbers are 1-based, and the box offers "1".
    const QString answer =
        vb::InputBox(QStringLiteral("Eneter %1 number to delete.").arg(what),
                     QStringLiteral("Delete %1 (Matrix size: %2x%3)").arg(what).arg(grid.Rows()).arg(grid.Cols()),
                     QStringLiteral("1"));
    // An empty answer deletes nothing, but the size text and the size step below still run.
    if (!answer.isEmpty()) {
        double number = 0;
        try {
            number = vb::ValTyped(answer);
        } catch (const vb::RuntimeError &) {
            // A huge value is used here because it is certain to fail the range check.
            number = 1e300; // too large to read: outside every grid
        }
        const int count = rows ? grid.Rows() : grid.Cols();
        // The input is turned into a 0-based index; for example, "2.4" rounds 1.4 to 1, the second
        // row. The check is written negated, so any value that compares false, such as NaN, is
        // refused too.
        const double k = vb::Round(number - 1);
        if (!(k >= 0 && k <= count - 1)) {
            // For example, "0" gives k = -1 and the message "0 is an invalid input for the row to
            // delete". For a value too large for k+1, the number as read is shown instead.
            const QString shown = std::fabs(k + 1) < 1e15 ? vb::CStr(k + 1) : vb::CStr(number);
            vb::MsgBox(shown + QStringLiteral(" is an invalid input for the %1 to delete.").arg(what),
                       vb::vbInformation, QStringLiteral("Delete %1 Error").arg(what));
            return;
        }
        const int index = static_cast<int>(k);
        // The chosen row (column) moves to the end, the ones after it move up,
        // and the last one is dropped.
        CellGrid moved = grid;
        // For example, deleting row 1 of 3 swaps rows 0 and 1, then rows 1 and 2, giving the order
        // 1, 2, 0. Deleting the last row swaps nothing. grdSwap receives each step and is cleared
        // at the end.
        for (int r = index; r < count - 1; ++r) {
            moved = rows ? modMSGridRoutines::SwapGridRows(moved, r, r + 1)
                         : modMSGridRoutines::SwapGridColumns(moved, r, r + 1);
            grdSwap = moved;
        }
        if (rows)
            moved.setRows(count - 1);
        else
            moved.setCols(count - 1);
        grid = moved;
        modMSGridRoutines::ClearGridCells(grdSwap);
    }
    // The size box gets the new size, for example "2x3" after a row is removed from a 3x3 grid,
    // and the size step rebuilds the operand matrices at that size.
    WriteSizeText(tab);
    cmdGo_Click();
    ShowTabStatus();
}

// ---- cell menu --------------------------------------------------------------------------------------

void MatrixCalculator::mnue_Click(int index)
{
    if (!TabsEnabled)
        return;
    CellGrid &grid = ShownGrid();
    // The cell commands act on the current cell and need a grid with at least one cell.
    if (grid.Rows() < 1 || grid.Cols() < 1)
        return;
    switch (index) {
    case 0:
        if (QClipboard *c = clipboard()) {
            c->clear();
            c->setText(grid.Text());
        }
        break;
    case 1:
        if (QClipboard *c = clipboard()) {
            const QString text = c->text();
            // Clipboard text longer than a cell may hold is reported with the grid's name and the
            // current cell's position, and the cell is left unchanged.
            if (text.size() > modMSGridRoutines::MaxCellTextLength)
                modMSGridRoutines::ReportInvalidEntry(GridName(SelectedTab), text, grid.Row(), grid.Col());
            else
                grid.setText(text);
        }
        break;
    case 3:
        grid.setText(QString());
        break;
    default:
        break;
    }
    // The status is refreshed after every index, including those no case handles.
    ShowTabStatus();
}

// ---- toolbar ------------------------------------------------------------------------------------------

void MatrixCalculator::Toolbar1_ButtonClick(int index)
{
    // One row per operation button: its code, whether grid [B] and the second box are enabled,
    // whether that box is emptied, and the two status texts.
    struct Operation {
        int code;
        bool gridB;
        bool entry2;
        bool emptyEntry2;
        const char *status2;
        const char *status1;
    };
    static const Operation operations[] = {
        {1, true, true, false, "Matrixes [A] and [B] must be the same size", "Matrix Addition"},
        {2, true, true, false, "Matrixes [A] and [B] must be the same size", "Matrix Subtraction"},
        {3, true, true, false, "Matrix [A] columns = matrix [B] rows", "Matrix Multiplication"},
        {4, false, true, true, "Scalar Multiplication of  matrix [A]", "Define size of matrix [A] (m x n) and scalar ( r )"},
        {5, true, true, true, "Scalar Division of  matrix [A]", "Define size of matrix [A] (m x n) and scalar ( r )"},
        {6, false, false, true, "Inverse and determinant of matrix [A]: must be a square matrix",
         "Define size of matrix [A]: n x n"},
        {7, true, false, true, "Solution set for system of linear eqations",
         "Define size of matrix [A]: n x n ( size [B] = n x 1)"},
    };
    clearMatrixError();
    // Buttons 3 to 9 map in order to operations 1 to 7; for example, button 8 is operations[5],
    // operation 6, with grid [B] and the second box disabled and the box emptied. The status texts
    // are set after ChooseOperation, so they are the ones left shown.
    if (index >= 3 && index <= 9) {
        const Operation &o = operations[index - 3];
        ResetResults();
        ChooseOperation(o.code);
        grdGrid2Enabled = o.gridB;
        txtEntry2Enabled = o.entry2;
        if (o.emptyEntry2)
            setTxtEntry2(QString());
        Status2 = QString::fromLatin1(o.status2);
        Status1 = QString::fromLatin1(o.status1);
    } else {
        // The other buttons forward to menu commands. The status text is set after the command, so
        // it replaces whatever status the command left.
        switch (index) {
        case 1:
            mnuf_Click(0);
            break;
        case 11:
            cmdGo2_Click();
            break;
        case 13:
            mnut_Click(4);
            Status1 = QStringLiteral("Transpose matrix");
            break;
        case 14:
            mnut_Click(5);
            Status1 = QStringLiteral("Adjoint matrix");
            break;
        case 15:
            mnut_Click(6);
            Status1 = QStringLiteral("Identity matrix");
            break;
        case 17:
            mnut_Click(0);
            Status1 = QStringLiteral("Swap rows");
            break;
        case 18:
            mnut_Click(1);
            Status1 = QStringLiteral("Swap columns");
            break;
        case 24:
            mnued_Click(0);
            Status1 = QStringLiteral("Matrix copied");
            break;
        case 25:
            mnued_Click(1);
            Status1 = QStringLiteral("Matrix pasted");
            break;
        default:
            break;
        }
    }
    // Every button, handled or not, ends with the shown tab's status and a column refit.
    ShowTabStatus();
}

void MatrixCalculator::Toolbar1_ButtonMenuClick(const QString &key)
{
    // The swap menu's keys map to mnusw items. No key here maps to item 4.
    static const struct {
        const char *key;
        int swapItem;
    } swaps[] = {{"1a", 0}, {"2a", 1}, {"3a", 2}, {"4a", 3}, {"6a", 5}, {"7a", 6}, {"8a", 7}};
    // The loop does not stop at a match. After swap item 3 tab [A] is shown, and after swap item 7
    // tab [B] is shown.
    for (const auto &s : swaps)
        if (key == QLatin1String(s.key)) {
            mnusw_Click(s.swapItem);
            if (s.swapItem == 3)
                SelectedTab = TabA;
            else if (s.swapItem == 7)
                SelectedTab = TabB;
        }
    // The row and column multiply keys and the submit keys go to mnut1 and mnut2: index 0 for
    // columns and index 1 for rows.
    if (key == QStringLiteral("MnC"))
        mnut1_Click(0);
    else if (key == QStringLiteral("MnRo"))
        mnut1_Click(1);
    else if (key == QStringLiteral("SubC"))
        mnut2_Click(0);
    else if (key == QStringLiteral("SubRo"))
        mnut2_Click(1);
    ShowTabStatus();
}
