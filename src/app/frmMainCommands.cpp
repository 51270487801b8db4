// The frame's commands: which handler each menu item and toolbar button runs
// (WireCommands), and the handlers themselves.
//
// To add a command: write its handler below (named after its menu item,
// e.g. mnued1_Click), declare it in frmMain.h, and wire the item in
// WireCommands. Items that are not wired stay disabled.

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "shell/modHelp.h"
#include "app/modNew.h"
#include "shell/modRegisryAll.h"
#include "shell/modShel.h"
#include "shell/TryStep.h"
#include "graph/GraphSettings.h"
#include "graph/frmFunc.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QToolBar>
#include <cmath>

void frmMain::WireCommands()
{
    // Indexes missing from this list (2, 8 to 12 and 14) get no handler in this function; each
    // lambda captures its index by value, so the handler receives the number of the item that was
    // clicked.
    for (int i : {0, 1, 3, 4, 5, 6, 7, 13, 15})
        Wire(mnuFile[i], [this, i] { mnuFile_Click(i); });
    // mnuRecent has nine slots with slot 0 unused, so RecentFunctionCount must not exceed 8 or
    // this loop reads past the array.
    for (int i = 1; i <= modRecent::RecentFunctionCount; ++i)
        Wire(mnuRecent[i], [this, i] { mnuRecent_Click(i); });

    Wire(mnued2, [this] { mnued2_Click(); });
    Wire(mnued3, [this] { mnued3_Click(); });
    Wire(mnued4, [this] { mnued4_Click(); });
    Wire(mnuclearall, [this] { mnuclearall_Click(); });
    Wire(mnuredraw, [this] { mnuredraw_Click(); });
    Wire(mnuglwidth, [this] { mnuglwidth_Click(); });
    // Zoom item 3 is left out here; RunZoomItem has no case for it either.
    for (int i : {0, 1, 2, 4})
        Wire(mnuZoom[i], [this, i] { mnuZoom_Click(i); });
    // Move item 4 is left out here; RunMoveItem has no case for it either.
    for (int i : {0, 1, 2, 3, 5})
        Wire(mnuMove[i], [this, i] { mnuMove_Click(i); });
    for (int i = 1; i <= 3; ++i)
        Wire(mnuftype[i], [this, i] { mnuftype_Click(i); });

    for (int i = 1; i <= 2; ++i)
        Wire(mnuWin[i], [this, i] { mnuWin_Click(i); });
    for (int i = 1; i <= 4; ++i)
        Wire(mnuWinall[i], [this, i] { mnuWinall_Click(i); });
    for (int i = 1; i <= 4; ++i)
        Wire(mnuView[i], [this, i] { mnuView_Click(i); });
    for (int i : {0, 2, 4})
        Wire(mnuHelp[i], [this, i] { mnuHelp_Click(i); });

    // The lambda keeps the literal's pointer, which stays valid for the whole run because string
    // literals have static storage.
    for (const char *key : {"New"})
        Wire(Button(Toolbar2, QString::fromLatin1(key)), [this, key] { Toolbar2_ButtonClick(QString::fromLatin1(key)); });
    for (const char *key : {"Draw Graph", "Draw Tangent", "Draw Integral", "Izvod", "Color", "Move", "Zoom", "ClearG"})
        Wire(Button(Toolbar1, QString::fromLatin1(key)), [this, key] { Toolbar1_ButtonClick(QString::fromLatin1(key)); });
    // Button(...)->menu() is used without a null check, so the Move and Zoom buttons must already
    // have their drop-down menus when this runs.
    for (const char *button : {"Move", "Zoom"}) {
        for (QAction *item : Button(Toolbar1, QString::fromLatin1(button))->menu()->actions()) {
            const QString key = item->property("Key").toString();
            // Separators and items without a "Key" property get no handler; each remaining item
            // passes its key, e.g. "Zoomin", to Toolbar1_ButtonMenuClick.
            if (!item->isSeparator() && !key.isEmpty())
                Wire(item, [this, key] { Toolbar1_ButtonMenuClick(key); });
        }
    }
    WireMatrixCommands();
    WireGraphCommands();
    WireToolsCommands();
    WireGeometryCommands();
    WireTablesCommands();
    WireCalculatorsCommands();
    WireNotepadCommands();
}

void frmMain::Wire(QAction *item, std::function<void()> handler)
{
    // SetCommandEnabled reads this property; an item that never passed through Wire can never be
    // enabled by it.
    item->setProperty("wired", true);
    // A failure that a handler does not handle ends the command, never the program.
    connect(item, &QAction::triggered, this, [handler = std::move(handler)] { TryStep(handler); });
    item->setEnabled(true);
}

