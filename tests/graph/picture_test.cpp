// The picture leaves the window: copy, print, bitmap file, JPEG export.

#include "plot_fixture.h"

#include "modal.h"
#include "platform/paths.h"
#include "platform/printer.h"
#include "shell/frmJPG.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>

class PictureTest : public PlotTest {
protected:
    // vb::Printer() is a single printer shared across tests. Clearing its output file stops a
    // later test from writing into this test's PDF.
    void TearDown() override
    {
        vb::Printer().setOutputFileName(QString());
        PlotTest::TearDown();
    }
    // Both images are converted to RGB32, so an equality check compares pixels and not formats.
    static QImage Clipboard() { return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }
    static QImage Shown(const frmFunc &w) { return w.pDraw->VisibleImage().convertToFormat(QImage::Format_RGB32); }
    static QString File(const char *name) { return vb::DataFolder() + u'/' + QLatin1String(name); }
    static QByteArray Bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(PictureTest, TheCopiedPictureEqualsTheDrawingArea)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    Draw(w, frmFunc::Cartesian, "sin(x)");
    QGuiApplication::clipboard()->clear();
    frame.mnued1->trigger();
    const QImage copied = Clipboard();
    ASSERT_FALSE(copied.isNull());
    // The copy matches the visible drawing pixel for pixel, whether made from the menu or from the
    // toolbar Copy button.
    EXPECT_EQ(copied, Shown(w));
    QGuiApplication::clipboard()->clear();
    frmMain::Button(frame.Toolbar2, "Copy")->trigger();
    EXPECT_EQ(Clipboard(), Shown(w));
}

TEST_F(PictureTest, TheFrameOptionFramesTheCopyOnly)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    // With "Ram" stored as 1, the copy gets a black frame along its four edges, while the drawing
    // area itself is unchanged.
    StoreGrid("Ram", "1");
    const QImage before = Shown(w);
    frame.mnued1->trigger();
    const QImage copied = Clipboard();
    const int last = copied.width() - 1;
    // The mask drops the alpha byte, so only the colour is compared.
    for (QPoint p : {QPoint(0, 10), QPoint(10, 0), QPoint(last, 10), QPoint(10, copied.height() - 1)})
        EXPECT_EQ(copied.pixel(p) & 0xFFFFFF, 0u) << p.x() << "," << p.y(); // the axes colour, black
    EXPECT_EQ(At(w, 0, 10), kBackground);
    EXPECT_EQ(Shown(w), before);
    StoreGrid("Ram", "0");
    frame.mnued1->trigger();
    // With "Ram" set to 0, the copy's edge shows the background again.
    EXPECT_EQ(Clipboard().pixel(0, 10) & 0xFFFFFF, kBackground & 0xFFFFFF);
}

TEST_F(PictureTest, PrintingToPdfGivesOnePageWithTheGraph)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    Draw(w, frmFunc::Cartesian, "sin(x)");
    const QString pdf = File("graph.pdf");
    vb::Printer().setOutputFormat(QPrinter::PdfFormat);
    vb::Printer().setOutputFileName(pdf);
    frame.mnuFile2->trigger();
    const QByteArray bytes = Bytes(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    // The pattern counts "/Type /Page" objects but not the "/Type /Pages" tree, so a count of one
    // means exactly one page was written. "/Image" shows that the graph is embedded as an image.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 1);
    EXPECT_TRUE(bytes.contains("/Image"));
    EXPECT_EQ(Dialogs().messageCount(), 0);
}

TEST_F(PictureTest, SavingAsABitmapAsksBeforeReplacing)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    Draw(w, frmFunc::Cartesian, "x");
    const QString path = File("graph.wmf");
    Dialogs().answerSave(path);
    frame.mnubmp->trigger();
    ASSERT_EQ(Dialogs().shown().front().fileRequest.filter, QStringLiteral("Bitmap (*.bmp)|*.bmp"));
    // The reader detects the format from the file's content, so the ".wmf" name has no effect.
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp"); // a bitmap, whatever the name
    EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), Shown(w));
    // No keeps the file; Yes replaces it.
    const QByteArray before = Bytes(path);
    Draw(w, frmFunc::Cartesian, "-x");
    // The second save finds the file already there and asks first, and No leaves the bytes as they
    // were.
    Dialogs().answerSave(path).answerMsg(vb::vbNo);
    frame.mnubmp->trigger();
    EXPECT_EQ(Dialogs().lastMessage(), path + QStringLiteral(" already exists.\r\nDo you want to replace it?"));
    EXPECT_EQ(Bytes(path), before);
    Dialogs().answerSave(path).answerMsg(vb::vbYes);
    // Save menu item 3 on the toolbar makes the same bitmap save. Yes replaces the file, and the
    // curve drawn since then makes the bytes differ.
    frmMain::ButtonMenu(frame.Toolbar2, "Save", 3)->trigger();
    EXPECT_NE(Bytes(path), before);
    // Cancelling the file dialog writes nothing.
    Dialogs().cancelFile();
    frmMain::Button(frame.Toolbar2, "Save")->trigger();
    // No queued answer is left over after the cancelled file dialog.
    EXPECT_EQ(Dialogs().pending(), 0u);
}

