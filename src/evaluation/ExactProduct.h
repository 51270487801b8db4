#pragma once
// The rounding error of a product, for the places where the compiled form
// must know a rounded result exactly.

namespace Tobrane {

// a * b - p exactly, for p the rounded product a * b (no overflow or
// underflow): by the fused multiply-add where the processor has one (Fma:
// only in code compiled for it), by Dekker's splitting otherwise. Both give
// the same exact number, so a result decided with it is the same either way.
template <bool Fma>
[[gnu::always_inline]] inline double productError(double a, double b, double p)
{
    if constexpr (Fma) {
        return __builtin_fma(a, b, -p);
    } else {
        const auto split = [](double v, double &high, double &low) {
            const double c = 134217729.0 * v; // 2^27 + 1
            high = c - (c - v);
            low = v - high;
        };
        double ah, al, bh, bl;
        split(a, ah, al);
        split(b, bh, bl);
        return ((ah * bh - p) + ah * bl + al * bh) + al * bl;
    }
}

} // namespace Tobrane
