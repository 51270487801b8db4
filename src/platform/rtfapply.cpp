// Puts parsed RTF into a QTextDocument: paragraphs, lists, tables and
// pictures, in one pass in document order. Each insertion goes at the end
// of what is built so far (a table's cells are filled in order, their
// places found once), so the work grows with the document and no more.

#include "rtf.h"

#include "qtcolor.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <map>

namespace vb {

namespace {

constexpr double kTwipsPerPixel = 15.0;
constexpr int kMaxColumns = 64;
constexpr int kEdgeTolerance = 20; // twips: cell edges this close are one column edge
constexpr int kMaxColumnTwips = 31680; // 22 inches

QTextCharFormat formatOf(const RtfRun &r, const QString &defaultFamily)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{r.font.isEmpty() ? defaultFamily : r.font});
    f.setFontPointSize(r.halfPoints / 2.0);
    f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.italic);
    f.setFontUnderline(r.underline);
    f.setFontStrikeOut(r.strike);
    if (r.color)
        f.setForeground(ToQColor(*r.color));
    if (r.background)
        f.setBackground(ToQColor(*r.background));
    if (r.offsetTwips != 0) {
        f.setProperty(kCharOffsetTwipsProperty, r.offsetTwips);
        f.setBaselineOffset(100.0 * r.offsetTwips / std::max(1, r.halfPoints * 10));
    }
    return f;
}

