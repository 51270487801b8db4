/*
 * Checks ComplexNumber's text handling and arithmetic. setExpression reads rectangular texts into
 * real and imaginary parts, reporting 1001 for a malformed number and 1002 for an extra imaginary
 * term or letters; setPolarExpression reads magnitude/angle texts. FormatExpression and
 * FormatPolar only write texts from the stored values, and reparsed reads the written text back.
 * The arithmetic methods store their result in the object they are called on, and record division
 * by zero, overflow and invalid calls in Error instead of throwing.
 */
#include "matrix/ComplexNumber.h"

#include "platform/vb.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <random>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Returns the number as parsed without checking Error, so tests can inspect refused texts.
ComplexNumber parsed(const QString &text)
{
    ComplexNumber z;
    z.setExpression(text);
    return z;
}

// Sets the parts directly and leaves the text empty until a Format call.
ComplexNumber valueOf(double re, double im)
{
    ComplexNumber z;
    z.setReal(re);
    z.setImaginary(im);
    return z;
}

// ---- rectangular texts -------------------------------------------------------

struct RectCase {
    const char *text;
    double real;
    double imaginary;
    int error; // 0, or the parse error (the numbers then stay 0)
};

class RectangularTexts : public ::testing::TestWithParam<RectCase> {};

// On success IConjugate holds the negated imaginary part. Every refusal carries the same
// description, whatever its code.
TEST_P(RectangularTexts, ReadAsTheUserMeantThem)
{
    const RectCase &c = GetParam();
    const ComplexNumber z = parsed(QString::fromUtf8(c.text));
    EXPECT_EQ(z.Error(), c.error) << c.text;
    EXPECT_DOUBLE_EQ(z.Real(), c.real) << c.text;
    EXPECT_DOUBLE_EQ(z.Imaginary(), c.imaginary) << c.text;
    if (c.error == 0) {
        EXPECT_DOUBLE_EQ(z.IConjugate(), -c.imaginary) << c.text;
    } else {
        EXPECT_EQ(z.ErrorDescription(), "You must enter a valid complex number.");
    }
}

// The unit may be j or i, before or after the digits, and alone it means 1. "-j-4" reads as 0+j4,
// because the sign before the unit and the sign after it both apply to the imaginary part.
INSTANTIATE_TEST_SUITE_P(Accepted, RectangularTexts,
    ::testing::Values(
        RectCase{"3 + j4", 3, 4, 0}, RectCase{"-2.5-j0.5", -2.5, -0.5, 0}, RectCase{"j", 0, 1, 0},
        RectCase{"-j", 0, -1, 0}, RectCase{"7+i", 7, 1, 0}, RectCase{"12", 12, 0, 0}, RectCase{"i7", 0, 7, 0},
        RectCase{"3+4j", 3, 4, 0}, RectCase{" 3 + j 4 ", 3, 4, 0}, RectCase{"+3", 3, 0, 0}, RectCase{".5", 0.5, 0, 0},
        // the unit after the digits keeps the sign and all digits
        RectCase{"3-4j", 3, -4, 0}, RectCase{"-4j", 0, -4, 0}, RectCase{"4.25j", 0, 4.25, 0},
        // exponent form is part of the number
        RectCase{"1E-5", 1e-5, 0, 0}, RectCase{"1E-05", 1e-5, 0, 0}, RectCase{"2.5E+20", 2.5e20, 0, 0},
        RectCase{"1E-5+j2", 1e-5, 2, 0}, RectCase{"1.5E-07 - j2.5E+20", 1.5e-7, -2.5e20, 0},
        RectCase{"2e3j", 0, 2000, 0}, RectCase{"1D2", 100, 0, 0},
        // a letter not followed by exponent digits is the unit
        RectCase{"5E", 0, 5, 0}, RectCase{"E5", 0, 5, 0},
        // a sign after the unit, and the imaginary term first
        RectCase{"3+j-4", 3, -4, 0}, RectCase{"j4+3", 3, 4, 0}, RectCase{"-j-4", 0, 4, 0}, RectCase{"0 - j0", 0, 0, 0},
        // another character ends its number and the rest of its part
        RectCase{"3*+j4", 3, 4, 0}, RectCase{"3*4", 3, 0, 0}, RectCase{"3+j4)", 3, 4, 0}));

