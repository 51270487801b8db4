#pragma once
// "Insert Symbol": the 255 characters of code page 1252 in a grid, drawn in
// any installed font, with their codes; the chosen character (or whatever is
// typed into the character box) goes into the notepad at its selection, in
// that font. Modeless and, while "OnTop" is ticked, above the other windows.

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class frmMaPuskice;

class frmansi : public QWidget {
    Q_OBJECT

public:
    static frmansi *Instance(frmMaPuskice *notepad);
    static frmansi *Existing();
    ~frmansi() override;

    QComboBox *Combo1 = nullptr;     // font
    QCheckBox *Check1 = nullptr;     // "OnTop"
    QTableWidget *Grid1 = nullptr;   // 13 x 22 characters
    QLineEdit *Text1 = nullptr;      // the character box
    QLabel *Label2 = nullptr;        // the large preview
    QLabel *Label3 = nullptr;        // "Selected": click copies the code
    QLabel *Label4 = nullptr;        // "Preview": click copies the character
    QLabel *lblcodes = nullptr;      // the code line (hidden)
    QPushButton *Command2 = nullptr; // "&Insert"
    QPushButton *Command3 = nullptr; // "&Close"
    QStatusBar *SB1 = nullptr;
    std::array<QLabel *, 4> Panels{}; // 1 font, 2 codes, 3 Alt hint

    // Shows the window (loading it first when needed).
    void ShowSymbols();
    // Refreshes the status bar for the current cell.
    void paneli();
    // Inserts the character box's text into the notepad in the chosen font.
    void Insert();
    // Selects the font in the list (as the notepad shows it); false when the list has no such font.
    bool SelectFont(const QString &name);
    void CellClicked(int row, int column);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit frmansi(frmMaPuskice *notepad);
    void InitSymbolWindow();
    void ShowCharacterCodes();
    void ApplyFont(const QString &name);
    frmMaPuskice *notepad_;
};
