/*
 * Puts a non-null picture on the clipboard as 32-bit RGB; without a clipboard nothing happens.
 */
#include "modCopypbox.h"

#include <QClipboard>
#include <QGuiApplication>

namespace modCopypbox {

void CopyPictureToClipboard(const QImage &picture)
{
    if (picture.isNull())
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setImage(picture.convertToFormat(QImage::Format_RGB32));
}

} // namespace modCopypbox
