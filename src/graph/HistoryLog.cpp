#include "HistoryLog.h"

#include "platform/paths.h"
#include "platform/savefile.h"
#include "platform/vb.h"
#include "plot/FunctionText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace HistoryLog {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString lowerThenReplace(const QString &text, const char *find, const char *replacement)
{
    return plot::ReplaceAll(text.toLower(), QLatin1String(find), QLatin1String(replacement));
}

QString TangentWord(bool normal)
{
    return normal ? QStringLiteral("Normal") : QStringLiteral("Tangent");
}

// A path that exists but is no regular file (a folder, a FIFO, a device) is
// neither read nor written: opening a FIFO would wait for a writer forever.
bool RefuseIfNotRegular(QString *error)
{
    const QFileInfo info(FilePath());
    if (!info.exists() || info.isFile())
        return false;
    if (error)
        *error = QStringLiteral("not a regular file");
    return true;
}

bool WriteWhole(const QByteArray &bytes, QString *error)
{
    if (RefuseIfNotRegular(error))
        return false;
    const vb::SaveResult saved = vb::SaveFileAtomically(FilePath(), bytes);
    if (!saved.ok && error)
        *error = saved.reason;
    return saved.ok;
}

} // namespace

QString FilePath()
{
    return QDir(vb::DataFolder()).filePath(QStringLiteral("GraphLog.txt"));
}

QString EntryText(const QStringList &lines)
{
    QString text = kLineEnd;
    for (const QString &line : lines)
        text += line + kLineEnd;
    return text + u' ' + QString(36, u'_') + kLineEnd;
}

QString CartesianLogText(const QString &text)
{
    return lowerThenReplace(text, "k", "x");
}

QString ParametricLogText(const QString &text)
{
    return lowerThenReplace(text, "k", "(x)");
}

QStringList FunctionLines(int kind, const QString &yText, const QString &xText)
{
    switch (kind) {
    case 2: return {QStringLiteral(" Y(K) = ") + yText, QStringLiteral(" X = ") + xText};
    case 3: return {QStringLiteral(" R(K) = ") + yText};
    default: return {QStringLiteral(" Y(X) = ") + CartesianLogText(yText)};
    }
}

QStringList CartesianTangentLines(bool normal, const QString &fjaT, const QString &x0, const QString &y0,
                                  double slope, const QString &lineText)
{
    const QString word = TangentWord(normal);
    return {u' ' + word + QStringLiteral(" for Y = ") + CartesianLogText(fjaT),
            QStringLiteral(" X = ") + x0 + QStringLiteral("; Y = ") + y0,
            QStringLiteral(" Slope: ") + vb::CStr(slope),
            u' ' + word + QStringLiteral(" Line: ") + CartesianLogText(lineText)};
}

QStringList ParametricTangentLines(bool normal, const QString &yText, const QString &xText, const QString &k0,
                                   const QString &x0, const QString &y0, const QString &lineY, const QString &lineX)
{
    const QString word = TangentWord(normal);
    return {u' ' + word + QStringLiteral(" for Parametric Function: "),
            QStringLiteral(" Y = ") + yText,
            QStringLiteral(" X = ") + xText,
            QStringLiteral(" K = ") + k0,
            QStringLiteral(" X = ") + x0 + QStringLiteral("; Y = ") + y0,
            u' ' + word + QStringLiteral(" Line: Y = ") + lineY + QStringLiteral("; X = ") + lineX};
}

QString Zagrade(const QString &text)
{
    return plot::FunctionTextPreparationLower(text);
}

QString ValueText(const QString &text, const QString &point)
{
    const QString number = vb::IsNumericTyped(point) ? vb::TypedNumberText(point) : point;
    return plot::ReplaceAll(Zagrade(text).toLower(), QStringLiteral("x"), u'(' + number + u')');
}

QString Read()
{
    QFile file(FilePath());
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

Tail ReadTail(qint64 maxBytes)
{
    Tail tail;
    QFile file(FilePath());
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return tail;
    const qint64 size = file.size();
    if (size <= maxBytes) {
        tail.text = QString::fromUtf8(file.readAll());
        return tail;
    }
    file.seek(size - maxBytes);
    const QByteArray bytes = file.read(maxBytes);
    // Whole entries only: start after the first underline line that ends in the piece.
    const QByteArray underlineEnd = QByteArray(36, '_') + "\r\n";
    qsizetype start = bytes.indexOf(underlineEnd);
    start = start < 0 ? bytes.indexOf('\n') + 1 : start + underlineEnd.size();
    tail.text = QString::fromUtf8(bytes.mid(start));
    tail.olderLeftOut = true;
    return tail;
}

QString OlderEntriesNote()
{
    return QStringLiteral("(Older entries are kept in GraphLog.txt.)");
}

bool Append(const QString &entry, const QString &fallbackText, QString *error)
{
    if (RefuseIfNotRegular(error))
        return false;
    QFile file(FilePath());
    if (!file.exists())
        return WriteWhole((fallbackText + entry).toUtf8(), error);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const qint64 before = file.size();
    const QByteArray bytes = entry.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        // Nothing half-written stays behind.
        file.resize(before);
        return false;
    }
    return true;
}

bool Clear(QString *error)
{
    return WriteWhole(QByteArray(), error);
}

} // namespace HistoryLog
