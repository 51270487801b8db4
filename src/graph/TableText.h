#pragma once
// The graph window's value table as text for the clipboard: each cell
// followed by ";" and one tab when it is longer than a threshold, two tabs
// when it is not; each row in square brackets on a line of its own.

#include <QString>
#include <QStringList>
#include <vector>

namespace TableText {

// One cell with its separator.
QString Cell(const QString &text, int threshold);

// "[" and the cells with their separators (the first cell's threshold, then
// the others') and "]".
QString Row(const QStringList &cells, int firstThreshold, int otherThreshold);

// The whole Cartesian or parametric table: the heading line, then each row
// (the header row first) after a line break.
QString WholeTable(const QString &yText, const QString &xText, const std::vector<QStringList> &rows);
// The whole polar table.
QString WholePolarTable(const QString &rText, const std::vector<QStringList> &rows);
// One row of the table (its first three cells) after a line break.
QString OneRow(const QStringList &cells);

} // namespace TableText
