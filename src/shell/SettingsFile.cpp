#include "shell/SettingsFile.h"

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QStringList>
#include <algorithm>

namespace shell {

namespace {

// ---- what the program keeps ---------------------------------------------------

struct KnownValue {
    const char *section;
    const char *name;
    int maxLength;
};

constexpr int kEntry = kSettingsEntryLength;
constexpr int kValue = kSettingsValueLength;

// Every value the program reads and writes, by section.
constexpr KnownValue kKnownValues[] = {
    // the graph windows' display switches, scales and scale-note texts
    {"Grid", "Dash", kValue}, {"Grid", "Ozna", kValue}, {"Grid", "Trigo", kValue}, {"Grid", "ScaleX", kValue},
    {"Grid", "ScaleY", kValue}, {"Grid", "Axes", kValue}, {"Grid", "PolarP", kValue}, {"Grid", "Crte", kValue},
    {"Grid", "BrojBoja", kValue}, {"Grid", "BrojX", kValue}, {"Grid", "BrojY", kValue}, {"Grid", "Skala", kValue},
    {"Grid", "ScaleX1", kValue}, {"Grid", "ScaleY1", kValue}, {"Grid", "Rnd", kValue}, {"Grid", "Autored", kValue},
    {"Grid", "Ram", kValue},
    // the four graph colours
    {"Boje", "Pozadina", kValue}, {"Boje", "Grafik", kValue}, {"Boje", "Grid", kValue}, {"Boje", "Ose", kValue},
    // the toolbar bands
    {"TB", "Rows", kValue}, {"TB", "TB1", kValue}, {"TB", "TB2", kValue}, {"TB", "TB3", kValue}, {"TB", "TB4", kValue},
    {"TBW", "TB1", kValue}, {"TBW", "TB2", kValue}, {"TBW", "TB3", kValue}, {"TBW", "TB4", kValue},
    // the two recent lists, to their length
    {"Recent Functions", "Recent1", kEntry}, {"Recent Functions", "Recent2", kEntry},
    {"Recent Functions", "Recent3", kEntry}, {"Recent Functions", "Recent4", kEntry},
    {"Recent Functions", "Recent5", kEntry}, {"Recent Functions", "Recent6", kEntry},
    {"Recent Functions", "Recent7", kEntry}, {"Recent Functions", "Recent8", kEntry},
    {"Scrivel", "Recent1", kEntry}, {"Scrivel", "Recent2", kEntry}, {"Scrivel", "Recent3", kEntry},
    {"Scrivel", "Recent4", kEntry}, {"Scrivel", "Recent5", kEntry},
    // the notepad's font and page margins, the matrix file type
    {"mpad", "font", kValue}, {"mpad", "size", kValue},
    {"Print", "levo", kValue}, {"Print", "desno", kValue}, {"Print", "gore", kValue}, {"Print", "dole", kValue},
    {"Mat", "Fajl", kValue},
};

const QHash<QString, int> &knownLengths()
{
    static const QHash<QString, int> lengths = [] {
        QHash<QString, int> h;
        for (const KnownValue &v : kKnownValues)
            h.insert(QLatin1StringView(v.section) + u'/' + QLatin1StringView(v.name), v.maxLength);
        return h;
    }();
    return lengths;
}

// The value names of each section of the table, as written in the file.
const QHash<QString, QList<QByteArray>> &knownSections()
{
    static const QHash<QString, QList<QByteArray>> sections = [] {
        QHash<QString, QList<QByteArray>> h;
        for (const KnownValue &v : kKnownValues)
            h[QString::fromLatin1(v.section)] << QByteArray(v.name);
        return h;
    }();
    return sections;
}

// A section of the table holds nothing but the table's values.
bool isKnownSection(QStringView name)
{
    const qsizetype slash = name.indexOf(u'/');
    return knownSections().contains((slash < 0 ? name : name.first(slash)).toString());
}

// A name the program could have written: a section and a value name, no
// empty part, no control character and no broken surrogate pair.
bool isSaneName(const QString &name)
{
    if (name.size() > kSettingsNameLength || name.isEmpty())
        return false;
    if (name.startsWith(u'/') || name.endsWith(u'/') || name.contains(QStringLiteral("//")) || !name.contains(u'/'))
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

// The longest value kept under the name; -1 when nothing is kept under it.
int maxLengthOf(const QString &name)
{
    if (!isSaneName(name))
        return -1;
    if (const auto known = knownLengths().constFind(name); known != knownLengths().cend())
        return *known;
    return isKnownSection(name) ? -1 : kSettingsValueLength;
}

// ---- names: Qt's key escapes ----------------------------------------------------

bool isAsciiAlnum(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

void appendHex(QByteArray &out, unsigned value, int digits)
{
    static const char hex[] = "0123456789ABCDEF";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += hex[(value >> shift) & 0xF];
}

// "/" becomes "\", letters, digits and "_-." stay, every other character is
// "%XX" (up to 0xFF) or "%UXXXX".
void appendEscapedName(QByteArray &out, QStringView name)
{
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if (isAsciiAlnum(c) || c == u'_' || c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            appendHex(out, c, 2);
        } else {
            out += "%U";
            appendHex(out, c, 4);
        }
    }
}

QString unescapedName(QByteArrayView raw)
{
    const QString text = QString::fromUtf8(raw);
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        if (c == u'\\') {
            name += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < text.size()) {
            const bool wide = text[i + 1] == u'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const int digits = wide ? 4 : 2;
            if (first + digits <= text.size()) {
                unsigned value = 0;
                bool ok = true;
                for (int d = 0; d < digits && ok; ++d) {
                    const int h = hexValue(text[first + d].unicode());
                    ok = h >= 0;
                    value = value * 16 + unsigned(h);
                }
                if (ok) {
                    name += QChar(char16_t(value));
                    i = first + digits;
                    continue;
                }
            }
        }
        name += QChar(c);
        ++i;
    }
    return name;
}

// ---- values: Qt's string escapes and quoting ------------------------------------

bool isHexDigit(char16_t c)
{
    return hexValue(c) >= 0;
}

int octValue(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

char namedEscape(char c)
{
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"': return '"';
    case '?': return '?';
    case '\'': return '\'';
    case '\\': return '\\';
    default: return 0;
    }
}

void chopBlanks(QString &text, qsizetype limit)
{
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}

// The texts of a value: one, or several when unquoted commas make it a list.
// Blanks around an unquoted text are dropped; escapes and UTF-8 are decoded.
QStringList decodedTexts(QByteArrayView raw)
{
    QStringList texts;
    QString current;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    const qsizetype n = raw.size();
    qsizetype chopLimit = 0;
    const auto skipBlanks = [&] {
        while (i < n && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
        chopLimit = current.size();
    };
    const auto appendAccumulated = [&](char16_t value) {
        current += QChar(value);
        chopLimit = current.size();
    };
    skipBlanks();
    while (i < n) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= n) {
                chopLimit = current.size(); // a last lone backslash keeps the blanks before it
                break;
            }
            const char e = raw[i++];
            if (const char named = namedEscape(e)) {
                appendAccumulated(char16_t(uchar(named)));
            } else if (e == 'x') {
                if (i < n && isHexDigit(uchar(raw[i]))) {
                    char16_t value = 0;
                    while (i < n && isHexDigit(uchar(raw[i])))
                        value = char16_t(value * 16 + hexValue(uchar(raw[i++])));
                    appendAccumulated(value);
                } else {
                    chopLimit = current.size();
                }
            } else if (octValue(e) >= 0) {
                char16_t value = char16_t(octValue(e));
                while (i < n && octValue(raw[i]) >= 0)
                    value = char16_t(value * 8 + octValue(raw[i++]));
                appendAccumulated(value);
            } else {
                chopLimit = current.size(); // any other escaped character is dropped
            }
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chopBlanks(current, chopLimit);
            texts << current;
            current.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < n && raw[j] != '\\' && raw[j] != '"' && (raw[j] != ',' || inQuotes))
                ++j;
            current += QString::fromUtf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        chopBlanks(current, chopLimit);
    texts << current;
    return texts;
}

// A text that Qt's settings would read as a typed value (a byte array, a
// rectangle, a stream of bytes...) and not as a text.
bool isTypedValue(const QString &text)
{
    if (!text.startsWith(u'@') || !text.endsWith(u')'))
        return false;
    for (const char *type : {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid("})
        if (text.startsWith(QLatin1StringView(type)))
            return true;
    return false;
}

// The value as a text; false when it is not one.
bool decodedValue(QByteArrayView raw, QString &value)
{
    QStringList texts = decodedTexts(raw);
    if (texts.size() == 1) {
        QString &text = texts.front();
        if (isTypedValue(text))
            return false;
        if (text.startsWith(QLatin1StringView("@String(")) && text.endsWith(u')'))
            value = text.sliced(8).chopped(1);
        else if (text.startsWith(QLatin1StringView("@@")))
            value = text.sliced(1);
        else
            value = text;
        return true;
    }
    // A list (a hand-edited value with commas) reads as its texts joined again.
    for (QString &text : texts) {
        if (text.startsWith(QLatin1StringView("@@")))
            text.remove(0, 1);
        else if (text.startsWith(u'@'))
            return false;
    }
    value = texts.join(u',');
    return true;
}

void appendEscapedValue(QByteArray &out, const QString &value)
{
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextHexDigit = false;
    const auto appendCode = [&](char16_t c) {
        out += "\\x";
        out += QByteArray::number(uint(c), 16);
        escapeNextHexDigit = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        if (escapeNextHexDigit && isHexDigit(c)) {
            appendCode(c);
            continue;
        }
        escapeNextHexDigit = false;
        switch (c) {
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                appendCode(c);
            } else if (c < 0x80) {
                out += char(c);
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += QStringView(text).sliced(i, 2).toUtf8();
                ++i;
            } else if (QChar::isSurrogate(c) || c == 0xFEFF) {
                // Half a pair has no UTF-8 form; a byte-order mark would be
                // dropped where decoding starts.
                appendCode(c);
            } else {
                out += QStringView(text).sliced(i, 1).toUtf8();
            }
        }
    }
    if (needsQuotes || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// ---- lines ------------------------------------------------------------------------

// Longer lines cannot hold a value of a sane size, even with every
// character escaped.
constexpr qsizetype kMaxLineLength = 32 * 1024;

// Plain ASCII without escapes reads as it is written.
bool isPlainName(QByteArrayView raw)
{
    for (const char c : raw)
        if (c == '%' || c == '\\' || uchar(c) >= 0x80)
            return false;
    return true;
}

QString nameOf(QByteArrayView raw)
{
    return isPlainName(raw) ? QString::fromLatin1(raw) : unescapedName(raw);
}

// A value with nothing to decode but UTF-8.
bool isPlainValue(QByteArrayView raw)
{
    if (raw.isEmpty())
        return true;
    if (raw.front() == ' ' || raw.front() == '\t' || raw.back() == ' ' || raw.back() == '\t' || raw.front() == '@')
        return false;
    for (const char c : raw)
        if (c == '\\' || c == '"' || c == ',')
            return false;
    return true;
}

struct Reader {
    SettingsValues values;
    QString section; // "" before the first section and in [General]
    QByteArray sectionRaw;
    bool sectionKnown = false;
    // The names of the program's values in this section, as written.
    QList<QByteArray> sectionNames;
    int others = 0; // lines of other sections read
    // The name of the line before, as written and as read.
    QByteArray lastRawName;
    QString lastName;
    int lastMaxLength = -1;

    void readSection(QByteArrayView line)
    {
        qsizetype end = line.indexOf(']');
        if (end < 0)
            end = line.size();
        const QByteArrayView raw = line.sliced(1, end - 1).trimmed();
        if (raw == sectionRaw)
            return; // the same section again
        sectionRaw = raw.toByteArray();
        if (raw.compare("general", Qt::CaseInsensitive) == 0)
            section.clear();
        else if (raw.compare("%general", Qt::CaseInsensitive) == 0)
            section = QString::fromLatin1(raw.sliced(1));
        else
            section = nameOf(raw);
        const auto known = knownSections().constFind(section);
        sectionKnown = known != knownSections().cend();
        sectionNames = sectionKnown ? *known : QList<QByteArray>();
        lastRawName.clear();
    }

    // Whether a value of this name may be kept, judged before the value is decoded.
    bool mayKeep(QByteArrayView rawName) const
    {
        if (section.isEmpty())
            return false; // every value lives in a section
        if (sectionKnown)
            return sectionNames.contains(rawName); // never written escaped
        return others < kOtherSettingsCount;
    }

    // A line "name=value": the first "=" outside quotes; an unquoted ";" ends the line.
    void readValue(QByteArrayView line)
    {
        qsizetype equals = -1;
        bool inQuotes = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inQuotes = !inQuotes;
            } else if (c == '=' && !inQuotes && equals < 0) {
                equals = i;
            } else if (c == ';' && !inQuotes) {
                line = line.first(i);
                break;
            }
        }
        if (equals < 0)
            return;
        const QByteArrayView rawName = line.first(equals).trimmed();
        if (!mayKeep(rawName))
            return;
        if (!sectionKnown)
            ++others; // only the first lines of other sections are read
        if (rawName != lastRawName || lastRawName.isNull()) {
            lastRawName = rawName.toByteArray();
            lastName = section + u'/' + nameOf(rawName);
            lastMaxLength = maxLengthOf(lastName);
        }
        const QString &name = lastName;
        if (lastMaxLength < 0)
            return;
        const QByteArrayView rawValue = line.sliced(equals + 1);
        QString value;
        if (isPlainValue(rawValue))
            value = QString::fromUtf8(rawValue);
        else if (!decodedValue(rawValue, value))
            return;
        if (value.size() > lastMaxLength)
            return;
        values.insert(name, value);
    }

    void readLine(QByteArrayView line)
    {
        while (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t'))
            line = line.sliced(1);
        if (line.isEmpty() || line.front() == ';')
            return;
        if (line.front() == '[')
            readSection(line);
        else
            readValue(line);
    }
};

// Splits the bytes into lines (a carriage return ends one as a line feed
// does), block by block; a line too long for any value is passed over
// without being held.
class LineSplitter {
public:
    explicit LineSplitter(Reader &reader) : reader_(reader) {}

    void feed(QByteArrayView data)
    {
        qsizetype start = 0;
        while (start < data.size()) {
            const qsizetype end = lineEnd(data, start);
            if (end < 0) {
                keepUnfinished(data.sliced(start));
                return;
            }
            finishLine(data.sliced(start, end - start));
            start = end + 1;
        }
    }

    // The last line, when the file does not end with a line end.
    void finish()
    {
        if (!skipping_ && !carry_.isEmpty())
            reader_.readLine(carry_);
        carry_.clear();
    }

private:
    // The next line feed or carriage return, in one pass whichever the file uses.
    static qsizetype lineEnd(QByteArrayView data, qsizetype from)
    {
        const char *end = std::find_if(data.begin() + from, data.end(), [](char c) { return c == '\n' || c == '\r'; });
        return end == data.end() ? -1 : end - data.begin();
    }

    void keepUnfinished(QByteArrayView part)
    {
        if (skipping_)
            return;
        if (carry_.size() + part.size() > kMaxLineLength) {
            skipping_ = true;
            carry_.clear();
            return;
        }
        carry_.append(part);
    }

    void finishLine(QByteArrayView part)
    {
        if (skipping_) {
            skipping_ = false; // the end of the long line
        } else if (!carry_.isEmpty()) {
            carry_.append(part);
            if (carry_.size() <= kMaxLineLength)
                reader_.readLine(carry_);
            carry_.clear();
        } else if (part.size() <= kMaxLineLength) {
            reader_.readLine(part);
        }
    }

    Reader &reader_;
    QByteArray carry_;
    bool skipping_ = false;
};

} // namespace

bool IsKnownSetting(const QString &name)
{
    return knownLengths().contains(name);
}

bool IsKeptSetting(const QString &name, const QString &value)
{
    return value.size() <= maxLengthOf(name);
}

SettingsValues ReadSettings(QIODevice &file)
{
    Reader reader;
    LineSplitter lines(reader);
    const qint64 blockSize = file.isSequential() ? qint64(1) << 20 : qBound<qint64>(1, file.size(), qint64(1) << 20);
    QByteArray block(blockSize, Qt::Uninitialized);
    qint64 total = 0;
    while (total < kSettingsReadLimit) {
        const qint64 n = file.read(block.data(), qMin<qint64>(block.size(), kSettingsReadLimit - total));
        if (n <= 0)
            break;
        QByteArrayView data(block.constData(), n);
        if (total == 0 && data.startsWith("\xef\xbb\xbf"))
            data = data.sliced(3);
        total += n;
        lines.feed(data);
    }
    lines.finish();
    return reader.values;
}

QByteArray SettingsText(const SettingsValues &values)
{
    QByteArray out;
    QString section;
    bool firstSection = true;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash <= 0)
            continue; // every value lives in a section
        const QStringView thisSection = QStringView(it.key()).first(slash);
        if (firstSection || thisSection != section) {
            if (!firstSection)
                out += '\n';
            firstSection = false;
            section = thisSection.toString();
            out += '[';
            // A section called "General" is written so that it does not read as the top level.
            if (section.compare(QLatin1StringView("general"), Qt::CaseInsensitive) == 0)
                out += '%';
            appendEscapedName(out, section);
            out += "]\n";
        }
        appendEscapedName(out, QStringView(it.key()).sliced(slash + 1));
        out += '=';
        appendEscapedValue(out, it.value());
        out += '\n';
    }
    return out;
}

} // namespace shell
