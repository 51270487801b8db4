#include "HistoryLog.h"

#include "platform/paths.h"
#include "platform/savefile.h"
#include "platform/textfile.h"
#include "platform/vb.h"
#include "plot/FunctionText.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HistoryLog {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString lowerThenReplace(const QString &text, const char *find, const char *replacement)
{
    return plot::ReplaceAll(text.toLower(), QLatin1String(find), QLatin1String(replacement));
}

QString TangentWord(bool normal)
{
    return normal ? QStringLiteral("Normal") : QStringLiteral("Tangent");
}

// What the log's path holds, and when it last changed: two equal stamps
// mean the same file with the same bytes.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static Stamp Of(const struct stat &st)
    {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const Stamp &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The log as it stands on disk, without following a link: a missing log is
// no failure; one that is a link, a FIFO, a device or a folder is refused.
struct Look {
    bool exists = false;
    Stamp stamp;
    QString refusal; // why it is neither read nor written ("" when it may be)
};

Look LookAt(const QString &path)
{
    Look look;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno != ENOENT)
            look.refusal = QString::fromLocal8Bit(std::strerror(errno));
        return look;
    }
    look.exists = true;
    look.stamp = Stamp::Of(st);
    if (S_ISLNK(st.st_mode))
        look.refusal = QStringLiteral("It is a symbolic link, not a regular file.");
    else if (!S_ISREG(st.st_mode))
        look.refusal = QStringLiteral("It is not a regular file.");
    return look;
}

bool Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// The whole entries of a piece cut from the log's end: what follows the
// first underline that ends in it (the entry cut through is left out).
QByteArray WholeEntries(const QByteArray &piece)
{
    const QByteArray underlineEnd = QByteArray(36, '_') + "\r\n";
    const qsizetype underline = piece.indexOf(underlineEnd);
    const qsizetype start = underline < 0 ? piece.indexOf('\n') + 1 : underline + underlineEnd.size();
    return piece.mid(start);
}

// The end of the log as read, with the stamp of what was read.
struct RawTail {
    QByteArray bytes;
    bool olderLeftOut = false;
    QString error;
    Stamp stamp;
    bool read = false;
};

RawTail ReadRawTail(const QString &path, qint64 maxBytes)
{
    RawTail tail;
    const Look look = LookAt(path);
    if (!look.exists || !look.refusal.isEmpty()) {
        tail.error = look.refusal;
        return tail;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        tail.error = QString::fromLocal8Bit(std::strerror(errno));
        return tail;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        tail.error = QStringLiteral("It is not a regular file.");
        return tail;
    }
    // Only the end of the file is read, however long the log has grown.
    const qint64 from = std::max<qint64>(0, st.st_size - maxBytes);
    QByteArray bytes(st.st_size - from, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got), from + got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(got);
    tail.olderLeftOut = from > 0;
    tail.bytes = tail.olderLeftOut ? WholeEntries(bytes) : bytes;
    tail.stamp = Stamp::Of(st);
    tail.read = true;
    return tail;
}

// The panes' tail, shared by every window: read once, then kept in step
// with the entries appended here; anything else that changes the log makes
// the next pane read its end again.
struct SharedTail {
    QString path;
    RawTail tail;
};

SharedTail &Shared()
{
    static SharedTail shared;
    return shared;
}

void ForgetSharedTail()
{
    Shared().tail.read = false;
}

void KeepSharedTailInStep(const QString &path, const Stamp &before, const QByteArray &entry)
{
    SharedTail &shared = Shared();
    const Look after = LookAt(path);
    if (!shared.tail.read || shared.path != path || !(shared.tail.stamp == before) || !after.exists) {
        ForgetSharedTail();
        return;
    }
    shared.tail.bytes += entry;
    if (shared.tail.bytes.size() > kPaneBytes) {
        shared.tail.bytes = WholeEntries(shared.tail.bytes.right(kPaneBytes));
        shared.tail.olderLeftOut = true;
    }
    shared.tail.stamp = after.stamp;
}

Tail Shown(const RawTail &raw)
{
    return {QString::fromUtf8(raw.bytes), raw.olderLeftOut, raw.error};
}

// The whole log written anew (created, or emptied), never through a link or
// over a read-only log.
bool WriteWhole(const QByteArray &bytes, QString *error)
{
    const QString path = FilePath();
    ForgetSharedTail();
    const Look look = LookAt(path);
    if (!look.refusal.isEmpty())
        return Fail(error, look.refusal);
    return vb::WriteFileAtomic(path, bytes, error);
}

} // namespace

