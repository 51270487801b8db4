// The notepad's documents: new, open, save, save as, revert, recent files,
// the questions before unsaved text is lost, and files it must refuse.

#include "notepad_fixture.h"

#include "notepad/NotepadDocument.h"
#include "notepad/NotepadRules.h"
#include "platform/rtf.h"
#include "shell/modRegisryAll.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

// Tests drive the notepad window through its menu handlers (new, open, save, save as, revert,
// recent files, e-mail and close), with the answers for message boxes, file dialogs and input
// boxes set on Dialogs() before the call that asks. They then check the caption, the path and size
// panels, the DocModified flag, the box's text and formatting, and the exact bytes on disk. Each
// test starts from an untitled, unchanged, hidden window, as the first test checks. Settings are
// read back through modRegisryAll. Write failures and unkept-content lists are injected through
// test hooks on vb and NotepadDocument, and both are cleared again within their test.
TEST_F(NotepadTest, LoadsUntitledAndUnchanged)
{
    EXPECT_EQ(Caption(), QStringLiteral("Scrivel - Untitled"));
    EXPECT_EQ(PathPanel(), QStringLiteral("Untitled"));
    EXPECT_EQ(SizePanel(), QString());
    EXPECT_FALSE(Pad().DocModified);
    EXPECT_FALSE(Pad().isVisible());
    // A new document followed at once by closing asks nothing.
    Pad().mnuNew_Click();
    // After New the size panel reads "0 KB", while a fresh window shows nothing there. Sizes under
    // a kilobyte round down: the one-byte file in the recent-files test also shows "0 KB".
    EXPECT_EQ(SizePanel(), QStringLiteral("0 KB"));
    // close returns true with no message queued, because DocModified is still false after New.
    EXPECT_TRUE(Pad().close());
}

TEST_F(NotepadTest, NewAsksOnceTextWasTyped)
{
    Type(QStringLiteral("a"));
    EXPECT_TRUE(Pad().DocModified);
    // The No answer is set before New runs. A count of one shows New asked once, then dropped the
    // text without showing a save dialog.
    Dialogs().answerMsg(vb::vbNo);
    Pad().mnuNew_Click();
    EXPECT_EQ(Dialogs().messageCount(), 1);
    EXPECT_EQ(Box().Text(), QString());
}

TEST_F(NotepadTest, NovoGaAsksAndStopsOnCancel)
{
    Type(QStringLiteral("keep me"));
    // NovoGa returns false whenever the document must stay: on Cancel, and on Yes followed by a
    // cancelled save.
    Dialogs().answerMsg(vb::vbCancel);
    EXPECT_FALSE(Pad().NovoGa());
    // This question names the document and uses the application title, unlike the close question
    // further down, which has its own wording and title.
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Do you want to save the changes to Untitled?"));
    EXPECT_EQ(Dialogs().shown().back().title, QStringLiteral("Scrivel"));
    EXPECT_EQ(Box().Text(), QStringLiteral("keep me"));
    EXPECT_TRUE(Pad().DocModified);

    // Yes, and the save is cancelled: still nothing lost.
    Dialogs().answerMsg(vb::vbYes).cancelFile();
    EXPECT_FALSE(Pad().NovoGa());
    EXPECT_EQ(Box().Text(), QStringLiteral("keep me"));

    Dialogs().answerMsg(vb::vbNo);
    // Only No discards the text. It also resets the caption, the panels and DocModified as a new
    // document would.
    EXPECT_TRUE(Pad().NovoGa());
    EXPECT_EQ(Box().Text(), QString());
    EXPECT_EQ(Caption(), QStringLiteral("Scrivel - Untitled"));
    EXPECT_EQ(PathPanel(), QStringLiteral("Untitled"));
    EXPECT_EQ(SizePanel(), QStringLiteral("0 KB"));
    EXPECT_FALSE(Pad().DocModified);
}

TEST_F(NotepadTest, FormattingOnlyEditsCountAsChanges)
{
    Type(QStringLiteral("abc"));
    const QString path = SaveAs(QStringLiteral("f.rtf"));
    // A successful Save As clears DocModified.
    EXPECT_FALSE(Pad().DocModified);
    Box().selectAll();
    // A change to formatting alone must set DocModified, or a bold-only edit could be closed
    // without a question and lost.
    Box().SetSelBold(true);
    EXPECT_TRUE(Pad().DocModified);
    Q_UNUSED(path);
}

