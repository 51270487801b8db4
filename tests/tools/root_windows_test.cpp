// The zero, intersection and point-evaluation windows, opened from the
// frame's Tools menu and toolbar and used as a user does: boxes typed,
// buttons clicked, result lines and the clipboard read.

#include "graph/plot_fixture.h"

#include "evaluation/TobraneEvaluator.h"
#include "platform/vb.h"
#include "tools/frmEvalPoint.h"
#include "tools/frmNjutn.h"
#include "tools/frmNjutnDve.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

class RootWindowTest : public PlotTest {
protected:
    void TearDown() override
    {
        // YieldIntervalMs is static, so a test that sets it to 0 would otherwise leave that value
        // for every later test.
        RootToolWindow::YieldIntervalMs = 30;
        PlotTest::TearDown();
    }

    // toPlainText separates lines with \n, so they are turned into the CRLF lines the tools write.
    static QString Results(const RootToolWindow &t) { return t.Text3->toPlainText().replace("\n", "\r\n"); }

    static void Range(RootToolWindow &t, const QString &xmin, const QString &xmax)
    {
        // The range option is clicked first because Text5 is disabled until it is chosen.
        t.Option1[1]->click();
        t.Text5->setText(xmin);
        t.Text6->setText(xmax);
    }

    // Leaves the option as it is; a newly opened zeros window has the guess option checked.
    static void Guess(RootToolWindow &t, const QString &guess) { t.Text2->setText(guess); }

    // The last message box shown.
    static ShownBox LastBox() { return Dialogs().shown().back(); }

    QAction *NewtonItem(const char *key)
    {
        // Looks through the drop-down of the Newton toolbar button for the entry whose "Key"
        // property matches, returning nullptr if none does.
        for (QAction *item : frmMain::Button(frame_->Toolbar4, "Newton")->menu()->actions())
            if (item->property("Key").toString() == QLatin1String(key))
                return item;
        return nullptr;
    }
};

TEST_F(RootWindowTest, ZerosFromTheToolsMenuWithTheActiveFunction)
{
    frmFunc &w = Drawn("sin(x)");
    frame_->mnuTools[5]->trigger();
    frmNjutn *z = frmNjutn::Existing();
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->isVisible());
    EXPECT_EQ(z->windowTitle(), "Zeros");
    EXPECT_EQ(z->Text1->currentText(), "sin(x)");
    // Tools entry 5 opens the zeros window with the range boxes prefilled from the graph's Xpoc
    // and Xkraj, rounded to 5 decimals.
    EXPECT_EQ(z->Text5->text(), vb::CStr(vb::Round(*w.Xpoc, 5)));
    EXPECT_EQ(z->Text6->text(), vb::CStr(vb::Round(*w.Xkraj, 5)));
    EXPECT_TRUE(z->Option1[0]->isChecked());
    EXPECT_FALSE(z->Text5->isEnabled());

    Range(*z, "-10", "10");
    EXPECT_TRUE(z->Text5->isEnabled());
    z->Command1->click();
    const QString expected = "Zero:  X = -9.4247779608\r\nZero:  X = -6.2831853072\r\nZero:  X = -3.1415926536\r\n"
                             "Zero:  X = 0\r\nZero:  X = 3.1415926536\r\nZero:  X = 6.2831853072\r\n"
                             "Zero:  X = 9.4247779608\r\n";
    EXPECT_EQ(Results(*z), expected);
    // With nothing selected, Command3 copies the whole result text.
    z->Command3->click();
    EXPECT_EQ(QApplication::clipboard()->text(), expected);

    // Without "Increase accuracy": 5 decimals; lines are appended.
    z->Check1->setChecked(false);
    Range(*z, "2", "4");
    z->Command1->click();
    EXPECT_TRUE(Results(*z).endsWith("Zero:  X = 9.4247779608\r\nZero:  X = 3.14159\r\n"));

    // A selection copies only itself.
    QTextCursor c = z->Text3->textCursor();
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::PreviousBlock);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    z->Text3->setTextCursor(c);
    z->Command3->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Zero:  X = 3.14159");
}

