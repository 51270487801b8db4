// The history log handed to the notepad.

#include "graph_fixture.h"

#include "graph/HistoryLog.h"
#include "shell/Workbench.h"
#include "support/scripted_responder.h"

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
};

TEST_F(HistoryNotepadTest, SaveHistoryHandsThePaneToANewDocument)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    w.rtb->setPlainText(QStringLiteral("\r\n Y(X) = sin(x)\r\n ____"));
    FakeNotepad notepad;
    WithNotepad services(&frame);
    services.notepad = &notepad;
    shell::SetServices(&services);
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
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    FakeNotepad notepad;
    WithNotepad services(&frame);
    services.notepad = &notepad;
    shell::SetServices(&services);
    Dialogs().answerMsg(vb::vbYes);
    w.PrintLog2();
    EXPECT_EQ(notepad.text, HistoryLog::Read());
    EXPECT_TRUE(notepad.maximized);
    // Without a notepad the user is told.
    services.notepad = nullptr;
    Dialogs().answerMsg(vb::vbYes).answerMsg(vb::vbOK);
    w.PrintLog2();
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("The notepad Scrivel is not available."));
}
