// The matrix calculator's files: saving and opening matrix files, the
// command-line file, the HTML reports, the notepad text.

#include "calculator_support.h"

#include "matrix/MatrixHtml.h"
#include "platform/paths.h"
#include "shell/Workbench.h"
#include "support/desktop_recorder.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

namespace {

// The bytes of a saved 2x2 file: a header with 2 rows and 2 columns in fixed-width fields, then
// one CRLF line per cell in row order. The empty cell is an empty line.
const QByteArray kTwoByTwo = QByteArray(" 2") + QByteArray(13, ' ') + "2 \r\n1\r\n2+j3\r\n\r\n-j4\r\n";

using FilesTest = CalculatorTest;

TEST_F(FilesTest, SaveTheShownGridAndOpenItIntoB)
{
    // [A] has an empty cell and complex texts; the file keeps both verbatim.
    prepare(1, {{"1", "2+j3"}, {"", "-j4"}}, {{"1", "1"}, {"1", "1"}});
    const QString path = pathOf("a.mcf");
    Dialogs().answerSave(path);
    // File item 2 saves the grid of the current tab, here [A].
    calc.mnuf_Click(2);
    EXPECT_EQ(Dialogs().shown().back().fileRequest.title, "Save as Text");
    EXPECT_EQ(Dialogs().shown().back().fileRequest.filter, "Matrix Calculator Files (*.mcf)|*.mcf");
    EXPECT_EQ(contentsOf(path), kTwoByTwo);

    calc.Toolbar1_ButtonClick(5); // multiply: [B] keeps its own size
    // [A] becomes 3x2, so the 2x2 [B] from the file still fits a multiplication (3x2 by 2x2).
    calc.setTxtEntry1(QStringLiteral("3x2"));
    calc.cmdGo_Click();
    // Opening acts on the selected tab, so the file goes into [B].
    calc.SSTab1_Click(MatrixCalculator::TabB);
    Dialogs().answerOpen(path);
    calc.mnuf_Click(1);
    EXPECT_EQ(textsOfGrid(calc.grdGrid2), (GridTexts{{"1", "2+j3"}, {"", "-j4"}}));
    // The [B] size box is rewritten from the file's header.
    EXPECT_EQ(calc.txtEntry2(), "2x2");
    EXPECT_TRUE(calc.TabsEnabled); // the size step ran
}

TEST_F(FilesTest, ReplacingAnExistingFileIsAskedAndNoKeepsIt)
{
    prepare(1, {{"7"}}, {{"1"}});
    const QString path = pathOf("old.mcf");
    writeBytes(path, "old");
    // Answers are used in order: the save dialog's path, then No to the replace question.
    Dialogs().answerSave(path).answerMsg(vb::vbNo);
    calc.mnuf_Click(2);
    EXPECT_EQ(Dialogs().lastMessage(), path + " already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(Dialogs().shown().back().title, "Save As");
    EXPECT_EQ(contentsOf(path), "old");
    // With Yes the file is written anew and ends with the single cell line of 7.
    Dialogs().answerSave(path).answerMsg(vb::vbYes);
    calc.mnuf_Click(2);
    EXPECT_TRUE(contentsOf(path).endsWith("\r\n7\r\n"));
}

TEST_F(FilesTest, AReadOnlyTargetIsReportedAndKept)
{
    prepare(1, {{"7"}}, {{"1"}});
    const QString path = pathOf("locked.mcf");
    writeBytes(path, "old");
    // Owner-read permission alone removes write access. Yes to replace and OK to the error are
    // queued.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    Dialogs().answerSave(path).answerMsg(vb::vbYes).answerMsg(vb::vbOK);
    calc.mnuf_Click(2);
    // The error names the file and says it is read-only, and the old bytes remain.
    EXPECT_TRUE(Dialogs().lastMessage().contains("locked.mcf")) << Dialogs().lastMessage().toStdString();
    EXPECT_TRUE(Dialogs().lastMessage().contains("read-only"));
    EXPECT_EQ(contentsOf(path), "old");
}

TEST_F(FilesTest, SavingWaitsForTheSizeStepAndCancelEndsQuietly)
{
    // Before any size step the tabs are disabled and saving shows nothing.
    calc.mnuf_Click(2); // tabs disabled: nothing at all
    prepare(1, {{"7"}}, {{"1"}});
    // Cancelling the save or open dialog ends the command without any message.
    Dialogs().cancelFile();
    calc.mnuf_Click(2);
    Dialogs().cancelFile();
    calc.mnuf_Click(1);
    EXPECT_EQ(Dialogs().messageCount(), 0);
}

// One refused file: its name, the bytes to write and the reason expected in the message.
struct BadFile {
    const char *name;
    QByteArray bytes;
    const char *reason;
};

class BadFiles : public CalculatorTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, AreRefusedAndTheGridStays)
{
    const BadFile &c = GetParam();
    const QString path = pathOf(QString::fromUtf8(c.name));
    // A null QByteArray() writes no file at all, which gives the missing-file case rather than an
    // empty file.
    if (!c.bytes.isNull())
        writeBytes(path, c.bytes);
    prepare(1, {{"1", "2"}}, {{"3", "4"}});
    Dialogs().answerOpen(path).answerMsg(vb::vbOK);
    calc.mnuf_Click(1);
    // The path appears with native separators, and a period follows the reason.
    EXPECT_EQ(Dialogs().lastMessage(),
              "The matrix file " + QDir::toNativeSeparators(path) + " cannot be opened: " + c.reason + ".");
    // A refused open leaves [A]'s cells and its size box as they were.
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"1", "2"}}));
    EXPECT_EQ(calc.txtEntry1(), "1x2");
}

