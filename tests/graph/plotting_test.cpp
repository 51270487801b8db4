// Drawing functions in a graph window: the pixels of Cartesian, parametric
// and polar curves, what a refused text leaves, what a plot records (value
// table, lists, count, recent entry, caption), the derivative graph, the
// parametric tangent and normal, colours and line width.

#include "plot_fixture.h"

#include "platform/qtcolor.h"
#include "platform/vb.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>

TEST_F(PlotTest, CartesianCurvesLieOnTheirPoints)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x");
    for (double u : {-5.0, -3.0, -1.0, 0.0, 0.5, 2.0, 5.0})
        EXPECT_TRUE(CurveAt(w, u, u)) << u;
    EXPECT_EQ(ColourNear(w, 2, -2), 0);
    EXPECT_EQ(ColourNear(w, -2, 2), 0);

    w.ClearGraph(false);
    Draw(w, frmFunc::Cartesian, "x^2");
    for (double u : {-2.5, -1.0, 0.0, 1.5, 2.0})
        EXPECT_TRUE(CurveAt(w, u, u * u)) << u;
    EXPECT_EQ(ColourNear(w, 1, 3), 0);
    EXPECT_EQ(ColourNear(w, 0, -1), 0);
}

TEST_F(PlotTest, NoLineJoinsTheBranchesOfAPole)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "1/x");
    for (double u : {-4.0, -1.0, -0.5, 0.5, 1.0, 3.0})
        EXPECT_TRUE(CurveAt(w, u, 1 / u)) << u;
    // Between the branches, near the y axis, nothing: no bridge over x = 0.
    const QPoint top = PixelOf(w, -0.1, 5), bottom = PixelOf(w, 0.1, -5);
    EXPECT_EQ(CountIn(w, QRect(top, bottom), kGraphColour), 0);
}

TEST_F(PlotTest, ZerosAreDrawnAndGapsOfUndefinedValuesAreNotBridged)
{
    frmFunc &w = Window();
    // The function 0 lies on the x axis, drawn over it.
    Draw(w, frmFunc::Cartesian, "0");
    for (double u : {-4.0, 0.0, 3.0})
        EXPECT_TRUE(CurveAt(w, u, 0)) << u;
    EXPECT_EQ(w.KolkoFunkc, 1);

    // The root of x^2 - 4 is undefined between -2 and 2, and 0 at both ends.
    w.ClearGraph(false);
    Draw(w, frmFunc::Cartesian, "sqr(x^2-4)");
    EXPECT_TRUE(CurveAt(w, 3, std::sqrt(5.0)));
    EXPECT_TRUE(CurveAt(w, -2.5, 1.5));
    const QPoint from = PixelOf(w, -1.8, 1.5), to = PixelOf(w, 1.8, 0.05);
    EXPECT_EQ(CountIn(w, QRect(from, to), kGraphColour), 0);
}

TEST_F(PlotTest, ParametricCircleAndPolarRose)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Parametric, "3*sin(k)", "3*cos(k)");
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const double a = degrees * M_PI / 180;
        EXPECT_TRUE(CurveAt(w, 3 * std::cos(a), 3 * std::sin(a))) << degrees;
    }
    EXPECT_EQ(ColourNear(w, 0, 0, kGraphColour, 10), 0);
    EXPECT_EQ(ColourNear(w, 4, 0), 0);

    w.ClearGraph(false);
    Draw(w, frmFunc::Polar, "4*sin(3*k)");
    // Three petals of length 4, their tips at 30, 150 and 270 degrees.
    for (int degrees : {30, 150, 270}) {
        const double a = degrees * M_PI / 180;
        EXPECT_TRUE(CurveAt(w, 4 * std::cos(a), 4 * std::sin(a))) << degrees;
        EXPECT_EQ(ColourNear(w, 4.5 * std::cos(a), 4.5 * std::sin(a)), 0) << degrees;
    }
    EXPECT_EQ(ColourNear(w, 0, 2), 0); // between two petals
    EXPECT_TRUE(CurveAt(w, 0, 0));
}

