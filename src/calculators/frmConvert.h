#pragma once
// "Geometry Units Converter": degrees, minutes and seconds to radians and
// grads, and the Angle, Area and Distance tabs, converting while the user
// types. Results can be copied to the clipboard.

#include <QPointer>
#include <QWidget>
#include <span>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QTabWidget;

class frmConvert : public QWidget {
    Q_OBJECT

public:
    // The one converter, created on first use (owned by the main frame);
    // closing it unloads it.
    static frmConvert *Instance();
    static frmConvert *Existing();

    explicit frmConvert(QWidget *parent = nullptr);

    QFrame *Frame1 = nullptr;
    QWidget *Picture1 = nullptr;
    QLabel *Label13 = nullptr;
    QLineEdit *txtDeg = nullptr, *txtMin = nullptr, *txtSec = nullptr;
    QLineEdit *txtRad = nullptr, *txtGrad = nullptr;
    QPushButton *Command1 = nullptr; // "Copy": the menu mnuCopy1
    QMenu *mnuCopy1 = nullptr;
    QAction *mnurad = nullptr, *mnugrad = nullptr;

    QTabWidget *SSTab1 = nullptr;
    QListWidget *List1 = nullptr, *List2 = nullptr; // Angle
    QListWidget *List3 = nullptr, *List4 = nullptr; // Area
    QListWidget *List5 = nullptr, *List6 = nullptr; // Distance
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;    // Angle input, output
    QLineEdit *Text3 = nullptr, *Text4 = nullptr;    // Area
    QLineEdit *Text5 = nullptr, *Text6 = nullptr;    // Distance
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
           *Label12 = nullptr;
    QPushButton *Command3 = nullptr, *Command5 = nullptr, *Command4 = nullptr;

    void Text1_Change();
    void Text3_Change();
    void Text5_Change();
    // A unit chosen in list 1 to 6.
    void List_Click(int list);
    // A degrees (0), minutes (1) or seconds (2) box changed.
    void DegreesMinutesSeconds_Change(int box);

private:
    enum class Tab { Angle, Area, Distance };
    void TabConvert(Tab tab);
    QWidget *BuildTab(Tab tab, QListWidget *&input, QListWidget *&output, QLineEdit *&inBox, QLineEdit *&outBox,
                      QLabel *&inLabel, QLabel *&outLabel, QPushButton *&copy, const char *names[9]);
};
