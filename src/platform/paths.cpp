/*
 * Works out the program's file locations from Qt's standard paths, using a folder under the home
 * directory when Qt reports none. A root set with SetRootForTests replaces the data, settings and
 * desktop-data locations until it is set empty again. The data folders are created on each call;
 * the settings file's folder is not.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vb {

namespace {

QString testRoot;

QString ensured(const QString &folder)
{
    QDir().mkpath(folder);
    return folder;
}

QString userFolder(QStandardPaths::StandardLocation location)
{
    const QString base = QStandardPaths::writableLocation(location);
    // When Qt reports no writable location, ~/.orvalis stands in for it.
    return base.isEmpty() ? QDir::homePath() + QStringLiteral("/.orvalis") : base;
}

} // namespace

QString DataFolder()
{
    if (!testRoot.isEmpty())
        return ensured(testRoot + QStringLiteral("/data"));
    return ensured(userFolder(QStandardPaths::GenericDataLocation) + QStringLiteral("/Orvalis"));
}

QString SettingsFile()
{
    // Only the path is given here; nothing is created for the settings file.
    if (!testRoot.isEmpty())
        return testRoot + QStringLiteral("/config/Orvalis.conf");
    return userFolder(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Orvalis/Orvalis.conf");
}

QString ProgramFolder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

QString XdgDataHome()
{
    if (!testRoot.isEmpty())
        return ensured(testRoot + QStringLiteral("/xdg-data"));
    return userFolder(QStandardPaths::GenericDataLocation);
}

QString ProgramName()
{
    const QString path = QCoreApplication::applicationFilePath();
    const QString name = QFileInfo(path).completeBaseName();
    return name.isEmpty() ? QStringLiteral("orvalis") : name;
}

void SetRootForTests(const QString &root)
{
    testRoot = root;
}

} // namespace vb