// 1001 covers malformed or out-of-range numbers and a second real term, as in "3+4", "3,5" or
// "1E400". 1002 covers a second imaginary term or text that is not a number.
INSTANTIATE_TEST_SUITE_P(Refused, RectangularTexts,
    ::testing::Values(
        RectCase{"3+j4+j", 0, 0, 1002}, RectCase{"1-2-3+j4", 0, 0, 1001}, RectCase{"ab", 0, 0, 1002},
        RectCase{"3*+j4+j", 0, 0, 1002}, RectCase{"3+4", 0, 0, 1001},
        RectCase{"3j4", 0, 0, 1001}, RectCase{".", 0, 0, 1001}, RectCase{"+", 0, 0, 1001},
        RectCase{"--3", 0, 0, 1001}, RectCase{"   ", 0, 0, 1001}, RectCase{"1E400", 0, 0, 1001},
        RectCase{"4.5.6", 0, 0, 1001}, RectCase{"1E-5+j2+j", 0, 0, 1002}, RectCase{"3+j-", 0, 0, 1001},
        RectCase{"*3", 0, 0, 1001}, RectCase{"j*4", 0, 0, 1001}, RectCase{"3,5", 0, 0, 1001}));

TEST(ComplexNumberText, KeepsTheTextWithoutBlanks)
{
    EXPECT_EQ(parsed(" 3 + j 4 ").Expression(), "3+j4");
    // the text is kept even when it does not read
    EXPECT_EQ(parsed("3 + j4 + j").Expression(), "3+j4+j");
}

// A refused text leaves 3+j4 in place, and the 1001 stays after the later successful parse of "5".
TEST(ComplexNumberText, AFailedParseKeepsTheNumbersAndASuccessfulOneKeepsTheError)
{
    ComplexNumber z = parsed("3+j4");
    z.setExpression("1-2-3");
    EXPECT_EQ(z.Error(), 1001);
    EXPECT_EQ(z.Real(), 3);
    EXPECT_EQ(z.Imaginary(), 4);
    z.setExpression("5");
    EXPECT_EQ(z.Real(), 5);
    EXPECT_EQ(z.Error(), 1001);
}

// An empty text clears only the text: value 2 and error 1002 remain.
TEST(ComplexNumberText, AnEmptyTextChangesNothing)
{
    ComplexNumber z = parsed("3+j4+j");
    z.setReal(2);
    z.setExpression("");
    EXPECT_EQ(z.Error(), 1002);
    EXPECT_EQ(z.Real(), 2);
    EXPECT_EQ(z.Expression(), "");
}

// The undefined texts 1.#INF and 1.#IND read without error as infinity and NaN.
TEST(ComplexNumberText, ReadsTheUndefinedTextsItWrites)
{
    const ComplexNumber inf = parsed("1.#INF - j2");
    EXPECT_EQ(inf.Error(), 0);
    EXPECT_TRUE(std::isinf(inf.Real()));
    const ComplexNumber nan = parsed("-1.#IND + j1.#IND");
    EXPECT_EQ(nan.Error(), 0);
    EXPECT_TRUE(std::isnan(nan.Real()));
    EXPECT_TRUE(std::isnan(nan.Imaginary()));
}

// ---- polar texts -------------------------------------------------------------

struct PolarCase {
    const char *text;
    double magnitude;
    double theta;
    int error;
};

class PolarTexts : public ::testing::TestWithParam<PolarCase> {};

