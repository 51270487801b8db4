// A slow function makes the program slow, never deaf: every step that asks
// for many values or slopes lets window events through between its
// requests, stops on Esc with what it has made, and whatever the user does
// meanwhile leaves the windows ready for the next command.

#include "graph/plot_fixture.h"

#include "platform/longstep.h"
#include "tables/frmAnalizaNew.h"
#include "tables/frmTabela.h"
#include "tools/frmNjutn.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A function whose every value costs the sum of `series` square-wave
// series (about 50 microseconds each).
QString SlowFunction(int series)
{
    return u'(' + QStringList(series, QStringLiteral("four(x)")).join(u'+') + QStringLiteral(")/") +
           QString::number(series);
}

void PressEscape(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(target, &press);
}

// How the program answered while a step ran.
struct Answering {
    qint64 longestQuietMs = 0; // the longest stretch without processed events
    qint64 clickHandledMs = -1; // from the click's arrival to its handling
    bool clickDuringStep = false;
};

class AnsweringTest : public PlotTest {
protected:
    // Runs start (which returns when its step has ended). A click on a
    // button arrives from outside 150 ms after the start; its handling runs
    // afterClick, which may stop the step.
    Answering WhileRunning(const std::function<void()> &start, const std::function<void()> &afterClick)
    {
        Answering result;
        QPushButton button(QStringLiteral("Somewhere else"));
        button.show();
        QElapsedTimer clock;
        clock.start();
        std::atomic<qint64> arrived{-1};
        QObject::connect(&button, &QPushButton::clicked, [&] {
            result.clickHandledMs = clock.elapsed() - arrived.load();
            result.clickDuringStep = vb::RunningLongSteps() > 0;
            afterClick();
        });
        qint64 lastEvents = 0;
        QTimer beat;
        beat.setInterval(5);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            result.longestQuietMs = std::max(result.longestQuietMs, clock.elapsed() - lastEvents);
            lastEvents = clock.elapsed();
        });
        beat.start();
        std::thread clicker([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            const QPointF centre = QRectF(button.rect()).center();
            arrived = clock.elapsed();
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(&button, new QMouseEvent(type, centre, button.mapToGlobal(centre),
                                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        });
        start();
        result.longestQuietMs = std::max(result.longestQuietMs, clock.elapsed() - lastEvents);
        clicker.join();
        QCoreApplication::processEvents();
        return result;
    }

    static void ExpectAnswered(const Answering &a)
    {
        EXPECT_TRUE(a.clickDuringStep) << "the step ended before the click arrived";
        EXPECT_GE(a.clickHandledMs, 0);
        EXPECT_LT(a.clickHandledMs, 500);
        EXPECT_LT(a.longestQuietMs, 500);
        EXPECT_EQ(vb::RunningLongSteps(), 0);
    }

    frmTabela &ValueTables(const QString &function)
    {
        frmFunc &w = Window();
        Draw(w, frmFunc::Cartesian, "x");
        frame_->mnuttols0_Click();
        frame_->mnuTools[9]->trigger();
        frmTabela *t = frmTabela::Loaded();
        EXPECT_NE(t, nullptr);
        t->txtY->setEditText(function);
        return *t;
    }

    static void CalculateTable(frmTabela &t, const QString &from, const QString &to, const QString &step)
    {
        t.txtdole->setText(from);
        t.txtgore->setText(to);
        t.Combo1->setEditText(step);
        t.txtDec->setEditText(QStringLiteral("4"));
        t.Button("Calculate")->trigger();
    }
};

TEST_F(AnsweringTest, TheGraphWindowsTableAnswersAndEscKeepsTheRowsDone)
{
    frmFunc &w = Drawn("x");
    w.txtY->setEditText(SlowFunction(200));
    const Answering a = WhileRunning([&] { w.FillValueTableCartesian(-300, 300); }, [&] { PressEscape(w.pDraw); });
    ExpectAnswered(a);
    // The rows before the Esc stay, each whole; none after it.
    const int rows = w.MS1->Rows() - 1;
    EXPECT_GE(rows, 1);
    EXPECT_LT(rows, 601);
    EXPECT_EQ(TableRow(w, 1), QStringList({"-300", "0.7854", "Error"}));
    EXPECT_FALSE(w.MS1->TextMatrix(rows, 1).isEmpty());
    // The window works as before: the next table is whole.
    w.txtY->setEditText("x^2");
    w.FillValueTableCartesian(-2, 2);
    EXPECT_EQ(w.MS1->Rows(), 6);
    EXPECT_EQ(TableRowOf(w, "2"), QStringList({"2", "4", "4"}));
}

TEST_F(AnsweringTest, ClearAllDuringTheTableClearsOnceTheTableHasStopped)
{
    frmFunc &w = Drawn("x");
    Draw(w, frmFunc::Cartesian, "x^2");
    ASSERT_EQ(w.KolkoFunkc, 2);
    w.txtY->setEditText(SlowFunction(200));
    Dialogs().answerMsg(vb::vbOK);
    const Answering a =
        WhileRunning([&] { w.FillValueTableCartesian(-300, 300); }, [&] { frame_->mnued2_Click(); });
    ExpectAnswered(a);
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Clear graphs and equation lists?"));
    EXPECT_EQ(w.KolkoFunkc, 0);
    EXPECT_EQ(w.txtY->count(), 0);
    EXPECT_EQ(GraphPixels(w), 0);
    EXPECT_EQ(TableRow(w, 1), QStringList({"", "", ""}));
    // A later plot is recorded as the first one.
    Draw(w, frmFunc::Cartesian, "x/2");
    EXPECT_EQ(w.KolkoFunkc, 1);
    EXPECT_TRUE(CurveAt(w, 2, 1));
}

