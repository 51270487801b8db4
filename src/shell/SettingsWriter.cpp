/*
 * Writes settings texts on a worker thread that the first Write starts. Each time the thread
 * wakes, it takes the newest path and text under the mutex, writes the file without holding the
 * lock, and records the file's stamp for TakeFinishedStamp before waking Wait. A Write replaces
 * any text the thread has not yet taken. The destructor sets the stop flag and joins, but a
 * pending text is still written first.
 */
#include "shell/SettingsWriter.h"

#include "platform/savefile.h"

#include <QFile>
#include <sys/stat.h>

namespace shell {

FileStamp StampOf(const QString &path)
{
    struct stat st {};
    // When stat fails, the stamp is the default one, with exists false.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, S_ISREG(st.st_mode), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec, quint64(st.st_ino)};
}

SettingsWriter::~SettingsWriter()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void SettingsWriter::Write(const QString &path, const QByteArray &text)
{
    {
        const std::lock_guard lock(mutex_);
        path_ = path;
        text_ = text;
        waiting_ = true;
        if (!thread_.joinable())
            thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_all();
}

void SettingsWriter::Wait()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !running_; });
}

bool SettingsWriter::Busy() const
{
    const std::lock_guard lock(mutex_);
    return waiting_ || running_;
}

std::optional<FileStamp> SettingsWriter::TakeFinishedStamp()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(finished_, std::nullopt);
}

void SettingsWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_)
            return; // leaving, nothing left to write
        const QString path = path_;
        // Exchanging empties text_, so the written buffer is not kept.
        const QByteArray text = std::exchange(text_, QByteArray());
        waiting_ = false;
        running_ = true;
        // The lock is dropped for the disk write so that Write and Busy do not block on it;
        // running_ keeps Busy true and Wait waiting meanwhile.
        lock.unlock();
        // A failed write is not reported: the program goes on with its values.
        vb::SaveFileAtomically(path, text);
        const FileStamp stamp = StampOf(path);
        lock.lock();
        running_ = false;
        finished_ = stamp;
        idle_.notify_all();
    }
}

} // namespace shell
