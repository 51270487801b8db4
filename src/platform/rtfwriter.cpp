// The RTF writer: one pass over the document's frames, tables and blocks,
// writing each character property only when it changes. Lists go out as an
// RTF list table (one list for each list of the document), tables as rows
// with their cell edges, nested tables in the form word processors write.

#include "rtf.h"

#include "codepage1252.h"
#include "qtcolor.h"
#include "vb.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <climits>
#include <cmath>

namespace vb {

namespace {

// RTF measures in twips, 1440 to the inch; at 96 pixels to the inch that is 15 twips per pixel.
constexpr double kTwipsPerPixel = 15.0;
// Used both for percentage column widths and as the width that columns without a width share
// between them.
constexpr int kTextWidthTwips = 9360; // 6.5 inches: a page's text between its margins
// The hanging indent of a list marker. Level L is indented 360 × (L + 2) twips, so level 0 sits at
// 720 with its marker hanging at 360.
constexpr int kListIndentTwips = 360;
// Upper bound for any one column, so that a huge fixed or percentage width cannot push the later
// edges out of range.
constexpr double kMaxColumnTwips = 31680; // 22 inches

QString familyOf(const QTextCharFormat &f, const QString &fallback)
{
    // An empty first name is treated like no family at all and gets the fallback.
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.constFirst().isEmpty())
        return families.constFirst();
    return fallback;
}

// RTF's \fs counts half points, so 10.5 pt becomes 21. The result is at least 1, so a size of zero
// or below never writes \fs0.
int halfPointsOf(const QTextCharFormat &f, double fallbackPoints)
{
    const double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : fallbackPoints;
    return std::max(1, static_cast<int>(std::lround(points * 2)));
}

std::optional<std::uint32_t> brushColor(const QTextFormat &f, int property)
{
    // A missing property and an explicit NoBrush both give nullopt, and callers then write no
    // colour.
    if (!f.hasProperty(property))
        return std::nullopt;
    const QBrush brush = f.brushProperty(property);
    if (brush.style() == Qt::NoBrush)
        return std::nullopt;
    return FromQColor(brush.color());
}

int twipsOf(double pixels)
{
    // Clamps before rounding so that a huge or infinite pixel value cannot overflow int. For
    // example, 8 px gives 120 twips.
    return static_cast<int>(std::lround(std::clamp(pixels * kTwipsPerPixel, -1e6, 1e6)));
}

int offsetOf(const QTextCharFormat &f)
{
    // Reads the document's own offset property in twips; a format without it gives 0.
    return f.property(kCharOffsetTwipsProperty).toInt();
}

// RTF's number format of a list style, and whether it is a bullet.
int numberFormatOf(QTextListFormat::Style s)
{
    // The five numbering styles map to RTF's codes 0 to 4. Every other style, including disc,
    // circle, square and undefined, gets 23, which the list table treats as a bullet.
    switch (s) {
    case QTextListFormat::ListDecimal: return 0;
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    default: return 23;
    }
}

char16_t bulletOf(QTextListFormat::Style s)
{
    // Circle gives the white bullet, square the small black square, and every other style the
    // ordinary bullet.
    switch (s) {
    case QTextListFormat::ListCircle: return 0x25E6;
    case QTextListFormat::ListSquare: return 0x25AA;
    default: return 0x2022;
    }
}

QString romanOf(int n)
{
    // Greedy subtraction from the largest part down. For example, 14 takes "x" and then "iv",
    // giving "xiv".
    static const struct {
        int value;
        const char *text;
    } parts[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"},
                 {50, "l"},   {40, "xl"},  {10, "x"},  {9, "ix"},   {5, "v"},   {4, "iv"}, {1, "i"}};
    QString out;
    for (const auto &p : parts)
        while (n >= p.value && out.size() < 32) {
            out += QLatin1String(p.text);
            n -= p.value;
        }
    return out;
}

QString alphaOf(int n)
{
    QString out;
    // Bijective base 26, so 1 is "a", 26 is "z" and 27 is "aa". For 27, the decrement gives 26, so
    // "a" is prepended and n becomes 1; the next decrement gives 0, another "a" is prepended, and
    // n becomes 0. At most 8 letters are produced.
    while (n > 0 && out.size() < 8) {
        --n;
        out.prepend(QChar(u'a' + n % 26));
        n /= 26;
    }
    return out;
}

// The text after a list's numbers: "." unless the list says otherwise, as
// the toolkit shows it.
QString suffixOf(const QTextListFormat &f)
{
    return f.hasProperty(QTextFormat::ListNumberSuffix) ? f.numberSuffix() : QStringLiteral(".");
}

// The marker of item n as a word processor without lists shows it.
QString markerOf(const QTextListFormat &f, int n)
{
    // A decimal list with no prefix gives "3." for item 3. Bullet styles return the bare bullet,
    // with neither prefix nor suffix.
    QString number;
    switch (f.style()) {
    case QTextListFormat::ListDecimal: number = QString::number(n); break;
    case QTextListFormat::ListLowerRoman: number = romanOf(n); break;
    case QTextListFormat::ListUpperRoman: number = romanOf(n).toUpper(); break;
    case QTextListFormat::ListLowerAlpha: number = alphaOf(n); break;
    case QTextListFormat::ListUpperAlpha: number = alphaOf(n).toUpper(); break;
    default: return QString(QChar(bulletOf(f.style())));
    }
    return f.numberPrefix() + number + suffixOf(f);
}

// The column edges of a table in twips, from its width constraints.
std::vector<int> columnEdgesOf(const QTextTable &table)
{
    // Fixed widths are in pixels and percentages are of kTextWidthTwips. Columns with any other
    // constraint, or with none, share what is left equally, at least 360 twips each. For example,
    // with 100 px, 50% and one variable column: 1500 and 4680 twips are used, the share is 9360 −
    // 6180 = 3180, and the edges are 0, 1500, 6180, 9360. The result holds columns + 1 cumulative
    // edges.
    const int columns = table.columns();
    const QList<QTextLength> constraints = table.format().columnWidthConstraints();
    std::vector<double> widths(columns, 0);
    double fixed = 0;
    int unknown = 0;
    for (int c = 0; c < columns; ++c) {
        const QTextLength l = c < constraints.size() ? constraints[c] : QTextLength();
        if (l.type() == QTextLength::FixedLength)
            widths[c] = l.rawValue() * kTwipsPerPixel;
        else if (l.type() == QTextLength::PercentageLength)
            widths[c] = l.rawValue() * kTextWidthTwips / 100;
        // A negative width clamps to 0 and is then counted as unknown, like a missing constraint.
        widths[c] = std::clamp(widths[c], 0.0, kMaxColumnTwips);
        if (widths[c] > 0)
            fixed += widths[c];
        else
            ++unknown;
    }
    // Dividing by max(1, unknown) avoids division by zero when every column has a width. In that
    // case the share is never used.
    const double share = std::max(360.0, (kTextWidthTwips - fixed) / std::max(1, unknown));
    std::vector<int> edges{0};
    double at = 0;
    for (double w : widths) {
        at += w > 0 ? w : share;
        // Each edge is capped at 1e6 before the cast, so even many capped columns cannot overflow
        // int.
        edges.push_back(static_cast<int>(std::lround(std::min(at, 1e6))));
    }
    return edges;
}

// What the writer needs of a character format, worked out once per format.
struct FormatInfo {
    int font = 0, size = 24, color = 0, background = 0, offset = 0;
    bool bold = false, italic = false, underline = false, strike = false, image = false;
};

class Writer {
public:
    // A font set in pixels reports no point size, so the default size falls back to 12 points.
    explicit Writer(const QTextDocument &doc)
        : doc_(doc)
        , defaultFamily_(doc.defaultFont().family())
        , defaultPoints_(doc.defaultFont().pointSizeF() > 0 ? doc.defaultFont().pointSizeF() : 12)
    {
    }

