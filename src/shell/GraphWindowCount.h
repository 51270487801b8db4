#pragma once
// The graph-window counters: how many graph windows are open, and the serial
// that numbers them (never lowered in a run). The window factory raises
// both; each graph window lowers the count when it is unloaded.

#include <QPointer>
#include <cstdint>

class frmFunc;

namespace modNew {

// Open graph windows (0 to 20).
inline std::int16_t GraphWindowCount = 0;
// Number of the last graph window created in this run; never lowered.
inline std::int16_t GraphWindowSerial = 0;
// The graph window created last (null once it is gone).
inline QPointer<frmFunc> LastGraphWindow;

constexpr std::int16_t MaxGraphWindows = 20;

} // namespace modNew
