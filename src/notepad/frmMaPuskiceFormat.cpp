// The notepad's editing and formatting: the toolbar's keys and their state,
// the font boxes, the font and colour dialogs, bullets, sub- and superscript,
// change of case, date, pictures, the wrap views and the two resets.

#include "notepad/frmMaPuskice.h"

#include "notepad/frmFind.h"
#include "notepad/frmansi.h"
#include "platform/dialogs.h"
#include "platform/richtextbox.h"
#include "platform/textfile.h"
#include "platform/vb.h"
#include "shell/TryStep.h"
#include "shell/modRegisryAll.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFontDatabase>
#include <QImage>
#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>

namespace {

// A null action is skipped, so callers can pass Key(...) straight through.
void setPressed(QAction *key, bool pressed)
{
    if (key)
        key->setChecked(pressed);
}

} // namespace

// The toolbar and menu checks are mirrored from the selection. An empty optional means the
// selection mixes the property, and the matching key is shown unpressed.
void frmMaPuskice::AdjustButtons2()
{
    const auto flag = [&](const char *key, std::optional<bool> value) { setPressed(Key(QString::fromLatin1(key)), value.value_or(false)); };
    flag("Bold", rtbp->SelBold());
    flag("Italic", rtbp->SelItalic());
    flag("Underline", rtbp->SelUnderline());
    const std::optional<int> offset = rtbp->SelCharOffset();
    // The font boxes follow only text at the baseline. Sub- and superscript text is shrunk, so a
    // 10 pt superscript would otherwise put 7 in the size box and shift the next shift's base.
    if (offset && *offset == 0) {
        if (const auto name = rtbp->SelFontName())
            Combo1->setEditText(*name);
        if (const auto size = rtbp->SelFontSize())
            cmbSize->setEditText(vb::CStr(vb::Round(*size)));
    }
    // Alignment codes are 0 left, 1 right, 2 centre, as in Toolbar1_ButtonClick. A mixed alignment
    // leaves the three keys as they were.
    if (const auto a = rtbp->SelAlignment()) {
        setPressed(Key(QStringLiteral("Left")), *a == 0);
        setPressed(Key(QStringLiteral("Center")), *a == 2);
        setPressed(Key(QStringLiteral("Right")), *a == 1);
    }
    // A positive offset means raised and a negative one lowered. The menu items and the toolbar
    // keys are set alike.
    if (offset) {
        mnusup->setChecked(*offset > 0);
        mnusub->setChecked(*offset < 0);
        setPressed(Key(QStringLiteral("Sup")), *offset > 0);
        setPressed(Key(QStringLiteral("Sub")), *offset < 0);
    }
    if (const auto bullet = rtbp->SelBullet()) {
        mnuBullets->setChecked(*bullet);
        setPressed(Key(QStringLiteral("Bul")), *bullet);
    }
}

// Cut, Copy, Delete and the Copy key need a non-empty selection. Paste and Undo follow what the
// box reports it can do.
void frmMaPuskice::UpdateNotepadEditCommands()
{
    const bool selection = rtbp->SelLength() > 0;
    for (QAction *a : {mnuEditCut, mnuEditCopy, mnuEditClear, Key(QStringLiteral("Copy"))})
        a->setEnabled(selection);
    const bool paste = rtbp->CanPaste();
    mnuEditPaste->setEnabled(paste);
    Key(QStringLiteral("Paste"))->setEnabled(paste);
    const bool undo = rtbp->CanUndo();
    mnuEditUndo->setEnabled(undo);
    Key(QStringLiteral("Undo"))->setEnabled(undo);
}

