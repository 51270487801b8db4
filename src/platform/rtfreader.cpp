// The RTF reader: a tokenizer over the bytes and a stack of group states.
// Every limit is checked where the input could push past it: nesting depth,
// control-word length, parameter size, binary data, Unicode skip counts,
// table nesting and cells in a row.

#include "rtf.h"

#include "codepage1252.h"
#include "rtfwords.h"
#include "vb.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

namespace vb {

// Compares the nine format fields a run takes from CharState and leaves out the text and picture
// data, so two runs with different content can still count as the same format.
bool RtfRun::sameFormat(const RtfRun &o) const
{
    return font == o.font && halfPoints == o.halfPoints && bold == o.bold && italic == o.italic &&
           underline == o.underline && strike == o.strike && color == o.color && background == o.background &&
           offsetTwips == o.offsetTwips;
}

namespace {

// Where the content of a group goes. Each new group starts with its parent's destination, so a
// nested group inside a font table or picture keeps feeding it. put, controlWord and closeGroup
// all dispatch on the destination of the innermost group.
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

// Character formatting scoped to a group. openGroup copies it into the new group and closeGroup
// drops it, which restores the outer formatting. runFor compares it with runState_ to decide
// whether text can join the last run.
struct CharState {
    int font = -1; // a font number of the table; -1 the default font
    // In half-points, as \fs gives them: 24 is 12 points.
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false;
    int color = 0, background = 0; // indexes into the colour table; 0 the automatic colour
    int offsetTwips = 0;
    bool operator==(const CharState &) const = default;
};

// Paragraph properties: they last until \pard, whatever the groups.
struct ParaState {
    // 0 left, 1 right, 2 centred and 3 justified, as \ql, \qr, \qc and \qj set it.
    int alignment = 0;
    int ls = 0;       // list override number; 0 none
    // The list level within override ls, clamped to the levels an RtfList has.
    int ilvl = 0;
    bool pn = false;  // numbered or bulleted the older way
    // The zero-based level of older-style numbering. \pnlvlN gives N, stored as N-1.
    int pnLevel = 0;
    RtfListLevel pnFormat;
    // Spacing and indents in twips. Spacing is clamped to 0..kMaxTwips and indents to plus or
    // minus kMaxTwips.
    int sb = 0, sa = 0, li = 0, ri = 0, fi = 0;
    // An index into the colour table, resolved by colorAt when the paragraph ends.
    int shading = 0;
    // Pairs of a position in twips and a kind: 0 left, 1 right, 2 centred, 3 decimal. At most
    // kMaxTabs are kept.
    std::vector<std::pair<int, int>> tabs;
    int tabKind = 0; // of the next tab stop
    // Set by \intbl. Without \itap it places the paragraph at table level 1.
    bool intbl = false;
    int itap = -1; // nesting level of tables when given; -1 not given
};

// The state saved for each open brace. The stack of these is the parser's only record of nesting.
struct Group {
    CharState ch;
    Dest dest = Dest::Text;
    int uc = 1;
    // True in a \pntxta group, whose text becomes the suffix. False in \pntxtb, whose text becomes
    // the prefix.
    bool numberingTextAfter = false;
    const char *unkeptWhat = nullptr; // what a skipped destination holds, said once text shows up in it
};

// A picture's bytes built from hex digit pairs or \bin data. hexHigh says whether the next digit
// is the high nibble, and pending holds that nibble already shifted.
struct Picture {
    QByteArray data;
    bool hexHigh = true;
    char pending = 0;
    enum Kind { None, Png, Jpeg, Dib, Metafile } kind = None;
    // goalW and goalH are the wanted size in twips, picW and picH the source size in pixels, and
    // scaleX and scaleY percentages. finishPicture turns them into the shown size.
    int goalW = 0, goalH = 0, picW = 0, picH = 0, scaleX = 100, scaleY = 100;
};

// One \cellx with the cell words that came before it. right is the cell's right edge in twips, and
// shading a colour-table index.
struct CellDef {
    int right = 0;
    int shading = 0;
    bool mergedWithAbove = false, mergedWithLeft = false;
};

// The row definition for one table nesting level. Cell definitions arrive in the order of their
// \cellx words.
struct RowDef {
    int left = 0;
    int alignment = 0;
    std::vector<CellDef> cells;
};

// A table being read at one nesting level.
struct OpenTable {
    // table indexes content_.tables. row collects finished cells, and cell collects the paragraphs
    // of the cell being read.
    int table = 0;
    RtfRow row;
    RtfCell cell;
};

using rtf::Word;
using W = Word;



// Longer runs of letters are no known control word: controlSequence reads past them as an unknown
// one.
constexpr int kMaxWord = 32;
constexpr int kMaxUnicodeSkip = 16;
// \fs is clamped to 2..kMaxPoints*2 half-points, that is 3276.
constexpr int kMaxPoints = 1638;
constexpr int kMaxTwips = 31680; // 22 inches: the largest page RTF readers accept
// The clamp for \cellx and \trleft positions.
constexpr int kMaxEdge = 4000000; // a cell's edge: 64 cells of the largest width fit
// The cap on level text, numbering prefixes and suffixes, field instructions and object class
// names. Characters past it are dropped.
constexpr int kMaxShortText = 64;
// Tab stops past this count in one paragraph are ignored.
constexpr size_t kMaxTabs = 64;

// Only ASCII letters make up a control word, so a word ends at the first digit, '-', space or
// other byte.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for any other character. Callers skip such characters, or drop the escape in the case
// of \'.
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

// Maps \levelnfc numbers to styles. 23 and 255 are bullets, and any number not listed, 0 included,
// falls back to Decimal.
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

// Picks the marker shape from the first character of a bullet level's text. The 0xF0xx codes are
// private-use characters of symbol fonts. Anything unrecognised stays a plain bullet.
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

// Reads one document in a single pass over the bytes. A Parser is built for one input, and run()
// is called once on it, as ParseRtf does.
class Parser {
public:
    explicit Parser(QByteArrayView in)
        : in_(in)
    {
        // Row definitions are indexed by nesting level: slot 0 is unused and levels 1 to
        // kRtfMaxTableDepth follow.
        rowDefs_.resize(kRtfMaxTableDepth + 1);
    }

