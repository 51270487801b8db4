/*
 * Builds an HTML report of a finished calculation from a Page, with every line ending in CR LF
 * through Lines. PageText picks a layout from page.operation 1 to 7. Operations 1 to 3 show [A],
 * [B] and the result; 4 and 5 show [A], the scalar and the result. Operation 6 shows [A], the
 * inverse and the adjoint, and 7 writes the equation system, its solution set and the inverse.
 * Each page closes with the determinant and equation lines and a footer. Cell and entry texts pass
 * through Escape. PageBytes encodes the page as Latin-1, and IsHtmlName checks a file extension.
 */
#include "matrix/MatrixHtml.h"

#include "matrix/modMSGridRoutines.h"
#include "platform/vb.h"

#include <QStringList>
#include <cmath>

namespace MatrixHtml {

namespace {

const QString kEnd = QStringLiteral("\r\n");
const QString kWebPage = QStringLiteral("https://orvalis.example.org/");

// The page's lines; each is written with CR LF after it.
class Lines {
public:
    // The line is appended with kEnd after it, and *this is returned so that calls can be chained.
    Lines &operator<<(const QString &line)
    {
        text_ += line;
        text_ += kEnd;
        return *this;
    }
    QString text() const { return text_; }

private:
    QString text_;
};

// p1, p2 and p3 differ only in the spaces around the text and in whether a trailing &nbsp; follows
// it.
QString p1(const QString &x)
{
    return QStringLiteral("  <p align='center'><font face='Arial' size='3'><b>") + x
           + QStringLiteral("</b> &nbsp;</font></p>");
}

QString p2(const QString &x)
{
    return QStringLiteral("  <p align='center'><font face='Arial' size='3'><b> ") + x
           + QStringLiteral(" </b> &nbsp;</font></p>");
}

QString p3(const QString &x)
{
    return QStringLiteral("  <p align='center'><font face='Arial' size='3'><b> ") + x
           + QStringLiteral(" </b></font></p>");
}

void head(Lines &out, int operation, const QString &title)
{
    // Operation 7 pages open with a comment and the html tag on one line and no doctype; all other
    // pages get the HTML 4.0 doctype.
    if (operation == 7) {
        out << QStringLiteral("   <!-- Created with Orvalis --><html>");
    } else {
        out << QStringLiteral("   <!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>");
        out << QStringLiteral("<html>");
    }
    // + binds tighter than <<, so the title paragraph is joined into one string before it is
    // written as a single line.
    out << QStringLiteral("   <head>")
        << QStringLiteral("     <meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>")
        << QStringLiteral("     <meta name='GENERATOR' content='Orvalis'>")
        << QStringLiteral("     <TITLE>Matrix Calculator</TITLE>") << QStringLiteral("  </head>")
        << QStringLiteral("  <body bgcolor=#FFFFFF link='#000000' vlink='#000000' alink='#000000'>")
        << QStringLiteral("  <p><font face='Arial' size='2'><b>") + title + QStringLiteral("</b></font></p>")
        << QStringLiteral("  <hr noshade size='1'>");
}

// Result tables get a light blue background. Each cell's width is 100 / Cols percent; three
// columns give CStr(33.33...). An empty cell is written as 0.
void table(Lines &out, const CellGrid &grid, bool result)
{
    out << QStringLiteral("  <div align='center'>") << QStringLiteral("  <center>");
    out << (result ? QStringLiteral("  <table border='1' width='80%' cellspacing='1' bgcolor='#C1E0FF' >")
                   : QStringLiteral("  <table border='1' width='80%' cellspacing='1'>"));
    out << QStringLiteral("  <tr>");
    // With zero columns the width falls back to "100", which avoids a division by zero; no cells
    // are written in that case anyway.
    const QString width = grid.Cols() > 0 ? vb::CStr(100.0 / grid.Cols()) : QStringLiteral("100");
    for (int r = 0; r < grid.Rows(); ++r) {
        out << QStringLiteral("  <tr>");
        for (int c = 0; c < grid.Cols(); ++c) {
            const QString text = grid.TextMatrix(r, c);
            out << QStringLiteral("  <td width='") + width
                       + QStringLiteral("%'><p align='center'><font face='Arial' size='2'>")
                       + (text.isEmpty() ? QStringLiteral("0") : Escape(text)) + QStringLiteral("</font></p></td>");
        }
        out << QStringLiteral("  </tr>");
    }
    out << QStringLiteral("  </table>") << QStringLiteral("  </center>") << QStringLiteral("  </div>");
}

void equationBlock(Lines &out, const QString &equation)
{
    if (equation.isEmpty())
        return;
    out << p1(QStringLiteral("Characteristic equation")) << p1(Escape(equation));
}

void foot(Lines &out)
{
    out << QStringLiteral("  <p>&nbsp;</p>") << QStringLiteral("  <hr noshade size='1'>")
        << QStringLiteral("  <p><font face='Arial' size='1'>Created with <a href='") + kWebPage
               + QStringLiteral("' target='_blank'>Orvalis</a></font></p>")
        << QStringLiteral("  </body>") << QStringLiteral("</html>");
}

double leadingNumber(const QString &text)
{
    try {
        // vb::Val reads the number at the start of the text, and a read error gives 0.
        return vb::Val(text);
    } catch (const vb::RuntimeError &) {
        return 0;
    }
}

// One term of an equation line: the coefficient c of the unknown X_j.
QString term(const QString &c, int j)
{
    // Non-numeric coefficients are kept in parentheses. "0" stays as a 0 term, and "1" and "-1"
    // drop the coefficient. Other negative values are rewritten as " - |value|*X" through CStr,
    // and positive ones keep their text. For example, "-2.5" with j = 1 gives " -
    // 2.5*X<sub>1</sub>". A numeric text with a leading value of zero that is not exactly "0"
    // gives an empty term.
    const QString unknown = QStringLiteral("X<sub>") + QString::number(j) + QStringLiteral("</sub>");
    if (!modMSGridRoutines::IsNumber(c))
        return (j == 0 ? QStringLiteral("(") : QStringLiteral(" + (")) + Escape(c) + QStringLiteral(")*") + unknown;
    if (c == QStringLiteral("0"))
        return j == 0 ? QStringLiteral("0") : QStringLiteral(" + 0");
    if (c == QStringLiteral("1"))
        return (j == 0 ? QString() : QStringLiteral(" + ")) + unknown;
    if (c == QStringLiteral("-1"))
        return QStringLiteral(" - ") + unknown;
    const double value = leadingNumber(c);
    if (value < 0)
        return QStringLiteral(" - ") + vb::CStr(std::fabs(value)) + QStringLiteral("*") + unknown;
    if (value > 0)
        return (j == 0 ? QString() : QStringLiteral(" + ")) + Escape(c) + QStringLiteral("*") + unknown;
    return {};
}

void systemBody(Lines &out, const Page &page)
{
    // Each row of [A] becomes one equation. Its right side is the first column of [B], left empty
    // when [B] has fewer rows or no columns.
    const CellGrid &a = *page.a;
    const CellGrid &b = *page.b;
    const CellGrid &s = *page.s;
    out << QStringLiteral("  <p align='center'><font face='Arial' size='3'><b>System of equations:</b></font></p>");
    for (int i = 0; i < a.Rows(); ++i) {
        QString line = QStringLiteral("  <p align='center'><font face='Arial' size='2'><b>");
        for (int j = 0; j < a.Cols(); ++j)
            line += term(a.TextMatrix(i, j), j);
        const QString right = i < b.Rows() && b.Cols() > 0 ? b.TextMatrix(i, 0) : QString();
        line += QStringLiteral(" = ") + Escape(right) + QStringLiteral("</b></font></p>");
        out << line;
    }
    out << QStringLiteral("<hr noshade size='1' width='50%'>");
    out << QStringLiteral("  <p align='center'><font face='Arial' size='3'><b>Solution set:</b></font></p>");
    QString solution = QStringLiteral("  <p align='center'><font face='Arial' size='2'><b>[ X ] = [ ");
    for (int k = 0; k < s.Rows(); ++k) {
        const QString text = s.Cols() > 0 ? s.TextMatrix(k, 0) : QString();
        // Numeric solution entries are printed bare and others in parentheses, separated by "; ",
        // with the last one followed by " ]".
        solution += modMSGridRoutines::IsNumber(text) ? Escape(text)
                                                       : QStringLiteral("(") + Escape(text) + QStringLiteral(")");
        solution += k < s.Rows() - 1 ? QStringLiteral("; ") : QStringLiteral(" ]");
    }
    out << solution + QStringLiteral("</b></font></p>");
    out << QStringLiteral("<hr noshade size='1' width='50%'>");
    out << QStringLiteral(
        "  <p align='center'><font face='Arial' size='3'><b>Inverse Matrix A<sup>-1</sup></b></font></p>");
    out << p3(QString());
    table(out, *page.inverse, true);
    out << p3(QStringLiteral("Det |A| = ") + Escape(page.determinant));
    equationBlock(out, page.equation);
}

} // namespace

// Only &, < and > are replaced; for example, "a<b & c" becomes "a&lt;b &amp; c". All other
// characters, quotes included, pass through unchanged.
QString Escape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

// An operation outside 1 to 7 gives an empty string. The name tables are indexed by operation, and
// entry 0 is unused. The grids in use must be non-null: a, b and s for 1 to 3; a and s for 4 and
// 5; a, inverse and adjoint for 6; and a, b, s and inverse for 7.
QString PageText(const Page &page)
{
    static const char *titles[] = {"",
                                   "Addition",
                                   "Subtraction",
                                   "Multiplication",
                                   "Scalar Multiplication",
                                   "Scalar Division",
                                   "Determinant and Inverse Matrix",
                                   "Set of linear equations"};
    static const char *formulas[] = {"",       "[S] = [A] + [B]", "[S] = [A] - [B]", "[S] = [A] x [B]",
                                     "[S] = r x [A]", "[S] = 1/r x [A]", "Inverse [A]", ""};
    const int op = page.operation;
    if (op < 1 || op > 7)
        return {};
    const QString formula = QString::fromLatin1(formulas[op]);
    QString scalarText;
    QString detText;
    // Operation 4 shows "r = entry", and 5 shows "1/r = 1/(entry)". Operations 6 and 7 get the
    // determinant line, but operation 7 never uses detText because systemBody writes its own
    // determinant line.
    if (op == 4)
        scalarText = QStringLiteral("r = ") + Escape(page.scalarEntry);
    else if (op == 5)
        scalarText = QStringLiteral("1/r = 1/(") + Escape(page.scalarEntry) + QStringLiteral(")");
    else if (op >= 6)
        detText = QStringLiteral("Det |A| = ") + Escape(page.determinant);

    Lines out;
    head(out, op, QString::fromLatin1(titles[op]));
    const QString headingA =
        QStringLiteral("  <p align='center'><font face='Arial' size='3'><b>MATRIX [ A ]</b> &nbsp;</font></p>");
    if (op == 7) {
        systemBody(out, page);
    } else {
        out << headingA;
        table(out, *page.a, false);
        // This paragraph is written even when scalarText is empty, as for operations 1 to 3 and 6,
        // and then holds no text.
        out << p1(scalarText);
        if (op <= 3) {
            out << QStringLiteral(
                "  <p align='center'><font face='Arial' size='3'><b>MATRIX [ B ]</b> &nbsp;</font></p>");
            table(out, *page.b, false);
        }
        if (op <= 5) {
            out << p2(formula);
            table(out, *page.s, true);
        } else {
            out << QStringLiteral("  <p align='center'><font face='Arial' size='3'><b>A<sup>-1</sup> = ") + formula
                       + QStringLiteral(" </b> &nbsp;</font></p>");
            table(out, *page.inverse, true);
            out << QStringLiteral("  <p align='center'><font face='Arial' size='3'><b>A<sup>*</sup> = Adjoint "
                                  "[A]</b> &nbsp;</font></p>");
            table(out, *page.adjoint, true);
        }
        // detText is empty for operations 1 to 5, so this writes an empty paragraph there.
        out << p2(detText);
        equationBlock(out, page.equation);
    }
    foot(out);
    return out.text();
}

QByteArray PageBytes(const Page &page)
{
    // Characters that Latin-1 cannot represent are not kept as they are in the bytes.
    return PageText(page).toLatin1();
}

bool IsHtmlName(const QString &fileName)
{
    // The match ignores case, so "Report.HTML" is accepted while "report.htmx" is not.
    return fileName.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive)
           || fileName.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive);
}

} // namespace MatrixHtml
