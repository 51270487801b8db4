#include "Evaluator.h"

#include "evaluation/MathFunctions.h"
#include "PowerFieldSource.h"

#include "platform/dialogs.h"
#include "platform/vb.h"

#include <charconv>
#include <cmath>
#include <string>

// ---- the active power-field source ----------------------------------------

namespace {
PowerFieldSource *activeSource = nullptr;
}

PowerFieldSource::~PowerFieldSource()
{
    if (activeSource == this)
        activeSource = nullptr;
}

PowerFieldSource *PowerFieldSource::Active()
{
    return activeSource;
}

void PowerFieldSource::SetActive(PowerFieldSource *source)
{
    activeSource = source;
}

// ---- helpers ----------------------------------------------------------------

namespace {

using vb::IsAsciiDigit;

bool endsInDigit(const QString &text)
{
    return !text.isEmpty() && IsAsciiDigit(text.back());
}

// Arithmetic that fails where the original arithmetic raised an error.
double checked(double value)
{
    if (!std::isfinite(value))
        vb::Raise(vb::errOverflow);
    return value;
}

double ordinaryPower(double base, double exponent)
{
    const mathlib::Outcome outcome = mathlib::Power(base, exponent);
    if (!outcome.ok())
        vb::Raise(outcome.status == mathlib::Status::Overflow ? vb::errOverflow : vb::errInvalidCall);
    return outcome.value;
}

PowerFieldSource &activeSourceOrFail()
{
    PowerFieldSource *source = PowerFieldSource::Active();
    if (!source)
        vb::Raise(vb::errInvalidCall, QStringLiteral("No active graph window"));
    return *source;
}

// Counts one level of nesting for the lifetime of a sum.
class NestingLevel {
public:
    explicit NestingLevel(int &depth) : depth_(depth) { ++depth_; }
    ~NestingLevel() { --depth_; }
    NestingLevel(const NestingLevel &) = delete;
    NestingLevel &operator=(const NestingLevel &) = delete;

private:
    int &depth_;
};

} // namespace

// ---- public operations --------------------------------------------------------

void Evaluator::setExpression(const QString &text)
{
    // Neither replacement can create a new occurrence of what it replaces,
    // so a single pass gives what ReplaceText gives.
    QString normalised = text;
    normalised.remove(u' ');
    expression_ = normalised.toUpper().replace(u'.', u',');
}

double Evaluator::Result()
{
    error_ = NoError;
    failed_ = false;
    depth_ = 0;
    double value = 0;
    if (expression_.size() > MaxExpressionLength) {
        error_ = SyntaxError;
    } else {
        try {
            value = EvalSum(expression_);
        } catch (const vb::RuntimeError &) {
            // An overflow of the outermost sum's own addition.
            recordFailure();
            value = 0;
        }
    }
    if (error_ == NoError && failed_)
        error_ = RuntimeFailure;
    result_ = value;
    return value;
}

QString Evaluator::ReplaceText(const QString &Text, const QString &Find, const QString &Replace) const
{
    if (Find.isEmpty() || Find == Replace)
        return QString();
    if (Replace.contains(Find))
        vb::Raise(vb::errInvalidCall);
    // Searching again from the front after every replacement finds the
    // occurrence that ends first. So the text is copied character by
    // character, and whenever the copy ends in Find, Find is taken off and
    // Replace is read again as if it stood in front of the rest. Same result,
    // linear time.
    constexpr qsizetype kMaxLength = 4 * 1024 * 1024;
    QString output;
    output.reserve(Text.size());
    std::u16string pending; // characters still to read, the next one last
    qsizetype next = 0;     // the next character of Text once pending is empty
    qsizetype produced = 0;
    for (;;) {
        QChar c;
        if (!pending.empty()) {
            c = QChar(pending.back());
            pending.pop_back();
        } else if (next < Text.size()) {
            c = Text[next++];
        } else {
            break;
        }
        output.append(c);
        if (output.endsWith(Find)) {
            output.chop(Find.size());
            for (qsizetype i = Replace.size() - 1; i >= 0; --i)
                pending.push_back(Replace[i].unicode());
            produced += Replace.size();
            if (produced > kMaxLength)
                vb::Raise(vb::errOutOfMemory);
        }
    }
    return output;
}

bool Evaluator::IsItOdd(const QString &Text) const
{
    if (!endsInDigit(Text))
        vb::Raise(vb::errTypeMismatch);
    return (Text.back().unicode() - u'0') % 2 == 1;
}

double Evaluator::factorial2(std::int16_t n) const
{
    const mathlib::Outcome outcome = mathlib::Factorial(n);
    if (!outcome.ok())
        vb::Raise(vb::errOverflow);
    return outcome.value;
}

double Evaluator::Gamma(double x) const
{
    const mathlib::Outcome outcome = mathlib::LanczosGamma(x);
    if (!outcome.ok())
        vb::Raise(outcome.status == mathlib::Status::Overflow ? vb::errOverflow : vb::errInvalidCall);
    return outcome.value;
}

