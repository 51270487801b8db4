/*
 * A non-visual helper owned by the complex calculator that shows or hides the calculator's history
 * panel through the mnupanel action, whose caption holds the state. panel places a visible panel
 * on the calculator's right when the screen has room, otherwise on its left.
 */
#include "calculators/frmHelp.h"

#include "calculators/frm2text.h"
#include "calculators/frmComplex.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

frmHelp::frmHelp(frmComplex *calculator) : QObject(calculator), calculator_(calculator)
{
    setObjectName(QStringLiteral("frmHelp"));
    mnupanel = new QAction(QStringLiteral("&Show Panel"), this);
    mnupanel->setObjectName(QStringLiteral("mnupanel"));
    connect(mnupanel, &QAction::triggered, this, &frmHelp::mnupanel_Click);
}

void frmHelp::PokPanel2()
{
    mnupanel_Click();
}

void frmHelp::mnupanel_Click()
{
    frm2text *panel = calculator_->HistoryPanel();
    // Any caption other than "&Show Panel" means the panel is shown, so this hides it.
    if (mnupanel->text() != QStringLiteral("&Show Panel")) {
        panel->hide();
        mnupanel->setText(QStringLiteral("&Show Panel"));
        return;
    }
    mnupanel->setText(QStringLiteral("&Hide Panel"));
    const QRect calc = calculator_->frameGeometry();
    // Showing puts the panel at the calculator's right edge without checking for room; panel does
    // that check.
    panel->move(calc.x() + calc.width(), calc.y());
    panel->show();
}

void frmHelp::panel()
{
    frm2text *panel = calculator_->HistoryPanel();
    if (!panel->isVisible())
        return;
    const QRect calc = calculator_->frameGeometry();
    const QScreen *screen = calculator_->screen() ? calculator_->screen() : QGuiApplication::primaryScreen();
    // Without a screen, the room is computed as the panel's width plus one.
    const int screenRight = screen ? screen->geometry().right() + 1 : calc.right() + 1 + panel->width() + 1;
    const float room = static_cast<float>(static_cast<double>(screenRight) - calc.x() - calc.width());
    const int left = room > panel->frameGeometry().width() ? calc.x() + calc.width() : calc.x() - panel->frameGeometry().width();
    panel->move(left, calc.y());
}
