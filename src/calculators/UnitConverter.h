#pragma once
// The units converter's arithmetic, without widgets: degrees, minutes and
// seconds to radians and grads, and the Angle, Area and Distance tabs.
//
// Lengths and areas are converted through the metre (square metre) with the
// exact definitions of the units; the unit tables are data, in list order.

#include <QString>
#include <optional>
#include <span>

namespace UnitConverter {

struct Unit {
    const char *caption;
    double size; // in metres (square metres)
    const char *source;
};

std::span<const Unit> DistanceUnits(); // List5, List6
std::span<const Unit> AreaUnits();     // List3, List4
std::span<const char *const> AngleUnits(); // List1, List2: degree, grad, minute, radian, second

// pi as the converter writes it out.
constexpr double Pi = 3.14159265358979;

// An angle of unit `from` in unit `to` (indexes of AngleUnits), rounded to 9 decimals.
double ConvertAngle(double x, int from, int to);
// A length or area of unit `from` in unit `to`, not rounded; nothing when it
// overflows.
std::optional<double> ConvertScaled(std::span<const Unit> units, double x, int from, int to);

// What a typed box holds while the user types: a number, nothing numeric
// yet ("", "-", ".", "1e-"), a number below zero, or a text that is no number.
enum class Typed { Number, Incomplete, Negative, NotNumber };
struct TypedValue {
    Typed kind = Typed::NotNumber;
    double value = 0;
};
// Reads a degrees, minutes or seconds box ("," counts as the decimal point).
TypedValue ReadWhileTyping(const QString &text);

// The angle of degrees, minutes and seconds in radians and grads, each
// rounded to 5 decimals.
struct RadiansGrads {
    double radians = 0;
    double grads = 0;
};
RadiansGrads FromDegreesMinutesSeconds(double degrees, double minutes, double seconds);

} // namespace UnitConverter
