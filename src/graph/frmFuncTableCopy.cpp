// The value table as text: the whole table or the row where the selection
// ends goes into the hidden Text4, and from there to the clipboard through
// the table's pop-up menu.

#include "frmFunc.h"

#include "graph/TableText.h"
#include "platform/flexgrid.h"

#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

QStringList RowCells(const vb::FlexGrid &grid, int row, int columns)
{
    QStringList cells;
    for (int col = 0; col < columns; ++col)
        cells << (col < grid.Cols() ? grid.TextMatrix(row, col) : QString());
    return cells;
}

std::vector<QStringList> AllRows(const vb::FlexGrid &grid, int columns)
{
    std::vector<QStringList> rows;
    for (int row = 0; row < grid.Rows(); ++row)
        rows.push_back(RowCells(grid, row, columns));
    return rows;
}

// The text box keeps lines, not their CR LF ends: the exact text travels
// with it as its "Text" property, which the clipboard receives.
void SetTableText(QPlainTextEdit &box, const QString &text)
{
    box.setPlainText(text);
    box.setProperty("Text", text);
}

} // namespace

void frmFunc::SveTable()
{
    if (optFunkcije[Polar]->isChecked()) {
        CopyPolarTable();
        return;
    }
    SetTableText(*Text4, TableText::WholeTable(txtY->currentText(), txtX->currentText(), AllRows(*MS1, 3)));
}

void frmFunc::CopyPolarTable()
{
    SetTableText(*Text4, TableText::WholePolarTable(txtY->currentText(), AllRows(*MS1, 4)));
}

void frmFunc::Copyrow()
{
    const int row = MS1->RowSel();
    if (row < 0 || row >= MS1->Rows()) {
        SetTableText(*Text4, QString());
        return;
    }
    MS1->SetRow(row);
    SetTableText(*Text4, TableText::OneRow(RowCells(*MS1, row, 3)));
}

void frmFunc::PopupValueTableMenu()
{
    TablePopup->popup(QCursor::pos());
}

void frmFunc::CopyTableTextToClipboard()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(Text4->property("Text").toString());
}
