// The RTF reader: a tokenizer over the bytes and a stack of group states.
// Every limit is checked where the input could push past it: nesting depth,
// control-word length, parameter size, binary data, Unicode skip counts.

#include "rtf.h"

#include "codepage1252.h"
#include "qtcolor.h"
#include "vb.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

namespace vb {

bool RtfRun::sameFormat(const RtfRun &o) const
{
    return font == o.font && halfPoints == o.halfPoints && bold == o.bold && italic == o.italic &&
           underline == o.underline && strike == o.strike && color == o.color && offsetTwips == o.offsetTwips;
}

namespace {

enum class Dest { Text, Skip, FontTable, ColorTable, Picture, Bullet };

struct CharState {
    int font = -1; // a font number of the table; -1 the default font
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false;
    int color = 0;
    int offsetTwips = 0;
    bool operator==(const CharState &) const = default;
};

struct Group {
    CharState ch;
    Dest dest = Dest::Text;
    int uc = 1;
};

struct Picture {
    QByteArray data;
    bool hexHigh = true;
    char pending = 0;
    bool png = false, jpeg = false;
    int goalW = 0, goalH = 0, picW = 0, picH = 0, scaleX = 100, scaleY = 100;
};

constexpr int kMaxWord = 32;
constexpr int kMaxUnicodeSkip = 16;
constexpr int kMaxPoints = 1638;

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

class Parser {
public:
    explicit Parser(QByteArrayView in)
        : in_(in)
    {
    }

    RtfParseResult run()
    {
        RtfParseResult result;
        if (!in_.startsWith("{\\rtf")) {
            result.error = QStringLiteral("The file is not an RTF document.");
            return result;
        }
        content_.paragraphs.emplace_back();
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
        endParagraph(false);
        result.ok = true;
        result.content = std::move(content_);
        return result;
    }

private:
    Group &top() { return stack_.back(); }

    void openGroup()
    {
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
        if (stack_.empty()) {
            error_ = QStringLiteral("The RTF document has an unmatched closing brace.");
            return;
        }
        const Dest ending = top().dest;
        const bool pictureEnds = ending == Dest::Picture && (stack_.size() < 2 || stack_[stack_.size() - 2].dest != Dest::Picture);
        stack_.pop_back();
        skipCount_ = 0;
        if (pictureEnds)
            finishPicture();
        if (ending == Dest::FontTable && !fontName_.isEmpty())
            storeFont();
    }

    // ---- characters --------------------------------------------------------------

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
        put(Cp1252ToUnicode(c));
    }

