/*
 * Runs the notepad's find-and-replace window, a single instance kept in theFind. Each command
 * searches the notepad's text box with the options of the two check boxes and stores where the
 * match began in kept_. Find Next and Replace go on searching from kept_, and a failed search
 * disables the match buttons. MirrorFindNext copies the Find Next button's state to the notepad's
 * Find Next menu item after each command and when the window shows or becomes active. F3 in this
 * window is taken from the shortcut system in event() and then handled in keyPressEvent.
 */
#include "notepad/frmFind.h"

#include "notepad/frmMaPuskice.h"
#include "platform/ownedwindow.h"
#include "platform/richtextbox.h"
#include "shell/TryStep.h"
#include "shell/modOntop.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>

namespace {

// QPointer clears this when the window is deleted, so Instance then builds a new one.
QPointer<frmFind> theFind;

bool isFindNextKey(const QKeyEvent *key)
{
    // Matches only plain F3, with the keypad flag ignored; Shift+F3 and other combinations pass
    // on.
    return key->key() == Qt::Key_F3 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

frmFind *frmFind::Existing()
{
    return theFind;
}

frmFind *frmFind::Instance(frmMaPuskice *notepad)
{
    // Once the window exists, the notepad passed on later calls is ignored.
    if (!theFind)
        theFind = new frmFind(notepad);
    return theFind;
}

frmFind::frmFind(frmMaPuskice *notepad)
    : QWidget(notepad, Qt::Window | Qt::Tool)
    , notepad_(notepad)
{
    vb::MakeOwnedWindow(this, notepad);
    setObjectName(QStringLiteral("frmFind"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Find & Replace"));
    const auto combo = [&](const char *name) {
        auto *box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setEditable(true);
        // NoInsert keeps Enter from adding list entries; Find and the replace commands add to the
        // history themselves.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumWidth(295);
        return box;
    };
    Text1 = combo("Text1");
    Text2 = combo("Text2");
    Check1 = new QCheckBox(QStringLiteral("&Case sensitive"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(QStringLiteral("&Whole word only"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    const auto button = [&](const char *name, const char *caption) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // Focus on a button does not make it the default, so the default stays with Find.
        b->setAutoDefault(false);
        return b;
    };
    FindButton = button("FindButton", "Find");
    FindNextButton = button("FindNextButton", "Find Next");
    ReplaceButton = button("ReplaceButton", "Replace");
    ReplaceAllButton = button("ReplaceAllButton", "Replace All");
    Command5 = button("Command5", "Cancel");
    FindButton->setDefault(true);

    auto *grid = new QGridLayout(this);
    auto *label1 = new QLabel(QStringLiteral("Find what:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setBuddy(Text1);
    auto *label2 = new QLabel(QStringLiteral("Replace with:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setBuddy(Text2);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(Text1, 0, 1, 1, 3);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(Text2, 1, 1, 1, 3);
    grid->addWidget(Check1, 2, 0);
    grid->addWidget(FindButton, 2, 1);
    grid->addWidget(FindNextButton, 2, 2);
    grid->addWidget(Check2, 3, 0);
    grid->addWidget(ReplaceButton, 3, 1);
    grid->addWidget(ReplaceAllButton, 3, 2);
    grid->addWidget(Command5, 3, 3);

    connect(FindButton, &QPushButton::clicked, this, [this] { TryStep([&] { Find(); }); });
    connect(FindNextButton, &QPushButton::clicked, this, [this] { TryStep([&] { FindNext(); }); });
    connect(ReplaceButton, &QPushButton::clicked, this, [this] { TryStep([&] { Replace(); }); });
    connect(ReplaceAllButton, &QPushButton::clicked, this, [this] { TryStep([&] { ReplaceAll(); }); });
    // Cancel hides the window rather than closing it, so WA_DeleteOnClose does not delete it, and
    // its boxes and kept_ survive.
    connect(Command5, &QPushButton::clicked, this, &QWidget::hide);
    // Typing in the find box (not choosing from its list) ends the current search.
    connect(Text1->lineEdit(), &QLineEdit::textEdited, this, [this] {
        SetMatchButtons(false);
        MirrorFindNext();
    });
    // The window's keys wherever the focus is in it: Enter finds, Esc
    // cancels; F3 (finding on) is taken in event(), before the notepad's own
    // F3 that works in this window too.
    const auto key = [this](QKeySequence sequence, std::function<void()> command) {
        auto *shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [command] { TryStep(command); });
    };
    key(QKeySequence(Qt::Key_Return), [this] { Find(); });
    key(QKeySequence(Qt::Key_Enter), [this] { Find(); });
    key(QKeySequence(Qt::Key_Escape), [this] { hide(); });
    // Until a Find succeeds, only Find is enabled.
    SetMatchButtons(false);
    TryStep([&] { modOntop::MakeTopmost(this); });
}

frmFind::~frmFind()
{
    if (theFind == this)
        theFind = nullptr;
}

int frmFind::Options() const
{
    return (Check1->isChecked() ? vb::RichTextBox::rtfMatchCase : 0) |
           (Check2->isChecked() ? vb::RichTextBox::rtfWholeWord : 0);
}

void frmFind::SetMatchButtons(bool enabled)
{
    FindNextButton->setEnabled(enabled);
    ReplaceButton->setEnabled(enabled);
    ReplaceAllButton->setEnabled(enabled);
}

void frmFind::MirrorFindNext()
{
    if (notepad_ && notepad_->mnuFNext)
        notepad_->mnuFNext->setEnabled(FindNextButton->isEnabled());
}

void frmFind::ShowFind()
{
    if (!isVisible() && notepad_)
        move(notepad_->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

// The notepad becomes the active window with the caret in its text, so the
// user types on at the match; this window stays above it.
void frmFind::FocusNotepadText()
{
    notepad_->activateWindow();
    notepad_->rtbp->setFocus(Qt::OtherFocusReason);
}

bool frmFind::SelectionIsMatch() const
{
    const vb::RichTextBox *box = notepad_->rtbp;
    const QString find = Text1->currentText();
    // True only when the selection is exactly as long as the find text and a search from the
    // selection's start finds a match right there.
    return !find.isEmpty() && box->SelLength() == find.size() &&
           box->FindIndex(find, box->SelStart(), Options()) == box->SelStart();
}

void frmFind::Find()
{
    kept_ = 0;
    vb::RichTextBox *box = notepad_->rtbp;
    // The search starts at position 0 wherever the caret is, so Find always begins again at the
    // top.
    kept_ = box->Find(Text1->currentText(), 0, Options());
    if (kept_ < 0) {
        SetMatchButtons(false);
    } else {
        FocusNotepadText();
        SetMatchButtons(true);
    }
    Text1->addItem(Text1->currentText());
    MirrorFindNext();
}

void frmFind::FindNext()
{
    // The search starts one past the last match, and after a failed search kept_ is -1, so the
    // next Find Next starts at 0; a success leaves the buttons as they were.
    const int at = notepad_->rtbp->Find(Text1->currentText(), kept_ + 1, Options());
    kept_ = at;
    if (at < 0)
        SetMatchButtons(false);
    else
        FocusNotepadText();
    MirrorFindNext();
}

void frmFind::Replace()
{
    vb::RichTextBox *box = notepad_->rtbp;
    const QString replacement = Text2->currentText();
    int from = kept_ + 1;
    // Only a match is replaced; another selection is left alone and the search goes on.
    if (SelectionIsMatch()) {
        const int start = box->SelStart();
        box->SetSelText(replacement);
        // With a match of "cat" at 10 replaced by "dog!", the next search starts at 14, just after
        // the new text.
        from = start + int(replacement.size());
    }
    kept_ = box->Find(Text1->currentText(), std::max(0, from), Options());
    if (kept_ < 0)
        SetMatchButtons(false);
    Text2->addItem(replacement);
    MirrorFindNext();
}

void frmFind::ReplaceAll()
{
    vb::RichTextBox *box = notepad_->rtbp;
    const QString find = Text1->currentText();
    const QString replacement = Text2->currentText();
    kept_ = 0;
    if (!find.isEmpty()) {
        // The insertions below go through other cursors on the same document, and this cursor's
        // edit block groups them.
        QTextCursor edit = box->textCursor();
        edit.beginEditBlock(); // one undo step
        // Each search starts after the text just put in, so the loop ends
        // whatever the replacement holds; a match at the very start counts.
        int from = 0;
        // Replacing "a" with "aa" in "aaa" finds matches at 0, 2 and 4 and gives "aaaaaa", because
        // each search starts after the text just put in.
        for (int at = box->FindIndex(find, from, Options()); at >= 0; at = box->FindIndex(find, from, Options())) {
            QTextCursor c = box->textCursor();
            c.setPosition(at);
            c.setPosition(at + int(find.size()), QTextCursor::KeepAnchor);
            c.insertText(replacement);
            // kept_ ends at the start of the last match, or stays 0 when nothing matched.
            kept_ = at;
            from = at + int(replacement.size());
        }
        edit.endEditBlock();
    }
    SetMatchButtons(false);
    MirrorFindNext();
    Text2->addItem(replacement);
}

// F3 here is this window's Find Next, never the notepad's shortcut of the
// same key (which would make the key ambiguous and do nothing): the key is
// claimed before shortcuts are looked up, and then reaches keyPressEvent.
bool frmFind::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && isFindNextKey(static_cast<QKeyEvent *>(event))) {
        // Accepting ShortcutOverride makes Qt deliver the key as a key press instead of running a
        // shortcut.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void frmFind::keyPressEvent(QKeyEvent *event)
{
    if (isFindNextKey(event)) {
        TryStep([&] { FindNext(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmFind::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each time the window comes up, the menu item is brought in line with the buttons.
    MirrorFindNext();
}

void frmFind::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Each time this window becomes active, the menu item is set again from the Find Next button.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        MirrorFindNext();
}
