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
    QObject::connect(&frame, &frmMain::Unloaded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    frame.ShowAfterLoad();
    return QApplication::exec();
}

} // namespace ModManifest