    QByteArray write()
    {
        // Must come first: the font, colour and list tables go out in the header, before the body
        // that refers to them.
        collectTables();
        out_.reserve(doc_.characterCount() * 2 + 256);
        out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i) {
            out_ += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            // inTable is true because ';' ends a font table entry, so a ';' in a family name must
            // be escaped.
            text(fonts_[i], true);
            out_ += ";}";
        }
        // The empty first entry is colour 0, "auto". That is why colorIndex numbers colours from
        // 1.
        out_ += "}\n{\\colortbl ;";
        for (std::uint32_t c : colors_)
            out_ += "\\red" + QByteArray::number(RedOf(c)) + "\\green" + QByteArray::number(GreenOf(c)) + "\\blue" +
                    QByteArray::number(BlueOf(c)) + ';';
        out_ += "}\n";
        listTable();
        // Depth 0 means outside any table; paragraphs there get no \intbl.
        frame(doc_.rootFrame(), 0);
        out_ += "}\n";
        return out_;
    }

private:
    // ---- tables of fonts, colours and lists -----------------------------------------

    void collectTables()
    {
        // Registered first, so the default family gets index 0, matching \deff0 and the writer's
        // starting font_ of 0.
        fontIndex(defaultFamily_);
        for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next()) {
            if (const auto c = brushColor(block.blockFormat(), QTextFormat::BackgroundBrush))
                colorIndex(*c);
            // Lists are numbered from 1 in the order their first block appears. These numbers
            // become both \listid and \ls.
            if (QTextList *list = block.textList(); list && !listIndex_.contains(list)) {
                listIndex_.insert(list, int(lists_.size()) + 1);
                lists_ << list;
            }
            // Filling the format cache here also fills the font and colour tables with every
            // fragment's font and colours.
            for (auto it = block.begin(); !it.atEnd(); ++it)
                infoOf(it.fragment());
        }
        // Cell backgrounds live on cell formats rather than on blocks, so the block walk above
        // does not see them.
        collectCellColors(doc_.rootFrame());
    }

    void collectCellColors(QTextFrame *frame)
    {
        // Recurses into every child frame, so tables nested inside cells are reached too.
        for (QTextFrame *child : frame->childFrames()) {
            if (auto *table = qobject_cast<QTextTable *>(child))
                for (int r = 0; r < table->rows(); ++r)
                    for (int c = 0; c < table->columns(); ++c)
                        if (const auto color = brushColor(table->cellAt(r, c).format(), QTextFormat::BackgroundBrush))
                            colorIndex(*color);
            collectCellColors(child);
        }
    }

    const FormatInfo &infoOf(const QTextFragment &fragment)
    {
        // The cache key is the document's format index, so fragments sharing a format are worked
        // out once.
        const int index = fragment.charFormatIndex();
        auto it = formats_.constFind(index);
        if (it != formats_.constEnd())
            return *it;
        const QTextCharFormat f = fragment.charFormat();
        FormatInfo info;
        info.font = fontIndex(familyOf(f, defaultFamily_));
        info.size = halfPointsOf(f, defaultPoints_);
        // Only weights of QFont::Bold and above count as bold; a semi-bold weight is written as
        // not bold.
        info.bold = f.fontWeight() >= QFont::Bold;
        info.italic = f.fontItalic();
        info.underline = f.fontUnderline();
        info.strike = f.fontStrikeOut();
        const auto c = brushColor(f, QTextFormat::ForegroundBrush);
        info.color = c ? colorIndex(*c) : 0;
        const auto b = brushColor(f, QTextFormat::BackgroundBrush);
        info.background = b ? colorIndex(*b) : 0;
        info.offset = static_cast<int>(std::lround(offsetOf(f) / 10.0));
        info.image = f.isImageFormat();
        return formats_[index] = info;
    }

    int fontIndex(const QString &family)
    {
        auto it = fontIndex_.constFind(family);
        if (it != fontIndex_.constEnd())
            return *it;
        fonts_ << family;
        // Fonts are numbered from 0 in order of first use.
        return fontIndex_[family] = int(fonts_.size()) - 1;
    }

    int colorIndex(std::uint32_t c)
    {
        auto it = colorIndex_.constFind(c);
        if (it != colorIndex_.constEnd())
            return *it;
        colors_ << c;
        // Numbered from 1 because entry 0 of the colour table is the empty "auto" entry. The first
        // colour seen gets 1.
        return colorIndex_[c] = int(colors_.size());
    }

    // One list definition and one override for each list of the document,
    // with the same marker on all nine levels: a list of the document is one
    // level deep, at its own indent.
    void listTable()
    {
        // A document without lists gets neither a list table nor an override table.
        if (lists_.isEmpty())
            return;
        out_ += "{\\*\\listtable\n";
        for (int i = 0; i < lists_.size(); ++i) {
            const QTextListFormat f = lists_[i]->format();
            const int nfc = numberFormatOf(f.style());
            // Numbering starts at the list's own start property, or at 1. Bullet levels always
            // write 1.
            const int start = f.hasProperty(kListStartProperty) ? f.intProperty(kListStartProperty) : 1;
            out_ += "{\\list\\listtemplateid" + QByteArray::number(i + 1) + "\\listsimple0";
            for (int level = 0; level < RtfList::kLevels; ++level) {
                out_ += "{\\listlevel\\levelnfc" + QByteArray::number(nfc) + "\\levelnfcn" + QByteArray::number(nfc) +
                        "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat" + QByteArray::number(nfc == 23 ? 1 : start) +
                        "{\\leveltext";
                if (nfc == 23) {
                    out_ += "\\'01";
                    pendingSpace_ = false;
                    control("u", static_cast<std::int16_t>(bulletOf(f.style())));
                    out_ += " ?;}{\\levelnumbers;}";
                } else {
                    const QString prefix = f.numberPrefix(), suffix = suffixOf(f);
                    // The length byte counts prefix, one number placeholder and suffix, capped at
                    // 255 and written as two hex digits. The default "." suffix with no prefix
                    // gives \'02.
                    out_ += "\\'" + QByteArray::number(std::min<int>(prefix.size() + 1 + suffix.size(), 255), 16)
                                        .rightJustified(2, '0');
                    // The hex escape needs no delimiter, and a space here would become part of the
                    // level text.
                    pendingSpace_ = false;
                    text(prefix, true);
                    // The placeholder \'0N stands for the number of level N.
                    out_ += "\\'0" + QByteArray::number(level);
                    pendingSpace_ = false;
                    text(suffix, true);
                    // The offset of the number placeholder, which comes right after the prefix. A
                    // prefix of "(" gives \'02.
                    out_ += ";}{\\levelnumbers\\'" +
                            QByteArray::number(prefix.size() + 1, 16).rightJustified(2, '0') + ";}";
                }
                // These indents match the ones listParagraph writes for the same level.
                out_ += "\\fi-" + QByteArray::number(kListIndentTwips) + "\\li" +
                        QByteArray::number(kListIndentTwips * (level + 2)) + "}";
            }
            out_ += "\\listid" + QByteArray::number(i + 1) + "}\n";
        }
        // Each list gets one override with no level overrides: \lsN refers to \listid N.
        out_ += "}\n{\\*\\listoverridetable";
        for (int i = 0; i < lists_.size(); ++i)
            out_ += "{\\listoverride\\listid" + QByteArray::number(i + 1) + "\\listoverridecount0\\ls" +
                    QByteArray::number(i + 1) + "}";
        out_ += "}\n";
    }

    // ---- frames, tables and paragraphs -------------------------------------------------

    // The blocks and tables of a frame or a table cell, in order.
    struct Item {
        // An item holds either a valid block with a null table, or a table with a default block.
        QTextBlock block;
        QTextTable *table = nullptr;
    };

    // Plain frames are flattened into their parent's sequence. Tables stay single items, whose
    // inner content table() collects cell by cell.
    static void collect(QTextFrame::iterator it, std::vector<Item> &items)
    {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame *child = it.currentFrame()) {
                if (auto *table = qobject_cast<QTextTable *>(child))
                    items.push_back({QTextBlock(), table});
                else
                    collect(child->begin(), items); // a plain frame: its blocks as they stand
            } else {
                items.push_back({it.currentBlock(), nullptr});
            }
        }
    }

    void frame(QTextFrame *f, int depth)
    {
        std::vector<Item> items;
        collect(f->begin(), items);
        items_(items, depth, nullptr);
    }

    // Writes items at a table depth; each paragraph ends with \par but the
    // last, which ends with the cell's mark (nothing at the document's end).
    void items_(const std::vector<Item> &items, int depth, const char *lastEnd)
    {
        for (size_t i = 0; i < items.size(); ++i) {
            const bool last = i + 1 == items.size();
            if (items[i].table) {
                // A table carries its own row ends, so no \par follows it.
                table(*items[i].table, depth + 1);
                continue;
            }
            paragraph(items[i].block, depth);
            if (!last)
                out_ += "\\par\n";
            else if (lastEnd)
                out_ += lastEnd;
        }
        // The cell mark must close a paragraph. When the cell is empty or ends with a nested
        // table, an empty paragraph at this depth carries the mark. For example, a cell holding
        // only a nested table gets "\pard\intbl\itap1\cell" after the nested rows.
        if (lastEnd && (items.empty() || items.back().table)) {
            out_ += "\\pard\\intbl\\itap" + QByteArray::number(depth);
            out_ += lastEnd;
        }
    }

    void table(const QTextTable &table, int depth)
    {
        // Each row gets its own definition. At depth 1 it comes before the cells; nested rows
        // write it after their cells, inside \nesttableprops.
        const std::vector<int> edges = columnEdgesOf(table);
        for (int r = 0; r < table.rows(); ++r) {
            QByteArray definition = "\\trowd\\trgaph108\\trleft0";
            const Qt::Alignment a = table.format().alignment();
            if (a & Qt::AlignHCenter)
                definition += "\\trqc";
            else if (a & Qt::AlignRight)
                definition += "\\trqr";
            std::vector<QTextTableCell> cells;
            // cellAt returns the same cell for every position it covers, so the loop jumps past a
            // horizontal span and writes one \cellx at the span's right edge. For a cell spanning
            // columns 0–1 of three, the right edge is edges[2] and the next c is 2.
            for (int c = 0; c < table.columns();) {
                const QTextTableCell cell = table.cellAt(r, c);
                const int span = std::max(1, cell.columnSpan());
                // The edge index is clamped so that a span reaching past the last column takes the
                // last edge.
                const int right = edges[std::min<size_t>(c + span, edges.size() - 1)];
                if (!cell.isValid()) {
                    // no cell there: written as an empty one
                } else if (cell.row() != r) {
                    definition += "\\clvmrg";
                } else if (cell.rowSpan() > 1) {
                    definition += "\\clvmgf";
                }
                if (const auto color = brushColor(cell.format(), QTextFormat::BackgroundBrush))
                    definition += "\\clcbpat" + QByteArray::number(colorIndex(*color));
                // Every cell gets single borders, 10 twips wide, on all four sides.
                definition += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs"
                              "\\brdrw10\\cellx" +
                              QByteArray::number(right);
                cells.push_back(cell);
                c = std::max(c + 1, cell.column() + span);
            }
            if (depth == 1)
                out_ += definition + '\n';
            for (size_t i = 0; i < cells.size(); ++i) {
                const QTextTableCell &cell = cells[i];
                const char *end = depth == 1 ? "\\cell\n" : "\\nestcell\n";
                // Empty positions and vertically merged continuations get an empty paragraph at
                // this depth plus the cell mark, so each defined cell has its mark.
                if (!cell.isValid() || cell.row() != r) { // covered by the cell above: an empty cell
                    out_ += "\\pard\\intbl\\itap" + QByteArray::number(depth);
                    out_ += end;
                    continue;
                }
                std::vector<Item> items;
                collect(cell.begin(), items);
                // The cell's paragraphs are written at this table depth; nested tables among them
                // go one level deeper.
                items_(items, depth, end);
            }
            if (depth == 1)
                out_ += "\\row\n";
            else
                out_ += "{\\*\\nesttableprops" + definition + "\\nestrow}{\\nonesttables\\par}\n";
        }
    }

    void paragraph(const QTextBlock &block, int depth)
    {
        const QTextBlockFormat bf = block.blockFormat();
        // \pard resets paragraph properties but not character ones, so the tracked font, size and
        // flags stay valid across paragraphs.
        out_ += "\\pard";
        if (depth > 0)
            out_ += "\\intbl\\itap" + QByteArray::number(depth);
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        // Right is tested before centre and justify; anything else, including no alignment, is
        // written as left.
        if (a & Qt::AlignRight)
            out_ += "\\qr";
        else if (a & Qt::AlignHCenter)
            out_ += "\\qc";
        else if (a & Qt::AlignJustify)
            out_ += "\\qj";
        else
            out_ += "\\ql";
        const auto twipsWord = [&](const char *word, double pixels) {
            // A value that rounds to 0 twips is not written, because 0 is RTF's default.
            if (const int t = twipsOf(pixels))
                out_ += "\\" + QByteArray(word) + QByteArray::number(t);
        };
        twipsWord("sb", bf.topMargin());
        twipsWord("sa", bf.bottomMargin());
        twipsWord("ri", bf.rightMargin());
        if (const auto color = brushColor(bf, QTextFormat::BackgroundBrush))
            out_ += "\\cbpat" + QByteArray::number(colorIndex(*color));
        for (const QTextOption::Tab &tab : bf.tabPositions()) {
            // Indexed by the tab type in QTextOption's order: left, right, centre, delimiter. Left
            // needs no word before \tx. Negative positions are written as 0.
            static const char *const kinds[] = {"", "\\tqr", "\\tqc", "\\tqdec"};
            out_ += kinds[std::clamp(int(tab.type), 0, 3)];
            out_ += "\\tx" + QByteArray::number(std::max(0, twipsOf(tab.position)));
        }
        // The last output is a control word, so the first printable character needs a delimiting
        // space.
        pendingSpace_ = true;
        // List paragraphs take their indent from the list, not from the block's own margins.
        if (QTextList *list = block.textList()) {
            listParagraph(*list);
        } else {
            twipsWord("li", bf.leftMargin());
            twipsWord("fi", bf.textIndent());
        }
        for (auto it = block.begin(); !it.atEnd(); ++it)
            fragment(it.fragment());
    }

    void listParagraph(QTextList &list)
    {
        const QTextListFormat f = list.format();
        // The list's indent, clamped into the supported levels and made 0-based, gives the RTF
        // level.
        const int level = std::clamp(f.indent(), 1, RtfList::kLevels) - 1;
        // Counts the items written so far in each list, starting at 0. With start 3, the third
        // item is numbered 5.
        int &n = itemNumbers_[&list];
        const int start = f.hasProperty(kListStartProperty) ? f.intProperty(kListStartProperty) : 1;
        const QString marker = markerOf(f, start + n++);
        out_ += "\\ls" + QByteArray::number(listIndex_.value(&list)) + "\\ilvl" + QByteArray::number(level) + "\\fi-" +
                QByteArray::number(kListIndentTwips) + "\\li" + QByteArray::number(kListIndentTwips * (level + 2));
        // The marker as text for readers without lists. (No older \pn numbering
        // beside it: some word processors let that win over the list.)
        out_ += "{\\listtext\\pard\\plain ";
        // "\plain " already ends with its delimiter.
        pendingSpace_ = false;
        text(marker, false);
        out_ += "\\tab}";
        // The closing "}" of the group ends the control word, so no space is needed before the
        // text.
        pendingSpace_ = false;
    }

    void control(const char *word, int value = INT_MIN)
    {
        // INT_MIN means "no parameter".
        out_ += '\\';
        out_ += word;
        if (value != INT_MIN)
            out_ += QByteArray::number(value);
        // Every control word asks for a space before the next printable text, so "\b" followed by
        // "on" becomes "\b on".
        pendingSpace_ = true;
    }

    void fragment(const QTextFragment &fragment)
    {
        // Each property is compared with what the reader already has in effect, and only changes
        // are written. A bold run followed by plain text adds just "\b0".
        const FormatInfo &f = infoOf(fragment);
        if (f.font != font_)
            control("f", font_ = f.font);
        if (f.size != size_)
            control("fs", size_ = f.size);
        const auto flag = [&](bool on, bool &state, const char *word, const char *off) {
            if (on != state) {
                state = on;
                control(on ? word : off);
            }
        };
        flag(f.bold, bold_, "b", "b0");
        flag(f.italic, italic_, "i", "i0");
        flag(f.underline, underline_, "ul", "ulnone");
        flag(f.strike, strike_, "strike", "strike0");
        if (f.color != color_)
            control("cf", color_ = f.color);
        if (f.background != background_) {
            // Word reads the highlight, other word processors the shading.
            control("highlight", background_ = f.background);
            // Both take the same colour index; index 0 turns both off.
            control("chcbpat", f.background);
        }
        if (f.offset != offset_) {
            offset_ = f.offset;
            if (f.offset > 0)
                control("up", f.offset);
            else if (f.offset < 0)
                control("dn", -f.offset);
            else
                control("up", 0);
        }
        // An image fragment stands for its picture; its replacement character is not written.
        if (f.image) {
            picture(fragment.charFormat().toImageFormat());
            return;
        }
        text(fragment.text(), false);
    }

    void picture(const QTextImageFormat &f)
    {
        // The document's resource for the name is tried first, then the name itself as an image
        // path. If neither loads, or PNG encoding fails, the image is silently left out.
        const QVariant resource = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QImage image = resource.value<QImage>();
        if (image.isNull())
            image = QImage(f.name());
        if (image.isNull())
            return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return;
        const double w = f.width() > 0 ? f.width() : image.width();
        const double h = f.height() > 0 ? f.height() : image.height();
        // \picw and \pich are the image's own pixels. The goal sizes come from the format's size,
        // or else the image's, at 15 twips per pixel.
        out_ += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(std::lround(w * 15)) +
                "\\pichgoal" + QByteArray::number(std::lround(h * 15)) + '\n';
        const QByteArray hex = png.toHex();
        // The hex is split into lines of 128 characters, 64 bytes each.
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            out_ += hex.mid(i, 128);
            out_ += '\n';
        }
        out_ += '}';
        // The group's "}" ends everything before it, so no space is needed.
        pendingSpace_ = false;
    }

    // inTable is true where ';' ends an entry, as in the font table and list level text; there ';'
    // is written as \'3b.
    void text(const QString &s, bool inTable)
    {
        for (const QChar ch : s) {
            const char16_t c = ch.unicode();
            if (c >= 0x20 && c < 0x7F) {
                if (pendingSpace_) {
                    out_ += ' ';
                    pendingSpace_ = false;
                }
                if (c == '\\' || c == '{' || c == '}')
                    out_ += '\\';
                if (inTable && c == ';') {
                    out_ += "\\'3b";
                    continue;
                }
                out_ += char(c);
                continue;
            }
            if (c == '\t') {
                control("tab");
            } else if (c == QChar::LineSeparator || c == '\n' || c == QChar::ParagraphSeparator) {
                control("line");
            } else if (c == QChar::Nbsp) {
                out_ += "\\~";
                pendingSpace_ = false;
            } else if (c < 0x20 || c == 0x7F || c == QChar::ObjectReplacementCharacter) {
                continue;
            } else if (const int code = UnicodeToCp1252(c); code >= 0x80) {
                out_ += "\\'";
                out_ += QByteArray::number(code, 16).rightJustified(2, '0');
                pendingSpace_ = false;
            } else {
                control("u", static_cast<std::int16_t>(c));
                out_ += '?';
                pendingSpace_ = false;
            }
        }
    }

    const QTextDocument &doc_;
    QString defaultFamily_;
    double defaultPoints_;
    // A font's position in fonts_ is its index in the font table; fontIndex_ maps a family back to
    // that index.
    QStringList fonts_;
    QHash<QString, int> fontIndex_;
    // colors_[k] is colour k + 1 in the colour table.
    QList<std::uint32_t> colors_;
    QHash<std::uint32_t, int> colorIndex_;
    QHash<int, FormatInfo> formats_;
    // A list's position in lists_ plus 1 equals its value in listIndex_.
    QList<QTextList *> lists_;
    QHash<const QTextList *, int> listIndex_;
    QHash<const QTextList *, int> itemNumbers_;
    QByteArray out_;
    // Set when the last output was a control word, so that text() puts a space before the next
    // printable character.
    bool pendingSpace_ = false;
    // What the reader will have in effect (RTF's defaults before the first control).
    int font_ = 0, size_ = 24, color_ = 0, background_ = 0, offset_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false, strike_ = false;
};

} // namespace

QByteArray WriteRtf(const QTextDocument &document)
{
    // A fresh Writer for each call, so the tables and tracked state start empty every time.
    return Writer(document).write();
}

} // namespace vb
