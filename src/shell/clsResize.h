#pragma once
// Rescaling of forms laid out for 96 pixels per logical inch.
//
// Qt already scales layouts and fonts for the screen, so the program never
// rescales on top of it (the screen counts as the normal setting); the
// arithmetic is kept in pure functions so it can be applied and tested for
// any screen.

#include <QRect>

class QWidget;

namespace modresize {

// True when no rescaling is needed: the screen has 96 pixels per inch or Qt
// scales for it (always the case with Qt 6).
bool IsSmallFonts();
// 1.0 when IsSmallFonts, otherwise the label-insertion factor of the screen.
double ScreenScaleFactor();

// The factors for a screen width in pixels.
float FontDivisor(int screenWidth);      // divisor of fonts and bars
float LabelScaleFactor(int screenWidth); // factor for label insertion

} // namespace modresize

class clsResize {
public:
    enum class ControlKind { TextBox, Label, CommandButton, Image, ComboBox, CoolBar, Other };

    struct Control {
        ControlKind kind = ControlKind::Other;
        QRectF geometry; // left, top, width, height
        double fontSize = 0;
        bool stretch = false;
    };

    // One control rescaled for the ratio r = a / b and the font divisor f.
    static Control Rescaled(const Control &control, float r, float f);
    // A band's minimum width rescaled for the font divisor f.
    static double RescaledBandWidth(double minWidth, float f);

    // Rescales the form's controls (nothing when IsSmallFonts).
    void ResizeForm(QWidget *form, short a, short b);
    // Rescales the minimum widths of the form's toolbar bands (nothing when IsSmallFonts).
    void ResizeBar(QWidget *form);
};
