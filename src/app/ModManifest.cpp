#include "ModManifest.h"

#include "app/ToolbarIcons.h"
#include "app/frmMain.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QStringList>

namespace ModManifest {

QString ProgramVersion()
{
    return QStringLiteral(ORVALIS_VERSION);
}

void EndWhenUnloaded(frmMain &frame)
{
    // Every window has been asked by then. The event loop ends whatever else
    // is still open (quit() would keep the program when some window stayed
    // visible), also when the frame closed inside a step that let events through.
    QObject::connect(
        &frame, &frmMain::Unloaded, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

int Main()
{
    QApplication::setApplicationName(QStringLiteral("Orvalis"));
    QApplication::setApplicationVersion(ProgramVersion());
    QApplication::setWindowIcon(ProgramIcon());

    frmMain frame;
    vb::SetDialogParent(&frame);
    // The whole command line after the program's name, as one text.
    const QString commandLine = QCoreApplication::arguments().mid(1).join(u' ');
    if (!frame.Form_Load(commandLine))
        return 0;
    EndWhenUnloaded(frame);
    frame.ShowAfterLoad();
    return QApplication::exec();
}

} // namespace ModManifest