TEST_F(NotepadTest, ClosingAsksAndCancelOrAFailedSaveKeepsTheWindow)
{
    Pad().show();
    Type(QStringLiteral("unsaved"));
    Dialogs().answerMsg(vb::vbCancel);
    // Cancel makes close return false, so the window stays with its text.
    EXPECT_FALSE(Pad().close());
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Save changes before closing?"));
    EXPECT_EQ(Dialogs().shown().back().title, QStringLiteral("Save Changes"));
    // The close question offers Yes, No and Cancel with the question icon.
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbYesNoCancel | vb::vbQuestion);

    // Yes followed by a cancelled save dialog also keeps the window open.
    Dialogs().answerMsg(vb::vbYes).cancelFile();
    EXPECT_FALSE(Pad().close());

    // The hook makes writes fail with the given reason. The error message must name both the
    // reason and the path, and the target must not be created.
    vb::SetWriteFailureForTests(QStringLiteral("No space left on device"));
    Dialogs().answerMsg(vb::vbYes).answerSave(File("full.txt")).answerMsg(vb::vbOK);
    EXPECT_FALSE(Pad().close());
    EXPECT_TRUE(Dialogs().lastMessage().contains(QStringLiteral("No space left on device")));
    EXPECT_TRUE(Dialogs().lastMessage().contains(File("full.txt")));
    EXPECT_FALSE(QFile::exists(File("full.txt")));
    // The hook is cleared here, or the successful save just below would fail too.
    vb::SetWriteFailureForTests({});

    Dialogs().answerMsg(vb::vbYes).answerSave(File("kept.txt"));
    EXPECT_TRUE(Pad().close());
    // Plain text is written exactly as typed, with no newline added at the end.
    EXPECT_EQ(ReadFile(File("kept.txt")), QByteArray("unsaved"));
}

TEST_F(NotepadTest, ClosingStoresTheFontShownAtTheCaret)
{
    Box().SetSelFontName(QStringLiteral("Courier New"));
    Box().SetSelFontSize(14);
    Pad().AdjustButtons2();
    // DocModified is cleared by hand because the font edits count as changes, and close would
    // otherwise ask about them.
    Pad().DocModified = false;
    EXPECT_TRUE(Pad().close());
    EXPECT_EQ(modRegisryAll::GetSetting("mpad", "font", ""), QStringLiteral("Courier New"));
    // The size is stored as text: 14 becomes "14".
    EXPECT_EQ(modRegisryAll::GetSetting("mpad", "size", ""), QStringLiteral("14"));
}

TEST_F(NotepadTest, RtfSavedAndReopenedIsUnchanged)
{
    Type(QStringLiteral("Plain "));
    Box().SetSelBold(true);
    Type(QStringLiteral("bold"));
    Box().SetSelBold(false);
    Box().SetSelColor(0x0000FF);
    // Two characters outside ASCII check that the RTF writer and reader keep non-Latin-1 text.
    Type(QStringLiteral(" red \u010D\u20AC"));
    Box().SetSelAlignment(2);
    const QString before = Box().document()->toHtml();
    // The mixed-case ".Rtf" extension still produces RTF, as the "{\rtf1" start of the file shows.
    const QString path = SaveAs(QStringLiteral("doc.Rtf"));
    EXPECT_TRUE(ReadFile(path).startsWith("{\\rtf1"));
    EXPECT_EQ(Caption(), QStringLiteral("Scrivel - doc.Rtf"));
    EXPECT_EQ(PathPanel(), path);
    // The size panel shows SizeText of the file's byte count on disk, not of the text length.
    EXPECT_EQ(SizePanel(), NotepadRules::SizeText(ReadFile(path).size()));

    Dialogs().answerOpen(path);
    Pad().mnuOpen_Click();
    EXPECT_FALSE(Pad().DocModified);
    EXPECT_EQ(Box().Text(), QStringLiteral("Plain bold red \u010D\u20AC"));
    // "Plain " takes offsets 0 to 5, so offset 8 falls inside "bold" (6 to 9).
    Box().SetSelStart(8);
    EXPECT_EQ(Box().SelBold(), true);
    // " red" starts at offset 10, so offset 13 lies inside it and reads the colour set before it
    // was typed.
    Box().SetSelStart(13);
    EXPECT_EQ(Box().SelColor(), 0x0000FFu);
    // The alignment value 2 set on the last paragraph must come back unchanged after reopening.
    EXPECT_EQ(Box().SelAlignment(), 2);
    // Saving again writes the same bytes.
    const QByteArray first = ReadFile(path);
    // DocModified is forced so the save really writes. Identical bytes show that a read and write
    // cycle of this RTF is stable.
    Pad().DocModified = true;
    EXPECT_TRUE(Pad().mnuSave_Click());
    EXPECT_EQ(ReadFile(path), first);
    Q_UNUSED(before);
}

