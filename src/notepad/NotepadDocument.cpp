/*
 * Reads a notepad document as RTF or plain text by its name, then refuses any content whose
 * longest line or paragraph exceeds kMaxParagraphChars. Read can add a test-set list of unkept
 * items to each RTF file. UnkeptContentText builds the matching warning text.
 */
#include "notepad/NotepadDocument.h"

#include "notepad/NotepadRules.h"
#include "platform/rtf.h"

#include <QLocale>

namespace NotepadDocument {

namespace {

QStringList &unkeptForTests()
{
    // A function-local static, so the list is created on first use.
    static QStringList items;
    return items;
}

qsizetype longestLine(const QString &text)
{
    qsizetype longest = 0, start = 0;
    for (qsizetype end = text.indexOf(u'\n'); ; end = text.indexOf(u'\n', start)) {
        // Characters between line feeds; a CR before the LF is counted. "ab\ncde" gives 3.
        longest = std::max(longest, (end < 0 ? text.size() : end) - start);
        if (end < 0)
            return longest;
        start = end + 1;
    }
}

qsizetype longestParagraph(const vb::RtfContent &content)
{
    qsizetype longest = 0;
    for (const vb::RtfParagraph &paragraph : content.paragraphs) {
        qsizetype length = 0;
        for (const vb::RtfRun &run : paragraph.runs)
            length += run.text.size();
        longest = std::max(longest, length);
    }
    return longest;
}

} // namespace

std::optional<File> Read(const QString &path, QString *error)
{
    const bool rtf = NotepadRules::IsRtfName(path);
    std::optional<File> file =
        vb::RichTextBox::ReadFile(path, rtf ? vb::RichTextBox::rtfRTF : vb::RichTextBox::rtfText, error);
    if (!file)
        return std::nullopt;
    // Only RTF files get the test items, and an item already found is not added twice.
    for (const QString &item : unkeptForTests())
        if (rtf && !file->unkept.contains(item))
            file->unkept << item;
    const qsizetype longest = rtf ? longestParagraph(file->rtf) : longestLine(file->text);
    // A line of exactly 1,048,576 characters is still accepted.
    if (longest > kMaxParagraphChars) {
        if (error)
            *error = QStringLiteral("It holds a line of more than %1 characters, longer than Scrivel can show.")
                         .arg(QLocale(QLocale::English).toString(kMaxParagraphChars));
        return std::nullopt;
    }
    return file;
}

QString UnkeptContentText(const QString &fileName, const QStringList &items)
{
    return fileName + QStringLiteral(" contains content Scrivel cannot keep: ") + items.join(QStringLiteral(", ")) +
           QStringLiteral(".");
}

void SetUnkeptForTests(const QStringList &items)
{
    unkeptForTests() = items;
}

} // namespace NotepadDocument
