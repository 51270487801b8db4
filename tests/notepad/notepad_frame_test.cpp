// The notepad inside the program: the frame's commands, the graph window's
// history hand-over, and leaving the program with unsaved notepad text.

#include "notepad_fixture.h"

#include "app/frame_fixture.h"
#include "graph/HistoryLog.h"
#include "notepad/frmMaPuskice.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QToolBar>

class NotepadFrameTest : public FrameTest {
protected:
    // Clears DocModified before FrameTest::TearDown closes the frame, since modified notepad text
    // makes leaving the program ask to save.
    void TearDown() override
    {
        if (frmMaPuskice *pad = frmMaPuskice::Existing())
            pad->DocModified = false;
        FrameTest::TearDown();
    }
};

TEST_F(NotepadFrameTest, TheFrameOpensTheOneNotepad)
{
    frmMain &frame = Start();
    // mnuTools[17] is the notepad command; it must be enabled as soon as the frame starts.
    EXPECT_TRUE(frame.mnuTools[17]->isEnabled());
    frame.mnuTools[17]->trigger();
    frmMaPuskice *pad = frmMaPuskice::Existing();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(frame.Notepad(), pad);
    EXPECT_EQ(pad->parentWidget(), &frame);
    // The toolbar's Scrivel button must reuse the open notepad rather than make a second one.
    frmMain::Button(frame.Toolbar4, QStringLiteral("Scrivel"))->trigger();
    EXPECT_EQ(frmMaPuskice::Existing(), pad);
}

TEST_F(NotepadFrameTest, LeavingWithUnsavedNotepadTextAsks)
{
    frmMain &frame = Start();
    frame.mnuTools[17]->trigger();
    frmMaPuskice *pad = frmMaPuskice::Existing();
    pad->rtbp->insertPlainText(QStringLiteral("precious"));
    // Cancel to the save question stops the exit: the frame, the notepad, its text and the graph
    // windows all stay.
    Dialogs().answerMsg(vb::vbCancel);
    frame.mnuFile[15]->trigger(); // Exit
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Save changes before closing?"));
    EXPECT_TRUE(frame.isVisible());
    ASSERT_EQ(frmMaPuskice::Existing(), pad);
    EXPECT_EQ(pad->rtbp->Text(), QStringLiteral("precious"));
    EXPECT_FALSE(frame.GraphWindows().isEmpty());

    Dialogs().answerMsg(vb::vbCancel);
    // Closing the frame directly asks the same way: Cancel refuses the close, and No discards the
    // text and lets it close.
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());

    Dialogs().answerMsg(vb::vbNo);
    EXPECT_TRUE(frame.close());
}

TEST_F(NotepadFrameTest, SaveHistoryPutsTheLogIntoANewDocument)
{
    frmMain &frame = Start();
    frmFunc *w = frame.ActiveGraphWindow();
    ASSERT_NE(w, nullptr);
    w->rtb->setPlainText(QStringLiteral("\n Y(X) = sin(x)\n ____"));
    // Answering No to the offer to open the history leaves no notepad behind.
    Dialogs().answerMsg(vb::vbNo);
    frame.mnuFile[10]->trigger();
    EXPECT_EQ(frmMaPuskice::Existing(), nullptr);
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Open function history in Scrivel?"));

    Dialogs().answerMsg(vb::vbYes);
    frame.mnuFile[10]->trigger();
    frmMaPuskice *pad = frmMaPuskice::Existing();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isVisible());
    const QString text = pad->rtbp->Text();
    // The document starts with a heading and ends with the graph window's history text.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Function History:\n\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n\n Y(X) = sin(x)\n ____"))) << text.toStdString();
    // It comes in modified and untitled, so saving it goes through Save As.
    EXPECT_TRUE(pad->DocModified);
    EXPECT_EQ(pad->windowTitle(), QStringLiteral("Scrivel - Untitled"));

    // The user keeps the unsaved document: nothing replaces it.
    pad->rtbp->SetText(QStringLiteral("edited"));
    // Yes opens the history again, and Cancel answers the question about the edited document, so
    // that document is not replaced.
    Dialogs().answerMsg(vb::vbYes).answerMsg(vb::vbCancel);
    frame.mnuFile[10]->trigger();
    EXPECT_EQ(pad->rtbp->Text(), QStringLiteral("edited"));
}

TEST_F(NotepadFrameTest, PrintHistoryOpensTheLogMaximized)
{
    frmMain &frame = Start();
    // Appends one history entry first so the log has text to open.
    ASSERT_TRUE(HistoryLog::Append(HistoryLog::EntryText({QStringLiteral(" Y(X) = x^2")}), QString()));
    Dialogs().answerMsg(vb::vbNo);
    frame.mnuFile3->trigger();
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Open function history in Scrivel and edit it, save or print?"));
    EXPECT_EQ(frmMaPuskice::Existing(), nullptr);
    Dialogs().answerMsg(vb::vbYes);
    frame.mnuFile3->trigger();
    frmMaPuskice *pad = frmMaPuskice::Existing();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->rtbp->Text().contains(QStringLiteral(" Y(X) = x^2")));
    EXPECT_TRUE(pad->windowState() & Qt::WindowMaximized);
    // Saving it is Save As: the log itself is never overwritten.
    EXPECT_EQ(pad->windowTitle(), QStringLiteral("Scrivel - Untitled"));
}
