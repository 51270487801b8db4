#include "matrix/frmSwapR.h"

#include "matrix/MatrixCalculator.h"
#include "matrix/frmMulti.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Design twips to pixels, as the matrix window scales them.
int px(int twips)
{
    return static_cast<int>(twips * 1.25 / 15);
}

template <class T>
T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// The controls both dialogs share, placed as their designs place them.
struct Layout {
    int frameHeight;
    int label1Top, box1Top, box1Width, label2Top, box2Top, box2Width;
    int okLeft, okTop, cancelLeft, cancelTop;
    int clientWidth, clientHeight;
};

template <class Dialog>
void build(Dialog *d, const Layout &l, const QString &label1, const QString &label2)
{
    d->Frame1 = named(new QGroupBox(d), "Frame1");
    d->Frame1->setGeometry(px(60), 0, px(2535), px(l.frameHeight));
    d->lblSwap1 = named(new QLabel(label1, d->Frame1), "lblSwap1");
    d->lblSwap1->setGeometry(px(120), px(l.label1Top), px(2300), px(255));
    d->lblSwap2 = named(new QLabel(label2, d->Frame1), "lblSwap2");
    d->lblSwap2->setGeometry(px(120), px(l.label2Top), px(2300), px(255));
    d->txtRI = named(new QLineEdit(d), "txtRI");
    d->txtRI->setGeometry(px(180), px(l.box1Top), px(l.box1Width), px(315));
    d->txtCI = named(new QLineEdit(d), "txtCI");
    d->txtCI->setGeometry(px(180), px(l.box2Top), px(l.box2Width), px(315));
    d->Command1 = named(new QPushButton(QStringLiteral("OK"), d), "Command1");
    d->Command1->setGeometry(px(l.okLeft), px(l.okTop), px(975), px(315));
    d->Command1->setDefault(true);
    d->Command2 = named(new QPushButton(QStringLiteral("Cancel"), d), "Command2");
    d->Command2->setGeometry(px(l.cancelLeft), px(l.cancelTop), px(975), px(315));
    d->setFixedSize(px(l.clientWidth), px(l.clientHeight));
    d->setModal(true);
    QObject::connect(d->Command1, &QPushButton::clicked, d, &Dialog::Command1_Click);
    QObject::connect(d->Command2, &QPushButton::clicked, d, &Dialog::Command2_Click);
}

// Below the matrix window's tab strip, at its left edge.
void placeBelowTabs(QDialog *dialog)
{
    if (QWidget *owner = dialog->parentWidget()) {
        const QPoint origin = owner->geometry().topLeft();
        dialog->move(origin.x(), origin.y() + px(420 + 360 + 300));
    }
}

} // namespace

frmSwapR::frmSwapR(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSwapR"));
    setWindowTitle(QStringLiteral("Swap "));
    build(this, Layout{1815, 240, 540, 1155, 960, 1260, 1155, 1500, 540, 1500, 1260, 2685, 1890},
          QStringLiteral("Swap the:"), QStringLiteral("with the:"));
}

void frmSwapR::Run(MatrixCalculator &calculator, const QString &caption, const QString &frameCaption,
                   const QString &label1, const QString &label2)
{
    calculator_ = &calculator;
    decided_ = false;
    setWindowTitle(caption);
    if (!frameCaption.isEmpty())
        Frame1->setTitle(frameCaption);
    lblSwap1->setText(label1);
    lblSwap2->setText(label2);
    placeBelowTabs(this);
    txtRI->setFocus();
    exec();
    if (!decided_)
        calculator.frmSwapR_Cancel();
}

void frmSwapR::Command1_Click()
{
    decided_ = true;
    // The checks' messages come up over the dialog; it hides in every case.
    calculator_->frmSwapR_OK(windowTitle(), txtRI->text(), txtCI->text());
    accept();
}

void frmSwapR::Command2_Click()
{
    reject();
}

void frmSwapR::reject()
{
    if (!decided_ && calculator_)
        calculator_->frmSwapR_Cancel();
    decided_ = true;
    QDialog::reject();
}

frmMulti::frmMulti(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMulti"));
    setWindowTitle(QStringLiteral("Multiply"));
    build(this, Layout{2235, 180, 480, 1095, 840, 1140, 2295, 180, 1680, 1500, 1680, 2670, 2295},
          QStringLiteral("Multiply:"), QStringLiteral("with:"));
}

void frmMulti::Run(MatrixCalculator &calculator, const QString &caption, const QString &label1)
{
    calculator_ = &calculator;
    decided_ = false;
    setWindowTitle(caption);
    lblSwap1->setText(label1);
    placeBelowTabs(this);
    txtRI->setFocus();
    exec();
    if (!decided_)
        calculator.frmMulti_Cancel();
}

void frmMulti::Command1_Click()
{
    decided_ = true;
    calculator_->frmMulti_OK(windowTitle(), txtRI->text(), txtCI->text());
    accept();
}

void frmMulti::Command2_Click()
{
    reject();
}

void frmMulti::reject()
{
    if (!decided_ && calculator_)
        calculator_->frmMulti_Cancel();
    decided_ = true;
    QDialog::reject();
}
