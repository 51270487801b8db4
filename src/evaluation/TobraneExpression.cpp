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
        if (IsAsciiDigit(c) || c == u'.' || c == u',')
            number();
        else if (isOpener(c))
            bracketed();
        else if (IsAsciiLetter(c) || isSuperscriptName(c))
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
        const vb::ScannedNumber number =
            vb::ScanNumber(text_, pos_, {.sign = false, .commaSeparator = true, .exponentD = false});
        pos_ = number.end;
        if (!number.hasDigits)
            fail("Number expected");
        if (number.overflow)
            vb::Raise(vb::errOverflow);
        const double value = number.value;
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
