#pragma once
// Writing files so that the old content is never lost: a whole file goes to
// a temporary file beside it, which replaces the old file only once it is
// complete (QSaveFile); an append that fails part-way is cut back.

#include <QByteArray>
#include <QString>

namespace vb {

struct SaveResult {
    bool ok = false;
    // The folder or the file refused writing (read-only, no permission).
    bool accessDenied = false;
    // Why it failed, in words ("" when it worked).
    QString reason;
};

SaveResult SaveFileAtomically(const QString &path, const QByteArray &data);

// An existing file that is to stay as it is: without write permission for
// this user, or without any write permission at all (so also for a user,
// like root, who could write it anyway).
bool IsReadOnlyFile(const QString &path);

// Appends data to the end of an existing regular file with one unbuffered
// write. A symbolic link, a file that is not regular (a FIFO, a device) and
// a read-only file are refused; a write that fails part-way (a full disk)
// is cut back, so the file holds exactly what it held before. The reason is
// the system's own ("No space left on device").
SaveResult AppendToFile(const QString &path, const QByteArray &data);

// Tests: appends find room for only `bytes` more bytes and then fail as a
// full disk does; a negative value gives them all the room there is.
void SetAppendRoomForTests(qint64 bytes);

} // namespace vb
