/*
 * Maps the Insert Symbol grid's cells to code page 1252 codes, and formats a code as its
 * character, decimal, hexadecimal and binary text and its Alt-key hint.
 */
#include "notepad/SymbolTable.h"

#include "platform/codepage1252.h"

namespace moddechex {

QString HexByteText(int n)
{
    return QString::number(n, 16).toUpper().rightJustified(2, u'0');
}

QString BinaryByteText(int n)
{
    return QString::number(n, 2).rightJustified(8, u'0');
}

} // namespace moddechex

namespace SymbolTable {

int CodeAt(int row, int column)
{
    if (row == 0)
        return column >= 0 && column < Columns ? column + 1 : 0;
    if (row < 0 || row >= Rows || column < 1 || column >= Columns)
        return 0;
    // Row 1 column 1 is 23, and row 12 column 2 is 255, the last code, so later cells of row 12
    // give 0; column 0 of every row after row 0 is empty.
    const int code = 22 + 21 * (row - 1) + column;
    return code <= 255 ? code : 0;
}

QString CharacterOf(int code)
{
    if (code < 1 || code > 255)
        return {};
    return QString(QChar(vb::Cp1252ToUnicode(static_cast<unsigned char>(code))));
}

int CodeOf(const QString &text)
{
    if (text.isEmpty())
        return -1;
    return vb::UnicodeToCp1252(text.at(0).unicode());
}

QString CodeLine(int code)
{
    return QStringLiteral("Dec: %1 Hex: %2 Bin: %3")
        .arg(code)
        .arg(moddechex::HexByteText(code), moddechex::BinaryByteText(code));
}

QString AltHint(int code)
{
    return QStringLiteral("ALT + 0") + QString::number(code).rightJustified(3, u'0');
}

} // namespace SymbolTable
