// The function history log: the entries the plots append, tangent and
// normal entries, the panes of all windows, clearing, and failures.

#include "plot_fixture.h"

#include "platform/paths.h"
#include "platform/savefile.h"
#include "platform/vb.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <cerrno>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kUnderline = " ____________________________________\r\n";

QByteArray Entry(const QByteArray &lines)
{
    return "\r\n" + lines + kUnderline;
}

// Writes bytes as a file at path (its folder made when missing).
void WriteFile(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A log of numbered entries, at least `bytes` long.
QByteArray LongLog(qint64 bytes)
{
    QByteArray log;
    for (int i = 0; log.size() < bytes; ++i)
        log += Entry(" Y(X) = x+" + QByteArray::number(i) + "\r\n");
    return log;
}

QString WriteFailure(const QString &reason)
{
    return "The function history could not be written to " + HistoryLog::FilePath() + ": " + reason;
}

// While it lives, the effective user is another one than root (the test
// runs as root, who may write any file).
class AsAnotherUser {
public:
    AsAnotherUser() : switched_(::seteuid(65534) == 0) {}
    ~AsAnotherUser()
    {
        if (switched_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    AsAnotherUser(const AsAnotherUser &) = delete;
    AsAnotherUser &operator=(const AsAnotherUser &) = delete;
    bool switched() const { return switched_; }

private:
    bool switched_;
};

// A small RAM disk mounted over a folder, where the system lets the test mount one.
class SmallDisk {
public:
    SmallDisk(const QString &folder, int kilobytes) : path_(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ = ::mount("tmpfs", path_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(path_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return mounted_; }
    // Takes up the room left with a file of its own.
    void Fill() const
    {
        QFile filler(QString::fromLocal8Bit(path_) + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
    }

private:
    QByteArray path_;
    bool mounted_ = false;
};

class HistoryLogFileTest : public PlotTest {
protected:
    void TearDown() override
    {
        vb::SetAppendRoomForTests(-1);
        PlotTest::TearDown();
    }

    // A plot and Clear History, both refused for the reason; the plot stands.
    static void ExpectWritingRefused(frmFunc &w, const QString &reason)
    {
        Dialogs().answerMsg(vb::vbOK);
        Draw(w, frmFunc::Cartesian, "x/2");
        EXPECT_EQ(Dialogs().lastMessage(), WriteFailure(reason));
        EXPECT_TRUE(CurveAt(w, 2, 1));
        Dialogs().answerMsg(vb::vbYes).answerMsg(vb::vbOK);
        w.mnuclhistory();
        EXPECT_EQ(Dialogs().lastMessage(), WriteFailure(reason));
    }
};

} // namespace

TEST_F(PlotTest, EveryKindAppendsItsEntryAsTyped)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "SIN(X)");
    Draw(w, frmFunc::Parametric, "Sin(K)", "Cos(K)");
    Draw(w, frmFunc::Polar, "2*Sin(3*K)-1");
    Dialogs().answerMsg(vb::vbOK); // the value table refuses K in a Cartesian text
    Draw(w, frmFunc::Cartesian, "Cos(K) + 1"); // K reads as x in a Cartesian entry
    EXPECT_EQ(LogBytes(), Entry(" Y(X) = sin(x)\r\n") + Entry(" Y(K) = Sin(K)\r\n X = Cos(K)\r\n") +
                              Entry(" R(K) = 2*Sin(3*K)-1\r\n") + Entry(" Y(X) = cos(x)+1\r\n"));
    // The pane shows the file.
    EXPECT_EQ(w.rtb->toPlainText(), QString::fromUtf8(LogBytes()).replace("\r\n", "\n"));
    // The public member writes the entry of the last plot once more.
    w.funcSave();
    EXPECT_EQ(LogEntries(), 5);
}

TEST_F(PlotTest, EveryPaneShowsTheLogAndNoPaneOverwritesIt)
{
    frmFunc &first = Window();
    frame_->mnuFile[0]->trigger();
    frmFunc &second = *frmMain::ActiveForm();
    Draw(second, frmFunc::Cartesian, "x");
    EXPECT_TRUE(first.rtb->toPlainText().contains(" Y(X) = x"));
    // Cleared from the first window: the second's pane follows, and its next
    // entry does not bring back the old text.
    Dialogs().answerMsg(vb::vbYes);
    first.mnuclhistory();
    EXPECT_EQ(LogBytes(), "");
    EXPECT_EQ(second.rtb->toPlainText(), "");
    Draw(second, frmFunc::Cartesian, "x/2");
    EXPECT_EQ(LogBytes(), Entry(" Y(X) = x/2\r\n"));
    EXPECT_EQ(first.rtb->toPlainText(), second.rtb->toPlainText());
}

TEST_F(PlotTest, AMissingLogStartsAgainFromThePane)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x");
    ASSERT_TRUE(QFile::remove(HistoryLog::FilePath()));
    Draw(w, frmFunc::Cartesian, "x/2");
    EXPECT_EQ(LogBytes(), Entry(" Y(X) = x\r\n") + Entry(" Y(X) = x/2\r\n"));
}

TEST_F(PlotTest, ClearingTheHistoryAsksFirst)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x");
    const QByteArray log = LogBytes();
    Dialogs().answerMsg(vb::vbNo);
    frame_->mnued4->trigger();
    const ShownBox box = Dialogs().shown().back();
    EXPECT_EQ(box.prompt, "Clear Function History?");
    EXPECT_EQ(box.buttons, vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2);
    EXPECT_EQ(box.title, vb::AppTitle());
    EXPECT_EQ(LogBytes(), log);
    Dialogs().answerMsg(vb::vbYes);
    frame_->mnued4->trigger();
    EXPECT_TRUE(QFile::exists(HistoryLog::FilePath()));
    EXPECT_EQ(LogBytes(), "");
    EXPECT_EQ(w.rtb->toPlainText(), "");
    // The history commands that hand the log to the notepad are on.
    EXPECT_TRUE(frame_->mnuFile[10]->isEnabled());
    EXPECT_TRUE(frame_->mnuFile3->isEnabled());
}

TEST_F(PlotTest, ALogThatCannotBeWrittenIsReportedAndThePlotStands)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x");
    ASSERT_TRUE(QFile::remove(HistoryLog::FilePath()));
    ASSERT_TRUE(QDir().mkdir(HistoryLog::FilePath())); // a folder where the file should be
    Dialogs().answerMsg(vb::vbOK);
    Draw(w, frmFunc::Cartesian, "x/2");
    EXPECT_TRUE(Dialogs().lastMessage().startsWith("The function history could not be written to " +
                                                   HistoryLog::FilePath()));
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbExclamation);
    EXPECT_EQ(w.KolkoFunkc, 2);
    EXPECT_TRUE(CurveAt(w, 2, 1));
    // Clearing fails the same way; the pane keeps showing what the log holds.
    Dialogs().answerMsg(vb::vbYes).answerMsg(vb::vbOK);
    w.mnuclhistory();
    EXPECT_TRUE(Dialogs().lastMessage().startsWith("The function history could not be written"));
}

