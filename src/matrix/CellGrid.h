#pragma once
// The contents of one grid of the matrix calculator: a row and column count,
// a current cell and a text in every cell. Grid cell (r, c) holds matrix cell
// (r, c), both 0-based; there are no fixed rows or columns.
//
// A cell text never holds a line break: each CR LF, CR or LF stored becomes a
// blank, so every cell stays one line of a matrix file.

#include <QString>
#include <vector>

class CellGrid {
public:
    // The most rows or columns a grid takes.
    static constexpr int MaxCount = 1000;

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    // Change the count; cells that stay keep their texts, new ones are empty.
    // A count below 0 or above MaxCount raises vb::RuntimeError.
    void setRows(int rows);
    void setCols(int cols);

    // The current cell (moved back inside when the grid shrinks).
    int Row() const { return row_; }
    int Col() const { return col_; }
    void setRow(int row);
    void setCol(int col);

    // A cell outside the grid raises vb::RuntimeError (subscript out of range).
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // The current cell's text.
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString &text) { setTextMatrix(row_, col_, text); }

    // Empties every cell; the counts stay.
    void Clear();

    bool operator==(const CellGrid &other) const = default;
    // The same counts and texts, wherever the current cells are.
    bool SameCells(const CellGrid &other) const
    {
        return rows_ == other.rows_ && cols_ == other.cols_ && texts_ == other.texts_;
    }

private:
    void resize(int rows, int cols);
    void checkCell(int row, int col) const;

    int rows_ = 0;
    int cols_ = 0;
    int row_ = 0;
    int col_ = 0;
    std::vector<QString> texts_;
};
