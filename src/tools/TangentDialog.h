#pragma once
// The two tangent and normal dialogs: "Tangent/Normal to Cartesian Function"
// (frmunesit) and "Tangent/Normal to Parametric Function" (frmUnTP). Both
// ask for the point, evaluate it with their own evaluator component
// instance, write the active graph window's request fields and have the
// window draw the line. A point that is refused or undefined is answered
// with a message and the dialog stays open; the window is not touched. The
// dialogs are hidden, never destroyed, and keep the last point and option.

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmFunc;

namespace Tobrane {
class Evaluator;
}

class TangentDialog : public QDialog {
    Q_OBJECT

public:
    ~TangentDialog() override;

    QLabel *Label2 = nullptr;                    // "Draw:"
    std::array<QRadioButton *, 2> chkTangent{}; // 0 "Tangent", 1 "Normal"
    QLabel *Label1 = nullptr;                    // "Through the point X:" or "K:"
    QLineEdit *Text1 = nullptr;                  // the point
    QPushButton *Command1 = nullptr;             // "OK"
    QPushButton *Command2 = nullptr;             // "Cancel"

    std::unique_ptr<Tobrane::Evaluator> Evaluator1;

    // The caption from the active graph window's function.
    virtual void Osvezi() = 0;
    // Shows the dialog modal (its caption refreshed first).
    void ShowModal();

    virtual void Command1_Click() = 0; // OK
    void Command2_Click();             // Cancel

protected:
    struct Design {
        const char *objectName;
        const char *caption;
        const char *pointLabel;
        const char *pointText; // the point box's text at design
    };
    TangentDialog(const Design &design, QWidget *parent);

    static frmFunc *ActiveWindow();
    // The typed point's value, or nothing after the message of a refused
    // (the component's reason) or undefined ("Invalid input.") point.
    std::optional<double> TypedPoint();

private:
    void BuildControls(const Design &design);
};

class frmunesit : public TangentDialog {
    Q_OBJECT

public:
    explicit frmunesit(QWidget *parent = nullptr);
    static frmunesit &Instance();
    static frmunesit *Existing() { return instance_; }

    // "Y = " and the active window's Y text.
    void Osvezi() override;
    // Empty point: "Enter point value.". Otherwise the point's value text
    // replaces the typed one, the window gets Tngenta or Normalka, TngentaX
    // and fjaT, and draws the line (unesix).
    void Command1_Click() override;

private:
    static inline QPointer<frmunesit> instance_;
};

class frmUnTP : public TangentDialog {
    Q_OBJECT

public:
    explicit frmUnTP(QWidget *parent = nullptr);
    static frmUnTP &Instance();
    static frmUnTP *Existing() { return instance_; }

    // "Y = ", the Y text, " ; ", "X = " and the X text of the active window.
    void Osvezi() override;
    // Empty point: "Enter value for K.". Otherwise the window gets TngentaP
    // or NormalkaP, TngentaXP (the point as typed), fja1P and fja2P, and
    // draws the line at the point's value (unesixPara or unesixParaNorm).
    void Command1_Click() override;

private:
    static inline QPointer<frmUnTP> instance_;
};
