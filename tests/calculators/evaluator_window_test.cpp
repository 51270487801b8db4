// The evaluator window and its Mode menu as a user drives them, opened from
// the frame.

#include "../app/frame_fixture.h"
#include "../support/scripted_responder.h"

#include "calculators/frmTast.h"
#include "calculators/frmZoom2.h"
#include "platform/dialogs.h"
#include "platform/fittingtext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>

namespace {

class EvaluatorWindowTest : public FrameTest {
protected:
    // Tools item 0 opens the evaluator. Existing returns the loaded window, or null when none is
    // loaded.
    frmTast &Open()
    {
        Start();
        frame_->mnuTools[0]->trigger();
        frmTast *w = frmTast::Existing();
        EXPECT_TRUE(w && w->isVisible());
        return *w;
    }

    // Command3 evaluates whatever is in Text1's edit field.
    static void Evaluate(frmTast &w, const QString &expression)
    {
        w.Text1->setEditText(expression);
        w.Command3->click();
    }

    // Toolbar buttons are found by object name among the window's actions.
    static void Key(frmTast &w, const char *key)
    {
        auto *a = w.findChild<QAction *>(QString::fromLatin1(key));
        ASSERT_NE(a, nullptr) << key;
        a->trigger();
    }

    // Mode items are found by object name inside the Mode menu, for example "mnuconv_1" or
    // "mnuconst2_25".
    static void Mode(frmTast &w, const QString &item)
    {
        auto *a = w.ModeMenu()->findChild<QAction *>(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        a->trigger();
    }

    // The log box's plain text has LF line ends, while LogEntry and the saved file use CR LF.
    static QString Log(frmTast &w) { return w.rtf->toPlainText(); }
};

} // namespace

TEST_F(EvaluatorWindowTest, SubstitutesAndEvaluatesAtTheChosenAccuracy)
{
    frmTast &w = Open();
    EXPECT_EQ(w.windowTitle(), "Evaluator");
    // Combo1 sets the number of decimal places and starts at 3. boxC1 lists function names to
    // insert.
    EXPECT_EQ(w.Combo1->currentText(), "3");
    EXPECT_EQ(w.Combo1->count(), 14);
    EXPECT_EQ(w.boxC1->count(), 40);

    w.Text1->setEditText("2*pi*x");
    w.Text2->setText("3");
    // Command1 substitutes the value for x without evaluating.
    w.Command1->click();
    EXPECT_EQ(w.Text1->currentText(), "2*pi*(3)");
    w.Combo1->setEditText("10");
    // At 10 decimals, 6π = 18.84955592153876 shows as 18.8495559215.
    w.Command3->click();
    EXPECT_EQ(w.lbRezultat->text(), "18.8495559215");
    EXPECT_EQ(Log(w), "\n2*pi*(3) = 18.8495559215\n");
    // Both the expression before and after substitution are in the history.
    EXPECT_EQ(w.Text1->count(), 2);
    EXPECT_EQ(w.Text1->itemText(0), "2*pi*x");

    // Another accuracy shows the kept result again, without evaluating.
    w.Combo1->setCurrentIndex(2); // "3"
    // Index 2 holds "3". Activating it re-rounds the kept result to 18.85 and adds no log entry.
    emit w.Combo1->activated(2);
    EXPECT_EQ(w.lbRezultat->text(), "18.85");
    EXPECT_EQ(Log(w).count(u'='), 1);

    // Typing empties the label; the same expression twice keeps one history entry.
    Evaluate(w, "2/3");
    EXPECT_EQ(w.lbRezultat->text(), "0.667");
    Evaluate(w, "2/3");
    // "2/3" evaluated twice enters the history once, at index 2, though both evaluations are
    // logged.
    EXPECT_EQ(w.Text1->findText("2/3"), 2);
    EXPECT_EQ(w.Text1->count(), 3);
    EXPECT_EQ(Log(w).count(u'='), 3);
    w.Text1->lineEdit()->setText("2/");
    // The label is cleared on textEdited, the signal of a user edit; setText alone does not emit
    // it.
    emit w.Text1->lineEdit()->textEdited("2/");
    EXPECT_EQ(w.lbRezultat->text(), "");

    // Enter in "Value for X:" evaluates without substituting; a decimal comma substitutes as a point.
    w.Text1->setEditText("x+1");
    w.Text2->setText("1,5");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter in Text2 evaluates the expression as it stands and leaves x in it.
    QApplication::sendEvent(w.Text2, &enter);
    EXPECT_EQ(w.Text1->currentText(), "x+1");
    w.Command1->click();
    EXPECT_EQ(w.Text1->currentText(), "(1.5)+1");
    // Enter in the expression box evaluates: 1.5 + 1 = 2.5.
    QApplication::sendEvent(w.Text1->lineEdit(), &enter);
    EXPECT_EQ(w.lbRezultat->text(), "2.5");

    Dialogs().answerMsg(vb::vbOK);
    w.Text2->clear();
    // Substituting with an empty value box shows an information message instead.
    w.Command1->click();
    EXPECT_EQ(Dialogs().lastMessage(), "Enter Function and value for X.");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbInformation);
}