// Starting from 1+j1 makes a refused part show as its old value, magnitude sqrt 2 or angle pi/4.
// The real and imaginary parts are checked to follow the magnitude and angle even then.
TEST_P(PolarTexts, ReadMagnitudeAndAngle)
{
    const PolarCase &c = GetParam();
    ComplexNumber z = parsed("1+j1"); // magnitude sqrt(2), angle pi/4 before
    z.setPolarExpression(QString::fromUtf8(c.text));
    EXPECT_EQ(z.Error(), c.error) << c.text;
    EXPECT_NEAR(z.Magnitude(), c.magnitude, 1e-12) << c.text;
    EXPECT_NEAR(z.Theta(), c.theta, 1e-12) << c.text;
    EXPECT_NEAR(z.Real(), std::cos(c.theta) * c.magnitude, 1e-12) << c.text;
    EXPECT_NEAR(z.Imaginary(), std::sin(c.theta) * c.magnitude, 1e-12) << c.text;
    if (c.error != 0) {
        EXPECT_EQ(z.ErrorDescription(), "You must enter a valid complex number in polar form.");
    }
}

// A d or D suffix means degrees; r or no suffix means radians; a backslash also works as the
// separator. "3/30dd" keeps magnitude 3 and the old angle pi/4, which is then converted as if it
// were in degrees.
INSTANTIATE_TEST_SUITE_P(Examples, PolarTexts,
    ::testing::Values(
        PolarCase{"2/45d", 2, kPi / 4, 0}, PolarCase{"2/90d", 2, kPi / 2, 0}, PolarCase{"2/90D", 2, kPi / 2, 0},
        PolarCase{"2\\1.5708", 2, 1.5708, 0}, PolarCase{"2/90", 2, 90, 0}, PolarCase{"2/1.5r", 2, 1.5, 0},
        PolarCase{"-2/0", -2, 0, 0}, PolarCase{" 5 / 30 d", 5, kPi / 6, 0}, PolarCase{"1E-5/1E-5", 1e-5, 1e-5, 0},
        // failures: no separator changes nothing; a bad part keeps its value
        PolarCase{"5", std::sqrt(2.0), kPi / 4, 1001}, PolarCase{"x/0.5", std::sqrt(2.0), 0.5, 1002},
        PolarCase{"3/abc", 3, kPi / 4, 1002}, PolarCase{"3/30dd", 3, kPi * (kPi / 4) / 180, 1002},
        PolarCase{"&H5/1", std::sqrt(2.0), 1, 1002}));

// For these quadrant cases the angle lies within 0 to 2 pi, so -j gives 3 pi/2. Zero has magnitude
// 0 and angle pi/4.
TEST(ComplexNumberPolar, ToPolarFollowsTheQuadrants)
{
    const struct {
        const char *text;
        double magnitude;
        double theta;
    } cases[] = {{"0", 0, kPi / 4}, {"-1", 1, kPi}, {"-j", 1, 3 * kPi / 2}, {"3+j4", 5, std::atan(4.0 / 3)},
                 {"-1-j", std::sqrt(2.0), 5 * kPi / 4}, {"1-j", std::sqrt(2.0), 7 * kPi / 4}, {"j", 1, kPi / 2}};
    for (const auto &c : cases) {
        const ComplexNumber z = parsed(c.text);
        EXPECT_NEAR(z.Magnitude(), c.magnitude, 1e-15) << c.text;
        EXPECT_NEAR(z.Theta(), c.theta, 1e-15) << c.text;
    }
}

// setReal leaves the magnitude at 5, setMagnitude leaves both parts, and the angle stays that of
// 3+j4.
TEST(ComplexNumberPolar, SettersStoreOnlyTheirOwnField)
{
    ComplexNumber z = parsed("3+j4");
    z.setReal(0);
    EXPECT_EQ(z.Magnitude(), 5);
    z.setMagnitude(10);
    EXPECT_EQ(z.Real(), 0);
    EXPECT_EQ(z.Imaginary(), 4);
    EXPECT_NEAR(z.Theta(), std::atan(4.0 / 3), 1e-15);
}

// Writes the radian line, then CRLF, then the degree line, each at the given decimals.
TEST(ComplexNumberPolar, FormatPolarWritesRadiansAndDegrees)
{
    ComplexNumber z;
    z.setPolarExpression("2/45d");
    z.FormatPolar(3);
    EXPECT_EQ(z.PolarExpression(), "2 / 0.785 rad\r\n2 / 45 deg");
}

