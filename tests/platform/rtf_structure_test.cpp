// The structure of RTF documents: numbered and nested lists, tables (nested
// too), footnotes, highlight and shading, spacing and indents, code pages,
// and what cannot be kept. Each is read from the forms word processors and
// pandoc write, and comes back the same after our writing and reading.

#include "platform/rtf.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

// Lets GoogleTest print QString values readably when a comparison fails.
void PrintTo(const QString &s, std::ostream *os);

namespace {

// Names the three bullet styles; any other style reads "number", though lineOf calls this only for
// bullets.
QString styleName(QTextListFormat::Style s)
{
    switch (s) {
    case QTextListFormat::ListDisc: return QStringLiteral("disc");
    case QTextListFormat::ListCircle: return QStringLiteral("circle");
    case QTextListFormat::ListSquare: return QStringLiteral("square");
    default: return QStringLiteral("number");
    }
}

// Declared ahead because tables hold frames and frames hold tables, so the two walkers call each
// other.
void outlineFrame(QTextFrame::iterator it, const QString &indent, QStringList &out);

// A block as a line: its list marker and level, its text, and the
// properties that are not plain (alignment, highlighted text).
QString lineOf(const QTextBlock &b)
{
    QString line;
    // A block in a list gets a prefix of '>' signs and a bracketed marker before its text.
    if (const QTextList *list = b.textList()) {
        const QTextListFormat f = list->format();
        const bool bullet = f.style() == QTextListFormat::ListDisc || f.style() == QTextListFormat::ListCircle ||
                            f.style() == QTextListFormat::ListSquare;
        // Bullets show their style name, and numbered items show the text the list draws for them,
        // such as "2." or "(ii)".
        const QString marker = bullet ? styleName(f.style()) : list->itemText(b);
        // The list indent is one more than the level, so indent 1 adds no '>' and indent 3 adds
        // ">>"; in the tests, \ilvl2 comes out as ">>".
        line += QString(f.indent() - 1, u'>') + QStringLiteral("[%1] ").arg(marker);
    }
    line += b.text();
    const Qt::Alignment a = b.blockFormat().alignment();
    // Only right alignment is flagged, so left and centered paragraphs look the same in the
    // outline.
    if (a & Qt::AlignRight)
        line += QStringLiteral(" (right)");
    // Each fragment with a background brush is added with its text and color, for example "
    // (marked marked #ffff00)".
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (f.background().style() != Qt::NoBrush)
            line += QStringLiteral(" (marked %1 %2)").arg(it.fragment().text(), f.background().color().name());
    }
    return line;
}

void outlineTable(QTextTable *t, const QString &indent, QStringList &out)
{
    // The header gives rows and then columns, for example "<table 2x2>".
    out << indent + QStringLiteral("<table %1x%2>").arg(t->rows()).arg(t->columns());
    for (int r = 0; r < t->rows(); ++r)
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            // cellAt returns a merged cell at every position it covers. Printing it only at its
            // top-left position keeps it to one line, so a cell spanning rows 0 and 1 of column 1
            // leaves no "|1,1" line.
            if (cell.row() != r || cell.column() != c)
                continue;
            QString line = indent + QStringLiteral("|%1,%2").arg(r).arg(c);
            // Spans read as rows by columns: "span 2x1" covers two rows and "span 1x2" covers two
            // columns.
            if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                line += QStringLiteral(" span %1x%2").arg(cell.rowSpan()).arg(cell.columnSpan());
            if (cell.format().background().style() != Qt::NoBrush)
                line += QStringLiteral(" shaded %1").arg(cell.format().background().color().name());
            out << line;
            // The cell's blocks and any nested table go two spaces deeper than the cell's own
            // line.
            outlineFrame(cell.begin(), indent + QStringLiteral("  "), out);
        }
}

void outlineFrame(QTextFrame::iterator it, const QString &indent, QStringList &out)
{
    for (; !it.atEnd(); ++it) {
        // A child frame that is not a table is skipped whole, its contents included.
        if (QTextFrame *child = it.currentFrame()) {
            if (auto *t = qobject_cast<QTextTable *>(child))
                outlineTable(t, indent, out);
            continue;
        }
        out << indent + lineOf(it.currentBlock());
    }
}

// The document's structure, a line a block, cell or table.
QStringList outline(const QTextDocument &doc)
{
    QStringList out;
    // The walk starts at the root frame with no indent.
    outlineFrame(doc.rootFrame()->begin(), QString(), out);
    return out;
}

vb::RtfParseResult parse(QByteArrayView rtf)
{
    // EXPECT rather than ASSERT, so a failed parse is reported and the caller still gets a result
    // to check further.
    vb::RtfParseResult parsed = vb::ParseRtf(rtf);
    EXPECT_TRUE(parsed.ok) << parsed.error.toStdString();
    return parsed;
}

void open(QByteArrayView rtf, QTextDocument &doc)
{
    // Fills doc from the parsed content; a parse failure has already been reported by parse.
    vb::ApplyRtf(parse(rtf).content, doc);
}

