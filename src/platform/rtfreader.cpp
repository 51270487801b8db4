// The RTF reader: a tokenizer over the bytes and a stack of group states.
// Every limit is checked where the input could push past it: nesting depth,
// control-word length, parameter size, binary data, Unicode skip counts,
// table nesting and cells in a row.

#include "rtf.h"

#include "codepage1252.h"
#include "vb.h"

#include <QtEndian>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

namespace vb {

bool RtfRun::sameFormat(const RtfRun &o) const
{
    return font == o.font && halfPoints == o.halfPoints && bold == o.bold && italic == o.italic &&
           underline == o.underline && strike == o.strike && color == o.color && background == o.background &&
           offsetTwips == o.offsetTwips;
}

namespace {

enum class Dest {
    Text,
    Skip,
    FontTable,
    ColorTable,
    Picture,
    Numbering,     // the older paragraph numbering, \pn
    NumberingText, // its text before or after the number
    ListTable,
    LevelText,
    ListOverrides,
    TableProps,  // the row definition of a nested table
    FieldInstruction,
    Object,
    ObjectClass,
};

struct CharState {
    int font = -1; // a font number of the table; -1 the default font
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false;
    int color = 0, background = 0; // indexes into the colour table; 0 the automatic colour
    int offsetTwips = 0;
    bool operator==(const CharState &) const = default;
};

// Paragraph properties: they last until \pard, whatever the groups.
struct ParaState {
    int alignment = 0;
    int ls = 0;       // list override number; 0 none
    int ilvl = 0;
    bool pn = false;  // numbered or bulleted the older way
    int pnLevel = 0;
    RtfListLevel pnFormat;
    int sb = 0, sa = 0, li = 0, ri = 0, fi = 0;
    int shading = 0;
    bool intbl = false;
    int itap = -1; // nesting level of tables when given; -1 not given
};

struct Group {
    CharState ch;
    Dest dest = Dest::Text;
    int uc = 1;
    bool numberingTextAfter = false;
    const char *unkeptWhat = nullptr; // what a skipped destination holds, said once text shows up in it
};

struct Picture {
    QByteArray data;
    bool hexHigh = true;
    char pending = 0;
    enum Kind { None, Png, Jpeg, Dib, Metafile } kind = None;
    int goalW = 0, goalH = 0, picW = 0, picH = 0, scaleX = 100, scaleY = 100;
};

struct CellDef {
    int right = 0;
    int shading = 0;
    bool mergedWithAbove = false, mergedWithLeft = false;
};

struct RowDef {
    int left = 0;
    int alignment = 0;
    std::vector<CellDef> cells;
};

// A table being read at one nesting level.
struct OpenTable {
    int table = 0;
    RtfRow row;
    RtfCell cell;
};

constexpr int kMaxWord = 32;
constexpr int kMaxUnicodeSkip = 16;
constexpr int kMaxPoints = 1638;
constexpr int kMaxTwips = 31680; // 22 inches: the largest page RTF readers accept
constexpr int kMaxShortText = 64;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether a byte opens a two-byte character in a double-byte code page.
bool isLeadByte(int codePage, unsigned char b)
{
    switch (codePage) {
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950: return b >= 0x81 && b <= 0xFE;
    case 1361: return (b >= 0x84 && b <= 0xD3) || (b >= 0xD8 && b <= 0xF9);
    default: return false;
    }
}

RtfListStyle styleOfNumberFormat(int nfc)
{
    switch (nfc) {
    case 1: return RtfListStyle::UpperRoman;
    case 2: return RtfListStyle::LowerRoman;
    case 3: return RtfListStyle::UpperAlpha;
    case 4: return RtfListStyle::LowerAlpha;
    case 23:
    case 255: return RtfListStyle::Bullet;
    default: return RtfListStyle::Decimal;
    }
}

RtfListStyle styleOfBullet(QChar c)
{
    switch (c.unicode()) {
    case u'o':
    case 0x25E6: // white bullet
    case 0x25CB:
    case 0xF06F: return RtfListStyle::Circle;
    case 0x25AA: // small black square
    case 0x25A0:
    case 0xF0A7:
    case 0xF0A8:
    case 0xF06E: return RtfListStyle::Square;
    default: return RtfListStyle::Bullet;
    }
}

bool isBulletStyle(RtfListStyle s)
{
    return s == RtfListStyle::Bullet || s == RtfListStyle::Circle || s == RtfListStyle::Square;
}

class Parser {
public:
    explicit Parser(QByteArrayView in)
        : in_(in)
    {
        rowDefs_.resize(kRtfMaxTableDepth + 1);
    }

    RtfParseResult run()
    {
        RtfParseResult result;
        if (!in_.startsWith("{\\rtf")) {
            result.error = QStringLiteral("The file is not an RTF document.");
            return result;
        }
        stack_.reserve(64);
        while (pos_ < in_.size() && error_.isEmpty()) {
            const char c = in_[pos_++];
            switch (c) {
            case '{': openGroup(); break;
            case '}':
                closeGroup();
                if (stack_.empty()) {
                    pos_ = in_.size(); // the document ends with its outermost group
                    finished_ = true;
                }
                break;
            case '\\': controlSequence(); break;
            case '\r':
            case '\n': break;
            default: textByte(static_cast<unsigned char>(c)); break;
            }
        }
        if (error_.isEmpty() && !finished_)
            error_ = QStringLiteral("The RTF document is incomplete (it ends inside an open group).");
        if (!error_.isEmpty()) {
            result.error = error_;
            return result;
        }
        if (cur_.runs.empty()) { // what follows the last paragraph mark is no list item
            para_.ls = 0;
            para_.pn = false;
        }
        finishParagraph(levelOfParagraph());
        closeTablesAbove(0);
        for (RtfParagraph &p : footnotes_)
            content_.paragraphs.push_back(std::move(p));
        result.ok = true;
        result.content = std::move(content_);
        result.unkept = std::move(unkept_);
        return result;
    }

private:
    Group &top() { return stack_.back(); }
    const Group &top() const { return stack_.back(); }

