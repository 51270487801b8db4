#pragma once
// The two most-recently-used lists: the recent functions shown at the end of
// the frame's File menu, and the notepad's recent files. Each is kept both in
// the settings and as the captions of a menu's items, in the same order; the
// newest entry is item 1. Entries are compared exactly (case-sensitive).

#include <QList>
#include <QString>

class QAction;

namespace modRecent {

// The menu items a list is shown in: a separator and the items 1 to n. Items
// start hidden with empty captions; the list only ever shows them.
struct RecentMenu {
    QAction *separator = nullptr;
    QList<QAction *> items; // items[0] is item 1
};

constexpr int RecentFunctionCount = 8;
constexpr int RecentNotepadFileCount = 5;

// ---- recent functions (section "Recent Functions") -----------------------

// On the frame's File menu; without a frame nothing is read, shown or stored.
void LoadRecentFunctions();
void RefreshRecentFunctionsMenu();
// Puts an entry ("y ; x | Kind") on top: moves it up when listed, else inserts it.
void AddRecentFunction(const QString &entry);
void InsertRecentFunction(const QString &entry);
// The caption of item 1 to 8 of the frame's list (empty when there is none).
QString RecentFunction(int index);

// The same on a given menu.
void LoadRecentFunctions(const RecentMenu &menu);
void RefreshRecentFunctionsMenu(const RecentMenu &menu);
void AddRecentFunction(const RecentMenu &menu, const QString &entry);
void InsertRecentFunction(const RecentMenu &menu, const QString &entry);

// ---- the notepad's recent files (section "Scrivel") -----------------------
// The notepad window hands in its own menu.

void LoadRecentNotepadFiles(const RecentMenu &menu);
void RefreshRecentNotepadMenu(const RecentMenu &menu);
void AddRecentNotepadFile(const RecentMenu &menu, const QString &path);

} // namespace modRecent
