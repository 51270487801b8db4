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

// The controls and the OK / Cancel steps both dialogs share.
class RowColDialog : public QDialog {
    Q_OBJECT

public:
    QGroupBox *Frame1 = nullptr;
    QLabel *lblSwap1 = nullptr;
    QLabel *lblSwap2 = nullptr;
    QLineEdit *txtRI = nullptr; // the first number
    QLineEdit *txtCI = nullptr; // the second number, or the factor
    QPushButton *Command1 = nullptr; // OK
    QPushButton *Command2 = nullptr; // Cancel

    void Command1_Click();
    void Command2_Click();

protected:
    // Places in design twips.
    struct Layout {
        int frameHeight;
        int label1Top, box1Top, box1Width, label2Top, box2Top, box2Width;
        int okLeft, okTop, cancelLeft, cancelTop;
        int clientWidth, clientHeight;
    };
    RowColDialog(QWidget *parent, const QString &name, const QString &caption, const Layout &layout,
                 const QString &label1, const QString &label2);

    // Shows the dialog modally for the calculator under this caption.
    void RunModal(MatrixCalculator &calculator, const QString &caption);
    virtual void Ok(MatrixCalculator &calculator) = 0;
    virtual void Cancel(MatrixCalculator &calculator) = 0;
    void reject() override;

private:
    MatrixCalculator *calculator_ = nullptr;
    bool decided_ = false;
};

class frmSwapR : public RowColDialog {
    Q_OBJECT

public:
    explicit frmSwapR(QWidget *parent = nullptr);
    // Sets the captions (the frame's only when one is given) and shows the dialog.
    void Run(MatrixCalculator &calculator, const QString &caption, const QString &frameCaption,
             const QString &label1, const QString &label2);

protected:
    void Ok(MatrixCalculator &calculator) override;
    void Cancel(MatrixCalculator &calculator) override;
};

class frmMulti : public RowColDialog {
    Q_OBJECT

public:
    explicit frmMulti(QWidget *parent = nullptr);
    void Run(MatrixCalculator &calculator, const QString &caption, const QString &label1);

protected:
    void Ok(MatrixCalculator &calculator) override;
    void Cancel(MatrixCalculator &calculator) override;
};
