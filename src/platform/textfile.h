#pragma once
// Documents read from and written to disk: the checks a file from outside
// passes before it is read, the plain-text encodings, and the checks before
// a document is written.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace vb {

// The largest document the program opens.
constexpr qint64 kMaxDocumentBytes = 64LL * 1024 * 1024;

struct FileBytes {
    bool ok = false;
    QByteArray bytes;
    QString error; // why the file could not be read, for a message
};

// Reads a file from outside: only a regular, readable file of at most maxBytes.
FileBytes ReadDocumentFile(const QString &path, qint64 maxBytes = kMaxDocumentBytes);

// How a plain-text file is written: its encoding and line end, so that a file
// is written back the way it was read. A new file is UTF-8 with LF.
struct TextForm {
    enum Encoding { Utf8, Utf16LE, Utf16BE, Windows1252 };
    Encoding encoding = Utf8;
    bool byteOrderMark = false; // UTF-8 only: UTF-16 always begins with one
    QString lineEnd = QStringLiteral("\n");
    bool operator==(const TextForm &) const = default;
};

// The encoding's name for a message ("Western European (Windows-1252)").
QString EncodingName(TextForm::Encoding encoding);

// Plain text as UTF-8 when it is valid UTF-8 (a UTF-16 file with its byte
// order mark as UTF-16), else as code page 1252; CR LF and a lone CR read as
// one line end. Nothing for binary data (NUL bytes). form, when given,
// receives how the file was written (the line end is its first one's).
std::optional<QString> DecodePlainText(QByteArrayView bytes, TextForm *form = nullptr);
// Plain text as written: UTF-8, line ends LF.
QByteArray EncodePlainText(const QString &text);
// Plain text in the given form; nothing when a character has no code in its
// encoding.
std::optional<QByteArray> EncodePlainTextAs(const QString &text, const TextForm &form);

// Writes a document (SaveFileAtomically, platform/savefile.h); an existing
// file without write permission is refused. False, with the reason, when
// nothing was written.
bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error);
// Tests: a non-empty reason makes every atomic write fail with it (a full
// disk); an empty one restores writing.
void SetWriteFailureForTests(const QString &reason);

} // namespace vb