// The reason shown for each malformed file, whatever is wrong with it.
const char *kIncomplete = "it is not a complete matrix file of at most 50 rows and 50 columns";

// Cases: 51 rows, one over the limit; 10000 columns; eleven arbitrary bytes, whose length is given
// because they contain a zero byte that would otherwise end the literal; a 3x3 header with only
// four cell lines; and no file at all.
INSTANTIATE_TEST_SUITE_P(
    Table, BadFiles,
    ::testing::Values(BadFile{"rows51.mcf", QByteArray(" 51            1 \r\n") + QByteArray("1\r\n").repeated(51), kIncomplete},
                      BadFile{"wide.mcf", QByteArray(" 1             10000 \r\n1\r\n"), kIncomplete},
                      BadFile{"junk.mcf", QByteArray("\x01\xff\x00\x13garbage", 11), kIncomplete},
                      BadFile{"short.mcf", QByteArray(" 3             3 \r\n1\r\n2\r\n3\r\n4\r\n"), kIncomplete},
                      BadFile{"missing.mcf", QByteArray(), "the file does not exist"}));

TEST_F(FilesTest, OpeningNeedsTabAOrB)
{
    prepare(1, {{"1"}}, {{"2"}});
    // The tab check comes before the file is read: x.mcf does not exist, yet the message is about
    // the tab.
    calc.SSTab1_Click(MatrixCalculator::TabS);
    Dialogs().answerOpen(pathOf("x.mcf")).answerMsg(vb::vbOK);
    calc.mnuf_Click(1);
    EXPECT_EQ(Dialogs().lastMessage(), "Select Matrix [ A ] or Matrix [ B ] to open Matrix file.");
}

TEST_F(FilesTest, TheCommandLineFileOpensIntoA)
{
    const QString path = pathOf("line ends.mcf");
    // LF line ends are read as well as CRLF.
    writeBytes(path, " 2             1 \n3-j4\n5\n"); // LF line ends
    calc.otvoricomm(path);
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"3-j4"}, {"5"}}));
    // The command-line file goes into [A], and both size boxes become 2x1 with it.
    EXPECT_EQ(calc.txtEntry1(), "2x1");
    EXPECT_EQ(calc.txtEntry2(), "2x1");
    EXPECT_TRUE(calc.TabsEnabled);

    Dialogs().answerMsg(vb::vbOK);
    // The data folder is a directory, so it is refused and [A] keeps the file's cells.
    calc.otvoricomm(vb::DataFolder());
    EXPECT_TRUE(Dialogs().lastMessage().endsWith("cannot be opened: it is not a regular file."));
    EXPECT_EQ(textsOfGrid(calc.grdGrid1), (GridTexts{{"3-j4"}, {"5"}}));
}

// ---- HTML reports --------------------------------------------------------------------------------------

QString head(const char *title, bool system = false)
{
    // System pages start with a different first line. The rest of the header is shared, with the
    // title in bold at size 2.
    QString text = system ? QStringLiteral("   <!-- Created with Orvalis --><html>\r\n")
                          : QStringLiteral("   <!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>\r\n"
                                           "<html>\r\n");
    text += QStringLiteral("   <head>\r\n"
                           "     <meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>\r\n"
                           "     <meta name='GENERATOR' content='Orvalis'>\r\n"
                           "     <TITLE>Matrix Calculator</TITLE>\r\n"
                           "  </head>\r\n"
                           "  <body bgcolor=#FFFFFF link='#000000' vlink='#000000' alink='#000000'>\r\n"
                           "  <p><font face='Arial' size='2'><b>%1</b></font></p>\r\n"
                           "  <hr noshade size='1'>\r\n")
                .arg(QString::fromUtf8(title));
    return text;
}

