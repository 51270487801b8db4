// The function input panel: kinds, the active-field marker, name insertion,
// the keys of the formula boxes, choosing a drawn entry, the entry checks of
// the tangent and integral dialogs, the line width, and the drawing area's
// and labels' events.

#include "graph_fixture.h"

#include "platform/paths.h"
#include "platform/vb.h"
#include "support/scripted_responder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMdiArea>
#include <QStatusBar>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <functional>

namespace {

// Escape also carries its control character as event text, and every other key an empty text, so a
// handler that reads either the key code or the text still sees Escape.
void Press(QWidget *target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Escape ? QStringLiteral("\x1b") : QString());
    QApplication::sendEvent(target, &press);
}

// setCurrentIndex alone does not emit activated, which Qt sends only for a choice made by the
// user; emitting it by hand runs the handlers bound to a pick from the list.
void Choose(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

// Parametric keeps the typed x formula and checks the third kind menu item. Polar replaces the x
// text with "K", disables LABx and moves the check to the fourth item.
TEST_F(GraphTest, KindsSetTheLabelsTheXFieldAndTheFramesTicks)
{
    frmFunc &w = Window();
    w.txtX->setEditText("cos(k)");
    w.optFunk(frmFunc::Parametric);
    EXPECT_EQ(w.labY->text(), "Y (K) =");
    EXPECT_TRUE(w.txtX->isEnabled());
    EXPECT_EQ(w.txtX->currentText(), "cos(k)");
    EXPECT_TRUE(frame_->mnuftype[2]->isChecked());
    EXPECT_FALSE(frame_->mnuftype[1]->isChecked());
    w.optFunk(frmFunc::Polar);
    EXPECT_EQ(w.labY->text(), "R (K) =");
    EXPECT_EQ(w.txtX->currentText(), "K");
    EXPECT_FALSE(w.LABx->isEnabled());
    EXPECT_TRUE(frame_->mnuftype[3]->isChecked());
    EXPECT_FALSE(frame_->mnuftype[2]->isChecked());
    // Selecting the kind already set runs the kind change again.
    w.txtX->setEditText("t");
    // The x text was changed to "t" just before, so getting "K" back shows that the repeated Polar
    // call was not skipped.
    w.optFunk(frmFunc::Polar);
    EXPECT_EQ(w.txtX->currentText(), "K");
    // A kind number outside the known kinds changes nothing, and the kind stays Polar.
    w.optFunk(7); // not a kind
    EXPECT_EQ(w.functionKind(), frmFunc::Polar);
}

TEST_F(GraphTest, TheNameListAndTheActiveFieldMarker)
{
    frmFunc &w = Window();
    // The list holds 33 names, with Exp first, Sin at index 4 and Abs last, while the box itself
    // shows "Functions".
    ASSERT_EQ(w.C1->count(), 33);
    EXPECT_EQ(w.C1->itemText(0), "Exp");
    EXPECT_EQ(w.C1->itemText(4), "Sin");
    EXPECT_EQ(w.C1->itemText(32), "Abs");
    EXPECT_EQ(w.C1->currentText(), "Functions");
    w.txtX->setEditText("");
    // Marking the Y field fills an empty x text with "K". Indexes 1 and 2 both set the marker to
    // X.
    w.XYklik(0);
    EXPECT_EQ(w.lblxy->text(), "Y");
    EXPECT_EQ(w.txtX->currentText(), "K");
    w.XYklik(1);
    EXPECT_EQ(w.lblxy->text(), "X");
    w.XYklik(2);
    EXPECT_EQ(w.lblxy->text(), "X");
}

TEST_F(GraphTest, ANameGoesIntoTheActiveFieldAtTheCaret)
{
    frmFunc &w = Window();
    w.XYklik(0);
    w.txtY->setEditText("2*");
    Choose(w.C1, 4); // "Sin"
    EXPECT_EQ(w.txtY->currentText(), "2*Sin");
    // With "2" selected, the next name replaces the selection instead of going in at the caret, so
    // "2*Sin" becomes "Ln*Sin".
    w.txtY->lineEdit()->setSelection(0, 1); // "2" selected
    Choose(w.C1, 1); // "Ln"
    EXPECT_EQ(w.txtY->currentText(), "Ln*Sin");
    w.optFunk(frmFunc::Parametric);
    w.XYklik(1);
    w.txtX->setEditText("");
    Choose(w.C1, 5); // "Cos"
    EXPECT_EQ(w.txtX->currentText(), "Cos");
    // Any other marker sends the name into the spare field: nothing visible changes.
    w.lblxy->setText("Y (X) =");
    // Index 0 is "Exp". The marker "Y (X) =" is neither "Y" nor "X", so the name goes to Text1 and
    // both formula boxes keep their text.
    Choose(w.C1, 0);
    EXPECT_EQ(w.txtY->currentText(), "Ln*Sin");
    EXPECT_EQ(w.txtX->currentText(), "Cos");
    EXPECT_EQ(w.Text1->text(), "Exp");
}

TEST_F(GraphTest, EscapeStopsADrawingAndEnterNeitherPicksNorInserts)
{
    frmFunc &w = Window();
    w.txtY->addItem("sin(k)");
    w.cmbR3->addItem("other");
    w.txtY->setEditText("sin(k)");
    w.optFunk(frmFunc::Parametric);
    // Enter in the formula box must not add "sin(k)" as a second list item, so the count stays 1,
    // and it must not pick the list entry.
    Press(w.txtY, Qt::Key_Return);
    // Had Enter chosen the list entry, "sin(k)" (not a parametric y formula) would have turned polar.
    EXPECT_EQ(w.functionKind(), frmFunc::Parametric);
    EXPECT_EQ(w.txtY->count(), 1);
    EXPECT_FALSE(w.StopCrtanje);
    // Escape on a formula box and on the drawing area both set StopCrtanje, while a plain letter
    // key leaves it false. The flag is cleared by hand after each check so that the next check can
    // see it turn true again.
    Press(w.txtY, Qt::Key_Escape);
    EXPECT_TRUE(w.StopCrtanje);
    w.StopCrtanje = false;
    Press(w.pDraw, Qt::Key_A);
    EXPECT_FALSE(w.StopCrtanje);
    Press(w.pDraw, Qt::Key_Escape);
    EXPECT_TRUE(w.StopCrtanje);
    w.StopCrtanje = false;
    w.lblPerCent->show();
    // Releasing the mouse over the percentage label, shown here, is the third way to stop a
    // drawing.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w.lblPerCent, &release);
    EXPECT_TRUE(w.StopCrtanje);
}

TEST_F(GraphTest, ChoosingADrawnEntrySetsItsKind)
{
    frmFunc &w = Window();
    w.txtY->addItems({"sin(x)", "k^2", "1+cos(k)", "sin(k)"});
    w.txtX->addItems({"cos(k)", "k-1", "k^3"});
    w.cmbR3->addItems({"sin(k)", "k", "k^2"});
    StoreGrid("Autored", "0");

    // cmbR3 holds the parametric y formulas and txtX the x formulas in the same order. "k^2" is
    // cmbR3 item 2, so txtX item 2, "k^3", is set along with it.
    Choose(w.txtY, 1); // "k^2" is the third parametric y formula: its x formula comes with it
    EXPECT_EQ(w.functionKind(), frmFunc::Parametric);
    EXPECT_EQ(w.txtX->currentText(), "k^3");
    EXPECT_EQ(w.windowTitle(), "Y (K) = k^2 ; X (K) = k^3");
    Choose(w.txtY, 2); // with K, not a parametric y formula: polar
    EXPECT_EQ(w.functionKind(), frmFunc::Polar);
    EXPECT_EQ(w.txtX->currentText(), "K");
    Choose(w.txtY, 0); // no K: Cartesian
    EXPECT_EQ(w.functionKind(), frmFunc::Cartesian);
    // "sin(k)" is cmbR3 item 0, so txtX item 0, "cos(k)", comes with it.
    Choose(w.txtY, 3); // the first parametric formula
    EXPECT_EQ(w.functionKind(), frmFunc::Parametric);
    EXPECT_EQ(w.txtX->currentText(), "cos(k)");
    // With no parametric formulas drawn a text with K is polar.
    w.cmbR3->clear();
    Choose(w.txtY, 1);
    EXPECT_EQ(w.functionKind(), frmFunc::Polar);
    // Choosing an entry leaves the value table label in black.
    EXPECT_EQ(w.lblPointtab->palette().color(QPalette::WindowText), QColor(Qt::black));
}

namespace {

// The name of the modal dialog the action shows, closed at once ("" when none shows).
QString ClosedModalDialog(const std::function<void()> &action)
{
    QString name;
    // The zero timer is queued before the action runs. If the action opens a modal dialog, the
    // timer fires inside that dialog's own event loop, records its object name and closes it, so
    // the action can return.
    QTimer::singleShot(0, [&name] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            name = dialog->objectName();
            dialog->close();
        }
    });
    action();
    // Running the pending events here also stops an unfired timer from firing later, while some
    // other dialog is open.
    QCoreApplication::processEvents(); // the timer has fired when no dialog showed
    return name;
}

} // namespace

