#pragma once
// The integral, average and derivative window "Integral - Derivative": the
// definite integral of a function of x by Simpson's rule or the trapezoid
// rule with a chosen number of segments, its average over the range, and
// the derivative at a point. Results show rounded to the chosen accuracy;
// the full-precision result is kept, so another accuracy rounds it again
// without a new computation. The arithmetic is IntegralTool's.

#include "tools/NewtonMachinery.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Tobrane {
class Evaluator;
}

class frmIntAv : public QWidget {
    Q_OBJECT

public:
    explicit frmIntAv(QWidget *parent = nullptr);
    ~frmIntAv() override;

    // The single window, created on first use (owned by the frame) and loaded.
    static frmIntAv &Loaded();
    static frmIntAv *Existing() { return instance_; }

    QGroupBox *Frame1 = nullptr;   // the integral and average controls
    QComboBox *Text4 = nullptr;    // the function; its list is the function history
    QLineEdit *txtMin = nullptr;   // lower limit
    QLineEdit *txtMax = nullptr;   // upper limit
    QLabel *lblkorak = nullptr;    // "Number of Segments:"
    QComboBox *txtkorak = nullptr; // the number of segments
    std::array<QRadioButton *, 2> Option1{}; // 0 trapezoid rule, 1 Simpson's rule
    QPushButton *Command1 = nullptr; // "Integral"
    QPushButton *Command2 = nullptr; // "Average"
    QLabel *lblintg = nullptr;       // "Integral:" or "Average:"
    QLineEdit *Text10 = nullptr;     // the integral or average
    QPushButton *Command5 = nullptr; // "Copy Result" of Text10
    QGroupBox *Frame2 = nullptr;     // the derivative controls
    QComboBox *Text7 = nullptr;      // the function for the derivative
    QLineEdit *Text8 = nullptr;      // the point
    QPushButton *Command3 = nullptr; // "Derivative"
    QLineEdit *Text11 = nullptr;     // the derivative
    QPushButton *Command4 = nullptr; // "Copy Result" of Text11
    QComboBox *Combo1 = nullptr;     // accuracy: decimals shown

    std::unique_ptr<Tobrane::Evaluator> Evaluator1;

    // The last results to full precision ("" when there is none).
    QString LastIntegralText;
    QString LastDerivativeText;

    void Integrali();  // Command1
    void Average();    // Command2
    void Derivative(); // Command3
    void DajKorak();   // fills the lists of txtkorak and Combo1
    // Empties every text box of the form (combo boxes keep their texts).
    static void brisi(QWidget *form);

    // Shows the window modeless and restored, loading it first when it is not loaded.
    void ShowFromFrame();
    bool IsLoaded() const { return loaded_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls();
    void ResetToDesign();
    void EnsureLoaded();
    void Form_Load();
    void Form_Unload();
    void RunIntegral(int kind);
    void Combo1_Click();
    void txtkorak_Change();
    // A result box's Change: above 1E+37 it shows "Error".
    void ResultChanged(QLineEdit *box);

    tools::ToolRequests requests_;
    bool loaded_ = false;
    static inline QPointer<frmIntAv> instance_;
};