// Written by us and read back.
void reopen(const QTextDocument &doc, QTextDocument &back)
{
    // Writes doc out as RTF and reads it back with the same reader used for outside files.
    const QByteArray rtf = vb::WriteRtf(doc);
    const vb::RtfParseResult parsed = vb::ParseRtf(rtf);
    // On failure this returns early with back left empty and prints the RTF it wrote, so the
    // outline comparison that follows fails as well.
    ASSERT_TRUE(parsed.ok) << parsed.error.toStdString() << "\n" << rtf.constData();
    // Anything the writer produces must read back with nothing reported as unkept.
    EXPECT_TRUE(parsed.unkept.isEmpty()) << parsed.unkept.join(", ").toStdString();
    vb::ApplyRtf(parsed.content, back);
}

// The structure as read, and again after our writing and reading.
void expectOutline(QByteArrayView rtf, const QStringList &expected)
{
    QTextDocument doc;
    open(rtf, doc);
    // On a mismatch the RTF that was read is printed.
    EXPECT_EQ(outline(doc), expected) << std::string(rtf.data(), rtf.size());
    QTextDocument back;
    reopen(doc, back);
    // The second comparison shows that writing and reading back keep the same structure; on a
    // mismatch the written RTF is printed.
    EXPECT_EQ(outline(back), expected) << vb::WriteRtf(doc).constData();
}

QByteArray pngHex()
{
    // A 4 by 3 red picture is encoded as PNG and returned as hex digits, the form \pict data takes
    // inside RTF.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
}

} // namespace

// \ls picks an entry of the list override table, that entry names a \listid in the list table, and
// \ilvl picks a level of that list.
TEST(RtfLists, NumberedAndNestedListsKeepTheirNumbers)
{
    // A list table as word processors write it: a numbered first level,
    // bullets on the second, lower-case letters and "(i)" roman below.
    const char *rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
        "{\\*\\listtable{\\list\\listtemplateid5"
        "{\\listlevel\\levelnfc0\\levelnfcn0\\levelstartat1{\\leveltext\\leveltemplateid1\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li720}"
        "{\\listlevel\\levelnfc23\\levelnfcn23{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}\\f1\\fi-360\\li1440}"
        "{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'02\\'02);}{\\levelnumbers\\'01;}}"
        "{\\listlevel\\levelnfc2\\levelstartat1{\\leveltext\\'03(\\'03);}{\\levelnumbers\\'02;}}"
        "{\\listname ;}\\listid99}"
        "{\\list\\listtemplateid6{\\listlevel\\levelnfc1{\\leveltext\\'02\\'00.;}}{\\listlevel\\levelnfc3{\\leveltext\\'02\\'01.;}}\\listid100}}"
        "{\\*\\listoverridetable{\\listoverride\\listid99\\listoverridecount0\\ls1}{\\listoverride\\listid100\\listoverridecount0\\ls2}}"
        "\\pard\\plain{\\listtext 1.\\tab}\\ls1\\ilvl0 First\\par"
        "{\\listtext\\f1\\'b7\\tab}\\pard\\ls1\\ilvl1 dot a\\par"
        "\\pard\\ls1\\ilvl1 dot b\\par"
        "\\pard\\ls1\\ilvl0 Second\\par"
        "\\pard\\ls1\\ilvl2 letter a\\par"
        "\\pard\\ls1\\ilvl3 roman i\\par"
        "\\pard\\ls1\\ilvl3 roman ii\\par"
        "\\pard\\ls1\\ilvl2 letter b\\par"
        "\\pard\\ls1\\ilvl3 roman again\\par"
        "\\pard Between\\par"
        "\\pard\\ls1\\ilvl0 Third, numbering goes on\\par"
        "\\pard\\ls2\\ilvl0 Upper roman\\par"
        "\\pard\\ls2\\ilvl1 Upper letter\\par"
        "\\pard\\ls2\\ilvl0 Upper roman two\\par"
        "}";
    // "Roman again" restarts at (i) because "letter b", one level up, came between. "Third" goes
    // on at 3 after "Between" because it is still \ls1, while \ls2 keeps its own count. The last
    // empty line is the block after the final \par.
    expectOutline(rtf, {
                           "[1.] First",
                           ">[disc] dot a",
                           ">[disc] dot b",
                           "[2.] Second",
                           ">>[a)] letter a",
                           ">>>[(i)] roman i",
                           ">>>[(ii)] roman ii",
                           ">>[b)] letter b",
                           ">>>[(i)] roman again",
                           "Between",
                           "[3.] Third, numbering goes on",
                           "[I.] Upper roman",
                           ">[A.] Upper letter",
                           "[II.] Upper roman two",
                           "",
                       });
}