TEST_F(PlotTest, ARefusedTextDrawsAndRecordsNothing)
{
    frmFunc &w = Window();
    const struct {
        int kind;
        const char *y, *x, *message;
    } cases[] = {
        {frmFunc::Cartesian, "2 * x)", "K", "Check bracket placement!"},
        {frmFunc::Cartesian, "", "K", "Check syntax!"},
        {frmFunc::Parametric, "sin(k)", "cos(k", "Check symbols placement!"},
        {frmFunc::Polar, "2*x)", "K", "Check bracket placement!"},
        {frmFunc::Cartesian, "1/2x", "K", "Check syntax!"},
    };
    for (const auto &c : cases) {
        Dialogs().clearShown();
        Dialogs().answerMsg(vb::vbOK);
        w.Tngenta = true; // a refused plot leaves no tangent request behind
        Draw(w, c.kind, c.y, c.x);
        ASSERT_EQ(Dialogs().messageCount(), 1) << c.y;
        EXPECT_EQ(Dialogs().lastMessage(), c.message) << c.y;
        EXPECT_EQ(Dialogs().shown().back().title, "Error");
        EXPECT_FALSE(w.Tngenta);
    }
    EXPECT_EQ(w.txtY->currentText(), "1/2x");
    EXPECT_EQ(GraphPixels(w), 0);
    EXPECT_EQ(w.KolkoFunkc, 0);
    EXPECT_EQ(w.txtY->count(), 0);
    EXPECT_TRUE(w.DrawnFunctions().empty());
    EXPECT_FALSE(QFile::exists(HistoryLog::FilePath()));
    EXPECT_FALSE(w.lblPerCent->isVisible());
    // The blanks went from the boxes; the brackets stay as typed.
    Dialogs().answerMsg(vb::vbOK);
    Draw(w, frmFunc::Cartesian, "[2 * x");
    EXPECT_EQ(w.txtY->currentText(), "[2*x");
}

TEST_F(PlotTest, APlotRecordsItsTableListsCountRangeAndRecentEntry)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    EXPECT_EQ(TableRow(w, 0), QStringList({"X", "Y", "Y'"}));
    EXPECT_EQ(TableRowOf(w, "3"), QStringList({"3", "9", "6"}));
    EXPECT_EQ(TableRowOf(w, "-2"), QStringList({"-2", "4", "-4"}));
    // The rows run over the whole numbers of the plotted range.
    ASSERT_TRUE(w.Xpoc && w.Xkraj);
    EXPECT_NEAR(*w.Xpoc, -w.pDraw->ScaleWidth() / 2 / 30, 0.04);
    EXPECT_NEAR(*w.Xkraj, w.pDraw->ScaleWidth() / 2 / 30, 0.04);
    EXPECT_EQ(w.MS1->Rows(), vb::CInt(*w.Xkraj) - vb::CInt(*w.Xpoc) + 2);
    EXPECT_EQ(w.lblPointtab->text(), "Value Tables for Y (X) = x^2");
    EXPECT_EQ(w.windowTitle(), "Y (X) = x^2");
    EXPECT_EQ(w.KolkoFunkc, 1);
    EXPECT_EQ(ListOf(w.txtY), QStringList({"x^2"}));
    EXPECT_EQ(frame_->mnuRecent[1]->text(), "x^2 ; K | Cartesian");
    EXPECT_FALSE(w.lblPerCent->isVisible());
    EXPECT_EQ(w.lblPointtab->palette().color(QPalette::WindowText), QColor(Qt::black));

    // The same text again: counted again, listed once.
    Draw(w, frmFunc::Cartesian, "x^2");
    EXPECT_EQ(w.KolkoFunkc, 2);
    EXPECT_EQ(ListOf(w.txtY), QStringList({"x^2"}));

    // A parametric plot keeps the range and tabulates K from -9 to 9.
    const std::optional<double> xpoc = w.Xpoc;
    Draw(w, frmFunc::Parametric, "k^2", "2*k");
    EXPECT_EQ(w.Xpoc, xpoc);
    EXPECT_EQ(w.MS1->Rows(), 20);
    EXPECT_EQ(TableRow(w, 0), QStringList({"K", "X (K)", "Y (K)"}));
    EXPECT_EQ(TableRowOf(w, "3"), QStringList({"3", "6", "9"}));
    EXPECT_EQ(ListOf(w.txtY), QStringList({"x^2", "k^2"}));
    EXPECT_EQ(ListOf(w.txtX), QStringList({"2*k"}));
    EXPECT_EQ(ListOf(w.cmbR3), QStringList({"k^2"}));
    EXPECT_EQ(frame_->mnuRecent[1]->text(), "k^2 ; 2*k | Parametric");
    EXPECT_EQ(w.windowTitle(), "Y (K) = k^2 ; X (K) = 2*k");
    EXPECT_EQ(w.KolkoFunkc, 3);
}