TEST_F(NotepadTest, PlainTextIsWrittenBackInTheFormItWasRead)
{
    // Each case is written to the same form.txt, opened, extended and saved. Encoding, byte order
    // mark and line endings must all survive.
    const struct {
        const char *name;
        QByteArray before, after; // the file as read, and after " end" is typed at its end
    } cases[] = {
        {"western crlf", "caf\xe9\r\nline two", "caf\xe9\r\nline two end"},
        {"western lf", "caf\xe9\nx", "caf\xe9\nx end"},
        {"utf-8 with bom", "\xEF\xBB\xBF" "caf\xc3\xa9\r\nx", "\xEF\xBB\xBF" "caf\xc3\xa9\r\nx end"},
        {"utf-8 lf", "caf\xc3\xa9\nx", "caf\xc3\xa9\nx end"},
        {"utf-8 lone cr", "a\rb", "a\rb end"},
        {"utf-16 little endian", QByteArray("\xFF\xFEh\0\r\0\n\0i\0", 10),
         QByteArray("\xFF\xFEh\0\r\0\n\0i\0 \0e\0n\0d\0", 18)},
    };
    for (const auto &c : cases) {
        const QString path = WriteFile(QStringLiteral("form.txt"), c.before);
        Dialogs().answerOpen(path);
        Pad().mnuOpen_Click();
        // The caret is moved to the end so that " end" is appended rather than inserted where the
        // open left it.
        Box().moveCursor(QTextCursor::End);
        Type(QStringLiteral(" end"));
        EXPECT_TRUE(Pad().mnuSave_Click()) << c.name;
        EXPECT_EQ(ReadFile(path), c.after) << c.name;
        // None of these forms may trigger an encoding question.
        EXPECT_EQ(Dialogs().messageCount(), 0) << c.name;
    }
    // A new document is UTF-8 with LF, without a byte order mark.
    Pad().NovoGa();
    Type(QStringLiteral("caf\u00E9\nnew"));
    // "é" becomes the two bytes C3 A9, and the typed line break becomes a single LF.
    EXPECT_EQ(ReadFile(SaveAs(QStringLiteral("new.txt"))), QByteArray("caf\xc3\xa9\nnew"));
}

TEST_F(NotepadTest, ACharacterTheEncodingLacksIsSavedAsUtf8OnlyWhenTheUserAgrees)
{
    const QString path = WriteFile(QStringLiteral("western.txt"), "caf\xe9\r\n");
    Dialogs().answerOpen(path);
    Pad().mnuOpen_Click();
    Box().moveCursor(QTextCursor::End);
    // This character has no Windows-1252 form, which forces the question on save.
    Type(QStringLiteral("\u4E2D"));
    Dialogs().answerMsg(vb::vbNo);
    // No aborts the save: the file keeps its old bytes and the document stays modified.
    EXPECT_FALSE(Pad().mnuSave_Click());
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("western.txt is written in Western European (Windows-1252), "
                                                      "which cannot hold some of its characters.\nSave it in UTF-8 "
                                                      "instead?"));
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbYesNo | vb::vbExclamation);
    EXPECT_EQ(Dialogs().shown().back().title, QStringLiteral("Scrivel"));
    EXPECT_EQ(ReadFile(path), QByteArray("caf\xe9\r\n"));
    EXPECT_TRUE(Pad().DocModified);

    Dialogs().answerMsg(vb::vbYes);
    EXPECT_TRUE(Pad().mnuSave_Click());
    // Yes rewrites the whole file as UTF-8. "é" grows to C3 A9, the CRLF is kept, and the new
    // character takes three bytes.
    EXPECT_EQ(ReadFile(path), QByteArray("caf\xc3\xa9\r\n\xe4\xb8\xad"));
    // From now on the file is UTF-8: no more questions.
    Type(QStringLiteral("!"));
    EXPECT_TRUE(Pad().mnuSave_Click());
    // Only the two encoding questions were shown, so the third save asked nothing.
    EXPECT_EQ(Dialogs().messageCount(), 2);
}

TEST_F(NotepadTest, ReopeningTheFileBeingEditedShowsWhatTheSaveWrote)
{
    const QString path = WriteFile(QStringLiteral("same.txt"), "old");
    Dialogs().answerOpen(path);
    Pad().mnuOpen_Click();
    Box().moveCursor(QTextCursor::End);
    Type(QStringLiteral(" edited"));
    // Reopening the same file with unsaved edits asks to save first. Yes writes the edits, and the
    // reopen then loads what was written.
    Dialogs().answerOpen(path).answerMsg(vb::vbYes);
    Pad().mnuOpen_Click();
    EXPECT_EQ(ReadFile(path), QByteArray("old edited"));
    EXPECT_EQ(Box().Text(), QStringLiteral("old edited"));
    EXPECT_FALSE(Pad().DocModified);
    // The next edit and save keep everything.
    Box().moveCursor(QTextCursor::End);
    Type(QStringLiteral("!"));
    EXPECT_TRUE(Pad().mnuSave_Click());
    EXPECT_EQ(ReadFile(path), QByteArray("old edited!"));
}

