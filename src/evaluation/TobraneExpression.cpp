#include "evaluation/TobraneExpression.h"

#include "evaluation/MathFunctions.h"
#include "evaluation/ExactProduct.h"
#include "platform/vb.h"

#include <QString>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Tobrane {

namespace {

using vb::IsAsciiDigit;
using vb::IsAsciiLetter;

// The superscript two and three are one-character function names.
bool isSuperscriptName(QChar c)
{
    return c == u'\u00B2' || c == u'\u00B3';
}

QChar closerOf(QChar open)
{
    switch (open.unicode()) {
    case u'(': return u')';
    case u'[': return u']';
    case u'{': return u'}';
    default: return QChar();
    }
}

bool isOpener(QChar c)
{
    return !closerOf(c).isNull();
}

// Whether r, a rounded power whose exact value is r + d, is what std::pow
// returns for it: glibc's pow is within 0.54 units in the last place of the
// exact power, so when the exact power lies within 0.45 units of r (and r is
// not a power of two, below which the units are half as large), every other
// double is too far from it to be pow's answer.
[[gnu::always_inline]] inline bool powAgrees(double r, double d)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(r);
    if ((bits & 0x000FFFFFFFFFFFFFull) == 0)
        return false;
    const double unit = std::bit_cast<double>((bits & 0x7FF0000000000000ull) - (52ull << 52));
    return std::fabs(d) <= 0.45 * unit;
}

// x^2 and x^3 as std::pow gives them, by multiplying where the product is
// provably the same double (see powAgrees), which is nearly always. The
// ranges keep every intermediate a normal double.
template <bool Fma>
[[gnu::always_inline]] inline double squareOf(double x)
{
    const double a = std::fabs(x);
    if (a >= 0x1p-400 && a <= 0x1p400) {
        const double h = x * x;
        if (powAgrees(h, productError<Fma>(x, x, h)))
            return h;
    }
    return std::pow(x, 2.0);
}

template <bool Fma>
[[gnu::always_inline]] inline double cubeOf(double x)
{
    const double a = std::fabs(x);
    if (a >= 0x1p-250 && a <= 0x1p250) {
        const double h = x * x;
        const double l = productError<Fma>(x, x, h); // x^2 = h + l
        const double p = h * x;
        const double e = productError<Fma>(h, x, p); // h * x = p + e
        const double s = e + l * x;                  // x^3 = p + s, to far below a unit
        const double r = p + s;
        if (powAgrees(r, (p - r) + s))
            return r;
    }
    return std::pow(x, 3.0);
}

template <bool Fma>
[[gnu::always_inline]] inline double powerOf(double b, double p)
{
    if (p == 2)
        return squareOf<Fma>(b);
    if (p == 3)
        return cubeOf<Fma>(b);
    return std::pow(b, p);
}

} // namespace

double Program::power(double b, double p)
{
    return powerOf<false>(b, p);
}

vb::ScannedNumber Program::readNumber(QStringView text, qsizetype pos)
{
    return vb::ScanNumber(text, pos, {.sign = false, .commaSeparator = true, .exponentD = false});
}

class Parser {
public:
    Parser(QStringView text, bool allowVariable, const ExpressionLimits &limits,
           std::span<const Program::Substitution> substitutions, Program &program)
        : text_(text), allowVariable_(allowVariable), limits_(limits), substitutions_(substitutions),
          program_(program), code_(program.code_)
    {
    }

    void run()
    {
        code_.clear();
        program_.usesVariable_ = false;
        if (text_.size() > limits_.maxTextLength)
            fail("Expression too long");
        expression(1);
        skipBlanks();
        if (pos_ < text_.size())
            fail("Syntax error");
        // Every substituted value must have been read as one.
        if (nextSubstitution_ != substitutions_.size())
            fail("Syntax error");
        code_.push_back(plain(Op::Return));
    }

private:
    using Op = Program::Op;
    using Instruction = Program::Instruction;

    [[noreturn]] void fail(const char *what) const
    {
        vb::Raise(vb::errInvalidCall,
                  QStringLiteral("%1 at character %2").arg(QLatin1String(what)).arg(pos_ + 1));
    }

    void enter()
    {
        if (++depth_ > limits_.maxNesting)
            fail("Expression nested too deeply");
    }
    void leave() { --depth_; }