TEST_F(RootWindowTest, ZerosNearAGuessAndTheEnterKey)
{
    Drawn("x^3-2*x-5");
    frame_->mnuTools[5]->trigger();
    frmNjutn &z = *frmNjutn::Existing();
    Guess(z, "2");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // Return in the guess box runs the search just as Command1 does.
    QApplication::sendEvent(z.Text2, &enter);
    EXPECT_EQ(Results(z), "Zero:  X = 2.0945514815\r\n");

    z.Text1->setEditText("x^2+1");
    Guess(z, "1");
    z.Command1->click();
    EXPECT_TRUE(Results(z).endsWith("Zero not found near the X = 1.\r\n"));
    Range(z, "-5", "5");
    z.Command1->click();
    EXPECT_TRUE(Results(z).endsWith("Zeros not found in range [-5; 5]\r\n"));
    // A guess typed as an expression.
    z.Text1->setEditText("x^2-4");
    // pi/4 = 0.785 is evaluated first, and Newton from there reaches the root 2.
    Guess(z, "pi/4");
    z.Command1->click();
    EXPECT_TRUE(Results(z).endsWith("Zero:  X = 2\r\n"));
}

TEST_F(RootWindowTest, BadInputIsRefusedWithAMessage)
{
    Drawn("x^2-4");
    frame_->mnuTools[5]->trigger();
    frmNjutn &z = *frmNjutn::Existing();
    const struct {
        const char *function, *guess, *xmin, *xmax;
        bool range;
        const char *message;
        int buttons;
    } cases[] = {
        {"x^2-4", "", "", "", false, "Value for X (Guess) not defined.\r\n", vb::vbOKOnly},
        {"x^2-4", "1/0", "", "", false, "Invalid input.", vb::vbCritical},
        {"x^2-4", "ln(-1)", "", "", false, "Invalid input.", vb::vbCritical},
        {"", "1", "", "", false, "Enter function first.", vb::vbInformation},
        {"sin(x", "1", "", "", false, "Check syntax!", vb::vbCritical},
        {"x^2-4", "", "", "3", true, "Range not defined", vb::vbInformation},
        {"x^2-4", "", "1/0", "3", true, "Invalid input.", vb::vbCritical},
        {"x^2-4", "", "-1e9", "1e9", true, "Range too wide. Please define a range narrower than 20000.",
         vb::vbInformation},
        {"x^2-4", "", "-1e300*1e300", "1", true, "Invalid input.", vb::vbCritical},
    };
    for (const auto &c : cases) {
        z.Text1->setEditText(c.function);
        z.Text2->setText(c.guess);
        z.Text5->setText(c.xmin);
        z.Text6->setText(c.xmax);
        // Every box and the option are set on each pass, so no case inherits a value from the one
        // before.
        z.Option1[c.range ? 1 : 0]->click();
        Dialogs().answerMsg(vb::vbOK);
        z.Command1->click();
        EXPECT_EQ(LastBox().prompt, c.message) << c.function << " " << c.guess << " " << c.xmin;
        EXPECT_EQ(LastBox().buttons, c.buttons) << c.message;
    }
    // None of the refused commands wrote a result line.
    EXPECT_EQ(Results(z), "");
    // A range given backwards finds nothing; the ends rounded to one decimal.
    z.Text1->setEditText("x^2-4");
    // 3.04 is shown as 3 in the message line.
    Range(z, "3.04", "-3");
    z.Command1->click();
    EXPECT_EQ(Results(z), "Zeros not found in range [3; -3]\r\n");
    // Equal ends: one start, and the zero near it lies outside.
    z.Text1->setEditText("sin(x)");
    // The single start at 3 leads Newton to pi = 3.14159, which lies outside [3, 3].
    Range(z, "3", "3");
    z.Command1->click();
    EXPECT_TRUE(Results(z).endsWith("Zeros not found in range [3; 3]\r\n"));
    // A long function text.
    QString longText = "x";
    // Each "+x" adds two characters, so the text first reaches 5000 at 1 + 2*2500 = 5001
    // characters, which is 2501 terms of x.
    while (longText.size() < 5000)
        longText += "+x";
    z.Text1->setEditText(longText + "-2500");
    Range(z, "-3", "3");
    z.Command1->click();
    // 2501 x less 2500: the zero is 2500/2501.
    EXPECT_TRUE(Results(z).endsWith("Zero:  X = 0.9996001599\r\n")) << Results(z).right(40).toStdString();
    EXPECT_FALSE(Results(z).contains("= \r\n")); // never a result line without its value
}

