#pragma once
// The modal "Label" dialog in which the user edits a text label of a graph
// window: its text, font, colour and transparency. It keeps nothing of its
// own: every control mirrors the window's hidden label editor, and its
// buttons press that editor's buttons.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmFunc;

class frmLabel : public QDialog {
    Q_OBJECT

public:
    // Builds the dialog for the window and loads its controls from it.
    explicit frmLabel(frmFunc &window, QWidget *parent = nullptr);

    // Shows the dialog modal for the window.
    static void Edit(frmFunc &window);

    QLabel *Label3 = nullptr;
    QLineEdit *Text2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QCheckBox *Check1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *cmdBoja = nullptr; // the colour swatch; a click changes the colour
    QPushButton *cmdFont = nullptr;
    QPushButton *cmdLabel = nullptr;      // "Insert"
    QPushButton *cmdTextCancel = nullptr; // "Cancel"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Text2_Change();
    void Check1_Click();
    void cmdBoja_Click();
    void cmdFont_Click();
    void cmdLabel_Click();
    void cmdTextCancel_Click();
    void ShowColour(std::uint32_t colour);

    frmFunc &window_;
};
