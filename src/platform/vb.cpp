/*
 * Implements the runtime's conversions between numbers and texts, its error objects, rounding,
 * whole-number conversion, a small random sequence and a colour table. Errors travel as
 * RuntimeError exceptions thrown by Raise, and Err() holds one process-wide record that handlers
 * fill with Set. The text-to-number paths here (Val, IsNumeric, CDbl and, through CDbl, CInt, CLng
 * and CBool) end in readRadix or ScanNumber. CStr is the one place where a double becomes digits,
 * and Str and PrintForm build on it. Rnd and Randomize share one 24-bit state that Rnd advances
 * and Randomize replaces.
 */
#include "vb.h"

#include <QDateTime>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace vb {

// ---- run-time errors -------------------------------------------------------

QString ErrorDescription(long number)
{
    switch (number) {
    case errInvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case errOverflow: return QStringLiteral("Overflow");
    case errOutOfMemory: return QStringLiteral("Out of memory");
    case errSubscript: return QStringLiteral("Subscript out of range");
    case errDivisionByZero: return QStringLiteral("Division by zero");
    case errTypeMismatch: return QStringLiteral("Type mismatch");
    case errFileNotFound: return QStringLiteral("File not found");
    case errPathFileAccess: return QStringLiteral("Path/file access error");
    case errPathNotFound: return QStringLiteral("Path not found");
    case errObjectNotSet: return QStringLiteral("Object variable or With block variable not set");
    default: return {};
    }
}

// The exception's what() text and description_ both fall back to the standard description; an
// unknown number without a description gives an empty text.
RuntimeError::RuntimeError(long number, const QString &description, const QString &source)
    : std::runtime_error((description.isEmpty() ? ErrorDescription(number) : description).toStdString()),
      number_(number),
      description_(description.isEmpty() ? ErrorDescription(number) : description),
      source_(source)
{
}

void Raise(long number, const QString &description)
{
    throw RuntimeError(number, description);
}

void ErrRecord::Set(const RuntimeError &e)
{
    Number = e.number();
    Source = e.source();
    Description = e.description();
}

ErrRecord &Err()
{
    // A function-local static, created on first use, gives one record shared by every caller.
    static ErrRecord record;
    return record;
}

// ---- numbers to texts ------------------------------------------------------

namespace {

QString undefinedText(double x)
{
    // Any NaN gives "-1.#IND", whatever its sign bit; only for infinity does the sign choose the
    // text.
    if (std::isnan(x))
        return QStringLiteral("-1.#IND");
    return x > 0 ? QStringLiteral("1.#INF") : QStringLiteral("-1.#INF");
}

} // namespace

QString CStr(double x)
{
    if (!std::isfinite(x))
        return undefinedText(x);
    // Zero, -0 included, returns "0" here, which keeps "-0" out of the result.
    if (x == 0)
        return QStringLiteral("0");

    // 15 significant digits, rounded once, exactly (no locale involved).
    char buf[40];
    // Scientific format with precision 14 gives one digit before the point and 14 after, that is
    // 15 significant digits rounded once. The magnitude is formatted so the sign is added
    // separately, and the last byte of buf stays free for the terminator.
    const auto written = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 14);
    *written.ptr = '\0';
    // buf: d.dddddddddddddde[+-]XX
    std::string digits;
    const char *p = buf;
    // Collects the digits up to 'e' and skips the point. p is left on 'e', so atoi reads the
    // signed exponent after it.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    const int exponent = std::atoi(p + 1);
    // Trailing zeros go, but one digit always stays: 0.5 gives "5.00000000000000e-01", which
    // becomes digits "5" and exponent -1.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = x < 0 ? "-" : "";
    // Exponent form: 0.00001 gives digits "1" and exponent -5, which becomes "1E-05"; %02d pads
    // the exponent to two digits.
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += e;
    } else if (exponent >= 0) {
        const size_t intDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, intDigits);
            out += '.';
            out.append(digits, intDigits, std::string::npos);
        }
    } else {
        // Below 1, -exponent - 1 zeros follow the point: 0.5 (exponent -1) gives "0.5", and
        // 0.00012 (exponent -4) gives "0.00012".
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    }
    return QString::fromLatin1(out.c_str());
}

