// The notepad's document commands: new, open, save, save as, revert, the
// recent files, e-mail and the window's close. Every path that would replace
// or close a document with unsaved changes asks first, and stops on Cancel
// or when the save that was asked for did not happen.

#include "notepad/frmMaPuskice.h"

#include "notepad/NotepadRules.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/richtextbox.h"
#include "shell/TryStep.h"
#include "shell/modRecent.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>

using vb::RichTextBox;

namespace {

QString sizeTextOf(const QString &path)
{
    return NotepadRules::SizeText(QFileInfo(path).size());
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a), second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

} // namespace

QString frmMaPuskice::PodeliFje(const QString &path)
{
    return NotepadRules::PodeliFje(path);
}

// Calling mnuFile_Click here updates Save and Revert as soon as the flag changes, not only when
// the File menu opens, so Save's shortcut follows the document's state.
void frmMaPuskice::SetDocModified(bool modified)
{
    DocModified = modified;
    mnuFile_Click();
}

// The message reads as what, the quoted path, then the reason on its own line, e.g. Cannot open
// "a.txt": followed by the reader's error.
void frmMaPuskice::ReportFileFailure(const QString &what, const QString &path, const QString &reason)
{
    vb::MsgBox(what + QStringLiteral(" \"") + path + QStringLiteral("\":\n") + reason, vb::vbExclamation,
               QStringLiteral("Scrivel"));
}

// On failure the message has already been shown, so callers only need to return when the optional
// is empty.
std::optional<NotepadDocument::File> frmMaPuskice::ReadForShowing(const QString &path)
{
    QString error;
    std::optional<NotepadDocument::File> file = NotepadDocument::Read(path, &error);
    if (!file)
        ReportFileFailure(QStringLiteral("Cannot open"), path, error);
    return file;
}

// The file's form and unkept list are kept together with the path they came from. This is so that
// WriteDocument and ConfirmSaveOver can tell later whether a save targets that same file.
void frmMaPuskice::ShowDocument(const NotepadDocument::File &file, const QString &path)
{
    rtbp->ShowFile(file);
    docForm_ = file.form;
    unkept_ = file.unkept;
    unkeptPath_ = path;
}

void frmMaPuskice::SayWhatCannotBeKept()
{
    if (!unkept_.isEmpty())
        vb::MsgBox(NotepadDocument::UnkeptContentText(QFileInfo(unkeptPath_).fileName(), unkept_) +
                       QStringLiteral("\nIt is not kept as it was, and Scrivel asks before saving over this file."),
                   vb::vbExclamation, QStringLiteral("Scrivel"));
}

// Only a save over the very file whose content could not be kept asks. Saving under another name,
// or when nothing was lost, writes without a question.
bool frmMaPuskice::ConfirmSaveOver(const QString &path)
{
    if (unkept_.isEmpty() || !sameFile(path, unkeptPath_))
        return true;
    return vb::MsgBox(NotepadDocument::UnkeptContentText(QFileInfo(path).fileName(), unkept_) +
                          QStringLiteral("\nSave anyway?"),
                      vb::vbYesNo | vb::vbExclamation, QStringLiteral("Scrivel")) == vb::vbYes;
}

// The text is first encoded in the file's own form. If a character does not fit, the user is
// asked. On Yes, docForm_ itself switches to UTF-8 without a byte-order mark, so later saves stay
// in UTF-8.
std::optional<QByteArray> frmMaPuskice::PlainTextBytes(const QString &path)
{
    const QString text = rtbp->Text();
    if (std::optional<QByteArray> bytes = vb::EncodePlainTextAs(text, docForm_))
        return bytes;
    // A character the file's encoding has no code for: the file changes to
    // UTF-8 only when the user agrees.
    const QString question = QFileInfo(path).fileName() + QStringLiteral(" is written in ") +
                             vb::EncodingName(docForm_.encoding) +
                             QStringLiteral(", which cannot hold some of its characters.\nSave it in UTF-8 instead?");
    if (vb::MsgBox(question, vb::vbYesNo | vb::vbExclamation, QStringLiteral("Scrivel")) != vb::vbYes)
        return std::nullopt;
    docForm_.encoding = vb::TextForm::Utf8;
    docForm_.byteOrderMark = false;
    return vb::EncodePlainTextAs(text, docForm_);
}

