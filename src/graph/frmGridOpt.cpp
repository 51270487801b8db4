/*
 * Builds the "Plotting Options" dialog in twip coordinates, loads section "Grid" into its controls
 * each time it is shown, and on Apply writes them back and redraws the active graph window.
 * Switches() pairs each stored key with its check box, so loading and saving walk the same twelve
 * entries. The paper radio buttons and the three pictures both end in Option2_Click, which sets
 * the hidden switches Check7 and Check11; those two are what gets stored. While the dialog exists,
 * the texts of the spacing boxes are published as GraphSettings::MoveScaleBoxes, and the
 * destructor resets them.
 */
#include "frmGridOpt.h"

#include "shell/Workbench.h"
#include "shell/modRegisryAll.h"
#include "graph/GraphSettings.h"
#include "graph/frmFunc.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/vb.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

const QString kGrid = QStringLiteral("Grid");

// Every check box sits at left 150 twips with the same 3900 by 285 size; only the top differs,
// counted inside the given parent (the frame or the dialog itself).
QCheckBox *Box(const char *name, const char *caption, QWidget *parent, double top)
{
    auto *box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    vb::PlaceInTwips(box, 150, top, 3900, 285);
    return box;
}

// The hidden boxes start at "1", which is also what Reset puts back.
QLineEdit *HiddenBox(const char *name, QWidget *parent)
{
    auto *box = new QLineEdit(QStringLiteral("1"), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->hide();
    return box;
}

// A small picture of a graph paper: 1 polar, 2 trigonometric, 3 standard.
QPixmap PaperPicture(int paper)
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QColor(0xBF, 0xBF, 0xBF));
    if (paper == 1) {
        for (int r = 6; r <= 30; r += 6)
            p.drawEllipse(QPoint(24, 24), r, r);
    } else {
        // The vertical lines start at 24 % step so one always falls on the centre column: with the
        // trigonometric step 9 they run 6, 15, 24, 33, 42. The horizontal lines keep a step of 6
        // on both papers.
        const int step = paper == 2 ? 9 : 6;
        for (int x = 24 % step; x < 48; x += step)
            p.drawLine(x, 0, x, 47);
        for (int y = 0; y < 48; y += 6)
            p.drawLine(0, y, 47, y);
    }
    p.setPen(Qt::black);
    p.drawLine(0, 24, 47, 24);
    p.drawLine(24, 0, 24, 47);
    if (paper == 2) {
        p.setPen(QColor(0x00, 0x80, 0xC0));
        QPointF last(0, 24);
        for (int x = 1; x < 48; ++x) {
            // The sine passes through the centre (24, 24) and swings 12 pixels either side of it.
            const QPointF next(x, 24 - 12 * std::sin((x - 24) / 6.0));
            p.drawLine(last, next);
            last = next;
        }
    }
    return pixmap;
}

// A stored switch as a check value (a text that is no whole number reads as 0).
Qt::CheckState CheckOf(const QString &text)
{
    // Only a value equal to 1 checks the box, so a stored "2" or "-1" also reads as unchecked.
    return vb::Val(text) == 1 ? Qt::Checked : Qt::Unchecked;
}

} // namespace

