/*
 * Solves the plane geometry cases: triangles, Euclid's right triangle, the circle, the arc, the
 * ring and the regular polygon. Each solver reads its named boxes and refuses input that describes
 * no figure by throwing a Refusal. It then computes the remaining quantities through F, Div, Sqrt
 * and Sq, which raise vb::RuntimeError on a non-finite result, and collects the boxes to write, in
 * order, with Out. PlaneCases pairs each case name with its solver and failure message. Find
 * searches that table and then SolidCases, and Solve turns a Refusal into a Refused outcome and a
 * run-time error into a Failed one.
 */
#include "geometry/GeoCaseKit.h"

#include <cmath>

namespace geo {

using namespace kit;

// Degrees are rounded to two decimals, so 1 radian (57.2957...) is shown as 57.3 and Pi/3 as 60.
double GeoRadToDeg(double radians) { return vb::Round(radians * 180 / Pi, 2); }

// Computed values are written rounded to five decimals: sqrt(2) = 1.41421356... becomes "1.41421".
QString Text5(double value) { return vb::CStr(vb::Round(value, 5)); }

// A box text that ValTyped cannot read raises vb::RuntimeError; inside a solver, Solve reports it
// as the case's failure message.
double ReadBox(const Boxes &boxes, const QString &name) { return vb::ValTyped(boxes.value(name)); }

// Names the regular polygon for a side count of 3 to 16. The result is empty for any other count,
// for a count that is not whole, or for a text that cannot be read.
QString Oznake(const QString &sides)
{
    static const char *names[] = {"TRIANGLE",  "SQUARE",    "PENTAGON",      "HEXAGON",        "HEPTAGON",
                                  "OCTAGON",   "NONAGON",   "DECAGON",       "UNDECAGON",      "DODECAGON",
                                  "TRISKADECAGON", "TETRAKADECAGON", "PENTAKADECAGON", "HEXAKADECAGON"};
    double n = 0;
    try {
        n = vb::ValTyped(sides);
    } catch (const vb::RuntimeError &) {
        return {};
    }
    // The table starts at three sides: 7 gives names[4], "HEPTAGON", while 7.5 or 17 gives an
    // empty text.
    if (n >= 3 && n <= 16 && n == std::floor(n))
        return QString::fromLatin1(names[static_cast<int>(n) - 3]);
    return {};
}

namespace {

const QString kCheckSelected = QStringLiteral("Check selected values.");
const QString kCheckAngles = QStringLiteral("Check values for angles.");

// Box names in the case code are Latin-1 literals.
double Read(const Boxes &b, const char *name) { return ReadBox(b, QString::fromLatin1(name)); }

// ---- triangles ---------------------------------------------------------------

// What follows from the three sides and the area, written in the triangle
// tab's order from the half perimeter on.
void TriangleRest(Out &out, double a, double b, double c, double S)
{
    // Shared tail of every triangle case, which needs sides a, b, c and area S. The height on a
    // side is 2S/side, the circumradius is abc/(4S) and the inradius is S/p. For 3, 4, 5 with S =
    // 6 this gives p = 6, ha = 4, R = 2.5 and r = 1. A zero area makes Div raise, so the case
    // fails.
    const double p = (a + b + c) * 0.5;
    out("txtts", p)("txttarea", S)("txttobim", a + b + c);
    out("txttha", Div(2 * S, a))("txtthb", Div(2 * S, b))("txtthc", Div(2 * S, c));
    out("txttRv", Div(a * b * c, 4 * S))("txtRm", Div(S, p));
}

// Written as !(x > 0) so that a NaN is refused along with zero and negative values.
void RequirePositive(std::initializer_list<double> lengths, const QString &message)
{
    for (double x : lengths)
        if (!(x > 0))
            Refuse(message);
}

Outcome TriangleSSS(const Boxes &bx)
{
    const double a = Read(bx, "txtta"), b = Read(bx, "txttb"), c = Read(bx, "txttc");
    RequirePositive({a, b, c}, kCheckSelected);
    // Angles come from the half-angle formula tan(A/2) = sqrt((p-b)(p-c)/(p(p-a))). For 3, 4, 5, p
    // = 6, so A = 2·atan(sqrt(2/18)) = 2·atan(1/3) = 0.6435 rad. Sides that break the triangle
    // inequality make a radicand negative, and Sqrt raises, so the case fails rather than being
    // refused.
    const double p = (a + b + c) * 0.5;
    const double A = 2 * std::atan(Sqrt(Div((p - b) * (p - c), p * (p - a))));
    const double B = 2 * std::atan(Sqrt(Div((p - a) * (p - c), p * (p - b))));
    const double C = 2 * std::atan(Sqrt(Div((p - a) * (p - b), p * (p - c))));
    // Heron's formula: for 3, 4, 5 it is sqrt(6·3·2·1) = 6.
    const double S = Sqrt(p * (p - a) * (p - b) * (p - c));
    Out out;
    out("txtta1", A)("txttb1", B)("txttc1", C);
    TriangleRest(out, a, b, c, S);
    return out.done();
}

Outcome TriangleASA(const Boxes &bx)
{
    const double a = Read(bx, "txtta"), B = Read(bx, "txttb1"), C = Read(bx, "txttc1");
    // Angles are in radians. A is whatever the angle sum leaves, and the angles are checked before
    // the side.
    const double A = Pi - (B + C);
    if (A <= 0 || B <= 0 || C <= 0)
        Refuse(kCheckAngles);
    RequirePositive({a}, kCheckSelected);
    const double b = std::abs(Div(a * std::sin(B), std::sin(A)));
    const double c = std::abs(Div(a * std::sin(C), std::sin(A)));
    // The area a²·sin B·sin C / (2·sin A) follows from the law of sines and S = ½·b·c·sin A.
    const double S = (a * a * 0.5) * Div(std::sin(B) * std::sin(C), std::sin(A));
    Out out;
    out("txtta1", A)("txttb", b)("txttc", c);
    TriangleRest(out, a, b, c, S);
    return out.done();
}

Outcome TriangleSAS(const Boxes &bx)
{
    const double b = Read(bx, "txttb"), c = Read(bx, "txttc"), A = Read(bx, "txtta1");
    RequirePositive({b, c, A}, kCheckSelected);
    if (A >= Pi)
        Refuse(kCheckAngles);
    const double S = 0.5 * b * c * std::sin(A);
    // Law of tangents: D = B − C, from tan(D/2) = ((b−c)/(b+c))·cot(A/2). With b = c, D = 0 and B
    // = C = (π − A)/2. Since A lies in (0, π), tan(A/2) is positive.
    const double D = 2 * std::atan(Div(Div(b - c, b + c), std::tan(A / 2)));
    const double B = (Pi - A + D) / 2, C = (Pi - A - D) / 2;
    if (B <= 0 || C <= 0)
        Refuse(kCheckAngles);
    const double a = std::abs(Div(b * std::sin(A), std::sin(B)));
    Out out;
    out("txttb1", B)("txttc1", C)("txtta", a);
    TriangleRest(out, a, b, c, S);
    return out.done();
}

// One solution of the side-side-angle case from its angle B, or its refusal.
Outcome TriangleSSAFrom(double a, double b, double A, double B)
{
    // Returns its refusal as an Outcome instead of throwing, so that a refused second solution can
    // be kept beside a solved first one.
    const double C = Pi - (B + A);
    if (B <= 0 || C <= 0)
        return Outcome{Outcome::Refused, kCheckAngles, vb::vbCritical, {}, false, nullptr};
    const double c = std::abs(Div(a * std::sin(C), std::sin(A)));
    const double S = 0.5 * a * b * std::sin(C);
    Out out;
    out("txttb1", B)("txttc1", C)("txttc", c);
    TriangleRest(out, a, b, c, S);
    return out.done();
}

Outcome TriangleSSA(const Boxes &bx)
{
    const double a = Read(bx, "txtta"), b = Read(bx, "txttb"), A = Read(bx, "txtta1");
    // Only an exact right angle gets this informational message pointing to the right-triangle
    // cases.
    if (A == RightAngle)
        Refuse(QStringLiteral(" A = 90. Select option for Rectangular triangle."), vb::vbInformation);
    if (A <= 0 || A >= Pi)
        Refuse(kCheckAngles);
    RequirePositive({a, b}, kCheckSelected);
    // Law of sines: sin B = (b/a)·sin A.
    double sB = Div(b, a) * std::sin(A);
    // A sine that misses 1 only by rounding is the right angle at B.
    if (std::abs(sB - 1) < 1e-12)
        sB = 1;
    // Values above 1, and NaN, leave no triangle.
    if (!(sB <= 1))
        Refuse(QStringLiteral("Solution not found. Check if: (b/a) * Sin(A) <= 1."));
    // The acute angle whose sine is sB; sB = 1 is the right angle at B.
    const double acute = std::asin(sB);
    // An obtuse A with a > b has the single acute B. An acute A takes the acute B first. With a =
    // b and an obtuse A, no branch sets B, so B stays 0 and TriangleSSAFrom refuses with the angle
    // message.
    double B = 0;
    bool single = false;
    if (a > b && A > RightAngle) {
        B = acute;
        single = true;
    } else if (a < b && A > RightAngle) {
        Refuse(QStringLiteral("Must be: a > b. Check values for a, b A."));
    } else if (A < RightAngle) {
        B = acute;
    }
    Outcome first = TriangleSSAFrom(a, b, A, B);
    // A refused first solution is thrown again, so Solve reports it with its own message and icon.
    if (!first.solved())
        throw Refusal{first.message, first.icon};
    if (single)
        return first;
    // The second, obtuse B = π − asin(sB) is tried only for b > a and an acute A. For a = 3, b =
    // 4, A = 0.5: sB = 0.6392, acute = 0.6935, second B = 2.4481 and C = 0.1935 > 0, so it is
    // solved. Every other case carries a refused second outcome.
    first.askSecondSolution = true;
    if (b > a && A < RightAngle)
        first.second = std::make_shared<Outcome>(TriangleSSAFrom(a, b, A, Pi - acute));
    else
        first.second = std::make_shared<Outcome>(
            Outcome{Outcome::Refused, QStringLiteral("2nd solution not found."), vb::vbCritical, {}, false, nullptr});
    return first;
}

// Right-angled: A is the right angle, a the hypotenuse.
void RightRest(Out &out, double a, double b, double c)
{
    // With A the right angle, the legs b and c give the area directly.
    TriangleRest(out, a, b, c, b * c / 2);
}

Outcome RightHypotenuseAngle(const Boxes &bx)
{
    const double a = Read(bx, "txtta"), B = Read(bx, "txttb1");
    if (B >= RightAngle)
        Refuse(QStringLiteral("Invalid input: B < pi/2  required."));
    // This check comes after the B < π/2 test, so a too-large B gets its own message first.
    RequirePositive({a, B}, kCheckSelected);
    // b lies opposite B: a = 2 with B = π/6 gives b = 1 and c = 1.732.
    const double b = a * std::sin(B), c = a * std::cos(B);
    Out out;
    out("txtta1", RightAngle)("txttb1", B)("txttc1", Pi / 2 - B)("txttb", b)("txttc", c);
    RightRest(out, a, b, c);
    return out.done();
}

Outcome RightLegAngle(const Boxes &bx)
{
    const double b = Read(bx, "txttb"), B = Read(bx, "txttb1");
    if (B >= RightAngle)
        Refuse(QStringLiteral("Invalid input: B < pi/2 required."));
    RequirePositive({b, B}, kCheckSelected);
    const double C = Pi / 2 - B;
    // The hypotenuse is b/sin B, and c = b·tan C = b·cot B. For b = 1, B = π/4: a = 1.414 and c =
    // 1.
    const double a = Div(b, std::sin(B)), c = b * std::tan(C);
    Out out;
    out("txtta1", RightAngle)("txttb1", B)("txttc1", C)("txtta", a)("txttc", c);
    RightRest(out, a, b, c);
    return out.done();
}

Outcome RightHypotenuseLeg(const Boxes &bx)
{
    const double a = Read(bx, "txtta"), b = Read(bx, "txttb");
    // The leg must be shorter than the hypotenuse, so asin(b/a) lies in (0, π/2). For a = 5, b =
    // 3: B = 0.6435 and c = 4.
    if (b >= a)
        Refuse(QStringLiteral("Invalid input: a > b required."));
    RequirePositive({a, b}, kCheckSelected);
    const double B = std::asin(b / a);
    const double c = a * std::cos(B);
    Out out;
    out("txtta1", RightAngle)("txttb1", B)("txttc1", Pi / 2 - B)("txttc", c);
    RightRest(out, a, b, c);
    return out.done();
}

Outcome RightLegs(const Boxes &bx)
{
    const double b = Read(bx, "txttb"), c = Read(bx, "txttc");
    RequirePositive({b, c}, kCheckSelected);
    // Legs 3 and 4 give B = atan(0.75) = 0.6435 and hypotenuse a = 3/sin B = 5.
    const double B = std::atan(b / c);
    const double a = Div(b, std::sin(B));
    Out out;
    out("txtta1", RightAngle)("txttb1", B)("txttc1", Pi / 2 - B)("txtta", a);
    RightRest(out, a, b, c);
    return out.done();
}

// Equilateral: one given quantity, the side derived from it.
enum class EqGiven { Side, Height, Circumradius, Inradius, Area, Perimeter };

Outcome Equilateral(const Boxes &bx, EqGiven given)
{
    // Both tables are indexed by the EqGiven order. A null message means the shared
    // kCheckSelected.
    static const char *boxes[] = {"txtta", "txttha", "txttRv", "txtRm", "txttarea", "txttobim"};
    static const char *messages[] = {nullptr, nullptr, "Ivalid input. R > 0.", "Ivalid input. r > 0.",
                                     "Ivalid input. Area > 0.", "Ivalid input. Perimeter > 0."};
    const int k = static_cast<int>(given);
    const double g = Read(bx, boxes[k]);
    if (!(g > 0))
        Refuse(messages[k] ? QString::fromLatin1(messages[k]) : kCheckSelected);
    const double s3 = std::sqrt(3.0);
    double a = 0;
    switch (given) {
    case EqGiven::Side: a = g; break;
    // The side comes from h = a·√3/2, R = a/√3, r = a/(2√3), S = a²·√3/4 and P = 3a. For example,
    // R = 1 gives a = 3/√3 = 1.732.
    case EqGiven::Height: a = (2 * g) / s3; break;
    case EqGiven::Circumradius: a = (3 * g) / s3; break;
    case EqGiven::Inradius: a = (6 * g) / s3; break;
    case EqGiven::Area: a = Sqrt((4 * g) / s3); break;
    case EqGiven::Perimeter: a = g / 3; break;
    }
    // Raises overflow when a huge given value leaves a non-finite side.
    F(a);
    double h = a * (s3 / 2);
    // With the circumradius given, the height is taken as 1.5·R, equal to a·√3/2 in exact
    // arithmetic.
    if (given == EqGiven::Circumradius)
        h = 1.5 * g;
    const double p = (3 * a) * 0.5, S = F(a * a * s3) / 4, P = 3 * a;
    const double R = (a * s3) / 3, r = (a * s3) / 6;
    Out out;
    // The given value is written back as its unrounded text where the case echoes it. The given
    // box itself is never rewritten, and a given height is copied to hb and hc.
    const QString gText = vb::CStr(g);
    if (given == EqGiven::Side)
        out.text("txttb", gText).text("txttc", gText);
    else
        out("txtta", a)("txttb", a)("txttc", a);
    out("txtts", p);
    if (given != EqGiven::Area)
        out("txttarea", S);
    if (given != EqGiven::Perimeter)
        out("txttobim", P);
    if (given == EqGiven::Height)
        out("txtthb", g)("txtthc", g);
    else
        out("txttha", h)("txtthb", h)("txtthc", h);
    if (given == EqGiven::Circumradius)
        out.text("txttRv", gText);
    else
        out("txttRv", R);
    if (given == EqGiven::Inradius)
        out.text("txtRm", gText);
    else
        out("txtRm", r);
    return out.done();
}

// ---- Euclid --------------------------------------------------------------------

Outcome Euclid(const Boxes &bx)
{
    // m and n are the hypotenuse's two segments at the foot of the altitude. a = m + n, the legs
    // are sqrt(a·m) and sqrt(a·n), and the altitude is sqrt(m·n). For m = 9, n = 16: a = 25, b =
    // 15, c = 20, h = 12, area 150 and perimeter 60.
    const double m = Read(bx, "txtecm"), n = Read(bx, "txtecn");
    if (!(m > 0) || !(n > 0))
        Refuse(QStringLiteral("Invalid input: m, n > 0  required."));
    const double a = F(m + n);
    const double b = Sqrt(a * m), c = Sqrt(a * n), h = Sqrt(m * n);
    Out out;
    out("txteca", a)("txtecb", b)("txtecc", c)("txtech", h)("txtP1", a * h / 2)("txtO1", a + b + c);
    return out.done();
}

// ---- circle, arc, ring ------------------------------------------------------------

Outcome CircleFrom(const Boxes &bx, int which)
{
    // which 0 to 3 selects the given quantity in the order R, D, S, C; the other three are
    // written.
    static const char *boxes[] = {"txtKR", "txtKD", "txtKArea", "txtKobim"};
    static const char *letters[] = {"R", "D", "S", "C"};
    const double g = Read(bx, boxes[which]);
    if (!(g > 0))
        Refuse(QStringLiteral("Invalid input: %1 > 0 required.").arg(QLatin1String(letters[which])));
    Out out;
    switch (which) {
    case 0: out("txtKD", 2 * g)("txtKArea", Pi * Sq(g))("txtKobim", TwoPi * g); break;
    case 1: {
        const double R = g * (1.0 / 2);
        out("txtKR", R)("txtKArea", Pi * Sq(R))("txtKobim", TwoPi * R);
        break;
    }
    case 2: {
        const double R = Sqrt(g / Pi);
        out("txtKD", 2 * R)("txtKR", R)("txtKobim", TwoPi * R);
        break;
    }
    default: {
        const double R = g / TwoPi;
        out("txtKR", R)("txtKD", 2 * R)("txtKArea", Pi * Sq(R));
        break;
    }
    }
    return out.done();
}

// A sector angle must lie in (0, 2π) radians; NaN counts as outside.
bool AngleOutside(double fi) { return !(fi > 0) || fi >= TwoPi; }

// A circular sector with S = R²·fi/2 and L = R·fi, where which 1 to 6 picks the given pair. Bad
// given values are refused as "Invalid input.", while a derived angle outside the range gets the
// S, L message.
Outcome Arc(const Boxes &bx, int which)
{
    const QString invalid = QStringLiteral("Invalid input.");
    const QString checkSL = QStringLiteral("Invalid input. Check values for S, L.");
    const auto given = [&](const char *box) {
        const double x = Read(bx, box);
        if (!(x > 0))
            Refuse(invalid);
        return x;
    };
    const auto angle = [&] {
        const double fi = Read(bx, "txtKFi");
        if (AngleOutside(fi))
            Refuse(invalid);
        return fi;
    };
    const auto computedAngle = [&](double fi) {
        // A NaN or infinite derived angle raises overflow through F, so the case fails instead of
        // being refused.
        if (AngleOutside(F(fi)))
            Refuse(checkSL);
        return fi;
    };
    const auto half = 1.0 / 2;
    Out out;
    switch (which) {
    case 1: { // R, angle
        const double R = given("txtKR"), fi = angle();
        out("txtKD", 2 * R)("txtKArea", Sq(R) * (fi * half))("txtKobim", R * fi);
        break;
    }
    case 2: { // S, R
        const double S = given("txtKArea"), R = given("txtKR");
        // fi = 2S/R²: S = π with R = 2 gives fi = π/2.
        const double fi = computedAngle(Div(2 * S, Sq(R)));
        out("txtKFi", fi)("txtKD", 2 * R)("txtKobim", R * fi);
        break;
    }
    case 3: { // S, angle
        const double S = given("txtKArea"), fi = angle();
        const double R = Sqrt(2 * S / fi);
        out("txtKD", 2 * R)("txtKR", R)("txtKobim", R * fi);
        break;
    }
    case 4: { // L, angle
        const double L = given("txtKobim"), fi = angle();
        const double R = L / fi;
        out("txtKD", 2 * R)("txtKArea", Sq(R) * (fi * half))("txtKR", R);
        break;
    }
    case 5: { // L, R
        const double L = given("txtKobim"), R = given("txtKR");
        const double fi = computedAngle(L / R);
        out("txtKFi", fi)("txtKD", 2 * R)("txtKArea", Sq(R) * (fi * half));
        break;
    }
    default: { // S, L
        const double L = given("txtKobim"), S = given("txtKArea");
        // R = 2S/L, then fi = L/R. For L = π and S = π: R = 2 and fi = π/2.
        const double R = Div(2 * S, L);
        const double fi = computedAngle(Div(L, R));
        out("txtKFi", fi)("txtKD", 2 * R)("txtKR", R);
        break;
    }
    }
    return out.done();
}

// The ring's area is the outer disc less the inner one.
double RingArea(double R, double r) { return Pi * (Sq(R) - Sq(r)); }

// Given values that make the inner radius negative describe no ring.
void RequireInnerRadius(double r)
{
    if (!(r >= 0))
        Refuse(QStringLiteral("Check values for R, r."));
}

// which 1 to 4 selects the given pair. The box txtKRR holds R − r in case 2 and R + r in case 3.
Outcome Ring(const Boxes &bx, int which)
{
    const auto half = 1.0 / 2;
    Out out;
    switch (which) {
    case 1: {
        const double R = Read(bx, "txtKR"), r = Read(bx, "txtKrmalo");
        if (!(R > r && r > 0))
            Refuse(QStringLiteral("Invalid input: R > r > 0  required."));
        out("txtKD", 2 * R)("txtKArea", RingArea(R, r))("txtKobim", TwoPi * (R + r));
        break;
    }
    case 2: {
        const double d = Read(bx, "txtKRR"), C = Read(bx, "txtKobim");
        if (!(d > 0 && C > 0))
            Refuse(QStringLiteral("Invalid input: R-r, P > 0  required."));
        // C = 2π(R + r), so R = (C/2π + d)/2. For d = 1 and C = 6π: R = 2 and r = 1.
        const double R = F(C / TwoPi + d) * half, r = R - d;
        RequireInnerRadius(r);
        out("txtKArea", RingArea(R, r))("txtKD", 2 * R)("txtKR", R)("txtKrmalo", r);
        break;
    }
    case 3: {
        const double p = Read(bx, "txtKRR"), S = Read(bx, "txtKArea");
        if (!(p > 0 && S > 0))
            Refuse(QStringLiteral("Invalid input: R+r, S > 0  required."));
        // S = π(R + r)(R − r), so d = S/(π·p). For p = 3 and S = 3π: d = 1, R = 2 and r = 1.
        const double d = Div(S, Pi * p);
        const double R = F(d + p) * half, r = R - d;
        RequireInnerRadius(r);
        out("txtKobim", TwoPi * (r + R))("txtKD", 2 * R)("txtKR", R)("txtKrmalo", r);
        break;
    }
    default: {
        const double S = Read(bx, "txtKArea"), C = Read(bx, "txtKobim");
        if (!(S > 0 && C > 0))
            Refuse(QStringLiteral("Invalid input: S, P > 0  required"));
        // This case combines the two above: p = R + r is taken from the perimeter and d from the
        // area.
        const double p = C / TwoPi, d = Div(S, Pi * p);
        const double R = F(p + d) * half, r = R - d;
        RequireInnerRadius(r);
        out("txtKD", 2 * R)("txtKR", R)("txtKrmalo", r);
        break;
    }
    }
    return out.done();
}

// ---- regular polygon ----------------------------------------------------------

Outcome Polygon(const Boxes &bx, int which)
{
    static const char *boxes[] = {"", "txtPA", "txtPR", "txtPH"};
    static const char *messages[] = {"", "Invalid input: n >= 3, a > 0  required.",
                                     "Invalid input: n >= 3, R > 0  required.",
                                     "Invalid input: n >= 3, H > 0  required."};
    // which 1 to 3 selects the given side, circumradius or apothem. Index 0 of both tables is
    // never used by the case table.
    const double N = Read(bx, "txtPN"), g = Read(bx, boxes[which]);
    if (!(N >= 3) || N != std::floor(N) || N > MaxPolygonSides || !(g > 0))
        Refuse(QString::fromLatin1(messages[which]));
    // Central angle, interior angle, interior angle sum and diagonal count N(N−3)/2, all in
    // radians until written in degrees. A hexagon gives 60, 120, 720 and 9.
    const double fi = TwoPi / N, alpha = Pi * (N - 2) / N, sum = Pi * (N - 2), diagonals = N * (N - 3) / 2;
    double a = 0, R = 0, H = 0;
    switch (which) {
    // a = 2R·sin(fi/2) and H = R·cos(fi/2). A hexagon with R = 1 gives a = 1, H = 0.866 and S =
    // 2.598.
    case 1: a = g; R = Div(a, 2 * std::sin(fi / 2)); H = R * std::cos(fi / 2); break;
    case 2: R = g; a = 2 * R * std::sin(fi / 2); H = R * std::cos(fi / 2); break;
    default: H = g; R = Div(H, std::cos(fi / 2)); a = 2 * R * std::sin(fi / 2); break;
    }
    const double P = F(a * N), S = F(0.5 * H * a * N);
    Out out;
    out.degrees("txtPFi", fi).degrees("txtPalfa", alpha);
    if (which != 1)
        out("txtPA", a);
    if (which != 2)
        out("txtPR", R);
    out("txtPNd", diagonals);
    // The last box holds the perimeter over the diameter, which is 3 for a hexagon.
    out("txtPH", H)("txtPArea", S)("txtPobim", P).degrees("txtpSuma", sum)("txtPodnos", Div(P, 2 * R));
    return out.done();
}

// ---- the table -------------------------------------------------------------------

const char *const kTriangleFailure = "Check selected values.";
const char *const kCircleFailure = "Solution not found. Check data.";

// Built once on first use. The entry order is the order CaseNames lists, and each name is the key
// Find matches.
const std::vector<CaseEntry> &PlaneCases()
{
    static const std::vector<CaseEntry> cases = {
        {"mnuabc", kTriangleFailure, TriangleSSS},
        {"mnuabc2", kTriangleFailure, TriangleASA},
        {"mnuabc3", kTriangleFailure, TriangleSAS},
        {"mnuabc4", kTriangleFailure, TriangleSSA},
        {"mnupravaB1", kTriangleFailure, RightHypotenuseAngle},
        {"mnupravbB2", kTriangleFailure, RightLegAngle},
        {"mnupravab3", kTriangleFailure, RightHypotenuseLeg},
        {"mnupravbc4", kTriangleFailure, RightLegs},
        {"mnujednaka1", kTriangleFailure, [](const Boxes &b) { return Equilateral(b, EqGiven::Side); }},
        {"mnujednakh2", kTriangleFailure, [](const Boxes &b) { return Equilateral(b, EqGiven::Height); }},
        {"mnujednakR3", kTriangleFailure, [](const Boxes &b) { return Equilateral(b, EqGiven::Circumradius); }},
        {"mnujednakrm4", kTriangleFailure, [](const Boxes &b) { return Equilateral(b, EqGiven::Inradius); }},
        {"mnujednakP5", kTriangleFailure, [](const Boxes &b) { return Equilateral(b, EqGiven::Area); }},
        {"mnujednakO6", kTriangleFailure, [](const Boxes &b) { return Equilateral(b, EqGiven::Perimeter); }},
        // Euclid's tab has no failure message of its own: its input message stands for it.
        {"Command31", "Invalid input: m, n > 0  required.", Euclid},
        {"mnukrug1", kCircleFailure, [](const Boxes &b) { return CircleFrom(b, 0); }},
        {"mnukrug2", kCircleFailure, [](const Boxes &b) { return CircleFrom(b, 1); }},
        {"mnukrug3", kCircleFailure, [](const Boxes &b) { return CircleFrom(b, 2); }},
        {"mnukrug4", kCircleFailure, [](const Boxes &b) { return CircleFrom(b, 3); }},
        {"mnuluk1", kCircleFailure, [](const Boxes &b) { return Arc(b, 1); }},
        {"mnuluk2", kCircleFailure, [](const Boxes &b) { return Arc(b, 2); }},
        {"mnuluk3", kCircleFailure, [](const Boxes &b) { return Arc(b, 3); }},
        {"mnuluk4", kCircleFailure, [](const Boxes &b) { return Arc(b, 4); }},
        {"mnuluk5", kCircleFailure, [](const Boxes &b) { return Arc(b, 5); }},
        {"mnuluk6", kCircleFailure, [](const Boxes &b) { return Arc(b, 6); }},
        {"mnuprsten1", kCircleFailure, [](const Boxes &b) { return Ring(b, 1); }},
        {"mnuprsten2", kCircleFailure, [](const Boxes &b) { return Ring(b, 2); }},
        {"mnuprsten3", kCircleFailure, [](const Boxes &b) { return Ring(b, 3); }},
        {"mnuprsten4", kCircleFailure, [](const Boxes &b) { return Ring(b, 4); }},
        {"mnupoly1", "Invalid input.", [](const Boxes &b) { return Polygon(b, 1); }},
        {"mnupoly2", "Invalid input.", [](const Boxes &b) { return Polygon(b, 2); }},
        {"mnupoly3", "Invalid input.", [](const Boxes &b) { return Polygon(b, 3); }},
    };
    return cases;
}

// A linear search over the plane cases and then the solid cases; the first entry with the name
// wins.
const CaseEntry *Find(const QString &name)
{
    for (const auto *table : {&PlaneCases(), &SolidCases()})
        for (const CaseEntry &entry : *table)
            if (name == QLatin1String(entry.name))
                return &entry;
    return nullptr;
}

} // namespace

// An unknown name fails with an empty message. A Refusal keeps its own message and icon, and a
// run-time error takes the entry's failure message. Any other exception propagates to the caller.
Outcome Solve(const QString &caseName, const Boxes &boxes)
{
    const CaseEntry *entry = Find(caseName);
    if (!entry)
        return Outcome{Outcome::Failed, {}, vb::vbCritical, {}, false, nullptr};
    try {
        return entry->solve(boxes);
    } catch (const Refusal &refusal) {
        return Outcome{Outcome::Refused, refusal.message, refusal.icon, {}, false, nullptr};
    } catch (const vb::RuntimeError &) {
        return Outcome{Outcome::Failed, QString::fromLatin1(entry->failure), vb::vbCritical, {}, false, nullptr};
    }
}

// Plane cases come first, then solid ones, each in table order.
QStringList CaseNames()
{
    QStringList names;
    for (const auto *table : {&PlaneCases(), &SolidCases()})
        for (const CaseEntry &entry : *table)
            names << QString::fromLatin1(entry.name);
    return names;
}

// Gives an empty text for a name in neither table.
QString FailureMessage(const QString &caseName)
{
    const CaseEntry *entry = Find(caseName);
    return entry ? QString::fromLatin1(entry->failure) : QString();
}

} // namespace geo
