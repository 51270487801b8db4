/*
 * Keeps all cell texts in one row-major vector, cell (r, c) at index r * cols + c, and checks
 * every index, raising a run-time error through vb::Raise when one is out of range.
 */
#include "matrix/CellGrid.h"

#include "platform/vb.h"

#include <QRegularExpression>
#include <algorithm>

void CellGrid::setRows(int rows)
{
    resize(rows, cols_);
}

void CellGrid::setCols(int cols)
{
    resize(rows_, cols);
}

void CellGrid::resize(int rows, int cols)
{
    if (rows < 0 || cols < 0 || rows > MaxCount || cols > MaxCount)
        vb::Raise(vb::errInvalidCall);
    // Because the row stride changes with the column count, kept texts are moved cell by cell into
    // a new vector; for example, going from 3x4 to 2x5 keeps rows 0-1, columns 0-3.
    std::vector<QString> texts(static_cast<size_t>(rows) * cols);
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            texts[static_cast<size_t>(r) * cols + c] = std::move(texts_[static_cast<size_t>(r) * cols_ + c]);
    texts_ = std::move(texts);
    rows_ = rows;
    cols_ = cols;
    // An empty grid clamps the current cell to (0, 0).
    row_ = std::clamp(row_, 0, std::max(rows_ - 1, 0));
    col_ = std::clamp(col_, 0, std::max(cols_ - 1, 0));
}

void CellGrid::setRow(int row)
{
    if (row < 0 || row >= rows_)
        vb::Raise(vb::errSubscript);
    row_ = row;
}

void CellGrid::setCol(int col)
{
    if (col < 0 || col >= cols_)
        vb::Raise(vb::errSubscript);
    col_ = col;
}

void CellGrid::checkCell(int row, int col) const
{
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_)
        vb::Raise(vb::errSubscript);
}

QString CellGrid::TextMatrix(int row, int col) const
{
    checkCell(row, col);
    return texts_[static_cast<size_t>(row) * cols_ + col];
}

void CellGrid::setTextMatrix(int row, int col, const QString &text)
{
    checkCell(row, col);
    QString &cell = texts_[static_cast<size_t>(row) * cols_ + col];
    if (text.contains(u'\r') || text.contains(u'\n')) {
        // CR LF is tried first, so the pair becomes one blank rather than two.
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        cell = QString(text).replace(lineBreak, QStringLiteral(" "));
    } else {
        cell = text;
    }
}

void CellGrid::Clear()
{
    for (QString &text : texts_)
        text.clear();
}