    // Tokenizes byte by byte until the outermost group closes or an error is set. It then ends the
    // last paragraph, closes any open tables and appends the footnotes after the body. On error,
    // only the message is returned and content stays empty.
    RtfParseResult run()
    {
        RtfParseResult result;
        // Only the prefix is checked; no \rtf version is checked.
        if (!in_.startsWith("{\\rtf")) {
            result.error = QStringLiteral("The file is not an RTF document.");
            return result;
        }
        stack_.reserve(64);
        // Any handler may set error_, which stops the loop at the next byte.
        while (pos_ < in_.size() && error_.isEmpty()) {
            const char c = in_[pos_++];
            switch (c) {
            case '{': openGroup(); break;
            case '}':
                closeGroup();
                // Bytes after the outermost closing brace are ignored. Setting pos_ to the end
                // leaves the loop.
                if (stack_.empty()) {
                    pos_ = in_.size(); // the document ends with its outermost group
                    finished_ = true;
                }
                break;
            case '\\': controlSequence(); break;
            // Raw line breaks carry no meaning in RTF. Only a backslash before one ends a
            // paragraph, in controlSymbol.
            case '\r':
            case '\n': break;
            default:
                // plainText takes a whole stretch of printable ASCII at once. Anything else goes
                // byte by byte through textByte.
                if (!plainText(c))
                    textByte(static_cast<unsigned char>(c));
                break;
            }
        }
        // Reaching the end of input without the outermost brace closing is an error, even when
        // text was read.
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
        // Always appends one more paragraph, possibly empty, at the level the paragraph properties
        // give.
        finishParagraph(levelOfParagraph());
        // Rows still open at the end are completed and stored.
        closeTablesAbove(0);
        // Footnote paragraphs were set aside by finishParagraph and go after all body paragraphs,
        // in the order they were read.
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
        // Hitting the depth cap stops parsing with an error rather than growing the stack without
        // limit.
        if (stack_.size() >= static_cast<size_t>(kRtfMaxDepth)) {
            error_ = QStringLiteral("The RTF document is nested too deeply.");
            return;
        }
        // A new group inherits everything from the enclosing one; the first group starts from
        // defaults.
        Group g = stack_.empty() ? Group{} : top();
        stack_.push_back(g);
        skipCount_ = 0;
        afterStar_ = false;
    }

    // Pops the group, then finishes whatever its destination was collecting. Since nested groups
    // inherit the destination, the work is done only when the parent's destination differs, that
    // is, when the outermost group of that destination closes.
    void closeGroup()
    {
        flushBytes();
        if (stack_.empty()) {
            error_ = QStringLiteral("The RTF document has an unmatched closing brace.");
            return;
        }
        // Both destinations are read before the pop; afterwards top() is already the parent.
        const Dest ending = top().dest;
        const Dest parent = stack_.size() >= 2 ? stack_[stack_.size() - 2].dest : Dest::Text;
        stack_.pop_back();
        skipCount_ = 0;
        if (ending == Dest::Picture && parent != Dest::Picture)
            finishPicture();
        // A font name still pending when the font table's group ends had no terminating ';'; it is
        // stored anyway.
        if (ending == Dest::FontTable && !fontName_.isEmpty())
            storeFont();
        if (ending == Dest::LevelText && parent != Dest::LevelText)
            storeLevelText();
        if (ending == Dest::FieldInstruction && parent != Dest::FieldInstruction)
            storeFieldKind();
        // An object is reported once, when its outermost group closes, with the class name
        // collected from \objclass if there was one.
        if (ending == Dest::Object && parent != Dest::Object && parent != Dest::ObjectClass) {
            const QString kind = objectClass_.trimmed();
            addUnkept(kind.isEmpty() ? QStringLiteral("an embedded object")
                                     : QStringLiteral("an embedded object (%1)").arg(kind));
            objectClass_.clear();
        }
        // listGroupDepth_ is the stack size when \list was read, so the list group has closed once
        // the stack is smaller. At most 4096 definitions are kept.
        if (listGroupDepth_ > stack_.size()) { // a list definition ends
            if (listDefs_.size() < 4096)
                listDefs_[listId_] = listDef_;
            listGroupDepth_ = 0;
        }
        // footnoteDepth_ is the stack size inside the footnote's group, so this fires when that
        // group closes.
        if (inFootnote_ && stack_.size() < footnoteDepth_)
            endFootnote();
    }

    // ---- characters --------------------------------------------------------------

    int codePageOfFont(int font) const
    {
        // Font -1 means the \deff font. A font with no page, or page 0 (which CodePageOfCharset
        // gives for ANSI and default charsets), uses the document's \ansicpg page.
        auto it = fontPages_.find(font < 0 ? defaultFont_ : font);
        return it != fontPages_.end() && it->second > 0 ? it->second : ansiPage_;
    }

    // Inside the font table, the font being defined decides the page, since its name may be
    // written in its own charset.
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
        // leadPending_ covers trail bytes below 0x80: on page 932 the pair 0x82 0x41 is one
        // character, so the 0x41 must not be taken as ASCII.
        if (c >= 0x80 || leadPending_) {
            byteOut(c);
            return;
        }
        flushBytes();
        put(c);
    }

