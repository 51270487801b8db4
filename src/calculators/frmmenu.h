#pragma once
// The complex calculator's four pop-up menus (replace, swap and conjugate;
// logarithms; memory recall; argument). Never shown itself: each menu pops
// up from its button on the calculator, and each item calls the calculator.

#include <QWidget>

class QMenu;
class frmComplex;

class frmmenu : public QWidget {
    Q_OBJECT

public:
    explicit frmmenu(frmComplex *calculator);

    QMenu *mnumenu = nullptr;   // "Menu"
    QMenu *mnulog = nullptr;    // "log"
    QMenu *mnumemR = nullptr;   // "Memorija"
    QMenu *mnuraddeg = nullptr; // "Arg"
};
