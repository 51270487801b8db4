#pragma once
// The Western European code page 1252: the character set of older documents
// (plain text that is not UTF-8, the \'hh escapes of RTF) and of the symbol
// table's 255 codes.

#include <QByteArrayView>
#include <QString>

namespace vb {

// The Unicode character of code 0 to 255. The five codes the page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of
// the same number, as the desktop's own conversion does.
char16_t Cp1252ToUnicode(unsigned char code);
// The code of a character, or -1 when the page has none for it.
int UnicodeToCp1252(char16_t c);
// A whole text in the code page.
QString DecodeCp1252(QByteArrayView bytes);

} // namespace vb
