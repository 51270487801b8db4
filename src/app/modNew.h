#pragma once
// The graph-window factory: opens graph windows in the main frame, at most 20
// at a time, and numbers them with a serial that is never reused in a run.

#include "shell/GraphWindowCount.h"

namespace modNew {

// Opens one more graph window in the frame, captioned "Graph " and its
// serial, or tells the user that the limit is reached. Raises a run-time
// error (overflow) without opening anything when a counter would pass 32767,
// and errObjectNotSet when there is no frame.
void NewGraphWindow();

// The counters of a fresh run (tests start each run with them).
void Reset();

} // namespace modNew
