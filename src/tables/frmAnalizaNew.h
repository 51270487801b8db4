#pragma once
// "Critical Points": searches the active graph window's Cartesian function
// for its minima and maxima in a range, and keeps a log of the results.
//
// "Calculate" reads the range, loads the engine (frmTabelaNew.h) with a copy
// of the graph window's function, runs its search and appends the outcome to
// the log. The search lets window events through now and then, so the
// progress bar moves and Esc stops it; closing the window stops it too.
//
// One window, created on first use; closing it unloads it.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace Tobrane {
class Evaluator;
}

class frmAnalizaNew : public QWidget {
    Q_OBJECT

public:
    // The window, created and loaded on first use.
    static frmAnalizaNew *Instance();
    static frmAnalizaNew *Loaded();
    ~frmAnalizaNew() override;

    void ShowRestored();

    // ---- controls ----------------------------------------------------------------
    QLabel *Label1 = nullptr;
    QLabel *txtformula = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *txtMin = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *txtMax = nullptr;
    QLabel *Label2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *Command7 = nullptr; // "Calculate"
    QPushButton *Command6 = nullptr; // "Copy Result"
    QPushButton *Command5 = nullptr; // "Cancel"
    QPlainTextEdit *txtRoot = nullptr;
    QProgressBar *pb1 = nullptr;

    // The result log as the text box shows it, with CR LF line breaks.
    QString Log;
    // Stop request of a running search (Esc, closing the window).
    bool dosta = false;
    // True while a search runs.
    bool Searching() const { return searching_; }

    // How often a running search lets window events through (milliseconds).
    static inline int YieldIntervalMs = 30;

    void Command7_Click();
    void Command6_Click();
    void Command5_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit frmAnalizaNew(QWidget *parent);
    void BuildControls();
    void Form_Load();
    // The range box's text evaluated; false (after the message) when it is no number.
    bool EvaluateRange(QLineEdit *box);
    void Unload();

    std::unique_ptr<Tobrane::Evaluator> Evaluator1;
    bool searching_ = false;
    bool unloadPending_ = false;

    static inline QPointer<frmAnalizaNew> instance_;
};
