/*
 * Drives the geometry calculator window through its own menus and buttons, then checks what it
 * writes into named text boxes, which messages it shows, what it draws and what it copies, saves
 * or prints. Each test opens the window from the frame and fills boxes by object name. It then
 * triggers named actions, some children of the window and some of the shared frmGPolygon instance.
 * Dialog answers are queued on the scripted Dialogs responder before the action that shows the
 * dialog. The three fixtures share one base, so they share its helpers and its temporary directory
 * for saved files.
 */
#include "app/frame_fixture.h"
#include "geometry/frmGPolygon.h"
#include "geometry/frmGeo.h"
#include "geometry/frmJPG2.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/printer.h"
#include "support/scripted_responder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class GeometryWindow : public FrameTest {
protected:
    // Starts the frame through the fixture, fires the Tools menu entry at index 13 and returns the
    // window that frmGeo::Existing reports afterwards.
    frmGeo &Open()
    {
        frmMain &frame = Start();
        QAction *item = frame.mnuTools[13];
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        frmGeo *w = frmGeo::Existing();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Returns whatever BoxesByName maps the Latin-1 name to, so callers must pass a name the
    // window actually registers.
    static QLineEdit *Box(frmGeo &w, const char *name) { return w.BoxesByName().value(QString::fromLatin1(name)); }
    // Pairs are applied in the order given; every name must be a registered box, since the pointer
    // is used without a check.
    static void Set(frmGeo &w, std::initializer_list<std::pair<const char *, const char *>> texts)
    {
        for (auto [name, text] : texts)
            Box(w, name)->setText(QString::fromLatin1(text));
    }
    // Searches all children of holder by object name; a missing action fails the test but returns
    // only from this helper.
    static void Choose(QObject *holder, const char *item)
    {
        auto *action = holder->findChild<QAction *>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    // Visits every tab, so a caption that matches none leaves the current tab as it was.
    static void SelectTab(frmGeo &w, const QString &caption)
    {
        for (int i = 0; i < w.SSTab1->count(); ++i)
            if (w.SSTab1->tabText(i) == caption)
                w.SSTab1->setCurrentIndex(i);
    }
    // A Point value of 0 is black, so this tests for ink of that exact colour at picture
    // coordinates.
    static bool Black(frmGeo &w, double x, double y) { return w.Picture1->Point(x, y) == 0; }
    // Each test gets a fresh directory, which QTemporaryDir removes on destruction along with the
    // files saved into it.
    QTemporaryDir dir_;
};

TEST_F(GeometryWindow, OpensOnTheCircleTabWithItsSchematic)
{
    frmGeo &w = Open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Geometry Calculator");
    QStringList tabs;
    for (int i = 0; i < w.SSTab1->count(); ++i)
        tabs << w.SSTab1->tabText(i);
    EXPECT_EQ(tabs, QStringList({"Triangle", "Euclid", "Circle", "Sphere", "Ellipsoid", "Frustrum", "Cone", "Polygon"}));
    EXPECT_EQ(w.CurrentTab(), "Circle");
    EXPECT_EQ(w.Label40->text(), "Circumference");
    // The frame and the circle's radius.
    EXPECT_TRUE(Black(w, 2240, 0));
    EXPECT_TRUE(Black(w, 2700, 2400));
    // The toolbar and calculators drop-down open the same single window.
    frmMain::Button(frmMain::Instance()->Toolbar3, "Geometry")->trigger();
    EXPECT_EQ(frmGeo::Existing(), &w);
}

// The formula lines of every schematic fit the frame with the fonts as
// installed: the margin inside the frame's right side stays blank.
TEST_F(GeometryWindow, FormulaLinesFitTheirFrame)
{
    frmGeo &w = Open();
    // Samples x = 4395..4455 and y = 100..1000 in steps of 15, which gives 5 × 61 = 305 points;
    // any colour other than white counts as ink.
    const auto inkInTheRightMargin = [&w] {
        int ink = 0;
        for (double y = 100; y <= 1000; y += 15)
            for (double x = 4395; x <= 4465; x += 15)
                ink += w.Picture1->Point(x, y) != 0xFFFFFF;
        return ink;
    };
    // Making each tab current replaces the schematic, and the tab caption is streamed so that a
    // failure names the offending tab.
    for (int i = 0; i < w.SSTab1->count(); ++i) {
        w.SSTab1->setCurrentIndex(i);
        EXPECT_EQ(inkInTheRightMargin(), 0) << w.SSTab1->tabText(i).toStdString();
    }
}

TEST_F(GeometryWindow, CircleCaseWritesDrawsAndCopies)
{
    frmGeo &w = Open();
    // With R = 1, the solve gives D = 2, S = π ≈ 3.14159 and P = 2π ≈ 6.28319, and it leaves the
    // typed radius as it was.
    Set(w, {{"txtKR", "1"}});
    Choose(&w, "mnukrug1");
    EXPECT_EQ(Box(w, "txtKD")->text(), "2");
    EXPECT_EQ(Box(w, "txtKArea")->text(), "3.14159");
    EXPECT_EQ(Box(w, "txtKobim")->text(), "6.28319");
    EXPECT_EQ(Box(w, "txtKR")->text(), "1");
    // The copy actions are children of the frmGPolygon instance, not of the window, yet they copy
    // the window's results and picture.
    Choose(frmGPolygon::Instance(), "mnucopyres");
    EXPECT_EQ(QApplication::clipboard()->text(), "Circle: R = 1 D = 2\r\nP = 6.28319 S = 3.14159\r\n");
    Choose(frmGPolygon::Instance(), "mnucopypic");
    // Only the size is compared, which shows the whole picture box went to the clipboard.
    EXPECT_EQ(QApplication::clipboard()->image().size(), w.Picture1->Image().size());
}

TEST_F(GeometryWindow, RefusedInputChangesNoBoxAndNoPicture)
{
    frmGeo &w = Open();
    Set(w, {{"txtKR", "1"}});
    Choose(&w, "mnukrug1");
    const QImage before = w.Picture1->Image();
    // Each refusal must leave D at 2 from the earlier valid solve, so no box is partly rewritten.
    for (const char *bad : {"-1", "", "abc", "0"}) {
        Set(w, {{"txtKR", bad}});
        Dialogs().answerMsg(vb::vbOK);
        Choose(&w, "mnukrug1");
        EXPECT_EQ(Dialogs().lastMessage(), "Invalid input: R > 0 required.");
        EXPECT_EQ(Box(w, "txtKD")->text(), "2");
    }
    // 1E400 lies beyond the range of double, so it gets past the R > 0 check and fails later as an
    // unsolvable case.
    Set(w, {{"txtKR", "1E400"}});
    Dialogs().answerMsg(vb::vbOK);
    Choose(&w, "mnukrug1");
    EXPECT_EQ(Dialogs().lastMessage(), "Solution not found. Check data.");
    EXPECT_EQ(w.Picture1->Image(), before);
}

TEST_F(GeometryWindow, SecondSolutionOfTheTriangleOnRequest)
{
    frmGeo &w = Open();
    SelectTab(w, "Triangle");
    // sin B = 8·sin 0.5 / 5 ≈ 0.76708, so B ≈ 0.87428 or π − 0.87428 ≈ 2.26731. For the second
    // solution, C = π − 0.5 − 2.26731 ≈ 0.37428.
    Set(w, {{"txtta", "5"}, {"txttb", "8"}, {"txtta1", "0.5"}});
    Dialogs().answerMsg(vb::vbYes);
    Choose(&w, "mnuabc4");
    EXPECT_EQ(Dialogs().shown().back().title, "Second solution for triangle");
    EXPECT_EQ(Box(w, "txttb1")->text(), "2.26731");
    EXPECT_EQ(Box(w, "txttc1")->text(), "0.37428");

    // No second solution: the message, and the first one is drawn.
    Set(w, {{"txtta", "8"}, {"txttb", "5"}, {"txtta1", "0.5"}});
    // Two answers are queued: Yes to the question and OK to the "not found" message that follows.
    Dialogs().answerMsg(vb::vbYes).answerMsg(vb::vbOK);
    Choose(&w, "mnuabc4");
    EXPECT_EQ(Dialogs().lastMessage(), "2nd solution not found.");
    EXPECT_EQ(Box(w, "txtta1")->text(), "0.5");
    EXPECT_TRUE(Black(w, 2 * 567, 7 * 567)); // vertex C of the drawing

    // A right angle at B: the one triangle, and the question is still asked.
    Set(w, {{"txtta", "1"}, {"txttb", "2"}, {"txtta1", "0.523598775598299"}});
    // Clearing the record first makes messageCount count only the dialogs of this one solve.
    Dialogs().clearShown();
    Dialogs().answerMsg(vb::vbNo);
    Choose(&w, "mnuabc4");
    ASSERT_EQ(Dialogs().messageCount(), 1);
    EXPECT_EQ(Dialogs().lastMessage(), "Try to find another solution?");
    EXPECT_EQ(Box(w, "txttb1")->text(), "1.5708");
    EXPECT_EQ(Box(w, "txttc")->text(), "1.73205");
}

TEST_F(GeometryWindow, ARingWhoseInnerRadiusWouldBeNegativeIsRefusedBeforeAnyBoxIsWritten)
{
    frmGeo &w = Open();
    Set(w, {{"txtKR", "2"}, {"txtKrmalo", "1"}});
    // Solving from R = 2 and r = 1 gives D = 4 and a picture, which the refused solve must leave
    // untouched.
    Choose(&w, "mnuprsten1");
    const QImage before = w.Picture1->Image();
    // R + r = 1 and R - r = 3 would make r = -1.
    Set(w, {{"txtKobim", "6.28318530717958"}, {"txtKRR", "3"}});
    Dialogs().answerMsg(vb::vbOK);
    Choose(&w, "mnuprsten2");
    EXPECT_EQ(Dialogs().lastMessage(), "Check values for R, r.");
    EXPECT_EQ(Dialogs().shown().back().buttons, vb::vbCritical);
    EXPECT_EQ(Box(w, "txtKR")->text(), "2");
    EXPECT_EQ(Box(w, "txtKrmalo")->text(), "1");
    EXPECT_EQ(Box(w, "txtKD")->text(), "4");
    EXPECT_EQ(w.Picture1->Image(), before);
}

TEST_F(GeometryWindow, ModesAndTheirMenus)
{
    frmGeo &w = Open();
    SelectTab(w, "Triangle");
    // Choosing optionR fills txtta1 with π/2; the legs 3 and 4 then give 5.
    w.optionR->click();
    EXPECT_EQ(Box(w, "txtta1")->text(), "1.5708");
    Set(w, {{"txttb", "3"}, {"txttc", "4"}});
    Choose(&w, "mnupravbc4");
    EXPECT_EQ(Box(w, "txtta")->text(), "5");
    // Choosing optionE unchecks optionR, clears txtta and puts π/3 ≈ 1.0472 into txttb1; Command61
    // then clears that mode and its boxes.
    w.optionE->click();
    EXPECT_EQ(Box(w, "txtta")->text(), "");
    EXPECT_EQ(Box(w, "txttb1")->text(), "1.0472");
    EXPECT_FALSE(w.optionR->isChecked());
    w.Command61->click();
    EXPECT_FALSE(w.optionE->isChecked());
    EXPECT_EQ(Box(w, "txttb1")->text(), "");

    SelectTab(w, "Circle");
    w.Option6[1]->click();
    EXPECT_EQ(w.Label40->text(), "Arc Lenght");
    Set(w, {{"txtKFi", "90"}});
    // Command44 converts the typed 90 to radians: 90·π/180 ≈ 1.5708.
    w.Command44->click();
    EXPECT_EQ(Box(w, "txtKFi")->text(), "1.5708");
    w.Option6[2]->click();
    EXPECT_EQ(w.Label40->text(), "Circumference");
    EXPECT_EQ(Box(w, "txtKFi")->text(), "");
    Set(w, {{"txtKR", "3"}, {"txtKrmalo", "2"}});
    Choose(&w, "mnuprsten1");
    // The ring area is π(3² − 2²) = 5π ≈ 15.70796.
    EXPECT_EQ(Box(w, "txtKArea")->text(), "15.70796");
}

TEST_F(GeometryWindow, EuclidSolvesAtOnceFromFullPrecision)
{
    frmGeo &w = Open();
    SelectTab(w, "Euclid");
    Set(w, {{"txtecm", "1"}, {"txtecn", "1"}});
    // With m = n = 1: a = 2, h = √(m·n) = 1, b = c = √2 ≈ 1.41421, P = 2 + 2√2 ≈ 4.82843 and S =
    // a·h/2 = 1.
    w.Command31->click();
    EXPECT_EQ(Box(w, "txtO1")->text(), "4.82843");
    Choose(frmGPolygon::Instance(), "mnucopyres");
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Euclid's Theorem: m = 1 n = 1\r\na = 2 b = 1.41421 c = 1.41421 h = 1\r\nP = 4.82843 S = 1\r\n");
    w.Command33->click();
    EXPECT_EQ(Box(w, "txtecm")->text(), "");
}

TEST_F(GeometryWindow, PolygonResultAndItsLimits)
{
    frmGeo &w = Open();
    SelectTab(w, "Polygon");
    Set(w, {{"txtPN", "6"}, {"txtPA", "1"}});
    Choose(frmGPolygon::Instance(), "mnupoly1");
    // A hexagon with side 1 has area 3√3/2 ≈ 2.59808.
    EXPECT_EQ(Box(w, "txtPArea")->text(), "2.59808");
    EXPECT_TRUE(Black(w, 2200, 2550 + 1700)); // the lowest vertex
    Set(w, {{"txtPN", "20"}});
    Dialogs().answerMsg(vb::vbOK);
    Choose(frmGPolygon::Instance(), "mnupoly1");
    EXPECT_EQ(Dialogs().lastMessage(), "For N > 16 preview not available.");
    // Above 16 sides only the preview is refused; the numbers are still written, and 170 equals
    // 20·(20 − 3)/2.
    EXPECT_EQ(Box(w, "txtPNd")->text(), "170");
}

TEST_F(GeometryWindow, PlacementDialogChecksN)
{
    frmGeo &w = Open();
    frmGPolygon *d = frmGPolygon::Instance();
    // The values cover both sides of the accepted range, a fraction, a word and an empty box;
    // w.stani stays true after each one.
    for (const char *bad : {"2", "17", "3.5", "word", ""}) {
        d->txtNumside->setText(bad);
        Dialogs().answerMsg(vb::vbOK);
        d->Command10_Click();
        EXPECT_EQ(Dialogs().lastMessage(), "Invalid input for N.");
        EXPECT_TRUE(w.stani);
    }
    // Surrounding spaces are accepted, and acceptance sets w.stani to false until a mouse-up ends
    // the placement.
    d->txtNumside->setText(" 6 ");
    d->Command10_Click();
    EXPECT_FALSE(w.stani);
    w.Picture1_MouseMove(2200, 2200);
    EXPECT_TRUE(w.PolySide[5]->Visible());
    w.Picture1_MouseUp(2200, 2200);
    EXPECT_TRUE(w.stani);
    EXPECT_FALSE(w.PolySide[0]->Visible());
}

TEST_F(GeometryWindow, SavesTheDrawingAsBitmapAsking)
{
    frmGeo &w = Open();
    const QString path = dir_.filePath("circle.bmp");
    Dialogs().answerSave(path);
    Choose(frmGPolygon::Instance(), "mnubnp");
    EXPECT_EQ(Dialogs().shown().back().fileRequest.filter, "Bitmap (*.bmp)|*.bmp");
    QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), w.Picture1->Image().size());
    // Truncating the file to 10 bytes makes any overwrite visible through its size.
    QFile::resize(path, 10);
    Dialogs().answerSave(path).answerMsg(vb::vbNo);
    Choose(frmGPolygon::Instance(), "mnubnp");
    EXPECT_EQ(Dialogs().lastMessage(), path + " already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(QFileInfo(path).size(), 10);
    // A path in a directory that does not exist fails, and the message shown names that path.
    Dialogs().answerSave(dir_.filePath("missing/x.bmp")).answerMsg(vb::vbOK);
    Choose(frmGPolygon::Instance(), "mnubnp");
    EXPECT_TRUE(Dialogs().lastMessage().contains("missing/x.bmp"));
}

