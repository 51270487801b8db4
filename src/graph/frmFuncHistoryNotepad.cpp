// The history log handed to the notepad: as a new document with a heading
// and the date, or as the log file itself to be edited, saved or printed.

#include "frmFunc.h"

#include "shell/Workbench.h"
#include "graph/HistoryLog.h"
#include "platform/dialogs.h"

#include <QDate>
#include <QLocale>
#include <QPlainTextEdit>

namespace {

// The notepad, or a message when it cannot be had.
shell::NotepadSink *NotepadOrSay()
{
    shell::NotepadSink *notepad = shell::Services() ? shell::Services()->Notepad() : nullptr;
    if (!notepad)
        vb::MsgBox(QStringLiteral("The notepad Scrivel is not available."), vb::vbExclamation | vb::vbOKOnly);
    return notepad;
}

} // namespace

void frmFunc::mnusaveHistory()
{
    if (vb::MsgBox(QStringLiteral("Open function history in Scrivel?"), vb::vbYesNo | vb::vbQuestion) == vb::vbNo)
        return;
    shell::NotepadSink *notepad = NotepadOrSay();
    if (!notepad || !notepad->NovoGa())
        return;
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    notepad->SetDocumentText(QStringLiteral("Function History:\r\n\r\n") + date + QStringLiteral("\r\n\r\n") +
                             rtb->toPlainText());
    notepad->ShowNotepad(false);
}

void frmFunc::PrintLog2()
{
    if (vb::MsgBox(QStringLiteral("Open function history in Scrivel and edit it, save or print?"),
                   vb::vbYesNo | vb::vbQuestion) != vb::vbYes)
        return;
    // The newest entries only: a log used for years would take the notepad
    // minutes to take in, and it is kept whole in its file anyway.
    const HistoryLog::Tail tail = HistoryLog::ReadTail(HistoryLog::kHandOverBytes);
    if (!tail.error.isEmpty()) {
        vb::MsgBox(QStringLiteral("The function history could not be read from ") + HistoryLog::FilePath() +
                       QStringLiteral(": ") + tail.error,
                   vb::vbExclamation);
        return;
    }
    shell::NotepadSink *notepad = NotepadOrSay();
    if (!notepad || !notepad->NovoGa())
        return;
    notepad->ShowNotepad(true);
    notepad->SetDocumentText(HistoryLog::ShownText(tail));
}
