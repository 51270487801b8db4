#pragma once
// "Value Tables": a table of a Cartesian function with its slope, of a
// parametric function or of a polar one, from the function, kind, range, step
// and accuracy typed here. The table is copied (whole or one cell), pasted
// into the notepad, and published as an HTML page.
//
// One window, created on first use from the active graph window's function
// lists and kind; closing it unloads it, and the next use loads it again. The
// step of the last calculation stays for the whole run of the program.
//
// The tabulation and the export texts are in ValueTable.h and TableExport.h.

#include "tables/TableExport.h"
#include "tables/ValueTable.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolBar;

namespace vb {
class FlexGrid;
}
namespace Tobrane {
class Evaluator;
}

class frmTabela : public QWidget {
    Q_OBJECT

public:
    // The window, created and loaded on first use.
    static frmTabela *Instance();
    // The window when it is loaded, else null.
    static frmTabela *Loaded();
    ~frmTabela() override;

    // Shows the window modeless and at its normal size, in front.
    void ShowRestored();

    // ---- controls ----------------------------------------------------------------
    QToolBar *Toolbar1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QWidget *Picture1 = nullptr;
    std::array<QRadioButton *, 4> optFunkcije{}; // 1 to 3
    QLabel *labY = nullptr;
    QComboBox *txtY = nullptr;
    QLabel *LABx = nullptr;
    QComboBox *txtX = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtdole = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtgore = nullptr;
    QLabel *Label3 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLabel *Label4 = nullptr;
    QComboBox *txtDec = nullptr;
    vb::FlexGrid *MS1 = nullptr;
    QMenu *mnuKopt = nullptr;
    QAction *mnuCopytable = nullptr;
    QAction *mnuCopyCell = nullptr;
    // The toolbar's button of a key ("New", "Copy", "Save", "HTML", "Calculate").
    QAction *Button(const QString &key) const;
    // The "Copy" button's menu items "copy1" and "copy2".
    QAction *ButtonMenu(const QString &key) const;

    // The table text last built (the hidden text box).
    QString Text2;
    // The y texts of the graph window's parametric functions, beside txtX's list.
    QStringList cmbR3;
    // The step of the last calculation (none before the first one).
    static inline std::optional<double> TableStep;
    // While a table is calculated, window events get through at most this often.
    static inline int YieldIntervalMs = 30;
    // A table is being calculated (Esc stops it with the rows made so far).
    bool Calculating() const { return calculating_; }

    // ---- members -----------------------------------------------------------------
    void PodeliGrid();
    void kaohtml();
    static QString ReplaceAll(const QString &text, const QString &find, const QString &replacement);
    static bool PrcniFunc(double value);

    // Handlers, named after their control and event.
    void optFunkcije_Click(int index);
    void txtY_Change();
    void txtY_Click();
    void Toolbar1_ButtonClick(const QString &key);
    void Toolbar1_ButtonMenuClick(const QString &key);
    void MS1_MouseDown(int button);
    void mnuCopytable_Click();
    void mnuCopyCell_Click();

    // The texts the shown table was computed from (those of the boxes when
    // no table is shown), and the table as the grid shows it.
    tables::TableSource ShownSource() const;
    tables::Cells GridCells() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit frmTabela(QWidget *parent);
    void BuildControls();
    void Form_Load();
    int SelectedKind() const;
    void CalculateTable();
    // Computes and shows the table of the selected kind; a pick from the list
    // tabulates a parametric function over K = -9 .. 9.
    void RunTable(bool picked);
    bool ReadLimit(const QString &text, double &value);
    void ShowCells(const tables::Cells &cells);
    void EnableExports();
    void AddToHistory(QComboBox *box);
    void BuildTableText();
    void CopyTableText();
    void PasteIntoNotepad();
    void PublishTableHtml();
    bool WriteTableHtml(const QString &path);

    std::unique_ptr<Tobrane::Evaluator> Evaluator1;
    // What the shown table was computed from; none while the grid shows the empty table.
    std::optional<tables::TableSource> computed_;
    // The cells the grid shows (only this window writes them).
    tables::Cells shown_;
    bool leavingFunctionBox_ = false;
    bool calculating_ = false;
    bool stopRequested_ = false;
    bool unloadPending_ = false; // closed while a table was calculated: deleted once it has ended

    static inline QPointer<frmTabela> instance_;
};