TEST_F(GraphTest, TangentEntryChecks)
{
    frmFunc &w = Window();
    Dialogs().answerMsg(vb::vbOK);
    // With nothing drawn, the tangent command stops at an information box titled "Tangent/Normal".
    w.mnuDrawTangent();
    ShownBox box = Dialogs().shown().back();
    EXPECT_EQ(box.prompt, "Draw function first.");
    EXPECT_EQ(box.title, "Tangent/Normal");
    EXPECT_EQ(box.buttons, vb::vbInformation | vb::vbOKOnly);

    w.optFunk(frmFunc::Parametric);
    w.txtY->setEditText("sin(k)");
    w.txtX->setEditText("cos(k)");
    Dialogs().answerMsg(vb::vbOK);
    // crtajt checks the kind first, so a parametric function gets the Cartesian-only message.
    w.crtajt();
    box = Dialogs().shown().back();
    EXPECT_EQ(box.prompt, "This option is available only for Cartesian (Standard) functions.");
    EXPECT_EQ(box.title, "Tangent/Normal");

    // "k" counts as the Cartesian x text here: the tangent dialog opens.
    Dialogs().clearShown();
    w.txtX->setEditText("k");
    w.XYklik(0);
    EXPECT_EQ(ClosedModalDialog([&] { w.crtajt(); }), "frmunesit");
    EXPECT_EQ(Dialogs().messageCount(), 0);

    // A marker naming neither field: the focus cannot go to the spare field.
    w.lblxy->setText("Y (X) =");
    Dialogs().answerMsg(vb::vbOK);
    w.crtajt();
    box = Dialogs().shown().back();
    // A marker naming neither field ends in the generic "Error. " box, carrying the invalid-call
    // description, an OK button only and the application title.
    EXPECT_EQ(box.prompt, "Error. " + vb::ErrorDescription(vb::errInvalidCall));
    EXPECT_EQ(box.buttons, vb::vbOKOnly);
    EXPECT_EQ(box.title, vb::AppTitle());
}

