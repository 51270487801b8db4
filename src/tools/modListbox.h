#pragma once
// Clean-up of a list's entries in place: exact repetitions removed, or
// numbers lying within 0.3 of another entry dropped. The lists are the
// entries of a combo box, taken out and put back by the caller.

#include <QStringList>

namespace modListbox {

// Removes every entry equal (case-sensitive) to an earlier one; the first
// occurrence of each text keeps its place.
void RemoveDuplicateItems(QStringList &items);
void RemoveDuplicateItems2(QStringList &items);
void RemoveDuplicateItems3(QStringList &items);

// One thinning pass over a list of number texts (read by the leading-number
// rule): for each entry in turn, every other entry whose number differs from
// it by 0.3 at most is removed, and the entry after a removed one is skipped
// in that pass. An entry "0" that was reached appends "0" at the end. Callers
// run it twice and then RemoveDuplicateItems.
void RemoveCloseValues(QStringList &items);

} // namespace modListbox