void frmMain::SetCommandEnabled(QAction *item, bool enabled)
{
    // A null item is ignored; an item is enabled only when it is both asked for and wired.
    if (item)
        item->setEnabled(enabled && item->property("wired").toBool());
}

namespace {

// The zoom member of Zoom menu item 0, 1, 2 or 4.
void RunZoomItem(frmFunc &w, int item)
{
    switch (item) {
    case 0: w.mnuzoomin(); break;
    case 1: w.mnuzoomout(); break;
    case 2: w.mnuZoomDef(); break;
    case 4: w.mnuFineZoom(); break;
    default: break;
    }
}

// The move member of Move Center item 0, 1, 2, 3 or 5.
void RunMoveItem(frmFunc &w, int item)
{
    switch (item) {
    case 0: w.mnuleft(); break;
    case 1: w.mnuright(); break;
    case 2: w.mnuup(); break;
    case 3: w.mnudown(); break;
    case 5: w.mnuCenter(); break;
    default: break;
    }
}

} // namespace

// ---- rules the view commands share -------------------------------------------------

bool frmMain::EraseWarning(const frmFunc &w, const QString &title)
{
    // With no functions drawn there is nothing to lose, so the command goes ahead without asking.
    if (w.KolkoFunkc == 0)
        return true;
    if (GraphSettings::GridSwitch(QStringLiteral("Autored")) != 0)
        return true;
    // Any answer other than OK, including closing the box, counts as a cancel.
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
    // With no graph window open the items keep whatever state they had the last time the menu
    // opened.
    const int kind = ActiveKind();
    if (kind == 0)
        return;
    // For a Parametric window, items 4 and 7 come out enabled and items 5 and 6 disabled; for a
    // Polar window all four are disabled, and for a Cartesian window all four are enabled.
    for (int i : {4, 7})
        SetCommandEnabled(mnuFile[i], kind != frmFunc::Polar);
    for (int i : {5, 6})
        SetCommandEnabled(mnuFile[i], kind == frmFunc::Cartesian);
}

void frmMain::mnuFile_Click(int index)
{
    // Indexes without a case return at once and skip the status-bar refresh at the end.
    switch (index) {
    // Running it inside TryStep means a failed window creation still reaches the refresh below.
    case 0: TryStep([] { modNew::NewGraphWindow(); }); break;
    case 1:
        if (frmFunc *w = ActiveForm())
            w->Unload();
        break;
    case 3:
        if (frmFunc *w = ActiveForm())
            DrawFunction(*w);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        // A refusal or a missing window returns here, so the status bar is left as it was.
        if (!DrawEntryOfFileMenu(index))
            return;
        break;
    case 13: vb::ShowPrinter(); break;
    case 15:
        // Leaving closes every window through its own close; the frame's
        // close saves the toolbar layout when it is maximized.
        close();
        // Returns without the refresh, since closing has already ended the frame's work.
        return;
    default: return;
    }
    TryStep([&] { Statusbarka(); });
}

// "&Draw Function": the polar plot for a polar window, else the Cartesian and parametric one.
void frmMain::DrawFunction(frmFunc &w)
{
    // Cartesian and Parametric windows both draw through CrtajFJU.
    if (w.functionKind() == frmFunc::Polar)
        w.CrtajPolar();
    else
        w.CrtajFJU();
}

// The tangent (4), integral (5), derivative (6) and swap (7) entries of the
// File menu: false when the command ends without a status-bar refresh (no
// window, or a refusal shown).
bool frmMain::DrawEntryOfFileMenu(int index)
{
    frmFunc *w = ActiveForm();
    if (!w)
        return false;
    const int kind = w->functionKind();
    // The swap is checked first: for a Parametric window, index 7 passes the Polar test and swaps.
    if (index == 7) {
        if (kind == frmFunc::Polar) {
            vb::MsgBox(QStringLiteral("Not available for polar functions."), vb::vbInformation | vb::vbOKOnly);
            return false;
        }
        SwapYAndX(*w);
        return true;
    }
    if (index == 4) {
        if (kind == frmFunc::Polar) {
            vb::MsgBox(QStringLiteral("Available for Cartesian and Parametric functions."), vb::vbOKOnly,
                       QStringLiteral("Tangent/Normal"));
            return false;
        }
        if (kind == frmFunc::Cartesian)
            TryStep([&] { w->mnuDrawTangent(); });
        else
            TryStep([&] { ShowParametricTangent(); });
        return true;
    }
    // Only indexes 5 and 6 reach this point; both need a Cartesian window, and the message's title
    // is picked from the index.
    if (kind != frmFunc::Cartesian) {
        vb::MsgBox(QStringLiteral("Available for Cartesian functions only."), vb::vbOKOnly,
                   index == 5 ? QStringLiteral("Integral/Average") : QStringLiteral("Derivative"));
        return false;
    }
    // Both draws share one TryStep, so a failure ends only this draw and the caller still
    // refreshes the status bar.
    TryStep([&] {
        if (index == 5)
            w->mnuDrawIntegral();
        else
            w->CrtajFJUDeriv();
    });
    return true;
}

