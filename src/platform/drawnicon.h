#pragma once
// Pictures drawn by code rather than shipped (toolbar buttons, tabs): each is
// drawn on a canvas of kIconCanvas by kIconCanvas units and scaled to every
// size an icon offers, so it is sharp everywhere. One palette keeps the
// program's pictures alike.

#include <QColor>
#include <QIcon>
#include <QPen>
#include <functional>

class QPainter;

namespace vb {

constexpr double kIconCanvas = 24.0;

namespace palette {
inline const QColor ink{0x2d, 0x37, 0x48};
inline const QColor blue{0x2b, 0x6c, 0xb0};
inline const QColor lightBlue{0xbe, 0xe3, 0xf8};
inline const QColor red{0xc5, 0x30, 0x30};
inline const QColor green{0x2f, 0x85, 0x5a};
inline const QColor orange{0xdd, 0x6b, 0x20};
inline const QColor paper{0xff, 0xff, 0xff};
inline const QColor grey{0x71, 0x80, 0x96};
inline const QColor lightGrey{0xcb, 0xd5, 0xe0};
inline const QColor shade{0xe2, 0xe8, 0xf0};
} // namespace palette

// A pen with round ends and joins, as every drawn picture uses.
QPen IconPen(const QColor &colour, double width = 1.5);

// The picture drawn on the canvas, at the icon's usual sizes.
QIcon DrawnIcon(const std::function<void(QPainter &)> &draw);

} // namespace vb
