// The notepad's files: opening and saving a 1 MiB RTF document of mixed
// formatting (20,000 paragraphs) with our reader and writer, side by side
// with Qt's own HTML reader and writer on the same content; opening RTF
// documents of 0.5 to 4 MB with lists and tables, whose cost per MB must
// not grow with the size, beside Qt's HTML reader on the same content; and
// opening a 16 MiB plain-text file into the rich-text box and showing it.

#include "platform/richtextbox.h"
#include "platform/rtf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <map>
#include <benchmark/benchmark.h>

namespace {

struct TextFormats {
    QTextCharFormat plain, bold, italic, red;
};

// Arial 10 plain, bold, italic and red.
TextFormats textFormats()
{
    TextFormats f;
    f.plain.setFontFamilies({QStringLiteral("Arial")});
    f.plain.setFontPointSize(10);
    f.bold = f.plain;
    f.bold.setFontWeight(QFont::Bold);
    f.italic = f.plain;
    f.italic.setFontItalic(true);
    f.red = f.plain;
    f.red.setForeground(QColor(200, 0, 0));
    return f;
}

// 20,000 paragraphs, each with plain, bold, italic, coloured and other-font runs.
QTextDocument &mixedDocument()
{
    static QTextDocument doc;
    if (!doc.isEmpty())
        return doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor c(&doc);
    const auto [plain, bold, italic, red] = textFormats();
    QTextCharFormat mono;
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

// One section of a structured document: a heading, formatted paragraphs, a
// numbered list with nested bullets and a table with a shaded header row and
// a right-aligned column of numbers.
void appendSection(QTextCursor &c, int n)
{
    const auto [plain, bold, italic, red] = textFormats();
    QTextCharFormat heading = bold;
    heading.setFontPointSize(14);
    QTextBlockFormat body;
    body.setBottomMargin(6);
    c.insertBlock(body);
    c.insertText(QStringLiteral("Section %1").arg(n), heading);
    for (int i = 0; i < 3; ++i) {
        c.insertBlock(body);
        c.insertText(QStringLiteral("Paragraph %1 of section %2 with ").arg(i).arg(n), plain);
        c.insertText(QStringLiteral("bold"), bold);
        c.insertText(QStringLiteral(", italic"), italic);
        c.insertText(QStringLiteral(" and red words, then some more plain text to fill the line."), red);
    }
    QTextListFormat numbered;
    numbered.setStyle(QTextListFormat::ListDecimal);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(2);
    QTextList *list = nullptr;
    for (int i = 0; i < 4; ++i) {
        c.insertBlock(QTextBlockFormat());
        c.insertText(QStringLiteral("Numbered item %1").arg(i + 1), plain);
        if (list)
            list->add(c.block());
        else
            list = c.createList(numbered);
        if (i == 1)
            for (int j = 0; j < 2; ++j) {
                c.insertBlock(QTextBlockFormat());
                c.insertText(QStringLiteral("nested point %1").arg(j + 1), italic);
                c.createList(bullets);
            }
    }
    c.insertBlock(QTextBlockFormat());
    QTextTable *table = c.insertTable(4, 3);
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 3; ++col) {
            QTextTableCell cell = table->cellAt(r, col);
            QTextCursor cc = cell.firstCursorPosition();
            if (r == 0) {
                QTextTableCellFormat f = cell.format().toTableCellFormat();
                f.setBackground(QColor(220, 220, 255));
                cell.setFormat(f);
            }
            if (col == 2) {
                QTextBlockFormat right;
                right.setAlignment(Qt::AlignRight);
                cc.setBlockFormat(right);
            }
            cc.insertText(r == 0 ? QStringLiteral("Head %1").arg(col)
                                 : col == 2 ? QString::number(r * 12.5 + n, 'f', 2)
                                            : QStringLiteral("cell %1.%2").arg(r).arg(col),
                          r == 0 ? bold : plain);
        }
    c.movePosition(QTextCursor::End);
}

// A structured document of about the given size as RTF, and the same as HTML.
struct Structured {
    QByteArray rtf;
    QString html;
};

const Structured &structured(int kilobytes)
{
    static std::map<int, Structured> made;
    auto it = made.find(kilobytes);
    if (it != made.end())
        return it->second;
    QTextDocument one;
    QTextCursor oc(&one);
    appendSection(oc, 1);
    const qsizetype perSection = vb::WriteRtf(one).size();
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    QTextCursor c(&doc);
    const int sections = std::max<int>(1, int(qint64(kilobytes) * 1024 / perSection));
    for (int i = 0; i < sections; ++i)
        appendSection(c, i);
    Structured s{vb::WriteRtf(doc), doc.toHtml()};
    return made[kilobytes] = std::move(s);
}

// Opens the structured document of the benchmark's size with the given
// reader; the cost is given per MB of its RTF, so the readers compare directly.
template <class Open>
void openStructured(benchmark::State &state, Open open)
{
    const Structured &s = structured(int(state.range(0)));
    for (auto _ : state) {
        auto *doc = new QTextDocument;
        doc->setUndoRedoEnabled(false); // as the notepad opens a file
        open(s, *doc);
        benchmark::DoNotOptimize(doc->characterCount());
        // Throwing the document away again is no part of opening it.
        state.PauseTiming();
        delete doc;
        state.ResumeTiming();
    }
    state.counters["MB"] = double(s.rtf.size()) / 1e6;
    state.counters["s_per_MB"] = benchmark::Counter(double(s.rtf.size()) / 1e6,
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void BM_OpenStructuredRtf(benchmark::State &state)
{
    openStructured(state, [](const Structured &s, QTextDocument &doc) {
        const vb::RtfParseResult parsed = vb::ParseRtf(s.rtf);
        vb::ApplyRtf(parsed.content, doc);
    });
}

void BM_OpenStructuredHtmlQt(benchmark::State &state)
{
    openStructured(state, [](const Structured &s, QTextDocument &doc) { doc.setHtml(s.html); });
}

double minimum(const std::vector<double> &v)
{
    return *std::min_element(v.begin(), v.end());
}

// Each size with our reader and then Qt's, ten times each; the minimum of
// each is reported.
void structuredSizes(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(10)->ComputeStatistics("min", minimum)->ReportAggregatesOnly(true);
    for (int kilobytes : {512, 1024, 2048, 4096})
        b->Arg(kilobytes);
}
BENCHMARK(BM_OpenStructuredRtf)->Apply(structuredSizes);
BENCHMARK(BM_OpenStructuredHtmlQt)->Apply(structuredSizes);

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
