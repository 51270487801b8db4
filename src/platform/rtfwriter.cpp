// The RTF writer: one pass over the document's blocks and fragments, writing
// each character property only when it changes.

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
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>
#include <cmath>

namespace vb {

namespace {

QString familyOf(const QTextCharFormat &f, const QString &fallback)
{
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.constFirst().isEmpty())
        return families.constFirst();
    return fallback;
}

int halfPointsOf(const QTextCharFormat &f, double fallbackPoints)
{
    const double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : fallbackPoints;
    return std::max(1, static_cast<int>(std::lround(points * 2)));
}

std::optional<std::uint32_t> colorOf(const QTextCharFormat &f)
{
    if (!f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush)
        return std::nullopt;
    return FromQColor(f.foreground().color());
}

int offsetOf(const QTextCharFormat &f)
{
    return f.property(kCharOffsetTwipsProperty).toInt();
}

// What the writer needs of a character format, worked out once per format.
struct FormatInfo {
    int font = 0, size = 24, color = 0, offset = 0;
    bool bold = false, italic = false, underline = false, strike = false, image = false;
};

class Writer {
public:
    explicit Writer(const QTextDocument &doc)
        : doc_(doc)
        , defaultFamily_(doc.defaultFont().family())
        , defaultPoints_(doc.defaultFont().pointSizeF() > 0 ? doc.defaultFont().pointSizeF() : 12)
    {
    }

    QByteArray write()
    {
        collectTables();
        out_.reserve(doc_.characterCount() * 2 + 256);
        out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i) {
            out_ += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            text(fonts_[i], true);
            out_ += ";}";
        }
        out_ += "}\n{\\colortbl ;";
        for (std::uint32_t c : colors_)
            out_ += "\\red" + QByteArray::number(RedOf(c)) + "\\green" + QByteArray::number(GreenOf(c)) + "\\blue" +
                    QByteArray::number(BlueOf(c)) + ';';
        out_ += "}\n";
        bool first = true;
        for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next()) {
            if (!first)
                out_ += "\\par\n";
            first = false;
            paragraph(block);
        }
        out_ += "}\n";
        return out_;
    }

private:
    void collectTables()
    {
        fontIndex(defaultFamily_);
        for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                infoOf(it.fragment());
    }

    const FormatInfo &infoOf(const QTextFragment &fragment)
    {
        const int index = fragment.charFormatIndex();
        auto it = formats_.constFind(index);
        if (it != formats_.constEnd())
            return *it;
        const QTextCharFormat f = fragment.charFormat();
        FormatInfo info;
        info.font = fontIndex(familyOf(f, defaultFamily_));
        info.size = halfPointsOf(f, defaultPoints_);
        info.bold = f.fontWeight() >= QFont::Bold;
        info.italic = f.fontItalic();
        info.underline = f.fontUnderline();
        info.strike = f.fontStrikeOut();
        const auto c = colorOf(f);
        info.color = c ? colorIndex(*c) : 0;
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
        return fontIndex_[family] = int(fonts_.size()) - 1;
    }

    int colorIndex(std::uint32_t c)
    {
        auto it = colorIndex_.constFind(c);
        if (it != colorIndex_.constEnd())
            return *it;
        colors_ << c;
        return colorIndex_[c] = int(colors_.size());
    }

    void paragraph(const QTextBlock &block)
    {
        out_ += "\\pard";
        const Qt::Alignment a = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignRight)
            out_ += "\\qr";
        else if (a & Qt::AlignHCenter)
            out_ += "\\qc";
        else if (a & Qt::AlignJustify)
            out_ += "\\qj";
        else
            out_ += "\\ql";
        if (block.textList())
            out_ += "\\fi-360\\li720{\\pntext\\bullet\\tab}{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\bullet}}";
        pendingSpace_ = !block.textList();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            fragment(it.fragment());
    }

    void control(const char *word, int value = INT_MIN)
    {
        out_ += '\\';
        out_ += word;
        if (value != INT_MIN)
            out_ += QByteArray::number(value);
        pendingSpace_ = true;
    }

    void fragment(const QTextFragment &fragment)
    {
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
        if (f.offset != offset_) {
            offset_ = f.offset;
            if (f.offset > 0)
                control("up", f.offset);
            else if (f.offset < 0)
                control("dn", -f.offset);
            else
                control("up", 0);
        }
        if (f.image) {
            picture(fragment.charFormat().toImageFormat());
            return;
        }
        text(fragment.text(), false);
    }

    void picture(const QTextImageFormat &f)
    {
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
        out_ += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(std::lround(w * 15)) +
                "\\pichgoal" + QByteArray::number(std::lround(h * 15)) + '\n';
        const QByteArray hex = png.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            out_ += hex.mid(i, 128);
            out_ += '\n';
        }
        out_ += '}';
        pendingSpace_ = false;
    }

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
    QStringList fonts_;
    QHash<QString, int> fontIndex_;
    QList<std::uint32_t> colors_;
    QHash<std::uint32_t, int> colorIndex_;
    QHash<int, FormatInfo> formats_;
    QByteArray out_;
    bool pendingSpace_ = false;
    // What the reader will have in effect (RTF's defaults before the first control).
    int font_ = 0, size_ = 24, color_ = 0, offset_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false, strike_ = false;
};

} // namespace

QByteArray WriteRtf(const QTextDocument &document)
{
    return Writer(document).write();
}

} // namespace vb
