#pragma once
// "Save As JPG" for the geometry drawing: the picture is handed over in
// memory when the dialog opens, the user picks a quality (0 to 100) and a
// file name, and the picture is written as a JPEG file.

#include <QDialog>
#include <QImage>
#include <functional>

class QLineEdit;
class QPushButton;
class QSlider;

class frmJPG2 : public QDialog {
    Q_OBJECT

public:
    // afterSave runs after every save attempt (also a cancelled file dialog).
    frmJPG2(const QImage &picture, std::function<void()> afterSave, QWidget *parent = nullptr);

    QLineEdit *txtQuality = nullptr;
    QSlider *Slider1 = nullptr;
    QPushButton *cmdSaveStdPic = nullptr;
    QPushButton *Command2 = nullptr;

    // The quality as a whole number; a text that is no number becomes "100".
    int GetJpegQuality();
    void cmdSaveStdPic_Click();

private:
    void txtQuality_Change();
    QImage picture_;
    std::function<void()> afterSave_;
};
