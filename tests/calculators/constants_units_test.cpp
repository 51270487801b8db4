// The data tables: every constant against its recommended value, every unit
// against its definition; the converter's and the evaluator window's texts.

#include "calculators/EvaluatorText.h"
#include "calculators/PhysicalConstants.h"
#include "calculators/UnitConverter.h"
#include "evaluation/TobraneEvaluator.h"
#include "platform/vb.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <numbers>

// Each caption in the two constant tables is looked up in the map below, and its value text is run
// through the evaluator. The result is compared by ratio, so one tolerance serves a value of
// 1.66e-27 and one of 1.1e7 alike. Derived entries are built from the exact SI values; for
// example, the Faraday constant is 6.02214076e23 × 1.602176634e-19 ≈ 96485.33. A table text for
// such an entry must therefore agree with that product.
TEST(PhysicalConstants, EveryValueIsItsRecommendedValue)
{
    // CODATA 2022 (NIST, May 2024), the SI's exact constants, IAU and IUGG values.
    const std::map<QString, double> expected = {
        {"Astronomical unit", 149597870700.0},
        {"Atomic mass unit", 1.66053906892e-27},
        {"Avogadro's constant", 6.02214076e23},
        {"Average radius of Earth (m)", 6371008.7714},
        {"Bohr magneton", 9.2740100657e-24},
        {"Bohr radius", 5.29177210544e-11},
        {"Boltzmann constant (J/K)", 1.380649e-23},
        {"Celsius temperature", 273.15},
        {"Compton wavelength of the electron", 2.42631023538e-12},
        {"Compton wavelength of the proton", 1.32140985360e-15},
        {"Coulomb constant", 8.9875517862e9},
        {"Dielectric permittivity", 8.8541878188e-12},
        {"Electron charge/mass ratio", 1.75882000838e11},
        {"Electron magnetic moment", 9.2847646917e-24},
        {"Electron mass", 9.1093837139e-31},
        {"Electron radius", 2.8179403205e-15},
        {"Electron volt (C)", 1.602176634e-19},
        {"Euler constant", 0.5772156649015329},
        {"Faraday constant", 6.02214076e23 * 1.602176634e-19},
        {"Fluxoid quantum", 6.62607015e-34 / (2 * 1.602176634e-19)},
        {"Gas constant", 6.02214076e23 * 1.380649e-23},
        {"Gravitational acceleration g", 9.80665},
        {"Gravitational constant", 6.67430e-11},
        {"Ideal gas volume at STP", 6.02214076e23 * 1.380649e-23 * 273.15 / 101325},
        {"Josephson frequency/voltage ratio", 2 * 1.602176634e-19 / 6.62607015e-34},
        {"Magnetic permeability", 1.25663706127e-6},
        {"Muon magnetic moment", 4.49044830e-26},
        {"Muon rest mass", 1.883531627e-28},
        {"Neutron magnetic moment", 9.6623653e-27},
        {"Neutron mass", 1.67492750056e-27},
        {"Nuclear magneton", 5.0507837393e-27},
        {"Parsec", 648000 / std::numbers::pi * 149597870700.0},
        {"phi - golden mean", std::numbers::phi},
        {"Planck constant", 6.62607015e-34},
        {"Proton charge", 1.602176634e-19},
        {"Proton gyromagnetic ratio", 2.6752218708e8},
        {"Proton magnetic moment", 1.41060679545e-26},
        {"Proton mass", 1.67262192595e-27},
        {"Quantum Hall resistance", 6.62607015e-34 / (1.602176634e-19 * 1.602176634e-19)},
        {"Quantum of circulation", 3.6369475467e-4},
        {"Rest mass of alpha particle", 6.6446573450e-27},
        {"Rest mass of deuteron", 3.3435837768e-27},
        {"Rest mass of electron", 9.1093837139e-31},
        {"Rest mass of hydrogen atom", 1.007825031898 * 1.66053906892e-27},
        {"Rest mass of neutron", 1.67492750056e-27},
        {"Rest mass of proton", 1.67262192595e-27},
        {"Rydberg constant", 10973731.568157},
        {"Specific charge of alpha particle", 2 * 1.602176634e-19 / 6.6446573450e-27},
        {"Specific charge of electron", 1.75882000838e11},
        {"Specific charge of proton", 9.5788331430e7},
        {"Speed of light in vacuum (m/s)", 299792458.0},
        {"Stefan-Boltzmann constant", 2 * std::pow(std::numbers::pi, 5) * std::pow(1.380649e-23, 4) / (15 * std::pow(6.62607015e-34, 3) * 299792458.0 * 299792458.0)},
    };
    // Sorted alphabetically, the map's 52 captions split into 25 that run through "Josephson
    // frequency/voltage ratio" and 27 that start from "Magnetic permeability". Those are the sizes
    // checked for the two tables.
    const auto aj = PhysicalConstants::ConstantsAJ();
    const auto ms = PhysicalConstants::ConstantsMS();
    EXPECT_EQ(aj.size(), 25u);
    EXPECT_EQ(ms.size(), 27u);
    Tobrane::Evaluator evaluator;
    size_t checked = 0;
    // A value text can be a formula such as "6.02214076*10^(23)", the Avogadro entry the evaluator
    // window test shows. It is therefore read through the evaluator, not through a number parser.
    for (auto table : {aj, ms}) {
        for (const PhysicalConstants::Constant &c : table) {
            SCOPED_TRACE(c.caption);
            const auto it = expected.find(QString::fromUtf8(c.caption));
            // ASSERT ends the test at the first caption with no expected value, before the
            // iterator is dereferenced below.
            ASSERT_NE(it, expected.end());
            evaluator.setFormula(QString::fromLatin1(c.valueText));
            const double value = evaluator.Result();
            // The value texts are rounded to the digits the sources give (at least 10 significant digits).
            EXPECT_NEAR(value / it->second, 1.0, 5e-11);
            // An exact constant is given to full precision.
            if (QString::fromLatin1(c.source).startsWith(QLatin1String("exact"))) {
                // Exact constants such as c = 299792458 or h = 6.62607015e-34 must match to 1e-14,
                // close to double precision, so their texts cannot be rounded.
                EXPECT_NEAR(value / it->second, 1.0, 1e-14);
            }
            // An entry with an empty source text fails.
            EXPECT_TRUE(QString::fromLatin1(c.source).size() > 0);
            ++checked;
        }
    }
    // Every caption matched a key. With 25 + 27 = 52 checks against 52 keys, each key is met once
    // unless two captions are the same.
    EXPECT_EQ(checked, expected.size());
    // Menu order is alphabetical within each submenu, as the captions are.
    EXPECT_STREQ(aj.front().caption, "Astronomical unit");
    // The first table's first caption and the second table's last caption pin both ends of the
    // alphabetical run.
    EXPECT_STREQ(ms.back().caption, "Stefan-Boltzmann constant");
}

