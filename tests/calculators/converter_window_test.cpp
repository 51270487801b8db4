// The units converter as a user drives it, opened from the frame.

#include "../app/frame_fixture.h"
#include "../support/scripted_responder.h"

#include "calculators/frmConvert.h"
#include "platform/dialogs.h"
#include "shell/Workbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

class ConverterWindowTest : public FrameTest {
protected:
    // Start brings up the frame, and item 15 of the Tools menu opens the converter. Existing
    // returns the loaded converter window, or null when none is loaded.
    frmConvert &Open()
    {
        Start();
        frame_->mnuTools[15]->trigger();
        frmConvert *w = frmConvert::Existing();
        EXPECT_TRUE(w && w->isVisible());
        return *w;
    }
};

} // namespace

TEST_F(ConverterWindowTest, OpensOnTheAngleTabShowingOneDegreeInRadians)
{
    frmConvert &w = Open();
    EXPECT_EQ(w.windowTitle(), "Geometry Units Converter");
    EXPECT_EQ(w.windowType(), Qt::Dialog); // modeless, in front of the frame that owns it
    EXPECT_EQ(w.parentWidget(), frame_.get());
    // Tab 0 is the angle tab. Its boxes open on 1 degree converted to radians at nine decimals.
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(w.SSTab1->tabText(1), "Area");
    EXPECT_EQ(w.Text1->text(), "1");
    EXPECT_EQ(w.Text2->text(), "0.017453293");
    EXPECT_EQ(w.Label7->text(), QString::fromUtf8("Degree ( \u00b0 )"));
    EXPECT_EQ(w.Label8->text(), "Radian ( rad )");
    EXPECT_EQ(w.List5->count(), 7);
    EXPECT_EQ(w.List3->count(), 6);
    // No area unit is chosen at first; picking one fills the source box, as the area test shows.
    EXPECT_EQ(w.List3->currentRow(), -1);
    EXPECT_EQ(w.txtRad->text(), "");
    // The drop-down item and the frame's service (the geometry calculator's Convert) open the same window.
    w.hide();
    // Item 6 of the "Calc" drop-down shows the same hidden window again rather than a second one.
    frmMain::ButtonMenu(frame_->Toolbar4, "Calc", 6)->trigger();
    EXPECT_EQ(frmConvert::Existing(), &w);
    EXPECT_TRUE(w.isVisible());
    w.hide();
    shell::Services()->ShowUnitsConverter();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ConverterWindowTest, AngleTabConvertsWhileTyping)
{
    frmConvert &w = Open();
    struct Case {
        int from, to;
        const char *input, *output;
    };
    // Rows follow the enum in the conversion test: 0 Degree, 1 Grad, 2 Minute, 3 Radian, 4 Second.
    // A same-unit input "1.50" is echoed as typed. "12abc" converts its leading 12, since 12° =
    // 0.20943951 rad, and "abc" gives 0, with no message.
    const Case cases[] = {
        {1, 0, "100", "90"},           {3, 0, "1", "57.295779513"}, {2, 0, "1", "0.016666667"},
        {2, 4, "90", "5400"},          {0, 3, "1,5", "0.026179939"}, {0, 0, "1.50", "1.50"},
        {0, 3, "12abc", "0.20943951"}, {0, 3, "abc", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        w.List1->setCurrentRow(c.from);
        w.List2->setCurrentRow(c.to);
        w.Text1->setText(c.input);
        EXPECT_EQ(w.Text2->text(), c.output);
    }
    // A negative input: the lone sign converts (0), then the message; the output keeps 0.
    w.List1->setCurrentRow(0);
    w.List2->setCurrentRow(3);
    w.Text1->setText("-");
    EXPECT_EQ(w.Text2->text(), "0");
    // The scripted answer is queued before the text that raises the box, since the box comes up
    // inside setText.
    Dialogs().answerMsg(vb::vbOK);
    w.Text1->setText("-5");
    EXPECT_EQ(Dialogs().lastMessage(), "Invalid input.");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbCritical);
    EXPECT_EQ(w.Text2->text(), "0");
    // A number beyond the range of numbers is refused the same way.
    Dialogs().answerMsg(vb::vbOK);
    w.Text1->setText("1E400");
    // One message for "-5" and one for "1E400".
    EXPECT_EQ(Dialogs().messageCount(), 2);
}