double Evaluator::Evaluate(const QString &Expr, bool Quiet)
{
    setExpression(Expr);
    Result();
    if (!Quiet && error_ != NoError) {
        const QString message = MessageFor(error_);
        if (message.isEmpty())
            error_ = NoError;
        else
            vb::MsgBox(message, vb::vbCritical, QStringLiteral("Error"));
    }
    return result_;
}

QString Evaluator::MessageFor(int code)
{
    switch (code) {
    case DecimalSeparatorError: return QStringLiteral("Check decimal separator placement!");
    case SyntaxError: return QStringLiteral("Check syntax!");
    case SymbolsError: return QStringLiteral("Check symbols placement!");
    case BracketError: return QStringLiteral("Check bracket placement!");
    default: return QString();
    }
}

// ---- the reading ----------------------------------------------------------------

double Evaluator::EvalSum(QStringView text)
{
    NestingLevel level(depth_);
    if (depth_ > MaxNesting) {
        error_ = BracketError;
        return 0;
    }
    // An overflow of the addition is raised only after every piece has been
    // read, so that no syntax code behind it goes unnoticed.
    double sum = 0;
    bool overflow = false;
    for (QStringView piece : SplitAtOperators(text, u'+', u'-')) {
        const double value = EvalProduct(piece);
        if (!overflow) {
            sum += value;
            overflow = !std::isfinite(sum);
        }
    }
    if (overflow)
        vb::Raise(vb::errOverflow);
    return sum;
}

std::vector<QStringView> Evaluator::SplitAtOperators(QStringView text, QChar first, QChar second)
{
    std::vector<QStringView> pieces;
    QStringView rest = text;
    for (;;) {
        const qsizetype cut = FindTopLevelOperator(rest, first, second, 0);
        if (cut < 0) {
            pieces.push_back(rest);
            return pieces;
        }
        // The operator stays at the front of the next piece.
        pieces.push_back(rest.first(cut));
        rest = rest.sliced(cut);
    }
}

qsizetype Evaluator::FindTopLevelOperator(QStringView text, QChar first, QChar second, qsizetype start)
{
    int depth = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == first || c == second) && depth == 0 && i > 0)
            return i; // an operator in the first position is a sign
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (depth == 0) {
                error_ = BracketError;
                return -1;
            }
            --depth;
        }
    }
    return -1;
}

double Evaluator::EvalProduct(QStringView text)
{
    if (error_ != NoError)
        return 0;
    double accumulator = 0;
    bool failedHere = false;
    QChar op = u'+';
    for (QStringView piece : SplitAtOperators(text, u'*', u'/')) {
        const double value = EvalFactor(piece, op, failedHere);
        if (failedHere)
            continue; // the product's value is lost; its text is still read
        try {
            if (op == u'*') {
                accumulator = checked(accumulator * value);
            } else if (op == u'/') {
                if (value == 0)
                    vb::Raise(vb::errDivisionByZero);
                accumulator = checked(accumulator / value);
            } else {
                accumulator = checked(accumulator + value);
            }
        } catch (const vb::RuntimeError &) {
            failedHere = true;
            recordFailure();
        }
    }
    return failedHere ? 0 : accumulator;
}

double Evaluator::EvalFactor(QStringView w, QChar &op, bool &failed)
{
    if (error_ != NoError)
        return 0;
    op = u'+';
    bool negative = false;
    const QChar c = w.isEmpty() ? QChar() : w.front();
    if (c == u'-') {
        negative = true;
        w = w.sliced(1);
    } else if (c == u'+' || c == u'*' || c == u'/') {
        op = c;
        w = w.sliced(1);
    }
    const double base = ReadBase(w, failed);

    double value = base;
    if (!w.isEmpty()) {
        const QChar symbol = w.front();
        w = w.sliced(1);
        // The exponent is read like the base but without a sign: 2^-1 is refused.
        const double exponent = ReadBase(w, failed);
        if (symbol == u'^') {
            try {
                value = Power(base, exponent);
            } catch (const vb::RuntimeError &) {
                failed = true;
                recordFailure();
                value = 0;
            }
        } else {
            error_ = SymbolsError;
            value = 0;
        }
        // Powers are not chained: 2^3^2 is refused.
        if (!w.isEmpty())
            error_ = SyntaxError;
    }
    return negative ? -value : value;
}

// The bracket, number or call reader, chosen by the first character; it
// leaves in w what follows the part it read.
double Evaluator::ReadBase(QStringView &w, bool &failed)
{
    const QChar c = w.isEmpty() ? QChar() : w.front();
    try {
        if (c == u'(') {
            const QStringView inner = FindMatchingBracket(w);
            return EvalSum(inner);
        }
        if (IsAsciiDigit(c))
            return ParseNumber(w);
    } catch (const vb::RuntimeError &) {
        failed = true;
        recordFailure();
        return 0;
    }
    QStringView argument;
    const QStringView name = SplitFunctionCall(w, argument);
    return ApplyFunction(name, argument);
}

