// Editing and formatting, Find & Replace, Insert Symbol, printing and page set-up.

#include "notepad_fixture.h"

#include "notepad/frmFind.h"
#include "notepad/frmPageSetup.h"
#include "notepad/frmansi.h"
#include "shell/modCopypbox.h"
#include "shell/modRegisryAll.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBlock>
#include <QTest>

namespace {

// Counts page objects in a PDF: each page carries /Type /Page, while page tree nodes carry /Type
// /Pages, which the lookahead excludes; Latin-1 keeps each byte as one character, so binary
// streams do not break the search.
int pdfPages(const QByteArray &pdf)
{
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

} // namespace

// Subscript and superscript take their sizes from the size box, here 12: subscript gives 8.4,
// seven tenths of it, with a negative offset, and turning superscript off again restores size 12
// and offset 0.
TEST_F(NotepadTest, SubAndSuperscriptFollowTheSizeBox)
{
    Box().SetSelFontSize(12);
    Type(QStringLiteral("x"));
    ASSERT_EQ(Pad().cmbSize->currentText(), QStringLiteral("12"));
    Pad().mnusub_Click();
    EXPECT_EQ(Box().SelCharOffset(), -45);
    EXPECT_DOUBLE_EQ(Box().SelFontSize().value_or(0), 8.4);
    EXPECT_TRUE(Pad().mnusub->isChecked());
    EXPECT_TRUE(Pad().Key("Sub")->isChecked());
    // Superscript while subscript is on: subscript goes.
    Pad().mnusup_Click();
    // The menu item and the Sub key are released together, so both must stay in step with the
    // offset.
    EXPECT_EQ(Box().SelCharOffset(), 66);
    EXPECT_FALSE(Pad().mnusub->isChecked());
    EXPECT_FALSE(Pad().Key("Sub")->isChecked());
    EXPECT_TRUE(Pad().Key("Sup")->isChecked());
    Pad().mnusup_Click();
    EXPECT_EQ(Box().SelCharOffset(), 0);
    EXPECT_DOUBLE_EQ(Box().SelFontSize().value_or(0), 12);
}

// A bulleted paragraph after a superscript one: its marker has the text's
// size at the baseline, not the superscript's.
TEST_F(NotepadTest, AListAfterASuperscriptParagraphHasAFullSizeMarker)
{
    // The first paragraph ends while superscript is on, and superscript is turned off before
    // Bullets, so the new list's marker must take the plain size 10 with no raised baseline.
    Type(QStringLiteral("x"));
    Pad().mnusup_Click();
    Type(QStringLiteral("2\n"));
    Pad().mnusup_Click();
    Pad().mnuBullets_Click();
    Type(QStringLiteral("item"));
    const QTextBlock item = Box().document()->lastBlock();
    ASSERT_NE(item.textList(), nullptr);
    EXPECT_DOUBLE_EQ(item.charFormat().fontPointSize(), 10);
    EXPECT_EQ(item.charFormat().baselineOffset(), 0);
    // The char-offset property the box keeps alongside the baseline offset must be 0 as well.
    EXPECT_EQ(item.charFormat().property(vb::kCharOffsetTwipsProperty).toInt(), 0);
    // One undo takes the bullet away again.
    Box().undo();
    Box().undo();
    EXPECT_EQ(Box().document()->lastBlock().textList(), nullptr);
}

TEST_F(NotepadTest, TheKeysMirrorTheSelection)
{
    Type(QStringLiteral("plain"));
    Pad().Toolbar1_ButtonClick(QStringLiteral("Bold"));
    Type(QStringLiteral("bold"));
    EXPECT_TRUE(Pad().Key("Bold")->isChecked());
    // The test calls AdjustButtons2 after each selection change it makes in code so that the keys
    // are recomputed; a selection from 3 of length 4 spans the end of "plain" and the start of
    // "bold".
    Box().SetSelStart(2);
    Pad().AdjustButtons2();
    EXPECT_FALSE(Pad().Key("Bold")->isChecked());
    // A mixed selection releases the key.
    Box().SetSelStart(3);
    Box().SetSelLength(4);
    Pad().AdjustButtons2();
    EXPECT_FALSE(Pad().Key("Bold")->isChecked());
    // The alignment keys act as a group: Left releases Center, and left alignment reads back as 0.
    Pad().Toolbar1_ButtonClick(QStringLiteral("Center"));
    Pad().Toolbar1_ButtonClick(QStringLiteral("Left"));
    EXPECT_TRUE(Pad().Key("Left")->isChecked());
    EXPECT_FALSE(Pad().Key("Center")->isChecked());
    EXPECT_EQ(Box().SelAlignment(), 0);
}

// Undoing a change of font where the caret stays: the boxes show the caret's
// format again.
TEST_F(NotepadTest, AfterUndoTheFontBoxesShowTheCaretsFormat)
{
    // The window is shown, activated and focused so that the Ctrl+Z key press reaches the text
    // box.
    Pad().show();
    QApplication::setActiveWindow(&Pad());
    Box().setFocus();
    Type(QStringLiteral("abc"));
    Box().selectAll();
    Box().SetSelFontName(QStringLiteral("Courier New"));
    Box().SetSelFontSize(30);
    Box().SetSelStart(3);
    ASSERT_EQ(Pad().Combo1->currentText(), QStringLiteral("Courier New"));
    ASSERT_EQ(Pad().cmbSize->currentText(), QStringLiteral("30"));
    // Ctrl+Z undoes the size change and the menu undo then undoes the font change; after each, the
    // boxes are refilled from the caret at 3, ending at Arial 10.
    QTest::keyClick(Pad().rtbp, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Pad().cmbSize->currentText(), QStringLiteral("10"));
    Pad().mnuEditUndo->trigger();
    EXPECT_EQ(Box().SelStart(), 3);
    EXPECT_EQ(Pad().Combo1->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(Pad().cmbSize->currentText(), QStringLiteral("10"));
}

TEST_F(NotepadTest, EditCommandsFollowTheSelection)
{
    Type(QStringLiteral("hello"));
    // With only a caret, Cut and Copy are off; Select All turns them on, and Undo is enabled after
    // typing.
    Box().SetSelStart(0);
    Pad().UpdateNotepadEditCommands();
    EXPECT_FALSE(Pad().mnuEditCut->isEnabled());
    EXPECT_FALSE(Pad().Key("Copy")->isEnabled());
    Pad().mnuSelAll->trigger();
    EXPECT_EQ(Box().SelStart(), 0);
    EXPECT_EQ(Box().SelLength(), 5);
    EXPECT_TRUE(Pad().mnuEditCut->isEnabled());
    EXPECT_TRUE(Pad().mnuEditUndo->isEnabled());
    Pad().mnuuperrcase->trigger();
    EXPECT_EQ(Box().Text(), QStringLiteral("HELLO"));
    Pad().mnuEditClear->trigger();
    EXPECT_EQ(Box().Text(), QString());
}

TEST_F(NotepadTest, CancelledDialogsChangeNothing)
{
    Type(QStringLiteral("abc"));
    Box().selectAll();
    // Cancelled font, colour and picture dialogs must leave the bold flag, the colour and the text
    // as they were.
    Dialogs().cancelFont();
    Pad().mnuFont_Click();
    Dialogs().cancelColor();
    Pad().mnuFontColor_Click();
    Dialogs().cancelFile();
    Pad().InsertImageFile();
    EXPECT_EQ(Box().SelBold(), false);
    EXPECT_EQ(Box().SelColor(), 0u);
    EXPECT_EQ(Box().Text(), QStringLiteral("abc"));

    // An answered font is applied to the selection in full, including its colour, and the size box
    // follows the new size.
    vb::FontChoice font;
    font.name = QStringLiteral("Courier New");
    font.size = 16;
    font.bold = true;
    font.color = 0x00FF00;
    Dialogs().answerFont(font);
    Pad().mnuFont_Click();
    EXPECT_EQ(Box().SelFontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(Box().SelBold(), true);
    EXPECT_EQ(Box().SelColor(), 0x00FF00u);
    EXPECT_EQ(Pad().cmbSize->currentText(), QStringLiteral("16"));
}

TEST_F(NotepadTest, InsertingAPictureLeavesTheClipboardAlone)
{
    QApplication::clipboard()->setText(QStringLiteral("user's clipboard"));
    // The picture is loaded from a file and inserted as one object character, U+FFFC, while the
    // user's clipboard text stays.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString picture = File("p.png");
    ASSERT_TRUE(image.save(picture));
    Dialogs().answerOpen(picture);
    Pad().InsertImageFile();
    EXPECT_EQ(Box().Text(), QStringLiteral("\uFFFC"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("user's clipboard"));
    // Not a picture: a message, nothing inserted.
    const QString text = WriteFile("t.png", "not a picture");
    // Two answers are queued: the file name for the open dialog, then OK for the message.
    Dialogs().answerOpen(text).answerMsg(vb::vbOK);
    Pad().InsertImageFile();
    EXPECT_EQ(Box().Text(), QStringLiteral("\uFFFC"));
}

// Paste follows the clipboard as it changes; a picture (a graph copied from
// a graph window, or any PNG) is pasted with Ctrl+V.
TEST_F(NotepadTest, PasteFollowsTheClipboardAndCtrlVPastesAPicture)
{
    // Paste's enabled state follows each clipboard change, with no refresh call in between.
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("words"));
    EXPECT_TRUE(Pad().mnuEditPaste->isEnabled());
    clipboard->clear();
    EXPECT_FALSE(Pad().mnuEditPaste->isEnabled());
    EXPECT_FALSE(Pad().Key("Paste")->isEnabled());

    QImage graph(40, 30, QImage::Format_RGB32);
    graph.fill(Qt::red);
    // An image placed by CopyPictureToClipboard enables Paste as well; Ctrl+V in the focused box
    // pastes it and marks the document modified.
    modCopypbox::CopyPictureToClipboard(graph);
    EXPECT_TRUE(Pad().mnuEditPaste->isEnabled());
    EXPECT_TRUE(Pad().Key("Paste")->isEnabled());
    Pad().show();
    QApplication::setActiveWindow(&Pad());
    Box().setFocus();
    QTest::keyClick(Pad().rtbp, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box().Text(), QStringLiteral("\uFFFC"));
    EXPECT_TRUE(Pad().DocModified);

    // Raw PNG bytes under image/png alone must also count as a picture; the clipboard takes
    // ownership of the QMimeData, so it is not deleted here.
    auto *png = new QMimeData;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    graph.save(&buffer, "PNG");
    png->setData(QStringLiteral("image/png"), bytes);
    clipboard->setMimeData(png);
    EXPECT_TRUE(Pad().mnuEditPaste->isEnabled());
    QTest::keyClick(Pad().rtbp, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box().Text(), QStringLiteral("\uFFFC\uFFFC"));
}

TEST_F(NotepadTest, ReplaceAllEndsAndReplacesTheFirstCharacterToo)
{
    // Replacing "a" with "aa" could find its own insertions again; the result shows that each
    // original a, including the one at position 0, is replaced once and that the run ends.
    Box().SetText(QStringLiteral("a banana a"));
    frmFind *find = frmFind::Instance(&Pad());
    find->Text1->setEditText(QStringLiteral("a"));
    find->Text2->setEditText(QStringLiteral("aa"));
    find->Find();
    EXPECT_EQ(find->KeptPosition(), 0);
    EXPECT_TRUE(find->ReplaceAllButton->isEnabled());
    find->ReplaceAll();
    EXPECT_EQ(Box().Text(), QStringLiteral("aa baanaanaa aa"));
    // After Replace All, both the Find Next button and the notepad's Find Next menu are off.
    EXPECT_FALSE(find->FindNextButton->isEnabled());
    EXPECT_FALSE(Pad().mnuFNext->isEnabled());
    // One undo takes it all back.
    Box().undo();
    EXPECT_EQ(Box().Text(), QStringLiteral("a banana a"));
}

TEST_F(NotepadTest, FindOptionsAndReplaceOnlyAMatch)
{
    Box().SetText(QStringLiteral("Cat cat category"));
    frmFind *find = frmFind::Instance(&Pad());
    find->Text1->setEditText(QStringLiteral("cat"));
    find->Check1->setChecked(true);
    find->Check2->setChecked(true);
    // Options reflects the two check boxes: 6 with both on, 0 with both off.
    EXPECT_EQ(find->Options(), 6);
    find->Find();
    // With both options on, the first hit is at 4 and there is no second one, so Replace goes off;
    // with both off, the search finds "Cat" at 0.
    EXPECT_EQ(find->KeptPosition(), 4);
    find->FindNext();
    EXPECT_EQ(find->KeptPosition(), -1);
    EXPECT_FALSE(find->ReplaceButton->isEnabled());
    find->Check1->setChecked(false);
    find->Check2->setChecked(false);
    EXPECT_EQ(find->Options(), 0);
    find->Find();
    EXPECT_EQ(find->KeptPosition(), 0);
    // The user selects something else: Replace leaves it and goes to the next match.
    Box().SetSelStart(3);
    Box().SetSelLength(1);
    find->Text2->setEditText(QStringLiteral("dog"));
    // The first Replace sees a selection that is not the match at 0, so it only moves to the next
    // match at 4; the second replaces that one and moves on to the "cat" inside "category" at 8.
    find->Replace();
    EXPECT_EQ(Box().Text(), QStringLiteral("Cat cat category"));
    EXPECT_EQ(find->KeptPosition(), 4);
    find->Replace();
    EXPECT_EQ(Box().Text(), QStringLiteral("Cat dog category"));
    EXPECT_EQ(find->KeptPosition(), 8);
    EXPECT_EQ(find->Text2->count(), 2);
    // Nothing found: no message, the buttons go.
    find->Text1->setEditText(QStringLiteral("zebra"));
    // A search with no hit shows no message, turns Find Next off and still adds the text to the
    // search list.
    find->Find();
    EXPECT_FALSE(find->FindNextButton->isEnabled());
    EXPECT_EQ(find->Text1->count(), 3);
    EXPECT_EQ(Dialogs().messageCount(), 0);
}

TEST_F(NotepadTest, ReplaceAllWithAnEmptyOrGrowingTextEnds)
{
    Box().SetText(QStringLiteral("aaaa"));
    frmFind *find = frmFind::Instance(&Pad());
    find->Text1->setEditText(QStringLiteral("a"));
    find->Text2->setEditText(QString());
    // An empty replacement deletes every match, a replacement that contains the search text is not
    // searched again, and an empty search text changes nothing.
    find->ReplaceAll();
    EXPECT_EQ(Box().Text(), QString());
    Box().SetText(QStringLiteral("ab ab"));
    find->Text1->setEditText(QStringLiteral("ab"));
    find->Text2->setEditText(QStringLiteral("xabab"));
    find->ReplaceAll();
    EXPECT_EQ(Box().Text(), QStringLiteral("xabab xabab"));
    find->Text1->setEditText(QString());
    find->ReplaceAll();
    EXPECT_EQ(Box().Text(), QStringLiteral("xabab xabab"));
}

// F3 in the search window finds on (the notepad's own F3 shortcut works in
// that window too, and must not make the key ambiguous); a match found puts
// the caret into the notepad's text, where F3 goes on.
TEST_F(NotepadTest, TheSearchWindowsKeysFindAndGiveTheTextTheFocus)
{
    // Return in the search box runs Find; the match moves activation and focus to the notepad's
    // text box, which happens asynchronously, so the test polls for up to 5 seconds, and the
    // search window stays open.
    Box().SetText(QStringLiteral("cat cat cat"));
    Pad().show();
    frmFind *find = frmFind::Instance(&Pad());
    find->ShowFind();
    QApplication::setActiveWindow(find);
    find->Text1->setFocus();
    QTest::keyClicks(find->Text1, QStringLiteral("cat"));
    QTest::keyClick(find->Text1, Qt::Key_Return);
    EXPECT_EQ(find->KeptPosition(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Pad(); }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), Pad().rtbp);
    EXPECT_TRUE(find->isVisible());

    QApplication::setActiveWindow(find);
    find->Text1->setFocus();
    // F3 pressed in the search box or on a check box finds the next match, first at 4, then at 8.
    QTest::keyClick(find->Text1, Qt::Key_F3);
    EXPECT_EQ(find->KeptPosition(), 4);
    QApplication::setActiveWindow(find);
    QTest::keyClick(find->Check1, Qt::Key_F3);
    EXPECT_EQ(find->KeptPosition(), 8);

    QApplication::setActiveWindow(&Pad());
    // Find from the caret at 0 keeps 0; F3 in the text then selects the next three-letter match at
    // 4.
    Box().SetSelStart(0);
    find->Find();
    QTest::keyClick(Pad().rtbp, Qt::Key_F3);
    EXPECT_EQ(find->KeptPosition(), 4);
    EXPECT_EQ(Box().SelStart(), 4);
    EXPECT_EQ(Box().SelLength(), 3);
}

TEST_F(NotepadTest, FindNextBeforeTheWindowWasOpenedLoadsItHidden)
{
    Box().SetText(QStringLiteral("text"));
    // Find Next from the menu before the search window was opened creates the window hidden, with
    // its Find Next button off.
    Pad().mnuFNext->trigger();
    ASSERT_NE(frmFind::Existing(), nullptr);
    EXPECT_FALSE(frmFind::Existing()->isVisible());
    EXPECT_FALSE(frmFind::Existing()->FindNextButton->isEnabled());
}

TEST_F(NotepadTest, InsertSymbolInsertsInTheChosenFontAndKeepsTheClipboard)
{
    // Opening the symbol window must leave the clipboard text alone.
    QApplication::clipboard()->setText(QStringLiteral("keep"));
    frmansi *symbols = frmansi::Instance(&Pad());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("keep"));
    // The Symbol font is not offered; cell (0, 0) holds character code 1, cell (12, 2) code 255,
    // and cell (1, 0) is empty; Insert stays off until a character is chosen.
    EXPECT_EQ(symbols->Combo1->findText(QStringLiteral("Symbol")), -1);
    EXPECT_EQ(symbols->Grid1->item(0, 0)->text(), QString(QChar(1)));
    EXPECT_EQ(symbols->Grid1->item(12, 2)->text(), QStringLiteral("\u00FF"));
    EXPECT_TRUE(symbols->Grid1->item(1, 0)->text().isEmpty());
    EXPECT_FALSE(symbols->Command2->isEnabled());

    // Code 169 sits in row 7, column 21.
    symbols->CellClicked(7, 21);
    EXPECT_EQ(symbols->Text1->text(), QStringLiteral("\u00A9"));
    // The panels give the code in decimal, hex and binary, and the Alt key sequence.
    EXPECT_EQ(symbols->Panels[2]->text(), QStringLiteral("Dec: 169 Hex: A9 Bin: 10101001"));
    EXPECT_EQ(symbols->Panels[3]->text(), QStringLiteral("ALT + 0169"));
    EXPECT_TRUE(symbols->Command2->isEnabled());
    // A font is chosen only if the list has any, and checked only if one was chosen, so the test
    // also runs where none are offered.
    if (symbols->Combo1->count() > 0)
        symbols->Combo1->setCurrentIndex(0);
    const QString font = symbols->Combo1->currentText();
    symbols->Insert();
    EXPECT_EQ(Box().Text(), QStringLiteral("\u00A9"));
    if (!font.isEmpty()) {
        Box().SetSelStart(0);
        Box().SetSelLength(1);
        EXPECT_EQ(Box().SelFontName(), font);
    }
    // An empty cell empties the box; inserting nothing changes nothing.
    symbols->CellClicked(1, 0);
    EXPECT_TRUE(symbols->Text1->text().isEmpty());
    // DocModified is cleared first so that Insert with an empty box can be seen to change nothing.
    Pad().DocModified = false;
    symbols->Insert();
    EXPECT_FALSE(Pad().DocModified);
}

TEST_F(NotepadTest, PrintsTheChosenPagesToPdf)
{
    QStringList lines;
    // 400 lines need several pages, so a range of pages can be chosen.
    for (int i = 1; i <= 400; ++i)
        lines << QStringLiteral("Line %1 of a long document").arg(i);
    Box().SetText(lines.join(u'\n'));
    QPrinter &printer = vb::Printer();
    // The shared printer writes a PDF whose pages can be counted; pages 2 to 3 must give exactly
    // 2.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = File("out.pdf");
    printer.setOutputFileName(pdf);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    Dialogs().answerPrintSetup(true);
    Pad().mnuprint_Click();
    EXPECT_EQ(pdfPages(ReadFile(pdf)), 2);

    // All pages must give more than 3, and that count is kept to compare with the next print.
    printer.setPrintRange(QPrinter::AllPages);
    Dialogs().answerPrintSetup(true);
    Pad().mnuprint_Click();
    const int all = pdfPages(ReadFile(pdf));
    EXPECT_GT(all, 3);

    // Wider margins, more pages.
    modRegisryAll::SaveSetting("Print", "gore", "3.00");
    modRegisryAll::SaveSetting("Print", "dole", "3.00");
    Dialogs().answerPrintSetup(true);
    // The gore and dole settings saved through modRegisryAll must take effect on this print.
    Pad().mnuprint_Click();
    EXPECT_GT(pdfPages(ReadFile(pdf)), all);

    // Margins that leave no room: a message, no endless loop.
    modRegisryAll::SaveSetting("Print", "levo", "5");
    modRegisryAll::SaveSetting("Print", "desno", "5");
    // Two answers are queued: the print set-up, then OK for the message.
    Dialogs().answerPrintSetup(true).answerMsg(vb::vbOK);
    Pad().mnuprint_Click();
    EXPECT_TRUE(Dialogs().lastMessage().contains(QStringLiteral("no room")));
}

TEST_F(NotepadTest, AnEmptyDocumentHasNothingToPrint)
{
    // A cancelled print set-up ends the command without a message; an accepted one on an empty
    // document shows exactly this message.
    Dialogs().answerPrintSetup(false);
    Pad().mnuprint_Click();
    EXPECT_EQ(Dialogs().messageCount(), 0);
    Dialogs().answerPrintSetup(true).answerMsg(vb::vbOK);
    Pad().mnuprint_Click();
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Nothing to print."));
}

TEST_F(NotepadTest, PageSetupOffersItsListsAndStoresTheChoice)
{
    {
        // The form lives in its own block so it is destroyed before the stored settings are read.
        frmPageSetup setup;
        // txtlevo offers 82 entries and shows "1" when nothing is stored; txtdole is left with no
        // choice below, so nothing is stored for it and GetSetting returns the default.
        EXPECT_EQ(setup.txtlevo->count(), 82);
        EXPECT_EQ(setup.txtlevo->currentText(), QStringLiteral("1"));
        setup.txtlevo->setCurrentText(QStringLiteral("1.50"));
        setup.txtgore->setCurrentText(QStringLiteral("0.05"));
        setup.txtdole->setCurrentIndex(-1);
        setup.cmdOK->click();
    }
    EXPECT_EQ(modRegisryAll::GetSetting("Print", "levo", ""), QStringLiteral("1.50"));
    EXPECT_EQ(modRegisryAll::GetSetting("Print", "gore", ""), QStringLiteral("0.05"));
    EXPECT_EQ(modRegisryAll::GetSetting("Print", "dole", "<none>"), QStringLiteral("<none>"));
    // A new form shows the stored choices; Cancel stores nothing, so levo keeps 1.50.
    frmPageSetup again;
    EXPECT_EQ(again.txtlevo->currentText(), QStringLiteral("1.50"));
    EXPECT_EQ(again.txtgore->currentText(), QStringLiteral("0.05"));
    again.txtlevo->setCurrentText(QStringLiteral("3.00"));
    again.cmdCancel->click();
    EXPECT_EQ(modRegisryAll::GetSetting("Print", "levo", ""), QStringLiteral("1.50"));
}

TEST_F(NotepadTest, TheSymbolWindowsLabelsCopyTheCharacterAndItsCode)
{
    frmansi *symbols = frmansi::Instance(&Pad());
    // Only "A" is selected, so the labels must act on the selection, not the whole text.
    symbols->Text1->setText(QStringLiteral("A\u00A9"));
    symbols->Text1->setSelection(0, 1);
    // A press and a release at the same point make one click, sent straight to the label without
    // showing the window.
    const auto click = [](QWidget *label) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &release);
    };
    click(symbols->Label3);
    // Label3 copies the selected character's code, 65, and Label4 copies the character itself.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("65"));
    click(symbols->Label4);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("A"));
}
