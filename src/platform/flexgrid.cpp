/*
 * Implements the grid on a QTableWidget whose view only mirrors state the grid keeps itself: the
 * current cell, the selection's other corner, the fixed counts and the column alignments. Code
 * changes go through moveCurrent or the selection setters, which call scheduleViewUpdate; one
 * queued applyToView per event-loop pass then sets the view's current cell and selection with
 * ignoreView_ raised. User moves come back through takeFromView, run by the view's
 * currentCellChanged and itemSelectionChanged signals, which also raises LeaveCell and EnterCell.
 * FlexGridDelegate paints each cell from the grid's state rather than the view's selection. Items
 * are created lazily by cellItem, and their flags carry the fixed status.
 */
#include "flexgrid.h"

#include "vb.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace vb {

namespace {

// Item data beyond the text.
constexpr int kCellAlignmentRole = Qt::UserRole + 1;
// Absent on a cell means the default fixed or window colour applies; CellBackColor then reads 0.
constexpr int kCellBackColorRole = Qt::UserRole + 2;

// Rows times columns the grid holds at most.
constexpr long long kMaxCells = 4'000'000;
// The width a new column gets, and the one a negative SetColWidth restores.
constexpr int kDefaultColWidthPixels = 64;

constexpr std::uint32_t kFixedBack = 0x8000000F;     // button face
constexpr std::uint32_t kFixedText = 0x80000012;     // button text
constexpr std::uint32_t kCellBack = 0x80000005;      // window
constexpr std::uint32_t kCellText = 0x80000008;      // window text
constexpr std::uint32_t kHighlight = 0x8000000D;     // highlight
constexpr std::uint32_t kHighlightText = 0x8000000E; // highlight text

// Ordinary cells are selectable but never editable; fixed cells get no flags at all, which keeps
// the user from selecting them or making them current.
const Qt::ItemFlags kCellFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;

// Values 0 to 8 split as horizontal times three plus vertical: 7 gives 7 / 3 = 2 (right) and 7 % 3
// = 1 (vertical centre). General decides by the text, putting numbers right and anything else
// left.
Qt::Alignment QtAlignment(int alignment, const QString &text)
{
    if (alignment == flexAlignGeneral)
        return (IsNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[alignment / 3] | vertical[alignment % 3];
}

// Alignments are checked here before being stored, so QtAlignment only ever receives 0 to 9.
void CheckAlignment(int alignment)
{
    if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral)
        Raise(380, QStringLiteral("Invalid property value"));
}

} // namespace

// Paints a cell as the desktop grid does: grey fixed cells, the highlight only
// over a selection of more than one cell, a focus frame on the current cell.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    // Parented to the grid, which deletes it; grid_ keeps the FlexGrid type for the friend
    // accessors.
    explicit FlexGridDelegate(FlexGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int row = index.row(), col = index.column();
        const QString text = index.data(Qt::DisplayRole).toString();
        // The highlight comes from the grid's own rectangle, not from the view's selection state
        // in option, so a lone current cell is never highlighted.
        const bool fixed = grid_->isFixed(row, col);
        const bool highlighted = grid_->isHighlighted(row, col);
        QColor back = ColorOf(fixed ? kFixedBack : kCellBack);
        const QVariant cellBack = index.data(kCellBackColorRole);
        // A colour set by SetCellBackColor replaces the default background; a highlight overrides
        // both.
        if (cellBack.isValid())
            back = ColorOf(cellBack.toUInt());
        if (highlighted)
            back = ColorOf(kHighlight);
        painter->save();
        painter->fillRect(option.rect, back);
        painter->setFont(option.font);
        painter->setPen(ColorOf(highlighted ? kHighlightText : fixed ? kFixedText : kCellText));
        // The text is inset two pixels on each side and clipped to the cell, so a long text cannot
        // paint over its neighbours.
        const QRect textRect = option.rect.adjusted(2, 0, -2, 0);
        painter->setClipRect(option.rect);
        painter->drawText(textRect, QtAlignment(grid_->alignmentOf(row, col), text), text);
        // The dotted frame marks the current cell only while the grid has focus, and never a fixed
        // cell, even when code has made one current.
        if (row == grid_->Row() && col == grid_->Col() && !fixed && grid_->hasFocus()) {
            QPen focus(ColorOf(kCellText), 1, Qt::DotLine);
            painter->setPen(focus);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    FlexGrid *grid_;
};

// The headers stay hidden because fixed rows and columns take their place. Row height is the
// font's height plus four pixels, and changeEvent keeps it so. The first row and column are marked
// fixed, and the two connections carry the user's moves to takeFromView.
FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(kDefaultColWidthPixels);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setItemDelegate(new FlexGridDelegate(this));
    // Cells are never edited in place; typed characters go out as KeyPress instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setRowCount(2);
    setColumnCount(2);
    // One alignment per column, resized together with the column count in SetCols.
    colAlignment_.assign(2, flexAlignGeneral);
    applyFixed(0, 2, 0, 2);
    connect(this, &QTableWidget::currentCellChanged, this, &FlexGrid::takeFromView);
    connect(this, &QTableWidget::itemSelectionChanged, this, &FlexGrid::takeFromView);
    // Queues the first showing of the current cell (1, 1) in the view.
    scheduleViewUpdate();
}