TEST_F(PlotTest, PolarPlotRecordsItsTable)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Polar, "1 + cos X");
    EXPECT_EQ(w.txtY->currentText(), "1+cosX");
    EXPECT_EQ(frame_->mnuRecent[1]->text(), "1+cosX ; K | Polar");
    EXPECT_EQ(w.KolkoFunkc, 1);
    EXPECT_EQ(ListOf(w.txtY), QStringList({"1+cosX"}));
    EXPECT_TRUE(CurveAt(w, 2, 0));
    EXPECT_FALSE(w.Xpoc.has_value());
    EXPECT_EQ(w.MS1->Rows(), 14);
    EXPECT_EQ(TableRow(w, 0), QStringList({"\u00F8", "R", "X", "Y"}));
    EXPECT_EQ(TableRow(w, 1), QStringList({"0", "2", "2", "0"}));
    EXPECT_EQ(TableRow(w, 7), QStringList({"pi", "0", "0", "0"}));
    EXPECT_EQ(w.lblPointtab->text(), "Value Tables for R (K) = 1+cosX");
}

TEST_F(PlotTest, ACartesianTextWithKIsDrawnButNotTabulated)
{
    frmFunc &w = Window();
    Dialogs().answerMsg(vb::vbOK);
    Draw(w, frmFunc::Cartesian, "sin(k)");
    EXPECT_EQ(Dialogs().lastMessage(),
              "Expression included a variable K instead of X for Cartesian Functions. Please edit the equation and "
              "try again.");
    EXPECT_EQ(Dialogs().shown().back().title, "Error Calculating Values");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbCritical);
    EXPECT_EQ(w.MS1->Rows(), 2);
    EXPECT_EQ(TableRow(w, 1), QStringList({"", "", ""}));
    EXPECT_TRUE(CurveAt(w, M_PI / 2, 1));
    EXPECT_EQ(w.KolkoFunkc, 1);
}

TEST_F(PlotTest, DerivativeGraphInBlackRecordsNothing)
{
    frmFunc &w = Window();
    w.mnuzoomout(); // 15 pixels a unit: the derivative's cut at |x| = 3.16 lies inside the area
    Draw(w, frmFunc::Cartesian, "x^2+90");
    const std::optional<double> xpoc = w.Xpoc;
    const QByteArray log = LogBytes();
    const QStringList recent = {frame_->mnuRecent[1]->text()};
    w.txtY->setEditText("x^2 + 90");
    w.CrtajFJUDeriv();
    // f' = 2x only where f is at most 100.
    EXPECT_TRUE(CurveAt(w, 1, 2, 0));
    EXPECT_TRUE(CurveAt(w, -3, -6, 0));
    EXPECT_EQ(ColourNear(w, 4, 8, 0), 0);
    EXPECT_EQ(w.txtY->currentText(), "x^2+90");
    EXPECT_EQ(w.Graph_Clr, kGraphColour);
    EXPECT_EQ(w.KolkoFunkc, 1);
    EXPECT_EQ(w.Xpoc, xpoc);
    EXPECT_EQ(LogBytes(), log);
    EXPECT_EQ(frame_->mnuRecent[1]->text(), recent[0]);
    EXPECT_EQ(ListOf(w.txtY), QStringList({"x^2+90"}));
    EXPECT_FALSE(w.StopCrtanje);
    // A redraw brings back the function, not its derivative.
    frame_->mnuZoom[1]->trigger();
    EXPECT_EQ(ColourNear(w, 1, 2, 0), 0);
}

