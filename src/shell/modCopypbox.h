#pragma once
// Pictures on the clipboard.

#include <QImage>

namespace modCopypbox {

// Puts the picture on the clipboard as a bitmap; a null picture leaves the
// clipboard as it was.
void CopyPictureToClipboard(const QImage &picture);

} // namespace modCopypbox
