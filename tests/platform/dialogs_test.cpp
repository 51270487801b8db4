/*
 * Drives the message, input and common dialogs through the scripted responder: answers queued on
 * Dialogs() are used in order by the dialogs shown. Its shown() list records each dialog's prompt,
 * title, buttons and default text. The font dialog test instead runs the real dialog and works it
 * from a zero-delay timer.
 */
#include "platform/dialogs.h"
#include "support/scripted_responder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vb;

TEST(MsgBox, ShowsPromptButtonsAndDefaultTitle)
{
    Dialogs().answerMsg(vbNo);
    // With no title given the box uses the program's name, and the button flags come through as
    // summed.
    EXPECT_EQ(MsgBox("Continue?", vbYesNo + vbQuestion + vbDefaultButton2), vbNo);
    ASSERT_EQ(Dialogs().shown().size(), 1u);
    const ShownBox &box = Dialogs().shown()[0];
    EXPECT_EQ(box.prompt, "Continue?");
    EXPECT_EQ(box.title, "Orvalis");
    EXPECT_EQ(box.buttons, vbYesNo + vbQuestion + vbDefaultButton2);
}

TEST(InputBox, CancelGivesAnEmptyText)
{
    // Queued answers go in order: the first box is cancelled and returns empty text, and the
    // second returns 12.
    Dialogs().cancelInput().answerInput("12");
    EXPECT_EQ(InputBox("Enter value", "Zoom", "30"), "");
    EXPECT_EQ(InputBox("Enter value", "Zoom", "30"), "12");
    EXPECT_EQ(Dialogs().shown()[0].defaultText, "30");
    EXPECT_EQ(Dialogs().shown()[0].title, "Zoom");
}

TEST(CommonDialogs, CancelGivesNothing)
{
    // Four answers for four dialogs; shown()[2] and [3] are the two colour dialogs, untitled and
    // titled.
    Dialogs().cancelFile().answerSave("/tmp/x.txt").cancelColor().answerColor(0xFF);
    EXPECT_FALSE(ShowOpen({}).has_value());
    EXPECT_EQ(ShowSave({}).value(), "/tmp/x.txt");
    EXPECT_FALSE(ShowColor(0).has_value());
    EXPECT_EQ(ShowColor(0, "Choose Color").value(), 0xFFu);
    EXPECT_EQ(Dialogs().shown()[2].title, "");
    EXPECT_EQ(Dialogs().shown()[3].title, "Choose Color");
}

TEST(CommonDialogs, FilterPairsBecomeQtFilters)
{
    EXPECT_EQ(QtFilterFromPairs("Simple Text (*.txt)|*.txt|All Files (*.*)|*.*"),
              "Simple Text (*.txt);;All Files (*.*)");
    // Several patterns after one | become a space-separated list in brackets after the
    // description.
    EXPECT_EQ(QtFilterFromPairs("Bitmaps|*.bmp;*.dib"), "Bitmaps (*.bmp *.dib)");
}

// The real font dialog: it offers the colour when asked to, and what the user
// leaves as shown keeps its value (a font that is not installed keeps its
// name when only Strikeout is ticked).
TEST(CommonDialogs, TheFontDialogOffersTheColourAndKeepsWhatWasLeftAlone)
{
    FontChoice start;
    start.name = QStringLiteral("No Such Font Installed");
    start.size = 10.5;
    start.color = 0x123456;
    start.withColor = true;
    // ShowFontDialog blocks in the dialog's own loop, so the timer fires inside it and finds the
    // dialog as the active modal widget.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *colors = dialog->findChild<QComboBox *>(QStringLiteral("Color"));
        ASSERT_NE(colors, nullptr);
        EXPECT_EQ(colors->count(), 17); // sixteen named and the custom one
        EXPECT_EQ(colors->currentText(), QStringLiteral("Custom"));
        colors->setCurrentIndex(colors->findText(QStringLiteral("Red")));
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            if (box->text().remove(u'&') == QStringLiteral("Strikeout"))
                box->click();
        dialog->accept();
    });
    const std::optional<FontChoice> chosen = ShowFontDialog(start, nullptr);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, start.name);
    EXPECT_EQ(chosen->size, 10.5);
    EXPECT_TRUE(chosen->strikethru);
    EXPECT_FALSE(chosen->underline);
    EXPECT_FALSE(chosen->bold);
    // Red comes back with its component in the low byte.
    EXPECT_EQ(chosen->color, 0x0000FFu);

    // Without the colour the list is not there and the colour comes back as it went.
    start.withColor = false;
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QComboBox *>(QStringLiteral("Color")), nullptr);
        // Rejecting the dialog gives no choice at all.
        dialog->reject();
    });
    EXPECT_FALSE(ShowFontDialog(start, nullptr).has_value());
}
