/*
 * Holds the notepad's text rules: building and testing the caption, telling RTF by name, the size
 * text, the file-name split and the dialog filter.
 */
#include "notepad/NotepadRules.h"

#include "platform/vb.h"

namespace NotepadRules {

QString Caption(const QString &fileTitle)
{
    return QStringLiteral("Scrivel - ") + fileTitle;
}

QString UntitledCaption()
{
    return Caption(QStringLiteral("Untitled"));
}

bool IsUntitled(const QString &caption)
{
    return caption.right(8).toUpper() == QStringLiteral("UNTITLED");
}

bool IsRtfName(const QString &name)
{
    return name.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive);
}

QString SizeText(qint64 bytes)
{
    return vb::CStr(vb::Round(static_cast<double>(bytes) / 1024.0, 2)) + QStringLiteral(" KB");
}

QString PodeliFje(const QString &path)
{
    // The later of the two separators wins, so "C:\dir/a.txt" gives "a.txt"; a cut of -1 means no
    // separator.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return cut < 0 ? QString() : path.mid(cut + 1);
}

QString DocumentFilter()
{
    return QStringLiteral("Simple Text (*.txt)|*.txt|Rich Text Format (*.rtf)|*.rtf|All Files (*.*)|*.*");
}

} // namespace NotepadRules
