#include "matrix/modMSGridRoutines.h"

#include "matrix/ComplexMatrix.h"
#include "platform/savefile.h"
#include "platform/vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringView>
#include <cmath>

namespace modMSGridRoutines {

namespace {

constexpr int kPrintZoneWidth = 14;

// A number as printed into a print zone followed by a comma: sign position,
// digits, a blank, then blanks up to the start of the next zone.
QString printZone(int number)
{
    QString text = vb::PrintForm(number);
    const int zones = (static_cast<int>(text.size()) + kPrintZoneWidth - 1) / kPrintZoneWidth;
    return text.leftJustified(zones * kPrintZoneWidth, u' ');
}

// The lines of a text one after another; CR LF, CR and LF end a line, and
// the end of the text ends the last one.
class LineReader {
public:
    explicit LineReader(const QString &text) : text_(text) {}

    bool next(QString &line)
    {
        if (pos_ >= text_.size())
            return false;
        qsizetype end = pos_;
        while (end < text_.size() && text_[end] != u'\r' && text_[end] != u'\n')
            ++end;
        line = text_.mid(pos_, end - pos_);
        if (end < text_.size() && text_[end] == u'\r') {
            ++end;
            if (end < text_.size() && text_[end] == u'\n')
                ++end;
        } else if (end < text_.size()) {
            ++end; // a lone LF
        }
        pos_ = end;
        return true;
    }

private:
    QString text_;
    qsizetype pos_ = 0;
};

bool isFieldBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Reads the next count of the first line: blanks skipped, the number ends at
// a blank, a comma or the line end (a comma after blanks belongs to it). It
// must be a whole number from 1 to the largest matrix order.
bool readCount(QStringView &rest, int &count)
{
    qsizetype i = 0;
    while (i < rest.size() && isFieldBlank(rest[i]))
        ++i;
    const qsizetype start = i;
    while (i < rest.size() && !isFieldBlank(rest[i]) && rest[i] != u',')
        ++i;
    const QString field = rest.mid(start, i - start).toString();
    while (i < rest.size() && isFieldBlank(rest[i]))
        ++i;
    if (i < rest.size() && rest[i] == u',')
        ++i;
    rest = rest.mid(i);

    if (!vb::IsNumeric(field))
        return false;
    double value = 0;
    try {
        value = vb::Val(field);
    } catch (const vb::RuntimeError &) {
        return false;
    }
    if (value != std::floor(value) || value < 1 || value > ComplexMatrix::MaxOrder)
        return false;
    count = static_cast<int>(value);
    return true;
}

[[noreturn]] void raiseWriteFailure(const QString &fileName, const QString &reason)
{
    vb::Raise(vb::errPathFileAccess,
              QStringLiteral("The file %1 could not be written: %2.").arg(QDir::toNativeSeparators(fileName), reason));
}

} // namespace

QByteArray GridFileBytes(const CellGrid &grid)
{
    QString text = printZone(grid.Rows()) + vb::PrintForm(grid.Cols()) + QLatin1String("\r\n");
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            text += grid.TextMatrix(r, c) + QLatin1String("\r\n");
    return text.toLatin1();
}

bool ReadGridBytes(const QByteArray &bytes, CellGrid &grid, LongCell *longCell)
{
    grid.setRows(1);
    grid.setCols(1);
    grid.Clear();

    LineReader lines(QString::fromLatin1(bytes));
    QString firstLine;
    if (!lines.next(firstLine))
        return false;
    QStringView counts(firstLine);
    int rows = 0;
    int cols = 0;
    if (!readCount(counts, rows))
        return false;
    grid.setRows(rows);
    if (!readCount(counts, cols))
        return false;
    grid.setCols(cols);

    QString line;
    for (int r = 0; r < rows; ++r) {
        grid.setRow(r);
        for (int c = 0; c < cols; ++c) {
            grid.setCol(c);
            if (!lines.next(line))
                return false;
            if (line.size() > MaxCellTextLength) {
                if (longCell)
                    *longCell = {r, c, line.left(MaxCellTextLength + 1)};
                return false;
            }
            grid.setText(line);
        }
    }
    return true;
}

void WriteBytesFile(const QString &fileName, const QByteArray &bytes)
{
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isFile())
        raiseWriteFailure(fileName, QStringLiteral("it is not a regular file"));
    if (existing.exists() && vb::IsReadOnlyFile(fileName))
        raiseWriteFailure(fileName, QStringLiteral("the file is read-only"));

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        raiseWriteFailure(fileName, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        raiseWriteFailure(fileName, reason);
    }
    if (!file.commit())
        raiseWriteFailure(fileName, file.errorString());
}

void WriteGridFile(const QString &fileName, const CellGrid &grid)
{
    WriteBytesFile(fileName, GridFileBytes(grid));
}

bool ReadGridFile(const QString &fileName, CellGrid &grid, LongCell *longCell)
{
    grid.setRows(1);
    grid.setCols(1);
    grid.Clear();

    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.isFile() || info.size() > MaxGridFileSize)
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(MaxGridFileSize + 1);
    if (bytes.size() > MaxGridFileSize)
        return false;
    return ReadGridBytes(bytes, grid, longCell);
}

} // namespace modMSGridRoutines
