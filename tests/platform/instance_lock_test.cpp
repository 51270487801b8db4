#include "platform/desktop.h"
#include "platform/paths.h"

#include <QFile>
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

TEST(SingleInstance, LockOfACrashedCopyIsTakenOver)
{
    // A lock file whose owner process no longer exists.
    QFile stale(vb::RuntimeFolder() + "/orvalis.lock");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("999999\norvalis\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    vb::SingleInstanceLock lock;
    EXPECT_TRUE(lock.acquire());
}

TEST(SingleInstance, UnreadableLockFileIsTakenOver)
{
    QFile junk(vb::RuntimeFolder() + "/orvalis.lock");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("garbage");
    junk.close();
    vb::SingleInstanceLock lock;
    EXPECT_TRUE(lock.acquire());
}
