/*
 * Helpers shared by the tool windows. They find the main window, build function combo boxes and
 * refill them without losing the typed text, and offer a scoped wait cursor. They also append to
 * and copy from a results box, converting between CR LF result lines and the box's own line
 * breaks.
 */
#include "tools/ToolWindowSupport.h"

#include "platform/controls.h"
#include "platform/ownedwindow.h"
#include "graph/frmFunc.h"
#include "shell/Workbench.h"
#include "tools/modListbox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace toolsupport {

QWidget *FrameWindow()
{
    // Null when there are no workbench services.
    shell::Workbench *services = shell::Services();
    return services ? services->MainWindow() : nullptr;
}

QComboBox *FunctionBox(QWidget *parent, const QString &name)
{
    QComboBox *box = vb::TypedComboBox(parent, name);
    box->setMinimumContentsLength(24);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

// Keeps only the entries without a K in either case, so "sin(k)" is left out and "x^2" is kept.
QStringList CartesianEntries(const frmFunc &w)
{
    QStringList entries;
    for (int i = 0; i < w.txtY->count(); ++i) {
        const QString entry = w.txtY->itemText(i);
        if (!entry.toUpper().contains(u'K'))
            entries << entry;
    }
    return entries;
}

QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void SetItems(QComboBox *box, const QStringList &items)
{
    // The typed text is saved first and restored after refilling, and signals stay blocked
    // throughout, so clearing and refilling fire no change handlers.
    const QString text = box->currentText();
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(items);
    box->setEditText(text);
}

void AddToHistory(QComboBox *box, const QString &text)
{
    // The new text is appended at the end, and the list then passes through modListbox's duplicate
    // removal.
    QStringList items = Items(box);
    items << text;
    modListbox::RemoveDuplicateItems(items);
    SetItems(box, items);
}

void ShowModeless(QWidget *window, bool restore)
{
    vb::ShowOwnedWindow(window, restore);
}

// Pairs with the destructor: the cursor is overridden and restored only when constructed with on
// true.
Hourglass::Hourglass(bool on) : on_(on)
{
    if (on_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass()
{
    if (on_)
        QApplication::restoreOverrideCursor();
}

// CR LF becomes LF, and the text is inserted at the end through a separate cursor, so the user's
// own cursor and selection stay where they are.
void AppendLines(QPlainTextEdit *box, const QString &lines)
{
    QString text = lines;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

// A selection comes back with paragraph separators, so both separator kinds become LF first, and
// then every LF becomes CR LF.
QString ResultsText(const QPlainTextEdit *box)
{
    const QTextCursor selection = box->textCursor();
    QString text = selection.hasSelection() ? selection.selectedText() : box->toPlainText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text.replace(u'\n', QLatin1String("\r\n"));
}

void CopyResults(const QPlainTextEdit *box)
{
    CopyText(ResultsText(box));
}

void CopyText(const QString &text)
{
    QClipboard *clipboard = QApplication::clipboard();
    // The clipboard is cleared before the new text is set.
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace toolsupport
