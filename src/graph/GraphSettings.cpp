/*
 * Reads the "Grid" and "Boje" sections through modRegisryAll::GetSetting and checks every stored
 * text before using it. GridText swaps an unusable text for the default from kGridValues, NumberOf
 * turns that text into a number, and ReadGridOptions reads each display value afresh, with nothing
 * cached. A colour is kept only when ParseColour accepts its text, else the default stays;
 * MoveScaleBoxes hands out one shared static object.
 */
#include "GraphSettings.h"

#include "shell/modRegisryAll.h"
#include "platform/vb.h"

#include <cmath>
#include <optional>

namespace GraphSettings {

namespace {

const QString kGrid = QStringLiteral("Grid");
const QString kColours = QStringLiteral("Boje");

// The whole text as one finite number; nothing for any other text (also one
// too large for a double).
std::optional<double> FiniteNumber(const QString &text)
{
    if (!vb::IsNumeric(text))
        return std::nullopt;
    try {
        const double value = vb::Val(text);
        if (std::isfinite(value))
            return value;
    } catch (const vb::RuntimeError &) {
    }
    return std::nullopt;
}

bool IsScale(const QString &key)
{
    return key == QLatin1String("ScaleX") || key == QLatin1String("ScaleY");
}

bool IsNoteText(const QString &key)
{
    return key == QLatin1String("ScaleX1") || key == QLatin1String("ScaleY1");
}

// For example "0" is usable for "Dash" but not for "ScaleX", and "-2" is refused for both scales.
bool IsUsable(const QString &key, const QString &text)
{
    if (IsNoteText(key))
        return true;
    const std::optional<double> value = FiniteNumber(text);
    return value && (!IsScale(key) || *value > 0);
}

double NumberOf(const QString &key)
{
    // Zero is the result only when the fallback is not a number either, as with a key outside
    // kGridValues, whose default is "".
    return FiniteNumber(GridText(key)).value_or(0);
}

std::uint32_t ColourSetting(const QString &key, std::uint32_t defaultColour)
{
    std::uint32_t colour = defaultColour;
    // The default goes in as its decimal text, so a missing value parses back to the default, and
    // a stored text that ParseColour rejects (such as "16777216") leaves colour unchanged.
    ParseColour(modRegisryAll::GetSetting(kColours, key, vb::CStr(static_cast<long long>(defaultColour))), colour);
    return colour;
}

} // namespace

QString DefaultGridText(const QString &key)
{
    for (const GridValue &value : kGridValues)
        if (key == QLatin1String(value.key))
            return QString::fromLatin1(value.defaultText);
    return {};
}

QString GridText(const QString &key)
{
    const QString fallback = DefaultGridText(key);
    const QString stored = modRegisryAll::GetSetting(kGrid, key, fallback);
    // Only the stored text is checked; the fallback is returned as it stands.
    return IsUsable(key, stored) ? stored : fallback;
}

double GridSwitch(const QString &key)
{
    return NumberOf(key);
}

GridOptions ReadGridOptions()
{
    GridOptions o;
    o.Dash = NumberOf(QStringLiteral("Dash"));
    o.Ozna = NumberOf(QStringLiteral("Ozna"));
    o.Trigo = NumberOf(QStringLiteral("Trigo"));
    o.ScaleX = NumberOf(QStringLiteral("ScaleX"));
    o.ScaleY = NumberOf(QStringLiteral("ScaleY"));
    o.Axes = NumberOf(QStringLiteral("Axes"));
    o.PolarP = NumberOf(QStringLiteral("PolarP"));
    o.Crte = NumberOf(QStringLiteral("Crte"));
    o.BrojBoja = NumberOf(QStringLiteral("BrojBoja"));
    o.BrojX = NumberOf(QStringLiteral("BrojX"));
    o.BrojY = NumberOf(QStringLiteral("BrojY"));
    o.Skala = NumberOf(QStringLiteral("Skala"));
    o.ScaleX1 = GridText(QStringLiteral("ScaleX1"));
    o.ScaleY1 = GridText(QStringLiteral("ScaleY1"));
    return o;
}

bool AutoRedraw()
{
    // Only exactly 1 counts, so a stored "2" reads as false, and a missing value reads the default
    // "1" as true.
    return GridSwitch(QStringLiteral("Autored")) == 1;
}

ScaleBoxTexts &MoveScaleBoxes()
{
    static ScaleBoxTexts boxes;
    return boxes;
}

Colours ReadColours()
{
    const Colours defaults;
    Colours c;
    c.background = ColourSetting(QStringLiteral("Pozadina"), defaults.background);
    c.graph = ColourSetting(QStringLiteral("Grafik"), defaults.graph);
    c.grid = ColourSetting(QStringLiteral("Grid"), defaults.grid);
    c.axes = ColourSetting(QStringLiteral("Ose"), defaults.axes);
    return c;
}

bool ParseColour(const QString &text, std::uint32_t &colour)
{
    const std::optional<double> value = FiniteNumber(text);
    // The floor test rejects fractions such as "1.5", so "255" passes and the cast below loses
    // nothing.
    if (!value || *value < 0 || *value > 0xFFFFFF || std::floor(*value) != *value)
        return false;
    colour = static_cast<std::uint32_t>(*value);
    return true;
}

} // namespace GraphSettings
