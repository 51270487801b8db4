// The graph window's colours: the colour dialog for grid, axes, graph and
// background, the default colours, and storing them in section "Boje".
//
// A cancelled dialog changes nothing: no colour, no setting (the random
// graph colours switch included), no replot.

#include "frmFunc.h"

#include "shell/modRegisryAll.h"
#include "graph/GraphSettings.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/vb.h"

#include <QLabel>

namespace {

enum ColourIndex { kGrid = 0, kAxes = 1, kGraph = 2, kBackground = 3 };

} // namespace

std::optional<std::uint32_t> frmFunc::ChooseColour(std::uint32_t initial, const QString &title)
{
    return vb::ShowColor(initial, title);
}

bool frmFunc::Boje(int index)
{
    if (DrawingBusy || index < kGrid || index > kBackground) {
        Zezaj = false;
        return false;
    }
    const std::optional<std::uint32_t> chosen = ChooseColour(0, QStringLiteral("Choose Color"));
    if (!chosen) {
        Zezaj = false;
        return false;
    }
    const std::uint32_t c = *chosen & 0xFFFFFF;
    const auto redrawGrid = [this] {
        BusyScope busy(*this);
        DrawLines();
    };
    switch (index) {
    case kGrid:
        GridColor = c;
        redrawGrid();
        SetSwatchColor(lblgrid, c);
        break;
    case kAxes:
        AxesColor = c;
        redrawGrid();
        SetSwatchColor(lblosa, c);
        break;
    case kGraph:
        // Random graph colours end once the user has chosen one.
        modRegisryAll::SaveSetting(QStringLiteral("Grid"), QStringLiteral("Rnd"), QStringLiteral("0"));
        Graph_Clr = c;
        SetSwatchColor(lblBoja, c);
        break;
    case kBackground:
        // A new background erases the drawing; the frame replots the functions.
        pDraw->SetBackColor(c);
        redrawGrid();
        break;
    }
    Sacboje();
    return true;
}

void frmFunc::Glavno()
{
    const GraphSettings::Colours defaults;
    Graph_Clr = defaults.graph;
    SetSwatchColor(lblBoja, defaults.graph);
    pDraw->SetBackColor(defaults.background);
    GridColor = defaults.grid;
    SetSwatchColor(lblgrid, defaults.grid);
    AxesColor = defaults.axes;
    SetSwatchColor(lblosa, defaults.axes);
    cmdDrawCage_Click();
    Sacboje();
}

bool frmFunc::mnuBojeBack()
{
    Line1->SetVisible(false);
    return Boje(kBackground);
}

bool frmFunc::mnuBojeGrid()
{
    Line1->SetVisible(false);
    return Boje(kGrid);
}

bool frmFunc::mnuBojeAxes()
{
    Line1->SetVisible(false);
    return Boje(kAxes);
}

bool frmFunc::mnuBojeGraph()
{
    Line1->SetVisible(false);
    return Boje(kGraph);
}

void frmFunc::mnuBojeDef()
{
    Glavno();
}

void frmFunc::Sacboje()
{
    const QString section = QStringLiteral("Boje");
    const auto store = [&](const char *key, std::uint32_t colour) {
        modRegisryAll::SaveSetting(section, QString::fromLatin1(key), vb::CStr(static_cast<long long>(colour)));
    };
    store("Pozadina", pDraw->BackColor());
    store("Grafik", SwatchColor(lblBoja));
    store("Grid", SwatchColor(lblgrid));
    store("Ose", SwatchColor(lblosa));
}