    void openGroup()
    {
        flushBytes();
        if (stack_.size() >= static_cast<size_t>(kRtfMaxDepth)) {
            error_ = QStringLiteral("The RTF document is nested too deeply.");
            return;
        }
        Group g = stack_.empty() ? Group{} : top();
        stack_.push_back(g);
        skipCount_ = 0;
        afterStar_ = false;
    }

    void closeGroup()
    {
        flushBytes();
        if (stack_.empty()) {
            error_ = QStringLiteral("The RTF document has an unmatched closing brace.");
            return;
        }
        const Dest ending = top().dest;
        const Dest parent = stack_.size() >= 2 ? stack_[stack_.size() - 2].dest : Dest::Text;
        stack_.pop_back();
        skipCount_ = 0;
        groupClosedAfterParagraph_ = true;
        if (ending == Dest::Picture && parent != Dest::Picture)
            finishPicture();
        if (ending == Dest::FontTable && !fontName_.isEmpty())
            storeFont();
        if (ending == Dest::LevelText && parent != Dest::LevelText)
            storeLevelText();
        if (ending == Dest::FieldInstruction && parent != Dest::FieldInstruction)
            storeFieldKind();
        if (ending == Dest::Object && parent != Dest::Object && parent != Dest::ObjectClass) {
            const QString kind = objectClass_.trimmed();
            addUnkept(kind.isEmpty() ? QStringLiteral("an embedded object")
                                     : QStringLiteral("an embedded object (%1)").arg(kind));
            objectClass_.clear();
        }
        if (listGroupDepth_ > stack_.size()) { // a list definition ends
            if (listDefs_.size() < 4096)
                listDefs_[listId_] = listDef_;
            listGroupDepth_ = 0;
        }
        if (inFootnote_ && stack_.size() < footnoteDepth_)
            endFootnote();
    }

    // ---- characters --------------------------------------------------------------

    int codePageOfFont(int font) const
    {
        auto it = fontPages_.find(font < 0 ? defaultFont_ : font);
        return it != fontPages_.end() && it->second > 0 ? it->second : ansiPage_;
    }

    int currentCodePage() const
    {
        if (top().dest == Dest::FontTable)
            return codePageOfFont(fontNumber_);
        return codePageOfFont(top().ch.font);
    }

    void textByte(unsigned char c)
    {
        if (stack_.empty())
            return;
        if (top().dest == Dest::Picture) {
            pictureHex(char(c));
            return;
        }
        if (skipCount_ > 0) {
            --skipCount_;
            return;
        }
        if (c >= 0x80 || leadPending_) {
            byteOut(c);
            return;
        }
        flushBytes();
        put(c);
    }

    // A byte of the document's code page: collected, so that the bytes of a
    // double-byte character are decoded together.
    void byteOut(unsigned char c)
    {
        const int page = currentCodePage();
        if (page == 1252 && pendingBytes_.isEmpty() && top().dest != Dest::FontTable) {
            put(Cp1252ToUnicode(c));
            return;
        }
        if (!pendingBytes_.isEmpty() && page != pendingPage_)
            flushBytes();
        pendingPage_ = page;
        pendingBytes_ += char(c);
        leadPending_ = !leadPending_ && isLeadByte(page, c);
    }

    void flushBytes()
    {
        if (pendingBytes_.isEmpty())
            return;
        const QString text = DecodeCodePage(pendingBytes_, pendingPage_);
        pendingBytes_.clear();
        leadPending_ = false;
        if (!stack_.empty() && top().dest == Dest::FontTable) { // an escaped character of a name, ";" included
            fontName_ += text;
            return;
        }
        for (const QChar ch : text)
            put(ch.unicode());
    }