TEST_F(EvaluatorWindowTest, BadInputKeepsTheLogConsistent)
{
    frmTast &w = Open();
    struct Case {
        QString expression;
        QString shown; // empty: nothing evaluated, nothing logged
    };
    // The sum grows by "+1" until it reaches 5000 characters. k ones take 2k − 1 characters, so it
    // stops at 2501 ones and 5001 characters, and the expected result is 2501.
    QString longSum = QStringLiteral("1");
    while (longSum.size() < 5000)
        longSum += QStringLiteral("+1");
    // An empty shown text marks input that is neither evaluated nor logged, so the label keeps
    // "before".
    const Case cases[] = {
        {"1/0", "1.#INF"},
        {"sqrt(-1)", "-1.#IND"},
        {"1E400", "Error"},
        {"1E300*1E300", "1.#INF"},
        {"2E38", "Error"},
        {"1E38", "1E+38"},
        {longSum, QString::number(longSum.count(u'1'))},
        {"", ""},
        {"2+", ""},
        {"sin(", ""},
    };
    int entries = 0;
    // The log's '=' count and the history size grow together, by one for each evaluated case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expression.left(20).toStdString());
        w.lbRezultat->setText("before");
        Evaluate(w, c.expression);
        if (!c.shown.isEmpty())
            ++entries;
        EXPECT_EQ(w.lbRezultat->text(), c.shown.isEmpty() ? QStringLiteral("before") : c.shown);
        EXPECT_EQ(Log(w).count(u'='), entries);
        EXPECT_EQ(w.Text1->count(), entries);
    }
    // None of these inputs, overflow included, raises a message box.
    EXPECT_EQ(Dialogs().messageCount(), 0);
    // Infinity stays shown at any accuracy.
    Evaluate(w, "1/0");
    emit w.Combo1->activated(5);
    EXPECT_EQ(w.lbRezultat->text(), "1.#INF");
}

TEST_F(EvaluatorWindowTest, ConstantsAndConvertedResults)
{
    frmTast &w = Open();
    w.Text2->setText("something");
    Mode(w, "mnuconst2_25"); // "Speed of light in vacuum (m/s)"
    // The constant's value text replaces whatever Text2 held.
    EXPECT_EQ(w.Text2->text(), "299792458");
    EXPECT_EQ(w.ModeMenu()->findChild<QAction *>("mnuconst2_25")->text(), "Speed of light in vacuum (m/s)");
    Mode(w, "mnuconst2_0"); // "Magnetic permeability"
    // Magnetic permeability is written as a plain decimal, Avogadro's constant as a power-of-ten
    // formula. The formula yields its value once substituted for x and evaluated.
    EXPECT_EQ(w.Text2->text(), "0.00000125663706127");
    Mode(w, "mnuconst_2");
    EXPECT_EQ(w.Text2->text(), "6.02214076*10^(23)");
    w.Text1->setEditText("x");
    w.Command1->click();
    w.Command3->click();
    EXPECT_EQ(w.lbRezultat->text(), "6.02214076E+23");

    Evaluate(w, "255");
    // mnuconv_1 to mnuconv_3 show the kept result in binary, hex and octal: 255 is 11111111, FF
    // and 377.
    Mode(w, "mnuconv_1");
    EXPECT_EQ(w.lbRezultat->text(), "11111111");
    Mode(w, "mnuconv_2");
    EXPECT_EQ(w.lbRezultat->text(), "FF");
    Mode(w, "mnuconv_3");
    EXPECT_EQ(w.lbRezultat->text(), "377");
    emit w.Combo1->activated(0); // after a conversion an accuracy shows the decimal result again
    EXPECT_EQ(w.lbRezultat->text(), "255");
    Evaluate(w, "-5");
    Mode(w, "mnuconv_1");
    EXPECT_EQ(w.lbRezultat->text(), "-101");
    Evaluate(w, "2/3");
    Mode(w, "mnuconv_2");
    // 2/3 rounds to 1 before the hex conversion. mnuconv_0 shows the decimal result at the current
    // accuracy, 0.667.
    EXPECT_EQ(w.lbRezultat->text(), "1");
    Mode(w, "mnuconv_0");
    EXPECT_EQ(w.lbRezultat->text(), "0.667");
    Evaluate(w, "32768");
    Dialogs().answerMsg(vb::vbOK);
    // 32768 is over the binary bound, so a critical message appears and the decimal result stays.
    Mode(w, "mnuconv_1");
    EXPECT_EQ(Dialogs().lastMessage(), "To convert to binary, the result value must be <= 32767.");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbCritical);
    EXPECT_EQ(w.lbRezultat->text(), "32768");
    Evaluate(w, "3E9");
    // 3000000000 gives Nothing in hex, so the decimal result stays and no message appears.
    Mode(w, "mnuconv_2");
    EXPECT_EQ(w.lbRezultat->text(), "3000000000");

    const auto menu = w.ModeMenu();
    // The constants submenus hold as many items as the two constant tables.
    EXPECT_EQ(menu->mnuen2->actions().size(), 25);
    EXPECT_EQ(menu->mnuconstmz->actions().size(), 27);
    EXPECT_EQ(menu->mnuconv0->title(), "&Convert Result");
}