// Sizes are lengths in metres (the metre is 1) or areas in square metres. Each is checked against
// its definition from the inch of 0.0254 m. EXPECT_DOUBLE_EQ allows a few ulps, so a product like
// 12 * inch need not be bit-exact.
TEST(UnitConverter, UnitsAreTheirDefinitions)
{
    const auto d = UnitConverter::DistanceUnits();
    const auto a = UnitConverter::AreaUnits();
    ASSERT_EQ(d.size(), 7u);
    ASSERT_EQ(a.size(), 6u);
    // The inch is compared exactly, because every other imperial unit below is derived from it.
    const double inch = d[1].size;
    EXPECT_EQ(inch, 0.0254);
    EXPECT_DOUBLE_EQ(d[0].size, 12 * inch);          // foot
    EXPECT_EQ(d[2].size, 1);                         // metre
    EXPECT_DOUBLE_EQ(d[3].size, 5280 * 12 * inch);   // mile
    EXPECT_EQ(d[4].size, 1852);                      // nautical mile
    // A parsec is 648000/π astronomical units, since 180 × 3600 = 648000 arcseconds make π
    // radians.
    EXPECT_DOUBLE_EQ(d[5].size, 180 * 3600 / std::numbers::pi * 149597870700.0); // parsec
    EXPECT_DOUBLE_EQ(d[6].size, 36 * inch);          // yard
    // Area index i pairs with length index i for foot, inch, metre and mile (0 to 3). When i = 5,
    // a[5] is compared with d[6] squared, the yard, because the parsec d[5] has no square in the
    // area table. The acre, a[4], is checked on its own.
    for (int i : {0, 1, 2, 3, 5})                    // square units: the squares of their lengths
        EXPECT_DOUBLE_EQ(a[i == 5 ? 5 : i].size, std::pow(d[i == 5 ? 6 : i].size, 2)) << a[i].caption;
    // 43560 × 0.3048² = 4046.8564224 m², the value the conversion test expects for one acre.
    EXPECT_DOUBLE_EQ(a[4].size, 43560 * std::pow(12 * inch, 2)); // acre = 43560 square feet
    EXPECT_STREQ(d[4].caption, "Nautic mile ( M )");
    EXPECT_STREQ(a[4].caption, "Acre");
}