TEST_F(PlotTest, TangentAndNormalOfAParametricCurve)
{
    frmFunc &w = Window();
    const struct {
        const char *y, *x;
        double k0;
        bool normal;
        int kind;
        const char *lineY, *lineX;
    } cases[] = {
        {"K^2", "K", 1, false, frmFunc::Cartesian, "2*x-1", "K"},
        {"K^2", "K", 1, true, frmFunc::Cartesian, "-0.5*x+1.5", "K"},
        {"K", "3", 2, false, frmFunc::Parametric, "K", "3"}, // dX = 0: the vertical line x = 3
        {"K", "3", 2, true, frmFunc::Cartesian, "0*x+2", "K"},
        {"5", "K", 1, false, frmFunc::Cartesian, "0*x+5", "K"},
        {"5", "K", 1, true, frmFunc::Parametric, "K", "1"},
        {"[ K ] ^ 2", "k", 1, false, frmFunc::Cartesian, "2*x-1", "K"}, // blanks, brackets and case
    };
    for (const auto &c : cases) {
        w.optFunk(frmFunc::Parametric);
        w.txtY->setEditText(c.y);
        w.txtX->setEditText(c.x);
        c.normal ? w.unesixParaNorm(c.k0) : w.unesixPara(c.k0);
        EXPECT_EQ(w.functionKind(), c.kind) << c.y << " " << c.normal;
        EXPECT_EQ(w.txtY->currentText(), c.lineY) << c.y << " " << c.normal;
        EXPECT_EQ(w.txtX->currentText(), c.lineX) << c.y << " " << c.normal;
    }
    EXPECT_EQ(w.KolkoFunkc, 7);
    EXPECT_EQ(w.Graph_Clr, frmFunc::SwatchColor(w.lblBoja));
    // The last line, 2x - 1, is drawn.
    EXPECT_TRUE(CurveAt(w, 2, 3));
}

TEST_F(PlotTest, ColoursOfThePlotsAndTheTangentMembers)
{
    frmFunc &w = Window();
    // Whatever pen the caller set, a plot takes the stored graph colour.
    modRegisryAll::SaveSetting("Boje", "Grafik", QString::number(0x0000FF));
    w.Graph_Clr = 0x00FF00;
    Draw(w, frmFunc::Cartesian, "x");
    EXPECT_EQ(w.Graph_Clr, 0x0000FFu);
    EXPECT_EQ(frmFunc::SwatchColor(w.lblBoja), 0x0000FFu);
    EXPECT_TRUE(CurveAt(w, 1, 1, 0x0000FF));

    // Random colours: a new pen for every plot, the table's title in it, the swatch kept.
    StoreGrid("Rnd", "1");
    vb::Randomize(7);
    Draw(w, frmFunc::Cartesian, "x+1");
    const std::uint32_t first = w.Graph_Clr;
    EXPECT_TRUE(CurveAt(w, 1, 2, first));
    EXPECT_EQ(w.lblPointtab->palette().color(QPalette::WindowText), vb::ToQColor(first));
    EXPECT_EQ(frmFunc::SwatchColor(w.lblBoja), 0x0000FFu);
    Draw(w, frmFunc::Cartesian, "x+2");
    EXPECT_NE(w.Graph_Clr, first);

    w.Boje4();
    EXPECT_EQ(w.Graph_Clr, 0x2352F1u);
    w.Boje2();
    EXPECT_EQ(w.Graph_Clr, w.View().AxesColor);
    w.Boje3();
    EXPECT_EQ(w.Graph_Clr, 0x0000FFu);
    w.Graph_Clr = 1;
    w.Boje5();
    EXPECT_EQ(w.Graph_Clr, 0x0000FFu);
}

TEST_F(PlotTest, TheLineWidthAppliesFromTheNextPlot)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "1");
    const QPoint p = PixelOf(w, 2, 1);
    EXPECT_EQ(At(w, p.x(), p.y()), kGraphColour);
    EXPECT_NE(At(w, p.x(), p.y() - 2), kGraphColour);
    Dialogs().answerInput("5");
    w.mnuPlotWidth();
    Draw(w, frmFunc::Cartesian, "1");
    EXPECT_EQ(At(w, p.x(), p.y() - 2), kGraphColour);
    EXPECT_EQ(At(w, p.x(), p.y() + 2), kGraphColour);
    EXPECT_NE(At(w, p.x(), p.y() - 3), kGraphColour);
}

TEST_F(PlotTest, TheOwnEvaluatorReadsTheActiveWindowsPowerFields)
{
    frmFunc &w = Window();
    EXPECT_EQ(PowerFieldSource::Active(), &w);
    w.txtImenilac->setText("2");
    w.txtY3->setText("3");
    w.txtY2->setText("4");
    w.lblY3->setText("No");
    EXPECT_EQ(w.txtImenilacText(), "2");
    EXPECT_EQ(w.txtY3Text(), "3");
    EXPECT_EQ(w.txtY2Text(), "4");
    EXPECT_EQ(w.lblY3Caption(), "No");
    frame_->mnuFile[0]->trigger();
    EXPECT_EQ(PowerFieldSource::Active(), frmMain::ActiveForm());
    EXPECT_NE(PowerFieldSource::Active(), &w);
}

