/*
 * Prints a rich-text document by laying out a clone at screen resolution inside the margins and
 * drawing each page scaled up to the printer's resolution. layOut does the work that PageCount and
 * PrintRichText share, and it leaves pages at 0 when the margins leave no room. PrintRichText
 * picks pages from the printer's range and paints each one through a clip of its slice of the
 * layout.
 */
#include "notepad/NotepadPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <algorithm>
#include <memory>

namespace NotepadPrint {

namespace {

// The document is laid out at the screen's resolution and drawn scaled up to
// the printer's, as it shows on screen.
double screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

struct Layout {
    std::unique_ptr<QTextDocument> copy;
    QRectF body;        // in printer pixels, from the paper's corner
    double scale = 1;   // printer pixels per layout pixel
    int pages = 0;
};

Layout layOut(const QTextDocument &document, QPrinter &printer, const MarginsTwips &m)
{
    Layout l;
    // Full-page mode puts paperRect and the painter's origin at the paper's corner, so the margins
    // count from the paper's edge; PageCount also leaves this mode set on the printer.
    printer.setFullPage(true);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    // Printer pixels per twip: at 600 dpi a 1440-twip margin is 600 pixels, so on paper 5100
    // pixels wide the body is 3900 wide.
    const double dx = printer.logicalDpiX() / 1440.0, dy = printer.logicalDpiY() / 1440.0;
    l.body = QRectF(m.left * dx, m.top * dy, paper.width() - (m.left + m.right) * dx,
                    paper.height() - (m.top + m.bottom) * dy);
    if (l.body.width() < 1 || l.body.height() < 1)
        return l;
    // At 600 dpi over a 96 dpi screen the scale is 6.25, so that 3900-pixel body lays out 624
    // layout pixels wide.
    l.scale = printer.logicalDpiY() / screenDpi();
    l.copy.reset(document.clone());
    l.copy->setPageSize(QSizeF(l.body.width() / l.scale, l.body.height() / l.scale));
    l.pages = l.copy->pageCount();
    return l;
}

} // namespace

int PageCount(const QTextDocument &document, QPrinter &printer, const MarginsTwips &margins)
{
    return layOut(document, printer, margins).pages;
}

Result PrintRichText(const QTextDocument &document, QPrinter &printer, const MarginsTwips &margins)
{
    Result result;
    const Layout l = layOut(document, printer, margins);
    if (l.pages == 0) {
        result.error = QStringLiteral("The margins leave no room on the page.");
        return result;
    }
    int first = 1, last = l.pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        // A range from 2 with no end prints page 2 to the last page, while a range from 5 on a
        // 3-page document gives first 5 and last 3, which is reported below.
        last = std::min(l.pages, printer.toPage() > 0 ? printer.toPage() : l.pages);
    }
    if (first > last) {
        result.error = QStringLiteral("The document has no page %1.").arg(first);
        return result;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        result.error = QStringLiteral("The printer could not be started.");
        return result;
    }
    const QSizeF page = l.copy->pageSize();
    for (int p = first; p <= last; ++p) {
        if (p > first && !printer.newPage()) {
            result.error = QStringLiteral("The printer could not start a new page.");
            break;
        }
        painter.save();
        painter.translate(l.body.topLeft());
        painter.scale(l.scale, l.scale);
        // Page p is the slice of the layout starting (p - 1) page heights down; the translation
        // brings its top to the body's top.
        const QRectF clip(0, (p - 1) * page.height(), page.width(), page.height());
        painter.translate(0, -clip.top());
        painter.setClipRect(clip);
        l.copy->drawContents(&painter, clip);
        painter.restore();
        ++result.pagesPrinted;
    }
    painter.end();
    return result;
}

} // namespace NotepadPrint