TEST_F(NotepadTest, AFileWithContentThatCannotBeKeptIsSavedOverOnlyAfterAQuestion)
{
    // The hook makes the reader report these two items. It is cleared right after the open, so the
    // later questions show that the list stays with the opened document.
    NotepadDocument::SetUnkeptForTests({QStringLiteral("an embedded object"), QStringLiteral("a field")});
    const QByteArray original = "{\\rtf1\\ansi Before {\\object {\\*\\objdata 0102}} after.\\par}";
    const QString path = WriteFile(QStringLiteral("report.rtf"), original);
    Dialogs().answerOpen(path).answerMsg(vb::vbOK);
    Pad().mnuOpen_Click();
    NotepadDocument::SetUnkeptForTests({});
    const QString unkept =
        QStringLiteral("report.rtf contains content Scrivel cannot keep: an embedded object, a field.");
    EXPECT_TRUE(Dialogs().lastMessage().startsWith(unkept)) << Dialogs().lastMessage().toStdString();
    EXPECT_EQ(Caption(), QStringLiteral("Scrivel - report.rtf"));
    // The notice is informational: the document is still unchanged after opening.
    EXPECT_FALSE(Pad().DocModified);

    // No keeps the file untouched.
    Type(QStringLiteral("Edited. "));
    Dialogs().answerMsg(vb::vbNo);
    // No leaves the original bytes, including the object the notepad could not keep, and the
    // document stays modified.
    EXPECT_FALSE(Pad().mnuSave_Click());
    EXPECT_EQ(Dialogs().lastMessage(), unkept + QStringLiteral("\nSave anyway?"));
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbYesNo | vb::vbExclamation);
    EXPECT_EQ(Dialogs().shown().back().title, QStringLiteral("Scrivel"));
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_TRUE(Pad().DocModified);

    // Save As to a new name asks nothing; back over the old file it asks again.
    const int shown = Dialogs().messageCount();
    // The question guards only the file that held the unkept content, so Save As to a fresh name
    // writes without asking.
    const QString copy = SaveAs(QStringLiteral("copy.rtf"));
    EXPECT_EQ(Dialogs().messageCount(), shown);
    EXPECT_TRUE(ReadFile(copy).startsWith("{\\rtf1"));
    Dialogs().answerSave(path).answerMsg(vb::vbNo);
    EXPECT_FALSE(Pad().mnuSaveas_Click());
    EXPECT_EQ(ReadFile(path), original);
    // The refused Save As leaves the document titled copy.rtf, the last name it was saved under.
    EXPECT_EQ(Caption(), QStringLiteral("Scrivel - copy.rtf"));

    // Yes replaces it, and later saves over it ask no more.
    Dialogs().answerSave(path).answerMsg(vb::vbYes);
    EXPECT_TRUE(Pad().mnuSaveas_Click());
    EXPECT_NE(ReadFile(path), original);
    Type(QStringLiteral("!"));
    EXPECT_TRUE(Pad().mnuSave_Click());
    // Only the No and Yes questions were added. After the file is replaced, saves over it no
    // longer ask.
    EXPECT_EQ(Dialogs().messageCount(), shown + 2);
}

TEST_F(NotepadTest, ObjectsAndFieldsTheReaderCannotKeepAreNamedWhenOpened)
{
    const QByteArray rtf = "{\\rtf1\\ansi A {\\object\\objemb {\\*\\objclass Paint}{\\*\\objdata 0102}} "
                           "B {\\field{\\*\\fldinst { SEQ Table }}{\\fldrslt 1}} C\\par}";
    const QString path = WriteFile(QStringLiteral("objects.rtf"), rtf);
    Dialogs().answerOpen(path).answerMsg(vb::vbOK);
    Pad().mnuOpen_Click();
    // Without the hook, the real reader names the object's class and the field's instruction word
    // in parentheses.
    EXPECT_TRUE(Dialogs().lastMessage().startsWith(
        QStringLiteral("objects.rtf contains content Scrivel cannot keep: an embedded object (Paint), a field (SEQ)")));
    Type(QStringLiteral("x"));
    Dialogs().answerMsg(vb::vbNo);
    EXPECT_FALSE(Pad().mnuSave_Click());
    // No keeps the file byte for byte, object and field included.
    EXPECT_EQ(ReadFile(path), rtf);
}

