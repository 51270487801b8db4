#include "evaluation/TobraneExpression.h"

#include "evaluation/MathFunctions.h"
#include "platform/vb.h"

#include <QString>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Tobrane {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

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

} // namespace

class Parser {
public:
    Parser(QStringView text, bool allowVariable, const ExpressionLimits &limits, Program &program)
        : text_(text), allowVariable_(allowVariable), limits_(limits), program_(program)
    {
    }

    void run()
    {
        program_.code_.clear();
        program_.maxStack_ = 0;
        program_.usesVariable_ = false;
        if (text_.size() > limits_.maxTextLength)
            fail("Expression too long");
        expression(1);
        skipBlanks();
        if (pos_ < text_.size())
            fail("Syntax error");
    }

private:
    using Op = Program::Op;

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

    void push(Op op, double value = 0, mathlib::Fn fn = mathlib::Fn::Sin)
    {
        switch (op) {
        case Op::Constant:
        case Op::Variable:
            if (++stack_ > program_.maxStack_)
                program_.maxStack_ = stack_;
            if (stack_ > Program::MaxStack)
                fail("Expression too complex");
            break;
        case Op::Negate:
        case Op::Call:
            break;
        default:
            --stack_;
            break;
        }
        program_.code_.push_back({op, static_cast<std::uint8_t>(fn), value});
    }

    // Binary operators by precedence climbing; "^" binds right.
    void expression(int minPrecedence)
    {
        enter();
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
            expression(op == Op::Power ? precedence : precedence + 1);
            push(op);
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
            expression(3);
            if (c == u'-')
                push(Op::Negate);
            return;
        }
        primary();
    }

    void primary()
    {
        skipBlanks();
        const QChar c = peek();
        if (isDigit(c) || c == u'.' || c == u',')
            number();
        else if (isOpener(c))
            bracketed();
        else if (isLetter(c) || isSuperscriptName(c))
            name();
        else
            fail(c.isNull() ? "Operand missing" : "Syntax error");
    }

    void bracketed()
    {
        const QChar closer = closerOf(peek());
        ++pos_;
        expression(1);
        skipBlanks();
        if (peek() != closer)
            fail("Bracket not closed");
        ++pos_;
    }

    // The argument of a name that ignores it: read for its syntax, then dropped.
    void ignoredArgument()
    {
        const size_t codeMark = program_.code_.size();
        const int stackMark = stack_;
        bracketed();
        program_.code_.resize(codeMark);
        stack_ = stackMark;
    }

    void number()
    {
        // Reused between numbers: a number text is usually short, but a long
        // run of digits is a number too.
        static thread_local std::string digits;
        digits.clear();
        int wholeDigits = 0;     // significant digits before the separator
        int leadingFraction = 0; // zeros after the separator before the first other digit
        bool nonZeroSeen = false;
        bool hasDigits = false;
        for (; isDigit(peek()); ++pos_, hasDigits = true) {
            nonZeroSeen = nonZeroSeen || peek() != u'0';
            wholeDigits += nonZeroSeen ? 1 : 0;
            digits += static_cast<char>(peek().unicode());
        }
        if (peek() == u'.' || peek() == u',') {
            digits += '.';
            for (++pos_; isDigit(peek()); ++pos_, hasDigits = true) {
                if (!nonZeroSeen && peek() == u'0')
                    ++leadingFraction;
                nonZeroSeen = nonZeroSeen || peek() != u'0';
                digits += static_cast<char>(peek().unicode());
            }
        }
        if (!hasDigits)
            fail("Number expected");
        long exponent = 0;
        if (peek() == u'e' || peek() == u'E') {
            qsizetype j = pos_ + 1;
            const bool negativeExponent = j < text_.size() && text_[j] == u'-';
            if (j < text_.size() && (text_[j] == u'+' || text_[j] == u'-'))
                ++j;
            if (j < text_.size() && isDigit(text_[j])) {
                digits += negativeExponent ? "e-" : "e";
                for (pos_ = j; isDigit(peek()); ++pos_) {
                    digits += static_cast<char>(peek().unicode());
                    exponent = std::min(exponent * 10 + (peek().unicode() - u'0'), 1000000L);
                }
                if (negativeExponent)
                    exponent = -exponent;
            }
        }
        double value = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (parsed.ec == std::errc::result_out_of_range) {
            // Too small reads 0; too large is an overflow.
            const long magnitude = wholeDigits > 0 ? wholeDigits - 1 + exponent : exponent - leadingFraction - 1;
            if (nonZeroSeen && magnitude > 0)
                vb::Raise(vb::errOverflow);
            value = 0;
        } else if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) {
            fail("Number expected");
        }
        push(Op::Constant, value);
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
            for (; isLetter(peek()) || isDigit(peek()); ++pos_) {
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
            push(Op::Variable);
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
            push(Op::Constant, mathlib::Apply(*fn, 0).value);
            return;
        case mathlib::Form::IgnoresArgument:
            if (!called)
                fail("Bracket expected");
            ignoredArgument();
            push(Op::Constant, 0);
            push(Op::Call, 0, *fn);
            return;
        case mathlib::Form::Function:
            if (!called)
                fail("Bracket expected");
            bracketed();
            push(Op::Call, 0, *fn);
            return;
        }
    }

    QStringView text_;
    bool allowVariable_;
    const ExpressionLimits &limits_;
    Program &program_;
    qsizetype pos_ = 0;
    int depth_ = 0;
    int stack_ = 0;
};

void Program::compile(QStringView text, bool allowVariable, const ExpressionLimits &limits)
{
    try {
        Parser(text, allowVariable, limits, *this).run();
    } catch (...) {
        code_.clear();
        maxStack_ = 0;
        throw;
    }
}

double Program::evaluate(double x) const
{
    if (code_.empty())
        return std::numeric_limits<double>::quiet_NaN();
    double stack[MaxStack];
    double *top = stack; // one past the last value
    for (const Instruction &in : code_) {
        switch (in.op) {
        case Op::Constant: *top++ = in.value; break;
        case Op::Variable: *top++ = x; break;
        case Op::Negate: top[-1] = -top[-1]; break;
        case Op::Add: --top; top[-1] += top[0]; break;
        case Op::Subtract: --top; top[-1] -= top[0]; break;
        case Op::Multiply: --top; top[-1] *= top[0]; break;
        case Op::Divide: --top; top[-1] /= top[0]; break;
        case Op::Power: --top; top[-1] = std::pow(top[-1], top[0]); break;
        case Op::Call: top[-1] = mathlib::Apply(static_cast<mathlib::Fn>(in.function), top[-1]).value; break;
        }
    }
    return top[-1];
}

} // namespace Tobrane