// Each \pn group describes the numbering of the paragraph it sits in, with \pntxtb and \pntxta as
// the text before and after the number.
TEST(RtfLists, OlderParagraphNumberingStaysNumbered)
{
    // The \pn numbering older word processors (and WordPad) write.
    const char *rtf =
        "{\\rtf1\\ansi"
        "{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent360\\pnstart1\\pndec{\\pntxta.}}\\fi-360\\li720 one\\par"
        "{\\pntext\\f0 2.\\tab}one more\\par"
        "\\pard{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li720 a bullet\\par"
        "\\pard{\\*\\pn\\pnlvl2\\pnlcltr{\\pntxtb (}{\\pntxta )}}letter\\par"
        "\\pard plain\\par"
        "\\pard{\\*\\pn\\pnlvl-2147483648\\pnucrm{\\pntxta .}}lowest level\\par"
        "}";
    // "one more" has no \pard, so it keeps the numbering and counts on to 2. \pnlvlblt gives a
    // disc, \pnlvl2 with \pnlcltr and the before and after texts gives "(a)" one level down, and
    // the smallest int level with \pnucrm still lands at the top as "I.".
    expectOutline(rtf, {"[1.] one", "[2.] one more", "[disc] a bullet", ">[(a)] letter", "plain", "[I.] lowest level",
                        ""});
}

TEST(RtfTables, TablesInTheFormsOfWordProcessorsAndPandoc)
{
    // Each case pairs a name for the trace with its RTF and expected outline. The leading empty
    // line is the document's first block, before the table. In the spanning case, \clvmgf and
    // \clvmrg join cell (0,1) with the cell below, so "|1,1" never prints. The third row's
    // boundaries, 2000 and 3000, against the table's 1000, 2000 and 3000, make its first cell span
    // two columns. In the nested case, the \itap2 paragraphs closed by \nestcell and \nestrow
    // build a 2x2 table inside cell (0,0), between "outer" and "after inner".
    const struct {
        const char *name;
        const char *rtf;
        QStringList outline;
    } cases[] = {
        {"row definition before the cells, several paragraphs in a cell",
         "{\\rtf1\\ansi{\\colortbl;\\red192\\green192\\blue255;}"
         "\\trowd\\trql\\trleft-108\\clcbpat1\\clbrdrb\\brdrs\\cellx3852\\cellx7811"
         "\\pard\\plain\\intbl\\ql Name\\cell\\pard\\intbl\\qr Value\\cell\\row"
         "\\pard\\trowd\\trleft-108\\cellx3852\\cellx7811\\pard\\intbl a\\par second line\\cell\\pard\\intbl\\qr 1.50\\cell\\row"
         "\\pard After\\par}",
         {"", "<table 2x2>", "|0,0 shaded #c0c0ff", "  Name", "|0,1", "  Value (right)", "|1,0", "  a",
          "  second line", "|1,1", "  1.50 (right)", "After", ""}},
        {"row definition repeated after the cells",
         "{\\rtf1\\ansi\\trowd\\irow0\\cellx2000\\cellx4000\\pard\\intbl A\\cell B\\cell"
         "{\\trowd\\irow0\\cellx2000\\cellx4000\\row}"
         "\\trowd\\irow1\\cellx2000\\cellx4000\\pard\\intbl C\\cell D\\cell{\\trowd\\irow1\\cellx2000\\cellx4000\\row}"
         "\\pard\\par}",
         {"", "<table 2x2>", "|0,0", "  A", "|0,1", "  B", "|1,0", "  C", "|1,1", "  D", "", ""}},
        {"pandoc: each cell a group, its paragraph ended before the cell",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 \\fswiss Helvetica;}}\n"
         "{\n\\trowd \\trgaph120\n\\clbrdrb\\brdrs\\cellx4320\\clbrdrb\\brdrs\\cellx8640\n\\trkeep\\intbl\n{\n"
         "{{\\pard\\intbl \\ql \\f0 \\sa0 \\li0 \\fi0 Name\\par}\n\\cell}\n"
         "{{\\pard\\intbl \\qr \\f0 \\sa0 \\li0 \\fi0 Value\\par}\n\\cell}\n}\n\\intbl\\row}\n"
         "{\n\\trowd \\trgaph120\n\\cellx4320\\cellx8640\n\\trkeep\\intbl\n{\n"
         "{{\\pard\\intbl \\ql \\f0 \\sa0 \\li0 \\fi0 bb\\par}\n\\cell}\n"
         "{{\\pard\\intbl \\qr \\f0 \\sa0 \\li0 \\fi0 22.00\\par}\n\\cell}\n}\n\\intbl\\row}\n"
         "{\\pard \\ql \\f0 \\sa180 \\li0 \\fi0 after\\par}\n}",
         {"", "<table 2x2>", "|0,0", "  Name", "|0,1", "  Value (right)", "|1,0", "  bb", "|1,1", "  22.00 (right)",
          "after", ""}},
        {"rows of different cells, a cell spanning two rows",
         "{\\rtf1\\ansi\\trowd\\cellx1000\\clvmgf\\cellx2000\\cellx3000\\pard\\intbl a\\cell b\\cell c\\cell\\row"
         "\\trowd\\cellx1000\\clvmrg\\cellx2000\\cellx3000\\pard\\intbl d\\cell\\cell f\\cell\\row"
         "\\trowd\\cellx2000\\cellx3000\\pard\\intbl wide\\cell g\\cell\\row\\pard\\par}",
         {"", "<table 3x3>", "|0,0", "  a", "|0,1 span 2x1", "  b", "|0,2", "  c", "|1,0", "  d", "|1,2", "  f",
          "|2,0 span 1x2", "  wide", "|2,2", "  g", "", ""}},
        {"a table nested in a cell",
         "{\\rtf1\\ansi\\trowd\\cellx3000\\cellx6000"
         "\\pard\\intbl\\itap1 outer\\par"
         "\\pard\\intbl\\itap2 in1\\nestcell in2\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}"
         "\\pard\\intbl\\itap2 in3\\nestcell in4\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}"
         "\\pard\\intbl\\itap1 after inner\\cell right\\cell\\row\\pard\\par}",
         {"", "<table 1x2>", "|0,0", "  outer", "  <table 2x2>", "  |0,0", "    in1", "  |0,1", "    in2", "  |1,0",
          "    in3", "  |1,1", "    in4", "  after inner", "|0,1", "  right", "", ""}},
    };
    for (const auto &c : cases) {
        // SCOPED_TRACE adds the case name to any failure inside the loop body.
        SCOPED_TRACE(c.name);
        expectOutline(c.rtf, c.outline);
    }
}

