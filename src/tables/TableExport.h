#pragma once
// The value-table text (clipboard, notepad) and the value-table HTML page,
// built from a table's cells and the texts it was computed from.
//
// Text: CR LF between lines, no line break at the end; each row bracketed,
// each cell followed by ";" and one tab (a long text) or two (a short one).
// Page: HTML 4.0 Transitional, every line ended by CR LF, declared and
// encoded as windows-1252; user texts escaped.

#include "tables/ValueTable.h"

#include <QByteArray>
#include <QString>

namespace tables {

// What a table's rows were computed from, as typed; exports state these,
// never what the boxes hold later.
struct TableSource {
    TableKind kind = TableKind::Cartesian;
    QString labY;     // the caption before the function box ("Y (X) =", ...)
    QString function; // the y(X), y(K) or r(K) text
    QString from;     // the range's start and end texts
    QString to;
    QString step;     // the step text
};

// The Cartesian or parametric form: "Function: Y = ", the range line, an
// empty line, then one line a row of columns 0 to 2.
QString BuildTableText(const TableSource &source, const Cells &cells);
// The polar form: "Function: R (K) = ", the fixed range 0 to 2Pi, then one
// line a row of columns 0 to 3.
QString BuildPolarTableText(const TableSource &source, const Cells &cells);
// The form of the source's kind.
QString TableText(const TableSource &source, const Cells &cells);

// The maker's web address in the page's generator tag and footer.
QString MakerWebAddress();

// The page as text (before encoding) and as the bytes written.
QString TablePageText(const TableSource &source, const Cells &cells);
QByteArray TablePage(const TableSource &source, const Cells &cells);

// True for a name ending in ".htm" or ".html" (any case).
bool IsHtmlFileName(const QString &path);
// The name with ".htm" added unless it already ends in ".htm" or ".html".
QString WithHtmlExtension(const QString &path);

} // namespace tables