TEST_F(NotepadTest, FilesThatCannotBeReadChangeNothing)
{
    Type(QStringLiteral("my text"));
    const QString binary = WriteFile("bin.txt", QByteArray("ab\0cd", 5));
    const QString hostile = WriteFile("bad.rtf", "{\\rtf1 " + QByteArray(5000, '{'));
    const QString truncated = WriteFile("cut.rtf", "{\\rtf1 {\\b text");
    const QString huge = WriteFile("huge.rtf", "{\\rtf1 \\bin999999999 x}");
    // Each of these must end in a "Cannot open" message: a NUL byte in a text file, 5000 unclosed
    // braces, RTF cut short, a huge \bin length, a directory and a missing path.
    for (const QString &path : {binary, hostile, truncated, huge, dir_.path(), File("missing.txt")}) {
        Dialogs().answerOpen(path).answerMsg(vb::vbOK);
        Pad().mnuOpen_Click();
        EXPECT_TRUE(Dialogs().lastMessage().startsWith(QStringLiteral("Cannot open"))) << path.toStdString();
        EXPECT_EQ(Box().Text(), QStringLiteral("my text"));
        EXPECT_EQ(Caption(), QStringLiteral("Scrivel - Untitled"));
        // A refused open leaves the previous document as it was: text, caption and the changed
        // flag.
        EXPECT_TRUE(Pad().DocModified);
    }
}

// A file that is one line of a megabyte without a space opens whole, and the
// window goes on answering: typing, scrolling, saving and closing work.
TEST_F(NotepadTest, AFileOfOneMegabyteLineIsUsable)
{
    // A line of exactly the limit opens. The refusal test below shows that one character more is
    // rejected, and its message puts the limit at 1,048,576.
    const QByteArray line(NotepadDocument::kMaxParagraphChars, 'x');
    const QString path = WriteFile(QStringLiteral("line.txt"), line);
    Pad().resize(600, 400);
    Pad().show();
    Dialogs().answerOpen(path);
    Pad().mnuOpen_Click();
    // Events are processed so the window shows and lays out the long line before the checks.
    QApplication::processEvents();
    EXPECT_EQ(Caption(), QStringLiteral("Scrivel - line.txt"));
    EXPECT_EQ(Box().Text().size(), line.size());
    // Wrapped into many lines anywhere (at word boundaries it would take minutes).
    EXPECT_EQ(Box().wordWrapMode(), QTextOption::WrapAnywhere);
    // A scroll range above zero shows the single line was broken into many screen lines.
    EXPECT_GT(Box().verticalScrollBar()->maximum(), 0);

    Box().moveCursor(QTextCursor::Start);
    Type(QStringLiteral("y"));
    // Scrolling to the bottom makes the layout reach the end of the line.
    Box().verticalScrollBar()->setValue(Box().verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(Pad().mnuSave_Click());
    // The character typed at the start makes the saved file one byte longer than the line.
    EXPECT_EQ(ReadFile(path), "y" + line);

    Type(QStringLiteral("z"));
    // No discards the "z" edit, so close returns true.
    Dialogs().answerMsg(vb::vbNo);
    EXPECT_TRUE(Pad().close());
    // Deferred deletions are flushed. A null Existing() then shows the window object was
    // destroyed, not just hidden.
    FlushDeletes();
    EXPECT_EQ(frmMaPuskice::Existing(), nullptr);
}

// A large file is laid out in small steps after its first page is shown;
// closing the window meanwhile ends them with the document.
TEST_F(NotepadTest, ClosingWhileALargeFileIsLaidOutEndsTheLayout)
{
    // Each line is 29 bytes, so the file is 29 × 65,536 = 1,900,544 bytes, enough for the stepwise
    // layout.
    const QByteArray lines = QByteArray("a line of an ordinary length\n").repeated(64 * 1024);
    Pad().show();
    Dialogs().answerOpen(WriteFile(QStringLiteral("large.txt"), lines));
    Pad().mnuOpen_Click();
    // The QPointer becomes null once the document object is deleted, which is checked after the
    // flush.
    const QPointer<QTextDocument> document = Box().document();
    EXPECT_TRUE(Pad().close());
    FlushDeletes();
    EXPECT_EQ(frmMaPuskice::Existing(), nullptr);
    EXPECT_TRUE(document.isNull());
}

TEST_F(NotepadTest, ALineLongerThanTheNotepadCanShowIsRefused)
{
    Type(QStringLiteral("mine"));
    const QString path =
        WriteFile(QStringLiteral("longer.txt"), "short\n" + QByteArray(NotepadDocument::kMaxParagraphChars + 1, 'x'));
    Dialogs().answerOpen(path).answerMsg(vb::vbOK);
    Pad().mnuOpen_Click();
    // The message quotes the full path and states the limit with digit grouping.
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Cannot open \"") + path +
                                           QStringLiteral("\":\nIt holds a line of more than 1,048,576 characters, "
                                                          "longer than Scrivel can show."));
    EXPECT_EQ(Box().Text(), QStringLiteral("mine"));
}

