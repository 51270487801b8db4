#pragma once
// The program's own evaluator of function texts: the syntax check run
// before anything is drawn, and the text substitution of the point
// evaluation.
//
// It evaluates by cutting the text apart, not by tokenising: a sum at its
// top-level "+" and "-", each term at its top-level "*" and "/", each factor
// read as a number, a bracketed sum or NAME(argument), optionally followed by
// one "^" and an exponent. The error codes depend on that reading order, so
// it is kept exactly.
//
// Codes (Error): 0 none; 1 a second decimal separator in a number; 2 syntax;
// 4 a symbol after a factor that is not "^"; 8 a bracket that closes nothing
// or is never closed (also: brackets nested deeper than MaxNesting); 16 a
// run-time failure (division by zero, overflow, outside a function's
// domain, a failed read of the power fields).
//
// A run-time failure never hides a syntax code: the reading goes on after
// the failure, and a code 1, 2, 4 or 8 found anywhere in the text wins over
// 16. So "1/2x" and "sin(x)/(cos)" are refused although their division by
// the failed factor's 0 is a run-time failure as well.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

class Evaluator {
public:
    enum ErrorCode : int {
        NoError = 0,
        DecimalSeparatorError = 1,
        SyntaxError = 2,
        SymbolsError = 4,
        BracketError = 8,
        RuntimeFailure = 16,
    };
    // Longer texts are refused with code 2 before they are read.
    static constexpr qsizetype MaxExpressionLength = 65536;
    // Deeper nesting of brackets and calls is refused with code 8.
    static constexpr int MaxNesting = 200;

    // Stores the text with every blank removed, upper-cased, "." made ",".
    void setExpression(const QString &text);
    const QString &Expression() const { return expression_; }

    // The code of the last evaluation.
    int Error() const { return error_; }

    // Evaluates the stored expression (starting from code 0) and returns its
    // value; with a code set the value is only partial.
    double Result();

    // Every Find replaced by Replace, each search starting again at the
    // front (so AAB with AB -> B gives B). An empty Find, or Find equal to
    // Replace, gives the empty text. A Replace containing Find would never
    // end: it raises vb::RuntimeError (invalid call) instead.
    QString ReplaceText(const QString &Text, const QString &Find, const QString &Replace) const;

    // True when the last character of Text is an odd digit; raises
    // vb::RuntimeError (type mismatch) when Text does not end in a digit.
    bool IsItOdd(const QString &Text) const;

    // n! for n >= 0, 0 for n < 0; raises vb::RuntimeError (overflow) above 170.
    double factorial2(std::int16_t n) const;

    // The gamma function (Lanczos); raises vb::RuntimeError where it fails.
    double Gamma(double x) const;

    // Sets Expression to Expr and evaluates it. Unless Quiet, codes 1, 2, 4
    // and 8 show their message (critical icon, title "Error") and stay set,
    // and any other code is cleared to 0 without a message.
    double Evaluate(const QString &Expr, bool Quiet);

    // The message a non-quiet Evaluate shows for a code ("" for none).
    static QString MessageFor(int code);

private:
    double EvalSum(QStringView text);
    std::vector<QStringView> SplitAtOperators(QStringView text, QChar first, QChar second);
    qsizetype FindTopLevelOperator(QStringView text, QChar first, QChar second, qsizetype start);
    double EvalProduct(QStringView text);
    double EvalFactor(QStringView w, QChar &op, bool &failed);
    double ReadBase(QStringView &w, bool &failed);
    double ParseNumber(QStringView &text);
    QStringView FindMatchingBracket(QStringView &text);
    QStringView SplitFunctionCall(QStringView &text, QStringView &argument);
    double ApplyFunction(QStringView name, QStringView argument);
    double Power(double base, double exponent);
    double InverseSecantFamily(bool cosecant, double x);
    void recordFailure() { failed_ = true; }

    QString expression_;
    double result_ = 0;
    int error_ = NoError;
    bool failed_ = false; // a run-time failure happened in this evaluation
    int depth_ = 0;
};
