// The value tables window and the critical-point window inside the running
// program: opened from the frame's Tools menu and toolbar, driven through
// their controls, checked by the grid, the clipboard, the files written, the
// messages shown and what reaches the notepad.

#include "graph/plot_fixture.h"
#include "tables_test_support.h"

#include "support/desktop_recorder.h"
#include "tables/TableExport.h"
#include "tables/frmAnalizaNew.h"
#include "tables/frmTabela.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include "platform/vb.h"

namespace {

// A notepad that records what it is handed.
class FakeNotepad : public shell::NotepadSink {
public:
    // Answers true on every call and keeps no record of it.
    bool NovoGa() override { return true; }
    // Whole-document replacements are kept apart from insertions, so the paste test can require
    // that the table was inserted and the document was not replaced.
    void SetDocumentText(const QString &text) override { replaced << text; }
    void InsertAtCaret(const QString &text) override { inserted << text; }
    // Forwards to InsertAtCaret, so the text also lands in `inserted`, and logs the font as name
    // plus size: "Courier New" at 10 gives "Courier New 10", the string the paste test expects.
    void InsertAtCaretInFont(const QString &text, const QString &fontName, double pointSize) override
    {
        InsertAtCaret(text);
        fonts << fontName + " " + QString::number(pointSize);
    }
    // One entry per call, holding the maximized flag that was passed.
    void ShowNotepad(bool maximized) override { shown << maximized; }
    QStringList replaced, inserted, fonts;
    QList<bool> shown;
};

// The frame's services with a notepad of the test's own.
class WorkbenchWithNotepad : public shell::Workbench {
public:
    // Holds references only, so the frame and the notepad must outlive this object. Every service
    // goes to the real frame except the notepad, which is the test's own, and MaximizeMainWindow.
    WorkbenchWithNotepad(frmMain &frame, shell::NotepadSink &notepad) : frame_(frame), notepad_(notepad) {}
    QWidget *MainWindow() const override { return frame_.MainWindow(); }
    frmFunc *ActiveGraphWindow() const override { return frame_.ActiveGraphWindow(); }
    QList<frmFunc *> GraphWindows() const override { return frame_.GraphWindows(); }
    void RefreshStatusBar() override { frame_.RefreshStatusBar(); }
    modRecent::RecentMenu RecentFunctionsMenu() const override { return frame_.RecentFunctionsMenu(); }
    // Does nothing, so a test run leaves the main window's size alone.
    void MaximizeMainWindow() override {}
    shell::NotepadSink *Notepad() override { return &notepad_; }
    void ShowUnitsConverter() override { frame_.ShowUnitsConverter(); }

private:
    frmMain &frame_;
    shell::NotepadSink &notepad_;
};

// The table text for x^2 from -2 to 2 with step 0.5: two heading lines, a blank line and a
// bracketed header, then nine rows. Each cell ends with ";\t\t", lines are joined by CRLF and no
// CRLF ends the text. Y' is 2x, so the row at -1.5 reads 2.25 and -3.
const QString kXSquaredText = "Function: Y = x^2\r\nRange:    Xmin = -2  Xmax = 2\r\n\r\n"
                              "[X;\t\tY;\t\tY';\t\t]\r\n"
                              "[-2;\t\t4;\t\t-4;\t\t]\r\n"
                              "[-1.5;\t\t2.25;\t\t-3;\t\t]\r\n"
                              "[-1;\t\t1;\t\t-2;\t\t]\r\n"
                              "[-0.5;\t\t0.25;\t\t-1;\t\t]\r\n"
                              "[0;\t\t0;\t\t0;\t\t]\r\n"
                              "[0.5;\t\t0.25;\t\t1;\t\t]\r\n"
                              "[1;\t\t1;\t\t2;\t\t]\r\n"
                              "[1.5;\t\t2.25;\t\t3;\t\t]\r\n"
                              "[2;\t\t4;\t\t4;\t\t]";

class TablesTest : public PlotTest {
protected:
    // Undoes what single tests change before the base fixture tears down.
    void TearDown() override
    {
        // A test may install its own services (see the paste test), so the frame is put back as
        // the provider here.
        if (frame_)
            shell::SetServices(frame_.get());
        // Both windows are kept as single loaded instances, reached through Loaded(). Deleting any
        // that are still open stops the next test from finding a window left over from this one.
        // Deleting a null pointer does nothing.
        for (QWidget *w : {static_cast<QWidget *>(frmTabela::Loaded()), static_cast<QWidget *>(frmAnalizaNew::Loaded())})
            delete w;
        // LongSearch sets the interval to 0; it goes back to 30 so other tests search with the
        // usual yielding.
        frmAnalizaNew::YieldIntervalMs = 30;
        PlotTest::TearDown();
    }

