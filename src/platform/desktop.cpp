#include "desktop.h"

#include "paths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <memory>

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

// The reason a composer gave up, in words: its exit code as xdg-email
// documents them, then the last line it wrote to its error output.
QString composerFailure(int exitCode, QProcess::ExitStatus status, const QByteArray &errorOutput)
{
    QString reason;
    if (status == QProcess::CrashExit)
        reason = QStringLiteral("The mail composer stopped unexpectedly.");
    else if (exitCode == 3)
        reason = QStringLiteral("No e-mail program is set up on this desktop.");
    else if (exitCode == 2 || exitCode == 5)
        reason = QStringLiteral("The mail composer could not read the document.");
    else
        reason = QStringLiteral("The mail composer failed (exit code %1).").arg(exitCode);
    const QString said = QString::fromLocal8Bit(errorOutput).trimmed();
    if (!said.isEmpty())
        reason += u'\n' + said.section(u'\n', -1).trimmed();
    return reason;
}

// Starts the composer and watches it: a mail program it hands the message to
// may run for hours, so nothing waits for it. The process is left running
// when the program ends (it is the user's mail program by then).
bool startComposer(const QString &program, const QStringList &arguments, MailFailure failedLater, QString *reason)
{
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // Only the end of what it writes is kept, however long it runs.
    auto said = std::make_shared<QByteArray>();
    QObject::connect(process, &QProcess::readyReadStandardError, process, [process, said] {
        *said += process->readAllStandardError();
        if (said->size() > 4096)
            *said = said->right(4096);
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, said, failedLater = std::move(failedLater)](int exitCode, QProcess::ExitStatus status) {
                         *said += process->readAllStandardError();
                         if ((status != QProcess::NormalExit || exitCode != 0) && failedLater)
                             failedLater(composerFailure(exitCode, status, *said));
                         process->deleteLater();
                     });
    process->start();
    if (process->waitForStarted())
        return true;
    *reason = process->errorString();
    delete process;
    return false;
}

} // namespace

bool ComposeMail(const QString &recipient, const QString &attachment, QString *error, MailFailure failedLater)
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
    if (starter.start) {
        if (!starter.start(program, arguments))
            return fail(QStringLiteral("The mail composer could not be started."));
        return true;
    }
    QString reason;
    if (!startComposer(program, arguments, std::move(failedLater), &reason))
        return fail(QStringLiteral("The mail composer could not be started: ") + reason);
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
