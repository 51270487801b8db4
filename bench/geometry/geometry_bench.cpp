// How long a geometry case takes from the press of its menu item: the
// solver alone (a table of all cases), and a whole case in the window (read
// the boxes, solve, write them and draw the result), for the figure with the
// most drawing (the truncated cone) and the polygon. Run offscreen.

#include "geometry/GeoCases.h"
#include "geometry/frmGeo.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <benchmark/benchmark.h>

namespace {

void BM_SolveEveryCase(benchmark::State &state)
{
    const geo::Boxes boxes{{"txtta", "3"}, {"txttb", "4"}, {"txttc", "5"}, {"txtKR", "3"}, {"txtKrmalo", "2"},
                           {"txtPN", "6"}, {"txtPA", "1"}, {"txtSR", "1"}, {"txtCR", "3"}, {"txtCH", "4"}};
    const QStringList names = geo::CaseNames();
    for (auto _ : state)
        for (const QString &name : names)
            benchmark::DoNotOptimize(geo::Solve(name, boxes));
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_SolveEveryCase);

void BM_CaseWithDrawing(benchmark::State &state, const char *tab, const char *caseName,
                        std::initializer_list<std::pair<const char *, const char *>> given)
{
    frmGeo *w = frmGeo::Instance();
    for (int i = 0; i < w->SSTab1->count(); ++i)
        if (w->SSTab1->tabText(i) == QLatin1String(tab))
            w->SSTab1->setCurrentIndex(i);
    if (QLatin1String(tab) == QLatin1String("Frustrum"))
        w->Option1[1]->click();
    for (auto [box, text] : given)
        w->BoxesByName().value(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
    for (auto _ : state)
        w->RunCase(QString::fromLatin1(caseName));
}
BENCHMARK_CAPTURE(BM_CaseWithDrawing, TruncatedCone, "Frustrum", "mnufrcone1",
                  {{"txtFR", "3"}, {"txtFH", "4"}, {"txtFA", "2"}});
BENCHMARK_CAPTURE(BM_CaseWithDrawing, Hexagon, "Polygon", "mnupoly1", {{"txtPN", "6"}, {"txtPA", "1"}});

} // namespace
