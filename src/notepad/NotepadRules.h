#pragma once
// The notepad's document rules, without widgets: the file format by name,
// the untitled test, the caption, the size text and the file-name split.

#include <QString>

namespace NotepadRules {

// The window's caption for a document: "Scrivel - " and the file's name.
QString Caption(const QString &fileTitle);
// "Scrivel - Untitled".
QString UntitledCaption();
// The untitled test: the caption's last 8 characters, upper-cased, read "UNTITLED".
bool IsUntitled(const QString &caption);
// One rule decides RTF everywhere: the name ends in ".rtf", any case.
bool IsRtfName(const QString &name);
// The size text of a file of the given length: kilobytes rounded to 2
// decimals (halves to even) in the shortest form, then " KB".
QString SizeText(qint64 bytes);
// The file name after the last folder separator ("/" or "\"); "" when the
// path holds none or ends in one.
QString PodeliFje(const QString &path);
// The file dialogs' filter.
QString DocumentFilter();

} // namespace NotepadRules
