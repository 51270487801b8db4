// The complex calculator as a user drives it: opened from the frame,
// operands typed or built on the keypad, buttons and pop-up menu items,
// the result line, the status line, memory and the history panel.

#include "../app/frame_fixture.h"
#include "../support/scripted_responder.h"

#include "calculators/ComplexEntry.h"
#include "calculators/frm2text.h"
#include "calculators/frmComplex.h"
#include "calculators/frmHelp.h"
#include "calculators/frmmenu.h"
#include "platform/dialogs.h"
#include "platform/fittingtext.h"
#include "platform/ownedwindow.h"
#include "platform/vb.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <complex>
#include <functional>

namespace {

// The fixture drives the calculator the way a user does: it opens it through the frame's Tools
// item 12 and finds buttons and menu actions by object name.
class ComplexWindowTest : public FrameTest {
protected:
    // Returns the single calculator instance after it has been shown through the frame's menu.
    frmComplex &Open()
    {
        Start();
        frame_->mnuTools[12]->trigger();
        frmComplex *calc = frmComplex::Existing();
        EXPECT_TRUE(calc && calc->isVisible());
        return *calc;
    }

    static void Click(frmComplex &calc, const char *name)
    {
        // Buttons are looked up by object name among the window's children, so the tables below
        // can name them as text.
        auto *button = calc.findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    static void Item(frmComplex &calc, const char *name)
    {
        // The pop-up menu's actions are children of Menus(), not of the calculator window.
        auto *item = calc.Menus()->findChild<QAction *>(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }

    // z2 defaults to "0+j0" so one-operand cases still leave a parseable second operand in its
    // box.
    static void Operands(frmComplex &calc, const char *z1, const char *z2 = "0+j0")
    {
        calc.lblZ1->setText(QString::fromLatin1(z1));
        calc.lblZ2->setText(QString::fromLatin1(z2));
    }

    // Builds the expected line from std::complex with each part rounded to six places. For
    // example, sin(1+2i) ≈ 3.165779 + 1.959601i gives "3.165779  +  i 1.959601".
    static QString Line(std::complex<double> z)
    {
        return ComplexEntry::ResultLineText(vb::Round(z.real(), 6), vb::Round(z.imag(), 6));
    }

    // cmdPan toggles the panel, so it is clicked only while the panel is hidden.
    static void ShowPanel(frmComplex &calc)
    {
        if (!calc.HistoryPanel()->isVisible())
            calc.cmdPan->click();
    }
};

using C = std::complex<double>;

} // namespace

// Three entry points are tried: Tools item 12, the "Complex" button on toolbar 3 and item 2 of
// toolbar 4's "Calc" menu. The window is hidden before each trigger, so each one must show it
// again.
TEST_F(ComplexWindowTest, OpensFromTheFrameAsABorderlessCalculator)
{
    Start();
    for (QAction *item : {frame_->mnuTools[12], frmMain::Button(frame_->Toolbar3, "Complex"),
                          frmMain::ButtonMenu(frame_->Toolbar4, "Calc", 2)}) {
        ASSERT_TRUE(item && item->isEnabled());
        if (frmComplex::Existing())
            frmComplex::Existing()->hide();
        item->trigger();
        frmComplex *calc = frmComplex::Existing();
        ASSERT_TRUE(calc);
        EXPECT_TRUE(calc->isVisible());
    }
    frmComplex *calc = frmComplex::Existing();
    EXPECT_EQ(calc->windowTitle(), "Complex Calculator");
    EXPECT_TRUE(calc->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(calc->isWindow());
    EXPECT_TRUE(vb::IsOwnedWindow(calc)); // in front of the frame that owns it
    EXPECT_NE(calc->windowType(), Qt::Tool); // a tool window would let the frame's shortcuts through
    EXPECT_EQ(calc->parentWidget(), frame_.get());
    // The window takes exactly the size of its face picture, with no frame added.
    EXPECT_EQ(calc->size(), calc->Picture1->size());
    EXPECT_EQ(calc->lblZ1->text(), "0+i0");
    // A new window starts with part selector 1 marked.
    EXPECT_EQ(calc->MarkedSelector(), 1);
    EXPECT_EQ(calc->LabelRezultat->text(), "");
    EXPECT_EQ(frmComplex::Instance(), calc); // one instance, reused
}

TEST_F(ComplexWindowTest, OperationsShowTheirResultAndStatus)
{
    frmComplex &calc = Open();
    struct Case {
        const char *button;
        const char *z1, *z2;
        QString line;
        const char *status;
    };
    const C i(0, 1);
    // Worked rows: (1+2i)-(3+4i) = -2-2i, and (3+4i)/(1-2i) = (-5+10i)/5 = -1+2i. 1/(3+4i) =
    // (3-4i)/25 = 0.12-0.16i, and the "pi" button gives |3+4i| = 5. 0^0 shows "1" and 0^(2+3i)
    // shows "0". √(-4) keeps a zero real part in the line as "0  +  i 2". tanh(1000) rounds to
    // "1".
    const Case cases[] = {
        {"cmdzbir", "3+j4", "1+j2", "4  +  i 6", "z1+z2"},
        {"cmdrazlika", "1+2i", "3+4i", "-2  +  i (-2)", "z1-z2"},
        {"cmdmnozenje", "1+2i", "3+4i", "-5  +  i 10", "z1*z2"},
        {"cmddeljenje", "3+4i", "1-2i", "-1  +  i 2", "z1/z2"},
        {"cmdExp", "1+i", "1-i", Line(std::pow(C(1, 1), C(1, -1))), "z1^z2"},
        {"cmdExp", "0+j0", "0+j0", "1", "z1^z2"},
        {"cmdExp", "0+j0", "2+3i", "0", "z1^z2"},
        {"cmdSin", "1+2i", "", Line(std::sin(C(1, 2))), "Sin"},
        {"cmdCos", "1+2i", "", Line(std::cos(C(1, 2))), "Cos"},
        {"cmdtang", "1+2i", "", Line(std::tan(C(1, 2))), "Tan"},
        {"cmdSinh", "1+2i", "", Line(std::sinh(C(1, 2))), "HSin"},
        {"cmdCosh", "1+2i", "", Line(std::cosh(C(1, 2))), "HCos"},
        {"cmdTanh", "1+2i", "", Line(std::tanh(C(1, 2))), "HTan"},
        {"cmdTanh", "1000+j0", "", "1", "HTan"},
        {"cmde", "1+i", "", Line(std::exp(C(1, 1))), "e^"},
        {"cmdOver", "3+4i", "", "0.12  +  i (-0.16)", "1/x"},
        {"pi", "3+j4", "", "5", "Abs"},
        {"Command3", "-4+j0", "", "0  +  i 2", "z1^1/2"},
        {"Command3", "-1-i", "", Line(std::sqrt(C(-1, -1))), "z1^1/2"},
        {"Command2", "1+j1", "", "0  +  i 2", "z1^2"},
        {"Command4", "2+j0", "", "8", "z1^3"},
        {"Command3", "0+j0", "", "0", "z1^1/2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.z1);
        // An empty second operand in the table becomes "0+j0".
        Operands(calc, c.z1, *c.z2 ? c.z2 : "0+j0");
        // Clearing the line first keeps a stale result from passing the check.
        calc.LabelRezultat->clear();
        Click(calc, c.button);
        EXPECT_EQ(calc.LabelRezultat->text(), c.line);
        EXPECT_EQ(calc.lblSta->text(), c.status);
    }
    // None of these operations raises a message box.
    EXPECT_EQ(Dialogs().messageCount(), 0);
}

TEST_F(ComplexWindowTest, MenuFunctionsLogarithmsAndArguments)
{
    frmComplex &calc = Open();
    struct Case {
        const char *item;
        const char *z1, *z2;
        QString line;
        const char *status;
    };
    // ln(-1) = iπ, so the line shows "0  +  i 3.141593", and log base 2 of 8 is 3. Arg(-1+j1) =
    // 3π/4 = 2.356194. The degree form of -1-j1 is -135, a negative angle below the real axis.
    const Case cases[] = {
        {"mnulog1", "-1+j0", "", "0  +  i 3.141593", "Ln"},
        {"mnulog1", "3+4i", "", Line(std::log(C(3, 4))), "Ln"},
        {"mnulog2", "8+j0", "2+j0", "3", "Log"},
        {"mnulog2", "3+4i", "-1+j0", Line(std::log(C(3, 4)) / std::log(C(-1, 0))), "Log"},
        {"mnugrad", "-1+j0", "", "3.141593", "Rad"},
        {"mnugrad", "-1+j1", "", "2.356194", "Rad"},
        {"mnugrad", "0+j5", "", "1.570796", "Rad"},
        {"mnugdeg", "-1-j1", "", "-135", "Deg"},
        {"mnugdeg", "1+j1", "", "45", "Deg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.z1);
        Operands(calc, c.z1, *c.z2 ? c.z2 : "0+j0");
        Item(calc, c.item);
        EXPECT_EQ(calc.LabelRezultat->text(), c.line);
        EXPECT_EQ(calc.lblSta->text(), c.status);
    }
}

TEST_F(ComplexWindowTest, HistoryPanelRecordsWhileShown)
{
    frmComplex &calc = Open();
    frm2text *panel = calc.HistoryPanel();
    EXPECT_FALSE(panel->isVisible());
    Operands(calc, "3+j4", "1+j2");
    Click(calc, "cmdzbir");
    calc.cmdPan->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(calc.PanelToggle()->mnupanel->text(), "&Hide Panel");
    // The first addition was made while the panel was hidden, so the panel starts empty.
    EXPECT_EQ(panel->rt1->toPlainText(), ""); // made while hidden: not recorded
    EXPECT_EQ(panel->height(), calc.Picture1->height());
    // The panel sits against the calculator's right frame edge and has the face's height.
    EXPECT_EQ(panel->x(), calc.frameGeometry().x() + calc.frameGeometry().width());

    Click(calc, "cmdzbir");
    Click(calc, "pi");
    Operands(calc, "1+j1");
    Item(calc, "mnugrad");
    Operands(calc, "8+j0", "2+j0");
    Item(calc, "mnulog2");
    EXPECT_EQ(panel->rt1->toPlainText(), "(3+j4) + (1+j2)\n= 4  +  i 6\n"
                                         "Abs(3+j4)\n= 5\n"
                                         "Arg(1+j1)\n= 0.785398 rad\n"
                                         "Log(8+j0) [Base(2+j0)]\n= 3\n");

    calc.cmdPan->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(calc.PanelToggle()->mnupanel->text(), "&Show Panel");
    Click(calc, "cmdSin");
    // Still four records: the sine taken while the panel was hidden adds no "=" line.
    EXPECT_EQ(panel->rt1->toPlainText().count(u'='), 4);

    // "OFF" hides both; the calculator keeps its state, and the panel button shows the panel at once.
    calc.cmdPan->click();
    calc.cmdOff->click();
    EXPECT_FALSE(calc.isVisible());
    EXPECT_FALSE(panel->isVisible());
    frame_->mnuTools[12]->trigger();
    // Reopening from the frame shows the status left by the last operation, so "OFF" only hides
    // the window.
    EXPECT_EQ(calc.lblSta->text(), "Sin");
    calc.cmdPan->click();
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(ComplexWindowTest, AFailedOperationChangesNothing)
{
    frmComplex &calc = Open();
    // The panel is shown so that an unwanted record would be visible in the text compared at the
    // end of each case.
    ShowPanel(calc);
    Operands(calc, "3+j4", "1+j2");
    Click(calc, "cmdzbir");
    const QString record = calc.HistoryPanel()->rt1->toPlainText();

    struct Case {
        std::function<void()> run;
        const char *message, *title;
        int buttons;
    };
    // Each case must raise exactly one message, with its text, title and button flags. An empty
    // title stands for the application title. Division by zero uses the title "#IND". Overflowing
    // inputs such as e^1000, sin(1000i) and 0^-1 give "Invalid input.". The double spaces in some
    // log messages are part of the expected text.
    const Case cases[] = {
        {[&] { Operands(calc, "1+j1", "0+j0"); Click(calc, "cmddeljenje"); }, "Error.", "#IND", vb::vbExclamation},
        {[&] { Operands(calc, "0+j0"); Click(calc, "cmdOver"); }, "Invalid input.", "", vb::vbCritical},
        {[&] { Operands(calc, "1000+j0"); Click(calc, "cmde"); }, "Invalid input.", "", vb::vbCritical},
        {[&] { Operands(calc, "0+j1000"); Click(calc, "cmdSin"); }, "Invalid input.", "", vb::vbCritical},
        {[&] { Operands(calc, "0+j0", "-1+j0"); Click(calc, "cmdExp"); }, "Invalid input.", "", vb::vbCritical},
        {[&] { Operands(calc, "0+j0"); Item(calc, "mnugrad"); }, "Invalid input.", "", vb::vbCritical},
        {[&] { Operands(calc, "0+j0"); Item(calc, "mnulog1"); }, "Log of 0 + i0 is undefined.", "Error", vb::vbExclamation},
        {[&] { Operands(calc, "0+j0", "2+j0"); Item(calc, "mnulog2"); }, "Log  of 0 + i0 is undefined.", "Logarithm Error", vb::vbExclamation},
        {[&] { Operands(calc, "2+j0", "0+j0"); Item(calc, "mnulog2"); }, "Base  0 + i0 . Undefined.", "Logarithm Error", vb::vbExclamation},
        {[&] { Operands(calc, "2+j0", "1+i0"); Item(calc, "mnulog2"); }, "Base 1 + i0 . Undefined.", "Logarithm Error", vb::vbExclamation},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Each case starts with no recorded messages and queues the OK answer its single box will
        // take.
        Dialogs().clearShown();
        Dialogs().answerMsg(vb::vbOK);
        c.run();
        ASSERT_EQ(Dialogs().messageCount(), 1);
        EXPECT_EQ(Dialogs().lastMessage(), c.message);
        EXPECT_EQ(Dialogs().shown().back().title, *c.title ? QString::fromLatin1(c.title) : vb::AppTitle());
        EXPECT_EQ(Dialogs().shown().back().buttons, c.buttons);
        // The line, status and history still hold the earlier addition, so a failure leaves no
        // partial result.
        EXPECT_EQ(calc.LabelRezultat->text(), "4  +  i 6");
        EXPECT_EQ(calc.lblSta->text(), "z1+z2");
        EXPECT_EQ(calc.HistoryPanel()->rt1->toPlainText(), record);
    }
    // A part beyond the range of numbers ends the command without a message.
    Operands(calc, "1E400+j0", "1+j1");
    Click(calc, "cmdzbir");
    EXPECT_EQ(calc.LabelRezultat->text(), "4  +  i 6");
}

TEST_F(ComplexWindowTest, ParserMessagesEndTheCommand)
{
    frmComplex &calc = Open();
    ShowPanel(calc);
    // 2+j3 plus 1+j1 gives 3+j4. Its line and record are the baseline that the refused commands
    // below must leave alone.
    Operands(calc, "2+j3", "1+j1");
    Click(calc, "cmdzbir");
    EXPECT_EQ(calc.LabelRezultat->text(), "3  +  i 4");
    const QString history = calc.HistoryPanel()->rt1->toPlainText();
    // Z1 without a unit: the message, and nothing is computed from the parts
    // it held before (no record of a result beside a text that did not give it).
    Operands(calc, "abc", "7+j1");
    Dialogs().answerMsg(vb::vbOK);
    Click(calc, "cmdzbir");
    EXPECT_EQ(Dialogs().lastMessage(), "Check input. The Complex number must contain either j or i for imaginary.");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbOKOnly);
    EXPECT_EQ(calc.LabelRezultat->text(), "3  +  i 4");
    // A plain real number is no operand either: the parts stay 2 and 3.
    Operands(calc, "5", "1+j1");
    Dialogs().answerMsg(vb::vbOK);
    Click(calc, "cmdzbir");
    EXPECT_EQ(Dialogs().lastMessage(), "Check input. The Complex number must contain either j or i for imaginary.");
    // lbla and lblb still show the parts of the earlier "2+j3", because a refused text overwrites
    // neither part.
    EXPECT_EQ(calc.lbla->text(), "2");
    EXPECT_EQ(calc.lblb->text(), "3");
    EXPECT_EQ(calc.LabelRezultat->text(), "3  +  i 4");
    EXPECT_EQ(calc.HistoryPanel()->rt1->toPlainText(), history);
    // The conjugate keeps the typed text.
    Dialogs().answerMsg(vb::vbOK);
    // The conjugate of an unparseable "5" also raises the message and leaves the typed text
    // unchanged.
    Item(calc, "mnucon1");
    EXPECT_EQ(calc.lblZ1->text(), "5");
    Operands(calc, "1+j1", "3+j(4");
    Dialogs().answerMsg(vb::vbOK);
    Click(calc, "cmdmnozenje");
    EXPECT_EQ(Dialogs().lastMessage(), "Check brackets.");
    // The unclosed bracket is in Z2. lblc shows its real part "3", read before the message stopped
    // the command.
    EXPECT_EQ(calc.lblc->text(), "3");
    // Typed forms with the unit after the digits and a decimal comma.
    Operands(calc, "3+4i", "1,5-0,5j");
    Click(calc, "cmdzbir");
    // (3+4i) + (1.5-0.5i) = 4.5+3.5i, with both the trailing units and the decimal commas
    // accepted.
    EXPECT_EQ(calc.LabelRezultat->text(), "4.5  +  i 3.5");
}

TEST_F(ComplexWindowTest, KeypadAndShortcutKeysBuildOperands)
{
    frmComplex &calc = Open();
    Operands(calc, "0+j0", "1+i2");
    // Selector 1 is Z1's real part. The digits 1 and 2 and the point build "12.", and the box is
    // rewritten as "12.+j0".
    Click(calc, "Number1");
    Click(calc, "Number2");
    Click(calc, "Decimal");
    EXPECT_EQ(calc.lblZ1->text(), "12.+j0");
    // cmdBroj2 selects Z1's imaginary part, so the digit 5 replaces its "0".
    Click(calc, "cmdBroj2");
    Click(calc, "Number5");
    EXPECT_EQ(calc.lblZ1->text(), "12.+j5");

    // Keys on a keypad button: the numeric pad's digits and letters A to D; the main 7 is no shortcut.
    const auto press = [&](QWidget *w, int key, Qt::KeyboardModifiers mods) {
        // The key event goes straight to the given widget, so shortcuts are tested on the keypad
        // buttons and on the face without focus handling.
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(w, &e);
    };
    press(calc.Number[5], Qt::Key_C, Qt::NoModifier);
    // Letter C on a keypad button selects part 3, Z2's real part.
    EXPECT_EQ(calc.MarkedSelector(), 3);
    press(calc.Number[5], Qt::Key_7, Qt::KeypadModifier);
    press(calc.Number[5], Qt::Key_7, Qt::NoModifier);
    // Only the numeric-pad 7 is typed: "1" becomes "17", the main-row 7 adds nothing, and the box
    // is rewritten with "j".
    EXPECT_EQ(calc.lblZ2->text(), "17+j2");
    press(calc.Picture1, Qt::Key_Plus, Qt::KeypadModifier);
    // The numeric-pad plus on the face adds (12+5i) + (17+2i) = 29+7i.
    EXPECT_EQ(calc.LabelRezultat->text(), "29  +  i 7");
    EXPECT_EQ(calc.lblSta->text(), "z1+z2");

    // Sign change of the selected part.
    Operands(calc, "3+j4", "1+i2");
    // Each selector flips the sign of one part, in the order Z1 real, Z1 imaginary, Z2 real, Z2
    // imaginary. A negated imaginary part is written as "j-4", and a touched Z2 is rewritten with
    // "j".
    for (auto [selector, z1, z2] : {std::tuple{1, "-3+j4", "1+i2"}, std::tuple{2, "-3+j-4", "1+i2"},
                                    std::tuple{3, "-3+j-4", "-1+j2"}, std::tuple{4, "-3+j-4", "-1+j-2"}}) {
        calc.cmdBroj[selector]->click();
        Click(calc, "cmdPlusMinus");
        EXPECT_EQ(calc.lblZ1->text(), z1);
        EXPECT_EQ(calc.lblZ2->text(), z2);
    }

    // Delete asks "Clear All?": Cancel changes nothing, OK clears operands and line.
    Dialogs().answerMsg(vb::vbCancel);
    // Delete asks with OK/Cancel and a critical icon, and Cancel keeps the operands.
    press(calc.Picture1, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(calc.lblZ1->text(), "-3+j-4");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbOKCancel | vb::vbCritical);
    Dialogs().answerMsg(vb::vbOK);
    Click(calc, "cmdClearAll");
    EXPECT_EQ(calc.lblZ1->text(), "0+j0");
    EXPECT_EQ(calc.lblZ2->text(), "0+j0");
    EXPECT_EQ(calc.LabelRezultat->text(), "");
    EXPECT_EQ(calc.lblSta->text(), "z1+z2");
    // Clear All also resets the status to "z1+z2" and the selector to 1.
    EXPECT_EQ(calc.MarkedSelector(), 1);
}

TEST_F(ComplexWindowTest, ResultLineShowsSixDecimalsWhicheverPartChanged)
{
    frmComplex &calc = Open();
    Operands(calc, "1+j2", "0+j0");
    Click(calc, "cmdzbir");
    EXPECT_EQ(calc.LabelRezultat->text(), "1  +  i 2");
    Operands(calc, "1+j0.1234567", "0+j0");
    Click(calc, "cmdzbir");
    // 0.1234567 is rounded to six places, 0.123457. Only the imaginary part differs from the last
    // result, yet the line is redrawn.
    EXPECT_EQ(calc.TextResultImaginary->text(), "0.123457");
    EXPECT_EQ(calc.LabelRezultat->text(), "1  +  i 0.123457");
    // The same result again after Clear All is shown again.
    Dialogs().answerMsg(vb::vbOK);
    Click(calc, "cmdClearAll");
    Operands(calc, "1+j0.1234567", "0+j0");
    Click(calc, "cmdzbir");
    // Clear All empties the line, so the same result shown again must still appear.
    EXPECT_EQ(calc.LabelRezultat->text(), "1  +  i 0.123457");

    Click(calc, "cmdcopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "1  +  i 0.123457");
}

// A result too long for the face is shown whole, its sign included, in a
// smaller size, right of the status text that lies on the line.
TEST_F(ComplexWindowTest, TheResultLineShowsTheWholeResult)
{
    frmComplex &calc = Open();
    // The result parts are set directly and UpdateDisplay is called, which tests the line without
    // going through operands.
    calc.ResultRe = -9166.244061;
    calc.ResultIm = -20028.608669;
    calc.UpdateDisplay();
    auto *line = dynamic_cast<vb::FittingLabel *>(calc.LabelRezultat);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "-9166.244061  +  i (-20028.608669)");
    // The shown size is smaller than the font's own size, so the long text was shrunk to fit.
    EXPECT_LT(line->ShownPointSize(), line->font().pointSizeF());
    // The drawn text: its dark pixels begin right of the status text and end inside the line.
    const QImage drawn = line->grab().toImage();
    // The scan skips a 2-pixel border at the sides and 3 pixels at the top and bottom. It keeps
    // the leftmost and rightmost columns with a gray value below 90, the dark text.
    int first = drawn.width(), last = -1;
    for (int x = 2; x < drawn.width() - 2; ++x)
        for (int y = 3; y < drawn.height() - 3; ++y)
            if (qGray(drawn.pixel(x, y)) < 90) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // The status label's right edge is moved into the line's coordinates so that it can be
    // compared with pixel columns.
    const int statusRight = calc.lblSta->geometry().right() - line->geometry().left();
    EXPECT_GT(first, statusRight);
    EXPECT_LT(last, drawn.width() - 2);
    // Dark pixels spanning more than half the width show that the whole text was drawn and not
    // just a clipped part.
    EXPECT_GT(last - first, drawn.width() / 2);
    // A short result keeps the line's own size.
    calc.ResultRe = 1;
    calc.ResultIm = 2;
    calc.UpdateDisplay();
    EXPECT_EQ(line->ShownPointSize(), line->font().pointSizeF());
}

TEST_F(ComplexWindowTest, MemorySwapReplaceAndConjugates)
{
    frmComplex &calc = Open();
    Dialogs().answerMsg(vb::vbOK);
    Item(calc, "mnuasA");
    EXPECT_EQ(Dialogs().lastMessage(), "Memory is empty.");
    // Recalling from empty memory gives an information box.
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbInformation);

    Operands(calc, "0+j0", "0+j0");
    Click(calc, "cmdzbir");
    EXPECT_EQ(calc.LabelRezultat->text(), "0");
    Dialogs().answerMsg(vb::vbOK);
    Click(calc, "cmdMemory1");
    EXPECT_EQ(Dialogs().lastMessage(), "Can't add null result.");
    // A zero result is refused for memory, and the memory label stays hidden.
    EXPECT_FALSE(calc.Label4->isVisibleTo(&calc));

    Operands(calc, "0.1234567+j2.000004", "0+j0");
    Click(calc, "cmdzbir");
    Click(calc, "cmdMemory1");
    EXPECT_TRUE(calc.Label4->isVisibleTo(&calc));
    // The memory boxes show 0.123457 as "0.12346" and 2.000004 as "2", while lblMemory1 keeps the
    // full result line.
    EXPECT_EQ(calc.txtmemoryReal->text(), "0.12346");
    EXPECT_EQ(calc.txtmemoryImaginar->text(), "2");
    EXPECT_EQ(calc.lblMemory1->text(), "0.123457  +  i 2.000004");

    Operands(calc, "5+j5", "7+j7");
    // mnuasC recalls memory into Z2 as the result-line text, and lbld shows the recalled imaginary
    // part "2".
    Item(calc, "mnuasC");
    EXPECT_EQ(calc.lblZ1->text(), "5+j5");
    EXPECT_EQ(calc.lblZ2->text(), "0.123457  +  i 2.000004");
    EXPECT_EQ(calc.lbld->text(), "2");
    Item(calc, "mnuasA");
    EXPECT_EQ(calc.lblZ1->text(), "0.123457  +  i 2.000004");
    // The recalled operand takes part in the next operation.
    Click(calc, "cmdrazlika");
    // Z1 and Z2 now both hold the memory value, so their difference is 0.
    EXPECT_EQ(calc.LabelRezultat->text(), "0");

    // cmdMemory3 empties memory, so the next recall reports "Memory is empty.".
    Click(calc, "cmdMemory3");
    EXPECT_FALSE(calc.Label4->isVisibleTo(&calc));
    EXPECT_EQ(calc.lblMemory1->text(), "");
    Dialogs().answerMsg(vb::vbOK);
    Item(calc, "mnuasC");
    EXPECT_EQ(Dialogs().lastMessage(), "Memory is empty.");

    // Swap twice restores both; it never changes the result line.
    Operands(calc, "1+j2", "3+i4");
    Item(calc, "mnuswap");
    EXPECT_EQ(calc.lblZ1->text(), "3+i4");
    EXPECT_EQ(calc.lblZ2->text(), "1+j2");
    Item(calc, "mnuswap");
    EXPECT_EQ(calc.lblZ1->text(), "1+j2");
    EXPECT_EQ(calc.LabelRezultat->text(), "0");

    // Replace with a real result: the box holds the result line; without a
    // unit it is refused when read, and nothing is computed.
    Operands(calc, "4+j0", "0+j0");
    Click(calc, "cmdzbir");
    // mnur1 writes the result line "4" into Z1. That text has no i or j, so the next command
    // refuses it and the line stays "4".
    Item(calc, "mnur1");
    EXPECT_EQ(calc.lblZ1->text(), "4");
    Dialogs().answerMsg(vb::vbOK);
    Click(calc, "Command2");
    EXPECT_EQ(Dialogs().lastMessage(), "Check input. The Complex number must contain either j or i for imaginary.");
    EXPECT_EQ(calc.LabelRezultat->text(), "4");
    Item(calc, "mnur2");
    EXPECT_EQ(calc.lblZ2->text(), "4");

    // Conjugates rewrite the operand with "j" and compute nothing.
    Operands(calc, "3+i4", "1-j2");
    Item(calc, "mnucon1");
    EXPECT_EQ(calc.lblZ1->text(), "3-j4");
    Item(calc, "mnucon1");
    EXPECT_EQ(calc.lblZ1->text(), "3+j4");
    Item(calc, "mnucon2");
    EXPECT_EQ(calc.lblZ2->text(), "1+j2");
    EXPECT_EQ(calc.LabelRezultat->text(), "4");
    // Four messages in all: empty memory, null result, empty memory again and the missing unit.
    // Swaps and conjugates add none.
    EXPECT_EQ(Dialogs().messageCount(), 4);
}

TEST_F(ComplexWindowTest, PanelToolbarCopiesErasesAndStartsAfresh)
{
    frmComplex &calc = Open();
    ShowPanel(calc);
    frm2text *panel = calc.HistoryPanel();
    // "New" on an empty panel clears without asking.
    panel->Toolbar1_ButtonClick("New"); // empty: nothing asked
    Operands(calc, "3+j4", "1+j2");
    Click(calc, "cmdzbir");

    Dialogs().answerMsg(vb::vbOK);
    panel->Toolbar1_ButtonClick("Copy");
    // Copy and Clear with no selection only show a message.
    EXPECT_EQ(Dialogs().lastMessage(), "Select text you want to copy.");
    Dialogs().answerMsg(vb::vbOK);
    panel->Toolbar1_ButtonClick("Clear");
    EXPECT_EQ(Dialogs().lastMessage(), "Select text you want to erase.");

    QTextCursor cursor(panel->rt1->document());
    cursor.setPosition(0);
    // Selects the first six characters, "(3+j4)", of the record.
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    panel->rt1->setTextCursor(cursor);
    // The clipboard is filled beforehand so the check proves that Copy replaced it.
    QApplication::clipboard()->setText("before");
    panel->Toolbar1_ButtonClick("Copy");
    EXPECT_EQ(QApplication::clipboard()->text(), "(3+j4)");
    panel->Toolbar1_ButtonClick("Clear");
    // Clear removes only the selected text and leaves the rest of the record.
    EXPECT_EQ(panel->rt1->toPlainText(), " + (1+j2)\n= 4  +  i 6\n");

    Dialogs().answerMsg(vb::vbNo);
    panel->Toolbar1_ButtonClick("New");
    EXPECT_EQ(Dialogs().shown().back().title, "New panel");
    // Answering No to the "New panel" question keeps the text, and Yes then empties it.
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbYesNo | vb::vbInformation);
    EXPECT_FALSE(panel->rt1->toPlainText().isEmpty());
    Dialogs().answerMsg(vb::vbYes);
    panel->Toolbar1_ButtonClick("New");
    EXPECT_TRUE(panel->rt1->toPlainText().isEmpty());

    // Without a notepad, "Pad" does nothing.
    panel->Toolbar1_ButtonClick("Pad");
    for (const char *key : {"New", "Copy", "Clear", "Pad"})
        EXPECT_NE(panel->Toolbar1->findChild<QAction *>(key), nullptr) << key;
}

TEST_F(ComplexWindowTest, DraggingTheFaceMovesTheWindowAndThePanelFollows)
{
    frmComplex &calc = Open();
    calc.move(100, 100);
    ShowPanel(calc);
    const QPoint start = calc.pos();
    const auto mouse = [&](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
        // Events are sent to the face with both local and global positions, so the drag code sees
        // a consistent move.
        QMouseEvent e(type, calc.Picture1->mapFromGlobal(global), global, button, held, Qt::NoModifier);
        QApplication::sendEvent(calc.Picture1, &e);
    };
    // The grab point (5, 300) is on the face itself, not on a button.
    const QPoint grab = calc.Picture1->mapToGlobal(QPoint(5, 300));
    mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, grab + QPoint(40, 25), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, grab + QPoint(40, 25), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(calc.pos(), start + QPoint(40, 25));
    // After the 40×25 drag, the panel follows to one pixel past the calculator's right frame edge
    // at the same top.
    EXPECT_EQ(calc.HistoryPanel()->pos(), QPoint(calc.frameGeometry().right() + 1, calc.frameGeometry().y()));
    // Near the screen's right edge the panel goes to the calculator's left.
    const int screenRight = calc.screen()->geometry().right() + 1;
    // With the calculator 10 pixels from the screen's right edge, the panel does not fit on the
    // right and moves to the left side.
    calc.move(screenRight - calc.frameGeometry().width() - 10, 100);
    EXPECT_EQ(calc.HistoryPanel()->x(), calc.frameGeometry().x() - calc.HistoryPanel()->frameGeometry().width());
    calc.move(100, 100);
    EXPECT_EQ(calc.HistoryPanel()->x(), calc.frameGeometry().right() + 1);
    // The right button moves nothing.
    mouse(QEvent::MouseButtonPress, grab, Qt::RightButton, Qt::RightButton);
    // A right-button drag leaves the window where it was.
    mouse(QEvent::MouseMove, grab + QPoint(80, 80), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(calc.pos(), QPoint(100, 100));
}
