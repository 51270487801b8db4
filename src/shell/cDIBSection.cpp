/*
 * Keeps a 24-bit bottom-up bitmap in a padded byte vector and saves it as a JPEG. Create sizes the
 * buffer and zeroes it. LoadPictureBlt fills it from a QImage, flipping the rows and reordering
 * the channels to blue, green, red, and ToImage reverses both steps for writing. SaveJPG encodes
 * ToImage's result in memory before it touches the target file.
 */
#include "shell/cDIBSection.h"

#include "platform/savefile.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>

bool cDIBSection::Create(int width, int height)
{
    ClearUp();
    // Bounded so a bogus size cannot exhaust memory.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return false;
    // Each row is rounded up to a multiple of 4 bytes: width 5 gives 15 bytes padded to 16, so a
    // 5x2 bitmap takes 32 bytes.
    bits_.assign(static_cast<size_t>(bytesPerRow(width)) * static_cast<size_t>(height), 0);
    width_ = width;
    height_ = height;
    return true;
}

void cDIBSection::CreateFromPicture(const QImage &picture)
{
    // Create clears first, so a refused size leaves no bitmap rather than the old one.
    if (picture.isNull() || !Create(picture.width(), picture.height()))
        return;
    LoadPictureBlt(picture);
}

void cDIBSection::LoadPictureBlt(const QImage &source, int left, int top, int width, int height)
{
    if (!HasBitmap() || source.isNull())
        return;
    if (width < 0)
        width = width_;
    if (height < 0)
        height = height_;
    // Converting to RGB32 makes each scanline an array of QRgb whatever the source format was;
    // alpha is dropped.
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    // The copy is clipped by the request, by the bitmap and by what remains of the source to the
    // right of left. When left lies past the source's width, w is not positive and no column is
    // copied.
    const int w = std::min({width, width_, rgb.width() - left});
    const int h = std::min({height, height_, rgb.height() - top});
    const int stride = BytesPerScanLine();
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(top + y));
        // Bottom-up rows: image row y is bitmap row height - 1 - y.
        std::uint8_t *row = bits_.data() + static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(stride);
        for (int x = 0; x < w; ++x) {
            const QRgb px = line[left + x];
            row[3 * x] = static_cast<std::uint8_t>(qBlue(px));
            row[3 * x + 1] = static_cast<std::uint8_t>(qGreen(px));
            row[3 * x + 2] = static_cast<std::uint8_t>(qRed(px));
        }
    }
}

void cDIBSection::ClearUp()
{
    bits_.clear();
    bits_.shrink_to_fit();
    width_ = height_ = 0;
}

QImage cDIBSection::ToImage() const
{
    if (!HasBitmap())
        return {};
    // RGB888 stores red, green, blue for each pixel, so the blue and red bytes of each bitmap
    // pixel swap places below.
    QImage image(width_, height_, QImage::Format_RGB888);
    const int stride = BytesPerScanLine();
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t *row = bits_.data() + static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(stride);
        uchar *out = image.scanLine(y);
        for (int x = 0; x < width_; ++x) {
            out[3 * x] = row[3 * x + 2];
            out[3 * x + 1] = row[3 * x + 1];
            out[3 * x + 2] = row[3 * x];
        }
    }
    return image;
}

namespace mIntelJPEGLibrary {

bool SaveJPG(const cDIBSection &dib, const QString &fileName, int quality)
{
    const QImage image = dib.ToImage();
    if (image.isNull() || fileName.isEmpty())
        return false;

    const QFileInfo old(fileName);
    const bool existed = old.exists();
    if (existed && (!old.isFile() || vb::IsReadOnlyFile(fileName)))
        return false;
    // The times are read before writing because QSaveFile puts a new file in place, and that file
    // carries fresh times.
    const QDateTime modified = existed ? old.lastModified() : QDateTime();
    const QDateTime accessed = existed ? old.lastRead() : QDateTime();
    const QFileDevice::Permissions permissions = old.permissions();

    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Out-of-range quality is clamped: 150 is written at 100, and -5 at 0.
    writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(image))
        return false;

    // The old file is replaced only by a complete new one, with its permissions.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded) != encoded.size() || !file.commit())
        return false;

    if (existed) {
        QFile::setPermissions(fileName, permissions);
        QFile replaced(fileName);
        // Setting the times needs an open file. If it cannot be opened, the save still returns
        // true and the file keeps its new times.
        if (replaced.open(QIODevice::ReadWrite)) {
            replaced.setFileTime(modified, QFileDevice::FileModificationTime);
            replaced.setFileTime(accessed, QFileDevice::FileAccessTime);
        }
    }
    return true;
}

} // namespace mIntelJPEGLibrary
