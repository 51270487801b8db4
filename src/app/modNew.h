#pragma once
// The graph-window factory: opens graph windows in the main frame, at most 20
// at a time, and numbers them with a serial that is never reused in a run.

#include <QPointer>
#include <cstdint>

class frmFunc;

namespace modNew {

// Open graph windows (0 to 20). Raised here, lowered by each graph window
// when it is unloaded.
inline std::int16_t GraphWindowCount = 0;
// Number of the last graph window created in this run; never lowered.
inline std::int16_t GraphWindowSerial = 0;
// The graph window created last (null once it is gone).
inline QPointer<frmFunc> LastGraphWindow;

constexpr std::int16_t MaxGraphWindows = 20;

// Opens one more graph window in the frame, captioned "Graph " and its
// serial, or tells the user that the limit is reached. Raises a run-time
// error (overflow) without opening anything when a counter would pass 32767,
// and errObjectNotSet when there is no frame.
void NewGraphWindow();

// The counters of a fresh run (tests start each run with them).
void Reset();

} // namespace modNew
