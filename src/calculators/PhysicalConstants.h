#pragma once
// The physical and mathematical constants the evaluator window's "Mode" menu
// writes into "Value for X:": caption, the value as the evaluator reads it
// (a power of ten written *10^(n)), and where the value comes from.

#include <span>

namespace PhysicalConstants {

struct Constant {
    const char *caption;
    const char *valueText;
    const char *source;
};

// "Constants &A - J" and "Constants &M - S", in menu order.
std::span<const Constant> ConstantsAJ();
std::span<const Constant> ConstantsMS();

} // namespace PhysicalConstants
