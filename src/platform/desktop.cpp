#include "desktop.h"

#include "paths.h"

#include <QDesktopServices>
#include <QLockFile>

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
