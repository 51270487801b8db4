/*
 * Checks the screen-width tables in modresize and the per-kind rules of clsResize::Rescaled, which
 * takes a control's kind, geometry and font size together with a size ratio and a font divisor.
 * Rescaled returns the new geometry, font size and stretch flag, with no widget involved. The last
 * test runs ResizeForm on a real widget when the screen factor is 1.0 and checks that nothing
 * moves.
 */
#include "shell/clsResize.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

using K = clsResize::ControlKind;

TEST(Resize, DivisorsForScreenWidths)
{
    // divisor is what FontDivisor should give and label what LabelScaleFactor should give; from
    // 640 to 1280 both equal width / 800, e.g. 1024 / 800 = 1.28.
    struct Row {
        int width;
        float divisor;
        float label;
    } rows[] = {{640, 0.8f, 0.8f}, {720, 0.9f, 0.9f}, {800, 1.0f, 1.0f}, {1024, 1.28f, 1.28f},
                {1152, 1.44f, 1.44f}, {1280, 1.6f, 1.6f}, {1920, 2.4f, 1.0f}, {1366, 1.71f, 1.0f}, {2, 1.0f, 1.0f}};
    for (const Row &r : rows) {
        EXPECT_FLOAT_EQ(modresize::FontDivisor(r.width), r.divisor) << r.width;
        EXPECT_FLOAT_EQ(modresize::LabelScaleFactor(r.width), r.label) << r.width;
    }
}

TEST(Resize, ControlsByKind)
{
    const QRectF g(100, 200, 500, 50); // left, top, width, height
    const float f = 1.28f;
    // The ratio is 1.25, and geometry is divided by it: width 500 becomes 400, left 100 becomes
    // 80, top 200 becomes 160 and height 50 becomes 40.
    const float r = 6000.0f / 4800.0f;
    const auto label = clsResize::Rescaled({K::Label, g, 8.25, false}, r, f);
    EXPECT_DOUBLE_EQ(label.fontSize, 6); // whole(8.25) = 8, 8 / 1.28 = 6.25 -> 6
    EXPECT_DOUBLE_EQ(label.geometry.width(), 400);
    EXPECT_DOUBLE_EQ(label.geometry.left(), 80);
    EXPECT_DOUBLE_EQ(label.geometry.top(), 160);
    EXPECT_DOUBLE_EQ(label.geometry.height(), 40);
    const auto text = clsResize::Rescaled({K::TextBox, g, 8.25, false}, r, f);
    // A text box doesn't follow the label's whole-point rule: it ends at 7.2, not 6.
    EXPECT_NEAR(text.fontSize, 7.2, 1e-9);
    const auto image = clsResize::Rescaled({K::Image, g, 0, false}, r, f);
    EXPECT_TRUE(image.stretch);
    EXPECT_DOUBLE_EQ(image.geometry.width(), 500); // keeps its size
    EXPECT_DOUBLE_EQ(image.geometry.left(), 80);
    const auto combo = clsResize::Rescaled({K::ComboBox, g, 8.25, false}, r, f);
    // A combo box keeps its height of 50 while its width is scaled.
    EXPECT_DOUBLE_EQ(combo.geometry.height(), 50);
    EXPECT_DOUBLE_EQ(combo.geometry.width(), 400);
    const auto other = clsResize::Rescaled({K::Other, g, 8.25, false}, r, f);
    EXPECT_EQ(other.geometry, g);
    // 1000 / (1.28 × 0.95) is about 822.4.
    EXPECT_NEAR(clsResize::RescaledBandWidth(1000, 1.28f), 1000 / (1.28 * 0.95), 1e-3);
}

TEST(Resize, NothingChangesWhenQtScales)
{
    // These preconditions make ResizeForm leave the label's geometry exactly as it was set.
    ASSERT_TRUE(modresize::IsSmallFonts());
    EXPECT_EQ(modresize::ScreenScaleFactor(), 1.0);
    QWidget form;
    auto *label = new QLabel("x", &form);
    label->setGeometry(10, 10, 100, 20);
    clsResize().ResizeForm(&form, 6000, 4800);
    EXPECT_EQ(label->geometry(), QRect(10, 10, 100, 20));
}