    void skipBlanks()
    {
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t'))
            ++pos_;
    }

    QChar peek() const { return pos_ < text_.size() ? text_[pos_] : QChar(); }

    // ---- the value stack, counted as the text reads ----------------------
    // The limit counts every value the text names, before anything is
    // folded, so the same texts are refused whatever the compiled form is.

    void countValue()
    {
        if (++stack_ > Program::MaxStack)
            fail("Expression too complex");
    }
    void countBinary() { --stack_; }

    // ---- emitting, with constant parts computed at once ------------------

    static Instruction plain(Op op, std::uint8_t slot = 0)
    {
        Instruction in{};
        in.op = op;
        in.slot = slot;
        return in;
    }
    static Instruction withValue(Op op, double value)
    {
        Instruction in = plain(op);
        in.value = value;
        return in;
    }
    static Instruction withFunction(Op op, mathlib::ValueFunction function, std::uint8_t slot = 0)
    {
        Instruction in = plain(op, slot);
        in.function = function;
        return in;
    }

    // Whether the code from start on is one instruction of the given kind.
    bool single(size_t start, Op op) const { return code_.size() == start + 1 && code_[start].op == op; }

    static double binary(Op op, double a, double b)
    {
        switch (op) {
        case Op::Add: return a + b;
        case Op::Subtract: return a - b;
        case Op::Multiply: return a * b;
        case Op::Divide: return a / b;
        default: return Program::power(a, b);
        }
    }

    // The same operation with its right operand in the instruction, with a
    // variable as its right operand, or with its left operand in the
    // instruction (the five operations keep their order in each group).
    static Op shifted(Op group, Op op)
    {
        return static_cast<Op>(static_cast<int>(group) + static_cast<int>(op) - static_cast<int>(Op::Add));
    }

    // op on the left operand compiled from leftStart and the right one from
    // rightStart to the end.
    void emitBinary(Op op, size_t leftStart, size_t rightStart)
    {
        const bool leftIsConstant = rightStart == leftStart + 1 && code_[leftStart].op == Op::Constant;
        const Instruction right = code_.back();
        if (single(rightStart, Op::Constant)) {
            code_.pop_back();
            if (leftIsConstant)
                code_.back().value = binary(op, code_.back().value, right.value);
            else if (op == Op::Power && (right.value == 2 || right.value == 3))
                emitPower(right.value == 2 ? Op::Square : Op::Cube, leftStart);
            else
                code_.push_back(withValue(shifted(Op::AddConstant, op), right.value));
            return;
        }
        if (single(rightStart, Op::Variable)) {
            code_.pop_back();
            code_.push_back(plain(shifted(Op::AddVariable, op), right.slot));
            return;
        }
        if (leftIsConstant) {
            const double left = code_[leftStart].value;
            code_.erase(code_.begin() + static_cast<std::ptrdiff_t>(leftStart));
            code_.push_back(withValue(shifted(Op::ConstantAdd, op), left));
            return;
        }
        code_.push_back(plain(op));
    }

    // The square or cube of the operand that ends the code, from operandStart.
    void emitPower(Op op, size_t operandStart)
    {
        if (single(operandStart, Op::Variable))
            code_.back().op = op == Op::Square ? Op::SquareVariable : Op::CubeVariable;
        else
            code_.push_back(plain(op));
    }

    void emitNegate(size_t operandStart)
    {
        if (single(operandStart, Op::Constant))
            code_.back().value = -code_.back().value;
        else
            code_.push_back(plain(Op::Negate));
    }

    void emitCall(mathlib::Fn fn, size_t argumentStart)
    {
        const mathlib::ValueFunction function = mathlib::ValueOf(fn);
        if (mathlib::IsPure(fn) && single(argumentStart, Op::Constant)) {
            code_.back().value = function(code_.back().value);
        } else if (single(argumentStart, Op::Variable)) {
            const std::uint8_t slot = code_.back().slot;
            code_.back() = withFunction(Op::CallVariable, function, slot);
        } else {
            code_.push_back(withFunction(Op::Call, function));
        }
    }

    void emitConstant(double value)
    {
        countValue();
        code_.push_back(withValue(Op::Constant, value));
    }

    void emitVariable(std::uint8_t slot)
    {
        countValue();
        code_.push_back(plain(Op::Variable, slot));
    }

    // ---- the grammar -----------------------------------------------------

