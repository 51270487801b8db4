// The program as a process: a running copy holds the single-instance lock,
// and a copy that crashed does not block the next start.

#include "platform/desktop.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The program built beside the tests.
QString ProgramPath()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../src/orvalis"));
}

// Starts the program with its folders in the test's own folder.
void StartProgram(QProcess &program)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QFile::setPermissions(vb::RuntimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), vb::RuntimeFolder());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), vb::DataFolder() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), vb::DataFolder() + QStringLiteral("/data"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setProgram(ProgramPath());
    program.start();
}

// Waits until the running program holds its lock file.
bool WaitForLockFile(QProcess &program)
{
    const QString lock = vb::RuntimeFolder() + QStringLiteral("/orvalis.lock");
    QDeadlineTimer deadline(20000);
    while (!QFile::exists(lock) || QFileInfo(lock).size() == 0) {
        if (deadline.hasExpired() || program.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

TEST(ProgramProcess, ARunningCopyHoldsTheLockAndACrashedOneReleasesIt)
{
    if (!QFileInfo(ProgramPath()).isExecutable())
        GTEST_SKIP() << "program not built beside the tests";
    QProcess first;
    StartProgram(first);
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(WaitForLockFile(first)) << first.readAllStandardError().toStdString();

    // A second copy finds the first running.
    vb::SingleInstanceLock second;
    EXPECT_FALSE(second.acquire());
    EXPECT_EQ(first.state(), QProcess::Running);

    // The first copy crashes; the next start is not blocked.
    first.kill();
    first.waitForFinished();
    EXPECT_TRUE(second.acquire());
}
