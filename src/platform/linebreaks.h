#pragma once
// Where a text may wrap, as far as the layout of very long lines cares.
//
// Qt lays out a stretch of text that has no place to break (a line of a
// megabyte without a space) at word boundaries in time that grows with the
// square of its length; wrapping anywhere lays it out in linear time and
// gives that stretch the same lines.

#include <QStringView>

namespace vb {

// Longer stretches without a place to wrap make a text box wrap anywhere.
constexpr qsizetype kLongUnbreakableRun = 1024;

// True when text holds more than limit characters in a row between two places
// where a line may wrap (a space, a hyphen, between ideographs, ...).
bool HasLongUnbreakableRun(QStringView text, qsizetype limit = kLongUnbreakableRun);

} // namespace vb