TEST_F(AnsweringTest, AnotherFunctionTypedDuringTheTableIsDrawnByTheNextEnter)
{
    frmFunc &w = Drawn("x");
    const QString slow = SlowFunction(200);
    w.txtY->setEditText(slow);
    frame_->RefreshStatusBar();
    const Answering a = WhileRunning([&] { w.FillValueTableCartesian(-300, 300); }, [&] {
        w.txtY->setEditText("x^3");
        w.CrtajFJU(); // Enter while the table is made: the table goes on
        frame_->RefreshStatusBar();
        PressEscape(w.pDraw);
    });
    ExpectAnswered(a);
    // The table names the function it holds, not the one typed meanwhile.
    EXPECT_EQ(w.lblPointtab->text(), QStringLiteral("Value Tables for Y (X) = ") + slow);
    EXPECT_EQ(w.txtY->currentText(), "x^3");
    w.CrtajFJU();
    EXPECT_EQ(TableRowOf(w, "2"), QStringList({"2", "8", "12"}));
    EXPECT_TRUE(CurveAt(w, 1, 1));
}

TEST_F(AnsweringTest, ClosingTheGraphWindowDuringTheTableStopsItAndANewWindowWorks)
{
    frmFunc &w = Drawn("x");
    QPointer<frmFunc> window = &w;
    w.txtY->setEditText(SlowFunction(200));
    const Answering a = WhileRunning([&] { w.FillValueTableCartesian(-300, 300); }, [&] { w.close(); });
    ExpectAnswered(a);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    frame_->mnuFile_Click(0);
    frmFunc *next = frmMain::ActiveForm();
    ASSERT_TRUE(next);
    Draw(*next, frmFunc::Cartesian, "x^2");
    EXPECT_EQ(TableRowOf(*next, "3"), QStringList({"3", "9", "6"}));
}

TEST_F(AnsweringTest, TheDerivativeGraphAnswersAndStopsOnEsc)
{
    frmFunc &w = Drawn(SlowFunction(20));
    const Answering a = WhileRunning([&] { w.CrtajFJUDeriv(); }, [&] { PressEscape(w.pDraw); });
    ExpectAnswered(a);
    EXPECT_FALSE(w.View().DrawingBusy);
}

TEST_F(AnsweringTest, TheValueTablesWindowAnswersAndEscKeepsTheRowsDone)
{
    frmTabela &t = ValueTables(SlowFunction(200));
    const Answering a = WhileRunning([&] { CalculateTable(t, "0", "30", "0.1"); }, [&] { PressEscape(&t); });
    ExpectAnswered(a);
    EXPECT_FALSE(t.Calculating());
    const int rows = t.MS1->Rows() - 1;
    EXPECT_GE(rows, 1);
    EXPECT_LT(rows, 301);
    EXPECT_EQ(t.MS1->TextMatrix(1, 0), "0");
    EXPECT_FALSE(t.MS1->TextMatrix(rows, 2).isEmpty());
    // The exports state the range the rows cover.
    EXPECT_EQ(t.ShownSource().from, "0");
    EXPECT_EQ(t.ShownSource().to, t.MS1->TextMatrix(rows, 0));
    // The next calculation is whole.
    t.txtY->setEditText("x^2");
    CalculateTable(t, "0", "2", "1");
    EXPECT_EQ(t.MS1->Rows(), 4);
    EXPECT_EQ(t.MS1->TextMatrix(3, 2), "4");
}

TEST_F(AnsweringTest, ClosingTheValueTablesWindowDuringATableStopsItAndItOpensAgain)
{
    QPointer<frmTabela> t = &ValueTables(SlowFunction(200));
    const Answering a = WhileRunning([&] { CalculateTable(*t, "0", "30", "0.1"); }, [&] { t->close(); });
    ExpectAnswered(a);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(t);
    frame_->mnuTools[9]->trigger();
    ASSERT_TRUE(frmTabela::Loaded());
    EXPECT_FALSE(frmTabela::Loaded()->Calculating());
}

TEST_F(AnsweringTest, TheCriticalPointSearchAnswersAndStopsOnEsc)
{
    Drawn(SlowFunction(20));
    frame_->mnuTools[4]->trigger();
    QPointer<frmAnalizaNew> c = frmAnalizaNew::Loaded();
    ASSERT_TRUE(c);
    c->txtMin->setText(QStringLiteral("0"));
    c->txtMax->setText(QStringLiteral("30"));
    const Answering a = WhileRunning([&] { c->Command7->click(); }, [&] { PressEscape(c); });
    ExpectAnswered(a);
    EXPECT_TRUE(c->txtRoot->toPlainText().contains("Stoped by user."));
}

TEST_F(AnsweringTest, TheZeroSearchAnswersAndStopsOnEsc)
{
    Drawn(SlowFunction(20) + QStringLiteral("-0.5"));
    frame_->mnuTools[5]->trigger();
    QPointer<frmNjutn> z = frmNjutn::Existing();
    ASSERT_TRUE(z);
    z->Option1[1]->click();
    z->Text5->setText(QStringLiteral("-300"));
    z->Text6->setText(QStringLiteral("300"));
    const Answering a = WhileRunning([&] { z->Command1->click(); }, [&] { PressEscape(z); });
    ExpectAnswered(a);
    // A stopped search shows no result; the next one does.
    EXPECT_EQ(z->Text3->toPlainText(), "");
    z->Text1->setEditText("x-2");
    z->Text5->setText(QStringLiteral("0"));
    z->Text6->setText(QStringLiteral("5"));
    z->Command1->click();
    EXPECT_TRUE(z->Text3->toPlainText().contains("Zero:  X = 2"));
}

} // namespace