    // A stretch of plain text of the document (printable ASCII, the common
    // case) goes into the paragraph at once; false when the character at hand
    // needs the careful way.
    bool plainText(char first)
    {
        // The fast path is only for body text with nothing pending. Skip counts, half-read
        // double-byte characters and other destinations need textByte's per-byte handling.
        if (stack_.empty() || top().dest != Dest::Text || skipCount_ > 0 || leadPending_ ||
            !pendingBytes_.isEmpty() || !isPlain(first))
            return false;
        const qsizetype start = pos_ - 1;
        qsizetype end = pos_;
        // Stops at the first backslash, brace, control character or high byte.
        while (end < in_.size() && isPlain(in_[end]))
            ++end;
        pos_ = end;
        RtfRun &run = runFor(top().ch);
        // Every byte in the stretch is printable ASCII, so reading it as Latin-1 gives the same
        // characters.
        run.text.append(QLatin1StringView(in_.data() + start, end - start));
        return true;
    }

    static bool isPlain(char c)
    {
        return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}';
    }

    // The run that text of this format goes into: the last one, or a new one.
    RtfRun &runFor(const CharState &s)
    {
        RtfParagraph &p = cur_;
        // A new run starts when the format changes, or when the last run holds a picture, so that
        // text never joins a picture's run.
        if (p.runs.empty() || !(s == runState_) || !p.runs.back().picture.isEmpty()) {
            p.runs.push_back(runOf(s));
            runState_ = s;
        }
        return p.runs.back();
    }

    // A byte of the document's code page: collected, so that the bytes of a
    // double-byte character are decoded together.
    void byteOut(unsigned char c)
    {
        // Page 1252 bytes are translated one at a time through the module's own table. The font
        // table is the exception: its bytes must reach fontName_ through flushBytes, so that an
        // escaped ';' stays part of the name.
        const int page = currentCodePage();
        if (page == 1252 && pendingBytes_.isEmpty() && top().dest != Dest::FontTable) {
            put(Cp1252ToUnicode(c));
            return;
        }
        // Bytes of different pages cannot be decoded together, so a page change first decodes what
        // was collected under the old page.
        if (!pendingBytes_.isEmpty() && page != pendingPage_)
            flushBytes();
        pendingPage_ = page;
        pendingBytes_ += char(c);
        // Toggles around a double-byte character. On page 936, 0xD6 sets the flag, and the next
        // byte clears it because the flag was already set.
        leadPending_ = !leadPending_ && isLeadByte(page, c);
    }

    // Decodes the collected bytes in one call, so a double-byte character is decoded as a whole.
    void flushBytes()
    {
        if (pendingBytes_.isEmpty())
            return;
        // DecodeCodePage falls back to the module's page-1252 table for a page it has no converter
        // for.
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

    // Routes one UTF-16 unit by the innermost group's destination. Only body text reaches a run;
    // the table, list and field destinations collect into their own buffers.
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
            // ';' ends a font entry. Names are capped at 256 characters.
            if (c == ';')
                storeFont();
            else if (fontName_.size() < 256)
                fontName_ += QChar(c);
            return;
        case Dest::ColorTable:
            // ';' ends a colour entry. An entry with no \red, \green or \blue before it is stored
            // as nullopt, the automatic colour. This is how the usual empty first entry becomes
            // index 0.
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
            // Whitespace alone inside a skipped header, footer or comment is not reported. The
            // first visible character reports it once, and the cleared pointer keeps later
            // characters from adding it again.
            if (g.unkeptWhat && c > u' ') {
                addUnkept(QString::fromLatin1(g.unkeptWhat));
                g.unkeptWhat = nullptr;
            }
            return;
        default: return;
        }
        // Body text joins the run for the group's current format.
        runFor(g.ch).text += QChar(c);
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

    // Index 0 and any index past the table give nullopt, the automatic colour.
    RtfColor colorAt(int index) const
    {
        return index > 0 && size_t(index) < colors_.size() ? colors_[index] : std::nullopt;
    }

