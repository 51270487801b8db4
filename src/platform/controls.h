#pragma once
// Small rules the drawing box and the grid share with the desktop controls
// they stand in for: colour numbers (including the system colours), screen
// font names, twips, and the button, shift and key codes of mouse and key
// events.

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

class QComboBox;
class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace vb {

// An editable combo box whose text is exactly what the user typed: nothing
// is completed from its list or added to it behind the user's back. Every
// editable combo box of the program is made here.
QComboBox *TypedComboBox(QWidget *parent, const QString &name);

// A text as a menu item or list entry shows it when it may be long: beyond
// maxChars its middle is left out ("…"), so the menu keeps its width.
QString ElidedInMiddle(const QString &text, int maxChars = 64);

// Screen units: 15 twips to a pixel (96 pixels per inch), 567 twips to a
// centimetre.
constexpr double TwipsPerPixel = 15.0;
constexpr double TwipsPerCentimetre = 567.0;
// A length in twips as whole pixels; a control placed by its designed twips.
int PixelsOfTwips(double twips);
void PlaceInTwips(QWidget *control, double left, double top, double width, double height);

// Colour numbers are 0x00BBGGRR; a number with the high bit set names a
// system colour by its index in the low byte (0x8000000F is the button
// face). System colours resolve to fixed classic values, so drawings look the
// same on every desktop.
QColor ColorOf(std::uint32_t color);
constexpr bool IsSystemColor(std::uint32_t color) { return (color & 0x80000000u) != 0; }

// The installed family that stands for a font name the program uses:
// "MS Sans Serif", "Tahoma", "Arial" and the other sans-serif faces become
// DejaVu Sans, "Times New Roman" DejaVu Serif, "Courier New" DejaVu Sans Mono,
// and the symbol fonts "Marlett" and "Webdings" DejaVu Sans (see
// SymbolFontText). An installed family stays itself; an unknown name becomes
// the default sans-serif face.
QString ScreenFontFamily(const QString &name);
// True for a name the program may use as if the font were installed: one of
// the mapped names above or an installed family.
bool IsKnownFontName(const QString &name);
// True for "Marlett" and "Webdings".
bool IsSymbolFontName(const QString &name);
// The text as it looks in a symbol font: the triangle characters "3", "4",
// "5", "6" (left, right, up, down) become the matching Unicode triangles;
// every other character stays.
QString SymbolFontText(const QString &text);
// Pixel height of the em of a font of that point size on a 96-dpi screen.
int PixelSizeOfPoints(double points);
// The screen font for the name whose character cell (ascent plus descent) is
// that many pixels high, as a font asked for by its cell height is.
QFont FontOfCellHeight(const QString &name, int cellHeight);

// ---- mouse and key events --------------------------------------------------

enum MouseButtonConstants : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftConstants : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The button that changed in a press or release (1 left, 2 right, 4 middle).
int ButtonOf(const QMouseEvent &event);
// All buttons held during a move, as the same bits.
int ButtonsHeld(const QMouseEvent &event);
// The shift state of any input event: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftOf(Qt::KeyboardModifiers modifiers);
// The character code of a key press as a key-press handler sees it (13 for
// Enter, 27 for Esc, 8 for Backspace, the Latin-1 code of a typed character),
// or 0 for a key that types nothing (arrows, function keys).
int KeyAsciiOf(const QKeyEvent &event);

} // namespace vb
