#pragma once
// What a window asks of the program around it: the active graph window, the
// status bar, the recent-functions list, the notepad as a place to hand text
// to. The main frame implements it and registers itself while it exists;
// without a frame Services() is null and such requests do nothing.
//
// Windows never write the frame's menus, toolbars or status bar: they ask
// through this interface, or announce a change of their own state with a
// signal the frame listens to.

#include "shell/modRecent.h"

#include <QList>
#include <QString>

class QWidget;
class frmFunc;

namespace shell {

// The notepad as other windows use it: start a fresh document (it may first
// offer to save the current one), put text into it, show it.
class NotepadSink {
public:
    virtual ~NotepadSink() = default;
    // Starts a new, empty, untitled document. False when the user cancelled
    // the question about the current document's unsaved changes: the
    // document is then kept as it was.
    virtual bool NovoGa() = 0;
    // Replaces the document's text with plain text (counts as a change).
    virtual void SetDocumentText(const QString &text) = 0;
    // Inserts plain text at the caret, never replacing a selection.
    virtual void InsertAtCaret(const QString &text) = 0;
    // The same in the given font (a table pasted in "Courier New" 10 keeps
    // its columns); a notepad without fonts inserts the plain text.
    virtual void InsertAtCaretInFont(const QString &text, const QString &fontName, double pointSize)
    {
        (void)fontName;
        (void)pointSize;
        InsertAtCaret(text);
    }
    // Shows the notepad (not modal), maximized or restored to its normal size.
    virtual void ShowNotepad(bool maximized) = 0;
};

class Workbench {
public:
    virtual ~Workbench() = default;

    // The program's main window (parent of tool windows and dialogs).
    virtual QWidget *MainWindow() const = 0;
    // The active graph window; null when none is open.
    virtual frmFunc *ActiveGraphWindow() const = 0;
    // The open graph windows in the order they were created.
    virtual QList<frmFunc *> GraphWindows() const = 0;
    // Refreshes the active window's caption and the status-bar panels.
    virtual void RefreshStatusBar() = 0;
    // The menu items that show the recent-functions list.
    virtual modRecent::RecentMenu RecentFunctionsMenu() const = 0;
    // The frame is maximized, as the first graph window asks at its first showing.
    virtual void MaximizeMainWindow() = 0;
    // The notepad, created on first use; null when it cannot be had.
    virtual NotepadSink *Notepad() = 0;
    // Shows the units converter (modeless, owned by the frame; brought
    // forward when it is already open).
    virtual void ShowUnitsConverter() = 0;
};

// The registered implementation; null when there is none.
Workbench *Services();
// Registers (or, with null, withdraws) the implementation.
void SetServices(Workbench *services);

} // namespace shell