// ---- size ---------------------------------------------------------------------------

void FlexGrid::checkCells(long long rows, long long cols) const
{
    // The counts arrive as long long, so their product cannot overflow int: 3000 rows by 2000
    // columns is 6,000,000 and raises out of memory, while 2000 by 2000 is allowed.
    if (rows < 0 || cols < 0)
        Raise(380, QStringLiteral("Invalid property value"));
    if (rows * cols > kMaxCells)
        Raise(errOutOfMemory);
}

// Checks first, so a refused size changes nothing. Shrinking 5 rows with FixedRows 3 and Row 4
// down to 2 rows leaves FixedRows 2 and moves Row to 1.
void FlexGrid::SetRows(int rows)
{
    checkCells(rows, Cols());
    const int old = rowCount();
    ignoreView_ = true; // the view's own moves of its current cell do not count
    setRowCount(rows);
    ignoreView_ = false;
    fixedRows_ = std::min(fixedRows_, rows);
    // Only the added rows need flags; added cells beyond the fixed columns stay without items
    // until they are written.
    if (rows > old)
        applyFixed(old, rows, 0, std::min(fixedCols_, Cols()));
    clampToSize();
}

// As SetRows for columns; new columns get the general alignment, and removed columns drop theirs.
void FlexGrid::SetCols(int cols)
{
    checkCells(Rows(), cols);
    const int old = columnCount();
    ignoreView_ = true;
    setColumnCount(cols);
    ignoreView_ = false;
    colAlignment_.resize(cols, flexAlignGeneral);
    fixedCols_ = std::min(fixedCols_, cols);
    if (cols > old)
        applyFixed(0, std::min(fixedRows_, Rows()), old, cols);
    clampToSize();
}

void FlexGrid::SetFixedRows(int rows)
{
    if (rows < 0 || rows > Rows())
        Raise(380, QStringLiteral("Invalid property value"));
    const int old = fixedRows_;
    fixedRows_ = rows;
    // Only the rows whose status changes are reflagged: going from 1 to 3 fixed rows touches rows
    // 1 and 2 across all columns.
    applyFixed(std::min(old, rows), std::max(old, rows), 0, Cols());
    viewport()->update();
}

void FlexGrid::SetFixedCols(int cols)
{
    if (cols < 0 || cols > Cols())
        Raise(380, QStringLiteral("Invalid property value"));
    const int old = fixedCols_;
    fixedCols_ = cols;
    applyFixed(0, Rows(), std::min(old, cols), std::max(old, cols));
    viewport()->update();
}

// A fixed cell always gets an item, because its flags are what keep the user out; an ordinary cell
// without an item is left alone, since cellItem flags it when it is created.
void FlexGrid::applyFixed(int rowFrom, int rowTo, int colFrom, int colTo)
{
    for (int r = rowFrom; r < rowTo; ++r) {
        for (int c = colFrom; c < colTo; ++c) {
            if (isFixed(r, c))
                cellItem(r, c)->setFlags(Qt::NoItemFlags);
            else if (QTableWidgetItem *it = item(r, c))
                it->setFlags(kCellFlags);
        }
    }
}