TEST_F(GraphTest, IntegralEntryChecks)
{
    frmFunc &w = Window();
    const struct {
        const char *y, *x, *message;
    } cases[] = {
        {"", "K", "Enter function first."},
        {"x^2", "k", "Not available for parametric functions."},
        {"x^2", "cos(k)", "Not available for parametric functions."},
        {"x^2", "K", nullptr},
    };
    // An answer is queued only for the cases that show a box, so no answer is left over for the
    // next case. A lowercase "k" counts as parametric here, unlike in the tangent check, and only
    // "K" reaches the frmMini dialog.
    for (const auto &c : cases) {
        Dialogs().clearShown();
        w.txtY->setEditText(c.y);
        w.txtX->setEditText(c.x);
        if (c.message)
            Dialogs().answerMsg(vb::vbOK);
        if (c.message)
            w.mnuDrawIntegral();
        else
            EXPECT_EQ(ClosedModalDialog([&] { w.mnuDrawIntegral(); }), "frmMini");
        // Streaming the x text names the failing case in the assertion output.
        ASSERT_EQ(Dialogs().messageCount(), c.message ? 1 : 0) << c.x;
        if (c.message) {
            EXPECT_EQ(Dialogs().lastMessage(), c.message);
            EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbCritical | vb::vbOKOnly);
        }
    }
}

