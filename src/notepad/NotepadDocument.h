#pragma once
// The notepad's files without a window: reading a document (RTF or plain
// text by its name) together with what the notepad must know to write it
// back faithfully: a plain-text file's encoding and line end, and what an
// RTF file holds that the notepad cannot keep.

#include "platform/richtextbox.h"
#include "platform/textfile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace NotepadDocument {

// The file's content with its plain-text form and, for RTF, what it holds
// that cannot be kept.
using File = vb::RichTextBox::LoadedFile;

// The longest paragraph (line) the notepad shows: laying out a longer one
// would keep the window from answering for seconds.
constexpr qsizetype kMaxParagraphChars = qsizetype(1) << 20;

// Reads a document: RTF when the name says so, plain text otherwise. Nothing,
// with the reason for a message, when it cannot be read or shown.
std::optional<File> Read(const QString &path, QString *error);

// "<name> contains content Scrivel cannot keep: <items>."
QString UnkeptContentText(const QString &fileName, const QStringList &items);

// Tests: every RTF file read is said to hold these items besides what the
// reader finds; an empty list restores reading as it is.
void SetUnkeptForTests(const QStringList &items);

} // namespace NotepadDocument