// "S&wap Y - X": the pair drawn with its two texts exchanged (a Cartesian
// function, held as x = K, y = f, becomes its mirror image in y = x).
void frmMain::SwapYAndX(frmFunc &w)
{
    // Each of the three steps has its own TryStep, so a failure in one still lets the later steps
    // run; the last step uses the QPointer to skip drawing when the window has gone. For example,
    // X "t" and Y "t^2" become X "t^2" and Y "t".
    const QPointer<frmFunc> window = &w;
    TryStep([&] { w.optFunkcije[frmFunc::Parametric]->setChecked(true); });
    TryStep([&] {
        const QString kept = w.txtX->currentText();
        w.txtX->setEditText(w.txtY->currentText());
        w.txtY->setEditText(kept);
    });
    TryStep([&] {
        if (window)
            window->CrtajFJU();
    });
}

// A recent function chosen: put back into the active window (a new one when
// none is open) and drawn.
void frmMain::mnuRecent_Click(int index)
{
    // mnuFile_Click(0) makes a new window; if that fails, ActiveForm is still null and the next
    // check returns.
    if (!ActiveForm())
        mnuFile_Click(0);
    frmFunc *w = ActiveForm();
    if (!w)
        return;
    // The index goes through unchanged, 1 to 8, matching the recent item that was chosen.
    w->PodeliFje(index);
    DrawFunction(*w);
}

// ---- Edit menu: clear, redraw, line width -------------------------------------------------

void frmMain::mnued2_Click()
{
    frmFunc *w = ActiveForm();
    // With no function drawn, Clear All asks nothing and does nothing.
    if (!w || w->KolkoFunkc == 0)
        return;
    if (vb::MsgBox(QStringLiteral("Clear graphs and equation lists?"), vb::vbOKCancel | vb::vbExclamation,
                   QStringLiteral("Clear All")) != vb::vbOK)
        return;
    // Passes true after a question that names the equation lists, while Clear Screen passes false
    // and asks nothing.
    w->ClearDrawings(true);
}

void frmMain::mnued3_Click()
{
    frmFunc *w = ActiveForm();
    if (!w)
        return;
    w->ClearDrawings(false);
    // With Zezaj cleared, a later RedrawWhenStillWanted on this window finds no redraw wanted and
    // leaves the cleared area empty.
    w->Zezaj = false;
}

void frmMain::mnued4_Click()
{
    if (frmFunc *w = ActiveForm())
        w->mnuclhistory();
}

void frmMain::mnuclearall_Click()
{
    frmFunc *w = ActiveForm();
    // Clear Grid and Redraw Grid both ask under the title "Clear".
    if (!w || !EraseWarning(*w, QStringLiteral("Clear")))
        return;
    w->Clearwith();
    w->RedrawFunc();
}

void frmMain::mnuredraw_Click()
{
    frmFunc *w = ActiveForm();
    if (!w || !EraseWarning(*w, QStringLiteral("Clear")))
        return;
    w->Redraw();
    w->RedrawFunc();
    Statusbarka();
}

void frmMain::mnuglwidth_Click()
{
    if (frmFunc *w = ActiveForm())
        w->mnuPlotWidth();
}

// ---- Edit menu: zoom, move, function type ----------------------------------------------------

void frmMain::mnuZoom_Click(int index)
{
    // The check marks follow the window's zoom, never the click itself.
    mnuZoom[index]->setChecked(!mnuZoom[index]->isChecked());
    // A QPointer, so the replot step below can tell whether the zoom command destroyed the window.
    const QPointer<frmFunc> w = ActiveForm();
    if (!w)
        return;
    w->Zezaj = true;
    TryStep([&] { RunZoomItem(*w, index); });
    // Replotted in every case, also after a custom zoom that was not answered.
    TryStep([&] {
        if (w)
            w->RedrawFunc();
    });
    TryStep([&] { Statusbarka(); });
}