QString Str(double x)
{
    const QString text = CStr(x);
    // Any text that does not start with a minus, "1.#INF" included, gets a blank where the sign
    // would stand: 5 gives " 5".
    return text.startsWith(u'-') ? text : u' ' + text;
}

QString PrintForm(double x)
{
    return Str(x) + u' ';
}

QString CStr(long long n)
{
    return QString::number(n);
}

bool IsUndefinedText(const QString &text)
{
    // Exact, case-sensitive comparisons; blanks around the text make it not match.
    static const char *const forms[] = {"-1.#IND", "1.#IND", "1.#QNAN", "-1.#QNAN", "1.#INF", "-1.#INF"};
    for (const char *form : forms)
        if (text == QLatin1String(form))
            return true;
    return false;
}

// ---- texts to numbers ------------------------------------------------------

namespace {

bool isStripped(QChar c)
{
    // Only blank, tab and LF are stripped; a CR or other whitespace stays and ends the number.
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The text without the blanks, tabs and line feeds the leading-number rule skips.
QString stripBlanks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!isStripped(c))
            out += c;
    return out;
}

// Reads "&H..." or "&O..." at the start of s; returns false when s has no
// radix prefix with at least one digit.
bool readRadix(const QString &s, qsizetype &end, double &value)
{
    // At least "&", a letter and one more character are needed.
    if (s.size() < 3 || s[0] != u'&')
        return false;
    const QChar kind = s[1].toUpper();
    const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (base == 0)
        return false;
    qsizetype i = 2;
    unsigned long long n = 0;
    int count = 0;
    for (; i < s.size(); ++i) {
        const int d = s[i].isDigit() ? s[i].digitValue()
                      : (base == 16 && s[i].toUpper() >= u'A' && s[i].toUpper() <= u'F')
                          ? s[i].toUpper().unicode() - 'A' + 10
                          : -1;
        // A digit outside the base, such as 8 in an octal text, ends the number instead of
        // failing.
        if (d < 0 || d >= base)
            break;
        n = n * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        // The check after each digit raises errOverflow once the value passes 32 bits.
        if (n > 0xFFFFFFFFull)
            Raise(errOverflow);
        ++count;
    }
    // Without digits ("&H" alone, "&Hx") nothing is read, and Val falls back to the decimal scan.
    if (count == 0)
        return false;
    end = i;
    // Up to 16 bits the value is a signed 16-bit integer, else a signed 32-bit one.
    if (n <= 0xFFFF && ((base == 16 && count <= 4) || (base == 8 && n <= 0xFFFF)))
        value = static_cast<std::int16_t>(static_cast<std::uint16_t>(n));
    else
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
    return true;
}

} // namespace

double Val(const QString &text)
{
    // Blanks are removed everywhere, not only at the start, so "1 2" reads 12.
    const QString s = stripBlanks(text);
    qsizetype end = 0;
    double radixValue = 0;
    if (readRadix(s, end, radixValue))
        return radixValue;
    // The end position is ignored, so text after the number is left unread, and text without
    // digits reads 0.
    const ScannedNumber number = ScanNumber(s, 0, {.sign = true});
    if (number.overflow)
        Raise(errOverflow);
    return number.value;
}

bool IsNumeric(const QString &text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    qsizetype end = 0;
    double ignored = 0;
    // An overflowing radix number makes readRadix raise; here that only means the text is not
    // numeric.
    try {
        if (readRadix(s, end, ignored))
            return end == s.size();
    } catch (const RuntimeError &) {
        return false;
    }
    const ScannedNumber number = ScanNumber(s, 0, {.sign = true});
    // The whole trimmed text must be one number: "1 2" stops at the blank and is not numeric,
    // although Val reads it as 12.
    return number.hasDigits && number.end == s.size();
}

