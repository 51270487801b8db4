#pragma once
// Hand-over of documents and web addresses to the desktop, and the single
// running copy of the program.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

class QLockFile;

namespace vb {

// Opens a URL with the desktop's handler (QDesktopServices). Tests replace the
// opener so nothing is ever launched from a test; nullptr restores it.
using UrlOpener = std::function<bool(const QUrl &)>;
bool OpenUrl(const QUrl &url);
void SetUrlOpener(UrlOpener opener);

// Opens the desktop's mail composer (xdg-email) on a new message to recipient
// with the file attached. The arguments go to the program as a list, never
// through a shell; a recipient that is empty or begins with "-" is refused.
// False, with the reason for a message, when no composer could be started.
// A composer that starts and then ends with an error (no mail program set
// up) calls failedLater with the reason, from the event loop.
using MailFailure = std::function<void(const QString &reason)>;
bool ComposeMail(const QString &recipient, const QString &attachment, QString *error,
                 MailFailure failedLater = {});
// Tests: what starts the composer (program found or empty, its arguments;
// true when started). nullptr restores the desktop's.
using ProgramStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
void SetMailStarter(ProgramStarter starter, bool composerInstalled = true);

// The folders the single running copy protects: the settings' folder and
// the data folder. Each holds the copy's lock file while it runs, so two
// copies that share either never run at once, whatever their runtime folders.
QStringList ProgramLockFolders();

// Lock files held while the program runs, one in each folder. A lock left
// behind by a copy that crashed is detected and taken over.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QStringList &folders = ProgramLockFolders(),
                                const QString &name = QStringLiteral("orvalis"));
    ~SingleInstanceLock();
    // True when this copy now holds every lock (no other copy runs).
    bool acquire();
    // After a failed acquire: true when a running copy holds a lock, false
    // when a lock could not be taken for another reason (a lock file that
    // cannot be replaced, a folder in its place, a folder that cannot be
    // written); the locks that could be taken are then held.
    bool heldByAnotherCopy() const { return heldByAnother_; }
    // After a failed acquire: the folder whose lock was not taken.
    QString failedFolder() const { return failedFolder_; }
    void release();

private:
    struct Lock;
    std::vector<Lock> locks_;
    bool heldByAnother_ = false;
    QString failedFolder_;
};

} // namespace vb
