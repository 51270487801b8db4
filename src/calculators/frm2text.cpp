/*
 * Builds the history panel, a borderless tool window owned by the calculator. Its four toolbar
 * actions all go through Toolbar1_ButtonClick, keyed by their text. Append adds records at the end
 * of the read-only-in-spirit text box. Each time the panel is activated, Form_Activate either
 * centres the current paragraph or, when the calculator is hidden, hides the panel and resets the
 * calculator's "Show Panel" menu text. Its height is taken from the calculator's face, so the
 * calculator must be built first.
 */
#include "calculators/frm2text.h"

#include "calculators/frmComplex.h"
#include "platform/dialogs.h"
#include "platform/ownedwindow.h"
#include "shell/TryStep.h"
#include "shell/Workbench.h"
#include "calculators/frmHelp.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>

namespace {

// Design measures in twips, at 15 twips a pixel.
constexpr int PanelWidth = 3000 / 15;
// The toolbar takes the top 24 pixels, and the text box gets the rest.
constexpr int ToolbarHeight = 360 / 15;

} // namespace

frm2text::frm2text(frmComplex *calculator)
    : QWidget(calculator, Qt::Tool | Qt::FramelessWindowHint), calculator_(calculator)
{
    vb::MakeOwnedWindow(this, calculator);
    setObjectName(QStringLiteral("frm2text"));
    setWindowTitle(QStringLiteral("History"));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(16, 16));
    struct Button {
        const char *key, *tooltip;
        QStyle::StandardPixmap icon;
    };
    const Button buttons[] = {
        {"New", "New panel", QStyle::SP_FileIcon},
        {"Copy", "Copy selected text", QStyle::SP_DialogSaveButton},
        {"Clear", "Clear selected text", QStyle::SP_DialogDiscardButton},
        {"Pad", "Start Scrivel", QStyle::SP_FileDialogDetailedView},
    };
    for (const Button &b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        QAction *action = Toolbar1->addAction(style()->standardIcon(b.icon), key);
        action->setObjectName(key);
        action->setProperty("Key", key);
        action->setToolTip(QString::fromLatin1(b.tooltip));
        // The key is captured by copy, so each action dispatches its own key.
        connect(action, &QAction::triggered, this, [this, key] { TryStep([this, &key] { Toolbar1_ButtonClick(key); }); });
    }

    rt1 = new QTextEdit(this);
    rt1->setObjectName(QStringLiteral("rt1"));
    rt1->setAcceptRichText(false);
    rt1->setLineWrapMode(QTextEdit::WidgetWidth);

    // Not resizable: as tall as the calculator's face, as wide as the record.
    setFixedSize(PanelWidth, calculator_->Picture1->height());
}

void frm2text::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The record below the toolbar.
    Toolbar1->setGeometry(0, 0, width(), ToolbarHeight);
    // With a fixed size this runs once, when the panel is first given its size.
    rt1->setGeometry(0, ToolbarHeight, width(), height() - ToolbarHeight);
}

bool frm2text::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void frm2text::Form_Activate()
{
    // Only the paragraph or paragraphs under the text cursor are centred.
    if (calculator_->isVisible()) {
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        rt1->textCursor().mergeBlockFormat(centred);
        return;
    }
    hide();
    // The menu text is reset so that the next toggle shows the panel again.
    calculator_->PanelToggle()->mnupanel->setText(QStringLiteral("&Show Panel"));
}

void frm2text::Append(const QString &text)
{
    // Inserts at the document's end whatever the user's cursor or selection, then moves the view
    // there and scrolls to it.
    QTextCursor end(rt1->document());
    end.movePosition(QTextCursor::End);
    // Records are written with "\r\n", which becomes a single paragraph break here.
    end.insertText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    rt1->setTextCursor(end);
    rt1->ensureCursorVisible();
}

QString frm2text::Text() const
{
    return rt1->toPlainText();
}

void frm2text::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QStringLiteral("New")) {
        // An empty record is left as it is, without a prompt. Otherwise any answer except No
        // clears it.
        if (rt1->toPlainText().isEmpty())
            return;
        if (frmComplex::Message(QStringLiteral("This will clear current panel. Continue?"), vb::vbYesNo | vb::vbInformation,
                       QStringLiteral("New panel")) != vb::vbNo)
            rt1->clear();
    } else if (key == QStringLiteral("Copy")) {
        // Qt separates paragraphs in selectedText with U+2029, which becomes "\n" for the
        // clipboard.
        const QString selected = rt1->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
        if (selected.isEmpty()) {
            frmComplex::Message(QStringLiteral("Select text you want to copy."), vb::vbInformation);
            return;
        }
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(selected);
    } else if (key == QStringLiteral("Clear")) {
        QTextCursor cursor = rt1->textCursor();
        if (!cursor.hasSelection()) {
            frmComplex::Message(QStringLiteral("Select text you want to erase."), vb::vbInformation);
            return;
        }
        cursor.removeSelectedText();
        // The cursor is written back so that the text box shows the collapsed selection.
        rt1->setTextCursor(cursor);
    } else if (key == QStringLiteral("Pad")) {
        // Only brings up the notepad: its document stays as it is.
        if (shell::NotepadSink *notepad = shell::Services() ? shell::Services()->Notepad() : nullptr)
            notepad->ShowNotepad(false);
    }
}