// Keys are dispatched by name, and an unknown name does nothing.
void frmMaPuskice::Toolbar1_ButtonClick(const QString &key)
{
    const auto toggle = [&](std::optional<bool> (vb::RichTextBox::*get)() const, void (vb::RichTextBox::*set)(bool)) {
        // A selection that mixes the property gets it switched on.
        const bool on = !(rtbp->*get)().value_or(false);
        (rtbp->*set)(on);
        setPressed(Key(key), on);
    };
    // After applying the alignment, exactly one of the three alignment keys is left pressed.
    const auto align = [&](int alignment) {
        rtbp->SetSelAlignment(alignment);
        setPressed(Key(QStringLiteral("Left")), alignment == 0);
        setPressed(Key(QStringLiteral("Center")), alignment == 2);
        setPressed(Key(QStringLiteral("Right")), alignment == 1);
    };
    if (key == QLatin1String("New"))
        mnuNew_Click();
    else if (key == QLatin1String("Open"))
        mnuOpen_Click();
    else if (key == QLatin1String("Save"))
        mnuSave_Click();
    else if (key == QLatin1String("Print"))
        mnuprint_Click();
    else if (key == QLatin1String("Copy"))
        rtbp->copy();
    else if (key == QLatin1String("Paste"))
        rtbp->paste();
    else if (key == QLatin1String("Undo"))
        rtbp->undo();
    else if (key == QLatin1String("Left"))
        align(0);
    else if (key == QLatin1String("Center"))
        align(2);
    else if (key == QLatin1String("Right"))
        align(1);
    else if (key == QLatin1String("Bold"))
        toggle(&vb::RichTextBox::SelBold, &vb::RichTextBox::SetSelBold);
    else if (key == QLatin1String("Italic"))
        toggle(&vb::RichTextBox::SelItalic, &vb::RichTextBox::SetSelItalic);
    else if (key == QLatin1String("Underline"))
        toggle(&vb::RichTextBox::SelUnderline, &vb::RichTextBox::SetSelUnderline);
    else if (key == QLatin1String("Sup"))
        mnusup_Click();
    else if (key == QLatin1String("Sub"))
        mnusub_Click();
    else if (key == QLatin1String("Bul"))
        mnuBullets_Click();
    else if (key == QLatin1String("Insert"))
        InsertImageFile();
    else if (key == QLatin1String("Find"))
        frmFind::Instance(this)->ShowFind();
    else if (key == QLatin1String("simbol"))
        frmansi::Instance(this)->ShowSymbols();
}

