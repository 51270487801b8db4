#include "shell/modRegisryAll.h"
#include "shell/SettingsFile.h"
#include "platform/paths.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace modRegisryAll;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Lets the program wait for the user once, as it does after every command.
void WaitForTheUser()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// The settings as another copy (or Qt's own settings reader) finds them on
// disk (once what was handed to the writer is written).
QVariant OnDisk(const QString &name)
{
    return QSettings(vb::SettingsFile(), QSettings::IniFormat).value(name);
}

void WriteSettingsFile(const QByteArray &content)
{
    QDir().mkpath(QFileInfo(vb::SettingsFile()).absolutePath());
    QFile f(vb::SettingsFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

TEST(SettingsStore, ReadsGiveTheDefaultAndCreateNothing)
{
    EXPECT_EQ(GetSetting("Grid", "ScaleX", "1"), "1");
    EXPECT_EQ(GetRegSetting("Orvalis", "TB", "Rows", "1", HKEY_CURRENT_USER, "Software"), "1");
    EXPECT_FALSE(QFileInfo::exists(vb::SettingsFile()));
}

TEST(SettingsStore, WrittenValuesReadBackEmptyDiffersFromMissing)
{
    SaveSetting("Boje", "Pozadina", "16119285");
    SaveSetting("Recent Functions", "Recent2", "");
    SaveSetting("Recent Functions", "Recent1", "BETA(X,2) ; K | Cartesian");
    EXPECT_EQ(GetSetting("Boje", "Pozadina", "0"), "16119285");
    EXPECT_EQ(GetSetting("Recent Functions", "Recent2", "default"), "");
    EXPECT_EQ(GetSetting("Recent Functions", "Recent3", "default"), "default");
    EXPECT_EQ(GetSetting("Recent Functions", "Recent1", ""), "BETA(X,2) ; K | Cartesian");
    // Sections are separate, and another application's key is another place.
    EXPECT_EQ(GetSetting("Grid", "Pozadina", "x"), "x");
    EXPECT_EQ(GetRegSetting("Other", "Boje", "Pozadina", "x"), "x");
    SaveRegSetting("Other", "Boje", "Pozadina", "5");
    EXPECT_EQ(GetRegSetting("Other", "Boje", "Pozadina", "x"), "5");
    EXPECT_EQ(GetSetting("Boje", "Pozadina", "0"), "16119285");
}

TEST(SettingsStore, HandEditedValuesReadAsText)
{
    WriteSettingsFile("[TBW]\nTB1=abc\nTB2=1,5\n[Grid]\nRaw=@ByteArray(\\x1)\n");
    EXPECT_EQ(GetSetting("TBW", "TB1", "1695"), "abc");
    EXPECT_EQ(GetSetting("TBW", "TB2", "3600"), "1,5");
    EXPECT_EQ(GetSetting("Grid", "Raw", "d"), "d"); // binary data is not a setting
}

// The file keeps the layout of Qt's settings files: what an earlier version
// wrote through them reads back the same, and what is written now reads back
// the same through them.
TEST(SettingsStore, ReadsAndWritesTheFileAsQtsSettingsDo)
{
    const QString values[] = {
        "",
        "plain",
        "sin(x) ; K | Cartesian",
        " leading and trailing blanks ",
        "a,b, c",
        "x=1;y=2",
        "quote \" and backslash \\ and slash /",
        "@at the start",
        "@@two",
        "@ByteArray(looks typed)",
        "tab\tnew line\ncarriage return\r",
        QString("control ") + QChar(1) + "1f" + QChar(0x7F) + "end",
        QString("nul ") + QChar(0) + "0 inside",
        "\u010Ca\u0161a \u03C0 \u20AC \U0001D11E",
        "/home/u/R&D notes [1] #2.rtf",
        "%41 %U0041 not escapes",
    };
    // Another application's key holds them; the program's own sections are read alike.
    int n = 0;
    {
        QSettings qt(vb::SettingsFile(), QSettings::IniFormat);
        for (const QString &v : values)
            qt.setValue(QString("Software/Other/Values/v%1").arg(++n), v);
        qt.setValue("Recent Functions/Recent1", "x^2 ; K | Cartesian");
    }
    n = 0;
    for (const QString &v : values)
        EXPECT_EQ(GetRegSetting("Other", "Values", QString("v%1").arg(++n), "<missing>"), v) << n;
    EXPECT_EQ(GetSetting("Recent Functions", "Recent1", ""), "x^2 ; K | Cartesian");

    QFile::remove(vb::SettingsFile());
    n = 0;
    for (const QString &v : values)
        SaveRegSetting("Other", "Values", QString("v%1").arg(++n), v);
    SaveSetting("Recent Functions", "Recent1", "x^2 ; K | Cartesian");
    FlushSettings();
    n = 0;
    for (const QString &v : values) {
        const QVariant read = OnDisk(QString("Software/Other/Values/v%1").arg(++n));
        EXPECT_EQ(read.typeId(), QMetaType::QString) << n;
        EXPECT_EQ(read.toString(), v) << n;
    }
    EXPECT_EQ(OnDisk("Recent Functions/Recent1"), "x^2 ; K | Cartesian");
}

// Changes wait until the program waits for the user again, then go to the
// file together in one write; reads see them at once.
TEST(SettingsStore, ChangesAreWrittenTogetherOnceTheProgramWaits)
{
    SaveSetting("Boje", "Pozadina", "1");
    WaitForTheUser();
    FlushSettings(); // on disk
    const int before = SettingsWriteCount();
    for (int i = 1; i <= 8; ++i)
        SaveSetting("Recent Functions", QString("Recent%1").arg(i), QString("f%1").arg(i));
    SaveSetting("Boje", "Pozadina", "2");
    EXPECT_EQ(GetSetting("Recent Functions", "Recent8", ""), "f8");
    EXPECT_EQ(SettingsWriteCount(), before);
    // Until then the file holds the values of the command before, whole.
    EXPECT_EQ(OnDisk("Boje/Pozadina"), "1");
    EXPECT_FALSE(OnDisk("Recent Functions/Recent1").isValid());
    WaitForTheUser();
    EXPECT_EQ(SettingsWriteCount(), before + 1);
    FlushSettings();
    EXPECT_EQ(OnDisk("Boje/Pozadina"), "2");
    EXPECT_EQ(OnDisk("Recent Functions/Recent8"), "f8");
    WaitForTheUser();
    EXPECT_EQ(SettingsWriteCount(), before + 1);
}

TEST(SettingsStore, ChangesThatGiveBackTheStoredValuesWriteNothing)
{
    SaveSetting("Recent Functions", "Recent1", "A");
    SaveSetting("Recent Functions", "Recent2", "B");
    FlushSettings();
    const int before = SettingsWriteCount();
    // B moved to the top and back, as a redraw of the listed functions does.
    SaveSetting("Recent Functions", "Recent2", "A");
    SaveSetting("Recent Functions", "Recent1", "B");
    SaveSetting("Recent Functions", "Recent2", "B");
    SaveSetting("Recent Functions", "Recent1", "A");
    SaveSetting("Recent Functions", "Recent2", "B");
    FlushSettings();
    EXPECT_EQ(SettingsWriteCount(), before);
}

TEST(SettingsStore, AFileChangedByAnotherProgramIsReadAgain)
{
    SaveSetting("Boje", "Ose", "1");
    FlushSettings();
    EXPECT_EQ(GetSetting("Boje", "Ose", ""), "1");
    WriteSettingsFile("[Boje]\nOse=7\n");
    EXPECT_EQ(GetSetting("Boje", "Ose", ""), "7");
    // A change of the program goes on top of what the file now holds.
    WriteSettingsFile("[Boje]\nOse=8\nGrid=9\n");
    SaveSetting("Boje", "Ose", "10");
    FlushSettings();
    EXPECT_EQ(OnDisk("Boje/Grid"), "9");
    EXPECT_EQ(OnDisk("Boje/Ose"), "10");
    QFile::remove(vb::SettingsFile());
    EXPECT_EQ(GetSetting("Boje", "Ose", "gone"), "gone");
}

// A file of 30 MB written by anything: only what the program knows is kept,
// each value within its size, and writing back costs what a fresh store costs.
TEST(SettingsStore, AHugeFileIsReadWithinBoundsAndWrittenBackSmall)
{
    QByteArray content = "[Recent Functions]\nRecent1=" + QByteArray(3 << 20, 'x') + "\nRecent2=\"sin(x) ; K | Cartesian\"\n" +
                         "Recent3=" + QByteArray(shell::kSettingsEntryLength + 1, 'y') + "\n";
    for (int i = 9; content.size() < (20 << 20); ++i)
        content += "Recent" + QByteArray::number(i) + "=" + QByteArray(40, 'z') + "\n";
    content += "[Grid]\nScaleX=" + QByteArray(shell::kSettingsValueLength + 1, '1') + "\nAxes=1\n";
    for (int i = 0; content.size() < (30 << 20); ++i)
        content += "[Other" + QByteArray::number(i) + "]\nv=" + QByteArray(200, 'w') + "\n\x01\xff garbage\n";
    content += "[Boje]\nPozadina=255\n";
    WriteSettingsFile(content);

    EXPECT_EQ(GetSetting("Recent Functions", "Recent1", "refused"), "refused");
    EXPECT_EQ(GetSetting("Recent Functions", "Recent2", ""), "sin(x) ; K | Cartesian");
    EXPECT_EQ(GetSetting("Recent Functions", "Recent3", "refused"), "refused");
    EXPECT_EQ(GetSetting("Recent Functions", "Recent9", "unknown"), "unknown");
    EXPECT_EQ(GetSetting("Grid", "ScaleX", "1"), "1");
    EXPECT_EQ(GetSetting("Grid", "Axes", "0"), "1");
    EXPECT_EQ(GetSetting("Boje", "Pozadina", "0"), "255"); // after all of it
    EXPECT_EQ(GetSetting("Other0", "v", ""), QString(200, 'w'));

    const int before = SettingsWriteCount();
    SaveSetting("Recent Functions", "Recent1", "x^2 ; K | Cartesian");
    FlushSettings();
    EXPECT_EQ(SettingsWriteCount(), before + 1);
    // The values the store keeps at most: the program's own at their sizes and a few others.
    const qint64 bound = 13 * (shell::kSettingsEntryLength + 64) + 40 * (shell::kSettingsValueLength + 64) +
                         shell::kOtherSettingsCount * (shell::kSettingsNameLength + shell::kSettingsValueLength + 8);
    EXPECT_LT(QFileInfo(vb::SettingsFile()).size(), bound);
    EXPECT_EQ(OnDisk("Recent Functions/Recent1"), "x^2 ; K | Cartesian");
    EXPECT_EQ(OnDisk("Boje/Pozadina"), "255");
    EXPECT_EQ(QSettings(vb::SettingsFile(), QSettings::IniFormat).allKeys().size(), 4 + shell::kOtherSettingsCount);
}

// Old Mac line ends (a carriage return alone) end lines as line feeds do,
// also in a file of megabytes.
TEST(SettingsStore, LinesEndedByCarriageReturnsReadAlike)
{
    QByteArray content = "[Boje]\rOse=1\r\n[Other]\r";
    while (content.size() < (8 << 20))
        content += "v=" + QByteArray(40, 'z') + '\r';
    content += "[Boje]\rGrid=2\r";
    WriteSettingsFile(content);
    EXPECT_EQ(GetSetting("Boje", "Ose", ""), "1");
    EXPECT_EQ(GetSetting("Boje", "Grid", ""), "2");
}

// The store never stores what it would not read back.
TEST(SettingsStore, AValueTooLongForItsPlaceIsNotStored)
{
    SaveSetting("Recent Functions", "Recent1", "kept");
    SaveSetting("Recent Functions", "Recent1", QString(shell::kSettingsEntryLength + 1, 'x'));
    SaveSetting("Grid", "ScaleX", QString(shell::kSettingsValueLength + 1, '1'));
    EXPECT_EQ(GetSetting("Recent Functions", "Recent1", ""), "kept");
    EXPECT_EQ(GetSetting("Grid", "ScaleX", "1"), "1");
    // The program's sections hold their own values only.
    SaveSetting("Grid", "NoSuchValue", "1");
    SaveSetting("Recent Functions", "Recent9", "ninth");
    EXPECT_EQ(GetSetting("Grid", "NoSuchValue", "none"), "none");
    EXPECT_EQ(GetSetting("Recent Functions", "Recent9", "none"), "none");
    EXPECT_TRUE(CanKeepSetting("Recent Functions", "Recent1", QString(shell::kSettingsEntryLength, 'x')));
    EXPECT_FALSE(CanKeepSetting("Recent Functions", "Recent1", QString(shell::kSettingsEntryLength + 1, 'x')));
}

// Something that is not a regular file in the settings file's place (a
// pipe no one writes to) reads as no settings instead of never ending.
TEST(SettingsStore, APipeInPlaceOfTheFileReadsAsNoSettings)
{
    QDir().mkpath(QFileInfo(vb::SettingsFile()).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(vb::SettingsFile()).constData(), 0600), 0);
    EXPECT_EQ(GetSetting("Boje", "Pozadina", "default"), "default");
}

// The reading itself, on bytes: every value kept is within its size, and
// what is written reads back the same.
TEST(SettingsFile, KeepsOnlySaneValuesAndReadsBackWhatItWrites)
{
    const struct {
        const char *text;
        shell::SettingsValues expected;
    } cases[] = {
        {"[Boje]\r\nOse=1\r\n", {{"Boje/Ose", "1"}}},
        {"\xef\xbb\xbf[Boje]\nOse = \"2\" \n; comment\nGrid=3 ; trailing comment\n", {{"Boje/Ose", "2"}, {"Boje/Grid", "3"}}},
        {"Ose=top level\n[General]\nx=1\n", {}},
        {"[Recent%20Functions]\nRecent1=a\nRecent9=b\n", {{"Recent Functions/Recent1", "a"}}},
        {"[Software]\nOther\\Boje\\Pozadina=5\n", {{"Software/Other/Boje/Pozadina", "5"}}},
        {"[%General]\nx=1\n[a]\n=no name\nno equals\n[b\nc=d\n", {{"General/x", "1"}, {"b/c", "d"}}},
        {"[Boje]\nOse=@Invalid()\nGrid=@Rect(1 2 3 4)\nGrafik=@String(s)\nPozadina=a, @b\n", {{"Boje/Grafik", "s"}}},
        {"[Boje]\nOse=\\x41\\101\\q\\\n", {{"Boje/Ose", "AA"}}},
    };
    for (const auto &c : cases) {
        QBuffer file;
        file.setData(c.text);
        file.open(QIODevice::ReadOnly);
        const shell::SettingsValues read = shell::ReadSettings(file);
        EXPECT_EQ(read, c.expected) << c.text;
        QBuffer again;
        again.setData(shell::SettingsText(read));
        again.open(QIODevice::ReadOnly);
        EXPECT_EQ(shell::ReadSettings(again), read) << c.text;
    }
}

TEST(FileTypeRegistration, WritesADesktopEntryAndAMimeType)
{
    ASSERT_TRUE(RegisterFileType("MCF", false));
    QFile entry(vb::XdgDataHome() + "/applications/orvalis.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains("MimeType=application/x-orvalis-mcf;"));
    EXPECT_TRUE(text.contains(" %f\n"));
    QFile mime(vb::XdgDataHome() + "/mime/packages/orvalis-mcf.xml");
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    EXPECT_TRUE(mime.readAll().contains("<glob pattern=\"*.mcf\"/>"));
    // No default application list is touched.
    EXPECT_FALSE(QFileInfo::exists(vb::XdgDataHome() + "/applications/mimeapps.list"));
}

TEST(FileTypeRegistration, ExecLineQuotesThePath)
{
    EXPECT_EQ(DesktopExecLine("/opt/Orvalis/orvalis"), "\"/opt/Orvalis/orvalis\" %f");
    EXPECT_EQ(DesktopExecLine("/home/a b/100%/x$y"), "\"/home/a b/100%%/x\\\\$y\" %f");
}

TEST(FileTypeRegistration, FailsWhenTheFolderCannotBeWritten)
{
    // A file where the applications folder should be.
    QFile blocker(vb::XdgDataHome() + "/applications");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(RegisterFileType("mcf", false));
}