    // A graph window with the Cartesian function drawn, and the value tables
    // opened from the Tools menu.
    frmTabela &OpenTable(const QString &function)
    {
        // A Cartesian graph must be drawn first; the table window takes its function from that
        // graph window when it loads.
        frmFunc &w = Window();
        Draw(w, frmFunc::Cartesian, function);
        // The Tools menu's own click handler runs before entry 9 is triggered, as when a user
        // opens the menu.
        frame_->mnuttols0_Click();
        frame_->mnuTools[9]->trigger();
        frmTabela *t = frmTabela::Loaded();
        EXPECT_NE(t, nullptr);
        return *t;
    }

    // Fills the four inputs the way a user would and presses Calculate. The decimals default to
    // "3".
    static void Calculate(frmTabela &t, const QString &from, const QString &to, const QString &step,
                          const QString &decimals = "3")
    {
        t.txtdole->setText(from);
        t.txtgore->setText(to);
        t.Combo1->setEditText(step);
        t.txtDec->setEditText(decimals);
        t.Button("Calculate")->trigger();
    }

    // Row 0 is the header; data rows start at 1.
    static QStringList Row(const frmTabela &t, int row)
    {
        QStringList texts;
        for (int col = 0; col < t.MS1->Cols(); ++col)
            texts << t.MS1->TextMatrix(row, col);
        return texts;
    }

    // A file that cannot be opened reads as empty bytes.
    static QByteArray FileBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The critical-point window on sin(x) over a range long enough that the
    // search lets window events through before it ends.
    frmAnalizaNew &LongSearch()
    {
        // Entry 4 of the Tools menu opens the critical-point window for the drawn function.
        frmFunc &w = Window();
        Draw(w, frmFunc::Cartesian, "sin(x)");
        frame_->mnuTools[4]->trigger();
        frmAnalizaNew *a = frmAnalizaNew::Loaded();
        EXPECT_NE(a, nullptr);
        // An interval of 0 makes the search let events through at every chance. Events a test
        // posts before clicking (Esc, close, a timer) are therefore handled while the search is
        // still running.
        frmAnalizaNew::YieldIntervalMs = 0;
        // sin over [-1000, 1000] is long enough that the search is still running when those events
        // arrive.
        a->txtMin->setText("-1000");
        a->txtMax->setText("1000");
        return *a;
    }

    QString TempPath(const QString &name) { return QDir(folder_.path()).filePath(name); }

    // A new folder for each test, removed together with the fixture.
    QTemporaryDir folder_;
};

} // namespace

TEST_F(TablesTest, TheToolsMenuOpensTheTableWithTheFunction)
{
    frmTabela &t = OpenTable("x^2");
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.windowTitle(), "Value Tables");
    EXPECT_EQ(t.txtY->currentText(), "x^2");
    EXPECT_EQ(t.labY->text(), "Y (X) =");
    EXPECT_EQ(t.txtDec->count(), 14);
    EXPECT_EQ(Row(t, 0), (QStringList{"X", "Y", "Y'"}));
    EXPECT_EQ(t.MS1->Rows(), 2);
    EXPECT_FALSE(t.Button("Copy")->isEnabled());

    Calculate(t, "-2", "2", "0.5");
    // One header row plus nine values, from -2 to 2 in steps of 0.5.
    ASSERT_EQ(t.MS1->Rows(), 10);
    EXPECT_EQ(Row(t, 1), (QStringList{"-2", "4", "-4"}));
    EXPECT_EQ(Row(t, 9), (QStringList{"2", "4", "4"}));
    EXPECT_TRUE(t.Button("Copy")->isEnabled());
    // The step is held in a static, so it outlives the window.
    EXPECT_EQ(frmTabela::TableStep, 0.5);

    t.Button("Copy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), kXSquaredText);
    EXPECT_EQ(t.Text2, kXSquaredText);
    // Building the text leaves the grid at the last cell read.
    t.ButtonMenu("copy2")->trigger();
    // The last cell read is row 9's Y' column, 2*2 = 4.
    EXPECT_EQ(QApplication::clipboard()->text(), "4");
    // The history list gains the function once.
    Calculate(t, "-2", "2", "0.5");
    // After two runs with x^2, the function sits once, at the end of the list.
    EXPECT_EQ(t.txtY->findText("x^2"), t.txtY->count() - 1);
    // The table's history list and the active graph window's list end up the same length.
    EXPECT_EQ(t.txtY->count(), frmMain::ActiveForm()->txtY->count());
}

