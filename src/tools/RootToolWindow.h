#pragma once
// What the zero, intersection and point-evaluation windows share: their
// controls, loading from the active graph window, the Calculate, Cancel and
// Copy Result buttons, and unloading. Each window is a small subclass that
// gives its captions and its kind of calculation (tools::RootTool).
//
// A window exists once and is reused: closing it unloads it (its evaluator
// instances are emptied with "PopAll()"), and the next opening loads it
// again from the design values. A range search lets window events through
// while it runs; closing the window stops it.

#include "tools/NewtonMachinery.h"
#include "tools/RootTools.h"

#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class frmFunc;

namespace Tobrane {
class Evaluator;
}

class RootToolWindow : public QWidget {
    Q_OBJECT

public:
    ~RootToolWindow() override;

    QLabel *Label1 = nullptr; // heading of the range row
    QLabel *Label2 = nullptr; // before the function box (before the second one in the intersection window)
    QLabel *Label3 = nullptr; // heading of the function row (before the first function box)
    QLabel *Label4 = nullptr; // "Xmin ="
    QLabel *Label5 = nullptr; // "Xmax ="
    QComboBox *Text1 = nullptr; // the function and the graph window's Cartesian functions
    QComboBox *Text7 = nullptr; // the second function (intersection window only)
    std::array<QRadioButton *, 2> Option1{}; // 0 guess (value of X), 1 range (value of Y)
    QLineEdit *Text2 = nullptr; // the guess, or the value of X
    QLineEdit *Text4 = nullptr; // the value subtracted in range mode (shown as Y in the point window)
    QLineEdit *Text5 = nullptr; // Xmin
    QLineEdit *Text6 = nullptr; // Xmax
    QCheckBox *Check1 = nullptr; // "&Increase accuracy"
    QPlainTextEdit *Text3 = nullptr; // the result lines
    QPushButton *Command1 = nullptr; // "Calculate"
    QPushButton *Command2 = nullptr; // "Cancel"
    QPushButton *Command3 = nullptr; // "Copy Result"

    // The window's evaluator instances: Evaluator1 serves Newton's method only.
    std::unique_ptr<Tobrane::Evaluator> Evaluator1;
    std::unique_ptr<Tobrane::Evaluator> Evaluator2;

    void Command1_Click(); // Calculate
    void Command2_Click(); // Cancel: unloads the window
    void Command3_Click(); // Copy Result: the selection of Text3, or all of it

    // Shows the window modeless, loading it first when it is not loaded.
    void ShowFromFrame();
    bool IsLoaded() const { return loaded_; }
    // True while a Calculate runs.
    bool Busy() const { return busy_; }
    // A range search lets window events through at most once in this many
    // milliseconds (0: after every Newton run).
    static inline int YieldIntervalMs = 30;

protected:
    struct Design {
        tools::RootTool tool;
        const char *objectName;
        const char *caption;
        const char *label1, *label2, *label3;
        const char *option0, *option1;
        bool valueBoxShown; // Text4 visible (the point window's Y)
        bool topmost;       // made topmost at loading
    };
    RootToolWindow(const Design &design, QWidget *parent);

    // Loads the window (Form_Load) when it is not loaded.
    void EnsureLoaded();

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void ResetToDesign();
    void Form_Load();
    void Form_Unload();
    void Option1_Click();
    tools::RootInput Input() const;
    void Append(const QString &lines, bool scrollToEnd);

    Design design_;
    tools::ToolRequests requests_;
    bool loaded_ = false;
    bool busy_ = false;
    bool stop_ = false;
};
