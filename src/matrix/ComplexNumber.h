#pragma once
// A complex number of the matrix calculator, kept at once in rectangular
// form (Real, Imaginary), in polar form (Magnitude, Theta) and as display
// texts.
//
// It reads what the user types ("3 + j4", "-j", "1E-05 - j2", polar
// "5/30d") and writes what the grids, reports and files show ("3 + j4").
// Failures are recorded in Error / ErrorDescription, never raised.
//
// Values travel between matrix cells as texts, so a number knows the value
// of its own rectangular text (what a fresh parse of that text would give):
// reparsed() hands it out without parsing again. Texts written by
// FormatExpression are only put together when someone asks for them, so a
// matrix of results costs no text work until it is shown.

#include <QString>
#include <QStringList>
#include <complex>
#include <cstdint>

class ComplexNumber {
public:
    // Error codes of the two parses.
    enum ParseError : std::int16_t {
        errTooManySigns = 1001, // rectangular: a third sign, or not a complex number at all
        errTooManyUnits = 1002, // rectangular: a second imaginary unit
        errNoSeparator = 1001,  // polar: no "/" or "\"
        errNotANumber = 1002,   // polar: magnitude or angle is not a number
    };
    // The largest and the default number of decimals of every text output.
    static constexpr int MaxDecimals = 15;
    static constexpr double Pi = 3.14159265358979323846; // 4 * atan(1)

    double Imaginary() const { return imaginary_; }
    void setImaginary(double value);
    double Real() const { return real_; }
    void setReal(double value);
    double Magnitude() const;
    void setMagnitude(double value);
    // Radians.
    double Theta() const;
    void setTheta(double value);
    double IConjugate() const { return iConjugate_; }
    QString Conjugate() const;
    std::int16_t Error() const { return error_; }
    QString ErrorDescription() const { return errorDescription_; }

    // Stores the text (blanks removed) and reads it as rectangular form.
    // An empty text changes no number and sets no error.
    void setExpression(const QString &text);
    QString Expression() const;
    // Stores the text (blanks removed) and reads it as polar form
    // "magnitude/angle", the angle in radians or with a "d" (degrees) or
    // "r" (radians) suffix.
    void setPolarExpression(const QString &text);
    QString PolarExpression() const { return polarText_; }

    // The root text of ExtractRoots at that index; raises vb::RuntimeError
    // (subscript out of range) outside the list.
    QString Root(int index) const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

    // Divide, Exp and ExtractRoots end by setting Error: 0 on success, else
    // the run-time error number with its description (11 division by zero,
    // 6 overflow, 5 invalid argument). A zero divisor leaves the quotient
    // undefined, a failed power the value as it was, failed roots no roots.
    void ChgSign();
    // Raises the value to the power x (de Moivre).
    void Exp(double x);
    // Fills the roots list with the n n-th roots, each written at decimals.
    void ExtractRoots(double n, int decimals);
    // this := a / b, a - b, a * b, a + b. Either operand may be this object.
    void Divide(const ComplexNumber &a, const ComplexNumber &b);
    void Multiply(const ComplexNumber &a, const ComplexNumber &b);
    void Subtract(const ComplexNumber &a, const ComplexNumber &b);
    void Add(const ComplexNumber &a, const ComplexNumber &b);

    // Writes the rectangular and conjugate texts rounded to decimals (1..15;
    // anything else means 15). The numbers keep their full precision.
    void FormatExpression(int decimals);
    // The rectangular text FormatExpression writes for a value: "3 + j4", or
    // compact as cells show it, "3+j4" ("-j" for a negative imaginary part).
    static QString RectangularText(double real, double imaginary, int decimals, bool compact);
    // Writes the polar text "M / T rad" CR LF "M / D deg".
    void FormatPolar(int decimals);

    // A fresh number whose Expression is set to this number's rectangular
    // text: the value the user sees, with the blank-free text. A text that
    // is not a complex number gives 0 and its parse error.
    ComplexNumber reparsed() const;

private:
    friend class ComplexMatrix;

    // Sets the rectangular value as the arithmetic does (polar form follows).
    void assign(double re, double im);
    // The value of the rectangular text (0 for a text that is no number).
    std::complex<double> shownValue() const;
    void rectToPolar() const;
    void polarToRect();
    void writeFormattedTexts() const;
    void computeShownValue() const;
    void setError(std::int16_t code, const QString &description);

    double real_ = 0;
    double imaginary_ = 0;
    double iConjugate_ = 0;
    mutable double magnitude_ = 0;
    mutable double theta_ = 0;
    // Magnitude and Theta still to be worked out from the rectangular form.
    mutable bool polarPending_ = false;

    mutable QString rectText_;
    mutable QString conjText_;
    QString polarText_;
    // A FormatExpression whose texts are not written out yet: the value and
    // decimals they are made from, and whether the rectangular text drops its
    // blanks (a reparsed copy's text).
    mutable bool rectPending_ = false;
    mutable bool conjPending_ = false;
    bool pendingCompact_ = false;
    double pendingReal_ = 0;
    double pendingImaginary_ = 0;
    int pendingDecimals_ = MaxDecimals;

    // The value a fresh parse of the rectangular text gives.
    mutable bool shownPending_ = false;
    mutable double shownReal_ = 0;
    mutable double shownImaginary_ = 0;
    mutable std::int16_t shownError_ = 0;

    QStringList roots_;
    std::int16_t error_ = 0;
    QString errorDescription_;
};
