#pragma once
// Opening a document or a web address with the desktop's program for it.
//
// Only documents and web addresses are opened: a program or script is never
// started, and nothing is passed through a shell. A failure is stored in the
// current-error record (vb::Err) with the number and text of the shell
// result it stands for, and the routine returns false; it shows nothing.

#include <QString>

class QWidget;

namespace modShel {

// Shell results the failures map to.
enum ShellResult : int {
    SE_ERR_FNF = 2,
    SE_ERR_PNF = 3,
    SE_ERR_ACCESSDENIED = 5,
    SE_ERR_OOM = 8,
    SE_ERR_SHARE = 26,
    SE_ERR_NOASSOC = 31,
};

struct ShellError {
    long number;
    QString description;
};

// The error number and description of a failing shell result (0 to 32).
ShellError ShellErrorFor(int shellResult);

bool ShellOpenDocument(const QString &file, long showCommand, const QString &parameters, const QString &directory,
                       const QString &verb, QWidget *owner);

} // namespace modShel