TEST_F(GeometryWindow, SavesTheDrawingAsJpeg)
{
    frmGeo &w = Open();
    bool redrawn = false;
    // The dialog takes a copy of the picture and a callback, which must run during the save.
    frmJPG2 dialog(w.Picture1->Image(), [&] { redrawn = true; });
    dialog.txtQuality->setText("80");
    const QString path = dir_.filePath("circle.jpg");
    Dialogs().answerSave(path);
    dialog.cmdSaveStdPic_Click();
    EXPECT_TRUE(redrawn);
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.read().size(), w.Picture1->Image().size());
}

TEST_F(GeometryWindow, PrintsOnePageWithTheDrawing)
{
    frmGeo &w = Open();
    const QString path = dir_.filePath("geometry.pdf");
    // Output goes to a PDF file; resetting the file name afterwards keeps later prints in the run
    // from being sent to it.
    vb::Printer().setOutputFormat(QPrinter::PdfFormat);
    vb::Printer().setOutputFileName(path);
    frmGeo::Existing()->findChild<QAction *>("Print")->trigger();
    vb::Printer().setOutputFileName({});
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // "/Count 1" in the page tree means one page, and "/Image" means the drawing was embedded.
    EXPECT_TRUE(bytes.contains("/Count 1"));
    EXPECT_TRUE(bytes.contains("/Image"));
    (void)w;
}

} // namespace

