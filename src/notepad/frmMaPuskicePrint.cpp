// The notepad's printing: the print dialog, then the document page by page
// inside the margins of the "Print" settings.

#include "notepad/frmMaPuskice.h"

#include "notepad/NotepadPrint.h"
#include "notepad/PrintMargine.h"
#include "notepad/frmPageSetup.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/richtextbox.h"

#include <QPrinter>
#include <cmath>

namespace {

// Rounds to the nearest twip at 1440 per inch; for example, 0.75 inch gives 1080 twips.
int twipsOf(double inches)
{
    return static_cast<int>(std::lround(inches * 1440));
}

} // namespace

void frmMaPuskice::mnuprint_Click()
{
    const PrintMargine::Margins m = PrintMargine::LoadPrintMargins();
    // The margins are stored in inches, but NotepadPrint works in twips, so each side is converted
    // here.
    const NotepadPrint::MarginsTwips margins{twipsOf(m.left), twipsOf(m.top), twipsOf(m.right), twipsOf(m.bottom)};
    QPrinter &printer = vb::Printer();
    const int pages = NotepadPrint::PageCount(*rtbp->document(), printer, margins);
    // The page count is computed before the dialog and passed as at least 1, so an empty document
    // still offers one page. A false result from the dialog ends the command.
    if (!vb::ShowPrint(std::max(1, pages)))
        return;
    // The empty-text check comes after the dialog, so the message appears only once the user has
    // confirmed printing.
    if (rtbp->Text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Nothing to print."), vb::vbInformation | vb::vbOKOnly);
        return;
    }
    const NotepadPrint::Result result = NotepadPrint::PrintRichText(*rtbp->document(), printer, margins);
    // A non-empty error text means printing stopped partway, and the reason is shown.
    if (!result.error.isEmpty())
        vb::MsgBox(QStringLiteral("Printing stopped: ") + result.error, vb::vbExclamation);
}

void frmMaPuskice::mnuPrSetup_Click()
{
    frmPageSetup setup(this);
    setup.exec();
}
