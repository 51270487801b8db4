/*
 * Opens graph windows in the main frame while counting the open windows and handing out serial
 * numbers for their captions. NewGraphWindow refuses once MaxGraphWindows are open. Otherwise it
 * advances both counters through overflow-checked adds, then creates, captions and shows the
 * window. Reset puts both counters and the last window back to their starting values.
 */
#include "modNew.h"

#include "app/frmMain.h"
#include "graph/frmFunc.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

namespace modNew {

void NewGraphWindow()
{
    if (GraphWindowCount >= MaxGraphWindows) {
        vb::MsgBox(QStringLiteral("Maximum number of windows reached."), vb::vbCritical | vb::vbOKOnly,
                   QStringLiteral("Error Creating new Window"));
        return;
    }
    frmMain *frame = frmMain::Instance();
    if (!frame)
        vb::Raise(vb::errObjectNotSet);
    // Both counters are checked before either is stored.
    const std::int16_t count = vb::CheckedAdd16(GraphWindowCount, 1);
    const std::int16_t serial = vb::CheckedAdd16(GraphWindowSerial, 1);
    GraphWindowCount = count;
    GraphWindowSerial = serial;

    auto *window = new frmFunc; // runs the window's own loading
    LastGraphWindow = window;
    // With serial 3, the caption and the Tag are both "Graph 3".
    const QString caption = QStringLiteral("Graph ") + vb::CStr(serial);
    window->setWindowTitle(caption);
    window->Tag = caption;
    frame->ShowGraphWindow(window);
}

void Reset()
{
    GraphWindowCount = 0;
    GraphWindowSerial = 0;
    LastGraphWindow = nullptr;
}

} // namespace modNew
