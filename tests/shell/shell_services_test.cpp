/*
 * Tests opening help pages and documents through the desktop, the table of shell results and
 * keeping a window above the program's other windows. Nothing is launched: desktop_recorder
 * collects each URL handed to the desktop in OpenedUrls, and SetDesktopOpens decides whether the
 * desktop reports success. Message boxes are answered by the scripted Dialogs() responder. A
 * failed open is reported through vb::Err() as a number, a description and a source.
 */
#include "shell/modHelp.h"
#include "shell/modOntop.h"
#include "shell/modShel.h"
#include "platform/ownedwindow.h"
#include "platform/paths.h"
#include "platform/vb.h"
#include "support/desktop_recorder.h"
#include "support/scripted_responder.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Creates a file under vb::DataFolder() with the given bytes and returns its path; the result of
// open isn't checked.
QString writeFile(const QString &name, const QByteArray &content = "x")
{
    const QString path = vb::DataFolder() + "/" + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

} // namespace

TEST(Help, MissingFileShowsNothing)
{
    // Both a missing path and a folder return false and hand nothing to the desktop.
    EXPECT_FALSE(modHelp::ShowHtmlHelp(vb::DataFolder() + "/none.html", nullptr, 0));
    EXPECT_FALSE(modHelp::ShowHtmlHelp(vb::DataFolder(), nullptr, 0)); // a folder is not a help file
    EXPECT_TRUE(OpenedUrls().empty());
}

TEST(Help, OpensTheDefaultPageOrAContext)
{
    const QString help = writeFile("help.html", "<html></html>");
    EXPECT_TRUE(modHelp::ShowHtmlHelp(help, nullptr, 0));
    // A non-zero context adds the fragment "context-12"; context 0 opens the plain file URL.
    EXPECT_TRUE(modHelp::ShowHtmlHelp(help, nullptr, 12));
    ASSERT_EQ(OpenedUrls().size(), 2u);
    EXPECT_EQ(OpenedUrls()[0], QUrl::fromLocalFile(help));
    EXPECT_EQ(OpenedUrls()[1].fragment(), "context-12");
    // With the desktop refusing, ShowHtmlHelp returns false even though the file exists.
    SetDesktopOpens(false);
    EXPECT_FALSE(modHelp::ShowHtmlHelp(help, nullptr, 0));
}

TEST(ShellOpen, OpensDocumentsAndWebAddresses)
{
    const QString doc = writeFile("table.htm");
    EXPECT_TRUE(modShel::ShellOpenDocument(doc, 10, "", "", "open", nullptr));
    // A web address reaches the desktop unchanged; a local path becomes a file URL.
    EXPECT_TRUE(modShel::ShellOpenDocument("https://example.org/page", 10, "", "", "open", nullptr));
    ASSERT_EQ(OpenedUrls().size(), 2u);
    EXPECT_EQ(OpenedUrls()[0], QUrl::fromLocalFile(doc));
    EXPECT_EQ(OpenedUrls()[1], QUrl("https://example.org/page"));
    EXPECT_EQ(vb::Err().Number, 0);
}

TEST(ShellOpen, FailuresLeaveTheErrorRecordAndOpenNothing)
{
    const QString script = writeFile("run.sh", "#!/bin/sh\n");
    const QString program = writeFile("tool");
    // An owner-executable file is refused with the same 75 as the shell script.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    struct Case {
        QString file;
        long number;
        const char *description;
    } cases[] = {
        {vb::DataFolder() + "/missing.htm", 53, "File not found"},
        {vb::DataFolder() + "/no/such/dir/a.htm", 76, "Path not found"},
        {script, 75, "Path/file access error"},
        {program, 75, "Path/file access error"},
        {"javascript:alert(1)", 0x80040418L + 31, "No application is associated with this file type."},
    };
    // Err is cleared before each call, so the number checked comes from that call; every failure
    // sets a Source ending in ".GShell".
    for (const Case &c : cases) {
        vb::Err().Clear();
        EXPECT_FALSE(modShel::ShellOpenDocument(c.file, 10, "", "", "open", nullptr)) << c.file.toStdString();
        EXPECT_EQ(vb::Err().Number, c.number) << c.file.toStdString();
        EXPECT_EQ(vb::Err().Description, c.description);
        EXPECT_TRUE(vb::Err().Source.endsWith(".GShell"));
    }
    // None of the refused cases reached the desktop.
    EXPECT_TRUE(OpenedUrls().empty());

    // An existing file of an unknown type then gets the same number as the refused javascript:
    // address.
    SetDesktopOpens(false); // no program for this type
    EXPECT_FALSE(modShel::ShellOpenDocument(writeFile("x.unknown"), 10, "", "", "open", nullptr));
    EXPECT_EQ(vb::Err().Number, 0x80040418L + 31);
}

TEST(ShellOpen, ErrorTableOfShellResults)
{
    struct Row {
        int result;
        long number;
        const char *description;
    } rows[] = {
        {0, 7, "Out of memory"},
        {8, 7, "Out of memory"},
        {26, 75, "A sharing violation occurred."},
        {11, 0x80040418L + 11, "The executable file is invalid or corrupt"},
        {28, 286, "The file could not be opened due to time out.  Please try again in a moment."},
        {30, 285, "The file could not be opened because the target application is busy.  Please try again in a moment."},
        {32, 48, "The specified dynamic-link library was not found."},
        {4, 0x80040418L + 4, "An error occurred occurred whilst trying to open or print the selected file."},
    };
    // ShellErrorFor maps a shell result to a number and a description; results 0 and 8 both give
    // 7, "Out of memory".
    for (const Row &r : rows) {
        const modShel::ShellError e = modShel::ShellErrorFor(r.result);
        EXPECT_EQ(e.number, r.number) << r.result;
        EXPECT_EQ(e.description, r.description) << r.result;
    }
}

TEST(Topmost, KeepsPlaceAndSize)
{
    QWidget w;
    w.setGeometry(100, 120, 300, 200);
    w.show();
    modOntop::MakeTopmost(&w);
    // A second call must neither fail nor move or hide the window.
    modOntop::MakeTopmost(&w); // again: stays topmost and in place
    EXPECT_TRUE(vb::IsTopmost(&w));
    // Above the program's own windows only, never above every program.
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), QRect(100, 120, 300, 200));
    // MakeNotTopmost clears the state and keeps the window shown.
    modOntop::MakeNotTopmost(&w);
    EXPECT_FALSE(vb::IsTopmost(&w));
    EXPECT_TRUE(w.isVisible());
}

TEST(Topmost, WithoutAWindowShowsTheError)
{
    // A null window makes MakeTopmost show exactly one message box titled "Error" with the
    // exclamation flag; the queued OK answers it.
    Dialogs().answerMsg(vb::vbOK);
    modOntop::MakeTopmost(nullptr);
    ASSERT_EQ(Dialogs().messageCount(), 1);
    EXPECT_EQ(Dialogs().shown()[0].title, "Error");
    EXPECT_EQ(Dialogs().shown()[0].buttons, vb::vbExclamation);
}