namespace {

// Derives only to give these cases their own suite name; it adds nothing to the base.
class GeometrySolids : public GeometryWindow {};

TEST_F(GeometrySolids, SphereEllipsoidFrustumAndConeThroughTheirMenus)
{
    frmGeo &w = Open();
    SelectTab(w, "Sphere");
    // The sphere volume is 4π/3 ≈ 4.18879, and the typed "1.000" must be kept as typed.
    Set(w, {{"txtSR", "1.000"}});
    Choose(&w, "mnulopta1");
    EXPECT_EQ(Box(w, "txtSzap")->text(), "4.18879");
    EXPECT_EQ(Box(w, "txtSR")->text(), "1.000");
    const QImage shaded = w.Picture1->Image();
    w.Check3->click();
    EXPECT_NE(w.Picture1->Image(), shaded);

    SelectTab(w, "Ellipsoid");
    Set(w, {{"txtRe1", "1"}, {"txtRe2", "2"}, {"txtRe3", "3"}});
    Choose(frmGPolygon::Instance(), "mnuElipsoidVolume");
    // The volume is 4/3·π·1·2·3 = 8π ≈ 25.13274.
    EXPECT_EQ(Box(w, "txtEvolume")->text(), "25.13274");
    // Option4[1] disables the third radius, relabels the box and clears the inputs.
    w.Option4[1]->click();
    EXPECT_FALSE(w.txtRe3->isEnabled());
    EXPECT_EQ(w.lblEobim->text(), "Perimeter");
    EXPECT_EQ(Box(w, "txtRe1")->text(), "");
    Set(w, {{"txtRe1", "2"}, {"txtRe2", "1"}});
    Choose(frmGPolygon::Instance(), "mnuelipsaf1");
    // The ellipse area is π·2·1 ≈ 6.28319, and its perimeter is 9.68845.
    EXPECT_EQ(Box(w, "txtELaREA")->text(), "6.28319");
    Choose(frmGPolygon::Instance(), "mnucopyres");
    EXPECT_EQ(QApplication::clipboard()->text(), "Ellipsoid:  R1 = 2 R2 = 1\r\nP = 9.68845 S = 6.28319\r\n");

    SelectTab(w, "Frustrum");
    w.Option1[1]->click();
    EXPECT_TRUE(w.txtFQ->isEnabled());
    Set(w, {{"txtFR", "3"}, {"txtFH", "4"}, {"txtFA", "2"}});
    Choose(&w, "mnufrcone1");
    EXPECT_EQ(Box(w, "txtFQ")->text(), "1.5");
    w.Option1[0]->click();
    EXPECT_FALSE(w.txtFQ->isEnabled());
    Set(w, {{"txtFR", "2"}, {"txtFH", "5"}});
    Dialogs().answerMsg(vb::vbOK);
    Choose(&w, "mnufrsphere1");
    // A height of 5 fails 2R > H for R = 2, and the area box stays empty.
    EXPECT_EQ(Dialogs().lastMessage(), "Ivalid input. 2R > H > 0.");
    EXPECT_EQ(Box(w, "txtFArea")->text(), "");

    SelectTab(w, "Cone");
    Set(w, {{"txtCR", "3"}, {"txtCH", "4"}});
    Choose(frmGPolygon::Instance(), "mnuK1");
    // For R = 3 and H = 4: slant 5, base 9π ≈ 28.27433, surface 15π ≈ 47.12389, volume 12π ≈
    // 37.69911 and angle atan(3/4) ≈ 36.87°.
    EXPECT_EQ(Box(w, "txtCV")->text(), "37.69911");
    Choose(frmGPolygon::Instance(), "mnucopyres");
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromUtf8("Cone: R = 3 H = 4 a = 5\r\nB = 28.27433 ø = 36.87\r\nS = 47.12389 V = 37.69911\r\n"));
    w.Command3->click();
    EXPECT_EQ(Box(w, "txtCV")->text(), "");
}

} // namespace