TEST_F(TablesTest, ExportsStateWhatTheRowsWereComputedWith)
{
    frmTabela &t = OpenTable("x^2");
    Calculate(t, "-2", "2", "0.5");
    t.txtdole->setText("-7");
    t.Combo1->setEditText("pi/4");
    // The inputs were edited but not recalculated, so the copy still states the range and step the
    // rows came from.
    t.mnuCopytable->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), kXSquaredText);
    // A change of the function empties the table at once.
    t.txtY->setEditText("x^3");
    // Two rows means the header plus one empty row.
    EXPECT_EQ(t.MS1->Rows(), 2);
    // Emptying the table also disables publishing.
    EXPECT_FALSE(t.Button("HTML")->isEnabled());
}

TEST_F(TablesTest, RefusedInput)
{
    frmTabela &t = OpenTable("x^2");
    Calculate(t, "0", "1", "0.5");
    // Row 3 is x = 1 from the 0..1 table with step 0.5; every refused input below must leave it as
    // it is.
    const QStringList before = Row(t, 3);
    const struct {
        const char *from, *to, *step, *decimals, *message;
    } cases[] = {
        {"", "1", "1", "3", "Range not defined"},
        {"0", "1", "0", "3", "The step must be a number other than 0 that leads from Xmin to Xmax."},
        {"0", "1", "-0.5", "3", "The step must be a number other than 0 that leads from Xmin to Xmax."},
        {"1", "0", "0.5", "3", "The step must be a number other than 0 that leads from Xmin to Xmax."},
        {"0", "1", "sqrt(-1)", "3", "Invalid input."},
        {"0", "1", "1/", "3", "Invalid input."},
        {"0", "40000", "1", "3", "The value table holds at most 32767 rows."},
        {"0", "1", "0.5", "-1", "Accuracy: enter a whole number of decimals from 0 to 15."},
        {"0", "1", "0.5", "99", "Accuracy: enter a whole number of decimals from 0 to 15."},
    };
    // Each refusal shows exactly one box, so exactly one answer is queued. An answer left unused
    // would fail the test when it ends.
    for (const auto &c : cases) {
        Dialogs().answerMsg(vb::vbOK);
        Calculate(t, c.from, c.to, c.step, c.decimals);
        EXPECT_EQ(Dialogs().lastMessage(), c.message) << c.from << " " << c.to << " " << c.step;
        EXPECT_EQ(Row(t, 3), before) << "the table stays";
    }
    // A range of 1e-300 is one row at 0 (the limits are rounded to 5 decimals).
    Calculate(t, "0", "1e-300", "1");
    EXPECT_EQ(t.MS1->Rows(), 2);
    EXPECT_EQ(Row(t, 1), (QStringList{"0", "0", "0"}));
    // A decimal comma in a typed number.
    Calculate(t, "0", "1", "0,5");
    // "0,5" is read as 0.5, so row 2 holds x = 0.5, y = 0.25 and y' = 2*0.5 = 1.
    EXPECT_EQ(Row(t, 2), (QStringList{"0.5", "0.25", "1"}));
}

