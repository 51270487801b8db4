/*
 * Builds the clipboard text of the value table from rows of cell strings. Cell adds one cell's
 * separator, Row wraps a list of cells in brackets, and the whole-table and one-row functions
 * start each row with CR LF after cutting it to a fixed number of columns. Each table kind passes
 * its own thresholds.
 */
#include "TableText.h"

namespace TableText {

namespace {

// Placed before each row, so the heading line carries no break of its own and the text ends
// without one.
const QString kBreak = QStringLiteral("\r\n");

QString Rows(const std::vector<QStringList> &rows, int columns, int firstThreshold, int otherThreshold)
{
    QString text;
    for (const QStringList &row : rows)
        text += kBreak + Row(row.mid(0, columns), firstThreshold, otherThreshold);
    return text;
}

} // namespace

QString Cell(const QString &text, int threshold)
{
    // With threshold 4, "1.25" (4 characters) gets two tabs and "-1.25" (5) gets one, so short
    // cells line up with long ones.
    return text + (text.size() > threshold ? QStringLiteral(";\t") : QStringLiteral(";\t\t"));
}

QString Row(const QStringList &cells, int firstThreshold, int otherThreshold)
{
    QString text = QStringLiteral("[");
    for (int i = 0; i < cells.size(); ++i)
        text += Cell(cells[i], i == 0 ? firstThreshold : otherThreshold);
    return text + u']';
}

QString WholeTable(const QString &yText, const QString &xText, const std::vector<QStringList> &rows)
{
    return QStringLiteral("Function: Y = ") + yText + QStringLiteral(" X = ") + xText + kBreak + Rows(rows, 3, 4, 4);
}

QString WholePolarTable(const QString &rText, const std::vector<QStringList> &rows)
{
    return QStringLiteral("Function: R (K) = ") + rText + kBreak + Rows(rows, 4, 3, 2);
}

QString OneRow(const QStringList &cells)
{
    return kBreak + Row(cells.mid(0, 3), 3, 2);
}

} // namespace TableText