TEST(UnitConverter, Conversions)
{
    using UnitConverter::ConvertAngle;
    // The angle units in list order, so each enumerator equals its row in the window's angle
    // lists.
    enum { Degree, Grad, Minute, Radian, Second };
    // The expected texts are rounded to nine decimal places: 1° is π/180 = 0.0174532925 rad, shown
    // as 0.017453293.
    EXPECT_EQ(vb::CStr(ConvertAngle(1, Degree, Radian)), "0.017453293");
    EXPECT_EQ(vb::CStr(ConvertAngle(1.5, Degree, Radian)), "0.026179939");
    // 400 grads make the 360° of a full turn, so 100 grads are exactly 90° and need no rounding.
    EXPECT_EQ(ConvertAngle(100, Grad, Degree), 90);
    EXPECT_EQ(vb::CStr(ConvertAngle(1, Radian, Degree)), "57.295779513");
    EXPECT_EQ(vb::CStr(ConvertAngle(1, Minute, Degree)), "0.016666667");
    // Minutes and seconds convert by whole factors: 90 × 60 = 5400.
    EXPECT_EQ(ConvertAngle(90, Minute, Second), 5400);
    EXPECT_EQ(ConvertAngle(5400, Second, Minute), 90);
    EXPECT_EQ(ConvertAngle(90, Degree, Grad), 100);

    const auto d = UnitConverter::DistanceUnits();
    const auto a = UnitConverter::AreaUnits();
    // The arguments are the unit table, the value, then the source and target rows. The expected
    // results equal value × source size / target size; for example, 1 × 0.3048 / 0.0254 = 12
    // inches in a foot.
    EXPECT_EQ(vb::CStr(*UnitConverter::ConvertScaled(d, 1, 0, 1)), "12");            // foot in inches
    EXPECT_EQ(vb::CStr(*UnitConverter::ConvertScaled(d, 1, 0, 2)), "0.3048");        // foot in metres
    EXPECT_EQ(vb::CStr(*UnitConverter::ConvertScaled(d, 1, 3, 2)), "1609.344");      // mile in metres
    EXPECT_EQ(vb::CStr(*UnitConverter::ConvertScaled(d, 1, 3, 0)), "5280");          // mile in feet
    EXPECT_EQ(vb::CStr(*UnitConverter::ConvertScaled(a, 1, 4, 2)), "4046.8564224");  // acre in square metres
    // 640 × 43560 = 27878400 square feet, which is 5280², one square mile.
    EXPECT_EQ(vb::CStr(*UnitConverter::ConvertScaled(a, 640, 4, 3)), "1");           // 640 acres make a square mile
    // 1e300 parsecs × about 3.09e16 m / 0.0254 m comes to about 1.2e318 inches. That is past the
    // largest double (about 1.8e308), so the result is empty and tests false.
    EXPECT_FALSE(UnitConverter::ConvertScaled(d, 1e300, 5, 1));                      // parsecs in inches overflow

    // 1° 30′ 0″ is 1.5°, which is 0.0261799 rad and 1.5 × 400/360 = 1.666667 grad. These texts are
    // rounded to five decimal places, not nine.
    const auto rg = UnitConverter::FromDegreesMinutesSeconds(1, 30, 0);
    EXPECT_EQ(vb::CStr(rg.radians), "0.02618");
    EXPECT_EQ(vb::CStr(rg.grads), "1.66667");
    const auto one = UnitConverter::FromDegreesMinutesSeconds(1, 0, 0);
    EXPECT_EQ(vb::CStr(one.radians), "0.01745");
    EXPECT_EQ(vb::CStr(one.grads), "1.11111");
}

