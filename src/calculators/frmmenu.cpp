/*
 * Builds four menus owned by a window that is never shown. Each item's triggered signal goes
 * straight to a frmComplex member function, so all the work happens in the calculator and this
 * class only holds the menus. The window is a child of the calculator but is created as a separate
 * Qt::Window, so it is not laid out inside it.
 */
#include "calculators/frmmenu.h"

#include "calculators/frmComplex.h"

#include <QAction>
#include <QMenu>

namespace {

// Uses owner as the QObject parent, so the menu is deleted together with this window.
QMenu *makeMenu(QWidget *owner, const char *name, const char *caption)
{
    auto *menu = new QMenu(QString::fromLatin1(caption), owner);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

void addItem(QMenu *menu, const char *name, const char *caption, frmComplex *calculator, void (frmComplex::*run)())
{
    QAction *item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    // The calculator is the receiver, so Qt drops the connection if the calculator is destroyed
    // first.
    QObject::connect(item, &QAction::triggered, calculator, run);
}

} // namespace

frmmenu::frmmenu(frmComplex *calculator) : QWidget(calculator, Qt::Window)
{
    setObjectName(QStringLiteral("frmmenu"));
    setWindowTitle(QStringLiteral("Menu"));
    // hide() keeps the window invisible. Only its menus pop up.
    hide();

    mnumenu = makeMenu(this, "mnumenu", "Menu");
    addItem(mnumenu, "mnur1", "Replace Complex (A+iB) with the Result", calculator, &frmComplex::Replace1);
    addItem(mnumenu, "mnur2", "Replace Complex (C+iD) with the Result", calculator, &frmComplex::Replace2);
    // The separator action also gets an object name, like every other item here.
    mnumenu->addSeparator()->setObjectName(QStringLiteral("gfhngf"));
    addItem(mnumenu, "mnuswap", "Swap (A+iB) and (C+iD)", calculator, &frmComplex::Swap);
    addItem(mnumenu, "mnucon1", "Conjugate (A+iB)", calculator, &frmComplex::Con1);
    addItem(mnumenu, "mnucon2", "Conjugate (C+iD)", calculator, &frmComplex::Con2);

    mnulog = makeMenu(this, "mnulog", "log");
    addItem(mnulog, "mnulog1", "Log (A + iB) to the base e", calculator, &frmComplex::logaritmi1);
    addItem(mnulog, "mnulog2", "Log (A+iB) to the base (C+iD)", calculator, &frmComplex::logaritmi2);

    mnumemR = makeMenu(this, "mnumemR", "Memorija");
    addItem(mnumemR, "mnuasA", "As (A+iB)", calculator, &frmComplex::MemorijaA);
    addItem(mnumemR, "mnuasC", "As (C+iD)", calculator, &frmComplex::MemorijaC);

    mnuraddeg = makeMenu(this, "mnuraddeg", "Arg");
    addItem(mnuraddeg, "mnugrad", "Get Argument in Rad", calculator, &frmComplex::argrad);
    addItem(mnuraddeg, "mnugdeg", "Get Argument in Deg", calculator, &frmComplex::argdeg);
}