void frmMain::mnuMove_Click(int index)
{
    const QPointer<frmFunc> w = ActiveForm();
    if (!w)
        return;
    // Unlike zoom, a move replots only when Zezaj is still set after the move command, and it
    // leaves the check marks alone.
    w->Zezaj = true;
    TryStep([&] { RunMoveItem(*w, index); });
    RedrawWhenStillWanted(w);
}

void frmMain::mnuftype_Click(int index)
{
    frmFunc *w = ActiveForm();
    // The click has already reversed the mark; reversing it again restores it. With a window open,
    // optFunk receives index 1 to 3.
    if (!w) {
        // Nothing to switch: the check mark stays as it was.
        mnuftype[index]->setChecked(!mnuftype[index]->isChecked());
        return;
    }
    w->optFunk(index);
}

// ---- Tools menu -------------------------------------------------------------------

void frmMain::mnuttols0_Click()
{
    const int kind = ActiveKind();
    if (kind == 0)
        return;
    // The same pattern as the File menu: Polar disables items 0 and 1, and every kind except
    // Cartesian disables items 3 to 6 and 9.
    for (int i : {0, 1})
        SetCommandEnabled(mnuTools[i], kind != frmFunc::Polar);
    for (int i : {3, 4, 5, 6, 9})
        SetCommandEnabled(mnuTools[i], kind == frmFunc::Cartesian);
}

// ---- Window menu ------------------------------------------------------------------

void frmMain::mnuView_Click(int index)
{
    // Band covers only 1 to 4, so any other index is ignored.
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
        CascadeAtDesignSize();
}

void frmMain::TileSideBySide()
{
    QList<QMdiSubWindow *> windows;
    // Minimized windows stay where they are and take no tile.
    for (frmFunc *w : GraphWindows())
        if (QMdiSubWindow *sub = w->SubWindow(); sub && !sub->isMinimized())
            windows << sub;
    if (windows.isEmpty())
        return;
    // Side by side; more than three windows share the columns in rows.
    const int n = int(windows.size());
    // For n = 3 this gives 3 columns and 1 row; for n = 4, 2 columns and 2 rows; for n = 5,
    // ceil(sqrt 5) = 3 columns and (5 + 2) / 3 = 2 rows.
    const int columns = n <= 3 ? n : int(std::ceil(std::sqrt(double(n))));
    const int rows = (n + columns - 1) / columns;
    const QRect area = MDIClient->viewport()->rect();
    // Integer division leaves the leftover pixels unused, e.g. a width of 1000 across 3 columns
    // gives tiles 333 wide and 1 pixel free.
    const int width = area.width() / columns;
    const int height = area.height() / rows;
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *sub = windows[i];
        // A maximized window is restored first, so the geometry set next applies to a normal
        // window.
        if (sub->isMaximized())
            sub->showNormal();
        // Tiles fill column by column: with 5 windows in 2 rows, window 4 goes to column 2, row 0,
        // and the cell at column 2, row 1 stays empty.
        sub->setGeometry((i / rows) * width, (i % rows) * height, width, height);
    }
}

void frmMain::mnuWinall_Click(int index)
{
    // Index 1 minimizes, 3 restores and 4 unloads every window, each inside its own TryStep so
    // that one failure does not stop the rest; index 2 is handled after the loop.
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
            // Only the active window is maximized.
            if (frmFunc *w = ActiveForm())
                w->SubWindow()->showMaximized();
        });
    TryStep([&] { Statusbarka(); });
}

void frmMain::RefreshWindowList()
{
    // Entries from the previous opening are removed and deleted first, so they do not pile up in
    // the menu.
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
        // Windows 1 to 9 get the accelerators &1 to &9; the tenth is labelled "10 " and has no
        // accelerator.
        const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
        const QString caption = w->windowTitle();
        // Ampersands are doubled so that a caption's & shows as text rather than marking an
        // accelerator; the full caption goes into the tooltip because the menu text is elided.
        auto *item = new QAction(number + vb::ElidedInMiddle(caption).replace(u'&', QStringLiteral("&&")), mnuWin0);
        item->setToolTip(caption);
        item->setObjectName(QStringLiteral("WindowList"));
        item->setCheckable(true);
        item->setChecked(w == active);
        // Choosing an entry whose window has closed since the menu was built does nothing.
        QPointer<frmFunc> target = w;
        connect(item, &QAction::triggered, this, [this, target] {
            if (target && target->SubWindow())
                MDIClient->setActiveSubWindow(target->SubWindow());
        });
        WindowListItems << item;
    }
    // The separator comes first, so the list sits below it at the end of the menu.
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
            // The About box lives on the stack, runs modal, and is destroyed when exec returns.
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