Qt::Alignment alignmentOf(int a)
{
    switch (a) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

QTextListFormat::Style listStyleOf(RtfListStyle s)
{
    switch (s) {
    case RtfListStyle::Circle: return QTextListFormat::ListCircle;
    case RtfListStyle::Square: return QTextListFormat::ListSquare;
    case RtfListStyle::Decimal: return QTextListFormat::ListDecimal;
    case RtfListStyle::LowerAlpha: return QTextListFormat::ListLowerAlpha;
    case RtfListStyle::UpperAlpha: return QTextListFormat::ListUpperAlpha;
    case RtfListStyle::LowerRoman: return QTextListFormat::ListLowerRoman;
    case RtfListStyle::UpperRoman: return QTextListFormat::ListUpperRoman;
    default: return QTextListFormat::ListDisc;
    }
}

// Where each cell of a table goes in a grid of columns: the cells' edges
// across all rows make the columns, and a cell spans the columns between
// its edges. Rows without usable edges fall back to one column a cell.
struct TableGrid {
    int columns = 1;
    std::vector<int> widths; // twips, one a column; empty when unknown
    struct Place {
        int column = 0, span = 1;
    };
    std::vector<std::vector<Place>> places; // [row][cell]
};

TableGrid gridOf(const RtfTable &table)
{
    TableGrid grid;
    std::vector<int> edges;
    bool usable = true;
    for (const RtfRow &row : table.rows) {
        int left = row.leftTwips;
        edges.push_back(left);
        for (const RtfCell &cell : row.cells) {
            if (cell.rightTwips <= left) {
                usable = false;
                break;
            }
            left = cell.rightTwips;
            edges.push_back(left);
        }
        if (!usable)
            break;
    }
    std::vector<int> kept;
    if (usable) {
        std::sort(edges.begin(), edges.end());
        for (int e : edges)
            if (kept.empty() || e - kept.back() > kEdgeTolerance)
                kept.push_back(e);
        usable = kept.size() >= 2 && kept.size() <= size_t(kMaxColumns) + 1;
    }
    const auto columnOf = [&](int edge) {
        return int(std::lower_bound(kept.begin(), kept.end(), edge - kEdgeTolerance) - kept.begin());
    };
    grid.places.resize(table.rows.size());
    if (usable) {
        grid.columns = int(kept.size()) - 1;
        for (size_t i = 0; i + 1 < kept.size(); ++i)
            grid.widths.push_back(std::min(kept[i + 1] - kept[i], kMaxColumnTwips));
        for (size_t r = 0; r < table.rows.size() && usable; ++r) {
            int left = table.rows[r].leftTwips, end = 0;
            for (const RtfCell &cell : table.rows[r].cells) {
                const int first = columnOf(left);
                const int last = std::min(columnOf(cell.rightTwips), grid.columns);
                if (first < end || last <= first) { // cells too narrow to tell apart
                    usable = false;
                    break;
                }
                grid.places[r].push_back({first, last - first});
                left = cell.rightTwips;
                end = last;
            }
        }
        if (usable)
            return grid;
        grid = TableGrid{};
        grid.places.resize(table.rows.size());
    }
    for (const RtfRow &row : table.rows)
        grid.columns = std::max(grid.columns, int(row.cells.size()));
    for (size_t r = 0; r < table.rows.size(); ++r)
        for (size_t c = 0; c < table.rows[r].cells.size(); ++c)
            grid.places[r].push_back({int(c), 1});
    return grid;
}

bool hasContent(const RtfCell &cell)
{
    return std::any_of(cell.paragraphs.begin(), cell.paragraphs.end(),
                       [](const RtfParagraph &p) { return !p.runs.empty() || p.table >= 0; });
}

class Builder {
public:
    Builder(const RtfContent &content, QTextDocument &document)
        : content_(content)
        , doc_(document)
        , defaultFamily_(document.defaultFont().family())
    {
    }

    void build()
    {
        QTextCursor cursor(&doc_);
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        cursor.setBlockFormat(QTextBlockFormat());
        fill(cursor, {&content_.paragraphs}, 0);
        cursor.endEditBlock();
    }

private:
    using Sources = std::vector<const std::vector<RtfParagraph> *>;

    // Writes paragraphs from the cursor's empty block on; the cursor ends in
    // the last block written.
    void fill(QTextCursor &cursor, const Sources &sources, int depth)
    {
        bool fresh = true; // the cursor's block is empty and not yet used
        for (const std::vector<RtfParagraph> *paragraphs : sources)
            for (const RtfParagraph &p : *paragraphs) {
                if (p.table >= 0) {
                    if (size_t(p.table) < content_.tables.size() && depth < kRtfMaxTableDepth &&
                        !content_.tables[p.table].rows.empty()) {
                        table(cursor, content_.tables[p.table], depth);
                        fresh = true;
                    }
                    continue;
                }
                paragraph(cursor, p, fresh, fresh && depth > 0);
                fresh = false;
            }
    }

    // The first block of a table cell carries the cell's own format (its
    // spans and shading) as its character format: that one is left alone.
    void paragraph(QTextCursor &cursor, const RtfParagraph &p, bool fresh, bool firstInCell)
    {
        QTextBlockFormat bf;
        bf.setAlignment(alignmentOf(p.alignment));
        if (p.list < 0) {
            if (p.leftIndent)
                bf.setLeftMargin(p.leftIndent / kTwipsPerPixel);
            if (p.firstIndent)
                bf.setTextIndent(p.firstIndent / kTwipsPerPixel);
        }
        if (p.rightIndent)
            bf.setRightMargin(p.rightIndent / kTwipsPerPixel);
        if (p.spaceBefore)
            bf.setTopMargin(p.spaceBefore / kTwipsPerPixel);
        if (p.spaceAfter)
            bf.setBottomMargin(p.spaceAfter / kTwipsPerPixel);
        if (p.background)
            bf.setBackground(ToQColor(*p.background));
        if (!p.tabs.empty()) {
            static const QTextOption::TabType kinds[] = {QTextOption::LeftTab, QTextOption::RightTab,
                                                         QTextOption::CenterTab, QTextOption::DelimiterTab};
            QList<QTextOption::Tab> tabs;
            for (const auto &[at, kind] : p.tabs)
                tabs << QTextOption::Tab(at / kTwipsPerPixel, kinds[std::clamp(kind, 0, 3)],
                                         kind == 3 ? QChar(u'.') : QChar());
            bf.setTabPositions(tabs);
        }
        const bool listed = p.list >= 0 && size_t(p.list) < content_.lists.size();
        if (fresh) {
            cursor.setBlockFormat(bf);
            if (listed && !firstInCell)
                cursor.setBlockCharFormat(markerFormat(p));
        } else {
            cursor.insertBlock(bf, listed ? markerFormat(p) : lastFormat_);
        }
        if (listed)
            addToList(cursor, p);
        for (const RtfRun &r : p.runs) {
            if (!lastRun_ || !r.sameFormat(*lastRun_)) {
                lastFormat_ = formatFor(r);
                lastRun_ = &r;
            }
            if (!r.picture.isEmpty()) {
                picture(cursor, r);
                continue;
            }
            cursor.insertText(r.text, lastFormat_);
        }
        if (p.runs.empty() && !firstInCell)
            cursor.setBlockCharFormat(lastFormat_);
    }

    // A list item's marker is drawn in its paragraph's character format: the
    // format its text starts in, never raised or lowered (and never what the
    // paragraph before ended with).
    QTextCharFormat markerFormat(const RtfParagraph &p)
    {
        QTextCharFormat format = p.runs.empty() ? lastFormat_ : formatFor(p.runs.front());
        format.setProperty(kCharOffsetTwipsProperty, 0);
        format.setBaselineOffset(0);
        format.setVerticalAlignment(QTextCharFormat::AlignNormal);
        return format;
    }

    // The character format of a run: documents use a handful of formats
    // over and over, so the ones made are kept.
    QTextCharFormat formatFor(const RtfRun &r)
    {
        for (const auto &[run, format] : formats_)
            if (r.sameFormat(*run))
                return format;
        QTextCharFormat format = formatOf(r, defaultFamily_);
        if (formats_.size() < 64)
            formats_.emplace_back(&r, format);
        return format;
    }

    // A paragraph of a list level joins that level's list; a paragraph of a
    // level starts the numbering of the levels below it afresh.
    void addToList(QTextCursor &cursor, const RtfParagraph &p)
    {
        const int level = std::clamp(p.listLevel, 0, RtfList::kLevels - 1);
        lists_.erase(lists_.upper_bound({p.list, level}), lists_.lower_bound({p.list + 1, 0}));
        QTextList *&list = lists_[{p.list, level}];
        if (list) {
            list->add(cursor.block());
            return;
        }
        const RtfListLevel &l = content_.lists[p.list].levels[level];
        QTextListFormat f;
        f.setStyle(listStyleOf(l.style));
        f.setIndent(level + 1);
        if (l.style != RtfListStyle::Bullet && l.style != RtfListStyle::Circle && l.style != RtfListStyle::Square) {
            f.setNumberPrefix(l.prefix);
            f.setNumberSuffix(l.suffix);
            if (l.start != 1)
                f.setProperty(kListStartProperty, l.start);
        }
        list = cursor.createList(f);
    }

    void picture(QTextCursor &cursor, const RtfRun &r)
    {
        QImage image;
        if (!image.loadFromData(r.picture))
            return;
        const QString name = QStringLiteral("rtf-picture-%1").arg(++pictures_);
        doc_.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat imageFormat;
        imageFormat.merge(lastFormat_);
        imageFormat.setName(name);
        imageFormat.setWidth(r.pictureWidthTwips / kTwipsPerPixel);
        imageFormat.setHeight(r.pictureHeightTwips / kTwipsPerPixel);
        cursor.insertImage(imageFormat);
    }

    void table(QTextCursor &cursor, const RtfTable &t, int depth)
    {
        const TableGrid grid = gridOf(t);
        const int rows = int(t.rows.size());
        QTextTableFormat tf;
        tf.setBorder(1);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tf.setBorderBrush(Qt::darkGray);
        tf.setBorderCollapse(true);
        tf.setCellSpacing(0);
        tf.setCellPadding(4);
        if (!grid.widths.empty()) {
            QList<QTextLength> widths;
            for (int w : grid.widths)
                widths << QTextLength(QTextLength::FixedLength, w / kTwipsPerPixel);
            tf.setColumnWidthConstraints(widths);
        }
        tf.setAlignment(alignmentOf(t.rows.front().alignment));
        cursor.movePosition(QTextCursor::EndOfBlock);
        QTextTable *table = cursor.insertTable(rows, grid.columns, tf);

        // The cells that span rows or columns, and what each grid cell shows.
        std::vector<std::vector<Sources>> sources(rows, std::vector<Sources>(grid.columns));
        std::vector<std::vector<const RtfCell *>> cells(rows, std::vector<const RtfCell *>(grid.columns, nullptr));
        std::vector<int> spanStart(grid.columns, -1); // the row where a cell spanning rows starts
        std::vector<int> anchorMerge(grid.columns, -1);
        struct Merge {
            int row, column, rows, columns;
        };
        std::vector<Merge> merges;
        for (int r = 0; r < rows; ++r) {
            const RtfRow &row = t.rows[r];
            for (size_t i = 0; i < row.cells.size(); ++i) {
                const RtfCell &cell = row.cells[i];
                const TableGrid::Place place = grid.places[r][i];
                // A cell continues the one above when that one spans the same columns.
                const int anchor = spanStart[place.column];
                if (cell.mergedWithAbove && anchor >= 0 && anchor < r) {
                    Merge &m = merges[anchorMerge[place.column]];
                    if (m.columns == place.span && m.row + m.rows == r) {
                        m.rows = r - anchor + 1;
                        if (hasContent(cell))
                            sources[anchor][place.column].push_back(&cell.paragraphs);
                        continue;
                    }
                }
                for (int c = place.column; c < place.column + place.span; ++c)
                    spanStart[c] = -1;
                spanStart[place.column] = r;
                anchorMerge[place.column] = int(merges.size());
                merges.push_back({r, place.column, 1, place.span});
                sources[r][place.column].push_back(&cell.paragraphs);
                cells[r][place.column] = &cell;
            }
        }
        for (const Merge &m : merges)
            if (m.rows > 1 || m.columns > 1)
                table->mergeCells(m.row, m.column, m.rows, m.columns);

        // Each cell's place is found once; filling a cell moves the later
        // ones on by what it added.
        struct Target {
            int position;
            const Sources *sources;
        };
        std::vector<Target> targets;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < grid.columns; ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;
                if (const RtfCell *rc = cells[r][c]; rc && rc->shading) {
                    QTextTableCellFormat cf = cell.format().toTableCellFormat();
                    cf.setBackground(ToQColor(*rc->shading));
                    table->cellAt(r, c).setFormat(cf);
                }
                targets.push_back({cell.firstPosition(), &sources[r][c]});
            }
        const int endOfTable = table->lastPosition() + 1;
        const int before = doc_.characterCount();
        for (const Target &target : targets) {
            if (target.sources->empty())
                continue;
            QTextCursor cellCursor(&doc_);
            cellCursor.setPosition(target.position + doc_.characterCount() - before);
            fill(cellCursor, *target.sources, depth + 1);
        }
        cursor.setPosition(endOfTable + doc_.characterCount() - before);
    }

    const RtfContent &content_;
    QTextDocument &doc_;
    QString defaultFamily_;
    std::map<std::pair<int, int>, QTextList *> lists_; // by list and level
    int pictures_ = 0;
    QTextCharFormat lastFormat_;
    const RtfRun *lastRun_ = nullptr;
    std::vector<std::pair<const RtfRun *, QTextCharFormat>> formats_;
};

} // namespace

void ApplyRtf(const RtfContent &content, QTextDocument &document)
{
    Builder(content, document).build();
}

} // namespace vb