ScannedNumber ScanNumber(QStringView s, qsizetype pos, const NumberSyntax &syntax)
{
    ScannedNumber r;
    // The number in the form std::from_chars reads; reused, as numbers are read often.
    static thread_local std::string text;
    text.clear();
    qsizetype i = pos;
    // Past the end, at gives a null QChar, which matches no digit, sign or letter, so every loop
    // stops there without its own bounds check.
    const auto at = [&](qsizetype k) { return k < s.size() ? s[k] : QChar(); };
    if (syntax.sign && (at(i) == u'+' || at(i) == u'-')) {
        if (at(i) == u'-')
            text += '-';
        ++i;
    }
    int wholeDigits = 0;     // significant digits before the separator
    int leadingFraction = 0; // zeros after the separator before the first other digit
    bool nonZeroSeen = false;
    // Leading zeros are copied but not counted, so "00120" gives wholeDigits 3.
    for (; IsAsciiDigit(at(i)); ++i) {
        nonZeroSeen = nonZeroSeen || at(i) != u'0';
        wholeDigits += nonZeroSeen ? 1 : 0;
        text += static_cast<char>(at(i).unicode());
        r.hasDigits = true;
    }
    // The separator always goes into text as ".", the form from_chars reads.
    if (at(i) == u'.' || (syntax.commaSeparator && at(i) == u',')) {
        text += '.';
        for (++i; IsAsciiDigit(at(i)); ++i) {
            if (!nonZeroSeen && at(i) == u'0')
                ++leadingFraction;
            nonZeroSeen = nonZeroSeen || at(i) != u'0';
            text += static_cast<char>(at(i).unicode());
            r.hasDigits = true;
        }
    }
    r.end = i;
    if (!r.hasDigits)
        return r;
    long exponent = 0;
    const QChar e = at(i).toUpper();
    // The letter joins the number only when digits follow its optional sign; "2E+" ends at the E.
    if (e == u'E' || (syntax.exponentD && e == u'D')) {
        qsizetype j = i + 1;
        const bool negative = at(j) == u'-';
        if (at(j) == u'+' || at(j) == u'-')
            ++j;
        if (IsAsciiDigit(at(j))) {
            text += negative ? "e-" : "e";
            for (; IsAsciiDigit(at(j)); ++j) {
                text += static_cast<char>(at(j).unicode());
                // Bounded so an absurd exponent cannot overflow the counter.
                exponent = std::min(exponent * 10 + (at(j).unicode() - u'0'), 1000000L);
            }
            if (negative)
                exponent = -exponent;
            r.end = j;
        }
    }
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), r.value);
    // from_chars reports out of range both for too large and for too small magnitudes, and
    // magnitude, the decimal exponent of the first nonzero digit, tells them apart. "123E400"
    // gives 2 + 400 = 402, an overflow. "0.001E-400" gives -400 - 2 - 1 = -403 and reads 0.
    if (parsed.ec == std::errc::result_out_of_range) {
        // Too small reads 0; too large is an overflow.
        const long magnitude = wholeDigits > 0 ? wholeDigits - 1 + exponent : exponent - leadingFraction - 1;
        r.overflow = nonZeroSeen && magnitude > 0;
        r.value = 0;
    } else if (!std::isfinite(r.value)) {
        r.overflow = true;
        r.value = 0;
    }
    return r;
}

QString TypedNumberText(const QString &text)
{
    // Every comma becomes a point, so "1,5" reads 1.5.
    return QString(text).replace(u',', u'.');
}

double CDbl(const QString &text)
{
    // The whole text must be numeric before Val reads it: " 12 " gives 12, while "12a" raises
    // errTypeMismatch.
    if (!IsNumeric(text))
        Raise(errTypeMismatch);
    return Val(text);
}

// ---- rounding and whole numbers -------------------------------------------

