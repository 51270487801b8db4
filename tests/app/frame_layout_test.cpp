// The toolbar bands: shown and hidden through the Toolbars menu, their layout
// read at start-up and written when the program is left maximized.

#include "frame_fixture.h"

#include "platform/paths.h"

#include <QFile>
#include <QSettings>
#include <QToolBar>

namespace {

// Band widths and shown flags, indexed from band 1 at position 0, plus whether band 3 starts a
// second toolbar row.
struct Layout {
    std::array<float, 4> widths;
    std::array<bool, 4> shown;
    bool band3NewRow;
};

// Checks along the way that each band's hidden state agrees with its check in the View menu.
Layout LayoutOf(const frmMain &frame)
{
    Layout l{};
    for (int band = 1; band <= 4; ++band) {
        l.widths[band - 1] = frame.BandWidth(band);
        l.shown[band - 1] = frame.mnuView[band]->isChecked();
        EXPECT_EQ(frame.Band(band)->isHidden(), !l.shown[band - 1]) << "band " << band;
    }
    l.band3NewRow = frame.Band3BeginsNewRow();
    return l;
}

void ExpectLayout(const frmMain &frame, const Layout &expected, const char *label)
{
    const Layout actual = LayoutOf(frame);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(actual.widths[i], expected.widths[i]) << label << ": width of band " << i + 1;
        EXPECT_EQ(actual.shown[i], expected.shown[i]) << label << ": band " << i + 1;
    }
    EXPECT_EQ(actual.band3NewRow, expected.band3NewRow) << label;
}

// Reads the settings file directly, to see which keys were written.
QStringList StoredKeys()
{
    QSettings store(vb::SettingsFile(), QSettings::IniFormat);
    return store.allKeys();
}

// Band 3 hidden and no second row: what a start without settings shows.
const Layout defaults{{1695, 3600, 1000, 2340}, {true, true, false, true}, false};

} // namespace

// Band 1 is Toolbar2 and band 2 is Toolbar1, so the two orders must not be confused.
TEST_F(FrameTest, LayoutDefaultsWithoutSettings)
{
    frmMain &frame = Start();
    ExpectLayout(frame, defaults, "defaults");
    EXPECT_EQ(frame.RebarRows(), 1);
    EXPECT_EQ(frame.Band(1), frame.Toolbar2);
    EXPECT_EQ(frame.Band(2), frame.Toolbar1);
    // Reading creates nothing.
    EXPECT_TRUE(StoredKeys().isEmpty());
}

// Switches accept 0/1 and False/True, and widths come out as 1000 + band * 100. Rows 2 gives band
// 3 its own row.
TEST_F(FrameTest, LayoutFromTheSettings)
{
    modRegisryAll::SaveSetting("TB", "Rows", "2");
    for (int band = 1; band <= 4; ++band)
        modRegisryAll::SaveSetting("TBW", QString("TB%1").arg(band), QString::number(1000 + band * 100));
    modRegisryAll::SaveSetting("TB", "TB1", "0");
    modRegisryAll::SaveSetting("TB", "TB2", "False");
    modRegisryAll::SaveSetting("TB", "TB3", "1");
    modRegisryAll::SaveSetting("TB", "TB4", "True");
    frmMain &frame = Start();
    ExpectLayout(frame, {{1100, 1200, 1300, 1400}, {false, false, true, true}, true}, "stored");
    // Only one row shows because bands 1 and 2 are switched off.
    EXPECT_EQ(frame.RebarRows(), 1); // bands 1 and 2 are off: only the second row shows
}

// A bad value keeps the defaults from there on. In "width abc", TB1 = 1500 is applied while TB3 =
// 1 after it is not, and a negative or overflowing width keeps every default. "maybe" keeps TB1
// off but ignores TB3 = 1. Rows -3 and abc still give band 3 a new row, while 1.0 keeps the
// defaults.
TEST_F(FrameTest, GarbageInTheLayoutSettingsKeepsDefaultsWhereTheLoadStops)
{
    const struct Case {
        const char *label;
        std::vector<std::array<const char *, 3>> settings;
        Layout expected;
    } cases[] = {
        {"width abc",
         {{"TBW", "TB1", "1500"}, {"TBW", "TB2", "abc"}, {"TB", "TB3", "1"}},
         {{1500, 3600, 1000, 2340}, {true, true, false, true}, false}},
        {"negative width", {{"TBW", "TB1", "-5"}, {"TB", "TB1", "0"}}, defaults},
        {"width too large for a number", {{"TBW", "TB3", "1E400"}}, defaults},
        {"switch maybe",
         {{"TB", "TB1", "0"}, {"TB", "TB2", "maybe"}, {"TB", "TB3", "1"}},
         {{1695, 3600, 1000, 2340}, {false, true, false, true}, false}},
        {"rows -3", {{"TB", "Rows", "-3"}}, {{1695, 3600, 1000, 2340}, {true, true, false, true}, true}},
        {"rows abc", {{"TB", "Rows", "abc"}}, {{1695, 3600, 1000, 2340}, {true, true, false, true}, true}},
        {"rows 1.0", {{"TB", "Rows", "1.0"}}, defaults},
    };
    // Each case starts without a settings file and with fresh counters, and must still open its
    // one graph window.
    for (const Case &c : cases) {
        QFile::remove(vb::SettingsFile());
        modNew::Reset();
        for (const auto &s : c.settings)
            modRegisryAll::SaveSetting(s[0], s[1], s[2]);
        frmMain &frame = Start();
        ExpectLayout(frame, c.expected, c.label);
        EXPECT_EQ(frame.GraphWindows().size(), 1) << c.label;
        frame_.reset();
        FlushDeletes();
        // Pending settings writes end before the next case removes the file.
        modRegisryAll::FlushSettings(); // as the program leaves
    }
}