// The kinds let a half-typed number ("-", "1e", "2E-") wait instead of failing. Incomplete keeps
// the digits read so far as its value, so "1e" gives 1. A comma reads as a point, and spaces
// around the number are ignored. A negative number is its own kind and keeps its value. Trailing
// letters, or a value past the double range such as "1E400", are NotNumber with value 0.
TEST(UnitConverter, BoxesWhileTyping)
{
    using UnitConverter::Typed;
    struct Case {
        const char *text;
        Typed kind;
        double value;
    };
    const Case cases[] = {
        {"", Typed::Incomplete, 0},   {"-", Typed::Incomplete, 0},   {"+", Typed::Incomplete, 0},
        {".", Typed::Incomplete, 0},  {"1e", Typed::Incomplete, 1},  {"2E-", Typed::Incomplete, 2},
        {"30", Typed::Number, 30},    {"1,5", Typed::Number, 1.5},   {" 2.25 ", Typed::Number, 2.25},
        {"1e2", Typed::Number, 100},  {"-5", Typed::Negative, -5},   {"12abc", Typed::NotNumber, 0},
        {"abc", Typed::NotNumber, 0}, {"1E400", Typed::NotNumber, 0},
    };
    for (const Case &c : cases) {
        const auto v = UnitConverter::ReadWhileTyping(QString::fromLatin1(c.text));
        EXPECT_EQ(v.kind, c.kind) << c.text;
        EXPECT_EQ(v.value, c.value) << c.text;
    }
}

// The value is wrapped in parentheses for each x, X or k. Function names are lowered and spaces
// dropped, so "fix(x) * 2" with 1.5 becomes "fix((1.5))*2".
TEST(EvaluatorText, SubstitutionLabelsAndLog)
{
    EXPECT_EQ(EvaluatorText::SubstituteValue("Sin(X)+2", "3"), "sin((3))+2");
    EXPECT_EQ(EvaluatorText::SubstituteValue("x^2+k", "2"), "(2)^2+(2)");
    EXPECT_EQ(EvaluatorText::SubstituteValue("Exp(X)", "1"), "exp((1))");
    EXPECT_EQ(EvaluatorText::SubstituteValue("fix(x) * 2", "1.5"), "fix((1.5))*2");
    // A log entry is framed by CR LF pairs, the same form the saved log file holds.
    EXPECT_EQ(EvaluatorText::LogEntry("1+1", "2"), "\r\n1+1 = 2\r\n");

    // The second argument is the accuracy box's text, a count of decimal places: 2/3 is 0.667 at
    // "3" and 0.7 at "1".
    EXPECT_EQ(EvaluatorText::ResultText(2.0 / 3, "3"), "0.667");
    EXPECT_EQ(EvaluatorText::ResultText(2.0 / 3, "14"), "0.66666666666667");
    EXPECT_EQ(EvaluatorText::ResultText(2.0 / 3, "1"), "0.7");
    EXPECT_EQ(EvaluatorText::ResultText(2.5, "abc"), "2"); // no number: whole numbers, halves to even
    // A negative accuracy gives 15 significant digits.
    EXPECT_EQ(EvaluatorText::ResultText(2.0 / 3, "-1"), "0.666666666666667");
    // 1e38 still shows in exponent form while 2e38 is "Error", so the limit on shown results lies
    // between the two.
    EXPECT_EQ(EvaluatorText::ResultText(2e38, "3"), "Error");
    EXPECT_EQ(EvaluatorText::ResultText(1e38, "3"), "1E+38");
    // Infinity and NaN show as the texts "1.#INF" and "-1.#IND". HoldsNoNumber tells such texts
    // and "Error" apart from results, and a hex result like "FF" still counts as a number.
    EXPECT_EQ(EvaluatorText::ResultText(HUGE_VAL, "3"), "1.#INF");
    EXPECT_EQ(EvaluatorText::ResultText(std::nan(""), "3"), "-1.#IND");
    EXPECT_EQ(EvaluatorText::ResultText(6 * std::numbers::pi, "10"), "18.8495559215");
    EXPECT_TRUE(EvaluatorText::HoldsNoNumber("1.#INF"));
    EXPECT_TRUE(EvaluatorText::HoldsNoNumber("Error"));
    EXPECT_FALSE(EvaluatorText::HoldsNoNumber("FF"));
}

