/*
 * Routes message boxes, input boxes and the file, colour, font and print dialogs through one
 * responder. MsgBox, InputBox and the Show functions other than ShowFontDialog call responder(),
 * which is the object given to SetDialogResponder or else a built-in QtResponder showing Qt
 * dialogs. Each QtResponder method first creates an AskedBy, so the box is owned by the window
 * AskingWindow picks, and that window is raised and activated again when the box closes.
 * AskingWindow prefers the window of the innermost DialogParentScope, then the active window, then
 * the window given to SetDialogParent. The buttons number of a message box is decoded into an
 * icon, a list of Qt standard buttons and a default, and the clicked button is mapped back to the
 * program's answer code.
 */
#include "dialogs.h"

#include "printer.h"
#include "qtcolor.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vb {

namespace {

// Both are QPointers, so a window destroyed while stored reads as null instead of dangling;
// dialogParent is AskingWindow's last resort, and askingWindow is set and restored by
// DialogParentScope.
QPointer<QWidget> dialogParent;
QPointer<QWidget> askingWindow;

// A window that can own a box: a shown window, not a pop-up menu. A hidden
// or pop-up window hands the box on to the window it belongs to.
QWidget *OwningWindow(QWidget *widget)
{
    // A null widget gives null. Each hidden or pop-up window is replaced by the top-level window
    // of its parent, and the walk ends at null when a window has no parent.
    QWidget *window = widget ? widget->window() : nullptr;
    while (window && (window->windowType() == Qt::Popup || !window->isVisible()))
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return window;
}

// While a box is open, the window that asked stays its owner; when it
// closes, that window is in front and active again (the desktop might
// otherwise hand the focus to the frame).
class AskedBy {
public:
    // The owner is chosen once, just before the box opens, and the same window is the one brought
    // back afterwards.
    AskedBy() : window_(AskingWindow()) {}
    ~AskedBy()
    {
        // While the box ran, the window may have been hidden, minimized or destroyed (the QPointer
        // then reads null); only a shown, normal window is raised and activated.
        if (window_ && window_->isVisible() && !window_->isMinimized()) {
            window_->raise();
            window_->activateWindow();
        }
    }
    AskedBy(const AskedBy &) = delete;
    AskedBy &operator=(const AskedBy &) = delete;
    QWidget *window() const { return window_; }

private:
    QPointer<QWidget> window_;
};

// Bits 0x70 of the buttons number carry the icon; any value other than the four named ones shows
// no icon.
QMessageBox::Icon iconOf(int buttons)
{
    switch (buttons & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<ButtonSpec> buttonsOf(int buttons)
{
    // The low three bits choose the button set, listed in the order the buttons appear; an unknown
    // value falls back to OK alone. The default-button field in msgBox and closeAnswerOf both
    // index into this order.
    switch (buttons & 0x7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

// The answer a box gives when it is closed without a button: Cancel where
// there is one, else the only or the last button.
int closeAnswerOf(int buttons)
{
    // Example: a Yes/No box has no Cancel, so closing it answers No, the last entry;
    // Abort/Retry/Ignore answers Ignore; OK alone answers OK.
    const auto specs = buttonsOf(buttons);
    for (const auto &entry : specs)
        if (entry.result == vbCancel)
            return vbCancel;
    return specs.back().result;
}

// The sixteen colours the font dialog lists, as the desktop's font dialogs
// have always named them.
constexpr struct {
    const char *name;
    std::uint32_t color; // 0x00BBGGRR
} kFontColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080}, {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},    {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00}, {"White", 0xFFFFFF},
};

// Each entry gets a swatch and keeps its colour number as item data. An initial colour outside the
// sixteen gets a trailing Custom entry, so findData finds it and the current index is never -1.
QComboBox *fontColorList(std::uint32_t initial, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("Color"));
    const auto add = [&](const QString &name, std::uint32_t color) {
        QPixmap swatch(16, 12);
        swatch.fill(ToQColor(color));
        list->addItem(QIcon(swatch), name, QVariant::fromValue(color));
    };
    for (const auto &entry : kFontColors)
        add(QString::fromLatin1(entry.name), entry.color);
    if (list->findData(QVariant::fromValue(initial)) < 0)
        add(QStringLiteral("Custom"), initial);
    list->setCurrentIndex(list->findData(QVariant::fromValue(initial)));
    return list;
}

class QtResponder final : public DialogResponder {
public:
    int msgBox(const QString &prompt, int buttons, const QString &title) override
    {
        const AskedBy asker;
        QMessageBox box(iconOf(buttons), title, prompt, QMessageBox::NoButton, asker.window());
        const auto specs = buttonsOf(buttons);
        for (const auto &entry : specs)
            box.addButton(entry.button);
        // Bits 8 and 9 give the zero-based default button: 0 the first, 1 the second. A value past
        // the buttons present, such as 2 on a two-button box, leaves Qt's own default.
        const size_t defaultIndex = static_cast<size_t>((buttons >> 8) & 0x3);
        if (defaultIndex < specs.size())
            box.setDefaultButton(specs[defaultIndex].button);
        // exec returns the standard button clicked; a result not in the list, as when the box is
        // closed from its frame, gives the close answer.
        const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
        for (const auto &entry : specs)
            if (entry.button == clicked)
                return entry.result;
        return closeAnswerOf(buttons);
    }

    std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &defaultText) override
    {
        const AskedBy asker;
        bool ok = false;
        // Cancel gives nullopt here, so an accepted empty entry still differs from Cancel at this
        // level.
        const QString text = QInputDialog::getText(asker.window(), title, prompt, QLineEdit::Normal, defaultText, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    std::optional<QString> openFile(const FileDialogRequest &r) override
    {
        const AskedBy asker;
        // An empty path is what the dialog returns on Cancel.
        const QString path = QFileDialog::getOpenFileName(asker.window(), r.title, startPath(r), QtFilterFromPairs(r.filter));
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }

    std::optional<QString> saveFile(const FileDialogRequest &r) override
    {
        const AskedBy asker;
        // A dialog object rather than the static helper, because the overwrite prompt, default
        // suffix and starting filter must be set before it opens.
        QFileDialog dialog(asker.window(), r.title, startPath(r), QtFilterFromPairs(r.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!r.confirmOverwrite)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!r.defaultExt.isEmpty())
            dialog.setDefaultSuffix(r.defaultExt);
        // filterIndex counts from 1 over the same ";;"-separated list the dialog was given; 0 or
        // an index past the end leaves the first filter. Example: "Text|*.txt|All|*.*" with index
        // 2 selects "All (*.*)".
        const QStringList filters = QtFilterFromPairs(r.filter).split(QStringLiteral(";;"));
        if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
            dialog.selectNameFilter(filters[r.filterIndex - 1]);
        // The selected list is checked too, so constFirst below always has an entry.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    std::optional<std::uint32_t> color(std::uint32_t initial, const QString &title) override
    {
        const AskedBy asker;
        // An empty title keeps the dialog's own title; an invalid colour means the user cancelled.
        const QColor chosen = title.isEmpty() ? QColorDialog::getColor(ToQColor(initial), asker.window())
                                              : QColorDialog::getColor(ToQColor(initial), asker.window(), title);
        if (!chosen.isValid())
            return std::nullopt;
        return FromQColor(chosen);
    }

    std::optional<FontChoice> font(const FontChoice &initial) override
    {
        const AskedBy asker;
        return ShowFontDialog(initial, asker.window());
    }

    bool printSetup() override
    {
        const AskedBy asker;
        // Chooses the page and printer settings only: nothing is printed here.
        QPageSetupDialog dialog(&Printer(), asker.window());
        return dialog.exec() == QDialog::Accepted;
    }

    bool print(int lastPage) override
    {
        const AskedBy asker;
        QPrinter &printer = Printer();
        // The range 1..lastPage is preselected and is also the only range the dialog allows; a
        // lastPage below 1 is raised to 1, so the range is never empty. Printing a selection is
        // turned off, page ranges on.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(1, std::max(1, lastPage));
        QPrintDialog dialog(&printer, asker.window());
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setMinMax(1, std::max(1, lastPage));
        // On acceptance the chosen printer and range stay in the shared Printer() for the caller
        // to print with.
        return dialog.exec() == QDialog::Accepted;
    }

private:
    static QString startPath(const FileDialogRequest &r)
    {
        // Example: initialDir "/tmp" and fileName "a.txt" give "/tmp/a.txt"; with no folder the
        // file name alone is used, and with no file name the folder alone.
        if (r.initialDir.isEmpty())
            return r.fileName;
        return r.fileName.isEmpty() ? r.initialDir : r.initialDir + u'/' + r.fileName;
    }
};

QtResponder &qtResponder()
{
    // Built on first use and kept for the rest of the program.
    static QtResponder responder;
    return responder;
}

// Set by SetDialogResponder; while it is null every call goes to the Qt dialogs.
DialogResponder *current = nullptr;

DialogResponder &responder()
{
    return current ? *current : static_cast<DialogResponder &>(qtResponder());
}

} // namespace

std::optional<FontChoice> ShowFontDialog(const FontChoice &initial, QWidget *parent)
{
    QFont start(initial.name);
    // A size of zero or less starts the dialog at 8.25 points.
    start.setPointSizeF(initial.size > 0 ? initial.size : 8.25);
    start.setBold(initial.bold);
    start.setItalic(initial.italic);
    start.setUnderline(initial.underline);
    start.setStrikeOut(initial.strikethru);

    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("FontDialog"));
    dialog.setWindowTitle(QStringLiteral("Font"));
    auto *fonts = new QFontDialog(&dialog);
    // The font dialog is embedded as a plain child widget without its own buttons, so the colour
    // row and a single OK/Cancel pair can sit under it in one window.
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOption(QFontDialog::NoButtons);
    fonts->setCurrentFont(start);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    QComboBox *colors = nullptr;
    if (initial.withColor) {
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(QStringLiteral("&Color:"), &dialog);
        colors = fontColorList(initial.color, &dialog);
        label->setBuddy(colors);
        row->addWidget(label);
        row->addWidget(colors);
        row->addStretch(1);
        layout->addLayout(row);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    // The dialog shows an installed stand-in for a font that is not installed;
    // what the user leaves as shown keeps its own value (ticking Strikeout
    // alone never changes the font's name or size).
    const QFont shown = fonts->currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont f = fonts->currentFont();
    // Starting from initial keeps every field the dialog does not show, including withColor, and
    // the colour when there is no colour list.
    FontChoice out = initial;
    if (f.family() != shown.family())
        out.name = f.family();
    if (f.pointSizeF() != shown.pointSizeF())
        out.size = f.pointSizeF();
    if (f.bold() != shown.bold())
        out.bold = f.bold();
    if (f.italic() != shown.italic())
        out.italic = f.italic();
    // Underline and strikeout are copied as the dialog holds them, without the comparison with
    // what was first shown that name, size, bold and italic get.
    out.underline = f.underline();
    out.strikethru = f.strikeOut();
    if (colors)
        out.color = colors->currentData().value<std::uint32_t>();
    return out;
}

QString AppTitle()
{
    return QStringLiteral("Orvalis");
}

int MsgBox(const QString &prompt, int buttons, const QString &title)
{
    // An empty title becomes the program's name.
    return responder().msgBox(prompt, buttons, title.isEmpty() ? AppTitle() : title);
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    // Cancel and an empty answer both come back as an empty string.
    return responder().inputBox(prompt, title.isEmpty() ? AppTitle() : title, defaultText).value_or(QString());
}

std::optional<QString> ShowOpen(const FileDialogRequest &request)
{
    return responder().openFile(request);
}

std::optional<QString> ShowSave(const FileDialogRequest &request)
{
    return responder().saveFile(request);
}

std::optional<std::uint32_t> ShowColor(std::uint32_t initial, const QString &title)
{
    return responder().color(initial, title);
}

std::optional<FontChoice> ShowFont(const FontChoice &initial)
{
    return responder().font(initial);
}

bool ShowPrinter()
{
    return responder().printSetup();
}

bool ShowPrint(int lastPage)
{
    return responder().print(lastPage);
}

void SetDialogResponder(DialogResponder *r)
{
    // The responder is only stored, never deleted here; the caller keeps it alive while it is set,
    // and nullptr returns to the Qt dialogs.
    current = r;
}

DialogResponder *CurrentDialogResponder()
{
    return current;
}

void SetDialogParent(QWidget *parent)
{
    dialogParent = parent;
}

QWidget *AskingWindow()
{
    // Order of choice: the scope's window, then the active window, each lifted past hidden and
    // pop-up windows by OwningWindow; then dialogParent, which may be null.
    if (QWidget *window = OwningWindow(askingWindow))
        return window;
    if (QWidget *window = OwningWindow(QApplication::activeWindow()))
        return window;
    return dialogParent;
}

bool AskingWindowIsSet()
{
    // True only while a DialogParentScope set a window that still exists; the active window and
    // dialogParent are not counted.
    return !askingWindow.isNull();
}

// Scopes nest: each keeps the window before it and restores it when destroyed, so they must end in
// reverse order of creation.
DialogParentScope::DialogParentScope(QWidget *window)
    : previous_(askingWindow)
{
    askingWindow = window;
}

DialogParentScope::~DialogParentScope()
{
    askingWindow = previous_;
}

QString QtFilterFromPairs(const QString &filter)
{
    // The filter alternates names and patterns separated by "|"; an unpaired trailing part is
    // dropped. Example: "Text|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log);;All (*.*)", and a
    // name already containing "(" is kept as it is.
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        if (!name.contains(u'('))
            name += QStringLiteral(" (") + patterns + u')';
        out << name;
    }
    return out.join(QStringLiteral(";;"));
}

} // namespace vb