    // Binary operators by precedence climbing; "^" binds right.
    void expression(int minPrecedence)
    {
        enter();
        const size_t leftStart = code_.size();
        unary();
        for (;;) {
            skipBlanks();
            int precedence = 0;
            Op op = Op::Add;
            switch (peek().unicode()) {
            case u'+': precedence = 1; op = Op::Add; break;
            case u'-': precedence = 1; op = Op::Subtract; break;
            case u'*': precedence = 2; op = Op::Multiply; break;
            case u'/': precedence = 2; op = Op::Divide; break;
            case u'^': precedence = 4; op = Op::Power; break;
            default: break;
            }
            if (precedence == 0 || precedence < minPrecedence)
                break;
            ++pos_;
            const size_t rightStart = code_.size();
            expression(op == Op::Power ? precedence : precedence + 1);
            countBinary();
            emitBinary(op, leftStart, rightStart);
        }
        leave();
    }

    // A sign binds weaker than "^" and stronger than "*" and "/".
    void unary()
    {
        skipBlanks();
        const QChar c = peek();
        if (c == u'-' || c == u'+') {
            ++pos_;
            const size_t operandStart = code_.size();
            expression(3);
            if (c == u'-')
                emitNegate(operandStart);
            return;
        }
        primary();
    }

    void primary()
    {
        skipBlanks();
        const QChar c = peek();
        if (IsAsciiDigit(c) || c == u'.' || c == u',')
            number();
        else if (isOpener(c))
            bracketed();
        else if (IsAsciiLetter(c) || isSuperscriptName(c))
            name();
        else
            fail(c.isNull() ? "Operand missing" : "Syntax error");
    }

    // Every opening bracket is read here, so a substituted value's is too.
    void bracketed()
    {
        if (nextSubstitution_ < substitutions_.size() && substitutions_[nextSubstitution_].start == pos_) {
            substituted(substitutions_[nextSubstitution_++]);
            return;
        }
        const QChar closer = closerOf(peek());
        ++pos_;
        expression(1);
        skipBlanks();
        if (peek() != closer)
            fail("Bracket not closed");
        ++pos_;
    }

    // A value's "(" number ")" read as a variable. As text it is a bracket
    // around the number, with a sign when the number is negative: two levels
    // of nesting and one value.
    void substituted(const Program::Substitution &substitution)
    {
        if (depth_ + 2 > limits_.maxNesting)
            fail("Expression nested too deeply");
        emitVariable(substitution.slot);
        pos_ = substitution.end;
    }

    // The argument of a name that ignores it: read for its syntax, then dropped.
    void ignoredArgument()
    {
        const size_t codeMark = code_.size();
        const int stackMark = stack_;
        bracketed();
        code_.resize(codeMark);
        stack_ = stackMark;
    }

    void number()
    {
        const vb::ScannedNumber number = Program::readNumber(text_, pos_);
        pos_ = number.end;
        if (!number.hasDigits)
            fail("Number expected");
        if (number.overflow)
            vb::Raise(vb::errOverflow);
        emitConstant(number.value);
    }

    void name()
    {
        constexpr int kMaxName = 16;
        char16_t upper[kMaxName];
        int length = 0;
        const qsizetype start = pos_;
        if (isSuperscriptName(peek())) {
            upper[length++] = peek().unicode();
            ++pos_;
        } else {
            for (; IsAsciiLetter(peek()) || IsAsciiDigit(peek()); ++pos_) {
                if (length < kMaxName)
                    upper[length] = peek().toUpper().unicode();
                ++length;
            }
        }
        if (length > kMaxName) {
            pos_ = start;
            fail("Unknown name");
        }
        const QStringView word(upper, length);
        if (allowVariable_ && word == u"X") {
            program_.usesVariable_ = true;
            emitVariable(0);
            return;
        }
        const std::optional<mathlib::Fn> fn = mathlib::Lookup(word, mathlib::Component);
        if (!fn) {
            pos_ = start;
            fail("Unknown name");
        }
        skipBlanks();
        const bool called = isOpener(peek());
        switch (mathlib::FormOf(*fn)) {
        case mathlib::Form::Constant:
            if (called)
                ignoredArgument();
            emitConstant(mathlib::ValueOf(*fn)(0));
            return;
        case mathlib::Form::IgnoresArgument: {
            if (!called)
                fail("Bracket expected");
            ignoredArgument();
            const size_t argumentStart = code_.size();
            emitConstant(0);
            emitCall(*fn, argumentStart);
            return;
        }
        case mathlib::Form::Function: {
            if (!called)
                fail("Bracket expected");
            const size_t argumentStart = code_.size();
            bracketed();
            emitCall(*fn, argumentStart);
            return;
        }
        }
    }