frmGridOpt::frmGridOpt(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGridOpt"));
    setWindowTitle(QStringLiteral("Plotting Options"));
    setFixedSize(vb::PixelsOfTwips(6600), vb::PixelsOfTwips(5400));

    Label4 = new QLabel(QStringLiteral("Select Graph Paper type:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    vb::PlaceInTwips(Label4, 150, 120, 3000, 255);
    const char *paperCaptions[] = {"&Standard", "&Polar", "&Trig"};
    for (int i = 0; i < 3; ++i) {
        Option2[i] = new QRadioButton(QString::fromLatin1(paperCaptions[i]), this);
        Option2[i]->setObjectName(QStringLiteral("Option2(%1)").arg(i));
        vb::PlaceInTwips(Option2[i], 150 + i * 1500, 1250, 1300, 285);
        // toggled fires both for the button turning off and for the one turning on. Only the
        // second calls Option2_Click, so each choice runs it once.
        connect(Option2[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option2_Click(i);
        });
    }
    // Images[0] stays null. Only indexes 1 to 3 are created, placed and compared in eventFilter.
    for (int i = 1; i <= 3; ++i) {
        Images[i] = new QLabel(this);
        Images[i]->setObjectName(QStringLiteral("Image%1").arg(i));
        Images[i]->installEventFilter(this);
        Images[i]->setCursor(Qt::PointingHandCursor);
    }
    // Image1 selects the polar paper, Image2 the trigonometric, Image3 the standard one.
    Images[1]->setPixmap(PaperPicture(1));
    Images[2]->setPixmap(PaperPicture(2));
    Images[3]->setPixmap(PaperPicture(3));
    vb::PlaceInTwips(Images[3], 300, 450, 720, 720);
    vb::PlaceInTwips(Images[1], 1800, 450, 720, 720);
    vb::PlaceInTwips(Images[2], 3300, 450, 720, 720);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    vb::PlaceInTwips(frame, 150, 1650, 6300, 3000);
    Check1 = Box("Check1", "&Hide grid", frame, 150);
    Check2 = Box("Check2", "&Assign axes ", frame, 430);
    Check3 = Box("Check3", "&Show grid ticks only", frame, 710);
    Check12 = Box("Check12", "&Draw Grid with dashes", frame, 990);
    Check5 = Box("Check5", "&Randomize graph color", frame, 1270);
    Check6 = Box("Check6", "A&utoRedraw functions", frame, 1550);
    Check8 = Box("Check8", "Show &X coordinates", frame, 1830);
    Check9 = Box("Check9", "Show &Y coordinates", frame, 2110);
    Check10 = Box("Check10", "&Use grid color for axes numbres", frame, 2390);
    Check13 = Box("Check13", "Draw graph  &frame while Copy/Print", frame, 2670);
    // This starting state only lasts until the first show, because LoadGridOptions sets every
    // switch, Autored included.
    Check6->setChecked(true);
    Check7 = Box("Check7", "&Use polar graph paper", this, 0);
    Check7->hide();
    Check11 = Box("Check11", "", this, 0);
    Check11->hide();
    txtX = HiddenBox("txtX", this);
    txtY = HiddenBox("txtY", this);
    txtX1 = HiddenBox("txtX1", this);
    txtY1 = HiddenBox("txtY1", this);
    // The filter lets Enter in these two boxes act as Apply.
    for (QLineEdit *box : {txtX1, txtY1})
        box->installEventFilter(this);
    // The toggled connection already exists here, so this runs Option2_Click(0), which clears both
    // hidden paper switches.
    Option2[0]->setChecked(true);

    Command3 = new QPushButton(QStringLiteral("&Reset"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    vb::PlaceInTwips(Command3, 150, 4800, 1400, 400);
    Command1 = new QPushButton(QStringLiteral("&Apply"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    vb::PlaceInTwips(Command1, 3500, 4800, 1400, 400);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    vb::PlaceInTwips(Command2, 5000, 4800, 1400, 400);

    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Form_Load: the spacing boxes follow "&Hide grid".
    txtX->setEnabled(!Check1->isChecked());
    txtY->setEnabled(!Check1->isChecked());
}

frmGridOpt::~frmGridOpt()
{
    // Unloaded: the moves read the designed "1" from the spacing boxes again.
    GraphSettings::MoveScaleBoxes() = GraphSettings::ScaleBoxTexts{};
}

void frmGridOpt::ShowModal()
{
    QWidget *owner = shell::Services() ? shell::Services()->MainWindow() : nullptr;
    // The dialog lives on the stack, so the destructor resets the move scale boxes as soon as exec
    // returns, whether the user applied or cancelled.
    frmGridOpt dialog(owner);
    dialog.exec();
}

std::array<frmGridOpt::Switch, 12> frmGridOpt::Switches() const
{
    return {{{"Axes", Check1},
             {"Ozna", Check2},
             {"Crte", Check3},
             {"Rnd", Check5},
             {"Autored", Check6},
             {"PolarP", Check7},
             {"BrojX", Check8},
             {"BrojY", Check9},
             {"BrojBoja", Check10},
             {"Trigo", Check11},
             {"Dash", Check12},
             {"Ram", Check13}}};
}

void frmGridOpt::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmGridOpt::Form_Activate()
{
    LoadGridOptions();
}

void frmGridOpt::LoadGridOptions()
{
    txtX->setText(GraphSettings::GridText(QStringLiteral("ScaleX")));
    txtY->setText(GraphSettings::GridText(QStringLiteral("ScaleY")));
    txtX1->setText(GraphSettings::GridText(QStringLiteral("ScaleX1")));
    txtY1->setText(GraphSettings::GridText(QStringLiteral("ScaleY1")));
    // From here on, the move commands of the graph windows take their scale factors from these two
    // texts.
    GraphSettings::MoveScaleBoxes() = {txtX->text(), txtY->text()};
    for (const Switch &s : Switches())
        s.box->setCheckState(CheckOf(GraphSettings::GridText(QString::fromLatin1(s.key))));
    // The paper follows the two hidden switches; trigonometric wins.
    const int paper = Check11->isChecked() ? 2 : Check7->isChecked() ? 1 : 0;
    Option2[paper]->setChecked(true);
    // Called directly because setChecked on a button that is already checked emits no toggled, and
    // the hidden switches would then keep their loaded values.
    Option2_Click(paper);
}

void frmGridOpt::SaveGridOptions()
{
    const auto save = [](const char *key, const QString &text) {
        modRegisryAll::SaveSetting(kGrid, QString::fromLatin1(key), text);
    };
    save("ScaleX", txtX->text());
    save("ScaleY", txtY->text());
    save("ScaleX1", txtX1->text());
    save("ScaleY1", txtY1->text());
    for (const Switch &s : Switches())
        save(s.key, s.box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmGridOpt::Command1_Click()
{
    // The window is looked up before anything is saved, while the dialog is still open.
    frmFunc *w = shell::Services() ? shell::Services()->ActiveGraphWindow() : nullptr;
    // Without automatic redraw the drawn functions are lost: the user is
    // asked first, and a Cancel leaves the settings as they were.
    if (!Check6->isChecked() &&
        vb::MsgBox(QStringLiteral("AutoRedraw options not selected. Your current graphs will be erased.\r\nContinue?"),
                   vb::vbOKCancel | vb::vbCritical, QStringLiteral("Plotting Options")) != vb::vbOK)
        return;
    // The options are saved even when no graph window is active.
    SaveGridOptions();
    if (!w)
        return;
    w->pDraw->SetFontTransparent(true);
    // Like Check2_Click, "&Assign axes " also checks the graph window's own Check1.
    if (Check2->isChecked())
        w->Check1->setChecked(true);
    // The setting is read before accept() closes the dialog. It decides whether the functions are
    // replotted after the coordinate system.
    const bool autoRedraw = GraphSettings::AutoRedraw();
    accept();
    // While the window is drawing, the options stay saved and the dialog closes, but the picture
    // is not touched.
    if (w->View().DrawingBusy)
        return;
    // The picture is cleared and the coordinate system redrawn. Without auto redraw the earlier
    // functions stay erased, which is what the warning above says.
    w->pDraw->Cls();
    w->DrawLines();
    if (autoRedraw)
        w->RedrawFunc();
}

void frmGridOpt::Command3_Click()
{
    // Reset only changes the controls; nothing reaches the settings until Apply. With AutoRedraw
    // now unchecked, that Apply asks for confirmation first.
    for (QLineEdit *box : {txtX1, txtY1, txtX, txtY})
        box->setText(QStringLiteral("1"));
    for (QCheckBox *box : {Check1, Check2, Check3, Check5, Check6, Check7, Check8, Check9, Check10, Check12})
        box->setChecked(false);
    // Check11 is not in the list above. It is cleared through Option2_Click when the standard
    // paper button turns on.
    Option2[0]->setChecked(true);
    Check13->setChecked(false);
}

void frmGridOpt::Check1_Click()
{
    // Hiding the grid disables the two hidden boxes and the ticks-only choice; showing it enables
    // them again.
    const bool on = !Check1->isChecked();
    txtX1->setEnabled(on);
    txtY1->setEnabled(on);
    Check3->setEnabled(on);
}

void frmGridOpt::Check2_Click()
{
    // Unchecking changes nothing in the graph window. Only checking sets its Check1 and
    // transparent font.
    if (!Check2->isChecked())
        return;
    if (frmFunc *w = shell::Services() ? shell::Services()->ActiveGraphWindow() : nullptr) {
        w->Check1->setChecked(true);
        w->pDraw->SetFontTransparent(true);
    }
}

void frmGridOpt::Option2_Click(int index)
{
    // At most one hidden switch is set: index 0 (standard) clears both.
    Check7->setChecked(index == 1);
    Check11->setChecked(index == 2);
}

bool frmGridOpt::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // Releasing the mouse on a picture picks its paper: Image1 polar (1), Image2 trigonometric
        // (2), Image3 standard (0).
        if (watched == Images[1])
            Option2[1]->setChecked(true);
        else if (watched == Images[2])
            Option2[2]->setChecked(true);
        else if (watched == Images[3])
            Option2[0]->setChecked(true);
    } else if (event->type() == QEvent::KeyPress && (watched == txtX1 || watched == txtY1)) {
        // Key 13 (Enter) applies the options, and returning true keeps the box from receiving the
        // key.
        if (vb::KeyAsciiOf(*static_cast<QKeyEvent *>(event)) == 13) {
            Command1_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
