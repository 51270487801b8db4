/*
 * Opens a file or web address with the desktop's handler, but first passes it through a gate that
 * refuses any verb but "open", any scheme other than a web one, missing paths and runnable files.
 * check sorts each request into either a URL for vb::OpenUrl or a failing shell result.
 * ShellOpenDocument then either opens that URL or turns the result into the current-error record
 * through ShellErrorFor.
 */
#include "shell/modShel.h"

#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/vb.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace modShel {

namespace {

constexpr long kApplicationError = 0x80040418L; // application error base + 1048

// Kinds of file that would run something when "opened": refused.
bool isRunnable(const QFileInfo &info)
{
    // These are matched against the lower-cased suffix, so "RUN.SH" is refused like "run.sh". A
    // file with the executable permission is refused whatever its suffix.
    static const QStringList runnable = {"desktop", "sh", "bash", "csh", "zsh", "py", "pl", "rb", "exe", "bat",
                                         "cmd", "com", "jar", "appimage", "run", "bin", "x86_64", "deb", "rpm"};
    if (info.isDir())
        return false;
    return info.isExecutable() || runnable.contains(info.suffix().toLower());
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https" || scheme == "ftp");
}

// The shell result a request fails with, or 33 when it may be opened.
int check(const QString &file, const QString &verb, QUrl &target)
{
    if (verb.compare(QStringLiteral("open"), Qt::CaseInsensitive) != 0)
        return SE_ERR_NOASSOC;
    const QUrl asUrl(file, QUrl::StrictMode);
    if (isWebAddress(asUrl)) {
        target = asUrl;
        return 33;
    }
    // A one-character scheme is let through as a path, so a drive-letter form such as "C:/x" is
    // still checked as a file. Any longer scheme other than file, e.g. "mailto", is refused.
    if (asUrl.scheme().size() > 1 && !asUrl.isLocalFile())
        return SE_ERR_NOASSOC; // other schemes could start programs
    const QFileInfo info(asUrl.isLocalFile() ? asUrl.toLocalFile() : file);
    // The folder is tested before the file, so a missing folder gives 3 and only a missing file in
    // an existing folder gives 2.
    if (!info.absoluteDir().exists())
        return SE_ERR_PNF;
    if (!info.exists())
        return SE_ERR_FNF;
    if (!info.isReadable() || isRunnable(info))
        return SE_ERR_ACCESSDENIED;
    target = QUrl::fromLocalFile(info.absoluteFilePath());
    return 33;
}

} // namespace

// Results 0 and 8 both read as out of memory, and 5 and 26 share 75. Results not listed, e.g. 12,
// become kApplicationError + 12 with the generic text.
ShellError ShellErrorFor(int result)
{
    switch (result) {
    case 0:
    case 8: return {7, QStringLiteral("Out of memory")};
    case 2: return {53, QStringLiteral("File not found")};
    case 3: return {76, QStringLiteral("Path not found")};
    case 5: return {75, QStringLiteral("Path/file access error")};
    case 11: return {kApplicationError + 11, QStringLiteral("The executable file is invalid or corrupt")};
    case 26: return {75, QStringLiteral("A sharing violation occurred.")};
    case 27: return {kApplicationError + 27, QStringLiteral("This file type does not have a valid file association.")};
    case 28:
        return {286, QStringLiteral("The file could not be opened due to time out.  Please try again in a moment.")};
    case 29:
        return {285, QStringLiteral("The file could not be opened because the DDE transaction failed.  Please try "
                                    "again in a moment.")};
    case 30:
        return {285, QStringLiteral("The file could not be opened because the target application is busy.  Please "
                                    "try again in a moment.")};
    case 31: return {kApplicationError + 31, QStringLiteral("No application is associated with this file type.")};
    case 32: return {48, QStringLiteral("The specified dynamic-link library was not found.")};
    default:
        return {kApplicationError + result,
                QStringLiteral("An error occurred occurred whilst trying to open or print the selected file.")};
    }
}

bool ShellOpenDocument(const QString &file, long, const QString &, const QString &, const QString &verb, QWidget *)
{
    QUrl target;
    int result = check(file, verb, target);
    // Any result above 32 counts as success. If the desktop then refuses the URL, the request is
    // reported as 31 (no association).
    if (result > 32 && !vb::OpenUrl(target))
        result = SE_ERR_NOASSOC;
    if (result > 32)
        return true;
    // Only a failure touches vb::Err, and it replaces its number, source and description together.
    // The show command, parameters, directory and owner are never used.
    const ShellError error = ShellErrorFor(result);
    vb::Err().Number = error.number;
    vb::Err().Source = vb::ProgramName() + QStringLiteral(".GShell");
    vb::Err().Description = error.description;
    return false;
}

} // namespace modShel
