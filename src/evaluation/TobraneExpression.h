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
//
// The compiled form is one flat array of instructions run by a single
// switch: constant parts are computed while compiling, an operation whose
// right (or left) operand is a constant or a variable takes it from the
// instruction itself, and a call holds the function table's entry. Every
// operation is the one the text names, in the text's order, so a value is
// the same to the bit whether it was computed while compiling or while
// evaluating.

#include "evaluation/MathFunctions.h"
#include "platform/vb.h"

#include <QStringView>
#include <cstdint>
#include <limits>
#include <span>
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

    // A value written into the text as "(" number ")" by whoever sent it,
    // from start (the "(") to end (after the ")"). The program reads it from
    // the given slot of evaluate's values instead of from the text.
    struct Substitution {
        qsizetype start;
        qsizetype end;
        std::uint8_t slot;
    };

    // Compiles text; raises vb::RuntimeError (invalid call, with a
    // description) when the text is not an expression, is too long or too
    // deeply nested, and (overflow) for a number too large for a double.
    // With allowVariable the name X is the variable (slot 0). The
    // substitutions, in the order of their places in the text, become
    // variables; a text that holds them is compiled only when the program
    // is the same for any number in their place: it is refused when a
    // negative number there would nest too deeply.
    void compile(QStringView text, bool allowVariable, const ExpressionLimits &limits = {},
                 std::span<const Substitution> substitutions = {});

    // Every undefined result is the same NaN: where two NaNs meet, which one
    // an operation passes on depends on the order of its operands in the
    // machine code, which differs between a part computed while compiling
    // and one computed while evaluating.
    double evaluate(double x = 0) const { return evaluate(&x); }
    // values: one per slot the program reads.
    double evaluate(const double *values) const
    {
        const double value = code_.empty() ? notCompiled(nullptr, values) : runner_(code_.data(), values);
        return value == value ? value : std::numeric_limits<double>::quiet_NaN();
    }
    bool usesVariable() const { return usesVariable_; }

    // The number at pos as the reader takes it (digits, "." or ",", an
    // exponent with E; a sign is an operator, not part of it).
    static vb::ScannedNumber readNumber(QStringView text, qsizetype pos);

    // b^p as every power in a program is computed (std::pow's value).
    static double power(double b, double p);

private:
    friend class Parser;
    enum class Op : std::uint8_t {
        Constant, Variable,
        Negate, Call, Square, Cube,
        Add, Subtract, Multiply, Divide, Power,                         // both operands on the stack
        AddConstant, SubtractConstant, MultiplyConstant, DivideConstant, PowerConstant, // right operand in the instruction
        ConstantAdd, ConstantSubtract, ConstantMultiply, ConstantDivide, ConstantPower, // left operand in the instruction
        AddVariable, SubtractVariable, MultiplyVariable, DivideVariable, PowerVariable, // right operand a variable
        CallVariable, SquareVariable, CubeVariable, // of a variable
        Return,
    };
    struct Instruction {
        Op op;
        std::uint8_t slot;
        union {
            double value;
            mathlib::ValueFunction function;
        };
    };

    template <bool Fma>
    static double run(const Instruction *code, const double *values);
    static double runWithFma(const Instruction *code, const double *values);
    static double runPlain(const Instruction *code, const double *values);
    static double notCompiled(const Instruction *code, const double *values); // NaN
    using Runner = double (*)(const Instruction *, const double *);
    static const Runner runner_; // runWithFma or runPlain, as the processor allows

    std::vector<Instruction> code_; // ends with Return when not empty
    bool usesVariable_ = false;
};

} // namespace Tobrane
