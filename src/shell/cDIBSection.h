#pragma once
// A 24-bit bitmap in memory: rows of blue, green, red bytes, bottom row
// first, each row padded to a multiple of 4 bytes.

#include <QImage>
#include <cstdint>
#include <vector>

class cDIBSection {
public:
    // Replaces any previous bitmap with a new one of that size (black).
    bool Create(int width, int height);
    // Makes the bitmap a copy of a picture; quietly leaves no bitmap on failure.
    void CreateFromPicture(const QImage &picture);
    // Copies from the source picture into the bitmap at (0, 0); a negative
    // width or height stands for the bitmap's own.
    void LoadPictureBlt(const QImage &source, int left = 0, int top = 0, int width = -1, int height = -1);

    int BytesPerScanLine() const { return bytesPerRow(width_); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasBitmap() const { return !bits_.empty(); }
    std::uint8_t *DIBSectionBitsPtr() { return bits_.empty() ? nullptr : bits_.data(); }
    const std::uint8_t *DIBSectionBitsPtr() const { return bits_.empty() ? nullptr : bits_.data(); }
    void ClearUp();

    // The bitmap as an image (top row first), for writers.
    QImage ToImage() const;

    static int bytesPerRow(int width) { return (width * 3 + 3) & ~3; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bits_;
};

namespace mIntelJPEGLibrary {

// Writes the bitmap as a JPEG file at a quality of 0 to 100. True when the
// file was written. An existing file is replaced only once the new one is
// complete; it keeps its permissions and times. A read-only file, a missing
// folder or a bitmap-less DIB fail and leave everything as it was.
bool SaveJPG(const cDIBSection &dib, const QString &fileName, int quality);

} // namespace mIntelJPEGLibrary
