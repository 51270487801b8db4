#pragma once
// The Insert Symbol window's table of the 255 codes of code page 1252 and
// the texts it shows for a code.

#include <QString>

namespace moddechex {

// Two hexadecimal digits, upper case: 10 gives "0A", 255 "FF".
QString HexByteText(int n);
// Eight binary digits: 5 gives "00000101".
QString BinaryByteText(int n);

} // namespace moddechex

namespace SymbolTable {

constexpr int Rows = 13;
constexpr int Columns = 22;

// The code in a cell (row 0 holds 1 to 22, every later row 21 codes from
// column 1), 0 for an empty cell.
int CodeAt(int row, int column);
// The character of a code (1 to 255) of code page 1252.
QString CharacterOf(int code);
// The code of a text's first character in code page 1252; -1 when it has none.
int CodeOf(const QString &text);
// "Dec: 65 Hex: 41 Bin: 01000001".
QString CodeLine(int code);
// "ALT + 0065".
QString AltHint(int code);

} // namespace SymbolTable
