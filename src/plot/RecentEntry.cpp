/*
 * Joins a function's y and x texts and its kind word into one recent-list entry, and splits such
 * an entry back. The kind is read from the last letter.
 */
#include "RecentEntry.h"

namespace plot {

QString KindWord(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("Cartesian");
    case 2: return QStringLiteral("Parametric");
    case 3: return QStringLiteral("Polar");
    default: return QString();
    }
}

QString RecentFunctionEntry(const QString &yText, const QString &xText, int kind)
{
    return yText + QStringLiteral(" ; ") + xText + QStringLiteral(" | ") + KindWord(kind);
}

RecentEntrySplit SplitRecentFunctionEntry(const QString &entry)
{
    RecentEntrySplit split;
    const qsizetype semicolon = entry.indexOf(u';');
    if (semicolon < 0)
        return split;
    split.yText = entry.left(semicolon);
    const qsizetype bar = entry.indexOf(u'|');
    // Also catches a missing "|" (-1) or a "|" before the ";". Only the y text is kept.
    if (bar < semicolon)
        return split;
    split.xText = entry.mid(semicolon + 1, bar - semicolon - 1);
    // The entry has a ";", so it is not empty. The kind words end in n, c and r.
    switch (entry.back().unicode()) {
    case u'n': split.kind = 1; break;
    case u'c': split.kind = 2; break;
    case u'r': split.kind = 3; break;
    default: break;
    }
    return split;
}

} // namespace plot
