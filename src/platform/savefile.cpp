/*
 * Saves bytes to files in two ways and reports the outcome as a SaveResult with ok, accessDenied
 * and a reason. SaveFileAtomically replaces a whole file through QSaveFile, so the target is
 * swapped in only on commit. AppendToFile adds to an existing regular file through a raw
 * descriptor, and if a write fails it truncates the file back to its old size. A function-local
 * static byte limit, set by SetAppendRoomForTests and read by WriteAll, lets a test make appends
 * run out of room part-way; at -1 there is no limit.
 */
#include "savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

// A function-local static shared by every append. -1 means no limit; any other value is the number
// of bytes each WriteAll call may write before it reports ENOSPC.
qint64 &appendRoom()
{
    static qint64 bytes = -1;
    return bytes;
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// accessDenied defaults to true, so a caller passing only a reason reports a refusal.
SaveResult Failed(const QString &reason, bool accessDenied = true)
{
    SaveResult result;
    result.accessDenied = accessDenied;
    result.reason = reason;
    return result;
}

SaveResult SystemFailure(int error)
{
    // Only EACCES, EPERM and EROFS count as access denied. Errors such as ENOSPC or EIO are
    // reported as plain failures.
    return Failed(SystemReason(error), error == EACCES || error == EPERM || error == EROFS);
}

// Writes all of data at the end of fd; false with errno set when the
// device takes only part of it.
bool WriteAll(int fd, const QByteArray &data)
{
    const char *next = data.constData();
    qint64 left = data.size();
    qint64 room = appendRoom();
    while (left > 0) {
        // ::write may take fewer bytes than asked, so the loop continues from wherever the last
        // write stopped. With a room of 10 and 25 bytes, 10 are written, the next chunk is 0, and
        // the call fails with ENOSPC.
        const qint64 chunk = room >= 0 ? std::min(left, room) : left;
        if (chunk == 0) {
            errno = ENOSPC;
            return false;
        }
        const ssize_t written = ::write(fd, next, static_cast<size_t>(chunk));
        if (written < 0) {
            // A write interrupted by a signal is retried.
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
        if (room >= 0)
            room -= written;
    }
    return true;
}

// Owns a descriptor and closes it once on destruction; a negative one, from a failed open, is not
// closed. Copying is disabled so the descriptor is never closed twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

SaveResult SaveFileAtomically(const QString &path, const QByteArray &data)
{
    SaveResult result;
    const QFileInfo info(path);
    // A folder is refused up front and reported as access denied.
    if (info.isDir()) {
        result.accessDenied = true;
        result.reason = QStringLiteral("It is a folder.");
        return result;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.accessDenied = file.error() == QFileDevice::OpenError || file.error() == QFileDevice::PermissionsError;
        result.reason = file.errorString();
        return result;
    }
    if (file.write(data) != data.size()) {
        result.reason = file.errorString();
        // Discards the temporary file, so the target keeps its old contents.
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        // A failed rename at commit counts as access denied, along with a permissions error.
        result.accessDenied = file.error() == QFileDevice::PermissionsError || file.error() == QFileDevice::RenameError;
        result.reason = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

bool IsReadOnlyFile(const QString &path)
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    // A path that is missing, unreadable by stat, or not a regular file is reported as not
    // read-only.
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // The effective user decides, as it does for the write itself.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0;
}

// lstat sees the link itself rather than its target, so symbolic links and non-regular files are
// refused before any open.
SaveResult AppendToFile(const QString &path, const QByteArray &data)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return SystemFailure(errno);
    if (S_ISLNK(st.st_mode))
        return Failed(QStringLiteral("It is a symbolic link, not a regular file."));
    if (!S_ISREG(st.st_mode))
        return Failed(QStringLiteral("It is not a regular file."));
    if (IsReadOnlyFile(path))
        return Failed(QStringLiteral("The file is read-only."));
    // No link is followed and no FIFO waited for, should the path have changed meanwhile.
    const Descriptor fd(::open(name.constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return SystemFailure(errno);
    // The opened descriptor is checked again, since the path may name something else than what
    // lstat saw.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return Failed(QStringLiteral("It is not a regular file."));
    // The size before writing is where the file is cut back to if the append fails.
    const off_t before = st.st_size;
    if (!WriteAll(fd.get(), data)) {
        // errno is saved before ftruncate can overwrite it, so the reported reason is the write's.
        const int error = errno;
        // Nothing half-written stays behind.
        while (::ftruncate(fd.get(), before) != 0 && errno == EINTR) {
        }
        return SystemFailure(error);
    }
    SaveResult result;
    result.ok = true;
    return result;
}

// 0 makes every non-empty append fail with ENOSPC; -1 removes the limit.
void SetAppendRoomForTests(qint64 bytes)
{
    appendRoom() = bytes;
}

} // namespace vb
