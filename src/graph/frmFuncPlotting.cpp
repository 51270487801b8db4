// The graph window's plotting members and value tables.
//
// The window calls these from its input panel (Enter, a chosen list entry)
// and the frame from its drawing commands and the redraw handshake. The
// plotting itself is not in yet: until it is, they draw nothing.

#include "frmFunc.h"

#include "platform/flexgrid.h"

#include "platform/vb.h"

void frmFunc::CrtajFJU() {}

void frmFunc::CrtajPolar() {}

void frmFunc::CrtajFJUAuto() {}

void frmFunc::CrtajPolarAuto() {}

void frmFunc::CrtajFJUDeriv() {}

void frmFunc::RedrawFunc() {}

void frmFunc::FillValueTableCartesian(const std::optional<double> &, const std::optional<double> &) {}

void frmFunc::FillValueTableParametric(double, double) {}

void frmFunc::FillValueTablePolar() {}

void frmFunc::PodeliGrid()
{
    const int width = static_cast<int>(vb::Round(MS1->Width() / 3.2));
    for (int col = 0; col < 3; ++col)
        MS1->SetColWidth(col, width);
    MS1->SetTextMatrix(0, 0, QStringLiteral("X"));
    MS1->SetTextMatrix(0, 1, QStringLiteral("Y"));
    MS1->SetTextMatrix(0, 2, QStringLiteral("Y'"));
}
