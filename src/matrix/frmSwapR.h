#pragma once
// The row and column dialogs of the matrix calculator's Tools menu:
// frmSwapR asks for two row or column numbers (swaps, Submit), frmMulti for
// one number and a complex factor (Multiply). OK hands the two boxes' texts
// to the calculator, which checks them and keeps its decision; Cancel, Esc
// and closing the dialog through its frame are a Cancel.

#include <QDialog>

class MatrixCalculator;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSwapR : public QDialog {
    Q_OBJECT

public:
    explicit frmSwapR(QWidget *parent = nullptr);

    // Sets the captions and shows the dialog modally.
    void Run(MatrixCalculator &calculator, const QString &caption, const QString &frameCaption,
             const QString &label1, const QString &label2);

    QGroupBox *Frame1 = nullptr;
    QLabel *lblSwap1 = nullptr;
    QLabel *lblSwap2 = nullptr;
    QLineEdit *txtRI = nullptr;
    QLineEdit *txtCI = nullptr;
    QPushButton *Command1 = nullptr; // OK
    QPushButton *Command2 = nullptr; // Cancel

    void Command1_Click();
    void Command2_Click();

protected:
    void reject() override;

private:
    MatrixCalculator *calculator_ = nullptr;
    bool decided_ = false;
};
