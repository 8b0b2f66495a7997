/*
 * Moves values between the ten-byte format and MPFR by rebuilding or stripping the hidden top
 * significand bit.
 */
#include "support/mpfr_real.h"

#include <cstdint>

namespace {

uint64_t significand(const Real& x) {
    uint64_t f = 0;
    for (int i = 7; i >= 0; i--) f = f << 8 | x.b[i];
    // Bit 63 as stored belongs to the exponent, so it is overwritten with the hidden one.
    return f | 0x8000000000000000;
}

} // namespace

void to_mpfr(const Real& x, mpfr_t v) {
    if (real_is_zero(&x)) {
        mpfr_set_zero(v, 1);
        return;
    }
    mpfr_set_uj(v, significand(x), MPFR_RNDN);
    // For 1.0 the significand is 2^63 and the exponent 0x8000, giving a scale of 2^-63.
    mpfr_mul_2si(v, v, long{real_exponent(&x)} - 0x8000 - 63, MPFR_RNDN);
    if (real_sign(&x)) mpfr_neg(v, v, MPFR_RNDN);
}

Real from_mpfr(const mpfr_t v) {
    mpfr_t r;
    mpfr_init2(r, 64);
    mpfr_abs(r, v, MPFR_RNDN);
    // Read after rounding, so a carry to the next power of two is included.
    long e = mpfr_get_exp(r); /* r = m * 2^e, 1/2 <= m < 1 */
    mpfr_mul_2si(r, r, 64 - e, MPFR_RNDN);
    uint64_t m = mpfr_get_uj(r, MPFR_RNDN);
    mpfr_clear(r);

    Real x{};
    for (int i = 0; i < 8; i++) x.b[i] = static_cast<uint8_t>(m >> 8 * i);
    // Must precede real_set_exponent, whose lowest bit goes here.
    x.b[7] &= 0x7F;
    real_set_exponent(&x, static_cast<uint16_t>(e - 1 + 0x8000));
    if (mpfr_signbit(v)) x.b[9] |= 0x80;
    return x;
}

double to_double(const Real& x) {
    mpfr_t v;
    mpfr_init2(v, 64);
    to_mpfr(x, v);
    double d = mpfr_get_d(v, MPFR_RNDN);
    mpfr_clear(v);
    return d;
}
