/*
 * Checks how the vb helpers write numbers as text and read them back: Val, IsNumeric, CDbl and the
 * typed readers all rest on ScanNumber, so its cases pin where a number ends and when it
 * overflows. Rounding and the 16- and 32-bit conversions round halves to even and report overflow
 * as a RuntimeError carrying errOverflow. The Rnd checks depend on call order, as each call moves
 * the shared sequence; colour numbers keep red in the low byte.
 */
#include "platform/vb.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace vb;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct TextCase {
    double value;
    const char *text;
};

class CStrCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(CStrCases, WritesTheProgramsNumberText)
{
    EXPECT_EQ(CStr(GetParam().value).toStdString(), GetParam().text);
}

// At most 15 significant digits, so 0.1 + 0.2 writes 0.3 and 999999999999999.9 rounds to 1E+15;
// below 0.0001 or from 1E15 up the E form with a signed, at least two-digit exponent is used; -0
// writes 0, NaN -1.#IND, the infinities ±1.#INF.
INSTANTIATE_TEST_SUITE_P(Numbers, CStrCases,
    ::testing::Values(
        TextCase{0.1 + 0.2, "0.3"}, TextCase{1E-5, "1E-05"}, TextCase{-0.0, "0"}, TextCase{0, "0"},
        TextCase{kNaN, "-1.#IND"}, TextCase{kInf, "1.#INF"}, TextCase{-kInf, "-1.#INF"},
        TextCase{0.5, "0.5"}, TextCase{-0.5, "-0.5"}, TextCase{1.0 / 3, "0.333333333333333"},
        TextCase{2.0 / 3, "0.666666666666667"}, TextCase{123456789012345.0, "123456789012345"},
        TextCase{1E15, "1E+15"}, TextCase{1.23456789012346E+38, "1.23456789012346E+38"},
        TextCase{0.0001, "0.0001"}, TextCase{0.00012345, "0.00012345"}, TextCase{9.99999999999999999E-5, "0.0001"},
        TextCase{1.5e20, "1.5E+20"}, TextCase{-2.5E-300, "-2.5E-300"}, TextCase{1E100, "1E+100"},
        TextCase{100, "100"}, TextCase{-3, "-3"}, TextCase{3.14159265358979, "3.14159265358979"},
        TextCase{M_PI, "3.14159265358979"}, TextCase{999999999999999.9, "1E+15"}));

// Str puts a blank where a minus would go, PrintForm also adds a trailing blank, CStr adds
// neither.
TEST(Str, LeadingBlankForNumbersThatAreNotNegative)
{
    EXPECT_EQ(Str(5), " 5");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-5), "-5");
    EXPECT_EQ(Str(0.25), " 0.25");
    EXPECT_EQ(PrintForm(5), " 5 ");
    EXPECT_EQ(PrintForm(-1.5), "-1.5 ");
    EXPECT_EQ(CStr(42), "42");
    EXPECT_EQ(CStr(-32768), "-32768");
}

struct ValCase {
    const char *text;
    double value;
};

class ValCases : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValCases, ReadsTheLeadingNumber)
{
    EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(GetParam().text)), GetParam().value) << GetParam().text;
}

// Val reads as far as a number goes and gives 0 when none starts: blanks, tabs and newlines are
// skipped even between digits, D is an exponent letter, an exponent letter without digits is
// ignored, a comma or # ends the number, &H and &O read hex and octal with &HFFFF as -1, and a
// value below a double's range reads 0.
INSTANTIATE_TEST_SUITE_P(Texts, ValCases,
    ::testing::Values(
        ValCase{"25abc", 25}, ValCase{"", 0}, ValCase{"abc", 0}, ValCase{"1.5E+20", 1.5e20},
        ValCase{"1.#INF", 1}, ValCase{"-1.#IND", -1}, ValCase{"  -3.5", -3.5}, ValCase{"+7", 7},
        ValCase{".5", 0.5}, ValCase{"1 2 3", 123}, ValCase{"2E", 2}, ValCase{"2E+", 2}, ValCase{"2e3x", 2000},
        ValCase{"1D2", 100}, ValCase{"1,5", 1}, ValCase{"1.2.3", 1.2}, ValCase{"--5", 0}, ValCase{"-", 0},
        ValCase{"&H10", 16}, ValCase{"&HFFFF", -1}, ValCase{"&O17", 15}, ValCase{"1E-400", 0},
        ValCase{"\t\n12", 12}, ValCase{"0.0001", 0.0001}, ValCase{"3.3E-05", 3.3e-5}));

