/*
 * Finds the help page beside the program and opens it through the desktop, optionally at a
 * numbered anchor.
 */
#include "shell/modHelp.h"

#include "platform/desktop.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QUrl>

namespace modHelp {

QString HelpFilePath()
{
    return vb::ProgramFolder() + QStringLiteral("/Meridex.html");
}

bool ShowHtmlHelp(const QString &helpFile, QWidget *, long context)
{
    const QFileInfo info(helpFile);
    if (!info.exists() || !info.isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    // Context 42 opens the page at #context-42.
    if (context != 0)
        url.setFragment(QStringLiteral("context-") + QString::number(context));
    return vb::OpenUrl(url);
}

} // namespace modHelp
