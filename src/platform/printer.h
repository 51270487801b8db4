#pragma once
// The program's one printer: print set-up changes it, printing uses it.

class QPrinter;

namespace vb {

QPrinter &Printer();

} // namespace vb