TEST_F(EvaluatorWindowTest, SaveLogAsksBeforeReplacing)
{
    frmTast &w = Open();
    Evaluate(w, "1+1");
    Evaluate(w, "2*3");
    // The process id in the file name keeps parallel runs apart, and an old file is removed first.
    const QString path = QDir::temp().filePath(QStringLiteral("orvalis-evaluator-log-%1.txt").arg(QCoreApplication::applicationPid()));
    QFile::remove(path);

    // answerSave makes the next save dialog return this path.
    Dialogs().answerSave(path);
    Key(w, "Save");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\r\n1+1 = 2\r\n\r\n2*3 = 6\r\n"));
    file.close();
    // The filter uses the "description|pattern" form.
    EXPECT_EQ(Dialogs().shown().back().fileRequest.filter, "Text File (*.txt)|*.txt");

    Evaluate(w, "7");
    // Answering No to the replace question keeps the two-entry file.
    Dialogs().answerSave(path).answerMsg(vb::vbNo);
    Key(w, "Save");
    EXPECT_EQ(Dialogs().lastMessage(), path + " already exists.\r\nDo you want to replace it?");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('='), 2);
    file.close();

    // Answering Yes replaces it with all three entries.
    Dialogs().answerSave(path).answerMsg(vb::vbYes);
    Key(w, "Save");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('='), 3);
    file.close();

    // Cancelling writes nothing; a folder that cannot be written says so.
    QFile::remove(path);
    // A cancelled dialog writes no file.
    Dialogs().cancelFile();
    Key(w, "Save");
    EXPECT_FALSE(QFile::exists(path));
    Dialogs().answerSave("/nonexistent-folder/log.txt").answerMsg(vb::vbOK);
    Key(w, "Save");
    EXPECT_TRUE(Dialogs().lastMessage().startsWith("The log could not be saved as /nonexistent-folder/log.txt"));
}

TEST_F(EvaluatorWindowTest, ToolbarClipboardClearAndCancel)
{
    frmTast &w = Open();
    Evaluate(w, "2+2");
    // kpi copies the result. p1 pastes into the expression box and clears the label; p2 pastes
    // into the value box.
    Key(w, "kpi");
    EXPECT_EQ(QApplication::clipboard()->text(), "4");
    QApplication::clipboard()->setText("sin(0)");
    Key(w, "p1");
    EXPECT_EQ(w.Text1->currentText(), "sin(0)");
    EXPECT_EQ(w.lbRezultat->text(), "");
    Key(w, "p2");
    EXPECT_EQ(w.Text2->text(), "sin(0)");
    Key(w, "Evaluate");
    EXPECT_EQ(w.lbRezultat->text(), "0");

    // Clear asks with OK and Cancel, and Cancel keeps everything.
    Dialogs().answerMsg(vb::vbCancel);
    Key(w, "Clear");
    EXPECT_EQ(w.Text1->currentText(), "sin(0)");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbOKCancel | vb::vbQuestion);
    Dialogs().answerMsg(vb::vbOK);
    Key(w, "Clear");
    EXPECT_EQ(w.Text1->currentText(), "");
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_EQ(Log(w), "");
    EXPECT_EQ(w.Text1->count(), 2); // the history stays

    // A function name goes to the end of the expression.
    w.Text1->setEditText("2*");
    emit w.boxC1->activated(4);
    EXPECT_EQ(w.Text1->currentText(), "2*Sin");

    Evaluate(w, "5");
    // Command2 only hides the window. Reopening shows the same window with an empty label, and
    // TmpRez and the log are kept.
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    frame_->mnuTools[0]->trigger();
    EXPECT_EQ(w.lbRezultat->text(), "");
    EXPECT_EQ(*w.TmpRez, 5);
    EXPECT_EQ(Log(w).count(u'='), 1);
}

