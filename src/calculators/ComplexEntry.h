#pragma once
// The texts of the complex calculator, without widgets: operand texts taken
// apart into their parts, the result line, the history records.
//
// An operand text is "real part, sign, unit, imaginary part" (3+j4, 3-j(4),
// 3+j-4, -j5) or, as most people write it, "real part, sign, imaginary part,
// unit" (3+4i, 3-4.5j, 3+i, -j); the unit is i or j in either case, blanks
// are ignored, "," counts as the decimal point and numbers may have an
// exponent (1E-05+j2.5E+20). Parts are kept as the texts the user entered;
// whoever needs a number reads the text by the leading-number rule.

#include <QString>
#include <optional>

namespace ComplexEntry {

enum class ParseMessage {
    None,
    BracketFirst,  // "The real part of complex cannot contain brackets or other nonnumerics."
    NoUnit,        // "Check input. The Complex number must contain either j or i for imaginary."
    CheckBrackets, // "Check brackets."
};

// The message's text.
QString MessageText(ParseMessage message);

struct ParsedOperand {
    ParseMessage message = ParseMessage::None;
    // The parts found; a part that is not set keeps what it held.
    std::optional<QString> real;
    std::optional<QString> imaginary;
};

// Takes an operand text apart. strictBrackets: the second operand's parser
// also checks that a bracketed imaginary part is closed. Raises
// vb::RuntimeError (overflow) when a negated imaginary part lies beyond the
// range of numbers.
ParsedOperand ParseOperand(const QString &text, bool strictBrackets);

// The operand text the keypad and the sign change write: real "+j" imaginary.
QString JoinParts(const QString &real, const QString &imaginary);

// The result line for the pair x, y: "4  +  i 6", "4  +  i (-2)", or "4".
QString ResultLineText(double x, double y);

// A history record: head, line break, "= ", the result line, suffix, line
// break. In the head %1 stands for the first operand's text, %2 for the
// second's (substituted once, so operand texts are taken literally).
QString HistoryRecord(const QString &head, const QString &z1, const QString &z2, const QString &result,
                      const QString &suffix = {});

} // namespace ComplexEntry
