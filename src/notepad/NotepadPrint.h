#pragma once
// Printing a rich-text document page by page inside margins measured from
// the paper's edges, honouring the printer's page range. The pages are laid
// out once, so the page loop always ends.

#include <QString>

class QPrinter;
class QTextDocument;

namespace NotepadPrint {

struct MarginsTwips {
    int left = 1440, top = 1440, right = 1440, bottom = 1440;
};

struct Result {
    int pagesPrinted = 0;
    QString error; // empty on success
};

// The number of pages the document takes on the printer's paper; 0 when the
// margins leave no room on the page.
int PageCount(const QTextDocument &document, QPrinter &printer, const MarginsTwips &margins);

// Prints the pages of the printer's range (all when it has none) and ends
// the printer document.
Result PrintRichText(const QTextDocument &document, QPrinter &printer, const MarginsTwips &margins);

} // namespace NotepadPrint
