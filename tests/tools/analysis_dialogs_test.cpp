// The integral drawing dialog "Draw Integral & Average" and the tangent and
// normal dialogs, opened from the frame's File menu and Drawing toolbar and
// used as a user does; and their arithmetic without a window.

#include "graph/plot_fixture.h"

#include "evaluation/TobraneEvaluator.h"
#include "platform/vb.h"
#include "tools/AnalysisDialogs.h"
#include "tools/TangentDialog.h"
#include "tools/frmMini.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

TEST(IntegralLimitText, PreparedForTheComponent)
{
    const struct {
        const char *typed, *prepared;
    } cases[] = {
        {" 2 * PI ", "2*pi"}, {"EXP(1)", "ep(1)"}, {"Fix(2.5)", "stl(2.5)"}, {"[1+K]", "[1+x]"}, {"", ""},
    };
    // Limits are trimmed and lose their spaces, are lowercased, have EXP and Fix renamed to ep and
    // stl, and have K replaced by x; empty text stays empty.
    for (const auto &c : cases)
        EXPECT_EQ(tools::IntegralLimitText(QString::fromLatin1(c.typed)).toStdString(), c.prepared);
}

TEST(EvaluateTyped, ValuesRefusalsAndUndefinedValues)
{
    Tobrane::Evaluator instance;
    const struct {
        const char *text;
        bool hasValue;
        double value;
        bool refused;
    } cases[] = {
        {"2", true, 2, false},      {"pi/2", true, M_PI / 2, false}, {"2,5", true, 2.5, false},
        {"ep(1)", true, M_E, false}, {"1/0", false, 0, false},        {"sqr(-1)", false, 0, false},
        {"abc", false, 0, true},    {"", false, 0, true},            {"1+", false, 0, true},
    };
    // A defined result has a value, and a comma is read as the decimal point. Undefined results
    // such as 1/0 and sqr(-1) have no value but are not refused. Text that cannot be read,
    // including empty and incomplete text, is refused. The evaluator's stack must be empty after
    // every call.
    for (const auto &c : cases) {
        const tools::TypedValue v = tools::EvaluateTyped(instance, QString::fromLatin1(c.text));
        ASSERT_EQ(v.value.has_value(), c.hasValue) << c.text;
        if (c.hasValue) {
            EXPECT_NEAR(*v.value, c.value, 1e-12) << c.text;
        }
        EXPECT_EQ(v.refused, c.refused) << c.text;
        EXPECT_EQ(instance.stackSize(), 0) << c.text;
    }
}

TEST(AverageLevelAccepted, ALevelReadingAsZeroIsRefused)
{
    // Any level that reads as zero or cannot be read is refused, including "-0" and "0.0".
    for (const char *text : {"", "0", "abc", "0.0", "-0"})
        EXPECT_FALSE(tools::AverageLevelAccepted(QString::fromLatin1(text))) << text;
    for (const char *text : {"4/3", "1", "-2.5", "0,5"})
        EXPECT_TRUE(tools::AverageLevelAccepted(QString::fromLatin1(text))) << text;
}

namespace {

// The average colour the window starts with, as the colour test below expects after a cancelled
// choice.
constexpr std::uint32_t kRed = 0x0000FF;

class AnalysisDialogTest : public PlotTest {
protected:
    // Runs `inside` while the modal dialog the action opens is shown.
    static void WhileModal(const std::function<void()> &action, std::function<void()> inside)
    {
        // The zero-delay timer fires inside the modal loop the action opens. With no modal loop,
        // processEvents fires it afterwards, so ran only proves that inside ran; the inner checks
        // test whether a dialog showed.
        bool ran = false;
        QTimer::singleShot(0, [&ran, inside = std::move(inside)] {
            ran = true;
            inside();
        });
        action();
        QCoreApplication::processEvents(); // the timer has fired when no dialog showed
        EXPECT_TRUE(ran);
    }

    // Pixels of the colour in the column of world x between the heights v1 < v2.
    static int ColumnPixels(const frmFunc &w, double u, double v1, double v2, std::uint32_t colour = kGraphColour)
    {
        // PixelOf maps world coordinates to pixels, and the higher value v2 gives the top. The
        // counted strip is three pixels wide around the column.
        const QPoint top = PixelOf(w, u, v2), bottom = PixelOf(w, u, v1);
        return CountIn(w, QRect(QPoint(top.x() - 1, top.y()), QPoint(top.x() + 1, bottom.y())), colour);
    }

    frmMini &ShownMini()
    {
        // Showing the single dialog without a modal loop lets tests call Command1_Click directly.
        frmMini &d = frmMini::Instance();
        d.show();
        return d;
    }
};

} // namespace