TEST_F(PlotTest, TangentEntriesOfParametricCurves)
{
    frmFunc &w = Window();
    const struct {
        bool normal;
        const char *k0text;
        double k0;
        QByteArray lines;
    } cases[] = {
        {false, "1", 1,
         " Tangent for Parametric Function: \r\n Y = (x)^2\r\n X = (x)\r\n K = 1\r\n X = 1; Y = 1\r\n"
         " Tangent Line: Y = 2*x-1; X = K\r\n"},
        {true, "0,5", 0.5, // a decimal comma as typed
         " Normal for Parametric Function: \r\n Y = (x)^2\r\n X = (x)\r\n K = 0,5\r\n X = 0.5; Y = 0.25\r\n"
         " Normal Line: Y = -1*x+0.75; X = K\r\n"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(!QFile::exists(HistoryLog::FilePath()) || QFile::remove(HistoryLog::FilePath()));
        w.rtb->clear();
        w.optFunk(frmFunc::Parametric);
        w.txtY->setEditText("K^2");
        w.txtX->setEditText("K");
        // What the tangent dialog sets before it calls the member.
        w.TngentaXP = c.k0text;
        w.fja1P = w.txtY->currentText();
        w.fja2P = w.txtX->currentText();
        (c.normal ? w.NormalkaP : w.TngentaP) = true;
        c.normal ? w.unesixParaNorm(c.k0) : w.unesixPara(c.k0);
        EXPECT_EQ(LogBytes(), Entry(c.lines)) << c.k0text;
        EXPECT_FALSE(w.TngentaP || w.NormalkaP || w.Tngenta || w.Normalka);
        EXPECT_EQ(w.fja1P, "(x)^2");
    }
    // The next plot logs a plain function entry.
    Draw(w, frmFunc::Cartesian, "x");
    EXPECT_TRUE(LogBytes().endsWith(Entry(" Y(X) = x\r\n")));
}

TEST_F(PlotTest, TangentEntryOfACartesianFunction)
{
    frmFunc &w = Window();
    // What the Cartesian tangent member leaves before it draws the line.
    w.fjaT = "X^2";
    w.TngentaX = "1";
    w.Slopka = 2;
    w.Tngenta = true;
    Draw(w, frmFunc::Cartesian, "2*X-1");
    EXPECT_EQ(LogBytes(), Entry(" Tangent for Y = x^2\r\n X = 1; Y = 1\r\n Slope: 2\r\n Tangent Line: 2*x-1\r\n"));
    w.fjaT = "sqr(x)";
    w.TngentaX = "-1";
    w.Slopka = -0.5;
    w.Normalka = true;
    Draw(w, frmFunc::Cartesian, "x");
    EXPECT_TRUE(LogBytes().endsWith(
        Entry(" Normal for Y = sqr(x)\r\n X = -1; Y = -1.#IND\r\n Slope: -0.5\r\n Normal Line: x\r\n")));
    EXPECT_FALSE(w.Tngenta || w.Normalka);
}

// A log used for years is long: the panes show its newest whole entries with
// a note on the older ones, and a plot appends its entry to the file and the
// panes without rewriting or reloading either.
TEST_F(PlotTest, ALongLogIsShownByItsNewestEntriesAndOnlyAppendedTo)
{
    QByteArray old;
    for (int i = 0; old.size() < 3 * HistoryLog::kPaneBytes; ++i)
        old += Entry(" Y(X) = x+" + QByteArray::number(i) + "\r\n");
    QFile file(HistoryLog::FilePath());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();

    frmFunc &w = Window();
    const QString pane = w.rtb->toPlainText();
    EXPECT_TRUE(pane.startsWith(HistoryLog::OlderEntriesNote() + "\n\n Y(X) = x+"));
    EXPECT_LE(pane.size(), HistoryLog::kPaneBytes + 100);
    EXPECT_TRUE(QString::fromUtf8(old).replace("\r\n", "\n").endsWith(pane.section('\n', 1)));

    Draw(w, frmFunc::Cartesian, "x/2");
    EXPECT_EQ(LogBytes(), old + Entry(" Y(X) = x/2\r\n"));
    EXPECT_TRUE(w.rtb->toPlainText().endsWith("\n Y(X) = x/2\n ____________________________________\n"));
    EXPECT_TRUE(w.rtb->toPlainText().startsWith(HistoryLog::OlderEntriesNote()));
}

// A log that is no regular file (here a FIFO, which would wait forever for a
// writer) is neither read nor written: the window opens, the plot stands and
// the failure is reported.
TEST_F(PlotTest, ALogThatIsNoRegularFileIsRefused)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(HistoryLog::FilePath()).path()));
    ASSERT_EQ(mkfifo(QFile::encodeName(HistoryLog::FilePath()).constData(), 0600), 0);
    frmFunc &w = Window();
    EXPECT_EQ(w.rtb->toPlainText(), "");
    Dialogs().answerMsg(vb::vbOK);
    Draw(w, frmFunc::Cartesian, "x");
    EXPECT_EQ(Dialogs().lastMessage(), WriteFailure("It is not a regular file."));
    EXPECT_TRUE(CurveAt(w, 2, 2));
    EXPECT_FALSE(QFileInfo(HistoryLog::FilePath()).isFile());
}

