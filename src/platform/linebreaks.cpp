/*
 * Finds whether a text has a stretch longer than a limit with no place to wrap. It splits the text
 * at spaces and line separators, and passes only a run longer than the limit to Qt's line-boundary
 * finder, which finds the breaks inside it (hyphens, ideographs).
 */
#include "linebreaks.h"

#include <QTextBoundaryFinder>

namespace vb {

namespace {

bool isBreakingSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

// Within a run without spaces, the places the line breaker may still use.
bool hasLongStretch(QStringView run, qsizetype limit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, run.data(), run.size());
    qsizetype last = 0;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
        if (at - last > limit)
            return true;
        last = at;
    }
    return run.size() - last > limit;
}

} // namespace

bool HasLongUnbreakableRun(QStringView text, qsizetype limit)
{
    qsizetype start = 0;
    // The pass at i == size closes the last run, which has no space after it.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isBreakingSpace(text[i]))
            continue;
        if (i - start > limit && hasLongStretch(text.sliced(start, i - start), limit))
            return true;
        start = i + 1;
    }
    return false;
}

} // namespace vb