TEST(Val, NumberTooLargeForADoubleIsAnOverflow)
{
    // Too large for a double, unlike too small, is an error.
    for (const char *text : {"1E400", "-1e309"}) {
        try {
            Val(QString::fromLatin1(text));
            ADD_FAILURE() << text << " read without an error";
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), errOverflow);
            EXPECT_EQ(e.description(), "Overflow");
        }
    }
}

TEST(Val, ReadsBackEveryTextCStrWrites)
{
    // std::stod parses the same text, so Val must agree with standard parsing on whatever CStr
    // writes.
    for (double x : {0.1, -2.5e-7, 1.23456789012346E+38, 12345.678, 1e15, -0.000123})
        EXPECT_DOUBLE_EQ(Val(CStr(x)), std::stod(CStr(x).toStdString())) << x;
}

TEST(IsNumeric, WholeTextMustBeOneNumber)
{
    for (const char *yes : {"12", " 12 ", "-1.5", "1e5", "1.5E-3", ".5", "&HFF"})
        EXPECT_TRUE(IsNumeric(QString::fromLatin1(yes))) << yes;
    // A trailing letter, a bare exponent letter, a lone sign or point, and CStr's text for
    // infinity all fail, though Val reads a value from several of them.
    for (const char *no : {"", " ", "abc", "12a", "1e", "-", ".", "1.#INF", "1 e5x"})
        EXPECT_FALSE(IsNumeric(QString::fromLatin1(no))) << no;
}

// The one scanner every number reader shares: where a number ends, what it
// reads, and how a magnitude beyond a double is told from one below it.
TEST(ScanNumber, EndsValuesAndMagnitudes)
{
    // end is the index just past what the scan took; a lone point is taken without digits.
    // Overflow is judged by the value, not the written exponent: 0.00001E312 is 1E307 and fits,
    // 1000E306 is 1E309 and overflows, 0.0001E-400 reads 0.
    const struct {
        const char *text;
        NumberSyntax syntax;
        qsizetype end;
        bool hasDigits;
        double value;
        bool overflow;
    } cases[] = {
        {"12.5*x", {}, 4, true, 12.5, false},
        {"1E-05)", {}, 5, true, 1e-5, false},
        {"2D3", {}, 3, true, 2000, false},
        {"2D3", {.exponentD = false}, 1, true, 2, false},
        {"3E+", {}, 1, true, 3, false},        // no exponent digits: the letter is not taken
        {"2,5", {}, 1, true, 2, false},
        {"2,5", {.commaSeparator = true}, 3, true, 2.5, false},
        {"-4", {}, 0, false, 0, false},
        {"-4", {.sign = true}, 2, true, -4, false},
        {".", {}, 1, false, 0, false},
        {"1E400", {}, 5, true, 0, true},
        {"0.0001E-400", {}, 11, true, 0, false},  // too small reads 0
        {"0.00001E312", {}, 11, true, 1e307, false},
        {"1000E306", {}, 8, true, 0, true},
    };
    for (const auto &c : cases) {
        const ScannedNumber n = ScanNumber(QString::fromLatin1(c.text), 0, c.syntax);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(n.end, c.end);
        EXPECT_EQ(n.hasDigits, c.hasDigits);
        EXPECT_DOUBLE_EQ(n.value, c.value);
        EXPECT_EQ(n.overflow, c.overflow);
    }
}

