/*
 * Carries out the rich-text box on top of QTextEdit, turning each property getter and setter into
 * cursor and format work on the document currently shown. Character properties are read through
 * uniformChar, which walks the fragments under the selection and yields nothing when they differ,
 * and written through mergeChar, which formats the selection or only the caret's next typing. A
 * file is loaded in two calls: ReadFile, which can fail without touching the box, then ShowFile,
 * which builds a fresh document and swaps it in. Every document the box shows is watched by
 * watchLineLengths, so long unbreakable text switches wrapping to anywhere and long paragraphs
 * keep their shaped glyphs.
 */
#include "richtextbox.h"

#include "platform/linebreaks.h"
#include "platform/printer.h"
#include "platform/qtcolor.h"
#include "platform/textfile.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <cmath>

namespace vb {

namespace {

// Text that cannot break for a long stretch is wrapped anywhere: its own
// lines come out the same, in a fraction of the time (platform/linebreaks.h).
// Other text keeps wrapping at word ends.
QTextOption::WrapMode wrapModeFor(QStringView text)
{
    return HasLongUnbreakableRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// A paragraph this long keeps its shaped glyphs between layouts: Qt would
// otherwise shape all of it again for every paint and every caret move in it.
constexpr int kLongParagraphChars = 64 * 1024;

void keepGlyphsOfLongParagraph(const QTextBlock &block)
{
    // length() counts the block's separator too, so a paragraph of exactly 65,536 characters
    // (length 65,537) already qualifies; the cache is never switched off again here.
    if (block.length() > kLongParagraphChars)
        block.layout()->setCacheEnabled(true);
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(false);
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::Change);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::SelChange);
    // Both signals feed SelChange, so a bare caret move without any selection still notifies
    // listeners.
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::SelChange);
    // Only the first document is watched here; ShowFile sets up the same watch on each document it
    // swaps in.
    watchLineLengths(*document());
}

void RichTextBox::watchLineLengths(QTextDocument &document)
{
    // Before the change is laid out: typed or pasted text that cannot break
    // for a long stretch switches the box to wrapping anywhere first.
    connect(&document, &QTextDocument::contentsChange, this, [this, &document](int from, int, int added) {
        // A replaced document keeps its connection until it is deleted, so changes to a document
        // the box no longer shows are ignored.
        if (&document != this->document())
            return;
        // The block holding the end of the inserted range; a pure removal (added 0) scans only the
        // block at from. If from + added is past the end, this block is invalid and the loop runs
        // to the document's end.
        const QTextBlock last = document.findBlock(from + added);
        for (QTextBlock b = document.findBlock(from); b.isValid(); b = b.next()) {
            keepGlyphsOfLongParagraph(b);
            // This only ever switches to anywhere wrapping; SetText and ShowFile are the places
            // that go back to word wrapping.
            if (wordWrapMode() != QTextOption::WrapAnywhere && HasLongUnbreakableRun(b.text()))
                setWordWrapMode(QTextOption::WrapAnywhere);
            if (b == last)
                break;
        }
    });
}

QString RichTextBox::Text() const
{
    return toPlainText();
}

void RichTextBox::SetText(const QString &text)
{
    QString t = text;
    // CRLF is replaced before lone CR, so "a\r\nb" becomes one line end, not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    // Read before inserting: the watcher may switch to anywhere wrapping during the insert, and
    // then the new text needs it, so only a mode that was on beforehand is rechecked.
    const bool wrappedAnywhere = wordWrapMode() == QTextOption::WrapAnywhere;
    QTextCursor c(document());
    // One edit block makes the whole replacement a single undo step, and all new text takes the
    // caret's one format.
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.insertText(t, currentCharFormat());
    c.endEditBlock();
    setTextCursor(c);
    // The new text is laid out already; text that breaks wraps at word ends again.
    if (wrappedAnywhere)
        setWordWrapMode(wrapModeFor(t));
}

int RichTextBox::SelStart() const
{
    return textCursor().selectionStart();
}

