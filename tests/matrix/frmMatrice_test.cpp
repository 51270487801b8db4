// The matrix calculator's window inside the program: opened from the frame,
// typed into, the command-line file, the file-type registration, the dialogs.

#include "app/frame_fixture.h"
#include "matrix/frmMatrice.h"
#include "matrix/frmSwapR.h"
#include "platform/flexgrid.h"
#include "platform/paths.h"
#include "support/scripted_responder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

class MatrixWindowTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // Registered already, unless a test asks for the first loading.
        modRegisryAll::SaveSetting(QStringLiteral("Mat"), QStringLiteral("Fajl"), QStringLiteral("True"));
    }

    // Sends one key press per character and no releases. A carriage return becomes Qt::Key_Return
    // with no text. Any other character is sent with its upper-case code as the key, which is Qt's
    // key code for a letter or digit, and with the character itself as the text.
    static void type(QWidget *target, const QString &keys)
    {
        for (const QChar c : keys) {
            const int key = c == u'\r' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, c == u'\r' ? QString() : QString(c));
            QApplication::sendEvent(target, &press);
        }
    }

    // setText alone emits only textChanged, so textEdited is emitted by hand to run the slots that
    // typing would run.
    static void edit(QLineEdit *box, const QString &text)
    {
        box->setText(text);
        emit box->textEdited(text);
    }

    // Reads a cell by its zero-based row and column.
    static QString cell(const vb::FlexGrid *grid, int row, int col) { return grid->TextMatrix(row, col); }
};

TEST_F(MatrixWindowTest, TheFrameOpensTheCalculator)
{
    frmMain &frame = Start();
    EXPECT_EQ(frmMatrice::Existing(), nullptr);
    // Tools item 14 opens the calculator. The fresh window starts at precision 3, with Continue
    // and the tabs disabled.
    ASSERT_TRUE(frame.mnuTools[14]->isEnabled());
    frame.mnuTools[14]->trigger();
    frmMatrice *w = frmMatrice::Existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Matrix Calculator  [S] = [A] + [B]");
    EXPECT_EQ(w->txtPrecision->text(), "3");
    EXPECT_FALSE(w->cmdGo->isEnabled());
    EXPECT_FALSE(w->SSTab1->isEnabled());
    // The frame's Matrix toolbar button also opens the calculator, and while a window is open it
    // returns that same window.
    frame.Button(frame.Toolbar3, QStringLiteral("Matrix"))->trigger();
    EXPECT_EQ(frmMatrice::Existing(), w); // one window while it is open
}

TEST_F(MatrixWindowTest, FileCloseUnloadsAndTheNextOpeningStartsAnew)
{
    frmMain &frame = Start();
    frame.mnuTools[14]->trigger();
    QPointer<frmMatrice> w = frmMatrice::Existing();
    ASSERT_NE(w, nullptr);
    // Precision 5, multiplication, 1x1 sizes and a typed 7 leave state behind that File > Close
    // must throw away.
    edit(w->txtPrecision, QStringLiteral("5"));
    w->Buttons[5]->trigger(); // multiply
    edit(w->txtEntry1, QStringLiteral("1x1"));
    edit(w->txtEntry2, QStringLiteral("1x1"));
    w->cmdGo->click();
    type(w->grdGrid1, QStringLiteral("7"));
    ASSERT_EQ(cell(w->grdGrid1, 0, 0), "7");

    w->mnuf[7]->trigger(); // File > Close
    EXPECT_EQ(frmMatrice::Existing(), nullptr);
    // Closing only queues the window for deferred deletion. Flushing those events deletes it, and
    // the QPointer turning null shows that it was deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());

    // The reopened window must show the starting precision, caption, empty size box and blank
    // cells, so nothing carries over from the closed one.
    frame.mnuTools[14]->trigger();
    frmMatrice *again = frmMatrice::Existing();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->txtPrecision->text(), "3");
    EXPECT_EQ(again->windowTitle(), "Matrix Calculator  [S] = [A] + [B]");
    EXPECT_EQ(again->txtEntry1->text(), "");
    EXPECT_EQ(cell(again->grdGrid1, 0, 0), "");
    EXPECT_FALSE(again->SSTab1->isEnabled());
}

