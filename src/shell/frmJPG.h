#pragma once
// The modal "Save As JPG" dialog: the user sets a quality of 0 to 100
// (default 100) in a box or on a slider and saves the picture handed over
// as a JPEG file. The graph window and the geometry calculator use it with
// the picture of their drawing, taken in memory when the export starts.

#include <QDialog>
#include <QImage>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class frmJPG : public QDialog {
    Q_OBJECT

public:
    // afterSave, when given, runs after every press of "&Save..." (also when
    // no file was chosen), as a drawing window that redraws itself needs.
    frmJPG(const QImage &picture, QWidget *parent = nullptr, std::function<void()> afterSave = {});

    // Shows the dialog modal for the picture; a null picture (the drawing
    // could not be taken) is refused with a message instead.
    static void Export(const QImage &picture, QWidget *owner, std::function<void()> afterSave = {});

    QGroupBox *Frame1 = nullptr; // "Set quality for JPG image:"
    QLabel *lblQuality = nullptr;
    QLineEdit *txtQuality = nullptr;
    QPushButton *Command1 = nullptr; // shows the slider panel
    QGroupBox *Frame2 = nullptr;     // the slider panel
    QSlider *Slider1 = nullptr;
    QPushButton *cmdSaveStdPic = nullptr; // "&Save..."
    QPushButton *Command2 = nullptr;      // "Cancel"

    // The quality to save with; a text that is no whole number becomes "100".
    int GetJpegQuality();
    // "&Save...": asks for a file name and writes the picture at the quality.
    void cmdSaveStdPic_Click();
    // The picture the dialog exports.
    const QImage &Picture() const { return picture_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtQuality_Change();
    void Slider1_Scroll();

    QImage picture_;
    std::function<void()> afterSave_;
};
