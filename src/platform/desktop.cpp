#include "desktop.h"

#include "paths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>

namespace vb {

namespace {

UrlOpener &opener()
{
    static UrlOpener current;
    return current;
}

} // namespace

bool OpenUrl(const QUrl &url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void SetUrlOpener(UrlOpener o)
{
    opener() = std::move(o);
}

namespace {

struct MailStarter {
    ProgramStarter start;
    bool installed = true;
};

MailStarter &mailStarter()
{
    static MailStarter current;
    return current;
}

} // namespace

bool ComposeMail(const QString &recipient, const QString &attachment, QString *error)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QString to = recipient.trimmed();
    if (to.isEmpty())
        return fail(QStringLiteral("No recipient was given."));
    if (to.startsWith(u'-'))
        return fail(QStringLiteral("An e-mail address cannot begin with \"-\"."));
    const MailStarter &starter = mailStarter();
    const QString program = starter.start ? (starter.installed ? QStringLiteral("xdg-email") : QString())
                                          : QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return fail(QStringLiteral("No e-mail program was found: the desktop's mail composer (xdg-email) is not "
                                   "installed."));
    // The attachment is an absolute path, so it can never read as an option.
    const QStringList arguments{QStringLiteral("--attach"), attachment, to};
    const bool started = starter.start ? starter.start(program, arguments) : QProcess::startDetached(program, arguments);
    if (!started)
        return fail(QStringLiteral("The mail composer could not be started."));
    return true;
}

void SetMailStarter(ProgramStarter starter, bool composerInstalled)
{
    mailStarter() = MailStarter{std::move(starter), composerInstalled};
}

QStringList ProgramLockFolders()
{
    QStringList folders{QFileInfo(SettingsFile()).absolutePath(), QFileInfo(DataFolder()).absoluteFilePath()};
    folders.removeDuplicates();
    return folders;
}

struct SingleInstanceLock::Lock {
    QString folder;
    std::unique_ptr<QLockFile> file;
};

SingleInstanceLock::SingleInstanceLock(const QStringList &folders, const QString &name)
{
    for (const QString &folder : folders) {
        auto file = std::make_unique<QLockFile>(folder + u'/' + name + QStringLiteral(".lock"));
        // Only a dead owner makes a lock stale, never its age: a copy that runs
        // for days still holds it.
        file->setStaleLockTime(0);
        locks_.push_back(Lock{folder, std::move(file)});
    }
}

SingleInstanceLock::~SingleInstanceLock() = default;

namespace {

enum class LockOutcome { Taken, HeldByAnother, NotTaken };

LockOutcome take(QLockFile &lock)
{
    if (lock.isLocked() || lock.tryLock(0))
        return LockOutcome::Taken;
    // tryLock already removes a lock whose owner process is gone; a lock
    // that cannot be read at all is taken over as well.
    if (lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        if (lock.getLockInfo(&pid, &host, &app))
            return LockOutcome::HeldByAnother; // readable and not stale: its owner runs
        if (lock.removeStaleLockFile() && lock.tryLock(0))
            return LockOutcome::Taken;
    }
    return LockOutcome::NotTaken;
}

} // namespace

bool SingleInstanceLock::acquire()
{
    heldByAnother_ = false;
    failedFolder_.clear();
    for (Lock &lock : locks_) {
        QDir().mkpath(lock.folder);
        const LockOutcome outcome = take(*lock.file);
        if (outcome == LockOutcome::Taken)
            continue;
        if (failedFolder_.isEmpty())
            failedFolder_ = lock.folder;
        if (outcome == LockOutcome::HeldByAnother) {
            // Another copy runs: this one holds nothing.
            heldByAnother_ = true;
            failedFolder_ = lock.folder;
            release();
            return false;
        }
    }
    return failedFolder_.isEmpty();
}

void SingleInstanceLock::release()
{
    for (Lock &lock : locks_)
        lock.file->unlock();
}

} // namespace vb
