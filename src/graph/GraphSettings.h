#pragma once
// The graph windows' settings: the display switches and scales of section
// "Grid" (the plotting-options dialog writes them, the graph windows read
// them at every redraw) and the four colours of section "Boje".
//
// This is the one place that knows each value's default and what counts as a
// usable value: a value that is missing, or stored but unusable (a switch
// that is not a number, a scale that is not a positive finite number, a
// colour outside 0 to &HFFFFFF), reads as its default. Nothing is cached, so
// a change shows at the next redraw.

#include <QString>
#include <cstdint>

namespace GraphSettings {

// A value of section "Grid" and its default text.
struct GridValue {
    const char *key;
    const char *defaultText;
};

// Every value of section "Grid", with the default both the graph windows and
// the plotting-options dialog use.
inline constexpr GridValue kGridValues[] = {
    {"Dash", "0"},     // grid lines dotted (1) or solid
    {"Ozna", "0"},     // axis names and arrow heads (1)
    {"Trigo", "0"},    // pi scale on the x axis (1)
    {"ScaleX", "1"},   // spacing of the vertical grid lines, in world units
    {"ScaleY", "1"},   // spacing of the horizontal grid lines
    {"Axes", "0"},     // axes only, no grid (1)
    {"PolarP", "0"},   // polar graph paper (1)
    {"Crte", "0"},     // full grid (0) or ticks on the axes only
    {"BrojBoja", "1"}, // numbers in the grid colour (1) or the axes colour
    {"BrojX", "0"},    // numbers along the x axis (not 0)
    {"BrojY", "0"},    // numbers along the y axis (not 0)
    {"Skala", "0"},    // the scale note (1)
    {"ScaleX1", "1"},  // first text of the scale note
    {"ScaleY1", "1"},  // second text of the scale note
    {"Rnd", "0"},      // a random colour for every new graph (1)
    {"Autored", "1"},  // replot the drawn functions after a view change (1)
    {"Ram", "0"},      // a frame around copied and printed pictures (1)
};

// The default text of a "Grid" value; "" for a key that is not one of them.
QString DefaultGridText(const QString &key);

// The text of a "Grid" value as the program uses it: the stored text when it
// is usable, else the default. Switches must read as finite numbers, the two
// scales "ScaleX" and "ScaleY" as positive finite numbers; the note texts
// "ScaleX1" and "ScaleY1" are used as stored.
QString GridText(const QString &key);

// A switch of section "Grid" as a number (its usable text read as a number).
double GridSwitch(const QString &key);

// Everything the coordinate system is drawn from, read in one go.
struct GridOptions {
    double Dash = 0, Ozna = 0, Trigo = 0, Axes = 0, PolarP = 0, Crte = 0;
    double BrojBoja = 1, BrojX = 0, BrojY = 0, Skala = 0;
    double ScaleX = 1, ScaleY = 1; // positive and finite
    QString ScaleX1 = QStringLiteral("1"), ScaleY1 = QStringLiteral("1");
};
GridOptions ReadGridOptions();

// "Autored" is 1: the drawn functions are replotted after a view change.
bool AutoRedraw();

// The plotting-options dialog's X and Y scale boxes, by which the moves
// multiply the amount typed. Until that dialog fills them from "ScaleX" and
// "ScaleY" they hold "1", as designed.
struct ScaleBoxTexts {
    QString x = QStringLiteral("1");
    QString y = QStringLiteral("1");
};
ScaleBoxTexts &MoveScaleBoxes();

// ---- colours (section "Boje") ------------------------------------------------

struct Colours {
    std::uint32_t background = 0xF5F5F5; // "Pozadina"
    std::uint32_t graph = 0xC08000;      // "Grafik"
    std::uint32_t grid = 0xBFBFBF;       // "Grid"
    std::uint32_t axes = 0x000000;       // "Ose"
};

// The four colours as stored, each one that is missing or not a colour number
// replaced by its default.
Colours ReadColours();

// A colour number read from a text: a whole number from 0 to &HFFFFFF.
// False (and colour unchanged) for any other text.
bool ParseColour(const QString &text, std::uint32_t &colour);

} // namespace GraphSettings