TEST_F(AnalysisDialogTest, TheIntegralCommandHatchesWhatTheDialogAsks)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    // File menu item 5 opens the integral dialog modally.
    WhileModal([&] { frame_->mnuFile[5]->trigger(); },
               [] {
                   frmMini *d = frmMini::Existing();
                   ASSERT_TRUE(d && d->isVisible() && d->isModal());
                   EXPECT_EQ(d->windowTitle(), QStringLiteral("Draw Integral & Average"));
                   // The average box stays disabled until Check1 is ticked.
                   EXPECT_FALSE(d->Frame2->isEnabled());
                   d->Text1->setText(QStringLiteral("0"));
                   d->Text2->setText(QStringLiteral("2"));
                   d->Check2->setChecked(true);
                   d->Check1->setChecked(true);
                   EXPECT_TRUE(d->Frame2->isEnabled());
                   // 4/3 is the average of x^2 on [0, 2]: the integral 8/3 divided by the width 2.
                   d->Text3->setText(QStringLiteral("4/3"));
                   d->Command1->click();
               });
    // OK hides the dialog without destroying it, so Existing() still returns it.
    EXPECT_FALSE(frmMini::Existing()->isVisible());
    EXPECT_DOUBLE_EQ(w.IntegralFrom, 0);
    EXPECT_DOUBLE_EQ(w.IntegralTo, 2);
    // At x = 1.7 the curve is at 2.89, so the band from 1.5 to 2.6 lies under the curve and above
    // the level 4/3.
    EXPECT_GT(ColumnPixels(w, 1.7, 1.5, 2.6), 5);        // the hatching above the average
    EXPECT_GT(ColumnPixels(w, 1.7, 0.1, 1.25, kRed), 5); // the dotted average
    // x = 2.5 lies outside the limits, so no red is expected there.
    EXPECT_EQ(ColumnPixels(w, 2.5, 0.1, 1.25, kRed), 0);
    EXPECT_TRUE(CurveAt(w, -1.5, 2.25));

    // Reopened, it shows what it held; Cancel changes nothing.
    const double from = w.IntegralFrom;
    WhileModal([&] { frame_->mnuFile[5]->trigger(); },
               [] {
                   frmMini *d = frmMini::Existing();
                   // The reopened dialog still holds the texts and ticks from the last OK.
                   EXPECT_EQ(d->Text2->text(), QStringLiteral("2"));
                   EXPECT_TRUE(d->Check1->isChecked());
                   d->Text1->setText(QStringLiteral("-3"));
                   d->Command2->click();
               });
    EXPECT_DOUBLE_EQ(w.IntegralFrom, from);
}

TEST_F(AnalysisDialogTest, LimitsAreExpressionsAndBadOnesAreRefused)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    frmMini &d = ShownMini();
    const struct {
        const char *from, *to;
        bool accepted;
        double a, b;
    } cases[] = {
        {"pi", "2*PI", true, M_PI, 2 * M_PI}, {"EXP(0)", "2,5", true, 1, 2.5}, {"1/0", "2", false, 0, 0},
        {"0", "sqr(-1)", false, 0, 0},         {"", "2", false, 0, 0},          {"abc", "2", false, 0, 0},
        {"1", "1", true, 1, 1},
    };
    for (const auto &c : cases) {
        // Setting -7 before each case shows whether a refused case left the limits untouched.
        w.IntegralFrom = w.IntegralTo = -7;
        d.Text1->setText(QString::fromLatin1(c.from));
        d.Text2->setText(QString::fromLatin1(c.to));
        // Queues the OK answer for the message box the refusal shows, so the click does not wait
        // for it.
        if (!c.accepted)
            Dialogs().answerMsg(vb::vbOK);
        d.Command1_Click();
        if (c.accepted) {
            EXPECT_NEAR(w.IntegralFrom, c.a, 1e-12) << c.from;
            EXPECT_NEAR(w.IntegralTo, c.b, 1e-12) << c.to;
            EXPECT_FALSE(d.isVisible());
            // An accepted click hides the dialog, so it is shown again for the next case.
            d.show();
        } else {
            EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Invalid input.")) << c.from << " " << c.to;
            // The refusal box carries the vbCritical flag.
            EXPECT_EQ(Dialogs().shown().back().buttons & vb::vbCritical, vb::vbCritical);
            EXPECT_DOUBLE_EQ(w.IntegralFrom, -7);
            EXPECT_TRUE(d.isVisible());
        }
    }
}

