#pragma once
// The function history log "GraphLog.txt" in the data folder: one entry for
// every function, tangent or normal a graph window draws, shared by all
// graph windows, only ever appended to (or emptied by the clear command).
//
// An entry is an empty line, the entry's lines and an underline (a blank and
// 36 underscores), every line ending in CR LF. The texts here know nothing of
// windows: the graph window computes the values it writes.

#include <QString>
#include <QStringList>

namespace HistoryLog {

// The log's path.
QString FilePath();

// The whole entry text for lines (the empty line first, the underline last).
QString EntryText(const QStringList &lines);

// The lines of a function entry by kind (1 Cartesian, 2 parametric, 3 polar),
// from the texts as typed: " Y(X) = " with the text lower-cased and k made x;
// " Y(K) = " and " X = " as typed; " R(K) = " as typed.
QStringList FunctionLines(int kind, const QString &yText, const QString &xText);

// A Cartesian tangent or normal: the function fjaT, the point x0 as typed,
// its y0 (already a text), the slope and the line drawn.
QStringList CartesianTangentLines(bool normal, const QString &fjaT, const QString &x0, const QString &y0,
                                  double slope, const QString &lineText);

// A parametric tangent or normal: the curve's y and x texts (already in the
// log's form, see ParametricLogText), the parameter as typed, the point and
// the two texts of the line drawn.
QStringList ParametricTangentLines(bool normal, const QString &yText, const QString &xText, const QString &k0,
                                   const QString &x0, const QString &y0, const QString &lineY, const QString &lineX);

// A Cartesian text in the log: lower case, every "k" made "x".
QString CartesianLogText(const QString &text);
// A parametric curve text in the log: lower case, every "k" made "(x)".
QString ParametricLogText(const QString &text);

// A function text ready for a value request: blanks removed, brackets made
// parentheses, lower case, "exp" -> "ep", "fix" -> "stl", "k" -> "x", "x" -> "(x)".
QString Zagrade(const QString &text);
// Zagrade(text) with its variable replaced by the point: "(" point ")".
// A point typed with a decimal comma reads as with a point.
QString ValueText(const QString &text, const QString &point);

// What is shown of a long log: its newest whole entries within a number of
// bytes, read from the end of the file only. A log used for years is long;
// a pane never holds more than kPaneBytes of it, and the notepad is handed
// at most kHandOverBytes.
constexpr qint64 kPaneBytes = 16 << 10;
constexpr qint64 kHandOverBytes = 256 << 10;
struct Tail {
    QString text;
    bool olderLeftOut = false;
    // Why the log could not be read ("" when it was read or is missing).
    QString error;
};
// The log's newest whole entries within maxBytes. A log that is a symbolic
// link or no regular file is not read (error says so).
Tail ReadTail(qint64 maxBytes);
// What every history pane shows: ReadTail(kPaneBytes), read once and shared
// by all panes as long as the log is unchanged (appends keep it in step).
Tail PaneTail();
// The tail as shown: the note on older entries first when there were some.
QString ShownText(const Tail &tail);
// The first line of a text that shows only the newest entries.
QString OlderEntriesNote();

// Appends the entry to the end of the log, in place: the entries before it
// are never rewritten. A missing log is first created with fallbackText (the
// log as the calling window last showed it). A failed append leaves the log
// exactly as it was. False, with the reason, when it could not be written (a
// log that is a symbolic link, a FIFO or a device, or that is read-only, is
// never written).
bool Append(const QString &entry, const QString &fallbackText, QString *error = nullptr);

// Empties the log (creating it when missing), under the same refusals as
// Append. False, with the reason, on failure.
bool Clear(QString *error = nullptr);

} // namespace HistoryLog