TEST_F(NotepadTest, OpenStopsWhenTheSaveQuestionIsCancelled)
{
    const QString other = WriteFile("other.txt", "other");
    Type(QStringLiteral("mine"));
    Dialogs().answerOpen(other).answerMsg(vb::vbCancel);
    // Cancel at the save question stops the open before the other file is read.
    Pad().mnuOpen_Click();
    EXPECT_EQ(Box().Text(), QStringLiteral("mine"));
    Dialogs().answerOpen(other).answerMsg(vb::vbNo);
    Pad().mnuOpen_Click();
    EXPECT_EQ(Box().Text(), QStringLiteral("other"));
    EXPECT_EQ(Caption(), QStringLiteral("Scrivel - other.txt"));
}

TEST_F(NotepadTest, SaveOfAnUntitledDocumentIsSaveAsAndCancelSavesNothing)
{
    Type(QStringLiteral("x"));
    Dialogs().cancelFile();
    // Save on an untitled document opens Save As. Cancelling it returns false and keeps the
    // changes.
    EXPECT_FALSE(Pad().mnuSave_Click());
    EXPECT_TRUE(Pad().DocModified);
    EXPECT_EQ(Dialogs().shown().back().title, QStringLiteral("Save As"));
    // The Save As request has overwrite confirmation turned on.
    EXPECT_TRUE(Dialogs().shown().back().fileRequest.confirmOverwrite);
}

TEST_F(NotepadTest, AReadOnlyTargetIsRefusedWithAMessage)
{
    const QString path = WriteFile("ro.txt", "old");
    // The file is made readable only by its owner, so writing to it must fail.
    QFile::setPermissions(path, QFile::ReadOwner);
    Type(QStringLiteral("new"));
    Dialogs().answerSave(path).answerMsg(vb::vbOK);
    EXPECT_FALSE(Pad().mnuSaveas_Click());
    // The refusal is explained as read-only, the file keeps its old bytes, and the document stays
    // modified.
    EXPECT_TRUE(Dialogs().lastMessage().contains(QStringLiteral("read-only")));
    EXPECT_EQ(ReadFile(path), QByteArray("old"));
    EXPECT_TRUE(Pad().DocModified);
}

TEST_F(NotepadTest, FileMenuEnablesSaveAndRevert)
{
    // Opening the File menu refreshes the enabled states. Save needs a changed document.
    Pad().mnuFile_Click();
    EXPECT_FALSE(Pad().mnuSave->isEnabled());
    EXPECT_FALSE(Pad().mnuRevert->isEnabled());
    Type(QStringLiteral("x"));
    Pad().mnuFile_Click();
    EXPECT_TRUE(Pad().mnuSave->isEnabled());
    // Revert needs both a file to go back to and changes since it was saved.
    EXPECT_FALSE(Pad().mnuRevert->isEnabled()); // untitled
    SaveAs(QStringLiteral("m.txt"));
    Pad().mnuFile_Click();
    EXPECT_FALSE(Pad().mnuRevert->isEnabled());
    Type(QStringLiteral("y"));
    Pad().mnuFile_Click();
    EXPECT_TRUE(Pad().mnuRevert->isEnabled());
}

// Save's enabled state follows every change, so its shortcut never does
// nothing on a changed document (also after the File menu was opened while
// nothing had changed).
TEST_F(NotepadTest, CtrlSSavesEveryChange)
{
    Pad().show();
    QApplication::setActiveWindow(&Pad());
    Type(QStringLiteral("one"));
    const QString path = SaveAs(QStringLiteral("keys.txt"));
    // Emitting aboutToShow does what opening the File menu does. With nothing changed, Save is
    // then disabled.
    emit Pad().mnuFile->aboutToShow();
    EXPECT_FALSE(Pad().mnuSave->isEnabled());
    Type(QStringLiteral(" two"));
    // Typing re-enables Save at once, without the menu being opened again.
    EXPECT_TRUE(Pad().mnuSave->isEnabled());
    // The key goes to the text box. The shortcut must still reach Save, as the file bytes show.
    QTest::keyClick(Pad().rtbp, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(path), QByteArray("one two"));
    EXPECT_FALSE(Pad().DocModified);
    EXPECT_FALSE(Pad().mnuSave->isEnabled());
    Box().selectAll();
    Box().SetSelBold(true);
    // A bold-only change also counts, so Ctrl+S saves it and clears DocModified.
    QTest::keyClick(Pad().rtbp, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Pad().DocModified);
}