TEST_F(PictureTest, AFailedSaveIsReported)
{
    frmMain &frame = Start();
    const QString path = File("no such folder/graph.bmp");
    Dialogs().answerSave(path).answerMsg(vb::vbOK);
    // A folder that does not exist makes the write fail. The message starts with the path, and no
    // file appears.
    frame.mnubmp->trigger();
    EXPECT_TRUE(Dialogs().lastMessage().startsWith(QStringLiteral("The picture could not be saved to the file '") + path));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(PictureTest, TheJpegExportWritesTheDrawingAtTheChosenQuality)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    Draw(w, frmFunc::Cartesian, "sin(x)");
    const QString high = File("high.jpg"), half = File("half.jpg");
    Dialogs().answerSave(high);
    // The first export keeps the dialog's default quality. The second types 50 and goes through
    // Save menu item 4. The lower quality gives a smaller file in the same format and at the same
    // size as the drawing.
    WhenModal<frmJPG>([](frmJPG &d) { d.cmdSaveStdPic->click(); });
    frame.mnujpg->trigger();
    Dialogs().answerSave(half);
    WhenModal<frmJPG>([](frmJPG &d) {
        d.txtQuality->setText(QStringLiteral("50"));
        d.cmdSaveStdPic->click();
    });
    frmMain::ButtonMenu(frame.Toolbar2, "Save", 4)->trigger();
    ASSERT_TRUE(QFileInfo::exists(high));
    ASSERT_TRUE(QFileInfo::exists(half));
    EXPECT_LT(QFileInfo(half).size(), QFileInfo(high).size());
    QImageReader reader(high);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), Shown(w).size());
}

TEST_F(PictureTest, AJpegThatCannotBeWrittenIsReportedAndCancelWritesNothing)
{
    frmMain &frame = Start();
    const QString locked = File("locked.jpg");
    {
        QFile f(locked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // A file that only its owner can read cannot be opened for writing. The export therefore
    // fails, the message quotes the path, and the old bytes stay.
    QFile::setPermissions(locked, QFile::ReadOwner);
    Dialogs().answerSave(locked).answerMsg(vb::vbOK);
    WhenModal<frmJPG>([](frmJPG &d) { d.cmdSaveStdPic->click(); });
    frame.mnujpg->trigger();
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("Failed to save the picture to the file: '") + locked + u'\'');
    EXPECT_EQ(Bytes(locked), QByteArray("old"));
    const QString missing = File("missing/graph.jpg");
    Dialogs().answerSave(missing).answerMsg(vb::vbOK);
    WhenModal<frmJPG>([](frmJPG &d) { d.cmdSaveStdPic->click(); });
    frame.mnujpg->trigger();
    // A missing folder fails in the same way, with the path in the message.
    EXPECT_TRUE(Dialogs().lastMessage().contains(missing));
    // The file dialog cancelled, or the export dialog cancelled: nothing written, nothing said.
    Dialogs().clearShown();
    Dialogs().cancelFile();
    // With the file dialog cancelled, the queued export handler may find no dialog. WhenModal then
    // retries a bounded number of times and gives up.
    WhenModal<frmJPG>([](frmJPG &d) { d.cmdSaveStdPic->click(); });
    frame.mnujpg->trigger();
    WhenModal<frmJPG>([](frmJPG &d) { d.Command2->click(); });
    frame.mnujpg->trigger();
    EXPECT_EQ(Dialogs().messageCount(), 0);
    EXPECT_EQ(Dialogs().pending(), 0u);
}

// Printing with no printer chosen says so, and the printer can still be set up afterwards.
TEST_F(PictureTest, WithNoPrinterPrintingSaysSoAndTheSetUpStillWorks)
{
    frmMain &frame = Start();
    vb::Printer().setOutputFormat(QPrinter::PdfFormat);
    // With PDF output and an empty output file name, the printer is not available, and the Print
    // button reports this.
    vb::Printer().setOutputFileName(QString());
    Dialogs().answerMsg(vb::vbOK);
    frmMain::Button(frame.Toolbar2, "Print")->trigger();
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("The graph could not be printed: the printer is not available."));
    const QString pdf = File("later.pdf");
    // Setting an output file afterwards is enough for File menu item 2 to write a PDF.
    vb::Printer().setOutputFileName(pdf);
    frame.mnuFile2->trigger();
    EXPECT_TRUE(Bytes(pdf).startsWith("%PDF"));
}