void RichTextBox::SetSelStart(int start)
{
    QTextCursor c = textCursor();
    // characterCount() includes the final paragraph separator, so for "abc" it is 4 and a start of
    // 10 clamps to 3; moving without KeepAnchor drops the selection.
    c.setPosition(std::clamp(start, 0, document()->characterCount() - 1));
    setTextCursor(c);
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::SetSelLength(int length)
{
    QTextCursor c = textCursor();
    // The selection is rebuilt forward from its start whatever its direction. With start 2 and
    // length 5 in "abc", the end clamps to 3, leaving a length of 1; negative lengths count as 0.
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(std::clamp(start + std::max(0, length), 0, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::SelText() const
{
    QString s = textCursor().selectedText();
    // selectedText() marks line ends with Unicode separators; mapping both to "\n" keeps SelText
    // in step with Text().
    s.replace(QChar::ParagraphSeparator, u'\n');
    s.replace(QChar::LineSeparator, u'\n');
    return s;
}

void RichTextBox::SetSelText(const QString &text)
{
    QTextCursor c = textCursor();
    const QTextCharFormat format = currentCharFormat();
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    c.insertText(t, format);
    setTextCursor(c);
}

// The value of a character property over the selection (the caret's format
// when nothing is selected); nothing when it is not the same throughout.
template <class T, class Get>
std::optional<T> RichTextBox::uniformChar(Get get) const
{
    const QTextCursor c = textCursor();
    // With no selection, the caret's format answers alone.
    if (!c.hasSelection())
        return get(currentCharFormat());
    const int start = c.selectionStart(), end = c.selectionEnd();
    std::optional<T> value;
    // Walks only the blocks that the range [start, end) touches.
    for (QTextBlock b = document()->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Fragments wholly outside the selection are skipped; one that only partly overlaps
            // still counts.
            if (f.position() + f.length() <= start || f.position() >= end)
                continue;
            const T v = get(f.charFormat());
            if (!value)
                value = v;
            else if (!(*value == v))
                return std::nullopt;
        }
    }
    // A selection holding only line ends has no fragments, so it falls back to the caret's format.
    if (!value)
        return get(currentCharFormat());
    return value;
}

void RichTextBox::mergeChar(const QTextCharFormat &format)
{
    mergeCurrentCharFormat(format);
}

std::optional<bool> RichTextBox::SelBold() const
{
    // Any weight at or above Bold (Bold, ExtraBold, Black) reads true; DemiBold reads false.
    return uniformChar<bool>([](const QTextCharFormat &f) { return f.fontWeight() >= QFont::Bold; });
}

void RichTextBox::SetSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeChar(f);
}

std::optional<bool> RichTextBox::SelItalic() const
{
    return uniformChar<bool>([](const QTextCharFormat &f) { return f.fontItalic(); });
}

void RichTextBox::SetSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeChar(f);
}

std::optional<bool> RichTextBox::SelUnderline() const
{
    return uniformChar<bool>([](const QTextCharFormat &f) { return f.fontUnderline(); });
}

void RichTextBox::SetSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeChar(f);
}

std::optional<bool> RichTextBox::SelStrikeThru() const
{
    return uniformChar<bool>([](const QTextCharFormat &f) { return f.fontStrikeOut(); });
}

void RichTextBox::SetSelStrikeThru(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    mergeChar(f);
}

std::optional<std::uint32_t> RichTextBox::SelColor() const
{
    return uniformChar<std::uint32_t>([](const QTextCharFormat &f) -> std::uint32_t {
        // An unset or brushless foreground reads as 0, so automatic and explicit black text
        // together still read as uniform.
        if (!f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush)
            return 0;
        return FromQColor(f.foreground().color());
    });
}

void RichTextBox::SetSelColor(std::uint32_t color)
{
    QTextCharFormat f;
    f.setForeground(ToQColor(color));
    mergeChar(f);
}

std::optional<QString> RichTextBox::SelFontName() const
{
    const QString fallback = document()->defaultFont().family();
    return uniformChar<QString>([&](const QTextCharFormat &f) {
        const QStringList families = f.fontFamilies().toStringList();
        // Text with no family and text naming the default family read the same, so a selection
        // mixing them is uniform.
        return families.isEmpty() || families.constFirst().isEmpty() ? fallback : families.constFirst();
    });
}

void RichTextBox::SetSelFontName(const QString &name)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    mergeChar(f);
}