// Every pane shows the log's newest entries (never more than a pane holds),
// follows the entries appended, and a window opened after the log was
// changed by someone else shows the log as it now is.
TEST_F(PlotTest, PanesFollowTheLogWhoeverChangedIt)
{
    const QByteArray old = LongLog(3 * HistoryLog::kPaneBytes);
    WriteFile(HistoryLog::FilePath(), old);
    frmFunc &first = Window();
    frame_->mnuFile[0]->trigger();
    frmFunc &second = *frmMain::ActiveForm();
    EXPECT_EQ(first.rtb->toPlainText(), second.rtb->toPlainText());
    EXPECT_LE(second.rtb->toPlainText().size(), HistoryLog::kPaneBytes + 100);

    Draw(first, frmFunc::Cartesian, "x/2");
    const QByteArray entry = Entry(" Y(X) = x/2\r\n");
    for (frmFunc *w : {&first, &second})
        EXPECT_TRUE(w->rtb->toPlainText().endsWith(QString::fromUtf8(entry).replace("\r\n", "\n")));
    frame_->mnuFile[0]->trigger();
    const QString third = frmMain::ActiveForm()->rtb->toPlainText();
    EXPECT_TRUE(third.startsWith(HistoryLog::OlderEntriesNote() + "\n\n Y(X) = x+"));
    EXPECT_TRUE(QString::fromUtf8(old + entry).replace("\r\n", "\n").endsWith(third.section('\n', 1)));

    // Another program appends an entry of its own.
    QFile file(HistoryLog::FilePath());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(Entry(" Y(X) = written elsewhere\r\n"));
    file.close();
    frame_->mnuFile[0]->trigger();
    EXPECT_TRUE(frmMain::ActiveForm()->rtb->toPlainText().endsWith(
        QString::fromUtf8(Entry(" Y(X) = written elsewhere\r\n")).replace("\r\n", "\n")));
}

