#pragma once
// "Draw Integral & Average": the modal dialog through which the active graph
// window gets the limits of the integral to hatch and, when asked for, the
// level and colour of the average drawing. The limits are expressions,
// evaluated by the dialog's own evaluator component instance; a limit that
// is refused or undefined is answered with "Invalid input." and the dialog
// stays open. OK hides the dialog, then the window draws the hatching
// (CrtajIntegralNovo) and the average (CrtajAverageNovo). The dialog is
// hidden, never destroyed, so it shows its last texts and ticks next time.

#include <QDialog>
#include <QPointer>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class frmFunc;

namespace Tobrane {
class Evaluator;
}

class frmMini : public QDialog {
    Q_OBJECT

public:
    explicit frmMini(QWidget *parent = nullptr);
    ~frmMini() override;

    // The single dialog, created on first use (owned by the frame).
    static frmMini &Instance();
    static frmMini *Existing() { return instance_; }

    QGroupBox *Frame1 = nullptr;    // "Define range of integral"
    QLineEdit *Text1 = nullptr;     // lower limit (Xmin)
    QLineEdit *Text2 = nullptr;     // upper limit (Xmax)
    QCheckBox *Check1 = nullptr;    // "&Draw Average "
    QGroupBox *Frame2 = nullptr;    // the average's value and colour; enabled while Check1 is ticked
    QLineEdit *Text3 = nullptr;     // the average's value
    QToolButton *Shape1 = nullptr;  // the average's colour swatch
    QCheckBox *Check2 = nullptr;    // "Draw Function"
    QPushButton *Command1 = nullptr; // "OK"
    QPushButton *Command2 = nullptr; // "Cancel"

    std::unique_ptr<Tobrane::Evaluator> Evaluator1;

    // Shows the dialog modal for the active graph window.
    void ShowModal();

    void Command1_Click(); // OK
    void Command2_Click(); // Cancel
    void Check1_Click();
    void Shape1_Click();   // the colour dialog "Average Color"
    void Form_Activate();

private:
    void BuildControls();
    void ShowSwatch(std::uint32_t colour);
    static frmFunc *ActiveWindow();

    static inline QPointer<frmMini> instance_;
};
