// The frame's commands that open the calculators: the complex calculator,
// the evaluator window and the units converter.

#include "app/frmMain.h"
#include "calculators/frmComplex.h"
#include "calculators/frmConvert.h"
#include "calculators/frmTast.h"
#include "graph/frmFunc.h"
#include "platform/ownedwindow.h"
#include "shell/TryStep.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>

namespace {

// The frame's Evaluator command: an empty expression box takes the active
// graph window's function; blanks go and every bracket becomes a parenthesis.
void openEvaluator(frmFunc *w)
{
    frmTast *evaluator = frmTast::Instance();
    QString text = evaluator->Text1->currentText();
    if (text.isEmpty() && w)
        text = w->txtY->currentText();
    for (const auto &[find, replacement] : {std::pair{" ", ""}, std::pair{"{", "("}, std::pair{"}", ")"},
                                            std::pair{"[", "("}, std::pair{"]", ")"}})
        text = frmMain::ReplaceAll(text, QString::fromLatin1(find), QString::fromLatin1(replacement));
    evaluator->SetExpression(text);
    vb::ShowOwnedWindow(evaluator);
}

// Ctrl+E is the Evaluator's shortcut everywhere in the frame, also while a
// text box has the focus (where the desktop's key bindings would take it as
// "end of line" and the command would never run).
class EvaluatorShortcutKeeper : public QObject {
public:
    explicit EvaluatorShortcutKeeper(QWidget *frame) : QObject(frame), frame_(frame) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // An editable combo box hands its keys to its line within.
        const auto *combo = qobject_cast<QComboBox *>(watched);
        const QWidget *box = combo && combo->isEditable() ? static_cast<const QWidget *>(combo)
                                                          : qobject_cast<QLineEdit *>(watched);
        if (box && box->window() == frame_ && key->key() == Qt::Key_E && key->modifiers() == Qt::ControlModifier) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    QWidget *frame_;
};

} // namespace

void frmMain::ShowUnitsConverter()
{
    vb::ShowOwnedWindow(frmConvert::Instance());
}

void frmMain::WireCalculatorsCommands()
{
    qApp->installEventFilter(new EvaluatorShortcutKeeper(this));

    const auto showComplex = [] { vb::ShowOwnedWindow(frmComplex::Instance()); };
    Wire(mnuTools[12], showComplex);
    Wire(Button(Toolbar3, QStringLiteral("Complex")), [this, showComplex] {
        TryStep(showComplex);
        Statusbarka();
    });
    Wire(ButtonMenu(Toolbar4, QStringLiteral("Calc"), 2), [this, showComplex] {
        TryStep(showComplex);
        Statusbarka();
    });

    const auto showConverter = [this] { ShowUnitsConverter(); };
    Wire(mnuTools[15], showConverter);
    Wire(ButtonMenu(Toolbar4, QStringLiteral("Calc"), 6), [this, showConverter] {
        TryStep(showConverter);
        Statusbarka();
    });

    Wire(mnuTools[0], [this] { openEvaluator(ActiveForm()); });
    // The Tools toolbar's button face does nothing without a graph window; its drop-down item always opens.
    Wire(Button(Toolbar4, QStringLiteral("Evaluator")), [this] {
        if (!ActiveForm())
            return;
        TryStep([this] { openEvaluator(ActiveForm()); });
        Statusbarka();
    });
    Wire(ButtonMenu(Toolbar4, QStringLiteral("Evaluator"), 1), [this] {
        TryStep([this] { openEvaluator(ActiveForm()); });
        Statusbarka();
    });
}
