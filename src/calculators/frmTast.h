#pragma once
// "Evaluator": a small calculator for typed expressions. The expression box
// keeps the expressions evaluated (without duplicates), "Value for X:" can be
// substituted for the variable, the result is shown to a chosen number of
// decimals, and every evaluation is written to a log that can be saved.
// The "..." button pops up the constants and "&Convert Result" (frmZoom2).

#include "evaluation/TobraneEvaluator.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolBar;
namespace calculators {
class frmZoom2;
}

class frmTast : public QWidget {
    Q_OBJECT

public:
    // The one evaluator window, created on first use (owned by the main frame).
    static frmTast *Instance();
    static frmTast *Existing();

    explicit frmTast(QWidget *parent = nullptr);
    ~frmTast() override;

    QComboBox *Text1 = nullptr;  // "Expression:" and its history
    QLineEdit *Text2 = nullptr;  // "Value for X:"
    QComboBox *boxC1 = nullptr;  // "Functions:"
    QComboBox *Combo1 = nullptr; // "Accuracy:"
    QLabel *lbRezultat = nullptr;
    QTextEdit *rtf = nullptr; // the evaluation log
    QToolBar *Toolbar1 = nullptr;
    QPushButton *Command1 = nullptr; // "Replace"
    QPushButton *Command3 = nullptr; // "Evaluate"
    QPushButton *Command2 = nullptr; // "Cancel"
    QPushButton *Command4 = nullptr; // "..."
    Tobrane::Evaluator Evaluator1;

    // The last result at full precision; none before the first evaluation.
    std::optional<double> TmpRez;

    void EvaluateExpression();
    void ReplaceXWithValue();
    // True (and the value kept) for an undefined value.
    bool PrcniFunc(double value);
    void UbaciFje();

    // The expression box's text, set by a command (the result label empties
    // when the text changes).
    void SetExpression(const QString &text);
    // A number shown in the result label at the chosen accuracy.
    void ShowNumber(double value);
    // The toolbar's keys: "Save", "kpi", "p1", "p2", "Clear", "Replace", "Evaluate".
    void Toolbar1_ButtonClick(const QString &key);
    void Command2_Click(); // "Cancel"
    void Command4_Click(); // "...": the "Mode" menu
    // A choice from the accuracy list.
    void Combo1_Click();
    // A name chosen from the function list.
    void boxC1_Click(int index);
    // Saves the log as a text file the user chooses.
    void SaveLog();

    calculators::frmZoom2 *ModeMenu();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AddToHistory(const QString &expression);
    void FocusExpression();

    double LastInvalidResult = 0;
    calculators::frmZoom2 *zoom2_ = nullptr;
};
