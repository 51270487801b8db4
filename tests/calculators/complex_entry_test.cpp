// Operand texts taken apart, the result line and the history records.

#include "calculators/ComplexEntry.h"

#include <gtest/gtest.h>

using ComplexEntry::ParseMessage;

// Each accepted text is parsed in both modes, and both modes must give no message and the same two
// part texts. The unit may come before or after the digits, and a bare unit counts as 1: "3-i"
// gives "3" and "-1". Digits written before a leading unit are not taken as the real part: "3j4"
// gives "0" and "4". A decimal comma comes back as a point, so "3,5" becomes "3.5". Exponent text
// is kept as typed, in either letter case.
TEST(ComplexEntry, OperandTextsGiveTheirParts)
{
    // One table row: the typed operand, then the real and imaginary texts it must produce.
    struct Case {
        const char *text;
        const char *real;
        const char *imaginary;
    };
    const Case cases[] = {
        {"1 + j 2", "1", "2"},       {"+j5", "0", "5"},         {"j5", "0", "5"},
        {"-j5", "0", "-5"},          {"3+J4", "3", "4"},        {"3+I4", "3", "4"},
        {"3j4", "0", "4"},           {"3-j(4)", "3", "-4"},     {"-3-j(4)", "-3", "-4"},
        {"3+j-4", "3", "-4"},        {"3-j4", "3", "-4"},       {"0+i0", "0", "0"},
        // the unit after the digits, a lone unit, exponents, a decimal comma
        {"3+4i", "3", "4"},          {"3+4j", "3", "4"},        {"3-4i", "3", "-4"},
        {"-2.5-0.5j", "-2.5", "-0.5"}, {"3+i", "3", "1"},       {"3-i", "3", "-1"},
        {"j", "0", "1"},             {"-j", "0", "-1"},         {"+i", "0", "1"},
        {"4i", "0", "4"},            {"-4.5i", "0", "-4.5"},
        {"1E-05+j2.5E+20", "1E-05", "2.5E+20"},
        {"1e-5+2.5e+20i", "1e-5", "2.5e+20"},
        {"1+1e-5i", "1", "1e-5"},    {"-2.5E3-1.5E-2j", "-2.5E3", "-1.5E-2"},
        {"3,5+j2,5", "3.5", "2.5"},  {"3,5-2,5i", "3.5", "-2.5"},
        // a result put back into a box
        {"4  +  i 6", "4", "6"},     {"4  +  i (-2)", "4", "-2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The same expectations hold for both values of the second argument, so every accepted
        // form is parsed alike in both modes.
        for (bool strict : {false, true}) {
            const auto parsed = ComplexEntry::ParseOperand(QString::fromLatin1(c.text), strict);
            EXPECT_EQ(parsed.message, ParseMessage::None);
            // value_or("<unset>") makes a part that was never set fail loudly, instead of matching
            // an expected empty text.
            EXPECT_EQ(parsed.real.value_or("<unset>"), QLatin1String(c.real));
            EXPECT_EQ(parsed.imaginary.value_or("<unset>"), QLatin1String(c.imaginary));
        }
    }
}

TEST(ComplexEntry, RefusedOperandsChangeNoPart)
{
    // Without i or j, a plain real number too.
    for (const char *text : {"", "abc", "5x", "5", "-1.5E-07", "0"}) {
        // Any text without i or j is refused with NoUnit, even a valid real number such as
        // "-1.5E-07".
        const auto parsed = ComplexEntry::ParseOperand(QString::fromLatin1(text), false);
        EXPECT_EQ(parsed.message, ParseMessage::NoUnit) << text;
        // A refusal leaves both optionals empty, so the caller has no part to overwrite.
        EXPECT_FALSE(parsed.real || parsed.imaginary);
    }
    // Only the strict mode is asked about a closing bracket before the real part.
    const auto bracket = ComplexEntry::ParseOperand(QStringLiteral(")3+j4"), true);
    EXPECT_EQ(bracket.message, ParseMessage::BracketFirst);
    EXPECT_FALSE(bracket.real || bracket.imaginary);

    // An unclosed bracket: the second operand's parser says so and keeps the imaginary part.
    const auto second = ComplexEntry::ParseOperand(QStringLiteral("3+j(4"), true);
    // In strict mode the real part "3" is still reported, but the imaginary part stays unset.
    EXPECT_EQ(second.message, ParseMessage::CheckBrackets);
    EXPECT_EQ(second.real.value_or(""), "3");
    EXPECT_FALSE(second.imaginary);
    const auto first = ComplexEntry::ParseOperand(QStringLiteral("3+j(4"), false);
    // The non-strict mode raises no message for the same text and sets the imaginary part to an
    // empty text, which is set but not "<unset>".
    EXPECT_EQ(first.message, ParseMessage::None);
    EXPECT_EQ(first.imaginary.value_or("<unset>"), "");

    // The texts are compared word for word because the window test expects the same strings in its
    // message boxes.
    EXPECT_EQ(ComplexEntry::MessageText(ParseMessage::NoUnit),
              "Check input. The Complex number must contain either j or i for imaginary.");
    EXPECT_EQ(ComplexEntry::MessageText(ParseMessage::BracketFirst),
              "The real part of complex cannot contain brackets or other nonnumerics.");
    EXPECT_EQ(ComplexEntry::MessageText(ParseMessage::CheckBrackets), "Check brackets.");
}

// The result line puts two spaces on each side of "+" and "i " before the imaginary part. A
// negative imaginary part goes in parentheses, and a zero imaginary part drops the whole "+ i"
// tail, so 4 and 0 give just "4".
TEST(ComplexEntry, ResultLineAndHistoryRecord)
{
    EXPECT_EQ(ComplexEntry::ResultLineText(4, 6), "4  +  i 6");
    EXPECT_EQ(ComplexEntry::ResultLineText(4, -2), "4  +  i (-2)");
    EXPECT_EQ(ComplexEntry::ResultLineText(4, 0), "4");
    // A very small part switches to E notation: 0.000001 gives "1E-06", while 2.000002 stays in
    // plain decimals.
    EXPECT_EQ(ComplexEntry::ResultLineText(0.000001, 2.000002), "1E-06  +  i 2.000002");
    EXPECT_EQ(ComplexEntry::ResultLineText(-1, 2), "-1  +  i 2");

    // The template's %1 and %2 take the operand texts. Then come CRLF, "= ", the result, an
    // optional suffix such as " rad", and a final CRLF.
    EXPECT_EQ(ComplexEntry::HistoryRecord("(%1) + (%2)", "3+j4", "1+j2", "4  +  i 6"),
              "(3+j4) + (1+j2)\r\n= 4  +  i 6\r\n");
    EXPECT_EQ(ComplexEntry::HistoryRecord("Arg(%1)", "1+j1", "", "0.785398", " rad"), "Arg(1+j1)\r\n= 0.785398 rad\r\n");
    // Operand texts are taken literally.
    EXPECT_EQ(ComplexEntry::HistoryRecord("Log(%1) [Base(%2)]", "%2", "2+j0", "x"), "Log(%2) [Base(2+j0)]\r\n= x\r\n");
    // The real and imaginary texts are joined by "+j" exactly as given, so a trailing point in
    // "12." is kept.
    EXPECT_EQ(ComplexEntry::JoinParts("12.", "5"), "12.+j5");
}
