#pragma once
// Runtime text and number rules of the program: one place for each rule.
//
// Numbers become texts with at most 15 significant digits ("0.3", "1E-05",
// "1.23456789012346E+38"); undefined values have the texts "-1.#IND" (NaN),
// "1.#INF" and "-1.#INF". Texts become numbers by the leading-number rule
// (Val). Rounding takes halves to the even neighbour. The decimal separator
// is always ".".

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vb {

// ---- run-time errors -------------------------------------------------------

// Standard run-time error numbers the program relies on.
enum ErrorNumber : long {
    errInvalidCall = 5,     // "Invalid procedure call or argument"
    errOverflow = 6,        // "Overflow"
    errOutOfMemory = 7,     // "Out of memory"
    errSubscript = 9,       // "Subscript out of range"
    errDivisionByZero = 11, // "Division by zero"
    errTypeMismatch = 13,   // "Type mismatch"
    errFileNotFound = 53,   // "File not found"
    errPathFileAccess = 75, // "Path/file access error"
    errPathNotFound = 76,   // "Path not found"
    errObjectNotSet = 91,   // "Object variable or With block variable not set"
};

// The standard description of a run-time error number ("" when unknown).
QString ErrorDescription(long number);

// A run-time error: a number and a description, caught where the program
// traps errors.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(long number, const QString &description = {}, const QString &source = {});
    long number() const { return number_; }
    const QString &description() const { return description_; }
    const QString &source() const { return source_; }

private:
    long number_;
    QString description_;
    QString source_;
};

[[noreturn]] void Raise(long number, const QString &description = {});

// The program's current-error record: set by routines that report a failure
// without raising it (and by handlers that trap an error), read by callers.
struct ErrRecord {
    long Number = 0;
    QString Source;
    QString Description;
    void Clear() { *this = ErrRecord{}; }
    void Set(const RuntimeError &e);
};
ErrRecord &Err();

// ---- numbers to texts ------------------------------------------------------

// The number-to-text conversion: 15 significant digits, no trailing zeros,
// "0.5" not ".5", never "-0", exponent form below 1E-4 and from 1E15 up.
QString CStr(double x);
// The same with a leading blank for a number that is not negative.
QString Str(double x);
// How a number printed on a drawing surface looks: Str plus one trailing blank.
QString PrintForm(double x);
// Whole numbers (CStr of an integer type never needs the double path).
QString CStr(long long n);
inline QString CStr(int n) { return CStr(static_cast<long long>(n)); }
inline QString CStr(long n) { return CStr(static_cast<long long>(n)); }
inline QString CStr(short n) { return CStr(static_cast<long long>(n)); }

// True for the undefined texts: "-1.#IND", "1.#QNAN", "1.#IND", "1.#INF",
// "-1.#INF" (and their NaN twins with a sign).
bool IsUndefinedText(const QString &text);

// ---- texts to numbers ------------------------------------------------------

// The leading-number rule: skips blanks, tabs and line feeds, reads a sign,
// digits, one ".", an exponent ("E" or "D"), or a radix prefix "&H" / "&O";
// stops at the first other character. Nothing numeric reads 0.
// Raises errOverflow when the number is too large for a double ("1E400").
double Val(const QString &text);

// True when the whole text (blanks around it allowed) is one number.
bool IsNumeric(const QString &text);

// The one scanner of decimal number texts, for every reader of numbers
// (the leading-number rule, the evaluators, the complex-number parser).
inline bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
inline bool IsAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
// How a number may be written where it is read.
struct NumberSyntax {
    bool sign = false;           // a leading "+" or "-"
    bool commaSeparator = false; // "," as the decimal separator as well as "."
    bool exponentD = true;       // "D" as well as "E" starts the exponent (either case)
};
struct ScannedNumber {
    qsizetype end = 0;      // the position after the number
    bool hasDigits = false; // false: there is no number (at most a sign or a separator)
    double value = 0;       // a magnitude too small for a double reads 0
    bool overflow = false;  // too large for a double
};
// Reads the number that starts at pos: digits with at most one separator,
// then an exponent letter with an optional sign and digits (without digits
// the letter is not part of the number).
ScannedNumber ScanNumber(QStringView s, qsizetype pos, const NumberSyntax &syntax = {});

// A number the user typed into a box: "," counts as the decimal separator
// as "." does; otherwise the leading-number rule and IsNumeric.
QString TypedNumberText(const QString &text);
inline double ValTyped(const QString &text) { return Val(TypedNumberText(text)); }
inline bool IsNumericTyped(const QString &text) { return IsNumeric(TypedNumberText(text)); }

// Converts a text as the runtime's implicit text-to-number conversion does
// (CDbl): the whole text must be a number, otherwise errTypeMismatch.
double CDbl(const QString &text);

// ---- rounding and whole numbers -------------------------------------------

// Scales by 10^digits, rounds half to even, divides back.
// digits below 0 raise errInvalidCall.
double Round(double x, int digits = 0);
double Int(double x); // floor
double Fix(double x); // truncation toward zero
// Round half to even into 16 / 32 bits; errOverflow when out of range or NaN.
std::int16_t CInt(double x);
std::int32_t CLng(double x);
// The same conversion of a text (CDbl first).
std::int16_t CInt(const QString &text);
std::int32_t CLng(const QString &text);
// Checked 16-bit arithmetic for counters the program keeps in 16 bits.
std::int16_t CheckedAdd16(std::int16_t a, std::int16_t b);

// A text read as a true/false value: "True"/"False" in any case, or a number
// (0 is false, anything else true); errTypeMismatch for any other text.
bool CBool(const QString &text);

// ---- random numbers --------------------------------------------------------

// Rnd(x): x > 0 (or omitted) the next number of the sequence, x = 0 the last
// number again, x < 0 the same number for the same x every time (reseeds).
// Numbers lie in [0, 1).
float Rnd(float x = 1.0f);
// Randomize(seed) starts the sequence of that seed; Randomize() seeds from the clock.
void Randomize(double seed);
void Randomize();

// ---- colours ---------------------------------------------------------------

// Colours are 0x00BBGGRR numbers (red in the low byte).
constexpr std::uint32_t RGB(int r, int g, int b)
{
    return static_cast<std::uint32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
// The 16 standard colours by number 0..15.
std::uint32_t QBColor(int n);

} // namespace vb
