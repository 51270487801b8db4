#pragma once
// "Complex Calculator": a borderless window that looks like a pocket
// calculator, working on two operands Z1 = a + ib and Z2 = c + id.
//
// Split over files:
//   frmComplex.cpp          the face, operand entry, keypad and keys, the
//                           result line, Clear All, copy, close, dragging
//   frmComplexCommands.cpp  the operations (one table), the sign change,
//                           conjugates, memory, swap and replace
// The arithmetic is Complex.h, the texts ComplexEntry.h; the pop-up menus
// live on frmmenu, the history panel is frm2text with its toggle on frmHelp.

#include "calculators/Complex.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class frm2text;
class frmHelp;
class frmmenu;

class frmComplex : public QWidget {
    Q_OBJECT

public:
    // The one calculator, created on first use (owned by the main frame).
    static frmComplex *Instance();
    // The instance when it exists, without creating it.
    static frmComplex *Existing();

    explicit frmComplex(QWidget *parent = nullptr);
    ~frmComplex() override;

    // ---- controls (object names as here) ----
    QWidget *Picture1 = nullptr; // the face: every control lies on it
    QLabel *LabelRezultat = nullptr;
    QLabel *lblSta = nullptr;
    QLabel *Label4 = nullptr; // memory indicator "M"
    QPushButton *cmdOff = nullptr;
    QToolButton *cmdPan = nullptr;
    QLabel *Label2 = nullptr, *Label5 = nullptr;
    QLineEdit *lblZ1 = nullptr, *lblZ2 = nullptr;
    QPushButton *cmdMemory1 = nullptr, *cmdMemory2 = nullptr, *cmdMemory3 = nullptr;
    std::array<QPushButton *, 5> cmdBroj{}; // 1 to 4: A, B, C, D
    std::array<QToolButton *, 10> Number{};
    QToolButton *Decimal = nullptr, *cmdPlusMinus = nullptr;
    QToolButton *cmdconv = nullptr, *cmdcopy = nullptr, *cmdClearAll = nullptr, *CancelEntry = nullptr;
    QToolButton *cmdzbir = nullptr, *cmdrazlika = nullptr, *cmdmnozenje = nullptr, *cmddeljenje = nullptr;
    QToolButton *cmdOver = nullptr, *cmdSin = nullptr, *cmdCos = nullptr, *cmdtang = nullptr;
    QToolButton *pi = nullptr, *cmdSinh = nullptr, *cmdCosh = nullptr, *cmdTanh = nullptr;
    QToolButton *Command3 = nullptr, *Command2 = nullptr, *Command4 = nullptr;
    QToolButton *cmdExp = nullptr, *cmde = nullptr, *cmdlog = nullptr, *Command1 = nullptr;

    // Hidden holders of state.
    QLabel *lbla = nullptr, *lblb = nullptr, *lblc = nullptr, *lbld = nullptr;
    QLineEdit *TextResultReal = nullptr, *TextResultImaginary = nullptr;
    QLabel *lblMemory1 = nullptr;
    QLineEdit *txtmemoryReal = nullptr, *txtmemoryImaginar = nullptr;
    QLineEdit *Label1c = nullptr, *Label2c = nullptr;

    // The result pair of the last operation.
    double ResultRe = 0;
    double ResultIm = 0;
    QString MemoryValue;

    // ---- public procedures ----
    // Takes an operand text apart into lbla/lblb (Z1) or lblc/lbld (Z2);
    // blanks are removed from text. A message of the parser does not stop
    // the caller.
    // Each returns false when the text got a parser message.
    bool PodeliZ1(QString &text);
    bool PodeliZ2(QString &text);
    static QString ReplaceAll(const QString &text, const QString &find, const QString &replacement);
    // Publish the result pair into the result holders (the result line follows).
    void PutTextInChart();
    void UpdateDisplay();

    void MemorijaA();
    void MemorijaC();
    void Replace1();
    void Replace2();
    void Swap();
    void Con1();
    void Con2();
    void argrad();
    void argdeg();
    void logaritmi1();
    void logaritmi2();
    void PowerTwo();
    void PowerThree();
    void SquareRootZ1();

    // ---- handlers ----
    void cmdBroj_Click(int index);
    void Number_Click(int index);
    void Decimal_Click();
    void cmdClearAll_Click();
    void cmdcopy_Click();
    void CancelEntry_Click();
    void cmdOff_Click();
    void cmdPan_Click();
    void LabelRezultat_Click();
    void cmdPlusMinus_Click();
    void cmdMemory1_Click();
    void cmdMemory2_Click();
    void cmdMemory3_Click();
    // The key handling of the face, the keypad and the replace/swap button:
    // key is a Qt key code, keypad true for a key of the numeric pad. False
    // for a key that is no shortcut.
    bool ShortcutKeyDown(int key, bool keypad);

    // A message box of the calculator (vb::MsgBox: the box belongs to the
    // window that asks, which is in front again afterwards).
    static int Message(const QString &prompt, int buttons, const QString &title = {});

    // The operation buttons' command, by the button's object name ("cmdzbir", ...).
    void RunOperation(const QString &name);

    // The selector carrying the mark, 1 to 4 (0 when none).
    int MarkedSelector() const;

    frm2text *HistoryPanel();
    frmHelp *PanelToggle();
    frmmenu *Menus();

    // One operation of the table in frmComplexCommands.cpp.
    struct Operation;

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static const Operation *FindOperation(const QString &name);

    void BuildFace();
    QToolButton *PictureButton(const char *name, const QString &face, const QString &tooltip, int left, int top);
    void TextResultReal_Change();
    void TextResultImaginary_Change();
    void SetHolderText(QLineEdit *holder, const QString &text);
    void ShowResultLine();
    void PartEntry(const QString &piece);
    // Splits the operand of the marked part box, changes that part, joins the operand again.
    void ChangeMarkedPart(const std::function<void(QLabel &)> &change);
    // Parses the operands an operation needs; false when a part cannot be read as a number.
    bool ReadParts(bool second, bool secondFirst, double &a, double &b, double &c, double &d);
    void RunCommand(const Operation &op);
    void AppendHistory(const QString &record);
    void HidePanel();
    void PopUp(frmmenu *menus, const char *menuName);
    void StartDrag(QMouseEvent *event);

    frm2text *panel_ = nullptr;
    frmHelp *help_ = nullptr;
    frmmenu *menus_ = nullptr;
    // Manual dragging, where the window system does not move the window itself.
    bool dragging_ = false;
    QPoint dragOffset_;
};
