/*
 * Builds the "Save As JPG" dialog around the picture it was given, with a quality box, a 0 to 100
 * slider kept in step with it, a save button and a cancel button. Typing in the box is filtered to
 * digits, capped at 100 and pushed into the slider. Slider moves write the box back only when its
 * text differs, and setText does not emit textEdited, so the two never feed each other in a loop.
 * Saving reads the quality, turns the picture into a DIB, asks for a path and writes the JPEG,
 * then runs the callback and closes the dialog.
 */
#include "geometry/frmJPG2.h"

#include "platform/dialogs.h"
#include "shell/cDIBSection.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

frmJPG2::frmJPG2(const QImage &picture, std::function<void()> afterSave, QWidget *parent)
    : QDialog(parent), picture_(picture), afterSave_(std::move(afterSave))
{
    setObjectName(QStringLiteral("frmJPG2"));
    setWindowTitle(QStringLiteral("Save As JPG"));
    auto *frame = new QGroupBox(QStringLiteral("Set quality for JPG image:"), this);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Quality:")), 0, 0);
    txtQuality = new QLineEdit(QStringLiteral("100"));
    txtQuality->setObjectName(QStringLiteral("txtQuality"));
    grid->addWidget(txtQuality, 0, 1);
    Slider1 = new QSlider(Qt::Horizontal);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 100);
    Slider1->setValue(100);
    grid->addWidget(Slider1, 1, 0, 1, 2);
    auto *outer = new QGridLayout(this);
    outer->addWidget(frame, 0, 0, 1, 2);
    cmdSaveStdPic = new QPushButton(QStringLiteral("&Save..."));
    cmdSaveStdPic->setObjectName(QStringLiteral("cmdSaveStdPic"));
    Command2 = new QPushButton(QStringLiteral("Cancel"));
    Command2->setObjectName(QStringLiteral("Command2"));
    outer->addWidget(cmdSaveStdPic, 1, 0);
    outer->addWidget(Command2, 1, 1);
    connect(txtQuality, &QLineEdit::textEdited, this, &frmJPG2::txtQuality_Change);
    connect(Slider1, &QSlider::valueChanged, this, [this](int v) {
        if (txtQuality->text() != QString::number(v))
            txtQuality->setText(QString::number(v));
    });
    connect(cmdSaveStdPic, &QPushButton::clicked, this, &frmJPG2::cmdSaveStdPic_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void frmJPG2::txtQuality_Change()
{
    // Non-digits are dropped, so "1a50" becomes "150", which is over 100 and is replaced by "100";
    // the slider then moves to 100.
    QString digits;
    for (QChar c : txtQuality->text())
        if (c.isDigit())
            digits += c;
    bool ok = false;
    const long long n = digits.toLongLong(&ok);
    if (ok && n > 100)
        digits = QStringLiteral("100");
    if (digits != txtQuality->text())
        txtQuality->setText(digits);
    // With no digits left, or more than a long long can hold, the parse fails and the slider stays
    // where it was.
    if (ok)
        Slider1->setValue(static_cast<int>(std::min(n, 100LL)));
}

int frmJPG2::GetJpegQuality()
{
    bool ok = false;
    const int n = txtQuality->text().toInt(&ok);
    // Empty, unparsable or out-of-range text is reset to 100, and the picture is then saved at
    // quality 100.
    if (!ok || n < 0 || n > 100) {
        txtQuality->setText(QStringLiteral("100"));
        return 100;
    }
    return n;
}

void frmJPG2::cmdSaveStdPic_Click()
{
    const int quality = GetJpegQuality();
    cDIBSection dib;
    dib.CreateFromPicture(picture_);
    vb::FileDialogRequest request;
    request.filter = QStringLiteral("JPEG Files (*.JPG)|*.JPG|");
    request.defaultExt = QStringLiteral("JPG");
    request.confirmOverwrite = true;
    if (const auto path = vb::ShowSave(request)) {
        if (!mIntelJPEGLibrary::SaveJPG(dib, *path, quality))
            vb::MsgBox("Failed to save the picture to the file: '" + *path + "'", vb::vbExclamation);
    }
    // The callback and accept run whatever happened before them, including a failed write or a
    // cancelled file dialog.
    if (afterSave_)
        afterSave_();
    accept();
}
