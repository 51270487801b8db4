// The Examples catalogue: every entry draws in a fresh window; the menu
// follows the table; the entries that change the view, draw several curves
// or set the power fields.

#include "plot_fixture.h"

#include "graph/CurveCatalogue.h"
#include "plot/PowerFieldSource.h"

#include <QLineEdit>
#include <QMenu>
#include <memory>

namespace {

using CurveCatalogue::Entry;
using CurveCatalogue::Group;

// Finds a group by its items name, the same string Item puts before the index. A name that matches
// no group throws std::logic_error, so a renamed group fails the test loudly.
const Group &GroupOf(const char *items)
{
    for (const Group &g : CurveCatalogue::Groups())
        if (QLatin1String(g.items) == QLatin1String(items))
            return g;
    throw std::logic_error("no such group");
}

// Looks an entry up by its index field, not by its position in the group. An unknown index throws,
// as in GroupOf.
const Entry &EntryOf(const char *items, int index)
{
    for (const Entry &e : GroupOf(items).entries)
        if (e.index == index)
            return e;
    throw std::logic_error("no such entry");
}

} // namespace

class CatalogueTest : public PlotTest {
protected:
    // A graph window of its own, 400 pixels square, centred, as the active one.
    static std::unique_ptr<frmFunc> FreshWindow()
    {
        auto w = std::make_unique<frmFunc>();
        // A fixed size gives each entry the same area for the pixel count below.
        w->pDraw->setFixedSize(400, 400);
        w->show();
        w->mnuCenter();
        // Registered as active so PowerFieldSource refers to this window, not to one left over
        // from an earlier entry.
        PowerFieldSource::SetActive(w.get());
        return w;
    }

    QAction *Item(const frmMain &frame, const char *items, int index)
    {
        // Menu items are named "items(index)", for example "mnuComon(3)". findChild searches the
        // whole menu tree and gives nullptr for an unknown name, which callers dereference
        // unchecked.
        return frame.mnuExamples0->findChild<QAction *>(QStringLiteral("%1(%2)").arg(QLatin1String(items)).arg(index));
    }
};

// Each entry passes the syntax check (no message) and puts curve pixels on the area.
TEST_F(CatalogueTest, EveryEntryDrawsItsCurve)
{
    // A class-wide setting, so it holds for every window the loop creates.
    frmFunc::YieldIntervalMs = 1000;
    int entries = 0;
    for (const Group &group : CurveCatalogue::Groups()) {
        for (const Entry &entry : group.entries) {
            SCOPED_TRACE(QStringLiteral("%1(%2) %3").arg(QLatin1String(group.items)).arg(entry.index)
                             .arg(QLatin1String(entry.caption)).toStdString());
            // A new window per entry stops the grid step, shift and power fields that one entry
            // sets from carrying into the next.
            auto w = FreshWindow();
            w->DrawExample(entry, group.kind);
            EXPECT_EQ(Dialogs().messageCount(), 0) << Dialogs().lastMessage().toStdString();
            // Clearing the shown dialogs keeps a message from one entry from being counted against
            // the next.
            Dialogs().clearShown();
            EXPECT_GE(w->KolkoFunkc, 1);
            EXPECT_EQ(w->functionKind(), group.kind);
            // More than 20 graph pixels are required, so an entry that passes the check but plots
            // almost nothing still fails.
            EXPECT_GT(GraphPixels(*w), 20);
            ++entries;
        }
    }
    // Seven groups hold 139 entries in all, so adding or removing a catalogue entry means changing
    // this sum.
    EXPECT_EQ(entries, 25 + 12 + 22 + 18 + 22 + 22 + 18);
}

TEST_F(CatalogueTest, TheMenuHoldsTheGroupsAndHidesTheHiddenItems)
{
    frmMain &frame = Start();
    const QList<QAction *> top = frame.mnuExamples0->actions();
    QStringList captions;
    for (QAction *a : top)
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Separators read as "-", so the list checks both the seven group captions and where the
    // separators fall.
    EXPECT_EQ(captions, (QStringList{"&Common Functions", "-", "&Predefined Functions 1", "P&redefined Functions 2", "-",
                                     "&Use of ^", "-", "P&arametric Functions 1", "Para&metric Functions 2", "-",
                                     "P&olar Functions"}));
    // Entry 5 of mnuComon exists as an action but is hidden, while entry 3 shows.
    EXPECT_FALSE(Item(frame, "mnuComon", 5)->isVisible());
    EXPECT_TRUE(Item(frame, "mnuComon", 3)->isVisible());
    EXPECT_EQ(Item(frame, "mnuComon", 3)->text(), QStringLiteral("X + 2/X"));
    EXPECT_FALSE(Item(frame, "mnupf1", 18)->isVisible());
    EXPECT_FALSE(Item(frame, "mnupf2", 21)->isVisible());
    // The polar item's caption names the curve it draws.
    EXPECT_EQ(Item(frame, "mnuPolar", 3)->text(), QStringLiteral("2 * Sin(3*K) - 1"));
    // The caption keeps its blanks, but the yText that is drawn has none.
    EXPECT_EQ(QString::fromLatin1(EntryOf("mnuPolar", 3).yText), QStringLiteral("2*Sin(3*K)-1"));
    for (QAction *item : {Item(frame, "mnuComon", 1), Item(frame, "mnuPolar", 18)})
        EXPECT_TRUE(item->isEnabled());
}

