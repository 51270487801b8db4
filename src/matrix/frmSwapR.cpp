/*
 * Two modal dialogs that ask for two entries and pass them to the matrix calculator. Both share
 * one base that places fixed controls from a per-dialog twip layout. RunModal shows the dialog
 * under a caption and keeps the calculator for the click handlers. Each run ends in the subclass's
 * Ok or Cancel hook: OK goes to Ok, and the Cancel button, Esc and a frame close go through reject
 * to Cancel.
 */
#include "matrix/frmSwapR.h"

#include "matrix/MatrixCalculator.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Design twips to pixels, as the matrix window scales them.
int px(int twips)
{
    // Truncates toward zero: 315 twips gives 315 * 1.25 / 15 = 26.25, so 26 pixels.
    return static_cast<int>(twips * 1.25 / 15);
}

// Returns the same pointer, so a control can be created, named and stored in one expression.
template <class T>
T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace

// Only the Layout differs between the two dialogs. Command1 is the default button, so Enter in
// either box clicks OK.
RowColDialog::RowColDialog(QWidget *parent, const QString &name, const QString &caption, const Layout &l,
                           const QString &label1, const QString &label2)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    Frame1 = named(new QGroupBox(this), "Frame1");
    Frame1->setGeometry(px(60), 0, px(2535), px(l.frameHeight));
    lblSwap1 = named(new QLabel(label1, Frame1), "lblSwap1");
    lblSwap1->setGeometry(px(120), px(l.label1Top), px(2300), px(255));
    lblSwap2 = named(new QLabel(label2, Frame1), "lblSwap2");
    lblSwap2->setGeometry(px(120), px(l.label2Top), px(2300), px(255));
    txtRI = named(new QLineEdit(this), "txtRI");
    txtRI->setGeometry(px(180), px(l.box1Top), px(l.box1Width), px(315));
    txtCI = named(new QLineEdit(this), "txtCI");
    txtCI->setGeometry(px(180), px(l.box2Top), px(l.box2Width), px(315));
    Command1 = named(new QPushButton(QStringLiteral("OK"), this), "Command1");
    Command1->setGeometry(px(l.okLeft), px(l.okTop), px(975), px(315));
    Command1->setDefault(true);
    Command2 = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
    Command2->setGeometry(px(l.cancelLeft), px(l.cancelTop), px(975), px(315));
    setFixedSize(px(l.clientWidth), px(l.clientHeight));
    setModal(true);
    connect(Command1, &QPushButton::clicked, this, &RowColDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &RowColDialog::Command2_Click);
}

// decided_ is reset on every run, so a dialog reused for another operation starts undecided.
void RowColDialog::RunModal(MatrixCalculator &calculator, const QString &caption)
{
    calculator_ = &calculator;
    decided_ = false;
    setWindowTitle(caption);
    // Below the matrix window's tab strip, at its left edge.
    if (QWidget *owner = parentWidget()) {
        const QPoint origin = owner->geometry().topLeft();
        // 420 + 360 + 300 = 1080 twips, which is 90 pixels below the owner's top edge.
        move(origin.x(), origin.y() + px(420 + 360 + 300));
    }
    txtRI->setFocus();
    exec();
    // Any end of exec that went neither through OK nor through reject still tells the calculator
    // Cancel.
    if (!decided_)
        Cancel(calculator);
    // With the pointer cleared, a later reject reaches no calculator.
    calculator_ = nullptr;
}

void RowColDialog::Command1_Click()
{
    // Set before Ok, so a reject that arrives while Ok runs does not also send Cancel.
    decided_ = true;
    // The checks' messages come up over the dialog; it hides in every case.
    if (calculator_)
        Ok(*calculator_);
    accept();
}

void RowColDialog::Command2_Click()
{
    reject();
}

// Esc, a frame close and Command2 all end here. The decided_ check keeps Cancel to one call per
// run.
void RowColDialog::reject()
{
    if (!decided_ && calculator_)
        Cancel(*calculator_);
    decided_ = true;
    QDialog::reject();
}

// In this layout OK sits beside the first box and Cancel beside the second, at 1500 twips from the
// left. The client area is 2685 twips, which is 223 pixels wide.
frmSwapR::frmSwapR(QWidget *parent)
    : RowColDialog(parent, QStringLiteral("frmSwapR"), QStringLiteral("Swap "),
                   Layout{1815, 240, 540, 1155, 960, 1260, 1155, 1500, 540, 1500, 1260, 2685, 1890},
                   QStringLiteral("Swap the:"), QStringLiteral("with the:"))
{
}

void frmSwapR::Run(MatrixCalculator &calculator, const QString &caption, const QString &frameCaption,
                   const QString &label1, const QString &label2)
{
    // An empty frame caption keeps the title from the previous run.
    if (!frameCaption.isEmpty())
        Frame1->setTitle(frameCaption);
    lblSwap1->setText(label1);
    lblSwap2->setText(label2);
    RunModal(calculator, caption);
}

void frmSwapR::Ok(MatrixCalculator &calculator)
{
    // The window title is the caption RunModal set, so it tells the calculator which operation the
    // texts are for.
    calculator.frmSwapR_OK(windowTitle(), txtRI->text(), txtCI->text());
}

void frmSwapR::Cancel(MatrixCalculator &calculator)
{
    calculator.frmSwapR_Cancel();
}

// In this layout the second box is 2295 twips wide to hold a complex factor. Both buttons sit
// below the boxes at 1680 twips.
frmMulti::frmMulti(QWidget *parent)
    : RowColDialog(parent, QStringLiteral("frmMulti"), QStringLiteral("Multiply"),
                   Layout{2235, 180, 480, 1095, 840, 1140, 2295, 180, 1680, 1500, 1680, 2670, 2295},
                   QStringLiteral("Multiply:"), QStringLiteral("with:"))
{
}

// Only the first label changes; the second keeps "with:".
void frmMulti::Run(MatrixCalculator &calculator, const QString &caption, const QString &label1)
{
    lblSwap1->setText(label1);
    RunModal(calculator, caption);
}

void frmMulti::Ok(MatrixCalculator &calculator)
{
    calculator.frmMulti_OK(windowTitle(), txtRI->text(), txtCI->text());
}

void frmMulti::Cancel(MatrixCalculator &calculator)
{
    calculator.frmMulti_Cancel();
}