std::optional<double> RichTextBox::SelFontSize() const
{
    const double fallback = document()->defaultFont().pointSizeF();
    return uniformChar<double>([&](const QTextCharFormat &f) {
        // An unset size reads as the document's default, as with the font name.
        return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : fallback;
    });
}

namespace {

// Qt raises or lowers text by a share of the font's height.
double baselinePercent(int twips, double points)
{
    // Twips divided by 20 give points; e.g. a raise of 120 twips in 12-point text gives 100 × 120
    // / 240 = 50 percent. A size of zero or less gives no offset.
    return points > 0 ? 100.0 * twips / (points * 20.0) : 0.0;
}

} // namespace

void RichTextBox::SetSelFontSize(double points)
{
    // Rejects zero, negative and NaN sizes; NaN fails the comparison too.
    if (!(points > 0))
        return;
    QTextCharFormat f;
    f.setFontPointSize(std::min(points, 1638.0));
    // Qt keeps the offset as a share of the font size, so a new size needs the percentage worked
    // out again to keep the same twips. This happens only when the selection shares one non-zero
    // offset.
    if (const auto offset = SelCharOffset(); offset && *offset != 0)
        f.setBaselineOffset(baselinePercent(*offset, points));
    mergeChar(f);
}

std::optional<int> RichTextBox::SelCharOffset() const
{
    // Text without the property reads as offset 0.
    return uniformChar<int>([](const QTextCharFormat &f) { return f.property(kCharOffsetTwipsProperty).toInt(); });
}

void RichTextBox::SetSelCharOffset(int twips)
{
    QTextCharFormat f;
    f.setProperty(kCharOffsetTwipsProperty, twips);
    // The percentage uses the selection's common size, or the default font's size when sizes are
    // mixed.
    f.setBaselineOffset(baselinePercent(twips, SelFontSize().value_or(document()->defaultFont().pointSizeF())));
    mergeChar(f);
}

std::optional<int> RichTextBox::SelAlignment() const
{
    const QTextCursor c = textCursor();
    const auto of = [](const QTextBlock &b) {
        const Qt::Alignment a = b.blockFormat().alignment();
        // Right is tested before centre; justified and left alignments both read as 0.
        return a & Qt::AlignRight ? 1 : a & Qt::AlignHCenter ? 2 : 0;
    };
    QTextBlock b = document()->findBlock(c.selectionStart());
    const QTextBlock last = document()->findBlock(c.selectionEnd());
    const int value = of(b);
    // Every block from the selection's first through its last must agree, including the last one
    // checked below.
    for (; b.isValid() && b != last; b = b.next())
        if (of(b) != value)
            return std::nullopt;
    if (last.isValid() && of(last) != value)
        return std::nullopt;
    return value;
}

