#pragma once
// The notepad "Scrivel": one top-level rich-text editing window for plain
// text and RTF documents, and the place other windows hand their texts to
// (shell::NotepadSink).
//
// Split by concern: frmMaPuskice.cpp (controls, menus, toolbar, life cycle,
// the hand-over members), frmMaPuskiceFiles.cpp (new, open, save, revert,
// recent files, e-mail, close), frmMaPuskiceFormat.cpp (editing and
// formatting, the font boxes, the toolbar's state), frmMaPuskicePrint.cpp
// (printing and page set-up).
//
// The document's path is the text of status panel 1; it is "Untitled" for a
// document not bound to a file, and the caption then ends in "Untitled".

#include "notepad/NotepadDocument.h"
#include "platform/richtextbox.h"
#include "shell/Workbench.h"

#include <QMainWindow>
#include <array>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolBar;

class frmMaPuskice : public QMainWindow, public shell::NotepadSink {
    Q_OBJECT

public:
    // The notepad, created (and loaded, not shown) on first use.
    static frmMaPuskice *Instance();
    // The notepad when it is loaded, else null.
    static frmMaPuskice *Existing();
    ~frmMaPuskice() override;

    // ---- what other windows use (shell::NotepadSink) ----
    bool NovoGa() override;
    void SetDocumentText(const QString &text) override;
    void InsertAtCaret(const QString &text) override;
    void ShowNotepad(bool maximized) override;
    // Inserts text at the caret in a given font (the value tables' hand-over).
    void InsertAtCaretInFont(const QString &text, const QString &font, double size) override;

    // ---- controls ----
    vb::RichTextBox *rtbp = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QComboBox *Combo1 = nullptr;  // font name
    QComboBox *cmbSize = nullptr; // font size
    QStatusBar *SB1 = nullptr;
    std::array<QLabel *, 3> Panels{}; // 1 path, 2 size

    QMenu *mnuFile = nullptr;
    QAction *mnuNew = nullptr, *mnuOpen = nullptr, *mnuSave = nullptr, *mnuSaveas = nullptr, *mnuRevert = nullptr;
    QAction *mnuEmail = nullptr, *mnuprint = nullptr, *mnuPrSetup = nullptr, *mnuExit = nullptr;
    QAction *mnuSeparator2 = nullptr;
    std::array<QAction *, 6> mnuRecent{}; // 1 to 5
    QMenu *mnuEdit = nullptr;
    QAction *mnuEditUndo = nullptr, *mnuEditCut = nullptr, *mnuEditCopy = nullptr, *mnuEditPaste = nullptr;
    QAction *mnuEditClear = nullptr, *mnuSelAll = nullptr, *mnuSelLine = nullptr;
    QMenu *mnuTools = nullptr;
    QAction *mnuInsGraph = nullptr, *mnuInSymbol = nullptr, *mniInsDate = nullptr, *mnuFind = nullptr,
            *mnuFNext = nullptr;
    QMenu *mnuformat = nullptr;
    QAction *mnuFont = nullptr, *mnuFontColor = nullptr, *mnuuperrcase = nullptr, *mnulowercase = nullptr;
    QAction *mnuBullets = nullptr, *mnusup = nullptr, *mnusub = nullptr;
    std::array<QAction *, 3> mnuViewMode{};

    // A toolbar key by name ("New", "Bold", ...).
    QAction *Key(const QString &key) const;

    // Set by every change of the text or its formatting, cleared when the
    // document is new, opened or saved (SetDocModified keeps Save's enabled
    // state in step, so its shortcut always works on a changed document).
    bool DocModified = false;
    void SetDocModified(bool modified);
    // The document's full path, or "Untitled".
    QString DocumentPath() const;

    // ---- document commands (frmMaPuskiceFiles.cpp) ----
    void mnuNew_Click();
    void mnuOpen_Click();
    // True when the document was saved (Save As for an untitled document).
    bool mnuSave_Click();
    bool mnuSaveas_Click();
    void mnuRevert_Click();
    void mnuRecent_Click(int index);
    void mnuEmail_Click();
    void mnuFile_Click(); // the File menu opens
    static QString PodeliFje(const QString &path);

    // ---- editing and formatting (frmMaPuskiceFormat.cpp) ----
    void AdjustButtons2();
    void UpdateNotepadEditCommands();
    void ResetEditor();
    void ResetFormatting();
    void InsertImageFile();
    void Toolbar1_ButtonClick(const QString &key);
    void mnuFont_Click();
    void mnuFontColor_Click();
    void mnuBullets_Click();
    // List paragraphs of the selection get markers in their unshifted format.
    void UnshiftListMarkers();
    void mnusub_Click();
    void mnusup_Click();
    void ShiftText(bool raise); // the rule of both
    void mnuChangeCase(bool upper);
    void mniInsDate_Click();
    void mnuViewMode_Click(int index);
    void mnuSelLine_Click();
    void FillFontList(); // the first focus of the font-name box
    void LoadNotepadFont();
    void SaveNotepadFont();

    // ---- printing (frmMaPuskicePrint.cpp) ----
    void mnuprint_Click();
    void mnuPrSetup_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit frmMaPuskice(QWidget *parent);
    void BuildMenus();
    void BuildToolbar();
    void Form_Load();
    modRecent::RecentMenu RecentMenu() const;
    // NovoGa; saved tells whether its question led to a save.
    bool StartNewDocument(bool *saved);
    // Shows the document as bound to path (caption, panels).
    void ShowAsFile(const QString &path);
    // Reads a file for Open, Revert and the recent files; a message and
    // nothing when it cannot be read.
    std::optional<NotepadDocument::File> ReadForShowing(const QString &path);
    // Puts a file read into the box and keeps how to write it back.
    void ShowDocument(const NotepadDocument::File &file, const QString &path);
    // A message when the file shown held content that cannot be kept.
    void SayWhatCannotBeKept();
    // Writes the document to path in its form: asks first before saving
    // over a file with content that cannot be kept, and before changing a
    // plain-text file's encoding. False when nothing was written.
    bool WriteDocument(const QString &path);
    bool ConfirmSaveOver(const QString &path);
    std::optional<QByteArray> PlainTextBytes(const QString &path);
    void ReportFileFailure(const QString &what, const QString &path, const QString &reason);
    bool fontListFilled_ = false;
    // How the document's plain-text file is written back.
    vb::TextForm docForm_;
    // What the file at unkeptPath_ held that the document lacks; saving over
    // that file asks first.
    QStringList unkept_;
    QString unkeptPath_;
};