TEST_F(AnalysisDialogTest, AnAverageReadingAsZeroIsRefusedAfterTheLimitsAreStored)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    frmMini &d = ShownMini();
    d.Text1->setText(QStringLiteral("0"));
    d.Text2->setText(QStringLiteral("1"));
    d.Check1->setChecked(true);
    for (const char *level : {"", "0", "abc"}) {
        d.Text3->setText(QString::fromLatin1(level));
        Dialogs().answerMsg(vb::vbOK);
        d.Command1_Click();
        EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Invalid input for Average value.")) << level;
        EXPECT_TRUE(d.isVisible());
        // The limits 0 to 1 are already stored when the level is refused.
        EXPECT_DOUBLE_EQ(w.IntegralTo, 1);
    }
    // Unticking the average disables its box and swatch without clearing them.
    d.Text3->setText(QStringLiteral("5"));
    d.Check1->setChecked(false);
    EXPECT_FALSE(d.Frame2->isEnabled());
    EXPECT_EQ(d.Text3->text(), QStringLiteral("5"));
}

TEST_F(AnalysisDialogTest, TheAverageColourChangesOnlyWhenOneIsChosen)
{
    frmFunc &w = Window();
    frmMini &d = ShownMini();
    d.Check1->setChecked(true);
    // A cancelled colour choice leaves the default red.
    Dialogs().cancelColor();
    d.Shape1->click();
    EXPECT_EQ(w.AvBoja, kRed);
    Dialogs().answerColor(0x00FF00);
    d.Shape1->click();
    EXPECT_EQ(w.AvBoja, 0x00FF00u);
    for (const ShownBox &box : Dialogs().shown())
        EXPECT_EQ(box.title, QStringLiteral("Average Color"));
    // Cancelling the dialog keeps the colour chosen; the next showing displays it.
    d.Command2_Click();
    w.AvBoja = 0x123456;
    d.Form_Activate();
    EXPECT_EQ(d.Shape1->property("colour").toULongLong(), 0x123456u);
}

TEST_F(AnalysisDialogTest, TheCartesianTangentDialogDrawsTheLine)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    // File menu item 4 opens the Cartesian tangent dialog. It starts at point 0 with the tangent
    // box ticked.
    WhileModal([&] { frame_->mnuFile[4]->trigger(); },
               [] {
                   frmunesit *d = frmunesit::Existing();
                   ASSERT_TRUE(d && d->isVisible());
                   EXPECT_EQ(d->windowTitle(), QStringLiteral("Y = x^2"));
                   EXPECT_EQ(d->Text1->text(), QStringLiteral("0"));
                   EXPECT_TRUE(d->chkTangent[0]->isChecked());
                   d->Text1->setText(QStringLiteral("1/4"));
                   // Return in the point box acts as OK.
                   QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                   QCoreApplication::sendEvent(d->Text1, &enter);
               });
    frmunesit &d = *frmunesit::Existing();
    EXPECT_FALSE(d.isVisible());
    // The point text is rewritten as the value it evaluates to, so 1/4 becomes 0.25.
    EXPECT_EQ(d.Text1->text(), QStringLiteral("0.25"));
    EXPECT_EQ(w.TngentaX, QStringLiteral("0.25"));
    EXPECT_EQ(w.fjaT, QStringLiteral("x^2"));
    // At x = 0.25, y = 0.0625 and the slope is 0.5, so the tangent is 0.5*x - 0.0625. At x = 2
    // that gives 1 - 0.0625 = 0.9375.
    EXPECT_EQ(w.txtY->currentText(), QStringLiteral("0.5*x-0.0625"));
    EXPECT_TRUE(CurveAt(w, 2, 0.9375));
    // Refreshed after the dialog: the caption names the line now drawn.
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Y = 0.5*x-0.0625"));
    EXPECT_TRUE(LogBytes().contains(" Tangent for Y = x^2\r\n X = 0.25; Y = 0.0625\r\n Slope: 0.5\r\n"));
}

TEST_F(AnalysisDialogTest, TheTangentDialogRefusesEmptyBadAndUndefinedPoints)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    frmunesit &d = frmunesit::Instance();
    d.show();
    // The log entry count before the refusals, to check that none of them adds an entry.
    const int entries = LogEntries();
    const struct {
        const char *point, *message;
    } cases[] = {{"", "Enter point value."}, {"1/0", "Invalid input."}, {"sqr(-4)", "Invalid input."}};
    for (const auto &c : cases) {
        d.Text1->setText(QString::fromLatin1(c.point));
        Dialogs().answerMsg(vb::vbOK);
        d.Command1_Click();
        EXPECT_EQ(Dialogs().lastMessage(), QString::fromLatin1(c.message)) << c.point;
        EXPECT_TRUE(d.isVisible());
    }
    d.Text1->setText(QStringLiteral("abc"));
    Dialogs().answerMsg(vb::vbOK);
    d.Command1_Click();
    // Text the evaluator cannot read gets its own message, starting "Error. ". The undefined
    // points above get "Invalid input." instead.
    EXPECT_TRUE(Dialogs().lastMessage().startsWith(QStringLiteral("Error. "))) << Dialogs().lastMessage().toStdString();
    EXPECT_EQ(w.txtY->currentText(), QStringLiteral("x^2"));
    EXPECT_EQ(LogEntries(), entries);
    EXPECT_FALSE(w.Tngenta || w.Normalka);

    // Cancel leaves the window's fields as they are.
    w.TngentaX = QStringLiteral("kept");
    // Cancel hides the dialog and leaves TngentaX as it was.
    d.Command2->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(w.TngentaX, QStringLiteral("kept"));
}

