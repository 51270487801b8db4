#include "shell/modRegisryAll.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace modRegisryAll {

namespace {

const QString kApp = QStringLiteral("Orvalis");
const QString kPrefix = QStringLiteral("Software");

// The key path: prefix, application and section, empty parts left out.
QString keyPath(const QString &prefix, const QString &appName, const QString &section)
{
    QStringList parts;
    for (const QString &part : {prefix, appName, section})
        if (!part.isEmpty())
            parts << part;
    return parts.join(u'\\');
}

// The settings file holds the program's own key "Software\Orvalis": its
// sections are the file's groups. Any other path keeps its full name.
QString groupOf(const QString &prefix, const QString &appName, const QString &section)
{
    if (prefix == kPrefix && appName == kApp)
        return section;
    return keyPath(prefix, appName, section).replace(u'\\', u'/');
}

QString settingKey(const QString &prefix, const QString &appName, const QString &section, const QString &key)
{
    const QString group = groupOf(prefix, appName, section);
    return group.isEmpty() ? key : group + u'/' + key;
}

} // namespace

QString GetRegSetting(const QString &appName, const QString &section, const QString &key, const QString &defaultValue,
                      std::uint32_t, const QString &prefix)
{
    const QSettings store(vb::SettingsFile(), QSettings::IniFormat);
    const QVariant value = store.value(settingKey(prefix, appName, section, key));
    if (!value.isValid())
        return defaultValue;
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    // A hand-edited value with commas is read by the file format as a list.
    case QMetaType::QStringList: return value.toStringList().join(u',');
    // Anything else (binary data) is not a setting the program wrote.
    default: return defaultValue;
    }
}

void SaveRegSetting(const QString &appName, const QString &section, const QString &key, const QString &setting,
                    std::uint32_t, const QString &prefix)
{
    QDir().mkpath(QFileInfo(vb::SettingsFile()).absolutePath());
    QSettings store(vb::SettingsFile(), QSettings::IniFormat);
    store.setValue(settingKey(prefix, appName, section, key), setting);
    store.sync(); // failures are not reported to the caller
}

QString GetSetting(const QString &section, const QString &key, const QString &defaultValue)
{
    return GetRegSetting(kApp, section, key, defaultValue);
}

void SaveSetting(const QString &section, const QString &key, const QString &setting)
{
    SaveRegSetting(kApp, section, key, setting);
}

// ---- file-type registration -------------------------------------------------

namespace {

// Quotes one argument of a desktop entry's Exec key: inside double quotes the
// characters " ` $ and \ take a backslash; "%" is doubled; the value's own
// escape rule then doubles every backslash once more.
QString quotedExecArgument(const QString &argument)
{
    QString quoted;
    for (QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    return quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
}

bool writeFile(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return file.commit();
}

QString mimeTypeName(const QString &extension)
{
    return QStringLiteral("application/x-orvalis-") + extension.toLower();
}

void refreshDesktopDatabases(const QString &dataHome)
{
    // Best effort: the desktop picks the new type up at the latest on the
    // next log-in when these tools are missing.
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mime.isEmpty())
        QProcess::execute(mime, {dataHome + QStringLiteral("/mime")});
    const QString desktop = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktop.isEmpty())
        QProcess::execute(desktop, {dataHome + QStringLiteral("/applications")});
}

} // namespace

QString DesktopExecLine(const QString &programPath)
{
    return quotedExecArgument(programPath) + QStringLiteral(" %f");
}

bool RegisterFileType(const QString &extension, bool)
{
    const QString ext = extension.toLower();
    const QString dataHome = vb::XdgDataHome();
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath();
    const QString mime = mimeTypeName(ext);

    const QByteArray mimeXml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"%1\">\n"
                       "    <comment>%2 App</comment>\n"
                       "    <glob pattern=\"*.%3\"/>\n"
                       "  </mime-type>\n"
                       "</mime-info>\n")
            .arg(mime, kApp, ext)
            .toUtf8();

    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=%1\n"
                                   "Comment=%1 App\n"
                                   "Exec=%2\n"
                                   "Icon=orvalis\n"
                                   "Terminal=false\n"
                                   "NoDisplay=false\n"
                                   "Categories=Education;Science;Math;\n"
                                   "MimeType=%3;\n")
                        .arg(kApp, DesktopExecLine(program), mime);

    const bool ok = writeFile(dataHome + QStringLiteral("/mime/packages/orvalis-") + ext + QStringLiteral(".xml"), mimeXml) &&
                    writeFile(dataHome + QStringLiteral("/applications/orvalis.desktop"), entry.toUtf8());
    if (ok)
        refreshDesktopDatabases(dataHome);
    return ok;
}

} // namespace modRegisryAll
