#pragma once
// The evaluator window's "Mode" pop-up menu: two submenus of constants that
// fill "Value for X:", and "&Convert Result" in four bases. The form is never
// shown itself; the menu pops up from the evaluator window's "..." button.

#include <QWidget>

class QAction;
class QMenu;

namespace calculators {

class frmZoom2 : public QWidget {
    Q_OBJECT

public:
    explicit frmZoom2(QWidget *owner);

    QMenu *mnumode = nullptr;    // "Mode"
    QMenu *mnuen2 = nullptr;     // "Constants &A - J": the items mnuconst
    QMenu *mnuconstmz = nullptr; // "Constants &M - S": the items mnuconst2
    QMenu *mnuconv0 = nullptr;   // "&Convert Result": the items mnuconv 0 to 3

    // A constant chosen: its value text replaces "Value for X:".
    void mnuconst_Click(int index);
    void mnuconst2_Click(int index);
    // A base chosen for the evaluator window's last result.
    void mnuconv_Click(int index);
};

} // namespace calculators

namespace modConvert {

// Shows value in the evaluator window's result label in the base of index
// (0 decimal, 1 binary, 2 hexadecimal, 3 octal).
void ConvertCalculatorResult(double value, int index);

} // namespace modConvert