TEST_F(EvaluatorWindowTest, TheFrameFillsAndCleansTheExpression)
{
    Start();
    // The new graph window's function box supplies both the expression and the history.
    modNew::NewGraphWindow();
    frmFunc *g = frmMain::ActiveForm();
    ASSERT_NE(g, nullptr);
    g->txtY->addItem("sin(x)");
    g->txtY->addItem("cos(k)");
    g->txtY->setEditText("{ x + 1 } * [ 2 ]");
    // Braces and brackets become parentheses and spaces are dropped. Only the box's first item,
    // "sin(x)", comes into the history.
    frmMain::Button(frame_->Toolbar4, "Evaluator")->trigger();
    frmTast *w = frmTast::Existing();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->Text1->currentText(), "(x+1)*(2)");
    ASSERT_EQ(w->Text1->count(), 1);
    EXPECT_EQ(w->Text1->itemText(0), "sin(x)");

    // A text already there is kept, only cleaned.
    w->Text1->setEditText("[1 + 2]");
    // Drop-down item 1 keeps the text typed in the evaluator and only cleans it.
    frmMain::ButtonMenu(frame_->Toolbar4, "Evaluator", 1)->trigger();
    EXPECT_EQ(w->Text1->currentText(), "(1+2)");

    // Closing unloads the window; the next opening starts afresh.
    w->close();
    FlushDeletes();
    EXPECT_EQ(frmTast::Existing(), nullptr);
    frame_->mnuTools[0]->trigger();
    // The reloaded window takes the function box's text again.
    EXPECT_EQ(frmTast::Existing()->Text1->currentText(), "(x+1)*(2)");
}

TEST_F(EvaluatorWindowTest, CtrlEIsTheEvaluatorAlsoInTheFunctionBox)
{
    Start();
    QWidget *box = frmMain::ActiveForm()->txtY;
    for (QWidget *w : {box, static_cast<QWidget *>(frmMain::ActiveForm()->txtY->lineEdit())}) {
        // Left unaccepted by the combo box and by its line edit, the override lets Ctrl+E reach
        // the frame's Evaluator item.
        QKeyEvent ctrlE(QEvent::ShortcutOverride, Qt::Key_E, Qt::ControlModifier, QStringLiteral("\x05"));
        QApplication::sendEvent(w, &ctrlE);
        EXPECT_FALSE(ctrlE.isAccepted()); // the shortcut goes to the frame's item
    }
    QKeyEvent ctrlA(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::sendEvent(box, &ctrlA);
    EXPECT_TRUE(ctrlA.isAccepted()); // other keys stay the box's
    EXPECT_EQ(frame_->mnuTools[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
}

TEST_F(EvaluatorWindowTest, ToolsButtonNeedsAGraphWindowItsItemDoesNot)
{
    Start();
    frame_->mnuWinall[4]->trigger(); // no graph window open
    // FlushDeletes lets the closed windows be deleted before ActiveForm is checked.
    FlushDeletes();
    ASSERT_EQ(frmMain::ActiveForm(), nullptr);
    // Without a graph window the toolbar button opens nothing, while its drop-down item 1 opens an
    // empty evaluator.
    frmMain::Button(frame_->Toolbar4, "Evaluator")->trigger();
    EXPECT_EQ(frmTast::Existing(), nullptr);
    frmMain::ButtonMenu(frame_->Toolbar4, "Evaluator", 1)->trigger();
    ASSERT_NE(frmTast::Existing(), nullptr);
    EXPECT_TRUE(frmTast::Existing()->isVisible());
    EXPECT_EQ(frmTast::Existing()->Text1->currentText(), "");
}

// A long result (a converted one) is shown whole in a smaller size; the
// window keeps its size, and a short result shows in the label's own size.
TEST_F(EvaluatorWindowTest, ALongResultLeavesTheWindowItsSize)
{
    frmTast &w = Open();
    QApplication::processEvents();
    const QSize size = w.size();
    const QSize minimum = w.minimumSize();
    auto *result = dynamic_cast<vb::FittingLabel *>(w.lbRezultat);
    ASSERT_NE(result, nullptr);
    // The text is too wide for the label, so the FittingLabel shows it in a smaller point size
    // instead of widening the window.
    result->setText("-1.23456789012346E-300 -1.23456789012346E-300");
    QApplication::processEvents();
    EXPECT_EQ(w.size(), size);
    EXPECT_EQ(w.minimumSize(), minimum);
    EXPECT_LT(result->ShownPointSize(), result->font().pointSizeF());
    Evaluate(w, "2+2");
    EXPECT_EQ(result->text(), "4");
    // A short result goes back to the label's own font size.
    EXPECT_EQ(result->ShownPointSize(), result->font().pointSizeF());
    EXPECT_EQ(w.size(), size);
}