TEST_F(NotepadTest, RevertLoadsTheSavedFileAndStillOffersSave)
{
    Type(QStringLiteral("saved"));
    SaveAs(QStringLiteral("r.txt"));
    Type(QStringLiteral(" more"));
    Dialogs().answerMsg(vb::vbCancel);
    // Cancel at the revert question keeps the edits.
    Pad().mnuRevert_Click();
    EXPECT_EQ(Box().Text(), QStringLiteral("saved more"));
    Dialogs().answerMsg(vb::vbOK);
    Pad().mnuRevert_Click();
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Revert to last saved version?"));
    EXPECT_EQ(Box().Text(), QStringLiteral("saved"));
    // After a revert the document still counts as changed, so Save stays offered.
    EXPECT_TRUE(Pad().DocModified);
}

TEST_F(NotepadTest, RecentFilesAreKeptAndReopened)
{
    const QString a = WriteFile("a.txt", "A");
    const QString b = WriteFile("b.txt", "B");
    Dialogs().answerOpen(a);
    Pad().mnuOpen_Click();
    Dialogs().answerOpen(b);
    Pad().mnuOpen_Click();
    // The last file opened is entry 1, the one before it entry 2, and entry 1 is also stored as
    // "Recent1" under "Scrivel".
    EXPECT_EQ(Pad().mnuRecent[1]->text(), b);
    EXPECT_EQ(Pad().mnuRecent[2]->text(), a);
    EXPECT_TRUE(Pad().mnuRecent[2]->isVisible());
    EXPECT_TRUE(Pad().mnuSeparator2->isVisible());
    EXPECT_EQ(modRegisryAll::GetSetting("Scrivel", "Recent1", ""), b);

    Box().moveCursor(QTextCursor::End);
    Type(QStringLiteral(" changed"));
    Dialogs().answerMsg(vb::vbCancel);
    // Opening a recent entry asks its own, shorter question without a file name. Cancel keeps the
    // edited text.
    Pad().mnuRecent_Click(2);
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Do you want to save the changes?"));
    EXPECT_EQ(Box().Text(), QStringLiteral("B changed"));

    Dialogs().answerMsg(vb::vbNo);
    // No discards the edits and opens entry 2, a.txt, which then moves to entry 1.
    Pad().mnuRecent_Click(2);
    EXPECT_EQ(Box().Text(), QStringLiteral("A"));
    EXPECT_EQ(Caption(), QStringLiteral("Scrivel - a.txt"));
    EXPECT_EQ(PathPanel(), a);
    EXPECT_EQ(SizePanel(), QStringLiteral("0 KB"));
    EXPECT_EQ(Pad().mnuRecent[1]->text(), a);
    EXPECT_FALSE(Pad().DocModified);

    // A recent file that has gone away: a message, and the document stays.
    QFile::remove(b);
    Dialogs().answerMsg(vb::vbOK);
    // Entry 2 is now b.txt, which was removed above, so the open fails and a.txt stays loaded.
    Pad().mnuRecent_Click(2);
    EXPECT_TRUE(Dialogs().lastMessage().startsWith(QStringLiteral("Cannot open")));
    EXPECT_EQ(Box().Text(), QStringLiteral("A"));
    EXPECT_EQ(PathPanel(), a);
}

