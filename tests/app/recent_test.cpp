// The recent lists, on menu items without a window: the recent functions
// (eight, section "Recent Functions") and the notepad's recent files (five,
// section "Scrivel").

#include "shell/modRecent.h"
#include "shell/modRegisryAll.h"
#include "frame_fixture.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Menu items as a window has them at design: hidden, with empty captions.
class Items {
public:
    // Builds one hidden separator and n hidden, caption-less actions; the unique_ptr members own
    // them and menu only points at them, so menu is usable only while this Items lives.
    explicit Items(int n)
    {
        separator_ = std::make_unique<QAction>();
        separator_->setSeparator(true);
        separator_->setVisible(false);
        // menu.separator is a plain pointer into separator_, which keeps ownership.
        menu.separator = separator_.get();
        for (int i = 0; i < n; ++i) {
            items_.push_back(std::make_unique<QAction>());
            items_.back()->setVisible(false);
            // Items are appended in order, so menu.items[0] is the top entry and the one the first
            // stored key "Recent1" fills.
            menu.items << items_.back().get();
        }
    }

    // One caption per item, empty ones included, so the list always has n entries and can be
    // compared whole.
    QStringList captions() const
    {
        QStringList out;
        for (const QAction *a : menu.items)
            out << a->text();
        return out;
    }

    // Which items are shown, as "1" and "0".
    QString shown() const
    {
        QString out;
        for (const QAction *a : menu.items)
            out += a->isVisible() ? u'1' : u'0';
        // For example, three visible items at the top of eight give "11100000".
        return out;
    }

    bool separatorShown() const { return separator_->isVisible(); }

    // Public so the tests can hand it straight to the modRecent calls.
    modRecent::RecentMenu menu;

private:
    std::unique_ptr<QAction> separator_;
    std::vector<std::unique_ptr<QAction>> items_;
};

// The settings section of the function list; the notepad list uses "Scrivel".
const QString functions = QStringLiteral("Recent Functions");

// Reads key "Recent<i>" (i from 1) with "<missing>" as the default, so a key never written reads
// "<missing>" while a stored empty text reads "".
QString Stored(const QString &section, int i)
{
    return modRegisryAll::GetSetting(section, QStringLiteral("Recent%1").arg(i), QStringLiteral("<missing>"));
}

// Keys Recent1 to Recentn, in order.
QStringList StoredList(const QString &section, int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << Stored(section, i);
    return out;
}

// Writes values[0] to Recent1 and so on; keys past values.size() are not touched, and an empty
// list writes nothing.
void Store(const QString &section, const QStringList &values)
{
    for (int i = 0; i < values.size(); ++i)
        modRegisryAll::SaveSetting(section, QStringLiteral("Recent%1").arg(i + 1), values[i]);
}

// A list loaded from the settings as a window loads it.
void LoadFunctions(Items &items, const QStringList &stored)
{
    Store(functions, stored);
    // Loading sets captions only; the refresh that follows decides what is shown.
    modRecent::LoadRecentFunctions(items.menu);
    modRecent::RefreshRecentFunctionsMenu(items.menu);
}

// Appends `with` until the list has n entries; a longer list is kept as it is. Padded({"a"}, 3)
// gives {"a", "", ""}.
QStringList Padded(QStringList list, int n, const QString &with = QString())
{
    while (list.size() < n)
        list << with;
    return list;
}

} // namespace

TEST(RecentFunctions, LoadingSetsCaptionsAndTheRefreshShowsThem)
{
    Items items(8);
    Store(functions, {"a ; K | Cartesian", "b ; K | Cartesian", "c ; K | Cartesian"});
    modRecent::LoadRecentFunctions(items.menu);
    EXPECT_EQ(items.captions(), Padded({"a ; K | Cartesian", "b ; K | Cartesian", "c ; K | Cartesian"}, 8));
    // Loading alone leaves every item hidden; only the refresh below shows them.
    EXPECT_EQ(items.shown(), "00000000"); // loading shows nothing by itself
    modRecent::RefreshRecentFunctionsMenu(items.menu);
    EXPECT_EQ(items.shown(), "11100000");
    EXPECT_TRUE(items.separatorShown());
}

TEST(RecentFunctions, EmptyValuesLeaveCaptionsAndAGapEndsTheShownItems)
{
    Items items(8);
    // A caption set beforehand, to see whether an empty stored value overwrites it.
    items.menu.items[1]->setText("kept");
    Store(functions, {"a", "", "c"});
    modRecent::LoadRecentFunctions(items.menu);
    // "kept" survives because Recent2 holds empty text, and the fourth item, never stored, stays
    // empty.
    EXPECT_EQ(items.captions().mid(0, 4), QStringList({"a", "kept", "c", ""}));
    Items gap(8);
    LoadFunctions(gap, {"a", "", "c"});
    // The refresh shows items from the top only up to the first empty caption, so "c" after the
    // gap stays hidden.
    EXPECT_EQ(gap.shown(), "10000000");
}