void FlexGrid::clampToSize()
{
    // On an empty grid both limits are 0, so the current cell becomes (0, 0) although no such cell
    // exists; applyToView then clears the view's selection.
    const int lastRow = std::max(0, Rows() - 1), lastCol = std::max(0, Cols() - 1);
    const int row = std::min(row_, lastRow), col = std::min(col_, lastCol);
    // The selection corner is clamped on its own; if the current cell moves too, moveCurrent then
    // resets the corner onto it.
    rowSel_ = std::min(rowSel_, lastRow);
    colSel_ = std::min(colSel_, lastCol);
    if (row != row_ || col != col_)
        moveCurrent(row, col);
    scheduleViewUpdate();
}

// ---- current cell and selection ---------------------------------------------------------

void FlexGrid::checkRow(int row) const
{
    // Also guards accessors of the current cell, which may lie outside an emptied grid.
    if (row < 0 || row >= Rows())
        Raise(30009, QStringLiteral("Invalid Row value"));
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= Cols())
        Raise(30010, QStringLiteral("Invalid Col value"));
}

// LeaveCell fires while Row and Col still name the old cell and EnterCell after they name the new
// one. A move to the same cell fires neither, yet still collapses the selection onto it.
void FlexGrid::moveCurrent(int row, int col)
{
    const bool moves = row != row_ || col != col_;
    if (moves)
        emit LeaveCell();
    row_ = row;
    col_ = col;
    rowSel_ = row;
    colSel_ = col;
    if (moves)
        emit EnterCell();
    scheduleViewUpdate();
}

void FlexGrid::SetRow(int row)
{
    // Fixed rows pass this check: code may make a fixed cell current, and only the view is kept
    // from showing it.
    checkRow(row);
    moveCurrent(row, col_);
}

void FlexGrid::SetCol(int col)
{
    checkCol(col);
    moveCurrent(row_, col);
}

// Moves the selection's other corner without events; the current cell stays put.
void FlexGrid::SetRowSel(int row)
{
    checkRow(row);
    rowSel_ = row;
    scheduleViewUpdate();
}

void FlexGrid::SetColSel(int col)
{
    checkCol(col);
    colSel_ = col;
    scheduleViewUpdate();
}

// Nothing is highlighted while the selection is the current cell alone. Otherwise every ordinary
// cell in the rectangle is highlighted, whichever corner is larger: Row 2, Col 3, RowSel 4, ColSel
// 1 covers rows 2 to 4 and columns 1 to 3.
bool FlexGrid::isHighlighted(int row, int col) const
{
    if ((rowSel_ == row_ && colSel_ == col_) || isFixed(row, col))
        return false;
    return row >= std::min(row_, rowSel_) && row <= std::max(row_, rowSel_) && col >= std::min(col_, colSel_) &&
           col <= std::max(col_, colSel_);
}

void FlexGrid::scheduleViewUpdate()
{
    // Many changes in one pass of code coalesce: the first queues applyToView, and later ones find
    // the flag already set.
    if (viewUpdatePending_)
        return;
    viewUpdatePending_ = true;
    QMetaObject::invokeMethod(this, &FlexGrid::applyToView, Qt::QueuedConnection);
}

// Shows the current cell and the selection in the view, whose own current
// index and selection the user's mouse and keys then extend.
void FlexGrid::applyToView()
{
    viewUpdatePending_ = false;
    ignoreView_ = true;
    // A fixed or out-of-range current cell cannot be shown as the view's current cell, so the
    // view's selection is emptied instead.
    if (row_ < Rows() && col_ < Cols() && !isFixed(row_, col_)) {
        // Replaces whatever the user had selected with the current cell before the range is added.
        setCurrentCell(row_, col_, QItemSelectionModel::ClearAndSelect);
        // With the other corner in a fixed cell, only the current cell is selected in the view,
        // though the delegate still highlights the rectangle's ordinary cells.
        if (!isFixed(rowSel_, colSel_)) {
            const QTableWidgetSelectionRange range(std::min(row_, rowSel_), std::min(col_, colSel_),
                                                   std::max(row_, rowSel_), std::max(col_, colSel_));
            setRangeSelected(range, true);
        }
    } else {
        clearSelection();
    }
    ignoreView_ = false;
    viewport()->update();
}

