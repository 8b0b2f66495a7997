#include <cmath>
#include <cstdlib>

#include "functions/powers.h"
#include "support/accuracy_functions.h"

namespace {

Real run_square_root(Real x) {
    real_square_root(&x);
    return x;
}

// Over the regions of sqrt, both signs of the exponent; correctly rounded, so no ulp off
// (an allowance of one half: any step off exceeds it).
AccuracyFunction square_root_accuracy() {
    auto exponents = [](int lo, int hi) {
        return binades(-hi, -lo) | binades(lo, hi);
    };
    return {"square_root",
            one(run_square_root),
            exact(mpfr_sqrt),
            {{"|e| < 16", "2^-15 <= x < 2^16", {binades(-15, 15)}},
             {"16 <= |e| < 256", "2^-255 <= x < 2^-15, 2^16 <= x < 2^256", {exponents(16, 255)}},
             {"256 <= |e| < 4096", "2^-4095 <= x < 2^-255, 2^256 <= x < 2^4096",
              {exponents(256, 4095)}},
             {"4096 <= |e|", "x < 2^-4095, x >= 2^4096", {exponents(4096, 32767)}}},
            [](const Args&) { return 0.5; },
            "correctly rounded",
            0x1005,
            [](const Args& a, size_t) { return std::fabs(binary_exponent(a[0]) + 0.0); },
            [](const Args& a) { return binary_exponent(a[0]) < 0 ? 1 : 0; }};
}

} // namespace

std::vector<AccuracyFunction> powers_accuracy() {
    return {square_root_accuracy()};
}