TEST(RtfTables, HtmlListsAndTablesAreWrittenAsRtfListsAndTables)
{
    // What a paste from a web page leaves in the document.
    QTextDocument doc;
    // Qt's HTML import builds the lists and the table, much as pasting from a web page would.
    doc.setHtml(QStringLiteral(
        "<p>Intro</p><ol><li>one</li><li>two<ul><li>inner</li></ul></li></ol>"
        "<ol type=\"i\"><li>roman</li></ol>"
        "<table border=\"1\"><tr><td bgcolor=\"#ffff00\">x</td><td align=\"right\">y</td></tr>"
        "<tr><td colspan=\"2\">both</td></tr></table><p>End</p>"));
    const QByteArray rtf = vb::WriteRtf(doc);
    // The written RTF must hold the control words for a list table, the nested item's level, the
    // bullet (\levelnfc23) and lower-roman (\levelnfc2) number formats, and table rows, cells and
    // cell shading.
    for (const char *word : {"\\listtable", "\\ls1", "\\ilvl1", "\\levelnfc23", "\\levelnfc2", "\\trowd", "\\cellx",
                             "\\cell", "\\row", "\\clcbpat", "\\intbl"})
        EXPECT_TRUE(rtf.contains(word)) << word;
    // The expected outline comes from the HTML-built document itself. The lines checked next
    // confirm it holds what the HTML asked for, such as the two-column span and the right-aligned
    // cell.
    const QStringList expected = outline(doc);
    for (const char *line : {"[1.] one", "[2.] two", "[i.] roman", "<table 2x2>", "|1,0 span 1x2", "  y (right)"})
        EXPECT_TRUE(expected.contains(QString::fromUtf8(line))) << line << "\n" << expected.join("\n").toStdString();
    // Only the one cell with bgcolor carries shading.
    EXPECT_TRUE(expected.filter(QStringLiteral("shaded #ffff00")).size() == 1);
    QTextDocument back;
    reopen(doc, back);
    // Reading our RTF back gives the same outline as the HTML-built document.
    EXPECT_EQ(outline(back), expected) << rtf.constData();
}

// RTF lengths in twips become the document's units, and tab stops keep their kinds.
TEST(RtfFormatting, HighlightShadingSpacingIndentsAndTabsReadBack)
{
    const char *rtf = "{\\rtf1\\ansi{\\colortbl;\\red255\\green255\\blue0;\\red0\\green255\\blue0;}"
                      "\\pard\\sb240\\sa120\\li720\\ri360\\fi-360\\tx360\\tqr\\tx2880 a {\\highlight1 marked} {\\chcbpat2 shaded} word\\par"
                      "\\pard\\cbpat2 paragraph shading\\par}";
    QTextDocument doc;
    open(rtf, doc);
    const auto check = [](const QTextDocument &d) {
        const QTextBlock first = d.begin();
        const QTextBlockFormat f = first.blockFormat();
        // Each length is the twip count divided by 15: \sb240 gives 16, \sa120 gives 8, \li720
        // gives 48, \ri360 gives 24 and \fi-360 gives -24.
        EXPECT_EQ(f.topMargin(), 16);
        EXPECT_EQ(f.bottomMargin(), 8);
        EXPECT_EQ(f.leftMargin(), 48);
        EXPECT_EQ(f.rightMargin(), 24);
        EXPECT_EQ(f.textIndent(), -24);
        const QList<QTextOption::Tab> tabs = {QTextOption::Tab(24, QTextOption::LeftTab),
                                              QTextOption::Tab(192, QTextOption::RightTab)};
        EXPECT_EQ(f.tabPositions(), tabs);
        // \highlight1 and \chcbpat2 both become character backgrounds, taking colors 1 and 2 of
        // the color table.
        EXPECT_EQ(lineOf(first), QStringLiteral("a marked shaded word (marked marked #ffff00) (marked shaded #00ff00)"));
        // \cbpat2 shades the whole second paragraph rather than a run of characters.
        EXPECT_EQ(first.next().blockFormat().background().color(), QColor(0, 255, 0));
    };
    check(doc);
    // Highlight goes out in the forms both Word and other word processors read.
    const QByteArray written = vb::WriteRtf(doc);
    // The highlight is written with both \highlight and \chcbpat on the same color index, just
    // before the run's text.
    EXPECT_TRUE(written.contains("\\highlight1\\chcbpat1 marked")) << written.constData();
    QTextDocument back;
    reopen(doc, back);
    check(back);
    // Writing is stable: the document read back writes byte for byte the same RTF.
    EXPECT_EQ(vb::WriteRtf(back), vb::WriteRtf(doc));
}