void RichTextBox::SetSelAlignment(int alignment)
{
    // Any value other than 1 or 2 aligns left.
    setAlignment(alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
}

std::optional<bool> RichTextBox::SelBullet() const
{
    const QTextCursor c = textCursor();
    QTextBlock b = document()->findBlock(c.selectionStart());
    const QTextBlock last = document()->findBlock(c.selectionEnd());
    // Membership in any list counts; which list or style is not compared.
    const bool value = b.textList() != nullptr;
    for (; b.isValid(); b = b.next()) {
        if ((b.textList() != nullptr) != value)
            return std::nullopt;
        if (b == last)
            break;
    }
    return value;
}

void RichTextBox::SetSelBullet(bool on)
{
    QTextCursor c = textCursor();
    // The whole bullet change is one undo step.
    c.beginEditBlock();
    if (on) {
        // A list is created only when the block at the cursor's position is not already in one.
        if (!c.currentList())
            c.createList(QTextListFormat::ListDisc);
    } else {
        QTextBlock b = document()->findBlock(c.selectionStart());
        const QTextBlock last = document()->findBlock(c.selectionEnd());
        for (; b.isValid(); b = b.next()) {
            if (QTextList *list = b.textList()) {
                list->remove(b);
                QTextCursor bc(b);
                QTextBlockFormat bf = bc.blockFormat();
                // Once out of its list, the paragraph gets indent 0, putting it at the left
                // margin.
                bf.setIndent(0);
                bc.setBlockFormat(bf);
            }
            if (b == last)
                break;
        }
    }
    c.endEditBlock();
}

void RichTextBox::SetBaseFont(const QString &name, double points)
{
    QFont font(name);
    // A size of zero or less leaves QFont's default size; larger sizes are capped at 1638 points.
    if (points > 0)
        font.setPointSizeF(std::min(points, 1638.0));
    document()->setDefaultFont(font);
    // Text already present keeps its own formats; in an empty document the caret's format is also
    // set so the next typed text uses the new font.
    if (document()->isEmpty()) {
        QTextCharFormat f;
        f.setFontFamilies(QStringList{name});
        if (points > 0)
            f.setFontPointSize(std::min(points, 1638.0));
        mergeCurrentCharFormat(f);
    }
}

int RichTextBox::FindIndex(const QString &text, int start, int options) const
{
    // start may be at most characterCount() − 1, the position after the last character.
    if (text.isEmpty() || start < 0 || start >= document()->characterCount())
        return -1;
    QTextDocument::FindFlags flags;
    // The options are bit flags: 6 asks for both whole words and matching case.
    if (options & rtfMatchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (options & rtfWholeWord)
        flags |= QTextDocument::FindWholeWords;
    // The search runs forward from start to the end and does not wrap around.
    const QTextCursor found = document()->find(text, start, flags);
    return found.isNull() ? -1 : found.selectionStart();
}

int RichTextBox::Find(const QString &text, int start, int options)
{
    const int at = FindIndex(text, start, options);
    if (at < 0)
        return -1;
    QTextCursor c = textCursor();
    c.setPosition(at);
    // The match is selected for text.size() characters from where it begins.
    c.setPosition(at + int(text.size()), QTextCursor::KeepAnchor);
    setTextCursor(c);
    return at;
}

std::optional<RichTextBox::LoadedFile> RichTextBox::ReadFile(const QString &path, FileType type, QString *error)
{
    const auto fail = [&](const QString &reason) -> std::optional<LoadedFile> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const FileBytes bytes = ReadDocumentFile(path);
    if (!bytes.ok)
        return fail(bytes.error);
    LoadedFile file;
    file.type = type;
    // The whole RTF file is parsed before anything is shown, so a bad file leaves the box as it
    // was.
    if (type == rtfRTF) {
        RtfParseResult parsed = ParseRtf(bytes.bytes);
        if (!parsed.ok)
            return fail(parsed.error);
        file.rtf = std::move(parsed.content);
        file.unkept = std::move(parsed.unkept);
    } else {
        // Also fills file.form so that the file can be written back in the same encoding and line
        // ends.
        std::optional<QString> text = DecodePlainText(bytes.bytes, &file.form);
        if (!text)
            return fail(QStringLiteral("It is not a text file (it holds binary data)."));
        file.text = std::move(*text);
    }
    return file;
}

void RichTextBox::ShowFile(const LoadedFile &file)
{
    // The file goes into a fresh document that is shown once it is complete:
    // nothing is laid out while it fills, and afterwards the box lays out the
    // first page at once and the rest in small steps, so a large file opens
    // without freezing the window.
    auto *fresh = new QTextDocument(this);
    // The new document keeps the box's current default font.
    fresh->setDefaultFont(document()->defaultFont());
    // With undo off while filling, loading is not an undo step; it is turned back on for the
    // user's edits.
    fresh->setUndoRedoEnabled(false);
    if (file.type == rtfRTF)
        ApplyRtf(file.rtf, *fresh);
    else
        fresh->setPlainText(file.text);
    fresh->setUndoRedoEnabled(true);
    // The box gives every document it shows its wrap mode: when the new one
    // needs the other mode, the box changes it over an empty document, so
    // that neither the old nor the new text is laid out in the wrong one.
    const QTextOption::WrapMode wrap = wrapModeFor(file.type == rtfRTF ? fresh->toPlainText() : file.text);
    QTextOption option = fresh->defaultTextOption();
    option.setWrapMode(wrap);
    fresh->setDefaultTextOption(option);
    // Long paragraphs get their glyph cache before anything is laid out.
    for (QTextBlock b = fresh->begin(); b.isValid(); b = b.next())
        keepGlyphsOfLongParagraph(b);
    watchLineLengths(*fresh);
    // The box deletes a document of its own making; one we made goes here.
    const QPointer<QTextDocument> old = document();
    // The blank document outlives its use: setDocument(fresh) replaces it before this function
    // returns.
    QTextDocument blank;
    if (wordWrapMode() != wrap) {
        setDocument(&blank);
        setWordWrapMode(wrap);
    }
    setDocument(fresh);
    // Only documents parented to the box are deleted, and only later, once the event loop gets to
    // it.
    if (old && old->parent() == this)
        old->deleteLater();
    // The caret starts at the beginning of the new document.
    setTextCursor(QTextCursor(fresh));
    // Replacing the document is a change of the text like any other.
    emit Change();
    emit SelChange();
}

bool RichTextBox::LoadFile(const QString &path, FileType type, QString *error)
{
    const std::optional<LoadedFile> file = ReadFile(path, type, error);
    if (!file)
        return false;
    ShowFile(*file);
    return true;
}

bool RichTextBox::SaveFile(const QString &path, FileType type, QString *error) const
{
    const QByteArray bytes = type == rtfRTF ? WriteRtf(*document()) : EncodePlainText(toPlainText());
    return WriteFileAtomic(path, bytes, error);
}

bool RichTextBox::CanPaste() const
{
    return canPaste();
}

bool RichTextBox::CanUndo() const
{
    return document()->isUndoAvailable();
}

void RichTextBox::SetViewMode(int mode)
{
    switch (mode) {
    case 0: setLineWrapMode(QTextEdit::NoWrap); break;
    case 1: setLineWrapMode(QTextEdit::WidgetWidth); break;
    case 2: {
        // Printable width in inches times the screen's logical DPI gives pixels, e.g. 6.5 inches
        // at 96 DPI is 624 pixels; the minimum of 1 keeps the width positive.
        const double inches = Printer().pageLayout().paintRect(QPageLayout::Inch).width();
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(std::max(1, static_cast<int>(std::lround(inches * logicalDpiX()))));
        break;
    }
    // Any other mode leaves the wrapping unchanged.
    default: break;
    }
}

void RichTextBox::InsertImage(const QImage &image)
{
    if (image.isNull())
        return;
    // The counter belongs to the box, so each inserted picture gets its own resource name, which
    // the image format then refers to.
    const QString name = QStringLiteral("inserted-picture-%1").arg(++imageCount_);
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.setName(name);
    // The picture goes in at its natural pixel size.
    f.setWidth(image.width());
    f.setHeight(image.height());
    textCursor().insertImage(f);
}

namespace {

// The picture a clipboard entry carries: Qt's own image, or the encoded bytes
// of a picture format another program put there.
QImage pictureOf(const QMimeData *source)
{
    // A null source yields a null image, so callers treat it as no picture.
    if (!source)
        return {};
    if (source->hasImage()) {
        const QImage image = qvariant_cast<QImage>(source->imageData());
        if (!image.isNull())
            return image;
    }
    // Qt's decoded image is tried first, then these encodings in order; the first that decodes
    // wins.
    for (const char *type : {"image/png", "image/jpeg", "image/bmp", "image/gif"}) {
        const QString format = QString::fromLatin1(type);
        if (source->hasFormat(format)) {
            const QImage image = QImage::fromData(source->data(format));
            if (!image.isNull())
                return image;
        }
    }
    return {};
}

} // namespace

bool RichTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return !pictureOf(source).isNull() || QTextEdit::canInsertFromMimeData(source);
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    // A picture copied from a program comes with text or HTML that only
    // names it (a file or a web address the document cannot keep): the
    // picture itself goes in.
    if (source && !source->hasFormat(QStringLiteral("application/vnd.qt.richtext.fragment"))) {
        const QImage image = pictureOf(source);
        if (!image.isNull()) {
            InsertImage(image);
            return;
        }
    }
    // Everything else, including sources with no usable picture, is pasted as text or HTML by
    // QTextEdit.
    QTextEdit::insertFromMimeData(source);
}

} // namespace vb