// RTF names are written by the rich text box as RTF. Every other name is written as plain text
// bytes in docForm_. A declined question returns false without an error message.
bool frmMaPuskice::WriteDocument(const QString &path)
{
    if (!ConfirmSaveOver(path))
        return false;
    QString error;
    bool written = false;
    if (NotepadRules::IsRtfName(path)) {
        written = rtbp->SaveFile(path, RichTextBox::rtfRTF, &error);
    } else {
        // PlainTextBytes may already have switched docForm_ to UTF-8. When the write then fails,
        // the earlier form is restored, so the document is still described by what is on disk.
        const vb::TextForm before = docForm_;
        const std::optional<QByteArray> bytes = PlainTextBytes(path);
        if (!bytes)
            return false;
        written = vb::WriteFileAtomic(path, *bytes, &error);
        if (!written)
            docForm_ = before;
    }
    if (!written) {
        ReportFileFailure(QStringLiteral("Cannot save"), path, error);
        return false;
    }
    // Once the unkept file has been overwritten, its lost content no longer exists, so later saves
    // there stop asking.
    if (sameFile(path, unkeptPath_))
        unkept_.clear();
    return true;
}

// Panel 1 gets the full path that Save and Revert use; the caption shows only the file name.
void frmMaPuskice::ShowAsFile(const QString &path)
{
    Panels[1]->setText(path);
    Panels[2]->setText(sizeTextOf(path));
    setWindowTitle(NotepadRules::Caption(QFileInfo(path).fileName()));
}

bool frmMaPuskice::NovoGa()
{
    return StartNewDocument(nullptr);
}

// With changes pending, Cancel or a save that did not happen returns false and leaves the document
// untouched. The saved flag tells the caller whether a save wrote a file first.
bool frmMaPuskice::StartNewDocument(bool *saved)
{
    if (saved)
        *saved = false;
    if (DocModified) {
        const int answer = vb::MsgBox(QStringLiteral("Do you want to save the changes to ") + Panels[1]->text() +
                                          QStringLiteral("?"),
                                      vb::vbYesNoCancel, QStringLiteral("Scrivel"));
        if (answer == vb::vbCancel)
            return false;
        if (answer == vb::vbYes) {
            if (!mnuSave_Click())
                return false;
            if (saved)
                *saved = true;
        }
    }
    TryStep([&] { rtbp->SetText(QString()); });
    setWindowTitle(NotepadRules::UntitledCaption());
    Panels[1]->setText(QStringLiteral("Untitled"));
    Panels[2]->setText(QStringLiteral("0 KB"));
    // A new document forgets the old file's encoding and unkept content, so its first save uses
    // the default form and asks nothing.
    docForm_ = vb::TextForm();
    unkept_.clear();
    unkeptPath_.clear();
    TryStep([&] { ResetFormatting(); });
    TryStep([&] { ResetEditor(); });
    // The flag is cleared last, because clearing the text and resetting the formatting above count
    // as changes.
    SetDocModified(false);
    return true;
}

void frmMaPuskice::mnuNew_Click()
{
    NovoGa();
}

// The chosen file is read before the save question, so a file that cannot be read leaves the
// current document and its changes alone.
void frmMaPuskice::mnuOpen_Click()
{
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.filter = NotepadRules::DocumentFilter();
    const std::optional<QString> name = vb::ShowOpen(request);
    if (!name)
        return;
    // A file that cannot be read changes nothing.
    std::optional<NotepadDocument::File> file = ReadForShowing(*name);
    bool saved = false;
    if (!file || !StartNewDocument(&saved))
        return;
    // The save asked for may have written this very file: show what is on disk now.
    if (saved && !(file = ReadForShowing(*name)))
        return;
    ShowDocument(*file, *name);
    ShowAsFile(*name);
    modRecent::AddRecentNotepadFile(RecentMenu(), *name);
    // Showing the file changed the box's text, so the flag is cleared only after it. The warning
    // about unkept content comes after that.
    SetDocModified(false);
    SayWhatCannotBeKept();
}

// A document counts as untitled by its caption, not by panel 1, and then goes through Save As.
// True only after a successful write.
bool frmMaPuskice::mnuSave_Click()
{
    if (NotepadRules::IsUntitled(windowTitle()))
        return mnuSaveas_Click();
    const QString path = Panels[1]->text();
    if (!WriteDocument(path))
        return false;
    SetDocModified(false);
    // The size panel is read from disk after the write, so it shows the saved file's size.
    Panels[2]->setText(sizeTextOf(path));
    return true;
}

// The dialog itself asks before overwriting. WriteDocument may ask again when the target is the
// file with unkept content. Returning false stops New, Open and Close that depend on this save.
bool frmMaPuskice::mnuSaveas_Click()
{
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Save As");
    request.filter = NotepadRules::DocumentFilter();
    request.confirmOverwrite = true;
    const std::optional<QString> name = vb::ShowSave(request);
    if (!name || !WriteDocument(*name))
        return false;
    ShowAsFile(*name);
    modRecent::AddRecentNotepadFile(RecentMenu(), *name);
    SetDocModified(false);
    return true;
}