TEST(RecentFunctions, NothingStoredShowsNothing)
{
    Items items(8);
    LoadFunctions(items, {});
    EXPECT_EQ(items.shown(), "00000000");
    EXPECT_FALSE(items.separatorShown());
}

TEST(RecentFunctions, TheFirstEntryStoresEmptyTextsBelowIt)
{
    Items items(8);
    // The first entry writes all eight keys: its own text in Recent1 and empty text in Recent2 to
    // Recent8.
    modRecent::AddRecentFunction(items.menu, "sin(x) ; K | Cartesian");
    EXPECT_EQ(StoredList(functions, 8), Padded({"sin(x) ; K | Cartesian"}, 8));
    EXPECT_EQ(items.captions(), Padded({"sin(x) ; K | Cartesian"}, 8));
    EXPECT_EQ(items.shown(), "10000000");
    EXPECT_TRUE(items.separatorShown());
}

TEST(RecentFunctions, TheSameEntryAgainWritesNothing)
{
    Items items(8);
    modRecent::AddRecentFunction(items.menu, "x^2 ; K | Cartesian");
    // The stored keys are overwritten after the first add, so any write by the second add would
    // show.
    Store(functions, Padded({}, 8, "untouched"));
    modRecent::AddRecentFunction(items.menu, "x^2 ; K | Cartesian");
    // Adding the entry already on top leaves all eight keys as they were and the captions
    // unchanged.
    EXPECT_EQ(StoredList(functions, 8), Padded({}, 8, "untouched"));
    EXPECT_EQ(items.captions(), Padded({"x^2 ; K | Cartesian"}, 8));
}

TEST(RecentFunctions, AListedEntryMovesToTheTopRewritingOnlyThePositionsAboveIt)
{
    Items items(8);
    LoadFunctions(items, {"A", "B", "C", "D"});
    // Overwrites the stored list while the captions keep A to D, to show which keys the move
    // rewrites.
    Store(functions, {"s1", "s2", "s3", "s4"}); // what is not rewritten keeps these
    modRecent::AddRecentFunction(items.menu, "C");
    EXPECT_EQ(items.captions().mid(0, 5), QStringList({"C", "A", "B", "D", ""}));
    // Trace: C moves from position 3 to the top and A and B shift down, so only Recent1 to Recent3
    // are written; Recent4 keeps "s4" and Recent5 was never written.
    EXPECT_EQ(StoredList(functions, 5), QStringList({"C", "A", "B", "s4", "<missing>"}));
    EXPECT_EQ(items.shown(), "11110000");
}

TEST(RecentFunctions, ANewEntryPushesTheEighthOutAndWritesAllEight)
{
    Items items(8);
    const QStringList eight{"1", "2", "3", "4", "5", "6", "7", "8"};
    LoadFunctions(items, eight);
    // Every key reads "stale" before the add, so any key left unwritten would show.
    Store(functions, Padded({}, 8, "stale"));
    modRecent::AddRecentFunction(items.menu, "new");
    const QStringList expected{"new", "1", "2", "3", "4", "5", "6", "7"};
    EXPECT_EQ(items.captions(), expected);
    // A new entry on a full list drops "8" and rewrites all eight keys, so no "stale" value is
    // left.
    EXPECT_EQ(StoredList(functions, 8), expected);
    EXPECT_EQ(items.shown(), "11111111");
}

TEST(RecentFunctions, EntriesDifferingInCaseAreTwoEntries)
{
    Items items(8);
    modRecent::AddRecentFunction(items.menu, "sin(x) ; K | Cartesian");
    modRecent::AddRecentFunction(items.menu, "SIN(x) ; K | Cartesian");
    // The comparison is case-sensitive: both entries stay and the later one is on top.
    EXPECT_EQ(items.captions().mid(0, 3), QStringList({"SIN(x) ; K | Cartesian", "sin(x) ; K | Cartesian", ""}));
}

// An entry longer than the settings keep stays off the list: stored only in
// part, the list would read back with a double at the next start.
TEST(RecentFunctions, AnEntryTooLongForTheSettingsStaysOffTheList)
{
    Items items(8);
    LoadFunctions(items, {"A", "B"});
    const QString longEntry = QString(5000, u'x') + " ; K | Cartesian";
    // The entry is 5000 "x"s plus its suffix.
    modRecent::AddRecentFunction(items.menu, longEntry);
    EXPECT_EQ(items.captions().mid(0, 3), QStringList({"A", "B", ""}));
    // Neither the captions nor the stored keys change, and Recent3 is still unwritten.
    EXPECT_EQ(StoredList(functions, 3), QStringList({"A", "B", "<missing>"}));
}