namespace {

// Derives only to give these cases their own suite name.
class GeometryDrawingFailure : public GeometryWindow {};

// A radius that rounds to 0 cannot be drawn: the boxes go back to what they
// held and the formula schematic replaces the old picture.
TEST_F(GeometryDrawingFailure, LeavesNoNewNumbersBesideAnOldPicture)
{
    frmGeo &w = Open();
    SelectTab(w, "Ellipsoid");
    w.Option4[1]->click();
    Set(w, {{"txtRe1", "2"}, {"txtRe2", "1"}});
    Choose(frmGPolygon::Instance(), "mnuelipsaf1");
    // txtEvolume held the perimeter 9.68845 from the earlier 2-by-1 ellipse, and the failed solve
    // must leave that value in place.
    Set(w, {{"txtELaREA", "0.000000001"}, {"txtRe1", "1"}, {"txtRe2", "1"}});
    Dialogs().answerMsg(vb::vbOK);
    Choose(frmGPolygon::Instance(), "mnuelipsaf2");
    EXPECT_EQ(Dialogs().lastMessage(), "Check selected values.");
    EXPECT_EQ(Box(w, "txtRe2")->text(), "1");
    EXPECT_EQ(Box(w, "txtEvolume")->text(), "9.68845");
    const QImage shown = w.Picture1->Image();
    // Calling Figure directly reproduces the shown image, so the picture is the schematic of the
    // current tab.
    w.Figure();
    EXPECT_EQ(w.Picture1->Image(), shown);
}

TEST_F(GeometryDrawingFailure, CalculatorsDropDownOpensTheWindow)
{
    frmMain &frame = Start();
    // The drop-down entry at index 3 must carry the key "c3" and be enabled.
    QAction *item = frmMain::ButtonMenu(frame.Toolbar4, "Calc", 3);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->property("Key").toString(), "c3");
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    ASSERT_NE(frmGeo::Existing(), nullptr);
    EXPECT_TRUE(frmGeo::Existing()->isVisible());
    // The units converter is the frame's to show; the window only asks for it.
    frmGeo::Existing()->findChild<QAction *>("Convert")->trigger();
}

} // namespace