    void put(char16_t c)
    {
        Group &g = top();
        switch (g.dest) {
        case Dest::Text:
            // Control characters and a stray object marker are no text of a document.
            if ((c < 0x20 && c != u'\t') || c == 0x7F || c == QChar::ObjectReplacementCharacter)
                return;
            break;
        case Dest::FontTable:
            if (c == ';')
                storeFont();
            else if (fontName_.size() < 256)
                fontName_ += QChar(c);
            return;
        case Dest::ColorTable:
            if (c == ';') {
                if (colors_.size() < 4096)
                    colors_.push_back(colorSet_ ? RtfColor(RGB(red_, green_, blue_)) : std::nullopt);
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            return;
        case Dest::LevelText: appendShort(levelText_, c); return;
        case Dest::NumberingText:
            appendShort(g.numberingTextAfter ? para_.pnFormat.suffix : para_.pnFormat.prefix, c);
            return;
        case Dest::FieldInstruction: appendShort(fieldInstruction_, c); return;
        case Dest::ObjectClass: appendShort(objectClass_, c); return;
        case Dest::Skip:
            if (g.unkeptWhat && c > u' ') {
                addUnkept(QString::fromLatin1(g.unkeptWhat));
                g.unkeptWhat = nullptr;
            }
            return;
        default: return;
        }
        RtfParagraph &p = cur_;
        const CharState &s = g.ch;
        if (p.runs.empty() || !(s == runState_) || !p.runs.back().picture.isEmpty()) {
            p.runs.push_back(runOf(s));
            runState_ = s;
        }
        p.runs.back().text += QChar(c);
    }

    static void appendShort(QString &to, char16_t c)
    {
        if (to.size() < kMaxShortText)
            to += QChar(c);
    }

    void putText(const QString &text)
    {
        for (const QChar c : text)
            put(c.unicode());
    }

    RtfColor colorAt(int index) const
    {
        return index > 0 && size_t(index) < colors_.size() ? colors_[index] : std::nullopt;
    }

    RtfRun runOf(const CharState &s) const
    {
        RtfRun r;
        if (auto it = fonts_.find(s.font >= 0 ? s.font : defaultFont_); it != fonts_.end())
            r.font = it->second;
        r.halfPoints = s.halfPoints;
        r.bold = s.bold;
        r.italic = s.italic;
        r.underline = s.underline;
        r.strike = s.strike;
        if (s.color >= 0 && size_t(s.color) < colors_.size())
            r.color = colors_[s.color];
        r.background = colorAt(s.background);
        r.offsetTwips = s.offsetTwips;
        return r;
    }

    void storeFont()
    {
        QString name = fontName_.trimmed();
        fontName_.clear();
        if (!name.isEmpty() && fontNumber_ >= 0 && fonts_.size() < 4096)
            fonts_[fontNumber_] = name;
    }

    void addUnkept(const QString &what)
    {
        if (!unkept_.contains(what) && unkept_.size() < 64)
            unkept_ << what;
    }

    // ---- paragraphs and tables ---------------------------------------------------

    int levelOfParagraph() const
    {
        const int level = para_.itap >= 0 ? para_.itap : para_.intbl ? 1 : 0;
        return std::clamp(level, 0, kRtfMaxTableDepth);
    }

    // Ends the paragraph being read and puts it where it belongs: the body,
    // a cell of the table at that nesting level, or the footnotes.
    void finishParagraph(int level)
    {
        RtfParagraph p = std::move(cur_);
        cur_ = RtfParagraph{};
        groupClosedAfterParagraph_ = false;
        runState_ = CharState{};
        runState_.halfPoints = -1; // no run yet
        p.alignment = para_.alignment;
        p.spaceBefore = para_.sb;
        p.spaceAfter = para_.sa;
        p.leftIndent = para_.li;
        p.rightIndent = para_.ri;
        p.firstIndent = para_.fi;
        p.background = colorAt(para_.shading);
        assignList(p);
        if (inFootnote_) {
            if (footnotes_.size() < 100000)
                footnotes_.push_back(std::move(p));
            return;
        }
        closeTablesAbove(level);
        containerAt(level, true).push_back(std::move(p));
    }

    void assignList(RtfParagraph &p)
    {
        if (para_.ls > 0) {
            auto [it, added] = listOfOverride_.try_emplace(para_.ls, int(content_.lists.size()));
            if (added) {
                const auto over = overrides_.find(para_.ls);
                const auto def = over == overrides_.end() ? listDefs_.end() : listDefs_.find(over->second);
                content_.lists.push_back(def == listDefs_.end() ? RtfList{} : def->second);
            }
            p.list = it->second;
            p.listLevel = std::clamp(para_.ilvl, 0, RtfList::kLevels - 1);
            pnList_ = -1;
            return;
        }
        if (para_.pn) {
            // Consecutive paragraphs numbered the older way make one list,
            // as long as each level keeps its kind of marker.
            const int level = std::clamp(para_.pnLevel, 0, RtfList::kLevels - 1);
            const RtfListLevel &f = para_.pnFormat;
            if (pnList_ >= 0 && (pnLevelsSet_ & (1u << level))) {
                const RtfListLevel &had = content_.lists[pnList_].levels[level];
                if (had.style != f.style || had.prefix != f.prefix || had.suffix != f.suffix)
                    pnList_ = -1;
            }
            if (pnList_ < 0) {
                pnList_ = int(content_.lists.size());
                content_.lists.emplace_back();
                pnLevelsSet_ = 0;
            }
            p.list = pnList_;
            p.listLevel = level;
            content_.lists[pnList_].levels[level] = f;
            pnLevelsSet_ |= 1u << level;
            return;
        }
        pnList_ = -1;
    }

    // The paragraphs at a nesting level: the body, or the cell being read of
    // the table at that level (opened when needed).
    std::vector<RtfParagraph> &containerAt(int level, bool open)
    {
        if (open)
            while (int(open_.size()) < level)
                openTable();
        if (level <= 0 || open_.empty())
            return content_.paragraphs;
        return open_[std::min<size_t>(level, open_.size()) - 1].cell.paragraphs;
    }

    void openTable()
    {
        RtfParagraph placeholder;
        placeholder.table = int(content_.tables.size());
        content_.tables.emplace_back();
        containerAt(int(open_.size()), false).push_back(std::move(placeholder));
        OpenTable t;
        t.table = int(content_.tables.size()) - 1;
        open_.push_back(std::move(t));
    }

    void closeTablesAbove(int level)
    {
        while (int(open_.size()) > level) {
            endRow(int(open_.size()));
            open_.pop_back();
        }
    }

    void endCell(int level)
    {
        flushBytes();
        // pandoc ends the last paragraph of a cell in a group of its own
        // before the cell mark: no empty paragraph follows it then.
        const bool cellEmpty = int(open_.size()) < level || open_[level - 1].cell.paragraphs.empty();
        if (!cur_.runs.empty() || cellEmpty || !groupClosedAfterParagraph_)
            finishParagraph(level);
        else
            cur_ = RtfParagraph{};
        closeTablesAbove(level);
        OpenTable &t = open_[level - 1];
        pushCell(t);
    }

    static void pushCell(OpenTable &t)
    {
        if (t.row.cells.size() < size_t(kRtfMaxCells)) {
            t.row.cells.push_back(std::move(t.cell));
        } else {
            auto &last = t.row.cells.back().paragraphs;
            for (RtfParagraph &p : t.cell.paragraphs)
                last.push_back(std::move(p));
        }
        t.cell = RtfCell{};
    }

    void endRowMark(int level)
    {
        flushBytes();
        if (!cur_.runs.empty())
            endCell(level); // text after the row's last cell mark
        if (int(open_.size()) < level)
            return; // a row definition repeated after its cells, or a stray mark
        closeTablesAbove(level);
        endRow(level);
    }

    // Ends the row being read at a level with the row definition in effect.
    void endRow(int level)
    {
        OpenTable &t = open_[level - 1];
        if (!t.cell.paragraphs.empty())
            pushCell(t);
        if (t.row.cells.empty())
            return;
        const RowDef &def = rowDefs_[level];
        RtfRow row = std::move(t.row);
        t.row = RtfRow{};
        row.leftTwips = def.left;
        row.alignment = def.alignment;
        std::vector<RtfCell> cells;
        cells.reserve(row.cells.size());
        for (size_t i = 0; i < row.cells.size(); ++i) {
            RtfCell &cell = row.cells[i];
            if (i < def.cells.size()) {
                const CellDef &d = def.cells[i];
                if (d.mergedWithLeft && !cells.empty()) { // older horizontal merging: one wider cell
                    for (RtfParagraph &p : cell.paragraphs)
                        if (!p.runs.empty() || p.table >= 0)
                            cells.back().paragraphs.push_back(std::move(p));
                    cells.back().rightTwips = d.right;
                    continue;
                }
                cell.rightTwips = d.right;
                cell.shading = colorAt(d.shading);
                cell.mergedWithAbove = d.mergedWithAbove;
            }
            cells.push_back(std::move(cell));
        }
        row.cells = std::move(cells);
        content_.tables[t.table].rows.push_back(std::move(row));
    }

    RowDef &rowDef() { return rowDefs_[rowDefLevel_]; }

    // ---- footnotes ---------------------------------------------------------------

    void beginFootnote()
    {
        flushBytes();
        savedParagraph_ = std::move(cur_);
        savedPara_ = para_;
        savedRunState_ = runState_;
        cur_ = RtfParagraph{};
        para_ = ParaState{};
        runState_ = CharState{};
        runState_.halfPoints = -1;
        inFootnote_ = true;
        footnoteDepth_ = stack_.size();
        footnoteNumber_ = ++footnoteCount_;
        addUnkept(QStringLiteral("footnotes (kept as text at the end of the document)"));
    }

    void endFootnote()
    {
        if (!cur_.runs.empty())
            finishParagraph(0);
        inFootnote_ = false;
        cur_ = std::move(savedParagraph_);
        para_ = savedPara_;
        runState_ = savedRunState_;
    }

    // ---- lists -------------------------------------------------------------------

    // A level's text: its length, then the text with the level numbers as
    // the characters 0 to 8; the text around them frames the number.
    void storeLevelText()
    {
        const QString text = levelText_;
        levelText_.clear();
        if (listLevel_ < 0 || text.isEmpty())
            return;
        const QString body = text.mid(1, std::max(0, int(text.at(0).unicode())));
        RtfListLevel &level = listDef_.levels[listLevel_];
        if (isBulletStyle(level.style)) {
            if (!body.isEmpty())
                level.style = styleOfBullet(body.at(0));
            return;
        }
        qsizetype first = -1, last = -1;
        for (qsizetype i = 0; i < body.size(); ++i)
            if (body.at(i).unicode() < RtfList::kLevels) {
                if (first < 0)
                    first = i;
                last = i;
            }
        if (first < 0)
            return;
        level.prefix = body.left(first);
        level.suffix = body.mid(last + 1);
    }

    // ---- fields ------------------------------------------------------------------

    void storeFieldKind()
    {
        const QString instruction = fieldInstruction_.trimmed();
        fieldInstruction_.clear();
        qsizetype n = 0;
        while (n < instruction.size() && instruction.at(n).isLetter())
            ++n;
        const QString kind = instruction.left(n).toUpper();
        addUnkept(kind.isEmpty() ? QStringLiteral("a field") : QStringLiteral("a field (%1)").arg(kind));
    }

    // ---- pictures ----------------------------------------------------------------

    void pictureHex(char c)
    {
        const int v = hexValue(c);
        if (v < 0)
            return;
        Picture &p = picture_;
        if (p.hexHigh) {
            p.pending = char(v << 4);
        } else {
            p.data += char(p.pending | v);
        }
        p.hexHigh = !p.hexHigh;
    }

    // A device-independent bitmap as a BMP file: the file header it lacks.
    static QByteArray bmpOfDib(const QByteArray &dib)
    {
        if (dib.size() < 40)
            return {};
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(dib.constData() + at); };
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(dib.constData() + at); };
        const quint32 headerSize = u32(0);
        if (headerSize < 40 || headerSize > quint32(dib.size()))
            return {};
        const int bits = u16(14);
        const quint32 compression = u32(16);
        quint32 colours = u32(32);
        if (colours == 0 && bits <= 8)
            colours = 1u << bits;
        if (colours > 256)
            return {};
        quint32 offset = 14 + headerSize + colours * 4;
        if (headerSize == 40 && (compression == 3 || compression == 6))
            offset += compression == 3 ? 12 : 16;
        QByteArray bmp(14, '\0');
        bmp[0] = 'B';
        bmp[1] = 'M';
        qToLittleEndian<quint32>(quint32(14 + dib.size()), bmp.data() + 2);
        qToLittleEndian<quint32>(offset, bmp.data() + 10);
        return bmp + dib;
    }

