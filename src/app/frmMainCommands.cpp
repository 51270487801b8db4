// The frame's commands: which handler each menu item and toolbar button runs
// (WireCommands), and the handlers themselves.
//
// To add a command: write its handler below (named after its menu item,
// e.g. mnued1_Click), declare it in frmMain.h, and wire the item in
// WireCommands. Items that are not wired stay disabled.

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/modHelp.h"
#include "app/modNew.h"
#include "app/modRegisryAll.h"
#include "app/modShel.h"
#include "app/TryStep.h"
#include "graph/frmFunc.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <cmath>

void frmMain::WireCommands()
{
    for (int i : {0, 1, 13, 15})
        Wire(mnuFile[i], [this, i] { mnuFile_Click(i); });

    for (int i = 1; i <= 2; ++i)
        Wire(mnuWin[i], [this, i] { mnuWin_Click(i); });
    for (int i = 1; i <= 4; ++i)
        Wire(mnuWinall[i], [this, i] { mnuWinall_Click(i); });
    for (int i = 1; i <= 4; ++i)
        Wire(mnuView[i], [this, i] { mnuView_Click(i); });
    for (int i : {0, 2, 4})
        Wire(mnuHelp[i], [this, i] { mnuHelp_Click(i); });

    for (const char *key : {"New"})
        Wire(Button(Toolbar2, QString::fromLatin1(key)), [this, key] { Toolbar2_ButtonClick(QString::fromLatin1(key)); });
}

void frmMain::Wire(QAction *item, std::function<void()> handler)
{
    item->setProperty("wired", true);
    // A failure that a handler does not handle ends the command, never the program.
    connect(item, &QAction::triggered, this, [handler = std::move(handler)] { TryStep(handler); });
    item->setEnabled(true);
}

void frmMain::SetCommandEnabled(QAction *item, bool enabled)
{
    if (item)
        item->setEnabled(enabled && item->property("wired").toBool());
}

// ---- rules the view commands share -------------------------------------------------

bool frmMain::EraseWarning(const frmFunc &w, const QString &title)
{
    if (w.KolkoFunkc == 0)
        return true;
    const QString autoRedraw = modRegisryAll::GetSetting(QStringLiteral("Grid"), QStringLiteral("Autored"), QStringLiteral("1"));
    if (vb::Val(autoRedraw) != 0)
        return true;
    return vb::MsgBox(QStringLiteral("Your current graph(s) will be erased.\r\nContinue?"), vb::vbOKCancel, title) ==
           vb::vbOK;
}

// ---- File menu ------------------------------------------------------------------

int frmMain::ActiveKind()
{
    const frmFunc *w = ActiveForm();
    return w ? w->functionKind() : 0;
}

void frmMain::mnuFile0_Click()
{
    const int kind = ActiveKind();
    if (kind == 0)
        return;
    for (int i : {4, 7})
        SetCommandEnabled(mnuFile[i], kind != frmFunc::Polar);
    for (int i : {5, 6})
        SetCommandEnabled(mnuFile[i], kind == frmFunc::Cartesian);
}

void frmMain::mnuFile_Click(int index)
{
    switch (index) {
    case 0: TryStep([] { modNew::NewGraphWindow(); }); break;
    case 1:
        if (frmFunc *w = ActiveForm())
            w->Unload();
        break;
    case 13: vb::ShowPrinter(); break;
    case 15:
        // Leaving closes every window through its own close; the frame's
        // close saves the toolbar layout when it is maximized.
        close();
        return;
    default: return;
    }
    TryStep([&] { Statusbarka(); });
}

// ---- Tools menu -------------------------------------------------------------------

void frmMain::mnuttols0_Click()
{
    const int kind = ActiveKind();
    if (kind == 0)
        return;
    for (int i : {0, 1})
        SetCommandEnabled(mnuTools[i], kind != frmFunc::Polar);
    for (int i : {3, 4, 5, 6, 9})
        SetCommandEnabled(mnuTools[i], kind == frmFunc::Cartesian);
}

// ---- Window menu ------------------------------------------------------------------

