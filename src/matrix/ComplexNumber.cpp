#include "matrix/ComplexNumber.h"

#include "platform/vb.h"

#include <QStringView>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kRectangularDescription = QStringLiteral("You must enter a valid complex number.");
const QString kPolarDescription = QStringLiteral("You must enter a valid complex number in polar form.");
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using vb::IsAsciiDigit;
// Any ASCII letter stands for the imaginary unit (j, i, ...).
using vb::IsAsciiLetter;

bool isSign(QChar c)
{
    return c == u'+' || c == u'-';
}

QString withoutBlanks(const QString &text)
{
    if (!text.contains(u' '))
        return text;
    QString out = text;
    out.remove(u' ');
    return out;
}

int effectiveDecimals(int decimals)
{
    return decimals < 1 || decimals > ComplexNumber::MaxDecimals ? ComplexNumber::MaxDecimals : decimals;
}

// The number text of x rounded to the decimals.
QString roundedText(double x, int decimals)
{
    return vb::CStr(vb::Round(x, decimals));
}

// Reads the undefined-value texts the program writes ("1.#INF", "1.#IND",
// "1.#QNAN") when they start at i, just after "1.".
bool scanUndefined(QStringView s, qsizetype &i, double &value)
{
    static const struct {
        const char *name;
        double value;
    } names[] = {{"#INF", std::numeric_limits<double>::infinity()}, {"#IND", kNaN}, {"#QNAN", kNaN}};
    for (const auto &n : names) {
        const QLatin1StringView name(n.name);
        if (s.mid(i).startsWith(name)) {
            i += name.size();
            value = n.value;
            return true;
        }
    }
    return false;
}

// Reads the number that starts at i (a digit or a point): digits with at
// most one point and an optional exponent (E or D, an optional sign, digits),
// or an undefined-value text. Leaves i after what it took. False for a lone
// point and for a number too large for a double.
bool scanNumber(QStringView s, qsizetype &i, double &value)
{
    qsizetype afterPoint = i + 2;
    if (s.mid(i).startsWith(u"1.") && scanUndefined(s, afterPoint, value)) {
        i = afterPoint;
        return true;
    }
    const vb::ScannedNumber number = vb::ScanNumber(s, i);
    // A lone point is taken too, so the reading goes on after it.
    i = std::max(number.end, i + 1);
    value = number.value;
    return number.hasDigits && !number.overflow;
}

struct Token {
    enum Kind { Plus, Minus, Number, Unit } kind;
    double value = 0;
    bool isSign() const { return kind == Plus || kind == Minus; }
    double sign() const { return kind == Minus ? -1.0 : 1.0; }
};
using Tokens = QVarLengthArray<Token, 8>;

struct Parsed {
    std::int16_t error = 0;
    double real = 0;
    double imaginary = 0;
};

// Puts the tokens together as one or two terms, a real one and an imaginary
// one in either order: [sign] number, [sign] number unit, [sign] unit
// [[sign] number]. A second term needs its sign.
Parsed combineTerms(const Tokens &tokens)
{
    const Parsed invalid{ComplexNumber::errTooManySigns};
    Parsed result;
    bool haveReal = false;
    bool haveImaginary = false;
    qsizetype k = 0;
    for (bool first = true; k < tokens.size(); first = false) {
        double sign = 1;
        const bool signedTerm = tokens[k].isSign();
        if (signedTerm)
            sign = tokens[k++].sign();
        if ((!first && !signedTerm) || k >= tokens.size())
            return invalid;
        double value = 1;
        bool imaginary = true;
        if (tokens[k].kind == Token::Number) {
            value = tokens[k++].value;
            imaginary = k < tokens.size() && tokens[k].kind == Token::Unit;
            if (imaginary)
                ++k;
        } else if (tokens[k].kind == Token::Unit) {
            ++k;
            if (k < tokens.size() && tokens[k].kind == Token::Number) {
                value = tokens[k++].value;
            } else if (k + 1 < tokens.size() && tokens[k].isSign() && tokens[k + 1].kind == Token::Number) {
                value = tokens[k].sign() * tokens[k + 1].value;
                k += 2;
            }
        } else {
            return invalid;
        }
        bool &seen = imaginary ? haveImaginary : haveReal;
        if (seen)
            return invalid;
        seen = true;
        (imaginary ? result.imaginary : result.real) = sign * value;
    }
    return result;
}