TEST_F(CatalogueTest, ACaptionEntryIsDrawnFromTheMenuWithItsBlanksRemoved)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    // Starting from polar shows that a Cartesian entry switches the kind back by itself.
    w.optFunk(frmFunc::Polar);
    Item(frame, "mnuComon", 3)->trigger();
    EXPECT_EQ(w.functionKind(), frmFunc::Cartesian);
    // The caption "X + 2/X" loses its blanks on the way into the input.
    EXPECT_EQ(w.txtY->currentText(), QStringLiteral("X+2/X"));
    EXPECT_EQ(w.KolkoFunkc, 1);
    // At x = 1 the curve is 1 + 2/1 = 3, so a curve pixel must lie at (1, 3).
    EXPECT_TRUE(CurveAt(w, 1, 3));
    EXPECT_FALSE(w.Line1->Visible());
}

TEST_F(CatalogueTest, EntriesThatPrepareTheView)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    // Order matters here: every trigger reuses this window, so each check sees what the earlier
    // entries left behind.
    Item(frame, "mnupf1", 8)->trigger(); // Descartes
    EXPECT_EQ(w.View().GridStep, 8);
    EXPECT_TRUE(w.View().MovedRight);
    EXPECT_EQ(w.View().MoveX, 3);
    Item(frame, "mnuPred2", 17)->trigger(); // Blancmange
    EXPECT_EQ(w.View().GridStep, 177);
    // Blancmange clears the rightward shift that Descartes set.
    EXPECT_FALSE(w.View().MovedRight);
    Item(frame, "mnuPred2", 22)->trigger(); // Gamma Function
    EXPECT_EQ(w.View().GridStep, 44);
    Item(frame, "mnuPolar", 14)->trigger(); // Stef
    EXPECT_EQ(w.View().GridStep, 15);
    // Stef(K) sets no step of its own, so 15 survives only because Stef ran just before it.
    Item(frame, "mnuPolar", 4)->trigger(); // Stef(K) keeps the step
    EXPECT_EQ(w.View().GridStep, 15);
    EXPECT_EQ(w.txtY->currentText(), QStringLiteral("StefK"));
}

TEST_F(CatalogueTest, FishDrawsFourCurvesOfTheirOwn)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    Item(frame, "mnupf1", 15)->trigger();
    // Fish draws four curves; the inputs hold the pair checked below, and the log gets one line
    // per curve.
    EXPECT_EQ(w.KolkoFunkc, 4);
    EXPECT_EQ(w.txtY->currentText(), QStringLiteral("Cos(K)+3"));
    EXPECT_EQ(w.txtX->currentText(), QStringLiteral("0.5*Sin(K)+3"));
    EXPECT_EQ(LogEntries(), 4);
}

TEST_F(CatalogueTest, PowerFields)
{
    frmMain &frame = Start();
    frmFunc &w = *frmMain::ActiveForm();
    // Paramed 2 fills all three power fields with the same expression.
    Item(frame, "mnupf2", 18)->trigger(); // Paramed 2
    for (QLineEdit *field : {w.txtY2, w.txtY3, w.txtImenilac})
        EXPECT_EQ(field->text(), QStringLiteral("K^2-1"));
    Item(frame, "mnuPolar", 12)->trigger(); // Butterfly
    // Butterfly empties txtY2, sets the other two fields to 1, and lblY3 reads OK.
    EXPECT_EQ(w.txtY2->text(), QString());
    EXPECT_EQ(w.txtY3->text(), QStringLiteral("1"));
    EXPECT_EQ(w.txtImenilac->text(), QStringLiteral("1"));
    EXPECT_EQ(w.lblY3->text(), QStringLiteral("OK"));
    // A caption entry leaves them as they are.
    w.txtY3->setText(QStringLiteral("7"));
    // The 7 typed just before shows that a caption entry leaves the power fields alone.
    Item(frame, "mnuComon", 6)->trigger();
    EXPECT_EQ(w.txtY3->text(), QStringLiteral("7"));
}

TEST_F(CatalogueTest, ParamedOutsideItsSixPairsDoesNothing)
{
    frmFunc &w = Window();
    // Only indices 1 to 6 name a pair, so 0 and 7 draw nothing and the count stays 0.
    for (int index : {0, 7}) {
        w.Paramed(index);
        EXPECT_EQ(w.KolkoFunkc, 0);
    }
    // The parametric kind is set first, so pair 1 is drawn as a parametric curve.
    w.optFunk(frmFunc::Parametric);
    w.Paramed(1);
    EXPECT_EQ(w.KolkoFunkc, 1);
    EXPECT_EQ(w.txtY->currentText(), QStringLiteral("Sin(5*K)"));
    EXPECT_EQ(w.txtX->currentText(), QStringLiteral("Cos(3*K)"));
}

TEST_F(CatalogueTest, WithNoWindowOpenAnItemDoesNothing)
{
    frmMain &frame = Start();
    frmMain::ActiveForm()->Unload();
    // Flushing deferred deletes removes the unloaded window before the item is triggered.
    FlushDeletes();
    Item(frame, "mnuComon", 1)->trigger();
    // With no active window the item opens none, and all four status panels keep "#".
    EXPECT_TRUE(frame.GraphWindows().isEmpty());
    EXPECT_EQ(Panels(), (QStringList{"#", "#", "#", "#"}));
}