// ---- formatting --------------------------------------------------------------

struct FormatCase {
    double real;
    double imaginary;
    int decimals;
    const char *text;
    const char *conjugate;
};

class FormattedTexts : public ::testing::TestWithParam<FormatCase> {};

// Formatting changes only Expression and Conjugate; the stored parts and IConjugate stay the same.
TEST_P(FormattedTexts, RoundOnlyTheTexts)
{
    const FormatCase &c = GetParam();
    ComplexNumber z = valueOf(c.real, c.imaginary);
    z.FormatExpression(c.decimals);
    EXPECT_EQ(z.Expression(), c.text);
    EXPECT_EQ(z.Conjugate(), c.conjugate);
    EXPECT_EQ(z.Real(), c.real);
    EXPECT_EQ(z.Imaginary(), c.imaginary);
    EXPECT_EQ(z.IConjugate(), -c.imaginary);
}

// An imaginary part that rounds to 0 is dropped, while a zero real part is kept. 0 decimals, or
// 20, give 0.333333333333333 for 1/3. Very small or large values use E notation.
INSTANTIATE_TEST_SUITE_P(Examples, FormattedTexts,
    ::testing::Values(
        FormatCase{3, 4, 3, "3 + j4", "3 - j4"}, FormatCase{1.23456, -0.0004, 3, "1.235", "1.235"},
        FormatCase{0, -2, 3, "0 - j2", "0 + j2"}, FormatCase{1.0 / 3, 2.0 / 3, 3, "0.333 + j0.667", "0.333 - j0.667"},
        FormatCase{2, -0.0004, 3, "2", "2"}, FormatCase{2.5, 0, 0, "2.5", "2.5"},
        FormatCase{1.0 / 3, 0, 0, "0.333333333333333", "0.333333333333333"},
        FormatCase{1.0 / 3, 0, 20, "0.333333333333333", "0.333333333333333"},
        FormatCase{-0.0004, 0.125, 2, "0 + j0.12", "0 - j0.12"}, FormatCase{0.00005, 0, 5, "5E-05", "5E-05"},
        FormatCase{2.5e20, -1e-7, 9, "2.5E+20 - j1E-07", "2.5E+20 + j1E-07"}));

TEST(ComplexNumberFormat, LaterArithmeticDoesNotChangeTheTexts)
{
    // Add after formatting leaves the texts of the old value 1+j2.
    ComplexNumber z = valueOf(1, 2);
    z.FormatExpression(3);
    z.Add(z, valueOf(10, 10));
    EXPECT_EQ(z.Expression(), "1 + j2");
    EXPECT_EQ(z.Conjugate(), "1 - j2");
}

TEST(ComplexNumberFormat, NonFiniteValuesReadBack)
{
    // NaN and infinite parts are written as texts that read back without error to the same kind of
    // value.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double re, im;
    } cases[] = {{nan, 0}, {inf, -inf}, {1, nan}, {nan, nan}};
    for (const auto &c : cases) {
        ComplexNumber z = valueOf(c.re, c.im);
        z.FormatExpression(3);
        const ComplexNumber back = parsed(z.Expression());
        EXPECT_EQ(back.Error(), 0) << z.Expression().toStdString();
        EXPECT_EQ(std::isnan(back.Real()), std::isnan(c.re));
        EXPECT_EQ(std::isnan(back.Imaginary()), std::isnan(c.im));
        if (std::isinf(c.im)) {
            EXPECT_EQ(back.Imaginary(), c.im);
        }
    }
}