TEST_F(MatrixWindowTest, AnOpenCalculatorDoesNotKeepTheProgramFromEnding)
{
    frmMain &frame = Start();
    // With the calculator shown, closing the frame still succeeds and removes the calculator with
    // it.
    frmMatrice::ShowWindow(false);
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(frmMatrice::Existing(), nullptr);
}

TEST_F(MatrixWindowTest, ASystemTypedIntoTheGridsIsSolved)
{
    Start();
    frmMatrice::ShowWindow(true);
    frmMatrice *w = frmMatrice::Existing();
    w->Buttons[9]->trigger(); // solution of a system
    EXPECT_TRUE(w->findChild<QRadioButton *>("optSolutionSet")->isChecked());
    // For a system only A's size is typed. Continue is enabled by it alone, and B becomes a single
    // column of right-hand sides.
    edit(w->txtEntry1, QStringLiteral("2x2"));
    ASSERT_TRUE(w->cmdGo->isEnabled());
    w->cmdGo->click();
    ASSERT_TRUE(w->SSTab1->isEnabled());
    EXPECT_EQ(w->grdGrid2->Cols(), 1);
    // Enter moves to the next cell row by row, so these keys fill A as (2, 1; j, 3), with the
    // lower-case j kept as typed.
    type(w->grdGrid1, QStringLiteral("2\r1\rj\r3\r"));
    EXPECT_EQ(cell(w->grdGrid1, 1, 0), "j");
    w->SSTab1->setCurrentIndex(1);
    // B has one column, so its two entries land in rows 0 and 1.
    type(w->grdGrid2, QStringLiteral("3\r3+j1\r"));
    // Button 11 computes and moves to tab 2, the solution tab.
    w->Buttons[11]->trigger();
    EXPECT_EQ(w->SSTab1->currentIndex(), 2);
    // (2, 1; j, 3) x = (3, 3 + j): x = (1, 1)
    EXPECT_EQ(cell(w->grdSolution, 0, 0), "1");
    EXPECT_EQ(cell(w->grdSolution, 1, 0), "1");
    // The determinant is 2·3 − 1·j = 6 − j, written with an explicit 1 after the j.
    EXPECT_EQ(w->txtDet->text(), "6-j1");
    EXPECT_EQ(w->STB1[1]->text(), "System of linear equations");

    // Command1 puts the determinant's text on the clipboard.
    w->Command1->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "6-j1");
}

TEST_F(MatrixWindowTest, TheRestoredWindowShowsEveryToolbarButtonAndTellsTheOperandTabsApart)
{
    Start();
    frmMatrice::ShowWindow(true);
    frmMatrice *w = frmMatrice::Existing();
    // Lets the toolbar lay itself out before any geometry is read.
    QCoreApplication::processEvents();
    const QRect bar = w->Toolbar1->contentsRect();
    // Separators have no face widget and are skipped. Every other button must be visible inside
    // the bar and must have a tooltip.
    for (int i = 1; i <= 25; ++i) {
        if (w->Buttons[i]->isSeparator())
            continue;
        const QWidget *face = w->Toolbar1->widgetForAction(w->Buttons[i]);
        ASSERT_NE(face, nullptr) << i;
        EXPECT_TRUE(face->isVisible()) << i;
        EXPECT_TRUE(bar.contains(face->geometry())) << i;
        EXPECT_FALSE(w->Buttons[i]->toolTip().isEmpty()) << i;
    }
    // Qt adds this extension button when buttons overflow the bar, so it must be absent or hidden.
    const auto *chevron = w->Toolbar1->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    EXPECT_TRUE(!chevron || !chevron->isVisible());

    // The two operand tabs share their caption; their pictures differ.
    ASSERT_EQ(w->SSTab1->tabText(0), w->SSTab1->tabText(1));
    const QIcon a = w->SSTab1->tabIcon(0);
    const QIcon b = w->SSTab1->tabIcon(1);
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    EXPECT_NE(a.pixmap(16).toImage(), b.pixmap(16).toImage());
}

