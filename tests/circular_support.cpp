/*
 * Draws random values from a chosen exponent range, and measures or steps along the grid of
 * representable values. Each non-zero value maps to a signed integer made of its exponent and
 * fraction, so a distance is a subtraction and a step is an addition converted back to bytes.
 */
#include "circular_support.h"

#include <cstdlib>

namespace {

__extension__ typedef __int128 i128;

uint64_t fraction(const Real& x) {
    uint64_t f = 0;
    for (int i = 7; i >= 0; i--) f = f << 8 | x.b[i];
    return f & 0x7FFFFFFFFFFFFFFF;
}

// Position of x on the line of representable values; neighbours differ by one.
i128 ordinal(const Real& x) {
    if (real_is_zero(&x)) return 0;
    // The exponent sits above 63 fraction bits, which is more than 64 bits hold. An all-ones
    // fraction plus one carries into the exponent, so the count runs on across powers of two.
    i128 k = static_cast<i128>(real_exponent(&x)) << 63 | fraction(x);
    return real_sign(&x) ? -k : k;
}

} // namespace

uint64_t steps_between(const Real& a, const Real& b) {
    i128 d = ordinal(a) - ordinal(b);
    return static_cast<uint64_t>(d < 0 ? -d : d);
}

Real binade_sample(std::mt19937_64& rng, int lo, int hi, bool random_sign) {
    Real x{};
    uint64_t f = rng();
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(f >> 8 * i);
    x.b[7] &= 0x7F;
    int e = std::uniform_int_distribution<int>(lo, hi)(rng);
    // 0x8000 is the exponent of 1.0, so magnitudes run from 2^lo up to just below 2^(hi+1).
    real_set_exponent(&x, static_cast<uint16_t>(0x8000 + e));
    if (random_sign && (rng() & 1)) x.b[9] |= 0x80;
    return x;
}

int samples_per_region(int fallback) {
    const char* n = std::getenv("REAL10_SAMPLES");
    return n && std::atoi(n) > 0 ? std::atoi(n) : fallback;
}

Real stepped_real(const Real& x, int n) {
    i128 k = ordinal(x) + n;
    i128 magnitude = k < 0 ? -k : k;
    Real r{};
    uint64_t f = static_cast<uint64_t>(magnitude) & 0x7FFFFFFFFFFFFFFF;
    for (int i = 0; i < 8; i++) r.b[i] = static_cast<uint8_t>(f >> 8 * i);
    r.b[7] &= 0x7F;
    real_set_exponent(&r, static_cast<uint16_t>(magnitude >> 63));
    if (k < 0) r.b[9] |= 0x80;
    return r;
}