void frmMain::Toolbar1_ButtonClick(const QString &key)
{
    const QPointer<frmFunc> w = ActiveForm();
    if (!w)
        return;
    // A refusal below returns with Zezaj still set and skips the closing replot.
    w->Zezaj = true;
    const int kind = w->functionKind();
    if (key == QLatin1String("Draw Graph")) {
        TryStep([&] { mnuFile_Click(3); });
        w->Zezaj = false;
    } else if (key == QLatin1String("Draw Tangent")) {
        if (kind == frmFunc::Polar) {
            vb::MsgBox(QStringLiteral("Available for Cartesian and Parametric functions."), vb::vbOKOnly,
                       QStringLiteral("Tangent/Normal"));
            return;
        }
        if (kind == frmFunc::Cartesian)
            TryStep([&] { w->mnuDrawTangent(); });
        else
            TryStep([&] { ShowParametricTangent(); });
        // The check skips the flag write when the window has been destroyed while the dialog ran.
        if (w)
            w->Zezaj = false;
    } else if (key == QLatin1String("Draw Integral")) {
        if (kind != frmFunc::Cartesian) {
            vb::MsgBox(QStringLiteral("Available for Cartesian functions only."), vb::vbInformation | vb::vbOKOnly);
            return;
        }
        TryStep([&] { mnuFile_Click(5); });
        if (w)
            w->Zezaj = false;
    } else if (key == QLatin1String("Izvod")) {
        // This branch clears Zezaj before its refusal check, while Draw Tangent and Draw Integral
        // return with it still set.
        w->Zezaj = false;
        if (kind != frmFunc::Cartesian) {
            vb::MsgBox(QStringLiteral("Available for Cartesian (standard) functions only."), vb::vbOKOnly,
                       QStringLiteral("Derivative"));
            return;
        }
        TryStep([&] { w->CrtajFJUDeriv(); });
    } else if (key == QLatin1String("Color") || key == QLatin1String("Move") || key == QLatin1String("Zoom")) {
        w->Zezaj = false; // the faces run no command
    } else if (key == QLatin1String("ClearG")) {
        TryStep([&] { w->ClearDrawings(false); });
        if (w)
            w->Zezaj = false;
    }
    TryStep([&] {
        if (w && w->Zezaj)
            w->RedrawFunc();
    });
}

void frmMain::Toolbar1_ButtonMenuClick(const QString &key)
{
    const QPointer<frmFunc> w = ActiveForm();
    if (w)
        w->Zezaj = true;
    // Drop-down keys and the Zoom and Move Center menu items they stand for.
    static const struct {
        const char *key;
        int item;
        const char *warningTitle; // nullptr: a move, which asks nothing
    } items[] = {
        {"Zoomin", 0, "Zoom In"}, {"Zoomout", 1, "Zoom Out"}, {"Defaultzoom", 2, ""}, {"Finezoom", 4, "Custom Zooming"},
        {"Left", 0, nullptr},     {"Right", 1, nullptr},      {"Up", 2, nullptr},     {"Down", 3, nullptr},
        {"Defaultmove", 5, nullptr},
    };
    // The loop does not break; the keys differ, so at most one entry matches, and an unknown key
    // reaches the redraw step with no command run.
    for (const auto &entry : items) {
        if (key != QLatin1String(entry.key))
            continue;
        if (entry.warningTitle) {
            // A cancelled question returns before any redraw and leaves Zezaj set.
            if (!w || !EraseWarning(*w, QString::fromLatin1(entry.warningTitle)))
                return;
            TryStep([&] { RunZoomItem(*w, entry.item); });
        } else if (w) {
            TryStep([&] { RunMoveItem(*w, entry.item); });
        }
    }
    // With no window open only the status bar is refreshed.
    if (!w) {
        TryStep([&] { Statusbarka(); });
        return;
    }
    RedrawWhenStillWanted(w);
}

void frmMain::RedrawWhenStillWanted(frmFunc *w)
{
    // The status bar is refreshed only together with the replot; when the command cleared Zezaj,
    // neither of them runs.
    const QPointer<frmFunc> window = w;
    TryStep([&] {
        if (window && window->Zezaj) {
            window->RedrawFunc();
            Statusbarka();
        }
    });
}

void frmMain::Toolbar2_ButtonClick(const QString &key)
{
    if (key == QStringLiteral("New"))
        TryStep([&] { mnuFile_Click(0); });
    // Runs for every key, so after "New" the status bar is refreshed twice, once inside
    // mnuFile_Click as well.
    TryStep([&] { Statusbarka(); });
}