double Evaluator::ParseNumber(QStringView &text)
{
    std::string digits;
    bool separatorSeen = false;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsAsciiDigit(c)) {
            digits += static_cast<char>(c.unicode());
        } else if (c == u',') {
            if (separatorSeen) {
                error_ = DecimalSeparatorError;
                break;
            }
            separatorSeen = true;
            digits += '.';
        } else {
            break;
        }
    }
    text = text.sliced(i);
    if (digits.back() == '.')
        digits += '0';
    double value = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (parsed.ec != std::errc()) {
        // Out of range: a whole part of zeros only is too small (reads 0),
        // anything else too large for a double.
        if (digits.find_first_not_of('0') == digits.find('.'))
            return 0;
        vb::Raise(vb::errOverflow);
    }
    return value;
}

QStringView Evaluator::FindMatchingBracket(QStringView &text)
{
    int depth = 1;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == u'(') {
            ++depth;
        } else if (text[i] == u')' && --depth == 0) {
            const QStringView inner = text.sliced(1, i - 1);
            text = text.sliced(i + 1);
            return inner;
        }
    }
    error_ = BracketError;
    return QStringView();
}

QStringView Evaluator::SplitFunctionCall(QStringView &text, QStringView &argument)
{
    const qsizetype p = text.indexOf(u'(');
    if (p < 0) {
        error_ = SyntaxError;
        argument = QStringView();
        return QStringView();
    }
    const QStringView name = text.first(p);
    QStringView fromBracket = text.sliced(p);
    argument = FindMatchingBracket(fromBracket);
    text = fromBracket;
    return name;
}

double Evaluator::ApplyFunction(QStringView name, QStringView argument)
{
    if (error_ != NoError)
        return 0;
    // The argument is always evaluated, also for the names that ignore it.
    double x = 0;
    try {
        x = EvalSum(argument);
    } catch (const vb::RuntimeError &) {
        recordFailure();
        return 0;
    }
    const std::optional<mathlib::Fn> fn = mathlib::Lookup(name, mathlib::OwnClass);
    if (!fn) {
        error_ = SyntaxError;
        return 0;
    }
    try {
        if (*fn == mathlib::Fn::ArcSec || *fn == mathlib::Fn::ArcCsc)
            return InverseSecantFamily(*fn == mathlib::Fn::ArcCsc, x);
    } catch (const vb::RuntimeError &) {
        recordFailure();
        return 100; // the marker was stored before the window's member failed
    }
    const mathlib::Outcome outcome = mathlib::Apply(*fn, x);
    if (!outcome.ok()) {
        recordFailure();
        return 0;
    }
    return outcome.value;
}

// Inside (-1, 1) the syntax check keeps its marker value 100 and switches the
// active window's pen to the axes colour; elsewhere the true value, with the
// pen given back its graph colour.
double Evaluator::InverseSecantFamily(bool cosecant, double x)
{
    if (std::fabs(x) < 1) {
        activeSourceOrFail().Boje2();
        return 100;
    }
    const mathlib::Outcome outcome = mathlib::Apply(cosecant ? mathlib::Fn::ArcCsc : mathlib::Fn::ArcSec, x);
    activeSourceOrFail().Boje3();
    return outcome.value;
}

// The power rule of the graph window's fractional exponents: once a
// predefined curve has stored its exponent p/q in the hidden fields, a
// negative base is allowed for an odd q (and keeps its sign for an odd p).
double Evaluator::Power(double base, double exponent)
{
    PowerFieldSource &window = activeSourceOrFail();
    const QString numeratorText = window.txtImenilacText();
    const QString denominatorText = window.txtY3Text();
    if (numeratorText.isEmpty() || denominatorText.isEmpty())
        vb::Raise(vb::errInvalidCall);

    const bool ruleApplies = window.lblY3Caption() == QLatin1String("OK") && numeratorText != denominatorText
                             && endsInDigit(denominatorText) && endsInDigit(numeratorText);
    if (!ruleApplies)
        return ordinaryPower(base, exponent);

    const auto withSignRule = [&]() {
        if (base > 0)
            return ordinaryPower(base, exponent);
        const double magnitude = ordinaryPower(-base, exponent);
        return IsItOdd(numeratorText) ? -magnitude : magnitude;
    };
    const bool notOne = std::fabs(exponent) != 1;
    if (exponent > 0 && notOne && base != 0 && IsItOdd(denominatorText))
        return withSignRule();
    const QString secondDenominator = window.txtY2Text();
    if (!endsInDigit(secondDenominator))
        vb::Raise(vb::errTypeMismatch);
    if (exponent < 0 && notOne && base != 0 && IsItOdd(secondDenominator))
        return withSignRule();
    return ordinaryPower(base, exponent);
}
