// The quality rules of the "Save As JPG" dialog.

#include "shell/frmJPG.h"
#include "support/scripted_responder.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

QImage Picture()
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void Type(QLineEdit *box, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

} // namespace

TEST(JpegDialog, StartsAtOneHundred)
{
    frmJPG d(Picture());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Save As JPG"));
    EXPECT_EQ(d.txtQuality->text(), QStringLiteral("100"));
    EXPECT_EQ(d.Slider1->value(), 100);
    EXPECT_EQ(d.Slider1->minimum(), 0);
    EXPECT_EQ(d.Slider1->maximum(), 100);
}

TEST(JpegDialog, TheBoxAndTheSliderFollowEachOther)
{
    frmJPG d(Picture());
    d.txtQuality->setText(QStringLiteral("150"));
    EXPECT_EQ(d.txtQuality->text(), QStringLiteral("100"));
    EXPECT_EQ(d.Slider1->value(), 100);
    d.txtQuality->setText(QStringLiteral("0"));
    EXPECT_EQ(d.Slider1->value(), 0);
    EXPECT_EQ(d.GetJpegQuality(), 0);
    d.Slider1->setValue(42);
    EXPECT_EQ(d.txtQuality->text(), QStringLiteral("42"));
    // Emptied while typing: the slider waits; Save reads "100".
    d.txtQuality->setText(QString());
    EXPECT_EQ(d.Slider1->value(), 42);
    EXPECT_EQ(d.GetJpegQuality(), 100);
    EXPECT_EQ(d.txtQuality->text(), QStringLiteral("100"));
}

TEST(JpegDialog, OnlyDigitsAndBackspaceCanBeTyped)
{
    frmJPG d(Picture());
    d.show();
    d.txtQuality->clear();
    Type(d.txtQuality, QStringLiteral("7a-.5"));
    EXPECT_EQ(d.txtQuality->text(), QStringLiteral("75"));
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QApplication::sendEvent(d.txtQuality, &backspace);
    EXPECT_EQ(d.txtQuality->text(), QStringLiteral("7"));
    // Pasted text keeps its digits only.
    d.txtQuality->setText(QStringLiteral("x6y"));
    EXPECT_EQ(d.txtQuality->text(), QStringLiteral("6"));
    // The arrow shows the slider panel; typing hides it.
    d.Command1->click();
    EXPECT_TRUE(d.Frame2->isVisible());
    Type(d.txtQuality, QStringLiteral("1"));
    EXPECT_FALSE(d.Frame2->isVisible());
}

TEST(JpegDialog, ANullPictureIsRefused)
{
    Dialogs().answerMsg(vb::vbOK);
    frmJPG::Export(QImage(), nullptr);
    EXPECT_EQ(Dialogs().lastMessage(), QStringLiteral("The drawing could not be taken, so no picture was exported."));
}

TEST(JpegDialog, EnterPressesSave)
{
    frmJPG d(Picture());
    d.show();
    d.txtQuality->setFocus();
    Dialogs().cancelFile();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(d.txtQuality, &enter);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Dialogs().pending(), 0u);
}

TEST(JpegDialog, AfterSaveRunsAlsoWhenNoFileWasChosen)
{
    int runs = 0;
    frmJPG d(Picture(), nullptr, [&] { ++runs; });
    Dialogs().cancelFile();
    d.cmdSaveStdPic->click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}