// The index is the Convert Result item: 0 decimal, 1 binary, 2 hexadecimal, 3 octal. Text carries
// the converted digits. Refused marks a value outside the binary range; for 32768 the window shows
// BinaryBoundMessage. Nothing yields neither text nor message.
TEST(EvaluatorText, ResultInOtherBases)
{
    using modConvert::Conversion;
    struct Case {
        double value;
        int index;
        Conversion::Kind kind;
        const char *text;
    };
    // Values are rounded half to even before conversion: 2.5 → 2 ("10"), 3.5 → 4 ("100"), 0.5 → 0,
    // 255.5 → 256 (hex "100"). Binary writes the sign before the magnitude, so -5 becomes "-101",
    // while hex and octal show -1 as 32-bit two's complement. 32767.2 is refused although it
    // rounds to 32767, so the binary bound applies before rounding. 3e9, above 2147483647, gives
    // Nothing in hex.
    const Case cases[] = {
        {10, 1, Conversion::Text, "1010"},       {2.5, 1, Conversion::Text, "10"},
        {3.5, 1, Conversion::Text, "100"},       {2.4, 1, Conversion::Text, "10"},
        {0.5, 1, Conversion::Text, "0"},         {0, 1, Conversion::Text, "0"},
        {255, 1, Conversion::Text, "11111111"},  {32767, 1, Conversion::Text, "111111111111111"},
        {-5, 1, Conversion::Text, "-101"},       {1.5E-05, 1, Conversion::Text, "0"},
        {-40000, 1, Conversion::Text, "-1001110001000000"},
        {32768, 1, Conversion::Refused, ""},     {32767.2, 1, Conversion::Refused, ""},
        {HUGE_VAL, 1, Conversion::Refused, ""},  {-1e20, 1, Conversion::Refused, ""},
        {std::nan(""), 1, Conversion::Nothing, ""},
        {255, 2, Conversion::Text, "FF"},        {255.5, 2, Conversion::Text, "100"},
        {-1, 2, Conversion::Text, "FFFFFFFF"},   {3000000000.0, 2, Conversion::Nothing, ""},
        {1.5E-05, 2, Conversion::Text, "0"},     {std::nan(""), 2, Conversion::Nothing, ""},
        {8, 3, Conversion::Text, "10"},          {-1, 3, Conversion::Text, "37777777777"},
        {255, 0, Conversion::Text, "255"},       {1.5E-05, 0, Conversion::Text, "1.5E-05"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " index " << c.index);
        const Conversion r = modConvert::Convert(c.value, c.index);
        EXPECT_EQ(r.kind, c.kind);
        if (c.kind == Conversion::Text) {
            EXPECT_EQ(r.text, c.text);
        }
    }
    EXPECT_EQ(modConvert::BinaryBoundMessage(), "To convert to binary, the result value must be <= 32767.");
}
