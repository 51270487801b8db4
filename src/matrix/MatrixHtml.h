#pragma once
// The HTML 4.0 pages of the matrix calculator's "Publish as HTML...": one
// page a calculation, built from the texts the grids and boxes show. Every
// text that comes from the user (cells, the scalar, the determinant, the
// equation) is escaped; lines end with CR LF.

#include "matrix/CellGrid.h"

#include <QByteArray>
#include <QString>

namespace MatrixHtml {

struct Page {
    int operation = 1; // 1 to 7, as the calculator's operation codes
    const CellGrid *a = nullptr;
    const CellGrid *b = nullptr;
    const CellGrid *s = nullptr;
    const CellGrid *inverse = nullptr;
    const CellGrid *adjoint = nullptr;
    QString scalarEntry; // the scalar r as typed (operations 4 and 5)
    QString determinant; // the determinant box (operations 6 and 7)
    QString equation;    // the trace or characteristic-equation box
};

// "&", "<" and ">" as entities.
QString Escape(const QString &text);

// The whole page of the operation; empty for an operation outside 1 to 7.
QString PageText(const Page &page);

// The page as the file holds it (8-bit text, as the page declares).
QByteArray PageBytes(const Page &page);

// True for a name that ends in ".htm" or ".html" (any case).
bool IsHtmlName(const QString &fileName);

} // namespace MatrixHtml