TEST_F(RootWindowTest, ClosingStopsASearchAndEmptiesTheComponents)
{
    Drawn("sin(x)");
    frame_->mnuTools[5]->trigger();
    frmNjutn *z = frmNjutn::Existing();
    // (9000 - -9000)/0.2 + 1 = 90001 starts. The queued zero-delay close can only run when the
    // search hands control back to the event loop.
    RootToolWindow::YieldIntervalMs = 0;
    Range(*z, "-9000", "9000");
    QTimer::singleShot(0, z, [z] { z->close(); });
    z->Command1->click();
    EXPECT_FALSE(z->Busy());
    EXPECT_FALSE(z->isVisible());
    EXPECT_FALSE(z->IsLoaded());
    EXPECT_EQ(Results(*z), "");

    frame_->mnuTools[5]->trigger();
    EXPECT_EQ(frmNjutn::Existing(), z); // the same window, loaded again
    EXPECT_TRUE(z->IsLoaded());
    // A value is pushed on each evaluator to show that Command2 leaves both stacks empty.
    z->Evaluator2->setFormula("Push(1)");
    z->Evaluator1->setFormula("Push(1)");
    z->Command2->click();
    EXPECT_EQ(z->Evaluator1->stackSize(), 0);
    EXPECT_EQ(z->Evaluator2->stackSize(), 0);
}

TEST_F(RootWindowTest, LeavingTheProgramDuringASearch)
{
    Drawn("sin(x)");
    frame_->mnuTools[5]->trigger();
    // QPointer turns null if the window is deleted, so the ASSERT below checks that exiting during
    // the search leaves the object alive.
    QPointer<frmNjutn> z = frmNjutn::Existing();
    RootToolWindow::YieldIntervalMs = 0;
    Range(*z, "-9000", "9000");
    // mnuFile entry 15 is File > Exit, triggered from inside the running search.
    QTimer::singleShot(0, frame_.get(), [this] { frame_->mnuFile[15]->trigger(); }); // File > Exit
    z->Command1->click();
    ASSERT_TRUE(z);
    EXPECT_FALSE(z->Busy());
    EXPECT_FALSE(z->IsLoaded());
    EXPECT_FALSE(frame_->isVisible());
    EXPECT_EQ(Results(*z), "");
}

TEST_F(RootWindowTest, IntersectionsOfTwoFunctions)
{
    Drawn("x^2");
    frame_->mnuTools[6]->trigger();
    frmNjutnDve &t = *frmNjutnDve::Existing();
    EXPECT_EQ(t.windowTitle(), "Intersection");
    EXPECT_EQ(t.Text1->currentText(), "x^2");
    EXPECT_EQ(t.Text7->currentText(), "");
    EXPECT_EQ(t.Text7->count(), 1);

    Dialogs().answerMsg(vb::vbOK);
    t.Command1->click();
    EXPECT_EQ(LastBox().prompt, "Please select two different functions.");
    // The second text prepares to the same string as x^2, since spaces are dropped and letters
    // lowered, so it counts as the same function.
    t.Text7->setEditText("X ^ 2"); // the same function typed otherwise
    Dialogs().answerMsg(vb::vbOK);
    t.Command1->click();
    EXPECT_EQ(LastBox().prompt, "Please select two different functions.");

    t.Text7->setEditText("x+2");
    Guess(t, "3");
    t.Command1->click();
    EXPECT_EQ(Results(t), "Intersection:  X = 2\r\n\r\n");
    Range(t, "-3", "3");
    // x^2 = x+2 has roots -1 and 2. The range lines carry one space after the colon and no blank
    // line, unlike the guess line.
    t.Command1->click();
    EXPECT_EQ(Results(t), "Intersection:  X = 2\r\n\r\nIntersection: X = -1\r\nIntersection: X = 2\r\n");
    t.Text7->setEditText("x-2");
    t.Command1->click();
    // x^2 - x + 2 has discriminant 1 - 8 = -7, so the curves never meet.
    EXPECT_TRUE(Results(t).endsWith("Intersections not found in range [-3; 3]\r\n"));
}

TEST_F(RootWindowTest, PointValuesAndSolvingForX)
{
    Drawn("x^2");
    frame_->mnuTools[1]->trigger();
    frmEvalPoint &p = *frmEvalPoint::Existing();
    EXPECT_EQ(p.windowTitle(), "Point Evaluate");
    EXPECT_EQ(p.Text1->currentText(), "x^2");

    Guess(p, "1.5");
    p.Command1->click();
    p.Text1->setEditText("1/x");
    Guess(p, "0");
    p.Command1->click();
    p.Text1->setEditText("1E30*x");
    Guess(p, "1E10");
    p.Command1->click();
    // 1.5^2 = 2.25. 1/0 is shown as 1.#INF, and 1E30*1E10 = 1E40 is above 1E+37, so it is shown as
    // Error.
    EXPECT_EQ(Results(p).toStdString(), " Y = 2.25 ; X = 1.5\r\n1.#INF ; X = 0\r\nError ; X = 10000000000\r\n");

    p.Text3->clear();
    p.Text1->setEditText("x^2");
    p.Text4->setText("2*2");
    EXPECT_TRUE(p.Option1[1]->isChecked()); // typing Y chooses solving for X
    p.Text5->setText("-3");
    p.Text6->setText("3");
    p.Command1->click();
    // x^2 = 2*2 = 4 inside [-3, 3] gives -2 and 2, each on its own line.
    EXPECT_EQ(Results(p), " X = -2 for Y = 4\r\n X = 2 for Y = 4\r\n");

    p.Text4->setText("-2");
    Dialogs().answerMsg(vb::vbOK);
    // No x squares to -2, so a message box and a NotFound line are both produced.
    p.Command1->click();
    EXPECT_EQ(LastBox().prompt,
              "Values for Y not found in range [-3; 3]\r\nPlease try to redefine range or search value.");
    EXPECT_TRUE(Results(p).endsWith("NotFound in range [-3; 3]\r\n"));

    p.Text4->clear();
    Dialogs().answerMsg(vb::vbOK);
    p.Command1->click();
    EXPECT_EQ(LastBox().prompt, "Value for Y or range not defined");
    p.Option1[0]->click();
    p.Text2->clear();
    p.Option1[0]->click();
    Dialogs().answerMsg(vb::vbOK);
    p.Command1->click();
    EXPECT_EQ(LastBox().prompt, "Value for X not defined.");
}

