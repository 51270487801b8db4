/*
 * Builds a fixed-size modal dialog, laid out in twips, whose controls stay in step with the
 * frmFunc window it is given. Typing and the transparency box are copied straight into the
 * window's own Text2 and Check1. The colour swatch, Font, Insert and Cancel call the window's
 * matching handlers, and the colour and font handlers then reread the window's state to redraw the
 * dialog. The constructor fills the controls through Form_Load before it connects any signal, and
 * the swatch, a plain QLabel, gets its clicks through the dialog's event filter.
 */
#include "frmLabel.h"

#include "shell/Workbench.h"
#include "graph/frmFunc.h"
#include "platform/controls.h"
#include "platform/picturebox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>

frmLabel::frmLabel(frmFunc &window, QWidget *parent) : QDialog(parent), window_(window)
{
    setObjectName(QStringLiteral("frmLabel"));
    setWindowTitle(QStringLiteral("Label"));
    // The 4800 x 2700 twip size is turned into pixels here, as each child's twip position is by
    // vb::PlaceInTwips.
    setFixedSize(vb::PixelsOfTwips(4800), vb::PixelsOfTwips(2700));

    Label3 = new QLabel(QStringLiteral("Label Text:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    vb::PlaceInTwips(Label3, 120, 120, 2000, 255);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    vb::PlaceInTwips(Text2, 120, 400, 4500, 420);
    // Arial at 10 points fixes the pixel size; Form_Load later swaps in the window's family, bold
    // and italic but keeps this size.
    QFont arial(vb::ScreenFontFamily(QStringLiteral("Arial")));
    arial.setPixelSize(vb::PixelSizeOfPoints(10));
    Text2->setFont(arial);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    vb::PlaceInTwips(Frame1, 120, 960, 4500, 1000);
    Check1 = new QCheckBox(QStringLiteral("&Make Label transparent"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    vb::PlaceInTwips(Check1, 120, 150, 3000, 300);
    Label4 = new QLabel(QStringLiteral("Font Color:"), Frame1);
    Label4->setObjectName(QStringLiteral("Label4"));
    vb::PlaceInTwips(Label4, 120, 560, 1000, 255);
    cmdBoja = new QLabel(Frame1);
    cmdBoja->setObjectName(QStringLiteral("cmdBoja"));
    cmdBoja->setToolTip(QStringLiteral("Click to change color"));
    cmdBoja->setFrameStyle(QFrame::Box | QFrame::Plain);
    cmdBoja->setAutoFillBackground(true);
    cmdBoja->setCursor(Qt::PointingHandCursor);
    vb::PlaceInTwips(cmdBoja, 1150, 520, 500, 330);
    // A QLabel has no click signal, so without this filter the swatch would never react; see
    // eventFilter.
    cmdBoja->installEventFilter(this);
    cmdFont = new QPushButton(QStringLiteral("Font"), Frame1);
    cmdFont->setObjectName(QStringLiteral("cmdFont"));
    vb::PlaceInTwips(cmdFont, 3100, 480, 1200, 380);

    cmdLabel = new QPushButton(QStringLiteral("Insert"), this);
    cmdLabel->setObjectName(QStringLiteral("cmdLabel"));
    cmdLabel->setDefault(true);
    vb::PlaceInTwips(cmdLabel, 2040, 2130, 1200, 400);
    cmdTextCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdTextCancel->setObjectName(QStringLiteral("cmdTextCancel"));
    vb::PlaceInTwips(cmdTextCancel, 3420, 2130, 1200, 400);

    // Loading runs before the connects, because setting Text2 and Check1 afterwards would fire
    // Text2_Change and Check1_Click and write the same values back into the window.
    Form_Load();
    connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(cmdFont, &QPushButton::clicked, this, [this] { cmdFont_Click(); });
    connect(cmdLabel, &QPushButton::clicked, this, [this] { cmdLabel_Click(); });
    connect(cmdTextCancel, &QPushButton::clicked, this, [this] { cmdTextCancel_Click(); });
}

void frmLabel::Edit(frmFunc &window)
{
    // Without shell services the dialog has no owner window.
    QWidget *owner = shell::Services() ? shell::Services()->MainWindow() : nullptr;
    frmLabel dialog(window, owner);
    // exec blocks until Insert or Cancel calls accept or reject, or the dialog is closed; the
    // stack dialog is destroyed on return.
    dialog.exec();
}

void frmLabel::Form_Load()
{
    Text2->setText(window_.Text2->text());
    Check1->setChecked(window_.Check1->isChecked());
    QFont font = Text2->font();
    font.setFamily(vb::ScreenFontFamily(window_.picMCRBox->FontName()));
    font.setBold(window_.picMCRBox->FontBold());
    font.setItalic(window_.picMCRBox->FontItalic());
    Text2->setFont(font);
    // Each opening starts the label in the colour of the next graph.
    window_.SetLabelTextColour(window_.Graph_Clr);
    ShowColour(window_.Graph_Clr);
    Text2->selectAll();
}

void frmLabel::ShowColour(std::uint32_t colour)
{
    QPalette palette = Text2->palette();
    palette.setColor(QPalette::Text, vb::ColorOf(colour));
    Text2->setPalette(palette);
    QPalette swatch = cmdBoja->palette();
    swatch.setColor(QPalette::Window, vb::ColorOf(colour));
    cmdBoja->setPalette(swatch);
    // The raw colour number is also kept on the swatch as the dynamic property BackColor.
    cmdBoja->setProperty("BackColor", QVariant::fromValue(colour));
}

void frmLabel::Text2_Change()
{
    window_.Text2->setText(Text2->text());
}

void frmLabel::Check1_Click()
{
    window_.Check1->setChecked(Check1->isChecked());
}

void frmLabel::cmdBoja_Click()
{
    window_.cmdBojaL();
    // The text and swatch show whatever colour the window holds after its handler runs, so both
    // stay matched to it.
    ShowColour(window_.LabelTextColour());
}

void frmLabel::cmdFont_Click()
{
    window_.cmdFontL();
    QFont font = Text2->font();
    font.setFamily(vb::ScreenFontFamily(window_.picMCRBox->FontName()));
    font.setBold(window_.picMCRBox->FontBold());
    font.setItalic(window_.picMCRBox->FontItalic());
    font.setUnderline(window_.picMCRBox->FontUnderline());
    Text2->setFont(font);
}

void frmLabel::cmdLabel_Click()
{
    window_.cmdLabelL();
    accept();
}

void frmLabel::cmdTextCancel_Click()
{
    window_.cmdTextCancelL();
    reject();
}

bool frmLabel::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release on the swatch counts as a click; it is consumed, and every other
    // event goes on to QDialog.
    if (watched == cmdBoja && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        cmdBoja_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