TEST_F(AnalysisDialogTest, TheParametricTangentTouchesTheCircle)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Parametric, "3*sin(k)", "3*cos(k)");
    // The toolbar's Draw Tangent button opens the parametric dialog modally.
    WhileModal([&] { frame_->Button(frame_->Toolbar1, QStringLiteral("Draw Tangent"))->trigger(); },
               [] {
                   frmUnTP *d = frmUnTP::Existing();
                   ASSERT_TRUE(d && d->isVisible());
                   EXPECT_EQ(d->windowTitle(), QStringLiteral("Y = 3*sin(k) ; X = 3*cos(k)"));
                   EXPECT_EQ(d->Label1->text(), QStringLiteral("Through the point K:"));
                   d->Text1->setText(QStringLiteral("pi/4"));
                   d->Command1->click();
               });
    // Unlike the Cartesian dialog, the K text stays as typed.
    EXPECT_EQ(frmUnTP::Existing()->Text1->text(), QStringLiteral("pi/4"));
    EXPECT_EQ(w.TngentaXP, QStringLiteral("pi/4"));
    // The circle's point at pi/4 and the line y = -x + 3*sqrt(2) through it.
    const double r = 3 / std::sqrt(2.0);
    EXPECT_TRUE(CurveAt(w, r, r));
    for (double u : {0.0, 1.0, 3.5, 4.0})
        EXPECT_TRUE(CurveAt(w, u, 2 * r - u)) << u;
    EXPECT_TRUE(LogBytes().contains(" K = pi/4\r\n")) << LogBytes().toStdString();
    // Both flags read false once the drawing is done.
    EXPECT_FALSE(w.TngentaP || w.NormalkaP);
}

TEST_F(AnalysisDialogTest, TheParametricDialogRefusesAnEmptyPoint)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Parametric, "3*sin(k)", "3*cos(k)");
    frmUnTP &d = frmUnTP::Instance();
    d.show();
    Dialogs().answerMsg(vb::vbOK);
    d.Command1_Click();
    // An empty K gets its own message; an undefined K such as 1/0 gets "Invalid input.".
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Enter value for K."));
    d.Text1->setText(QStringLiteral("1/0"));
    Dialogs().answerMsg(vb::vbOK);
    d.Command1_Click();
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Invalid input."));
    // Neither refusal changes the function box or sets a tangent or normal flag.
    EXPECT_EQ(w.txtY->currentText(), QStringLiteral("3*sin(k)"));
    EXPECT_FALSE(w.TngentaP || w.NormalkaP);
}

TEST_F(AnalysisDialogTest, LeavingTheProgramDuringTheHatchingStopsBothDrawings)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    // The QPointer becomes null once the window is deleted, which the last check relies on.
    QPointer<frmFunc> window = &w;
    frmMini &d = ShownMini();
    d.Text1->setText(QStringLiteral("-5"));
    d.Text2->setText(QStringLiteral("5"));
    d.Check1->setChecked(true);
    d.Text3->setText(QStringLiteral("2"));
    int unloaded = 0;
    QObject::connect(frame_.get(), &frmMain::Unloaded, [&] { ++unloaded; });
    // Triggers File menu item 15 while the next plot is drawing; the click below starts that plot.
    DuringThePlot([&] { frame_->mnuFile[15]->trigger(); });
    d.Command1_Click();
    // Unloaded is emitted exactly once, although two drawings were under way.
    EXPECT_EQ(unloaded, 1);
    ASSERT_TRUE(window);
    // The window still exists but is marked as unloading, so the average drawing that follows
    // leaves no red on it.
    EXPECT_TRUE(window->IsUnloading());
    // The average drawing that followed drew nothing on the closed window.
    EXPECT_EQ(GraphPixels(w, kRed), 0);
    // Processing the deferred deletes destroys the window and nulls the QPointer.
    FlushDeletes();
    EXPECT_FALSE(window);
}