    void put(char16_t c)
    {
        switch (top().dest) {
        case Dest::Text:
            // Control characters and a stray object marker are no text of a document.
            if ((c < 0x20 && c != u'\t') || c == 0x7F || c == QChar::ObjectReplacementCharacter)
                return;
            break;
        case Dest::FontTable:
            if (c == ';')
                storeFont();
            else
                fontName_ += QChar(c);
            return;
        case Dest::ColorTable:
            if (c == ';') {
                colors_.push_back(colorSet_ ? std::optional<std::uint32_t>(RGB(red_, green_, blue_)) : std::nullopt);
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            return;
        default: return;
        }
        RtfParagraph &p = content_.paragraphs.back();
        const CharState &s = top().ch;
        if (p.runs.empty() || !(s == runState_) || !p.runs.back().picture.isEmpty()) {
            p.runs.push_back(runOf(s));
            runState_ = s;
        }
        p.runs.back().text += QChar(c);
    }

    RtfRun runOf(const CharState &s) const
    {
        RtfRun r;
        if (s.font >= 0) {
            auto it = fonts_.find(s.font);
            if (it != fonts_.end())
                r.font = it->second;
        } else if (auto it = fonts_.find(defaultFont_); it != fonts_.end()) {
            r.font = it->second;
        }
        r.halfPoints = s.halfPoints;
        r.bold = s.bold;
        r.italic = s.italic;
        r.underline = s.underline;
        r.strike = s.strike;
        if (s.color >= 0 && size_t(s.color) < colors_.size())
            r.color = colors_[s.color];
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

    void endParagraph(bool newOne)
    {
        RtfParagraph &p = content_.paragraphs.back();
        p.alignment = alignment_;
        p.bullet = bullet_;
        if (newOne) {
            content_.paragraphs.emplace_back();
            runState_ = CharState{};
            runState_.halfPoints = -1; // no run yet
        }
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

    void finishPicture()
    {
        Picture p = std::move(picture_);
        picture_ = Picture{};
        if (stack_.empty() || top().dest != Dest::Text || (!p.png && !p.jpeg) || p.data.isEmpty())
            return;
        RtfRun run = runOf(top().ch);
        run.picture = std::move(p.data);
        const auto goal = [](int goalTwips, int pixels, int scale) {
            const int twips = goalTwips > 0 ? goalTwips : pixels * 15;
            return static_cast<int>(std::clamp<long long>(static_cast<long long>(twips) * std::clamp(scale, 1, 1000) / 100, 0, 1000000));
        };
        run.pictureWidthTwips = goal(p.goalW, p.picW, p.scaleX);
        run.pictureHeightTwips = goal(p.goalH, p.picH, p.scaleY);
        content_.paragraphs.back().runs.push_back(std::move(run));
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
            controlSymbol(c);
            return;
        }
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
            if (top().dest == Dest::Picture)
                return;
            if (top().dest == Dest::FontTable) { // an escaped character of a name, ";" included
                fontName_ += QChar(Cp1252ToUnicode(static_cast<unsigned char>(hi * 16 + lo)));
                return;
            }
            if (skipCount_ > 0) {
                --skipCount_;
                return;
            }
            put(Cp1252ToUnicode(static_cast<unsigned char>(hi * 16 + lo)));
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
        endParagraph(true);
    }

    static bool is(const char *word, const char *name) { return std::strcmp(word, name) == 0; }

    void controlWord(const char *w, std::optional<int> value)
    {
        Group &g = top();
        const bool star = afterStar_;
        afterStar_ = false;
        const int v = value.value_or(1);

        // Destinations.
        if (is(w, "fonttbl")) {
            g.dest = Dest::FontTable;
            return;
        }
        if (is(w, "colortbl")) {
            g.dest = Dest::ColorTable;
            return;
        }
        if (is(w, "pict")) {
            if (g.dest == Dest::Text) {
                g.dest = Dest::Picture;
                picture_ = Picture{};
            } else {
                g.dest = Dest::Skip;
            }
            return;
        }
        if (is(w, "pn")) {
            g.dest = g.dest == Dest::Text ? Dest::Bullet : Dest::Skip;
            return;
        }
        if (is(w, "shppict")) // the picture of a shape: read its \pict
            return;
        static const char *const skipped[] = {
            "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
            "footerf", "footnote", "annotation", "object", "pntext", "listtable", "listoverridetable", "revtbl",
            "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore",
            "nonshppict", "fldinst", "bkmkstart", "bkmkend", "filetbl", "pgdsctbl", "atnid", "atnauthor",
            "private", "template", "mmathPr", "listtext", "author", "operator", "title", "comment", "txe", "xe",
            "tc", "rxe", "falt", "panose", "fname",
        };
        for (const char *name : skipped)
            if (is(w, name)) {
                g.dest = Dest::Skip;
                return;
            }
        if (star) {
            // An ignorable destination we do not know.
            g.dest = Dest::Skip;
            return;
        }
        if (g.dest == Dest::Skip)
            return;

        if (g.dest == Dest::Picture) {
            if (is(w, "pngblip"))
                picture_.png = true;
            else if (is(w, "jpegblip"))
                picture_.jpeg = true;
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
            return;
        }
        if (g.dest == Dest::Bullet) {
            if (is(w, "pnlvlblt"))
                bullet_ = true;
            return;
        }
        if (g.dest == Dest::FontTable) {
            if (is(w, "f"))
                fontNumber_ = v;
            else if (is(w, "bin"))
                binary(v, false);
            return;
        }
        if (g.dest == Dest::ColorTable) {
            if (is(w, "red"))
                red_ = std::clamp(v, 0, 255), colorSet_ = true;
            else if (is(w, "green"))
                green_ = std::clamp(v, 0, 255), colorSet_ = true;
            else if (is(w, "blue"))
                blue_ = std::clamp(v, 0, 255), colorSet_ = true;
            return;
        }

        // The document's text and its formatting.
        if (is(w, "bin")) {
            binary(v, false);
            return;
        }
        if (is(w, "u")) {
            const int code = value.value_or(0);
            const char16_t c = static_cast<char16_t>(code < 0 ? code + 65536 : code);
            if (skipCount_ > 0)
                --skipCount_;
            else if (c >= 0x20 || c == u'\t')
                put(c);
            skipCount_ = g.uc;
            return;
        }
        if (skipCount_ > 0) {
            --skipCount_;
            return;
        }
        CharState &s = g.ch;
        const bool on = value.value_or(1) != 0;
        if (is(w, "par") || is(w, "row") || is(w, "page") || is(w, "sect"))
            paragraphEnd();
        else if (is(w, "line"))
            put(QChar::LineSeparator);
        else if (is(w, "tab") || is(w, "cell"))
            put(u'\t');
        else if (is(w, "pard")) {
            alignment_ = 0;
            bullet_ = false;
        } else if (is(w, "ql"))
            alignment_ = 0;
        else if (is(w, "qr"))
            alignment_ = 1;
        else if (is(w, "qc"))
            alignment_ = 2;
        else if (is(w, "qj"))
            alignment_ = 3;
        else if (is(w, "ls"))
            bullet_ = v > 0;
        else if (is(w, "plain"))
            s = CharState{};
        else if (is(w, "f"))
            s.font = v;
        else if (is(w, "deff"))
            defaultFont_ = v;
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
    CharState runState_{-1, -1};
    int skipCount_ = 0;
    bool afterStar_ = false;
    int alignment_ = 0;
    bool bullet_ = false;
    std::map<int, QString> fonts_;
    int defaultFont_ = 0;
    int fontNumber_ = -1;
    QString fontName_;
    std::vector<std::optional<std::uint32_t>> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    Picture picture_;
};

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

} // namespace

RtfParseResult ParseRtf(QByteArrayView bytes)
{
    return Parser(bytes).run();
}

void ApplyRtf(const RtfContent &content, QTextDocument &document)
{
    const QString defaultFamily = document.defaultFont().family();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(QTextBlockFormat());
    QTextList *list = nullptr;
    int pictures = 0;
    QTextCharFormat lastFormat;
    const RtfRun *lastRun = nullptr;
    bool first = true;
    for (const RtfParagraph &p : content.paragraphs) {
        QTextBlockFormat bf;
        bf.setAlignment(alignmentOf(p.alignment));
        if (first)
            cursor.setBlockFormat(bf);
        else
            cursor.insertBlock(bf, lastFormat);
        first = false;
        if (p.bullet) {
            if (list)
                list->add(cursor.block());
            else
                list = cursor.createList(QTextListFormat::ListDisc);
        } else {
            list = nullptr;
        }
        for (const RtfRun &r : p.runs) {
            if (!lastRun || !r.sameFormat(*lastRun)) {
                lastFormat = formatOf(r, defaultFamily);
                lastRun = &r;
            }
            if (!r.picture.isEmpty()) {
                QImage image;
                if (!image.loadFromData(r.picture))
                    continue;
                const QString name = QStringLiteral("rtf-picture-%1").arg(++pictures);
                document.addResource(QTextDocument::ImageResource, QUrl(name), image);
                QTextImageFormat imageFormat;
                imageFormat.merge(lastFormat);
                imageFormat.setName(name);
                imageFormat.setWidth(r.pictureWidthTwips / 15.0);
                imageFormat.setHeight(r.pictureHeightTwips / 15.0);
                cursor.insertImage(imageFormat);
                continue;
            }
            cursor.insertText(r.text, lastFormat);
        }
        if (p.runs.empty())
            cursor.setBlockCharFormat(lastFormat);
    }
    cursor.endEditBlock();
}

} // namespace vb
