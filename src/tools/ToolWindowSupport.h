#pragma once
// Small pieces the numeric tool windows share: their function boxes, the
// functions they offer from the graph window, showing, the hourglass, and
// the results box's text and clipboard.

#include <QPointer>
#include <QString>
#include <QStringList>

class QComboBox;
class QPlainTextEdit;
class QWidget;
class frmFunc;

namespace toolsupport {

// The owner of the tool windows: the main frame, or none without one.
QWidget *FrameWindow();

// The single window of class W, created on first use with the frame as owner.
template <class W>
W &SingleInstance(QPointer<W> &slot)
{
    if (!slot)
        slot = new W(FrameWindow());
    return *slot;
}

// An editable combo box for a function text (Enter adds nothing to its list).
QComboBox *FunctionBox(QWidget *parent, const QString &name);
// The entries of the graph window's function list holding no K (either
// case): its Cartesian functions, in list order.
QStringList CartesianEntries(const frmFunc &w);
// The entries of a combo box's list, and a list put back in their place.
QStringList Items(const QComboBox *box);
void SetItems(QComboBox *box, const QStringList &items);
// A text appended to a function history, then its repetitions removed.
void AddToHistory(QComboBox *box, const QString &text);

// Shows a tool window modeless and brings it forward (restored from a
// minimized or maximized state when asked).
void ShowModeless(QWidget *window, bool restore);

// The hourglass pointer while it lives (when asked for).
class Hourglass {
public:
    explicit Hourglass(bool on = true);
    ~Hourglass();
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;

private:
    bool on_;
};

// Appends lines (each ending with CR LF) at the end of the box, leaving its caret.
void AppendLines(QPlainTextEdit *box, const QString &lines);
// The box's selected text, or all of it when nothing is selected, with CR LF line ends.
QString ResultsText(const QPlainTextEdit *box);
// Empties the clipboard and puts ResultsText on it.
void CopyResults(const QPlainTextEdit *box);
// Empties the clipboard and puts the text on it.
void CopyText(const QString &text);

} // namespace toolsupport
