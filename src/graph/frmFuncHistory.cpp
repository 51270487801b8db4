// The graph window's share of the function history log (its entries and
// the clear command), the split of a recent-functions entry back into the
// input fields, and what the own evaluator reads of the window.

#include "frmFunc.h"

#include "evaluation/TobraneEvaluator.h"
#include "shell/Workbench.h"
#include "shell/modRecent.h"
#include "graph/HistoryLog.h"
#include "platform/dialogs.h"
#include "platform/vb.h"
#include "plot/FunctionText.h"
#include "plot/RecentEntry.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>

namespace {

void ReportLogFailure(const QString &reason)
{
    vb::MsgBox(QStringLiteral("The function history could not be written to ") + HistoryLog::FilePath() +
                   QStringLiteral(": ") + reason,
               vb::vbExclamation);
}

// The pane's text with the log's line ends.
QString WithLogLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

// ---- entries ---------------------------------------------------------------------------------

void frmFunc::funcSave()
{
    WriteHistoryEntry(CurrentRequest(), functionKind(), txtY->currentText(), txtX->currentText());
}

QString frmFunc::Zagrade(const QString &text) const
{
    return HistoryLog::Zagrade(text);
}

// The value of a text at a point as the entry writes it; "" when the
// evaluator cannot give it.
QString frmFunc::ValueAtPointText(const QString &text, const QString &point, int decimals)
{
    try {
        return vb::CStr(vb::Round(plot::ValueRequest(*Evaluator1, HistoryLog::ValueText(text, point)), decimals));
    } catch (const vb::RuntimeError &) {
        return QString();
    }
}

// The entry of a plot: the tangent or normal line it drew (lineY, lineX)
// when one was requested, else its function (the log copies) by kind.
void frmFunc::WriteHistoryEntry(const TangentRequest &request, int kind, const QString &lineY, const QString &lineX)
{
    QStringList lines;
    if (request.TngentaP || request.NormalkaP) {
        const QString yCurve = HistoryLog::ParametricLogText(request.fja1P);
        const QString xCurve = HistoryLog::ParametricLogText(request.fja2P);
        if (fja1P == request.fja1P && fja2P == request.fja2P) {
            fja1P = yCurve;
            fja2P = xCurve;
        }
        const QString x0 = ValueAtPointText(xCurve, request.TngentaXP, 4);
        const QString y0 = ValueAtPointText(yCurve, request.TngentaXP, 4);
        lines = HistoryLog::ParametricTangentLines(!request.TngentaP, yCurve, xCurve, request.TngentaXP, x0, y0,
                                                   lineY, lineX);
    } else if (request.Tngenta || request.Normalka) {
        const QString y0 = ValueAtPointText(request.fjaT, request.TngentaX, 5);
        lines = HistoryLog::CartesianTangentLines(!request.Tngenta, request.fjaT, request.TngentaX, y0, request.Slopka,
                                                  lineY);
    } else {
        lines = HistoryLog::FunctionLines(kind, LogYText, LogXText);
    }
    QString error;
    const QString entry = HistoryLog::EntryText(lines);
    if (HistoryLog::Append(entry, PaneLogText(), &error)) {
        ForEachHistoryPane([&](frmFunc &w) { w.AppendToHistoryPane(entry); });
    } else {
        ReportLogFailure(error);
        ReloadHistoryPanes();
    }
    ClearRequestFlags();
}

void frmFunc::ForEachHistoryPane(const std::function<void(frmFunc &)> &action)
{
    action(*this);
    if (shell::Workbench *services = shell::Services())
        for (frmFunc *w : services->GraphWindows())
            if (w != this)
                action(*w);
}

void frmFunc::ReloadHistoryPanes()
{
    ForEachHistoryPane([](frmFunc &w) { w.LoadHistoryPane(); });
}

// The new entry goes to the end of the pane; the log itself is never read
// again for it. A pane grown far beyond what it loads starts again from the log.
void frmFunc::AppendToHistoryPane(const QString &entry)
{
    if (rtb->document()->characterCount() > 2 * HistoryLog::kPaneBytes) {
        LoadHistoryPane();
        return;
    }
    QTextCursor end(rtb->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString(entry).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    rtb->moveCursor(QTextCursor::End);
    rtb->ensureCursorVisible();
}

// The log as this pane shows it, with the log's line ends (without the note
// on older entries): what a missing log is started again from.
QString frmFunc::PaneLogText() const
{
    QString text = rtb->toPlainText();
    if (historyNoteShown_)
        text = text.section(u'\n', 1);
    return WithLogLineEnds(text);
}

void frmFunc::mnuclhistory()
{
    if (vb::MsgBox(QStringLiteral("Clear Function History?"), vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2) !=
        vb::vbYes)
        return;
    QString error;
    if (!HistoryLog::Clear(&error))
        ReportLogFailure(error);
    ReloadHistoryPanes();
}

// ---- recent functions ----------------------------------------------------------------------

void frmFunc::PodeliFje(int index)
{
    if (index < 1 || index > modRecent::RecentFunctionCount)
        return;
    const plot::RecentEntrySplit split = plot::SplitRecentFunctionEntry(modRecent::RecentFunction(index));
    if (split.yText)
        txtY->setEditText(*split.yText);
    if (split.xText)
        txtX->setEditText(*split.xText);
    if (split.kind != 0)
        optFunkcije[split.kind]->setChecked(true);
    if (split.xText && split.kind == Cartesian)
        TakeXText(Cartesian, split.yText.value_or(QString()), *split.xText);
}

// ---- what the own evaluator reads -------------------------------------------------------------

QString frmFunc::txtImenilacText() const
{
    return txtImenilac->text();
}

QString frmFunc::txtY3Text() const
{
    return txtY3->text();
}

QString frmFunc::txtY2Text() const
{
    return txtY2->text();
}

QString frmFunc::lblY3Caption() const
{
    return lblY3->text();
}
