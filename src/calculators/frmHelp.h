#pragma once
// Holds the history panel's show/hide toggle (the caption of mnupanel is its
// state) and the panel's placement beside the calculator. Never shown.

#include <QObject>

class QAction;
class frmComplex;

class frmHelp : public QObject {
    Q_OBJECT

public:
    explicit frmHelp(frmComplex *calculator);

    // "&Show Panel": the next toggle shows the panel; "&Hide Panel": it is shown.
    QAction *mnupanel = nullptr;

    // The toggle.
    void PokPanel2();
    // Places the shown panel beside the calculator: on its right when there is
    // room on the screen, otherwise on its left.
    void panel();

private:
    void mnupanel_Click();
    frmComplex *calculator_;
};
