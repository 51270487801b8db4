// Text labels on the drawing: the label is edited in the "Label" dialog,
// shown in a small box over the drawing area, dragged to its place and then
// inserted into the picture (or deleted) from the box's pop-up menu.
//
// The label's font lives in the label box picMCRBox, its colour in the
// label text box Text2 and the box. Inserting draws on the area without
// moving its current point, so a label inserted while a plot runs leaves the
// plot's pen where it was.

#include "frmFunc.h"

#include "graph/frmLabel.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/vb.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace {

const QString kDragHint = QStringLiteral("Drag the Label and click right mouse to insert or delete");

QPushButton *PanelButton(const QString &name, const QString &caption, QWidget *parent, int left, int top)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(vb::PixelsOfTwips(left), vb::PixelsOfTwips(top), vb::PixelsOfTwips(1000), vb::PixelsOfTwips(345));
    return button;
}

// Empties the read-out strip when the mouse moves over the watched widget.
class ReadoutClearer : public QObject {
public:
    ReadoutClearer(QLabel *strip, QObject *parent) : QObject(parent), strip_(strip) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            strip_->setText(QString());
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *strip_;
};

} // namespace

// ---- the hidden label editor and the pop-up menus ----------------------------------------

void frmFunc::BuildLabelPanel()
{
    auto *rotate = new QLabel(QStringLiteral("Rotate text:"), frmText);
    rotate->setObjectName(QStringLiteral("Label2"));
    rotate->setGeometry(vb::PixelsOfTwips(2200), vb::PixelsOfTwips(720), vb::PixelsOfTwips(900), vb::PixelsOfTwips(255));
    txtAngle = new QLineEdit(QStringLiteral("0"), frmText);
    txtAngle->setObjectName(QStringLiteral("txtAngle"));
    txtAngle->setToolTip(QStringLiteral("Angle (deg)"));
    txtAngle->setGeometry(vb::PixelsOfTwips(3100), vb::PixelsOfTwips(720), vb::PixelsOfTwips(450), vb::PixelsOfTwips(285));
    connect(txtAngle, &QLineEdit::textChanged, this, [this] { txtAngle_Change(); });
    auto *deg = new QLabel(QStringLiteral("Deg"), frmText);
    deg->setObjectName(QStringLiteral("Label1"));
    deg->setGeometry(vb::PixelsOfTwips(3560), vb::PixelsOfTwips(720), vb::PixelsOfTwips(330), vb::PixelsOfTwips(255));

    auto *frame = new QGroupBox(frmText);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(vb::PixelsOfTwips(120), vb::PixelsOfTwips(1080), vb::PixelsOfTwips(3700), vb::PixelsOfTwips(700));
    connect(PanelButton(QStringLiteral("cmdBoja"), QStringLiteral("Font Color"), frame, 120, 240), &QPushButton::clicked,
            this, [this] { cmdBojaL(); });
    connect(PanelButton(QStringLiteral("cmdFont"), QStringLiteral("Font"), frame, 1240, 240), &QPushButton::clicked, this,
            [this] { cmdFontL(); });
    LabCUL = new QLabel(frame);
    LabCUL->setObjectName(QStringLiteral("LabCUL"));
    LabCUL->setGeometry(vb::PixelsOfTwips(2400), vb::PixelsOfTwips(300), vb::PixelsOfTwips(300), vb::PixelsOfTwips(255));
    SetSwatchColor(LabCUL, 0);
    connect(PanelButton(QStringLiteral("cmdLabel"), QStringLiteral("OK"), frmText, 1480, 1920), &QPushButton::clicked, this,
            [this] { cmdLabelL(); });
    connect(PanelButton(QStringLiteral("cmdTextCancel"), QStringLiteral("Cancel"), frmText, 2600, 1920),
            &QPushButton::clicked, this, [this] { cmdTextCancelL(); });

    // The read-out (or the label's drag hint) goes when the mouse moves on
    // to the history pane, as over the window's other panes.
    rtb->viewport()->setMouseTracking(true);
    rtb->viewport()->installEventFilter(new ReadoutClearer(LblChart, this));

    picMCRBox->SetScaleMode(vb::vbPixels);
    picMCRBox->SetFontTransparent(true);
    picMCRBox->setMouseTracking(true);
    connect(picMCRBox, &vb::PictureBox::MouseDown, this,
            [this](int button, int shift, double x, double y) { picMCRBox_MouseDown(button, shift, x, y); });
    connect(picMCRBox, &vb::PictureBox::MouseMove, this,
            [this](int button, int shift, double x, double y) { picMCRBox_MouseMove(button, shift, x, y); });
    connect(picMCRBox, &vb::PictureBox::MouseUp, this, [this] { picMCRBox_MouseUp(); });
}