TEST_F(TablesTest, KindsOfTable)
{
    frmTabela &t = OpenTable("x^2");
    Dialogs().answerMsg(vb::vbOK);
    // A text in k cannot be tabulated as a Cartesian function; the error box is titled "Error
    // Calculating Values" and the table stays at header plus one empty row.
    t.txtY->setEditText("2*k");
    Calculate(t, "0", "1", "1");
    EXPECT_EQ(Dialogs().shown().back().title, "Error Calculating Values");
    EXPECT_EQ(t.MS1->Rows(), 2);

    // Option 2 tabulates X and Y against the parameter K, which enables the X input.
    t.optFunkcije[2]->setChecked(true);
    EXPECT_EQ(t.labY->text(), "Y (K) =");
    EXPECT_TRUE(t.txtX->isEnabled());
    t.txtX->setEditText("k^2");
    Calculate(t, "0", "2", "1");
    EXPECT_EQ(Row(t, 0), (QStringList{"K", "X (K)", "Y (K)"}));
    // Row 3 is k = 2: X = k^2 = 4 and Y = 2*k = 4.
    EXPECT_EQ(Row(t, 3), (QStringList{"2", "4", "4"}));

    t.optFunkcije[3]->setChecked(true);
    // In option 3 the range inputs are disabled; as the copied text shows, the range is 0 to 2Pi.
    EXPECT_FALSE(t.txtdole->isEnabled());
    t.txtY->setEditText("1");
    Calculate(t, "0", "1", "1", "5");
    EXPECT_EQ(t.MS1->Cols(), 4);
    // R = 1 with 5 decimals: a header plus 13 angles, from 0 to 2pi in steps of pi/6. Row 3 is
    // pi/3, where X = cos = 0.5 and Y = sin = 0.86603.
    EXPECT_EQ(t.MS1->Rows(), 14);
    EXPECT_EQ(Row(t, 3), (QStringList{"pi/3", "1", "0.5", "0.86603"}));
    t.Button("Copy")->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Function: R (K) = 1\r\nRange:    Xmin = 0  Xmax = 2Pi"));

    // A failing text leaves the empty table of its kind and says nothing.
    t.txtY->setEditText("sin(k");
    Calculate(t, "0", "1", "1", "5");
    EXPECT_EQ(t.MS1->Rows(), 2);
    EXPECT_EQ(Row(t, 0), (QStringList{QString(u'\u00F8'), "R", "X", "Y"}));
}

