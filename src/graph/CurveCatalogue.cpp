/*
 * Builds the seven example-menu groups once, as plain data, and hands out references to them.
 * BuildGroups fills each Group with its sub-menu name, item-array name, caption, kind (1
 * Cartesian, 2 parametric, 3 polar) and separator flag, and makes each entry with one of two
 * helpers: C for a caption entry, M for a curve that carries its own texts. Groups and FishCurves
 * each keep one function-local static, built on the first call and returned by reference on every
 * later call. All texts are string literals, so an Entry's pointers stay valid for the whole run.
 */
#include "CurveCatalogue.h"

namespace CurveCatalogue {

namespace {

using P = PowerFields;
using B = Before;

// A caption entry: the caption is the Cartesian function drawn.
Entry C(int index, const char *caption, bool hidden = false)
{
    // Empty braces leave member, yText and xText at their "" defaults, so IsCaptionEntry is true
    // and YText and XText give the caption and "K"; caption itself starts as a null pointer until
    // the next assignment.
    Entry e{};
    e.index = index;
    e.caption = caption;
    e.hidden = hidden;
    return e;
}

// A curve member with its texts.
Entry M(int index, const char *caption, const char *member, const char *y, const char *x, bool hidden = false,
        PowerFields fields = P::Untouched, Before before = B::Nothing)
{
    // Every shown call passes a non-empty member, which is what makes IsCaptionEntry false; a call
    // with member "" would turn into a caption entry that draws its caption.
    Entry e{};
    e.index = index;
    e.caption = caption;
    e.hidden = hidden;
    e.member = member;
    e.yText = y;
    e.xText = x;
    e.powerFields = fields;
    e.before = before;
    return e;
}

// The push order is the menu order; each group's indexes run from 1 in the order its entries are
// listed, with no gap.
std::vector<Group> BuildGroups()
{
    std::vector<Group> groups;

    // The first group has no separator before it; entries 5 and 7 pass true for hidden, so they
    // are built but never shown.
    groups.push_back({"mnuComon0", "mnuComon", "&Common Functions", 1, false,
                      {C(1, "(X^2)-1/(1-X)+1/X"), C(2, "(X-2)*(X-4)/X^2"), C(3, "X + 2/X"), C(4, "2*X-3/X"),
                       C(5, "X^(1/(1-X))", true), C(6, "X/2+SinX"), C(7, "X^(1/X)", true), C(8, "LnX-X/(1-X^2)"),
                       C(9, "LnX/SqrX"), C(10, "X/(LnX)"), C(11, "2*AbsX-X^2"), C(12, "SinX+(Sin(2*X))/X"),
                       C(13, "SinX*Sin(2*X)"), C(14, "2*Sin(2*X)-Sin(4*X)"), C(15, "2*Cos(X/2)*3*Cos(X/3)"),
                       C(16, "(SinX)^3-(CosX)^3"), C(17, "CosX-(CosX)^2"), C(18, "1/(SinX+CosX)"),
                       C(19, "SinX/(Sin(X+Pi/4))"), C(20, "Atn(LnX)"), C(21, "X+2*AtnX"), C(22, "Asin(Ln(X^2+1))"),
                       C(23, "Ln(HSinX)"), C(24, "X*(LnX)^2"), C(25, "HAcos(X+1/X)")}});

    // Every entry here is a caption entry, so each caption is the exact y text handed to the
    // Cartesian plot.
    groups.push_back({"mnuPred0", "mnuPred", "&Predefined Functions 1", 1, true,
                      {C(1, "Sqr(1-BinX)"), C(2, "8/(X*Sqr(BinX-4))"), C(3, "X/Cbr(4-BinX)"),
                       C(4, "Cbr(Bin(X+4))-Cbr(Qvd(X-4))"), C(5, "CubX-BinX+NilX+ExpX"), C(6, "BinX-NilX+CbrX"),
                       C(7, "X*Bin(X-1)*Cub(X-2)"), C(8, "Nil(X)-Cbr(X)"), C(9, "Asin(1-NilX)"),
                       C(10, "SqrX-Sqr(4-X)"), C(11, "(QvdX+3)/X"), C(12, "(3+(BinX)/3)*Exp(X/3)")}});

    // Caption entries 1 to 16 and curve members 17 to 22 share this kind-1 group; the members keep
    // "K" as x text, and 17 and 22 change the grid step and centre the view before drawing.
    groups.push_back({"mnuPred20", "mnuPred2", "P&redefined Functions 2", 1, false,
                      {C(1, "e*X-X^3"), C(2, "e^(SinX)"), C(3, "e^X/X"), C(4, "Exp(X) -X^(2/3)"),
                       C(5, "Exp(X-3)-1/(1-(X^2))"), C(6, "Exp(8*X-X^2-14)"), C(7, "Exp(AtnX)"),
                       C(8, "(2+X^2)*Exp(-(X^2))"), C(9, "X*e^(-X)"), C(10, "(2+X^2)*e^(-X^2)", true),
                       C(11, "Ln(e+1/X)"), C(12, "Ln(X^2-1)+1/(X^2-1)"), C(13, "Ln(1-Exp(-X))"),
                       C(14, "(BinX/2)*Ln(X/3)"), C(15, "Ln((Sqr(X^2+1)-1)/X)"), C(16, "AsinX/(SqrT(1-BinX))"),
                       M(17, "Blancmange", "Puding", "Blanc(x)", "K", false, P::Untouched, B::Blancmange),
                       M(18, "McLaurin Polynomial", "McLourin", "X-X^3/Fac(3)+X^5/Fac(5)-X^7/Fac(7)", "K"),
                       M(19, "Resonance", "Rezon", "15/Sqrt(4+(1.5*X-12/X)^2)", "K"),
                       M(20, "Maxwel Distribution", "Maksvel", "(3/7)^1.5*Exp(-(X^2)/7)*3*X^2*pi", "K"),
                       M(21, "Damped Oscillations", "Damped", "2*Exp(-X/4)*Cos(3*X)", "K"),
                       M(22, "Gamma Function", "GamaF", "Gamma(x)", "K", false, P::Untouched, B::Gamma)}});

    // All eighteen entries are caption entries of kind 1, with a separator before the group.
    groups.push_back({"mnuPow0", "mnuPow", "&Use of ^", 1, true,
                      {C(1, "(1/3)*X^2-(2/3)*X-1"), C(2, "X^2-X/(1-X)"), C(3, "X/2+2+X/(X-2)"),
                       C(4, "(X^3 - 2)/(2*X)"), C(5, "-1/(X+2)+X^(-1/3)"), C(6, "X^(-2/3)+X/(1-X)"),
                       C(7, "X^2-X^3+X-1"), C(8, "X^(2/5)+X^(2/3)+1/(2+X)"), C(9, "1/(X-1)+X^(2/3)"),
                       C(10, "X^2-1/(1-X^2)"), C(11, "(X^2)-X/(2-X)"), C(12, "X+1/(1+X^2)"), C(13, "X^2/(1-X^2)"),
                       C(14, "X^2/(1-X)"), C(15, "X^3+X^(-3/5)"), C(16, "X^3+X^(-3/5)+1/(X-2)"),
                       C(17, "1/(X^2-(2/X))+X^(2/3)"), C(18, "X^2-2/(X-1)")}});

    // For kind 2 the third text of M is the y text and the fourth the x text; P::Reset puts "",
    // "1", "1", "OK" into the power fields, and item 8 uses grid step 8 and moves the plot area
    // before drawing.
    groups.push_back(
        {"mnupf10", "mnupf1", "P&arametric Functions 1", 2, true,
         {M(1, "Astroid", "asteorida", "4*(SinK)^3", "4*(CosK)^3"),
          M(2, "Bel", "Bel", "10*cos(K)-5", "HArctanK", true),
          M(3, "Bernulli", "Bernulli", "1/2*StefK", "4*CosK"),
          M(4, "Cycloid", "Cikloide", "(1-CosK)", "(K-SinK)"),
          M(5, "Circle", "Krug", "3*cosK+3", "3*sinK+3"),
          M(6, "Cissoid", "cisoide", "4*CubK/(1+BinK)", "4*BinK/(1+BinK)"),
          M(7, "Conchoid", "kriva1", "2/3*K*(3-K^2)", "K^2"),
          M(8, "Descartes", "Decart", "3*3*K/(1+CubK)", "3*3*BinK/(1+CubK)", false, P::Untouched, B::Descartes),
          M(9, "Drop", "drop", "K*K", "3*SinK", true),
          M(10, "Eight", "Osam", "4*cosK", "StefK/2"),
          M(11, "Ellipse", "Elipse", "2.5*CosK", "5*SinK"),
          M(12, "Epicycloid", "Epicycloid", "4*SinK-2*Sin(4*K)", "4*CosK-2*Cos(4*K)"),
          M(13, "Evolvent", "Evolvente", "SinK-K*CosK", "CosK+K*SinK"),
          M(14, "Figure", "Locus", "2*SinK", "K+Sin(8*K)"),
          M(15, "Fish", "Riba", "stefK", "10^(cosK)-5"),
          M(16, "Gift1", "Gift", "2*sinK*K", "5*sinK", true, P::Reset),
          M(17, "Gift2", "Gift2", "CbrK*stefK", "10*cosK", true, P::Reset),
          M(18, "Glass", "Glass2", "2*Sin(2*K)-Sin(4*K)", "10*cosK", true),
          M(19, "HourGlass", "Glass", "cotanK*K", "cosK*K", true, P::Reset),
          M(20, "Cardioid", "SrceReal", "2*CosK+Cos(2*K)", "2*SinK+Sin(2*K)"),
          M(21, "Hypocikloid", "Hypocikloid", "2*CosK+2*Cos(2*K)", "2*SinK-2*Sin(2*K)"),
          M(22, "Leaf", "Lisce", "6*cosK", "3*sinK^3")}});

    // Six entries share the member "Paramed" and differ only in their texts and captions, so the
    // member name alone does not single out an entry; each writes its x text into the power fields
    // (P::XText).
    groups.push_back(
        {"mnupf20", "mnupf2", "Para&metric Functions 2", 2, false,
         {M(1, "Lips", "Lips", "5*(SinK)^3", "10*cosK", true),
          M(2, "Loop", "kriva2", "2*K^4-(4*K^2)+1/2", "3*K-2*K^3"),
          M(3, "Mec", "Mec", "1/6*StefK*StefK", "2*cosK"),
          M(4, "Ortogonal Oscillations", "Ortogonal", "2*Sin(3*K)", "2*Sin(2*K)"),
          M(5, "Pen", "Pen", "K*TanK", "cosK*K", true),
          M(6, "Semicub", "semiCub", "K^3", "K^2"),
          M(7, "Spiral1", "Spirala", "sinK*K", "10*cosK", true),
          M(8, "Spiral2", "Spiral2", "CosK*K", "5*SinK", true),
          M(9, "Spiral3", "spiral3", "cosK*K", "sinK*K", true),
          M(10, "Spiral4", "spiral4", "3*stefK", "sink*K", true),
          M(11, "Star", "Cross", "CotK", "K*tanK"),
          M(12, "Umbrella", "kiso", "10^(cosK)", "sinK*K", true),
          M(13, "Strophoid", "Strofoide1", "Sqr(BinK*(3+K)/(3-K))", "K", true),
          M(14, "Strophoid (lower branch)", "Strofoide2", "-Sqr(BinK*(3+K)/(3-K))", "K", true, P::Reset),
          M(15, "Three-leaved Rose", "Threeleavedrose", "2*Cos(K)-2*cos(2*K)", "2*(-SinK)+2*(-Sin(2*K))"),
          M(16, "Versiere", "Versiere", "1/(1+K^2)", "K"),
          M(17, "Y = Sin(5K) ; X = Cos(3K)", "Paramed", "Sin(5*K)", "Cos(3*K)", false, P::XText),
          M(18, "Y = K^3+K+1 ; X = K^2 - 1", "Paramed", "K^3+K+1", "K^2-1", false, P::XText),
          M(19, "Y = Exp(CosK) ; X = Exp(SinK)", "Paramed", "Exp(CosK)", "Exp(SinK)", false, P::XText),
          M(20, "Y = Tan(5K) ; X = Atn(2*K)", "Paramed", "Tan(5*K)", "Atn(2*K)", false, P::XText),
          M(21, "Y = 1-CosK ; X = K-SinK", "Paramed", "1-CosK", "K-SinK", true, P::XText),
          M(22, "Y = 1-3*CosK ; X = K-3*SinK", "Paramed", "1-3*CosK", "K-3*SinK", false, P::XText)}});

    // The caption of item 3 names the curve it draws.
    groups.push_back({"mnuPolar0", "mnuPolar", "P&olar Functions", 3, true,
                      {M(1, "1 + CosK", "polar1", "1+CosK", "K"), M(2, "1 + SinK", "polar2", "1+SinK", "K"),
                       M(3, "2 * Sin(3*K) - 1", "Polar3", "2*Sin(3*K)-1", "K"),
                       M(4, "Stef(K)", "Polar4", "StefK", "K"), M(5, "3 + Sin(9*K)", "Polar5", "3+Sin(9*K)", "K"),
                       M(6, "3 * Sin(9*K)", "Polar6", "3*Sin(9*K)", "K"),
                       M(7, "Exp(0.2*K)", "Polar7", "Exp(0.2*K)", "K"),
                       M(8, "Logarithmic Spiral", "Polar8", "2*2^(K/(2*pi))", "K"),
                       M(9, "Limacon", "Polar9", "2*(1+2*Cos(K))", "K"),
                       M(10, "Strophoid", "Polar10", "3*Cos(2*K)/cosK", "K"),
                       M(11, "Trisectrix", "Polar11", "2*(4*Cos(K)-1/Cos(K))", "K"),
                       M(12, "Butterfly", "Leptir", "-K^(1/3)*5*SinK*CosK", "K", false, P::Reset),
                       M(13, "Lotus", "Bulk", "4*SinK-2*Sin(4*K)", "K", false, P::Reset),
                       M(14, "Stef", "Polar14", "StefK*StefK-10", "K", false, P::Untouched, B::Stef),
                       M(15, "Ellipse", "PolElipsa", "4/(2-CosK)", "K", false, P::Reset),
                       M(16, "CrossRoad", "CrossRoad", "1/(5*Cos(K)^2-pi)", "K", false, P::Reset),
                       M(17, "Four-leaved Rose", "Polar4Rose", "4*Sin(2*K)", "K"),
                       M(18, "Three-leaved Rose", "Polar3Rose", "4*Sin(3*K)", "K")}});
    // Seven groups, which is the count the header promises for Groups.
    return groups;
}

} // namespace

const std::vector<Group> &Groups()
{
    // The static is built by the first call only, so later calls cost nothing and every caller
    // gets the same object.
    static const std::vector<Group> groups = BuildGroups();
    return groups;
}

const std::vector<ExtraCurve> &FishCurves()
{
    // Each pair lists the y text first and then the x text, in the order of ExtraCurve's fields;
    // all three are drawn after Fish's first curve.
    static const std::vector<ExtraCurve> curves = {
        {"CosK", "0.1*stef(K)+5"},
        {"Cos(K)+3", "Sin(K)+3"},
        {"Cos(K)+3", "0.5*Sin(K)+3"},
    };
    return curves;
}

} // namespace CurveCatalogue
