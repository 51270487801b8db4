#include "shell/modRegisryAll.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace modRegisryAll;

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
    QFile f(vb::SettingsFile());
    QFileInfo(f).absoluteDir().mkpath(".");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[TBW]\nTB1=abc\nTB2=1,5\n[Grid]\nRaw=@ByteArray(\\x1)\n");
    f.close();
    EXPECT_EQ(GetSetting("TBW", "TB1", "1695"), "abc");
    EXPECT_EQ(GetSetting("TBW", "TB2", "3600"), "1,5");
    EXPECT_EQ(GetSetting("Grid", "Raw", "d"), "d"); // binary data is not a setting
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