// Reads a blank-free rectangular text. A third sign (error 1001) or a second
// unit (error 1002), whichever comes first from the left, stops the reading;
// exponent signs and exponent letters belong to their number. Any other text
// that is not a complex number is error 1001.
Parsed parseRectangular(QStringView s)
{
    Tokens tokens;
    int signs = 0;
    int units = 0;
    bool malformed = false;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (isSign(c)) {
            if (++signs == 3)
                return {ComplexNumber::errTooManySigns};
            tokens.append({c == u'-' ? Token::Minus : Token::Plus});
            ++i;
        } else if (IsAsciiDigit(c) || c == u'.') {
            double value = 0;
            if (scanNumber(s, i, value))
                tokens.append({Token::Number, value});
            else
                malformed = true;
        } else if (IsAsciiLetter(c)) {
            if (++units == 2)
                return {ComplexNumber::errTooManyUnits};
            tokens.append({Token::Unit});
            ++i;
        } else if (c != u',' && !tokens.isEmpty() && tokens.back().kind == Token::Number) {
            // Another character ends the number before it, and the rest of
            // that part up to the next sign or unit is not read ("3*+j4" is
            // 3 + j4). A comma is refused: it would read "3,5" as 3.
            for (++i; i < s.size() && !isSign(s[i]) && !IsAsciiLetter(s[i]) && s[i] != u','; ++i) {
            }
        } else {
            malformed = true;
            ++i;
        }
    }
    if (malformed || tokens.isEmpty())
        return {ComplexNumber::errTooManySigns};
    return combineTerms(tokens);
}

// A whole text that is one real number: an optional sign and a number.
bool readRealNumber(QStringView s, double &value)
{
    qsizetype i = 0;
    const double sign = !s.isEmpty() && s[0] == u'-' ? -1.0 : 1.0;
    if (!s.isEmpty() && isSign(s[0]))
        ++i;
    if (i >= s.size() || !(IsAsciiDigit(s[i]) || s[i] == u'.'))
        return false;
    double magnitude = 0;
    if (!scanNumber(s, i, magnitude) || i != s.size())
        return false;
    value = sign * magnitude;
    return true;
}

// x^y as the calculator's arithmetic traps it: 0 when fine, otherwise the
// run-time error number (zero to a negative power, a root of a negative
// number, overflow).
long checkedPower(double x, double y, double &result)
{
    result = std::pow(x, y);
    if (x == 0 && y < 0)
        return vb::errDivisionByZero;
    if (std::isnan(result) && !std::isnan(x) && !std::isnan(y))
        return vb::errInvalidCall;
    if (std::isinf(result) && std::isfinite(x) && std::isfinite(y))
        return vb::errOverflow;
    return 0;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The value of the number text of x rounded to the decimals, when it can be
// known without the text: a rounded value of at most 15 significant digits
// is written exactly and reads back as the same double.
bool shownWithoutText(double x, int decimals, double &shown)
{
    if (!std::isfinite(x))
        return false;
    shown = vb::Round(x, decimals);
    return std::fabs(shown) * kPowersOfTen[decimals] < 999999999999999.5;
}

} // namespace

// ---- number properties ------------------------------------------------------

void ComplexNumber::setImaginary(double value)
{
    rectToPolar(); // the polar form keeps what it was
    imaginary_ = value;
}

void ComplexNumber::setReal(double value)
{
    rectToPolar();
    real_ = value;
}

double ComplexNumber::Magnitude() const
{
    rectToPolar();
    return magnitude_;
}

void ComplexNumber::setMagnitude(double value)
{
    rectToPolar();
    magnitude_ = value;
}

double ComplexNumber::Theta() const
{
    rectToPolar();
    return theta_;
}

void ComplexNumber::setTheta(double value)
{
    rectToPolar();
    theta_ = value;
}

void ComplexNumber::assign(double re, double im)
{
    real_ = re;
    imaginary_ = im;
    polarPending_ = true;
}

// Magnitude and Theta of the rectangular form, Theta in [0, 2pi); the zero
// number has the angle pi/4. Worked out only when asked for.
void ComplexNumber::rectToPolar() const
{
    if (!polarPending_)
        return;
    polarPending_ = false;
    magnitude_ = std::hypot(real_, imaginary_);
    double theta = 0;
    if (real_ != 0)
        theta = std::atan(imaginary_ / real_);
    else if (imaginary_ > 0)
        theta = Pi / 2;
    else if (imaginary_ < 0)
        theta = -Pi / 2;
    else
        theta = std::atan(1.0);
    if (real_ < 0)
        theta += Pi;
    else if (imaginary_ < 0)
        theta += 2 * Pi;
    theta_ = theta;
}

void ComplexNumber::polarToRect()
{
    real_ = std::cos(theta_) * magnitude_;
    imaginary_ = std::sin(theta_) * magnitude_;
    iConjugate_ = -imaginary_;
}

void ComplexNumber::setError(std::int16_t code, const QString &description)
{
    error_ = code;
    errorDescription_ = description;
}

// ---- texts -------------------------------------------------------------------