    void finishPicture()
    {
        Picture p = std::move(picture_);
        picture_ = Picture{};
        if (stack_.empty() || top().dest != Dest::Text || p.data.isEmpty())
            return;
        if (p.kind == Picture::Dib)
            p.data = bmpOfDib(p.data);
        if (p.kind == Picture::None || p.kind == Picture::Metafile || p.data.isEmpty()) {
            addUnkept(QStringLiteral("a picture in a format Scrivel cannot show"));
            return;
        }
        RtfRun run = runOf(top().ch);
        run.picture = std::move(p.data);
        const auto goal = [](int goalTwips, int pixels, int scale) {
            const int twips = goalTwips > 0 ? goalTwips : pixels * 15;
            return static_cast<int>(std::clamp<long long>(static_cast<long long>(twips) * std::clamp(scale, 1, 1000) / 100, 0, 1000000));
        };
        run.pictureWidthTwips = goal(p.goalW, p.picW, p.scaleX);
        run.pictureHeightTwips = goal(p.goalH, p.picH, p.scaleY);
        cur_.runs.push_back(std::move(run));
    }

    // ---- control words and symbols -------------------------------------------------

    void controlSequence()
    {
        if (pos_ >= in_.size()) {
            error_ = QStringLiteral("The RTF document is incomplete (it ends inside a control word).");
            return;
        }
        const char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            if (c != '\'')
                flushBytes();
            controlSymbol(c);
            return;
        }
        flushBytes();
        const qsizetype start = pos_;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            ++pos_;
        if (pos_ - start > kMaxWord) {
            // Not a word RTF knows: read past it as an unknown one.
            parameter();
            skipDelimiter();
            unknownWord();
            return;
        }
        char word[kMaxWord + 1];
        std::memcpy(word, in_.data() + start, size_t(pos_ - start));
        word[pos_ - start] = 0;
        const std::optional<int> value = parameter();
        skipDelimiter();
        if (!stack_.empty())
            controlWord(word, value);
    }

