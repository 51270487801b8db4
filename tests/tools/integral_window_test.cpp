// The integral, average and derivative window, opened from the Tools menu
// and the Tools toolbar and used as a user does.

#include "graph/plot_fixture.h"

#include "evaluation/TobraneEvaluator.h"
#include "platform/vb.h"
#include "tools/frmIntAv.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Fixture whose helpers drive the integral window only through its widgets and their signals, so
// the window's own handlers run as they would for a user.
class IntegralWindowTest : public PlotTest {
protected:
    // Draws y as a Cartesian function first, because the window copies the active graph function
    // into its boxes when it opens; Tools menu entry 3 then opens it.
    frmIntAv &Opened(const QString &y)
    {
        frmFunc &w = Window();
        Draw(w, frmFunc::Cartesian, y);
        frame_->mnuTools[3]->trigger();
        frmIntAv *window = frmIntAv::Existing();
        EXPECT_TRUE(window && window->isVisible());
        return *window;
    }

    // A list entry picked as the user does.
    static void Pick(QComboBox *box, const QString &text)
    {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the signal is raised by hand to reach the window's handler.
        emit box->activated(index);
    }

    // Text typed into a combo box's edit field.
    static void Type(QComboBox *box, const QString &text)
    {
        box->lineEdit()->setText(text);
        // setText never emits textEdited, so the signal is sent explicitly, as typing would.
        emit box->lineEdit()->textEdited(text);
    }

    static ShownBox LastBox() { return Dialogs().shown().back(); }
};

TEST_F(IntegralWindowTest, IntegralAverageAndDerivativeOfSine)
{
    frmIntAv &t = Opened("sin(x)");
    EXPECT_EQ(t.windowTitle(), "Integral - Derivative");
    EXPECT_EQ(t.Text4->currentText(), "sin(x)");
    EXPECT_EQ(t.Text7->currentText(), "sin(x)");
    // Defaults: 256 segments, 6 decimals, 11 segment choices ending at 2048, 14 accuracy choices,
    // and Option1[1] (the Simpson rule) checked.
    EXPECT_EQ(t.txtkorak->currentText(), "256");
    EXPECT_EQ(t.Combo1->currentText(), "6");
    EXPECT_EQ(t.txtkorak->count(), 11);
    EXPECT_EQ(t.txtkorak->itemText(10), "2048");
    EXPECT_EQ(t.Combo1->count(), 14);
    EXPECT_TRUE(t.Option1[1]->isChecked());

    t.txtMin->setText("0");
    t.txtMax->setText("pi");
    Type(t.txtkorak, "100");
    // 100 Simpson segments over [0, pi]: the box shows the 6-decimal rounding "2", while
    // LastIntegralText keeps the unrounded value.
    t.Command1->click();
    EXPECT_EQ(t.Text10->text(), "2");
    EXPECT_NEAR(t.LastIntegralText.toDouble(), 2, 1.1e-8);
    EXPECT_EQ(t.lblintg->text(), "Integral:");

    // The average is the integral divided by the width. 2/pi = 0.6366198 rounds at 6 decimals to
    // 0.636620, which is shown without its trailing zero.
    t.Command2->click();
    EXPECT_EQ(t.Text10->text(), "0.63662");
    EXPECT_EQ(t.lblintg->text(), "Average:");
    EXPECT_NEAR(t.LastIntegralText.toDouble(), 2 / M_PI, 1e-8);
    // Picking an accuracy re-rounds at once, with no button: 2/pi at 2 decimals is 0.64.
    Pick(t.Combo1, "2");
    EXPECT_EQ(t.Text10->text(), "0.64");
    Pick(t.Combo1, "10");
    EXPECT_EQ(t.Text10->text(), "0.6366197758"); // Simpson with 100 segments: 3.4e-9 above 2/pi
    t.Command5->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "0.6366197758");

    // The point may be an expression. The derivative of sin at pi/3 is cos(pi/3) = 0.5.
    t.Text8->setText("pi/3");
    t.Command3->click();
    EXPECT_EQ(t.Text11->text(), "0.5");
    t.Command4->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "0.5");
    EXPECT_EQ(t.Evaluator1->stackSize(), 0);

    // The function stands once in its history, however often it was used.
    EXPECT_EQ(t.Text4->findText("sin(x)"), 0);
    EXPECT_EQ(t.Text4->count(), 1);
    EXPECT_EQ(t.Text7->count(), 1);
}