TEST(RtfFootnotes, FootnoteTextIsKeptAtTheEnd)
{
    // Both cases hold the same two notes. One puts each note inside the reference's group; the
    // other puts it after the reference, with \~ before its text.
    const struct {
        const char *name;
        const char *rtf;
    } cases[] = {
        {"word processor", "{\\rtf1\\ansi\\pard\\qc Text{\\super\\chftn{\\*\\footnote\\chftn\\pard\\plain\\ql{ }The note "
                           "{\\b text}.}} goes on.\\par Next{\\super\\chftn{\\*\\footnote\\chftn\\pard{ }Second.}}\\par}"},
        {"pandoc", "{\\rtf1\\ansi{\\pard \\qc \\f0 Text{\\super\\chftn}{\\*\\footnote\\chftn\\~\\plain\\pard {\\pard \\ql "
                   "\\f0 The note {\\b text}.\\par}\n} goes on.\\par}{\\pard Next{\\super\\chftn}{\\*\\footnote\\chftn\\~"
                   "Second.}\\par}}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const vb::RtfParseResult parsed = parse(c.rtf);
        // Two notes give one entry, since each kind is named only once.
        EXPECT_EQ(parsed.unkept, QStringList{"footnotes (kept as text at the end of the document)"});
        QTextDocument doc;
        vb::ApplyRtf(parsed.content, doc);
        // simplified trims and collapses whitespace, including the tab or non-breaking space after
        // a note number, so both forms compare as "1 The note text.".
        QStringList lines = doc.toPlainText().split(u'\n');
        for (QString &l : lines)
            l = l.simplified();
        // References become their numbers in the text, as in "Text1", and the notes follow in
        // order after an empty line.
        EXPECT_EQ(lines, (QStringList{"Text1 goes on.", "Next2", "", "1 The note text.", "2 Second."}));
        // The paragraph the note sits in keeps its own alignment.
        EXPECT_TRUE(doc.begin().blockFormat().alignment() & Qt::AlignHCenter);
        QTextDocument back;
        reopen(doc, back);
        // Only the plain text is compared after the round trip.
        EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    }
}

TEST(RtfCodePages, CodePagesDecideHowBytesRead)
{
    const struct {
        const char *header;
        const char *bytes;
        const char *text;
    } cases[] = {
        {"\\ansicpg1251", "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2", "Привет"},
        {"\\ansicpg1250", "\\'8a\\'e8\\'f8", "Ščř"},
        {"\\ansicpg1252", "caf\\'e9 \\'80", "café €"},
        {"\\ansicpg1253", "\\'e1\\'e2\\'e3", "αβγ"},
        {"\\ansicpg1254", "\\'f0\\'fe\\'dd", "ğşİ"},
        {"\\ansicpg1257", "\\'e0\\'f0\\'fb", "ąšū"},
        {"\\ansicpg932", "\\'82\\'a0\\'93\\'fa\\'96\\'7b", "あ日本"},
        {"\\ansicpg932", "\\'83T", "サ"}, // a trail byte written as a plain letter
        {"\\ansicpg936", "\\'d6\\'d0\\'ce\\'c4", "中文"},
        {"\\ansicpg949", "\\'c7\\'d1\\'b1\\'db", "한글"},
        {"\\ansicpg950", "\\'a4\\'a4\\'a4\\'e5", "中文"},
        {"\\ansicpg1252{\\fonttbl{\\f0\\fcharset204 Arial Cyr;}}", "\\f0\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2", "Привет"},
        {"\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset161 Arial Greek;}}",
         "\\f0\\'e4\\f1\\'e4{\\f0\\'e4}", "дδд"},
        {"{\\fonttbl{\\f0\\fcharset128 \\'82\\'6c\\'82\\'72 Mincho;}}", "\\f0\\uc2\\u26085\\'93\\'fa\\'82\\'a0",
         "日あ"},
        {"\\ansicpg99999", "\\'e9", "é"}, // a page nobody knows reads as the Western one
    };
    for (const auto &c : cases) {
        const QByteArray header(c.header);
        // A header that ends with a font table's '}' needs no separator. Otherwise a space ends
        // the control word and is taken as its delimiter, not as text.
        const QByteArray rtf = "{\\rtf1\\ansi" + header + (header.endsWith('}') ? "" : " ") + c.bytes + "}";
        QTextDocument doc;
        open(rtf, doc);
        EXPECT_EQ(doc.toPlainText(), QString::fromUtf8(c.text)) << rtf.constData();
    }
}

TEST(RtfUnkept, WhatCannotBeKeptIsNamedOnce)
{
    const char *rtf =
        "{\\rtf1\\ansi{\\header\\pard Page head\\par}{\\footer\\pard\\par}"
        "Text {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}} and "
        "{\\field{\\*\\fldinst {\\rtlch HYPERLINK} \"y\"}{\\fldrslt other}} {\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}"
        "{\\object\\objemb{\\*\\objclass Excel.Sheet.8}{\\*\\objdata 0102ff}{\\result shown}}"
        "{\\*\\shppict{\\pict\\emfblip 0102}}{\\pict\\wmetafile8 0304}"
        "{\\*\\atnid X}{\\*\\annotation comment text}\\par}";
    const vb::RtfParseResult parsed = parse(rtf);
    // Repeated kinds are named once, in the order first met. Both hyperlinks give one entry,
    // though the second splits its instruction across a group. The two pictures that cannot be
    // shown give one entry, and the comment marker with its text gives one.
    EXPECT_EQ(parsed.unkept, (QStringList{"a page header", "a field (HYPERLINK)", "a field (PAGE)",
                                          "an embedded object (Excel.Sheet.8)",
                                          "a picture in a format Scrivel cannot show", "a comment"}));
    QTextDocument doc;
    vb::ApplyRtf(parsed.content, doc);
    // Fields keep their shown result and the object its \result text, so "3shown" runs together;
    // the header's text and the comment's text are dropped.
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Text link and other 3shown\n"));
    // What we write ourselves holds nothing of the kind.
    EXPECT_TRUE(parse(vb::WriteRtf(doc)).unkept.isEmpty());
}

TEST(RtfPictures, BitmapsAndPicturesOfShapesOpen)
{
    // A 2 x 2 device-independent bitmap of 24 bits, bottom row first.
    QByteArray dib = QByteArray::fromHex("28000000" "02000000" "02000000" "0100" "1800" "00000000" "10000000"
                                         "00000000" "00000000" "00000000" "00000000");
    dib += QByteArray::fromHex("0000ff" "00ff00" "0000") + QByteArray::fromHex("ff0000" "ffffff" "0000");
    // The bitmap goes in as hex after \dibitmap0. The second picture is the PNG in \shppict, whose
    // \nonshppict alternative is a metafile.
    const QByteArray rtf = "{\\rtf1\\ansi a{\\pict\\dibitmap0\\picw2\\pich2\\picwgoal300\\pichgoal300 " + dib.toHex() +
                           "}b{\\*\\shppict{\\pict\\pngblip " + pngHex() + "}}{\\nonshppict{\\pict\\wmetafile8 00}}c}";
    const vb::RtfParseResult parsed = parse(rtf);
    // The metafile inside \nonshppict is an alternative to the picture before it, so it adds
    // neither a picture nor an unkept entry.
    EXPECT_TRUE(parsed.unkept.isEmpty()) << parsed.unkept.join(", ").toStdString();
    QTextDocument doc;
    vb::ApplyRtf(parsed.content, doc);
    // Two U+FFFC characters, one for each picture, sit between the letters.
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a\uFFFCb\uFFFCc"));
    std::vector<QImage> images;
    // Collects, in document order, the image resource named by each image fragment of the first
    // block.
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            images.push_back(doc.resource(QTextDocument::ImageResource,
                                          QUrl(it.fragment().charFormat().toImageFormat().name()))
                                 .value<QImage>());
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].size(), QSize(2, 2));
    // These pixels check that the bitmap's rows are placed in the order the comment above
    // describes.
    EXPECT_EQ(images[0].pixelColor(0, 1), QColor(Qt::red));
    EXPECT_EQ(images[0].pixelColor(1, 0), QColor(Qt::white));
    // The second picture keeps the PNG's 4 by 3 size.
    EXPECT_EQ(images[1].size(), QSize(4, 3));
}