    // A numeric parameter: a sign and up to 10 digits, clamped to 32 bits;
    // further digits are read past.
    std::optional<int> parameter()
    {
        qsizetype p = pos_;
        bool negative = false;
        if (p < in_.size() && in_[p] == '-') {
            negative = true;
            ++p;
        }
        if (p >= in_.size() || !std::isdigit(static_cast<unsigned char>(in_[p])))
            return std::nullopt;
        long long v = 0;
        int digits = 0;
        while (p < in_.size() && std::isdigit(static_cast<unsigned char>(in_[p]))) {
            if (digits < 10)
                v = v * 10 + (in_[p] - '0');
            ++digits;
            ++p;
        }
        pos_ = p;
        if (negative)
            v = -v;
        return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    }

    void skipDelimiter()
    {
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
    }

    void unknownWord()
    {
        if (afterStar_ && !stack_.empty())
            top().dest = Dest::Skip;
        afterStar_ = false;
        if (skipCount_ > 0)
            --skipCount_;
    }

    void controlSymbol(char c)
    {
        if (stack_.empty())
            return;
        switch (c) {
        case '*': afterStar_ = true; return;
        case '\'': {
            if (pos_ + 2 > in_.size()) {
                error_ = QStringLiteral("The RTF document is incomplete (it ends inside a character code).");
                return;
            }
            const int hi = hexValue(in_[pos_]), lo = hexValue(in_[pos_ + 1]);
            pos_ += 2;
            if (hi < 0 || lo < 0)
                return;
            const Dest dest = top().dest;
            if (dest == Dest::Picture)
                return;
            if (skipCount_ > 0) {
                --skipCount_;
                return;
            }
            const int code = hi * 16 + lo;
            if (dest == Dest::LevelText && code < 0x20) { // a level number's place, or the text's length
                flushBytes();
                put(char16_t(code));
                return;
            }
            byteOut(static_cast<unsigned char>(code));
            return;
        }
        case '\\':
        case '{':
        case '}': symbol(char16_t(c)); return;
        case '~': symbol(QChar::Nbsp); return;
        case '_': symbol(0x2011); return;
        case '\r':
        case '\n': paragraphEnd(); return;
        case '\t': symbol(u'\t'); return;
        default: // \- (optional hyphen), \| and the rest: nothing to show
            if (skipCount_ > 0)
                --skipCount_;
            return;
        }
    }

    void symbol(char16_t c)
    {
        if (top().dest == Dest::Picture)
            return;
        if (skipCount_ > 0) {
            --skipCount_;
            return;
        }
        put(c);
    }

    void paragraphEnd()
    {
        if (top().dest != Dest::Text)
            return;
        if (skipCount_ > 0) {
            --skipCount_;
            return;
        }
        finishParagraph(levelOfParagraph());
    }

    static bool is(const char *word, const char *name) { return std::strcmp(word, name) == 0; }

