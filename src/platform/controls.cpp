/*
 * Helpers that map desktop-style values onto Qt: twips to pixels, colour numbers including system
 * colour indices, desktop font names to installed or DejaVu families, and mouse buttons, modifier
 * keys and keys to bit masks and character codes. It also offers a middle ellipsis for text and a
 * digit-to-triangle swap for symbol fonts. The font helpers share one alias table and the
 * installed family list; the rest are stateless.
 */
#include "controls.h"

#include "qtcolor.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <cmath>

namespace vb {

QComboBox *TypedComboBox(QWidget *parent, const QString &name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    // Editable so the user can type freely; NoInsert keeps typed text out of the list, and no
    // completer is attached.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    return box;
}

QString ElidedInMiddle(const QString &text, int maxChars)
{
    // The text is returned unchanged when it fits, or when maxChars is under 3. For example,
    // "abcdefghij" with 5 gives head 2 and tail 2, so "ab…ij".
    if (text.size() <= maxChars || maxChars < 3)
        return text;
    const qsizetype head = (maxChars - 1) / 2;
    const qsizetype tail = maxChars - 1 - head;
    return text.left(head) + u'\u2026' + text.right(tail);
}

namespace {

// The classic desktop scheme, by system colour index (0x00BBGGRR).
constexpr std::array<std::uint32_t, 25> kSystemColors = {
    0xC8D0D4, // 0 scroll bar
    0xA56E3A, // 1 desktop
    0x6A240A, // 2 active caption
    0x808080, // 3 inactive caption
    0xC8D0D4, // 4 menu
    0xFFFFFF, // 5 window
    0x000000, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0xFFFFFF, // 9 caption text
    0xC8D0D4, // 10 active border
    0xC8D0D4, // 11 inactive border
    0x808080, // 12 application workspace
    0x6A240A, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xC8D0D4, // 15 button face
    0x808080, // 16 button shadow
    0x808080, // 17 grey text
    0x000000, // 18 button text
    0xC8D0D4, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x404040, // 21 3D dark shadow
    0xC8D0D4, // 22 3D light
    0x000000, // 23 tooltip text
    0xE1FFFF, // 24 tooltip background
};

const QString kSans = QStringLiteral("DejaVu Sans");
const QString kSerif = QStringLiteral("DejaVu Serif");
const QString kMono = QStringLiteral("DejaVu Sans Mono");

// Names of the desktop fonts the program names, with the face standing in.
struct FontAlias {
    const char *name;
    const QString *family;
};
const FontAlias kFontAliases[] = {
    {"MS Sans Serif", &kSans},   {"Microsoft Sans Serif", &kSans}, {"Tahoma", &kSans},
    {"Arial", &kSans},           {"Verdana", &kSans},              {"Helvetica", &kSans},
    {"Marlett", &kSans},         {"Webdings", &kSans},             {"Times New Roman", &kSerif},
    {"MS Serif", &kSerif},       {"Courier New", &kMono},          {"Courier", &kMono},
};

const QString *AliasFamily(const QString &name)
{
    for (const FontAlias &alias : kFontAliases) {
        if (name.compare(QLatin1String(alias.name), Qt::CaseInsensitive) == 0)
            return alias.family;
    }
    return nullptr;
}

bool IsInstalledFamily(const QString &name)
{
    return !name.isEmpty() && QFontDatabase::families().contains(name, Qt::CaseInsensitive);
}

int ButtonBits(Qt::MouseButtons buttons)
{
    int bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= vbLeftButton;
    if (buttons & Qt::RightButton)
        bits |= vbRightButton;
    if (buttons & Qt::MiddleButton)
        bits |= vbMiddleButton;
    return bits;
}

} // namespace

int PixelsOfTwips(double twips)
{
    // Rounds to the nearest whole pixel.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

void PlaceInTwips(QWidget *control, double left, double top, double width, double height)
{
    control->setGeometry(PixelsOfTwips(left), PixelsOfTwips(top), PixelsOfTwips(width), PixelsOfTwips(height));
}

QColor ColorOf(std::uint32_t color)
{
    if (!IsSystemColor(color))
        return ToQColor(color);
    const std::uint32_t index = color & 0xFF;
    // The low byte is the system colour index; an index past 24 gives black (0). For example,
    // index 5 gives 0xFFFFFF.
    return ToQColor(index < kSystemColors.size() ? kSystemColors[index] : 0);
}

QString ScreenFontFamily(const QString &name)
{
    // The alias table is checked first, so a listed desktop name maps to its DejaVu face even when
    // a family of that name is installed. An unknown name that is not installed falls back to the
    // sans face.
    if (const QString *family = AliasFamily(name))
        return *family;
    if (IsInstalledFamily(name))
        return name;
    return kSans;
}

bool IsKnownFontName(const QString &name)
{
    return AliasFamily(name) != nullptr || IsInstalledFamily(name);
}

bool IsSymbolFontName(const QString &name)
{
    return name.compare(QLatin1String("Marlett"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Webdings"), Qt::CaseInsensitive) == 0;
}

QString SymbolFontText(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        switch (c.unicode()) {
        // Only the digits 3 to 6 are replaced; every other character is kept.
        case '3': c = QChar(0x25C0); break; // left-pointing triangle
        case '4': c = QChar(0x25B6); break; // right-pointing triangle
        case '5': c = QChar(0x25B2); break; // up-pointing triangle
        case '6': c = QChar(0x25BC); break; // down-pointing triangle
        default: break;
        }
    }
    return out;
}

int PixelSizeOfPoints(double points)
{
    if (!std::isfinite(points) || points <= 0)
        return 1;
    // Converts at 96 pixels per 72 points, with at least 1 pixel. For example, 12 points gives 16
    // pixels, and NaN, infinite, zero or negative input gives 1.
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

QFont FontOfCellHeight(const QString &name, int cellHeight)
{
    QFont font(ScreenFontFamily(name));
    font.setStyleStrategy(QFont::NoAntialias);
    // The em is a little smaller than the cell: the largest em that fits.
    for (int em = std::max(1, cellHeight); em > 1; --em) {
        font.setPixelSize(em);
        if (QFontMetrics(font).height() <= cellHeight)
            return font;
    }
    font.setPixelSize(1);
    return font;
}

int ButtonOf(const QMouseEvent &event)
{
    // button() is the one button that caused the event, while buttons() in ButtonsHeld is every
    // button down at that moment.
    return ButtonBits(event.button());
}

int ButtonsHeld(const QMouseEvent &event)
{
    return ButtonBits(event.buttons());
}

int ShiftOf(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

int KeyAsciiOf(const QKeyEvent &event)
{
    // These keys get fixed codes before the text is read; Return and Enter both give 13.
    switch (event.key()) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    const char16_t code = text.at(0).unicode();
    // Only the first character counts, and only codes 1 to 255; anything else, including a
    // multi-unit character, gives 0.
    return code > 0 && code < 256 ? code : 0;
}

} // namespace vb