// Follows the user. The view's current index is the moving end of a
// selection (where the mouse is dragged or Shift and an arrow lead), so it is
// the selection's other corner, RowSel and ColSel; the current cell is the
// corner the selection started from.
void FlexGrid::takeFromView()
{
    if (ignoreView_)
        return;
    // Without a current index, or on a fixed cell, the grid's state stays as it was.
    const int row = currentRow(), col = currentColumn();
    if (row < 0 || col < 0 || isFixed(row, col))
        return;
    int anchorRow = row, anchorCol = col;
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (!ranges.isEmpty()) {
        const auto range = std::find_if(ranges.begin(), ranges.end(), [&](const QTableWidgetSelectionRange &r) {
            return row >= r.topRow() && row <= r.bottomRow() && col >= r.leftColumn() && col <= r.rightColumn();
        });
        // Between the view's two signals of one move: the other one follows.
        if (range == ranges.end())
            return;
        // The anchor is the range's corner opposite the view's index: for rows 2 to 5, an index at
        // row 5 gives anchor row 2, and an index at row 2 gives row 5.
        anchorRow = range->topRow() == row ? range->bottomRow() : range->topRow();
        anchorCol = range->leftColumn() == col ? range->rightColumn() : range->leftColumn();
    }
    // Only a new anchor counts as a change of cell; merely extending the selection fires no
    // events.
    if (anchorRow != row_ || anchorCol != col_) {
        emit LeaveCell();
        row_ = anchorRow;
        col_ = anchorCol;
        emit EnterCell();
    }
    rowSel_ = row;
    colSel_ = col;
    // No view update is scheduled, since the view already shows what the user did; the repaint
    // redraws the highlight.
    viewport()->update();
}

// ---- texts -------------------------------------------------------------------------------

QTableWidgetItem *FlexGrid::cellItem(int row, int col)
{
    // Items are made on first use, so an untouched cell costs nothing; each new item gets the
    // flags its fixed status calls for.
    QTableWidgetItem *it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(isFixed(row, col) ? Qt::NoItemFlags : kCellFlags);
        setItem(row, col, it);
    }
    return it;
}

QString FlexGrid::Text() const
{
    return TextMatrix(row_, col_);
}

void FlexGrid::SetText(const QString &text)
{
    SetTextMatrix(row_, col_, text);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString &text)
{
    checkRow(row);
    checkCol(col);
    // Writing an empty text to a cell without an item creates none.
    if (text.isEmpty() && !item(row, col))
        return;
    cellItem(row, col)->setText(text);
}

void FlexGrid::Clear()
{
    // clearContents deletes every item, and with it the flags of the fixed cells. The fixed block
    // is therefore rebuilt: first the fixed rows across all columns, then the fixed columns of the
    // remaining rows.
    clearContents();
    applyFixed(0, std::min(fixedRows_, Rows()), 0, Cols());
    applyFixed(fixedRows_, Rows(), 0, std::min(fixedCols_, Cols()));
    viewport()->update();
}

// ---- layout -------------------------------------------------------------------------------

int FlexGrid::Width() const
{
    // Pixels times TwipsPerPixel, truncated; at 15 twips to a pixel, 100 pixels give 1500.
    return static_cast<int>(width() * TwipsPerPixel);
}

int FlexGrid::Height() const
{
    return static_cast<int>(height() * TwipsPerPixel);
}

int FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    return static_cast<int>(columnWidth(col) * TwipsPerPixel);
}

