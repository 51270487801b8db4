#pragma once
// The grid control of the desktop runtime: a table of text cells with a
// current cell (Row, Col), a rectangular selection from the current cell to
// (RowSel, ColSel), and fixed rows and columns at the top and left.
//
// Fixed cells are ordinary cells that hold text (a header row holds "X", "Y",
// "Y'"); they are grey, and the user can neither select them nor make them
// current, while code may address them. Cells are not edited in place: the
// windows react to KeyPress. Widths are in twips (15 to a pixel), kept in
// whole pixels as the desktop control keeps them.
//
// A row or column outside the grid raises vb::RuntimeError 30009 "Invalid Row
// value" or 30010 "Invalid Col value"; an invalid size raises 380 "Invalid
// property value".

#include "controls.h"

#include <QString>
#include <QTableWidget>
#include <cstdint>
#include <vector>

namespace vb {

// Cell and column alignments: horizontal left, centre or right times vertical
// top, centre or bottom, and "general" (text left, numbers right).
enum FlexAlignment : int {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,
};

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    // A new grid has 2 rows and 2 columns, one fixed row and one fixed column,
    // and its current cell at (1, 1).
    explicit FlexGrid(QWidget *parent = nullptr);

    // ---- size -----------------------------------------------------------------
    // Texts of the cells that remain are kept. Fewer rows (columns) than fixed
    // ones lower the fixed count; a current or selected row (column) beyond the
    // new end moves to the last one.
    int Rows() const { return rowCount(); }
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows); // 0..Rows
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int cols); // 0..Cols

    // ---- current cell and selection ---------------------------------------------
    // Setting Row or Col (code may choose a fixed cell) makes the selection the
    // current cell alone; EnterCell and LeaveCell follow every change of the
    // current cell, made by code or by the user.
    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }
    void SetCol(int col);
    // The other corner of the selection.
    int RowSel() const { return rowSel_; }
    void SetRowSel(int row);
    int ColSel() const { return colSel_; }
    void SetColSel(int col);

    // ---- texts --------------------------------------------------------------------
    // The current cell's text.
    QString Text() const;
    void SetText(const QString &text);
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString &text);
    // Empties every cell (fixed ones too) and drops the cells' colours and
    // alignments; sizes, widths and column alignments stay.
    void Clear();

    // ---- layout -------------------------------------------------------------------
    int Width() const;  // the grid's width in twips
    int Height() const; // the grid's height in twips
    int ColWidth(int col) const;
    // A negative width restores the default width.
    void SetColWidth(int col, int twips);
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment); // FlexAlignment, else 380
    // Alignment and background colour of the current cell (0: as the column /
    // the grid has it).
    int CellAlignment() const;
    void SetCellAlignment(int alignment);
    std::uint32_t CellBackColor() const;
    void SetCellBackColor(std::uint32_t color);

    // While false the grid is not repainted (a fill runs without flicker).
    bool Redraw() const { return redraw_; }
    void SetRedraw(bool on);
    void Refresh();

signals:
    void Click();
    void DblClick();
    // Button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x and y
    // in twips of the grid.
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    // The character code of a typed key (13 Enter, 8 Backspace, ...).
    void KeyPress(int keyAscii);
    void EnterCell();
    void LeaveCell();
    void GotFocus();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyboardSearch(const QString &search) override;

private:
    friend class FlexGridDelegate;

    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    bool isHighlighted(int row, int col) const;
    int alignmentOf(int row, int col) const;
    void checkRow(int row) const;
    void checkCol(int col) const;
    void checkCells(long long rows, long long cols) const;
    QTableWidgetItem *cellItem(int row, int col);
    // Makes the cells of the block fixed (grey, out of the user's reach) or
    // ordinary, as the fixed counts say.
    void applyFixed(int rowFrom, int rowTo, int colFrom, int colTo);
    void moveCurrent(int row, int col);
    void clampToSize();
    void scheduleViewUpdate();
    void applyToView();
    void takeFromView();
    double twipsX(const QMouseEvent &event) const;
    double twipsY(const QMouseEvent &event) const;

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    std::vector<int> colAlignment_;
    bool redraw_ = true;
    // Code changes reach the view once control returns to the event loop, so
    // a loop that walks the cells costs nothing on screen.
    bool viewUpdatePending_ = false;
    // Set while the view's current cell and selection change for reasons of
    // our own (showing the code's state, a change of size).
    bool ignoreView_ = false;
};

} // namespace vb