TEST_F(MatrixWindowTest, TheCommandLineFileOpensInTheCalculator)
{
    // The first line gives rows and columns separated by any run of spaces, here 1 and 2. Each
    // later line holds one cell, row by row, so "1+j2" lands in (0,0) and "-3" in (0,1).
    const QString path = QDir(vb::DataFolder()).filePath(QStringLiteral("start.mcf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(" 1             2 \r\n1+j2\r\n-3\r\n");
    file.close();

    // The frame is built by hand instead of through Start() so that Form_Load receives the file
    // path, as it would from the command line.
    frame_ = std::make_unique<frmMain>();
    ASSERT_TRUE(frame_->Form_Load(path));
    frame_->show();
    QCoreApplication::processEvents();
    frmMatrice *w = frmMatrice::Existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(cell(w->grdGrid1, 0, 0), "1+j2");
    EXPECT_EQ(cell(w->grdGrid1, 0, 1), "-3");
    // Loading writes the size 1x2 into A's box and enables the tabs, so the sizing step has
    // already run.
    EXPECT_EQ(w->txtEntry1->text(), "1x2");
    EXPECT_TRUE(w->SSTab1->isEnabled());
}

TEST_F(MatrixWindowTest, AFolderOnTheCommandLineIsRefused)
{
    frame_ = std::make_unique<frmMain>();
    // Form_Load still returns true for a folder; the refusal arrives as a message box.
    ASSERT_TRUE(frame_->Form_Load(vb::DataFolder()));
    // The reply is scripted before processEvents because the message is shown while events are
    // processed.
    Dialogs().answerMsg(vb::vbOK);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Dialogs().lastMessage().endsWith("it is not a regular file."));
    // The message box is owned by the calculator window, which exists afterwards with an empty
    // size box.
    EXPECT_EQ(Dialogs().shown().back().owner, frmMatrice::Existing()); // the matrix window's message
    EXPECT_EQ(frmMatrice::Existing()->txtEntry1->text(), "");
}

TEST_F(MatrixWindowTest, TheCellMenuPopsUpOnlyOverSizedGrids)
{
    Start();
    frmMatrice *w = frmMatrice::Instance();
    w->show();
    // Sends the press to the grid's viewport, since that widget receives the grid's mouse events.
    auto rightClick = [w] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w->grdGrid1->mapToGlobal(QPointF(5, 5)),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(w->grdGrid1->viewport(), &press);
    };
    rightClick();
    EXPECT_FALSE(w->mnue2->isVisible());
    edit(w->txtEntry1, QStringLiteral("2x2"));
    w->cmdGo->click();
    rightClick();
    // Once the grid is sized 2x2, the same right-click opens the cell menu.
    EXPECT_TRUE(w->mnue2->isVisible());
    // Hides the popup so it is not left open after the test.
    w->mnue2->hide();
}

TEST_F(MatrixWindowTest, TheFileTypeIsRegisteredOnce)
{
    // False makes this the first loading, which the fixture's setup otherwise marks as done.
    modRegisryAll::SaveSetting(QStringLiteral("Mat"), QStringLiteral("Fajl"), QStringLiteral("False"));
    Start();
    frmMatrice::Instance();
    // Registration writes this desktop entry under the XDG data home and stores True in the
    // setting.
    const QString entry = vb::XdgDataHome() + QStringLiteral("/applications/orvalis.desktop");
    EXPECT_TRUE(QFile::exists(entry));
    EXPECT_EQ(Setting(QStringLiteral("Mat"), QStringLiteral("Fajl")), "True");
    // With the entry removed and the setting now True, the second start must not write the entry
    // again.
    QFile::remove(entry);
    frame_.reset();
    // Runs pending deletions so the old frame and calculator are gone before the new start.
    FlushDeletes();
    Start();
    frmMatrice::Instance();
    EXPECT_FALSE(QFile::exists(entry));
}