TEST_F(NotepadTest, HandedOverTextCountsAsUnsaved)
{
    Pad().NovoGa();
    Pad().SetDocumentText(QStringLiteral("line 1\r\nline 2"));
    // Handed-over CRLF pairs become single line breaks. The text counts as unsaved, and the
    // document stays untitled.
    EXPECT_EQ(Box().Text(), QStringLiteral("line 1\nline 2"));
    EXPECT_TRUE(Pad().DocModified);
    EXPECT_EQ(Caption(), QStringLiteral("Scrivel - Untitled"));

    // Inserting goes in at the caret and never replaces the user's selection.
    Box().SetSelStart(0);
    Box().SetSelLength(4);
    // Characters 0 to 3 ("line") are selected. The text goes in at offset 4, after the selection,
    // which is kept, and each CRLF becomes one break.
    Pad().InsertAtCaretInFont(QStringLiteral("T\r\n\r\n"), QStringLiteral("Courier New"), 10);
    EXPECT_EQ(Box().Text(), QStringLiteral("lineT\n\n 1\nline 2"));
    Box().SetSelStart(4);
    Box().SetSelLength(1);
    // The inserted "T" at offset 4 carries the requested font and size.
    EXPECT_EQ(Box().SelFontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(Box().SelFontSize(), 10.0);
}

TEST_F(NotepadTest, EmailChecksItsInputAndUsesTheComposer)
{
    std::vector<QStringList> started;
    // The starter records each program and argument list instead of running anything, and reports
    // success.
    vb::SetMailStarter([&](const QString &program, const QStringList &args) {
        started.push_back(QStringList{program} + args);
        return true;
    });
    Dialogs().answerMsg(vb::vbOK);
    Pad().mnuEmail_Click();
    // An untitled document cannot be attached, so the user is told to save first and no program
    // starts.
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Save document before you proceed."));
    EXPECT_EQ(Dialogs().shown().back().title, QStringLiteral("Send to Email"));

    Type(QStringLiteral("mail me"));
    const QString path = SaveAs(QStringLiteral("mail.txt"));
    // An empty address stops the send without starting anything.
    Dialogs().answerInput(QString());
    Pad().mnuEmail_Click();
    EXPECT_TRUE(started.empty());

    Dialogs().answerInput(QStringLiteral("--exec=evil")).answerMsg(vb::vbOK);
    // An address beginning with a dash is refused before any program runs, and the message quotes
    // the dash.
    Pad().mnuEmail_Click();
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(Dialogs().lastMessage().contains(QStringLiteral("\"-\"")));

    Dialogs().answerInput(QStringLiteral("someone@example.org"));
    Pad().mnuEmail_Click();
    ASSERT_EQ(started.size(), 1u);
    // The composer gets "--attach", the saved path and the address, in that order.
    EXPECT_EQ(started[0], (QStringList{"xdg-email", "--attach", path, "someone@example.org"}));

    // A modified document: asked to save first.
    Type(QStringLiteral("!"));
    // A changed document is saved first when the user answers Yes, so the attachment holds the
    // latest text.
    Dialogs().answerMsg(vb::vbYes).answerInput(QStringLiteral("a@b.c"));
    Pad().mnuEmail_Click();
    EXPECT_EQ(ReadFile(path), QByteArray("mail me!"));
    EXPECT_EQ(started.size(), 2u);

    // Without a composer: a clear message and nothing else.
    vb::SetMailStarter([&](const QString &, const QStringList &) { return true; }, false);
    Dialogs().answerInput(QStringLiteral("a@b.c")).answerMsg(vb::vbOK);
    Pad().mnuEmail_Click();
    EXPECT_TRUE(Dialogs().lastMessage().contains(QStringLiteral("xdg-email")));
    // Masking with 0x70 keeps only the icon part of the button flags, so this checks the critical
    // icon whatever buttons are shown.
    EXPECT_EQ(Dialogs().shown().back().buttons & 0x70, vb::vbCritical);
}

// A composer that starts and then gives up (xdg-email without a mail
// program exits with 3) is reported with its reason.
TEST_F(NotepadTest, EmailReportsAComposerThatFails)
{
    const QByteArray oldPath = qgetenv("PATH");
    // Writes an executable shell script named xdg-email. Its directory is put first on PATH, so it
    // runs instead of any real one.
    const auto composer = [&](const QByteArray &script) {
        QFile f(File(QStringLiteral("bin/xdg-email")));
        QDir().mkpath(File(QStringLiteral("bin")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + script);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    qputenv("PATH", File(QStringLiteral("bin")).toLocal8Bit() + ':' + oldPath);
    Type(QStringLiteral("mail me"));
    const QString path = SaveAs(QStringLiteral("mail.txt"));

    composer("echo \"xdg-email: no method available for opening 'mailto:a@b.c'\" >&2\nexit 3\n");
    Dialogs().answerInput(QStringLiteral("a@b.c")).answerMsg(vb::vbOK);
    Pad().mnuEmail_Click();
    // The composer runs apart from the call. The wait of up to 20 seconds lasts until its failure
    // has been reported and the queued OK used.
    EXPECT_TRUE(QTest::qWaitFor([] { return Dialogs().pending() == 0; }, 20000));
    // The report joins a fixed explanation with the line the composer wrote to standard error.
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("No e-mail program is set up on this desktop.\n"
                                                      "xdg-email: no method available for opening 'mailto:a@b.c'"));
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbCritical);
    EXPECT_EQ(Dialogs().shown().back().title, vb::AppTitle());

    // One that hands the message on says nothing.
    composer("echo \"$@\" > \"" + File(QStringLiteral("args")).toLocal8Bit() + "\"\n");
    Dialogs().answerInput(QStringLiteral("a@b.c"));
    const int shown = Dialogs().messageCount();
    Pad().mnuEmail_Click();
    // A trailing newline in the args file shows the script's echo has finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadFile(File(QStringLiteral("args"))).endsWith('\n'); }, 20000));
    QTest::qWait(100); // time for the composer's end to be seen
    // A composer that succeeds adds no message.
    EXPECT_EQ(Dialogs().messageCount(), shown);
    EXPECT_EQ(ReadFile(File(QStringLiteral("args"))), "--attach " + path.toLocal8Bit() + " a@b.c\n");
    // PATH is restored so later tests do not find the script.
    qputenv("PATH", oldPath);
}
