#include "shell/modRegisryAll.h"

#include "platform/paths.h"
#include "shell/SettingsFile.h"
#include "shell/SettingsWriter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <optional>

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

// The settings as the program sees them: the file's values, read once and
// again only when something else changed the file, and the changes not yet
// written. The changes a command makes are written together once the program
// waits for the user again, in one atomic replacement of the file done on the
// writer's thread, so a command costs at most one write, the user never waits
// for the disk, and a kill loses at most the last command's changes. Changes
// that give the values back what the file holds write nothing.
class Store {
public:
    static Store &Instance()
    {
        static Store store;
        return store;
    }

    std::optional<QString> Value(const QString &name)
    {
        Follow();
        if (const auto changed = pending_.constFind(name); changed != pending_.cend())
            return *changed;
        if (const auto stored = values_.constFind(name); stored != values_.cend())
            return *stored;
        return std::nullopt;
    }

    // A value the store would not read back (too long, a bad name) is not stored.
    void Save(const QString &name, const QString &value)
    {
        if (!shell::IsKeptSetting(name, value))
            return;
        if (Value(name) == value)
            return;
        pending_.insert(name, value);
        WriteWhenIdle();
    }

    // Hands the changes to the writer; with wait, returns once they are on disk.
    void Flush(bool wait)
    {
        if (!pending_.isEmpty())
            WritePending();
        if (wait)
            writer_.Wait();
    }

    int Writes() const { return writes_; }

private:
    void WritePending()
    {
        Follow();
        shell::SettingsValues next = values_;
        bool changed = false;
        for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) {
            const auto stored = next.constFind(it.key());
            if (stored == next.cend() || *stored != it.value()) {
                next.insert(it.key(), it.value());
                changed = true;
            }
        }
        pending_.clear();
        if (!changed)
            return;
        // A failed write is not reported: the values stay for this run and
        // are written again with the next change.
        values_ = next;
        QDir().mkpath(QFileInfo(path_).absolutePath());
        writer_.Write(path_, shell::SettingsText(values_));
        ++writes_;
    }

    // Reads the file again when it is another one (tests move the folders)
    // or something else has changed it; changes meant for another file are
    // dropped. While the writer replaces the file it is this program's own.
    void Follow()
    {
        const QString path = vb::SettingsFile();
        if (path != path_) {
            writer_.Wait();
            writer_.TakeFinishedStamp();
            path_ = path;
            pending_.clear();
            Read();
            return;
        }
        if (writer_.Busy())
            return;
        if (const auto written = writer_.TakeFinishedStamp())
            stamp_ = *written;
        if (shell::StampOf(path_) != stamp_)
            Read();
    }

    // Only a regular file is read: a pipe or a device in its place would never end.
    void Read()
    {
        stamp_ = shell::StampOf(path_);
        values_.clear();
        QFile file(path_);
        if (stamp_.regular && file.open(QIODevice::ReadOnly))
            values_ = shell::ReadSettings(file);
    }

    // Written when the event loop next waits (after the command and anything
    // it let through), and before the program ends; at once without a loop.
    void WriteWhenIdle()
    {
        QCoreApplication *app = QCoreApplication::instance();
        QAbstractEventDispatcher *dispatcher = app ? QAbstractEventDispatcher::instance(app->thread()) : nullptr;
        if (!dispatcher || QThread::currentThread() != app->thread()) {
            Flush(true);
            return;
        }
        if (hooked_ == dispatcher)
            return;
        hooked_ = dispatcher;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] { Instance().Flush(false); });
        QObject::connect(app, &QCoreApplication::aboutToQuit, dispatcher, [] { Instance().Flush(true); });
    }

    QString path_;
    shell::FileStamp stamp_;
    shell::SettingsValues values_;  // the file's (or what it would hold had the last write worked)
    shell::SettingsValues pending_; // changes not yet written
    shell::SettingsWriter writer_;
    QPointer<QAbstractEventDispatcher> hooked_;
    int writes_ = 0;
};

} // namespace

QString GetRegSetting(const QString &appName, const QString &section, const QString &key, const QString &defaultValue,
                      std::uint32_t, const QString &prefix)
{
    const std::optional<QString> value = Store::Instance().Value(settingKey(prefix, appName, section, key));
    return value ? *value : defaultValue;
}

void SaveRegSetting(const QString &appName, const QString &section, const QString &key, const QString &setting,
                    std::uint32_t, const QString &prefix)
{
    Store::Instance().Save(settingKey(prefix, appName, section, key), setting);
}

QString GetSetting(const QString &section, const QString &key, const QString &defaultValue)
{
    return GetRegSetting(kApp, section, key, defaultValue);
}

void SaveSetting(const QString &section, const QString &key, const QString &setting)
{
    SaveRegSetting(kApp, section, key, setting);
}

bool CanKeepSetting(const QString &section, const QString &key, const QString &setting)
{
    return shell::IsKeptSetting(settingKey(kPrefix, kApp, section, key), setting);
}

void FlushSettings()
{
    Store::Instance().Flush(true);
}

int SettingsWriteCount()
{
    return Store::Instance().Writes();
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