void frmFunc::BuildPopupMenus()
{
    LabelPopup = new QMenu(QStringLiteral("Label"), this);
    LabelPopup->setObjectName(QStringLiteral("mnulabel"));
    QAction *insert = LabelPopup->addAction(QStringLiteral("Insert Label"));
    insert->setObjectName(QStringLiteral("mnudalabel"));
    connect(insert, &QAction::triggered, this, [this] { daLabele(); });
    QAction *remove = LabelPopup->addAction(QStringLiteral("Delete Label"));
    remove->setObjectName(QStringLiteral("mnunelabel"));
    connect(remove, &QAction::triggered, this, [this] { neLabel(); });

    TablePopup = new QMenu(QStringLiteral("CopyTable"), this);
    TablePopup->setObjectName(QStringLiteral("mnuKopt"));
    const char *captions[] = {"", "&Copy Selected", "Copy &All"};
    for (int i = 1; i <= 2; ++i) {
        QAction *item = TablePopup->addAction(QString::fromLatin1(captions[i]));
        item->setObjectName(QStringLiteral("mnuCT(%1)").arg(i));
        connect(item, &QAction::triggered, this, [this, i] {
            if (i == 1)
                Copyrow();
            else
                SveTable();
            CopyTableTextToClipboard();
        });
    }
}

// ---- the label's colour --------------------------------------------------------------

std::uint32_t frmFunc::LabelTextColour() const
{
    return picMCRBox->ForeColor();
}

void frmFunc::SetLabelTextColour(std::uint32_t colour)
{
    QPalette palette = Text2->palette();
    palette.setColor(QPalette::Text, vb::ColorOf(colour));
    Text2->setPalette(palette);
    picMCRBox->SetForeColor(colour);
    SetSwatchColor(LabCUL, colour);
    LabelColor = colour;
}

// ---- starting a label and placing its box ----------------------------------------------------

void frmFunc::mnulabel()
{
    StartLabelInsert();
}

void frmFunc::StartLabelInsert()
{
    if (picMCRBox->isVisible()) {
        vb::MsgBox(QStringLiteral("Insert current label or delete it before you proceed."),
                   vb::vbInformation | vb::vbOKOnly);
        return;
    }
    QString proposal;
    if (optFunkcije[Cartesian]->isChecked() || optFunkcije[Polar]->isChecked())
        proposal = labY->text() + u' ' + txtY->currentText();
    else if (optFunkcije[Parametric]->isChecked())
        proposal = labY->text() + u' ' + txtY->currentText() + QStringLiteral("  ") + LABx->text() + u' ' +
                   txtX->currentText();
    Text2->setText(proposal);
    SetLabelTextColour(0);
    LabelPlacing = -1;
    frmLabel::Edit(*this);
}

void frmFunc::cmdLabelL()
{
    const QString text = Text2->text();
    if (text.isEmpty()) {
        vb::MsgBox(QStringLiteral("Enter Graph Label text."), vb::vbInformation | vb::vbOKOnly);
        return;
    }
    if (text.size() > kMaxLabelLength) {
        vb::MsgBox(QStringLiteral("The label text is too long: a label holds at most %1 characters.").arg(kMaxLabelLength),
                   vb::vbInformation | vb::vbOKOnly);
        return;
    }
    ShowLabelBox();
}

void frmFunc::ShowLabelBox()
{
    frmText->hide();
    if (LabelPlacing != -1)
        return;
    const QString text = Text2->text();
    // The text plus a small margin, never wider than the drawing area.
    const int margin = vb::PixelsOfTwips(40);
    const int width = std::min(static_cast<int>(std::ceil(picMCRBox->TextWidth(text))) + margin, pDraw->width() - 2 * vb::PixelsOfTwips(100));
    const int height = static_cast<int>(std::ceil(picMCRBox->TextHeight(QStringLiteral("Eg")))) + margin;
    picMCRBox->setGeometry(pDraw->x() + vb::PixelsOfTwips(100), pDraw->y() + vb::PixelsOfTwips(100), std::max(width, 1), height);
    picMCRBox->show();
    picMCRBox->raise();
    picMCRBox->SetBackColor(pDraw->BackColor());
    picMCRBox->Cls();
    picMCRBox->SetCurrentX(0);
    picMCRBox->SetCurrentY(0);
    picMCRBox->Print(text);
    unsetCursor();
}

void frmFunc::picMCRBox_MouseDown(int button, int, double x, double y)
{
    LabelGrabX = x;
    LabelGrabY = y;
    if (button == vb::vbRightButton)
        LabelPopup->popup(picMCRBox->mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y))));
}

void frmFunc::picMCRBox_MouseMove(int button, int, double x, double y)
{
    picMCRBox->setToolTip(kDragHint);
    LblChart->setText(kDragHint);
    QPoint place = LabelBoxOnArea();
    // Dragged with the left button alone: the grabbed point stays under the mouse.
    if (button == vb::vbLeftButton)
        place += QPoint(static_cast<int>(std::lround(x - LabelGrabX)), static_cast<int>(std::lround(y - LabelGrabY)));
    picMCRBox->move(place);
}

void frmFunc::picMCRBox_MouseUp()
{
    // A box let go beyond the area's edge comes back inside, where it can
    // still be right-clicked to insert or delete it.
    picMCRBox->move(LabelBoxOnArea());
}