void frmMain::mnuView_Click(int index)
{
    if (index < 1 || index > 4)
        return;
    // The click has reversed the check mark; the band follows it. With none
    // ticked no band shows, so the frame shows no empty bar.
    Band(index)->setVisible(mnuView[index]->isChecked());
}

void frmMain::mnuWin_Click(int index)
{
    if (GraphWindows().isEmpty())
        return;
    if (index == 1)
        TileSideBySide();
    else if (index == 2)
        MDIClient->cascadeSubWindows();
}

void frmMain::TileSideBySide()
{
    QList<QMdiSubWindow *> windows;
    for (frmFunc *w : GraphWindows())
        if (QMdiSubWindow *sub = w->SubWindow(); sub && !sub->isMinimized())
            windows << sub;
    if (windows.isEmpty())
        return;
    // Side by side; more than three windows share the columns in rows.
    const int n = int(windows.size());
    const int columns = n <= 3 ? n : int(std::ceil(std::sqrt(double(n))));
    const int rows = (n + columns - 1) / columns;
    const QRect area = MDIClient->viewport()->rect();
    const int width = area.width() / columns;
    const int height = area.height() / rows;
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *sub = windows[i];
        if (sub->isMaximized())
            sub->showNormal();
        sub->setGeometry((i / rows) * width, (i % rows) * height, width, height);
    }
}

void frmMain::mnuWinall_Click(int index)
{
    for (frmFunc *w : GraphWindows()) {
        TryStep([&] {
            QMdiSubWindow *sub = w->SubWindow();
            switch (index) {
            case 1: sub->showMinimized(); break;
            case 3: sub->showNormal(); break;
            case 4: w->Unload(); break;
            default: break;
            }
        });
    }
    if (index == 2)
        TryStep([&] {
            if (frmFunc *w = ActiveForm())
                w->SubWindow()->showMaximized();
        });
    TryStep([&] { Statusbarka(); });
}

void frmMain::RefreshWindowList()
{
    for (QAction *item : std::as_const(WindowListItems)) {
        mnuWin0->removeAction(item);
        delete item;
    }
    WindowListItems.clear();
    const QList<frmFunc *> windows = GraphWindows();
    if (windows.isEmpty())
        return;
    auto *separator = new QAction(mnuWin0);
    separator->setSeparator(true);
    separator->setObjectName(QStringLiteral("WindowListSeparator"));
    WindowListItems << separator;
    const frmFunc *active = ActiveForm();
    for (int i = 0; i < windows.size(); ++i) {
        frmFunc *w = windows[i];
        const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
        QString caption = w->windowTitle();
        auto *item = new QAction(number + caption.replace(u'&', QStringLiteral("&&")), mnuWin0);
        item->setObjectName(QStringLiteral("WindowList"));
        item->setCheckable(true);
        item->setChecked(w == active);
        QPointer<frmFunc> target = w;
        connect(item, &QAction::triggered, this, [this, target] {
            if (target && target->SubWindow())
                MDIClient->setActiveSubWindow(target->SubWindow());
        });
        WindowListItems << item;
    }
    mnuWin0->addActions(WindowListItems);
}

// ---- Help menu -----------------------------------------------------------------------

void frmMain::mnuHelp_Click(int index)
{
    switch (index) {
    case 0: TryStep([&] { ShowHelpContents(); }); break;
    case 2:
        TryStep([&] {
            modShel::ShellOpenDocument(frmAbout::MakerWebPage(), 10, QString(), QString(), QStringLiteral("open"), this);
        });
        break;
    case 4:
        TryStep([&] {
            frmAbout about(this);
            about.exec();
        });
        break;
    default: break;
    }
}

void frmMain::ShowHelpContents()
{
    modHelp::ShowHtmlHelp(modHelp::HelpFilePath(), this, 0);
}

// ---- toolbars ---------------------------------------------------------------------------

void frmMain::Toolbar2_ButtonClick(const QString &key)
{
    if (key == QStringLiteral("New"))
        TryStep([&] { mnuFile_Click(0); });
    TryStep([&] { Statusbarka(); });
}