double Round(double x, int digits)
{
    if (digits < 0)
        Raise(errInvalidCall);
    // Non-finite values, and more than 22 digits, come back unchanged.
    if (!std::isfinite(x) || digits > 22)
        return x;
    const double scale = std::pow(10.0, digits);
    const double scaled = x * scale;
    // Beyond 2^52 every double is already whole at this scale.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)
        return x;
    // Round(2.5) gives 2 and Round(3.5) gives 4; Round(0.125, 2) scales to 12.5, rounds to 12 and
    // returns 0.12.
    const double rounded = std::nearbyint(scaled); // halves to even
    const double back = rounded / scale;
    return back == 0 ? 0.0 : back; // never -0
}

double Int(double x)
{
    return std::floor(x);
}

double Fix(double x)
{
    return std::trunc(x);
}

namespace {

template <typename T>
T convertWhole(double x)
{
    if (std::isnan(x))
        Raise(errOverflow);
    // Rounding comes before the range test, so CInt(32767.5) rounds to 32768 and overflows, while
    // CInt(-32768.4) gives -32768.
    const double r = std::nearbyint(x);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) || r > static_cast<double>(std::numeric_limits<T>::max()))
        Raise(errOverflow);
    return static_cast<T>(r);
}

} // namespace

std::int16_t CInt(double x)
{
    return convertWhole<std::int16_t>(x);
}

std::int32_t CLng(double x)
{
    return convertWhole<std::int32_t>(x);
}

std::int16_t CInt(const QString &text)
{
    return CInt(CDbl(text));
}

std::int32_t CLng(const QString &text)
{
    return CLng(CDbl(text));
}

std::int16_t CheckedAdd16(std::int16_t a, std::int16_t b)
{
    // The sum is computed in int, so it cannot overflow before the test: 32767 + 1 raises
    // errOverflow.
    const int sum = int(a) + int(b);
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max())
        Raise(errOverflow);
    return static_cast<std::int16_t>(sum);
}

bool CBool(const QString &text)
{
    const QString s = text.trimmed();
    if (s.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Any other text goes through CDbl: "0" is false, "2.5" is true and "yes" raises
    // errTypeMismatch.
    return CDbl(text) != 0;
}

// ---- random numbers --------------------------------------------------------

namespace {

// Shared by Rnd and Randomize; only the low 24 bits are ever kept.
std::uint32_t rndSeed = 0x50000; // 24-bit state

void rndStep()
{
    // One linear congruential step, masked back to 24 bits.
    rndSeed = (rndSeed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
}

float rndValue()
{
    // The 24-bit state divided by 2^24 lies in [0, 1).
    return static_cast<float>(rndSeed) / 16777216.0f;
}

} // namespace

float Rnd(float x)
{
    if (x == 0)
        return rndValue();
    // A negative x replaces the state with one derived from its float bit pattern before the step,
    // so the same x always gives the same number.
    if (x < 0) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        rndSeed = (bits + (bits >> 24)) & 0xFFFFFFu;
    }
    rndStep();
    return rndValue();
}

void Randomize(double seed)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const std::uint32_t high = static_cast<std::uint32_t>(bits >> 32);
    // Only the high 32 bits of the double's pattern count. Their two 16-bit halves are XORed, and
    // the result fills bits 8 to 23 of the state.
    const std::uint32_t middle = ((high ^ (high >> 16)) & 0xFFFFu) << 8;
    rndSeed = middle; // the same seed always starts the same sequence
}

void Randomize()
{
    const QTime now = QTime::currentTime();
    // Seconds since midnight, with the milliseconds as a fraction.
    Randomize(now.msecsSinceStartOfDay() / 1000.0);
}

// ---- colours ---------------------------------------------------------------

std::uint32_t QBColor(int n)
{
    static const std::uint32_t table[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    // Numbers outside 0..15 raise errInvalidCall before the table is indexed.
    if (n < 0 || n > 15)
        Raise(errInvalidCall);
    return table[n];
}

} // namespace vb