QPoint frmFunc::LabelBoxOnArea() const
{
    const int areaLeft = pDraw->x(), areaTop = pDraw->y();
    const int inset = vb::PixelsOfTwips(100);
    const int a = pDraw->width(), b = pDraw->height();
    const int w = picMCRBox->width(), h = picMCRBox->height();
    int left = picMCRBox->x(), top = picMCRBox->y();
    if (left < areaLeft)
        left = areaLeft + inset;
    if (a + areaLeft - w < left)
        left = a - w - inset;
    if (top < areaTop)
        top = areaTop + inset;
    if (b + areaTop - h < top)
        top = b - h;
    return {left, top};
}

// ---- inserting and deleting -------------------------------------------------------------------

void frmFunc::daLabele()
{
    if (!picMCRBox->isVisible())
        return;
    pDraw->SetFontName(picMCRBox->FontName());
    pDraw->SetFontSize(picMCRBox->FontSize());
    pDraw->SetFontBold(picMCRBox->FontBold());
    pDraw->SetFontItalic(picMCRBox->FontItalic());
    pDraw->SetFontUnderline(picMCRBox->FontUnderline());
    pDraw->SetForeColor(LabelTextColour());
    // A label box still shown after another window started or ended a label
    // is inserted all the same: it is what the user sees and chose.
    const bool transparent = pDraw->FontTransparent();
    const double penX = pDraw->CurrentX(), penY = pDraw->CurrentY();
    pDraw->SetFontTransparent(Check1->isChecked());
    pDraw->SetCurrentX(picMCRBox->x() - pDraw->x());
    pDraw->SetCurrentY(picMCRBox->y() - pDraw->y());
    RotateText(vb::ValTyped(txtAngle->text()), Text2->text());
    pDraw->SetCurrentX(penX);
    pDraw->SetCurrentY(penY);
    pDraw->SetFontTransparent(transparent);
    LabelPlacing = 0;
    neLabel();
    unsetCursor();
}

void frmFunc::neLabel()
{
    picMCRBox->Cls();
    picMCRBox->hide();
}

void frmFunc::RotateText(double angle, const QString &text)
{
    // A cell height of 8/5 of the point size.
    const int cellHeight = static_cast<int>(vb::Round(pDraw->FontSize() * 8 / 5));
    QFont font = vb::FontOfCellHeight(pDraw->FontName(), std::max(cellHeight, 1));
    // Bold is weight 600; plain text keeps the normal weight (the faces here have
    // real light cuts, which a lower weight would pick).
    font.setWeight(pDraw->FontBold() ? QFont::DemiBold : QFont::Normal);
    font.setItalic(pDraw->FontItalic());
    font.setUnderline(pDraw->FontUnderline());
    font.setStrikeOut(pDraw->FontStrikethru());
    pDraw->PrintRotated(text, -angle, font);
}

void frmFunc::txtAngle_Change()
{
    const double angle = vb::ValTyped(txtAngle->text());
    if (angle > 180 || angle < -180) {
        vb::MsgBox(QStringLiteral("Set value for rotating angle in range (-180 to 180) Deg."),
                   vb::vbInformation | vb::vbOKOnly);
        txtAngle->setText(QStringLiteral("0"));
    }
}

// ---- the editor's font, colour and cancel ---------------------------------------------------

void frmFunc::cmdFontL()
{
    vb::FontChoice current;
    current.name = picMCRBox->FontName().isEmpty() ? QStringLiteral("Arial") : picMCRBox->FontName();
    current.size = picMCRBox->FontSize();
    current.bold = picMCRBox->FontBold();
    current.italic = picMCRBox->FontItalic();
    current.underline = picMCRBox->FontUnderline();
    const std::optional<vb::FontChoice> chosen = vb::ShowFont(current);
    if (!chosen)
        return;
    if (!vb::IsKnownFontName(chosen->name)) {
        vb::MsgBox(QStringLiteral("The font '") + chosen->name + QStringLiteral("' is not installed. The label keeps its font."),
                   vb::vbExclamation | vb::vbOKOnly, QStringLiteral("Select Font"));
        return;
    }
    if (!(chosen->size > 0 && chosen->size <= 1638)) {
        vb::MsgBox(QStringLiteral("Invalid font size. The label keeps its font."), vb::vbExclamation | vb::vbOKOnly,
                   QStringLiteral("Select Font"));
        return;
    }
    for (vb::PictureBox *box : {pDraw, picMCRBox}) {
        box->SetFontName(chosen->name);
        box->SetFontSize(chosen->size);
        box->SetFontBold(chosen->bold);
        box->SetFontItalic(chosen->italic);
        box->SetFontUnderline(chosen->underline);
    }
    QFont font = picMCRBox->DrawingFont();
    Text2->setFont(font);
}

void frmFunc::cmdBojaL()
{
    const std::optional<std::uint32_t> chosen = ChooseColour(LabelTextColour(), QStringLiteral("Font Color"));
    if (!chosen)
        return;
    SetLabelTextColour(*chosen & 0xFFFFFF);
    pDraw->SetForeColor(*chosen & 0xFFFFFF);
}

void frmFunc::cmdTextCancelL()
{
    frmText->hide();
    LabelPlacing = 0;
    unsetCursor();
}