QString table(const GridTexts &rows, bool result, const char *width)
{
    // Result tables get a background colour. Each cell is centred in a size-2 font at the given
    // percentage width.
    QString text = QStringLiteral("  <div align='center'>\r\n  <center>\r\n");
    text += result ? QStringLiteral("  <table border='1' width='80%' cellspacing='1' bgcolor='#C1E0FF' >\r\n")
                   : QStringLiteral("  <table border='1' width='80%' cellspacing='1'>\r\n");
    text += QStringLiteral("  <tr>\r\n");
    for (const auto &row : rows) {
        text += QStringLiteral("  <tr>\r\n");
        for (const QString &cell : row)
            text += QStringLiteral("  <td width='%1%'><p align='center'><font face='Arial' size='2'>%2</font></p></td>\r\n")
                        .arg(QString::fromUtf8(width), cell);
        text += QStringLiteral("  </tr>\r\n");
    }
    return text + QStringLiteral("  </table>\r\n  </center>\r\n  </div>\r\n");
}

QString p1(const QString &x)
{
    // The text in bold at size 3, followed by a non-breaking space.
    return "  <p align='center'><font face='Arial' size='3'><b>" + x + "</b> &nbsp;</font></p>\r\n";
}

QString p2(const QString &x)
{
    // Like p1, but with a space on each side of the text inside the bold.
    return "  <p align='center'><font face='Arial' size='3'><b> " + x + " </b> &nbsp;</font></p>\r\n";
}

// The closing block the expected pages end with: a spacer, a rule, the creator line and the
// closing tags.
const QString kFoot = QStringLiteral(
    "  <p>&nbsp;</p>\r\n"
    "  <hr noshade size='1'>\r\n"
    "  <p><font face='Arial' size='1'>Created with <a href='https://orvalis.example.org/' "
    "target='_blank'>Orvalis</a></font></p>\r\n"
    "  </body>\r\n"
    "</html>\r\n");

TEST_F(FilesTest, AnAdditionPageByteForByte)
{
    // Addition with a zero and an imaginary cell gives 1+1, 2+1, 0+1 and 1-j4.
    prepare(1, {{"1", "2"}, {"0", "-j4"}}, {{"1", "1"}, {"1", "1"}});
    calc.cmdGo2_Click();
    // No extension is given, so the page is written to page.htm.
    const QString path = pathOf("page");
    Dialogs().answerSave(path).answerMsg(vb::vbNo);
    calc.mnuf_Click(4);
    // shown()[0] is the save dialog. The last message is the preview question, answered No, so no
    // URL is opened.
    EXPECT_EQ(Dialogs().shown()[0].fileRequest.title, "Publish Table");
    EXPECT_EQ(Dialogs().shown()[0].fileRequest.filter, "HTML (*.htm;*.html)|*.htm;*.html");
    EXPECT_EQ(Dialogs().lastMessage(), "Preview in Browser?");
    // The page lists [A], a blank line, [B], then the result heading and table. All three tables
    // are two columns wide at width 50.
    const QString expected = head("Addition") + p1("MATRIX [ A ]")
                             + table({{"1", "2"}, {"0", "-j4"}}, false, "50") + p1("")
                             + p1("MATRIX [ B ]") + table({{"1", "1"}, {"1", "1"}}, false, "50")
                             + p2("[S] = [A] + [B]") + table({{"2", "3"}, {"1", "1-j4"}}, true, "50") + p2("")
                             + kFoot;
    EXPECT_EQ(QString::fromLatin1(contentsOf(path + ".htm")), expected);
    EXPECT_TRUE(OpenedUrls().empty());
}

TEST_F(FilesTest, PagesEscapeCellTextsAndPrintEmptyCellsAsZero)
{
    // PageText is called directly on grids built here, with no calculator, to check cell
    // formatting alone.
    CellGrid a, b, s;
    fillGrid((a.setRows(1), a.setCols(2), a), {{"<b>&", ""}});
    fillGrid((b.setRows(1), b.setCols(2), b), {{"1", "1"}});
    fillGrid((s.setRows(1), s.setCols(2), s), {{"2", "1"}});
    MatrixHtml::Page page;
    page.operation = 1;
    page.a = &a;
    page.b = &b;
    page.s = &s;
    const QString text = MatrixHtml::PageText(page);
    // "<", ">" and "&" become entities, and the empty cell prints as 0.
    EXPECT_TRUE(text.contains(table({{"&lt;b&gt;&amp;", "0"}}, false, "50"))) << text.toStdString();
}