TEST_F(TablesTest, PublishingThePage)
{
    frmTabela &t = OpenTable("x^2");
    Calculate(t, "-2", "2", "0.5");
    const QString path = TempPath("table.htm");
    // The save dialog is answered with a name that has no extension, and the page is written as
    // table.htm. The preview question is answered No.
    Dialogs().answerSave(TempPath("table")).answerMsg(vb::vbNo);
    t.Button("HTML")->trigger();
    // The first box shown is the save dialog; the preview question comes after the file is
    // written.
    const ShownBox save = Dialogs().shown().front();
    EXPECT_EQ(save.fileRequest.title, "Publish Table");
    EXPECT_EQ(save.fileRequest.filter, "HTML (*.htm;*.html)|*.htm;*.html");
    EXPECT_EQ(Dialogs().lastMessage(), "Preview in Browser?");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbQuestion | vb::vbYesNo);
    // The file holds exactly the page built from the source and cells the window shows.
    EXPECT_EQ(FileBytes(path), tables::TablePage(t.ShownSource(), t.GridCells()));
    EXPECT_TRUE(FileBytes(path).contains("<b>Range: (-2 ; 2)</b>"));
    EXPECT_TRUE(FileBytes(path).contains("<b>Step: 0.5</b>"));
    // Answering No to the preview opens nothing through the URL opener installed by the test main.
    EXPECT_TRUE(OpenedUrls().empty());

    // An existing page: asked, and No keeps it.
    QFile::resize(path, 10);
    Dialogs().clearShown();
    // The file now exists, so after the save dialog comes a replace question, answered No; the
    // file keeps its 10 bytes.
    Dialogs().answerSave(path).answerMsg(vb::vbNo);
    t.Button("HTML")->trigger();
    EXPECT_EQ(Dialogs().lastMessage(), "table.htm already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(Dialogs().shown().back().title, "Save As");
    EXPECT_EQ(QFileInfo(path).size(), 10);

    // Yes replaces it; the preview opens the page.
    Dialogs().answerSave(path).answerMsg(vb::vbYes).answerMsg(vb::vbYes);
    t.Button("HTML")->trigger();
    EXPECT_GT(QFileInfo(path).size(), 1000);
    ASSERT_EQ(OpenedUrls().size(), 1u);
    EXPECT_EQ(OpenedUrls().front(), QUrl::fromLocalFile(path));

    // A hidden page is asked about too.
    const QString hidden = TempPath(".hidden.html");
    // Opening for writing creates an empty file, so the dot-named page already exists.
    QFile(hidden).open(QIODevice::WriteOnly);
    Dialogs().answerSave(hidden).answerMsg(vb::vbNo);
    t.Button("HTML")->trigger();
    EXPECT_EQ(Dialogs().lastMessage(), ".hidden.html already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(QFileInfo(hidden).size(), 0);

    // Cancel writes nothing.
    Dialogs().clearShown();
    // A cancelled save dialog must be followed by no message box at all.
    Dialogs().cancelFile();
    t.Button("HTML")->trigger();
    EXPECT_EQ(Dialogs().messageCount(), 0);
}

TEST_F(TablesTest, AFolderThatRefusesWritingIsReported)
{
    frmTabela &t = OpenTable("x^2");
    Calculate(t, "-2", "2", "0.5");
    // A folder without write permission (where the rights are honoured) and
    // one on a file system that never takes new files.
    const QString locked = TempPath("locked");
    QDir().mkpath(locked);
    // Owner may read and list but not write.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Where owner rights are not enforced the folder still tests as writable, and that target is
    // left out.
    const bool honoured = !QFileInfo(locked).isWritable();
    QStringList targets{"/proc/orvalis-table.htm"};
    if (honoured)
        targets << locked + "/t.html";
    for (const QString &target : targets) {
        // The error box is answered OK.
        Dialogs().answerSave(target).answerMsg(vb::vbOK);
        t.Button("HTML")->trigger();
        EXPECT_TRUE(Dialogs().lastMessage().startsWith(
            "Error. Specified file path cannot be acceded (file is ReadOnly etc.)\r\n" + target))
            << Dialogs().lastMessage().toStdString();
        EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbExclamation);
        // A refused target leaves no file behind.
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "nothing half-written";
    // Write permission is restored so the temporary folder can be removed.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(TablesTest, PastingIntoTheNotepadInsertsAtTheCaret)
{
    frmTabela &t = OpenTable("x^2");
    Calculate(t, "-2", "2", "0.5");
    // The frame's services give no notepad here. If the button showed a box, the responder would
    // fail the test, because no answer is queued.
    t.Button("Save")->trigger(); // no notepad yet: nothing happens
    FakeNotepad notepad;
    WorkbenchWithNotepad services(*frame_, notepad);
    // Stays installed until TearDown puts the frame back.
    shell::SetServices(&services);
    t.Button("Save")->trigger();
    // The text is inserted at the caret after two CRLFs, in Courier New 10, and the notepad is
    // shown not maximized.
    EXPECT_EQ(notepad.inserted, QStringList{"\r\n\r\n" + kXSquaredText});
    EXPECT_EQ(notepad.fonts, QStringList{"Courier New 10"});
    EXPECT_TRUE(notepad.replaced.isEmpty());
    EXPECT_EQ(notepad.shown, QList<bool>{false});
}

TEST_F(TablesTest, TheToolbarButtonOpensTheTableWithoutTheFunction)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2");
    frmMain::Button(frame_->Toolbar4, "Tabela")->trigger();
    ASSERT_NE(frmTabela::Loaded(), nullptr);
    // Loading copies the graph window's texts; the toolbar writes nothing more.
    EXPECT_EQ(frmTabela::Loaded()->txtY->currentText(), "x^2");
    frmTabela::Loaded()->txtY->setEditText("x^3");
    frmMain::Button(frame_->Toolbar4, "Tabela")->trigger();
    // A second press reuses the loaded window and leaves the edited text in place.
    EXPECT_EQ(frmTabela::Loaded()->txtY->currentText(), "x^3");
    // Closing unloads the window; the step stays.
    frmTabela::Loaded()->close();
    EXPECT_EQ(frmTabela::Loaded(), nullptr);
}

// ---- critical points --------------------------------------------------------------------

TEST_F(TablesTest, CriticalPointsOfACubic)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "X^3-3*X");
    frame_->mnuTools[4]->trigger();
    frmAnalizaNew *a = frmAnalizaNew::Loaded();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), "Critical Points");
    EXPECT_EQ(a->txtformula->text(), "Y = X^3-3*X");
    // The lower limit starts at the graph window's Xpoc, rounded to 5 decimals.
    EXPECT_EQ(a->txtMin->text(), vb::CStr(vb::Round(*w.Xpoc, 5)));
    a->txtMin->setText("-3");
    a->txtMax->setText("9/3");
    a->Command7->click();
    // An upper limit typed as an expression, "9/3", is shown evaluated after the run.
    EXPECT_EQ(a->txtMax->text(), "3");
    // For x^3-3x, f(-1) = -1+3 = 2 is the maximum and f(1) = 1-3 = -2 the minimum. The function is
    // logged in lower case.
    EXPECT_EQ(a->Log, "\r\nRange: (-3; 3)\r\nFunction: y = x^3-3*x\r\n\r\nMax: Y = 2 ; X = -1\r\nMin: Y = -2 ; X = 1\r\n");
    EXPECT_EQ(a->txtformula->text(), "Y = x^3-3*x");
    EXPECT_EQ(w.txtY->currentText(), "X^3-3*X") << "the graph window's function is left as it is";
    // The progress bar is hidden once the search ends.
    EXPECT_FALSE(a->pb1->isVisible());
    // Copies the whole log to the clipboard.
    a->Command6->click();
    EXPECT_EQ(QApplication::clipboard()->text(), a->Log);
    // A second run adds its entry.
    a->txtMin->setText("0");
    a->Command7->click();
    // On [0, 3] only the minimum at x = 1 lies in range; the new entry is appended to the log.
    EXPECT_TRUE(a->Log.endsWith("\r\nRange: (0; 3)\r\nFunction: y = x^3-3*x\r\n\r\nMin: Y = -2 ; X = 1\r\n"));
}

