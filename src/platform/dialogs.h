#pragma once
// Message boxes, input boxes and the common dialogs (open, save, colour,
// font, print set-up).
//
// Every modal question goes through one replaceable responder: the program
// uses real Qt dialogs, tests install a responder that scripts the answers and
// records what was shown.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <cstdint>
#include <optional>


namespace vb {

// ---- message boxes ---------------------------------------------------------

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The title every box without a title of its own gets.
QString AppTitle();

// Shows a message box; returns the button pressed (MsgBoxResult). An empty
// title becomes AppTitle().
int MsgBox(const QString &prompt, int buttons = vbOKOnly, const QString &title = {});

// Shows an input box; returns the text typed, or "" when cancelled.
QString InputBox(const QString &prompt, const QString &title = {}, const QString &defaultText = {});

// ---- common dialogs --------------------------------------------------------

struct FileDialogRequest {
    QString title;
    // Filter pairs in the form "Text (*.txt)|*.txt|All Files (*.*)|*.*".
    QString filter;
    int filterIndex = 1;
    QString initialDir;
    QString fileName;
    QString defaultExt;
    // Whether the save dialog asks before replacing an existing file.
    bool confirmOverwrite = false;
};

struct FontChoice {
    QString name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    std::uint32_t color = 0; // 0x00BBGGRR
    // Whether the dialog offers the colour among the effects; without it the
    // colour comes back as it went in.
    bool withColor = false;
};

// Each returns nothing when the user cancels: the command then ends silently.
std::optional<QString> ShowOpen(const FileDialogRequest &request);
std::optional<QString> ShowSave(const FileDialogRequest &request);
// The colour dialog under its title; an empty title leaves the dialog's own.
std::optional<std::uint32_t> ShowColor(std::uint32_t initial, const QString &title = {});
std::optional<FontChoice> ShowFont(const FontChoice &initial);
// The font dialog itself (what ShowFont shows when no responder is set).
std::optional<FontChoice> ShowFontDialog(const FontChoice &initial, QWidget *parent);
// Print set-up: true when confirmed.
bool ShowPrinter();
// The print dialog for a document of pages 1 to lastPage, on the program's
// printer (platform/printer.h), with the page-range choice selected: true when
// confirmed; the range chosen is the printer's print range.
bool ShowPrint(int lastPage);

// ---- the responder ---------------------------------------------------------

class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    virtual int msgBox(const QString &prompt, int buttons, const QString &title) = 0;
    // Nothing for Cancel.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &defaultText) = 0;
    virtual std::optional<QString> openFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest &request) = 0;
    virtual std::optional<std::uint32_t> color(std::uint32_t initial, const QString &title = {}) = 0;
    virtual std::optional<FontChoice> font(const FontChoice &initial) = 0;
    virtual bool printSetup() = 0;
    // The print dialog; a responder without one answers it as the print set-up.
    virtual bool print(int lastPage) { (void)lastPage; return printSetup(); }
};

// A responder for a program run without anyone at the screen (benchmarks,
// fuzz targets): it answers message boxes as the subclass says and cancels
// every other dialog.
class UnattendedResponder : public DialogResponder {
public:
    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> openFile(const FileDialogRequest &) override { return {}; }
    std::optional<QString> saveFile(const FileDialogRequest &) override { return {}; }
    std::optional<std::uint32_t> color(std::uint32_t, const QString &) override { return {}; }
    std::optional<FontChoice> font(const FontChoice &) override { return {}; }
    bool printSetup() override { return false; }
};

// The responder in use; nullptr restores the real dialogs.
void SetDialogResponder(DialogResponder *responder);
DialogResponder *CurrentDialogResponder();

// The window a box belongs to when no window asks (the main frame once it exists).
void SetDialogParent(QWidget *parent);

// The window that asks: the parent of a box or dialog shown now. It is the
// window in which the user's key or click that runs the current command
// arrived (set by vb::Application for every input it delivers, and by a
// DialogParentScope); without one, the active window; without that, the
// window of SetDialogParent. A real box is centred on it, and it is in front
// and active again when the box closes.
QWidget *AskingWindow();
// Whether a DialogParentScope names the asking window now.
bool AskingWindowIsSet();

// While it lives, boxes and dialogs belong to window: the user's input in a
// window of the program, or a command a window runs for itself outside of
// any input (closing while the program ends).
class DialogParentScope {
public:
    explicit DialogParentScope(QWidget *window);
    ~DialogParentScope();
    DialogParentScope(const DialogParentScope &) = delete;
    DialogParentScope &operator=(const DialogParentScope &) = delete;

private:
    QPointer<QWidget> previous_;
};

// Translates a "Name|pattern|Name|pattern" filter into Qt's ";;" form.
QString QtFilterFromPairs(const QString &filter);

} // namespace vb