TEST_F(IntegralWindowTest, WhatEmptiesTheResults)
{
    frmIntAv &t = Opened("x^2");
    t.txtMin->setText("0");
    t.txtMax->setText("1");
    // x^2 over [0, 1] is 1/3, shown as 0.333333.
    t.Command1->click();
    EXPECT_EQ(t.Text10->text(), "0.333333");
    // A new segment count empties the shown result but keeps LastIntegralText, which only a new
    // function clears.
    Pick(t.txtkorak, "8");
    EXPECT_EQ(t.Text10->text(), "");
    EXPECT_FALSE(t.LastIntegralText.isEmpty());
    t.Command1->click();
    t.Option1[0]->click();
    EXPECT_EQ(t.Text10->text(), "");
    // With trapezoids and h = 1/8, the interior squares sum to 140/64 and the halved ends add
    // 32/64. Then 172/64 times 1/8 is 0.3359375, rounded to 0.335938.
    t.Command1->click();
    EXPECT_EQ(t.Text10->text(), "0.335938"); // trapezoids: 43/128
    Type(t.Text4, "x^3");
    EXPECT_EQ(t.Text10->text(), "");
    EXPECT_TRUE(t.LastIntegralText.isEmpty());

    // Opening again from the frame empties the boxes and takes the function anew.
    t.Text8->setText("2");
    frame_->mnuTools[3]->trigger();
    EXPECT_EQ(t.txtMin->text(), "");
    EXPECT_EQ(t.Text8->text(), "");
    EXPECT_EQ(t.Text4->currentText(), "x^2");
    EXPECT_EQ(t.txtkorak->currentText(), "8");
}

TEST_F(IntegralWindowTest, BadInput)
{
    frmIntAv &t = Opened("1/x");
    // An answer is set before each command that should raise a box; the prompt and buttons are
    // then read from the recorded boxes.
    Dialogs().answerMsg(vb::vbOK);
    t.Command1->click();
    EXPECT_EQ(LastBox().prompt, "Please, Enter function and define range.");
    EXPECT_EQ(LastBox().buttons, vb::vbInformation);
    Dialogs().answerMsg(vb::vbOK);
    t.Command3->click();
    EXPECT_EQ(LastBox().prompt, "Please, enter function and point value.");

    t.txtMin->setText("1");
    t.txtMax->setText("1");
    // Equal limits: the average divides by max - min = 0.
    Dialogs().answerMsg(vb::vbOK);
    t.Command2->click();
    EXPECT_EQ(LastBox().prompt, "Division by zero");
    EXPECT_EQ(LastBox().buttons, vb::vbOKOnly);
    EXPECT_EQ(t.Text10->text(), "");

    t.txtMax->setText("1/0");
    Dialogs().answerMsg(vb::vbOK);
    t.Command1->click();
    EXPECT_EQ(LastBox().prompt, "Invalid input.");

    // Segment counts: too many typed, none, and the default written back.
    Dialogs().answerMsg(vb::vbOK);
    // A typed count beyond the range is refused on the spot, and the box is written back to 2000.
    Type(t.txtkorak, "1000000000");
    EXPECT_EQ(LastBox().prompt, "Please, define step in range [200 ; 2000].");
    EXPECT_EQ(LastBox().title, "Invalid Input");
    EXPECT_EQ(t.txtkorak->currentText(), "2000");
    // A count of 0 becomes the default 256 when the command runs. With min still 1 from above, the
    // integral of 1/x up to 2.5 is ln 2.5.
    Type(t.txtkorak, "0");
    t.txtMax->setText("2,5"); // a decimal comma
    t.Command1->click();
    EXPECT_EQ(t.txtkorak->currentText(), "256");
    EXPECT_EQ(t.Text10->text(), vb::CStr(vb::Round(std::log(2.5), 6)));

    // An unusable accuracy ends the command through the error message.
    t.Combo1->setEditText("-3");
    Dialogs().answerMsg(vb::vbOK);
    t.Command1->click();
    EXPECT_EQ(LastBox().prompt, vb::ErrorDescription(vb::errInvalidCall));

    // A result beyond 1E+37 shows "Error".
    t.Combo1->setEditText("6");
    t.Text4->setEditText("1E38*x");
    t.txtMin->setText("0");
    t.txtMax->setText("1");
    // 1E38*x over [0, 1] gives 5E37, which is above 1E+37. A new accuracy keeps "Error" instead of
    // re-rounding.
    t.Command1->click();
    EXPECT_EQ(t.Text10->text(), "Error");
    Pick(t.Combo1, "3");
    EXPECT_EQ(t.Text10->text(), "Error");
}

TEST_F(IntegralWindowTest, TheToolbarButtonAndClosing)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x");
    frmMain::Button(frame_->Toolbar4, "Integral")->trigger();
    frmIntAv *t = frmIntAv::Existing();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Text4->currentText(), "x");
    // A value is pushed so that closing can be seen to empty the evaluator's stack.
    t->Evaluator1->setFormula("Push(3)");
    t->close();
    EXPECT_EQ(t->Evaluator1->stackSize(), 0);
    EXPECT_FALSE(t->IsLoaded());
    // Reopening from the Tools menu reuses the same object.
    frame_->mnuTools[3]->trigger();
    EXPECT_EQ(frmIntAv::Existing(), t);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->txtkorak->count(), 11); // fresh lists
}

} // namespace