TEST_F(PlotTest, MoveCorrections)
{
    frmFunc &w = Window();
    EXPECT_EQ(w.PomeriX(2.5), 2.5);
    Dialogs().answerInput("2");
    w.mnuright();
    EXPECT_DOUBLE_EQ(w.PomeriX(2.5), 0.5);
    EXPECT_EQ(w.PomeriY(1), 1);
    Dialogs().answerInput("1");
    w.mnuup();
    EXPECT_DOUBLE_EQ(w.PomeriY(1), 0);
    // After a move the range of a plot is still the true x of its ends.
    Draw(w, frmFunc::Cartesian, "x/10");
    const double half = w.pDraw->ScaleWidth() / 2 / 30;
    EXPECT_NEAR(*w.Xpoc, -half - 2, 0.04);
    EXPECT_NEAR(*w.Xkraj, half - 2, 0.04);
    w.mnuCenter();
    EXPECT_EQ(w.PomeriX(2.5), 2.5);
}

TEST_F(PlotTest, TheCartesianTableRangeIsBounded)
{
    frmFunc &w = Window();
    StoreGrid("Autored", "0");
    w.txtY->addItem("x");
    w.txtY->setCurrentIndex(0);
    // Rounded to whole numbers, halves to even: 2.5 to 5.5 gives the rows 2 to 6.
    w.Xpoc = 2.5;
    w.Xkraj = 5.5;
    emit w.txtY->activated(0);
    EXPECT_EQ(w.MS1->Rows(), 6);
    EXPECT_EQ(TableRow(w, 1)[0], "2");
    EXPECT_EQ(TableRow(w, 5)[0], "6");
    // More rows than a table holds: said, and the table left empty.
    w.Xpoc = -20000;
    w.Xkraj = 20000;
    Dialogs().answerMsg(vb::vbOK);
    emit w.txtY->activated(0);
    EXPECT_EQ(Dialogs().lastMessage(), "The value table holds at most 32767 rows.");
    EXPECT_EQ(w.MS1->Rows(), 2);
    // Beyond 16 bits: the empty table, nothing said.
    w.Xkraj = 40000;
    emit w.txtY->activated(0);
    EXPECT_EQ(w.MS1->Rows(), 2);
    EXPECT_EQ(TableRow(w, 0), QStringList({"X", "Y", "Y'"}));
    // No plot yet: the one row x = 0.
    w.Xpoc.reset();
    w.Xkraj.reset();
    emit w.txtY->activated(0);
    EXPECT_EQ(w.MS1->Rows(), 2);
    EXPECT_EQ(TableRow(w, 1), QStringList({"0", "0", "1"}));
}

namespace {

// Types the text into the box's line edit key by key, as a user does.
void TypeKeys(QLineEdit *edit, const QString &text)
{
    for (QChar c : text) {
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

void PressEnter(QLineEdit *edit)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(edit, &press);
}

} // namespace

// What is typed is what is drawn and logged: the function boxes never
// complete a typed text from the functions drawn before.
TEST_F(PlotTest, TypedTextIsDrawnAsTypedNeverCompletedFromTheList)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    Draw(w, frmFunc::Cartesian, "sin(x)");
    QLineEdit *edit = w.txtY->lineEdit();
    frame_->activateWindow();
    QApplication::setActiveWindow(frame_.get());
    w.txtY->setFocus();
    edit->clear();
    TypeKeys(edit, "x");
    EXPECT_EQ(w.txtY->currentText().toStdString(), "x");
    PressEnter(edit);
    EXPECT_TRUE(LogBytes().endsWith("\r\n Y(X) = x\r\n ____________________________________\r\n"));
    EXPECT_EQ(w.KolkoFunkc, 3);

    // A bracket left open stays open and gets its message.
    edit->clear();
    TypeKeys(edit, "sin(x");
    EXPECT_EQ(w.txtY->currentText().toStdString(), "sin(x");
    Dialogs().answerMsg(vb::vbOK);
    PressEnter(edit);
    EXPECT_EQ(Dialogs().lastMessage().toStdString(), "Check symbols placement!");
    EXPECT_EQ(w.KolkoFunkc, 3);
}
