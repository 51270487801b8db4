#pragma once
// "Print Setup": the notepad's four page margins, picked from lists of 0 to
// 4 inches, and the printer set-up.

#include <QDialog>

class QComboBox;
class QPushButton;

class frmPageSetup : public QDialog {
    Q_OBJECT

public:
    explicit frmPageSetup(QWidget *parent = nullptr);

    QComboBox *txtgore = nullptr;  // top
    QComboBox *txtlevo = nullptr;  // left
    QComboBox *txtDesno = nullptr; // right
    QComboBox *txtdole = nullptr;  // bottom
    QPushButton *Command1 = nullptr; // "Printer..."
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    void LoadMarginSettings();
    // Stores the chosen entries; a list without a choice keeps its stored value.
    void SaveMarginSettings();
};
