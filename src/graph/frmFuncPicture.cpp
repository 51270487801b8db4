// The picture leaves the window: printed, copied to the clipboard as a
// bitmap, saved as a bitmap file, or handed to the JPEG export.
//
// The picture is taken in memory from what the drawing area shows (a label
// box waiting to be placed included). The optional frame is drawn on that
// copy only, so the area on the screen never changes.

#include "frmFunc.h"

#include "shell/modCopypbox.h"
#include "graph/GraphSettings.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/printer.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

namespace {

// The frame round copied and printed pictures, as the plotting options ask.
bool FrameWanted()
{
    return GraphSettings::GridSwitch(QStringLiteral("Ram")) == 1;
}

// 1000 twips from the printable area's top-left corner.
constexpr double kPrintOffsetInches = 1000.0 / 1440.0;

} // namespace

QImage frmFunc::PictureOfArea(bool frame) const
{
    QImage picture = pDraw->VisibleImage().convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    if (frame && FrameWanted()) {
        // The first and last pixel rows and columns.
        QPainter painter(&picture);
        painter.setPen(QPen(vb::ColorOf(AxesColor), 1));
        painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    }
    return picture;
}

void frmFunc::Stampaj()
{
    const QImage picture = PictureOfArea(true);
    QPrinter &printer = vb::Printer();
    QPainter painter;
    // With no printer to print on, no print run is started: one that fails to
    // start leaves the printer busy, and the print set-up could not change it.
    const bool noPrinter = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName().isEmpty()
                                                                            : printer.outputFileName().isEmpty();
    if (picture.isNull() || noPrinter || !painter.begin(&printer)) {
        vb::MsgBox(QStringLiteral("The graph could not be printed: the printer is not available."),
                   vb::vbExclamation | vb::vbOKOnly);
        return;
    }
    // At its size on the screen (96 pixels an inch).
    const double dotsPerPixel = printer.resolution() / 96.0;
    const double offset = kPrintOffsetInches * printer.resolution();
    const QRectF target(offset, offset, picture.width() * dotsPerPixel, picture.height() * dotsPerPixel);
    painter.drawImage(target, picture);
    painter.end();
}

void frmFunc::Kopirajgraf()
{
    modCopypbox::CopyPictureToClipboard(PictureOfArea(true));
}

void frmFunc::Sav1()
{
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Save Graph As");
    // The file always holds a bitmap, so only bitmap names are offered.
    request.filter = QStringLiteral("Bitmap (*.bmp)|*.bmp");
    request.defaultExt = QStringLiteral("bmp");
    const std::optional<QString> chosen = vb::ShowSave(request);
    if (!chosen || chosen->isEmpty())
        return;
    const QString path = *chosen;
    if (QFileInfo::exists(path) &&
        vb::MsgBox(path + QStringLiteral(" already exists.\r\nDo you want to replace it?"), vb::vbYesNo,
                   QStringLiteral("Save As")) != vb::vbYes)
        return;
    QString reason;
    if (!vb::SavePicture(PictureOfArea(false), path, &reason))
        vb::MsgBox(QStringLiteral("The picture could not be saved to the file '") + path + QStringLiteral("': ") + reason,
                   vb::vbExclamation | vb::vbOKOnly, QStringLiteral("Save As"));
}

QImage frmFunc::Savjpg() const
{
    return PictureOfArea(false);
}
