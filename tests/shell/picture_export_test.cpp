/*
 * Checks how cDIBSection lays out pixels and how mIntelJPEGLibrary::SaveJPG writes that buffer to
 * a file. A QImage goes in through CreateFromPicture and is stored as bottom-up rows of blue,
 * green and red bytes, each row padded to a multiple of four bytes. ToImage turns the buffer back
 * into a QImage, and SaveJPG writes it at a given quality. The writer tests check file size
 * against quality, that a replaced file keeps its permissions and modification time, and that
 * failed writes change nothing on disk.
 */
#include "shell/cDIBSection.h"
#include "platform/paths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

QImage sample()
{
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    image.setPixel(0, 0, qRgb(255, 0, 0));  // top-left red
    image.setPixel(4, 2, qRgb(0, 0, 255));  // bottom-right blue
    return image;
}

} // namespace

TEST(DIBSection, RowsArePaddedToFourBytes)
{
    cDIBSection dib;
    // One pixel takes 3 bytes and the row is rounded up to 4; four pixels take 12 bytes, which is
    // already a multiple of four.
    ASSERT_TRUE(dib.Create(1, 2));
    EXPECT_EQ(dib.BytesPerScanLine(), 4);
    ASSERT_TRUE(dib.Create(4, 1));
    EXPECT_EQ(dib.BytesPerScanLine(), 12);
    EXPECT_EQ(dib.Width(), 4);
    // A zero width fails and also drops the bitmap made by the Create before it.
    EXPECT_FALSE(dib.Create(0, 5));
    EXPECT_FALSE(dib.HasBitmap());
    EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
}

TEST(DIBSection, HoldsBlueGreenRedRowsBottomUp)
{
    cDIBSection dib;
    dib.CreateFromPicture(sample());
    ASSERT_TRUE(dib.HasBitmap());
    const std::uint8_t *bits = dib.DIBSectionBitsPtr();
    const int stride = dib.BytesPerScanLine();
    // Five pixels at 3 bytes each are 15 bytes, padded to 16.
    EXPECT_EQ(stride, 16);
    // The top-left pixel lies in the last row: blue, green, red = 0, 0, 255.
    const std::uint8_t *topLeft = bits + 2 * stride;
    EXPECT_EQ(topLeft[0], 0);
    EXPECT_EQ(topLeft[2], 255);
    // The bottom-right pixel in the first row.
    EXPECT_EQ(bits[12], 255);
    EXPECT_EQ(bits[14], 0);
    // ToImage flips the rows back, so the red pixel is again at (0, 0).
    EXPECT_EQ(dib.ToImage().pixel(0, 0), qRgb(255, 0, 0));
    dib.ClearUp();
    EXPECT_FALSE(dib.HasBitmap());
}

TEST(JpegWriter, WritesAtTheChosenQuality)
{
    cDIBSection dib;
    // Each pixel differs from its neighbours, so the chosen quality changes the size of the file;
    // a flat picture could compress to about the same size at both qualities.
    QImage big(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            big.setPixel(x, y, qRgb(x, y, (x * y) & 255));
    dib.CreateFromPicture(big);
    const QString low = vb::DataFolder() + "/low.jpg";
    const QString high = vb::DataFolder() + "/high.jpg";
    ASSERT_TRUE(mIntelJPEGLibrary::SaveJPG(dib, low, 0));
    ASSERT_TRUE(mIntelJPEGLibrary::SaveJPG(dib, high, 100));
    EXPECT_LT(QFileInfo(low).size(), QFileInfo(high).size());
    QImageReader reader(high);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(200, 200));
}

TEST(JpegWriter, ReplacingKeepsPermissionsAndTimes)
{
    cDIBSection dib;
    dib.CreateFromPicture(sample());
    const QString path = vb::DataFolder() + "/pic.jpg";
    ASSERT_TRUE(mIntelJPEGLibrary::SaveJPG(dib, path, 50));
    const QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QFile::setPermissions(path, perms);
    // Thirty days back is far outside the one-second slack, so a rewrite that left the current
    // time would fail the check below.
    const QDateTime old = QDateTime::currentDateTime().addDays(-30);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(old, QFileDevice::FileModificationTime);
    }
    ASSERT_TRUE(mIntelJPEGLibrary::SaveJPG(dib, path, 90));
    const QFileInfo after(path);
    // ReadOther is in the mask, so the check also shows that the rewrite added no read right for
    // others.
    EXPECT_EQ(after.permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther), perms);
    EXPECT_LE(qAbs(after.lastModified().secsTo(old)), 1);
}

TEST(JpegWriter, FailuresLeaveEverythingAsItWas)
{
    cDIBSection dib;
    dib.CreateFromPicture(sample());
    EXPECT_FALSE(mIntelJPEGLibrary::SaveJPG(dib, vb::DataFolder() + "/no/such/folder/a.jpg", 80));

    const QString readOnly = vb::DataFolder() + "/locked.jpg";
    {
        QFile f(readOnly);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content");
    }
    // The file can't be written now, so the save must fail and "old content" must still be there.
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    EXPECT_FALSE(mIntelJPEGLibrary::SaveJPG(dib, readOnly, 80));
    QFile f(readOnly);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old content");

    // A cDIBSection that was never created has no bitmap to write.
    cDIBSection empty;
    EXPECT_FALSE(mIntelJPEGLibrary::SaveJPG(empty, vb::DataFolder() + "/e.jpg", 80));
}
