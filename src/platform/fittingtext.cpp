#include "fittingtext.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace vb {

namespace {

// Below this a text is no longer readable: it is shown cut at its end instead.
constexpr double kSmallestPoints = 5.0;

} // namespace

double FittingSize(double size, double minimum, double room, const std::function<double(double)> &widthAt)
{
    for (double s = size; s > minimum; s -= 0.5)
        if (widthAt(s) <= room)
            return s;
    return minimum;
}

FittingLabel::FittingLabel(QWidget *parent) : QLabel(parent) {}

QRect FittingLabel::TextArea() const
{
    int indent = this->indent();
    // A framed label keeps half an "x" from its frame, as QLabel does.
    if (indent < 0)
        indent = frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 : 0;
    const int m = margin();
    return contentsRect().adjusted(m + indent, m, -m - indent, -m);
}

double FittingLabel::ShownPointSize() const
{
    const QFont own = font();
    const QString shown = text();
    const double size = own.pointSizeF();
    if (shown.isEmpty() || size <= 0)
        return size;
    return FittingSize(size, std::min(size, kSmallestPoints), TextArea().width(), [&](double s) {
        QFont f = own;
        f.setPointSizeF(s);
        return QFontMetricsF(f).horizontalAdvance(shown);
    });
}

QSize FittingLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize FittingLabel::minimumSizeHint() const
{
    // As wide as a few characters and the frame: the layout gives it the rest.
    const int few = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 2 * (frameWidth() + margin());
    return {few, QLabel::minimumSizeHint().height()};
}

bool FittingLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && ShownPointSize() < font().pointSizeF()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void FittingLabel::paintEvent(QPaintEvent *event)
{
    const double size = ShownPointSize();
    if (size >= font().pointSizeF()) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event); // the frame and the style sheet's box
    QFont smaller = font();
    smaller.setPointSizeF(size);
    QPainter painter(this);
    painter.setFont(smaller);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    // Cut, if at all, at the end: the start of a number is never lost.
    const QRect area = TextArea();
    Qt::Alignment align = alignment();
    if (QFontMetricsF(smaller).horizontalAdvance(text()) > area.width())
        align = (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    painter.drawText(area, static_cast<int>(align | Qt::TextSingleLine), text());
}

} // namespace vb