TEST_F(FilesTest, ASystemPageWithItsEquationsAndSolution)
{
    prepare(7, {{"2", "-1"}, {"1", "3"}}, {{"5"}, {"10"}});
    calc.cmdGo2_Click();
    // txtEq is printed as the characteristic equation at the end of the page.
    calc.txtEq = QStringLiteral("X^2 - 5*X +7 = 0");
    const QString path = pathOf("system.html");
    // Yes to the preview opens the saved file: exactly one URL.
    Dialogs().answerSave(path).answerMsg(vb::vbYes);
    calc.mnuf_Click(4);
    // Each equation comes from a row of [A] and an entry of [B], with subscripts from 0.
    // Coefficient 1 prints as a bare variable, −1 as " - X" and others as "2*". Next come the
    // solution and the inverse, 1/7 × [[3, 1], [−1, 2]] ≈ 0.429, 0.143, −0.143, 0.286, then Det
    // |A| = 2·3 − (−1)·1 = 7.
    const QString expected =
        head("Set of linear equations", true)
        + "  <p align='center'><font face='Arial' size='3'><b>System of equations:</b></font></p>\r\n"
          "  <p align='center'><font face='Arial' size='2'><b>2*X<sub>0</sub> - X<sub>1</sub> = 5</b></font></p>\r\n"
          "  <p align='center'><font face='Arial' size='2'><b>X<sub>0</sub> + 3*X<sub>1</sub> = 10</b></font></p>\r\n"
          "<hr noshade size='1' width='50%'>\r\n"
          "  <p align='center'><font face='Arial' size='3'><b>Solution set:</b></font></p>\r\n"
          "  <p align='center'><font face='Arial' size='2'><b>[ X ] = [ 3.571; 2.143 ]</b></font></p>\r\n"
          "<hr noshade size='1' width='50%'>\r\n"
          "  <p align='center'><font face='Arial' size='3'><b>Inverse Matrix A<sup>-1</sup></b></font></p>\r\n"
          "  <p align='center'><font face='Arial' size='3'><b>  </b></font></p>\r\n"
        + table({{"0.429", "0.143"}, {"-0.143", "0.286"}}, true, "50")
        + "  <p align='center'><font face='Arial' size='3'><b> Det |A| = 7 </b></font></p>\r\n"
        + p1("Characteristic equation") + p1("X^2 - 5*X +7 = 0") + kFoot;
    EXPECT_EQ(QString::fromLatin1(contentsOf(path)), expected);
    ASSERT_EQ(OpenedUrls().size(), 1u);
    EXPECT_TRUE(OpenedUrls()[0].toLocalFile().endsWith("system.html"));
}

TEST_F(FilesTest, EquationTermsAndComplexSolutions)
{
    // The inverse stays empty. [A] is a 1x4 row with a single right-hand entry, and [S] is a 2x1
    // column.
    CellGrid a, b, s, inverse;
    fillGrid((a.setRows(1), a.setCols(4), a), {{"0", "1+j", "-2.5", "0.0"}});
    fillGrid((b.setRows(1), b.setCols(1), b), {{"j"}});
    fillGrid((s.setRows(2), s.setCols(1), s), {{"1"}, {"2 + j1"}});
    MatrixHtml::Page page;
    page.operation = 7;
    page.a = &a;
    page.b = &b;
    page.s = &s;
    page.inverse = &inverse;
    const QString text = MatrixHtml::PageText(page);
    // The zero first coefficient prints as 0 and the complex one is bracketed. −2.5 becomes a
    // subtraction, and the zero last coefficient 0.0 adds no term.
    EXPECT_TRUE(text.contains("<b>0 + (1+j)*X<sub>1</sub> - 2.5*X<sub>2</sub> = j</b>")) << text.toStdString();
    // In the solution list "2 + j1" appears bracketed and 1 bare.
    EXPECT_TRUE(text.contains("[ X ] = [ 1; (2 + j1) ]"));
}