TEST_F(ConverterWindowTest, AreaAndDistanceUseExactDefinitions)
{
    frmConvert &w = Open();
    w.SSTab1->setCurrentIndex(1);
    w.List3->setCurrentRow(4); // Acre: an empty input becomes 1
    EXPECT_EQ(w.Text3->text(), "1");
    EXPECT_EQ(w.Text4->text(), "");
    EXPECT_EQ(w.Label9->text(), "Acre");
    // Target row 2 is the square metre: 43560 × 0.3048² = 4046.8564224.
    w.List4->setCurrentRow(2);
    EXPECT_EQ(w.Text4->text(), "4046.8564224");
    EXPECT_EQ(w.Label10->text(), QString::fromUtf8("Meter \u00b2 ( m \u00b2 )"));

    w.SSTab1->setCurrentIndex(2);
    w.List5->setCurrentRow(3); // mile
    w.List6->setCurrentRow(2); // metre
    EXPECT_EQ(w.Text6->text(), "1609.344");
    w.Text5->setText("2,5");
    // The comma reads as a point: 2.5 × 1609.344 = 4023.36.
    EXPECT_EQ(w.Text6->text(), "4023.36");
    w.List5->setCurrentRow(0);
    w.List6->setCurrentRow(1);
    w.Text5->setText("1");
    EXPECT_EQ(w.Text6->text(), "12");
    // Nautical mile target; Label12 shows only its symbol.
    w.List6->setCurrentRow(4);
    EXPECT_EQ(w.Label12->text(), "( M )");
    w.List5->setCurrentRow(5); // parsec to inches beyond the range of numbers
    w.List6->setCurrentRow(1);
    Dialogs().answerMsg(vb::vbOK);
    w.Text5->setText("1E300");
    EXPECT_EQ(Dialogs().lastMessage(), "Invalid input.");

    // Command4 copies the distance result.
    w.Command4->click();
    EXPECT_EQ(QApplication::clipboard()->text(), w.Text6->text());
}

TEST_F(ConverterWindowTest, DegreesMinutesSecondsReadAllThreeBoxes)
{
    frmConvert &w = Open();
    // The three boxes are combined on each change and shown in radians and grads at five decimals,
    // so 1° gives 0.01745 rad and 1.11111 grad.
    w.txtDeg->setText("1");
    EXPECT_EQ(w.txtRad->text(), "0.01745");
    EXPECT_EQ(w.txtGrad->text(), "1.11111");
    w.txtMin->setText("30");
    EXPECT_EQ(w.txtRad->text(), "0.02618");
    w.txtSec->setText("36");
    // 1° 30′ 36″ = 1.51°, and 1.51 × 400/360 = 1.67778 grad.
    EXPECT_EQ(w.txtGrad->text(), "1.67778");
    // A change of the degrees keeps the minutes and seconds.
    w.txtDeg->setText("20");
    // 20.51° × π/180 = 0.35797 rad.
    EXPECT_EQ(w.txtRad->text(), "0.35797"); // 20 degrees 30 minutes 36 seconds
    // Emptying a box or typing a lone sign is no error; a decimal comma is a point.
    w.txtDeg->setText("");
    // An empty degree box counts as 0: 30′ 36″ = 0.51° = 0.0089 rad.
    EXPECT_EQ(w.txtRad->text(), "0.0089");
    w.txtDeg->setText("-");
    w.txtDeg->setText("2,5");
    // 2.5° + 0.51° = 3.01°, and 3.01 × 400/360 = 3.34444 grad.
    EXPECT_EQ(w.txtGrad->text(), "3.34444");
    EXPECT_EQ(Dialogs().messageCount(), 0);

    struct Bad {
        QLineEdit *box;
        const char *text, *message;
    };
    const Bad bad[] = {
        {w.txtDeg, "-5", "Invalid input for Degrees (Deg > 0)."},
        {w.txtMin, "abc", "Invalid input for Minutes (Min > 0)."},
        {w.txtSec, "-1", "Invalid input for Seconds (Sec > 0)."},
    };
    // Each bad box names itself in the message, and the radians keep their last good value.
    for (const Bad &b : bad) {
        const QString rad = w.txtRad->text();
        Dialogs().answerMsg(vb::vbOK);
        b.box->setText(b.text);
        EXPECT_EQ(Dialogs().lastMessage(), b.message);
        EXPECT_EQ(w.txtRad->text(), rad);
    }

    // mnurad and mnugrad copy the radian and grad results.
    w.mnurad->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), w.txtRad->text());
    w.mnugrad->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), w.txtGrad->text());
}

TEST_F(ConverterWindowTest, ClosingUnloadsIt)
{
    frmConvert &w = Open();
    w.Text1->setText("2");
    // FlushDeletes runs the deferred deletion so that Existing sees the window gone. The next
    // opening starts again from 1 in Text1 instead of the typed 2.
    w.close();
    FlushDeletes();
    EXPECT_EQ(frmConvert::Existing(), nullptr);
    frame_->mnuTools[15]->trigger();
    EXPECT_EQ(frmConvert::Existing()->Text1->text(), "1");
}
