// The history log handed to the notepad.

#include "graph_fixture.h"

#include "graph/HistoryLog.h"
#include "shell/Workbench.h"
#include "support/scripted_responder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace {

class FakeNotepad : public shell::NotepadSink {
public:
    bool acceptNew = true;
    int newDocuments = 0;
    QString text;
    int shown = 0;
    bool maximized = false;
    bool NovoGa() override
    {
        ++newDocuments;
        if (acceptNew)
            text.clear();
        return acceptNew;
    }
    void SetDocumentText(const QString &t) override { text = t; }
    void InsertAtCaret(const QString &t) override { text += t; }
    void ShowNotepad(bool max) override
    {
        ++shown;
        maximized = max;
    }
};

// The frame's services with a notepad of the test's own.
class WithNotepad : public shell::Workbench {
public:
    explicit WithNotepad(shell::Workbench *frame) : frame_(frame) {}
    QWidget *MainWindow() const override { return frame_->MainWindow(); }
    frmFunc *ActiveGraphWindow() const override { return frame_->ActiveGraphWindow(); }
    QList<frmFunc *> GraphWindows() const override { return frame_->GraphWindows(); }
    void RefreshStatusBar() override { frame_->RefreshStatusBar(); }
    modRecent::RecentMenu RecentFunctionsMenu() const override { return frame_->RecentFunctionsMenu(); }
    void MaximizeMainWindow() override {}
    shell::NotepadSink *Notepad() override { return notepad; }
    void ShowUnitsConverter() override { frame_->ShowUnitsConverter(); }
    shell::NotepadSink *notepad = nullptr;

private:
    shell::Workbench *frame_;
};

} // namespace

class HistoryNotepadTest : public GraphTest {
protected:
    void TearDown() override
    {
        shell::SetServices(frame_.get());
        GraphTest::TearDown();
    }

    // A log of the given entries' lines, repeated until it holds at least `bytes`.
    static QByteArray WriteLog(qint64 bytes)
    {
        QByteArray log;
        for (int i = 0; log.size() < bytes; ++i)
            log += HistoryLog::EntryText({QStringLiteral(" Y(X) = x+%1").arg(i)}).toUtf8();
        QDir().mkpath(QFileInfo(HistoryLog::FilePath()).path());
        QFile file(HistoryLog::FilePath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(log);
        return log;
    }

    // Starts the program with the test's own notepad; its first window.
    frmFunc &StartWithNotepad()
    {
        services_ = std::make_unique<WithNotepad>(&Start());
        services_->notepad = &notepad;
        shell::SetServices(services_.get());
        return *frmMain::ActiveForm();
    }

    FakeNotepad notepad;
    std::unique_ptr<WithNotepad> services_;
};

TEST_F(HistoryNotepadTest, SaveHistoryHandsThePaneToANewDocument)
{
    frmFunc &w = StartWithNotepad();
    w.rtb->setPlainText(QStringLiteral("\r\n Y(X) = sin(x)\r\n ____"));
    Dialogs().answerMsg(vb::vbNo);
    w.mnusaveHistory();
    EXPECT_EQ(notepad.newDocuments, 0);
    Dialogs().answerMsg(vb::vbYes);
    w.mnusaveHistory();
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Open function history in Scrivel?"));
    EXPECT_TRUE(notepad.text.startsWith(QStringLiteral("Function History:\r\n\r\n")));
    EXPECT_TRUE(notepad.text.endsWith(w.rtb->toPlainText()));
    EXPECT_EQ(notepad.shown, 1);
    EXPECT_FALSE(notepad.maximized);
    // Cancelled by the notepad's own question: the document stays.
    notepad.acceptNew = false;
    notepad.text = QStringLiteral("kept");
    Dialogs().answerMsg(vb::vbYes);
    w.mnusaveHistory();
    EXPECT_EQ(notepad.text, QStringLiteral("kept"));
}

TEST_F(HistoryNotepadTest, PrintHistoryOpensTheLogMaximized)
{
    const QByteArray log = WriteLog(1000);
    frmFunc &w = StartWithNotepad();
    Dialogs().answerMsg(vb::vbYes);
    w.PrintLog2();
    EXPECT_EQ(notepad.text, QString::fromUtf8(log));
    EXPECT_TRUE(notepad.maximized);
    // Without a notepad the user is told.
    services_->notepad = nullptr;
    Dialogs().answerMsg(vb::vbYes).answerMsg(vb::vbOK);
    w.PrintLog2();
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("The notepad Scrivel is not available."));
}

// A log used for years is handed over by its newest whole entries, with a
// first line saying that older ones stay in the file; the file is unchanged.
TEST_F(HistoryNotepadTest, PrintHistoryHandsOverTheNewestEntriesOfALongLog)
{
    const QByteArray log = WriteLog(3 * HistoryLog::kHandOverBytes);
    frmFunc &w = StartWithNotepad();
    Dialogs().answerMsg(vb::vbYes);
    w.PrintLog2();
    const QString note = HistoryLog::OlderEntriesNote() + QStringLiteral("\r\n");
    ASSERT_TRUE(notepad.text.startsWith(note + QStringLiteral("\r\n Y(X) = x+")));
    const QString newest = notepad.text.mid(note.size());
    EXPECT_LE(newest.toUtf8().size(), HistoryLog::kHandOverBytes);
    EXPECT_GT(newest.toUtf8().size(), HistoryLog::kHandOverBytes - 100);
    EXPECT_TRUE(log.endsWith(newest.toUtf8()));
    EXPECT_TRUE(notepad.maximized);
    QFile file(HistoryLog::FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), log);
}

// A log that is a symbolic link is not read: the user is told why and the
// notepad keeps its document.
TEST_F(HistoryNotepadTest, PrintHistoryRefusesALogThatIsALink)
{
    const QString target = QFileInfo(HistoryLog::FilePath()).path() + QStringLiteral("/elsewhere.txt");
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("secret\r\n");
    file.close();
    ASSERT_TRUE(QFile::link(target, HistoryLog::FilePath()));
    frmFunc &w = StartWithNotepad();
    Dialogs().answerMsg(vb::vbYes).answerMsg(vb::vbOK);
    w.PrintLog2();
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("The function history could not be read from ") +
                                           HistoryLog::FilePath() +
                                           QStringLiteral(": It is a symbolic link, not a regular file."));
    EXPECT_EQ(notepad.newDocuments, 0);
    EXPECT_EQ(notepad.text, QString());
}
