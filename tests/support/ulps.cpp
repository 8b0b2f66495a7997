/*
 * Turns Reals into signed 128-bit line positions and back, so a distance in representable steps is
 * one integer subtraction, and packs test arguments from raw fields. The MPFR side widens a Real
 * to kWide bits, computes there, then either rounds back to a Real through nearest_real or
 * measures the remaining relative error.
 */
#include "support/ulps.h"

// The exponent sits directly above the 63 fraction bits, so stepping past an all-ones fraction
// lands on the next exponent: 1 is at 2^78, its lower neighbour at 2^78 - 1. The mask drops bit 7
// of b[7], the exponent's lowest bit.
Ordinal ordinal(const Real& x) {
    if (real_is_zero(&x)) return 0;
    uint64_t f = 0;
    for (int i = 7; i >= 0; i--) f = f << 8 | x.b[i];
    Ordinal k = static_cast<Ordinal>(real_exponent(&x)) << 63 | (f & 0x7FFFFFFFFFFFFFFF);
    return real_sign(&x) ? -k : k;
}

Real from_ordinal(Ordinal k) {
    Ordinal m = k < 0 ? -k : k;
    if (m >> 63 == 0) return Real{};
    // Bit 63 of the low word belongs to the exponent; make_real clears it from the fraction.
    return make_real(static_cast<uint64_t>(m), static_cast<uint16_t>(m >> 63), k < 0);
}

Real make_real(uint64_t fraction, uint16_t exponent, bool negative) {
    Real x{};
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(fraction >> 8 * i);
    x.b[7] &= 0x7F;
    real_set_exponent(&x, exponent);
    if (negative) x.b[9] |= 0x80;
    return x;
}

Real random_real(SplitMix& rng, uint16_t exponent, bool negative) {
    return make_real(rng.next(), exponent, negative);
}

// For bits = 3, top is 8 and j lies in 8 to 15, so magnitudes are spread evenly by binary order.
Real near_one(SplitMix& rng, int lo, int hi, bool below) {
    int bits = static_cast<int>(rng.range(lo, hi));
    uint64_t top = uint64_t{1} << bits;
    uint64_t j = top | (rng.next() & (top - 1));
    if (below) return make_real((uint64_t{1} << 63) - j, 0x7FFF, false);
    return make_real(j, 0x8000, false);
}

double ulps(const Real& a, const Real& b) {
    Ordinal d = ordinal(a) - ordinal(b);
    return static_cast<double>(d < 0 ? -d : d);
}

bool nearest_real(const mpfr_t v, Real* out) {
    if (mpfr_zero_p(v)) return false;
    mpfr_t r;
    mpfr_init2(r, 64);
    mpfr_set(r, v, MPFR_RNDN);
    // MPFR significands lie in [0.5, 1), hence the minus 1. Reading the exponent after rounding
    // catches a carry to the next power of two; the limits match biased exponents 1 to 0xFFFF.
    long e = mpfr_get_exp(r) - 1; /* |r| = 1.f * 2^e */
    mpfr_clear(r);
    if (e < 1 - 0x8000 || e > 0x7FFF) return false;
    *out = from_mpfr(v);
    return true;
}

bool reference(MpfrOp f, const Real& x, Real* out) {
    mpfr_t v, r;
    mpfr_inits2(kWide, v, r, (mpfr_ptr)0);
    to_mpfr(x, v);
    f(r, v, MPFR_RNDN);
    bool ok = nearest_real(r, out);
    mpfr_clears(v, r, (mpfr_ptr)0);
    return ok;
}

// One representable step counts as 1 unit just above a power of two but only about half a unit
// just below the next.
double relative_error(const Real& got, const mpfr_t exact) {
    mpfr_t r;
    mpfr_init2(r, kWide);
    to_mpfr(got, r);
    mpfr_sub(r, r, exact, MPFR_RNDN);
    mpfr_div(r, r, exact, MPFR_RNDN);
    mpfr_mul_2ui(r, r, 63, MPFR_RNDN);
    double e = mpfr_get_d(r, MPFR_RNDN);
    mpfr_clear(r);
    return e < 0 ? -e : e;
}

double log2_abs(const Real& x) {
    mpfr_t v;
    mpfr_init2(v, 64);
    to_mpfr(x, v);
    mpfr_abs(v, v, MPFR_RNDN);
    mpfr_log2(v, v, MPFR_RNDN);
    double d = mpfr_get_d(v, MPFR_RNDN);
    mpfr_clear(v);
    return d;
}

int binary_exponent(const Real& x) {
    return int{real_exponent(&x)} - 0x8000;
}
