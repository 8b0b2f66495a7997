/*
 * Counts and steps along the ordinal numbering of Reals, and draws random test values by binade.
 */
#include "support/circular_support.h"

#include <cstdlib>

#include "support/ulps.h"

uint64_t steps_between(const Real& a, const Real& b) {
    Ordinal d = ordinal(a) - ordinal(b);
    return static_cast<uint64_t>(d < 0 ? -d : d);
}

Real binade_sample(std::mt19937_64& rng, int lo, int hi, bool random_sign) {
    Real x{};
    uint64_t f = rng();
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(f >> 8 * i);
    x.b[7] &= 0x7F;
    int e = std::uniform_int_distribution<int>(lo, hi)(rng);
    // Must follow the mask above, as bit 7 of byte 7 is the exponent's lowest bit; e = 0 gives a
    // magnitude in [1, 2).
    real_set_exponent(&x, static_cast<uint16_t>(0x8000 + e));
    if (random_sign && (rng() & 1)) x.b[9] |= 0x80;
    return x;
}

int samples_per_region(int fallback) {
    const char* n = std::getenv("REAL10_SAMPLES");
    return n && std::atoi(n) > 0 ? std::atoi(n) : fallback;
}

Real stepped_real(const Real& x, int n) {
    return from_ordinal(ordinal(x) + n);
}