// Every text the program writes reads back to the value it shows, and
// reparsed knows that value without a parse.
TEST(ComplexNumberFormat, EveryWrittenTextReadsBackToItsShownValue)
{
    // Runs 4000 values with magnitudes up to about 1e26 and down to about 1e-25; every fifth one
    // is real only, and the decimals cycle through 0 to 15. reparsed must agree with a fresh
    // parse, and the real part must equal the value rounded to d decimals, with 0 decimals
    // counting as 15.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-25, 25);
    for (int i = 0; i < 4000; ++i) {
        const double re = mantissa(random) * std::pow(10.0, exponent(random));
        const double im = i % 5 == 0 ? 0 : mantissa(random) * std::pow(10.0, exponent(random));
        const int decimals = i % 16;
        ComplexNumber z = valueOf(re, im);
        z.FormatExpression(decimals);
        const ComplexNumber shown = z.reparsed();
        const ComplexNumber fresh = parsed(z.Expression());
        ASSERT_EQ(fresh.Error(), 0) << z.Expression().toStdString();
        ASSERT_EQ(shown.Error(), 0);
        ASSERT_EQ(shown.Real(), fresh.Real()) << z.Expression().toStdString();
        ASSERT_EQ(shown.Imaginary(), fresh.Imaginary()) << z.Expression().toStdString();
        ASSERT_EQ(shown.Expression(), fresh.Expression());
        const int d = decimals == 0 ? 15 : decimals;
        ASSERT_EQ(fresh.Real(), vb::Val(vb::CStr(vb::Round(re, d)))) << z.Expression().toStdString();
    }
}

TEST(ComplexNumberFormat, ReparsedGivesTheShownValueWithTheBlankFreeText)
{
    // reparsed drops the blanks and the conjugate text and takes the rounded values 0.333 and
    // -0.667. A refused text gives 1002 with value 0, and an empty number gives an empty text.
    ComplexNumber z = valueOf(1.0 / 3, -2.0 / 3);
    z.FormatExpression(3);
    const ComplexNumber shown = z.reparsed();
    EXPECT_EQ(shown.Expression(), "0.333-j0.667");
    EXPECT_EQ(shown.Real(), 0.333);
    EXPECT_EQ(shown.Imaginary(), -0.667);
    EXPECT_EQ(shown.Conjugate(), "");

    const ComplexNumber bad = parsed("3+j4+j").reparsed();
    EXPECT_EQ(bad.Error(), 1002);
    EXPECT_EQ(bad.Real(), 0);
    EXPECT_EQ(ComplexNumber().reparsed().Expression(), "");
}

// ---- arithmetic --------------------------------------------------------------

TEST(ComplexNumberArithmetic, FourOperations)
{
    // (3+j4)(1-j2) = 3 - j6 + j4 + 8 = 11 - j2, with magnitude sqrt 125. (3+j4)/(1-j2) =
    // (3+j4)(1+j2)/5 = -1 + j2. ChgSign negates both parts.
    const ComplexNumber a = parsed("3+j4");
    const ComplexNumber b = parsed("1-j2");
    ComplexNumber r;
    r.Add(a, b);
    EXPECT_EQ(r.Real(), 4);
    EXPECT_EQ(r.Imaginary(), 2);
    r.Subtract(a, b);
    EXPECT_EQ(r.Real(), 2);
    EXPECT_EQ(r.Imaginary(), 6);
    r.Multiply(a, b);
    EXPECT_EQ(r.Real(), 11);
    EXPECT_EQ(r.Imaginary(), -2);
    EXPECT_NEAR(r.Magnitude(), std::sqrt(125.0), 1e-14);
    r.Divide(a, b);
    EXPECT_NEAR(r.Real(), -1, 1e-15);
    EXPECT_NEAR(r.Imaginary(), 2, 1e-15);
    EXPECT_NEAR(r.IConjugate(), -2, 1e-15);
    EXPECT_EQ(r.Error(), 0);
    r.ChgSign();
    EXPECT_NEAR(r.Real(), 1, 1e-15);
    EXPECT_NEAR(r.Imaginary(), -2, 1e-15);
}

TEST(ComplexNumberArithmetic, AnOperandMayBeTheResult)
{
    // Operands are read before the result is stored: (1+j1)^2 = j2, and d/d = 1.
    ComplexNumber a = parsed("3+j4");
    a.Multiply(a, parsed("1-j2"));
    EXPECT_EQ(a.Real(), 11);
    EXPECT_EQ(a.Imaginary(), -2);
    ComplexNumber b = parsed("1+j1");
    b.Multiply(b, b);
    EXPECT_EQ(b.Real(), 0);
    EXPECT_EQ(b.Imaginary(), 2);
    ComplexNumber c = parsed("2+j3");
    c.Add(c, parsed("1+j1"));
    EXPECT_EQ(c.Real(), 3);
    EXPECT_EQ(c.Imaginary(), 4);
    ComplexNumber d = parsed("3+j4");
    d.Divide(d, d);
    EXPECT_EQ(d.Real(), 1);
    EXPECT_EQ(d.Imaginary(), 0);
}

