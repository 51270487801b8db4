/*
 * A single high-resolution QPrinter, built on first call and shared by every caller.
 */
#include "printer.h"

#include <QPrinter>

namespace vb {

QPrinter &Printer()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

} // namespace vb
