// The cases of the solids: sphere, ellipse and ellipsoid, spherical segment
// and truncated cone, cone.

#include "geometry/GeoCaseKit.h"

#include <cmath>

namespace geo::kit {

namespace {

// Reads a box through ReadBox, which raises on a number too large, so any read in this file can
// end the case as a failure.
double Read(const Boxes &b, const char *name) { return ReadBox(b, QString::fromLatin1(name)); }

const QString kIvalid = QStringLiteral("Ivalid input.");

// ---- sphere --------------------------------------------------------------------

Outcome Sphere(const Boxes &bx, int which)
{
    // boxes, messages and the values array below share one index. which picks the given box and
    // its refusal, and every other index is written back. Example: which = 1 with D = 10 gives R =
    // 5, S = 314.15927 and V = 523.59878, and every box except txtSD is written.
    static const char *boxes[] = {"txtSR", "txtSD", "txtSArea", "txtSzap", "txtSK1", "txtSK2"};
    static const char *messages[] = {"Invalid input:  R > 0 required.", "Invalid input: D > 0 required.",
                                     "Invalid input: S > 0 required.",  "Invalid input: V > 0 required.",
                                     "Invalid input: V/S > 0 required.", "Invalid input: S/V > 0 required."};
    const double x = Read(bx, boxes[which]);
    // Written as !(x > 0), so zero and negative values are both refused before any root or
    // division uses them.
    if (!(x > 0))
        Refuse(QString::fromLatin1(messages[which]));
    double R = 0;
    switch (which) {
    case 0: R = x; break;
    case 1: R = x / 2; break;
    case 2: R = Sqrt(x / FourPi); break;
    case 3: R = std::cbrt(3 * x / FourPi); break;
    // For a sphere V/S equals R/3 and S/V equals 3/R, so either given ratio leads straight back to
    // R.
    case 4: R = 3 * x; break;
    default: R = Div(3, x); break;
    }
    const double D = 2 * R, S = FourPi * Sq(R), V = F(4.0 / 3 * Pi * F(R * R * R));
    const double values[] = {R, D, S, V, Div(V, S), Div(S, V)};
    Out out;
    for (int i = 0; i < 6; ++i)
        if (i != which)
            out(QString::fromLatin1(boxes[i]), values[i]);
    return out.done();
}

// ---- ellipse and ellipsoid -------------------------------------------------------

// Ramanujan's second approximation of the ellipse's perimeter.
double EllipsePerimeter(double a, double b)
{
    // h compares the semi-axes. For a circle (a = b) h is 0 and the perimeter reduces to pi (a +
    // b), that is 2 pi a.
    const double h = Div(Sq(a - b), Sq(a + b));
    return F(Pi * (a + b) * (1 + 3 * h / (10 + Sqrt(4 - 3 * h))));
}

Outcome Ellipse(const Boxes &bx, int which)
{
    Out out;
    if (which == 1) {
        const double R1 = Read(bx, "txtRe1"), R2 = Read(bx, "txtRe2");
        if (!(R1 > 0 && R2 > 0))
            Refuse(kIvalid);
        // The perimeter goes into txtEvolume, the box the ellipse mode shows as P, and the area
        // goes into txtELaREA.
        out("txtELaREA", Pi * R1 * R2)("txtEvolume", EllipsePerimeter(R1, R2));
    } else {
        const double S = Read(bx, "txtELaREA"), given = Read(bx, which == 2 ? "txtRe1" : "txtRe2");
        if (!(S > 0 && given > 0))
            Refuse(kIvalid);
        // The area pi R1 R2 solved for the missing semi-axis: S = 6 pi with a given 3 gives 2.
        // Case 2 writes it to txtRe2 and case 3 to txtRe1.
        const double other = Div(S, Pi * given);
        out("txtEvolume", EllipsePerimeter(given, other))(which == 2 ? "txtRe2" : "txtRe1", other);
    }
    return out.done();
}

Outcome EllipsoidVolume(const Boxes &bx)
{
    const double R1 = Read(bx, "txtRe1"), R2 = Read(bx, "txtRe2"), R3 = Read(bx, "txtRe3");
    if (!(R1 > 0 && R2 > 0 && R3 > 0))
        Refuse(QStringLiteral("Invalid input: R = 0  required."));
    Out out;
    out("txtEvolume", R1 * R2 * R3 * (4.0 / 3 * Pi));
    return out.done();
}

// The surface of the ellipsoid of rotation about R1 (prolate) or about R2 (oblate).
Outcome EllipsoidRotation(const Boxes &bx, bool aboutR1)
{
    const double R1 = Read(bx, "txtRe1"), R2 = Read(bx, "txtRe2");
    // Requiring R1 > R2 keeps the eccentricity e strictly between 0 and 1, so neither asin(e)/e
    // nor the log of (1 + e)/(1 - e) meets a zero.
    if (!(R1 > 0 && R2 > 0 && R1 > R2))
        Refuse(aboutR1 ? QStringLiteral("Invalid input: R > 0, R1 > R2  required.")
                       : QStringLiteral("Invalid input: R > 0, R1 > R2 required."));
    const double e = Sqrt(1 - Sq(Div(R2, R1)));
    double S = 0;
    if (aboutR1) {
        S = TwoPi * Sq(R2) * (1 + Div(R1, R2) * Div(std::asin(e), e));
    } else {
        // t is the inverse hyperbolic tangent of e, written as half the log of (1 + e)/(1 - e).
        const double t = std::log(Div(1 + e, 1 - e)) / 2;
        S = (2 * Pi) * Sq(R1) * (1 + Sq(Div(R2, R1)) * Div(t, e));
    }
    Out out;
    out("txtELaREA", S);
    return out.done();
}

// ---- spherical segment and truncated cone -------------------------------------------

Outcome SphereSegment(const Boxes &bx, int which)
{
    Out out;
    switch (which) {
    case 1: {
        const double R = Read(bx, "txtFR"), H = Read(bx, "txtFH");
        // A zone's height cannot exceed the sphere's diameter. H = 2R is the whole sphere: R = 1
        // and H = 2 give S = 4 pi = 12.56637.
        if (!(R > 0 && H > 0 && H <= 2 * R))
            Refuse(QStringLiteral("Ivalid input. 2R > H > 0."));
        out("txtFArea", H * (R * TwoPi));
        break;
    }
    case 2: {
        const double S = Read(bx, "txtFArea"), R = Read(bx, "txtFR");
        if (!(R > 0 && S > 0))
            Refuse(kIvalid);
        const double H = Div(S, R * TwoPi);
        // The height comes from S = 2 pi R H, so it can only be checked against the diameter after
        // the division. R = 1 with S = 20 gives H = 3.18, which exceeds 2R and is refused.
        if (H > 2 * R)
            Refuse(QStringLiteral("Ivalid input. Check values for S, R."));
        out("txtFH", H);
        break;
    }
    default: {
        const double S = Read(bx, "txtFArea"), H = Read(bx, "txtFH");
        if (!(H > 0 && S > 0))
            Refuse(kIvalid);
        const double R = Div(S, H * TwoPi);
        // Here R is derived from S and H, so the H <= 2R rule is checked on the derived R. S = 4
        // pi with H = 2 gives R = 1, exactly at the limit, and passes.
        if (H > 2 * R)
            Refuse(QStringLiteral("Ivalid input. Check values for S, H."));
        out("txtFR", R);
        break;
    }
    }
    return out.done();
}

// The lateral surface of the truncated cone: the whole cone's less the small
// cone's above the top face.
double FrustumSurface(double R, double H, double q, double a)
{
    // R and H are the whole cone's base radius and height, q is the top face's radius and a is the
    // frustum's height. The small cone above the top face therefore has height H - a.
    return F(Pi * (R * Sqrt(Sq(H) + Sq(R)) - q * Sqrt(Sq(H - a) + Sq(q))));
}

Outcome ConeFrustum(const Boxes &bx, int which)
{
    Out out;
    switch (which) {
    case 1: {
        const double R = Read(bx, "txtFR"), H = Read(bx, "txtFH"), a = Read(bx, "txtFA");
        if (!(a > 0 && R > 0 && H > 0 && a <= H))
            Refuse(kIvalid);
        // By similar triangles the top face at height a has radius R (H - a) / H. R = 2, H = 4 and
        // a = 2 give q = 1.
        const double q = Div(R * (H - a), H);
        if (q > R)
            Refuse(QStringLiteral("Ivalid input. (Q < R)"));
        out("txtFArea", FrustumSurface(R, H, q, a))("txtFQ", q);
        break;
    }
    case 2:
    case 4: {
        const double R = Read(bx, "txtFR"), q = Read(bx, "txtFQ"), a = Read(bx, "txtFA");
        if (!(a > 0 && R > 0 && q > 0 && q <= R))
            Refuse(kIvalid);
        // The whole cone's height follows from the two radii and the frustum height as a R / (R -
        // q). R = 2, q = 1 and a = 2 give H = 4. Cases 2 and 4 run this same computation.
        const double H = Div(a * R, R - q);
        if (a > H)
            Refuse(QStringLiteral("Ivalid input. (a < H)"));
        out("txtFArea", FrustumSurface(R, H, q, a))("txtFH", H);
        break;
    }
    case 3: {
        const double R = Read(bx, "txtFR"), q = Read(bx, "txtFQ"), H = Read(bx, "txtFH");
        if (!(H > 0 && R > 0 && q > 0 && q <= R))
            Refuse(kIvalid);
        // a = H (R - q) / R inverts the case-1 relation: R = 2, q = 1 and H = 4 give a = 2.
        const double a = Div(H * (R - q), R);
        if (a > H)
            Refuse(QStringLiteral("Ivalid input. (a < H)"));
        out("txtFArea", FrustumSurface(R, H, q, a))("txtFA", a);
        break;
    }
    default: {
        const double H = Read(bx, "txtFH"), q = Read(bx, "txtFQ"), a = Read(bx, "txtFA");
        if (!(a > 0 && H > 0 && q > 0 && a <= H))
            Refuse(kIvalid);
        // R = q H / (H - a): q = 1, H = 4 and a = 2 give R = 2.
        const double R = Div(q * H, H - a);
        if (q > R)
            Refuse(QStringLiteral("Ivalid input. (q < R)"));
        out("txtFR", R)("txtFArea", FrustumSurface(R, H, q, a));
        break;
    }
    }
    return out.done();
}

// ---- cone ---------------------------------------------------------------------------

Outcome Cone(const Boxes &bx, int which)
{
    const double third = 1.0 / 3;
    Out out;
    switch (which) {
    case 1: {
        const double R = Read(bx, "txtCR"), H = Read(bx, "txtCH");
        // Both must be positive before R / H reaches atan.
        if (!(R > 0 && H > 0))
            Refuse(QStringLiteral("Invalid input: R > 0, H > 0 required."));
        // fi is the half-angle at the apex, a the slant height H / cos(fi) and B the base area. R
        // = 3 and H = 4 give an angle of about 36.87 degrees, a = 5, S = 15 pi = 47.12389 and V =
        // 12 pi = 37.69911.
        const double fi = std::atan(R / H), a = Div(H, std::cos(fi)), B = F(Sq(R) * Pi);
        out("txtCa", a).degrees("txtCFi", fi)("txtCB", B)("txtCS", Pi * R * a)("txtCV", B * H / 3);
        break;
    }
    case 2: {
        const double a = Read(bx, "txtCa"), H = Read(bx, "txtCH");
        if (!(a > 0 && H > 0 && a > H))
            Refuse(QStringLiteral("Invalid input: a > H > 0 required."));
        // The slant must exceed the height, or the radius under the root would not be positive.
        const double R = Sqrt(Sq(a) - Sq(H)), fi = std::atan(R / H), B = F(Sq(R) * Pi);
        out("txtCR", R).degrees("txtCFi", fi)("txtCB", B)("txtCS", Pi * R * a)("txtCV", B * H / 3);
        break;
    }
    case 3: {
        const double a = Read(bx, "txtCa"), R = Read(bx, "txtCR");
        if (!(a > 0 && R > 0 && a > R))
            Refuse(QStringLiteral("Invalid input: a > R > 0 required."));
        const double H = Sqrt(Sq(a) - Sq(R)), fi = std::atan(Div(R, H)), B = F(Sq(R) * Pi);
        out("txtCH", H).degrees("txtCFi", fi)("txtCB", B)("txtCS", Pi * R * a)("txtCV", F(Sq(R) * (third * Pi)) * H);
        break;
    }
    default: {
        const double B = Read(bx, "txtCB"), H = Read(bx, "txtCH");
        if (!(B > 0 && H > 0))
            Refuse(QStringLiteral("Invalid input: B > 0, H > 0 required."));
        // The radius comes from the base area pi R^2, and the slant from it as R / sin(fi).
        const double R = Sqrt(B / Pi), fi = std::atan(R / H), a = Div(R, std::sin(fi));
        out("txtCR", R)("txtCa", a).degrees("txtCFi", fi)("txtCS", Pi * R * a)("txtCV", F(Sq(R) * (third * Pi)) * H);
        break;
    }
    }
    return out.done();
}

// The tabs' failure messages, shared by the table entries below.
const char *const kCheckSelected = "Check selected values.";
const char *const kSolutionNotFound = "Solution not found. Check data.";

} // namespace

// One table holds every solid case: its menu name, its tab's failure message, and the function
// with its variant index. The sphere's six items map to indices 0 to 5 and the other shapes' items
// to their own numbers. Sphere segment 3, cone frustum 5 and cone 4 reach their function's default
// branch by number.
const std::vector<CaseEntry> &SolidCases()
{
    // Built once on the first call and kept for the rest of the run, so the returned reference
    // stays valid.
    static const std::vector<CaseEntry> cases = {
        {"mnulopta1", kSolutionNotFound, [](const Boxes &b) { return Sphere(b, 0); }},
        {"mnulopta2", kSolutionNotFound, [](const Boxes &b) { return Sphere(b, 1); }},
        {"mnulopta3", kSolutionNotFound, [](const Boxes &b) { return Sphere(b, 2); }},
        {"mnulopta4", kSolutionNotFound, [](const Boxes &b) { return Sphere(b, 3); }},
        {"mnulopta5", kSolutionNotFound, [](const Boxes &b) { return Sphere(b, 4); }},
        {"mnulopta6", kSolutionNotFound, [](const Boxes &b) { return Sphere(b, 5); }},
        {"mnuelipsaf1", kCheckSelected, [](const Boxes &b) { return Ellipse(b, 1); }},
        {"mnuelipsaf2", kCheckSelected, [](const Boxes &b) { return Ellipse(b, 2); }},
        {"mnuelipsaf3", kCheckSelected, [](const Boxes &b) { return Ellipse(b, 3); }},
        // The ellipsoid's cases have no failure message of their own; they use the ellipse's.
        {"mnuElipsoid1", kCheckSelected, [](const Boxes &b) { return EllipsoidRotation(b, true); }},
        {"mnuElipsoid2", kCheckSelected, [](const Boxes &b) { return EllipsoidRotation(b, false); }},
        {"mnuElipsoidVolume", kCheckSelected, EllipsoidVolume},
        {"mnufrsphere1", kCheckSelected, [](const Boxes &b) { return SphereSegment(b, 1); }},
        {"mnufrsphere2", kCheckSelected, [](const Boxes &b) { return SphereSegment(b, 2); }},
        {"mnufrsphere3", kCheckSelected, [](const Boxes &b) { return SphereSegment(b, 3); }},
        {"mnufrcone1", kCheckSelected, [](const Boxes &b) { return ConeFrustum(b, 1); }},
        {"mnufrcone2", kCheckSelected, [](const Boxes &b) { return ConeFrustum(b, 2); }},
        {"mnufrcone3", kCheckSelected, [](const Boxes &b) { return ConeFrustum(b, 3); }},
        {"mnufrcone4", kCheckSelected, [](const Boxes &b) { return ConeFrustum(b, 4); }},
        {"mnufrcone5", kCheckSelected, [](const Boxes &b) { return ConeFrustum(b, 5); }},
        {"mnuK1", "Invalid input.", [](const Boxes &b) { return Cone(b, 1); }},
        {"mnuK2", "Invalid input.", [](const Boxes &b) { return Cone(b, 2); }},
        {"mnuK3", "Invalid input.", [](const Boxes &b) { return Cone(b, 3); }},
        {"mnuK4", "Invalid input.", [](const Boxes &b) { return Cone(b, 4); }},
    };
    return cases;
}

} // namespace geo::kit