// The same rich document as a word processor and as pandoc write it:
// headings, a numbered list with nested bullets, a table with a
// right-aligned column, a footnote, a highlighted word and a picture.
TEST(RtfDocuments, WordProcessorAndPandocDocumentsKeepTheirStructure)
{
    // Both forms embed the same PNG, so the picture reads the same from either.
    const QByteArray picture = pngHex();
    // Besides the content, this form carries a style sheet, document info, a footnote separator,
    // bookmarks, \loch runs and \listtext markers, and none of their text may reach the outline.
    const QByteArray wordProcessor =
        "{\\rtf1\\ansi\\deff4\\adeflang1025{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
        "{\\f4\\fswiss\\fprq2\\fcharset0 Liberation Sans;}{\\f11\\fnil\\fprq2\\fcharset2 OpenSymbol;}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue0;}"
        "{\\stylesheet{\\s0\\snext0 Normal;}{\\s1\\sbasedon0 Heading 1;}}"
        "{\\*\\listtable{\\list\\listtemplateid1"
        "{\\listlevel\\levelnfc0\\leveljc0\\levelstartat1\\levelfollow0{\\leveltext \\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-480\\li720}"
        "{\\listlevel\\levelnfc0\\leveljc0\\levelstartat1\\levelfollow0{\\leveltext \\'02\\'01.;}{\\levelnumbers\\'01;}\\fi-480\\li1440}\\listid1}"
        "{\\list\\listtemplateid2"
        "{\\listlevel\\levelnfc23\\leveljc0\\levelstartat0\\levelfollow0{\\leveltext \\'01\\u8226 ?;}{\\levelnumbers;}\\f11\\fi-480\\li720}"
        "{\\listlevel\\levelnfc23\\leveljc0\\levelstartat0\\levelfollow0{\\leveltext \\'01\\u9702 ?;}{\\levelnumbers;}\\f11\\fi-480\\li1440}\\listid2}}"
        "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}{\\listoverride\\listid2\\listoverridecount0\\ls2}}"
        "{\\info{\\creatim\\yr2026}}{\\*\\ftnsep\\chftnsep}\\pgndec"
        "\\pard\\plain \\s1\\ql\\sb480\\sa0\\keepn\\f4\\fs32\\b{\\*\\bkmkstart heading}Heading One{\\*\\bkmkend heading}\n"
        "\\par \\pard\\plain \\s0\\ql\\sb180\\sa180{\\loch Some text with a }{\\chcbpat2\\loch highlighted}{\\loch  word}"
        "{{\\super \\loch \\chftn{\\*\\footnote \\chftn\\pard\\plain \\s105\\ql\\sb0\\sa200{ }{\\loch The footnote text.}}}}"
        "{\\loch  and }{\\b\\loch bold}.\n"
        "\\par \\pard\\plain \\ql\\sb36\\sa36{\\listtext\\pard\\plain  1.\\tab}\\ilvl0\\ls1 \\li720\\ri0\\lin720\\rin0\\fi-480{\\loch First item}\n"
        "\\par \\pard\\plain \\ql\\sb36\\sa36{\\listtext\\pard\\plain  \\u9702\\'3f\\tab}\\ilvl1\\ls2 \\li1440\\fi-480{\\loch nested bullet a}\n"
        "\\par \\pard\\plain \\ql\\sb36\\sa36{\\listtext\\pard\\plain  \\u9702\\'3f\\tab}\\ilvl1\\ls2 \\li1440\\fi-480{\\loch nested bullet b}\n"
        "\\par \\pard\\plain \\ql\\sb36\\sa36{\\listtext\\pard\\plain  2.\\tab}\\ilvl0\\ls1 \\li720\\fi-480{\\loch Second item}\n"
        "\\par \\trowd\\trql\\trleft-108\\ltrrow\\trpaddft3\\trpaddt0\\clpadft3\\clpadt108\\clbrdrb\\brdrs\\brdrw15\\brdrcf1\\clvertalb\\cellx3852"
        "\\clpadft3\\clpadt108\\clbrdrb\\brdrs\\brdrw15\\brdrcf1\\clvertalb\\cellx7811"
        "\\pard\\plain \\s97\\ql\\sb36\\sa36\\intbl\\ql{\\loch Name}\\cell\\pard\\plain \\intbl\\qr{\\loch Value}\\cell\\row"
        "\\pard\\trowd\\trql\\trleft-108\\cellx3852\\cellx7811\\pard\\plain \\intbl\\ql{\\loch a}\\cell"
        "\\pard\\plain \\intbl\\qr{\\loch 1.50}\\cell\\row"
        "\\pard\\pard\\plain \\s111\\ql\\sb0\\sa200{{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn wzName}{\\sv }}}"
        "\\picscalex133\\picscaley133\\picw4\\pich3\\picwgoal60\\pichgoal45\\pngblip\n" +
        picture + "}}{\\nonshppict{\\pict\\picw4\\pich3\\wmetafile8\n0100090000}}}\n\\par }";
    // This form writes list markers as literal text followed by tabs, each table cell as its own
    // group, and the footnote after its reference.
    const QByteArray pandoc =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 \\fswiss Helvetica;}{\\f1 \\fmodern Courier;}}\n"
        "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n\\widowctrl\\hyphauto\n\n"
        "{\\pard \\ql \\f0 \\sa180 \\li0 \\fi0 \\outlinelevel0 \\b \\fs36 Heading One\\par}\n"
        "{\\pard \\ql \\f0 \\sa180 \\li0 \\fi0 Some text with a highlighted word{\\super\\chftn}{\\*\\footnote\\chftn\\~\\plain\\pard "
        "{\\pard \\ql \\f0 \\sa180 \\li0 \\fi0 The footnote text.\\par}\n} and {\\b bold}.\\par}\n"
        "{\\pard \\ql \\f0 \\sa0 \\li360 \\fi-360 1.\\tx360\\tab First item\\par}\n"
        "{\\pard \\ql \\f0 \\sa0 \\li720 \\fi-360 \\endash \\tx360\\tab nested bullet a\\par}\n"
        "{\\pard \\ql \\f0 \\sa0 \\li720 \\fi-360 \\endash \\tx360\\tab nested bullet b\\sa180\\par}\n"
        "{\\pard \\ql \\f0 \\sa0 \\li360 \\fi-360 2.\\tx360\\tab Second item\\sa180\\par}\n"
        "{\n\\trowd \\trgaph120\n\\clbrdrb\\brdrs\\cellx4320\\clbrdrb\\brdrs\\cellx8640\n\\trkeep\\intbl\n{\n"
        "{{\\pard\\intbl \\ql \\f0 \\sa0 \\li0 \\fi0 Name\\par}\n\\cell}\n{{\\pard\\intbl \\qr \\f0 \\sa0 \\li0 \\fi0 Value\\par}\n\\cell}\n"
        "}\n\\intbl\\row}\n{\n\\trowd \\trgaph120\n\\cellx4320\\cellx8640\n\\trkeep\\intbl\n{\n"
        "{{\\pard\\intbl \\ql \\f0 \\sa0 \\li0 \\fi0 a\\par}\n\\cell}\n{{\\pard\\intbl \\qr \\f0 \\sa0 \\li0 \\fi0 1.50\\par}\n\\cell}\n"
        "}\n\\intbl\\row}\n"
        "{\\pard \\ql \\f0 \\sa180 \\li0 \\fi0 {\\pict\\pngblip\\picw4\\pich3\\picwgoal80\\pichgoal60 " +
        picture + "}\\par}\n}";
    // Both forms must produce this table, with its right-aligned second column.
    const QStringList table = {"<table 2x2>", "|0,0", "  Name", "|0,1", "  Value (right)",
                               "|1,0",        "  a",   "|1,1",  "  1.50 (right)"};
    // The heading shows no marks, since lineOf reports neither bold nor size. The highlight comes
    // from \chcbpat2, color 2 of the table. The nested items use the second level of list 2, whose
    // marker reads as a circle, and the numbered items go on from 1. to 2. across them.
    QStringList fromWordProcessor = {"Heading One",
                                     "Some text with a highlighted word1 and bold. (marked highlighted #ffff00)",
                                     "[1.] First item",
                                     ">[circle] nested bullet a",
                                     ">[circle] nested bullet b",
                                     "[2.] Second item"};
    // After the table come the picture's block, an empty line, and then the footnote moved to the
    // end.
    fromWordProcessor << table << "\uFFFC" << "" << "1 The footnote text.";
    // pandoc writes its list markers as text and has no highlight.
    QStringList fromPandoc = {"Heading One",
                              "Some text with a highlighted word1 and bold.",
                              "1.\tFirst item",
                              "\u2013\tnested bullet a",
                              "\u2013\tnested bullet b",
                              "2.\tSecond item"};
    // The \endash markers read as U+2013, and \~ after the footnote number reads as a non-breaking
    // space.
    fromPandoc << table << "\uFFFC" << "" << "1\u00A0The footnote text.";
    const struct {
        const char *name;
        const QByteArray &rtf;
        const QStringList &outline;
    } cases[] = {{"word processor", wordProcessor, fromWordProcessor}, {"pandoc", pandoc, fromPandoc}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectOutline(c.rtf, c.outline);
        const vb::RtfParseResult parsed = parse(c.rtf);
        // Only the footnotes are named; the bookmarks, style sheet and other extras in these files
        // give no entry.
        EXPECT_EQ(parsed.unkept, QStringList{"footnotes (kept as text at the end of the document)"});
    }
}

