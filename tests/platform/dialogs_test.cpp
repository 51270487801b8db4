#include "platform/dialogs.h"
#include "support/scripted_responder.h"

#include <gtest/gtest.h>

using namespace vb;

TEST(MsgBox, ShowsPromptButtonsAndDefaultTitle)
{
    Dialogs().answerMsg(vbNo);
    EXPECT_EQ(MsgBox("Continue?", vbYesNo + vbQuestion + vbDefaultButton2), vbNo);
    ASSERT_EQ(Dialogs().shown().size(), 1u);
    const ShownBox &box = Dialogs().shown()[0];
    EXPECT_EQ(box.prompt, "Continue?");
    EXPECT_EQ(box.title, "Orvalis");
    EXPECT_EQ(box.buttons, vbYesNo + vbQuestion + vbDefaultButton2);
}

TEST(InputBox, CancelGivesAnEmptyText)
{
    Dialogs().cancelInput().answerInput("12");
    EXPECT_EQ(InputBox("Enter value", "Zoom", "30"), "");
    EXPECT_EQ(InputBox("Enter value", "Zoom", "30"), "12");
    EXPECT_EQ(Dialogs().shown()[0].defaultText, "30");
    EXPECT_EQ(Dialogs().shown()[0].title, "Zoom");
}

TEST(CommonDialogs, CancelGivesNothing)
{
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
    EXPECT_EQ(QtFilterFromPairs("Bitmaps|*.bmp;*.dib"), "Bitmaps (*.bmp *.dib)");
}