TEST_F(MatrixWindowTest, ThePrecisionBoxRefusesWhatItCannotUse)
{
    Start();
    frmMatrice *w = frmMatrice::Instance();
    Dialogs().answerMsg(vb::vbOK);
    edit(w->txtPrecision, QStringLiteral("16"));
    EXPECT_EQ(Dialogs().lastMessage(), "Invalid input (1 - 15).");
    // 16 lies outside 1 to 15, and the box is reset to 2 rather than back to the previous 3.
    EXPECT_EQ(w->txtPrecision->text(), "2");
}

TEST_F(MatrixWindowTest, TheSwapDialogClosedThroughItsFrameIsACancel)
{
    Start();
    frmMatrice *w = frmMatrice::Instance();
    MatrixCalculator &calc = w->Calculator();
    calc.RowColFirst = 1;
    calc.RowColSecond = 1;
    frmSwapR dialog(w);
    // Run blocks in its own loop, so each action is queued on a zero timer to fire inside that
    // loop. Closing through the frame counts as a cancel.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); });
    dialog.Run(calc, QStringLiteral("Swap Rows"), QStringLiteral("Matrix Size: 2 x 2"), QStringLiteral("Swap row:"),
               QStringLiteral("with the row:"));
    EXPECT_EQ(calc.RowColFirst, -1);
    EXPECT_EQ(calc.RowColSecond, -1);
    EXPECT_FALSE(calc.SwaoDosta);
    EXPECT_EQ(dialog.windowTitle(), "Swap Rows");
    EXPECT_EQ(dialog.lblSwap2->text(), "with the row:");

    // With redi at 1, the typed numbers come back one lower: "2" gives 1 and "1" gives 0.
    calc.redi = 1;
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.txtRI->setText(QStringLiteral("2"));
        dialog.txtCI->setText(QStringLiteral("1"));
        dialog.Command1->click();
    });
    dialog.Run(calc, QStringLiteral("Swap Rows"), QString(), QStringLiteral("Swap row:"), QStringLiteral("with the row:"));
    EXPECT_EQ(calc.RowColFirst, 1);
    EXPECT_EQ(calc.RowColSecond, 0);
}

TEST_F(MatrixWindowTest, ToolsMenuItemsFollowTheTabs)
{
    Start();
    frmMatrice *w = frmMatrice::Instance();
    // The Tools menu sets its items' enabled state when it is about to show, so the signal is
    // emitted by hand before each check.
    emit w->mnut0->aboutToShow();
    EXPECT_FALSE(w->mnut[4]->isEnabled());
    edit(w->txtEntry1, QStringLiteral("2x2"));
    w->cmdGo->click();
    emit w->mnut0->aboutToShow();
    EXPECT_TRUE(w->mnut[4]->isEnabled());
    EXPECT_EQ(w->mnut[5]->shortcut().toString(), "Ctrl+D");
    // Typed row by row, A is (1, 2; 3, 4). Its adjoint is (4, −2; −3, 1), so cell (0, 1) of the
    // result reads −2.
    type(w->grdGrid1, QStringLiteral("1\r2\r3\r4\r"));
    w->mnut[5]->trigger();
    EXPECT_EQ(w->SSTab1->currentIndex(), 4);
    EXPECT_EQ(w->SSTab1->tabText(4), "Adjoint");
    EXPECT_EQ(cell(w->grdSwap, 0, 1), "-2");
}

} // namespace