TEST(TypedNumbers, CommaIsADecimalSeparator)
{
    // The typed readers take a comma or a point as decimal separator, but not two separators.
    EXPECT_DOUBLE_EQ(ValTyped("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(ValTyped("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(ValTyped("-0,25E+2"), -25);
    EXPECT_TRUE(IsNumericTyped("1,6"));
    EXPECT_FALSE(IsNumericTyped("1,6,7"));
}

TEST(CDbl, RefusesTextThatIsNotANumber)
{
    // Unlike Val, CDbl throws for empty or non-numeric text.
    EXPECT_DOUBLE_EQ(CDbl(" 2.5 "), 2.5);
    EXPECT_THROW(CDbl("abc"), RuntimeError);
    EXPECT_THROW(CDbl(""), RuntimeError);
}

struct RoundCase {
    double x;
    int digits;
    double expected;
};

class RoundCases : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundCases, HalvesGoToTheEvenNeighbour)
{
    EXPECT_DOUBLE_EQ(Round(GetParam().x, GetParam().digits), GetParam().expected)
        << GetParam().x << " to " << GetParam().digits;
}

// 0.35 to one place gives 0.4 and 0.005 to two gives 0, treated as exact halves although neither
// is exact in binary.
INSTANTIATE_TEST_SUITE_P(Values, RoundCases,
    ::testing::Values(RoundCase{2.5, 0, 2}, RoundCase{3.5, 0, 4}, RoundCase{-2.5, 0, -2}, RoundCase{0.35, 1, 0.4},
                      RoundCase{0.005, 2, 0}, RoundCase{1.23456, 3, 1.235}, RoundCase{-1.23456, 3, -1.235},
                      RoundCase{1e300, 5, 1e300}, RoundCase{123.456, 0, 123}, RoundCase{0.5, 0, 0},
                      RoundCase{1.5, 0, 2}));

TEST(Round, KeepsUndefinedValuesAndRefusesNegativeDigits)
{
    EXPECT_TRUE(std::isnan(Round(kNaN, 2)));
    EXPECT_EQ(Round(kInf, 2), kInf);
    // -0.0001 rounds to a negative zero, which CStr writes as 0.
    EXPECT_EQ(CStr(Round(-0.0001, 2)), "0");
    EXPECT_THROW(Round(1.5, -1), RuntimeError);
}

TEST(WholeNumbers, IntFloorsFixTruncates)
{
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Fix(2.7), 2);
}

TEST(WholeNumbers, CIntAndCLngRoundHalvesToEvenAndTrapOverflow)
{
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-32768.4), -32768);
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_EQ(CInt(QString("12")), 12);
    // Rounding to even comes before the range check, so 32767.6 overflows as 32768 and -32768.6 as
    // -32769, while -32768.4 fits.
    for (double bad : {32767.6, 32768.0, -32768.6, kNaN, kInf}) {
        try {
            CInt(bad);
            ADD_FAILURE() << bad << " converted without an error";
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), errOverflow);
        }
    }
    EXPECT_THROW(CLng(2147483648.0), RuntimeError);
    EXPECT_THROW(CLng(kNaN), RuntimeError);
    EXPECT_THROW(CInt(QString("x")), RuntimeError);
    // The sum must stay in the 16-bit signed range, up to 32767.
    EXPECT_THROW(CheckedAdd16(32767, 1), RuntimeError);
    EXPECT_EQ(CheckedAdd16(32766, 1), 32767);
}

TEST(Rnd, SeedRepeatAndNext)
{
    // One seed gives one sequence; Rnd(0) repeats the last number, and a negative argument gives
    // the same number whatever came before.
    Randomize(42);
    const float first = Rnd();
    const float second = Rnd();
    EXPECT_NE(first, second);
    EXPECT_EQ(Rnd(0), second); // repeat the last number
    Randomize(42);
    EXPECT_EQ(Rnd(), first); // same seed, same sequence
    const float a = Rnd(-3);
    Rnd();
    EXPECT_EQ(Rnd(-3), a); // a negative argument always gives the same number
    for (int i = 0; i < 1000; ++i) {
        const float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(Colours, BgrNumbersAndStandardColours)
{
    // Blue sits in the third byte, so RGB(0, 0x80, 0xC0) is 0xC08000; QBColor throws from 16 on.
    EXPECT_EQ(RGB(255, 0, 0), 0xFFu);
    EXPECT_EQ(RGB(0, 0x80, 0xC0), 0xC08000u);
    EXPECT_EQ(BlueOf(0xC08000), 0xC0);
    EXPECT_EQ(GreenOf(0xC08000), 0x80);
    EXPECT_EQ(QBColor(12), 0x0000FFu);
    EXPECT_THROW(QBColor(16), RuntimeError);
}

TEST(UndefinedTexts, RecognisesEveryForm)
{
    for (const char *t : {"-1.#IND", "1.#QNAN", "1.#IND", "1.#INF", "-1.#INF"})
        EXPECT_TRUE(IsUndefinedText(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(IsUndefinedText("1"));
    // CStr's text for NaN is among the recognised forms.
    EXPECT_TRUE(IsUndefinedText(CStr(kNaN)));
}

} // namespace