void frmMaPuskice::mnuRevert_Click()
{
    if (vb::MsgBox(QStringLiteral("Revert to last saved version?"), vb::vbOKCancel | vb::vbQuestion) != vb::vbOK)
        return;
    const QString path = Panels[1]->text();
    // The question comes before this check, so an untitled document is asked and then nothing
    // happens.
    if (path.isEmpty() || NotepadRules::IsUntitled(windowTitle()))
        return;
    if (const std::optional<NotepadDocument::File> file = ReadForShowing(path)) {
        ShowDocument(*file, path);
        SayWhatCannotBeKept();
    }
    // The reverted text still counts as a change, so Save stays offered.
}

// Only indices 1 to RecentNotepadFileCount are used, matching mnuRecent's slots. Slot 0 is never
// read. Unlike Open, the save happens before the file is read, so a save that wrote this file is
// shown as saved.
void frmMaPuskice::mnuRecent_Click(int index)
{
    if (index < 1 || index > modRecent::RecentNotepadFileCount)
        return;
    // An emptied document with changes is replaced without asking.
    if (!rtbp->Text().isEmpty() && DocModified) {
        const int answer = vb::MsgBox(QStringLiteral("Do you want to save the changes?"),
                                      vb::vbYesNoCancel | vb::vbQuestion);
        if (answer == vb::vbCancel)
            return;
        if (answer == vb::vbYes && !mnuSave_Click())
            return;
    }
    const QString path = mnuRecent[index]->text();
    const std::optional<NotepadDocument::File> file = ReadForShowing(path);
    if (!file)
        return;
    TryStep([&] { ResetEditor(); });
    TryStep([&] { ResetFormatting(); });
    ShowDocument(*file, path);
    Panels[1]->setText(path);
    Panels[2]->setText(sizeTextOf(path));
    modRecent::AddRecentNotepadFile(RecentMenu(), path);
    // The caption is built from PodeliFje(path), where ShowAsFile uses the plain file name.
    setWindowTitle(NotepadRules::Caption(PodeliFje(path)));
    SetDocModified(false);
    SayWhatCannotBeKept();
}

void frmMaPuskice::mnuFile_Click()
{
    // Save is offered only for a changed document. Revert additionally needs a document bound to a
    // file.
    mnuSave->setEnabled(DocModified);
    mnuRevert->setEnabled(!NotepadRules::IsUntitled(windowTitle()) && DocModified);
}

void frmMaPuskice::mnuEmail_Click()
{
    const QString title = QStringLiteral("Send to Email");
    if (NotepadRules::IsUntitled(windowTitle())) {
        vb::MsgBox(QStringLiteral("Save document before you proceed."), vb::vbExclamation | vb::vbOKOnly, title);
        return;
    }
    // Answering No proceeds and sends the file as it is on disk, since the path in panel 1 is what
    // ComposeMail gets. A save that fails stops here.
    if (DocModified &&
        vb::MsgBox(QStringLiteral("Save document before you proceed."), vb::vbYesNo | vb::vbExclamation, title) ==
            vb::vbYes &&
        !mnuSave_Click())
        return;
    const QString recipient = vb::InputBox(QStringLiteral("Please, type recipient email adress."),
                                           QStringLiteral("Send to email"));
    // A cancelled or empty input sends nothing.
    if (recipient.isEmpty())
        return;
    // A composer that gives up later (no mail program set up) is reported
    // then, on this window when it is still open.
    const QPointer<frmMaPuskice> self(this);
    const auto failed = [self](const QString &reason) {
        const vb::DialogParentScope dialogs(self);
        vb::MsgBox(reason, vb::vbCritical);
    };
    QString error;
    // An immediate failure is reported here, while a later one goes through the failed callback.
    if (!vb::ComposeMail(recipient, Panels[1]->text(), &error, failed))
        vb::MsgBox(error, vb::vbCritical);
}

void frmMaPuskice::closeEvent(QCloseEvent *event)
{
    // The scope makes the save question and any dialogs from mnuSave_Click belong to this window.
    const vb::DialogParentScope dialogs(this);
    if (DocModified) {
        const int answer = vb::MsgBox(QStringLiteral("Save changes before closing?"), vb::vbYesNoCancel | vb::vbQuestion,
                                      QStringLiteral("Save Changes"));
        // Unsaved text is never lost: a cancelled or failed save keeps the window.
        if (answer == vb::vbCancel || (answer == vb::vbYes && !mnuSave_Click())) {
            event->ignore();
            return;
        }
    }
    // The font boxes are stored on every close that goes ahead, whether or not the document was
    // saved.
    TryStep([&] { SaveNotepadFont(); });
    // After a No answer the changes are dropped, so the flag is cleared before the window closes.
    SetDocModified(false);
    event->accept();
}
