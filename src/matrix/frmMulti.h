#pragma once
// The Multiply dialog of the matrix calculator's Tools menu (see frmSwapR.h).

#include <QDialog>

class MatrixCalculator;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmMulti : public QDialog {
    Q_OBJECT

public:
    explicit frmMulti(QWidget *parent = nullptr);

    // Sets the captions and shows the dialog modally.
    void Run(MatrixCalculator &calculator, const QString &caption, const QString &label1);

    QGroupBox *Frame1 = nullptr;
    QLabel *lblSwap1 = nullptr;
    QLabel *lblSwap2 = nullptr;
    QLineEdit *txtRI = nullptr; // the row or column number
    QLineEdit *txtCI = nullptr; // the factor
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    void Command1_Click();
    void Command2_Click();

protected:
    void reject() override;

private:
    MatrixCalculator *calculator_ = nullptr;
    bool decided_ = false;
};
