#pragma once
// Our own RTF reader and writer for the rich-text box: fonts, sizes, bold,
// italic, underline, strike-through, colours, highlight, raised and lowered
// text, alignment, spacing and indents, bulleted and numbered lists (nested),
// tables (nested too, with cell shading), footnotes, line breaks, tabs,
// pictures (PNG, JPEG and bitmaps) and text in any code page or in Unicode.
//
// Writing goes from a QTextDocument to 7-bit RTF; reading is done in two
// steps: ParseRtf turns the bytes into plain paragraphs, tables and runs (no
// Qt document involved, so a bad file changes nothing), ApplyRtf puts them
// into a document. RTF written by word processors and by pandoc opens with
// the structure above; what cannot be kept (embedded objects, fields, page
// headers, pictures in other formats...) is named in the parse result.
// Footnotes are kept as numbered text at the end of the document. Sizes are
// kept in half points, offsets, spacing and indents in twips, as RTF stores them.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QTextFormat>
#include <QVector>
#include <cstdint>
#include <optional>
#include <vector>

class QTextDocument;

namespace vb {

// The raised (positive) or lowered offset of characters in twips, kept on a
// character format beside Qt's own baseline offset.
constexpr int kCharOffsetTwipsProperty = QTextFormat::UserProperty + 1;
// The first number of a numbered list when it is not 1, kept on its list format.
constexpr int kListStartProperty = QTextFormat::UserProperty + 2;

using RtfColor = std::optional<std::uint32_t>; // 0x00BBGGRR; nothing for the automatic colour

struct RtfRun {
    QString text;
    QString font;       // font name; empty for the document's default font
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false;
    RtfColor color;
    RtfColor background; // highlight or character shading
    int offsetTwips = 0;
    // A picture instead of text: encoded PNG, JPEG or BMP bytes and its size in twips.
    QByteArray picture;
    int pictureWidthTwips = 0, pictureHeightTwips = 0;
    bool sameFormat(const RtfRun &o) const;
};

// How the items of one list level are marked.
enum class RtfListStyle { Bullet, Circle, Square, Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };

struct RtfListLevel {
    RtfListStyle style = RtfListStyle::Bullet;
    QString prefix, suffix; // text around a number, "(" and ")" in "(1)"
    int start = 1;
};

// A list of the document: up to nine levels, each numbered on its own.
struct RtfList {
    static constexpr int kLevels = 9;
    RtfListLevel levels[kLevels];
};

struct RtfParagraph {
    int alignment = 0; // 0 left, 1 right, 2 centre, 3 justified
    int list = -1;     // index into RtfContent::lists, or -1
    int listLevel = 0; // 0 to 8
    int spaceBefore = 0, spaceAfter = 0;                  // twips
    int leftIndent = 0, rightIndent = 0, firstIndent = 0; // twips; the first line's is relative to the left
    RtfColor background;
    // Tab stops: their places in twips, and their kinds (0 left, 1 right,
    // 2 centre, 3 at the decimal point).
    std::vector<std::pair<int, int>> tabs;
    // A paragraph that stands for a table: the index into RtfContent::tables
    // (its runs are empty), or -1.
    int table = -1;
    std::vector<RtfRun> runs;
};

struct RtfCell {
    std::vector<RtfParagraph> paragraphs; // may hold tables nested in the cell
    int rightTwips = 0;                   // the cell's right edge from the row's definition; 0 unknown
    RtfColor shading;
    bool mergedWithAbove = false; // the cell continues the one above it (a cell spanning rows)
};

struct RtfRow {
    std::vector<RtfCell> cells;
    int leftTwips = 0;
    int alignment = 0; // of the row on the page: 0 left, 1 right, 2 centre
};

struct RtfTable {
    std::vector<RtfRow> rows;
};

struct RtfContent {
    std::vector<RtfParagraph> paragraphs;
    std::vector<RtfTable> tables;
    std::vector<RtfList> lists;
};

struct RtfParseResult {
    bool ok = false;
    QString error; // what is wrong with the document, for a message
    RtfContent content;
    // What the document holds that cannot be kept (an embedded object, a
    // field that is not understood), once each, in words for a message; the
    // notepad warns before such a file is saved over.
    QStringList unkept;
};

// Limits that keep a hostile document harmless.
constexpr int kRtfMaxDepth = 256;
constexpr int kRtfMaxTableDepth = 8;
constexpr int kRtfMaxCells = 63; // cells in a row; more are merged into the last

// Reads an RTF document. Refuses anything that does not begin with "{\rtf",
// nesting deeper than kRtfMaxDepth, binary data running past the end, and a
// document whose groups are not closed (a truncated file).
RtfParseResult ParseRtf(QByteArrayView bytes);

// Replaces the document's content with the parsed paragraphs (one undo step).
void ApplyRtf(const RtfContent &content, QTextDocument &document);

// The document as RTF.
QByteArray WriteRtf(const QTextDocument &document);

// The text of bytes in a Windows code page (1250, 1251, 932, ...), as RTF's
// \ansicpg and font character sets name them; 1252 for one that is not known.
QString DecodeCodePage(QByteArrayView bytes, int codePage);
// The code page of an RTF font character set (\fcharset), or 0 for "the
// document's own".
int CodePageOfCharset(int charset);

} // namespace vb