void FlexGrid::SetColWidth(int col, int twips)
{
    checkCol(col);
    // Twips round to the nearest pixel: 1000 twips at 15 per pixel is 66.7 and is stored as 67,
    // which reads back as 1005.
    const int pixels = twips < 0 ? kDefaultColWidthPixels : static_cast<int>(std::lround(twips / TwipsPerPixel));
    setColumnWidth(col, pixels);
}

int FlexGrid::ColAlignment(int col) const
{
    checkCol(col);
    return colAlignment_[static_cast<std::size_t>(col)];
}

void FlexGrid::SetColAlignment(int col, int alignment)
{
    checkCol(col);
    CheckAlignment(alignment);
    colAlignment_[static_cast<std::size_t>(col)] = alignment;
    viewport()->update();
}

int FlexGrid::alignmentOf(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    const QVariant cell = it ? it->data(kCellAlignmentRole) : QVariant();
    // A cell's own alignment, if it has one, wins over its column's.
    return cell.isValid() ? cell.toInt() : colAlignment_[static_cast<std::size_t>(col)];
}

int FlexGrid::CellAlignment() const
{
    // Raises when the current cell lies outside the grid, as it does after the grid is emptied.
    checkRow(row_);
    checkCol(col_);
    return alignmentOf(row_, col_);
}

void FlexGrid::SetCellAlignment(int alignment)
{
    checkRow(row_);
    checkCol(col_);
    CheckAlignment(alignment);
    cellItem(row_, col_)->setData(kCellAlignmentRole, alignment);
}

std::uint32_t FlexGrid::CellBackColor() const
{
    checkRow(row_);
    checkCol(col_);
    const QTableWidgetItem *it = item(row_, col_);
    const QVariant back = it ? it->data(kCellBackColorRole) : QVariant();
    return back.isValid() ? back.toUInt() : 0;
}

void FlexGrid::SetCellBackColor(std::uint32_t color)
{
    checkRow(row_);
    checkCol(col_);
    // The colour is stored on the item, so Clear drops it along with the text.
    cellItem(row_, col_)->setData(kCellBackColorRole, color);
}

void FlexGrid::SetRedraw(bool on)
{
    redraw_ = on;
    // While updates are off, the widget's repaints are suppressed until they are turned back on.
    setUpdatesEnabled(on);
}

void FlexGrid::Refresh()
{
    viewport()->update();
}

// ---- events ---------------------------------------------------------------------------------

double FlexGrid::twipsX(const QMouseEvent &event) const
{
    // Positions are floored to whole pixels first, so x = 10.6 reports 10 pixels' worth of twips
    // (150 at 15 per pixel).
    return std::floor(event.position().x()) * TwipsPerPixel;
}

double FlexGrid::twipsY(const QMouseEvent &event) const
{
    return std::floor(event.position().y()) * TwipsPerPixel;
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    // Only the left button moves the current cell: a right click (for a
    // pop-up menu) keeps the selection it is about.
    if (event->button() == Qt::LeftButton)
        QTableWidget::mousePressEvent(event);
    else
        setFocus(Qt::MouseFocusReason);
    // MouseDown fires for every button, after the view has handled a left press, so a handler
    // already sees the current cell that press made.
    emit MouseDown(ButtonOf(*event), ShiftOf(event->modifiers()), twipsX(*event), twipsY(*event));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableWidget::mouseReleaseEvent(event);
    emit MouseUp(ButtonOf(*event), ShiftOf(event->modifiers()), twipsX(*event), twipsY(*event));
    // Click follows MouseUp, and only for the left button.
    if (event->button() == Qt::LeftButton)
        emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    const int keyAscii = KeyAsciiOf(*event);
    // Keys whose KeyAsciiOf code is 0, and Tab (9), go to the table; every other character is
    // reported as KeyPress and consumed, so the table neither moves nor searches on it.
    if (keyAscii == 0 || keyAscii == 9) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    emit KeyPress(keyAscii);
    event->accept();
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    emit GotFocus();
}

void FlexGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QTableWidget::changeEvent(event);
}

void FlexGrid::keyboardSearch(const QString &)
{
    // Typing writes into cells through KeyPress; it never jumps to a cell.
}

} // namespace vb