// A long function shows whole on the window's function line, which never
// widens the window.
TEST_F(TablesTest, ALongFunctionLeavesTheCriticalPointsWindowItsSize)
{
    frmFunc &w = Window();
    Draw(w, frmFunc::Cartesian, "x^2-1");
    frame_->mnuTools[4]->trigger();
    frmAnalizaNew *a = frmAnalizaNew::Loaded();
    ASSERT_NE(a, nullptr);
    // Lets layout settle before the size is read.
    QApplication::processEvents();
    const QSize size = a->size();
    QString longer = "x^2-1";
    for (int i = 1; i <= 12; ++i)
        longer += QStringLiteral("+sin(%1*x)/%2").arg(i).arg(i + 1);
    w.txtY->setEditText(longer);
    // With the window already loaded, triggering the entry again refreshes its function line.
    frame_->mnuTools[4]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(a->txtformula->text(), "Y = " + longer);
    EXPECT_EQ(a->size(), size);
    EXPECT_LE(a->minimumSize().width(), size.width());
}

TEST_F(TablesTest, CriticalPointsRefusals)
{
    frmFunc &w = Window();
    // A Cartesian text in k is refused with a critical box before any window opens.
    w.txtY->setEditText("sin(k)");
    Dialogs().answerMsg(vb::vbOK);
    frame_->mnuTools[4]->trigger();
    EXPECT_EQ(Dialogs().lastMessage(), "Replace K with X, draw the function and try again.");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbCritical);
    EXPECT_EQ(frmAnalizaNew::Loaded(), nullptr);

    w.optFunk(frmFunc::Polar);
    Dialogs().answerMsg(vb::vbOK);
    frmMain::Button(frame_->Toolbar4, "Analiza")->trigger();
    EXPECT_EQ(Dialogs().lastMessage(), "Available for Cartesian functions only.");

    w.txtY->setEditText("x^2");
    w.optFunk(frmFunc::Cartesian);
    frmMain::Button(frame_->Toolbar4, "Analiza")->trigger();
    frmAnalizaNew *a = frmAnalizaNew::Loaded();
    ASSERT_NE(a, nullptr);
    const struct {
        const char *min, *max, *message;
    } cases[] = {{"", "1", "Define range."}, {"1/", "1", "Invalid input."}, {"0", "sqrt(-1)", "Invalid input."}};
    for (const auto &c : cases) {
        Dialogs().answerMsg(vb::vbOK);
        a->txtMin->setText(c.min);
        a->txtMax->setText(c.max);
        // Each refused range shows one box and adds nothing to the log.
        a->Command7->click();
        EXPECT_EQ(Dialogs().lastMessage(), c.message);
    }
    EXPECT_TRUE(a->Log.isEmpty());
    // The graph window became polar since the window opened: the search refuses it.
    a->txtMin->setText("-1");
    a->txtMax->setText("1");
    // The kind is checked again when the search runs, not only when the window opens.
    w.optFunk(frmFunc::Polar);
    Dialogs().answerMsg(vb::vbOK);
    a->Command7->click();
    EXPECT_EQ(Dialogs().lastMessage(), "Available for Cartesian functions only.");
    EXPECT_TRUE(a->Log.isEmpty());
}