    // Destinations: true when the word opened one.
    bool destination(Group &g, const char *w, bool star)
    {
        const Dest d = g.dest;
        if (is(w, "fonttbl")) {
            g.dest = Dest::FontTable;
            return true;
        }
        if (is(w, "colortbl")) {
            g.dest = Dest::ColorTable;
            return true;
        }
        if (is(w, "listtable")) {
            g.dest = Dest::ListTable;
            return true;
        }
        if (is(w, "listoverridetable")) {
            g.dest = Dest::ListOverrides;
            return true;
        }
        if (is(w, "pict")) {
            if (d == Dest::Text) {
                g.dest = Dest::Picture;
                picture_ = Picture{};
            } else {
                g.dest = Dest::Skip;
            }
            return true;
        }
        if (is(w, "pn")) {
            g.dest = d == Dest::Text ? Dest::Numbering : Dest::Skip;
            return true;
        }
        if (is(w, "pntxta") || is(w, "pntxtb")) {
            g.dest = d == Dest::Numbering ? Dest::NumberingText : Dest::Skip;
            g.numberingTextAfter = is(w, "pntxta");
            return true;
        }
        if (is(w, "footnote")) {
            if (d == Dest::Text && !inFootnote_)
                beginFootnote();
            else
                g.dest = Dest::Skip;
            return true;
        }
        if (is(w, "fldinst")) {
            g.dest = d == Dest::Text ? Dest::FieldInstruction : Dest::Skip;
            return true;
        }
        if (is(w, "object")) {
            g.dest = d == Dest::Text ? Dest::Object : Dest::Skip;
            return true;
        }
        if (is(w, "objclass")) {
            g.dest = d == Dest::Object ? Dest::ObjectClass : Dest::Skip;
            return true;
        }
        if (is(w, "result")) { // what an embedded object shows
            g.dest = d == Dest::Object ? Dest::Text : Dest::Skip;
            return true;
        }
        if (is(w, "nesttableprops")) {
            g.dest = d == Dest::Text ? Dest::TableProps : Dest::Skip;
            return true;
        }
        if (is(w, "shppict")) // the picture of a shape: read its \pict
            return true;
        static const struct {
            const char *word;
            const char *what; // said when text shows up in it
        } skipped[] = {
            {"header", "a page header"}, {"headerl", "a page header"}, {"headerr", "a page header"},
            {"headerf", "a page header"}, {"footer", "a page footer"}, {"footerl", "a page footer"},
            {"footerr", "a page footer"}, {"footerf", "a page footer"}, {"annotation", "a comment"},
            {"stylesheet", nullptr}, {"info", nullptr}, {"pntext", nullptr}, {"revtbl", nullptr},
            {"rsidtbl", nullptr}, {"generator", nullptr}, {"xmlnstbl", nullptr}, {"themedata", nullptr},
            {"colorschememapping", nullptr}, {"latentstyles", nullptr}, {"datastore", nullptr},
            {"nonshppict", nullptr}, {"bkmkstart", nullptr}, {"bkmkend", nullptr}, {"filetbl", nullptr},
            {"pgdsctbl", nullptr}, {"atnid", nullptr}, {"atnauthor", nullptr}, {"private", nullptr},
            {"template", nullptr}, {"mmathPr", nullptr}, {"listtext", nullptr}, {"author", nullptr},
            {"operator", nullptr}, {"title", nullptr}, {"comment", nullptr}, {"txe", nullptr}, {"xe", nullptr},
            {"tc", nullptr}, {"rxe", nullptr}, {"falt", nullptr}, {"panose", nullptr}, {"fname", nullptr},
            {"nonesttables", nullptr}, {"objdata", nullptr}, {"listname", nullptr}, {"levelnumbers", nullptr},
            {"ftnsep", nullptr}, {"ftnsepc", nullptr}, {"ftncn", nullptr}, {"aftnsep", nullptr},
            {"aftnsepc", nullptr}, {"aftncn", nullptr}, {"listpicture", nullptr},
        };
        for (const auto &s : skipped)
            if (is(w, s.word)) {
                g.dest = Dest::Skip;
                g.unkeptWhat = s.what;
                return true;
            }
        if (is(w, "leveltext")) {
            g.dest = d == Dest::ListTable ? Dest::LevelText : Dest::Skip;
            levelText_.clear();
            return true;
        }
        if (star && d != Dest::TableProps) {
            // An ignorable destination we do not know.
            g.dest = Dest::Skip;
            return true;
        }
        return false;
    }

    void controlWord(const char *w, std::optional<int> value)
    {
        Group &g = top();
        const bool star = afterStar_;
        afterStar_ = false;
        const int v = value.value_or(1);

        if (destination(g, w, star))
            return;

        switch (g.dest) {
        case Dest::Skip:
            if (is(w, "bin"))
                binary(v, false);
            return;
        case Dest::Picture: pictureWord(w, v); return;
        case Dest::Numbering: numberingWord(w, v); return;
        case Dest::ListTable: listWord(w, v); return;
        case Dest::ListOverrides:
            if (is(w, "listid"))
                overrideListId_ = v;
            else if (is(w, "ls") && overrides_.size() < 4096)
                overrides_[v] = overrideListId_;
            return;
        case Dest::FontTable:
            if (is(w, "f"))
                fontNumber_ = v;
            else if (is(w, "fcharset") && fontNumber_ >= 0 && fontPages_.size() < 4096)
                fontPages_[fontNumber_] = CodePageOfCharset(v);
            else if (is(w, "cpg") && fontNumber_ >= 0 && fontPages_.size() < 4096)
                fontPages_[fontNumber_] = std::clamp(v, 0, 65535);
            else if (is(w, "bin"))
                binary(v, false);
            else if (is(w, "u"))
                unicode(g, value.value_or(0));
            return;
        case Dest::ColorTable:
            if (is(w, "red"))
                red_ = std::clamp(v, 0, 255), colorSet_ = true;
            else if (is(w, "green"))
                green_ = std::clamp(v, 0, 255), colorSet_ = true;
            else if (is(w, "blue"))
                blue_ = std::clamp(v, 0, 255), colorSet_ = true;
            return;
        case Dest::TableProps:
            tableWord(w, v);
            return;
        case Dest::Object:
            if (is(w, "bin"))
                binary(v, false);
            return;
        case Dest::Text: break;
        default:
            if (is(w, "u"))
                unicode(g, value.value_or(0));
            else if (is(w, "bin"))
                binary(v, false);
            else if (is(w, "uc"))
                g.uc = std::clamp(v, 0, kMaxUnicodeSkip);
            return;
        }

        // The document's text and its formatting.
        if (is(w, "bin")) {
            binary(v, false);
            return;
        }
        if (is(w, "u")) {
            unicode(g, value.value_or(0));
            return;
        }
        if (skipCount_ > 0) {
            --skipCount_;
            return;
        }
        if (tableWord(w, v) || paragraphWord(w, v, value))
            return;
        characterWord(g, w, v, value);
    }

    void unicode(Group &g, int code)
    {
        const char16_t c = static_cast<char16_t>(code < 0 ? code + 65536 : code);
        if (skipCount_ > 0)
            --skipCount_;
        else if (c >= 0x20 || c == u'\t' || g.dest == Dest::LevelText)
            put(c);
        skipCount_ = g.uc;
    }