// Each View entry toggles only its own band; all four can be hidden together.
TEST_F(FrameTest, ToolbarsMenuShowsAndHidesBands)
{
    frmMain &frame = Start();
    frame.mnuView[3]->trigger();
    EXPECT_TRUE(frame.mnuView[3]->isChecked());
    EXPECT_FALSE(frame.Toolbar3->isHidden());
    frame.mnuView[1]->trigger();
    EXPECT_TRUE(frame.Toolbar2->isHidden());
    EXPECT_FALSE(frame.Toolbar1->isHidden());
    for (int band : {2, 3, 4})
        frame.mnuView[band]->trigger();
    for (int band = 1; band <= 4; ++band)
        EXPECT_TRUE(frame.Band(band)->isHidden()) << band;
    frame.mnuView[4]->trigger();
    EXPECT_FALSE(frame.Toolbar4->isHidden());
}

// Even after a band changed, a frame left in normal state writes no key.
TEST_F(FrameTest, LeavingNotMaximizedWritesNoLayout)
{
    frmMain &frame = Start();
    frame.showNormal();
    frame.mnuView[3]->trigger();
    frame.mnuFile[15]->trigger();
    EXPECT_TRUE(StoredKeys().isEmpty());
}

// Widths are written as read, so 1234.5 keeps its fraction. Band 3 on and band 4 off are written
// as 1 and 0, with Rows still 2.
TEST_F(FrameTest, LeavingMaximizedWritesTheLayoutBackAsItWasApplied)
{
    modRegisryAll::SaveSetting("TBW", "TB2", "1234.5");
    modRegisryAll::SaveSetting("TB", "Rows", "2");
    frmMain &frame = Start();
    frame.mnuView[3]->trigger(); // band 3 on, on its own row
    frame.mnuView[4]->trigger(); // band 4 off
    frame.showMaximized();
    frame.close();
    EXPECT_EQ(Setting("TB", "Rows"), "2");
    const char *widths[] = {"", "1695", "1234.5", "1000", "2340"};
    const char *shown[] = {"", "1", "1", "1", "0"};
    for (int band = 1; band <= 4; ++band) {
        EXPECT_EQ(Setting("TBW", QString("TB%1").arg(band)), widths[band]);
        EXPECT_EQ(Setting("TB", QString("TB%1").arg(band)), shown[band]);
    }
}

// In these cases, Rows 2 is written only when bands show on both rows. With bands 3 and 4 off, or
// bands 1, 2 and 4 off, it becomes 1.
TEST_F(FrameTest, RowsWrittenFollowTheBandsShown)
{
    const struct {
        const char *rows;
        std::array<bool, 4> shown;
        const char *written;
    } cases[] = {
        {"1", {true, true, true, true}, "1"},
        {"2", {true, true, true, true}, "2"},
        {"2", {true, true, false, false}, "1"},
        {"2", {false, false, true, false}, "1"},
    };
    // Only bands whose check differs from the case are toggled, each once.
    for (const auto &c : cases) {
        QFile::remove(vb::SettingsFile());
        modNew::Reset();
        modRegisryAll::SaveSetting("TB", "Rows", c.rows);
        frmMain &frame = Start();
        for (int band = 1; band <= 4; ++band)
            if (frame.mnuView[band]->isChecked() != c.shown[band - 1])
                frame.mnuView[band]->trigger();
        frame.showMaximized();
        frame.close();
        EXPECT_EQ(Setting("TB", "Rows"), c.written) << c.rows;
        frame_.reset();
        FlushDeletes();
    }
}
