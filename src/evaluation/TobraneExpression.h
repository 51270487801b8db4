#pragma once
// The evaluator component's expression language: a tokenizer and a
// precedence-climbing parser that compile a text once into a small stack
// program, which is then evaluated without parsing again (a derivative or
// an integral evaluates one program many times).
//
// The language:
// - numbers: digits with "." or "," as the decimal separator and an optional
//   exponent ("1E-05", "1e-05", "2.5E+20", ".5"); the undefined texts such
//   as "-1.#IND" are not numbers;
// - the operators + - * / ^ with the usual precedence, "^" binding right
//   ("2^3^2" is 2^9); a sign may follow any operator ("2*-2", "2^-1") and
//   binds weaker than "^" ("-2^2" is -4);
// - brackets of three kinds, "(" ")", "[" "]", "{" "}", each closed by its
//   own kind;
// - names in either case: the shared function table (SIN, EP and EXP, STL
//   and FIX, RAD, DEG, CEL, FAH, ...), the constants PI, E and D (also
//   written as calls, PI(1)), and the variable X where the text has one;
// - blanks and tabs anywhere between tokens.
// Undefined results are NaN or an infinity; nothing raises during the
// evaluation itself.

#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

namespace Tobrane {

struct ExpressionLimits {
    qsizetype maxTextLength = 65536;
    int maxNesting = 256; // brackets, signs and powers nested in one another
};

class Program {
public:
    // The largest value stack a program may need.
    static constexpr int MaxStack = 512;

    // Compiles text; raises vb::RuntimeError (invalid call, with a
    // description) when the text is not an expression, is too long or too
    // deeply nested, and (overflow) for a number too large for a double.
    // With allowVariable the name X is the variable.
    void compile(QStringView text, bool allowVariable, const ExpressionLimits &limits = {});

    double evaluate(double x = 0) const;
    bool usesVariable() const { return usesVariable_; }

private:
    friend class Parser;
    enum class Op : std::uint8_t { Constant, Variable, Negate, Add, Subtract, Multiply, Divide, Power, Call };
    struct Instruction {
        Op op;
        std::uint8_t function; // mathlib::Fn for Call
        double value;          // for Constant
    };

    std::vector<Instruction> code_;
    int maxStack_ = 0;
    bool usesVariable_ = false;
};

} // namespace Tobrane
