// Very long lines in the notepad's text box: a file that is one line of
// 1 or 2 MiB, without spaces and with them, opened into the box until its
// first page is painted; a key typed into such a line; and, to show where the
// time went before, one such line laid out at word boundaries against
// anywhere.

#include "platform/richtextbox.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextLayout>
#include <benchmark/benchmark.h>

namespace {

QString oneLine(qsizetype chars, bool spaces)
{
    QString text(chars, u'x');
    if (spaces)
        for (qsizetype i = 7; i < text.size(); i += 8)
            text[i] = u' ';
    return text;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

void paint(vb::RichTextBox &box)
{
    QApplication::processEvents();
    benchmark::DoNotOptimize(box.viewport()->grab().width());
}

// Opens the file into a shown box and paints its first page, each iteration.
void openAndPaint(benchmark::State &state, const QString &path, vb::RichTextBox::FileType type)
{
    vb::RichTextBox box;
    box.resize(800, 600);
    box.show();
    for (auto _ : state) {
        QString error;
        if (!box.LoadFile(path, type, &error))
            state.SkipWithError(error.toLocal8Bit().constData());
        paint(box);
    }
}

// Arguments: the line's length in KiB, 1 for spaces every 8 characters.
void BM_OpenOneLineText(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray line = oneLine(state.range(0) * 1024, state.range(1) != 0).toLatin1();
    openAndPaint(state, writeFile(dir, QStringLiteral("line.txt"), line), vb::RichTextBox::rtfText);
}
BENCHMARK(BM_OpenOneLineText)
    ->Args({1024, 0})
    ->Args({1024, 1})
    ->Args({2048, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One paragraph of 1 MiB in an RTF file.
void BM_OpenOneParagraphRtf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray rtf = "{\\rtf1\\ansi " + oneLine(1024 * 1024, false).toLatin1() + "\\par}";
    openAndPaint(state, writeFile(dir, QStringLiteral("line.rtf"), rtf), vb::RichTextBox::rtfRTF);
}
BENCHMARK(BM_OpenOneParagraphRtf)->Unit(benchmark::kMillisecond)->Iterations(3);

// A key typed at the start of a 1 MiB line, and a scroll to its middle.
void BM_TypeAndScrollInOneLine(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("line.txt"), oneLine(1024 * 1024, false).toLatin1());
    vb::RichTextBox box;
    box.resize(800, 600);
    box.show();
    box.LoadFile(path, vb::RichTextBox::rtfText);
    paint(box);
    for (auto _ : state) {
        box.textCursor().insertText(QStringLiteral("a"));
        paint(box);
        QScrollBar *bar = box.verticalScrollBar();
        bar->setValue(bar->value() == 0 ? bar->maximum() / 2 : 0);
        paint(box);
    }
}
BENCHMARK(BM_TypeAndScrollInOneLine)->Unit(benchmark::kMillisecond)->Iterations(5);

// One line without spaces of the given KiB laid out into 800-pixel lines,
// by the wrap mode of the second argument (3 anywhere, 4 word boundary or
// anywhere): the cost of the one grows with the square of the length.
void BM_LayOutOneLine(benchmark::State &state)
{
    const QString text = oneLine(state.range(0) * 1024, false);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(state.range(1)));
    for (auto _ : state) {
        QTextLayout layout(text, QFont(QStringLiteral("Arial"), 10));
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(800);
        layout.endLayout();
        benchmark::DoNotOptimize(layout.lineCount());
    }
}
BENCHMARK(BM_LayOutOneLine)
    ->Args({64, QTextOption::WrapAnywhere})
    ->Args({128, QTextOption::WrapAnywhere})
    ->Args({64, QTextOption::WrapAtWordBoundaryOrAnywhere})
    ->Args({128, QTextOption::WrapAtWordBoundaryOrAnywhere})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
