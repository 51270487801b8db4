#include "desktop.h"

#include "paths.h"

#include <QDesktopServices>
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

SingleInstanceLock::SingleInstanceLock(const QString &name)
    : lock_(std::make_unique<QLockFile>(RuntimeFolder() + u'/' + name + QStringLiteral(".lock")))
{
    // Only a dead owner makes a lock stale, never its age: a copy that runs
    // for days still holds it.
    lock_->setStaleLockTime(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::acquire()
{
    heldByAnother_ = false;
    if (lock_->isLocked())
        return true;
    if (lock_->tryLock(0))
        return true;
    // tryLock already removes a lock whose owner process is gone; a lock
    // that cannot be read at all is taken over as well.
    if (lock_->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        if (lock_->getLockInfo(&pid, &host, &app)) {
            // Readable and not stale: its owner runs.
            heldByAnother_ = true;
            return false;
        }
        if (lock_->removeStaleLockFile() && lock_->tryLock(0))
            return true;
    }
    return false;
}

void SingleInstanceLock::release()
{
    lock_->unlock();
}

} // namespace vb
