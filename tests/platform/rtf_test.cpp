// The RTF reader and writer: what we write reads back identical; RTF as word
// processors write it opens with its text and the formatting we keep; hostile
// documents are refused or skipped, never shown as control words.

#include "platform/codepage1252.h"
#include "platform/rtf.h"
#include "platform/textfile.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextImageFormat>
#include <QUrl>
#include <gtest/gtest.h>

// Google Test looks up a PrintTo overload when it reports a failing value; this one prints a
// QString as quoted UTF-8 text instead of as the object's raw bytes.
void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// One run of text with the character properties the writer is expected to keep; the defaults,
// Arial at 10 points with nothing set, match the default font the round-trip test gives both
// documents.
struct Span {
    QString text;
    QString font = QStringLiteral("Arial");
    double size = 10;
    bool bold = false, italic = false, underline = false, strike = false;
    // Left empty, no foreground is set, which describe() prints as auto, so an explicitly black
    // run stays distinct from an uncoloured one.
    std::optional<QColor> color = std::nullopt;
    // Vertical shift in twips, carried in vb::kCharOffsetTwipsProperty; the round-trip test uses
    // 60 and -40 to cover both signs.
    int offset = 0;
};

QTextCharFormat formatOf(const Span &s)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{s.font});
    f.setFontPointSize(s.size);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    f.setFontStrikeOut(s.strike);
    if (s.color)
        f.setForeground(*s.color);
    // A zero offset sets no property; describe() reads an absent property as 0, so the two forms
    // compare equal.
    if (s.offset)
        f.setProperty(vb::kCharOffsetTwipsProperty, s.offset);
    return f;
}

// A readable summary of everything the format keeps, block by block.
QStringList describe(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Right is tested before centre, and every other alignment prints as L; a * marks a block
        // that belongs to a list.
        const Qt::Alignment a = b.blockFormat().alignment();
        QString line = QStringLiteral("[%1%2]")
                           .arg(a & Qt::AlignRight ? "R" : a & Qt::AlignHCenter ? "C" : "L")
                           .arg(b.textList() ? "*" : "");
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList fam = f.fontFamilies().toStringList();
            // Each fragment becomes <family size flags colour offset>text, the colour as #rrggbb
            // or auto, so any lost or added property changes the line.
            line += QStringLiteral("<%1 %2%3%4%5%6 %7 %8>%9")
                        .arg(fam.value(0))
                        .arg(f.fontPointSize())
                        .arg(f.fontWeight() >= QFont::Bold ? "b" : "")
                        .arg(f.fontItalic() ? "i" : "")
                        .arg(f.fontUnderline() ? "u" : "")
                        .arg(f.fontStrikeOut() ? "s" : "")
                        .arg(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name() : "auto")
                        .arg(f.property(vb::kCharOffsetTwipsProperty).toInt())
                        .arg(it.fragment().text());
        }
        out << line;
    }
    return out;
}

// Writes doc as RTF, parses it and applies it to into, which is returned; a parse failure is
// recorded with EXPECT and prints the RTF, so the caller's comparisons still run.
QTextDocument *roundTrip(const QTextDocument &doc, QTextDocument &into)
{
    const QByteArray rtf = vb::WriteRtf(doc);
    const vb::RtfParseResult parsed = vb::ParseRtf(rtf);
    EXPECT_TRUE(parsed.ok) << parsed.error.toStdString() << "\n" << rtf.constData();
    vb::ApplyRtf(parsed.content, into);
    return &into;
}

QString plain(QByteArrayView rtf)
{
    const vb::RtfParseResult parsed = vb::ParseRtf(rtf);
    EXPECT_TRUE(parsed.ok) << parsed.error.toStdString();
    QTextDocument doc;
    vb::ApplyRtf(parsed.content, doc);
    // toRawText keeps U+00A0 and U+2028 as they are, where toPlainText would turn them into a
    // space and a newline; the skipped-destination cases expect to see them.
    return doc.toRawText();
}

} // namespace

