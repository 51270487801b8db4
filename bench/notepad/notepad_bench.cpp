// The notepad's files: opening and saving a 1 MiB RTF document of mixed
// formatting (20,000 paragraphs) with our reader and writer, side by side
// with Qt's own HTML reader and writer on the same content; and opening a
// 16 MiB plain-text file into the rich-text box and showing it.

#include "platform/richtextbox.h"
#include "platform/rtf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// 20,000 paragraphs, each with plain, bold, italic, coloured and other-font runs.
QTextDocument &mixedDocument()
{
    static QTextDocument doc;
    if (!doc.isEmpty())
        return doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor c(&doc);
    QTextCharFormat plain, bold, italic, red, mono;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(10);
    bold = plain;
    bold.setFontWeight(QFont::Bold);
    italic = plain;
    italic.setFontItalic(true);
    red = plain;
    red.setForeground(QColor(200, 0, 0));
    mono.setFontFamilies({QStringLiteral("Courier New")});
    mono.setFontPointSize(12);
    for (int i = 0; i < 20000; ++i) {
        if (i > 0) {
            QTextBlockFormat bf;
            bf.setAlignment(i % 5 == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
            c.insertBlock(bf);
        }
        c.insertText(QStringLiteral("Item %1 ").arg(i), plain);
        c.insertText(QStringLiteral("bold"), bold);
        c.insertText(QStringLiteral(" it"), italic);
        if (i % 2 == 0)
            c.insertText(QStringLiteral(" red"), red);
        if (i % 4 == 0)
            c.insertText(QStringLiteral(" x=%1").arg(i % 97), mono);
    }
    return doc;
}

const QByteArray &mixedRtf()
{
    static const QByteArray rtf = vb::WriteRtf(mixedDocument());
    return rtf;
}

const QString &mixedHtml()
{
    static const QString html = mixedDocument().toHtml();
    return html;
}

void BM_OpenRtf(benchmark::State &state)
{
    mixedRtf(); // built once, outside the timing
    for (auto _ : state) {
        QTextDocument doc;
        const vb::RtfParseResult parsed = vb::ParseRtf(mixedRtf());
        vb::ApplyRtf(parsed.content, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.counters["bytes"] = double(mixedRtf().size());
}
BENCHMARK(BM_OpenRtf)->Unit(benchmark::kMillisecond);

void BM_OpenHtmlQt(benchmark::State &state)
{
    mixedHtml();
    for (auto _ : state) {
        QTextDocument doc;
        doc.setHtml(mixedHtml());
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.counters["bytes"] = double(mixedHtml().toUtf8().size());
}
BENCHMARK(BM_OpenHtmlQt)->Unit(benchmark::kMillisecond);

void BM_SaveRtf(benchmark::State &state)
{
    const QTextDocument &doc = mixedDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(vb::WriteRtf(doc).size());
}
BENCHMARK(BM_SaveRtf)->Unit(benchmark::kMillisecond);

void BM_SaveHtmlQt(benchmark::State &state)
{
    const QTextDocument &doc = mixedDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.toHtml().size());
}
BENCHMARK(BM_SaveHtmlQt)->Unit(benchmark::kMillisecond);

// 16 MiB of plain text, 80-character lines, opened into the box and painted.
void BM_OpenPlainText16MiB(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        const QByteArray line = QByteArray(79, 'x') + '\n';
        for (int i = 0; i < 16 * 1024 * 1024 / 80; ++i)
            f.write(line);
    }
    vb::RichTextBox box;
    box.resize(800, 600);
    box.show();
    for (auto _ : state) {
        QString error;
        if (!box.LoadFile(path, vb::RichTextBox::rtfText, &error))
            state.SkipWithError(error.toLocal8Bit().constData());
        QApplication::processEvents();
        benchmark::DoNotOptimize(box.viewport()->grab().width());
    }
}
BENCHMARK(BM_OpenPlainText16MiB)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