void ComplexNumber::setExpression(const QString &text)
{
    rectPending_ = false;
    shownPending_ = false;
    shownReal_ = shownImaginary_ = 0;
    shownError_ = 0;
    if (text.isEmpty()) {
        rectText_.clear();
        return;
    }
    rectText_ = withoutBlanks(text);
    const Parsed parsed = parseRectangular(rectText_);
    shownError_ = parsed.error;
    if (parsed.error != 0) {
        setError(parsed.error, kRectangularDescription);
        return;
    }
    shownReal_ = parsed.real;
    shownImaginary_ = parsed.imaginary;
    assign(parsed.real, parsed.imaginary);
    iConjugate_ = -imaginary_;
}

QString ComplexNumber::Expression() const
{
    if (rectPending_)
        writeFormattedTexts();
    return rectText_;
}

QString ComplexNumber::Conjugate() const
{
    if (conjPending_)
        writeFormattedTexts();
    return conjText_;
}

void ComplexNumber::setPolarExpression(const QString &text)
{
    polarText_ = withoutBlanks(text);
    QStringView s(polarText_);
    bool degrees = false;
    if (!s.isEmpty() && QStringLiteral("dDrR").contains(s.back())) {
        degrees = s.back().toUpper() == u'D';
        s.chop(1);
    }
    const qsizetype separator = std::max(s.lastIndexOf(u'/'), s.lastIndexOf(u'\\'));
    if (separator < 0) {
        setError(errNoSeparator, kPolarDescription);
        return;
    }
    rectToPolar(); // a part that fails to read keeps its current value
    double value = 0;
    if (readRealNumber(s.left(separator), value))
        magnitude_ = value;
    else
        setError(errNotANumber, kPolarDescription);
    if (readRealNumber(s.mid(separator + 1), value))
        theta_ = value;
    else
        setError(errNotANumber, kPolarDescription);
    if (degrees)
        theta_ = Pi * theta_ / 180;
    polarToRect();
}

void ComplexNumber::FormatExpression(int decimals)
{
    iConjugate_ = -imaginary_;
    pendingReal_ = real_;
    pendingImaginary_ = imaginary_;
    pendingDecimals_ = effectiveDecimals(decimals);
    pendingCompact_ = false;
    rectPending_ = conjPending_ = true;
    shownPending_ = true;
}

QString ComplexNumber::RectangularText(double real, double imaginary, int decimals, bool compact)
{
    const int d = effectiveDecimals(decimals);
    const QString realText = roundedText(real, d);
    const double size = vb::Round(std::fabs(imaginary), d);
    if (!(size != 0 || std::isnan(size)))
        return realText;
    // An undefined part is written without the sign CStr gives NaN, so that
    // the text keeps at most two signs and reads back.
    const QString digits = std::isnan(size) ? QStringLiteral("1.#IND") : vb::CStr(size);
    const bool minus = imaginary < 0;
    const char *joint = compact ? (minus ? "-j" : "+j") : (minus ? " - j" : " + j");
    return realText + QLatin1String(joint) + digits;
}

// Writes out the texts of the last FormatExpression: R, or R " + j" I /
// R " - j" I with I the rounded absolute imaginary part when it is not 0.
void ComplexNumber::writeFormattedTexts() const
{
    if (rectPending_)
        rectText_ = RectangularText(pendingReal_, pendingImaginary_, pendingDecimals_, pendingCompact_);
    if (conjPending_)
        conjText_ = RectangularText(pendingReal_, -pendingImaginary_, pendingDecimals_, false);
    rectPending_ = conjPending_ = false;
}

void ComplexNumber::computeShownValue() const
{
    if (!shownPending_)
        return;
    shownPending_ = false;
    double real = 0;
    double imaginary = 0;
    if (shownWithoutText(pendingReal_, pendingDecimals_, real)
        && shownWithoutText(std::fabs(pendingImaginary_), pendingDecimals_, imaginary)) {
        shownReal_ = real;
        shownImaginary_ = imaginary == 0 ? 0.0 : pendingImaginary_ < 0 ? -imaginary : imaginary;
        shownError_ = 0;
        return;
    }
    const Parsed parsed = parseRectangular(withoutBlanks(Expression()));
    shownReal_ = parsed.real;
    shownImaginary_ = parsed.imaginary;
    shownError_ = parsed.error;
}

std::complex<double> ComplexNumber::shownValue() const
{
    computeShownValue();
    if (shownError_ != 0)
        return 0;
    return {shownReal_, shownImaginary_};
}

