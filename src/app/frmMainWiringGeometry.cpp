// The frame's items that open the geometry calculator.

#include "app/frmMain.h"

#include "geometry/frmGeo.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

void frmMain::WireGeometryCommands()
{
    const auto show = [this] {
        frmGeo::ShowRestored();
        Statusbarka();
    };
    Wire(mnuTools[13], [] { frmGeo::ShowRestored(); });
    Wire(Button(Toolbar3, QStringLiteral("Geometry")), show);
    if (QAction *calc = Button(Toolbar4, QStringLiteral("Calc")))
        for (QAction *item : calc->menu()->actions())
            if (item->property("Key").toString() == QLatin1String("c3"))
                Wire(item, show);
}
