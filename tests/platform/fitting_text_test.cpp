// Texts that can grow are shown whole: a smaller size of their font, never a
// wider window.

#include "platform/fittingtext.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace vb;

TEST(FittingText, TheLargestSizeThatFits)
{
    // A text ten units wide per point.
    const auto width = [](double points) { return points * 10; };
    const struct {
        double size, room, fitting;
    } cases[] = {
        {10, 200, 10},   // fits as it is
        {10, 100, 10},   // exactly
        {10, 80, 8},     // two points smaller
        {10, 85, 8.5},   // in half points
        {10, 10, 5},     // not even the smallest: the smallest
    };
    for (const auto &c : cases)
        EXPECT_EQ(FittingSize(c.size, 5, c.room, width), c.fitting) << c.room;
}

TEST(FittingText, ALabelShowsItsWholeTextAndKeepsItsSize)
{
    FittingLabel label;
    QFont font = label.font();
    font.setPointSizeF(12);
    label.setFont(font);
    label.setText(QStringLiteral("1"));
    const QSize hint = label.sizeHint();
    const QSize minimum = label.minimumSizeHint();
    label.resize(200, 30);
    EXPECT_EQ(label.ShownPointSize(), 12);

    const QString text = QStringLiteral("-9166.244061  +  i (-20028.608669)");
    label.setText(text);
    EXPECT_EQ(label.sizeHint(), hint);
    EXPECT_EQ(label.minimumSizeHint(), minimum);
    const double shown = label.ShownPointSize();
    EXPECT_LT(shown, 12);
    QFont smaller = font;
    smaller.setPointSizeF(shown);
    EXPECT_LE(QFontMetricsF(smaller).horizontalAdvance(text), label.contentsRect().width());
}
