#include "HistoryLog.h"

#include "platform/paths.h"
#include "platform/vb.h"
#include "plot/FunctionText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

bool WriteWhole(const QByteArray &bytes, QString *error)
{
    QSaveFile file(FilePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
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

bool Append(const QString &entry, const QString &fallbackText, QString *error)
{
    QByteArray bytes;
    QFile current(FilePath());
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly)) {
            if (error)
                *error = current.errorString();
            return false;
        }
        bytes = current.readAll();
        current.close();
    } else {
        bytes = fallbackText.toUtf8();
    }
    return WriteWhole(bytes + entry.toUtf8(), error);
}

bool Clear(QString *error)
{
    return WriteWhole(QByteArray(), error);
}

} // namespace HistoryLog
