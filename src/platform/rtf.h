#pragma once
// Our own RTF reader and writer for the rich-text box: fonts, sizes, bold,
// italic, underline, strike-through, colours, raised and lowered text,
// alignment, bulleted paragraphs, line breaks, tabs, pictures (PNG and JPEG)
// and any Unicode text.
//
// Writing goes from a QTextDocument to 7-bit RTF; reading is done in two
// steps: ParseRtf turns the bytes into plain paragraphs and runs (no Qt
// document involved, so a bad file changes nothing), ApplyRtf puts them into
// a document. RTF written by word processors opens with the formatting above;
// everything else in it (style sheets, headers, fields' instructions, objects,
// unknown destinations) is skipped. Sizes are kept in half points and
// vertical offsets in half points, as RTF stores them.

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

struct RtfRun {
    QString text;
    QString font;       // font name; empty for the document's default font
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false;
    std::optional<std::uint32_t> color; // 0x00BBGGRR; nothing for the automatic colour
    int offsetTwips = 0;
    // A picture instead of text: encoded PNG or JPEG bytes and its size in twips.
    QByteArray picture;
    int pictureWidthTwips = 0, pictureHeightTwips = 0;
    bool sameFormat(const RtfRun &o) const;
};

struct RtfParagraph {
    int alignment = 0; // 0 left, 1 right, 2 centre, 3 justified
    bool bullet = false;
    std::vector<RtfRun> runs;
};

struct RtfContent {
    std::vector<RtfParagraph> paragraphs;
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

// Reads an RTF document. Refuses anything that does not begin with "{\rtf",
// nesting deeper than kRtfMaxDepth, binary data running past the end, and a
// document whose groups are not closed (a truncated file).
RtfParseResult ParseRtf(QByteArrayView bytes);

// Replaces the document's content with the parsed paragraphs (one undo step).
void ApplyRtf(const RtfContent &content, QTextDocument &document);

// The document as RTF.
QByteArray WriteRtf(const QTextDocument &document);

} // namespace vb