TEST_F(FilesTest, PublishingNeedsAResultAndAWritableFile)
{
    prepare(1, {{"1"}}, {{"2"}});
    // Before Calculate there is no result, so publishing refuses.
    Dialogs().answerMsg(vb::vbOK);
    calc.mnuf_Click(4);
    EXPECT_EQ(Dialogs().lastMessage(), "There is no result to publish: run Calculate first.");

    calc.cmdGo2_Click();
    // Cancelling the save dialog writes no .htm into the data folder.
    Dialogs().cancelFile();
    calc.mnuf_Click(4);
    EXPECT_TRUE(QDir(vb::DataFolder()).entryList({QStringLiteral("*.htm")}).isEmpty());
    const QString path = pathOf("locked.htm");
    writeBytes(path, "old");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    // Yes to replace, then OK to the error about the read-only file, whose bytes stay.
    Dialogs().answerSave(path).answerMsg(vb::vbYes).answerMsg(vb::vbOK);
    calc.mnuf_Click(4);
    EXPECT_TRUE(Dialogs().lastMessage().startsWith(
        "Error. Specified file path cannot be acceded (file is ReadOnly etc.)\r\nThe file "));
    EXPECT_EQ(contentsOf(path), "old");
}

TEST_F(FilesTest, ADeterminantPageShowsTheAdjoint)
{
    // Operation 6 on [[1, 2], [3, 4]]. The adjoint swaps the diagonal and negates the rest, giving
    // [[4, −2], [−3, 1]], and Det = 1·4 − 2·3 = −2.
    prepare(6, {{"1", "2"}, {"3", "4"}});
    calc.cmdGo2_Click();
    const QString path = pathOf("det.htm");
    Dialogs().answerSave(path).answerMsg(vb::vbNo);
    calc.mnuf_Click(4);
    const QString text = QString::fromLatin1(contentsOf(path));
    EXPECT_TRUE(text.contains(p1("A<sup>*</sup> = Adjoint [A]") + table({{"4", "-2"}, {"-3", "1"}}, true, "50")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(p2("Det |A| = -2")));
    EXPECT_TRUE(text.contains("<b>A<sup>-1</sup> = Inverse [A] </b> &nbsp;"));
}

// ---- notepad -----------------------------------------------------------------------------------------------

class FakeNotepad : public shell::NotepadSink {
public:
    // NovoGa answers true. The other overrides record the text and how the notepad was shown.
    bool NovoGa() override { return true; }
    void SetDocumentText(const QString &text) override { document = text; }
    void InsertAtCaret(const QString &text) override { document += text; }
    // Records the maximized flag and counts the showings.
    void ShowNotepad(bool maximized) override { shownMaximized = maximized, ++showings; }
    QString document;
    bool shownMaximized = true;
    int showings = 0;
};

class FakeWorkbench : public shell::Workbench {
public:
    // Gives the calculator no windows or menus; only Notepad returns anything, and each test sets
    // it.
    QWidget *MainWindow() const override { return nullptr; }
    frmFunc *ActiveGraphWindow() const override { return nullptr; }
    QList<frmFunc *> GraphWindows() const override { return {}; }
    void RefreshStatusBar() override {}
    modRecent::RecentMenu RecentFunctionsMenu() const override { return {}; }
    void MaximizeMainWindow() override {}
    shell::NotepadSink *Notepad() override { return notepad; }
    void ShowUnitsConverter() override {}
    shell::NotepadSink *notepad = nullptr;
};

TEST_F(FilesTest, TheShownGridGoesToTheNotepad)
{
    prepare(1, {{"1", "-2"}, {"0", "3 + j1"}}, {{"1", "1"}, {"1", "1"}});
    // The current tab's grid is rendered as a title, a blank line and one line per row, with cells
    // between bars separated by tabs.
    EXPECT_EQ(calc.NotepadText(), "Matrix [A]\r\n\r\n| 1\t-2|\r\n|0\t 3 + j1|\r\n");

    FakeNotepad notepad;
    FakeWorkbench services;
    // SetServices installs the workbench the calculator asks for its notepad. It is reset to null
    // before these locals go out of scope.
    shell::SetServices(&services);
    calc.mnuf_Click(5); // no notepad: nothing happens
    services.notepad = &notepad;
    // [T] holds no texts here, so the notepad receives two rows of blank cells.
    calc.SSTab1_Click(MatrixCalculator::TabT);
    calc.mnuf_Click(5);
    shell::SetServices(nullptr);
    EXPECT_EQ(notepad.document, "Matrix [T]\r\n\r\n| \t |\r\n| \t |\r\n\r\n");
    // The notepad is shown once and not maximized.
    EXPECT_EQ(notepad.showings, 1);
    EXPECT_FALSE(notepad.shownMaximized);
}

} // namespace
