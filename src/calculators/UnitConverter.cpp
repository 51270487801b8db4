/*
 * Does the arithmetic behind the units converter. Lengths and areas are multiplied into metres, or
 * square metres, by a table entry's size and then divided by the target's size. Angles pass
 * through degrees, except between minutes and seconds, which convert directly. ReadWhileTyping
 * classifies a degrees, minutes or seconds box while it is still being typed, and
 * FromDegreesMinutesSeconds converts the three boxes to radians and grads.
 */
#include "calculators/UnitConverter.h"

#include "platform/vb.h"

#include <QStringList>

#include <cmath>
#include <numbers>

namespace UnitConverter {

namespace {

// Each constant is a unit's length in metres.
constexpr double Foot = 0.3048;        // international foot (1959)
constexpr double Inch = 0.0254;        // international inch (1959)
constexpr double Yard = 0.9144;        // international yard (1959)
constexpr double Mile = 1609.344;      // international mile, 5280 ft
constexpr double NauticalMile = 1852;  // international nautical mile (1929)
constexpr double AstronomicalUnit = 149597870700; // IAU 2012
// IAU 2015 Resolution B2: 648000/pi astronomical units.
constexpr double Parsec = 648000.0 / std::numbers::pi * AstronomicalUnit;

// The list index is used directly as an index into this table, so the table order must match List5
// and List6.
const Unit distance[] = {
    {"Foot ( ft )", Foot, "0.3048 m (1959)"},
    {"Inch ( in )", Inch, "0.0254 m (1959)"},
    {"Meter ( m )", 1, "SI"},
    {"Mile ( mil )", Mile, "1609.344 m (1959)"},
    {"Nautic mile ( M )", NauticalMile, "1852 m (1929)"},
    {"Parsec ( pc )", Parsec, "648000/pi au (IAU 2015)"},
    {"Yard ( yd )", Yard, "0.9144 m (1959)"},
};

// The foot, inch and yard areas are products of the linear sizes, while mile² and acre are written
// out. 1609.344² is 2589988.110336, and 43560 × 0.09290304 is 4046.8564224.
const Unit area[] = {
    {"Foot \u00b2 ( ft \u00b2 )", Foot * Foot, "0.09290304 m2"},
    {"Inch \u00b2 ( in \u00b2 )", Inch * Inch, "0.00064516 m2"},
    {"Meter \u00b2 ( m \u00b2 )", 1, "SI"},
    {"Mile \u00b2 ( mil \u00b2 )", 2589988.110336, "1609.344^2 m2"},
    {"Acre", 4046.8564224, "43560 ft2 = 4046.8564224 m2"},
    {"Yard \u00b2 ( yd \u00b2 )", Yard * Yard, "0.83612736 m2"},
};

// The captions' order matches the Angle enum, which ConvertAngle uses to read the list indexes.
const char *const angles[] = {"Degree ( \u00b0 )", "Grad ( g )", "Minute ( ' )", "Radian ( rad )", "Second ( '' )"};

enum Angle { Degree, Grad, Minute, Radian, Second };

} // namespace

std::span<const Unit> DistanceUnits() { return distance; }
std::span<const Unit> AreaUnits() { return area; }
std::span<const char *const> AngleUnits() { return angles; }

double ConvertAngle(double x, int from, int to)
{
    double result = x;
    // Minutes and seconds convert by a factor of 60 directly, not through degrees.
    if (from == Minute && to == Second) {
        result = x * 60;
    } else if (from == Second && to == Minute) {
        result = x / 60;
    } else if (from != to) {
        double d = x; // in degrees
        // A from-index of Degree, or one outside the enum, leaves d as x. A to-index outside the
        // enum leaves the result at x.
        switch (from) {
        case Grad: d = (9 * x) / 10; break;
        case Minute: d = x / 60; break;
        // Uses the header's 15-digit Pi. For example, 100 grad gives d = 90, and 90 × Pi / 180
        // rounds to 1.570796327.
        case Radian: d = (x * 180) / Pi; break;
        case Second: d = x / 3600; break;
        default: break;
        }
        switch (to) {
        case Degree: result = d; break;
        case Grad: result = (d * 10) / 9; break;
        case Minute: result = d * 60; break;
        case Radian: result = (d * Pi) / 180; break;
        case Second: result = d * 3600; break;
        default: break;
        }
    }
    return vb::Round(result, 9);
}

std::optional<double> ConvertScaled(std::span<const Unit> units, double x, int from, int to)
{
    // A list with nothing selected (index -1), or an index past the table, gives nothing.
    if (from < 0 || to < 0 || from >= static_cast<int>(units.size()) || to >= static_cast<int>(units.size()))
        return std::nullopt;
    // One mile to feet is 1609.344 / 0.3048 = 5280.
    const double result = x * units[from].size / units[to].size;
    // An overflow to infinity, or a NaN input, gives nothing, and the caller treats that as no
    // result.
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

TypedValue ReadWhileTyping(const QString &text)
{
    const QString t = vb::TypedNumberText(text).trimmed();
    vb::NumberSyntax syntax;
    syntax.sign = true;
    // The scan accepts a leading sign. n.end is where the number stopped, so rest is the unread
    // tail.
    const vb::ScannedNumber n = vb::ScanNumber(t, 0, syntax);
    // On its way to a number: nothing yet, a lone sign or point, or an
    // exponent letter still without its digits.
    const QString rest = t.mid(n.end);
    static const QStringList exponentOnItsWay = {QString(), QStringLiteral("e"), QStringLiteral("e+"),
                                                 QStringLiteral("e-"), QStringLiteral("d"), QStringLiteral("d+"),
                                                 QStringLiteral("d-")};
    if (!n.hasDigits)
        return {t.size() == n.end ? Typed::Incomplete : Typed::NotNumber, 0};
    // Only an exponent letter, possibly with its sign and still waiting for digits, may follow the
    // number: "1e-" passes and "1x" does not.
    if (n.overflow || !exponentOnItsWay.contains(rest.toLower()))
        return {Typed::NotNumber, 0};
    const double value = n.value;
    // The sign is checked before completeness, so "-2e" reports Negative and not Incomplete.
    if (value < 0)
        return {Typed::Negative, value};
    return {rest.isEmpty() ? Typed::Number : Typed::Incomplete, value};
}

RadiansGrads FromDegreesMinutesSeconds(double degrees, double minutes, double seconds)
{
    // The three boxes are summed into degrees. For 30°30'0", d = 30.5, which gives 0.53233 rad and
    // 33.88889 grad.
    const double d = (degrees + minutes / 60) + seconds / 3600;
    return {vb::Round((d * Pi) / 180, 5), vb::Round((d * 10) / 9, 5)};
}

} // namespace UnitConverter