ComplexNumber ComplexNumber::reparsed() const
{
    computeShownValue();
    ComplexNumber fresh;
    if (shownError_ == 0) {
        fresh.assign(shownReal_, shownImaginary_);
        fresh.iConjugate_ = -shownImaginary_;
    } else {
        fresh.setError(shownError_, kRectangularDescription);
    }
    fresh.shownReal_ = shownReal_;
    fresh.shownImaginary_ = shownImaginary_;
    fresh.shownError_ = shownError_;
    if (rectPending_) {
        fresh.rectPending_ = true;
        fresh.pendingCompact_ = true;
        fresh.pendingReal_ = pendingReal_;
        fresh.pendingImaginary_ = pendingImaginary_;
        fresh.pendingDecimals_ = pendingDecimals_;
    } else {
        fresh.rectText_ = withoutBlanks(rectText_);
    }
    return fresh;
}

void ComplexNumber::FormatPolar(int decimals)
{
    const int d = effectiveDecimals(decimals);
    const QString magnitude = roundedText(Magnitude(), d);
    polarText_ = magnitude + QLatin1String(" / ") + roundedText(Theta(), d) + QLatin1String(" rad\r\n") + magnitude
                 + QLatin1String(" / ") + roundedText(Theta() * 180 / Pi, d) + QLatin1String(" deg");
}

QString ComplexNumber::Root(int index) const
{
    if (index < 0 || index >= roots_.size())
        vb::Raise(vb::errSubscript);
    return roots_[index];
}

// ---- arithmetic ------------------------------------------------------------

void ComplexNumber::ChgSign()
{
    assign(-real_, -imaginary_);
}

void ComplexNumber::Exp(double x)
{
    double power = 0;
    if (const long failure = checkedPower(Magnitude(), x, power)) {
        setError(static_cast<std::int16_t>(failure), vb::ErrorDescription(failure));
        return;
    }
    const double angle = x * Theta();
    assign(power * std::cos(angle), power * std::sin(angle));
    setError(0, {});
}

void ComplexNumber::ExtractRoots(double n, int decimals)
{
    roots_.clear();
    if (!(n >= 1 && n <= 32767 && n == std::floor(n))) {
        setError(vb::errInvalidCall, vb::ErrorDescription(vb::errInvalidCall));
        return;
    }
    double radius = 0;
    if (const long failure = checkedPower(Magnitude(), 1 / n, radius)) {
        setError(static_cast<std::int16_t>(failure), vb::ErrorDescription(failure));
        return;
    }
    const int d = effectiveDecimals(decimals);
    const int count = static_cast<int>(n);
    for (int k = 0; k < count; ++k) {
        const double angle = (2 * k * Pi + Theta()) / n;
        const double re = radius * std::cos(angle);
        const double im = radius * std::sin(angle);
        roots_.append(roundedText(re, d) + QLatin1String(im >= 0 ? " + j" : " - j") + roundedText(std::fabs(im), d));
    }
    setError(0, {});
}

void ComplexNumber::Divide(const ComplexNumber &a, const ComplexNumber &b)
{
    const double ar = a.real_, ai = a.imaginary_;
    const double br = b.real_, bi = b.imaginary_;
    if (br == 0 && bi == 0) {
        assign(kNaN, kNaN);
        iConjugate_ = kNaN;
        setError(vb::errDivisionByZero, vb::ErrorDescription(vb::errDivisionByZero));
        return;
    }
    // Scaled by the larger part of the divisor, so no intermediate overflows.
    double re = 0;
    double im = 0;
    if (std::fabs(br) >= std::fabs(bi)) {
        const double ratio = bi / br;
        const double denominator = br + bi * ratio;
        re = (ar + ai * ratio) / denominator;
        im = (ai - ar * ratio) / denominator;
    } else {
        const double ratio = br / bi;
        const double denominator = br * ratio + bi;
        re = (ar * ratio + ai) / denominator;
        im = (ai * ratio - ar) / denominator;
    }
    assign(re, im);
    iConjugate_ = -im;
    const bool overflow = !(std::isfinite(re) && std::isfinite(im)) && std::isfinite(ar) && std::isfinite(ai)
                          && std::isfinite(br) && std::isfinite(bi);
    if (overflow)
        setError(vb::errOverflow, vb::ErrorDescription(vb::errOverflow));
    else
        setError(0, {});
}

void ComplexNumber::Multiply(const ComplexNumber &a, const ComplexNumber &b)
{
    // Both parts first: a or b may be this very number.
    const double re = a.real_ * b.real_ - a.imaginary_ * b.imaginary_;
    const double im = a.imaginary_ * b.real_ + a.real_ * b.imaginary_;
    assign(re, im);
}

void ComplexNumber::Subtract(const ComplexNumber &a, const ComplexNumber &b)
{
    assign(a.real_ - b.real_, a.imaginary_ - b.imaginary_);
}

void ComplexNumber::Add(const ComplexNumber &a, const ComplexNumber &b)
{
    assign(a.real_ + b.real_, a.imaginary_ + b.imaginary_);
}
