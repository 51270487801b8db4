#pragma once
// The commands of the integral, average and derivative window, without
// widgets: from the boxes' texts to the texts the window shows.

#include "tools/NewtonMachinery.h"
#include "tools/RootTools.h"

#include <QString>
#include <optional>

namespace tools {

enum class IntegralKind { Integral, Average };

struct IntegralInput {
    IntegralKind kind = IntegralKind::Integral;
    QString function;      // Text4
    QString min, max;      // txtMin, txtMax
    QString segments;      // txtkorak
    bool simpson = true;   // Option1(1)
    QString decimals;      // Combo1
};

struct DerivativeInput {
    QString function; // Text7
    QString point;    // Text8
    QString decimals; // Combo1
};

struct ToolResult {
    // A refusal (nothing else happened) or the error that ended the command.
    std::optional<ToolMessage> message;
    // The segment count written into txtkorak when its text was unusable.
    std::optional<QString> segmentsText;
    bool computed = false;
    QString fullText;  // the result to full precision (LastIntegralText, LastDerivativeText)
    QString shownText; // the result rounded to the chosen decimals
};

// Integral or average (Simpson's rule or the trapezoid rule) and the
// derivative at a point. Ends with "PopAll()" when it succeeded.
ToolResult ComputeIntegral(ToolRequests &requests, const IntegralInput &input);
ToolResult ComputeDerivative(ToolRequests &requests, const DerivativeInput &input);

// The number of decimals a text of the accuracy box asks for (nearest whole
// number); raises vb::RuntimeError when it is not usable.
int DecimalsOf(const QString &text);

// After another accuracy is chosen: the shown result rounded again from the
// full-precision text, or nothing when the box stays as it is (empty, 0,
// "Error", or no defined full-precision value).
std::optional<QString> Rerounded(const QString &shown, const QString &fullText, const QString &decimals);

// What a result box shows for a text written into it: "Error" for a magnitude
// above 1E+37, else the text itself.
QString ResultBoxText(const QString &text);

// True when a typed segment count exceeds 2000 (the box then gets "2000").
bool TooManySegments(const QString &text);

} // namespace tools
