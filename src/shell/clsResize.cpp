/*
 * Holds the arithmetic for scaling forms by a ratio and a screen-dependent font divisor, and
 * applies it to a widget tree. FontDivisor maps a screen width to the divisor, and Rescaled turns
 * one control's geometry and font into new values according to its kind. ResizeForm and ResizeBar
 * read the widgets, classify them with kindOf and write the results back; both do nothing while
 * IsSmallFonts holds.
 */
#include "shell/clsResize.h"

#include "platform/vb.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>

namespace modresize {

bool IsSmallFonts()
{
    return true;
}

double ScreenScaleFactor()
{
    if (IsSmallFonts())
        return 1.0;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return LabelScaleFactor(screen ? screen->geometry().width() : 800);
}

float FontDivisor(int screenWidth)
{
    switch (screenWidth) {
    case 640: return 0.8f;
    case 720: return 0.9f;
    case 800: return 1.0f;
    case 1024: return 1.28f;
    case 1152: return 1.44f;
    case 1280: return 1.6f;
    default: {
        // Widths outside the table scale by width over 800, rounded to two decimals: 1920 gives
        // 2.4 and 1366 gives 1.71. A result of 0 falls back to 1.0, so dividing fonts by it stays
        // finite.
        const float f = static_cast<float>(vb::Round(screenWidth / 800.0, 2));
        return f == 0 ? 1.0f : f;
    }
    }
}

float LabelScaleFactor(int screenWidth)
{
    switch (screenWidth) {
    case 640:
    case 720:
    case 800:
    case 1024:
    case 1152:
    case 1280: return FontDivisor(screenWidth);
    // Unlike FontDivisor, widths outside the table give 1.0 here, so 1920 yields 1.0 rather than
    // 2.4.
    default: return 1.0f;
    }
}

} // namespace modresize

namespace {

// whole(x): the nearest integer, halves to even.
double whole(double x)
{
    return vb::Round(x, 0);
}

} // namespace

clsResize::Control clsResize::Rescaled(const Control &c, float r, float f)
{
    Control out = c;
    const auto divide = [r](double v) { return v / r; };
    QRectF &g = out.geometry;
    switch (c.kind) {
    case ControlKind::TextBox:
        // The font is rounded before and after dividing. For 10 pt with f 1.28, 10 / 1.28 = 7.8
        // rounds to 8, and text boxes then get 9.6.
        out.fontSize = whole(whole(c.fontSize) / f) * 1.2;
        g = QRectF(divide(g.left()), divide(g.top()), divide(g.width()), divide(g.height()));
        break;
    case ControlKind::Label:
    case ControlKind::CommandButton:
        g = QRectF(divide(g.left()), divide(g.top()), divide(g.width()), divide(g.height()));
        out.fontSize = whole(whole(c.fontSize) / f);
        break;
    case ControlKind::Image:
        out.stretch = true;
        // Images only move. Their size stays, and stretch makes the label scale its pixmap to that
        // size.
        g.moveTo(divide(g.left()), divide(g.top()));
        break;
    case ControlKind::ComboBox:
        g = QRectF(divide(g.left()), divide(g.top()), divide(g.width()), g.height());
        out.fontSize = whole(whole(c.fontSize) / f) * 1.2;
        break;
    case ControlKind::CoolBar:
        g = QRectF(divide(g.left()), divide(g.top()), divide(g.width()), g.height());
        out.fontSize = whole(whole(c.fontSize) / f);
        break;
    case ControlKind::Other: break;
    }
    return out;
}

double clsResize::RescaledBandWidth(double minWidth, float f)
{
    // With f 1.28, a 100-pixel minimum becomes 100 / 1.216, about 82.
    return minWidth / (f * 0.95);
}

namespace {

clsResize::ControlKind kindOf(const QWidget *w)
{
    using K = clsResize::ControlKind;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w))
        return K::TextBox;
    // A label showing a pixmap counts as an image, so it is moved but not resized, and it keeps
    // its font size.
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap().isNull() ? K::Label : K::Image;
    if (qobject_cast<const QPushButton *>(w))
        return K::CommandButton;
    if (qobject_cast<const QComboBox *>(w))
        return K::ComboBox;
    if (qobject_cast<const QToolBar *>(w))
        return K::CoolBar;
    return K::Other;
}

int screenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a width of 800 is assumed, which maps to divisor 1.0.
    return screen ? screen->geometry().width() : 800;
}

} // namespace

void clsResize::ResizeForm(QWidget *form, short a, short b)
{
    if (!form || modresize::IsSmallFonts() || b == 0)
        return;
    // For a = 96 and b = 120, r is 0.8; every coordinate is divided by it, so the geometry grows
    // by a quarter.
    const float r = static_cast<float>(static_cast<double>(a) / b);
    const float f = modresize::FontDivisor(screenWidth());
    // findChildren is recursive, so nested controls are scaled too, each in its own parent's
    // coordinates.
    for (QWidget *w : form->findChildren<QWidget *>()) {
        Control c{kindOf(w), QRectF(w->geometry()), w->font().pointSizeF(), false};
        if (c.kind == ControlKind::Other)
            continue;
        const Control out = Rescaled(c, r, f);
        // pointSizeF is -1 for pixel-sized fonts. Rounding and dividing keep that negative (-1 /
        // 1.28 = -0.78 rounds to -1), so those fonts are left alone.
        if (out.fontSize > 0) {
            QFont font = w->font();
            font.setPointSizeF(out.fontSize);
            w->setFont(font);
        }
        if (auto *label = qobject_cast<QLabel *>(w); label && out.stretch)
            label->setScaledContents(true);
        w->setGeometry(out.geometry.toRect());
    }
}

void clsResize::ResizeBar(QWidget *form)
{
    if (!form || modresize::IsSmallFonts())
        return;
    const float f = modresize::FontDivisor(screenWidth());
    for (QToolBar *bar : form->findChildren<QToolBar *>())
        bar->setMinimumWidth(static_cast<int>(RescaledBandWidth(bar->minimumWidth(), f)));
}