    void pictureWord(const char *w, int v)
    {
        if (is(w, "pngblip"))
            picture_.kind = Picture::Png;
        else if (is(w, "jpegblip"))
            picture_.kind = Picture::Jpeg;
        else if (is(w, "dibitmap"))
            picture_.kind = Picture::Dib;
        else if (is(w, "wmetafile") || is(w, "emfblip") || is(w, "macpict") || is(w, "pmmetafile") || is(w, "wbitmap"))
            picture_.kind = Picture::Metafile;
        else if (is(w, "picwgoal"))
            picture_.goalW = std::max(0, v);
        else if (is(w, "pichgoal"))
            picture_.goalH = std::max(0, v);
        else if (is(w, "picw"))
            picture_.picW = std::clamp(v, 0, 100000);
        else if (is(w, "pich"))
            picture_.picH = std::clamp(v, 0, 100000);
        else if (is(w, "picscalex"))
            picture_.scaleX = v;
        else if (is(w, "picscaley"))
            picture_.scaleY = v;
        else if (is(w, "bin"))
            binary(v, true);
    }

    void numberingWord(const char *w, int v)
    {
        RtfListLevel &f = para_.pnFormat;
        if (is(w, "pnlvlblt")) {
            para_.pn = true;
            para_.pnLevel = 0;
            f.style = RtfListStyle::Bullet;
        } else if (is(w, "pnlvlbody")) {
            para_.pn = true;
            para_.pnLevel = 0;
            if (isBulletStyle(f.style))
                f.style = RtfListStyle::Decimal;
        } else if (is(w, "pnlvl")) {
            para_.pn = true;
            para_.pnLevel = std::clamp(v - 1, 0, RtfList::kLevels - 1);
        } else if (is(w, "pndec") || is(w, "pnord") || is(w, "pncard") || is(w, "pnordt") || is(w, "pncardt"))
            f.style = RtfListStyle::Decimal;
        else if (is(w, "pnucltr"))
            f.style = RtfListStyle::UpperAlpha;
        else if (is(w, "pnlcltr"))
            f.style = RtfListStyle::LowerAlpha;
        else if (is(w, "pnucrm"))
            f.style = RtfListStyle::UpperRoman;
        else if (is(w, "pnlcrm"))
            f.style = RtfListStyle::LowerRoman;
        else if (is(w, "pnstart"))
            f.start = std::clamp(v, 0, 32767);
    }

    void listWord(const char *w, int v)
    {
        if (is(w, "list")) {
            listDef_ = RtfList{};
            listLevel_ = -1;
            listId_ = 0;
            listGroupDepth_ = stack_.size();
        } else if (is(w, "listlevel")) {
            listLevel_ = std::min(listLevel_ + 1, RtfList::kLevels - 1);
        } else if (listLevel_ >= 0 && (is(w, "levelnfc") || is(w, "levelnfcn"))) {
            listDef_.levels[listLevel_].style = styleOfNumberFormat(v);
        } else if (listLevel_ >= 0 && is(w, "levelstartat")) {
            listDef_.levels[listLevel_].start = std::clamp(v, 0, 32767);
        } else if (is(w, "listid")) {
            listId_ = v;
        }
    }

    // Row and cell definitions and the marks that end cells and rows.
    bool tableWord(const char *w, int v)
    {
        if (is(w, "trowd")) {
            rowDefLevel_ = top().dest == Dest::TableProps ? std::clamp(std::max(2, levelOfParagraph()), 2, kRtfMaxTableDepth) : 1;
            rowDef() = RowDef{};
            cellDef_ = CellDef{};
        } else if (is(w, "cellx")) {
            RowDef &def = rowDef();
            cellDef_.right = std::clamp(v, -kMaxTwips, kMaxTwips);
            if (def.cells.size() < size_t(kRtfMaxCells))
                def.cells.push_back(cellDef_);
            cellDef_ = CellDef{};
        } else if (is(w, "clcbpat")) {
            cellDef_.shading = std::max(0, v);
        } else if (is(w, "clvmrg")) {
            cellDef_.mergedWithAbove = true;
        } else if (is(w, "clmrg")) {
            cellDef_.mergedWithLeft = true;
        } else if (is(w, "trleft")) {
            rowDef().left = std::clamp(v, -kMaxTwips, kMaxTwips);
        } else if (is(w, "trql")) {
            rowDef().alignment = 0;
        } else if (is(w, "trqr")) {
            rowDef().alignment = 1;
        } else if (is(w, "trqc")) {
            rowDef().alignment = 2;
        } else if (top().dest == Dest::TableProps) {
            if (is(w, "nestrow") && !inFootnote_)
                endRowMark(std::max(2, levelOfParagraph()));
        } else if (inFootnote_ && (is(w, "cell") || is(w, "nestcell"))) {
            put(u'\t');
        } else if (inFootnote_ && (is(w, "row") || is(w, "nestrow"))) {
            paragraphEnd();
        } else if (is(w, "cell")) {
            endCell(1);
        } else if (is(w, "nestcell")) {
            endCell(std::max(2, levelOfParagraph()));
        } else if (is(w, "row")) {
            endRowMark(1);
        } else if (is(w, "nestrow")) {
            endRowMark(std::max(2, levelOfParagraph()));
        } else {
            return false;
        }
        return true;
    }

    bool paragraphWord(const char *w, int v, std::optional<int> value)
    {
        const auto twips = [&] { return std::clamp(v, -kMaxTwips, kMaxTwips); };
        if (is(w, "par") || is(w, "page") || is(w, "sect"))
            paragraphEnd();
        else if (is(w, "pard"))
            para_ = ParaState{};
        else if (is(w, "ql"))
            para_.alignment = 0;
        else if (is(w, "qr"))
            para_.alignment = 1;
        else if (is(w, "qc"))
            para_.alignment = 2;
        else if (is(w, "qj"))
            para_.alignment = 3;
        else if (is(w, "ls"))
            para_.ls = std::max(0, v);
        else if (is(w, "ilvl"))
            para_.ilvl = std::clamp(v, 0, RtfList::kLevels - 1);
        else if (is(w, "sb"))
            para_.sb = std::clamp(v, 0, kMaxTwips);
        else if (is(w, "sa"))
            para_.sa = std::clamp(v, 0, kMaxTwips);
        else if (is(w, "li") || is(w, "lin"))
            para_.li = twips();
        else if (is(w, "ri") || is(w, "rin"))
            para_.ri = twips();
        else if (is(w, "fi"))
            para_.fi = twips();
        else if (is(w, "cbpat"))
            para_.shading = std::max(0, v);
        else if (is(w, "intbl"))
            para_.intbl = true;
        else if (is(w, "itap"))
            para_.itap = std::clamp(value.value_or(1), 0, kRtfMaxTableDepth);
        else
            return false;
        return true;
    }

