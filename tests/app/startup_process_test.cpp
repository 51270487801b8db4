// The program as a process: a running copy holds the single-instance lock,
// a copy that crashed does not block the next start, and a second copy with
// the same settings is refused whatever its runtime folder.

#include "frame_fixture.h"

#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "support/scripted_responder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The program built beside the tests.
QString ProgramPath()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../src/orvalis"));
}

// The user's folders of a copy started by the test: one home, settings and
// data shared by every copy; each copy may have a runtime folder of its own.
QString ConfigHome()
{
    return vb::DataFolder() + QStringLiteral("/config");
}

QString DataHome()
{
    return vb::DataFolder() + QStringLiteral("/data");
}

// The folders whose lock files a copy with these homes holds.
QStringList CopysLockFolders()
{
    return {ConfigHome() + QStringLiteral("/Orvalis"), DataHome() + QStringLiteral("/Orvalis")};
}

QString OwnRuntimeFolder(const QString &name)
{
    const QString folder = vb::DataFolder() + u'/' + name;
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QProcessEnvironment CopysEnvironment(const QString &runtimeFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome());
    env.insert(QStringLiteral("XDG_DATA_HOME"), DataHome());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Starts the program with its folders in the test's own folder.
void StartProgram(QProcess &program, const QString &runtimeFolder)
{
    program.setProcessEnvironment(CopysEnvironment(runtimeFolder));
    program.setProgram(ProgramPath());
    program.start();
}

// Waits until the running program holds its lock file beside its settings.
bool WaitForLockFile(QProcess &program)
{
    const QString lock = CopysLockFolders().front() + QStringLiteral("/orvalis.lock");
    QDeadlineTimer deadline(20000);
    while (!QFile::exists(lock) || QFileInfo(lock).size() == 0) {
        if (deadline.hasExpired() || program.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(20);
    }
    return true;
}

const char *const kSecondCopy = "SecondCopy.DISABLED_OfTheRefusalTest";

// A copy of the program running, started by the test with its own runtime folder.
class RunningCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(ProgramPath()).isExecutable())
            GTEST_SKIP() << "program not built beside the tests";
        StartProgram(first, OwnRuntimeFolder(QStringLiteral("run1")));
        ASSERT_TRUE(first.waitForStarted());
        ASSERT_TRUE(WaitForLockFile(first)) << first.readAllStandardError().toStdString();
    }

    void TearDown() override
    {
        first.kill();
        first.waitForFinished();
    }

    QProcess first;
};

} // namespace

TEST_F(RunningCopy, HoldsTheLockAndACrashedOneReleasesIt)
{
    // A second copy finds the first running.
    vb::SingleInstanceLock second(CopysLockFolders());
    EXPECT_FALSE(second.acquire());
    EXPECT_EQ(first.state(), QProcess::Running);

    // The first copy crashes; the next start is not blocked.
    first.kill();
    first.waitForFinished();
    EXPECT_TRUE(second.acquire());
}

// Two copies with the same home, each with a runtime folder of its own (a
// shell without XDG_RUNTIME_DIR gets another one): the second is refused with
// the warning, so the first copy's settings stay its own.
TEST_F(RunningCopy, ASecondCopyWithAnotherRuntimeFolderIsRefused)
{
    QProcess second;
    second.setProcessEnvironment(CopysEnvironment(OwnRuntimeFolder(QStringLiteral("run2"))));
    second.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + kSecondCopy});
    ASSERT_TRUE(second.waitForFinished(20000));
    const QString output = QString::fromLocal8Bit(second.readAllStandardOutput());
    EXPECT_EQ(second.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Orvalis Warning|") + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                                QStringLiteral(" is already running!")))
        << output.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
}

// The second copy of the test above: this test program run again, with the
// program's folders taken from its environment, as the program takes them.
TEST(SecondCopy, DISABLED_OfTheRefusalTest)
{
    vb::SetRootForTests(QString());
    modNew::Reset();
    Dialogs().answerMsg(vb::vbOK);
    frmMain second;
    EXPECT_FALSE(second.Form_Load());
    for (const ShownBox &box : Dialogs().shown())
        std::printf("%s|%s\n", qPrintable(box.title), qPrintable(box.prompt));
    std::fflush(stdout);
}
