#include "platform/desktop.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds)
{
    vb::SingleInstanceLock first;
    ASSERT_TRUE(first.acquire());
    {
        vb::SingleInstanceLock second;
        EXPECT_FALSE(second.acquire());
    }
    first.release();
    vb::SingleInstanceLock third;
    EXPECT_TRUE(third.acquire());
}

namespace {

// What another copy could have left in a lock file's place, in either folder.
void LeaveLockFile(const QString &folder, const QByteArray &content)
{
    QDir().mkpath(folder);
    QFile file(folder + "/orvalis.lock");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

TEST(SingleInstance, LockOfACrashedCopyIsTakenOver)
{
    // A lock file whose owner process no longer exists.
    for (const QString &folder : vb::ProgramLockFolders()) {
        LeaveLockFile(folder, "999999\norvalis\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        vb::SingleInstanceLock lock;
        EXPECT_TRUE(lock.acquire()) << folder.toStdString();
    }
}

TEST(SingleInstance, UnreadableLockFileIsTakenOver)
{
    for (const QString &folder : vb::ProgramLockFolders()) {
        LeaveLockFile(folder, "garbage");
        vb::SingleInstanceLock lock;
        EXPECT_TRUE(lock.acquire()) << folder.toStdString();
    }
}

// The lock lives with the files it protects: beside the settings and in the
// data folder, not in a runtime folder, which another shell may not share.
TEST(SingleInstance, TheLocksAreBesideTheSettingsAndInTheDataFolder)
{
    EXPECT_EQ(vb::ProgramLockFolders(),
              QStringList({QFileInfo(vb::SettingsFile()).absolutePath(), QFileInfo(vb::DataFolder()).absoluteFilePath()}));
    vb::SingleInstanceLock lock;
    ASSERT_TRUE(lock.acquire());
    for (const QString &folder : vb::ProgramLockFolders())
        EXPECT_TRUE(QFileInfo(folder + "/orvalis.lock").isFile()) << folder.toStdString();
}

// A copy that shares only one of the two folders is refused as well, and
// then holds neither lock.
TEST(SingleInstance, ACopySharingEitherFolderIsRefused)
{
    const QStringList folders = vb::ProgramLockFolders();
    ASSERT_EQ(folders.size(), 2);
    for (const QString &shared : folders) {
        vb::SingleInstanceLock first({shared});
        ASSERT_TRUE(first.acquire());
        vb::SingleInstanceLock second;
        EXPECT_FALSE(second.acquire());
        EXPECT_TRUE(second.heldByAnotherCopy());
        EXPECT_EQ(second.failedFolder(), shared);
        first.release();
        vb::SingleInstanceLock third;
        EXPECT_TRUE(third.acquire()) << "the refused copy left a lock behind";
    }
}
