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

using vb::RichTextBox;

namespace {

RichTextBox::FileType typeOf(const QString &name)
{
    return NotepadRules::IsRtfName(name) ? RichTextBox::rtfRTF : RichTextBox::rtfText;
}

QString sizeTextOf(const QString &path)
{
    return NotepadRules::SizeText(QFileInfo(path).size());
}

} // namespace

QString frmMaPuskice::PodeliFje(const QString &path)
{
    return NotepadRules::PodeliFje(path);
}

void frmMaPuskice::ReportFileFailure(const QString &what, const QString &path, const QString &reason)
{
    vb::MsgBox(what + QStringLiteral(" \"") + path + QStringLiteral("\":\n") + reason, vb::vbExclamation,
               QStringLiteral("Scrivel"));
}

std::optional<RichTextBox::LoadedFile> frmMaPuskice::ReadForShowing(const QString &path)
{
    QString error;
    std::optional<RichTextBox::LoadedFile> file = RichTextBox::ReadFile(path, typeOf(path), &error);
    if (!file)
        ReportFileFailure(QStringLiteral("Cannot open"), path, error);
    return file;
}

void frmMaPuskice::ShowAsFile(const QString &path)
{
    Panels[1]->setText(path);
    Panels[2]->setText(sizeTextOf(path));
    setWindowTitle(NotepadRules::Caption(QFileInfo(path).fileName()));
}

bool frmMaPuskice::NovoGa()
{
    if (DocModified) {
        const int answer = vb::MsgBox(QStringLiteral("Do you want to save the changes to ") + Panels[1]->text() +
                                          QStringLiteral("?"),
                                      vb::vbYesNoCancel, QStringLiteral("Scrivel"));
        if (answer == vb::vbCancel)
            return false;
        if (answer == vb::vbYes && !mnuSave_Click())
            return false;
    }
    TryStep([&] { rtbp->SetText(QString()); });
    setWindowTitle(NotepadRules::UntitledCaption());
    DocModified = false;
    Panels[1]->setText(QStringLiteral("Untitled"));
    Panels[2]->setText(QStringLiteral("0 KB"));
    TryStep([&] { ResetFormatting(); });
    TryStep([&] { ResetEditor(); });
    return true;
}

void frmMaPuskice::mnuNew_Click()
{
    NovoGa();
}

void frmMaPuskice::mnuOpen_Click()
{
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.filter = NotepadRules::DocumentFilter();
    const std::optional<QString> name = vb::ShowOpen(request);
    if (!name)
        return;
    // A file that cannot be read changes nothing.
    const std::optional<RichTextBox::LoadedFile> file = ReadForShowing(*name);
    if (!file || !NovoGa())
        return;
    rtbp->ShowFile(*file);
    ShowAsFile(*name);
    modRecent::AddRecentNotepadFile(RecentMenu(), *name);
    DocModified = false;
}

bool frmMaPuskice::mnuSave_Click()
{
    if (NotepadRules::IsUntitled(windowTitle()))
        return mnuSaveas_Click();
    const QString path = Panels[1]->text();
    QString error;
    if (!rtbp->SaveFile(path, typeOf(path), &error)) {
        ReportFileFailure(QStringLiteral("Cannot save"), path, error);
        return false;
    }
    DocModified = false;
    Panels[2]->setText(sizeTextOf(path));
    return true;
}

bool frmMaPuskice::mnuSaveas_Click()
{
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Save As");
    request.filter = NotepadRules::DocumentFilter();
    request.confirmOverwrite = true;
    const std::optional<QString> name = vb::ShowSave(request);
    if (!name)
        return false;
    QString error;
    if (!rtbp->SaveFile(*name, typeOf(*name), &error)) {
        ReportFileFailure(QStringLiteral("Cannot save"), *name, error);
        return false;
    }
    ShowAsFile(*name);
    modRecent::AddRecentNotepadFile(RecentMenu(), *name);
    DocModified = false;
    return true;
}

void frmMaPuskice::mnuRevert_Click()
{
    if (vb::MsgBox(QStringLiteral("Revert to last saved version?"), vb::vbOKCancel | vb::vbQuestion) != vb::vbOK)
        return;
    const QString path = Panels[1]->text();
    if (path.isEmpty() || NotepadRules::IsUntitled(windowTitle()))
        return;
    if (const std::optional<RichTextBox::LoadedFile> file = ReadForShowing(path))
        rtbp->ShowFile(*file);
    // The reverted text still counts as a change, so Save stays offered.
}

void frmMaPuskice::mnuRecent_Click(int index)
{
    if (index < 1 || index > modRecent::RecentNotepadFileCount)
        return;
    if (!rtbp->Text().isEmpty() && DocModified) {
        const int answer = vb::MsgBox(QStringLiteral("Do you want to save the changes?"),
                                      vb::vbYesNoCancel | vb::vbQuestion);
        if (answer == vb::vbCancel)
            return;
        if (answer == vb::vbYes && !mnuSave_Click())
            return;
    }
    const QString path = mnuRecent[index]->text();
    const std::optional<RichTextBox::LoadedFile> file = ReadForShowing(path);
    if (!file)
        return;
    TryStep([&] { ResetEditor(); });
    TryStep([&] { ResetFormatting(); });
    rtbp->ShowFile(*file);
    Panels[1]->setText(path);
    Panels[2]->setText(sizeTextOf(path));
    modRecent::AddRecentNotepadFile(RecentMenu(), path);
    DocModified = false;
    setWindowTitle(NotepadRules::Caption(PodeliFje(path)));
}

void frmMaPuskice::mnuFile_Click()
{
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
    if (DocModified &&
        vb::MsgBox(QStringLiteral("Save document before you proceed."), vb::vbYesNo | vb::vbExclamation, title) ==
            vb::vbYes &&
        !mnuSave_Click())
        return;
    const QString recipient = vb::InputBox(QStringLiteral("Please, type recipient email adress."),
                                           QStringLiteral("Send to email"));
    if (recipient.isEmpty())
        return;
    QString error;
    if (!vb::ComposeMail(recipient, Panels[1]->text(), &error))
        vb::MsgBox(error, vb::vbCritical);
}

void frmMaPuskice::closeEvent(QCloseEvent *event)
{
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
    TryStep([&] { SaveNotepadFont(); });
    DocModified = false;
    event->accept();
}
