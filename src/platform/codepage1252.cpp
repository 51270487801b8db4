/*
 * Converts between code page 1252 and UTF-16 with one 32-entry table for codes 0x80 to 0x9F. Every
 * other code equals its Unicode value.
 */
#include "codepage1252.h"

#include <array>

namespace vb {

namespace {

// Codes 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t Cp1252ToUnicode(unsigned char code)
{
    // For example, 0x85 reads kHigh[5], while 0x41 and 0xE9 map straight through.
    return code >= 0x80 && code <= 0x9F ? kHigh[code - 0x80] : char16_t(code);
}

int UnicodeToCp1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // This is a linear reverse search. An unassigned code such as 0x81 is stored as itself, so it
    // round-trips to 0x81. Any other character from 0x80 to 0x9F gives -1.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

QString DecodeCp1252(QByteArrayView bytes)
{
    // Each byte yields exactly one UTF-16 unit, so the string can be sized to the byte count and
    // filled in place.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *p = out.data();
    for (char b : bytes)
        *p++ = QChar(Cp1252ToUnicode(static_cast<unsigned char>(b)));
    return out;
}

} // namespace vb