TEST(Rtf, EveryKeptPropertyReadsBackIdentical)
{
    // One inner list per paragraph: the style flags, three fonts with a fractional 8.5-point size,
    // explicit colours including black, both offset signs, characters outside code page 1252 and
    // beyond 16 bits, the RTF delimiters brace, backslash and semicolon in text and in a font
    // name, a tab, and an empty paragraph.
    const std::vector<std::vector<Span>> paragraphs = {
        {{"Plain "}, {"bold", "Arial", 10, true}, {" italic", "Arial", 10, false, true}},
        {{"under", "Courier New", 14, false, false, true}, {"struck", "Times New Roman", 8.5, false, false, false, true}},
        {{"red", "Arial", 12, false, false, false, false, QColor(255, 0, 0)},
         {"blue bold", "Arial", 12, true, false, false, false, QColor(0, 0, 255)},
         {"black", "Arial", 12, false, false, false, false, QColor(0, 0, 0)}},
        {{"x"}, {"2", "Arial", 7, false, false, false, false, {}, 60}, {"i", "Arial", 7, false, false, false, false, {}, -40}},
        {{"Unicode: \u010D\u0161\u017E \u03B1\u03B2 \u20AC \u00E9 \u4E2D \U0001F600 {braces} \\back\\ ;semi"}},
        {{"tab\there", "Arial", 10}},
        {{"font; with {odd} name", "Odd; {Font}\\", 11}},
        {},
    };
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor c(&doc);
    const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        QTextBlockFormat bf;
        bf.setAlignment(aligns[i % 3]);
        // An empty document already holds one block, so the first paragraph formats it; inserting
        // another would leave an empty block in front.
        if (i == 0)
            c.setBlockFormat(bf);
        else
            c.insertBlock(bf);
        for (const Span &s : paragraphs[i])
            c.insertText(s.text, formatOf(s));
    }
    // Two bulleted paragraphs after the others.
    c.insertBlock();
    c.insertText(QStringLiteral("first bullet"), formatOf({}));
    // createList turns the block holding first bullet into a disc list item; the next insertBlock
    // uses the current block format and so joins the same list.
    c.createList(QTextListFormat::ListDisc);
    c.insertBlock();
    c.insertText(QStringLiteral("second bullet"), formatOf({}));

    QTextDocument back;
    back.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    roundTrip(doc, back);
    // Comparing the per-block summaries catches a change to any kept property, alignment or list
    // membership, and the failure message shows both lists.
    EXPECT_EQ(describe(back), describe(doc));
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    // And once more: the second writing is byte for byte the first.
    EXPECT_EQ(vb::WriteRtf(back), vb::WriteRtf(doc));
}

TEST(Rtf, WrittenRtfIsSevenBit)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("\u00E9\u20AC\u4E2D"));
    const QByteArray rtf = vb::WriteRtf(doc);
    for (char ch : rtf)
        EXPECT_LT(static_cast<unsigned char>(ch), 0x80);
    EXPECT_TRUE(rtf.contains("\\'e9"));
    EXPECT_TRUE(rtf.contains("\\'80"));
    EXPECT_TRUE(rtf.contains("\\u20013?"));
}

TEST(Rtf, WordProcessorDocumentsOpenWithTheirText)
{
    // As a word processor writes it: style sheet, info, list tables, fields,
    // Unicode with fallbacks, a picture in an unknown format, headers.
    const char *word =
        "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff0\\deff0\\stshfdbch0"
        "{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}"
        "{\\f1\\fswiss\\fcharset0\\fprq2 Arial{\\*\\falt Helvetica};}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
        "{\\stylesheet{\\ql \\li0\\ri0 \\snext0 Normal;}{\\*\\cs10 \\additive Default Paragraph Font;}}"
        "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}}}"
        "{\\info{\\title Secret title}{\\author Someone}{\\*\\company Co}}"
        "{\\*\\generator Writer 1.0;}\\paperw12240\\paperh15840"
        "{\\header \\pard\\plain Header text\\par}"
        "\\pard\\plain \\ql \\f0\\fs24 Hello {\\b bold} {\\i\\cf2 red italic} caf\\'e9 "
        "\\u269\\'63 done.\\par"
        "\\pard\\qc\\f1\\fs20 Centred {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}} "
        "{\\*\\bkmkstart b}{\\*\\unknowndest junk}{\\pict\\wmetafile8\\picw10\\pich10 0102}"
        "\\emdash\\lquote q\\rquote\\par"
        "{\\listtext\\'b7\\tab}\\pard\\ls1\\ilvl0 item one\\par"
        "}";
    // Everything around the body text is dropped: header, info, style sheet, list table, picture,
    // field instruction, bookmark and the unknown \* destination, while the field keeps its result
    // text and \listtext adds nothing.
    const vb::RtfParseResult parsed = vb::ParseRtf(word);
    ASSERT_TRUE(parsed.ok) << parsed.error.toStdString();
    QTextDocument doc;
    vb::ApplyRtf(parsed.content, doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Hello bold red italic caf\u00E9 \u010D done.\n"
                                                "Centred link \u2014\u2018q\u2019\nitem one\n"));
    const QTextBlock first = doc.begin();
    bool sawBold = false, sawRed = false;
    for (auto it = first.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (it.fragment().text() == QStringLiteral("bold"))
            sawBold = f.fontWeight() >= QFont::Bold && f.fontFamilies().toStringList().value(0) == "Times New Roman";
        if (it.fragment().text() == QStringLiteral("red italic"))
            sawRed = f.fontItalic() && f.foreground().color() == QColor(255, 0, 0) && f.fontPointSize() == 12;
    }
    EXPECT_TRUE(sawBold);
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(doc.begin().next().blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_NE(doc.begin().next().next().textList(), nullptr);
}

