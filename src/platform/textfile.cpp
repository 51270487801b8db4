/*
 * Reads a document's bytes only after checking that the path is an existing regular file within a
 * size limit. It turns bytes into text and back in one of four encodings, and writes through
 * SaveFileAtomically after a read-only check. DecodePlainText records in a TextForm how the bytes
 * were written, and EncodePlainTextAs takes that form back. A file read and written again
 * therefore keeps its encoding and byte order mark, and uses its first line end throughout. A test
 * hook, a function-local static reason, makes every WriteFileAtomic call fail while it is
 * non-empty.
 */
#include "textfile.h"

#include "codepage1252.h"
#include "savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace vb {

namespace {

QString &writeFailure()
{
    static QString reason;
    return reason;
}

// CR LF becomes LF first, then any lone CR that is left, so "a\r\nb\rc" becomes "a\nb\nc"; in the
// other order one CR LF would turn into two line ends. Text without CR skips both replacements.
QString normalizedLineEnds(QString text)
{
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    return text;
}

// The text's first line end; LF when it has none.
QString firstLineEnd(const QString &text)
{
    const auto end = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    if (end == text.cend() || *end == u'\n')
        return QStringLiteral("\n");
    // A CR followed by LF gives CR LF, while a CR followed by anything else gives a lone CR. The
    // bounds check makes a CR at the very end a lone CR without reading past the text.
    return end + 1 != text.cend() && end[1] == u'\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
}

// Each QChar becomes one byte, so the output is sized to the text and filled in place. One
// character with a negative code makes the whole result empty, and no partial bytes are returned.
std::optional<QByteArray> encodeCp1252(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char *p = out.data();
    for (const QChar c : text) {
        const int code = UnicodeToCp1252(c.unicode());
        if (code < 0)
            return std::nullopt;
        *p++ = static_cast<char>(code);
    }
    return out;
}

} // namespace

FileBytes ReadDocumentFile(const QString &path, qint64 maxBytes)
{
    FileBytes out;
    const QFileInfo info(path);
    if (!info.exists()) {
        out.error = QStringLiteral("The file does not exist.");
        return out;
    }
    if (info.isDir()) {
        out.error = QStringLiteral("It is a folder, not a file.");
        return out;
    }
    if (!info.isFile()) {
        out.error = QStringLiteral("It is not a regular file.");
        return out;
    }
    if (info.size() > maxBytes) {
        // Integer division for the message: the default limit 67108864 / 1048576 gives "64 MiB".
        out.error = QStringLiteral("The file is larger than %1 MiB.").arg(maxBytes / (1024 * 1024));
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = file.errorString();
        return out;
    }
    // Read one byte past the limit so a file that grew meanwhile is still refused.
    out.bytes = file.read(maxBytes + 1);
    // The bytes are cleared on every failure, so ok is true only together with the complete
    // content.
    if (out.bytes.size() > maxBytes) {
        out.bytes.clear();
        out.error = QStringLiteral("The file is larger than %1 MiB.").arg(maxBytes / (1024 * 1024));
        return out;
    }
    if (file.error() != QFileDevice::NoError) {
        out.bytes.clear();
        out.error = file.errorString();
        return out;
    }
    out.ok = true;
    return out;
}

QString EncodingName(TextForm::Encoding encoding)
{
    switch (encoding) {
    case TextForm::Utf16LE: return QStringLiteral("UTF-16 (little endian)");
    case TextForm::Utf16BE: return QStringLiteral("UTF-16 (big endian)");
    case TextForm::Windows1252: return QStringLiteral("Western European (Windows-1252)");
    case TextForm::Utf8: break;
    }
    // Utf8 breaks out of the switch, so its name is also the fallback for any other value.
    return QStringLiteral("UTF-8");
}

std::optional<QString> DecodePlainText(QByteArrayView bytes, TextForm *form)
{
    TextForm read;
    // done is the single exit for decoded text. It takes the line end before normalizing, because
    // normalizing removes every CR, and only then fills the caller's form.
    const auto done = [&](QString text) -> std::optional<QString> {
        read.lineEnd = firstLineEnd(text);
        if (form)
            *form = read;
        return normalizedLineEnds(std::move(text));
    };
    // The UTF-16 byte order mark is tested before the NUL test, because UTF-16 text of ASCII
    // characters is full of zero bytes.
    if (bytes.size() >= 2) {
        const auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
        if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
            QStringDecoder utf16(b0 == 0xFF ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                                 QStringDecoder::Flag::Stateless);
            QString text = utf16(bytes.sliced(2));
            // A decoding error, or a U+0000 in the result, rejects the file as binary, as NUL
            // bytes do for the 8-bit encodings.
            if (utf16.hasError() || text.contains(QChar(0)))
                return std::nullopt;
            read.encoding = b0 == 0xFF ? TextForm::Utf16LE : TextForm::Utf16BE;
            return done(std::move(text));
        }
    }
    if (bytes.contains('\0'))
        return std::nullopt;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
        read.byteOrderMark = true;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    // Bytes that are not valid UTF-8 are read as code page 1252. A UTF-8 byte order mark seen
    // earlier is dropped from the form, so writing back adds none.
    if (utf8.hasError()) {
        text = DecodeCp1252(bytes);
        read.encoding = TextForm::Windows1252;
        read.byteOrderMark = false;
    }
    return done(std::move(text));
}

QByteArray EncodePlainText(const QString &text)
{
    return normalizedLineEnds(text).toUtf8();
}

std::optional<QByteArray> EncodePlainTextAs(const QString &text, const TextForm &form)
{
    QString lines = normalizedLineEnds(text);
    // Because lines already holds only LF, every line end becomes the form's line end: with CR LF,
    // "a\rb\r\nc" is written as "a\r\nb\r\nc".
    if (form.lineEnd != QLatin1String("\n"))
        lines.replace(u'\n', form.lineEnd);
    switch (form.encoding) {
    case TextForm::Windows1252: return encodeCp1252(lines);
    case TextForm::Utf16LE:
    case TextForm::Utf16BE: {
        // WriteBom makes every UTF-16 output start with its byte order mark, which DecodePlainText
        // needs in order to read the file as UTF-16 again.
        QStringEncoder utf16(form.encoding == TextForm::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                             QStringEncoder::Flag::WriteBom);
        return QByteArray(utf16(lines));
    }
    case TextForm::Utf8: break;
    }
    QByteArray out = lines.toUtf8();
    if (form.byteOrderMark)
        out.prepend("\xEF\xBB\xBF");
    return out;
}

bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // A file without write permission stays as it is, whoever runs the program.
    if (IsReadOnlyFile(path))
        return fail(QStringLiteral("The file is read-only."));
    // The test reason is checked after the read-only test, so a read-only file still reports
    // "read-only" while a failure is set.
    if (!writeFailure().isEmpty())
        return fail(writeFailure());
    const SaveResult saved = SaveFileAtomically(path, bytes);
    // Returns true on success; only on failure is the reason stored and false returned.
    return saved.ok || fail(saved.reason);
}

void SetWriteFailureForTests(const QString &reason)
{
    writeFailure() = reason;
}

} // namespace vb