TEST_F(TablesTest, TooManyCandidatesAreLoggedAsShown)
{
    frmFunc &w = Window();
    // A slope of 0.01 is nearly flat over the whole range, so the search finds too many
    // candidates.
    Draw(w, frmFunc::Cartesian, "0.01*x");
    frame_->mnuTools[4]->trigger();
    frmAnalizaNew *a = frmAnalizaNew::Loaded();
    a->txtMin->setText("0");
    a->txtMax->setText("10");
    Dialogs().answerMsg(vb::vbOK);
    a->Command7->click();
    EXPECT_TRUE(Dialogs().lastMessage().startsWith("Lost accuracy in approximation."));
    // The log entry holds the range, then the message exactly as shown.
    EXPECT_EQ(a->Log, "\r\nRange: (0; 10)\r\n" + Dialogs().lastMessage() + "\r\n\r\n");
}

TEST_F(TablesTest, EscStopsASearchAndClosingEndsIt)
{
    frmAnalizaNew *a = &LongSearch();
    // Posted before the click, the Esc is delivered while the click's search is running and lets
    // events through.
    QCoreApplication::postEvent(a, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    a->Command7->click();
    EXPECT_EQ(a->Log, "\r\nRange: (-1000; 1000)\r\nStoped by user.\r\n\r\n");
    EXPECT_FALSE(a->Searching());

    // Closing the window while it searches stops the search; the window goes afterwards.
    QPointer<frmAnalizaNew> watched = a;
    // Closing mid-search stops the search and unloads the window at once. The object itself is
    // deleted only when deferred deletes are flushed.
    QCoreApplication::postEvent(a, new QCloseEvent);
    a->Command7->click();
    EXPECT_EQ(frmAnalizaNew::Loaded(), nullptr);
    FlushDeletes();
    EXPECT_TRUE(watched.isNull());
}

TEST_F(TablesTest, LeavingTheProgramDuringASearchStopsIt)
{
    frmAnalizaNew *a = &LongSearch();
    int unloaded = 0;
    QObject::connect(frame_.get(), &frmMain::Unloaded, [&] { ++unloaded; });
    // File > Exit, chosen while the search runs.
    QTimer::singleShot(0, frame_.get(), [this] { frame_->mnuFile[15]->trigger(); });
    QPointer<frmAnalizaNew> watched = a;
    a->Command7->click();
    EXPECT_EQ(unloaded, 1);
    // The window outlives the click that ran the search, and its log ends with the stop message;
    // it is deleted only at the flush.
    ASSERT_TRUE(watched);
    EXPECT_TRUE(a->Log.endsWith("Stoped by user.\r\n\r\n"));
    FlushDeletes();
    EXPECT_FALSE(watched);
}

TEST_F(TablesTest, TheGridsMenuOnlyOverATable)
{
    frmTabela &t = OpenTable("x^2");
    emit t.MS1->MouseDown(vb::vbRightButton, 0, 0, 0);
    // Over an empty table the right-click shows no menu.
    EXPECT_FALSE(t.mnuKopt->isVisible());
    Calculate(t, "-1", "1", "1");
    emit t.MS1->MouseDown(vb::vbRightButton, 0, 0, 0);
    EXPECT_TRUE(t.mnuKopt->isVisible());
    t.mnuKopt->hide();
    t.MS1->SetRow(2);
    t.MS1->SetCol(1);
    // Row 2, column 1 is the Y at x = 0, which is 0.
    t.mnuCopyCell->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "0");
}

TEST_F(TablesTest, WhatIsTypedIsWhatIsTabulated)
{
    frmTabela &t = OpenTable("x^2");
    Calculate(t, "-1", "1", "1");
    t.txtY->setEditText(QString());
    t.txtY->setFocus();
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    // The key goes straight to the combo box's line edit, as typing would, while x^2 is already in
    // the list.
    QApplication::sendEvent(t.txtY->lineEdit(), &x);
    EXPECT_EQ(t.txtY->currentText(), "x"); // no completion to "x^2" from the list
}
