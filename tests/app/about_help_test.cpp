// The about box and the Help menu.

#include "app/ModManifest.h"
#include "app/frmAbout.h"
#include "shell/modHelp.h"
#include "frame_fixture.h"
#include "support/desktop_recorder.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Sends a press at (2, 2) in the target's own coordinates straight to the target, with no release.
void Press(QWidget *target, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

void Key(QWidget *target, int key)
{
    // Sends only the key press to the target, with no modifiers.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST(AboutBox, ShowsTheVersionOnWhite)
{
    frmAbout about;
    EXPECT_EQ(about.Label1->text(), "Version: " + ModManifest::ProgramVersion());
    // The version must be three numbers separated by dots.
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(ModManifest::ProgramVersion()).hasMatch());
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(about.Label1->font().family(), "Verdana");
    EXPECT_EQ(about.Label1->font().pointSize(), 8);
    EXPECT_EQ(about.Label22->toolTip(), frmAbout::MakerWebPage());
    EXPECT_FALSE(about.Picture1->pixmap().isNull());
    EXPECT_EQ(about.findChild<QLabel *>("Label22"), about.Label22);
}

TEST(AboutBox, EscOrAClickOnTheBoxClosesIt)
{
    {
        frmAbout about;
        about.show();
        // Another key leaves the box open; only Esc closes it.
        Key(&about, Qt::Key_A);
        EXPECT_TRUE(about.isVisible());
        Key(&about, Qt::Key_Escape);
        EXPECT_FALSE(about.isVisible());
    }
    {
        frmAbout about;
        about.show();
        // Clicks on the picture and the two labels leave the box open. Only a click on the box
        // itself closes it.
        for (QLabel *label : {about.Picture1, about.Label1, about.Label2})
            Press(label);
        EXPECT_TRUE(about.isVisible());
        Press(&about);
        EXPECT_FALSE(about.isVisible());
    }
}

TEST(AboutBox, TheLinkOpensTheWebPageAndTheBoxStays)
{
    frmAbout about;
    about.show();
    Press(about.Label22);
    // OpenedUrls records the opened addresses. Exactly one is expected for the single click.
    ASSERT_EQ(OpenedUrls().size(), 1u);
    EXPECT_EQ(OpenedUrls()[0], QUrl(frmAbout::MakerWebPage()));
    EXPECT_TRUE(about.isVisible());
    // No override cursor may be left behind after opening the page.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Without a browser the click does nothing visible.
    SetDesktopOpens(false);
    Press(about.Label22);
    EXPECT_TRUE(about.isVisible());
}

TEST_F(FrameTest, HelpMenuOpensTheAboutBoxModal)
{
    frmMain &frame = Start();
    QString shown;
    // Runs once the modal loop started by the menu item handles events. It records the label and
    // closes the box with Esc; otherwise trigger would not return.
    QTimer::singleShot(0, [&] {
        if (auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget())) {
            shown = about->Label1->text();
            Key(about, Qt::Key_Escape);
        }
    });
    // Help menu entries used here: 4 opens the about box, 2 the web page, 0 the help contents.
    frame.mnuHelp[4]->trigger();
    EXPECT_EQ(shown, "Version: " + ModManifest::ProgramVersion());
}

TEST_F(FrameTest, HelpMenuOpensTheWebPage)
{
    frmMain &frame = Start();
    frame.mnuHelp[2]->trigger();
    ASSERT_EQ(OpenedUrls().size(), 1u);
    EXPECT_EQ(OpenedUrls()[0], QUrl(frmAbout::MakerWebPage()));
}

TEST_F(FrameTest, HelpContentsOpensTheHelpPageBesideTheProgram)
{
    frmMain &frame = Start();
    const QString help = modHelp::HelpFilePath();
    // Without a help file, the test first checks that nothing opens, then writes a minimal page
    // and removes it afterwards.
    const bool placedHere = !QFile::exists(help);
    if (placedHere) {
        frame.mnuHelp[0]->trigger(); // no help page: nothing opens, nothing is said
        EXPECT_TRUE(OpenedUrls().empty());
        QFile page(help);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }
    frame.mnuHelp[0]->trigger();
    // Removed before the assertions, so a failing assertion still leaves no file behind.
    if (placedHere)
        QFile::remove(help);
    ASSERT_EQ(OpenedUrls().size(), 1u);
    EXPECT_EQ(OpenedUrls()[0], QUrl::fromLocalFile(help));
}
