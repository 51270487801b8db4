#pragma once
// The modal "Plotting Options" dialog: how the graph windows draw their
// coordinate system (graph paper, grid or ticks, dashes, axes only, arrows,
// numbers and their colour), random graph colours, the frame on printed and
// copied pictures, and automatic redraw. The choices live in section "Grid"
// of the settings (GraphSettings holds every value's default); "&Apply"
// stores them and redraws the active graph window.

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmGridOpt : public QDialog {
    Q_OBJECT

public:
    explicit frmGridOpt(QWidget *parent = nullptr);
    ~frmGridOpt() override;

    // Shows the dialog modal, owned by the main frame.
    static void ShowModal();

    QLabel *Label4 = nullptr;
    std::array<QRadioButton *, 3> Option2{}; // "&Standard", "&Polar", "&Trig"
    std::array<QLabel *, 4> Images{};        // 1 to 3: pictures of the papers (Image1 .. Image3)
    QCheckBox *Check1 = nullptr;  // "&Hide grid"                      Axes
    QCheckBox *Check2 = nullptr;  // "&Assign axes "                   Ozna
    QCheckBox *Check3 = nullptr;  // "&Show grid ticks only"           Crte
    QCheckBox *Check5 = nullptr;  // "&Randomize graph color"          Rnd
    QCheckBox *Check6 = nullptr;  // "A&utoRedraw functions"           Autored
    QCheckBox *Check7 = nullptr;  // (hidden) "&Use polar graph paper" PolarP
    QCheckBox *Check8 = nullptr;  // "Show &X coordinates"             BrojX
    QCheckBox *Check9 = nullptr;  // "Show &Y coordinates"             BrojY
    QCheckBox *Check10 = nullptr; // "&Use grid color for axes numbres" BrojBoja
    QCheckBox *Check11 = nullptr; // (hidden) trigonometric paper      Trigo
    QCheckBox *Check12 = nullptr; // "&Draw Grid with dashes"          Dash
    QCheckBox *Check13 = nullptr; // "Draw graph  &frame while Copy/Print" Ram
    QLineEdit *txtX = nullptr, *txtY = nullptr;   // (hidden) grid spacing  ScaleX, ScaleY
    QLineEdit *txtX1 = nullptr, *txtY1 = nullptr; // (hidden) scale note    ScaleX1, ScaleY1
    QPushButton *Command3 = nullptr; // "&Reset"
    QPushButton *Command1 = nullptr; // "&Apply"
    QPushButton *Command2 = nullptr; // "Cancel"

    // Reads section "Grid" into the controls (each missing or unusable value as its default).
    void LoadGridOptions();
    void SaveGridOptions();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Activate();
    void Command1_Click();
    void Command3_Click();
    void Check1_Click();
    void Check2_Click();
    void Option2_Click(int index);
    // The check box of each stored switch, in the order they are stored.
    struct Switch {
        const char *key;
        QCheckBox *box;
    };
    std::array<Switch, 12> Switches() const;
};
