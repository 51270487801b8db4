/*
 * Builds the JPEG export dialog by hand, keeps its quality text box and its hidden slider in step,
 * and on save writes the picture through cDIBSection and SaveJPG. Text changes feed the slider and
 * slider moves feed the text; each side writes only when the value differs, so the pair settles.
 * An event filter on the text box and the first frame hides the slider panel and drops keys that
 * are not digits.
 */
#include "frmJPG.h"

#include "shell/cDIBSection.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace {

// These codes are compared against the result of vb::KeyAsciiOf for a key press.
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

bool AllDigits(const QString &text)
{
    // isDigit accepts the digits of other scripts, so the code-point limit keeps only ASCII 0 to
    // 9. Empty text passes.
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    return true;
}

} // namespace

frmJPG::frmJPG(const QImage &picture, QWidget *parent, std::function<void()> afterSave)
    : QDialog(parent), picture_(picture), afterSave_(std::move(afterSave))
{
    setObjectName(QStringLiteral("frmJPG"));
    setWindowTitle(QStringLiteral("Save As JPG"));
    setFixedSize(vb::PixelsOfTwips(4200), vb::PixelsOfTwips(2500));

    Frame1 = new QGroupBox(QStringLiteral("Set quality for JPG image:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    vb::PlaceInTwips(Frame1, 120, 120, 3960, 900);
    Frame1->installEventFilter(this);
    Frame1->setMouseTracking(true);
    lblQuality = new QLabel(QStringLiteral("Quality:"), Frame1);
    lblQuality->setObjectName(QStringLiteral("lblQuality"));
    vb::PlaceInTwips(lblQuality, 240, 420, 900, 285);
    txtQuality = new QLineEdit(QStringLiteral("100"), Frame1);
    txtQuality->setObjectName(QStringLiteral("txtQuality"));
    vb::PlaceInTwips(txtQuality, 1200, 360, 900, 360);
    txtQuality->installEventFilter(this);
    Command1 = new QPushButton(QStringLiteral("v"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Quality slider"));
    vb::PlaceInTwips(Command1, 2100, 360, 300, 360);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    vb::PlaceInTwips(Frame2, 1320, 840, 2700, 600);
    Slider1 = new QSlider(Qt::Horizontal, Frame2);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 100);
    Slider1->setValue(100);
    vb::PlaceInTwips(Slider1, 90, 150, 2520, 330);
    Frame2->hide();

    cmdSaveStdPic = new QPushButton(QStringLiteral("&Save..."), this);
    cmdSaveStdPic->setObjectName(QStringLiteral("cmdSaveStdPic"));
    cmdSaveStdPic->setDefault(true);
    vb::PlaceInTwips(cmdSaveStdPic, 1320, 1900, 1300, 420);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    vb::PlaceInTwips(Command2, 2760, 1900, 1300, 420);

    // The signals are connected after both controls hold 100, so building the dialog fires no
    // handler.
    connect(txtQuality, &QLineEdit::textChanged, this, [this] { txtQuality_Change(); });
    connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Scroll(); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        Frame2->show();
        Frame2->raise();
    });
    connect(cmdSaveStdPic, &QPushButton::clicked, this, [this] { cmdSaveStdPic_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
}

void frmJPG::Export(const QImage &picture, QWidget *owner, std::function<void()> afterSave)
{
    if (picture.isNull()) {
        vb::MsgBox(QStringLiteral("The drawing could not be taken, so no picture was exported."),
                   vb::vbExclamation | vb::vbOKOnly);
        return;
    }
    frmJPG dialog(picture, owner, std::move(afterSave));
    dialog.exec();
}

int frmJPG::GetJpegQuality()
{
    const QString text = txtQuality->text();
    bool ok = false;
    const int quality = text.toInt(&ok);
    // Empty text fails toInt, so an empty box saves at 100 and is refilled with 100.
    if (!ok || !AllDigits(text)) {
        txtQuality->setText(QStringLiteral("100"));
        return 100;
    }
    return quality;
}

void frmJPG::txtQuality_Change()
{
    QString text = txtQuality->text();
    // Only digits stay (also of pasted text).
    if (!AllDigits(text)) {
        QString digits;
        for (QChar c : text)
            if (c.isDigit() && c.unicode() <= 127)
                digits += c;
        // setText emits textChanged again, so this handler reruns on the filtered digits and
        // updates the slider on that pass.
        txtQuality->setText(digits);
        return;
    }
    if (text.isEmpty())
        return; // being typed: the slider waits for a number
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    // A value above 100, or too many digits for toLongLong (such as twenty nines), resets the box
    // to 100.
    if (!ok || value > 100) {
        txtQuality->setText(QStringLiteral("100"));
        return;
    }
    // For "007" the slider goes to 7. Slider1_Scroll then rewrites the text to "7", and the rerun
    // sets the same slider value, which emits nothing more.
    Slider1->setValue(static_cast<int>(value));
}

void frmJPG::Slider1_Scroll()
{
    const int value = std::clamp(Slider1->value(), 0, 100);
    // Writing only on a difference leaves the typed text and its cursor alone when the two already
    // agree.
    if (txtQuality->text() != QString::number(value))
        txtQuality->setText(QString::number(value));
}

void frmJPG::cmdSaveStdPic_Click()
{
    // The quality is read before the file dialog opens; SaveJPG clamps it to 0 to 100 anyway.
    const int quality = GetJpegQuality();
    cDIBSection dib;
    // A picture over 32767 pixels on a side leaves the DIB empty, so SaveJPG fails and the message
    // below appears.
    dib.CreateFromPicture(picture_);
    vb::FileDialogRequest request;
    request.filter = QStringLiteral("JPEG Files (*.JPG)|*.JPG");
    request.defaultExt = QStringLiteral("JPG");
    request.confirmOverwrite = true;
    const std::optional<QString> chosen = vb::ShowSave(request);
    // A cancelled or empty choice shows no message. afterSave and accept still run, so the dialog
    // closes either way.
    if (chosen && !chosen->isEmpty() && !mIntelJPEGLibrary::SaveJPG(dib, *chosen, quality))
        vb::MsgBox(QStringLiteral("Failed to save the picture to the file: '") + *chosen + u'\'',
                   vb::vbExclamation | vb::vbOKOnly);
    if (afterSave_)
        afterSave_();
    accept();
}

bool frmJPG::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtQuality && event->type() == QEvent::KeyPress) {
        Frame2->hide();
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const int key = vb::KeyAsciiOf(*keyEvent);
        // Digits and Backspace only. Keys that type nothing (arrows), Enter
        // and Esc (the dialog's buttons) and Ctrl shortcuts (select, copy,
        // paste: pasted text keeps its digits only) pass.
        const bool command = key == 0 || key == kEnter || key == kEscape || (keyEvent->modifiers() & Qt::ControlModifier);
        // Returning true consumes the key, so the line edit never receives it.
        if (!command && key != kBackspace && (key < '0' || key > '9'))
            return true;
    } else if (watched == Frame1 &&
               (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        // Mouse moves reach this filter only because Frame1 has mouse tracking turned on, so
        // passing over the frame hides the slider panel.
        Frame2->hide();
    }
    return QDialog::eventFilter(watched, event);
}