TEST(ComplexNumberArithmetic, OnlyDivisionRefreshesTheConjugatePart)
{
    // Add leaves IConjugate at 0, yet dividing by r = 2+j3 still gives (4+j6)/(2+j3) = 2.
    ComplexNumber r;
    r.Add(parsed("1+j2"), parsed("1+j1"));
    EXPECT_EQ(r.IConjugate(), 0);
    // the divisor's current imaginary part counts, whatever its conjugate field holds
    ComplexNumber q;
    q.Divide(parsed("4+j6"), r);
    EXPECT_NEAR(q.Real(), 2, 1e-15);
    EXPECT_NEAR(q.Imaginary(), 0, 1e-15);
}

TEST(ComplexNumberArithmetic, DivisionByZeroIsRecordedNotRaised)
{
    // The division error replaces the parse error, and a later good division clears both code and
    // description. 1E300 / 1E-300 exceeds the double range and sets errOverflow.
    ComplexNumber q = parsed("1+j1+j"); // a parse error first
    q.Divide(parsed("1"), parsed("0"));
    EXPECT_EQ(q.Error(), vb::errDivisionByZero);
    EXPECT_EQ(q.ErrorDescription(), "Division by zero");
    EXPECT_TRUE(std::isnan(q.Real()));
    q.Divide(parsed("1"), parsed("2"));
    EXPECT_EQ(q.Error(), 0);
    EXPECT_EQ(q.ErrorDescription(), "");
    EXPECT_EQ(q.Real(), 0.5);

    ComplexNumber big = parsed("1E300");
    big.Divide(big, parsed("1E-300"));
    EXPECT_EQ(big.Error(), vb::errOverflow);
}

TEST(ComplexNumberArithmetic, PowersAndRoots)
{
    // Exp(2) squares 1+j1 to j2, and zero to the power -1 records division by zero and keeps 0.
    // ExtractRoots(n, 3) writes n root texts at three decimals: the square roots of 4 are 2 and
    // -2, and the cube roots of 8 include -1 ± j1.732. An index past rootCount throws. A zero
    // count leaves no roots, and both a zero count and a negative magnitude set errInvalidCall.
    ComplexNumber z = parsed("1+j1");
    z.Exp(2);
    EXPECT_NEAR(z.Real(), 0, 1e-15);
    EXPECT_NEAR(z.Imaginary(), 2, 1e-15);
    EXPECT_EQ(z.Error(), 0);

    ComplexNumber zero = parsed("0");
    zero.Exp(-1);
    EXPECT_EQ(zero.Error(), vb::errDivisionByZero);
    EXPECT_EQ(zero.Real(), 0);

    ComplexNumber four = parsed("4");
    four.ExtractRoots(2, 3);
    ASSERT_EQ(four.rootCount(), 2);
    EXPECT_EQ(four.Root(0), "2 + j0");
    EXPECT_EQ(four.Root(1), "-2 + j0");
    EXPECT_THROW(four.Root(2), vb::RuntimeError);

    ComplexNumber eight = parsed("8");
    eight.ExtractRoots(3, 3);
    EXPECT_EQ(eight.Root(1), "-1 + j1.732");
    EXPECT_EQ(eight.Root(2), "-1 - j1.732");

    eight.ExtractRoots(0, 3);
    EXPECT_EQ(eight.Error(), vb::errInvalidCall);
    EXPECT_EQ(eight.rootCount(), 0);
    ComplexNumber negative;
    negative.setPolarExpression("-4/0");
    negative.ExtractRoots(2, 3);
    EXPECT_EQ(negative.Error(), vb::errInvalidCall);
}

} // namespace
