#pragma once
// Complex arithmetic of the complex calculator: a number travels as a pair of
// doubles (real part, imaginary part).
//
// Every routine computes at full precision on the principal branch
// (arguments by atan2, the logarithm's imaginary part in (-pi, pi], roots
// and powers through it) and rounds only what it delivers, to 6 decimals.
// A routine that cannot give a finite result (division by zero, the
// logarithm of zero, overflow) writes nothing and says how it failed: the
// calculator then shows "Invalid input." or, for the sum and difference,
// simply ends the command.

namespace Complex {

enum class Outcome {
    Ok,
    Failed,        // reported to the user as "Invalid input."
    FailedQuietly, // the command ends without a message
};

// x rounded to 6 decimal places, halves to even.
double R(double x);

Outcome ComplexAdd(double a, double b, double c, double d, double &re, double &im);
Outcome ComplexSubtract(double a, double b, double c, double d, double &re, double &im);
Outcome ComplexMultiply(double a, double b, double c, double d, double &re, double &im);
Outcome ComplexDivide(double a, double b, double c, double d, double &re, double &im);
Outcome ComplexReciprocal(double a, double b, double &re, double &im);
Outcome ComplexModulus(double a, double b, double &modulus);
Outcome ComplexExp(double a, double b, double &re, double &im);
Outcome ComplexLn(double a, double b, double &re, double &im);
// The logarithm of z = a + ib to the base w = c + id.
Outcome ComplexLogBase(double a, double b, double c, double d, double &re, double &im);
// z = a + ib raised to w = c + id. 0^0 = 1; a zero base with an exponent
// whose real part is negative, or that is imaginary, fails; otherwise 0.
Outcome ComplexPower(double a, double b, double c, double d, double &re, double &im);
Outcome ComplexSquare(double a, double b, double &re, double &im);
Outcome ComplexCube(double a, double b, double &re, double &im);
Outcome ComplexSqrt(double a, double b, double &re, double &im);
Outcome ComplexSin(double a, double b, double &re, double &im);
Outcome ComplexCos(double a, double b, double &re, double &im);
Outcome ComplexTan(double a, double b, double &re, double &im);
Outcome ComplexSinh(double a, double b, double &re, double &im);
Outcome ComplexCosh(double a, double b, double &re, double &im);
Outcome ComplexTanh(double a, double b, double &re, double &im);
// The argument of z in radians, in (-pi, pi]; im is 0. Zero has none.
Outcome ComplexArgRad(double a, double b, double &re, double &im);
// The same in degrees, in (-180, 180].
Outcome ComplexArgDeg(double a, double b, double &re, double &im);

} // namespace Complex
