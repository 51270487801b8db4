// The frame's graph-window commands for the picture (print, copy, save as
// bitmap, JPEG export), the colours, labels, plotting options and the
// Examples catalogue, in the menus and on the toolbars. Each acts on the
// active graph window and does nothing when none is open.

#include "app/frmMain.h"
#include "shell/TryStep.h"
#include "shell/frmJPG.h"
#include "graph/CurveCatalogue.h"
#include "graph/frmFunc.h"
#include "graph/frmGridOpt.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

namespace {

enum class PictureCommand { Print, Copy, SaveBitmap, SaveJpeg };

void RunPictureCommand(frmFunc &w, PictureCommand command, QWidget *owner)
{
    switch (command) {
    case PictureCommand::Print: w.Stampaj(); break;
    case PictureCommand::Copy: w.Kopirajgraf(); break;
    case PictureCommand::SaveBitmap: w.Sav1(); break;
    case PictureCommand::SaveJpeg: frmJPG::Export(w.Savjpg(), owner); break;
    }
}

// The colour member of Colour menu item 0 to 3 or 5; false when nothing changed.
bool RunColourItem(frmFunc &w, int item)
{
    switch (item) {
    case 0: return w.mnuBojeBack();
    case 1: return w.mnuBojeGrid();
    case 2: return w.mnuBojeAxes();
    case 3: return w.mnuBojeGraph();
    case 5: w.mnuBojeDef(); return true;
    default: return false;
    }
}

} // namespace

void frmMain::WireGraphCommands()
{
    const auto picture = [this](PictureCommand command, bool refresh) {
        return [this, command, refresh] {
            frmFunc *w = ActiveForm();
            if (!w)
                return;
            TryStep([&] { RunPictureCommand(*w, command, this); });
            if (refresh)
                TryStep([&] { Statusbarka(); });
        };
    };
    Wire(mnuFile2, picture(PictureCommand::Print, false));
    Wire(mnubmp, picture(PictureCommand::SaveBitmap, false));
    Wire(mnujpg, picture(PictureCommand::SaveJpeg, false));
    Wire(mnued1, picture(PictureCommand::Copy, false));
    Wire(Button(Toolbar2, QStringLiteral("Save")), picture(PictureCommand::SaveBitmap, true));
    Wire(Button(Toolbar2, QStringLiteral("Print")), picture(PictureCommand::Print, true));
    Wire(Button(Toolbar2, QStringLiteral("Copy")), picture(PictureCommand::Copy, true));
    for (QAction *item : Button(Toolbar2, QStringLiteral("Save"))->menu()->actions()) {
        if (item->isSeparator())
            continue;
        const QString key = item->property("Key").toString();
        if (key == QLatin1String("bmp"))
            Wire(item, picture(PictureCommand::SaveBitmap, true));
        else if (key == QLatin1String("jpg"))
            Wire(item, picture(PictureCommand::SaveJpeg, true));
        else // the heading only refreshes the status bar
            Wire(item, [this] { Statusbarka(); });
    }

    // Colours: the frame stores the window's colours after a menu item, then
    // replots unless the command left nothing to replot (a cancelled dialog).
    const auto colour = [this](int item, bool storeAgain) {
        return [this, item, storeAgain] {
            const QPointer<frmFunc> w = ActiveForm();
            if (!w)
                return;
            w->Zezaj = true;
            bool changed = false;
            TryStep([&] { changed = RunColourItem(*w, item); });
            if (!changed || !w)
                return;
            if (storeAgain)
                TryStep([&] { w->Sacboje(); });
            RedrawWhenStillWanted(w);
        };
    };
    for (int i : {0, 1, 2, 3, 5})
        Wire(mnuColor[i], colour(i, true));
    const char *colourKeys[] = {"Back", "Grid", "Axes", "Graph", "", "Defaultcol"};
    for (QAction *item : Button(Toolbar1, QStringLiteral("Color"))->menu()->actions()) {
        const QString key = item->property("Key").toString();
        for (int i : {0, 1, 2, 3, 5})
            if (key == QLatin1String(colourKeys[i]))
                Wire(item, colour(i, false));
    }

    // Labels and plotting options.
    const auto label = [this](bool refresh) {
        return [this, refresh] {
            if (frmFunc *w = ActiveForm()) {
                w->mnulabel();
                if (refresh)
                    Statusbarka();
            }
        };
    };
    Wire(mnuTools[8], label(false));
    Wire(Button(Toolbar4, QStringLiteral("Label")), label(true));
    const auto options = [this](bool refresh) {
        return [this, refresh] {
            if (!ActiveForm())
                return;
            frmGridOpt::ShowModal();
            if (refresh)
                TryStep([&] { Statusbarka(); });
        };
    };
    Wire(mnuOptions, options(false));
    Wire(Button(Toolbar4, QStringLiteral("Options")), options(true));

    // The Examples catalogue.
    for (const CurveCatalogue::Group &group : CurveCatalogue::Groups()) {
        for (const CurveCatalogue::Entry &entry : group.entries) {
            const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(group.items)).arg(entry.index);
            QAction *item = mnuExamples0->findChild<QAction *>(name);
            if (!item)
                continue;
            const CurveCatalogue::Entry *chosen = &entry;
            const int kind = group.kind;
            Wire(item, [this, chosen, kind] {
                const QPointer<frmFunc> w = ActiveForm();
                if (!w)
                    return;
                w->DrawExample(*chosen, kind);
                // A polar plot refreshes the status bar itself.
                if (kind != frmFunc::Polar)
                    Statusbarka();
            });
        }
    }
}