QString FilePath()
{
    return QDir(vb::DataFolder()).filePath(QStringLiteral("GraphLog.txt"));
}

QString EntryText(const QStringList &lines)
{
    QString text = kLineEnd;
    for (const QString &line : lines)
        text += line + kLineEnd;
    return text + u' ' + QString(36, u'_') + kLineEnd;
}

QString CartesianLogText(const QString &text)
{
    return lowerThenReplace(text, "k", "x");
}

QString ParametricLogText(const QString &text)
{
    return lowerThenReplace(text, "k", "(x)");
}

QStringList FunctionLines(int kind, const QString &yText, const QString &xText)
{
    switch (kind) {
    case 2: return {QStringLiteral(" Y(K) = ") + yText, QStringLiteral(" X = ") + xText};
    case 3: return {QStringLiteral(" R(K) = ") + yText};
    default: return {QStringLiteral(" Y(X) = ") + CartesianLogText(yText)};
    }
}

QStringList CartesianTangentLines(bool normal, const QString &fjaT, const QString &x0, const QString &y0,
                                  double slope, const QString &lineText)
{
    const QString word = TangentWord(normal);
    return {u' ' + word + QStringLiteral(" for Y = ") + CartesianLogText(fjaT),
            QStringLiteral(" X = ") + x0 + QStringLiteral("; Y = ") + y0,
            QStringLiteral(" Slope: ") + vb::CStr(slope),
            u' ' + word + QStringLiteral(" Line: ") + CartesianLogText(lineText)};
}

QStringList ParametricTangentLines(bool normal, const QString &yText, const QString &xText, const QString &k0,
                                   const QString &x0, const QString &y0, const QString &lineY, const QString &lineX)
{
    const QString word = TangentWord(normal);
    return {u' ' + word + QStringLiteral(" for Parametric Function: "),
            QStringLiteral(" Y = ") + yText,
            QStringLiteral(" X = ") + xText,
            QStringLiteral(" K = ") + k0,
            QStringLiteral(" X = ") + x0 + QStringLiteral("; Y = ") + y0,
            u' ' + word + QStringLiteral(" Line: Y = ") + lineY + QStringLiteral("; X = ") + lineX};
}

QString Zagrade(const QString &text)
{
    return plot::FunctionTextPreparationLower(text);
}

QString ValueText(const QString &text, const QString &point)
{
    const QString number = vb::IsNumericTyped(point) ? vb::TypedNumberText(point) : point;
    return plot::ReplaceAll(Zagrade(text).toLower(), QStringLiteral("x"), u'(' + number + u')');
}

Tail ReadTail(qint64 maxBytes)
{
    return Shown(ReadRawTail(FilePath(), maxBytes));
}

Tail PaneTail()
{
    const QString path = FilePath();
    SharedTail &shared = Shared();
    if (shared.tail.read && shared.path == path) {
        const Look look = LookAt(path);
        if (look.exists && look.refusal.isEmpty() && look.stamp == shared.tail.stamp)
            return Shown(shared.tail);
    }
    const RawTail tail = ReadRawTail(path, kPaneBytes);
    shared = {path, tail};
    return Shown(tail);
}

QString ShownText(const Tail &tail)
{
    return tail.olderLeftOut ? OlderEntriesNote() + QStringLiteral("\r\n") + tail.text : tail.text;
}

QString OlderEntriesNote()
{
    return QStringLiteral("(Older entries are kept in GraphLog.txt.)");
}

bool Append(const QString &entry, const QString &fallbackText, QString *error)
{
    const QString path = FilePath();
    const Look before = LookAt(path);
    if (!before.refusal.isEmpty())
        return Fail(error, before.refusal);
    if (!before.exists)
        return WriteWhole((fallbackText + entry).toUtf8(), error);
    const QByteArray bytes = entry.toUtf8();
    const vb::SaveResult appended = vb::AppendToFile(path, bytes);
    if (!appended.ok) {
        ForgetSharedTail();
        return Fail(error, appended.reason);
    }
    KeepSharedTailInStep(path, before.stamp, bytes);
    return true;
}

bool Clear(QString *error)
{
    return WriteWhole(QByteArray(), error);
}

} // namespace HistoryLog