// The list is filled once, on the box's first focus, and not at all when the box already holds
// items.
void frmMaPuskice::FillFontList()
{
    if (fontListFilled_ || Combo1->count() > 0)
        return;
    fontListFilled_ = true;
    // The box is disabled and a wait cursor shown while the installed families are listed and
    // added.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Combo1->setEnabled(false);
    // The typed font name is saved and put back, because adding items may replace the edit text.
    const QString kept = Combo1->currentText();
    QStringList families = QFontDatabase::families();
    families.removeAll(QStringLiteral("Symbol"));
    families.sort(Qt::CaseInsensitive);
    Combo1->addItems(families);
    Combo1->setEditText(kept);
    Combo1->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

// The dialog starts from the two boxes rather than the selection's own font. A non-numeric size
// box stops it before it opens. Mixed bold, italic, underline or strike-through start as off, and
// a mixed colour starts as 0.
void frmMaPuskice::mnuFont_Click()
{
    rtbp->setFocus();
    if (!vb::IsNumeric(cmbSize->currentText()))
        return;
    vb::FontChoice start;
    start.name = Combo1->currentText();
    start.size = vb::CDbl(cmbSize->currentText());
    start.bold = rtbp->SelBold().value_or(false);
    start.italic = rtbp->SelItalic().value_or(false);
    start.underline = rtbp->SelUnderline().value_or(false);
    start.strikethru = rtbp->SelStrikeThru().value_or(false);
    start.color = rtbp->SelColor().value_or(0);
    start.withColor = true;
    const std::optional<vb::FontChoice> chosen = vb::ShowFont(start);
    if (!chosen)
        return;
    // Every attribute is applied, even unchanged ones, so a selection that mixed them comes out
    // uniform.
    rtbp->SetSelItalic(chosen->italic);
    rtbp->SetSelBold(chosen->bold);
    rtbp->SetSelFontName(chosen->name);
    rtbp->SetSelFontSize(chosen->size);
    rtbp->SetSelStrikeThru(chosen->strikethru);
    rtbp->SetSelUnderline(chosen->underline);
    rtbp->SetSelColor(chosen->color);
    rtbp->setFocus();
    // The boxes take the chosen font so that later sub- and superscripts and markers use its size.
    Combo1->setEditText(chosen->name);
    cmbSize->setEditText(vb::CStr(chosen->size));
}

// When the selection has no single colour, no dialog is shown.
void frmMaPuskice::mnuFontColor_Click()
{
    const std::optional<std::uint32_t> current = rtbp->SelColor();
    if (!current)
        return;
    if (const std::optional<std::uint32_t> chosen = vb::ShowColor(*current))
        rtbp->SetSelColor(*chosen);
}

namespace {

// Text counts as raised or lowered by either the twips property the box keeps or Qt's own baseline
// offset.
bool isShifted(const QTextCharFormat &format)
{
    return format.property(vb::kCharOffsetTwipsProperty).toInt() != 0 || format.baselineOffset() != 0;
}

// The format a list paragraph's marker is drawn in: that of its first
// character that is neither raised nor lowered; in a paragraph without one,
// its own format back at the baseline in the given size. A new paragraph
// takes on the format typed last, so after a superscript paragraph the
// marker would otherwise be small and raised.
QTextCharFormat markerFormat(const QTextBlock &block, double unshiftedSize)
{
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (!isShifted(it.fragment().charFormat()) && !it.fragment().charFormat().isImageFormat())
            return it.fragment().charFormat();
    QTextCharFormat format = block.charFormat();
    if (isShifted(format)) {
        format.setProperty(vb::kCharOffsetTwipsProperty, 0);
        format.setBaselineOffset(0);
        if (unshiftedSize > 0)
            format.setFontPointSize(unshiftedSize);
    }
    return format;
}

} // namespace

// Every paragraph from the block holding the selection's start through the block holding its end
// is visited; the break at last stops the walk. Only list paragraphs are touched, and a block
// format is written only when it differs, so unchanged paragraphs add no edits.
void frmMaPuskice::UnshiftListMarkers()
{
    const QTextCursor selection = rtbp->textCursor();
    QTextDocument *document = rtbp->document();
    const QTextBlock last = document->findBlock(selection.selectionEnd());
    for (QTextBlock b = document->findBlock(selection.selectionStart()); b.isValid(); b = b.next()) {
        if (b.textList()) {
            // The size box's value is the size a shifted paragraph's marker falls back to.
            const QTextCharFormat format = markerFormat(b, vb::Val(cmbSize->currentText()));
            if (format != b.charFormat())
                QTextCursor(b).setBlockCharFormat(format);
        }
        if (b == last)
            break;
    }
}

// The edit block groups the bullet toggle and the marker fix into one undo step. A mixed selection
// is treated as off and gets bullets.
void frmMaPuskice::mnuBullets_Click()
{
    QTextCursor oneStep = rtbp->textCursor();
    oneStep.beginEditBlock();
    TryStep([&] { rtbp->SetSelBullet(!rtbp->SelBullet().value_or(false)); });
    TryStep([&] { UnshiftListMarkers(); });
    oneStep.endEditBlock();
    // The menu check is flipped rather than read back from the selection, and the Bul key then
    // copies it.
    mnuBullets->setChecked(!mnuBullets->isChecked());
    setPressed(Key(QStringLiteral("Bul")), mnuBullets->isChecked());
}

// Sub- and superscript share one rule: the command's check is reversed;
// ticked, the text is shifted and shrunk to 70 % of the size box's size and
// the other command goes off; unticked, it goes back to the size box's size.
// The shifts are not symmetric: s + 33 twips down, 5.5 s up.
void frmMaPuskice::ShiftText(bool raise)
{
    const double s = vb::Val(cmbSize->currentText());
    QAction *item = raise ? mnusup : mnusub;
    QAction *other = raise ? mnusub : mnusup;
    QAction *key = Key(raise ? QStringLiteral("Sup") : QStringLiteral("Sub"));
    QAction *otherKey = Key(raise ? QStringLiteral("Sub") : QStringLiteral("Sup"));
    item->setChecked(!item->isChecked());
    if (item->isChecked()) {
        // For s = 12: raised by lround(66) = 66 twips, or lowered by -12 - 33 = -45 twips. Either
        // way the size becomes 8.4.
        rtbp->SetSelCharOffset(static_cast<int>(std::lround(raise ? s * 5.5 : -s - 33)));
        rtbp->SetSelFontSize(s * 0.7);
        other->setChecked(false);
        setPressed(key, true);
        setPressed(otherKey, false);
    } else {
        rtbp->SetSelCharOffset(0);
        // Unticking restores the size box's size, not the size the text had before it was shifted.
        rtbp->SetSelFontSize(s);
        setPressed(key, false);
    }
}

void frmMaPuskice::mnusub_Click()
{
    ShiftText(false);
}

void frmMaPuskice::mnusup_Click()
{
    ShiftText(true);
}

// The replaced text is selected again from its old start with the original length, so the user
// sees what changed.
void frmMaPuskice::mnuChangeCase(bool upper)
{
    const QString text = rtbp->SelText();
    if (text.isEmpty())
        return;
    const int start = rtbp->SelStart();
    rtbp->SetSelText(upper ? text.toUpper() : text.toLower());
    rtbp->SetSelStart(start);
    rtbp->SetSelLength(int(text.size()));
}

void frmMaPuskice::mniInsDate_Click()
{
    // The date and time use the system locale's short format and replace the selection.
    rtbp->SetSelText(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
}

void frmMaPuskice::mnuSelLine_Click()
{
    rtbp->setFocus();
    // QTextCursor's line moves follow the laid-out line, so in wrapped text one displayed line is
    // selected, not the whole paragraph.
    rtbp->moveCursor(QTextCursor::StartOfLine);
    rtbp->moveCursor(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
}

void frmMaPuskice::InsertImageFile()
{
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Insert Image");
    request.defaultExt = QStringLiteral("jpg");
    // The filter is a list of description and pattern pairs separated by bars. The first pair
    // covers every picture type offered.
    request.filter = QStringLiteral(
        "Images (*.bmp;*.jpg;*.jpeg;*.gif;*.png)|*.bmp;*.jpg;*.jpeg;*.gif;*.png|Bitmap (*.bmp)|*.bmp|JPG "
        "(*.jpg)|*.jpg;*.jpeg|GIF (*.gif)|*.gif|PNG (*.png)|*.png|All Files (*.*)|*.*");
    const std::optional<QString> name = vb::ShowOpen(request);
    if (!name)
        return;
    // Straight into the document: the clipboard keeps what the user put there.
    const vb::FileBytes bytes = vb::ReadDocumentFile(*name);
    QImage image;
    // A read failure reports the reader's error, and readable bytes that QImage cannot decode
    // report that the file is not a picture.
    if (!bytes.ok || !image.loadFromData(bytes.bytes)) {
        vb::MsgBox(QStringLiteral("Cannot insert \"") + *name + QStringLiteral("\":\n") +
                       (bytes.ok ? QStringLiteral("It is not a picture.") : bytes.error),
                   vb::vbExclamation, QStringLiteral("Insert Image"));
        return;
    }
    rtbp->InsertImage(image);
}

void frmMaPuskice::mnuViewMode_Click(int index)
{
    TryStep([&] { rtbp->SetViewMode(index); });
    // Exactly one of the three view items is left checked, the one at index.
    for (int i = 0; i < 3; ++i)
        mnuViewMode[i]->setChecked(i == index);
}

void frmMaPuskice::ResetEditor()
{
    // The text and the typing format are cleared, then the base font is taken from the two boxes.
    // The flag is cleared last because clearing the text counts as a change.
    rtbp->SetText(QString());
    rtbp->SetSelStart(0);
    rtbp->SetSelBold(false);
    rtbp->SetSelItalic(false);
    rtbp->SetSelUnderline(false);
    rtbp->SetSelStrikeThru(false);
    rtbp->SetSelColor(0);
    rtbp->SetSelAlignment(0);
    rtbp->SetBaseFont(Combo1->currentText(), vb::Val(cmbSize->currentText()));
    SetDocModified(false);
}

void frmMaPuskice::ResetFormatting()
{
    // Checkable keys are unticked in toolbar order up to the one named Insert. Keys placed after
    // it keep their state, so the order of the toolbar matters here.
    for (QAction *a : Toolbar1->actions()) {
        if (a->objectName() == QLatin1String("Insert"))
            break;
        if (a->isCheckable())
            a->setChecked(false);
    }
    rtbp->SetSelBold(false);
    rtbp->SetSelItalic(false);
    rtbp->SetSelUnderline(false);
    rtbp->SetSelCharOffset(0);
    const double size = vb::Val(cmbSize->currentText());
    // A size box that is not a positive number leaves the typing size as it is.
    if (size > 0)
        rtbp->SetSelFontSize(size);
    rtbp->SetSelBullet(false);
}

void frmMaPuskice::LoadNotepadFont()
{
    // Both values are read under "mpad", falling back to Arial and 10 when nothing is stored.
    const QString font = modRegisryAll::GetSetting(QStringLiteral("mpad"), QStringLiteral("font"), QStringLiteral("Arial"));
    const QString size = modRegisryAll::GetSetting(QStringLiteral("mpad"), QStringLiteral("size"), QStringLiteral("10"));
    Combo1->setEditText(font);
    cmbSize->setEditText(size);
    // The stored size is text and passes through Val, as SaveNotepadFont stores the box text as
    // typed.
    rtbp->SetBaseFont(font, vb::Val(size));
}

void frmMaPuskice::SaveNotepadFont()
{
    modRegisryAll::SaveSetting(QStringLiteral("mpad"), QStringLiteral("font"), Combo1->currentText());
    modRegisryAll::SaveSetting(QStringLiteral("mpad"), QStringLiteral("size"), cmbSize->currentText());
}