    QStringView text_;
    bool allowVariable_;
    const ExpressionLimits &limits_;
    std::span<const Program::Substitution> substitutions_;
    size_t nextSubstitution_ = 0;
    Program &program_;
    std::vector<Program::Instruction> &code_;
    qsizetype pos_ = 0;
    int depth_ = 0;
    int stack_ = 0;
};

void Program::compile(QStringView text, bool allowVariable, const ExpressionLimits &limits,
                      std::span<const Substitution> substitutions)
{
    try {
        Parser(text, allowVariable, limits, substitutions, *this).run();
    } catch (...) {
        code_.clear();
        throw;
    }
}

// The top value is kept apart from the stack below it, so most operations
// touch no memory but their instruction.
// The top value is kept apart from the stack below it, so most operations
// touch no memory but their instruction.
template <bool Fma>
[[gnu::always_inline]] inline double Program::run(const Instruction *code, const double *values)
{
    double stack[MaxStack + 1];
    double *below = stack; // the value below the top; stack[0] is never read
    double top = 0;
    for (const Instruction *in = code;; ++in) {
        switch (in->op) {
        case Op::Constant: *++below = top; top = in->value; break;
        case Op::Variable: *++below = top; top = values[in->slot]; break;
        case Op::Negate: top = -top; break;
        case Op::Call: top = in->function(top); break;
        case Op::Square: top = squareOf<Fma>(top); break;
        case Op::Cube: top = cubeOf<Fma>(top); break;
        case Op::Add: top = *below-- + top; break;
        case Op::Subtract: top = *below-- - top; break;
        case Op::Multiply: top = *below-- * top; break;
        case Op::Divide: top = *below-- / top; break;
        case Op::Power: top = powerOf<Fma>(*below--, top); break;
        case Op::AddConstant: top = top + in->value; break;
        case Op::SubtractConstant: top = top - in->value; break;
        case Op::MultiplyConstant: top = top * in->value; break;
        case Op::DivideConstant: top = top / in->value; break;
        case Op::PowerConstant: top = powerOf<Fma>(top, in->value); break;
        case Op::ConstantAdd: top = in->value + top; break;
        case Op::ConstantSubtract: top = in->value - top; break;
        case Op::ConstantMultiply: top = in->value * top; break;
        case Op::ConstantDivide: top = in->value / top; break;
        case Op::ConstantPower: top = powerOf<Fma>(in->value, top); break;
        case Op::AddVariable: top = top + values[in->slot]; break;
        case Op::SubtractVariable: top = top - values[in->slot]; break;
        case Op::MultiplyVariable: top = top * values[in->slot]; break;
        case Op::DivideVariable: top = top / values[in->slot]; break;
        case Op::PowerVariable: top = powerOf<Fma>(top, values[in->slot]); break;
        case Op::CallVariable: *++below = top; top = in->function(values[in->slot]); break;
        case Op::SquareVariable: *++below = top; top = squareOf<Fma>(values[in->slot]); break;
        case Op::CubeVariable: *++below = top; top = cubeOf<Fma>(values[in->slot]); break;
        case Op::Return: return top;
        default: __builtin_unreachable();
        }
    }
}

// The loop twice: with the fused multiply-add for processors that have it,
// and without; chosen once.
[[gnu::target("fma")]] double Program::runWithFma(const Instruction *code, const double *values)
{
    // The toolkit's start leaves the upper halves of the AVX registers in
    // use; until they are cleared, every call into the math library's AVX
    // code costs dozens of cycles (sin measured at 190 ns instead of 12).
    __builtin_ia32_vzeroupper();
    return run<true>(code, values);
}

double Program::runPlain(const Instruction *code, const double *values)
{
    return run<false>(code, values);
}

const Program::Runner Program::runner_ = __builtin_cpu_supports("fma") ? &Program::runWithFma : &Program::runPlain;

double Program::notCompiled(const Instruction *, const double *)
{
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace Tobrane
