#include "notepad/NotepadDocument.h"

#include "notepad/NotepadRules.h"
#include "platform/rtf.h"

#include <QLocale>

namespace NotepadDocument {

namespace {

QStringList &unkeptForTests()
{
    static QStringList items;
    return items;
}

qsizetype longestLine(const QString &text)
{
    qsizetype longest = 0, start = 0;
    for (qsizetype end = text.indexOf(u'\n'); ; end = text.indexOf(u'\n', start)) {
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
    const auto fail = [&](const QString &reason) -> std::optional<File> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const vb::FileBytes bytes = vb::ReadDocumentFile(path);
    if (!bytes.ok)
        return fail(bytes.error);
    File file;
    qsizetype longest = 0;
    if (NotepadRules::IsRtfName(path)) {
        vb::RtfParseResult parsed = vb::ParseRtf(bytes.bytes);
        if (!parsed.ok)
            return fail(parsed.error);
        file.content.type = vb::RichTextBox::rtfRTF;
        file.content.rtf = std::move(parsed.content);
        file.unkept = parsed.unkept;
        for (const QString &item : unkeptForTests())
            if (!file.unkept.contains(item))
                file.unkept << item;
        longest = longestParagraph(file.content.rtf);
    } else {
        std::optional<QString> text = vb::DecodePlainText(bytes.bytes, &file.form);
        if (!text)
            return fail(QStringLiteral("It is not a text file (it holds binary data)."));
        file.content.type = vb::RichTextBox::rtfText;
        file.content.text = std::move(*text);
        longest = longestLine(file.content.text);
    }
    if (longest > kMaxParagraphChars)
        return fail(QStringLiteral("It holds a line of more than %1 characters, longer than Scrivel can show.")
                        .arg(QLocale(QLocale::English).toString(kMaxParagraphChars)));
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