    // Resolves a CharState's font number and colour indexes into the concrete values a run
    // carries.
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
        // The text colour accepts any index within the table, index 0 included.
        if (s.color >= 0 && size_t(s.color) < colors_.size())
            r.color = colors_[s.color];
        r.background = colorAt(s.background);
        r.offsetTwips = s.offsetTwips;
        return r;
    }

    // Called on ';' and when the font table closes. A name is dropped when it is empty, when no \f
    // number came before it, or once 4096 fonts are stored.
    void storeFont()
    {
        QString name = fontName_.trimmed();
        fontName_.clear();
        if (!name.isEmpty() && fontNumber_ >= 0 && fonts_.size() < 4096)
            fonts_[fontNumber_] = name;
    }

    // Each description is listed once; the list stops growing at 64.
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
        // Moves the paragraph out, copies the paragraph properties onto it and assigns its list.
        // It then stores it in a footnote, or in the body or table cell that its level calls for.
        RtfParagraph p = std::move(cur_);
        cur_ = RtfParagraph{};
        // endCell compares this with the stack to tell whether the last paragraph ended in a group
        // that has since closed.
        paragraphEndDepth_ = stack_.size();
        runState_ = CharState{};
        // \fs is clamped to at least 2, so a halfPoints of -1 never equals a real state, and the
        // next text always opens a new run.
        runState_.halfPoints = -1; // no run yet
        p.alignment = para_.alignment;
        p.spaceBefore = para_.sb;
        p.spaceAfter = para_.sa;
        p.leftIndent = para_.li;
        p.rightIndent = para_.ri;
        p.firstIndent = para_.fi;
        p.background = colorAt(para_.shading);
        p.tabs = para_.tabs;
        assignList(p);
        // Footnote paragraphs ignore table levels, and at most 100000 are kept.
        if (inFootnote_) {
            if (footnotes_.size() < 100000)
                footnotes_.push_back(std::move(p));
            return;
        }
        // Deeper tables end first; containerAt then opens tables up to this level if needed.
        closeTablesAbove(level);
        containerAt(level, true).push_back(std::move(p));
    }

    // For \ls, the first paragraph using an override number creates the list, copied from the
    // definition the override names, or empty if none is known. Later paragraphs with that number
    // share its index. Paragraphs numbered the older way group into consecutive lists instead.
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
            // An \ls paragraph ends any run of older-style numbering.
            pnList_ = -1;
            return;
        }
        if (para_.pn) {
            // Consecutive paragraphs numbered the older way make one list,
            // as long as each level keeps its kind of marker.
            const int level = std::clamp(para_.pnLevel, 0, RtfList::kLevels - 1);
            const RtfListLevel &f = para_.pnFormat;
            // pnLevelsSet_ is a bitmask of the levels already given a format in the current list.
            // A level seen before with a different style, prefix or suffix starts a new list. For
            // example, level 0 as decimal and then level 0 as a bullet gives two lists.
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
            // A level's format is rewritten by every paragraph that uses it, so the latest one is
            // kept.
            content_.lists[pnList_].levels[level] = f;
            pnLevelsSet_ |= 1u << level;
            return;
        }
        // A paragraph with no numbering ends the run, so the next numbered paragraph begins a new
        // list.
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

    // Puts a placeholder paragraph that points at the new table into the enclosing container, then
    // opens it. The container is looked up before the push, while open_.size() still names the
    // enclosing level; with no tables open that is the body.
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

    // Completes and pops tables from the innermost outward until only levels up to the given one
    // remain.
    void closeTablesAbove(int level)
    {
        while (int(open_.size()) > level) {
            endRow(int(open_.size()));
            open_.pop_back();
        }
    }

    // Ends the current paragraph as part of the cell, closes deeper tables and moves the cell into
    // its row.
    void endCell(int level)
    {
        flushBytes();
        // pandoc ends the last paragraph of a cell in a group of its own
        // before the cell mark: no empty paragraph follows it then. (Inside
        // the same group, an empty last paragraph is one.)
        const bool cellEmpty = int(open_.size()) < level || open_[level - 1].cell.paragraphs.empty();
        // Otherwise the paragraph holds no text and follows a paragraph that ended in an inner
        // group already closed, so it is discarded. For example, with {text\par}\cell, the group
        // has closed and no empty paragraph is added. finishParagraph opens the level's table when
        // needed, so open_[level - 1] exists afterwards.
        if (!cur_.runs.empty() || cellEmpty || stack_.size() >= paragraphEndDepth_)
            finishParagraph(level);
        else
            cur_ = RtfParagraph{};
        closeTablesAbove(level);
        OpenTable &t = open_[level - 1];
        pushCell(t);
    }

    // Past kRtfMaxCells, a cell's paragraphs are appended to the last kept cell instead of adding
    // a cell.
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

    // Ends the row at a level. Leftover text after the last \cell becomes one more cell first.
    // Deeper tables are closed before the row is stored.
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
        // The definition is whatever \trowd and \cellx last set at this level. For nested tables
        // that comes in \nesttableprops just before \nestrow, which is why widths are applied at
        // the row's end.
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
                // The merged cell's non-empty paragraphs and nested tables join the previous cell,
                // and that cell takes the merged cell's right edge.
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

    // The row definition that \cellx and the row words are filling now, chosen by the last \trowd.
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
        // Numbers footnotes from 1 in reading order. \chftn outside a footnote prints the number
        // the next footnote will get.
        footnoteNumber_ = ++footnoteCount_;
        addUnkept(QStringLiteral("footnotes (kept as text at the end of the document)"));
    }

    void endFootnote()
    {
        // A last footnote paragraph without text is dropped; then the body's paragraph continues
        // where it left off.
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
        // If the length exceeds the text, mid returns what there is.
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
        // A header too small or running past the data yields an empty result, which finishPicture
        // reports as an unshown picture.
        if (headerSize < 40 || headerSize > quint32(dib.size()))
            return {};
        const int bits = u16(14);
        const quint32 compression = u32(16);
        quint32 colours = u32(32);
        // A count of 0 means the full palette for 8 bits or fewer; more than 256 colours is
        // rejected.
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

    // Turns the finished picture into a run of its own in the current paragraph. It is kept only
    // in body text, with data, and in a format the run can carry (PNG, JPEG or a DIB turned into
    // BMP); other formats are reported.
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
        // The goal size in twips wins; otherwise pixels are taken at 15 twips each (1440 twips per
        // inch over 96 pixels). The scale is clamped to 1..1000 percent and the result to
        // 0..1000000. For example, \picw200 with \picscalex50 and no goal gives 200 × 15 × 50 /
        // 100 = 1500.
        const auto goal = [](int goalTwips, int pixels, int scale) {
            const int twips = goalTwips > 0 ? goalTwips : pixels * 15;
            return static_cast<int>(std::clamp<long long>(static_cast<long long>(twips) * std::clamp(scale, 1, 1000) / 100, 0, 1000000));
        };
        run.pictureWidthTwips = goal(p.goalW, p.picW, p.scaleX);
        run.pictureHeightTwips = goal(p.goalH, p.picH, p.scaleY);
        // Pushed directly rather than through runFor. Because runFor starts a new run after any
        // run that holds a picture, later text does not join it.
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
        if (!isLetter(c)) {
            ++pos_;
            if (c != '\'')
                flushBytes();
            controlSymbol(c);
            return;
        }
        flushBytes();
        const qsizetype start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]))
            ++pos_;
        if (pos_ - start > kMaxWord) {
            // Not a word RTF knows: read past it as an unknown one.
            parameter();
            skipDelimiter();
            unknownWord();
            return;
        }
        // The name is looked up as the bytes between start and pos_, before the parameter is read.
        const Word word = rtf::wordOf(std::string_view(in_.data() + start, size_t(pos_ - start)));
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
        if (p >= in_.size() || !isDigit(in_[p]))
            return std::nullopt;
        long long v = 0;
        int digits = 0;
        while (p < in_.size() && isDigit(in_[p])) {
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
            // \' needs two more bytes; the input ending first is an error.
            if (pos_ + 2 > in_.size()) {
                error_ = QStringLiteral("The RTF document is incomplete (it ends inside a character code).");
                return;
            }
            const int hi = hexValue(in_[pos_]), lo = hexValue(in_[pos_ + 1]);
            pos_ += 2;
            // An escape with a non-hex digit is dropped along with its two characters.
            if (hi < 0 || lo < 0)
                return;
            const Dest dest = top().dest;
            // Inside a picture, hex escapes are not data and are ignored.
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
        // A backslash before a raw line break ends the paragraph, as \par does.
        case '\n': paragraphEnd(); return;
        case '\t': symbol(u'\t'); return;
        default: // \- (optional hyphen), \| and the rest: nothing to show
            if (skipCount_ > 0)
                --skipCount_;
            return;
        }
    }

    // An escaped character or a special space: dropped in a picture, or as a fallback character,
    // and put otherwise.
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


    // Destinations: true when the word opened one.
    bool destination(Group &g, Word w, bool star)
    {
        const Dest d = g.dest;
        if (w == W::fonttbl) {
            g.dest = Dest::FontTable;
            return true;
        }
        if (w == W::colortbl) {
            g.dest = Dest::ColorTable;
            return true;
        }
        if (w == W::listtable) {
            g.dest = Dest::ListTable;
            return true;
        }
        if (w == W::listoverridetable) {
            g.dest = Dest::ListOverrides;
            return true;
        }
        if (w == W::pict) {
            if (d == Dest::Text) {
                g.dest = Dest::Picture;
                picture_ = Picture{};
            } else {
                g.dest = Dest::Skip;
            }
            return true;
        }
        if (w == W::pn) {
            g.dest = d == Dest::Text ? Dest::Numbering : Dest::Skip;
            return true;
        }
        if ((w == W::pntxta) || (w == W::pntxtb)) {
            g.dest = d == Dest::Numbering ? Dest::NumberingText : Dest::Skip;
            g.numberingTextAfter = (w == W::pntxta);
            return true;
        }
        if (w == W::footnote) {
            // A footnote keeps the group's Text destination and swaps the paragraph state instead.
            // A footnote inside a footnote, or outside text, is skipped.
            if (d == Dest::Text && !inFootnote_)
                beginFootnote();
            else
                g.dest = Dest::Skip;
            return true;
        }
        if (w == W::fldinst) {
            g.dest = d == Dest::Text ? Dest::FieldInstruction : Dest::Skip;
            return true;
        }
        if (w == W::object) {
            g.dest = d == Dest::Text ? Dest::Object : Dest::Skip;
            return true;
        }
        if (w == W::objclass) {
            g.dest = d == Dest::Object ? Dest::ObjectClass : Dest::Skip;
            return true;
        }
        if (w == W::result) { // what an embedded object shows
            // The \result of an object is the text it shows, so its group reads as ordinary text
            // again.
            g.dest = d == Dest::Object ? Dest::Text : Dest::Skip;
            return true;
        }
        if (w == W::nesttableprops) {
            g.dest = d == Dest::Text ? Dest::TableProps : Dest::Skip;
            return true;
        }
        // The group keeps its destination so the \pict inside is read; \nonshppict is skipped
        // below, so the same picture is not read twice.
        if (w == W::shppict) // the picture of a shape: read its \pict
            return true;
        static const struct {
            Word word;
            const char *what; // said when text shows up in it
        } skipped[] = {
            {W::header, "a page header"}, {W::headerl, "a page header"}, {W::headerr, "a page header"},
            {W::headerf, "a page header"}, {W::footer, "a page footer"}, {W::footerl, "a page footer"},
            {W::footerr, "a page footer"}, {W::footerf, "a page footer"}, {W::annotation, "a comment"},
            {W::stylesheet, nullptr}, {W::info, nullptr}, {W::pntext, nullptr}, {W::revtbl, nullptr},
            {W::rsidtbl, nullptr}, {W::generator, nullptr}, {W::xmlnstbl, nullptr}, {W::themedata, nullptr},
            {W::colorschememapping, nullptr}, {W::latentstyles, nullptr}, {W::datastore, nullptr},
            {W::nonshppict, nullptr}, {W::bkmkstart, nullptr}, {W::bkmkend, nullptr}, {W::filetbl, nullptr},
            {W::pgdsctbl, nullptr}, {W::atnid, nullptr}, {W::atnauthor, nullptr}, {W::private_, nullptr},
            {W::template_, nullptr}, {W::mmathPr, nullptr}, {W::listtext, nullptr}, {W::author, nullptr},
            {W::operator_, nullptr}, {W::title, nullptr}, {W::comment, nullptr}, {W::txe, nullptr}, {W::xe, nullptr},
            {W::tc, nullptr}, {W::rxe, nullptr}, {W::falt, nullptr}, {W::panose, nullptr}, {W::fname, nullptr},
            {W::nonesttables, nullptr}, {W::objdata, nullptr}, {W::listname, nullptr}, {W::levelnumbers, nullptr},
            {W::ftnsep, nullptr}, {W::ftnsepc, nullptr}, {W::ftncn, nullptr}, {W::aftnsep, nullptr},
            {W::aftnsepc, nullptr}, {W::aftncn, nullptr}, {W::listpicture, nullptr},
        };
        for (const auto &s : skipped)
            if (w == s.word) {
                g.dest = Dest::Skip;
                g.unkeptWhat = s.what;
                return true;
            }
        // \leveltext counts only inside the list table. levelText_ is cleared even when the group
        // is skipped.
        if (w == W::leveltext) {
            g.dest = d == Dest::ListTable ? Dest::LevelText : Dest::Skip;
            levelText_.clear();
            return true;
        }
        // Inside a nested table's properties, an unknown starred word leaves the group as it is,
        // so the row definition words after it are still read.
        if (star && d != Dest::TableProps) {
            // An ignorable destination we do not know.
            g.dest = Dest::Skip;
            return true;
        }
        return false;
    }

    // Takes the pending \* for this word, then handles destination words. The rest is dispatched
    // by the group's destination. A missing parameter counts as 1, so \b means bold on and \b0
    // off.
    void controlWord(Word w, std::optional<int> value)
    {
        Group &g = top();
        const bool star = afterStar_;
        afterStar_ = false;
        const int v = value.value_or(1);

        if (destination(g, w, star))
            return;

        switch (g.dest) {
        case Dest::Skip:
            // Binary data is stepped over even in skipped groups, so its bytes are never read as
            // RTF.
            if (w == W::bin)
                binary(v, false);
            return;
        case Dest::Picture: pictureWord(w, v); return;
        case Dest::Numbering: numberingWord(w, v); return;
        case Dest::ListTable: listWord(w, v); return;
        case Dest::ListOverrides:
            if (w == W::listid)
                overrideListId_ = v;
            else if ((w == W::ls) && overrides_.size() < 4096)
                overrides_[v] = overrideListId_;
            return;
        case Dest::FontTable:
            // \f names the font being defined. \fcharset and \cpg both set its code page, and
            // whichever comes later wins.
            if (w == W::f)
                fontNumber_ = v;
            else if ((w == W::fcharset) && fontNumber_ >= 0 && fontPages_.size() < 4096)
                fontPages_[fontNumber_] = CodePageOfCharset(v);
            else if ((w == W::cpg) && fontNumber_ >= 0 && fontPages_.size() < 4096)
                fontPages_[fontNumber_] = std::clamp(v, 0, 65535);
            else if (w == W::bin)
                binary(v, false);
            else if (w == W::u)
                unicode(g, value.value_or(0));
            return;
        case Dest::ColorTable:
            // The comma expression sets the component and marks the entry as having a colour.
            if (w == W::red)
                red_ = std::clamp(v, 0, 255), colorSet_ = true;
            else if (w == W::green)
                green_ = std::clamp(v, 0, 255), colorSet_ = true;
            else if (w == W::blue)
                blue_ = std::clamp(v, 0, 255), colorSet_ = true;
            return;
        case Dest::TableProps:
            tableWord(w, v);
            return;
        case Dest::Object:
            if (w == W::bin)
                binary(v, false);
            return;
        // Body text falls through to the table, paragraph and character words below.
        case Dest::Text: break;
        default:
            if (w == W::u)
                unicode(g, value.value_or(0));
            else if (w == W::bin)
                binary(v, false);
            else if (w == W::uc)
                g.uc = std::clamp(v, 0, kMaxUnicodeSkip);
            return;
        }

        // The document's text and its formatting.
        if (w == W::bin) {
            binary(v, false);
            return;
        }
        if (w == W::u) {
            unicode(g, value.value_or(0));
            return;
        }
        if (skipCount_ > 0) {
            --skipCount_;
            return;
        }
        // Table words come first, then paragraph words, then character words; each returns false
        // for words that are not its own.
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

    // Picture kinds that cannot be shown are recorded as Metafile so that finishPicture reports
    // them. \bin data is appended to the picture's bytes.
    void pictureWord(Word w, int v)
    {
        if (w == W::pngblip)
            picture_.kind = Picture::Png;
        else if (w == W::jpegblip)
            picture_.kind = Picture::Jpeg;
        else if (w == W::dibitmap)
            picture_.kind = Picture::Dib;
        else if ((w == W::wmetafile) || (w == W::emfblip) || (w == W::macpict) || (w == W::pmmetafile) || (w == W::wbitmap))
            picture_.kind = Picture::Metafile;
        else if (w == W::picwgoal)
            picture_.goalW = std::max(0, v);
        else if (w == W::pichgoal)
            picture_.goalH = std::max(0, v);
        else if (w == W::picw)
            picture_.picW = std::clamp(v, 0, 100000);
        else if (w == W::pich)
            picture_.picH = std::clamp(v, 0, 100000);
        else if (w == W::picscalex)
            picture_.scaleX = v;
        else if (w == W::picscaley)
            picture_.scaleY = v;
        else if (w == W::bin)
            binary(v, true);
    }

    // Words inside \pn: \pnlvlblt makes a bullet at level 0, and \pnlvlbody a number at level 0
    // (switching a bullet style back to decimal). \pnlvlN takes level N−1, clamped. The remaining
    // words set the number style and start.
    void numberingWord(Word w, int v)
    {
        RtfListLevel &f = para_.pnFormat;
        if (w == W::pnlvlblt) {
            para_.pn = true;
            para_.pnLevel = 0;
            f.style = RtfListStyle::Bullet;
        } else if (w == W::pnlvlbody) {
            para_.pn = true;
            para_.pnLevel = 0;
            if (isBulletStyle(f.style))
                f.style = RtfListStyle::Decimal;
        } else if (w == W::pnlvl) {
            para_.pn = true;
            para_.pnLevel = std::clamp(v, 1, RtfList::kLevels) - 1;
        } else if ((w == W::pndec) || (w == W::pnord) || (w == W::pncard) || (w == W::pnordt) || (w == W::pncardt))
            f.style = RtfListStyle::Decimal;
        else if (w == W::pnucltr)
            f.style = RtfListStyle::UpperAlpha;
        else if (w == W::pnlcltr)
            f.style = RtfListStyle::LowerAlpha;
        else if (w == W::pnucrm)
            f.style = RtfListStyle::UpperRoman;
        else if (w == W::pnlcrm)
            f.style = RtfListStyle::LowerRoman;
        else if (w == W::pnstart)
            f.start = std::clamp(v, 0, 32767);
    }

    // Words of the list table: \list begins a definition and records the stack size so closeGroup
    // knows when it ends. Each \listlevel moves to the next level, the first one giving 0; any
    // past the last level reuse it. Level words before the first \listlevel are ignored.
    void listWord(Word w, int v)
    {
        if (w == W::list) {
            listDef_ = RtfList{};
            listLevel_ = -1;
            listId_ = 0;
            listGroupDepth_ = stack_.size();
        } else if (w == W::listlevel) {
            listLevel_ = std::min(listLevel_ + 1, RtfList::kLevels - 1);
        } else if (listLevel_ >= 0 && ((w == W::levelnfc) || (w == W::levelnfcn))) {
            listDef_.levels[listLevel_].style = styleOfNumberFormat(v);
        } else if (listLevel_ >= 0 && (w == W::levelstartat)) {
            listDef_.levels[listLevel_].start = std::clamp(v, 0, 32767);
        } else if (w == W::listid) {
            listId_ = v;
        }
    }

    // Row and cell definitions and the marks that end cells and rows.
    bool tableWord(Word w, int v)
    {
        if (w == W::trowd) {
            rowDefLevel_ = top().dest == Dest::TableProps ? std::clamp(std::max(2, levelOfParagraph()), 2, kRtfMaxTableDepth) : 1;
            rowDef() = RowDef{};
            cellDef_ = CellDef{};
        } else if (w == W::cellx) {
            RowDef &def = rowDef();
            cellDef_.right = std::clamp(v, -kMaxEdge, kMaxEdge);
            if (def.cells.size() < size_t(kRtfMaxCells))
                def.cells.push_back(cellDef_);
            cellDef_ = CellDef{};
        } else if (w == W::clcbpat) {
            cellDef_.shading = std::max(0, v);
        } else if (w == W::clvmrg) {
            cellDef_.mergedWithAbove = true;
        } else if (w == W::clmrg) {
            cellDef_.mergedWithLeft = true;
        } else if (w == W::trleft) {
            rowDef().left = std::clamp(v, -kMaxEdge, kMaxEdge);
        } else if (w == W::trql) {
            rowDef().alignment = 0;
        } else if (w == W::trqr) {
            rowDef().alignment = 1;
        } else if (w == W::trqc) {
            rowDef().alignment = 2;
        } else if (top().dest == Dest::TableProps) {
            if ((w == W::nestrow) && !inFootnote_)
                endRowMark(std::max(2, levelOfParagraph()));
        } else if (inFootnote_ && ((w == W::cell) || (w == W::nestcell))) {
            put(u'\t');
        } else if (inFootnote_ && ((w == W::row) || (w == W::nestrow))) {
            paragraphEnd();
        } else if (w == W::cell) {
            endCell(1);
        } else if (w == W::nestcell) {
            // A nested cell is at least at level 2, even when no \itap said so.
            endCell(std::max(2, levelOfParagraph()));
        } else if (w == W::row) {
            endRowMark(1);
        } else if (w == W::nestrow) {
            endRowMark(std::max(2, levelOfParagraph()));
        } else {
            return false;
        }
        return true;
    }

    // Paragraph properties last until \pard resets them all, tabs and table membership included.
    // \page and \sect only end the paragraph.
    bool paragraphWord(Word w, int v, std::optional<int> value)
    {
        const auto twips = [&] { return std::clamp(v, -kMaxTwips, kMaxTwips); };
        if ((w == W::par) || (w == W::page) || (w == W::sect))
            paragraphEnd();
        else if (w == W::pard)
            para_ = ParaState{};
        else if (w == W::ql)
            para_.alignment = 0;
        else if (w == W::qr)
            para_.alignment = 1;
        else if (w == W::qc)
            para_.alignment = 2;
        else if (w == W::qj)
            para_.alignment = 3;
        else if (w == W::ls)
            para_.ls = std::max(0, v);
        else if (w == W::ilvl)
            para_.ilvl = std::clamp(v, 0, RtfList::kLevels - 1);
        else if (w == W::sb)
            para_.sb = std::clamp(v, 0, kMaxTwips);
        else if (w == W::sa)
            para_.sa = std::clamp(v, 0, kMaxTwips);
        else if ((w == W::li) || (w == W::lin))
            para_.li = twips();
        else if ((w == W::ri) || (w == W::rin))
            para_.ri = twips();
        else if (w == W::fi)
            para_.fi = twips();
        else if (w == W::cbpat)
            para_.shading = std::max(0, v);
        else if (w == W::tqr)
            para_.tabKind = 1;
        else if (w == W::tqc)
            para_.tabKind = 2;
        else if (w == W::tqdec)
            para_.tabKind = 3;
        else if (w == W::tx || w == W::tb) {
            // A tab's kind comes from the \tqr, \tqc or \tqdec just before it and then resets to
            // left. A \tb bar tab is stored like a \tx stop.
            if (para_.tabs.size() < kMaxTabs)
                para_.tabs.emplace_back(std::clamp(v, 0, kMaxTwips), para_.tabKind);
            para_.tabKind = 0;
        }
        else if (w == W::intbl)
            para_.intbl = true;
        else if (w == W::itap)
            para_.itap = std::clamp(value.value_or(1), 0, kRtfMaxTableDepth);
        else
            return false;
        return true;
    }

    void characterWord(Group &g, Word w, int v, std::optional<int> value)
    {
        CharState &s = g.ch;
        const bool on = v != 0;
        if (w == W::line)
            put(QChar::LineSeparator);
        else if (w == W::tab)
            put(u'\t');
        else if (w == W::plain)
            s = CharState{};
        else if (w == W::f)
            s.font = v;
        else if (w == W::deff)
            defaultFont_ = v;
        else if (w == W::ansicpg)
            ansiPage_ = std::clamp(v, 0, 65535);
        else if (w == W::mac)
            ansiPage_ = 10000;
        else if (w == W::pc)
            ansiPage_ = 437;
        else if (w == W::pca)
            ansiPage_ = 850;
        else if (w == W::fs)
            s.halfPoints = std::clamp(v, 2, kMaxPoints * 2);
        else if (w == W::b)
            s.bold = on;
        else if (w == W::i)
            s.italic = on;
        else if ((w == W::ul) || (w == W::uld) || (w == W::uldb) || (w == W::ulw) || (w == W::uldash) || (w == W::ulth))
            s.underline = on;
        else if (w == W::ulnone)
            s.underline = false;
        else if ((w == W::strike) || (w == W::striked))
            s.strike = on;
        else if (w == W::cf)
            s.color = std::max(0, v);
        else if ((w == W::highlight) || (w == W::chcbpat) || (w == W::cb))
            s.background = std::max(0, v);
        else if (w == W::up)
            s.offsetTwips = std::clamp(value.value_or(6), 0, 3276) * 10;
        else if (w == W::dn)
            s.offsetTwips = -std::clamp(value.value_or(6), 0, 3276) * 10;
        else if (w == W::super)
            s.offsetTwips = 60;
        else if (w == W::sub)
            s.offsetTwips = -60;
        else if (w == W::nosupersub)
            s.offsetTwips = 0;
        else if (w == W::uc)
            g.uc = std::clamp(v, 0, kMaxUnicodeSkip);
        else if (w == W::chftn)
            putText(QString::number(inFootnote_ ? footnoteNumber_ : footnoteCount_ + 1));
        else if (w == W::emdash)
            put(0x2014);
        else if (w == W::endash)
            put(0x2013);
        else if (w == W::bullet)
            put(0x2022);
        else if (w == W::lquote)
            put(0x2018);
        else if (w == W::rquote)
            put(0x2019);
        else if (w == W::ldblquote)
            put(0x201C);
        else if (w == W::rdblquote)
            put(0x201D);
        else if ((w == W::emspace) || (w == W::enspace) || (w == W::qmspace))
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
    // Set by \*; the next control word consumes it.
    bool afterStar_ = false;

    // The paragraph being read and its properties.
    RtfParagraph cur_;
    // Compared in endCell with the current stack size.
    size_t paragraphEndDepth_ = 0; // the nesting where the last paragraph ended
    // Font -1 and halfPoints -1 match no real state, so the first text opens a run.
    CharState runState_{-1, -1};
    ParaState para_;

    // Tables: those open at each nesting level, and the row definitions.
    std::vector<OpenTable> open_;
    // One definition per nesting level, indexed by level.
    std::vector<RowDef> rowDefs_;
    // The level \trowd last chose, which rowDef() fills.
    int rowDefLevel_ = 1;
    // Cell words collected since the last \cellx.
    CellDef cellDef_;

    // Footnotes, kept for the end; the body's paragraph waits meanwhile.
    std::vector<RtfParagraph> footnotes_;
    bool inFootnote_ = false;
    // The stack size inside the footnote's group; the footnote ends when the stack drops below it.
    size_t footnoteDepth_ = 0;
    // footnoteCount_ counts footnotes begun, and footnoteNumber_ is the number of the one being
    // read.
    int footnoteCount_ = 0, footnoteNumber_ = 0;
    RtfParagraph savedParagraph_;
    ParaState savedPara_;
    CharState savedRunState_;

    // Lists: definitions by list id, overrides by number, lists made of them.
    std::map<int, RtfList> listDefs_;
    // The \list definition being read, stored into listDefs_ under listId_ when its group closes.
    RtfList listDef_;
    int listLevel_ = -1, listId_ = 0;
    // Zero while no \list group is open.
    size_t listGroupDepth_ = 0;
    QString levelText_;
    // Override number (\ls) to list id, from the list override table.
    std::map<int, int> overrides_;
    // The \listid of the override being read, paired with the \ls that follows it.
    int overrideListId_ = 0;
    // Override number to the index of the list created for it in content_.lists.
    std::map<int, int> listOfOverride_;
    // The list that older-style numbered paragraphs are adding to, or -1 when the next one starts
    // a new list.
    int pnList_ = -1;
    unsigned pnLevelsSet_ = 0;

    // Fonts, code pages and colours.
    std::map<int, QString> fonts_;
    // Code page per font number. 0 means the document's page.
    std::map<int, int> fontPages_;
    // Set by \deff; used for text in font -1.
    int defaultFont_ = 0;
    // The font being defined in the font table, or -1 before its first \f.
    int fontNumber_ = -1;
    QString fontName_;
    int ansiPage_ = 1252;
    // Code-page bytes not yet decoded, all of page pendingPage_.
    QByteArray pendingBytes_;
    int pendingPage_ = 1252;
    bool leadPending_ = false;
    // Colour table entries in order; nullopt marks the automatic colour.
    std::vector<RtfColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;

    Picture picture_;
    QString fieldInstruction_;
    QString objectClass_;
};

} // namespace

// Parses a whole document from its bytes; the result carries either the content and the list of
// things not kept, or an error message.
RtfParseResult ParseRtf(QByteArrayView bytes)
{
    return Parser(bytes).run();
}

} // namespace vb
