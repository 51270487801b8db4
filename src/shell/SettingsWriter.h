#pragma once
// Writes the settings file on a thread of its own, so the user never waits
// for the disk: each text handed over replaces the file atomically (a
// temporary file beside it, synced, then renamed), one at a time; a text not
// yet started when a newer one comes is dropped for the newer.

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace shell {

// What a file was when last looked at: any change to it (a write, a
// replacement, a removal) changes the stamp.
struct FileStamp {
    bool exists = false;
    bool regular = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp &) const = default;
};

FileStamp StampOf(const QString &path);

class SettingsWriter {
public:
    SettingsWriter() = default;
    // Finishes the write in progress and the one waiting.
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter &) = delete;
    SettingsWriter &operator=(const SettingsWriter &) = delete;

    // Hands the file's new text over; the folder must exist.
    void Write(const QString &path, const QByteArray &text);
    // Waits until every text handed over is written (or its write failed).
    void Wait();
    // A write is waiting or running: the file is being replaced by this program.
    bool Busy() const;
    // The file's stamp after the last write that ended since the last call.
    std::optional<FileStamp> TakeFinishedStamp();

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::thread thread_;
    QString path_;
    QByteArray text_;
    bool waiting_ = false;
    bool running_ = false;
    bool stopping_ = false;
    std::optional<FileStamp> finished_;
};

} // namespace shell