// A log that is a symbolic link is neither read nor written, wherever it
// points: the plot stands and the message says why.
TEST_F(HistoryLogFileTest, ALogThatIsALinkIsNeitherReadNorWritten)
{
    const QString target = vb::DataFolder() + QStringLiteral("/elsewhere.txt");
    const QByteArray kept = Entry(" Y(X) = somebody else's\r\n");
    WriteFile(target, kept);
    ASSERT_TRUE(QFile::link(target, HistoryLog::FilePath()));
    frmFunc &w = Window();
    EXPECT_EQ(w.rtb->toPlainText(), "");
    ExpectWritingRefused(w, "It is a symbolic link, not a regular file.");
    EXPECT_EQ(FileBytes(target), kept);
    EXPECT_TRUE(QFileInfo(HistoryLog::FilePath()).isSymLink());
}

// A read-only log stays as it is, also for root, who could write it: no
// entry is appended and Clear History does not empty it.
TEST_F(HistoryLogFileTest, AReadOnlyLogIsRefusedWhoeverRunsTheProgram)
{
    const QByteArray kept = Entry(" Y(X) = x\r\n");
    WriteFile(HistoryLog::FilePath(), kept);
    ASSERT_TRUE(QFile::setPermissions(HistoryLog::FilePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    frmFunc &w = Window();
    ExpectWritingRefused(w, "The file is read-only.");
    EXPECT_EQ(LogBytes(), kept);
    EXPECT_EQ(w.rtb->toPlainText(), QString::fromUtf8(kept).replace("\r\n", "\n"));
}

// A log the user may not write (it belongs to someone else) is refused the
// same way. The test needs to run as root to become another user.
TEST_F(HistoryLogFileTest, ALogOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as another user here";
    const QByteArray kept = Entry(" Y(X) = x\r\n");
    WriteFile(HistoryLog::FilePath(), kept);
    // The other user reaches the log through the test's folders.
    for (QDir dir(QFileInfo(HistoryLog::FilePath()).path()); !dir.isRoot() && dir.path() != QDir::tempPath();
         dir.cdUp())
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ExeGroup);
    QString error;
    bool appended = true;
    {
        AsAnotherUser other;
        ASSERT_TRUE(other.switched());
        appended = HistoryLog::Append(HistoryLog::EntryText({" Y(X) = x/2"}), QString(), &error);
    }
    EXPECT_FALSE(appended);
    EXPECT_EQ(error, "The file is read-only.");
    EXPECT_EQ(LogBytes(), kept);
}

// An append that finds the disk full part-way leaves the log exactly as it
// was, and the message gives the system's reason.
TEST_F(HistoryLogFileTest, AnAppendCutShortLeavesTheLogAsItWas)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x");
    const QByteArray kept = LogBytes();
    vb::SetAppendRoomForTests(5);
    Dialogs().answerMsg(vb::vbOK);
    Draw(w, frmFunc::Cartesian, "x/2");
    EXPECT_EQ(Dialogs().lastMessage(), WriteFailure("No space left on device"));
    EXPECT_EQ(LogBytes(), kept);
    EXPECT_EQ(w.rtb->toPlainText(), QString::fromUtf8(kept).replace("\r\n", "\n"));
    EXPECT_TRUE(CurveAt(w, 2, 1));
    // With room again the next entry follows the old ones.
    vb::SetAppendRoomForTests(-1);
    Draw(w, frmFunc::Cartesian, "x/3");
    EXPECT_EQ(LogBytes(), kept + Entry(" Y(X) = x/3\r\n"));
}

// The same on a real disk that is full.
TEST_F(HistoryLogFileTest, AFullDiskLeavesTheLogAsItWas)
{
    const SmallDisk disk(vb::DataFolder(), 64);
    if (!disk.mounted())
        GTEST_SKIP() << "the system does not let the test mount a small disk";
    // A log whose last page has room for the start of the next entry only.
    QByteArray kept = LongLog(4000);
    kept += QByteArray(8192 - 10 - kept.size() - 2, ' ') + "\r\n";
    WriteFile(HistoryLog::FilePath(), kept);
    frmFunc &w = Window(); // the program starts (and takes its lock) before the disk fills
    disk.Fill();
    Dialogs().answerMsg(vb::vbOK);
    Draw(w, frmFunc::Cartesian, "x/2");
    EXPECT_EQ(Dialogs().lastMessage(), WriteFailure("No space left on device"));
    EXPECT_EQ(LogBytes(), kept);
    EXPECT_TRUE(CurveAt(w, 2, 1));
}
