#include "shell/modRecent.h"

#include "shell/Workbench.h"
#include "shell/modRegisryAll.h"

#include "platform/controls.h"

#include <QAction>

namespace modRecent {

namespace {

// Where a list lives in the settings and how many entries it keeps.
struct ListKind {
    QString section;
    int count;
};

const ListKind functionsList{QStringLiteral("Recent Functions"), RecentFunctionCount};
const ListKind notepadList{QStringLiteral("Scrivel"), RecentNotepadFileCount};

QString valueName(int position)
{
    return QStringLiteral("Recent") + QString::number(position);
}

// Item i (1-based), or null when the menu has fewer items.
QAction *item(const RecentMenu &menu, int i)
{
    return i >= 1 && i <= menu.items.size() ? menu.items[i - 1] : nullptr;
}

// The whole entry; the item shows a long one shortened, and whole as its tooltip.
QString caption(const RecentMenu &menu, int i)
{
    const QAction *a = item(menu, i);
    if (!a)
        return QString();
    return a->data().isValid() ? a->data().toString() : a->text();
}

void setCaption(const RecentMenu &menu, int i, const QString &text)
{
    if (QAction *a = item(menu, i)) {
        a->setData(text);
        a->setText(vb::ElidedInMiddle(text));
        a->setToolTip(text);
    }
}

void show(QAction *a)
{
    if (a)
        a->setVisible(true);
}

void load(const ListKind &list, const RecentMenu &menu)
{
    for (int i = 1; i <= list.count; ++i) {
        const QString stored = modRegisryAll::GetSetting(list.section, valueName(i), QString());
        if (!stored.isEmpty())
            setCaption(menu, i, stored);
    }
}

// Shows the separator and the filled items up to the first empty one; never hides.
void refresh(const ListKind &list, const RecentMenu &menu)
{
    if (!caption(menu, 1).isEmpty())
        show(menu.separator);
    for (int i = 1; i <= list.count; ++i) {
        if (caption(menu, i).isEmpty())
            break;
        show(item(menu, i));
    }
}

// Position of the entry among the items (0 when not listed).
int find(const ListKind &list, const RecentMenu &menu, const QString &entry)
{
    for (int i = 1; i <= list.count; ++i)
        if (caption(menu, i) == entry)
            return i;
    return 0;
}

// Stores each moved caption right after setting it, then the entry as item 1.
void putOnTop(const ListKind &list, const RecentMenu &menu, const QString &entry)
{
    setCaption(menu, 1, entry);
    modRegisryAll::SaveSetting(list.section, valueName(1), entry);
    refresh(list, menu);
}

void moveUp(const ListKind &list, const RecentMenu &menu, int position, const QString &entry)
{
    for (int j = position - 1; j >= 1; --j) {
        show(item(menu, j + 1));
        show(menu.separator);
        setCaption(menu, j + 1, caption(menu, j));
        modRegisryAll::SaveSetting(list.section, valueName(j + 1), caption(menu, j + 1));
    }
    putOnTop(list, menu, entry);
}

void insert(const ListKind &list, const RecentMenu &menu, const QString &entry)
{
    for (int i = list.count; i >= 2; --i) {
        setCaption(menu, i, caption(menu, i - 1));
        modRegisryAll::SaveSetting(list.section, valueName(i), caption(menu, i));
    }
    putOnTop(list, menu, entry);
}

void add(const ListKind &list, const RecentMenu &menu, const QString &entry,
         void (*insertEntry)(const RecentMenu &, const QString &))
{
    // An entry too long for the settings stays off the list: stored in part,
    // the list would read back with a double or a gap at the next start.
    if (!modRegisryAll::CanKeepSetting(list.section, valueName(1), entry))
        return;
    const int position = find(list, menu, entry);
    if (position == 0)
        insertEntry(menu, entry);
    else if (position == 1)
        refresh(list, menu);
    else
        moveUp(list, menu, position, entry);
}

// Runs an operation on the frame's menu; without a frame there is no list to keep.
template <class Operation>
void onFramesMenu(Operation &&operation)
{
    if (const shell::Workbench *services = shell::Services())
        operation(services->RecentFunctionsMenu());
}

} // namespace

void LoadRecentFunctions(const RecentMenu &menu) { load(functionsList, menu); }
void RefreshRecentFunctionsMenu(const RecentMenu &menu) { refresh(functionsList, menu); }
void InsertRecentFunction(const RecentMenu &menu, const QString &entry) { insert(functionsList, menu, entry); }

void AddRecentFunction(const RecentMenu &menu, const QString &entry)
{
    add(functionsList, menu, entry, &modRecent::InsertRecentFunction);
}

void LoadRecentFunctions()
{
    onFramesMenu([](const RecentMenu &menu) { LoadRecentFunctions(menu); });
}

void RefreshRecentFunctionsMenu()
{
    onFramesMenu([](const RecentMenu &menu) { RefreshRecentFunctionsMenu(menu); });
}

void AddRecentFunction(const QString &entry)
{
    onFramesMenu([&](const RecentMenu &menu) { AddRecentFunction(menu, entry); });
}

void InsertRecentFunction(const QString &entry)
{
    onFramesMenu([&](const RecentMenu &menu) { InsertRecentFunction(menu, entry); });
}

QString RecentFunction(int index)
{
    QString entry;
    onFramesMenu([&](const RecentMenu &menu) { entry = caption(menu, index); });
    return entry;
}

void LoadRecentNotepadFiles(const RecentMenu &menu) { load(notepadList, menu); }
void RefreshRecentNotepadMenu(const RecentMenu &menu) { refresh(notepadList, menu); }

void AddRecentNotepadFile(const RecentMenu &menu, const QString &path)
{
    add(notepadList, menu, path, [](const RecentMenu &m, const QString &p) { insert(notepadList, m, p); });
}

} // namespace modRecent
