// The geometry window's output: the result text and the drawing on the
// clipboard, the drawing as a bitmap or JPEG file, and printed.

#include "geometry/GeoResultText.h"
#include "geometry/frmGeo.h"
#include "geometry/frmJPG2.h"

#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/printer.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>

void frmGeo::Kopiraj()
{
    const QString tab = CurrentTab();
    int mode = 0;
    if (tab == QLatin1String("Circle"))
        mode = CircleMode();
    else if (tab == QLatin1String("Frustrum"))
        mode = Option1[0]->isChecked() ? 0 : 1;
    else if (tab == QLatin1String("Ellipsoid"))
        mode = Option4[0]->isChecked() ? 0 : 1;
    const QString text = geo::ResultText(tab, mode, ReadBoxes());
    if (text.isEmpty())
        return;
    rtG->setPlainText(text);
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(text);
}

void frmGeo::kopypic() { QGuiApplication::clipboard()->setImage(Picture1->Image()); }

void frmGeo::SaveSliku()
{
    vb::FileDialogRequest request;
    request.title = QStringLiteral("Save Graph As");
    request.filter = QStringLiteral("Bitmap (*.bmp)|*.bmp");
    request.defaultExt = QStringLiteral("bmp");
    const auto name = vb::ShowSave(request);
    if (!name)
        return;
    if (QFileInfo::exists(*name) &&
        vb::MsgBox(*name + " already exists.\r\nDo you want to replace it?", vb::vbYesNo,
                   QStringLiteral("Save As")) != vb::vbYes)
        return;
    QString reason;
    if (!vb::SavePicture(Picture1->Image(), *name, &reason)) {
        vb::MsgBox("The picture could not be saved to '" + *name + "': " + reason, vb::vbExclamation);
        return;
    }
    Figure();
}

void frmGeo::SaveJpeg()
{
    // The drawing is handed to the dialog as it is now.
    frmJPG2 dialog(Picture1->Image(), [this] { Figure(); }, this);
    dialog.exec();
}

void frmGeo::GeoPrintPicture()
{
    Picture1->setFocus();
    const QImage image = Picture1->Image();
    QPrinter &printer = vb::Printer();
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // 1000 twips from the top left of the printable area, at its size on screen.
    const double dpi = printer.resolution();
    const double offset = 1000.0 / 1440.0 * dpi;
    const double scale = dpi / 96.0;
    painter.drawImage(QRectF(offset, offset, image.width() * scale, image.height() * scale), image);
    painter.end();
}