TEST(RecentFunctions, InsertingStoresAPartialListWithItsEmptyTail)
{
    Items items(8);
    LoadFunctions(items, {"A", "B"});
    modRecent::InsertRecentFunction(items.menu, "C");
    // Inserting writes all eight keys, so Recent4 to Recent8 hold empty text.
    EXPECT_EQ(StoredList(functions, 8), Padded({"C", "A", "B"}, 8));
    EXPECT_EQ(items.shown(), "11100000");
}

TEST_F(FrameTest, TheFramesFileMenuShowsTheStoredFunctions)
{
    Store(functions, {"sin(x) ; K | Cartesian", "r ; K | Polar"});
    // Start builds the frame, which loads and shows the two stored functions; the frame's menu
    // numbers its recent items from 1.
    frmMain &frame = Start();
    EXPECT_TRUE(frame.mnuSeparator2->isVisible());
    EXPECT_EQ(frame.mnuRecent[1]->text(), "sin(x) ; K | Cartesian");
    EXPECT_TRUE(frame.mnuRecent[2]->isVisible());
    EXPECT_FALSE(frame.mnuRecent[3]->isVisible());
    // Items of the File menu come after "E&xit".
    const QList<QAction *> file = frame.mnuFile0->actions();
    EXPECT_LT(file.indexOf(frame.mnuFile[15]), file.indexOf(frame.mnuSeparator2));
    // The overload without a menu acts on the running frame's list.
    modRecent::AddRecentFunction("cos(x) ; K | Cartesian");
    EXPECT_EQ(frame.mnuRecent[1]->text(), "cos(x) ; K | Cartesian");
    EXPECT_TRUE(frame.mnuRecent[3]->isVisible());
    // After the shift the list reads cos, sin, r, so Recent3 now holds the polar entry.
    EXPECT_EQ(Stored(functions, 3), "r ; K | Polar");
}

TEST(RecentFunctions, WithoutAFrameNothingHappens)
{
    // The menu-less overloads, called here with no frame.
    modRecent::AddRecentFunction("sin(x) ; K | Cartesian");
    modRecent::LoadRecentFunctions();
    modRecent::RefreshRecentFunctionsMenu();
    // No menu holds the list: the stored list is left alone.
    EXPECT_EQ(Stored(functions, 1), "<missing>");
}

TEST(RecentNotepadFiles, KeepsFivePathsNewestFirst)
{
    // The notepad list keeps its own settings section.
    const QString section = QStringLiteral("Scrivel");
    Items items(5);
    for (const char *path : {"/a.txt", "/b.rtf", "/c.txt", "/d.txt", "/e.txt", "/f.txt"})
        modRecent::AddRecentNotepadFile(items.menu, path);
    const QStringList expected{"/f.txt", "/e.txt", "/d.txt", "/c.txt", "/b.rtf"};
    EXPECT_EQ(items.captions(), expected);
    // Only five keys are written; Recent6 stays unwritten.
    EXPECT_EQ(StoredList(section, 6), QStringList(expected) << "<missing>");
    EXPECT_EQ(items.shown(), "11111");

    Store(section, {"s1", "s2", "s3", "s4", "s5"});
    modRecent::AddRecentNotepadFile(items.menu, "/d.txt"); // opening a listed file
    EXPECT_EQ(items.captions(), QStringList({"/d.txt", "/f.txt", "/e.txt", "/c.txt", "/b.rtf"}));
    // "/d.txt" moves up from position 3, so only Recent1 to Recent3 are rewritten and Recent4 and
    // Recent5 keep "s4" and "s5".
    EXPECT_EQ(StoredList(section, 5), QStringList({"/d.txt", "/f.txt", "/e.txt", "s4", "s5"}));
    modRecent::AddRecentNotepadFile(items.menu, "/d.txt");
    // Adding the top entry again keeps the same order.
    EXPECT_EQ(Stored(section, 1), "/d.txt");
    EXPECT_EQ(Stored(section, 2), "/f.txt");
}

TEST(RecentNotepadFiles, LoadsAndShowsTheStoredFiles)
{
    const QString section = QStringLiteral("Scrivel");
    // The second path holds an ampersand; the caption below reads back exactly as stored.
    Store(section, {"/home/u/notes.rtf", "/home/u/R&D.txt"});
    Items items(5);
    modRecent::LoadRecentNotepadFiles(items.menu);
    modRecent::RefreshRecentNotepadMenu(items.menu);
    EXPECT_EQ(items.captions().mid(0, 2), QStringList({"/home/u/notes.rtf", "/home/u/R&D.txt"}));
    EXPECT_EQ(items.shown(), "11000");
    EXPECT_TRUE(items.separatorShown());
    // The function list is a list of its own.
    EXPECT_EQ(Stored(functions, 1), "<missing>");
}
