#pragma once
// What the geometry cases share: checked arithmetic that raises the
// program's run-time error instead of giving an infinite or undefined
// number, refusals, and the builder of the boxes to write.

#include "geometry/GeoCases.h"
#include "platform/dialogs.h"
#include "platform/vb.h"

#include <cmath>
#include <vector>

namespace geo::kit {

// A refused input: the case's own message.
struct Refusal {
    QString message;
    int icon = vb::vbCritical;
};
[[noreturn]] inline void Refuse(const QString &message, int icon = vb::vbCritical) { throw Refusal{message, icon}; }

// A number that must stay finite.
inline double F(double x)
{
    if (!std::isfinite(x))
        vb::Raise(vb::errOverflow);
    return x;
}
inline double Div(double a, double b)
{
    if (b == 0)
        vb::Raise(vb::errDivisionByZero);
    return F(a / b);
}
inline double Sqrt(double x)
{
    if (!(x >= 0))
        vb::Raise(vb::errInvalidCall);
    return F(std::sqrt(x));
}
inline double Sq(double x) { return F(x * x); }

// The boxes a case writes, in order; a value that is not finite fails.
class Out {
public:
    Out &operator()(const QString &box, double value)
    {
        writes_.emplace_back(box, Text5(F(value)));
        return *this;
    }
    // A text written as it is (a given value written back unrounded).
    Out &text(const QString &box, const QString &text)
    {
        writes_.emplace_back(box, text);
        return *this;
    }
    // An angle shown in degrees.
    Out &degrees(const QString &box, double radians)
    {
        writes_.emplace_back(box, vb::CStr(GeoRadToDeg(F(radians))));
        return *this;
    }
    Outcome done() { return Outcome{Outcome::Solved, {}, vb::vbCritical, std::move(writes_), false, nullptr}; }

private:
    Writes writes_;
};

struct CaseEntry {
    const char *name;
    const char *failure;
    Outcome (*solve)(const Boxes &);
};

// The cases of the solid figures (sphere, ellipse and ellipsoid, frustum, cone).
const std::vector<CaseEntry> &SolidCases();

} // namespace geo::kit