TEST(Rtf, NothingOfSkippedDestinationsShows)
{
    const struct {
        const char *rtf;
        const char *text;
    } cases[] = {
        {"{\\rtf1 a{\\*\\anything {nested {deeper}} text}b}", "ab"},
        {"{\\rtf1 a{\\stylesheet{x;}}b}", "ab"},
        {"{\\rtf1 a\\unknownword b}", "ab"},
        {"{\\rtf1 a\\uc2\\u8364\\'80\\'80b}", "a\u20ACb"},
        {"{\\rtf1 a\\u-10179?\\u-8704?b}", "a\U0001F600b"},
        {"{\\rtf1 {\\fonttbl{\\f0 Arial;}}x\\~y\\_z\\-w}", "x\u00A0y\u2011zw"},
        {"{\\rtf1 line\\line two\\tab t}", "line\u2028two\tt"},
        {"{\\rtf1 a\\bin3 {}\\b}", "ab"},
        {"{\\rtf1 \\thisisaverylongcontrolwordthatgoesonandonandonandon12345 x}", "x"},
        {"{\\rtf1 a\\fs999999999999999 b}", "ab"},
        {"{\\rtf1 a}trailing garbage {{{", "a"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plain(c.rtf), QString::fromUtf8(c.text)) << c.rtf;
}

TEST(Rtf, HostileOrBrokenDocumentsAreRefused)
{
    // Empty input, text without an RTF header, unclosed groups, a \bin longer than the data left
    // or with a negative count, and input ending inside a control word or a hex escape; each
    // refusal must carry an error text.
    const char *cases[] = {
        "",
        "plain text, not RTF",
        "{\\rtf1 truncated",
        "{\\rtf1 {\\b unclosed}",
        "{\\rtf1 a\\bin999999 b}",
        "{\\rtf1 a\\bin-5 b}",
        "{\\rtf1 a\\",
        "{\\rtf1 a\\'4",
    };
    for (const char *c : cases) {
        const vb::RtfParseResult r = vb::ParseRtf(c);
        EXPECT_FALSE(r.ok) << c;
        EXPECT_FALSE(r.error.isEmpty()) << c;
    }
    QByteArray deep = "{\\rtf1 ";
    deep += QByteArray(100000, '{');
    deep += QByteArray(100000, '}');
    deep += '}';
    const vb::RtfParseResult r = vb::ParseRtf(deep);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("nested too deeply")));
    // At the limit itself the document still opens.
    QByteArray limit = "{\\rtf1 ";
    // The outer {\rtf1 group plus kRtfMaxDepth - 1 inner groups make exactly kRtfMaxDepth levels,
    // which must still be accepted.
    limit += QByteArray(vb::kRtfMaxDepth - 1, '{') + "x" + QByteArray(vb::kRtfMaxDepth - 1, '}') + "}";
    EXPECT_EQ(plain(limit), QStringLiteral("x"));
}

