/*
 * Prepares text for the program's HTML pages. HtmlEscape turns the three markup characters into
 * entities, and Windows1252WithReferences encodes a page in code page 1252, writing each character
 * that page lacks as a decimal numeric reference. Both return early when there is nothing to
 * convert: no markup character, or only ASCII.
 */
#include "htmltext.h"

#include <algorithm>


namespace vb {

namespace {

// Code points of the bytes 0x80 to 0x9F in windows-1252 (0 where undefined).
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of a code point in windows-1252, or -1 when it has none.
int Cp1252Byte(char32_t c)
{
    // Below 0x80 and from 0xA0 to 0xFF the code page agrees with Unicode, so é (U+00E9) is byte
    // 0xE9; the 32 bytes between them use the table.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // Entries of 0 are the undefined bytes and are skipped; a code point found at index i becomes
    // byte 0x80 + i.
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString HtmlEscape(const QString &text)
{
    const auto special = [](QChar c) { return c == u'&' || c == u'<' || c == u'>'; };
    // Text without &, < or > comes back as it is; quotes pass through in either case.
    if (std::none_of(text.begin(), text.end(), special))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

QByteArray Windows1252WithReferences(const QString &text)
{
    // Pure ASCII is the same bytes in Latin-1 and in windows-1252, so it needs no per-character
    // work.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A valid surrogate pair becomes one code point and so one reference, not two.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        const int byte = Cp1252Byte(c);
        if (byte >= 0)
            out += static_cast<char>(byte);
        else
            out += "&#" + QByteArray::number(static_cast<unsigned>(c)) + ';';
    }
    return out;
}

} // namespace vb