TEST_F(GraphTest, LineWidthFromOneToTwentyAskingAgainUntilThen)
{
    frmFunc &w = Window();
    // Each invalid answer is followed by an error box, answered OK, and then a fresh prompt. The
    // value 0, -2 and 21 fall outside 1 to 20, and "abc" is not a number. The value 1.6 is
    // accepted because the width need not be a whole number.
    Dialogs().answerInput("abc").answerMsg(vb::vbOK);
    Dialogs().answerInput("0").answerMsg(vb::vbOK);
    Dialogs().answerInput("-2").answerMsg(vb::vbOK);
    Dialogs().answerInput("21").answerMsg(vb::vbOK);
    Dialogs().answerInput("1.6");
    w.mnuPlotWidth();
    EXPECT_EQ(w.View().LineWidth, 1.6);
    const std::vector<ShownBox> &shown = Dialogs().shown();
    // There are nine boxes: the first prompt, then an error and a new prompt for each of the four
    // rejected answers. shown[7] is the error for 21, the last rejected answer.
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown[0].prompt, "Enter value for Graph-Line Width (e.g. 1, 1.6 ...).");
    EXPECT_EQ(shown[0].title, "Graph-Line Width");
    EXPECT_EQ(shown[0].defaultText, "1");
    EXPECT_EQ(shown[1].prompt, "Invalid input: Line width = abc.");
    EXPECT_EQ(shown[1].title, "Graph-Line Width");
    EXPECT_EQ(shown[1].buttons, vb::vbCritical | vb::vbOKOnly);
    EXPECT_EQ(shown[7].prompt, "Invalid input: Line width = 21.");
    // No answer keeps the width.
    Dialogs().cancelInput();
    w.mnuPlotWidth();
    EXPECT_EQ(w.View().LineWidth, 1.6);
}

TEST_F(GraphTest, LabelTransparencyTraceLinesAndTheReadOutStrip)
{
    frmFunc &w = Window();
    // The window's Check1 drives the drawing area's FontTransparent setting in both directions.
    w.Check1->setChecked(true);
    EXPECT_TRUE(w.pDraw->FontTransparent());
    w.Check1->setChecked(false);
    EXPECT_FALSE(w.pDraw->FontTransparent());

    for (vb::LineControl *line : {w.Line1, w.Line2, w.LineY})
        line->SetVisible(true);
    // A left-button release on the drawing area hides all three trace lines together.
    emit w.pDraw->MouseUp(vb::vbLeftButton, 0, 10, 10);
    EXPECT_FALSE(w.Line1->Visible() || w.Line2->Visible() || w.LineY->Visible());

    // Leaving the drawing area for the input pane empties the read-out.
    w.LblChart->setText("   x = 1, y = 2");
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.Frame2, &move);
    EXPECT_EQ(w.LblChart->text(), "");

    w.lblPointtab->setText("Value Table: Y = a long function text");
    // Moving over the value table label puts its full text into the tooltip.
    QApplication::sendEvent(w.lblPointtab, &move);
    EXPECT_EQ(w.lblPointtab->toolTip(), "Value Table: Y = a long function text");
}

TEST_F(GraphTest, LoadingReadsTheHistoryLog)
{
    // The frmFunc constructor reads GraphLog.txt from the data folder into the history pane and
    // makes the pane read-only.
    QFile log(QDir(vb::DataFolder()).filePath("GraphLog.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("\r\n Y(X) = sin(x)\r\n ____\r\n");
    log.close();
    frmFunc w;
    EXPECT_TRUE(w.rtb->toPlainText().contains("Y(X) = sin(x)"));
    EXPECT_TRUE(w.rtb->isReadOnly());
    log.remove();
    // Reloading after the log has been removed empties the pane instead of keeping the old text.
    w.LoadHistoryPane();
    EXPECT_EQ(w.rtb->toPlainText(), "");
}

TEST_F(GraphTest, ActivationClearsTheTangentRequestAndShowsTheStatus)
{
    frmFunc &w = Window();
    // A fresh window shows its kind prefix, zoom 30, an empty move text and a total of one.
    EXPECT_EQ(Panels(), QStringList({"Y (X) = ", "Zoom: 30", "Moved:", "Total: 1"}));
    // The first File item is triggered, and the window that is then active is moved with the
    // answer "1". Making w active again must clear its tangent and normal flags and show w's own
    // "Moved:" text.
    frame_->mnuFile[0]->trigger();
    w.Tngenta = w.Normalka = true;
    Dialogs().answerInput("1");
    frmMain::ActiveForm()->mnuright();
    frame_->MDIClient->setActiveSubWindow(w.SubWindow());
    EXPECT_FALSE(w.Tngenta || w.Normalka);
    EXPECT_EQ(Panels()[2], "Moved:"); // this window's move text, not the other's
    EXPECT_TRUE(frame_->SS1->isVisible());
}