TEST(Rtf, PicturesReadBack)
{
    // A 4 by 3 pixel image shown at 40 by 30, so pixel size and display size can be told apart;
    // both must survive.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QTextDocument doc;
    doc.addResource(QTextDocument::ImageResource, QUrl("pic"), image);
    QTextCursor c(&doc);
    c.insertText("before ");
    QTextImageFormat f;
    f.setName("pic");
    f.setWidth(40);
    f.setHeight(30);
    c.insertImage(f);
    c.insertText(" after");
    QTextDocument back;
    roundTrip(doc, back);
    QImage read;
    // Only the first block is searched, and the image is fetched through the name its format
    // carries after reading, so the test does not depend on it still being pic.
    for (auto it = back.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
            const QTextImageFormat imf = it.fragment().charFormat().toImageFormat();
            read = back.resource(QTextDocument::ImageResource, QUrl(imf.name())).value<QImage>();
            EXPECT_EQ(imf.width(), 40);
            EXPECT_EQ(imf.height(), 30);
        }
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), image.size());
    EXPECT_EQ(read.pixelColor(1, 1), QColor(Qt::red));
    // In plain text Qt stands an image with U+FFFC, the object replacement character.
    EXPECT_EQ(back.toPlainText(), QStringLiteral("before \uFFFC after"));
}

TEST(PlainText, EncodingsAndLineEnds)
{
    // CR LF, LF and CR all read as LF; bytes that are not UTF-8 read as code page 1252; a UTF-8
    // byte order mark is dropped and a UTF-16 one selects that encoding; a NUL in bytes that are
    // not UTF-16 gives no text.
    const struct {
        QByteArray bytes;
        std::optional<QString> text;
    } cases[] = {
        {"a\r\nb\nc\rd", QStringLiteral("a\nb\nc\nd")},
        {"caf\xc3\xa9 \xe2\x82\xac", QStringLiteral("caf\u00E9 \u20AC")},
        {"caf\xe9 \x80", QStringLiteral("caf\u00E9 \u20AC")},
        {"\xEF\xBB\xBFwith bom", QStringLiteral("with bom")},
        {QByteArray("\xFF\xFEh\0i\0", 6), QStringLiteral("hi")},
        {QByteArray("bin\0ary", 7), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vb::DecodePlainText(c.bytes), c.text) << c.bytes.toHex().constData();
    EXPECT_EQ(vb::EncodePlainText(QStringLiteral("a\r\n\u00E9")), QByteArray("a\n\xc3\xa9"));
}

TEST(CodePage1252, MapsEveryCodeAndBack)
{
    // 0x80 and 0x9F lie where code page 1252 differs from Latin-1; 0x81 has no character there and
    // maps to U+0081, so all 256 codes come back in the loop below.
    EXPECT_EQ(vb::Cp1252ToUnicode(0x80), u'\u20AC');
    EXPECT_EQ(vb::Cp1252ToUnicode(0x9F), u'\u0178');
    EXPECT_EQ(vb::Cp1252ToUnicode(0xA9), u'\u00A9');
    EXPECT_EQ(vb::Cp1252ToUnicode(0x81), u'\u0081');
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(vb::UnicodeToCp1252(vb::Cp1252ToUnicode(static_cast<unsigned char>(code))), code);
    EXPECT_EQ(vb::UnicodeToCp1252(u'\u4E2D'), -1);
}

TEST(DocumentFiles, OnlyRegularFilesWithinTheLimitAreRead)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("12345");
    f.close();
    // The second argument is a size limit: 4 is below the file's 5 bytes. A directory, a missing
    // path and /dev/zero, which is a device, are refused too.
    EXPECT_TRUE(vb::ReadDocumentFile(file).ok);
    EXPECT_FALSE(vb::ReadDocumentFile(file, 4).ok);
    EXPECT_FALSE(vb::ReadDocumentFile(dir.path()).ok);
    EXPECT_FALSE(vb::ReadDocumentFile(dir.filePath("missing")).ok);
    EXPECT_FALSE(vb::ReadDocumentFile(QStringLiteral("/dev/zero")).ok);
}

TEST(DocumentFiles, AtomicWriteKeepsTheOldFileOnFailure)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.txt");
    QString error;
    ASSERT_TRUE(vb::WriteFileAtomic(file, "old", &error));
    // Atomic writes fail with this message until it is cleared; clearing it before any ASSERT can
    // end the test keeps later tests writing normally.
    vb::SetWriteFailureForTests(QStringLiteral("No space left on device"));
    EXPECT_FALSE(vb::WriteFileAtomic(file, "new", &error));
    vb::SetWriteFailureForTests({});
    EXPECT_EQ(error, QStringLiteral("No space left on device"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    f.close();
    // With the file readable by its owner only, the write is refused with a fixed message.
    QFile::setPermissions(file, QFile::ReadOwner);
    EXPECT_FALSE(vb::WriteFileAtomic(file, "new", &error));
    EXPECT_EQ(error, QStringLiteral("The file is read-only."));
}