    void characterWord(Group &g, const char *w, int v, std::optional<int> value)
    {
        CharState &s = g.ch;
        const bool on = v != 0;
        if (is(w, "line"))
            put(QChar::LineSeparator);
        else if (is(w, "tab"))
            put(u'\t');
        else if (is(w, "plain"))
            s = CharState{};
        else if (is(w, "f"))
            s.font = v;
        else if (is(w, "deff"))
            defaultFont_ = v;
        else if (is(w, "ansicpg"))
            ansiPage_ = std::clamp(v, 0, 65535);
        else if (is(w, "mac"))
            ansiPage_ = 10000;
        else if (is(w, "pc"))
            ansiPage_ = 437;
        else if (is(w, "pca"))
            ansiPage_ = 850;
        else if (is(w, "fs"))
            s.halfPoints = std::clamp(v, 2, kMaxPoints * 2);
        else if (is(w, "b"))
            s.bold = on;
        else if (is(w, "i"))
            s.italic = on;
        else if (is(w, "ul") || is(w, "uld") || is(w, "uldb") || is(w, "ulw") || is(w, "uldash") || is(w, "ulth"))
            s.underline = on;
        else if (is(w, "ulnone"))
            s.underline = false;
        else if (is(w, "strike") || is(w, "striked"))
            s.strike = on;
        else if (is(w, "cf"))
            s.color = std::max(0, v);
        else if (is(w, "highlight") || is(w, "chcbpat") || is(w, "cb"))
            s.background = std::max(0, v);
        else if (is(w, "up"))
            s.offsetTwips = std::clamp(value.value_or(6), 0, 3276) * 10;
        else if (is(w, "dn"))
            s.offsetTwips = -std::clamp(value.value_or(6), 0, 3276) * 10;
        else if (is(w, "super"))
            s.offsetTwips = 60;
        else if (is(w, "sub"))
            s.offsetTwips = -60;
        else if (is(w, "nosupersub"))
            s.offsetTwips = 0;
        else if (is(w, "uc"))
            g.uc = std::clamp(v, 0, kMaxUnicodeSkip);
        else if (is(w, "chftn"))
            putText(QString::number(inFootnote_ ? footnoteNumber_ : footnoteCount_ + 1));
        else if (is(w, "emdash"))
            put(0x2014);
        else if (is(w, "endash"))
            put(0x2013);
        else if (is(w, "bullet"))
            put(0x2022);
        else if (is(w, "lquote"))
            put(0x2018);
        else if (is(w, "rquote"))
            put(0x2019);
        else if (is(w, "ldblquote"))
            put(0x201C);
        else if (is(w, "rdblquote"))
            put(0x201D);
        else if (is(w, "emspace") || is(w, "enspace") || is(w, "qmspace"))
            put(u' ');
    }

    // \binN: N bytes of raw data follow; they may not run past the document.
    void binary(int n, bool intoPicture)
    {
        if (n < 0 || n > in_.size() - pos_) {
            error_ = QStringLiteral("The RTF document's binary data runs past its end.");
            return;
        }
        if (intoPicture)
            picture_.data += QByteArray(in_.data() + pos_, n);
        pos_ += n;
        skipCount_ = 0;
    }

    QByteArrayView in_;
    qsizetype pos_ = 0;
    bool finished_ = false;
    QString error_;
    std::vector<Group> stack_;
    RtfContent content_;
    QStringList unkept_;
    int skipCount_ = 0;
    bool afterStar_ = false;

    // The paragraph being read and its properties.
    RtfParagraph cur_;
    bool groupClosedAfterParagraph_ = false;
    CharState runState_{-1, -1};
    ParaState para_;

    // Tables: those open at each nesting level, and the row definitions.
    std::vector<OpenTable> open_;
    std::vector<RowDef> rowDefs_;
    int rowDefLevel_ = 1;
    CellDef cellDef_;

    // Footnotes, kept for the end; the body's paragraph waits meanwhile.
    std::vector<RtfParagraph> footnotes_;
    bool inFootnote_ = false;
    size_t footnoteDepth_ = 0;
    int footnoteCount_ = 0, footnoteNumber_ = 0;
    RtfParagraph savedParagraph_;
    ParaState savedPara_;
    CharState savedRunState_;

    // Lists: definitions by list id, overrides by number, lists made of them.
    std::map<int, RtfList> listDefs_;
    RtfList listDef_;
    int listLevel_ = -1, listId_ = 0;
    size_t listGroupDepth_ = 0;
    QString levelText_;
    std::map<int, int> overrides_;
    int overrideListId_ = 0;
    std::map<int, int> listOfOverride_;
    int pnList_ = -1;
    unsigned pnLevelsSet_ = 0;

    // Fonts, code pages and colours.
    std::map<int, QString> fonts_;
    std::map<int, int> fontPages_;
    int defaultFont_ = 0;
    int fontNumber_ = -1;
    QString fontName_;
    int ansiPage_ = 1252;
    QByteArray pendingBytes_;
    int pendingPage_ = 1252;
    bool leadPending_ = false;
    std::vector<RtfColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;

    Picture picture_;
    QString fieldInstruction_;
    QString objectClass_;
};

} // namespace

RtfParseResult ParseRtf(QByteArrayView bytes)
{
    return Parser(bytes).run();
}

} // namespace vb
