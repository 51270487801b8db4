/*
 * Builds the value-table text and the HTML page from a table's cell rows, whose first row holds
 * the column headers. The text is a function and range header followed by one bracketed line per
 * row, the header row included. The page restates the function, range and step and draws the first
 * row as grey bold heading cells. TablePage turns the page text into the bytes written, and the
 * file-name helpers pick the saved page's extension.
 */
#include "TableExport.h"

#include "platform/htmltext.h"

#include <QFileInfo>

namespace tables {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A cell and its separator: ";" and one tab after a text longer than the
// limit, ";" and two tabs otherwise.
void AppendCell(QString &out, const QString &cell, int limit)
{
    out += cell;
    // With limit 4, "1.25" (4 characters) gets two tabs and "-1.25" (5) gets one. Every cell,
    // including the last of a row, is followed by its separator.
    out += cell.size() > limit ? QLatin1String(";\t") : QLatin1String(";\t\t");
}

QString CellOf(const QStringList &row, int col)
{
    // A row shorter than the column count is padded with empty cells.
    return col < row.size() ? row[col] : QString();
}

QString RowsText(QString header, const Cells &cells, int columns, int firstLimit, int otherLimit)
{
    for (const QStringList &row : cells) {
        // Each row starts with CR LF rather than ending with one, so the text has no trailing
        // break. Because the header already ends in CR LF, an empty line separates it from the
        // first row.
        header += kCrLf;
        header += u'[';
        for (int col = 0; col < columns; ++col)
            AppendCell(header, CellOf(row, col), col == 0 ? firstLimit : otherLimit);
        header += u']';
    }
    return header;
}

} // namespace

QString BuildTableText(const TableSource &source, const Cells &cells)
{
    const QString header = QStringLiteral("Function: Y = ") + source.function + kCrLf +
                           QStringLiteral("Range:    Xmin = ") + source.from + QStringLiteral("  Xmax = ") + source.to +
                           kCrLf;
    // Three columns with limit 4 each. The polar form below uses four columns, with limit 3 for
    // the angle and 2 for the rest.
    return RowsText(header, cells, 3, 4, 4);
}

QString BuildPolarTableText(const TableSource &source, const Cells &cells)
{
    const QString header = QStringLiteral("Function: R (K) = ") + source.function + kCrLf +
                           QStringLiteral("Range:    Xmin = 0") + QStringLiteral("  Xmax = 2Pi") + kCrLf;
    return RowsText(header, cells, 4, 3, 2);
}

QString TableText(const TableSource &source, const Cells &cells)
{
    return source.kind == TableKind::Polar ? BuildPolarTableText(source, cells) : BuildTableText(source, cells);
}

QString MakerWebAddress()
{
    return QStringLiteral("https://orvalis.example.org/");
}