TEST_F(RootWindowTest, ToolbarOpensByTheFunctionsKind)
{
    frmFunc &w = Window();
    // The function is polar. Each of the four commands must refuse with an information box and
    // open no window.
    w.optFunk(frmFunc::Polar);
    w.txtY->setEditText("2");
    for (QAction *command : {frmMain::Button(frame_->Toolbar4, "Newton"), NewtonItem("newt1"), NewtonItem("newt2"),
                             frmMain::Button(frame_->Toolbar4, "Integral")}) {
        Dialogs().answerMsg(vb::vbOK);
        command->trigger();
        EXPECT_EQ(LastBox().prompt, "Available for Cartesian functions only.");
        EXPECT_EQ(LastBox().buttons, vb::vbInformation);
    }
    EXPECT_FALSE(frmNjutn::Existing());
    EXPECT_FALSE(frmNjutnDve::Existing());

    // The Newton button also serves a parametric function; the menu's zeros item does not.
    w.optFunk(frmFunc::Parametric);
    // mnuttols0_Click refreshes which Tools entries are enabled for the current kind of function.
    frame_->mnuttols0_Click();
    EXPECT_FALSE(frame_->mnuTools[5]->isEnabled());
    EXPECT_TRUE(frame_->mnuTools[1]->isEnabled());
    frmMain::Button(frame_->Toolbar4, "Newton")->trigger();
    ASSERT_TRUE(frmNjutn::Existing());
    EXPECT_TRUE(frmNjutn::Existing()->isVisible());

    w.optFunk(frmFunc::Cartesian);
    w.txtY->setEditText("cos(x)");
    frame_->mnuttols0_Click();
    EXPECT_TRUE(frame_->mnuTools[5]->isEnabled());
    NewtonItem("newt2")->trigger();
    EXPECT_EQ(frmNjutnDve::Existing()->Text1->currentText(), "cos(x)");

    // With no graph window the drop-down items refuse, the buttons do nothing.
    w.Unload();
    FlushDeletes();
    Dialogs().clearShown();
    frmMain::Button(frame_->Toolbar4, "Newton")->trigger();
    EXPECT_EQ(Dialogs().messageCount(), 0);
    Dialogs().answerMsg(vb::vbOK);
    NewtonItem("newt1")->trigger();
    EXPECT_EQ(LastBox().prompt, "Available for Cartesian functions only.");
}

TEST_F(RootWindowTest, PointEvaluateFromTheEvaluatorDropDownKeepsATypedFunction)
{
    frmFunc &w = Drawn("x+1");
    QAction *ev2 = nullptr;
    for (QAction *item : frmMain::Button(frame_->Toolbar4, "Evaluator")->menu()->actions())
        if (item->property("Key").toString() == "ev2")
            ev2 = item;
    ASSERT_TRUE(ev2);
    EXPECT_TRUE(frmMain::Button(frame_->Toolbar4, "Evaluator")->isEnabled());
    // The ev2 entry opens the point window with the graph's function.
    ev2->trigger();
    frmEvalPoint &p = *frmEvalPoint::Existing();
    EXPECT_EQ(p.Text1->currentText(), "x+1");
    p.Text1->setEditText("x*3");
    w.txtY->setEditText("x-1");
    // Reopening from Tools keeps the function typed in the window, even though the graph's
    // function has changed.
    frame_->mnuTools[1]->trigger();
    EXPECT_EQ(p.Text1->currentText(), "x*3");
}

} // namespace