TEST(RtfLists, AMarkerAfterASuperscriptParagraphIsFullSize)
{
    // The marker is drawn in its paragraph's own character format, never in
    // what the paragraph before ended with.
    const char *rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 x{\\super 2}\\par"
                      "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-360\\li720 item\\par}";
    // Round 0 checks the document as read, and round 1 checks it again after writing and reading
    // back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "read" : "written and read back");
        QTextDocument doc;
        open(rtf, doc);
        QTextDocument back;
        if (round == 1)
            reopen(doc, back);
        const QTextDocument &d = round == 0 ? doc : back;
        // The first block holds the superscript "2"; the second block is the list item.
        const QTextBlock item = d.firstBlock().next();
        ASSERT_NE(item.textList(), nullptr);
        // The item's own character format, in which the marker is drawn, must not carry over the
        // superscript from the paragraph before.
        EXPECT_EQ(item.charFormat().verticalAlignment(), QTextCharFormat::AlignNormal);
        // The offset property stays 0, so nothing raised carries over either.
        EXPECT_EQ(item.charFormat().property(vb::kCharOffsetTwipsProperty).toInt(), 0);
        // \fs20 counts half points, so the size is 10.
        EXPECT_DOUBLE_EQ(item.charFormat().fontPointSize(), 10);
    }
}