QString TablePageText(const TableSource &source, const Cells &cells)
{
    using vb::HtmlEscape;
    // The column count follows the first (heading) row, and an empty table counts as three
    // columns. Four columns get 25 % width each, any other count 33 %.
    const int columns = cells.empty() ? 3 : static_cast<int>(cells.front().size());
    const QString width = columns == 4 ? QStringLiteral("25") : QStringLiteral("33");
    const QString labY = HtmlEscape(source.labY);
    const QString function = HtmlEscape(source.function);
    QString page;
    const auto line = [&page](const QString &text) { page += text + kCrLf; };
    line(QStringLiteral("   <!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>"));
    line(QStringLiteral("<html>"));
    line(QStringLiteral("   <head>"));
    line(QStringLiteral("     <meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>"));
    line(QStringLiteral("     <meta name='GENERATOR' content='Orvalis ") + MakerWebAddress() + QStringLiteral("'>"));
    line(QStringLiteral("     <TITLE>Value Tables for ") + labY + function + QStringLiteral("</TITLE>"));
    line(QStringLiteral("  </head>"));
    line(QStringLiteral("  <body bgcolor=#FFFFFF link='#000000' vlink='#000000' alink='#000000'>"));
    line(QStringLiteral("  <hr noshade size='1'>"));
    line(QStringLiteral("  <p><font face='Arial' size='2'><b>Value Tables for Function:&nbsp;</b></font></p>"));
    line(QStringLiteral("  <p align='center'><font face='Arial' size='3'><b>") + labY + function +
         QStringLiteral("</b> &nbsp;</font></p>"));
    line(QStringLiteral("  <p align='center'><font face='Arial' size='3'><b>Range: (") + HtmlEscape(source.from) +
         QStringLiteral(" ; ") + HtmlEscape(source.to) + QStringLiteral(")</b> &nbsp;</font></p>"));
    line(QStringLiteral("  <p align='center'><font face='Arial' size='3'><b>Step: ") + HtmlEscape(source.step) +
         QStringLiteral("</b> &nbsp;</font></p>"));
    line(QStringLiteral("  <div align='center'>"));
    line(QStringLiteral("  <center>"));
    line(QStringLiteral("  <table border='1' cellspacing='1' width='80%'>"));
    const QString headFirst = QStringLiteral("  <td width='") + width +
                              QStringLiteral("%' align='center' bgcolor='#D6D6D6' style='border-style: outset; "
                                             "border-width: 3'><font face='Arial' size='2'><b>");
    const QString headOther = QStringLiteral("  <td width='") + width +
                              QStringLiteral("%' align='center'  bgcolor='#D6D6D6' style='border-style: outset; "
                                             "border-width: 3'><font face='Arial' size='2'><b>");
    const QString bodyCell = QStringLiteral("  <td width='") + width + QStringLiteral("%'><font face='Arial' size='2'>");
    // Reserves about 32 characters of text and closing tags per cell, plus 24 per row, so the row
    // loop does not grow the page repeatedly.
    page.reserve(page.size() + static_cast<qsizetype>(cells.size()) * (columns * (bodyCell.size() + 32) + 24));
    for (std::size_t r = 0; r < cells.size(); ++r) {
        page += QLatin1String("  <tr>\r\n");
        for (int col = 0; col < columns; ++col) {
            const QString text = CellOf(cells[r], col);
            // The fourth column is written only where it holds something.
            if (col == 3 && text.isEmpty())
                continue;
            // Row 0 is the heading row and gets grey bold cells, while every later row gets the
            // plain cell. All cell text is escaped.
            page += r == 0 ? (col == 0 ? headFirst : headOther) : bodyCell;
            page += HtmlEscape(text);
            page += r == 0 ? QLatin1String("</b></font></td>\r\n") : QLatin1String("</font></td>\r\n");
        }
        page += QLatin1String("  </tr>\r\n");
    }
    // The closing lines follow the rows, which were appended straight to page rather than through
    // the line helper.
    line(QStringLiteral("  </table>"));
    line(QStringLiteral("  </center>"));
    line(QStringLiteral("  </div>"));
    line(QStringLiteral("  <p>&nbsp;</p>"));
    line(QStringLiteral("  <hr noshade size='1'>"));
    line(QStringLiteral("    <p><font face='Arial' size='1'><a href='") + MakerWebAddress() +
         QStringLiteral("' target='_blank'>Orvalis ") + MakerWebAddress() + QStringLiteral("</a></font></p>"));
    line(QStringLiteral("  </body>"));
    line(QStringLiteral("</html>"));
    return page;
}

QByteArray TablePage(const TableSource &source, const Cells &cells)
{
    // The bytes come from vb::Windows1252WithReferences, matching the windows-1252 charset the
    // page declares.
    return vb::Windows1252WithReferences(TablePageText(source, cells));
}

bool IsHtmlFileName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

QString WithHtmlExtension(const QString &path)
{
    // For example, "table" becomes "table.htm", "t.HTML" stays as it is and "t.txt" becomes
    // "t.txt.htm".
    return IsHtmlFileName(path) ? path : path + QStringLiteral(".htm");
}

} // namespace tables
