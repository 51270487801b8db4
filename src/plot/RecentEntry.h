#pragma once
// A recent-functions entry: the y text, " ; ", the x text, " | " and the kind
// word "Cartesian", "Parametric" or "Polar". The plots write it; choosing it
// from the frame's recent list splits it back into the input fields.

#include <QString>
#include <optional>

namespace plot {

// The kind word of a function kind (1 Cartesian, 2 parametric, 3 polar);
// empty for anything else.
QString KindWord(int kind);

// "y ; x | Kind".
QString RecentFunctionEntry(const QString &yText, const QString &xText, int kind);

// What an entry gives back. The split uses the first ";" and the first "|"
// and keeps the blanks around the texts; the kind is told by the entry's
// last character ("n" Cartesian, "c" parametric, "r" polar). A malformed
// entry gives what could be read before the fault: nothing without a ";",
// the y text alone without a "|" after it, no kind for another last letter.
struct RecentEntrySplit {
    std::optional<QString> yText;
    std::optional<QString> xText;
    int kind = 0;
};
RecentEntrySplit SplitRecentFunctionEntry(const QString &entry);

} // namespace plot
